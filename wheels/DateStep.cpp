/*
 * Moves a 12-hour-clock date and time by one day, hour or minute. StepMoment works on its own copy
 * and hands overflow upward: a minute crossing an hour calls the hour step, and an hour crossing
 * midnight calls the day step, which rolls month and year. StepMoment does not check its input;
 * IsSteppableMoment is the separate test for that.
 */
#include "wheels/DateStep.h"

#include <cmath>

namespace wheels {
namespace {

// Truncation lets a fractional value cross a boundary with its fraction intact: 12.5 steps to
// 13.5, then to 1.5.
int WholePart(float v)
{
    return static_cast<int>(std::trunc(v));
}

void DayCarry(UpdateMoment& m)
{
    ++m.UpdateDay;
    if (m.UpdateDay > DaysInStepMonth(m.UpdateMonth, m.UpdateYear)) {
        m.UpdateDay = 1;
        ++m.UpdateMonth;
        if (m.UpdateMonth > 12) {
            m.UpdateMonth = 1;
            ++m.UpdateYear;
        }
    }
}

void DayBorrow(UpdateMoment& m)
{
    if (m.UpdateDay <= 1) {
        if (m.UpdateMonth <= 1) {
            m.UpdateMonth = 12;
            --m.UpdateYear;
        } else {
            --m.UpdateMonth;
        }
        // Month and year must already be moved back here: 1 March 2000 gives 29 February.
        m.UpdateDay = DaysInStepMonth(m.UpdateMonth, m.UpdateYear);
    } else {
        --m.UpdateDay;
    }
}

void HourForward(UpdateMoment& m)
{
    m.UpdateHour += 1;
    if (WholePart(m.UpdateHour) == 13)
        m.UpdateHour -= 12;
    // AM/PM flips on reaching 12, not on passing to 1: 11 PM becomes 12 AM of the next day.
    if (WholePart(m.UpdateHour) == 12) {
        if (m.UpdateIsPM == 0) {
            m.UpdateIsPM = 1;
        } else {
            m.UpdateIsPM = 0;
            DayCarry(m);
        }
    }
}

void HourBack(UpdateMoment& m)
{
    m.UpdateHour -= 1;
    if (WholePart(m.UpdateHour) == 0)
        m.UpdateHour += 12;
    // Only the step from 12 down to 11 crosses noon or midnight; 12 AM becomes 11 PM of the day
    // before.
    if (WholePart(m.UpdateHour) == 11) {
        if (m.UpdateIsPM == 1) {
            m.UpdateIsPM = 0;
        } else {
            m.UpdateIsPM = 1;
            DayBorrow(m);
        }
    }
}

} // namespace

bool IsStepLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInStepMonth(int month, int year)
{
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range.
    if (month < 1 || month > 12)
        return 31;
    if (month == 2 && IsStepLeapYear(year))
        return 29;
    return kDays[month];
}

bool IsSteppableMoment(const UpdateMoment& m)
{
    return m.UpdateMonth >= 1 && m.UpdateMonth <= 12 && m.UpdateDay >= 1 && m.UpdateDay <= 31
        && std::isfinite(m.UpdateHour) && m.UpdateHour >= 0 && m.UpdateHour < 13
        && std::isfinite(m.UpdateMinute) && m.UpdateMinute >= 0 && m.UpdateMinute < 60;
}

UpdateMoment StepMoment(UpdateMoment m, DateStep step)
{
    // An hour of 0 on the 12-hour clock is the same moment as 12.
    if (WholePart(m.UpdateHour) == 0)
        m.UpdateHour += 12;
    switch (step) {
    case DateStep::DayForward: DayCarry(m); break;
    case DateStep::DayBack: DayBorrow(m); break;
    case DateStep::HourForward: HourForward(m); break;
    case DateStep::HourBack: HourBack(m); break;
    case DateStep::MinuteForward:
        m.UpdateMinute += 1;
        if (WholePart(m.UpdateMinute) == 60) {
            m.UpdateMinute -= 60;
            HourForward(m);
        }
        break;
    case DateStep::MinuteBack:
        m.UpdateMinute -= 1;
        // Truncating -0.5 gives 0, so the sign test is what catches a fractional minute: 0.5 steps
        // back to 59.5.
        if (WholePart(m.UpdateMinute) == -1 || m.UpdateMinute < 0) {
            m.UpdateMinute += 60;
            HourBack(m);
        }
        break;
    }
    return m;
}

} // namespace wheels
