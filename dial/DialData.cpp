/*
 * Computes where a list of points stands at the natal and diurnal moments, folds those longitudes
 * onto a 90 degree dial and hands the result to the dial window through two hooks. A normal dial
 * runs ComputeDialPositions first, which fills the two longitude arrays, and then ShowNatalDial or
 * ShowDualDial, which write headers, rings and houses and reopen the window. A test dial takes
 * LoadFullDialList instead, with no ephemeris call, and ends in OpenTestDial. The steps pass data
 * through Dial() and the Work arrays of core::State(), so their order matters: each moment
 * overwrites the Work arrays, and its results are copied out before the next one runs.
 */
#include "dial/DialData.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/Formatting.h"
#include "core/InputSnapshot.h"
#include "core/NumberReader.h"
#include "core/OptionReaders.h"
#include "dial/DialState.h"
#include "pages/DataPage.h"
#include "platform/Glyphs.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "wheels/WheelState.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <swephexp.h>

namespace dial {
namespace {

const QString kWarning = QStringLiteral("Warning!");
// A planet list file is read up to this size, as the dial's point list is.
constexpr qint64 kPlanetListFileLimit = 1024 * 1024;
// The speed flag is needed because the sign of the speed gives the R marks. The same value is
// compared with what swe_calc returns, to tell whether the Swiss Ephemeris files really answered.
constexpr int32 kDialCalcFlags = SEFLG_SWIEPH | SEFLG_SPEED;   // 258
static_assert(kDialCalcFlags == 258);

// Both hooks are empty until SetDialWindowHooks runs. The two helpers below then do nothing, so
// positions can be computed with no window attached.
DialWindowHooks g_hooks;

void ReopenDialWindow()
{
    if (g_hooks.ReopenDialWindow)
        g_hooks.ReopenDialWindow();
}

void UnloadSymbolsWindow()
{
    if (g_hooks.UnloadSymbolsWindow)
        g_hooks.UnloadSymbolsWindow();
}

QString ProgramFile(const QString& name)
{
    return platform::ResolvePath(core::State().AppPath, name);
}

// Resizes, clearing, never below the size the chart core gives the array.
void Resize(std::vector<double>& a, int last, int atLeast = 0)
{
    a.assign(static_cast<size_t>(std::max(last + 1, atLeast)), 0.0);
}

// Step 1 of ComputeDialPositions and step 3 of LoadFullDialList.
void SizeDialArrays(int a)
{
    // Entries count from 1, so an array for a points has a + 1 elements and element 0 stays
    // unused. With a = 10, DialLongitude1 gets 11 elements, while DialOuterLongitude gets its
    // minimum of 33 instead of 21. Everything is zeroed, so earlier positions and glyph codes are
    // gone afterwards.
    core::CoreState& s = core::State();
    DialState& d = Dial();
    Resize(d.DialLongitude1, a);
    Resize(d.DialLongitude2, a);
    Resize(s.WorkLongitude, a, core::kPointArraySize);
    Resize(s.InnerLongitude, a, core::kPointArraySize);
    Resize(wheels::Wheel().SavedOuterLongitude, a, core::kPointArraySize);
    Resize(s.SortKey, a, 79);
    Resize(s.SortPoint, a, 79);
    Resize(s.WorkSpeed, a, core::kPointArraySize);
    d.DialGlyphCode.assign(static_cast<size_t>(a + 1), 0);
    Resize(d.DialOuterLongitude, 2 * a, 33);
    Resize(s.SortHouse, 2 * a, 33);
}

QString ZoneText(float zone)
{
    if (zone == 0)
        return QStringLiteral("0");
    // Seven significant digits hide the tail a float gains when widened to double: 5.3 stays 5.3
    // and does not become 5.300000190734863.
    return QString::number(static_cast<double>(zone), 'g', 7);
}

QString TimeLine(float time, const QString& amPm, float zone)
{
    // A time of 4.3 with zone 5 reads 4.30, then the A.M. or P.M. text, then (5).
    return core::FormatNumberPattern(time, QStringLiteral("#0.00")) + QLatin1Char(' ') + amPm +
           QStringLiteral(" (") + ZoneText(zone) + QLatin1Char(')');
}

// Lines 2 to 5 of a diurnal header block.
void FillDiurnalLines(QStringList& h)
{
    const core::CoreState& s = core::State();
    h[2] = pages::FormatPageDate(s.DiurnalDateText);
    h[3] = TimeLine(s.DiurnalTime, s.DiurnalAmPm, s.DiurnalZone);
    h[4] = core::FormatCoordinate(s.DiurnalPlaceLongitude, s.DiurnalLongDir);
    h[5] = core::FormatCoordinate(s.DiurnalPlaceLatitude, s.DiurnalLatDir);
}

// Chart 1's lines 2 to 6 into a block.
void FillNatalLines(QStringList& h)
{
    const core::CoreState& s = core::State();
    h[2] = pages::FormatPageDate(s.NatalDateText);
    h[3] = TimeLine(s.NatalTime, s.NatalAmPmCopy, s.NatalZone);
    h[4] = core::FormatCoordinate(s.NatalPlaceLongitude, s.NatalLongDir);
    h[5] = core::FormatCoordinate(s.NatalPlaceLatitude, s.NatalLatDir);
    h[6] = s.NatalSiderealTime;
}

QStringList EmptyHeader()
{
    // Eight strings let the header lines be addressed as 1 to 7, with element 0 unused.
    return QStringList(8, QString());
}

void CopyDirections()
{
    core::CoreState& s = core::State();
    // The chart calculation's update mode reads the direction words back
    // from the Work set; the dial keeps them as the wheel set-ups do.
    s.WorkLongDir = s.NatalLongDir;
    s.WorkLatDir = s.NatalLatDir;
}

// Steps 2 to 6 of ShowNatalDial.
void PrepareOuterRing()
{
    core::CoreState& s = core::State();
    DialState& d = Dial();
    // AssignDialHouses reads both WorkCusps and WorkLongitude, so the cusps and the folded
    // longitudes must be in place before it runs. The outer ring always takes the first moment's
    // longitudes and R marks.
    SetDialPseudoCusps();
    for (int i = 1; i <= d.DialSetupCount; ++i)
        s.WorkLongitude[static_cast<size_t>(i)] = ReduceBelow90(d.DialLongitude1[static_cast<size_t>(i)]);
    d.DialRetroFlags = d.DialRetroFlags1;
    AssignDialHouses();
    d.DialHouseText = s.WorkHouseText;
    CopyDirections();
}

// One moment's inputs into the Calc family: the date of the last chart
// request, the hour, A.M. and minutes as the input boxes hold them now.
void SetCalcMoment(int day, int month, int year, const QString& hourBox, bool am, const QString& minuteBox,
                   float zone)
{
    core::CoreState& s = core::State();
    s.CalcDay = day;
    s.CalcMonth = month;
    s.CalcYear = year;
    // The zone is added to the clock hour to reach universal time, and the sum may leave the range
    // 0 to 24. 8 P.M. with zone 5 gives 20 + 5 = 25, which the Julian day calculation carries into
    // the next day.
    const double h = DialClockHour(core::ReadNumber(hourBox), am);
    s.CalcUtHour = static_cast<float>(h + zone);
    s.CalcMinute = static_cast<float>(core::ReadNumber(minuteBox));
}

QString DateOfCalc()
{
    const core::CoreState& s = core::State();
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Reads the Calc fields, so it names the moment that SetCalcMoment set last. A month outside 1
    // to 12 is shown as Jan, which keeps the index inside the table.
    const int m = (s.CalcMonth >= 1 && s.CalcMonth <= 12) ? s.CalcMonth : 1;
    return QStringLiteral("%1 %2 %3").arg(s.CalcDay).arg(QLatin1String(kMonths[m - 1])).arg(s.CalcYear);
}

bool ListHasEntries(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); });
}

