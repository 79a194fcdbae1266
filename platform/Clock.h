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

// The hour boxes' rule in one step: an hour above 12 loses 12 until it is
// 12 or less (13 gives 1, 24 gives 12, 25 gives 1, 100000 gives 4); other
// values are returned as they are. The caller selects P.M. for an hour
// above 12 and turns 0 into 12.
double TwelveHourValue(double hour);

} // namespace platform
