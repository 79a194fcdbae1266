#include "core/Validation.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/NumberReader.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

// The boxes and buttons of one input window, natal or diurnal alike.
struct WindowFields {
    const QString& month;
    const QString& day;
    const QString& year;
    const QString& hour;
    const QString& minute;
    const QString& zone;
    const QString& longDeg;
    const QString& longMin;
    const QString& latDeg;
    const QString& latMin;
    bool am;
    bool west;
    bool east;
    bool south;
};

WindowFields NatalFields(const InputSnapshot& in)
{
    const NatalInputSnapshot& n = in.natal;
    return {n.txtMonth, n.txtDay, n.txtYear, n.txtBirthHour, n.txtBirthMinute, n.txtTZ,
            n.txtLongDeg, n.txtLongMin, n.txtLatDeg, n.txtLatMin, n.optAM, n.optWest, n.optEast, n.optSouth};
}

WindowFields DiurnalFields(const InputSnapshot& in)
{
    const DiurnalInputSnapshot& d = in.diurnal;
    return {d.txtDiurnalMonth, d.txtDiurnalDay, d.txtDiurnalYear, d.txtDiurnalHour, d.txtDiurnalMinute,
            d.txtDiurnalTZ, d.txtDiurnalLongDeg, d.txtDiurnalLongMin, d.txtDiurnalLatDeg, d.txtDiurnalLatMin,
            d.optDiurnalAM, d.optDiurnalWest, d.optDiurnalEast, d.optDiurnalSouth};
}

void CheckPresence(const WindowFields& f, void (*report)())
{
    if (BoxValue(f.month) == 0 || BoxValue(f.day) == 0 || BoxValue(f.year) == 0)
        report();
    if (f.month.isEmpty() || f.day.isEmpty() || f.year.isEmpty())
        report();
    if (f.hour.isEmpty() || f.minute.isEmpty() || f.zone.isEmpty())
        report();
    if (f.longDeg.isEmpty() || f.longMin.isEmpty())
        report();
    if (f.latDeg.isEmpty() || f.latMin.isEmpty())
        report();
    if (BoxValue(f.zone) < -2 && f.west)
        report();
}

// A year the ephemeris cannot compute a chart for: before the first year
// of its data, or after its last (which lies beyond 2099 with the data the
// program uses).
bool YearOutsideTheEphemeris(double yearValue)
{
    const double year = std::round(yearValue);
    const ComputableYearRange years = ComputableYears();
    return year < years.first || year > years.last;
}

void CheckRanges(const WindowFields& f, void (*report)(), const QString& window)
{
    if (BoxValue(f.month) > 12 || BoxValue(f.day) > 31)
        report();
    else if (BoxValue(f.year) > 2099 || YearOutsideTheEphemeris(BoxValue(f.year)))
        ReportYearOutOfRange(window, f.year);
    if (BoxValue(f.hour) > 12 || BoxValue(f.minute) > 59)
        report();
    // A pasted sign passes the keys' filter; no date or clock time is
    // negative.
    if (BoxValue(f.month) < 0 || BoxValue(f.day) < 0 || BoxValue(f.hour) < 0 || BoxValue(f.minute) < 0)
        report();
    if (BoxValue(f.zone) > 12 || BoxValue(f.zone) < -13)
        report();
    if (BoxValue(f.longDeg) > 180 || BoxValue(f.longMin) > 59)
        report();
    // No place lies beyond a pole.
    const double latDeg = BoxValue(f.latDeg);
    const double latMin = BoxValue(f.latMin);
    if (latMin > 59 || latDeg > 90 || (latDeg == 90 && latMin > 0))
        report();
}

bool LatitudeTooHigh(const WindowFields& f)
{
    const double deg = BoxValue(f.latDeg);
    return deg > 66 || (deg == 66 && BoxValue(f.latMin) > 0);
}

QString JoinDate(const WindowFields& f)
{
    const QString sep = QStringLiteral("/");
    switch (Config().DateOrder) {
    case 2: return f.year + sep + f.month + sep + f.day;
    case 1: return f.day + sep + f.month + sep + f.year;
    default: return f.month + sep + f.day + sep + f.year;
    }
}

int WholeNumber(double v)
{
    return static_cast<int>(std::lround(v));
}

// Degrees + minutes / 100, negated by the button; +0.0f keeps a negated
// zero from being stored.
float PackedPlace(const QString& deg, const QString& min, bool negate)
{
    const float v = static_cast<float>(BoxValue(deg) + BoxValue(min) / 100.0);
    return (negate ? -v : v) + 0.0f;
}

} // namespace

double BoxValue(const QString& text)
{
    return ReadNumber(text, NumberRule::Leading);
}

double To24HourClock(double hour, bool pm)
{
    const double whole = std::floor(hour);
    if (!pm && whole == 12)
        return hour - 12;
    if (pm && whole != 12)
        return hour + 12;
    return hour;
}

