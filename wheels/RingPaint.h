#pragma once
// The ring steps of a wheel paint: lay out one ring (or fill a test ring)
// and draw a glyph column for each placed entry, in layout order, leaving
// the layout's values in the WheelState as the last column saw them.
#include "wheels/GlyphColumns.h"
#include "wheels/RingLayout.h"

#include "platform/InkBoard.h"

#include <QList>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {
class Surface;
}

namespace wheels {

struct WheelState;

struct RingPaintInput {
    WheelTarget target = WheelTarget::Screen;
    ColumnWheel wheel;
    Ring ring = Ring::Outer;
    std::array<double, 17> longitude{};   // the ring's chart, points 1..16
    QString houseText;                    // houses of those points (chart 1's cusps)
    QString retroFlags;                   // the ring's retrograde flags
    core::CuspArray cusps{};              // chart 1's cusps, MC first
    core::CuspArray houseSize{};          // by cusp element
    core::PointKnownFlags known = core::AllPointsKnown();   // unknown points are not drawn
    // What already stands on the drawing (none: every column stands where
    // the layout puts it), and the circles the ring's columns must keep
    // clear of (logical radii about the centre).
    // The board is written to only by the drawing itself, and by the ring
    // while it tries a house's columns (they are taken off again).
    platform::InkBoard* board = nullptr;
    QList<double> barrierRadii;
    // The frame's houses: house h (1..12) lies between the spokes drawn at
    // the angles spokeAngle[h] and spokeAngle[h + 1] (element 13 repeats
    // 1), a spoke at angle a drawn through (cos a, spokeFactor · sin a).
    // With holdToHouses (and a board) every column stays wholly inside its
    // house.
    bool holdToHouses = false;
    std::array<double, 14> spokeAngle{};
    double spokeFactor = 1;
};

// Where a column goes when the ink of the one the layout gives would touch
// a text already drawn, cross one of the ring's circles or leave the
// drawing: the nearest spot along the ring (in half degrees either way, in
// whole and then two degrees further off, as far round as it takes, the
// radius of the new angle from the ring's table,
// moved a few units in or out where that helps) where the whole column,
// clear of everything, lies between the ring's circles,
// written with its full steps or else as a tight column. A column that is
// clear where the layout puts it stays there; one that fits nowhere keeps
// the layout's spot.
// A column that has to leave its house's sector (on the American and dual
// wheels) for room gets a thin leader line from its own spot on the ring's
// outer circle to its glyph, where that line crosses no text.
//
// Held to its house (RingPaintInput::holdToHouses), a column never leaves
// it: it looks for room only between its house's spokes, keeping a digit's
// width from every other text and leaving a lane inside the ring's outer
// circle; where it stands more than its glyph's width from its own degree,
// a leader line (clear of every other text) runs from its own degree on the
// ring's outer circle along the lane and down to its glyph. A column
// with no room in its house keeps the nearest spot inside it (fits false).
struct FittedColumn {
    ColumnInput column;      // with the angle and radius it is written at
    bool tight = false;
    bool moved = false;
    bool leftHouse = false;  // written outside its house's sector
    bool fits = true;        // clear of everything where it is written
    bool leader = false;
    QList<QPointF> leaderLine;   // device pixels, from its own degree to the glyph
    bool leaderCut = false;      // broken where a text stands on its way
};
// A house's sector as the frame draws it: the device angles (degrees
// counter-clockwise on the screen, 0 to the right) from start through span
// about the wheel's centre, in device pixels.
struct HouseSector {
    QPointF centre;
    double start = 0, span = 360;
    static HouseSector Of(QPointF centre, double start, double span);
    // True when the point's angle about the centre, less start and brought
    // into 0 to 360, is at most span (the centre itself counts as at angle
    // 0).
    bool Holds(QPointF p) const;

private:
    // The directions of the spokes (x right, y up), for a sector narrower
    // than a half turn.
    bool narrow = false;
    double startX = 1, startY = 0, endX = 1, endY = 0;
};

// The angle of a column's own degree on its ring: as far into its house's
// sector (as the frame draws it) as the point stands into its house.
double OwnAngle(const ColumnInput& column, const RingPaintInput& in);
// depth: held to its house, a column of depth d > 0 stands d units further
// in (a second row below the columns at the ring's rim); with any depth
// other than 0 it is written tight.
FittedColumn FitColumn(platform::Surface& s, WheelState& w, const ColumnInput& column, const RingPaintInput& in,
                       const OptionValues& o, double depth = 0);

// What the tries of one house's columns (the same columns, written the same
// way, on the same board) work out alike, by text scale: each column's ink
// where it is measured, each spot's plan and ink, and each spread by ink
// already tried (which does not depend on giving way).
struct PackStore {
    struct Planned {
        ColumnPlan plan;
        std::optional<QList<QRectF>> ink;
        // How far its ink reaches from the centre, and the device angle of
        // its glyph's middle (none where the glyph has no ink).
        std::optional<std::pair<double, std::optional<double>>> reach;
    };
    // A spread by ink: how far apart its columns stand, the second row's
    // edge, each column's row, whether it served, how many of its first
    // columns found their spots (all, or up to the one that found none),
    // their angles, edges, ink and leaders' drops, and where it served the
    // room left after the last.
    struct Spread {
        double apart = 0, deeperEdge = 0;
        std::vector<int> rows;
        bool found = false;
        int settled = 0;
        std::vector<double> place, edgeOf;
        double slack = 0;
        std::vector<QList<QRectF>> standing;
        std::vector<std::optional<std::pair<QPointF, QPointF>>> drops;
    };
    struct AtScale {
        std::vector<QList<QRectF>> probes;
        // By the column's point and longitude and its glyph's angle and
        // radius.
        std::map<std::tuple<double, double, double, double>, Planned> planned;
        std::vector<Spread> spreads;
    };
    std::map<double, AtScale> byScale;
};

// A crowded house's columns (all of one house) spread evenly between its
// spokes, in the order of their own degrees, along the ring's rim; with
// `deep` above 0 that many of them (the second, fourth and so on) in a
// second row below the first (so that the leader of a deeper column runs
// down between the two beside it). Each is written tight
// at the scale given, with a leader from its own degree where it stands
// off it. Nothing when one of them would not keep clear of everything
// (a digit's width from every other column), would leave the ring or the
// house, or its leader would cross a text; the board is left as it was.
// A single row goes down the ring below what takes its rim (a narrow
// house's cusp labels) while the row still has room across, a column turned
// between the spokes where the house narrows.
// Forced, a house with no room gives way: its columns are drawn closer
// together than they should stand (those marked as not fitting), still in
// the order of their degrees, evenly across the house and inside it, kept
// off the spokes and the texts round the house but not off one another,
// their leaders broken where a text stands on them; where the ring is too
// shallow for two rows, the second row stands as deep as the ring lets it,
// staggered between the first row's columns (its leaders unbroken). Tries
// of one house's columns may share a store (PackStore) of what does not
// change between them; without one, each spread by ink is worked out
// afresh.
// By ink (byInk), the columns are spread not by their widths but by their
// ink as measured across the house: each turned as near the one before as
// keeps every text a digit's width from those of the columns before it
// (and, a little deeper, off a label on the rim); with `deep` above 0 the
// second row's columns (every second one, starting with the second or the
// first) stand below the first row where the ring is deep enough, else as
// deep as it lets them, staggered between the first row's columns, each
// deeper column's leader dropping between them clear of their texts.
// Forced and by ink, a house with no room takes the spread that keeps its
// columns furthest apart (a digit's width, or six or three tenths of it).
std::optional<std::vector<FittedColumn>> PackHouse(platform::Surface& s, WheelState& w,
                                                   const std::vector<ColumnInput>& columns, const RingPaintInput& in,
                                                   const OptionValues& o, int deep, double textScale,
                                                   bool force = false,
                                                   PackStore* store = nullptr, bool byInk = false);

// Option 167 (outer) or 168 (inner) as slots per house.
int SlotsPerHouseFromOptions(Ring ring, const OptionValues& o);

// Copies the ring's tables into RingSectorStart and RingRadiusTable (both
// ring tables are loaded first) and sets SlotsPerHouse and SlotWidth.
void SetUpRing(WheelState& w, Ring ring, const OptionValues& o);

// Lays out the ring, draws its columns and records, by point, the attach
// angle and whether it was placed in RingAttachAngle and RingPlaced (a
// point left out has attach angle 0 and is not placed). Held to their
// houses, the columns of one house are fitted together: where one of them
// finds no room, the house's columns are tried again in smaller text (down
// to the floor), and the first size at which all fit is drawn (spread by
// the columns' widths, then by their measured ink); a house with no room
// at the floor gives way in the spread that leaves the fewest columns
// closer than a digit, texts on one another and texts under a leader.
// Where that still leaves texts touching or columns closer than a digit
// (or no spread at all), every column of the house is tried with paired
// digits (ColumnInput::pairedDigits), in one row and in two, and kept so
// where that reads better. Each column drawn on a board is recorded in
// w.DrawnColumns.
RingLayout PlaceRingGlyphs(platform::Surface& s, WheelState& w, const RingPaintInput& in, const OptionValues& o);

// Fills every slot of the ring with sample columns (points 1..10 in turn
// from a random start, random longitudes); records no attach angles.
void PlaceTestRingGlyphs(platform::Surface& s, WheelState& w, Ring ring, const ColumnWheel& wheel,
                         const QString& retroFlags, WheelTarget target, const OptionValues& o,
                         const UnitRandom& random = StartupRandom);

} // namespace wheels
