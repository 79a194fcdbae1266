#pragma once
// Cusp labels round the rim of the chart wheel, and the intercepted signs.
// A cusp label is the degree within the sign in two bold digits, the sign
// glyph and the arc minutes in two digits. Most labels stand at fixed spots
// of a constant table, one spot per character (the 90-degree dial's scale
// labels use the same table); on a European single wheel the ten cusps
// between the Ascendant and the Descendant are labelled at their own
// angle instead. A sign that lies wholly inside one house (no cusp falls in
// it) is marked by its glyph outside the rim at the middle of that house.
#include "core/CoreState.h"
#include "wheels/GlyphColumns.h"

#include <QList>
#include <QRectF>

#include <array>

namespace platform {
class InkBoard;
class Surface;
}

namespace wheels {

struct WheelState;

// The label spots, in logical wheel units (the top-left corner of one
// character): for cusp element k (1..12, MC first) and character c (1 tens
// of the degrees, 2 units, 3 the sign glyph, 4 tens of the minutes, 5
// units) the x is at index 10(k - 1) + 2(c - 1) and the y at the next one.
const std::array<int, 120>& CuspLabelPositions();
struct LabelSpot {
    int x = 0;
    int y = 0;
};
LabelSpot CuspLabelSpot(int cuspElement, int character);
// Writes the 120 spots into w.CuspLabelSpots (elements 0..119); nothing else.
void LoadCuspLabelPositions(WheelState& w);

struct CuspLabelInput {
    core::CuspArray DrawCusps{};    // the cusps being drawn (digits and signs)
    core::CuspArray WheelCusps{};   // chart 1's cusps (European angles)
    int ChartStyle = 0;
    int WheelChartCount = 1;
    // What already stands on the drawing: a label that would touch a text
    // written before it (a header line, a house number, another label)
    // moves as a whole to the nearest spot, a pixel at a time, where it is
    // clear. None: every label at its spot.
    const platform::InkBoard* board = nullptr;
};

void DrawCuspLabels(platform::Surface& s, WheelState& w, const CuspLabelInput& in, const OptionValues& o);
void PrintCuspLabels(platform::Surface& s, WheelState& w, const CuspLabelInput& in, const OptionValues& o);

// The intercepted sign of each house 1..12 (0 for none) from chart 1's
// cusps: a house whose cusps lie exactly two signs apart holds the sign
// between them.
std::array<int, 13> FindInterceptedSigns(const core::CuspArray& wheelCusps);
// The screen angle (0..360) of the middle of house h: its European angle on
// a European single wheel, else the middle of its 30-degree sector.
double InterceptedSignAngle(int house, const core::CuspArray& wheelCusps, bool europeanSingle);
// Draws the glyphs: on the window (size option 70, colour 90) or the
// printed page (80, 105). Given a board, a glyph that would touch a text
// already written moves to the nearest spot (a pixel at a time, up to 24)
// where it is clear.
void DrawInterceptedSigns(platform::Surface& s, const core::CuspArray& wheelCusps, int ChartStyle,
                          int WheelChartCount, WheelTarget target, const OptionValues& o,
                          const platform::InkBoard* board = nullptr);

// The cells (logical boxes, as wheels/HeaderRoom.h takes them) of every
// character of the cusp labels and of the intercepted signs where they
// stand of themselves, before any of them moves off a text written before
// it: where the rim's texts begin. The surface's font is kept.
QList<QRectF> RimLabelCells(platform::Surface& s, const CuspLabelInput& in, WheelTarget target,
                            const OptionValues& o);

} // namespace wheels