void ReportNatalInputError()
{
    State().InputError = 1;
    platform::ShowMessage(QStringLiteral("Error in natal input data section. Please correct."),
                          QStringLiteral("Warning!"), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

QString YearOutOfRangeText(const QString& window, const QString& yearText)
{
    const ComputableYearRange years = ComputableYears();
    return QStringLiteral("The year %1 in the %2 input data section is outside the years the program computes "
                          "charts for, %3 to %4. Please correct.")
        .arg(yearText.trimmed(), window)
        .arg(years.first)
        .arg(std::min(years.last, 2099));
}

void ReportYearOutOfRange(const QString& window, const QString& yearText)
{
    State().InputError = 1;
    platform::ShowMessage(YearOutOfRangeText(window, yearText), QStringLiteral("Warning!"),
                          platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void ReportDiurnalInputError()
{
    State().InputError = 1;
    platform::ShowMessage(QStringLiteral("Error in diurnal input data section. Please correct."),
                          QStringLiteral("Warning!"), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

void ValidateInputPresence(const InputSnapshot& in)
{
    CheckPresence(NatalFields(in), &ReportNatalInputError);
    CheckPresence(DiurnalFields(in), &ReportDiurnalInputError);
}

void CheckHouseSystemLatitude(const InputSnapshot& in)
{
    const QString& hs = State().HouseSystem;
    if (hs != QLatin1String("K") && hs != QLatin1String("P"))
        return;
    if (LatitudeTooHigh(NatalFields(in)) || LatitudeTooHigh(DiurnalFields(in))) {
        State().InputError = 1;
        platform::ShowMessage(QStringLiteral("Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR "
                                             "change house systems."),
                              QStringLiteral("Warning!"), platform::MsgIcon::Information, platform::MsgButtons::Ok);
    }
}

bool ReportDamagedEphemeris(const InputSnapshot& in)
{
    const QString damaged = DamagedEphemerisFile();
    if (damaged.isEmpty())
        return false;
    // Only a chart the damage keeps from being computed is held up.
    if (!YearOutsideTheEphemeris(BoxValue(NatalFields(in).year))
        && !YearOutsideTheEphemeris(BoxValue(DiurnalFields(in).year)))
        return false;
    State().InputError = 1;
    platform::ShowMessage(DamagedEphemerisText(damaged), QStringLiteral("Error!"), platform::MsgIcon::Stop,
                          platform::MsgButtons::Ok);
    return true;
}

void ValidateNatalRanges(const InputSnapshot& in)
{
    CheckRanges(NatalFields(in), &ReportNatalInputError, QStringLiteral("natal"));
}

void ValidateDiurnalRanges(const InputSnapshot& in)
{
    CheckRanges(DiurnalFields(in), &ReportDiurnalInputError, QStringLiteral("diurnal"));
}

void ReadNatalInput(const InputSnapshot& in)
{
    CoreState& s = State();
    const WindowFields f = NatalFields(in);
    s.NatalDay = WholeNumber(BoxValue(f.day));
    s.NatalMonth = WholeNumber(BoxValue(f.month));
    s.NatalYear = WholeNumber(BoxValue(f.year));
    s.NatalDateText = JoinDate(f);
    s.DateText = s.NatalDateText;
    s.NatalTime = static_cast<float>(BoxValue(f.hour) + BoxValue(f.minute) / 100.0);
    s.NatalZone = static_cast<float>(BoxValue(f.zone));
    s.NatalAmPm = f.am ? QStringLiteral("A.M.") : QStringLiteral("P.M.");
    s.NatalAmPmCopy = s.NatalAmPm;
    s.NatalPlaceLongitude = PackedPlace(f.longDeg, f.longMin, f.east);
    s.NatalLongDir = s.NatalPlaceLongitude >= 0 ? QStringLiteral("West") : QStringLiteral("East");
    s.NatalPlaceLatitude = PackedPlace(f.latDeg, f.latMin, f.south);
    s.NatalLatDir = s.NatalPlaceLatitude >= 0 ? QStringLiteral("North") : QStringLiteral("South");
}

void ReadDiurnalInput(const InputSnapshot& in)
{
    CoreState& s = State();
    const WindowFields f = DiurnalFields(in);
    s.DiurnalDay = WholeNumber(BoxValue(f.day));
    s.DiurnalMonth = WholeNumber(BoxValue(f.month));
    s.DiurnalYear = WholeNumber(BoxValue(f.year));
    s.DiurnalDateText = JoinDate(f);
    s.DateText = s.DiurnalDateText;
    s.DiurnalTime = static_cast<float>(BoxValue(f.hour) + BoxValue(f.minute) / 100.0);
    s.DiurnalZone = static_cast<float>(BoxValue(f.zone));
    s.DiurnalAmPm = f.am ? QStringLiteral("A.M.") : QStringLiteral("P.M.");
    s.DiurnalPlaceLongitude = PackedPlace(f.longDeg, f.longMin, f.east);
    s.DiurnalLongDir = s.DiurnalPlaceLongitude >= 0 ? QStringLiteral("West") : QStringLiteral("East");
    s.DiurnalPlaceLatitude = PackedPlace(f.latDeg, f.latMin, f.south);
    s.DiurnalLatDir = s.DiurnalPlaceLatitude >= 0 ? QStringLiteral("North") : QStringLiteral("South");
}

} // namespace core