void ShowListWarning(const QString& path, const QString& why)
{
    platform::ShowMessage(QStringLiteral("The planet list %1 %2. The dial and its point list stay as they were.")
                              .arg(path, why),
                          kWarning, platform::MsgIcon::Exclamation);
}

// Single and dual test dial, after their headers.
void OpenTestDial()
{
    // Relies on LoadFullDialList having succeeded just before: it sized and zeroed the longitude
    // arrays and stored SavedPlanetListNum. No positions are calculated here. The mode fields are
    // set before the window reopens, and the list number goes back after it.
    core::ConfigState& c = core::Config();
    DialState& d = Dial();
    SetDialPseudoCusps();
    CopyDirections();
    core::State().ChartKind = 0;
    d.DialDrawingOuter = 1;
    d.DialTestMode = 1;
    ReopenDialWindow();
    // The list in the options was never replaced: only the number shown
    // while the test dial was set up goes back.
    c.PlanetListNum = d.SavedPlanetListNum;
}

} // namespace

void SetDialWindowHooks(DialWindowHooks hooks)
{
    g_hooks = std::move(hooks);
}

int DialEntryBody(const QString& entry)
{
    // The number before the first blank is the Swiss Ephemeris body; an entry without a blank
    // counts as body 0.
    const qsizetype p = entry.indexOf(QLatin1Char(' '));
    if (p < 0)
        return 0;
    const double v = std::nearbyint(core::ReadNumber(QStringView(entry).left(p)));
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The value is clamped before the cast because converting an out-of-range double to int is
    // undefined. A value that is not finite becomes -1, which CalcDialListPositions refuses and
    // reports as a failed entry.
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, lo, hi)) : -1;
}

