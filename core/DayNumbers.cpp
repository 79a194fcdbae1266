/*
 * Turns calendar dates into whole day numbers and back, and checks and writes typed dates. Both
 * counting routines share one month count and one Julian-calendar formula and differ in when the
 * Gregorian correction is added. ComputeChartJulianDay uses both, the always-Gregorian count for
 * the moment's Julian day and the switching count for TransitDayNumber, so the two can differ
 * before 15 October 1582. JulianDayToDate reverses only the always-Gregorian count.
 */
#include "core/DayNumbers.h"

#include "core/AngleMath.h"
#include "core/CoreState.h"
#include "core/Formatting.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// Months counted from March of year -4800.
double MonthCount(double year, double month)
{
    // Starting the year in March puts the leap day at its end, where it shifts no later month.
    // January 2000 gives 6800 * 12 + 1 - 3 = 81598.
    return (year + 4800.0) * 12.0 + month - 3.0;
}

// The day number of the date read in the Julian calendar.
double JulianCalendarCount(double a, double day)
{
    // The remainder of a by 12 is the month from March. For 1 January 2000 it is 10, r floors to
    // 2481941, and with day 1 and 1699 leap days the count is 2451558.
    const double r = ((a - 12.0 * std::floor(a / 12.0)) * 2.0 + 7.0 + 365.0 * a) / 12.0;
    return std::floor(r) + day + std::floor(a / 48.0) - 32083.0;
}

double GregorianCorrection(double a)
{
    // For January 2000 this is 16 - 67 + 38 = -13, which brings 2451558 to 2451545.
    return std::floor(a / 4800.0) - std::floor(a / 1200.0) + 38.0;
}

const char* const kMonthNames[13] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                     "July", "August",  "September", "October", "November", "December"};

bool LeapYear(double year)
{
    // Astronomical years: -4, 0 and 4 alike are leap years.
    const auto divides = [year](double n) { return year - n * std::floor(year / n) == 0; };
    if (year < 1582)
        return divides(4);
    return divides(4) && (!divides(100) || divides(400));
}

bool WholeIn(double v, double first, double last)
{
    return v >= first && v <= last && v == std::floor(v);
}

// A number as typed: whole numbers without a point, however large.
QString Typed(double v)
{
    // The default number format would write 1234567 as 1.23457e+06.
    return v == std::floor(v) ? QString::number(v, 'f', 0) : QString::number(v);
}

} // namespace

double DateToJulianDay(double JdnYear, double JdnMonth, double JdnDay)
{
    const double a = MonthCount(JdnYear, JdnMonth);
    double d = JulianCalendarCount(a, JdnDay);
    // 15 October 1582 and later: Julian 15 October counts 2299171, and is
    // the first date the Gregorian calendar reads.
    if (d >= 2299171.0)
        d += GregorianCorrection(a);
    // 15 October 1582 goes from 2299171 to 2299161, one more than 4 October at 2299160.
    return d;
}

double GregorianDateToJulianDay(double JdnYear, double JdnMonth, double JdnDay)
{
    const double a = MonthCount(JdnYear, JdnMonth);
    return JulianCalendarCount(a, JdnDay) + GregorianCorrection(a);
}

int MonthLength(double year, double month)
{
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!WholeIn(month, 1, 12))
        return 0;
    const int m = static_cast<int>(month);
    return m == 2 && LeapYear(year) ? 29 : kDays[m];
}

QString MissingDateReason(double year, double month, double day)
{
    if (!WholeIn(month, 1, 12))
        return QStringLiteral("months run from 1 to 12");
    const int length = MonthLength(year, month);
    if (day < 1)
        return QStringLiteral("days are counted from 1");
    // The length is tested before the fraction, so day 28.5 of February 1990 is answered with the
    // month's 28 days.
    if (day > length)
        return QStringLiteral("%1 %2 has %3 days")
            .arg(QLatin1String(kMonthNames[static_cast<int>(month)]), Typed(year))
            .arg(length);
    if (day != std::floor(day))
        return QStringLiteral("days are whole numbers");
    if (year == 1582 && month == 10 && day > 4 && day < 15)
        return QStringLiteral("the calendar went from 4 October to 15 October 1582");
    return QString();
}

