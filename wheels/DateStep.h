#pragma once
// The wheel window's Update menu moves the natal moment by a day, an hour
// or a minute on the input windows' 12-hour clock. The step itself is a
// pure function on a small moment, so every carry and borrow can be tested
// without the ephemeris.
namespace wheels {

enum class DateStep { DayForward, DayBack, HourForward, HourBack, MinuteForward, MinuteBack };

struct UpdateMoment {
    int UpdateMonth = 1, UpdateDay = 1, UpdateYear = 2000;
    float UpdateHour = 12;     // 1 to 12 on the 12-hour clock; 12 A.M. is midnight
    float UpdateMinute = 0;    // 0 to 59
    int UpdateIsPM = 0;
};

// Leap years are those of the calendar every date is computed in
// (Gregorian): 1900 and 2100 have no 29 February, 1600 and 2000 have one.
bool IsStepLeapYear(int year);
int DaysInStepMonth(int month, int year);

// True when the moment can be stepped: month 1..12, day 1..31, hour
// 0..12 and minute 0..59 (an hour of 0 is read as 12, the same moment).
bool IsSteppableMoment(const UpdateMoment& m);

// The moment one step on. A day past its month's end (31 April) steps by
// the carry rule: forward it becomes the 1st of the next month.
UpdateMoment StepMoment(UpdateMoment m, DateStep step);

} // namespace wheels
