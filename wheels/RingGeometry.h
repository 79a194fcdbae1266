#pragma once
// Angles and points of a ring as its frame draws it, for the wheels and
// the dial alike.
#include <QPointF>

namespace platform {
class Surface;
}

namespace wheels {

// The device angle (degrees counter-clockwise on the screen, 0 to the
// right) of a spoke at angle a once the frame draws y times `factor`.
double DrawnAngle(double a, double factor);

// The logical point that a device point (pixels) stands for on the
// surface: the way back from Surface::ToDevice.
QPointF FromDevice(const platform::Surface& s, QPointF p);

} // namespace wheels
