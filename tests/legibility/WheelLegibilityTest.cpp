// Every chart wheel drawing at every size a user meets, for charts that
// crowd it, checked for texts on top of one another, texts cut off at the
// edge of the window or the page, texts too small to read and texts that a
// frame circle runs through. The pictures of the first-placement and the
// 800 x 800 cases go to build/test-output/legible/ with every finding
// outlined in red.
#include "legibility/DrawingRecords.h"
#include "legibility/LegibilityCheck.h"
#include "legibility/LegibilityTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/InkBoard.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "wheels/KestLine.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"
#include "wheels/windows/Wheels.h"

#include "pages/OrbFiles.h"
#include "pages/PageState.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <tuple>
#include <optional>

using namespace legibility;
using legibility_test::ChartCase;

namespace {

using Drawing = legibility_test::WheelDrawing;

const char* DrawingName(Drawing d)
{
    switch (d) {
    case Drawing::American: return "american";
    case Drawing::European: return "european";
    case Drawing::Dual: return "dual";
    case Drawing::Switched: return "switched";
    }
    return "";
}

bool Single(Drawing d)
{
    return d == Drawing::American || d == Drawing::European;
}

// What the drawing tells an astrologer, checked on the columns the paint
// wrote (their ink as the measuring surface recorded it) against the chart
// itself:
// - every text of a point's column lies between the spokes of the house the
//   chart puts the point in (worked out here from the longitude and the
//   cusps; the frame's houses are 30-degree sectors from the Ascendant on the
//   left, or on a European single wheel the real cusps);
// - a column whose glyph stands more than its own width from the point's
//   degree is tied to it by a grey leader line from that degree on the
//   ring's outer circle to the glyph;
// - two columns keep at least a digit's width apart, so that no number reads
//   on into the next column's.
struct TruthCounts {
    int wrongHouse = 0, noLeader = 0, digitsAcross = 0;
    // Findings of columns whose house had no room for them even in the
    // smallest text (the paint says so): the drawing gives way there.
    int gaveWay = 0;
    int gaveWayPaired = 0;   // of those, in houses written with paired digits
    QStringList lines, gaveWayLines;
    bool Clean() const { return wrongHouse == 0 && noLeader == 0 && digitsAcross == 0; }
};

double Norm(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

double AngleAt(QPointF centre, QPointF p)
{
    return Norm(std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / M_PI);
}

// The houses (ring, house) too crowded for their columns to stand a digit
// apart whatever the drawing does, worked out here from the columns as
// drawn (written tight at the floor where they gave way): in one row along
// the rim their widths and the digits between them need more room than
// the house's part of the ring has where the columns end toward the
// centre, and the ring is too shallow for two rows of them (nor, with
// half of them a row, are two rows narrow enough). Only such a house may
// give way; each is named, with its figures, in gave_way_<chart>.txt.
struct CrowdedHouse {
    bool innerRing = false;
    int house = 0;
    QString why;
};
QList<CrowdedHouse> HousesBeyondTheirRoom(MeasuringSurface& s, bool printer)
{
    const wheels::WheelState& w = wheels::Wheel();
    const bool dual = w.WheelDual != 0;
    const bool european = !dual && core::Config().ChartStyle == 1;
    auto cusp = [&](int h) { return h <= 9 ? w.WheelCusps[size_t(h + 3)] : w.WheelCusps[size_t(h - 9)]; };
    const QPointF centre = s.ToDevice(0, 0);
    const double ppu = s.PixelsPerUnitX();
    const double lane = printer ? s.DeviceDpiX() / 72.0 * 1.5 : 4.0;
    QList<CrowdedHouse> out;
    for (bool innerRing : {false, true}) {
        for (int h = 1; h <= 12; ++h) {
            int n = 0;
            bool gaveWay = false, paired = false;
            double across = 0, longest = 0, digit = 0;
            for (const wheels::DrawnColumn& d : w.DrawnColumns) {
                if (d.innerRing != innerRing || d.house != h || d.ink.isEmpty())
                    continue;
                ++n;
                gaveWay = gaveWay || !d.fits;
                paired = paired || d.pairedDigits;
                const QPointF g = d.ink.first().center();
                const double a = std::atan2(centre.y() - g.y(), g.x() - centre.x());
                const QPointF t(-std::sin(a), -std::cos(a));   // across the radius, device y down
                double lo = 1e9, hi = -1e9, nearest = 1e9, farthest = 0;
                for (const QRectF& b : d.ink) {
                    if (b.isEmpty())
                        continue;
                    if (b.width() <= 0.75 * b.height())   // a digit's ink is narrower than it is high
                        digit = std::max(digit, b.width());
                    else if (const TextMark* pair = d.pairedDigits ? TextWithInk(s, b) : nullptr)
                        digit = std::max(digit, WidestPlainDigit(s, *pair));
                    for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
                        const double along = (p.x() - g.x()) * t.x() + (p.y() - g.y()) * t.y();
                        lo = std::min(lo, along);
                        hi = std::max(hi, along);
                        const double r = std::hypot(p.x() - centre.x(), p.y() - centre.y());
                        nearest = std::min(nearest, r);
                        farthest = std::max(farthest, r);
                    }
                }
                across += hi - lo;
                longest = std::max(longest, farthest - nearest);
            }
            if (!gaveWay)
                continue;
            const double rimUnits = innerRing ? 138 : 217;
            const double innerUnits = innerRing ? 62 : dual ? 138 : 120;
            const double outer = rimUnits * ppu, inner = innerUnits * ppu;
            const double span = (european ? Norm(cusp(h % 12 + 1) - cusp(h)) : 30.0) * M_PI / 180;
            // The columns' widths and the digits between them, and a pixel
            // and more at each spoke, where a row ends toward the centre.
            const double width = across / n;
            auto rowNeeds = [&](int k) { return k * width + (k - 1) * digit + 5; };
            const double oneRowNeeds = rowNeeds(n);
            const double oneRowHas = (outer - lane - longest) * span;
            const double twoRowsDeep = 2 * longest + digit + lane;
            bool twoRows = false;
            for (int first = (n + 1) / 2; first < n && twoRowsDeep <= outer - inner; ++first)
                twoRows = twoRows || (rowNeeds(first) <= oneRowHas && rowNeeds(n - first) <= (outer - twoRowsDeep) * span);
            if (oneRowNeeds <= oneRowHas || twoRows)
                continue;
            out.append({innerRing, h,
                        QStringLiteral("%1 house %2: %3 columns need %4 px across where one row has %5; two rows need %6 px "
                                       "deep where the ring is %7%8")
                            .arg(innerRing ? QStringLiteral("inner") : QStringLiteral("outer"))
                            .arg(h)
                            .arg(n)
                            .arg(oneRowNeeds, 0, 'f', 0)
                            .arg(oneRowHas, 0, 'f', 0)
                            .arg(twoRowsDeep, 0, 'f', 0)
                            .arg(outer - inner, 0, 'f', 0)
                            .arg(paired ? QStringLiteral("; written with paired digits") : QString())});
        }
    }
    return out;
}

bool InCrowdedHouse(const QList<CrowdedHouse>& crowded, const wheels::DrawnColumn& d)
{
    return std::any_of(crowded.begin(), crowded.end(),
                       [&](const CrowdedHouse& c) { return c.innerRing == d.innerRing && c.house == d.house; });
}

TruthCounts CheckTruth(MeasuringSurface& s, double tol, const QList<CrowdedHouse>& crowded)
{
    TruthCounts out;
    const wheels::WheelState& w = wheels::Wheel();
    auto spoke = [&](int h) { return WheelSpokeAngle(s, h); };
    const QPointF centre = s.ToDevice(0, 0);
    auto textOf = [&](const QRectF& ink) { return TextWithInk(s, ink); };
    auto name = [&](const wheels::DrawnColumn& d) {
        return QStringLiteral("%1 %2").arg(d.innerRing ? QStringLiteral("inner") : QStringLiteral("outer"),
                                           WheelPointName(d.point));
    };
    std::vector<double> digitWidth;
    for (const wheels::DrawnColumn& d : w.DrawnColumns) {
        const std::vector<double>& chart = d.innerRing ? w.WheelInnerLongitude : w.OuterLongitude;
        const double lon = d.point >= 1 && d.point < int(chart.size()) ? chart[size_t(d.point)] : d.longitude;
        const int h = WheelHouseOf(lon);
        double widest = 0;
        bool recorded = true;
        for (const QRectF& box : d.ink) {
            if (box.isEmpty())
                continue;
            const TextMark* t = textOf(box);
            recorded = recorded && t;
            if (t)
                widest = std::max(widest, WidestPlainDigit(s, *t));
        }
        digitWidth.push_back(widest);
        if (!recorded)
            out.lines << QStringLiteral("  %1: a text of its column was not drawn").arg(name(d));
        // The house.
        const double start = spoke(h), span = Norm(spoke(h % 12 + 1) - start);
        bool inside = h != 0;
        for (const QRectF& box : d.ink) {
            if (box.isEmpty())
                continue;
            const QRectF b = box.adjusted(tol, tol, -tol, -tol);
            for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                inside = inside && Norm(AngleAt(centre, p) - start) <= span;
        }
        // A column with no room in a house narrower than itself gives way
        // with its glyph's middle in the house.
        const QPointF glyphMiddle = d.ink.isEmpty() ? QPointF() : d.ink.first().center();
        const bool middleInside = h != 0 && !d.ink.isEmpty() && Norm(AngleAt(centre, glyphMiddle) - start) <= span;
        if (!inside && !d.fits && middleInside && InCrowdedHouse(crowded, d)) {
            ++out.gaveWay;
            out.gaveWayPaired += d.pairedDigits ? 1 : 0;
        } else if (!inside) {
            ++out.wrongHouse;
            out.lines << QStringLiteral("  %1 (%2) belongs in house %3 but is drawn across its spokes")
                             .arg(name(d))
                             .arg(lon, 0, 'f', 2)
                             .arg(h);
        }
        // Its leader.
        if (d.ink.isEmpty() || d.ink.first().isEmpty() || h == 0)
            continue;
        const QRectF glyph = d.ink.first();
        const double own = WheelOwnAngle(s, h, lon);
        const QPointF g = glyph.center();
        const double r = std::hypot(g.x() - centre.x(), g.y() - centre.y());
        const QPointF ownAtGlyph(centre.x() + r * std::cos(own * M_PI / 180), centre.y() - r * std::sin(own * M_PI / 180));
        if (std::hypot(g.x() - ownAtGlyph.x(), g.y() - ownAtGlyph.y()) <= glyph.width() + 1)
            continue;
        const double rim = (d.innerRing ? 138 : 217) * s.PixelsPerUnitX();
        const QPointF from(centre.x() + rim * std::cos(own * M_PI / 180), centre.y() - rim * std::sin(own * M_PI / 180));
        // The leader the paint names: from the degree on the circle to the
        // glyph, and drawn in grey all the way, but for breaks where a text
        // stands on it (a cusp label on the circle); shown at both ends.
        bool tied = false;
        const QList<QPointF>& path = d.leaderLine;
        if (d.leader && path.size() >= 2 && std::hypot(path.first().x() - from.x(), path.first().y() - from.y()) < 2.5 &&
            glyph.adjusted(-3, -3, 3, 3).contains(path.last())) {
            auto drawn = [&](QPointF p) {
                for (const LineMark& l : s.lines) {
                    const bool grey = l.color.red() == l.color.green() && l.color.green() == l.color.blue() &&
                                      l.color.red() > 0 && l.color.red() < 255;
                    if (!grey)
                        continue;
                    const QPointF v = l.b - l.a;
                    const double len2 = v.x() * v.x() + v.y() * v.y();
                    const double t = len2 > 0 ? std::clamp(((p - l.a).x() * v.x() + (p - l.a).y() * v.y()) / len2, 0.0, 1.0) : 0;
                    const QPointF q = l.a + v * t;
                    if (std::hypot(p.x() - q.x(), p.y() - q.y()) < 0.8)
                        return true;
                }
                return false;
            };
            auto underText = [&](QPointF p) {
                for (const TextMark& t : s.texts)
                    if (!t.ink.isEmpty() && t.ink.adjusted(-3, -3, 3, 3).contains(p))
                        return true;
                return false;
            };
            double total = 0;
            for (int i = 1; i < path.size(); ++i)
                total += std::hypot(path[i].x() - path[i - 1].x(), path[i].y() - path[i - 1].y());
            tied = true;
            double along = 0;
            for (int i = 1; i < path.size() && tied; ++i) {
                const QPointF a = path[i - 1], b = path[i];
                const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
                const int n = std::max(1, static_cast<int>(std::ceil(len)));
                for (int k = 0; k <= n && tied; ++k) {
                    const QPointF p = a + (b - a) * (double(k) / n);
                    const double at = along + len * k / n;
                    const bool end = at > total - 1.5;
                    tied = drawn(p) || (!end && underText(p));
                }
                along += len;
            }
        }
        // A column with no room in its house, written over the leader, is
        // where the drawing gives way.
        bool crowdedOnIt = false;
        for (const wheels::DrawnColumn& other : w.DrawnColumns) {
            if (other.fits || !InCrowdedHouse(crowded, other) || &other == &d)
                continue;
            for (const QRectF& b : other.ink)
                for (int i = 1; i < path.size(); ++i)
                    crowdedOnIt = crowdedOnIt || (!b.isEmpty() && platform::SegmentCrossesBox(path[i - 1], path[i], b.adjusted(-3, -3, 3, 3)));
        }
        if (!tied && ((!d.fits && InCrowdedHouse(crowded, d)) || crowdedOnIt)) {
            ++out.gaveWay;
            out.gaveWayPaired += d.pairedDigits ? 1 : 0;
        } else if (!tied) {
            ++out.noLeader;
            out.lines << QStringLiteral("  %1 stands %2 px from its degree with no leader line%3")
                             .arg(name(d))
                             .arg(std::hypot(g.x() - ownAtGlyph.x(), g.y() - ownAtGlyph.y()), 0, 'f', 1)
                             .arg(d.leader ? QStringLiteral(" (one is named, but not drawn all the way)") : QString());
        }
    }
    // A digit's width between columns.
    for (size_t i = 0; i < w.DrawnColumns.size(); ++i) {
        for (size_t j = i + 1; j < w.DrawnColumns.size(); ++j) {
            const double need = std::min(digitWidth[i], digitWidth[j]) - tol;
            if (!(need > 0))
                continue;
            bool apart = true;
            for (const QRectF& a : w.DrawnColumns[i].ink) {
                for (const QRectF& b : w.DrawnColumns[j].ink) {
                    if (a.isEmpty() || b.isEmpty())
                        continue;
                    const QSizeF shared = Shared(a, b);
                    if (-shared.width() < need && -shared.height() < need)
                        apart = false;
                }
            }
            auto givesWay = [&](const wheels::DrawnColumn& d) { return !d.fits && InCrowdedHouse(crowded, d); };
            if (!apart && (givesWay(w.DrawnColumns[i]) || givesWay(w.DrawnColumns[j]))) {
                ++out.gaveWay;
                out.gaveWayPaired += w.DrawnColumns[i].pairedDigits || w.DrawnColumns[j].pairedDigits ? 1 : 0;
                out.gaveWayLines << QStringLiteral("  %1 and %2 stand less than a digit's width apart")
                                        .arg(name(w.DrawnColumns[i]), name(w.DrawnColumns[j]));
            } else if (!apart) {
                ++out.digitsAcross;
                out.lines << QStringLiteral("  %1 and %2 stand less than a digit's width apart")
                                 .arg(name(w.DrawnColumns[i]), name(w.DrawnColumns[j]));
            }
        }
    }
    return out;
}

// The drawings whose crowded houses (HousesBeyondTheirRoom) give way, and
// the most findings each may set apart so: what their houses meet as they
// are laid out now, in the smallest text, tight, in paired digits, in one
// row or two. Every other drawing of the table sets apart none. A layout
// that crowds such a house worse than it is drawn now fails here though
// every finding it makes is set apart; one that draws it better lowers
// its figure here.
struct GiveWayCap {
    const char* chart;
    Drawing drawing;
    const char* size;
    int most;
};

const GiveWayCap kGiveWayCaps[] = {
    {"stellium1962", Drawing::American, "600x400", 6},
    {"stellium1962", Drawing::European, "600x400", 7},
    {"stellium1962", Drawing::Dual, "first", 13},
    {"stellium1962", Drawing::Dual, "first_1366x768", 4},
    {"stellium1962", Drawing::Dual, "first_800x600", 23},
    {"stellium1962", Drawing::Dual, "478x478", 40},
    {"stellium1962", Drawing::Dual, "620x620", 10},
    {"stellium1962", Drawing::Dual, "706x706", 3},
    {"stellium1962", Drawing::Dual, "tall_520x900", 40},
    {"stellium1962", Drawing::Dual, "wide_1100x560", 21},
    {"stellium1962", Drawing::Dual, "half_A4", 3},
    {"stellium1962", Drawing::Switched, "first", 2},
    {"stellium1962", Drawing::Switched, "first_800x600", 5},
    {"stellium1962", Drawing::Switched, "478x478", 16},
    {"stellium1962", Drawing::Switched, "tall_520x900", 16},
    {"stellium1962", Drawing::Switched, "wide_1100x560", 2},
    {"polar", Drawing::American, "600x400", 5},
    {"polar", Drawing::European, "478x478", 1},
    {"polar", Drawing::European, "600x400", 4},
    {"polar", Drawing::Dual, "first", 3},
    {"polar", Drawing::Dual, "first_800x600", 5},
    {"polar", Drawing::Dual, "478x478", 11},
    {"polar", Drawing::Dual, "tall_520x900", 10},
    {"polar", Drawing::Dual, "wide_1100x560", 4},
    {"polar", Drawing::Switched, "478x478", 4},
    {"polar", Drawing::Switched, "tall_520x900", 4},
    {"taurus2000", Drawing::American, "600x400", 5},
    {"taurus2000", Drawing::European, "600x400", 5},
    {"taurus2000", Drawing::Dual, "first_800x600", 4},
    {"taurus2000", Drawing::Dual, "478x478", 7},
    {"taurus2000", Drawing::Dual, "tall_520x900", 8},
    {"taurus2000", Drawing::Switched, "first", 4},
    {"taurus2000", Drawing::Switched, "first_800x600", 6},
    {"taurus2000", Drawing::Switched, "478x478", 13},
    {"taurus2000", Drawing::Switched, "tall_520x900", 13},
    {"taurus2000", Drawing::Switched, "wide_1100x560", 4},
    {"capricorn2020", Drawing::European, "600x400", 3},
    {"capricorn2020", Drawing::Dual, "478x478", 3},
    {"capricorn2020", Drawing::Dual, "tall_520x900", 3},
    {"capricorn2020", Drawing::Switched, "478x478", 3},
    {"capricorn2020", Drawing::Switched, "tall_520x900", 3},
    {"risingcap1989", Drawing::Dual, "478x478", 3},
    {"risingcap1989", Drawing::Dual, "tall_520x900", 3},
    {"mccap2020", Drawing::American, "600x400", 1},
    {"mccap2020", Drawing::European, "600x400", 2},
    {"mccap2020", Drawing::Dual, "first_800x600", 1},
    {"mccap2020", Drawing::Dual, "478x478", 6},
    {"mccap2020", Drawing::Dual, "tall_520x900", 5},
    {"mccap2020", Drawing::Switched, "478x478", 1},
    {"mccap2020", Drawing::Switched, "tall_520x900", 1},
};

int MostGivingWay(const char* chart, Drawing d, const QString& size)
{
    for (const GiveWayCap& cap : kGiveWayCaps)
        if (std::string(cap.chart) == chart && cap.drawing == d && QString::fromLatin1(cap.size) == size)
            return cap.most;
    return 0;
}

struct Outcome {
    QString name;
    Report report;
    TruthCounts truth;
    int gaveWay = 0;   // findings of columns with no room in their house
    int gaveWayPaired = 0;   // of those, in houses written with paired digits
    QString gaveWayText;   // those findings, as many as the summary shows
    QList<CrowdedHouse> crowded;   // the houses that may give way, and why
    // The column measures (order, leaders, lines down columns): counted
    // for every drawing, not yet held.
    ColumnReport columns;
    bool Clean() const { return report.Clean() && truth.Clean(); }
};

// Takes out of the report the findings that touch a text of a column whose
// house had no room for it (overlaps, lines through it): where the drawing
// gives way.
void SetAsideGivingWay(Outcome& o, const MeasuringSurface& s)
{
    QList<QRectF> crowded;
    QList<bool> paired;
    for (const wheels::DrawnColumn& d : wheels::Wheel().DrawnColumns)
        if (!d.fits && InCrowdedHouse(o.crowded, d))
            for (const QRectF& b : d.ink) {
                crowded.append(b);
                paired.append(d.pairedDigits);
            }
    // The crowded column's text with that ink: -1 for none, else 1 where
    // its house was written with paired digits.
    auto crowdedText = [&](int text) {
        if (text < 0)
            return -1;
        const QRectF& ink = s.texts[text].ink;
        for (int i = 0; i < crowded.size(); ++i) {
            const QRectF& b = crowded[i];
            if (std::abs(b.left() - ink.left()) < 0.01 && std::abs(b.top() - ink.top()) < 0.01 &&
                std::abs(b.width() - ink.width()) < 0.01 && std::abs(b.height() - ink.height()) < 0.01)
                return paired[i] ? 1 : 0;
        }
        return -1;
    };
    auto inCrowded = [&](int text) { return crowdedText(text) >= 0; };
    QList<Finding> kept;
    Report setAside;
    for (const Finding& f : o.report.findings) {
        const bool mine = f.kind == Finding::Overlap ? inCrowded(f.text) || inCrowded(f.other)
                          : f.kind == Finding::CrossesLine ? inCrowded(f.text)
                                                           : false;
        if (mine) {
            ++o.gaveWay;
            o.gaveWayPaired += crowdedText(f.text) == 1 || (f.kind == Finding::Overlap && crowdedText(f.other) == 1) ? 1 : 0;
            setAside.findings.append(f);
        } else {
            kept.append(f);
        }
    }
    o.report.findings = kept;
    o.gaveWay += o.truth.gaveWay;
    o.gaveWayPaired += o.truth.gaveWayPaired;
    if (!setAside.Clean())
        o.gaveWayText += setAside.Describe(s, 8);
    if (!o.truth.gaveWayLines.isEmpty())
        o.gaveWayText += o.truth.gaveWayLines.mid(0, 8).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The outcome's findings after its name, at most `limit` lines of each.
void Describe(Outcome& o, const MeasuringSurface& s, int limit)
{
    if (!o.report.Clean())
        o.name += QLatin1Char('\n') + o.report.Describe(s, limit);
    if (!o.truth.Clean()) {
        o.name += QStringLiteral("\n%1 columns in a wrong house, %2 without their leader, %3 pairs closer than a digit\n")
                      .arg(o.truth.wrongHouse)
                      .arg(o.truth.noLeader)
                      .arg(o.truth.digitsAcross);
        o.name += o.truth.lines.mid(0, limit).join(QLatin1Char('\n'));
    }
}

class WheelLegibility : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        int n = 0;
        chart = &legibility_test::Charts(&n)[GetParam()];
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        main = run->Start();
        core::State().CaptionPrefix = QStringLiteral("Kestrune - ");
        legibility_test::RequestChart(*run, *chart);
        ASSERT_TRUE(run->Item(QStringLiteral("mnuWheels"))->isVisible());
    }
    void TearDown() override
    {
        core::Config().ChartStyle = 0;
        run.reset();
    }

