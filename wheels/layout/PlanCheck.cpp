#include "wheels/layout/PlanCheck.h"

#include "platform/InkBoard.h"
#include "wheels/layout/ColumnShape.h"
#include "wheels/layout/Leaders.h"

#include <algorithm>
#include <cmath>

namespace wheels::layout {

namespace {

constexpr double kSlack = 0.5;   // rounding the plan's own sums may leave
// A text outside its ring or house, or on a text already drawn, weighs as
// much as a hundred columns too close: a house with no room squeezes its
// columns together before it lets one out.
constexpr int kGrave = 100;

// True when the box lies between the circles and the spokes, keeping half
// a digit from the spokes.
bool InsideHouse(const RingGeometry& ring, const HouseArc& arc, const QRectF& box)
{
    const auto [nearest, farthest] = platform::NearestAndFarthest(ring.centre, box);
    if (std::sqrt(nearest) < ring.inner + ring.margin - kSlack ||
        std::sqrt(farthest) > ring.outer - ring.margin + kSlack)
        return false;
    const double keep = ring.digit / 2 - kSlack;
    for (QPointF p : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const double t = OffsetInHouse(arc, AngleOf(ring.centre, p));
        if (t > arc.span)
            return false;
        const double rho = std::hypot(p.x() - ring.centre.x(), p.y() - ring.centre.y());
        auto fromSpoke = [&](double d) { return d >= 90 ? rho : rho * std::sin(d * M_PI / 180); };
        if (fromSpoke(t) < keep || fromSpoke(arc.span - t) < keep)
            return false;
    }
    return true;
}

bool LeaderTouches(const std::vector<QPointF>& leader, const QRectF& box)
{
    for (size_t i = 1; i < leader.size(); ++i)
        if (platform::SegmentCrossesBox(leader[i - 1], leader[i], box.adjusted(-1, -1, 1, 1)))
            return true;
    return false;
}

double Cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

} // namespace

double BoxGap(const QRectF& a, const QRectF& b)
{
    // Apart across or apart down, whichever is more.
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::max(dx, dy);
}

bool SegmentsMeet(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto onSegment = [](QPointF p, QPointF q, QPointF r) {
        return std::min(p.x(), q.x()) <= r.x() && r.x() <= std::max(p.x(), q.x()) && std::min(p.y(), q.y()) <= r.y() &&
               r.y() <= std::max(p.y(), q.y());
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

int CountFaults(const RingGeometry& ring, const HouseArc& arc, const std::vector<double>& own,
                const std::vector<PlannedColumn>& plan)
{
    int faults = 0;
    for (size_t i = 0; i < plan.size(); ++i) {
        const PlannedColumn& c = plan[i];
        for (const QRectF& box : c.boxes) {
            faults += InsideHouse(ring, arc, box) ? 0 : kGrave;
            for (const QRectF& o : ring.obstacles)
                faults += BoxGap(box, o) < 1 ? kGrave : 0;
            for (size_t j = i + 1; j < plan.size(); ++j)
                for (const QRectF& other : plan[j].boxes)
                    faults += BoxGap(box, other) < ring.digit - kSlack ? 1 : 0;
        }
        if (c.leader.empty() && NeedsLeader(ring, own[i], c))
            ++faults;
        for (size_t j = 0; j < plan.size(); ++j) {
            if (j == i)
                continue;
            for (const QRectF& other : plan[j].boxes)
                faults += LeaderTouches(c.leader, other) ? 1 : 0;
            // Leaders that cross. The ticks stand at the degrees and the
            // rest of a leader stays below them; two leaders from one
            // degree meet only where they start.
            for (size_t a = 2; j > i && a < c.leader.size(); ++a)
                for (size_t b = 2; b < plan[j].leader.size(); ++b) {
                    const QPointF p = c.leader[a - 1], q = plan[j].leader[b - 1];
                    if (a == 2 && b == 2 && std::hypot(p.x() - q.x(), p.y() - q.y()) < 0.5)
                        continue;
                    faults += SegmentsMeet(p, c.leader[a], q, plan[j].leader[b]) ? 1 : 0;
                }
        }
        for (const QRectF& o : ring.obstacles)
            faults += LeaderTouches(c.leader, o) ? 1 : 0;
        // Each row in the order of the degrees.
        for (size_t j = i + 1; j < plan.size(); ++j) {
            if (plan[j].row != c.row)
                continue;
            faults += OffsetInHouse(arc, plan[j].angle) + 1e-9 < OffsetInHouse(arc, c.angle) ? 1 : 0;
            break;
        }
    }
    return faults;
}

} // namespace wheels::layout