namespace {
// The legend name of an entry, as ParseDialEntry gives it.
QStringView EntryName(const QString& entry)
{
    // The entry "11 Node" gives "Node", and an entry without a blank is all name. The view points
    // into the entry's own text, so it must not outlive that string.
    const qsizetype p = entry.indexOf(QLatin1Char(' '));
    return p < 0 ? QStringView(entry) : QStringView(entry).mid(p + 1);
}
} // namespace

DialEntry ParseDialEntry(const QString& entry)
{
    return {DialEntryBody(entry), EntryName(entry).toString()};
}

QString PrintedLegendName(const QString& entry)
{
    // Goes by column and not by the blank as EntryName does: the first six characters are dropped
    // whatever they hold, and an entry of six characters or fewer gives an empty text.
    return entry.mid(6).trimmed();
}

double ReduceBelow90(double longitude)
{
    // Infinity and NaN have no place on the dial and would pass through the arithmetic below, so
    // they become 0.
    if (!std::isfinite(longitude))
        return 0;
    if (longitude >= 0 && longitude < 90)
        return longitude;
    // As many 90s as repeated subtraction would take, in one step.
    double r = longitude - 90.0 * std::floor(longitude / 90.0);
    // Normally 275.5 gives 275.5 - 3 * 90 = 5.5, and -10 gives -10 + 90 = 80. A tiny negative such
    // as -1e-20 is the edge case: adding 90 rounds to exactly 90, which must become 0 to keep the
    // result below 90.
    if (r >= 90 || r < 0)
        r = 0;
    return r;
}

double DialClockHour(double hourBox, bool am)
{
    // The floor makes 12.5 count as a twelve too, so 12.5 A.M. becomes 0.5. 12 P.M. stays 12, and
    // 3 P.M. becomes 15.
    const bool twelve = std::floor(hourBox) == 12;
    if (am)
        return twelve ? hourBox - 12 : hourBox;
    return twelve ? hourBox : hourBox + 12;
}

void BuildDialSymbols()
{
    DialState& d = Dial();
    const QString crlf = core::State().CrLf;
    // SizeDialArrays clears the glyph codes, so it has to run before this method. The resize
    // covers a count that is larger than the array, and a negative count leaves element 0 alone.
    d.DialGlyphCode.resize(static_cast<size_t>(std::max(d.DialSetupCount, 0) + 1), 0);
    QString legend;
    const int glyphs = std::min(d.DialSetupCount, kDialGlyphEntries);
    for (int i = 1; i <= glyphs; ++i) {
        d.DialGlyphCode[static_cast<size_t>(i)] = i + 223;
        // The line starts with the glyph's own character, 224 for entry 1. LegendDisplayText
        // recognises symbol lines by that first character.
        legend += QChar(i + 223);
        legend += QLatin1String(" - ");
        legend += EntryName(d.DialSetupList[i]);
        legend += crlf;
    }
    legend += crlf;
    for (int i = kDialGlyphEntries + 1; i <= d.DialSetupCount; ++i) {
        // Entries beyond the glyph range are shown as numbers and use another block of codes. An
        // entry 50 that falls here gets code 119 and is listed as 23.
        d.DialGlyphCode[static_cast<size_t>(i)] = i + 69;
        legend += core::TwoDigits(i - 27);
        legend += QLatin1String(" - ");
        legend += EntryName(d.DialSetupList[i]);
        legend += crlf;
    }
    d.DialLegendText = legend;
}

