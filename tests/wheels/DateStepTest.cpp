// The Update menu's step on the 12-hour clock: carries and borrows across
// midnight, noon, month and year ends, and the Gregorian leap years.
#include "wheels/DateStep.h"

#include <gtest/gtest.h>

namespace {

using wheels::DateStep;
using wheels::UpdateMoment;

// One row of the table: StepMoment applied to `from` with `step` must give `to` in all six fields.
// `what` names the row in a failure message.
struct StepCase {
    const char* what;
    UpdateMoment from;
    DateStep step;
    UpdateMoment to;
};

// Builds a moment in the order month, day, year, hour, minute, half of the day. The last argument
// is 0 for A.M. and 1 for P.M.; hour and minute are floats, as in UpdateMoment.
UpdateMoment M(int month, int day, int year, float hour, float minute, int pm)
{
    UpdateMoment m;
    m.UpdateMonth = month;
    m.UpdateDay = day;
    m.UpdateYear = year;
    m.UpdateHour = hour;
    m.UpdateMinute = minute;
    m.UpdateIsPM = pm;
    return m;
}

// On this clock 12 with 0 is midnight and opens the day, while 12 with 1 is noon. The half of the
// day therefore flips between 11 and 12, not between 12 and 1, and the date changes only where 11
// P.M. meets 12 A.M. In the first row minute 59 wraps to 0, 11 P.M. becomes 12 A.M., 31 December
// becomes 1 January and the year goes up, all from one step.
const StepCase kCases[] = {
    {"minute forward into a new year", M(12, 31, 2008, 11, 59, 1), DateStep::MinuteForward, M(1, 1, 2009, 12, 0, 0)},
    {"minute back into the old year", M(1, 1, 2009, 12, 0, 0), DateStep::MinuteBack, M(12, 31, 2008, 11, 59, 1)},
    {"day back into a leap February", M(3, 1, 2008, 10, 0, 0), DateStep::DayBack, M(2, 29, 2008, 10, 0, 0)},
    {"day back into a common February", M(3, 1, 2009, 10, 0, 0), DateStep::DayBack, M(2, 28, 2009, 10, 0, 0)},
    {"2000 has a 29 February", M(2, 28, 2000, 10, 0, 0), DateStep::DayForward, M(2, 29, 2000, 10, 0, 0)},
    {"1900 has no 29 February", M(2, 28, 1900, 10, 0, 0), DateStep::DayForward, M(3, 1, 1900, 10, 0, 0)},
    {"back across February 1900", M(3, 1, 1900, 10, 0, 0), DateStep::DayBack, M(2, 28, 1900, 10, 0, 0)},
    {"2100 has no 29 February", M(2, 28, 2100, 10, 0, 0), DateStep::DayForward, M(3, 1, 2100, 10, 0, 0)},
    {"1600 has a 29 February", M(2, 28, 1600, 10, 0, 0), DateStep::DayForward, M(2, 29, 1600, 10, 0, 0)},
    {"1700 has no 29 February", M(2, 28, 1700, 10, 0, 0), DateStep::DayForward, M(3, 1, 1700, 10, 0, 0)},
    {"day forward into a new year", M(12, 31, 1999, 3, 0, 1), DateStep::DayForward, M(1, 1, 2000, 3, 0, 1)},
    {"day back into the old year", M(1, 1, 2000, 3, 0, 1), DateStep::DayBack, M(12, 31, 1999, 3, 0, 1)},
    {"11 A.M. forward is noon", M(5, 12, 1959, 11, 0, 0), DateStep::HourForward, M(5, 12, 1959, 12, 0, 1)},
    {"12 P.M. forward is 1 P.M.", M(5, 12, 1959, 12, 0, 1), DateStep::HourForward, M(5, 12, 1959, 1, 0, 1)},
    {"11 P.M. forward is the next midnight", M(5, 12, 1959, 11, 0, 1), DateStep::HourForward, M(5, 13, 1959, 12, 0, 0)},
    {"12 A.M. back is 11 P.M. the day before", M(5, 12, 1959, 12, 0, 0), DateStep::HourBack, M(5, 11, 1959, 11, 0, 1)},
    {"1 A.M. back is midnight", M(5, 12, 1959, 1, 0, 0), DateStep::HourBack, M(5, 12, 1959, 12, 0, 0)},
    {"12 P.M. back is 11 A.M.", M(5, 12, 1959, 12, 0, 1), DateStep::HourBack, M(5, 12, 1959, 11, 0, 0)},
    {"minute forward within the hour", M(5, 12, 1959, 10, 43, 0), DateStep::MinuteForward, M(5, 12, 1959, 10, 44, 0)},
    {"minute back within the hour", M(5, 12, 1959, 10, 43, 0), DateStep::MinuteBack, M(5, 12, 1959, 10, 42, 0)},
    {"an hour of 0 is read as 12", M(5, 12, 1959, 0, 30, 0), DateStep::HourForward, M(5, 12, 1959, 1, 30, 0)},
    {"31 April steps on to 1 May", M(4, 31, 2001, 9, 0, 0), DateStep::DayForward, M(5, 1, 2001, 9, 0, 0)},
    {"31 April steps back to 30 April", M(4, 31, 2001, 9, 0, 0), DateStep::DayBack, M(4, 30, 2001, 9, 0, 0)},
};

TEST(WheelDateStep, EveryStepCarriesAndBorrowsOnTheTwelveHourClock)
{
    // The checks are EXPECT, so a failing row does not stop the rows after it, and the trace tells
    // which row failed.
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const UpdateMoment got = wheels::StepMoment(c.from, c.step);
        EXPECT_EQ(got.UpdateYear, c.to.UpdateYear);
        EXPECT_EQ(got.UpdateMonth, c.to.UpdateMonth);
        EXPECT_EQ(got.UpdateDay, c.to.UpdateDay);
        EXPECT_FLOAT_EQ(got.UpdateHour, c.to.UpdateHour);
        EXPECT_FLOAT_EQ(got.UpdateMinute, c.to.UpdateMinute);
        EXPECT_EQ(got.UpdateIsPM, c.to.UpdateIsPM);
    }
}

