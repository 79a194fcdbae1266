/*
 * Writes the position, house cusp and summary tables as lines of text for the Data window. A chart
 * listing sets ChartKind, copies its chart into the Work family and only then lists its rows,
 * because the shared row code reads both. A position row is built in Page().OutputLine:
 * AppendPositionHead starts it, then a finish function adds declination and solstice point and
 * appends it. The summary instead reads the natal, progressed and transit arrays directly. Points
 * without a known position keep their row, with "unknown" padded to the same width so that the
 * columns stay aligned.
 */
#include "pages/PositionPages.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/Formatting.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <cmath>

namespace pages {
namespace {

// Point 12 is missing here and present in the summary order.
constexpr int kRowOrder[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16};
constexpr int kSummaryOrder[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString& Line()
{
    return Page().OutputLine;
}

// An element outside the array reads as 0. The test for a negative k comes before the cast, which
// would turn it into a huge index.
double At(const core::PointArray& a, int k)
{
    return k >= 0 && static_cast<size_t>(k) < a.size() ? a[static_cast<size_t>(k)] : 0.0;
}

// The flags hold one character per point, point 1 first. Where the text is too short a blank
// stands in, so the column keeps its width.
QString FlagOf(const QString& flags, int k)
{
    return flags.mid(k - 1, 1).leftJustified(1, QLatin1Char(' '));
}

QString SignAbbrev()
{
    const QString& t = core::State().SignAbbrevText;
    return t.isEmpty() ? core::DefaultSignAbbrevText() : t;
}

// A point the ephemeris could not give: "unknown" in place of a position
// text, in the same width.
QString UnknownText(const QString& positionText)
{
    return QStringLiteral("unknown").leftJustified(positionText.size());
}

QString SignPositionText(double longitude)
{
    QString t;
    core::AppendSignPosition(t, longitude, SignAbbrev());
    return t;
}

void CopyIntoWork(const core::PointArray& lon, const core::PointArray& decl, const QString& flags)
{
    core::CoreState& s = core::State();
    // The known flags must go along with the longitudes: AppendPositionHead asks PointKnown of
    // WorkLongitude, not of the chart copied from.
    core::CopyKnownFlags(lon, s.WorkLongitude);
    for (int k = 1; k <= s.PointCount; ++k) {
        if (static_cast<size_t>(k) < s.WorkLongitude.size())
            s.WorkLongitude[static_cast<size_t>(k)] = At(lon, k);
        if (static_cast<size_t>(k) < s.WorkDeclination.size())
            s.WorkDeclination[static_cast<size_t>(k)] = At(decl, k);
    }
    s.WorkRetroFlags = flags;
}

// Both cusp arrays need at least 14 elements, as 1 to 13 are copied; ListHouseCusps prints 1 to
// 12.
void CopyCuspsAndHousesIntoWork(const core::CuspArray& cusps, const QString& houseText)
{
    core::CoreState& s = core::State();
    for (int k = 1; k <= 13; ++k)
        s.WorkCusps[static_cast<size_t>(k)] = cusps[static_cast<size_t>(k)];
    s.WorkHouseText = houseText;
}

// Declination and solstice point of a row, then the line is appended.
void FinishRow(double longitude, double declination, bool known = true)
{
    QString& line = Line();
    // Option 167 also chooses the heading in PositionFooterLine, so the column and its heading
    // change together.
    const core::SolsticeResult sp = core::ComputeSolsticePoint(longitude, core::Option(167));
    if (known) {
        line += DeclinationText(declination);
        line += Blanks(3);
        core::AppendSignPosition(line, sp.SolsticePoint, SignAbbrev());
    } else {
        line += UnknownText(DeclinationText(declination));
        line += Blanks(3);
        line += UnknownText(SignPositionText(sp.SolsticePoint));
    }
    AppendOutputLine();
}

// The head comes from the Work family in both cases; natalRows only decides whether declination
// and solstice point are taken from the natal arrays or from the Work ones.
void ListRows(bool natalRows)
{
    AppendBlankLine();
    int n = 0;
    const int* order = PositionRowOrder(&n);
    for (int r = 0; r < n; ++r) {
        AppendPositionHead(order[r]);
        if (natalRows)
            FinishNatalPositionRow(order[r]);
        else
            FinishWorkPositionRow(order[r]);
    }
}

void AppendLongitudeCell(double longitude, const QString& flags, int point, bool known)
{
    if (known)
        core::AppendSignPosition(Line(), longitude, SignAbbrev());
    else
        Line() += UnknownText(SignPositionText(longitude));
    Line() += QLatin1Char(' ') + (known ? FlagOf(flags, point) : QStringLiteral(" ")) + QLatin1Char(' ');
}

void AppendDeclinationCell(double declination, bool known)
{
    Line() += (known ? DeclinationText(declination) : UnknownText(DeclinationText(declination))) + Blanks(3);
}

} // namespace

const int* PositionRowOrder(int* count)
{
    *count = static_cast<int>(std::size(kRowOrder));
    return kRowOrder;
}

const int* SummaryRowOrder(int* count)
{
    *count = static_cast<int>(std::size(kSummaryOrder));
    return kSummaryOrder;
}

QString DeclinationText(double declination)
{
    // The degrees are those of the whole declination, not of a sign, so
    // 35 degrees 12 minutes prints as "35 N 12".
    const core::SplitResult r = core::SplitDegreesRounded(std::fabs(declination));
    // The letter follows the signed declination, as the degrees are split from its absolute value:
    // -0.5 gives "00 S 30", where the whole degrees alone would have lost the sign.
    return core::TwoDigits(static_cast<int>(r.SplitWholeDegrees)) +
        (declination >= 0 ? QStringLiteral(" N ") : QStringLiteral(" S ")) + core::TwoDigits(r.SplitMinutes);
}

QString HouseSystemName(const QString& letter)
{
    if (letter == QLatin1String("R")) return QStringLiteral("Regiomontanus");
    if (letter == QLatin1String("P")) return QStringLiteral("Placidus");
    if (letter == QLatin1String("K")) return QStringLiteral("Koch");
    if (letter == QLatin1String("C")) return QStringLiteral("Campanus");
    if (letter == QLatin1String("O")) return QStringLiteral("Porphyry");
    if (letter == QLatin1String("B")) return QStringLiteral("Alcabitus");
    if (letter == QLatin1String("T")) return QStringLiteral("Topocentric");
    return QString();
}

QString ProgressedDataLine()
{
    const core::CoreState& s = core::State();
    return QStringLiteral("  ") + FormatPageDate(s.DiurnalDateText) + QStringLiteral("    TZ = ") +
        core::FormatNumberPattern(s.NatalZone, QStringLiteral("##0.0")) + Blanks(6) +
        core::FormatNumberPattern(s.NatalTime, QStringLiteral("#0.00")) + QLatin1Char(' ') + s.NatalAmPm + Blanks(3) +
        core::FormatCoordinate(s.NatalPlaceLongitude, s.NatalLongDir) + Blanks(4) +
        core::FormatCoordinate(s.NatalPlaceLatitude, s.NatalLatDir);
}

// The box is looked up on each call, so the answer follows the tick as it is now; without the
// control it is false.
bool SecondPersonTicked()
{
    auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
    return box && box->isChecked();
}

QString SecondPersonCaption()
{
    auto* box = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
    if (!box)
        return QString();
    // The caption doubles a "&" so that it shows as typed; pages print the name.
    QString name = box->text();
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return name;
}

QString PositionFooterLine()
{
    // The last column holds the contra-solstice points (mirrored about 0
    // Aries) whenever option 167 is not 0; the heading keeps the width.
    return Blanks(51) + QStringLiteral("Decl.") + Blanks(3)
        + (core::Option(167) != 0 ? QStringLiteral("Contra-Sol.") : QStringLiteral("Solstice Pt"));
}

void ListNatalPositions()
{
    core::CoreState& s = core::State();
    // ChartKind comes first, as ListHouseCusps takes latitude and Julian day by it and
    // AppendPositionHead the house column.
    s.ChartKind = 0;
    CopyIntoWork(s.NatalLongitude, s.NatalDeclination, s.NatalRetroFlags);
    CopyCuspsAndHousesIntoWork(s.NatalCusps, s.NatalHouseText);
    ListHouseCusps();
    ListNatalPositionRows();
}

// Cusps and house texts are not copied for this chart, so the Work family keeps those it held
// before; with ChartKind 1 the rows leave the house column blank.
void ListProgressedPositions()
{
    core::CoreState& s = core::State();
    s.ChartKind = 1;
    AppendBlankLine();
    AppendLine(QStringLiteral("  PROGRESSED POSITIONS"));
    AppendLine(ProgressedDataLine());
    CopyIntoWork(s.ProgLongitude, s.ProgDeclination, s.ProgRetroFlags);
    ListWorkPositionRows();
}

// A second person's chart uses the same transit arrays; the tick changes the title here and adds
// the house column in the rows.
void ListTransitPositions()
{
    core::CoreState& s = core::State();
    s.ChartKind = 3;
    AppendBlankLine();
    if (SecondPersonTicked())
        AppendLine(QStringLiteral("  ") + SecondPersonCaption() + QStringLiteral("'s NATAL POSITIONS"));
    else
        AppendLine(QStringLiteral("  TRANSIT POSITIONS"));
    AppendDiurnalDataLine();
    CopyIntoWork(s.TransitLongitude, s.TransitDeclination, s.TransitRetroFlags);
    CopyCuspsAndHousesIntoWork(s.TransitCusps, s.TransitHouseText);
    ListHouseCusps();
    ListWorkPositionRows();
}

void ListHouseCusps()
{
    const core::CoreState& s = core::State();
    AppendBlankLine();
    // The heading names the system whose cusps are listed: Porphyry where
    // the chosen one cannot be computed at the chart's latitude (the
    // library's fallback; update mode runs no latitude check).
    const bool transit = s.ChartKind == 3;
    const double packed = transit ? s.DiurnalPlaceLatitude : s.NatalPlaceLatDecimal;
    // The diurnal latitude holds minutes in its decimals, so they are turned into a fraction of a
    // degree: 40.30 becomes 40 + 30 / 60 = 40.5. trunc keeps the sign, so -33.45 becomes -33.75.
    // The natal latitude is decimal already.
    const double latitude = transit ? std::trunc(packed) + (packed - std::trunc(packed)) * 100.0 / 60.0 : packed;
    const bool fellBack = !core::HouseSystemComputable(transit ? s.DiurnalJulianDay : s.NatalJulianDay, latitude,
                                                       s.HouseSystem);
    AppendLine(QStringLiteral("  HOUSE CUSPS - ") + HouseSystemName(fellBack ? QStringLiteral("O") : s.HouseSystem));
    for (int row = 0; row < 4; ++row) {
        QString& line = Line();
        line.clear();
        for (int e = 1; e <= 3; ++e) {
            // Three cusps stand on a line: row 0 has houses 1 to 3, and row 1 with e = 2 gives
            // house 5.
            const int k = 3 * row + e;
            line += Blanks(e == 1 ? 2 : 1);
            line += core::TableField(s.HouseNamesText, k, 4).leftJustified(4) + QStringLiteral(" house = ");
            core::AppendSignPosition(line, s.WorkCusps[static_cast<size_t>(k)], SignAbbrev());
        }
        AppendOutputLine();
    }
}

void ListNatalPositionRows()
{
    ListRows(true);
}

void ListWorkPositionRows()
{
    ListRows(false);
    const int kind = core::State().ChartKind;
    // With ChartKind 0 no footer is added here; the natal listing gets its own from
    // FinishNatalPositionRow.
    if (kind == 1 || kind == 3)
        AppendLine(PositionFooterLine());
}

void AppendPositionHead(int point)
{
    const core::CoreState& s = core::State();
    QString& line = Line();
    line = Blanks(2);
    if (core::PointKnown(s.WorkLongitude, point)) {
        core::AppendSignPositionDms(line, At(s.WorkLongitude, point), SignAbbrev());
    } else {
        QString position;
        // Longitude 0 serves only to measure how wide a position text is.
        core::AppendSignPositionDms(position, 0, SignAbbrev());
        line += UnknownText(position);
    }
    line += Blanks(3);
    line += core::TableField(s.PlanetNamesText, point, 10).leftJustified(10);
    line += FlagOf(s.WorkRetroFlags, point);
    line += Blanks(4);
    // Natal rows and a second person's rows show the house: bracket, 10 characters, bracket and 4
    // blanks make 16, the same as the blanks of the other charts.
    if (s.ChartKind == 0 || (s.ChartKind == 3 && SecondPersonTicked()))
        line += QLatin1Char('(') +
            (core::PointKnown(s.WorkLongitude, point) ? core::TableField(s.WorkHouseText, point, 10)
                                                      : QStringLiteral("unknown")).leftJustified(10) +
            QLatin1Char(')') + Blanks(4);
    else
        line += Blanks(16);
}

void FinishNatalPositionRow(int point)
{
    const core::CoreState& s = core::State();
    FinishRow(At(s.NatalLongitude, point), At(s.NatalDeclination, point), core::PointKnown(s.NatalLongitude, point));
    // The footer is tied to one point, not to the end of the loop, so the row of point PointCount
    // has to be the last one listed.
    if (point == s.PointCount)
        AppendLine(PositionFooterLine());
}

void FinishWorkPositionRow(int point)
{
    const core::CoreState& s = core::State();
    FinishRow(At(s.WorkLongitude, point), At(s.WorkDeclination, point), core::PointKnown(s.WorkLongitude, point));
}

void AppendSummaryRow(int point)
{
    const core::CoreState& s = core::State();
    QString& line = Line();
    // The name cut to 7 characters and padded to 9 matches the heading, where "PLANET" has 6
    // letters and 3 blanks.
    line = Blanks(2) + s.PointName.value(point).left(7).leftJustified(9);
    const bool natal = core::PointKnown(s.NatalLongitude, point);
    const bool prog = core::PointKnown(s.ProgLongitude, point);
    const bool transit = core::PointKnown(s.TransitLongitude, point);
    AppendLongitudeCell(At(s.NatalLongitude, point), s.NatalRetroFlags, point, natal);
    AppendDeclinationCell(At(s.NatalDeclination, point), natal);
    AppendLongitudeCell(At(s.ProgLongitude, point), s.ProgRetroFlags, point, prog);
    AppendDeclinationCell(At(s.ProgDeclination, point), prog);
    AppendLongitudeCell(At(s.TransitLongitude, point), s.TransitRetroFlags, point, transit);
    AppendDeclinationCell(At(s.TransitDeclination, point), transit);
    AppendOutputLine();
}

void ListChartSummary()
{
    AppendBlankLine();
    // Column widths must match the cells of AppendSummaryRow: a longitude heading takes 12
    // characters with its blanks and a declination heading 10, which is the 7 of "dd N mm" and 3
    // blanks.
    AppendLine(Blanks(2) + QStringLiteral("PLANET") + Blanks(3) + QStringLiteral("NATAL LONG") + Blanks(2) +
               QStringLiteral("NATAL D ") + Blanks(2) + QStringLiteral("PROG LONG") + Blanks(3) +
               QStringLiteral("PROG D.") + Blanks(3) + QStringLiteral("TRANSITS") + Blanks(3) +
               QStringLiteral(" TRANS D"));
    AppendLine(Blanks(2) + QStringLiteral("------") + Blanks(3) + QStringLiteral("----------") + Blanks(2) +
               QStringLiteral("------- ") + Blanks(2) + QStringLiteral("---------") + Blanks(3) +
               QStringLiteral("-------") + Blanks(3) + QStringLiteral("---------") + Blanks(3) +
               QStringLiteral("-------"));
    int n = 0;
    const int* order = SummaryRowOrder(&n);
    for (int r = 0; r < n; ++r)
        AppendSummaryRow(order[r]);
    // The rows above do not read WorkRetroFlags; this leaves the transit flags there for code that
    // runs later, while this function leaves ChartKind and the Work positions alone.
    core::State().WorkRetroFlags = core::State().TransitRetroFlags;
}

} // namespace pages