QString BuildLongDialLegend(const std::vector<double>& longitudes)
{
    DialState& d = Dial();
    const QString crlf = core::State().CrLf;
    const auto position = [&](int i) {
        // Index 1 is the first entry, as in the dial's arrays. An entry beyond the end of the
        // given longitudes is listed at longitude 0 instead of reading outside the vector.
        const double x = static_cast<size_t>(i) < longitudes.size() ? longitudes[static_cast<size_t>(i)] : 0.0;
        return core::SignPositionText(x, core::State().SignAbbrevText.isEmpty() ? core::DefaultSignAbbrevText()
                                                                                 : core::State().SignAbbrevText);
    };
    d.DialGlyphCode.resize(static_cast<size_t>(std::max(d.DialSetupCount, 0) + 1), 0);
    QString legend;
    const int glyphs = std::min(d.DialSetupCount, kDialGlyphEntries);
    for (int i = 1; i <= glyphs; ++i) {
        d.DialGlyphCode[static_cast<size_t>(i)] = i + 223;
        legend += QChar(i + 223) + QStringLiteral(" - ") + ParseDialEntry(d.DialSetupList[i]).name +
                  QStringLiteral(" - ") + position(i) + crlf;
    }
    legend += crlf;
    for (int i = kDialGlyphEntries + 1; i <= d.DialSetupCount; ++i) {
        d.DialGlyphCode[static_cast<size_t>(i)] = i + 69;
        legend += core::TwoDigits(i - 27) + QStringLiteral(" - ") + ParseDialEntry(d.DialSetupList[i]).name +
                  QStringLiteral(" - ") + position(i) + crlf;
    }
    // Replaces the short legend that BuildDialSymbols stored, besides returning the text.
    d.DialLegendText = legend;
    return legend;
}

QString LegendDisplayText(const QString& legend)
{
    QStringList lines = legend.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // Character codes 128 to 255 mark a glyph entry, and just that one character is turned
        // into symbol text. Numbered lines start with a plain digit and pass through unchanged, as
        // do the blank lines between the two parts.
        if (!line.isEmpty() && line.at(0).unicode() >= 128 && line.at(0).unicode() <= 255)
            line = platform::SymbolText(platform::SymbolFont::Kestro_90, line.left(1)) + line.mid(1);
    }
    return lines.join(QLatin1Char('\n'));
}

void SetDialPseudoCusps()
{
    core::CoreState& s = core::State();
    // Twelve equal houses of 7.5 degrees fill the 90 degrees of the dial, from 0 for cusp 1 to
    // 82.5 for cusp 12.
    for (int k = 1; k <= 12; ++k)
        s.WorkCusps[static_cast<size_t>(k)] = 7.5 * (k - 1);
}

void AssignDialHouses()
{
    core::CoreState& s = core::State();
    const int n = Dial().DialSetupCount;
    // Each entry owns ten characters: four for the house name, then " HOUSE". Entry i starts at 10
    // * i - 10, so entry 3 fills characters 20 to 29. The text is sized for the larger of the two
    // counts, which keeps the pointer writes below inside it.
    s.WorkHouseText = QString(10 * std::max(s.PointCount, n), QLatin1Char(' '));
    // Each house's four-letter name, blanks after a short one.
    std::array<std::array<QChar, 4>, 13> names{};
    for (int h = 1; h <= 12; ++h)
        for (int j = 0; j < 4; ++j) {
            const qsizetype at = 4 * h - 4 + j;
            names[static_cast<size_t>(h)][static_cast<size_t>(j)] =
                at < s.HouseNamesText.size() ? s.HouseNamesText.at(at) : QLatin1Char(' ');
        }
    const auto inHouse = [&](int h, double x) {
        const double from = s.WorkCusps[static_cast<size_t>(h)];
        const double to = s.WorkCusps[static_cast<size_t>(h == 12 ? 1 : h + 1)];
        // The first form handles a house that runs across 0 degrees. With the dial's cusps that is
        // house 12, from 82.5 to cusp 1 at 0, so a folded longitude of 85 matches through its x <
        // 360 part.
        return from > to ? ((x >= from && x < 360) || (x >= 0 && x < to)) : (x >= from && x < to);
    };
    static const QString kHouse = QStringLiteral(" HOUSE");
    QChar* text = s.WorkHouseText.data();
    // Entries past the positions the chart arrays hold get no house.
    const int placed = std::min(n, static_cast<int>(s.WorkLongitude.size()) - 1);
    for (int i = 1; i <= placed; ++i) {
        std::copy(kHouse.begin(), kHouse.end(), text + 10 * i - 6);
        // The added tenth of an arc second counts a point just short of a cusp as past it: 7.49998
        // becomes about 7.500008 and falls in house 2 instead of house 1.
        const double x = s.WorkLongitude[static_cast<size_t>(i)] + 1.0 / 36000.0;
        // Where cusps overlap, the last house that holds the entry names it.
        for (int h = 12; h >= 1; --h) {
            if (inHouse(h, x)) {
                const auto& name = names[static_cast<size_t>(h)];
                std::copy(name.begin(), name.end(), text + 10 * i - 10);
                break;
            }
        }
    }
}

