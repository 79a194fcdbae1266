#pragma once
// The wheel's paint: every drawing step of the chart-wheel window, in its
// fixed order, drawn on a platform::Surface for one of three targets (the
// window, a full printed page, the window's image for a half-page print).
// The window owns the kept image and calls PaintWheel; tests run the same
// paint on a RecordingSurface.
//
// Each step is a function of its own, named after the routine it stands
// for. The steps of the frames, house numbers, house sizes, glyph steps and
// headers are in WheelPaint.cpp; the cusp labels, intercepted signs and the
// ring layout in RingPaintSteps.cpp; the aspect lines and the printed
// aspect grid in AspectPaintSteps.cpp.
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class InkBoard;
class Surface;
}

namespace wheels {

enum class WheelTarget { Screen, FullPage, HalfPage };

// One paint in progress. The flags WheelFullPagePrint and HalfPagePrint of
// the wheel state follow the target for the length of the paint.
struct WheelPaintContext {
    platform::Surface& surface;
    WheelTarget target = WheelTarget::Screen;
    // The half-extent of the coordinate system of this paint: the window's
    // WheelScaleHalf on screen, 272 or 265 on a full page.
    double S = 225;
    // Every text this paint has written so far, for the steps that find
    // their texts a free spot (the glyph columns, the aspect glyphs).
    platform::InkBoard* board = nullptr;

    bool Printer() const { return target == WheelTarget::FullPage; }
    bool HalfPage() const { return target == WheelTarget::HalfPage; }
};

// The symbol font of the wheels, and the face header lines and the
// PERSONAL.NAM lines are written in (its letters, never its symbols).
QString WheelSymbolFont();
QString WheelTextFont();

// S for a client area: 244 when it is narrower than tall, else 225 · w / h
// rounded to the nearest whole number (a half to the even one).
int WheelScaleFor(double clientWidth, double clientHeight);
// S of a full printed page: 272 for a European single wheel, else 265.
int PrinterWheelScale();

// The screen's coordinate system: x from -S to S, y from S·h/w at the top
// to -S·h/w at the bottom (square units).
void SetScreenWheelScale(platform::Surface& surface, double S);
// The printed page's coordinate system: x ±0.9475·S, y from
// 0.9475·(1.25·S − 56) at the top to 0.9475·(−1.25·S − 56) at the bottom.
void SetPrinterWheelScale(platform::Surface& surface, double S);
// Height over width, on the device, of the printed page's coordinate
// system when one y unit is 1 / 0.9625 x units tall: the spokes, whose y
// is drawn × 0.9625, then end on their circles on any paper.
double PrinterPageAspect();

// The size of the window's picture a half-page print draws on a printable
// area of the given size in inches: the maximized window's client area,
// or where the page would show its smallest texts below the paper's floor,
// the largest picture of its shape that keeps them at the floor.
QSize HalfPagePictureSize(const QSizeF& printableInches, const QSize& maximizedClient);
// Where a half-page print puts the window's picture of the given size on
// the printable area: across its full width from the top-left corner, or
// its full height when the page is too short, in the picture's shape.
QRectF HalfPageArea(const QRectF& printable, const QSize& picture);

// The whole paint. A surface of zero width or height is not painted.
// Screen and HalfPage use core::Config().WheelScaleHalf as S; FullPage
// uses PrinterWheelScale().
void PaintWheel(platform::Surface& surface, WheelTarget target);

// The caption the paint gives the window.
QString WheelCaption();

// --- The steps, in the order PaintWheel calls them ---
// Frames and house numbers.
void DrawSingleFrame(WheelPaintContext& p);
void PrintSingleFrame(WheelPaintContext& p);
void DrawDualFrame(WheelPaintContext& p);
void PrintDualFrame(WheelPaintContext& p);
void DrawHouseNumbers(WheelPaintContext& p);
void PrintHouseNumbers(WheelPaintContext& p);
void MeasureHouseSizes();
// GlyphStepX/Y and DigitStepX/Y from the font in force (WheelPaint.cpp).
void MeasureGlyphSteps(WheelPaintContext& p);

// Cusp labels, intercepted signs and the ring layout (RingPaintSteps.cpp).
void DrawCuspLabels(WheelPaintContext& p);
void PrintCuspLabels(WheelPaintContext& p);
void DrawInterceptedSigns(WheelPaintContext& p);
// Lays out and draws the ring WheelDrawingOuter names, leaving each
// point's attach angle in RingAttachAngle.
void PlaceRingGlyphs(WheelPaintContext& p);
void PlaceTestRingGlyphs(WheelPaintContext& p);

// Reads what a paint needs from files (the orb file) before any painter
// starts, so that a message about a missing file never opens while
// drawing. The window calls it before each paint and print.
void PreparePaint();

// Aspect lines and the printed aspect grid (AspectPaintSteps.cpp).
void DrawAspectLines(WheelPaintContext& p);
void PrintAspectGrid(WheelPaintContext& p);

// Headers. Before anything else is written, the boxes the headers will
// take go on the paint's board, so that what follows keeps clear of them.
void ReserveChartHeaders(WheelPaintContext& p);
void DrawChartHeaders(WheelPaintContext& p);
void PrintChartHeaders(WheelPaintContext& p);
// The corner note's lines: one for each point of the wheel's charts that
// the ephemeris could not give ("Chiron unknown: not drawn", on a dual
// wheel naming the ring); none when every point is known.
QStringList UnknownPointLines();

} // namespace wheels
