#pragma once
// ---------------------------------------------------------------------------
// Steps 8 to 12 of the dial's paint pipeline, in this one place:
//   8  scale labels (numerals, or pseudo-cusp labels without the dial face)
//   9  glyph font
//   10 glyph metrics (GlyphStepX/Y, DigitStepX/Y)
//   11 ring 1 (ring tables, then the test layout or the ring layout)
//   12 ring 2, dual dial only
// The pipeline (DialPaint.cpp) calls them in order on both paths. The
// layout itself is the pure functions of dial/DialLayout.h; these steps
// feed it the dial state and draw each placement as a column.
// ---------------------------------------------------------------------------
#include "dial/DialPaint.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace dial {

// How far (in the dial's units) an entry's symbol may stand from its own
// degree: from the point at its degree on the circle where its ring's
// columns begin to the middle of the symbol's ink. Within that, and within
// its pseudo-house, an entry may move from its slot to clear the texts
// before it; a grey leader then runs from its degree on the ring's outer
// circle to the symbol wherever the symbol stands more than its own size
// along the ring from its degree, broken where it passes a text.
// A crowded house stands in rows toward the centre, each about a column's
// length and a digit (some 40 units at the floor size, 45 to 65 at full
// size) deeper than the one before, down to the ring's inner circle or,
// on the dual dial's inner ring, nearly to the centre: that ring's columns
// begin some 130 units out, and 120 units let a symbol of its deepest row
// (some 90 to 100 units in) stand within reach while it turns a third of
// the house along the ring.
inline constexpr double kDialEntryReach = 120;

// The screen angle of a pseudo-house's first degree and its span (the
// cusps and sizes as the house-size step measured them).
double DialHouseStartAngle(int house);
double DialHouseSpanAngle(int house);
// An entry's own degree on the ring: as far into its house's sector as its
// position is into the house.
double DialOwnAngle(int house, double position);

// One column to draw: the body's list entry, its dial position, its
// pseudo-house and the angle and radius of its slot.
struct DialColumnInput {
    int entry = 0;
    double position = 0;
    int house = 0;
    double GlyphAngle = 0;
    double GlyphRadius = 0;
    bool outer = true;        // the ring's tables: outer or inner
    QString retroFlags;       // the ring's retrograde flags, one character per entry
    bool testMode = false;    // the test layout: every full column gets the mark
    // Written tight: its degrees and its minutes each as one two-digit
    // text ("15" side by side rather than "1" above "5"), so that the
    // column is shorter along its radius.
    bool tight = false;
    // Written across: its texts side by side along the screen's width,
    // from its symbol toward the dial's middle (as a column near the
    // dial's left or right point stands), wherever it stands, so that it
    // takes a line's height where a slanting column would take the width
    // of two.
    bool across = false;
};

// The column of one body: symbol, degrees, sign, minutes, retrograde mark
// toward the centre (symbol alone, further out, from the second pass on).
void DialDrawPlanetColumn(platform::Surface& s, const DialColumnInput& in);
void DialPrintPlanetColumn(platform::Surface& s, const DialColumnInput& in);
// The dial's numerals (option 50 at 1 or more) or the pseudo-cusp labels.
void DialDrawScaleLabels(platform::Surface& s);
void DialPrintScaleLabels(platform::Surface& s);

void DialScaleLabelsStep(DialPaintTarget& target);
void DialGlyphFontStep(DialPaintTarget& target);
void DialGlyphMetricsStep(DialPaintTarget& target);
void DialRing1Step(DialPaintTarget& target);
void DialRing2Step(DialPaintTarget& target);

} // namespace dial
