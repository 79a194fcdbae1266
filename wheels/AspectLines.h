#pragma once
#include "core/CoreState.h"
// The aspect lines across a chart wheel's inner disc and the aspect grid
// printed at the foot of a full-page wheel. Both take the ring data as
// plain inputs and draw on a Surface, so tests run them on a recording
// surface; the options (colours, sizes, placements) are read from the
// option table.
#include "pages/Aspects.h"
#include "platform/InkBoard.h"
#include "platform/Surface.h"
#include "wheels/WheelPaint.h"

#include <array>
#include <span>

namespace wheels {

using PointValues = std::array<double, 17>;   // points 1..16, element 0 unused

// The windows of the lines. From the orb file: sextile, square, trine,
// opposition, quincunx, compared in single precision. "3 Degree Orbs":
// the same five three degrees either side of exact, compared as they
// stand. The sextile is left out unless sextiles are displayed.
std::span<const pages::AspectWindow> WheelLineWindows(bool threeDegreeOrbs, bool displaySextiles);
// The code a pair of longitudes gets for the lines: 3, 4, 5, 6, 11 or 1.
int ClassifyWheelLine(double longitude1, double longitude2, const pages::OrbTable& orbs, bool threeDegreeOrbs,
                      bool displaySextiles);

struct AspectLineInputs {
    bool dual = false;
    PointValues outerLongitude{};
    PointValues innerLongitude{};      // chart 2 on a dual wheel
    PointValues outerAttachAngle{};
    PointValues innerAttachAngle{};    // equal to the outer ones on a single wheel
    // Whether the ring layout placed a column for the point in this paint;
    // a point left out gets no lines.
    std::array<bool, 17> outerPlaced{};
    std::array<bool, 17> innerPlaced{};
    pages::OrbTable orbs{};            // WheelOrb as loaded for this paint
    bool threeDegreeOrbs = false;
    bool displaySextiles = false;
    WheelTarget target = WheelTarget::Screen;
    // What already stands on the wheel; none: every glyph at its line's
    // middle. The glyphs' boxes are put on it while their spots are found.
    platform::InkBoard* board = nullptr;
};

// Draws every aspect line with its glyph at the middle. The points 11, 12,
// 14 and 15 take no part. Where the glyph at the middle would touch a text
// already drawn (another line's glyph where lines cross near the centre, a
// column) or cross a circle of the frame, it moves along its own line to
// the nearest spot where it is clear; where there is none it stays at the
// middle. A pair drawn twice (the single wheel draws each pair both ways)
// puts its glyph at the same spot both times. On a surface that knows its
// ink, the glyphs' spots are found first and each line is then broken where
// it would run through a text, so that no line crosses a glyph or a column.
void DrawAspectLines(platform::Surface& s, const AspectLineInputs& in);

// The 15 windows of the printed grid and of the aspect glyph list, in their
// order (conjunction last), all in single precision, the septile at 360/7
// rounded to a single.
std::span<const pages::AspectWindow> WheelGridWindows();
int ClassifyWheelGridPair(double longitude1, double longitude2, const pages::OrbTable& orbs);

// The grid order of the points: Sun, Moon, Mercury .. Pluto, 11 .. 16.
int GridOrderPoint(int n);

struct AspectGridInputs {
    bool dual = false;
    PointValues outerLongitude{};
    PointValues innerLongitude{};
    // A point the ephemeris could not give takes no cell.
    core::PointKnownFlags outerKnown = core::AllPointsKnown();
    core::PointKnownFlags innerKnown = core::AllPointsKnown();
    pages::OrbTable orbs{};
    QString chart1Title;               // WheelHeader1 line 1, named left of a dual grid
    // What already stands on the page; none: the grid where the options
    // put it.
    const platform::InkBoard* board = nullptr;
};

// The grid in the lower right corner of the printed page. The surface's
// scale is the full-page print's (y up, centre at 0). Where its labels or
// glyphs would run into a text already on the page, the whole grid moves
// down the page until they are clear (never below the page).
void PrintAspectGrid(platform::Surface& s, const AspectGridInputs& in);

} // namespace wheels