QStringList CalcDialListPositions()
{
    core::CoreState& s = core::State();
    DialState& d = Dial();
    const core::EphemerisFilesKept filesKept;   // closed when the list is done
    core::EnsureEphemerisPath();
    QStringList failed;
    // SetCalcMoment must have filled the Calc fields, and the Work arrays must hold DialSetupCount
    // + 1 elements. The results stay in WorkLongitude and WorkSpeed until the next call; the
    // returned list names the entries whose places are doubtful.
    const double hours = static_cast<double>(s.CalcUtHour) + static_cast<double>(s.CalcMinute) / 60.0;
    s.CalcJulianDay = swe_julday(s.CalcYear, s.CalcMonth, s.CalcDay, hours, SE_GREG_CAL);
    swe_date_conversion(s.CalcYear, s.CalcMonth, s.CalcDay, hours, 'g', &s.CalcJulianDay);
    // swe_calc expects ephemeris time, so delta T is added to the universal time. The sum is also
    // half of the key for stored answers, so both dial moments can share one map without mixing.
    const double et = s.CalcJulianDay + swe_deltat(s.CalcJulianDay);
    // A body is asked for once at a moment in one user action: while the
    // action keeps the files open the library gives the same answer again
    // (the two moments of a dual dial, a list that names a body twice).
    auto& answers = d.DialBodyAnswers;
    constexpr size_t kAnswersKept = 4096;   // a bound on what a long action keeps
    // Answers from an earlier user action are dropped because the ephemeris files may have been
    // closed and opened again since. The size is tested before the loop, so no stored answer is
    // removed while the loop uses it.
    if (d.DialBodyAnswersAction != core::EphemerisFilesKept::Action() || answers.size() > kAnswersKept) {
        answers.clear();
        d.DialBodyAnswersAction = core::EphemerisFilesKept::Action();
    }
    for (int i = 1; i <= d.DialSetupCount; ++i) {
        const int body = DialEntryBody(d.DialSetupList[i]);
        auto known = answers.find({et, body});
        if (known == answers.end()) {
            double xx[6] = {};
            char serr[AS_MAXCH] = {};
            // Body -1 asks for nutation and obliquity, and the Earth seen
            // from the Earth has no place: the library answers both as if
            // they were bodies, but the dial has nothing to draw for them.
            const bool noBody = body == SE_ECL_NUT || body == SE_EARTH;
            // swe_calc returns the flags it really used, or a negative value on failure. If the
            // files are missing and the library falls back to its built-in Moshier ephemeris, the
            // result is 260 and not 258. Refusals are stored too, so a repeated body is not asked
            // for twice, and the two refused bodies keep longitude and speed 0.
            const int32 rc = noBody ? -1 : swe_calc(et, body, kDialCalcFlags, xx, serr);
            known = answers.emplace(std::make_pair(et, body), DialState::BodyAnswer{rc, xx[0], xx[3]}).first;
        }
        const DialState::BodyAnswer& a = known->second;
        const int32 rc = a.rc;
        s.WorkLongitude[static_cast<size_t>(i)] = a.longitude;
        s.WorkSpeed[static_cast<size_t>(i)] = a.speed;
        // A body answered from another ephemeris than the one asked for is
        // as doubtful as one that is refused.
        if (rc != kDialCalcFlags)
            failed << QStringLiteral("%1 (%2)").arg(i).arg(d.DialSetupList[i].trimmed());
    }
    // One character per entry, counted from 0, so entry i has its mark at i - 1. A speed of
    // exactly 0 gets no R.
    d.DialRetroFlags = QString(d.DialSetupCount, QLatin1Char(' '));
    for (int i = 1; i <= d.DialSetupCount; ++i) {
        if (s.WorkSpeed[static_cast<size_t>(i)] < 0)
            d.DialRetroFlags[i - 1] = QLatin1Char('R');
    }
    return failed;
}

