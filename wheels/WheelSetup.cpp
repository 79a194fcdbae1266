/*
 * Fills the shared core and wheel state that one chart wheel is drawn from. A set-up typically
 * writes the header lines, names the orb file, copies the natal or transit arrays into the Work
 * chart (chart 1, which supplies the cusps and houses), puts a second chart's longitudes in the
 * Inner arrays for a dual wheel, and sets the mode flags. When the window loads, CopyWheelChart
 * moves the Work and Inner data into the wheel's own copies, so a set-up has to be complete before
 * the window is reopened. Headers are written by fixed index, so they must be emptied to their
 * full length first.
 */
#include "wheels/WheelSetup.h"

#include "core/CoreState.h"
#include "core/Formatting.h"
#include "pages/DataPage.h"
#include "pages/PositionPages.h"
#include "platform/BusyPointer.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "wheels/WheelState.h"

#include <cmath>

namespace wheels {
namespace {

// Gives both headers eight empty strings: indexes 1 to 7 are the lines and 0 stays unused. The
// set-ups assign lines by index, and a QStringList does not grow when indexed, so this length must
// be in place before a line is written.
void EmptyHeaders()
{
    WheelState& w = Wheel();
    w.WheelHeader1 = QStringList(8, QString());
    w.WheelHeader2 = QStringList(8, QString());
}

// The pattern keeps two decimals, so a time of 9.3 with "P.M." and zone 5.5 reads "9.30 P.M.
// (5.5)".
QString TimeLine(double time, const QString& amPm, double zone)
{
    return core::FormatNumberPattern(time, QStringLiteral("#0.00")) + QLatin1Char(' ') + amPm +
           QStringLiteral(" (") + ZoneText(zone) + QLatin1Char(')');
}

QString NatalLongitudeLine()
{
    const core::CoreState& s = core::State();
    return core::FormatCoordinate(s.NatalPlaceLongitude, s.NatalLongDir);
}

QString NatalLatitudeLine()
{
    const core::CoreState& s = core::State();
    return core::FormatCoordinate(s.NatalPlaceLatitude, s.NatalLatDir);
}

// Lines 2 to 5 of a header from the diurnal chart.
void DiurnalLines(QStringList& header)
{
    const core::CoreState& s = core::State();
    header[2] = DiurnalDateLine();
    header[3] = DiurnalTimeLine();
    header[4] = core::FormatCoordinate(s.DiurnalPlaceLongitude, s.DiurnalLongDir);
    header[5] = core::FormatCoordinate(s.DiurnalPlaceLatitude, s.DiurnalLatDir);
}

// Lines 2 to 5 of a header from the natal chart.
void NatalLines(QStringList& header)
{
    header[2] = NatalDateLine();
    header[3] = NatalTimeLine();
    header[4] = NatalLongitudeLine();
    header[5] = NatalLatitudeLine();
}

// Makes the natal chart chart 1. The loop starts at point 1 and stops at PointCount or at the end
// of the shorter array, whichever comes first; elements beyond that keep their old values. The
// house text also goes straight to OuterHouseText, because CopyWheelChart does not carry it over.
void ChartOneFromNatal()
{
    core::CoreState& s = core::State();
    s.WorkCusps = s.NatalCusps;
    for (int i = 1; i <= s.PointCount && i < int(s.WorkLongitude.size()) && i < int(s.NatalLongitude.size()); ++i)
        s.WorkLongitude[size_t(i)] = s.NatalLongitude[size_t(i)];
    core::CopyKnownFlags(s.NatalLongitude, s.WorkLongitude);
    s.WorkRetroFlags = s.NatalRetroFlags;
    s.WorkHouseText = s.NatalHouseText;
    Wheel().OuterHouseText = s.NatalHouseText;
}

// The same copy from the transit arrays. When the second person is ticked, the set-ups label this
// same data with that person's caption.
void ChartOneFromTransit()
{
    core::CoreState& s = core::State();
    s.WorkCusps = s.TransitCusps;
    for (int i = 1; i <= s.PointCount && i < int(s.WorkLongitude.size()) && i < int(s.TransitLongitude.size()); ++i)
        s.WorkLongitude[size_t(i)] = s.TransitLongitude[size_t(i)];
    core::CopyKnownFlags(s.TransitLongitude, s.WorkLongitude);
    s.WorkRetroFlags = s.TransitRetroFlags;
    s.WorkHouseText = s.TransitHouseText;
    Wheel().OuterHouseText = s.TransitHouseText;
}

// Fills chart 2 of a dual wheel. It takes no cusps or house text, so the houses of a dual wheel
// are those of chart 1.
void InnerFrom(const core::PointArray& longitude, const QString& retroFlags)
{
    core::CoreState& s = core::State();
    for (int i = 1; i <= s.PointCount && i < int(s.InnerLongitude.size()) && i < int(longitude.size()); ++i)
        s.InnerLongitude[size_t(i)] = longitude[size_t(i)];
    core::CopyKnownFlags(longitude, s.InnerLongitude);
    s.InnerRetroFlags = retroFlags;
}

// Leaves ChartKind alone because the callers need different values: 0 for a natal wheel, 3 for a
// transit wheel.
void SingleWheelFlags()
{
    WheelState& w = Wheel();
    w.WheelDrawingOuter = 1;
    w.WheelDual = 0;
    w.WheelChartCount = 1;
}

// Sets ChartKind as well, which clears the 3 that an earlier single transit wheel leaves behind.
void DualWheelFlags()
{
    WheelState& w = Wheel();
    w.WheelDrawingOuter = 1;
    core::State().ChartKind = 0;
    w.WheelDual = 1;
    w.WheelChartCount = 2;
}

} // namespace

// The result is a copy taken at the time of the call; it does not follow later changes to the box.
SecondPerson CurrentSecondPerson()
{
    SecondPerson p;
    p.ticked = pages::SecondPersonTicked();
    p.caption = pages::SecondPersonCaption();
    return p;
}

// A zone of 5.3 held as a float is about 5.3000002 once widened to double, and seven significant
// digits bring it back to "5.3". Infinity and NaN give "0".
QString ZoneText(double zone)
{
    if (!std::isfinite(zone))
        return QStringLiteral("0");
    // The zone is kept in single precision: seven digits show it as typed.
    QString text = QString::number(zone, 'g', 7);
    // A negative zero prints with its sign in this format.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString NatalDateLine()
{
    return pages::FormatPageDate(core::State().NatalDateText);
}

QString NatalTimeLine()
{
    const core::CoreState& s = core::State();
    return TimeLine(s.NatalTime, s.NatalAmPmCopy, s.NatalZone);
}

QString DiurnalDateLine()
{
    return pages::FormatPageDate(core::State().DiurnalDateText);
}

QString DiurnalTimeLine()
{
    const core::CoreState& s = core::State();
    return TimeLine(s.DiurnalTime, s.DiurnalAmPm, s.DiurnalZone);
}

QString WheelOrbFile(const QString& name)
{
    return platform::ResolvePath(core::State().AppPath, name);
}

void SetHouseSystemHeader()
{
    const QString name = pages::HouseSystemName(core::State().HouseSystem);
    if (!name.isEmpty())
        Wheel().WheelHeader1[7] = name;
}

// Header 2 is emptied here too, so a caller that fills it must do so afterwards.
void SetNatalWheelHeader()
{
    const core::CoreState& s = core::State();
    EmptyHeaders();
    QStringList& h = Wheel().WheelHeader1;
    h[1] = s.NatalName + QStringLiteral(" - natal");
    NatalLines(h);
    h[6] = s.NatalSiderealTime;
    SetHouseSystemHeader();
}

void SetDiurnalWheelHeader()
{
    QStringList& h = Wheel().WheelHeader2;
    DiurnalLines(h);
    h[6].clear();
}

void SetUpSingleNatalWheel(const SecondPerson& person)
{
    WheelState& w = Wheel();
    w.WheelTestMode = 0;
    SetNatalWheelHeader();
    core::State().OrbFilePath = WheelOrbFile(QStringLiteral("NATAL.ORB"));
    w.WheelChartCount = 1;
    ChartOneFromNatal();
    SingleWheelFlags();
    core::State().ChartKind = 0;
    // With the second person ticked the switch keeps its value, so a natal and transit wheel
    // opened next can still use the switched order.
    if (!person.ticked)
        w.DualWheelSwitched = 0;
}

void SetUpSingleTransitWheel(const SecondPerson& person)
{
    core::CoreState& s = core::State();
    WheelState& w = Wheel();
    w.WheelTestMode = 0;
    SetNatalWheelHeader();
    QStringList& h = w.WheelHeader1;
    h[1] = QStringLiteral("Transit chart");
    DiurnalLines(h);
    h[6] = s.TransitSiderealTime;
    s.OrbFilePath = WheelOrbFile(QStringLiteral("TRANSIT.ORB"));
    ChartOneFromTransit();
    SingleWheelFlags();
    // The second person's chart is treated like a natal one: the caption becomes the title and the
    // natal orb file replaces the transit one chosen above. ChartKind is 3 either way.
    if (person.ticked) {
        h[1] = person.caption;
        s.OrbFilePath = WheelOrbFile(QStringLiteral("NATAL.ORB"));
    }
    s.ChartKind = 3;
    if (!person.ticked)
        w.DualWheelSwitched = 0;
}

// Does not touch WheelTestMode; SetUpProgressedVsNatalWheel clears it before calling.
void ShowNatalProgressedWheel()
{
    core::CoreState& s = core::State();
    WheelState& w = Wheel();
    EmptyHeaders();
    s.OrbFilePath = WheelOrbFile(QStringLiteral("PROG2TRAN.ORB"));
    QStringList& h1 = w.WheelHeader1;
    h1[1] = s.NatalName + QStringLiteral(" - natal");
    NatalLines(h1);
    h1[6] = s.NatalSiderealTime;
    SetHouseSystemHeader();
    QStringList& h2 = w.WheelHeader2;
    h2[1] = QStringLiteral("Diurnal data");
    h2[2] = DiurnalDateLine();
    // Only the date comes from the diurnal chart; the time and place in this header are the natal
    // ones.
    h2[3] = NatalTimeLine();
    h2[4] = NatalLongitudeLine();
    h2[5] = NatalLatitudeLine();
    h2[6] = QStringLiteral("Inner = progressions");
    h2[7].clear();
    ChartOneFromNatal();
    InnerFrom(s.ProgLongitude, s.ProgRetroFlags);
    DualWheelFlags();
}

// The switch decides which chart becomes chart 1 and so supplies the cusps and houses: natal when
// it is 0, transit otherwise. Each branch changes the headers together with the ring data;
// altering one without the other would make the labels name the wrong chart.
void ShowNatalTransitWheel(const SecondPerson& person)
{
    core::CoreState& s = core::State();
    WheelState& w = Wheel();
    EmptyHeaders();
    w.WheelTestMode = 0;
    s.OrbFilePath = WheelOrbFile(QStringLiteral("NAT2TRAN.ORB"));
    QStringList& h1 = w.WheelHeader1;
    QStringList& h2 = w.WheelHeader2;
    if (w.DualWheelSwitched == 0) {
        h1[1] = s.NatalName + QStringLiteral(" - natal");
        NatalLines(h1);
        h1[6] = s.NatalSiderealTime;
        SetHouseSystemHeader();
        h2[1] = QStringLiteral("Diurnal data");
        DiurnalLines(h2);
        h2[6] = QStringLiteral("Inner = transits");
        h2[7].clear();
        if (person.ticked) {
            h2[1] = person.caption;
            h2[6] = s.TransitSiderealTime;
            h2[7] = QStringLiteral("Inner - natal");
            s.OrbFilePath = WheelOrbFile(QStringLiteral("SYNASTRY.ORB"));
        }
        ChartOneFromNatal();
        InnerFrom(s.TransitLongitude, s.TransitRetroFlags);
    } else {
        h1[1] = person.caption + QStringLiteral(" - natal");
        DiurnalLines(h1);
        h1[6] = s.TransitSiderealTime;
        SetHouseSystemHeader();
        h2[1] = s.NatalName;
        NatalLines(h2);
        h2[6] = s.NatalSiderealTime;
        h2[7] = QStringLiteral("Inner - natal");
        s.OrbFilePath = WheelOrbFile(QStringLiteral("SYNASTRY.ORB"));
        if (!person.ticked) {
            // Not reached from the menus: the switch needs the second person.
            h2[1] = QStringLiteral("Diurnal data");
            h2[6] = QStringLiteral("Inner = transits");
            h2[7].clear();
            s.OrbFilePath = WheelOrbFile(QStringLiteral("NAT2TRAN.ORB"));
        }
        ChartOneFromTransit();
        InnerFrom(s.NatalLongitude, s.NatalRetroFlags);
    }
    DualWheelFlags();
}

void SetUpProgressedVsNatalWheel()
{
    Wheel().WheelTestMode = 0;
    ShowNatalProgressedWheel();
}

void SetUpNatalVsTransitWheel(const SecondPerson& person)
{
    Wheel().WheelTestMode = 0;
    ShowNatalTransitWheel(person);
}

// Only the natal cusps go into the Work chart; its longitudes, retro flags and house text stay as
// they were.
void SetUpTestSingleWheel()
{
    core::CoreState& s = core::State();
    WheelState& w = Wheel();
    SetNatalWheelHeader();
    w.WheelHeader1[1] = QStringLiteral("TEST chart - natal");
    w.WheelChartCount = 1;
    s.OrbFilePath = WheelOrbFile(QStringLiteral("NATAL.ORB"));
    s.WorkCusps = s.NatalCusps;
    SingleWheelFlags();
    s.ChartKind = 0;
    w.DualWheelSwitched = 0;
    w.WheelTestMode = 1;
}

// Takes the natal house text besides the cusps, but no longitudes for either ring.
// DualWheelSwitched keeps its value.
void SetUpTestDualWheel()
{
    core::CoreState& s = core::State();
    WheelState& w = Wheel();
    EmptyHeaders();
    s.OrbFilePath = WheelOrbFile(QStringLiteral("NAT2TRAN.ORB"));
    QStringList& h1 = w.WheelHeader1;
    h1[1] = QStringLiteral("TEST chart - natal");
    NatalLines(h1);
    h1[6] = s.NatalSiderealTime;
    SetHouseSystemHeader();
    QStringList& h2 = w.WheelHeader2;
    h2[1] = QStringLiteral("TEST data");
    DiurnalLines(h2);
    h2[6] = QStringLiteral("Inner = transits");
    h2[7].clear();
    s.WorkCusps = s.NatalCusps;
    s.WorkHouseText = s.NatalHouseText;
    w.OuterHouseText = s.NatalHouseText;
    DualWheelFlags();
    w.WheelTestMode = 1;
}

// Both loops stop at the shortest of PointCount and the two arrays. With a PointCount of 20, a
// WheelInnerLongitude of 17 elements takes points 1 to 16 at most, while OuterLongitude with 33
// has room for all 20. The known flags are copied whole.
void CopyWheelChart()
{
    const core::CoreState& s = core::State();
    WheelState& w = Wheel();
    for (int i = 1; i <= s.PointCount && i < int(w.OuterLongitude.size()) && i < int(s.WorkLongitude.size()); ++i)
        w.OuterLongitude[size_t(i)] = s.WorkLongitude[size_t(i)];
    w.OuterKnown = s.WorkKnown;
    w.InnerKnown = s.InnerKnown;
    // Elements 0 and 13 of the wheel's array are outside the twelve cusps and keep their values.
    for (int k = 1; k <= 12; ++k)
        w.WheelCusps[size_t(k)] = s.WorkCusps[size_t(k)];
    w.OuterRetroFlags = s.WorkRetroFlags;
    // Chart 2 as well, so a repaint never draws what another window left.
    for (int i = 1; i <= s.PointCount && i < int(w.WheelInnerLongitude.size()) && i < int(s.InnerLongitude.size()); ++i)
        w.WheelInnerLongitude[size_t(i)] = s.InnerLongitude[size_t(i)];
    w.WheelInnerRetroFlags = s.InnerRetroFlags;
}

// WheelChartCount, left by the wheel shown before, picks the branch, so a dual wheel stays dual
// with its mode flags unchanged.
void RedisplayWheels(const SecondPerson& person)
{
    platform::BusyPointer busy;
    core::CoreState& s = core::State();
    WheelState& w = Wheel();
    // The natal chart is drawn outside whatever the wheel showed before, so
    // the Switch item starts from the unswitched order.
    w.DualWheelSwitched = 0;
    SetNatalWheelHeader();
    if (w.WheelChartCount == 2) {
        SetDiurnalWheelHeader();
        QStringList& h2 = w.WheelHeader2;
        if (person.ticked) {
            h2[1] = person.caption;
            h2[6] = s.TransitSiderealTime;
            h2[7] = QStringLiteral("Inner - natal");
        } else {
            h2[1] = QStringLiteral("Diurnal data");
            h2[6] = QStringLiteral("Inner = transits");
        }
        ChartOneFromNatal();
    } else {
        w.WheelChartCount = 1;
        s.OrbFilePath = WheelOrbFile(QStringLiteral("NATAL.ORB"));
        ChartOneFromNatal();
        w.WheelDual = 0;
        s.ChartKind = 0;
        w.WheelDrawingOuter = 1;
    }
    // Comes last because the window copies the charts when it loads; a value set after this call
    // would miss that copy.
    platform::CallService(QStringLiteral("ReopenWheelWindow"));
}

} // namespace wheels
