/*
 * Gives the current moment, from a replaceable function or the system clock, and the twelve-hour
 * arithmetic.
 */
#include "platform/Clock.h"

#include <cmath>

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

double TwelveHourValue(double hour)
{
    // The negated comparison also returns NaN unchanged.
    if (!(hour > 12) || !std::isfinite(hour))
        return hour;
    // 25 leaves 1; 24 leaves 0, which becomes 12.
    const double r = std::fmod(hour, 12.0);   // exact
    return r == 0 ? 12.0 : r;
}

} // namespace platform