    QString Name(Drawing d, const QString& size) const
    {
        return QStringLiteral("wheel_%1_%2_%3").arg(QString::fromLatin1(chart->key), QString::fromLatin1(DrawingName(d)), size);
    }

    Outcome Screen(Drawing d, QSize client, const QString& sizeName, bool picture)
    {
        legibility_test::SetUpWheelDrawing(d);
        core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
        wheels::PreparePaint();
        QImage image(client, QImage::Format_RGB32);
        Outcome o{Name(d, sizeName), {}};
        {
            MeasuringSurface s(image);
            wheels::PaintWheel(s, wheels::WheelTarget::Screen);
            o.report = Check(s, WheelRules(s));
            o.crowded = HousesBeyondTheirRoom(s, false);
            o.truth = CheckTruth(s, kScreenTolerancePixels, o.crowded);
            o.columns = CheckColumns(WheelColumns(s), s);
            SetAsideGivingWay(o, s);
            if (picture || !o.Clean())
                MarkFindings(image, s, o.report).save(legibility_test::PictureDir() + QLatin1Char('/') + o.name + QStringLiteral(".png"));
            Describe(o, s, 12);
        }
        return o;
    }

    // A print into wheel.pdf in the folder, on the paper, within its
    // printable area.
    static void PrintToPdf(QPrinter& printer, const QTemporaryDir& dir, QPageSize::PageSizeId paper)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("wheel.pdf")));
        printer.setPageSize(QPageSize(paper));
        printer.setFullPage(false);
    }

    // A page that does not read is kept beside the pictures.
    void KeepUnreadablePage(const Outcome& o, const QTemporaryDir& dir, Drawing d, const QString& sizeName) const
    {
        const QString kept =
            legibility_test::PictureDir() + QLatin1Char('/') + Name(d, sizeName) + QStringLiteral(".pdf");
        QFile::remove(kept);
        if (!o.Clean())
            QFile::copy(dir.filePath(QStringLiteral("wheel.pdf")), kept);
    }

    Outcome FullPage(Drawing d, QPageSize::PageSizeId paper, const QString& sizeName)
    {
        legibility_test::SetUpWheelDrawing(d);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, dir, paper);
        // The part of the printable area the wheel's page takes, as the
        // window prints it.
        const QRectF printable(0, 0, printer.width(), printer.height());
        const double aspect = wheels::PrinterPageAspect();
        const QRectF area = printable.width() * aspect <= printable.height()
                                ? QRectF(0, 0, printable.width(), printable.width() * aspect)
                                : QRectF(0, 0, printable.height() / aspect, printable.height());
        wheels::PreparePaint();
        Outcome o{Name(d, sizeName), {}};
        MeasuringSurface s(printer, area);
        EXPECT_TRUE(s.IsActive());
        wheels::PaintWheel(s, wheels::WheelTarget::FullPage);
        Rules rules = WheelRules(s);
        o.report = Check(s, rules);
        o.crowded = HousesBeyondTheirRoom(s, true);
        o.truth = CheckTruth(s, rules.tolerance, o.crowded);
        o.columns = CheckColumns(WheelColumns(s), s);
        SetAsideGivingWay(o, s);
        Describe(o, s, 12);
        s.End();
        KeepUnreadablePage(o, dir, d, sizeName);
        return o;
    }

    // The half-page print: the picture of a maximized window on a 1280 x
    // 1024 screen (as large as the paper shows readably), drawn across the
    // page's width at the printer's resolution. Its texts are judged by the
    // size they come out on paper.
    Outcome HalfPage(Drawing d, QPageSize::PageSizeId paper, const QString& sizeName)
    {
        legibility_test::SetUpWheelDrawing(d);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, dir, paper);
        const QSize client = wheels::HalfPagePictureSize(QSizeF(printer.width() / double(printer.logicalDpiX()),
                                                                printer.height() / double(printer.logicalDpiY())),
                                                         QSize(1280, 1024 - 24));
        const QRectF area = wheels::HalfPageArea(QRectF(0, 0, printer.width(), printer.height()), client);
        core::Config().WheelScaleHalf = wheels::WheelScaleFor(client.width(), client.height());
        wheels::PreparePaint();
        Outcome o{Name(d, sizeName), {}};
        MeasuringSurface s(printer, area, client);
        EXPECT_TRUE(s.IsActive());
        wheels::PaintWheel(s, wheels::WheelTarget::HalfPage);
        // Printed points per point of the picture.
        const double k = (area.width() / printer.logicalDpiX()) / (client.width() / s.DeviceDpiX());
        Rules rules = WheelRules(s);
        rules.floorPoints = kPaperFloorPoints / k;
        rules.tolerance = kPaperTolerancePoints / k * s.PixelsPerPoint();
        o.report = Check(s, rules);
        o.crowded = HousesBeyondTheirRoom(s, false);
        o.truth = CheckTruth(s, rules.tolerance, o.crowded);
        o.columns = CheckColumns(WheelColumns(s), s);
        SetAsideGivingWay(o, s);
        o.name += QStringLiteral(" (printed at %1 of the picture's size)").arg(k, 0, 'f', 2);
        Describe(o, s, 12);
        s.End();
        KeepUnreadablePage(o, dir, d, sizeName);
        return o;
    }

    const ChartCase* chart = nullptr;
    std::unique_ptr<kestrune_test::MainWindowRun> run;
    Kestrune* main = nullptr;
};