QString DayMonthYearText(double year, double month, double day)
{
    if (!WholeIn(month, 1, 12))
        return QStringLiteral("%1 month %2 %3").arg(Typed(day), Typed(month), Typed(year));
    return QStringLiteral("%1 %2 %3")
        .arg(Typed(day), QLatin1String(kMonthNames[static_cast<int>(month)]).left(3), Typed(year));
}

ChartMoment ChartMomentFor(const CoreState& s, int ChartKind)
{
    ChartMoment m;
    if (ChartKind == 0) {
        m.Day = s.NatalDay;
        m.Month = s.NatalMonth;
        m.Year = s.NatalYear;
        m.Time = s.NatalTime;
        m.Zone = s.NatalZone;
        m.AmPm = s.NatalAmPm;
    } else {
        m.Day = s.DiurnalDay;
        m.Month = s.DiurnalMonth;
        m.Year = s.DiurnalYear;
        m.Time = s.DiurnalTime;
        m.Zone = s.DiurnalZone;
        m.AmPm = s.DiurnalAmPm;
    }
    return m;
}

ChartJulianDayResult ComputeChartJulianDay(const ChartMoment& moment)
{
    double h = moment.Time;
    if (std::floor(h) == 12.0)
        h -= 12.0;
    // A zone west of Greenwich is added to reach universal time, and f may pass 1: 10.00 P.M. in
    // zone 6 gives 16 / 24 + 0.5 = 1.1667, which carries into the next day.
    double f = (DegMinToDegrees(h) + moment.Zone) / 24.0;
    if (moment.AmPm == QLatin1String("P.M."))
        f += 0.5;
    ChartJulianDayResult r;
    r.DiurnalDayFraction = f;
    const double n = GregorianDateToJulianDay(moment.Year, moment.Month, moment.Day);
    // A whole day number stands for noon, so half a day comes off to count from midnight: 12 May
    // 1959, 10.43 A.M., zone 6 is 2436701 + 0.696528 - 0.5.
    r.JulianDayValue = n + f - 0.5;
    r.TransitDayNumber = DateToJulianDay(moment.Year, moment.Month, moment.Day);
    return r;
}

CalendarDate JulianDayToDate(double JulianDayValue)
{
    // Adding 0.5 moves the day's start from noon to midnight. For 2451545, l is 2520114, n counts
    // 68 centuries and 36465 days remain.
    double l = std::floor(JulianDayValue + 0.5) + 68569.0;
    const double n = std::floor(4.0 * l / 146097.0);
    l = l - std::floor((146097.0 * n + 3.0) / 4.0);
    const double i = std::floor(4000.0 * (l + 1.0) / 1461001.0);
    l = l - std::floor(1461.0 * i / 4.0) + 31.0;
    const double j = std::floor(80.0 * l / 2447.0);
    const double day = l - std::floor(2447.0 * j / 80.0);
    // j counts months from March, so 11 and 12 are January and February of the next year: j = 11
    // gives l = 1, month 1 and year 1900 + 99 + 1 = 2000.
    l = std::floor(j / 11.0);
    const double month = j + 2.0 - 12.0 * l;
    const double year = 100.0 * (n - 49.0) + i + l;
    return CalendarDate{ToInt(year), ToInt(month), ToInt(day)};
}

QString JulianDayToDateText(double JulianDayValue, int DateOrder)
{
    const CalendarDate date = JulianDayToDate(JulianDayValue);
    const QString month = TwoDigits(date.Month);
    const QString day = TwoDigits(date.Day);
    // Four columns for the year: a year of 0 to 999 gets one blank in front.
    // Years that need more than four characters are written whole.
    QString year = QString::number(date.Year);
    if (date.Year >= 0 && year.size() < 4)
        year.prepend(QLatin1Char(' '));

    QString text;
    switch (DateOrder) {
    case 1:
        text = day + QLatin1Char('/') + month + QLatin1Char('/') + year;
        break;
    case 2:
        text = year + QLatin1Char('/') + month + QLatin1Char('/') + day;
        break;
    default:
        text = month + QLatin1Char('/') + day + QLatin1Char('/') + year;
        break;
    }
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    return text.mid(lead);
}

} // namespace core
