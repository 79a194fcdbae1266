/*
 * Works out the lines that tie moved columns to their degrees, and how low a row must stand to
 * leave room for them. A plan is tried at LaneTop; if it has faults, WidestTurn of that plan goes
 * into LaneTopFor, which gives a lower row for the next try. NeedsLeader decides which columns get
 * a path, so a column's row, angle and boxes must be set first.
 */
#include "wheels/layout/Leaders.h"

#include "wheels/layout/ColumnShape.h"

#include <algorithm>
#include <cmath>

namespace wheels::layout {

double TickLength(const RingGeometry& ring) { return std::max(3.0, 0.4 * ring.digit); }

double LaneTop(const RingGeometry& ring, const ColumnInk& glyphs)
{
    const double glyph = glyphs.empty() ? ring.digit : std::max(glyphs.front().height, glyphs.front().width);
    // (The leader crosses the row two pixels above it.)
    return ring.outer - TickLength(ring) - 2 - std::max(4.0, 0.4 * glyph);
}

double RimTop(const RingGeometry& ring) { return ring.outer - ring.margin; }

bool NeedsLeader(const RingGeometry& ring, double ownAngle, const PlannedColumn& column)
{
    // A second-row column gets a leader even when it stands exactly on its degree.
    if (column.row > 1)
        return true;
    if (column.boxes.empty())
        return false;
    const QRectF& glyph = column.boxes.front();
    const QPointF mid = glyph.center();
    const double r = std::hypot(mid.x() - ring.centre.x(), mid.y() - ring.centre.y());
    const QPointF own = OnRing(ring.centre, ownAngle, r);
    return std::hypot(mid.x() - own.x(), mid.y() - own.y()) > glyph.width();
}

double LaneTopFor(const RingGeometry& ring, const ColumnInk& glyphs, double turn)
{
    // (Two degrees more, so that the line rises by the next column.)
    const double tickEnd = ring.outer - TickLength(ring);
    // A line rises all the way only if it starts no higher than the tick end's radius times the
    // cosine of the turn: with tickEnd 196 and turn 30, 196 * cos 32 - 2 is about 164. The cap at
    // 80 keeps the cosine positive for wide houses.
    return std::min(LaneTop(ring, glyphs), tickEnd * std::cos(std::min(turn + 2, 80.0) * M_PI / 180) - 2);
}

double WidestTurn(const std::vector<PlannedColumn>& plan, const std::vector<double>& own)
{
    double widest = 0;
    for (size_t i = 0; i < plan.size(); ++i)
        if (!plan[i].leader.empty()) {
            // The remainder takes the short way round: 358 against 3 degrees gives 5, not 355.
            const double d = std::fabs(std::remainder(plan[i].angle - own[i], 360.0));
            widest = std::max(widest, d);
        }
    return widest;
}

std::vector<QPointF> LeaderPath(const RingGeometry& ring, double ownAngle, const PlannedColumn& column,
                                double rowOneTop)
{
    const double tickEnd = ring.outer - TickLength(ring);
    // CountFaults skips this first segment when it looks for crossings, so the tick must stay
    // first.
    std::vector<QPointF> path{OnRing(ring.centre, ownAngle, ring.outer), OnRing(ring.centre, ownAngle, tickEnd)};
    path.push_back(OnRing(ring.centre, column.angle, rowOneTop + 2));
    // Down the radius to a pixel and a half above where it meets the
    // glyph's ink.
    const QRectF& g = column.boxes.front();
    const double ux = std::fabs(std::cos(column.angle * M_PI / 180)), uy = std::fabs(std::sin(column.angle * M_PI / 180));
    const double meets = std::min(ux > 1e-9 ? g.width() / 2 / ux : 1e300, uy > 1e-9 ? g.height() / 2 / uy : 1e300);
    const QPointF mid = g.center();
    const double r = std::hypot(mid.x() - ring.centre.x(), mid.y() - ring.centre.y());
    path.push_back(OnRing(ring.centre, column.angle, r + meets + 1.5));
    return path;
}

std::vector<QPointF> LeaderToSide(const RingGeometry& ring, double ownAngle, const PlannedColumn& column)
{
    const QPointF tickEnd = OnRing(ring.centre, ownAngle, ring.outer - TickLength(ring));
    const QRectF g = column.boxes.front().adjusted(-1.5, -1.5, 1.5, 1.5);
    // Clamping the tick's end into the grown box gives the box's nearest point.
    const QPointF nearest(std::clamp(tickEnd.x(), g.left(), g.right()), std::clamp(tickEnd.y(), g.top(), g.bottom()));
    return {OnRing(ring.centre, ownAngle, ring.outer), tickEnd, nearest};
}

} // namespace wheels::layout
