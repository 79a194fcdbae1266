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
    return (year + 4800.0) * 12.0 + month - 3.0;
}

// The day number of the date read in the Julian calendar.
double JulianCalendarCount(double a, double day)
{
    const double r = ((a - 12.0 * std::floor(a / 12.0)) * 2.0 + 7.0 + 365.0 * a) / 12.0;
    return std::floor(r) + day + std::floor(a / 48.0) - 32083.0;
}

double GregorianCorrection(double a)
{
    return std::floor(a / 4800.0) - std::floor(a / 1200.0) + 38.0;
}

} // namespace

double DateToJulianDay(double JdnYear, double JdnMonth, double JdnDay)
{
    const double a = MonthCount(JdnYear, JdnMonth);
    double d = JulianCalendarCount(a, JdnDay);
    if (d > 2299171.0)
        d += GregorianCorrection(a);
    return d;
}

double GregorianDateToJulianDay(double JdnYear, double JdnMonth, double JdnDay)
{
    const double a = MonthCount(JdnYear, JdnMonth);
    return JulianCalendarCount(a, JdnDay) + GregorianCorrection(a);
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
    double f = (DegMinToDegrees(h) + moment.Zone) / 24.0;
    if (moment.AmPm == QLatin1String("P.M."))
        f += 0.5;
    ChartJulianDayResult r;
    r.DiurnalDayFraction = f;
    const double n = GregorianDateToJulianDay(moment.Year, moment.Month, moment.Day);
    r.JulianDayValue = n + f - 0.5;
    r.TransitDayNumber = DateToJulianDay(moment.Year, moment.Month, moment.Day);
    return r;
}

CalendarDate JulianDayToDate(double JulianDayValue)
{
    double l = std::floor(JulianDayValue + 0.5) + 68569.0;
    const double n = std::floor(4.0 * l / 146097.0);
    l = l - std::floor((146097.0 * n + 3.0) / 4.0);
    const double i = std::floor(4000.0 * (l + 1.0) / 1461001.0);
    l = l - std::floor(1461.0 * i / 4.0) + 31.0;
    const double j = std::floor(80.0 * l / 2447.0);
    const double day = l - std::floor(2447.0 * j / 80.0);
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
