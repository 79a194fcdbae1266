#include "dial/DialRings.h"

namespace dial {

// Steps 8 to 12: see DialRings.h.

void DialScaleLabelsStep(DialPaintTarget&) {}

void DialGlyphFontStep(DialPaintTarget&) {}

void DialGlyphMetricsStep(DialPaintTarget&) {}

void DialRing1Step(DialPaintTarget&) {}

void DialRing2Step(DialPaintTarget&) {}

} // namespace dial
