#include "wheels/RingPaint.h"

#include "core/AngleMath.h"
#include "platform/Surface.h"
#include "wheels/RingGeometry.h"
#include "wheels/WheelState.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace wheels {

int SlotsPerHouseFromOptions(Ring ring, const OptionValues& o)
{
    return RingSlotsPerHouse(o[ring == Ring::Outer ? 167 : 168], ring);
}

void SetUpRing(WheelState& w, Ring ring, const OptionValues& o)
{
    LoadWheelOuterRingTables(w);
    LoadWheelInnerRingTables(w);
    w.SlotsPerHouse = SlotsPerHouseFromOptions(ring, o);
    w.SlotWidth = RingSlotWidth(w.SlotsPerHouse, ring);
    w.RingSectorStart = ring == Ring::Outer ? w.OuterSectorStart : w.InnerSectorStart;
    w.RingRadiusTable = ring == Ring::Outer ? w.OuterRadiusTable : w.InnerRadiusTable;
}

namespace {

// The leader of a column written outside its house: from the ring's outer
// circle at the column's own spot to its glyph's corner; nothing when that
// line would cross a text already written.
struct Leader {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<Leader> LeaderOf(const platform::Surface& s, const ColumnInput& home, const ColumnInput& written,
                               const RingPaintInput& in)
{
    if (!in.board || in.barrierRadii.isEmpty())
        return std::nullopt;
    const double rim = *std::max_element(in.barrierRadii.begin(), in.barrierRadii.end());
    const Leader l{rim * core::CosDeg(home.GlyphAngle), rim * core::SinDeg(home.GlyphAngle),
                   written.GlyphRadius * core::CosDeg(written.GlyphAngle),
                   written.GlyphRadius * core::SinDeg(written.GlyphAngle)};
    if (!in.board->ClearPath(s.ToDevice(l.x1, l.y1), s.ToDevice(l.x2, l.y2)))
        return std::nullopt;
    return l;
}

using Wedge = HouseSector;

double DeviceAngle(QPointF centre, QPointF p)
{
    return core::NormalizeDegrees(std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / M_PI);
}

// True when the whole box (grown by `gap`) lies between the wedge's spokes.
bool InWedge(const Wedge& wedge, const QRectF& box, double gap)
{
    const QRectF b = box.adjusted(-gap, -gap, gap, gap);
    for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
        if (!wedge.Holds(p))
            return false;
    }
    return true;
}

// The least turn about the centre (degrees, counter-clockwise) that brings
// every box, grown by `gap`, between the wedge's spokes; nothing where the
// boxes together are wider than the wedge.
std::optional<double> TurnIntoWedge(const Wedge& wedge, const QList<QRectF>& ink, double gap)
{
    const double half = wedge.span / 2;
    double lo = 1e9, hi = -1e9;
    for (const QRectF& box : ink) {
        if (box.isEmpty())
            continue;
        const QRectF b = box.adjusted(-gap, -gap, gap, gap);
        for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
            const double rel = core::NormalizeDegrees(DeviceAngle(wedge.centre, p) - wedge.start - half + 180) - 180;
            lo = std::min(lo, rel);
            hi = std::max(hi, rel);
        }
    }
    if (lo > hi)
        return 0.0;
    if (hi - lo > wedge.span - 0.1)
        return std::nullopt;
    if (hi > half)
        return half - hi - 0.05;
    if (lo < -half)
        return -half - lo + 0.05;
    return 0.0;
}

// The ink of each text of a plan, in the plan's order.
QList<QRectF> PlanInk(platform::Surface& s, const platform::InkBoard& board, const ColumnPlan& plan)
{
    QList<QRectF> out;
    for (const ColumnText& t : plan) {
        s.SetFontSize(t.size);
        s.SetFontBold(t.bold);
        out.append(board.InkAt(t.x, t.y, t.text));
    }
    return out;
}

// A column fits where every text's ink keeps `gap` pixels from what is on
// the board, is clear of the others of the column and lies wholly between
// the ring's circles (the first and last of `circles`, inner and outer) and,
// given a wedge, between its house's spokes.
bool PlanFits(platform::Surface& s, const platform::InkBoard& board, const ColumnPlan& plan,
              const QList<platform::InkBoard::Circle>& circles, double gap, const Wedge* wedge = nullptr,
              QList<QRectF>* ink = nullptr)
{
    const platform::InkBoard::Circle& inner = circles.first();
    const platform::InkBoard::Circle& outer = circles.last();
    // Each text is measured only once those before it are found clear;
    // the cheaper checks go first.
    QVarLengthArray<QRectF, 12> own;
    QVarLengthArray<QRectF, 12> boxes;
    auto clear = [&](const QRectF& box) {
        if (box.isEmpty())
            return true;
        if (!board.Inside(box) || !platform::BoxWithinRing(box, inner, outer) || !board.ClearOfCircles(box, circles) ||
            !board.ClearOfTextsBy(box, gap) || (wedge && (!board.ClearOfLines(box, 1) || !InWedge(*wedge, box, 1))))
            return false;
        for (const QRectF& b : own) {
            const QRectF shared = b.intersected(box);
            if (!shared.isEmpty())
                return false;
        }
        own.append(box);
        return true;
    };
    for (const ColumnText& t : plan) {
        s.SetFontSize(t.size);
        s.SetFontBold(t.bold);
        boxes.append(board.InkAt(t.x, t.y, t.text));
        if (!clear(boxes.last())) {
            // The surface's font as measuring the whole plan leaves it.
            s.SetFontSize(plan.back().size);
            s.SetFontBold(plan.back().bold);
            return false;
        }
    }
    if (ink)
        *ink = QList<QRectF>(boxes.begin(), boxes.end());
    return true;
}

// The house wedge of a column held to its house.
std::optional<Wedge> HouseWedge(const platform::InkBoard& board, const ColumnInput& column, const RingPaintInput& in)
{
    if (!in.holdToHouses || column.house < 1 || column.house > 12)
        return std::nullopt;
    const double a0 = in.spokeAngle[static_cast<size_t>(column.house)];
    const double a1 = in.spokeAngle[static_cast<size_t>(column.house + 1)];
    const double start = DrawnAngle(a0, in.spokeFactor);
    double span = core::NormalizeDegrees(DrawnAngle(a1, in.spokeFactor) - start);
    if (span == 0)
        span = 360;
    return HouseSector::Of(board.CircleAt(0, 0, 1).centre, start, span);
}

// Where a column's glyph stands from its own degree, and the leader it
// needs there: from its own degree on the ring's outer circle along the
// circle, a pixel and a half inside it (in the lane the columns leave
// there), to above the glyph, then down to its nearest edge, stopping a
// pixel and a half short of it. Nothing when the glyph stands within its
// own width of its degree.
std::optional<QList<QPointF>> LeaderFor(const platform::InkBoard& board, const QRectF& glyph, double ownAngle,
                                        double rim)
{
    if (glyph.isEmpty())
        return std::nullopt;
    const QPointF c = board.CircleAt(0, 0, 1).centre;
    const QPointF g = glyph.center();
    const double r = std::hypot(g.x() - c.x(), g.y() - c.y());
    const QPointF own(c.x() + r * core::CosDeg(ownAngle), c.y() - r * core::SinDeg(ownAngle));
    if (std::hypot(g.x() - own.x(), g.y() - own.y()) <= glyph.width())
        return std::nullopt;
    const double R = board.CircleAt(0, 0, rim).radius;
    auto onCircle = [&](double radius, double a) {
        return QPointF(c.x() + radius * core::CosDeg(a), c.y() - radius * core::SinDeg(a));
    };
    QList<QPointF> line{onCircle(R, ownAngle)};
    const double target = DeviceAngle(c, g);
    const double turn = core::NormalizeDegrees(target - ownAngle + 180) - 180;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / 2)));
    for (int k = 0; k <= steps; ++k)
        line.append(onCircle(R - 1.5, ownAngle + turn * k / steps));
    const QPointF from = line.last();
    const QPointF nearest(std::clamp(from.x(), glyph.left(), glyph.right()),
                          std::clamp(from.y(), glyph.top(), glyph.bottom()));
    const double d = std::hypot(nearest.x() - from.x(), nearest.y() - from.y());
    if (d > 3) {
        const double k = (d - 1.5) / d;
        line.append(QPointF(from.x() + k * (nearest.x() - from.x()), from.y() + k * (nearest.y() - from.y())));
    }
    return line;
}

// True when every part of the polyline keeps `gap` pixels from every text
// on the board and from the given boxes.
bool LeaderClear(const platform::InkBoard& board, const QList<QPointF>& line, const QList<QRectF>& own, double gap)
{
    for (int i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        const QList<QPair<QPointF, QPointF>> spans = board.ClearSpans(a, b, gap);
        if (spans.size() != 1 || spans.first().first != a || spans.first().second != b)
            return false;
        for (const QRectF& box : own) {
            if (!box.isEmpty() && platform::SegmentCrossesBox(a, b, box.adjusted(-gap, -gap, gap, gap)))
                return false;
        }
    }
    return true;
}

} // namespace

HouseSector HouseSector::Of(QPointF centre, double start, double span)
{
    HouseSector w;
    w.centre = centre;
    w.start = start;
    w.span = span;
    w.narrow = span < 179;
    w.startX = core::CosDeg(start);
    w.startY = core::SinDeg(start);
    w.endX = core::CosDeg(start + span);
    w.endY = core::SinDeg(start + span);
    return w;
}

bool HouseSector::Holds(QPointF p) const
{
    // In a narrow sector a point clearly to one side of a spoke is told by
    // the signs of two cross products; only a point within a hair of a
    // spoke (or of the centre) has its angle worked out, so that the answer
    // is always the angle's.
    if (narrow) {
        const double vx = p.x() - centre.x(), vy = centre.y() - p.y();
        const double length = std::sqrt(vx * vx + vy * vy);
        if (length > 1e-6) {
            const double fromStart = startX * vy - startY * vx;   // length x sin(angle - start)
            const double toEnd = vx * endY - vy * endX;           // length x sin(end - angle)
            const double hair = 1e-9 * length;
            if (fromStart > hair && toEnd > hair)
                return true;
            if (fromStart < -hair || toEnd < -hair)
                return false;
        }
    }
    return !(core::NormalizeDegrees(DeviceAngle(centre, p) - start) > span);
}