TEST_P(WheelLegibility, EveryDrawingAtEverySizeReads)
{
    const QSize first = legibility_test::WheelFirstPlacementClient(QRect(0, 0, 1280, 1024));
    const QSize smallest = legibility_test::WheelFirstPlacementClient(std::nullopt);
    // The common screens' available areas (a 24-pixel panel at the top).
    const QSize fullHd = legibility_test::WheelFirstPlacementClient(QRect(0, 24, 1920, 1080 - 24));
    const QSize laptop = legibility_test::WheelFirstPlacementClient(QRect(0, 24, 1366, 768 - 24));
    const QSize wqhd = legibility_test::WheelFirstPlacementClient(QRect(0, 24, 2560, 1440 - 24));
    struct Size {
        QString name;
        QSize client;
        bool picture;
        bool singleOnly;
    };
    const QList<Size> sizes = {
        {QStringLiteral("first"), first, true, false},
        {QStringLiteral("first_800x600"), smallest, true, false},
        {QStringLiteral("first_1920x1080"), fullHd, true, false},
        {QStringLiteral("first_1366x768"), laptop, true, false},
        {QStringLiteral("first_2560x1440"), wqhd, false, false},
        {QStringLiteral("800x800"), QSize(800, 800), true, false},
        {QStringLiteral("478x478"), QSize(478, 478), true, false},
        {QStringLiteral("620x620"), QSize(620, 620), false, false},
        {QStringLiteral("706x706"), QSize(706, 706), false, false},
        {QStringLiteral("tall_520x900"), QSize(520, 900), false, false},
        {QStringLiteral("wide_1100x560"), QSize(1100, 560), false, false},
        {QStringLiteral("1024x768"), QSize(1024, 768), false, false},
        {QStringLiteral("600x400"), QSize(600, 400), false, true},
    };
    // Every case must be clean: every column in its house, no two texts
    // overlap, none crosses an inner circle or a line, leaves the window or
    // page or is written below the floor; a column moved off its degree has
    // its leader; columns keep a digit apart. Only a house shown too small
    // for its columns (HousesBeyondTheirRoom) may give way: its columns
    // stay in their house, written
    // tight at the floor, and what they touch is counted apart
    // (gave_way_<chart>.txt, each such house with its figures; a house
    // written with paired digits says so, and its findings are counted apart
    // again), never a wrong house, and no more of it than the drawing's
    // figure in kGiveWayCaps. Columns that touch anywhere else fail the
    // case.
    // Each case's findings are also counted in overlaps_<chart>.txt beside
    // the pictures; a case that fails writes its picture whatever its size.
    // The column measures of every case go to column_rules_<chart>.txt,
    // printed as well; they fail no case yet.
    QList<Outcome> failed;
    QString overlaps, gaveWay, columnRules;
    int cases = 0;
    auto judge = [&](const Outcome& o, Drawing d, const QString& size) {
        columnRules += QStringLiteral("%1: %2\n").arg(o.name.section(QLatin1Char('\n'), 0, 0), o.columns.Counts());
        EXPECT_LE(o.gaveWay, MostGivingWay(chart->key, d, size))
            << o.name.section(QLatin1Char('\n'), 0, 0).toStdString()
            << ": findings set apart as giving way (gave_way_" << chart->key << ".txt)";
        if (o.gaveWay > 0) {
            gaveWay += QStringLiteral("%1 findings of columns with no room in their house%3: %2\n")
                           .arg(o.gaveWay)
                           .arg(o.name.section(QLatin1Char('\n'), 0, 0))
                           .arg(o.gaveWayPaired > 0
                                    ? QStringLiteral(" (%1 in houses written with paired digits)").arg(o.gaveWayPaired)
                                    : QString());
            for (const CrowdedHouse& c : o.crowded)
                gaveWay += QStringLiteral("  %1\n").arg(c.why);
            for (const QString& line : o.gaveWayText.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                gaveWay += QStringLiteral("    %1\n").arg(line.trimmed());
        }
        if (!o.Clean()) {
            failed.append(o);
            overlaps += QStringLiteral("%1 overlaps, %2 across a circle, %3 across a line, %4 outside, %5 below the floor, "
                                       "%6 in a wrong house, %7 without a leader, %8 closer than a digit: %9\n")
                            .arg(o.report.Count(Finding::Overlap))
                            .arg(o.report.Count(Finding::CrossesCircle))
                            .arg(o.report.Count(Finding::CrossesLine))
                            .arg(o.report.Count(Finding::Outside))
                            .arg(o.report.Count(Finding::BelowFloor))
                            .arg(o.truth.wrongHouse)
                            .arg(o.truth.noLeader)
                            .arg(o.truth.digitsAcross)
                            .arg(o.name.section(QLatin1Char('\n'), 0, 0));
        }
    };
    for (Drawing d : {Drawing::American, Drawing::European, Drawing::Dual, Drawing::Switched}) {
        for (const Size& size : sizes) {
            if (size.singleOnly && !Single(d))
                continue;
            ++cases;
            judge(Screen(d, size.client, size.name, size.picture), d, size.name);
        }
        for (auto [paper, name] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::Letter, "Letter"}}) {
            ++cases;
            const QString full = QStringLiteral("full_%1").arg(QString::fromLatin1(name));
            judge(FullPage(d, paper, full), d, full);
            if (d == Drawing::American || d == Drawing::Dual) {
                ++cases;
                const QString half = QStringLiteral("half_%1").arg(QString::fromLatin1(name));
                judge(HalfPage(d, paper, half), d, half);
            }
        }
    }
    QFile summary(legibility_test::PictureDir() + QStringLiteral("/overlaps_%1.txt").arg(QString::fromLatin1(chart->key)));
    if (summary.open(QIODevice::WriteOnly | QIODevice::Truncate))
        summary.write(overlaps.toUtf8());
    QFile givingWay(legibility_test::PictureDir() + QStringLiteral("/gave_way_%1.txt").arg(QString::fromLatin1(chart->key)));
    if (givingWay.open(QIODevice::WriteOnly | QIODevice::Truncate))
        givingWay.write(gaveWay.toUtf8());
    QFile columnSummary(legibility_test::PictureDir() +
                        QStringLiteral("/column_rules_%1.txt").arg(QString::fromLatin1(chart->key)));
    if (columnSummary.open(QIODevice::WriteOnly | QIODevice::Truncate))
        columnSummary.write(columnRules.toUtf8());
    std::printf("%s:\n%s", qPrintable(columnSummary.fileName()), columnRules.toUtf8().constData());
    QString all;
    for (const Outcome& o : failed)
        all += o.name + QLatin1Char('\n');
    EXPECT_TRUE(failed.isEmpty()) << failed.size() << " of " << cases << " drawings do not read:\n" << all.toStdString();
}

