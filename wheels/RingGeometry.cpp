/*
 * Works out angles and points as a stretched ring shows them, without drawing anything.
 */
#include "wheels/RingGeometry.h"

#include "core/AngleMath.h"
#include "platform/Surface.h"

#include <QSizeF>
#include <cmath>

namespace wheels {

double DrawnAngle(double a, double factor)
{
    // With factor 0.5, a spoke at 45 degrees comes out at about 26.6.
    return core::NormalizeDegrees(std::atan2(factor * core::SinDeg(a), core::CosDeg(a)) * 180.0 / M_PI);
}

QPointF FromDevice(const platform::Surface& s, QPointF p)
{
    const QSizeF d = s.DeviceSize();
    return QPointF(s.ScaleLeft() + p.x() / d.width() * s.ScaleWidth(), s.ScaleTop() + p.y() / d.height() * s.ScaleHeight());
}

} // namespace wheels