TEST(WheelDateStep, TwentyFourHourStepsMakeOneDay)
{
    // Forward and back round the whole clock land on the same time a day on.
    UpdateMoment m = M(2, 28, 1900, 10, 43, 1);
    for (int i = 0; i < 24; ++i)
        m = wheels::StepMoment(m, DateStep::HourForward);
    EXPECT_EQ(m.UpdateMonth, 3);
    EXPECT_EQ(m.UpdateDay, 1);
    EXPECT_FLOAT_EQ(m.UpdateHour, 10);
    EXPECT_EQ(m.UpdateIsPM, 1);
    // 1440 single minutes back make the same whole day, this time borrowing from the hour 24 times
    // and from the month once. Whole minutes are exact in a float, so no error builds up over the
    // loop.
    for (int i = 0; i < 24 * 60; ++i)
        m = wheels::StepMoment(m, DateStep::MinuteBack);
    EXPECT_EQ(m.UpdateMonth, 2);
    EXPECT_EQ(m.UpdateDay, 28);
    EXPECT_FLOAT_EQ(m.UpdateHour, 10);
    EXPECT_FLOAT_EQ(m.UpdateMinute, 43);
    EXPECT_EQ(m.UpdateIsPM, 1);
}

TEST(WheelDateStep, OnlyMomentsInRangeCanBeStepped)
{
    // The accepted rows include an hour of 0, which StepMoment reads as 12, and the top of the
    // clock, 12.59 P.M. Each refused row has one field out of range: month 0 or 13, day 0 or 32,
    // hour -1 or 13, minute 60.
    struct RangeCase {
        UpdateMoment m;
        bool ok;
    } cases[] = {
        {M(5, 12, 1959, 10, 43, 0), true},
        {M(5, 12, 1959, 0, 0, 0), true},
        {M(5, 12, 1959, 12, 59, 1), true},
        {M(13, 12, 1959, 10, 43, 0), false},
        {M(0, 12, 1959, 10, 43, 0), false},
        {M(5, 0, 1959, 10, 43, 0), false},
        {M(5, 32, 1959, 10, 43, 0), false},
        {M(5, 12, 1959, 13, 0, 0), false},
        {M(5, 12, 1959, 10, 60, 0), false},
        {M(5, 12, 1959, -1, 0, 0), false},
    };
    // These rows carry no name, so the moment itself is printed when a check fails.
    for (const auto& c : cases)
        EXPECT_EQ(wheels::IsSteppableMoment(c.m), c.ok)
            << c.m.UpdateMonth << "/" << c.m.UpdateDay << " " << c.m.UpdateHour << "." << c.m.UpdateMinute;
}

} // namespace
