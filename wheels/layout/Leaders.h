#pragma once
// The leader that ties a moved column to its own degree: a short tick
// inward from the outer circle at the degree, then straight across the
// lane above the row to a point just over the column, and down to the
// outer end of its glyph. A column of a second row is reached between the
// columns of the first: across the lane as before, then down between the
// first row's columns to its glyph. The row stands low enough below the
// ticks that each straight line rises all the way from its column to its
// tick, so it passes over the columns between and over the ends of the
// other leaders. Never along a circle and never along a spoke.
#include "wheels/layout/RingPlan.h"

namespace wheels::layout {

// How far the tick runs in from the outer circle.
double TickLength(const RingGeometry& ring);
// The outer end of a first row that leaders reach: a lane below the tick,
// deep enough that a leader across it leaves the circle at once.
double LaneTop(const RingGeometry& ring, const ColumnInk& glyphs);
// The outer end of a row that stands against the outer circle.
double RimTop(const RingGeometry& ring);

// True when the column's glyph stands more than its width from its own
// degree (measured across the radius at the glyph).
bool NeedsLeader(const RingGeometry& ring, double ownAngle, const PlannedColumn& column);

// The outer end of a row whose leaders turn at most `turn` degrees: a
// lane below the ticks, and low enough that a line from a tick to a point
// just over a column `turn` degrees away rises all the way to the tick.
double LaneTopFor(const RingGeometry& ring, const ColumnInk& glyphs, double turn);
// The most any leader of the plan turns from its tick to its column.
double WidestTurn(const std::vector<PlannedColumn>& plan, const std::vector<double>& own);

// The leader's path, the tick first; rowOneTop is the outer end of the
// first row (used for a column of the second row).
std::vector<QPointF> LeaderPath(const RingGeometry& ring, double ownAngle, const PlannedColumn& column,
                                double rowOneTop);
// For a row against the rim (no lane above it): from the tick straight to
// the nearest side of the glyph, stopping a pixel and a half short.
std::vector<QPointF> LeaderToSide(const RingGeometry& ring, double ownAngle, const PlannedColumn& column);

} // namespace wheels::layout
