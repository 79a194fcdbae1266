#include "wheels/layout/ColumnShape.h"

#include <algorithm>
#include <cmath>

namespace wheels::layout {

namespace {

double RadiansOf(double degrees) { return degrees * M_PI / 180.0; }

// An upright box's extent along the radius at this angle, and across it.
double AlongRadius(const TextInk& t, double angle)
{
    return std::fabs(t.width * std::cos(RadiansOf(angle))) + std::fabs(t.height * std::sin(RadiansOf(angle)));
}
double AcrossRadius(const TextInk& t, double angle)
{
    return std::fabs(t.width * std::sin(RadiansOf(angle))) + std::fabs(t.height * std::cos(RadiansOf(angle)));
}

} // namespace

QPointF OnRing(QPointF centre, double angle, double radius)
{
    return QPointF(centre.x() + radius * std::cos(RadiansOf(angle)), centre.y() - radius * std::sin(RadiansOf(angle)));
}

double AngleOf(QPointF centre, QPointF p)
{
    const double a = std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / M_PI;
    return a < 0 ? a + 360 : a;
}

double OffsetInHouse(const HouseArc& arc, double angle)
{
    const double t = std::fmod(angle - arc.start, 360.0);
    return t < 0 ? t + 360 : t;
}

double OffsetIntoHouse(const HouseArc& arc, double angle)
{
    const double t = OffsetInHouse(arc, angle);
    if (t <= arc.span)
        return t;
    return t - arc.span < 360 - t ? arc.span : 0.0;
}

namespace {

// The radius of each text's middle with the column's outer end at `top`:
// the first text's reach along the radius below the end, then each next
// one as close as keeps the two upright boxes `gap` apart across or down.
std::vector<double> Middles(const ColumnInk& ink, double angle, double top, double gap)
{
    std::vector<double> r;
    const double ux = std::fabs(std::cos(RadiansOf(angle))), uy = std::fabs(std::sin(RadiansOf(angle)));
    for (size_t i = 0; i < ink.size(); ++i) {
        if (i == 0) {
            r.push_back(top - AlongRadius(ink[0], angle) / 2);
            continue;
        }
        const double across = ux > 1e-9 ? ((ink[i - 1].width + ink[i].width) / 2 + gap) / ux : 1e300;
        const double down = uy > 1e-9 ? ((ink[i - 1].height + ink[i].height) / 2 + gap) / uy : 1e300;
        r.push_back(r.back() - std::min(across, down));
    }
    return r;
}

} // namespace

std::vector<QRectF> StackColumn(QPointF centre, const ColumnInk& ink, double angle, double top, double gap)
{
    std::vector<QRectF> boxes;
    const std::vector<double> r = Middles(ink, angle, top, gap);
    for (size_t i = 0; i < ink.size(); ++i) {
        const QPointF mid = OnRing(centre, angle, r[i]);
        boxes.emplace_back(mid.x() - ink[i].width / 2, mid.y() - ink[i].height / 2, ink[i].width, ink[i].height);
    }
    return boxes;
}

double ColumnLength(const ColumnInk& ink, double angle, double gap)
{
    if (ink.empty())
        return 0;
    return Middles(ink, angle, 0, gap).back() * -1 + AlongRadius(ink.back(), angle) / 2;
}

double HalfAngleOf(const ColumnInk& ink, double angle, double top, double gap)
{
    // A text's box lies inside the rectangle of its extents along and
    // across the radius; that rectangle is widest, seen from the centre, at
    // its inner corners.
    double half = 0;
    const std::vector<double> r = Middles(ink, angle, top, gap);
    for (size_t i = 0; i < ink.size(); ++i) {
        const double near = std::max(1.0, r[i] - AlongRadius(ink[i], angle) / 2);
        half = std::max(half, std::atan2(AcrossRadius(ink[i], angle) / 2, near) * 180.0 / M_PI);
    }
    return half;
}

double LeastApart(QPointF centre, const ColumnInk& a, double topA, const ColumnInk& b, double topB, double angle,
                  double gap, double room)
{
    const std::vector<QRectF> first = StackColumn(centre, a, angle, topA, gap);
    auto clear = [&](double turn) {
        for (const QRectF& q : StackColumn(centre, b, angle + turn, topB, gap))
            for (const QRectF& p : first) {
                const double dx = std::max({0.0, p.left() - q.right(), q.left() - p.right()});
                const double dy = std::max({0.0, p.top() - q.bottom(), q.top() - p.bottom()});
                if (std::max(dx, dy) < room)
                    return false;
            }
        return true;
    };
    // Far enough by the widths alone, then halved down to a hundredth of
    // a degree.
    double inner = std::max(1.0, std::min(topA - ColumnLength(a, angle, gap), topB - ColumnLength(b, angle, gap)));
    double high = HalfAngleOf(a, angle, topA, gap) + HalfAngleOf(b, angle, topB, gap) + room / inner * 180 / M_PI;
    for (int k = 0; k < 4 && !clear(high); ++k)
        high *= 1.5;
    double low = 0;
    while (high - low > 0.01) {
        const double mid = (low + high) / 2;
        (clear(mid) ? high : low) = mid;
    }
    return high;
}

} // namespace wheels::layout