bool ComputeDialPositions()
{
    const core::ConfigState& c = core::Config();
    // Tested before anything is changed, so an empty list leaves the current dial and its arrays
    // as they were. This is the one case that returns false.
    if (c.DialPointCount <= 0) {
        platform::ShowMessage(QStringLiteral("The dial's point list (OPTIONS_90.OPT) holds no points. Add points "
                                             "through Planetary Option Settings in the main window's menu bar, or "
                                             "choose a planet list, before opening the dial."),
                              kWarning, platform::MsgIcon::Exclamation);
        return false;
    }
    core::CoreState& s = core::State();
    DialState& d = Dial();
    d.DialSetupList = c.DialPointList;
    d.DialSetupCount = c.DialPointCount;
    // The shared chart arrays also serve the chart's own points, so they are sized for whichever
    // count is larger. Sizing must come before BuildDialSymbols, since it zeroes the glyph codes.
    const int a = std::max(s.PointCount, d.DialSetupCount);
    SizeDialArrays(a);
    UnloadSymbolsWindow();
    BuildDialSymbols();

    const core::InputSnapshot in = core::TakeInputSnapshot();
    const core::EphemerisFilesKept filesKept;   // both moments read the files opened once
    QStringList problems;
    const auto runMoment = [&](std::vector<double>& target) {
        const QStringList failed = CalcDialListPositions();
        if (!failed.isEmpty())
            problems << QStringLiteral("%1: %2").arg(DateOfCalc(), failed.join(QStringLiteral(", ")));
        // Copied out at once because the second moment writes over WorkLongitude. DialRetroFlags
        // is overwritten in the same way, which is why the flags are saved after each run.
        for (int i = 1; i <= d.DialSetupCount; ++i)
            target[static_cast<size_t>(i)] = s.WorkLongitude[static_cast<size_t>(i)];
    };
    SetCalcMoment(s.NatalDay, s.NatalMonth, s.NatalYear, in.natal.txtBirthHour, in.natal.optAM,
                  in.natal.txtBirthMinute, s.NatalZone);
    runMoment(d.DialLongitude1);
    d.DialRetroFlags1 = d.DialRetroFlags;

    SetCalcMoment(s.DiurnalDay, s.DiurnalMonth, s.DiurnalYear, in.diurnal.txtDiurnalHour, in.diurnal.optDiurnalAM,
                  in.diurnal.txtDiurnalMinute, s.DiurnalZone);
    runMoment(d.DialLongitude2);
    d.DialRetroFlags2 = d.DialRetroFlags;
    d.DialInnerRetroFlags = d.DialRetroFlags;

    if (!problems.isEmpty()) {
        platform::ShowMessage(QStringLiteral("The ephemeris could not give these dial points from its data files "
                                             "(entry number and list line), so their places on the dial are not "
                                             "reliable:\n") +
                                  problems.join(QLatin1Char('\n')),
                              kWarning, platform::MsgIcon::Exclamation);
    }
    // Doubtful points do not stop the dial: after the warning the caller still draws it, with
    // those entries where the library left them.
    return true;
}

void BuildNatalDialHeader()
{
    DialState& d = Dial();
    d.DialHeader1 = EmptyHeader();
    d.DialHeader1[1] = core::State().NatalName + QStringLiteral(" - natal");
    FillNatalLines(d.DialHeader1);
    // Emptied so that no lines of an earlier dual dial remain beside a single one. The title set
    // above is replaced by both callers.
    d.DialHeader2 = EmptyHeader();
}

void ShowNatalDial()
{
    DialState& d = Dial();
    core::CoreState& s = core::State();
    // ComputeDialPositions must have succeeded first, as the ring is built from DialLongitude1.
    // The chart count set here is what UseDialPlanetList later reads to redraw the same kind of
    // dial.
    BuildNatalDialHeader();
    d.DialChartCount = 1;
    d.DialHeader1[1] = s.NatalName + QStringLiteral(" - 90 degree wheel");
    d.DialHeader1[7] = QString();
    PrepareOuterRing();
    d.DialDrawingOuter = 1;
    d.DialDual = 0;
    s.ChartKind = 0;
    ReopenDialWindow();
}

