#pragma once
// The layout of columns of texts on a ring: where each point's column
// stands, in what size and row, and the leader that ties it to its own
// degree. A plan in, a plan out: the engine draws nothing and keeps nothing
// between calls; the painters draw the plan it returns.
//
// Everything is in device pixels (x right, y down) and device angles
// (degrees counter-clockwise on the screen, 0 to the right, about the
// ring's centre). A column runs along the radius from its outer end inward:
// its texts stand upright, each centred on the radius, one after the other.
//
// What a plan keeps, house by house: each column inside its own house; the
// columns of a house (of each row) in the order of their degrees along the
// ring; no text on another and two columns a digit apart; leaders that
// cross neither each other nor a text; a leader wherever a column stands
// more than its glyph's width from its degree (and from every column of a
// second row); no point left out. A house that cannot keep all of that
// even in the smallest size it is given still gets every column, as evenly
// spread as the house allows, marked as not fitting.
#include <QPointF>
#include <QRectF>

#include <vector>

namespace wheels::layout {

// The ink of one text of a column.
struct TextInk {
    double width = 0;
    double height = 0;
};
// A column's texts, its point's glyph first (the outer end).
using ColumnInk = std::vector<TextInk>;

// A house's sector: from the spoke at `start` counter-clockwise through
// `span` degrees.
struct HouseArc {
    double start = 0;
    double span = 30;
};

struct RingGeometry {
    QPointF centre;
    double inner = 0;    // the columns stand between these two circles
    double outer = 0;
    std::vector<HouseArc> houses;   // house h is houses[h - 1]
    // +1 where the degrees run counter-clockwise on the screen, -1 where
    // they run clockwise.
    int direction = 1;
    double digit = 5;       // a digit's width: the room kept between columns
    double textGap = 1;     // between the texts of one column
    double margin = 1.5;    // kept from the circles
    // Texts already on the drawing (cusp labels and the like) that the
    // columns and leaders keep clear of.
    std::vector<QRectF> obstacles;
};

struct RingPoint {
    int house = 1;          // 1..houses.size()
    double angle = 0;       // the point's own degree on the ring (device degrees)
    double degree = 0;      // its longitude: its order along the ring
    // Its column in each text size the painter allows, the largest first;
    // every point gives the same number of sizes.
    std::vector<ColumnInk> sizes;
};

struct PlannedColumn {
    double angle = 0;       // the radius the column stands on
    double top = 0;         // the radius of its outer end
    int size = 0;           // index into RingPoint::sizes
    int row = 1;            // 1 at the rim, 2 below the first row
    std::vector<QRectF> boxes;   // each text's ink, in the order given
    // From the tick at the point's own degree on the outer circle to the
    // glyph; empty where the column needs none.
    std::vector<QPointF> leader;
    bool fits = true;
};

// One planned column per point, in the order of the points given.
std::vector<PlannedColumn> PlanRing(const RingGeometry& ring, const std::vector<RingPoint>& points);

} // namespace wheels::layout
