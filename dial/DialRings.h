#pragma once
// ---------------------------------------------------------------------------
// Steps 8 to 12 of the dial's paint pipeline, in this one place:
//   8  scale labels (numerals, or pseudo-cusp labels without the dial face)
//   9  glyph font
//   10 glyph metrics (GlyphStepX/Y, DigitStepX/Y)
//   11 ring 1 (ring tables, then the test layout or the ring layout)
//   12 ring 2, dual dial only
// The pipeline (DialPaint.cpp) calls them in order on both paths; they are
// empty until the ring layout, glyph columns and scale labels are built.
// ---------------------------------------------------------------------------
#include "dial/DialPaint.h"

namespace dial {

void DialScaleLabelsStep(DialPaintTarget& target);
void DialGlyphFontStep(DialPaintTarget& target);
void DialGlyphMetricsStep(DialPaintTarget& target);
void DialRing1Step(DialPaintTarget& target);
void DialRing2Step(DialPaintTarget& target);

} // namespace dial