void ShowDualDial()
{
    DialState& d = Dial();
    core::CoreState& s = core::State();
    d.DialHeader1 = EmptyHeader();
    d.DialHeader2 = EmptyHeader();
    d.DialHeader1[1] = s.NatalName + QStringLiteral(" - 90 degree wheel");
    FillNatalLines(d.DialHeader1);
    d.DialHeader1[7] = QString();
    FillDiurnalLines(d.DialHeader2);
    const core::DiurnalInputSnapshot di = core::TakeInputSnapshot().diurnal;
    if (di.chk2ndPerson) {
        d.DialHeader2[1] = di.chk2ndPersonCaption;
        d.DialHeader2[6] = s.TransitSiderealTime;
        d.DialHeader2[7] = QStringLiteral("Inner - natal");
    } else {
        d.DialHeader2[1] = QStringLiteral("Diurnal data");
        d.DialHeader2[6] = QStringLiteral("Inner = transits");
        d.DialHeader2[7] = QString();
    }
    PrepareOuterRing();
    // The second moment becomes the inner ring, folded in the same way as the outer one. A
    // longitude of 200 lands at 20. Houses are assigned for the outer ring alone.
    for (int i = 1; i <= d.DialSetupCount; ++i)
        s.InnerLongitude[static_cast<size_t>(i)] = ReduceBelow90(d.DialLongitude2[static_cast<size_t>(i)]);
    d.DialInnerRetroFlags = d.DialRetroFlags2;
    s.ChartKind = 0;
    d.DialDrawingOuter = 1;
    d.DialDual = 1;
    d.DialChartCount = 2;
    ReopenDialWindow();
}

QString PlanetListFileName(int n)
{
    return QStringLiteral("planet_list%1.txt").arg(n);
}

QStringList ReadPlanetListFile(const QString& fileName, bool* ok, QString* error)
{
    const QString path = ProgramFile(fileName);
    // A failed read gives an empty list with ok false, while an empty file gives ok true, so
    // callers can word the two warnings differently. The ok pointer is written without a check and
    // must not be null.
    const auto lines = platform::ReadTextLines(path, error, kPlanetListFileLimit);
    *ok = lines.has_value();
    return lines.value_or(QStringList());
}

bool LoadFullDialList()
{
    core::ConfigState& c = core::Config();
    DialState& d = Dial();
    const QString name = PlanetListFileName(1);
    QString error;
    // The file is read and checked in full before any dial or option field changes, so both early
    // returns leave the present dial as it was.
    const auto file = platform::ReadTextFile(ProgramFile(name), &error, kPlanetListFileLimit);
    if (!file) {
        ShowListWarning(ProgramFile(name), QStringLiteral("could not be read (%1)").arg(error));
        return false;
    }
    int leftOut = 0;
    bool hasEntries = false;
    const QStringList list = core::DialPointListFromText(file->text, &leftOut, &hasEntries);
    if (!hasEntries) {
        ShowListWarning(ProgramFile(name), QStringLiteral("holds no points"));
        return false;
    }
    // OpenTestDial puts this number back, so a caller that gets true has to go on to it; otherwise
    // the options would keep showing list 1.
    d.SavedPlanetListNum = c.PlanetListNum;
    c.PlanetListNum = 1;
    if (leftOut > 0)
        platform::ShowMessage(QStringLiteral("The planet list %1 holds %2 points. The dial places at most %3; "
                                             "it uses the first %3 and leaves the other %4 out.")
                                  .arg(ProgramFile(name))
                                  .arg(core::kDialMaxPoints + leftOut)
                                  .arg(core::kDialMaxPoints)
                                  .arg(leftOut),
                              kWarning, platform::MsgIcon::Exclamation);
    d.DialSetupList = list;
    // Element 0 of the list is a filler and the points start at 1, hence one less than the size.
    d.DialSetupCount = static_cast<int>(list.size()) - 1;
    SizeDialArrays(d.DialSetupCount);
    UnloadSymbolsWindow();
    BuildDialSymbols();

    // The test layout cycles its first column through 16 entries and draws
    // its numbered column from entry 48.
    const int n = d.DialSetupCount;
    if (n < 16) {
        platform::ShowMessage(QStringLiteral("Planet list 1 (%1) holds %2 entries. The test dial shows them all, "
                                             "but its first column has room for 16 and its numbered column "
                                             "needs 48, so the numbered column is left out.")
                                  .arg(name)
                                  .arg(n),
                              QStringLiteral("Information"), platform::MsgIcon::Information);
    } else if (n < kDialSecondPassStart) {
        platform::ShowMessage(QStringLiteral("Planet list 1 (%1) holds %2 entries. The test dial's numbered "
                                             "column needs 48, so it is left out.")
                                  .arg(name)
                                  .arg(n),
                              QStringLiteral("Information"), platform::MsgIcon::Information);
    }
    return true;
}

