#include "core/Validation.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "core/Ephemeris.h"
#include "core/NumberReader.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace core {
namespace {

// The boxes and buttons of one input window, natal or diurnal alike, and
// the window's name in its messages ("natal", "diurnal").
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
    QString window;
};

WindowFields NatalFields(const InputSnapshot& in)
{
    const NatalInputSnapshot& n = in.natal;
    return {n.txtMonth,   n.txtDay,    n.txtYear,   n.txtBirthHour, n.txtBirthMinute, n.txtTZ,
            n.txtLongDeg, n.txtLongMin, n.txtLatDeg, n.txtLatMin,   n.optAM,          n.optWest,
            n.optEast,    n.optSouth,  QStringLiteral("natal")};
}

WindowFields DiurnalFields(const InputSnapshot& in)
{
    const DiurnalInputSnapshot& d = in.diurnal;
    return {d.txtDiurnalMonth,   d.txtDiurnalDay,     d.txtDiurnalYear,   d.txtDiurnalHour,
            d.txtDiurnalMinute,  d.txtDiurnalTZ,      d.txtDiurnalLongDeg, d.txtDiurnalLongMin,
            d.txtDiurnalLatDeg,  d.txtDiurnalLatMin,  d.optDiurnalAM,     d.optDiurnalWest,
            d.optDiurnalEast,    d.optDiurnalSouth,   QStringLiteral("diurnal")};
}

// A box that one test refuses: what it holds, named as a reader says it
// ("month 13", "hour box"), and why ("is outside 1 to 12").
struct Refused {
    QString what;
    QString why;
};
using RefusedBoxes = QList<Refused>;

// "month 13": the name with the box's text, or the bare name for an empty
// box.
QString Holding(const char* name, const QString& text)
{
    const QString typed = text.trimmed();
    return typed.isEmpty() ? QLatin1String(name) : QLatin1String(name) + QLatin1Char(' ') + typed;
}

// "12 degrees", "1 minute".
QString Amount(const QString& text, const char* unit)
{
    const QString typed = text.trimmed();
    return typed + QLatin1Char(' ') + QLatin1String(unit) + (BoxValue(typed) == 1 ? QString() : QStringLiteral("s"));
}

// One message for the boxes one test refused: "The month 13 in the natal
// input data section is outside 1 to 12, and the day 32 is outside 1 to
// 31. Please correct."
QString RefusalText(const QString& window, const RefusedBoxes& boxes)
{
    QString text = QStringLiteral("The %1 in the %2 input data section %3").arg(boxes[0].what, window, boxes[0].why);
    for (qsizetype i = 1; i < boxes.size(); ++i)
        text += QStringLiteral(", and the %1 %2").arg(boxes[i].what, boxes[i].why);
    return text + QStringLiteral(". Please correct.");
}

void Refuse(const QString& window, const RefusedBoxes& boxes)
{
    if (boxes.isEmpty())
        return;
    State().InputError = 1;
    platform::ShowMessage(RefusalText(window, boxes), QStringLiteral("Warning!"), platform::MsgIcon::Information,
                          platform::MsgButtons::Ok);
}

struct NamedBox {
    const QString& text;
    const char* name;
};

// One test of presence: the boxes it finds empty share a message.
void RefuseEmpty(const QString& window, std::initializer_list<NamedBox> boxes)
{
    RefusedBoxes empty;
    for (const NamedBox& b : boxes) {
        if (b.text.isEmpty())
            empty << Refused{QLatin1String(b.name) + QStringLiteral(" box"), QStringLiteral("is empty")};
    }
    Refuse(window, empty);
}

// A date box that reads as 0: empty, or holding no other number.
Refused ZeroDateBox(const char* name, const QString& text, const char* why)
{
    if (text.trimmed().isEmpty())
        return {QLatin1String(name), QStringLiteral("is missing")};
    return {Holding(name, text), QLatin1String(why)};
}

