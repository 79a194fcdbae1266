#include "core/CoreState.h"
#include "core/DayNumbers.h"

#include <QCalendar>
#include <gtest/gtest.h>

using namespace core;

TEST(DayNumbers, DateToJulianDayUsesJulianCalendarUpToTheReform)
{
    struct Case { double year, month, day, expected; };
    const Case cases[] = {
        {2000, 1, 1, 2451545},
        {2000, 1, 14, 2451558},
        {1582, 10, 4, 2299160},    // last day of the Julian calendar
        {1582, 10, 15, 2299161},   // first date read as Gregorian: the day after Julian 4 October
        {1582, 10, 16, 2299162},
        {1582, 10, 14, 2299170},   // a date the reform skipped, still counted as Julian
        {1500, 3, 1, 2268993},
        {1959, 5, 12, 2436701},
        {2000, 2, 29, 2451604},
        {2000, 3, 1, 2451605},
        {1900, 3, 1, 2415080},     // 1900 is no Gregorian leap year
        {1600, 3, 1, 2305508},     // 1600 is one
        {2000, 13, 1, 2451911},    // month 13 is January of the next year
        {2001, 1, 1, 2451911},
        {1999, 4, 31, 2451300},    // the 31st of a 30-day month is the 1st of the next
        {1999, 5, 1, 2451300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(DateToJulianDay(c.year, c.month, c.day), c.expected);
    }
}

TEST(DayNumbers, GregorianDayNumberAppliesTheCorrectionAlways)
{
    struct Case { double year, month, day, expected; };
    const Case cases[] = {
        {2000, 1, 1, 2451545},
        {1582, 10, 15, 2299161},   // Gregorian 15 October 1582 follows Julian 4 October
        {1582, 10, 4, 2299150},
        {1500, 3, 1, 2268983},     // ten days before the program's own day number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(GregorianDateToJulianDay(c.year, c.month, c.day), c.expected);
    }
}

TEST(DayNumbers, ComputeChartJulianDay)
{
    struct Case { ChartMoment moment; double jd, fraction, transitDay; };
    const Case cases[] = {
        {{12, 5, 1959, 10.43, 6, "A.M."}, 2436701.196528, 0.696528, 2436701},
        {{1, 1, 2000, 12.00, 0, "P.M."}, 2451545.0, 0.5, 2451545},   // noon
        {{1, 1, 2000, 12.00, 0, "A.M."}, 2451544.5, 0.0, 2451545},   // midnight
        {{1, 1, 2000, 12.30, 0, "A.M."}, 2451544.5 + 0.5 / 24, 0.5 / 24, 2451545},
        {{1, 1, 2000, 11.59, 0, "P.M."}, 2451545.5 + (11 + 59 / 60.0 - 12) / 24, 0.5 + (11 + 59 / 60.0) / 24, 2451545},
        {{1, 1, 2000, 1.00, -2, "A.M."}, 2451544.5 - 1.0 / 24, -1.0 / 24, 2451545},   // east zone
        // Before the reform the chart reads the date as Gregorian, the transit day as Julian.
        {{1, 3, 1500, 12.00, 0, "P.M."}, 2268983.0, 0.5, 2268993},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moment.Year << "-" << c.moment.Month << "-" << c.moment.Day
                                        << " " << c.moment.Time << " " << c.moment.AmPm.toStdString());
        const ChartJulianDayResult r = ComputeChartJulianDay(c.moment);
        EXPECT_NEAR(r.JulianDayValue, c.jd, 1e-6);
        EXPECT_NEAR(r.DiurnalDayFraction, c.fraction, 1e-6);
        EXPECT_EQ(r.TransitDayNumber, c.transitDay);
    }
}

TEST(DayNumbers, ComputeChartJulianDayTakesTheStoredSingles)
{
    // The chart state keeps time and zone as singles; the result stays
    // within the rounding of the stored input.
    CoreState s;
    s.NatalDay = 12; s.NatalMonth = 5; s.NatalYear = 1959;
    s.NatalTime = 10.43f; s.NatalZone = 6; s.NatalAmPm = QStringLiteral("A.M.");
    s.DiurnalDay = 1; s.DiurnalMonth = 1; s.DiurnalYear = 2000;
    s.DiurnalTime = 12.0f; s.DiurnalZone = 0; s.DiurnalAmPm = QStringLiteral("P.M.");
    EXPECT_NEAR(ComputeChartJulianDay(ChartMomentFor(s, 0)).JulianDayValue, 2436701.196528, 1e-6);
    EXPECT_NEAR(ComputeChartJulianDay(ChartMomentFor(s, 3)).JulianDayValue, 2451545.0, 1e-9);
    EXPECT_NEAR(ComputeChartJulianDay(ChartMomentFor(s, 1)).JulianDayValue, 2451545.0, 1e-9);
}

