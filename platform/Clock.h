#pragma once
// The current moment as the windows see it (injectable for tests), and the
// one rule for "after noon" that every window uses.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime Now();
// Tests fix the clock; an empty function restores the system clock.
void SetClockForTests(std::function<QDateTime()> clock);

// P.M. is decided by the hour of the 24-hour clock: 12 or later.
bool IsAfterNoon(int hour24);

} // namespace platform