double OwnAngle(const ColumnInput& column, const RingPaintInput& in)
{
    const int h = column.house;
    if (h < 1 || h > 12)
        return column.GlyphAngle;
    const double a0 = in.spokeAngle[static_cast<size_t>(h)];
    double span = core::NormalizeDegrees(in.spokeAngle[static_cast<size_t>(h + 1)] - a0);
    if (span == 0)
        span = 360;
    const int e = CuspElementOfHouse(h);
    const double size = in.houseSize[static_cast<size_t>(e)];
    const double off = core::NormalizeDegrees(column.longitude - in.cusps[static_cast<size_t>(e)]);
    const double part = size > 0 ? std::clamp(off / size, 0.0, 1.0) : 0.5;
    // As far into the house's sector as the frame draws it.
    const double d0 = DrawnAngle(a0, in.spokeFactor);
    double drawnSpan = core::NormalizeDegrees(DrawnAngle(a0 + span, in.spokeFactor) - d0);
    if (drawnSpan == 0)
        drawnSpan = 360;
    return core::NormalizeDegrees(d0 + drawnSpan * part);
}

FittedColumn FitColumn(platform::Surface& s, WheelState& w, const ColumnInput& column, const RingPaintInput& in,
                       const OptionValues& o, double depth)
{
    FittedColumn out{column, false, false};
    if (!in.board)
        return out;
    const RingTables& tables = in.ring == Ring::Outer ? OuterRingTables() : InnerRingTables();
    QList<platform::InkBoard::Circle> circles;
    QList<double> radii = in.barrierRadii;
    std::sort(radii.begin(), radii.end());
    for (double r : radii)
        circles.append(in.board->CircleAt(0, 0, r));
    if (circles.isEmpty())
        return out;
    const std::optional<Wedge> wedge = HouseWedge(*in.board, column, in);
    const Wedge* house = wedge ? &*wedge : nullptr;
    auto at = [&](double dA, double dR) {
        ColumnInput c = column;
        if (dA != 0) {
            c.GlyphAngle = core::NormalizeDegrees(column.GlyphAngle + dA);
            c.GlyphRadius = RingRadiusAt(tables, c.GlyphAngle);
        }
        c.GlyphRadius += dR;
        return c;
    };
    const bool printer = in.target == WheelTarget::FullPage;
    // Neighbouring columns keep further apart than the symbols of one
    // column, so that each column reads as one: three pixels on screen,
    // a point on paper; held to their houses, a digit's width, so that no
    // number reads on into the next column's.
    double gap = printer ? s.DeviceDpiX() / 72.0 : 3.0;
    if (house) {
        const double full = WheelTextSize(s, printer, o[printer ? 85 : 75]);
        const double floorPoints = printer ? kPaperFloorPoints : kScreenFloorPoints;
        s.SetFontSize(column.textScale < 1 && full > floorPoints ? std::max(floorPoints, full * column.textScale)
                                                                  : full);
        s.SetFontBold(false);
        for (char digit : {'0', '2', '3', '4', '5', '6', '7', '8', '9'})
            gap = std::max(gap, s.TextInkBox(QString(QLatin1Char(digit))).width());
    }
    const double rim = radii.last();
    const double own = house ? OwnAngle(column, in) : column.GlyphAngle;
    // A spot serves when the column fits there and, where it needs one,
    // its leader runs clear of every other text (in a second look, broken
    // where a text stands in its way).
    bool cutLeaders = false;
    // Whether the column fits at a spot, and its ink there, as found by an
    // earlier look at the same spot.
    std::map<std::tuple<long long, long long, bool>, std::optional<QList<QRectF>>> looked;
    auto serves = [&](const ColumnInput& c, bool tight, FittedColumn& f) {
        const auto key = std::tuple{std::llround(c.GlyphAngle * 1000), std::llround(c.GlyphRadius * 1000), tight};
        auto seen = looked.find(key);
        if (seen == looked.end()) {
            QList<QRectF> found;
            std::optional<QList<QRectF>> fits;
            if (PlanFits(s, *in.board, PlanColumn(s, w, c, in.wheel, o, in.target, tight), circles, gap, house, &found))
                fits = found;
            seen = looked.emplace(key, fits).first;
        }
        if (!seen->second)
            return false;
        const QList<QRectF> ink = *seen->second;
        f = FittedColumn{c, tight, false, false};
        if (!house || ink.isEmpty())
            return true;
        if (const auto leader = LeaderFor(*in.board, ink.first(), own, rim)) {
            if (!LeaderClear(*in.board, *leader, ink.mid(1), 1)) {
                // Where a label on the circle stands in its way, the leader
                // may break under it, as long as it shows at the glyph and
                // crosses nothing of its own column.
                auto crossesOwn = [&] {
                    for (int i = 1; i < leader->size(); ++i)
                        for (const QRectF& box : ink.mid(1))
                            if (!box.isEmpty() &&
                                platform::SegmentCrossesBox((*leader)[i - 1], (*leader)[i], box.adjusted(-1, -1, 1, 1)))
                                return true;
                    return false;
                };
                if (!cutLeaders || leader->size() < 3 ||
                    !LeaderClear(*in.board, leader->mid(leader->size() - 2), ink.mid(1), 1) || crossesOwn())
                    return false;
                f.leaderCut = true;
            }
            f.leader = true;
            f.leaderLine = *leader;
        }
        return true;
    };
    if (FittedColumn f; !house && serves(column, false, f))
        return f;
    const double radiusFactor = printer ? 0.9875 : 1.0;
    // The point's glyph heads the column at its radius: a spot where the
    // glyph alone does not fit needs no plan of the whole column.
    const QString glyph = PlanetGlyphText(column.point, o[15]);
    const double fullGlyph = WheelTextSize(s, printer, o[printer ? 82 : 72]);
    const double floorPoints = printer ? kPaperFloorPoints : kScreenFloorPoints;
    const double glyphSize = column.textScale < 1 && fullGlyph > floorPoints
                                 ? std::max(floorPoints, fullGlyph * column.textScale)
                                 : fullGlyph;
    // The glyph's box at a spot, given the cosine and sine of the spot's
    // angle.
    auto glyphBoxAlong = [&](const ColumnInput& c, double cosA, double sinA) {
        s.SetFontSize(glyphSize);
        s.SetFontBold(false);
        const double r = c.GlyphRadius * radiusFactor;
        return in.board->InkAt(r * cosA, r * sinA, glyph);
    };
    auto glyphBox = [&](const ColumnInput& c) {
        return glyphBoxAlong(c, core::CosDeg(c.GlyphAngle), core::SinDeg(c.GlyphAngle));
    };
    auto glyphFitsAlong = [&](const ColumnInput& c, double cosA, double sinA) {
        const QRectF box = glyphBoxAlong(c, cosA, sinA);
        return box.isEmpty() || (in.board->Inside(box) && platform::BoxWithinRing(box, circles.first(), circles.last()) &&
                                 in.board->ClearOfCircles(box, circles) && in.board->ClearOfTextsBy(box, gap) &&
                                 (!house || InWedge(*house, box, 1)));
    };
    // Held to its house, a column leaves a lane between its glyph and the
    // ring's outer circle, so that the leader of a neighbour moved off its
    // degree can pass above it: the glyph's ink keeps three pixels (a point
    // on paper) inside the circle.
    double lane = 0;
    if (house) {
        const QRectF box = glyphBox(column);
        if (!box.isEmpty()) {
            const QPointF c = circles.last().centre;
            double farthest = 0;
            for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                farthest = std::max(farthest, std::hypot(p.x() - c.x(), p.y() - c.y()));
            const double room = printer ? s.DeviceDpiX() / 72.0 * 1.5 : 4.0;
            const double excess = farthest - (circles.last().radius - room);
            if (excess > 0)
                lane = -excess / s.PixelsPerUnitX();
        }
    }
    // At one angle: the column in full at each radius where its glyph
    // fits, then tight. Deep: further in, below the columns at the ring's
    // rim (a second row, for a house too crowded for one).
    // Whether the glyph is clear at the four spots of an angle, as found
    // by an earlier look at that angle: the board stays as it is while a
    // column looks, and the glyph's ink stays as it is while the surface's
    // font name does (only planning a column sets it).
    struct GlyphLook {
        int epoch = -1;
        bool clear[4] = {};
    };
    int nameEpoch = 0;
    QString lookedName = s.FontName();
    auto epochNow = [&] {
        if (s.FontName() != lookedName) {
            lookedName = s.FontName();
            ++nameEpoch;
        }
        return nameEpoch;
    };
    auto fitsAt = [&](double dA, bool deep = false, GlyphLook* look = nullptr) -> std::optional<FittedColumn> {
        ColumnInput c[4];
        bool glyphClear[4];
        bool any = false;
        const bool known = look && look->epoch == epochNow();
        const double shallow[4] = {0.0, -4.0, 4.0, -8.0};
        const double below[4] = {-16.0, -22.0, -28.0, -34.0};
        const double row[4] = {-depth, -depth - 3, -depth + 3, -depth - 6};
        const double* radial = depth > 0 ? row : deep ? below : shallow;
        // The four spots share their angle and the ring's radius there.
        double angle = column.GlyphAngle, radius = column.GlyphRadius;
        if (dA != 0) {
            angle = core::NormalizeDegrees(column.GlyphAngle + dA);
            radius = RingRadiusAt(tables, angle);
        }
        const double cosA = core::CosDeg(angle), sinA = core::SinDeg(angle);
        for (int i = 0; i < 4; ++i) {
            c[i] = column;
            c[i].GlyphAngle = angle;
            c[i].GlyphRadius = radius;
            c[i].GlyphRadius += radial[i] + lane;
            glyphClear[i] = known ? look->clear[i] : glyphFitsAlong(c[i], cosA, sinA);
            any = any || glyphClear[i];
        }
        if (look && !known) {
            look->epoch = nameEpoch;
            std::copy(glyphClear, glyphClear + 4, look->clear);
        }
        if (!any)
            return std::nullopt;
        for (bool tight : {false, true}) {
            if (depth != 0 && !tight)
                continue;
            for (int i = 0; i < 4; ++i) {
                FittedColumn f;
                if (glyphClear[i] && serves(c[i], tight, f)) {
                    f.moved = true;
                    return f;
                }
            }
        }
        return std::nullopt;
    };
    // Half degrees near the column's spot, whole degrees from 15 degrees
    // away, two degrees from 45: far spots differ little in how well they
    // serve, and each costs a plan.
    std::vector<double> offsets;
    for (double d = 0; d <= 180; d += d < 15 ? 0.5 : d < 45 ? 1 : 2)
        offsets.push_back(d);
    if (house) {
        // Held to its house: only spots whose glyph can lie between the
        // house's spokes, nearest the layout's spot first (or, where the
        // layout put it outside, nearest its own degree).
        const double span = house->span;
        const bool slotInside = InWedge(*house, glyphBox(column), 1);
        const double centre = slotInside ? 0 : core::NormalizeDegrees(own - column.GlyphAngle + 180) - 180;
        // Below the rim (a second row) only as a house's rows place it.
        // The second look goes over the same spots as the first.
        std::vector<GlyphLook> looks(2 * offsets.size());
        for (int look = 0; look < 2; ++look) {
            const bool deep = false;
            cutLeaders = look == 1;
            for (size_t j = 0; j < offsets.size(); ++j) {
                const double d = offsets[j];
                if (d > span + 8)
                    break;
                for (int side : {1, -1}) {
                    if (d == 0 && side < 0)
                        continue;
                    if (std::optional<FittedColumn> f = fitsAt(centre + side * d, deep, &looks[2 * j + (side < 0 ? 1 : 0)]))
                        return *f;
                }
            }
        }
        // No room: the nearest spot inside the house, tight.
        out.fits = false;
        out.tight = true;
        for (double d : offsets) {
            if (d > span + 8)
                break;
            for (int side : {1, -1}) {
                const ColumnInput c = at(centre + side * d, 0);
                if (!InWedge(*house, glyphBox(c), 1))
                    continue;
                bool whole = true;
                for (const QRectF& box : PlanInk(s, *in.board, PlanColumn(s, w, c, in.wheel, o, in.target, true)))
                    whole = whole && (box.isEmpty() || (InWedge(*house, box, 1) &&
                                                        platform::BoxWithinRing(box, circles.first(), circles.last())));
                if (whole) {
                    out.column = c;
                    out.moved = c.GlyphAngle != column.GlyphAngle;
                    const QList<QRectF> ink = PlanInk(s, *in.board, PlanColumn(s, w, c, in.wheel, o, in.target, true));
                    if (!ink.isEmpty())
                        if (const auto leader = LeaderFor(*in.board, ink.first(), own, rim)) {
                            out.leader = true;
                            out.leaderCut = true;
                            out.leaderLine = *leader;
                        }
                    return out;
                }
            }
        }
        // A house narrower than the column: its glyph's middle stays in it.
        for (double d : offsets) {
            if (d > span + 8)
                break;
            for (int side : {1, -1}) {
                const ColumnInput c = at(centre + side * d, 0);
                const QRectF g = glyphBox(c);
                if (!g.isEmpty() && InWedge(*house, QRectF(g.center(), QSizeF(0, 0)), 0)) {
                    out.column = c;
                    out.moved = c.GlyphAngle != column.GlyphAngle;
                    return out;
                }
            }
        }
        return out;
    }
    // A column first looks inside its own house's sector of the ring (the
    // American and dual wheels' houses are sectors of 30 degrees), and only
    // where the house has no room left round the rest of the ring.
    const bool sectors = !in.wheel.EuropeanSingle() && column.house >= 1 && column.house <= 12;
    const double sectorStart = sectors ? tables.SectorStart[static_cast<size_t>(column.house)] : 0;
    auto inHouse = [&](double angle) { return core::NormalizeDegrees(angle - sectorStart) < 30; };
    const bool houseFirst = sectors && inHouse(column.GlyphAngle);
    for (bool ownHouse : {true, false}) {
        if (ownHouse && !houseFirst)
            continue;
        for (double d : offsets) {
            for (int side : {1, -1}) {
                if (d == 0 && side < 0)
                    continue;
                const double dA = side * d;
                // The house's own spots were all tried in the first round.
                if (inHouse(column.GlyphAngle + dA) != ownHouse && (ownHouse || houseFirst))
                    continue;
                if (std::optional<FittedColumn> f = fitsAt(dA)) {
                    f->leftHouse = sectors && !inHouse(f->column.GlyphAngle);
                    return *f;
                }
            }
        }
    }
    return out;
}

