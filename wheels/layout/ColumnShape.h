#pragma once
// The shape of one column on the ring: its upright texts stacked along a
// radius from its outer end inward, each centred on the radius and clear of
// the one before along it.
#include "wheels/layout/RingPlan.h"

namespace wheels::layout {

// The point at `radius` on the device angle `angle` about the centre.
QPointF OnRing(QPointF centre, double angle, double radius);
// The device angle of p about the centre, 0 to 360.
double AngleOf(QPointF centre, QPointF p);
// How far the angle lies counter-clockwise past the house's first spoke,
// 0 to 360.
double OffsetInHouse(const HouseArc& arc, double angle);
// The same, brought to the nearer end of the house where it lies outside.
double OffsetIntoHouse(const HouseArc& arc, double angle);

// Each text's ink box with the column's outer end at radius `top`.
std::vector<QRectF> StackColumn(QPointF centre, const ColumnInk& ink, double angle, double top, double gap);
// How far the column reaches inward from its outer end.
double ColumnLength(const ColumnInk& ink, double angle, double gap);
// Half the angle (degrees) the column takes across the ring with its outer
// end at `top`: the widest of its texts as seen from the centre.
double HalfAngleOf(const ColumnInk& ink, double angle, double top, double gap);

// The least turn (degrees) from column a at `angle` to column b beyond it
// (counter-clockwise) that keeps every text of one `room` pixels from
// every text of the other, each with its own outer end.
double LeastApart(QPointF centre, const ColumnInk& a, double topA, const ColumnInk& b, double topB, double angle,
                  double gap, double room);

} // namespace wheels::layout
