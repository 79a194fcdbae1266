#pragma once
// Day numbers and date texts. Day numbers are Julian day numbers: a whole
// number N is the day whose noon (universal time) is Julian day N
// (1 January 2000 is 2451545); a moment is N + (hours after noon) / 24.
// Everything computes in doubles, floor being the largest whole number not
// above its argument. Every routine reads only its arguments.
#include <QString>

namespace core {

struct CoreState;

// The program's own whole day number of a calendar date: the date is read
// in the Julian calendar up to 14 October 1582, and in the Gregorian
// calendar from 15 October 1582 on (the correction is applied when the
// Julian-calendar count is 2299171 or more), so that 15 October 1582
// follows 4 October as it did. Month and day are not
// range-checked: a month 13 or a 31st of a 30-day month gives the matching
// day that follows. Result: the JdnResult day number.
double DateToJulianDay(double JdnYear, double JdnMonth, double JdnDay);

// The same count with the Gregorian correction always applied: every date
// read in the Gregorian calendar, as the ephemeris library does.
double GregorianDateToJulianDay(double JdnYear, double JdnMonth, double JdnDay);

// The calendar those day numbers count in, for telling a typed date that
// is no day at all: the Julian calendar up to 4 October 1582 (a leap year
// every fourth year), the Gregorian calendar from 15 October 1582 (no leap
// year in a century year that 400 does not divide); the ten days between
// were never counted. Years are astronomical: 0 is 1 BC, -1 is 2 BC.
//
// Whole numbers are expected; a month or a day with a fraction is none.
//
// The number of days of a month 1 to 12 (0 for any other month):
// February 1700 has 28 days, February 1500 29.
int MonthLength(double year, double month);

// Why year / month / day is no day of that calendar, as the end of a
// sentence: "February 1990 has 28 days", "the calendar went from
// 4 October to 15 October 1582", "days are counted from 1", "months run
// from 1 to 12". Empty for a day that exists.
QString MissingDateReason(double year, double month, double day);

// The date as the pages write it: the day, the month's English
// abbreviation and the year ("31 Feb 1990"); a month outside 1 to 12 is
// written as its number ("1 month 13 2023").
QString DayMonthYearText(double year, double month, double day);

// One chart moment as typed: the natal or the diurnal data set.
struct ChartMoment {
    double Day = 0, Month = 0, Year = 0;
    double Time = 0;   // hours + minutes / 100 on the 12-hour clock (10.43)
    double Zone = 0;   // hours, west of Greenwich positive
    QString AmPm;      // "A.M." or "P.M."
};

// The data set that a chart kind selects: 0 the natal variables, any other
// value the diurnal ones.
ChartMoment ChartMomentFor(const CoreState& state, int ChartKind);

struct ChartJulianDayResult {
    // The Julian day (universal time) of the moment, Gregorian calendar
    // always. Natal: store into NatalJulianDay; diurnal: DiurnalJulianDay.
    double JulianDayValue = 0;
    // (clock time as decimal hours + zone) / 24, plus 0.5 for "P.M.";
    // the diurnal caller stores it into DiurnalDayFraction.
    double DiurnalDayFraction = 0;
    // DateToJulianDay of the date (Julian calendar before the reform);
    // the diurnal caller stores it into TransitDayNumber.
    double TransitDayNumber = 0;
};

// The Julian day of a chart moment: a whole hour of 12 counts as 0
// (12.30 is 0.30), 12.00 P.M. is noon and 12.00 A.M. midnight.
// 12 May 1959, 10.43 A.M., zone 6 gives 2436701.196528.
ChartJulianDayResult ComputeChartJulianDay(const ChartMoment& moment);

// A calendar date of the Gregorian calendar.
struct CalendarDate {
    int Year = 0, Month = 0, Day = 0;
};

// The Gregorian date of the day that holds the moment JulianDayValue
// (the day number rounded at the midnight that starts the civil day:
// 2451544.5 and 2451545.4 are both 1 January 2000).
CalendarDate JulianDayToDate(double JulianDayValue);

// The date text (DateText) of JulianDayValue: two-digit month and day and
// the year, joined with "/" in DateOrder (0 month/day/year, 1 day/month/
// year, 2 year/month/day; any other value is taken as 0). A year below
// 1000 keeps one blank in front where it is not at the start of the text:
// 5 March 999 gives "03/05/ 999" and "999/03/05". A year that needs more
// than four characters (10000, -1000) is written whole, never cut.
QString JulianDayToDateText(double JulianDayValue, int DateOrder);

} // namespace core