void ShowSingleTestDial()
{
    if (!LoadFullDialList())
        return;
    DialState& d = Dial();
    // Called for chart 1's date, time and place lines; its title is then replaced by the test
    // title.
    BuildNatalDialHeader();
    d.DialChartCount = 1;
    d.DialHeader1[1] = QStringLiteral("TEST - 90 degree wheel");
    d.DialHeader1[7] = QString();
    d.DialDual = 0;
    OpenTestDial();
}

void ShowDualTestDial()
{
    if (!LoadFullDialList())
        return;
    DialState& d = Dial();
    d.DialHeader1 = EmptyHeader();
    d.DialHeader2 = EmptyHeader();
    d.DialHeader1[1] = QStringLiteral("TEST - 90 degree wheel");
    FillNatalLines(d.DialHeader1);
    d.DialHeader1[7] = QString();
    d.DialHeader2[1] = QStringLiteral("TEST data");
    FillDiurnalLines(d.DialHeader2);
    d.DialHeader2[6] = QStringLiteral("Inner = transits");
    d.DialHeader2[7] = QString();
    d.DialDual = 1;
    d.DialChartCount = 2;
    OpenTestDial();
}

void UseDialPlanetList(int n)
{
    if (n < 1 || n > 6)
        return;
    const QString name = PlanetListFileName(n);
    const QString source = ProgramFile(name);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        ShowListWarning(source, QStringLiteral("could not be read (%1)").arg(in.errorString()));
        return;
    }
    // The raw bytes are kept for the copy, while the text reader below is used just to check the
    // content. Writing decoded lines back could change line ends or encoding.
    const QByteArray bytes = in.readAll();
    in.close();
    bool ok = false;
    QString error;
    // The read runs inside the first operand and sets ok before the second operand looks at it. A
    // failed read yields no lines, so it also ends here, and ok then selects the message.
    if (!ListHasEntries(ReadPlanetListFile(name, &ok, &error)) || !ok) {
        ShowListWarning(source, ok ? QStringLiteral("holds no points")
                                   : QStringLiteral("could not be read (%1)").arg(error));
        return;
    }

    // Byte for byte through a temporary file and a rename: a failed copy
    // leaves OPTIONS_90.OPT as it was.
    const QString target = ProgramFile(QStringLiteral("OPTIONS_90.OPT"));
    QString why;
    if (!platform::WriteFileBytesSafely(target, bytes, &why)) {
        platform::ShowMessage(QStringLiteral("The planet list %1 could not be copied over %2 (%3). The dial and "
                                             "its point list stay as they were.")
                                  .arg(source, target, why),
                              kWarning, platform::MsgIcon::Exclamation);
        return;
    }

    // Set after the copy has succeeded, so the number and OPTIONS_90.OPT agree. The list must be
    // loaded again before ComputeDialPositions, which takes its points from the configuration and
    // not from the file.
    core::Config().PlanetListNum = n;
    core::LoadDialPlanetList();
    if (!ComputeDialPositions())
        return;
    // Redraws the kind of dial shown last: a chart count of 1 gives the natal dial, any other
    // value the dual one.
    if (Dial().DialChartCount == 1)
        ShowNatalDial();
    else
        ShowDualDial();
}

void mnuWheels_90_natal_Click()
{
    if (!ComputeDialPositions())
        return;
    // Test mode ends once the positions are there; if the calculation returns false, a test dial
    // on screen keeps its mode.
    Dial().DialTestMode = 0;
    ShowNatalDial();
}

void mnuWheels_90_natal_transit_Click()
{
    if (!ComputeDialPositions())
        return;
    Dial().DialTestMode = 0;
    ShowDualDial();
}

void mnuWheelsTest90d_SingleWheel_Click()
{
    ShowSingleTestDial();
}

void mnuWheelsTest90d_DualWheel_Click()
{
    ShowDualTestDial();
}

} // namespace dial