// Both strips of the synastry window, at the window's width on screens 1280,
// 1024 and 800 pixels wide (85 % of the screen; its height is fixed).
TEST_P(WheelLegibility, SynastryStripsRead)
{
    const wheels::KestLineInputs in = legibility_test::SynastryInputs();
    QString all;
    for (int screenWidth : {1280, 1024, 800}) {
        const QSize client(int(screenWidth * 0.85), platform::TwipsToPixels(4000));
        QImage image(client, QImage::Format_RGB32);
        MeasuringSurface s(image);
        s.SetScaleTwips();
        const wheels::KestLineResult drawn = wheels::DrawKestLine(s, in);
        const Report r = Check(s);
        const QString name = QStringLiteral("kestline_%1_%2").arg(QString::fromLatin1(chart->key)).arg(client.width());
        if (screenWidth == 1280)
            MarkFindings(image, s, r).save(legibility_test::PictureDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!r.Clean())
            all += name + QLatin1Char('\n') + r.Describe(s, 12);
        // Each glyph within one and a half widths of Uranus's glyph of its
        // degree, found from the strip's ends (its first and last sign
        // ticks, 240 twips long), and tied to it by a grey tick where it
        // stands more than half its width off.
        s.SetFont(QStringLiteral("Kestro123"), core::Option(153));
        const double reach = 1.5 * s.TextWidth(QString(QChar(230))) * s.PixelsPerUnitX();
        for (auto [stripY, longitude, centre] :
             {std::tuple{600.0, &in.natalLongitude, &drawn.natalCentre}, std::tuple{3000.0, &in.secondLongitude, &drawn.secondCentre}}) {
            const double y = s.ToDevice(0, stripY).y();
            double left = 1e9, right = -1e9;
            for (const LineMark& l : s.lines) {
                if (std::abs(l.a.x() - l.b.x()) < 0.01 && std::abs(std::abs(l.a.y() - l.b.y()) - 240 * s.PixelsPerUnitY()) < 1 &&
                    std::abs((l.a.y() + l.b.y()) / 2 - y) < 1) {
                    left = std::min(left, l.a.x());
                    right = std::max(right, l.a.x());
                }
            }
            for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 16}) {
                const double degree = left + (right - left) * (*longitude)[size_t(p)] / 360;
                const double at = s.ToDevice((*centre)[size_t(p)], 0).x();
                if (std::abs(at - degree) > reach + 0.5)
                    all += QStringLiteral("%1: point %2 stands %3 px from its degree (at most %4)\n")
                               .arg(name)
                               .arg(p)
                               .arg(std::abs(at - degree), 0, 'f', 1)
                               .arg(reach, 0, 'f', 1);
                s.SetFontSize(core::Option(153));
                const double half = s.TextWidth(QString(QChar(p + 223))) * s.PixelsPerUnitX() / 2;
                if (std::abs(at - degree) <= half + 1)
                    continue;
                bool tick = false;
                for (const LineMark& l : s.lines) {
                    const bool grey = l.color.red() == l.color.green() && l.color.green() == l.color.blue() &&
                                      l.color.red() > 0 && l.color.red() < 255;
                    tick = tick || (grey && std::abs(l.a.x() - degree) < 1.5 && std::abs(l.a.y() - y) < 1.5);
                }
                if (!tick)
                    all += QStringLiteral("%1: point %2 is pushed off its degree with no tick to it\n").arg(name).arg(p);
            }
        }
    }
    EXPECT_TRUE(all.isEmpty()) << all.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, WheelLegibility, ::testing::Range(0, 7), [](const auto& info) {
    int n = 0;
    return std::string(legibility_test::Charts(&n)[info.param].key);
});

} // namespace
