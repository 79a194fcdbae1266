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

namespace dial {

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
