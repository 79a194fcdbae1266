#include "platform/InkBoard.h"

#include "platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace platform {

InkBoard::InkBoard(Surface& surface, double gapPixels) : surface_(surface), kept_(surface.InkLog()), gap_(gapPixels)
{
    surface_.SetInkLog(&log_);
}

InkBoard::~InkBoard()
{
    surface_.SetInkLog(kept_);
    if (kept_)
        kept_->append(log_);
}

InkBoard::Circle InkBoard::CircleAt(double cx, double cy, double radius) const
{
    return {surface_.ToDevice(cx, cy), std::fabs(radius) * surface_.PixelsPerUnitX()};
}

QRectF InkBoard::InkAt(double x, double y, const QString& text) const
{
    const QRectF ink = surface_.TextInkBox(text);
    return ink.isEmpty() ? ink : ink.translated(surface_.ToDevice(x, y));
}

bool InkBoard::ClearOfTextsBy(const QRectF& box, double gap, int from) const
{
    if (box.isEmpty())
        return true;
    for (int i = std::max(0, from); i < log_.size(); ++i) {
        const QRectF& b = log_[i];
        const double across = std::min(box.right(), b.right()) - std::max(box.left(), b.left());
        const double down = std::min(box.bottom(), b.bottom()) - std::max(box.top(), b.top());
        if (across > -gap && down > -gap)
            return false;
    }
    return true;
}

bool InkBoard::ClearOfCircles(const QRectF& box, const QList<Circle>& circles) const
{
    if (box.isEmpty())
        return true;
    for (const Circle& c : circles) {
        if (CircleCrossesBox(c, box.adjusted(-gap_ / 2, -gap_ / 2, gap_ / 2, gap_ / 2)))
            return false;
    }
    return true;
}

bool InkBoard::Inside(const QRectF& box) const
{
    if (box.isEmpty())
        return true;
    const QSizeF d = surface_.DeviceSize();
    return box.left() >= gap_ && box.top() >= gap_ && box.right() <= d.width() - gap_ &&
           box.bottom() <= d.height() - gap_;
}

std::optional<QPointF> InkBoard::NearestClearShift(const QList<QRectF>& boxes, int reach, double step) const
{
    auto clearAt = [&](double dx, double dy) {
        for (const QRectF& b : boxes) {
            const QRectF m = b.translated(dx, dy);
            if (!Inside(m) || !ClearOfTexts(m))
                return false;
        }
        return true;
    };
    if (clearAt(0, 0))
        return QPointF(0, 0);
    for (int r = 1; r <= reach; ++r) {
        const int n = 8 * r;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const QPointF shift(r * step * std::cos(a), r * step * std::sin(a));
            if (clearAt(shift.x(), shift.y()))
                return shift;
        }
    }
    return std::nullopt;
}

bool InkBoard::ClearPath(QPointF a, QPointF b) const
{
    for (const QRectF& box : log_) {
        if (SegmentCrossesBox(a, b, box))
            return false;
    }
    return true;
}

bool SegmentCrossesBox(QPointF a, QPointF b, const QRectF& box)
{
    // Liang-Barsky: whether any part of the segment lies in the box.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return t0 < t1;
}

bool CircleCrossesBox(const InkBoard::Circle& c, const QRectF& b)
{
    const double nx = std::clamp(c.centre.x(), b.left(), b.right());
    const double ny = std::clamp(c.centre.y(), b.top(), b.bottom());
    const double nearest = std::hypot(nx - c.centre.x(), ny - c.centre.y());
    const double fx = std::max(std::fabs(b.left() - c.centre.x()), std::fabs(b.right() - c.centre.x()));
    const double fy = std::max(std::fabs(b.top() - c.centre.y()), std::fabs(b.bottom() - c.centre.y()));
    return nearest < c.radius && c.radius < std::hypot(fx, fy);
}

bool BoxWithinRing(const QRectF& b, const InkBoard::Circle& inner, const InkBoard::Circle& outer)
{
    const QPointF c = outer.centre;
    const double nx = std::clamp(c.x(), b.left(), b.right());
    const double ny = std::clamp(c.y(), b.top(), b.bottom());
    const double fx = std::max(std::fabs(b.left() - c.x()), std::fabs(b.right() - c.x()));
    const double fy = std::max(std::fabs(b.top() - c.y()), std::fabs(b.bottom() - c.y()));
    return std::hypot(nx - c.x(), ny - c.y()) >= inner.radius && std::hypot(fx, fy) <= outer.radius;
}

} // namespace platform
