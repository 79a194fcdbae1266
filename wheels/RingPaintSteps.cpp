// Paint steps of the cusp labels, the intercepted signs and the ring
// layout with its glyph columns. PaintWheel (WheelPaint.cpp) calls them in
// this order, on screen and on the printed page:
//   DrawCuspLabels (screen) / PrintCuspLabels (printer), after the house
//   sizes are measured;
//   DrawInterceptedSigns (both; p.Printer() tells which);
//   then, with the glyph font set and the glyph steps measured, for ring 1
//   (Wheel().WheelDrawingOuter == 1) and on a dual wheel for ring 2 (0):
//   PlaceTestRingGlyphs when WheelTestMode is 1, else PlaceRingGlyphs,
//   each leaving every point's attach angle in Wheel().RingAttachAngle.
// Until the ring layout is built they draw nothing.
#include "wheels/WheelPaint.h"

namespace wheels {

void DrawCuspLabels(WheelPaintContext&)
{
}

void PrintCuspLabels(WheelPaintContext&)
{
}

void DrawInterceptedSigns(WheelPaintContext&)
{
}

void PlaceRingGlyphs(WheelPaintContext&)
{
}

void PlaceTestRingGlyphs(WheelPaintContext&)
{
}

} // namespace wheels