TEST(DayNumbers, JulianDayToDateText)
{
    struct Case { double jd; int order; const char* expected; };
    const Case cases[] = {
        {2451558, 0, "01/14/2000"},
        {2451558, 1, "14/01/2000"},
        {2451558, 2, "2000/01/14"},
        {2451558, 7, "01/14/2000"},   // an unknown order is month/day/year
        {2451558, -1, "01/14/2000"},
        {2268993, 0, "03/11/1500"},   // a pre-reform day number comes back as Gregorian
        {2451544.5, 0, "01/01/2000"}, // midnight starts the day
        {2451545.4999, 0, "01/01/2000"},
        {2451545.5, 0, "01/02/2000"},
        {2299161, 0, "10/15/1582"},
        {2299160, 0, "10/14/1582"},
        {2451604, 1, "29/02/2000"},
        {2086001, 0, "03/05/ 999"},   // 5 March 999
        {2086001, 1, "05/03/ 999"},
        {2086001, 2, "999/03/05"},    // leading blank removed
        {1722950, 2, "5/03/05"},      // 5 March 5
        {1722950, 0, "03/05/ 5"},
        {5373485, 0, "01/01/10000"},  // five-digit years are written whole
        {1355818, 0, "01/01/-1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jd << " order " << c.order);
        EXPECT_EQ(JulianDayToDateText(c.jd, c.order).toStdString(), c.expected);
    }
}

TEST(DayNumbers, DateTextRoundTripsTheGregorianCount)
{
    // Every day over four centuries (leap rules included) comes back as the
    // date it was made from.
    for (double jd = 2415021; jd < 2415021 + 146097; jd += 1) {
        const CalendarDate d = JulianDayToDate(jd);
        ASSERT_EQ(GregorianDateToJulianDay(d.Year, d.Month, d.Day), jd) << d.Year << "-" << d.Month << "-" << d.Day;
    }
}

TEST(DayNumbers, MonthLengthFollowsTheCalendarOfTheDayNumbers)
{
    struct Case { double year, month; int days; };
    const Case cases[] = {
        {1990, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2024, 2, 29}, {2023, 2, 28},
        {1700, 2, 28},   // Gregorian: a century year that 400 does not divide
        {1600, 2, 29},
        {1500, 2, 29},   // Julian: every fourth year
        {1582, 2, 28},
        {0, 2, 29},      // 1 BC
        {-1, 2, 28}, {-4, 2, 29}, {-100, 2, 29},
        {1990, 1, 31}, {1990, 4, 30}, {1990, 6, 30}, {1990, 7, 31}, {1990, 9, 30}, {1990, 11, 30}, {1990, 12, 31},
        {1582, 10, 31},   // the month still ends on the 31st; its gap is told apart
        {1990, 0, 0}, {1990, 13, 0}, {1990, 2.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthLength(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DayNumbers, MonthLengthAgreesWithQtsJulianAndGregorianCalendars)
{
    // Qt's calendars count years without a year 0: year 1 onwards is the
    // same in both numberings.
    const QCalendar julian(QCalendar::System::Julian);
    const QCalendar gregorian(QCalendar::System::Gregorian);
    for (int year = 1; year <= 2400; ++year) {
        const QCalendar& calendar = year < 1582 ? julian : gregorian;
        for (int month = 1; month <= 12; ++month)
            ASSERT_EQ(MonthLength(year, month), calendar.daysInMonth(month, year)) << year << "-" << month;
    }
}

TEST(DayNumbers, MissingDateReasonTellsWhyADayIsNone)
{
    struct Case { double year, month, day; const char* reason; const char* date; };
    const Case cases[] = {
        {1990, 2, 31, "February 1990 has 28 days", "31 Feb 1990"},
        {1900, 2, 29, "February 1900 has 28 days", "29 Feb 1900"},
        {1700, 2, 29, "February 1700 has 28 days", "29 Feb 1700"},
        {2023, 4, 31, "April 2023 has 30 days", "31 Apr 2023"},
        {2023, 9, 31, "September 2023 has 30 days", "31 Sep 2023"},
        {1582, 10, 5, "the calendar went from 4 October to 15 October 1582", "5 Oct 1582"},
        {1582, 10, 14, "the calendar went from 4 October to 15 October 1582", "14 Oct 1582"},
        {2023, 3, 0, "days are counted from 1", "0 Mar 2023"},
        {2023, 13, 1, "months run from 1 to 12", "1 month 13 2023"},
        {2023, 0, 1, "months run from 1 to 12", "1 month 0 2023"},
        {2023, 3, 1.5, "days are whole numbers", "1.5 Mar 2023"},
        // Days that exist.
        {2000, 2, 29, "", "29 Feb 2000"},
        {1500, 2, 29, "", "29 Feb 1500"},
        {1600, 2, 29, "", "29 Feb 1600"},
        {1582, 10, 4, "", "4 Oct 1582"},
        {1582, 10, 15, "", "15 Oct 1582"},
        {1582, 10, 31, "", "31 Oct 1582"},
        {-500, 12, 31, "", "31 Dec -500"},
        {2023, 12, 31, "", "31 Dec 2023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(MissingDateReason(c.year, c.month, c.day).toStdString(), c.reason);
        EXPECT_EQ(DayMonthYearText(c.year, c.month, c.day).toStdString(), c.date);
    }
}

TEST(DayNumbers, EveryDayThatExistsFollowsTheOneBeforeIt)
{
    // Walking the calendar day by day, as MissingDateReason allows it, the
    // day numbers go up by one each day: across month and year ends, leap
    // days and the reform (4 October 1582, then 15 October).
    double previous = DateToJulianDay(-101, 12, 31);
    for (int year = -100; year <= 2400; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                if (!MissingDateReason(year, month, day).isEmpty())
                    continue;
                const double n = DateToJulianDay(year, month, day);
                ASSERT_EQ(n, previous + 1) << year << "-" << month << "-" << day;
                previous = n;
            }
        }
    }
}