namespace {

// Whether two boxes overlap, as QRectF::intersects tells it (an empty box
// overlaps nothing), worked out here in line.
inline bool Overlap(const QRectF& a, const QRectF& b)
{
    auto span = [](double at, double size) { return size < 0 ? std::pair{at + size, at} : std::pair{at, at + size}; };
    const auto [l1, r1] = span(a.x(), a.width());
    const auto [l2, r2] = span(b.x(), b.width());
    if (l1 == r1 || l2 == r2 || l1 >= r2 || l2 >= r1)
        return false;
    const auto [t1, b1] = span(a.y(), a.height());
    const auto [t2, b2] = span(b.y(), b.height());
    return !(t1 == b1 || t2 == b2 || t1 >= b2 || t2 >= b1);
}

// The corners of a box's distance from a point: nearest and farthest.
std::pair<double, double> RadialExtent(const QList<QRectF>& ink, QPointF centre)
{
    double nearest = 1e9, farthest = 0;
    for (const QRectF& b : ink) {
        if (b.isEmpty())
            continue;
        for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
            const double r = std::hypot(p.x() - centre.x(), p.y() - centre.y());
            nearest = std::min(nearest, r);
            farthest = std::max(farthest, r);
        }
    }
    return {nearest, farthest};
}

} // namespace

