#pragma once
// What a house's plan gets wrong, counted: texts outside the ring or the
// house, columns closer than a digit, texts on what is already drawn,
// leaders through a text or across one another, a row out of the order of
// its degrees, a moved column without its leader. A text outside its ring
// or house or on a drawn text counts a hundred times. A plan that holds
// counts nothing.
#include "wheels/layout/RingPlan.h"

namespace wheels::layout {

// own: each column's own angle; the columns in their order along the ring.
int CountFaults(const RingGeometry& ring, const HouseArc& arc, const std::vector<double>& own,
                const std::vector<PlannedColumn>& plan);

// How far apart two boxes stand: across or down, whichever is more (0
// where they meet).
double BoxGap(const QRectF& a, const QRectF& b);
// True when the two segments meet (sharing an end counts).
bool SegmentsMeet(QPointF a, QPointF b, QPointF c, QPointF d);

} // namespace wheels::layout
