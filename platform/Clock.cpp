#include "platform/Clock.h"

namespace platform {
namespace {
std::function<QDateTime()> g_clock;
}

QDateTime Now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

void SetClockForTests(std::function<QDateTime()> clock)
{
    g_clock = std::move(clock);
}

bool IsAfterNoon(int hour24)
{
    return hour24 >= 12;
}

} // namespace platform