std::optional<std::vector<FittedColumn>> PackHouse(platform::Surface& s, WheelState& w,
                                                   const std::vector<ColumnInput>& columns, const RingPaintInput& in,
                                                   const OptionValues& o, int deep, double textScale, bool force,
                                                   PackStore* store, bool byInk)
{
    const int rows = deep > 0 ? 2 : 1;
    if (!in.board || columns.empty() || deep < 0 || 2 * deep > int(columns.size()) ||
        (!byInk && 2 * deep == int(columns.size())) || in.barrierRadii.isEmpty())
        return std::nullopt;
    platform::InkBoard& board = *in.board;
    const std::optional<Wedge> wedge = HouseWedge(board, columns.front(), in);
    if (!wedge)
        return std::nullopt;
    const bool printer = in.target == WheelTarget::FullPage;
    QList<double> radii = in.barrierRadii;
    std::sort(radii.begin(), radii.end());
    QList<platform::InkBoard::Circle> circles;
    for (double r : radii)
        circles.append(board.CircleAt(0, 0, r));
    const QPointF centre = circles.last().centre;
    const double outer = circles.last().radius, inner = circles.first().radius;
    const double lane = printer ? s.DeviceDpiX() / 72.0 * 1.5 : 4.0;
    const double kx = s.PixelsPerUnitX(), ky = std::fabs(s.PixelsPerUnitY());
    const double radiusFactor = printer ? 0.9875 : 1.0;
    // A digit's width between columns, as a single column keeps it.
    const double full = WheelTextSize(s, printer, o[printer ? 85 : 75]);
    const double floorPoints = printer ? kPaperFloorPoints : kScreenFloorPoints;
    s.SetFontSize(textScale < 1 && full > floorPoints ? std::max(floorPoints, full * textScale) : full);
    s.SetFontBold(false);
    double gap = printer ? s.DeviceDpiX() / 72.0 : 3.0;
    for (char digit : {'0', '2', '3', '4', '5', '6', '7', '8', '9'})
        gap = std::max(gap, s.TextInkBox(QString(QLatin1Char(digit))).width());

    // The columns in the order of their own degrees across the house.
    const int n = static_cast<int>(columns.size());
    std::vector<int> order(static_cast<size_t>(n));
    std::vector<double> own(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[size_t(i)] = i;
        own[size_t(i)] = OwnAngle(columns[size_t(i)], in);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return core::NormalizeDegrees(own[size_t(a)] - wedge->start) < core::NormalizeDegrees(own[size_t(b)] - wedge->start);
    });
    // The deeper row's columns stand between two of the first row's, the
    // second, fourth and so on of the house.
    std::vector<int> rowOf(static_cast<size_t>(n), 0);
    for (int k = 1; k < n; k += 2)
        rowOf[size_t(k)] = k / 2 < deep ? 1 : 0;
    // What the tries of these columns at this size share (kept in the
    // caller's store).
    PackStore local;
    PackStore::AtScale& shared = (store ? *store : local).byScale[textScale];
    // Each spot's plan and ink, worked out once: a column settling on its
    // spot is looked at there again and again, and the tries of a house
    // come back to the same spots. (Only the spot tells the plans of one
    // store apart: its columns share their size and way of writing.)
    auto planAt = [&](const ColumnInput& c) -> PackStore::Planned& {
        const auto key = std::tuple{c.point, c.longitude, c.GlyphAngle, c.GlyphRadius};
        auto it = shared.planned.find(key);
        if (it == shared.planned.end())
            it = shared.planned.emplace(key, PackStore::Planned{PlanColumn(s, w, c, in.wheel, o, in.target, true), {}, {}})
                     .first;
        return it->second;
    };
    auto columnPlan = [&](const ColumnInput& c) -> const ColumnPlan& { return planAt(c).plan; };
    auto plan = [&](const ColumnInput& c) {
        PackStore::Planned& p = planAt(c);
        if (!p.ink)
            p.ink = PlanInk(s, board, p.plan);
        return *p.ink;
    };
    // The column at a device angle, its glyph's corner at a distance in
    // pixels from the centre.
    auto atDevice = [&](const ColumnInput& base, double deviceAngle, double radius) {
        ColumnInput c = base;
        c.textScale = textScale;
        c.GlyphAngle = core::NormalizeDegrees(
            std::atan2(core::SinDeg(deviceAngle) / ky, core::CosDeg(deviceAngle) / kx) * 180.0 / M_PI);
        c.GlyphRadius = radius / std::hypot(kx * core::CosDeg(c.GlyphAngle), ky * core::SinDeg(c.GlyphAngle)) / radiusFactor;
        return c;
    };
    // The column's length along the radius and its width across, at the
    // house's middle.
    const double middle = wedge->start + wedge->span / 2;
    // Each row as long as its longest column (in the order of their own
    // degrees, neighbours in turn in the next row); rows keep a digit's
    // width apart along the radius, more where the house slants.
    const double rowGap = gap / std::max(std::fabs(core::CosDeg(middle)), std::fabs(core::SinDeg(middle))) + 1;
    // Each column's ink as it stands at the house's middle, in the order
    // of their degrees.
    // (The same for every try at this size.)
    std::vector<QList<QRectF>>* kept = &shared.probes;
    if (kept->size() < static_cast<size_t>(n)) {
        kept->assign(static_cast<size_t>(n), {});
        for (int k = 0; k < n; ++k)
            (*kept)[size_t(k)] = plan(atDevice(columns[size_t(order[size_t(k)])], middle, outer));
    }
    const std::vector<QList<QRectF>>& probes = *kept;
    // Each column's length along the radius, from its nearest ink to its farthest.
    std::vector<double> inkLength(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const std::pair<double, double> e = RadialExtent(probes[size_t(k)], centre);
        inkLength[size_t(k)] = e.second - e.first;
    }
    std::vector<double> rowLength(static_cast<size_t>(rows), 0);
    for (int k = 0; k < n; ++k)
        rowLength[size_t(rowOf[size_t(k)])] = std::max(rowLength[size_t(rowOf[size_t(k)])], inkLength[size_t(k)]);
    std::vector<double> rowEdge(static_cast<size_t>(rows), outer - lane);
    for (int r = 1; r < rows; ++r)
        rowEdge[size_t(r)] = rowEdge[size_t(r - 1)] - rowLength[size_t(r - 1)] - rowGap;
    const double length = rowLength[0];
    // Where each row ends toward the centre, where the house is narrowest.
    auto rowInner = [&](int row) { return std::max(1.0, rowEdge[size_t(row)] - rowLength[size_t(row)]); };
    auto rad = [](double pixels, double radius) { return pixels / radius * 180.0 / M_PI; };
    std::vector<double> place(static_cast<size_t>(n), 0);
    // Worked out from the ink: each column's farthest ink from the centre.
    std::vector<double> edgeOf;
    bool fullApart = false;   // spread by ink, a digit's width apart
    double slack = 0;
    bool staggered = false;
    if (byInk) {
        if (!(length > 0))
            return std::nullopt;
        // One row or two: each column turned as near the one before as
        // its measured ink lets it stand (a digit's width from every text
        // of the columns before it, across or along the radius), and a
        // deeper column's leader, dropping from the lane to its glyph
        // between the first row's columns, kept clear of them. The second
        // row stands below the first where the ring is deep enough, and
        // otherwise as deep as the ring lets it, staggered between the
        // first row's columns: their ends overlap along the radius where
        // the columns of the two rows stand side by side.
        // A column is written along its own direction from its glyph, which
        // turns with its angle (not quite along the radius): each column is
        // measured at five angles across the house, and at any angle stands
        // as the nearest of them, turned by what is left and moved along the
        // radius until its farthest ink is at its row's edge.
        constexpr int kLooks = 5;
        if (kept->size() < static_cast<size_t>(n * (1 + kLooks))) {
            kept->resize(static_cast<size_t>(n * (1 + kLooks)));
            for (int look = 0; look < kLooks; ++look) {
                const double a = wedge->start + wedge->span * (look + 0.5) / kLooks;
                for (int k = 0; k < n; ++k)
                    (*kept)[size_t(n * (1 + look) + k)] = plan(atDevice(columns[size_t(order[size_t(k)])], a, outer));
            }
        }
        struct Piece {
            double dx = 0, dy = 0, width = 0, height = 0;   // its middle from the glyph's
        };
        struct Shape {
            double angle = 0;   // of its glyph's middle
            std::vector<Piece> pieces;
        };
        std::vector<std::array<Shape, kLooks>> shapes(static_cast<size_t>(n));
        std::vector<double> nearest(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            for (int look = 0; look < kLooks; ++look) {
                const QList<QRectF>& ink = (*kept)[size_t(n * (1 + look) + k)];
                if (ink.isEmpty() || ink.first().isEmpty())
                    return std::nullopt;
                const QPointF g = ink.first().center();
                Shape& shape = shapes[size_t(k)][size_t(look)];
                shape.angle = DeviceAngle(centre, g);
                for (const QRectF& box : ink)
                    if (!box.isEmpty())
                        shape.pieces.push_back({box.center().x() - g.x(), box.center().y() - g.y(), box.width(), box.height()});
            }
            nearest[size_t(k)] = -inkLength[size_t(k)];   // from its farthest ink
        }
        using Boxes = QVarLengthArray<QRectF, 12>;
        // Column k's ink with its glyph's middle at a device angle, turned
        // there (worked out once for every depth tried at that angle) ...
        struct Turned {
            const Shape* shape = nullptr;
            double ux = 0, uy = 0, reach = 0;
            QVarLengthArray<QPointF, 12> offsets;
        };
        auto turnedAt = [&](int k, double angle) {
            const std::array<Shape, kLooks>& looks = shapes[size_t(k)];
            Turned out;
            out.shape = &looks[0];
            double nearestOff = std::fabs(core::NormalizeDegrees(looks[0].angle - angle + 180) - 180);
            for (const Shape& l : looks) {
                const double off = std::fabs(core::NormalizeDegrees(l.angle - angle + 180) - 180);
                if (off < nearestOff) {
                    out.shape = &l;
                    nearestOff = off;
                }
            }
            const double turn = angle - out.shape->angle;
            const double c = core::CosDeg(turn), sn = core::SinDeg(turn);
            out.ux = core::CosDeg(angle);
            out.uy = -core::SinDeg(angle);
            // Device y runs down: a turn counter-clockwise on the screen.
            out.reach = -1e9;
            for (const Piece& p : out.shape->pieces) {
                const QPointF v(c * p.dx + sn * p.dy, -sn * p.dx + c * p.dy);
                out.offsets.append(v);
                for (double sx : {-0.5, 0.5})
                    for (double sy : {-0.5, 0.5})
                        out.reach = std::max(out.reach, (v.x() + sx * p.width) * out.ux + (v.y() + sy * p.height) * out.uy);
            }
            return out;
        };
        // ... and its ink with its farthest ink `edge` pixels from the centre.
        auto boxesOf = [&](const Turned& turned, double edge) {
            const double r = edge - turned.reach;
            const QPointF g(centre.x() + r * turned.ux, centre.y() + r * turned.uy);
            Boxes out;
            for (int i = 0; i < turned.offsets.size(); ++i) {
                const Piece& p = turned.shape->pieces[size_t(i)];
                out.append(QRectF(g.x() + turned.offsets[i].x() - p.width / 2, g.y() + turned.offsets[i].y() - p.height / 2,
                                  p.width, p.height));
            }
            return out;
        };
        auto boxesAt = [&](int k, double angle, double edge) { return boxesOf(turnedAt(k, angle), edge); };
        // The drop of a deeper column's leader: from the lane above it to
        // its glyph (at the angle the column was turned to).
        auto dropOf = [&](const Turned& turned, const QRectF& glyph) {
            const QPointF from(centre.x() + (outer - 1.5) * turned.ux, centre.y() + (outer - 1.5) * turned.uy);
            return std::pair{from, QPointF(std::clamp(from.x(), glyph.left(), glyph.right()),
                                           std::clamp(from.y(), glyph.top(), glyph.bottom()))};
        };
        // (In pixels of the screen; on paper as many as make the same
        // length.)
        const double px = printer ? s.DeviceDpiX() / 96.0 : 1.0;
        double apart = gap + 0.25 * px;
        const double passing = 2.5 * px;
        // Whether column k's ink stands inside its house and ring, clear of
        // what the board holds (the cheap measures first).
        auto inWedge = [&](const Boxes& boxes) {
            for (const QRectF& b : boxes)
                if (!InWedge(*wedge, b, 1.5 * px) ||
                    !platform::BoxWithinRing(b.adjusted(-px, -px, px, px), circles.first(), circles.last()))
                    return false;
            for (const QRectF& b : boxes)
                if (!board.ClearOfTextsBy(b, gap + 0.25 * px) || !board.ClearOfCircles(b.adjusted(-px, -px, px, px), circles))
                    return false;
            return true;
        };
        std::vector<Boxes> standing(static_cast<size_t>(n));
        std::vector<std::optional<std::pair<QPointF, QPointF>>> drops(static_cast<size_t>(n));
        // The box round all of a column's boxes (a hair wider), to pass
        // over the columns that stand well away at one look.
        struct Extent {
            double left = 0, top = 0, right = 0, bottom = 0;
            QRectF Grown(double by) const
            {
                return QRectF(QPointF(left - by - 1e-6, top - by - 1e-6), QPointF(right + by + 1e-6, bottom + by + 1e-6));
            }
        };
        auto extentOf = [](const Boxes& boxes) {
            Extent e{1e18, 1e18, -1e18, -1e18};
            for (const QRectF& b : boxes) {
                e.left = std::min(e.left, b.left());
                e.top = std::min(e.top, b.top());
                e.right = std::max(e.right, b.right());
                e.bottom = std::max(e.bottom, b.bottom());
            }
            return e;
        };
        std::vector<Extent> standingExtent(static_cast<size_t>(n));
        auto clearAt = [&](int k, const Boxes& boxes, const std::optional<std::pair<QPointF, QPointF>>& drop) {
            const Extent mine = extentOf(boxes);
            for (int j = 0; j < k; ++j) {
                const Extent& theirs = standingExtent[size_t(j)];
                const bool near = mine.left < theirs.right + apart + 1e-6 && theirs.left - apart - 1e-6 < mine.right &&
                                  mine.top < theirs.bottom + apart + 1e-6 && theirs.top - apart - 1e-6 < mine.bottom;
                if (!near && !(drop && platform::SegmentCrossesBox(drop->first, drop->second, theirs.Grown(passing))) &&
                    !(drops[size_t(j)] &&
                      platform::SegmentCrossesBox(drops[size_t(j)]->first, drops[size_t(j)]->second, mine.Grown(passing))))
                    continue;
                for (const QRectF& a : standing[size_t(j)]) {
                    const QRectF grown = a.adjusted(-apart, -apart, apart, apart);
                    for (const QRectF& b : boxes)
                        if (Overlap(grown, b))
                            return false;
                    if (drop && platform::SegmentCrossesBox(drop->first, drop->second,
                                                            a.adjusted(-passing, -passing, passing, passing)))
                        return false;
                }
                if (drops[size_t(j)])
                    for (const QRectF& b : boxes)
                        if (platform::SegmentCrossesBox(drops[size_t(j)]->first, drops[size_t(j)]->second,
                                                        b.adjusted(-passing, -passing, passing, passing)))
                            return false;
            }
            return inWedge(boxes);
        };
        const double end = wedge->start + wedge->span;
        edgeOf.assign(static_cast<size_t>(n), 0.0);
        // Column k at an angle: at its row's edge, or a little deeper where
        // a text on the rim (a cusp label), a spoke or the column before is
        // in its way there.
        auto standAt = [&](int k, double a) {
            const int row = rowOf[size_t(k)];
            const double shift = rowEdge[size_t(row)];
            const Turned turned = turnedAt(k, a);
            for (double deeper : {0.0, 8.0, 16.0}) {
                const Boxes boxes = boxesOf(turned, shift - deeper * px);
                std::optional<std::pair<QPointF, QPointF>> drop;
                if (row > 0 || deeper > 0)
                    drop = dropOf(turned, boxes.first());
                if (clearAt(k, boxes, drop)) {
                    place[size_t(k)] = a;
                    edgeOf[size_t(k)] = shift - deeper * px;
                    standing[size_t(k)] = boxes;
                    standingExtent[size_t(k)] = extentOf(boxes);
                    drops[size_t(k)] = drop;
                    return true;
                }
            }
            return false;
        };
        int stuck = -1;   // the column a spread found no spot for
        // (From column `start` on: those before it already stand.)
        auto spread = [&](int start) {
            for (int k = start; k < n; ++k) {
                // In steps of a pixel and a half where the column ends
                // toward the centre, then back in steps of a third of a
                // pixel to the nearest spot that serves.
                const double fine = rad(0.35 * px, std::max(8.0, nearest[size_t(k)] + rowEdge[size_t(rowOf[size_t(k)])]));
                const double coarse = 4 * fine;
                const double from = k == 0 ? wedge->start : place[size_t(k - 1)];
                bool found = false;
                for (double a = from; a <= end && !found; a += coarse) {
                    if (!standAt(k, a))
                        continue;
                    found = true;
                    for (double b = a - fine; b > std::max(from, a - coarse) - 1e-9; b -= fine)
                        if (!standAt(k, b)) {
                            standAt(k, b + fine);
                            break;
                        }
                }
                if (!found) {
                    stuck = k;
                    return false;
                }
            }
            // The room the last column leaves before the house's end.
            const int last = n - 1;
            const double shift = edgeOf[size_t(last)];
            const double fine = rad(0.35 * px, std::max(8.0, nearest[size_t(last)] + shift));
            double to = place[size_t(last)];
            for (double step : {4 * fine, fine})
                while (to + step <= end && inWedge(boxesAt(last, to + step, shift)))
                    to += step;
            slack = to - place[size_t(last)];
            return true;
        };
        // Which columns stand in the second row: the second, fourth and so
        // on, or the first, third and so on (the first `deep` of them).
        // Where the second row's columns may end toward the rim: below the
        // first row, or staggered as deep as the ring lets it and a little
        // less deep.
        // Giving way, the columns as far apart as they can all stand: a
        // digit's width, or less.
        bool spreadOut = false;
        // (A spread tried before for these columns, giving way or not,
        // comes out as it did then: it is looked up. Each column's spot
        // depends only on the columns before it and on its own row: the
        // first column's on nothing else, every other's also on how far
        // apart they stand, and those of the columns up to the first in
        // the second row also on that row's edge. So a spread that found
        // no spot for a column fails as well for every other that shares
        // all that up to that column, and another that shares it up to
        // some column goes on from there.)
        // (Without the caller's store every spread is worked out afresh.)
        auto spreadOnce = [&]() {
            if (!store) {
                stuck = -1;
                return spread(0);
            }
            const double deeperEdge = rows > 1 ? rowEdge[1] : 0.0;
            // How many of the first columns stand as in the spread tried.
            auto alike = [&](const PackStore::Spread& tried, int upTo) {
                bool deeper = false;
                int k = 0;
                for (; k < upTo; ++k) {
                    deeper = deeper || rowOf[size_t(k)] == 1;
                    if (tried.rows[size_t(k)] != rowOf[size_t(k)] || (k > 0 && tried.apart != apart) ||
                        (deeper && tried.deeperEdge != deeperEdge))
                        break;
                }
                return k;
            };
            const PackStore::Spread* from = nullptr;
            int start = 0;
            for (const PackStore::Spread& tried : shared.spreads) {
                if (tried.rows.size() != rowOf.size())
                    continue;
                if (!tried.found && alike(tried, tried.settled + 1) == tried.settled + 1)
                    return false;
                const int same = alike(tried, tried.settled);
                if (tried.found && same == n) {
                    place = tried.place;
                    edgeOf = tried.edgeOf;
                    slack = tried.slack;
                    return true;
                }
                if (same > start) {
                    from = &tried;
                    start = same;
                }
            }
            for (int k = 0; k < start; ++k) {
                place[size_t(k)] = from->place[size_t(k)];
                edgeOf[size_t(k)] = from->edgeOf[size_t(k)];
                standing[size_t(k)].clear();
                for (const QRectF& b : from->standing[size_t(k)])
                    standing[size_t(k)].append(b);
                standingExtent[size_t(k)] = extentOf(standing[size_t(k)]);
                drops[size_t(k)] = from->drops[size_t(k)];
            }
            stuck = -1;
            const bool found = spread(start);
            PackStore::Spread tried{apart, deeperEdge, rowOf, found, found ? n : stuck, place, edgeOf, slack, {}, {}};
            for (int k = 0; k < tried.settled; ++k) {
                tried.standing.push_back(QList<QRectF>(standing[size_t(k)].begin(), standing[size_t(k)].end()));
                tried.drops.push_back(drops[size_t(k)]);
            }
            shared.spreads.push_back(std::move(tried));
            return found;
        };
        const std::vector<double> closer = force ? std::vector<double>{1.0, 0.6, 0.3} : std::vector<double>{1.0};
        for (double part : closer) {
            apart = part * gap + 0.25 * px;
            fullApart = part == 1.0;
            if (rows == 1) {
                if ((spreadOut = spreadOnce()))
                    break;
                continue;
            }
            for (int phase : {1, 0}) {
                int taken = 0;
                for (int k = 0; k < n; ++k) {
                    const bool second = k % 2 == phase && taken < deep;
                    rowOf[size_t(k)] = second ? 1 : 0;
                    taken += second ? 1 : 0;
                }
                if (taken < deep)
                    continue;
                std::fill(rowLength.begin(), rowLength.end(), 0.0);
                for (int k = 0; k < n; ++k) {
                    double& l = rowLength[size_t(rowOf[size_t(k)])];
                    l = std::max(l, inkLength[size_t(k)]);
                }
                rowEdge[1] = rowEdge[0] - rowLength[0] - rowGap;
                const double below = rowEdge[1], deepest = inner + 3 * px + rowLength[1];
                std::vector<double> edges;
                if (below - rowLength[1] >= inner + 1)
                    edges = {below, deepest};
                else
                    edges = {deepest, deepest + 6};
                // (Giving way, only the first.)
                if (force)
                    edges.resize(1);
                for (double e : edges) {
                    if (e > rowEdge[0] - rowGap && e != below)
                        continue;
                    rowEdge[1] = e;
                    if ((spreadOut = spreadOnce()))
                        break;
                }
                if (spreadOut)
                    break;
            }
            if (spreadOut)
                break;
        }
        if (!spreadOut)
            return std::nullopt;
        for (int k = 0; k < n; ++k)
            place[size_t(k)] += n == 1 ? slack / 2 : slack * k / (n - 1);
    } else {
        // Giving way where the ring is too shallow for two rows, the second
        // row stands as deep as the ring lets it, its columns reaching in
        // beside the first row's (staggered, not piled).
        if (force && rows == 2 && rowEdge[1] - rowLength[1] < inner + 1) {
            rowEdge[1] = inner + 1 + rowLength[1];
            staggered = rowEdge[0] - rowEdge[1] >= length / 3;
            if (!staggered)
                return std::nullopt;
        }
        if (!(length > 0) || rowEdge[size_t(rows - 1)] - rowLength[size_t(rows - 1)] < inner + 1)
            return std::nullopt;
        // Each column's ink across the radius, from its glyph's middle (pixels
        // counter-clockwise), as it stands at the house's middle.
        const double tangent = middle + 90;
        const double tx = core::CosDeg(tangent), ty = -core::SinDeg(tangent);   // device y runs down
        std::vector<double> lo(static_cast<size_t>(n)), hi(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            const QList<QRectF>& ink = probes[size_t(k)];
            const QPointF g = ink.value(0).center();
            double a = 1e9, b = -1e9;
            for (const QRectF& box : ink) {
                if (box.isEmpty())
                    continue;
                for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                    const double t = (p.x() - g.x()) * tx + (p.y() - g.y()) * ty;
                    a = std::min(a, t);
                    b = std::max(b, t);
                }
            }
            lo[size_t(k)] = a < b ? a : 0;
            hi[size_t(k)] = a < b ? b : 0;
        }
        // Across a slanting house a digit's width across or down takes more
        // room along the ring.
        const double across = gap / std::max(std::fabs(tx), std::fabs(ty)) + 1;
        // The columns' angles from the first one's, each as near the one
        // before as the room across allows: a digit's width from the one
        // before it in its own row, and room for a leader line to pass the
        // neighbours in the other rows.
        for (int k = 1; k < n; ++k) {
            double need = 0;
            for (int p = k - 1; p >= 0; --p) {
                if (rowOf[size_t(p)] == rowOf[size_t(k)]) {
                    need = place[size_t(p)] + rad(hi[size_t(p)] - lo[size_t(k)] + across, rowInner(rowOf[size_t(p)]));
                    break;
                }
            }
            // The deeper one's leader passes the other where that one ends.
            if (rowOf[size_t(k)] > rowOf[size_t(k - 1)])
                need = std::max(need, place[size_t(k - 1)] + rad(hi[size_t(k - 1)] + 3, rowInner(rowOf[size_t(k - 1)])));
            else if (rowOf[size_t(k)] < rowOf[size_t(k - 1)])
                need = std::max(need, place[size_t(k - 1)] + rad(-lo[size_t(k)] + 3, rowInner(rowOf[size_t(k)])));
            place[size_t(k)] = need;
        }
        const double before = rad(2.5 - lo[0], rowInner(0));
        const double after = rad(hi[size_t(n - 1)] + 2.5, rowInner(rowOf[size_t(n - 1)]));
        slack = wedge->span - before - after - place[size_t(n - 1)];
        if (slack < 0 && !force)
            return std::nullopt;
        // Given way: the columns drawn closer than they should stand, but in
        // the order of their degrees and all inside the house.
        const double room = wedge->span - before - after;
        const double squeeze = slack < 0 && place[size_t(n - 1)] > 0 ? std::max(0.0, room) / place[size_t(n - 1)] : 1;
        if (slack < 0) {
            for (double& a : place)
                a *= squeeze;
        }
        const double spare = std::max(0.0, slack);
        for (int k = 0; k < n; ++k)
            place[size_t(k)] = wedge->start + before + place[size_t(k)] + (n == 1 ? spare / 2 : spare * k / (n - 1));
        // Staggered rows reach in beside one another: every column its even
        // share of the house.
        if (staggered)
            for (int k = 0; k < n; ++k)
                place[size_t(k)] = wedge->start + before + std::max(0.0, room) * k / (n - 1);
    }
    const platform::InkBoard::Mark mark = board.Marked();
    // Giving way, the texts the house's columns keep off: those written
    // before them (labels, house numbers, the houses before), not each other.
    // (Only those that reach into the house's part of the ring.)
    QList<QRectF> around;
    if (force) {
        const double half = wedge->span / 2 + 2;
        for (int t = 0; t < mark.texts; ++t) {
            const QRectF& b = board.Texts()[t];
            const std::pair<double, double> e = RadialExtent({b}, centre);
            if (e.first > outer + 2 || e.second < inner - 2)
                continue;
            double lo = 1e9, hi = -1e9;
            for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
                const double rel = core::NormalizeDegrees(DeviceAngle(centre, p) - middle + 180) - 180;
                lo = std::min(lo, rel);
                hi = std::max(hi, rel);
            }
            if (b.contains(centre) || (hi >= -half && lo <= half && hi - lo < 180))
                around.append(b);
        }
    }
    std::vector<FittedColumn> out(static_cast<size_t>(n));
    const double rim = radii.last();
    for (int k = 0; k < n; ++k) {
        const int i = order[size_t(k)];
        const int row = rowOf[size_t(k)];
        const double angle = place[size_t(k)];
        // The row's outer edge along the radius; the column's glyph radius
        // moved until its farthest ink stands there.
        const double edge = byInk ? edgeOf[size_t(k)] : rowEdge[size_t(row)];
        // The column's glyph centred on its angle, its farthest ink at the
        // row's edge (or, where a label on the circle stands in the way, a
        // little deeper).
        double radius = edge, at = angle;
        ColumnInput c = atDevice(columns[size_t(i)], at, radius);
        auto settle = [&](double rowEdge, double aim) {
            for (int look = 0; look < 3; ++look) {
                // (Where the spot's ink reaches and where its glyph stands,
                // worked out once a spot.)
                PackStore::Planned& spot = planAt(c);
                if (!spot.reach) {
                    const QList<QRectF> ink = plan(c);
                    spot.reach = std::pair{RadialExtent(ink, centre).second,
                                           ink.isEmpty() || ink.first().isEmpty() ? std::optional<double>{}
                                                                                  : DeviceAngle(centre, ink.first().center())};
                }
                const double far = spot.reach->first;
                const double turn =
                    !spot.reach->second ? 0 : core::NormalizeDegrees(aim - *spot.reach->second + 180) - 180;
                if (std::fabs(far - rowEdge) < 0.25 && std::fabs(turn) < 0.05)
                    break;
                radius -= far - rowEdge;
                at += turn;
                c = atDevice(columns[size_t(i)], at, radius);
            }
        };
        settle(edge, angle);
        if (row == 0) {
            const ColumnInput atEdge = c;
            const double edgeRadius = radius, edgeAt = at;
            bool found = false;
            // A single row may go down the ring as far as its longest
            // column has room above the ring's inner circle and the row
            // still has room across where it ends toward the centre: in a
            // narrow house the cusp labels on the circle take the rim.
            // (Two rows worked out from their ink keep the first at the rim.)
            const double deepest =
                rows == 1 && !force && !byInk
                    ? std::max(2 * gap + 12, std::min(edge - length - inner - 1, rowInner(0) * slack / wedge->span))
                : force && !byInk ? 2 * gap + 12
                                  : 0;
            // (Giving way, in coarser steps: a house with no room tries
            // every column.)
            const double step = force ? 4 : 2;
            for (double deeper = 0; deeper <= deepest && !found; deeper += step) {
                if (deeper > 0)
                    settle(edge - deeper, angle);
                QList<QRectF> probeInk;
                found = PlanFits(s, board, columnPlan(c), circles, gap, &*wedge, &probeInk);
                // Where the house narrows below the labels, a column that
                // reaches over a spoke turns just far enough to lie between
                // the two.
                if (!found && rows == 1 && !force && deeper > 0) {
                    if (const std::optional<double> turn = TurnIntoWedge(*wedge, plan(c), 1); turn && *turn != 0) {
                        const ColumnInput unturned = c;
                        const double unturnedRadius = radius, unturnedAt = at;
                        settle(edge - deeper, angle + *turn);
                        found = PlanFits(s, board, columnPlan(c), circles, gap, &*wedge, &probeInk);
                        if (!found) {
                            c = unturned;
                            radius = unturnedRadius;
                            at = unturnedAt;
                        }
                    }
                }
            }
            if (!found) {
                c = atEdge;
                radius = edgeRadius;
                at = edgeAt;
            }
        }
        if (force && !byInk) {
            // Giving way, a column still stands wholly inside its house,
            // off the texts round it: one that reaches over a spoke or onto
            // a text there turns toward the house's middle. (Not off the
            // house's other columns: turning from them would pile the house
            // up in its middle.)
            auto over = [&] {
                for (const QRectF& box : plan(c)) {
                    if (box.isEmpty())
                        continue;
                    if (!InWedge(*wedge, box, 0.5))
                        return true;
                    const QRectF near = box.adjusted(-1, -1, 1, 1);
                    for (const QRectF& t : around)
                        if (t.intersects(near))
                            return true;
                }
                return false;
            };
            const double toMiddle = core::NormalizeDegrees(middle - angle + 180) - 180 > 0 ? 0.25 : -0.25;
            for (int turn = 0; turn < 24 && over(); ++turn) {
                at += toMiddle;
                c = atDevice(columns[size_t(i)], at, radius);
            }
        }
        QList<QRectF> kept;
        bool fits = PlanFits(s, board, columnPlan(c), circles, gap, &*wedge, &kept);
        // Two rows worked out from measured ink: where the column as written
        // misses by a hair, a small turn either way.
        if (!fits && byInk && fullApart) {
            const ColumnInput unturned = c;
            const double unturnedRadius = radius, unturnedAt = at;
            for (double turn : {0.25, -0.25, 0.5, -0.5, 1.0, -1.0}) {
                radius = unturnedRadius;
                at = unturnedAt;
                settle(edge, angle + turn);
                if ((fits = PlanFits(s, board, columnPlan(c), circles, gap, &*wedge,
                                     &kept)))
                    break;
            }
            if (!fits) {
                c = unturned;
                radius = unturnedRadius;
                at = unturnedAt;
            }
        }
        if (!fits && !force) {
            board.Rollback(mark);
            return std::nullopt;
        }
        if (!fits) {
            // Even giving way a column stays between the ring's circles and
            // its house's spokes.
            kept = plan(c);
            for (const QRectF& box : kept) {
                if (!box.isEmpty() && (!board.ClearOfCircles(box, circles) || !board.Inside(box) ||
                                       !platform::BoxWithinRing(box, circles.first(), circles.last()) ||
                                       !InWedge(*wedge, box, 0))) {
                    board.Rollback(mark);
                    return std::nullopt;
                }
            }
        }
        FittedColumn f{c, true, true, false, fits};
        if (!kept.isEmpty())
            if (const auto leader = LeaderFor(board, kept.first(), own[size_t(i)], rim)) {
                if (!LeaderClear(board, *leader, kept.mid(1), 1)) {
                    // Staggered, a deeper column's leader has to show all
                    // the way down between the columns it passes.
                    if (!force || (staggered && row > 0)) {
                        board.Rollback(mark);
                        return std::nullopt;
                    }
                    // Broken where a text stands on it.
                    f.leaderCut = true;
                    f.fits = false;
                }
                f.leader = true;
                f.leaderLine = *leader;
            }
        for (const QRectF& box : kept)
            board.Reserve(box);
        for (int j = 1; j < f.leaderLine.size(); ++j)
            board.AddLine(f.leaderLine[j - 1], f.leaderLine[j]);
        out[size_t(i)] = f;
    }
    board.Rollback(mark);
    return out;
}

