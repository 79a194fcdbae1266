#pragma once
// Glyph columns of the chart wheel and the symbol primitives they, the cusp
// labels and the intercepted signs are drawn with. A column stands along
// the radius from its ring toward the centre: the point's glyph, the
// degrees within the sign in two bold digits, the sign's glyph and the arc
// minutes (order A), or after the glyph minutes, sign, degrees (order B),
// then the retrograde mark. Every size, colour and pad comes from the
// numbered options: one set for the screen (Draw...), one for the printed
// page (Print..., always on a transparent text background).
//
// The functions draw on any platform::Surface in the wheel's logical
// coordinates (origin at the centre, y up) and keep the text cursor and
// the measured steps in the WheelState they are given.
#include "core/Config.h"
#include "wheels/WheelPaint.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace platform {
class Surface;
}

namespace wheels {

struct WheelState;

using OptionValues = std::array<float, core::kOptionCount>;

// The symbol font of every wheel symbol.
inline constexpr char kWheelSymbolFont[] = "Kestro123";

// --- Text sizes ---
// The smallest size any wheel text is written in: 7 points on screen, 6 on
// the printed page.
inline constexpr double kScreenFloorPoints = 7.0;
inline constexpr double kPaperFloorPoints = 6.0;
// Device pixels per logical unit at which the options' screen sizes were
// chosen: an 800 x 800 client area (S = 225).
inline constexpr double kTunedPixelsPerUnit = 800.0 / 450.0;
// The size a text of the option's size is written in on this surface. On
// screen (and the half-page image) the sizes follow the drawing's scale
// below the one they were chosen at, so that a small window shows the same
// drawing smaller; no text goes below the floor. Sizes of 0 or less are
// left as they are.
double WheelTextSize(const platform::Surface& s, bool printer, double optionSize);

// --- Symbol primitives (each prints at the surface's current position) ---
// The glyph of point round(point): character point + 223; point 13 prints
// "B" when option 15 is not 0 (the apogee, as the name tables read it).
void DrawPlanetGlyph(platform::Surface& s, double point, float option15);
void PrintPlanetGlyph(platform::Surface& s, double point, float option15);
// Character sign + 191.
void DrawSignGlyph(platform::Surface& s, int sign);
void PrintSignGlyph(platform::Surface& s, int sign);
// The tens digit of NumberToPrint (whole part of value / 10, "0" included)
// and the units digit (value rounded, modulo 10); the bold forms switch
// bold on for the one character and off again.
void DrawTensDigit(platform::Surface& s, double NumberToPrint);
void DrawUnitsDigit(platform::Surface& s, double NumberToPrint);
void DrawTensDigitBold(platform::Surface& s, double NumberToPrint);
void DrawUnitsDigitBold(platform::Surface& s, double NumberToPrint);
void PrintTensDigit(platform::Surface& s, double NumberToPrint);
void PrintUnitsDigit(platform::Surface& s, double NumberToPrint);
void PrintTensDigitBold(platform::Surface& s, double NumberToPrint);
void PrintUnitsDigitBold(platform::Surface& s, double NumberToPrint);
// The glyph's text itself.
QString PlanetGlyphText(double point, float option15);
// The digit characters themselves.
QChar TensDigitChar(double value);
QChar UnitsDigitChar(double value);

// --- Cursor steps along the radius of GlyphAngle, toward the centre ---
// x -= cos(a) * step x; y -= sin(a) * step y / f, f = 640/480 on screen and
// 600/480 on the printed page; the surface's position follows.
void StepCursorByGlyph(platform::Surface& s, WheelState& w, WheelTarget target);
void StepCursorByDigit(platform::Surface& s, WheelState& w, WheelTarget target);
// DigitStepY shortened by option 194 when option 75 >= option 193.
void TightenDigitStep(WheelState& w, const OptionValues& o);
// On the printed page: by option 196 when option 85 >= option 195, only for
// columns at angles up to 75 or from 310.
void TightenPrinterDigitStep(WheelState& w, const OptionValues& o);
// DigitStepX/Y from the printed size of a character in the current font:
// width + pad x and height + pad y, each rounded (a half to the even one).
void MeasureDigitStep(platform::Surface& s, WheelState& w, const QString& character, double padX, double padY);
// The glyph and digit steps every paint sets before the rings: font
// Kestro123 at option 72 (82 printed), character 236 and "0" with the pads
// 60-63 (64-67 printed).
void MeasureGlyphStepsAt(platform::Surface& s, WheelState& w, const OptionValues& o, WheelTarget target);

// --- The column ---
struct ColumnInput {
    double longitude = 0;       // SortKey(LoopJ)
    double point = 0;           // SortPoint(LoopJ), rounded by the drawers
    int house = 0;              // LayoutHouse
    double GlyphAngle = 0;
    double GlyphRadius = 0;
    QString retroFlags;         // WorkRetroFlags: "R" at the point's position
    // Below 1: every symbol of the column is written this much smaller
    // (never below the floor), with steps measured on the smaller sizes;
    // for a house too crowded for its columns at their full sizes.
    double textScale = 1;
    // The degrees and the minutes each written as one two-digit text, its
    // digits side by side across the column ("18" rather than "1" above
    // "8"): a column about four texts long instead of six, for a house
    // that has no room for its columns otherwise. Written tight.
    bool pairedDigits = false;
};

struct ColumnWheel {
    int ChartStyle = 0;         // 0 American, 1 European
    int WheelChartCount = 1;
    int WheelTestMode = 0;
    bool EuropeanSingle() const { return ChartStyle == 1 && WheelChartCount == 1; }
};

// True when the column runs degrees, sign, minutes from the ring inward.
bool ColumnInOrderA(const ColumnWheel& wheel, int house, double glyphAngle, float option28);

// A column as it will be written: each text with the top-left corner of
// its cell, its size, weight and colour, in writing order.
struct ColumnText {
    double x = 0, y = 0;
    QString text;
    double size = 0;
    bool bold = false;
    QColor colour;
};
using ColumnPlan = std::vector<ColumnText>;
// The column the drawers below write, worked out without writing it (the
// surface's font and position change as the drawing would change them).
// A tight column steps each symbol only as far as its ink needs and leaves
// out the gap before the sign: for a ring too narrow for the full steps.
// A column with paired digits (ColumnInput::pairedDigits) is always tight.
ColumnPlan PlanColumn(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                      const OptionValues& o, WheelTarget target, bool tight = false);
void DrawColumnPlan(platform::Surface& s, const ColumnPlan& plan, WheelTarget target);

void DrawPlanetColumn(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                      const OptionValues& o);
void PrintPlanetColumn(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                       const OptionValues& o);
inline void DrawColumn(WheelTarget target, platform::Surface& s, WheelState& w, const ColumnInput& in,
                       const ColumnWheel& wheel, const OptionValues& o)
{
    if (target == WheelTarget::FullPage)
        PrintPlanetColumn(s, w, in, wheel, o);
    else
        DrawPlanetColumn(s, w, in, wheel, o);
}

} // namespace wheels
