/*
 * Turns a longitude difference into an aspect code and a deviation, and the result into a text
 * line. A table of windows and an orb table become numeric bounds, the folded separation is tested
 * against them, and the sign rule and the fixed columns are applied when the line is written. The
 * four list functions load their orbs, then walk the point pairs through AppendAspectLine. Which
 * aspect wins where windows overlap depends purely on the order of the window arrays.
 */
#include "pages/Aspects.h"

#include "core/CoreState.h"
#include "core/Formatting.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"

#include <cmath>
#include <limits>

namespace pages {
namespace {

using W = AspectWindow;

// In each window the orb element is the code minus one. No window has code 7, so element 6 is not
// used here; the natal grid reads it for parallels.
constexpr AspectWindow kSextile{3, 60, 2, W::Both, false};
constexpr AspectWindow kSquare{4, 90, 3, W::Both, false};
constexpr AspectWindow kTrine{5, 120, 4, W::Both, false};
// A folded separation cannot pass 180, so only the lower side needs a test; the conjunction is the
// mirror case at 0.
constexpr AspectWindow kOpposition{6, 180, 5, W::LowerOnly, false};
constexpr AspectWindow kSemiSextile{8, 30, 7, W::Both, false};
constexpr AspectWindow kSemiSquare{9, 45, 8, W::Both, false};
constexpr AspectWindow kSesquiSquare{10, 135, 9, W::Both, false};
constexpr AspectWindow kQuincunx{11, 150, 10, W::Both, false};
constexpr AspectWindow kConjunction{2, 0, 1, W::UpperOnly, false};
constexpr AspectWindow kSemiQuintile{12, 36, 11, W::Both, false};
constexpr AspectWindow kNonagen{13, 40, 12, W::Both, false};
constexpr AspectWindow kQuintile{14, 72, 13, W::Both, false};
constexpr AspectWindow kTrecile{15, 108, 14, W::Both, false};
constexpr AspectWindow kBiQuintile{16, 144, 15, W::Both, false};
constexpr AspectWindow kSeptile{17, kSeptileAngle, 16, W::Both, true};

// Order matters. With a semi-sextile orb of 6 and a semi-quintile orb of 2, a separation of 36
// fits both windows, and the semi-quintile wins because it stands later. The conjunction yields to
// the minor aspects behind it.
constexpr AspectWindow kListWindows[] = {kSextile,    kSquare,       kTrine,     kOpposition, kSemiSextile,
                                         kSemiSquare, kSesquiSquare, kQuincunx,  kConjunction, kSemiQuintile,
                                         kNonagen,    kQuintile,     kTrecile,   kBiQuintile, kSeptile};
constexpr AspectWindow kClassifyWindows[] = {kSextile,   kSquare,     kTrine,        kOpposition, kSemiSextile,
                                             kSemiSquare, kSesquiSquare, kQuincunx, kConjunction};
// With the conjunction at the end, it wins over any other window that also holds.
constexpr AspectWindow kGridWindows[] = {kSextile,      kSquare,   kTrine,    kOpposition, kSemiSextile,
                                         kSemiSquare,   kSesquiSquare, kQuincunx, kSemiQuintile, kNonagen,
                                         kQuintile,     kTrecile,  kBiQuintile, kSeptile,  kConjunction};

// Cuts and pads to exactly the shown width, so long and short names keep the columns of the line.
QString Field(const QString& table, int k, int width, int shown)
{
    return core::TableField(table, k, width).left(shown).leftJustified(shown, QLatin1Char(' '));
}

// One list: the title framed by empty lines, then one line per aspect.
// Point 12 (the South Node) takes part on neither side.
void ListAspects(const QString& title, const core::PointArray& first, const core::PointArray& second,
                 bool samePoints, const OrbTable& orbs)
{
    AppendBlankLine();
    AppendLine(title);
    AppendBlankLine();
    const int n = core::State().PointCount;
    // Within one chart j starts above i, so a pair appears once and no point meets itself: 5
    // points give 10 pairs. Between two charts i with j differs from j with i, so both are tested,
    // as is a point with its own natal place.
    for (int i = 1; i <= (samePoints ? n - 1 : n); ++i) {
        if (i == 12)
            continue;
        for (int j = samePoints ? i + 1 : 1; j <= n; ++j) {
            if (j == 12)
                continue;
            if (!core::PointKnown(first, i) || !core::PointKnown(second, j))
                continue;   // a point the ephemeris could not give has no aspects
            // The difference goes on with its sign, which the sign rule of the line needs.
            AppendAspectLine(i, j, first[static_cast<size_t>(i)] - second[static_cast<size_t>(j)], orbs);
        }
    }
}

} // namespace

std::span<const AspectWindow> ListAspectWindows() { return kListWindows; }
std::span<const AspectWindow> ClassifyAspectWindows() { return kClassifyWindows; }
std::span<const AspectWindow> GridAspectWindows() { return kGridWindows; }

// Works out the bounds on each call, so a change in the orb table counts at once.
AspectResult ClassifyWithWindows(double separation, const OrbTable& orbs, std::span<const AspectWindow> windows)
{
    return AspectWindowBounds(orbs, windows).Classify(separation);
}

// The bounds are copied out of the table; orbs changed afterwards do not reach an object already
// built.
AspectWindowBounds::AspectWindowBounds(const OrbTable& orbs, std::span<const AspectWindow> windows)
{
    for (const AspectWindow& w : windows) {
        // Windows beyond the array's 16 places are ignored; the longest list above has 15.
        if (count_ == bounds_.size())
            break;
        const float orb = orbs[static_cast<size_t>(w.orbElement)];
        Bound& b = bounds_[count_++];
        b.code = w.code;
        b.angle = w.angle;
        b.doublePrecision = w.doublePrecision;
        if (w.doublePrecision) {
            b.lower = w.angle - orb;
            b.upper = w.angle + orb;
        } else {
            // Subtracts in double and rounds once to single, so that the bound compares with a
            // separation rounded the same way.
            b.lower = static_cast<float>(w.angle - static_cast<double>(orb));
            b.upper = static_cast<float>(w.angle + static_cast<double>(orb));
        }
        // Every separation (not a NaN) lies on the open side.
        if (w.bounds == W::UpperOnly)
            b.lower = -std::numeric_limits<double>::infinity();
        if (w.bounds == W::LowerOnly)
            b.upper = std::numeric_limits<double>::infinity();
    }
}

AspectResult AspectWindowBounds::Classify(double separation) const
{
    double s = separation;
    // 250 becomes 110. The fold assumes an input from 0 to 360.
    if (s > 180)
        s = 360 - s;
    // A single's value compares with the single bounds as the singles do.
    const double single = static_cast<float>(s);
    AspectResult r;
    // The last window that holds wins.
    for (size_t k = count_; k-- > 0;) {
        // Going backwards, the first hit is the last window in the list, so the search can stop
        // there.
        const Bound& b = bounds_[k];
        const double v = b.doublePrecision ? s : single;
        if ((v >= b.lower) & (v <= b.upper)) {
            r.SignOrAspect = b.code;
            // The deviation comes from the unrounded separation even if the test used singles. For
            // 110 under the trine it is -10, negative meaning short of the exact angle.
            r.Separation = s - b.angle;
            return r;
        }
    }
    // Without an aspect the code stays 1 and Separation holds the folded separation itself, not a
    // deviation. A NaN fails every test and also ends here.
    r.Separation = s;
    return r;
}

AspectResult ClassifyAspect(double separation, const OrbTable& orbs)
{
    return ClassifyWithWindows(separation, orbs, kClassifyWindows);
}

// Reads the transit orbs as they stand; they have to be loaded beforehand.
AspectResult ClassifyAspect(double separation)
{
    return ClassifyAspect(separation, Page().TransitOrb);
}

double SignedAspectValue(double deviation, double longitudeDifference)
{
    // Both ranges describe the same placing on the circle: 58 and -302 each turn a deviation of -2
    // into 2, while -58 and 302 leave it at -2.
    if (longitudeDifference <= -180 || (longitudeDifference >= 0 && longitudeDifference < 180))
        return -deviation;
    return deviation;
}

QString AspectLineText(int pointI, int pointJ, const AspectResult& result, double longitudeDifference)
{
    if (result.SignOrAspect < 2 || result.SignOrAspect > 17)
        return QString();
    const core::CoreState& st = core::State();
    const double v = SignedAspectValue(result.Separation, longitudeDifference);
    // The blanks are chosen from the printed value, so a value that rounds
    // to zero keeps its column and never shows as "-0.00".
    const QString value = core::FormatNumberPattern(v, QStringLiteral("0.00"));
    QString line = QStringLiteral("  ");
    line += Field(st.PlanetNamesText, pointI, 10, 8);
    line += QStringLiteral("    ");
    line += Field(st.AspectNamesText, result.SignOrAspect, 12, 10);
    line += QStringLiteral("    ");
    line += Field(st.PlanetNamesText, pointJ, 10, 8);
    // A minus sign takes the place of the fifth blank, so the digits start in the same column.
    line += QString(value.startsWith(QLatin1Char('-')) ? 4 : 5, QLatin1Char(' '));
    line += value;
    line += QStringLiteral(" degrees");
    return line;
}

AspectResult AppendAspectLine(int pointI, int pointJ, double longitudeDifference, const OrbTable& orbs)
{
    AspectResult r = ClassifyWithWindows(std::fabs(longitudeDifference), orbs, kListWindows);
    if (r.SignOrAspect >= 2 && r.SignOrAspect <= 17) {
        // The line applies the sign rule itself and so needs the unsigned result. Signing r before
        // this call would negate the value twice.
        AppendLine(AspectLineText(pointI, pointJ, r, longitudeDifference));
        r.Separation = SignedAspectValue(r.Separation, longitudeDifference);
    }
    return r;
}

AspectResult AppendProgressedAspectLine(int pointI, int pointJ, double longitudeDifference)
{
    return AppendAspectLine(pointI, pointJ, longitudeDifference, Page().ProgOrb);
}

AspectResult AppendTransitAspectLine(int pointI, int pointJ, double longitudeDifference)
{
    return AppendAspectLine(pointI, pointJ, longitudeDifference, Page().TransitOrb);
}

// Orbs are loaded before the listing in each of these four functions, since the bounds are worked
// out from the table line by line.
void ListProgressedToProgressedAspects()
{
    LoadProgressedOrbs();
    const core::CoreState& s = core::State();
    ListAspects(QStringLiteral("   PROGRESSED PLANET ASPECTS TO PROGRESSED PLANETS"), s.ProgLongitude, s.ProgLongitude,
                true, Page().ProgOrb);
}

void ListProgressedToNatalAspects()
{
    LoadProgressedOrbs();
    const core::CoreState& s = core::State();
    // The progressed point is the first of the pair, so the printed sign is seen from it and not
    // from the natal point.
    ListAspects(QStringLiteral("      PROGRESSED PLANET ASPECTS TO NATAL PLANETS"), s.ProgLongitude,
                s.NatalLongitude, false, Page().ProgOrb);
}

void ListTransitToNatalAspects()
{
    LoadTransitOrbs();
    const core::CoreState& s = core::State();
    ListAspects(QStringLiteral("      TRANSITING PLANET ASPECTS TO NATAL PLANETS"), s.TransitLongitude,
                s.NatalLongitude, false, Page().TransitOrb);
}

void ListTransitToTransitAspects()
{
    LoadTransitOrbs();
    const core::CoreState& s = core::State();
    ListAspects(QStringLiteral("   TRANSITING PLANET ASPECTS TO TRANSITING PLANETS"), s.TransitLongitude,
                s.TransitLongitude, true, Page().TransitOrb);
}

} // namespace pages