namespace {

// The neutral colour of leader lines: dark grey.
constexpr int kLeaderColour = 8;

// Records a written column for the checks.
DrawnColumn Record(platform::Surface& s, const platform::InkBoard& board, const ColumnPlan& plan,
                   const FittedColumn& f, const ColumnInput& home, const RingPaintInput& in)
{
    DrawnColumn d;
    d.innerRing = in.ring == Ring::Inner;
    d.point = static_cast<int>(std::nearbyint(home.point));
    d.house = home.house;
    d.longitude = home.longitude;
    d.ownAngle = in.holdToHouses ? OwnAngle(home, in) : home.GlyphAngle;
    d.ink = PlanInk(s, board, plan);
    d.leader = f.leader;
    d.leaderLine = f.leaderLine;
    d.fits = f.fits;
    d.pairedDigits = f.column.pairedDigits;
    return d;
}

} // namespace

RingLayout PlaceRingGlyphs(platform::Surface& s, WheelState& w, const RingPaintInput& in, const OptionValues& o)
{
    SetUpRing(w, in.ring, o);
    RingInput ri;
    ri.ring = in.ring;
    ri.europeanSingle = in.wheel.EuropeanSingle();
    ri.SlotsPerHouse = w.SlotsPerHouse;
    ri.longitude = in.longitude;
    ri.houseText = in.houseText;
    ri.cusps = in.cusps;
    ri.houseSize = in.houseSize;
    ri.known = in.known;
    RingLayout l = LayOutRing(ri);

    w.HouseBodyCount = l.HouseBodyCount;
    w.SlotTaken.fill(0);
    std::copy(l.SlotTaken.begin(), l.SlotTaken.end(), w.SlotTaken.begin());
    std::fill(w.RingPlaced.begin(), w.RingPlaced.end(), 0);
    std::fill(w.RingAttachAngle.begin(), w.RingAttachAngle.end(), 0.0);
    w.LayoutHouse = 0;
    for (int p = 1; p <= core::kPointCount; ++p) {
        w.RingAttachAngle[static_cast<size_t>(p)] = l.RingAttachAngle[static_cast<size_t>(p)];
        w.RingPlaced[static_cast<size_t>(p)] = l.placed[static_cast<size_t>(p)] ? 1 : 0;
    }
    auto input = [&](const RingEntry& e) {
        ColumnInput c;
        c.longitude = e.longitude;
        c.point = e.point;
        c.house = e.house;
        c.GlyphAngle = e.GlyphAngle;
        c.GlyphRadius = e.GlyphRadius;
        c.retroFlags = in.retroFlags;
        return c;
    };
    // The columns of the placed entries first to last, with their entries' indices.
    auto placedColumns = [&](size_t first, size_t last) {
        std::pair<std::vector<ColumnInput>, std::vector<size_t>> out;
        for (size_t k = first; k <= last; ++k) {
            if (!l.entries[k].placed)
                continue;
            out.first.push_back(input(l.entries[k]));
            out.second.push_back(k);
        }
        return out;
    };
    auto fit = [&](const RingEntry& e, const ColumnInput& c, double depth = 0) {
        w.HouseOrdinal = e.ordinal;
        w.LayoutSlot = e.slot;
        w.CuspOffset = e.cuspOffset;
        return FitColumn(s, w, c, in, o, depth);
    };
    // A fitted column's ink and leader go on the board, for the columns
    // fitted after it to keep clear of.
    auto keepOnBoard = [&](const FittedColumn& f) {
        for (const QRectF& box : PlanInk(s, *in.board, PlanColumn(s, w, f.column, in.wheel, o, in.target, f.tight)))
            in.board->Reserve(box);
        for (int i = 1; i < f.leaderLine.size(); ++i)
            in.board->AddLine(f.leaderLine[i - 1], f.leaderLine[i]);
    };
    const auto misses = [](auto from, auto to) {
        return std::count_if(from, to, [](const FittedColumn& f) { return !f.fits; });
    };
    // Held to their houses, each house's columns are fitted together, in
    // smaller text where they do not all fit (the board keeps each try
    // only while the house is tried).
    const bool hold = in.board && in.holdToHouses;
    std::vector<FittedColumn> fitted(l.entries.size());
    const platform::InkBoard::Mark beforeHouses = in.board ? in.board->Marked() : platform::InkBoard::Mark{};
    if (hold) {
        const bool printer = in.target == WheelTarget::FullPage;
        const double fullGlyph = WheelTextSize(s, printer, o[printer ? 82 : 72]);
        const double fullText = WheelTextSize(s, printer, o[printer ? 85 : 75]);
        const double floorPoints = printer ? kPaperFloorPoints : kScreenFloorPoints;
        for (size_t first = 0; first < l.entries.size();) {
            size_t last = first;
            while (last + 1 < l.entries.size() && l.entries[last + 1].house == l.entries[first].house)
                ++last;
            // The sizes to try: each smaller scale that changes the glyph's
            // size, down to the floor.
            std::vector<double> scales;
            for (double scale : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) {
                const double glyphSize = fullGlyph > floorPoints ? std::max(floorPoints, fullGlyph * scale) : fullGlyph;
                const double before =
                    scales.empty() ? -1 : (fullGlyph > floorPoints ? std::max(floorPoints, fullGlyph * scales.back()) : fullGlyph);
                if (glyphSize != before)
                    scales.push_back(scale);
            }
            for (size_t t = 0; t < scales.size(); ++t) {
                const double scale = scales[t];
                const bool lastTry = t + 1 == scales.size();
                const platform::InkBoard::Mark mark = in.board->Marked();
                bool all = true;
                for (size_t k = first; k <= last; ++k) {
                    const RingEntry& e = l.entries[k];
                    if (!e.placed)
                        continue;
                    ColumnInput c = input(e);
                    c.textScale = scale;
                    fitted[k] = fit(e, c);
                    all = all && fitted[k].fits;
                    // A try at a larger size ends at its first column that
                    // finds no room.
                    if (!all && !lastTry)
                        break;
                    keepOnBoard(fitted[k]);
                }
                in.board->Rollback(mark);
                if (all)
                    break;
            }
            // Still no room: the house's columns spread evenly across it,
            // written tight, in one row and then in more where the ring is
            // deep enough, each in the largest text that lets all fit.
            // (What the house's tries below share, with its columns as
            // they are written first.)
            PackStore store;
            if (misses(fitted.begin() + first, fitted.begin() + last + 1) > 0) {
                const auto [columns, at] = placedColumns(first, last);
                bool packed = false;
                // First spread by the columns' widths; where that finds no
                // room, by their measured ink, one row and then two (the
                // second staggered between the first's where the ring is
                // too shallow for one below the other).
                for (bool byInk : {false, true}) {
                    for (int deep = 0; 2 * deep <= int(columns.size()) && !packed; ++deep) {
                        for (double scale : scales) {
                            if (auto p = PackHouse(s, w, columns, in, o, deep, scale, false, &store, byInk)) {
                                for (size_t i = 0; i < at.size(); ++i)
                                    fitted[at[i]] = (*p)[i];
                                packed = true;
                                break;
                            }
                        }
                    }
                }
            }
            // Still no room at the smallest size: the house's columns in two
            // rows, written tight, every second one below the others, each
            // row keeping its columns a digit apart.
            // (Only where the ring is deep enough for two tight columns.)
            auto twoRowsFit = [&] {
                const RingEntry& e = l.entries[first];
                ColumnInput c = input(e);
                c.textScale = 0.5;
                const auto [nearest, farthest] =
                    RadialExtent(PlanInk(s, *in.board, PlanColumn(s, w, c, in.wheel, o, in.target, true)),
                                 in.board->CircleAt(0, 0, 1).centre);
                QList<double> radii = in.barrierRadii;
                std::sort(radii.begin(), radii.end());
                const double depthPixels = radii.isEmpty() ? 0 : (radii.last() - radii.first()) * s.PixelsPerUnitX();
                return farthest > nearest && 2 * (farthest - nearest) + 10 < depthPixels;
            };
            if (misses(fitted.begin() + first, fitted.begin() + last + 1) > 0 && twoRowsFit()) {
                const double scale = 0.5;
                std::vector<FittedColumn> rows(last - first + 1);
                const platform::InkBoard::Mark mark = in.board->Marked();
                bool all = true;
                int k2 = 0;
                for (size_t k = first; k <= last; ++k) {
                    const RingEntry& e = l.entries[k];
                    if (!e.placed)
                        continue;
                    ColumnInput c = input(e);
                    c.textScale = scale;
                    double depth = -1;
                    if (k2++ % 2 == 1) {
                        // Below a tight column of the first row, by a digit.
                        const QList<QRectF> ink = PlanInk(s, *in.board, PlanColumn(s, w, c, in.wheel, o, in.target, true));
                        const QPointF centre = in.board->CircleAt(0, 0, 1).centre;
                        const auto [nearest, farthest] = RadialExtent(ink, centre);
                        depth = farthest > nearest ? (farthest - nearest + 6) / s.PixelsPerUnitX() : 30;
                    }
                    rows[k - first] = fit(e, c, depth);
                    all = all && rows[k - first].fits;
                    keepOnBoard(rows[k - first]);
                }
                in.board->Rollback(mark);
                if (all || misses(rows.begin(), rows.end()) < misses(fitted.begin() + first, fitted.begin() + last + 1))
                    std::copy(rows.begin(), rows.end(), fitted.begin() + first);
            }
            // No room at all: the house gives way, its columns spread as
            // evenly as they go across it at the floor, rather than piled
            // on one another at the nearest spots.
            if (misses(fitted.begin() + first, fitted.begin() + last + 1) > 0) {
                const auto [columns, at] = placedColumns(first, last);
                std::optional<std::vector<FittedColumn>> best;
                std::pair<long, long> bestCost;
                // The spread that reads best: the fewest pairs of columns
                // closer than a digit, of their texts on one another and of
                // texts a whole leader runs through, then the fewest
                // columns without room.
                s.SetFontSize(fullText > floorPoints ? std::max(floorPoints, fullText * scales.back()) : fullText);
                s.SetFontBold(false);
                const double digit = s.TextInkBox(QStringLiteral("8")).width();
                auto closePairs = [&](const std::vector<FittedColumn>& p) {
                    std::vector<QList<QRectF>> ink;
                    for (const FittedColumn& f : p)
                        ink.push_back(PlanInk(s, *in.board, PlanColumn(s, w, f.column, in.wheel, o, in.target, f.tight)));
                    long close = 0;
                    for (size_t a = 0; a < ink.size(); ++a)
                        for (size_t b = a + 1; b < ink.size(); ++b) {
                            bool near = false;
                            for (const QRectF& x : ink[a])
                                for (const QRectF& y : ink[b]) {
                                    if (x.isEmpty() || y.isEmpty())
                                        continue;
                                    near = near || x.adjusted(-digit, -digit, digit, digit).intersects(y);
                                    close += x.intersects(y) ? 1 : 0;
                                }
                            close += near ? 1 : 0;
                        }
                    // (A leader broken where texts stand is not drawn
                    // through them.)
                    for (size_t a = 0; a < p.size(); ++a) {
                        const QList<QPointF>& line = p[a].leaderLine;
                        if (p[a].leaderCut || line.size() < 2)
                            continue;
                        for (size_t b = 0; b < ink.size(); ++b)
                            for (const QRectF& y : ink[b]) {
                                if (b == a || y.isEmpty())
                                    continue;
                                for (int i = 1; i < line.size(); ++i)
                                    if (platform::SegmentCrossesBox(line[i - 1], line[i], y)) {
                                        ++close;
                                        break;
                                    }
                            }
                    }
                    return close;
                };
                for (bool byInk : {false, true}) {
                    for (int deep = 0; 2 * deep <= int(columns.size()); ++deep) {
                        // (By ink: one row, or two with all or all but one
                        // of the second, fourth and so on in the second.)
                        if (byInk && deep != 0 && deep + 1 < int(columns.size()) / 2)
                            continue;
                        if (auto p = PackHouse(s, w, columns, in, o, deep, scales.back(), true, &store, byInk)) {
                            const std::pair<long, long> cost{closePairs(*p), misses(p->begin(), p->end())};
                            if (!best || cost < bestCost) {
                                best = std::move(p);
                                bestCost = cost;
                            }
                        }
                    }
                }
                // Where that still leaves texts touching or columns closer
                // than a digit (or where the ring is too shallow for the
                // columns to be spread at all), every column of the house
                // written with its degrees and minutes as digit pairs across
                // it (shorter, so that it finds room where the ring is
                // shallow): first a spread that keeps everything clear, else
                // (four columns or more) the one that reads best; taken only
                // where it reads better.
                if (!best || bestCost.first > 0) {
                    std::vector<ColumnInput> paired = columns;
                    for (ColumnInput& c : paired)
                        c.pairedDigits = true;
                    PackStore pairedStore;
                    bool clear = false;
                    for (bool force : {false, true}) {
                        // (A house of fewer than four columns takes paired
                        // digits only where they clear it.)
                        if (force && paired.size() < 4)
                            break;
                        for (bool byInk : {false, true}) {
                            for (int deep = 0; 2 * deep <= int(paired.size()) && !clear; ++deep) {
                                // (By ink, as above: one row, or two with all or
                                // all but one of every second column in the
                                // second.)
                                if (byInk && deep != 0 && deep + 1 < int(paired.size()) / 2)
                                    continue;
                                auto p = PackHouse(s, w, paired, in, o, deep, scales.back(), force, &pairedStore, byInk);
                                if (!p)
                                    continue;
                                const std::pair<long, long> cost{closePairs(*p), misses(p->begin(), p->end())};
                                clear = cost.first == 0 && cost.second == 0;
                                if (!best || cost < bestCost) {
                                    best = std::move(p);
                                    bestCost = cost;
                                }
                            }
                        }
                        if (clear)
                            break;
                    }
                }
                if (best && !at.empty()) {
                    for (size_t i = 0; i < at.size(); ++i)
                        fitted[at[i]] = (*best)[i];
                }
            }
            // The houses after this one keep clear of its columns and their
            // leaders as they will be drawn.
            for (size_t k = first; k <= last; ++k)
                if (l.entries[k].placed)
                    keepOnBoard(fitted[k]);
            first = last + 1;
        }
        // What the houses reserved comes off: the drawing below writes it.
        in.board->Rollback(beforeHouses);
    }
    std::vector<FittedColumn> leaders;
    for (size_t k = 0; k < l.entries.size(); ++k) {
        RingEntry& e = l.entries[k];
        if (!e.placed)
            continue;
        w.HouseOrdinal = e.ordinal;
        w.LayoutSlot = e.slot;
        w.CuspOffset = e.cuspOffset;
        const ColumnInput c = input(e);
        FittedColumn f = hold ? fitted[k] : FitColumn(s, w, c, in, o);
        if (f.moved) {
            // The aspect lines meet the column where it is written.
            e.GlyphAngle = f.column.GlyphAngle;
            e.GlyphRadius = f.column.GlyphRadius;
            e.attachAngle = f.column.GlyphAngle + AttachAngleNudge(in.ring, f.column.GlyphAngle);
            l.RingAttachAngle[static_cast<size_t>(e.point)] = e.attachAngle;
            w.RingAttachAngle[static_cast<size_t>(e.point)] = e.attachAngle;
        }
        const std::optional<Leader> leader = !hold && f.leftHouse ? LeaderOf(s, c, f.column, in) : std::nullopt;
        const ColumnPlan plan = PlanColumn(s, w, f.column, in.wheel, o, in.target, f.tight);
        DrawColumnPlan(s, plan, in.target);
        if (leader) {
            const int glyphColour = in.target == WheelTarget::FullPage ? 107 : 92;
            s.Line(leader->x1, leader->y1, leader->x2, leader->y2,
                   platform::PaletteColor(o[static_cast<size_t>(glyphColour)]));
        }
        if (hold && f.leader && f.leaderLine.size() >= 2) {
            // The leader ends a pixel and a half short of the glyph as
            // written.
            const QList<QRectF> ink = PlanInk(s, *in.board, plan);
            if (!ink.isEmpty() && !ink.first().isEmpty()) {
                const QRectF& g = ink.first();
                const QPointF from = f.leaderLine[f.leaderLine.size() - 2];
                const QPointF nearest(std::clamp(from.x(), g.left(), g.right()), std::clamp(from.y(), g.top(), g.bottom()));
                const double d = std::hypot(nearest.x() - from.x(), nearest.y() - from.y());
                if (d > 2)
                    f.leaderLine.last() = from + (nearest - from) * ((d - 1.5) / d);
                else
                    f.leaderLine.removeLast();
            }
            leaders.push_back(f);
        }
        if (in.board)
            w.DrawnColumns.push_back(Record(s, *in.board, plan, f, c, in));
        w.HouseOrdinal = e.ordinal + 1;
    }
    // The leaders, once every column of the ring is written, so that one
    // broken where texts stand on its way breaks round all of them.
    for (const FittedColumn& f : leaders) {
        for (int i = 1; i < f.leaderLine.size(); ++i) {
            QList<QPair<QPointF, QPointF>> parts{{f.leaderLine[i - 1], f.leaderLine[i]}};
            if (f.leaderCut)
                parts = in.board->ClearSpans(f.leaderLine[i - 1], f.leaderLine[i], 1.0);
            for (const auto& [p, q] : parts) {
                const QPointF a = FromDevice(s, p), b = FromDevice(s, q);
                s.Line(a.x(), a.y(), b.x(), b.y(), platform::PaletteColor(kLeaderColour));
            }
            in.board->AddLine(f.leaderLine[i - 1], f.leaderLine[i]);
        }
    }
    return l;
}

void PlaceTestRingGlyphs(platform::Surface& s, WheelState& w, Ring ring, const ColumnWheel& wheel,
                         const QString& retroFlags, WheelTarget target, const OptionValues& o,
                         const UnitRandom& random)
{
    SetUpRing(w, ring, o);
    for (const TestRingColumn& t : LayOutTestRing(ring, w.SlotsPerHouse, random)) {
        ColumnInput c;
        c.longitude = t.longitude;
        c.point = t.point;
        c.house = t.house;
        c.GlyphAngle = t.GlyphAngle;
        c.GlyphRadius = t.GlyphRadius;
        c.retroFlags = retroFlags;
        DrawColumn(target, s, w, c, wheel, o);
    }
}

} // namespace wheels