void CheckPresence(const WindowFields& f)
{
    RefusedBoxes zero;
    if (BoxValue(f.month) == 0)
        zero << ZeroDateBox("month", f.month, "is outside 1 to 12");
    if (BoxValue(f.day) == 0)
        zero << ZeroDateBox("day", f.day, "is outside 1 to 31");
    if (BoxValue(f.year) == 0)
        zero << ZeroDateBox("year", f.year, "is no year the program can take");
    Refuse(f.window, zero);

    RefuseEmpty(f.window, {{f.month, "month"}, {f.day, "day"}, {f.year, "year"}});
    RefuseEmpty(f.window, {{f.hour, "hour"}, {f.minute, "minute"}, {f.zone, "time zone"}});
    RefuseEmpty(f.window, {{f.longDeg, "longitude degrees"}, {f.longMin, "longitude minutes"}});
    RefuseEmpty(f.window, {{f.latDeg, "latitude degrees"}, {f.latMin, "latitude minutes"}});

    if (BoxValue(f.zone) < -2 && f.west)
        Refuse(f.window, {{Holding("time zone", f.zone),
                           QStringLiteral("is below -2 while W is chosen: places west of Greenwich have zones "
                                          "from -2 to 12")}});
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

int WholeNumber(double v)
{
    return static_cast<int>(std::lround(v));
}

// The date as it is read (each box rounded to a whole number), when it is
// no day of the calendar. A box that reads as 0 has had its message.
RefusedBoxes MissingDate(const WindowFields& f)
{
    if (BoxValue(f.month) == 0 || BoxValue(f.day) == 0 || BoxValue(f.year) == 0)
        return {};
    const double year = WholeNumber(BoxValue(f.year));
    const double month = WholeNumber(BoxValue(f.month));
    const double day = WholeNumber(BoxValue(f.day));
    const QString why = MissingDateReason(year, month, day);
    if (why.isEmpty())
        return {};
    return {{QStringLiteral("date ") + DayMonthYearText(year, month, day), QStringLiteral("does not exist: ") + why}};
}

// The range tests. A pasted sign passes the keys' filter; no date, clock
// time or place box holds a negative number.
void CheckRanges(const WindowFields& f)
{
    RefusedBoxes date;
    if (BoxValue(f.month) > 12 || BoxValue(f.month) < 0)
        date << Refused{Holding("month", f.month), QStringLiteral("is outside 1 to 12")};
    if (BoxValue(f.day) > 31 || BoxValue(f.day) < 0)
        date << Refused{Holding("day", f.day), QStringLiteral("is outside 1 to 31")};
    if (!date.isEmpty())
        Refuse(f.window, date);
    else if (BoxValue(f.year) > 2099 || YearOutsideTheEphemeris(BoxValue(f.year)))
        ReportYearOutOfRange(f.window, f.year);
    else
        Refuse(f.window, MissingDate(f));

    RefusedBoxes clock;
    if (BoxValue(f.hour) > 12 || BoxValue(f.hour) < 0)
        clock << Refused{Holding("hour", f.hour), QStringLiteral("is outside 1 to 12")};
    if (BoxValue(f.minute) > 59 || BoxValue(f.minute) < 0)
        clock << Refused{Holding("minute", f.minute), QStringLiteral("is outside 0 to 59")};
    Refuse(f.window, clock);

    if (BoxValue(f.zone) > 12 || BoxValue(f.zone) < -13)
        Refuse(f.window, {{Holding("time zone", f.zone), QStringLiteral("is outside -13 to 12")}});

    RefusedBoxes longitude;
    if (BoxValue(f.longDeg) > 180 || BoxValue(f.longDeg) < 0)
        longitude << Refused{QStringLiteral("longitude of ") + Amount(f.longDeg, "degree"),
                             QStringLiteral("is outside 0 to 180 degrees")};
    if (BoxValue(f.longMin) > 59 || BoxValue(f.longMin) < 0)
        longitude << Refused{Amount(f.longMin, "minute") + QStringLiteral(" of longitude"),
                             QStringLiteral("are outside 0 to 59")};
    Refuse(f.window, longitude);

    // No place lies beyond a pole.
    const double latDeg = BoxValue(f.latDeg);
    const double latMin = BoxValue(f.latMin);
    RefusedBoxes latitude;
    if (latDeg > 90 || latDeg < 0)
        latitude << Refused{QStringLiteral("latitude of ") + Amount(f.latDeg, "degree"),
                            QStringLiteral("is outside 0 to 90 degrees")};
    if (latMin > 59 || latMin < 0)
        latitude << Refused{Amount(f.latMin, "minute") + QStringLiteral(" of latitude"),
                            QStringLiteral("are outside 0 to 59")};
    else if (latDeg == 90 && latMin > 0)
        latitude << Refused{QStringLiteral("latitude of 90 degrees ") + Amount(f.latMin, "minute"),
                            QStringLiteral("lies beyond the pole: latitudes run to 90 degrees")};
    Refuse(f.window, latitude);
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
    const QString why = QStringLiteral("is outside the years the program computes charts for, %1 to %2")
                            .arg(years.first)
                            .arg(std::min(years.last, 2099));
    return RefusalText(window, {{Holding("year", yearText), why}});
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
    CheckPresence(NatalFields(in));
    CheckPresence(DiurnalFields(in));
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
    CheckRanges(NatalFields(in));
}

void ValidateDiurnalRanges(const InputSnapshot& in)
{
    CheckRanges(DiurnalFields(in));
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
