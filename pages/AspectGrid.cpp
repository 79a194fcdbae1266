/*
 * Copies the work chart into arrays ordered by grid position, then fills the table row by row. One
 * pass over the pairs does three jobs: it builds the row text, marks each longitude aspect in the
 * page state's NatalAspectGrid and collects the text list that follows the legend.
 * NatalAspectGridEntry later answers from those marks, so it depends on the last run of
 * ListNatalAspectGrid. The column heading and the loop over columns must keep the same descending
 * order.
 */
#include "pages/AspectGrid.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "core/NameTables.h"
#include "pages/Aspects.h"
#include "pages/DataPage.h"
#include "pages/OrbFiles.h"
#include "pages/PageState.h"

#include <algorithm>
#include <cmath>

namespace pages {
namespace {

// Flattens code, a and b with b running fastest: code 4 with positions 1 and 2 gives (4 * 17 + 1)
// * 17 + 2 = 1175. No range is checked here; that is left to the caller.
size_t GridIndex(int code, int a, int b)
{
    return (static_cast<size_t>(code) * kGridPositions + static_cast<size_t>(a)) * kGridPositions
        + static_cast<size_t>(b);
}

// Each label is seven characters wide, which keeps the cells of all rows in line.
QString RowLabel(int position, float option15)
{
    switch (position) {
    case 11: return QStringLiteral("  N.N  ");
    case 12: return QStringLiteral("  S.N  ");
    case 13:
        // The apogee for every value but 0, as the name tables and the
        // calculation take option 15.
        return core::PointThirteenIsApogee(option15) ? QStringLiteral("  BML  ") : QStringLiteral("  P.F  ");
    case 15: return QStringLiteral("  MC   ");
    default:
        return QStringLiteral("  ") + core::State().GridPointName.value(position).left(3).leftJustified(3) +
            QStringLiteral("  ");
    }
}

QString Header(float option15)
{
    // Runs from position 12 down to 1, as the columns are filled from the highest position.
    const QString tail = QStringLiteral("  S.N  N.N  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");
    return QString(8, QLatin1Char(' ')) +
        (core::PointThirteenIsApogee(option15) ? QStringLiteral("Chi  MC  Asc  BML") : QStringLiteral("Chi  MC  Asc  P.F")) +
        tail;
}

} // namespace

int PointOfGridPosition(int position)
{
    if (position == 1)
        return 1;
    if (position == 2)
        return 10;
    if (position >= 3 && position <= 10)
        return position - 1;
    return position;
}

int NatalAspectGridEntry(int code, int positionA, int positionB)
{
    // The grid is marked only with the lower position first, so the pair is sorted before the
    // lookup. After sorting, testing a from below and b from above covers both.
    const int a = std::min(positionA, positionB);
    const int b = std::max(positionA, positionB);
    const std::vector<short>& grid = Page().NatalAspectGrid;
    if (code < 0 || code >= kGridCodes || a < 0 || b >= kGridPositions || grid.empty())
        return 0;
    return grid[GridIndex(code, a, b)];
}

QString GridDegreesText(double degrees, bool width4Signed)
{
    // Minutes are rounded on their own: 12.995 leaves 59.7 minutes, which print as 60 beside an
    // unchanged 12. Floor goes downwards, so the grid passes absolute distances.
    const double whole = std::floor(degrees);
    const QString wholeText = core::FormatFixed(whole, 0);
    const QString minutes = core::FormatFixed((degrees - whole) * 60.0, 0, 2);
    return (width4Signed ? core::PadToWidth4Signed(wholeText) : core::PadToWidth3(wholeText)) +
        QStringLiteral("d ") + minutes + QLatin1Char('m');
}

void ListNatalAspectGrid()
{
    // Must come first: both the aspect windows and the parallel orb below are read from this
    // table.
    LoadNatalOrbs();
    PageState& page = Page();
    const core::CoreState& st = core::State();
    const OrbTable& orbs = page.NatalOrb;
    const float option15 = core::Option(15);

    // The work chart in grid order.
    double lon[kGridPositions] = {};
    double decl[kGridPositions] = {};
    bool known[kGridPositions] = {};
    // From here on everything is indexed by grid position, not by point. Position 0 is left out,
    // so known[0] stays false.
    for (int g = 1; g < kGridPositions; ++g) {
        const auto p = static_cast<size_t>(PointOfGridPosition(g));
        lon[g] = p < st.WorkLongitude.size() ? st.WorkLongitude[p] : 0.0;
        decl[g] = p < st.WorkDeclination.size() ? st.WorkDeclination[p] : 0.0;
        known[g] = core::PointKnown(st.WorkLongitude, static_cast<int>(p));
    }

    // Wipes the marks of an earlier chart, which would otherwise still be reported as found.
    page.NatalAspectGrid.assign(static_cast<size_t>(kGridCodes) * kGridPositions * kGridPositions, 0);
    QString list = QStringLiteral("  Planet     Planet    Separation   Degrees from exact") + st.CrLf;

    AppendBlankLine();
    AppendLine(QString(22, QLatin1Char(' ')) + QStringLiteral("NATAL PLANET ASPECTS TO NATAL PLANETS"));
    AppendBlankLine();
    AppendLine(Header(option15));

    // Element 6 belongs to no longitude aspect window, so it is free to hold the orb of the
    // parallels.
    const float parallelOrb = orbs[6];
    for (int i = 1; i < kGridPositions; ++i) {
        QString row = RowLabel(i, option15);
        for (int j = kGridPositions - 1; j >= 1; --j) {
            // Tested before the unknown points, so the diagonal shows stars even for a point
            // without a position.
            if (j == i) {
                row += QStringLiteral("***  ");
            } else if (!known[i] || !known[j]) {
                row += QStringLiteral(" ?   ");   // a point the ephemeris could not give
            } else if (j > i) {
                const AspectResult r = ClassifyWithWindows(std::fabs(lon[i] - lon[j]), orbs, GridAspectWindows());
                if (r.SignOrAspect < 2) {
                    row += QStringLiteral("---  ");
                    continue;   // no aspect: nothing recorded, nothing listed
                }
                // Here i is below j, which is the order NatalAspectGridEntry looks up.
                page.NatalAspectGrid[GridIndex(r.SignOrAspect, i, j)] = 1;
                row += QString::number(st.AspectAngle[static_cast<size_t>(r.SignOrAspect)]).rightJustified(3) +
                    QStringLiteral("  ");
                // The row of position 12 gets its cells and marks but adds nothing to the list.
                if (i != 12) {
                    double s = std::fabs(lon[i] - lon[j]);
                    // The classifier returns only the deviation, so the distance is folded again
                    // for the list: 350 apart becomes 10.
                    if (s > 180)
                        s = 360 - s;
                    list += QStringLiteral("  ") + st.GridPointName.value(i).leftJustified(11) +
                        st.GridPointName.value(j).leftJustified(11) + GridDegreesText(s, false) +
                        QString(7, QLatin1Char(' ')) + GridDegreesText(std::fabs(r.Separation), true) + st.CrLf;
                }
            } else {
                // Compares distances from the equator whatever the side: 20 and -19.5 differ by
                // 0.5. Within the orb, the same side gives P and opposite sides CP; a declination
                // of 0 counts with the positive ones.
                const double p = std::fabs(std::fabs(decl[i]) - std::fabs(decl[j]));
                if (static_cast<float>(p) <= parallelOrb)
                    row += ((decl[i] < 0) == (decl[j] < 0)) ? QStringLiteral(" P   ") : QStringLiteral(" CP  ");
                else
                    row += QStringLiteral("---  ");
            }
        }
        AppendLine(row);
    }

    AppendBlankLine();
    AppendLine(QStringLiteral("    0  = conjunction    60 = sextile          90 = square         120 = trine"));
    AppendLine(QStringLiteral("  180  = opposition      P = parallel         CP = contra-parallel"));
    AppendBlankLine();
    AppendLine(QStringLiteral("   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx"));
    AppendLine(QStringLiteral("   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile"));
    AppendLine(QStringLiteral("  144  = bi-quintile    51 = septile"));
    // Skips element 0, which is never filled and would make the search succeed every time.
    if (std::find(std::begin(known) + 1, std::end(known), false) != std::end(known)) {
        QStringList names;
        for (int g = 1; g < kGridPositions; ++g) {
            if (!known[g])
                names << st.GridPointName.value(g).trimmed();
        }
        AppendLine(QStringLiteral("    ?  = not known for this date: ") + names.join(QStringLiteral(", ")));
    }
    AppendBlankLine();
    AppendBlankLine();
    // The whole list is one line of the buffers.
    AppendLine(list);
}

} // namespace pages
