#include "wheels/GlyphColumns.h"

#include "core/AngleMath.h"
#include "core/Formatting.h"
#include "platform/Surface.h"
#include "wheels/WheelState.h"

#include <algorithm>
#include <cmath>

namespace wheels {

namespace {

double Opt(const OptionValues& o, int k)
{
    return (k >= 1 && k < core::kOptionCount) ? static_cast<double>(o[static_cast<size_t>(k)]) : 0.0;
}

int RoundHalfEven(double v)
{
    const double r = std::nearbyint(v);
    if (!(r > -32768.0))
        return -32768;
    if (r > 32767.0)
        return 32767;
    return static_cast<int>(r);
}

void PrintChar(platform::Surface& s, QChar c, bool printer)
{
    if (printer)
        s.SetTransparentText(true);
    s.Print(QString(c));
}

void PlanetGlyph(platform::Surface& s, double point, float option15, bool printer)
{
    const int p = RoundHalfEven(point);
    if (p == 13 && option15 != 0.0f)
        PrintChar(s, QLatin1Char('B'), printer);
    else
        PrintChar(s, QChar(static_cast<char16_t>(p + 223)), printer);
}

void BoldDigit(platform::Surface& s, QChar c, bool printer)
{
    s.SetFontBold(true);
    PrintChar(s, c, printer);
    s.SetFontBold(false);
}

// Single characters as texts, made once: the columns write and measure
// them over and over.
QString CharText(char16_t c)
{
    static const std::array<QString, 256> table = [] {
        std::array<QString, 256> t;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = QString(QChar(static_cast<char16_t>(i)));
        return t;
    }();
    return c < table.size() ? table[c] : QString(QChar(c));
}

// The direction a column runs in: the cosine and sine of its angle, worked
// out once for all its steps.
struct Direction {
    double cos = 1, sin = 0;
};
Direction DirectionOf(double angle)
{
    return {core::CosDeg(angle), core::SinDeg(angle)};
}

void Step(platform::Surface& s, WheelState& w, WheelTarget target, const Direction& d, int stepX, int stepY,
          double scale = 1)
{
    const double f = target == WheelTarget::FullPage ? 600.0 / 480.0 : 640.0 / 480.0;
    w.TextCursorX = w.TextCursorX - d.cos * stepX * scale;
    w.TextCursorY = w.TextCursorY - d.sin * stepY / f * scale;
    s.MoveTo(w.TextCursorX, w.TextCursorY);
}

// How much longer a step along the column must be for the next symbol to
// clear the ink of the one just printed (in the current font) across or
// down, with a pixel between them; 1 where the step already clears it or
// the surface does not know the ink. Columns that slant (at 45 degrees both
// parts of a step are shorter than a symbol) get the longer steps. A tight
// column takes the clearing step even where it is shorter than the
// measured one (never below half of it).
double ClearingScale(const platform::Surface& s, const Direction& d, WheelTarget target, const QString& printed,
                     int stepX, int stepY, bool tight = false)
{
    const QSizeF ink = s.TextInkSize(printed);
    if (ink.isEmpty())
        return 1;
    const double f = target == WheelTarget::FullPage ? 600.0 / 480.0 : 640.0 / 480.0;
    const double dx = std::fabs(d.cos * stepX);
    const double dy = std::fabs(d.sin * stepY / f);
    const double needX = dx > 1e-9 ? (ink.width() + s.PixelsToUnitsX(1)) / dx : 1e9;
    const double needY = dy > 1e-9 ? (ink.height() + s.PixelsToUnitsY(1)) / dy : 1e9;
    const double need = std::min(needX, needY);
    if (!(need < 1e8))
        return 1;
    if (tight)
        return std::max(0.5, need);
    return need > 1 ? need : 1;
}

// Where the ink of a text of the column would still touch the ink of one
// before it (texts of different sizes stand at different heights in their
// cells, which the steps do not see), moves it and the rest of the column
// on along the column, a pixel at a time, until a pixel lies between them.
// Nothing moves on a surface that does not know the ink.
template <class Plan>
void SeparateInk(platform::Surface& s, Plan& plan, double angle)
{
    if (plan.empty())
        return;
    const double keptSize = s.FontSize();
    const bool keptBold = s.FontBold();
    std::vector<QRectF> ink;
    ink.reserve(plan.size());
    for (const auto& t : plan) {
        s.SetFontSize(t.size);
        s.SetFontBold(t.bold);
        ink.push_back(s.TextInkBox(t.text));
    }
    s.SetFontSize(keptSize);
    s.SetFontBold(keptBold);
    // One pixel along the column, toward the centre (the wheel's y runs
    // up).
    const double dx = -core::CosDeg(angle) * s.PixelsToUnitsX(1), dy = -core::SinDeg(angle) * s.PixelsToUnitsY(1);
    auto at = [&](size_t i) { return ink[i].isEmpty() ? ink[i] : ink[i].translated(s.ToDevice(plan[i].x, plan[i].y)); };
    auto touches = [](const QRectF& a, const QRectF& b) {
        return !a.isEmpty() && !b.isEmpty() && std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > -1 &&
               std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > -1;
    };
    // Where the texts before the one being moved stand: nothing moves them
    // again.
    std::vector<QRectF> settled;
    settled.reserve(plan.size());
    settled.push_back(at(0));
    for (size_t i = 1; i < plan.size(); ++i) {
        for (int moves = 0; moves < 200; ++moves) {
            const QRectF box = at(i);
            bool clear = true;
            for (size_t j = 0; j < i && clear; ++j)
                clear = !touches(box, settled[j]);
            if (clear)
                break;
            for (size_t k = i; k < plan.size(); ++k) {
                plan[k].x += dx;
                plan[k].y += dy;
            }
        }
        settled.push_back(at(i));
    }
}

// Option numbers of one target.
struct ColumnOptions {
    int glyphSize, degreeSize, signSize, minuteSize, retroSize;
    int glyphColour, degreeColour, signColour, minuteColour, retroColour;
    int glyphPadX, digitPadX, glyphPadY, digitPadY;
};
constexpr ColumnOptions kScreenColumn{72, 73, 74, 75, 76, 92, 93, 94, 95, 96, 60, 61, 62, 63};
constexpr ColumnOptions kPrinterColumn{82, 83, 84, 85, 86, 107, 108, 109, 110, 111, 64, 65, 66, 67};

ColumnPlan Column(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                  const OptionValues& o, WheelTarget target, bool tight)
{
    const bool printer = target == WheelTarget::FullPage;
    const bool paired = in.pairedDigits;
    tight = tight || paired;
    ColumnPlan plan;
    plan.reserve(8);   // the glyph, six symbols and the retrograde mark at most
    auto put = [&](const QString& text) {
        plan.push_back({s.CurrentX(), s.CurrentY(), text, s.FontSize(), s.FontBold(), s.ForeColor()});
    };
    auto putBold = [&](const QString& text) {
        s.SetFontBold(true);
        put(text);
        s.SetFontBold(false);
    };
    const ColumnOptions& k = printer ? kPrinterColumn : kScreenColumn;
    auto colour = [&](int opt) { s.SetForeColor(platform::PaletteColor(Opt(o, opt))); };
    const double floorPoints = printer ? kPaperFloorPoints : kScreenFloorPoints;
    auto size = [&](int opt) {
        const double full = WheelTextSize(s, printer, Opt(o, opt));
        s.SetFontSize(in.textScale < 1 && full > floorPoints ? std::max(floorPoints, full * in.textScale) : full);
    };
    auto measureZero = [&] { MeasureDigitStep(s, w, QStringLiteral("0"), Opt(o, k.digitPadX), Opt(o, k.digitPadY)); };
    Direction along;   // the column's, once its angle is set below
    QString lastText;
    bool lastBold = false;
    double lastSize = 0;
    auto stepDigit = [&] {
        const bool keptBold = s.FontBold();
        const double keptSize = s.FontSize();
        s.SetFontBold(lastBold);
        s.SetFontSize(lastSize);
        const double scale =
            lastText.isEmpty() ? 1 : ClearingScale(s, along, target, lastText, w.DigitStepX, w.DigitStepY, tight);
        s.SetFontBold(keptBold);
        s.SetFontSize(keptSize);
        Step(s, w, target, along, w.DigitStepX, w.DigitStepY, scale);
        lastText.clear();
    };
    auto tighten = [&] {
        if (printer)
            TightenPrinterDigitStep(w, o);
        else
            TightenDigitStep(w, o);
    };
    auto tens = [&](bool bold) {
        const QString c = CharText(TensDigitChar(w.NumberToPrint).unicode());
        bold ? putBold(c) : put(c);
        lastText = c;
        lastBold = bold;
        lastSize = s.FontSize();
    };
    auto units = [&](bool bold) {
        const QString c = CharText(UnitsDigitChar(w.NumberToPrint).unicode());
        bold ? putBold(c) : put(c);
        lastText = c;
        lastBold = bold;
        lastSize = s.FontSize();
    };
    // Both digits of NumberToPrint as one text, its middle where a single
    // digit's would be.
    auto pair = [&](bool bold) {
        const QString c = QString(TensDigitChar(w.NumberToPrint)) + UnitsDigitChar(w.NumberToPrint);
        s.SetFontBold(bold);
        const double shift = (s.TextWidth(c) - s.TextWidth(CharText(c.at(0).unicode()))) / 2;
        plan.push_back({s.CurrentX() - shift, s.CurrentY(), c, s.FontSize(), bold, s.ForeColor()});
        s.SetFontBold(false);
        lastText = c;
        lastBold = bold;
        lastSize = s.FontSize();
    };
    // NumberToPrint's two digits in the order they stand along the column,
    // or as one text where the column is written with paired digits.
    auto number = [&](bool bold, bool unitsFirst) {
        if (paired) {
            pair(bold);
            return;
        }
        unitsFirst ? units(bold) : tens(bold);
        stepDigit();
        unitsFirst ? tens(bold) : units(bold);
    };
    auto sign = [&](int code) {
        put(CharText(static_cast<char16_t>(code)));
        lastText = CharText(static_cast<char16_t>(code));
        lastBold = false;
        lastSize = s.FontSize();
    };

    s.SetFontBold(false);
    w.LayoutHouse = in.house;
    w.GlyphAngle = in.GlyphAngle;
    w.GlyphRadius = in.GlyphRadius;
    along = DirectionOf(w.GlyphAngle);
    s.SetFontName(QString::fromLatin1(kWheelSymbolFont));

    const core::SplitResult split = core::SplitDegreesRounded(in.longitude);
    if (printer)
        w.GlyphRadius = w.GlyphRadius * 0.9875;

    size(k.glyphSize);
    w.TextCursorY = w.GlyphRadius * along.sin;
    w.TextCursorX = w.GlyphRadius * along.cos;
    colour(k.glyphColour);
    s.MoveTo(w.TextCursorX, w.TextCursorY);
    const QString glyph = PlanetGlyphText(in.point, o[15]);
    put(glyph);
    lastText = glyph;
    lastSize = s.FontSize();

    // The step after the point glyph: the paint's glyph step, or the width
    // of the glyph itself where it is wider (the letter forms of the
    // Ascendant and the MC).
    const double stepScale = in.textScale < 1 ? in.textScale : 1;
    const int paintStepX = RoundHalfEven(w.GlyphStepX * stepScale);
    const int glyphStepY = RoundHalfEven(w.GlyphStepY * stepScale);
    const int glyphStepX = std::max(paintStepX, RoundHalfEven(s.TextWidth(glyph) + Opt(o, k.glyphPadX)));
    if (ColumnInOrderA(wheel, in.house, w.GlyphAngle, o[28])) {
        Step(s, w, target, along, glyphStepX, glyphStepY,
             ClearingScale(s, along, target, lastText, glyphStepX, glyphStepY, tight));
        lastText.clear();
        size(k.degreeSize);
        measureZero();
        colour(k.degreeColour);
        w.NumberToPrint = split.SplitDegrees;
        number(true, false);
        stepDigit();

        size(k.signSize);
        colour(k.signColour);
        sign(split.SignOrAspect + 191);
        MeasureDigitStep(s, w, CharText(static_cast<char16_t>(split.SignOrAspect + 191)), Opt(o, k.glyphPadX),
                         Opt(o, k.glyphPadY));
        stepDigit();

        size(k.minuteSize);
        colour(k.minuteColour);
        measureZero();
        w.NumberToPrint = split.SplitMinutes;
        number(false, false);
        stepDigit();
    } else {
        colour(k.minuteColour);
        measureZero();              // in the point-glyph size
        tighten();
        stepDigit();

        size(k.minuteSize);
        measureZero();
        tighten();
        w.NumberToPrint = split.SplitMinutes;
        number(false, true);
        stepDigit();

        if (!tight) {
            measureZero();          // a digit's gap before the sign
            stepDigit();
        }

        size(k.signSize);
        colour(k.signColour);
        sign(split.SignOrAspect + 191);

        size(k.degreeSize);
        colour(k.degreeColour);
        measureZero();
        stepDigit();
        w.NumberToPrint = split.SplitDegrees;
        number(true, true);
        stepDigit();
    }

    const int p = RoundHalfEven(in.point);
    const bool retro = p >= 1 && p <= in.retroFlags.size() && in.retroFlags.at(p - 1) == QLatin1Char('R');
    const bool mark = printer ? (retro && p >= 1 && p <= 10) : (retro || wheel.WheelTestMode == 1);
    if (mark) {
        size(k.retroSize);
        const QColor kept = s.ForeColor();
        colour(k.retroColour);
        put(CharText(156));
        s.SetForeColor(kept);
    }
    SeparateInk(s, plan, w.GlyphAngle);
    return plan;
}

} // namespace

double WheelTextSize(const platform::Surface& s, bool printer, double optionSize)
{
    if (!(optionSize > 0))
        return optionSize;
    if (printer)
        return std::max(kPaperFloorPoints, optionSize);
    const double f = std::min(1.0, s.PixelsPerUnitX() / kTunedPixelsPerUnit);
    return std::max(kScreenFloorPoints, optionSize * f);
}

void DrawPlanetGlyph(platform::Surface& s, double point, float option15) { PlanetGlyph(s, point, option15, false); }
void PrintPlanetGlyph(platform::Surface& s, double point, float option15) { PlanetGlyph(s, point, option15, true); }
void DrawSignGlyph(platform::Surface& s, int sign) { PrintChar(s, QChar(static_cast<char16_t>(sign + 191)), false); }
void PrintSignGlyph(platform::Surface& s, int sign) { PrintChar(s, QChar(static_cast<char16_t>(sign + 191)), true); }

QString PlanetGlyphText(double point, float option15)
{
    const int p = RoundHalfEven(point);
    return p == 13 && option15 != 0.0f ? QStringLiteral("B") : CharText(static_cast<char16_t>(p + 223));
}

QChar TensDigitChar(double value)
{
    return QChar(static_cast<char16_t>(48 + static_cast<int>(std::floor(value / 10.0))));
}

QChar UnitsDigitChar(double value)
{
    int r = RoundHalfEven(value) % 10;
    if (r < 0)
        r += 10;
    return QChar(static_cast<char16_t>(48 + r));
}

void DrawTensDigit(platform::Surface& s, double v) { PrintChar(s, TensDigitChar(v), false); }
void DrawUnitsDigit(platform::Surface& s, double v) { PrintChar(s, UnitsDigitChar(v), false); }
void DrawTensDigitBold(platform::Surface& s, double v) { BoldDigit(s, TensDigitChar(v), false); }
void DrawUnitsDigitBold(platform::Surface& s, double v) { BoldDigit(s, UnitsDigitChar(v), false); }
void PrintTensDigit(platform::Surface& s, double v) { PrintChar(s, TensDigitChar(v), true); }
void PrintUnitsDigit(platform::Surface& s, double v) { PrintChar(s, UnitsDigitChar(v), true); }
void PrintTensDigitBold(platform::Surface& s, double v) { BoldDigit(s, TensDigitChar(v), true); }
void PrintUnitsDigitBold(platform::Surface& s, double v) { BoldDigit(s, UnitsDigitChar(v), true); }

void StepCursorByGlyph(platform::Surface& s, WheelState& w, WheelTarget target)
{
    Step(s, w, target, DirectionOf(w.GlyphAngle), w.GlyphStepX, w.GlyphStepY);
}

void StepCursorByDigit(platform::Surface& s, WheelState& w, WheelTarget target)
{
    Step(s, w, target, DirectionOf(w.GlyphAngle), w.DigitStepX, w.DigitStepY);
}

void TightenDigitStep(WheelState& w, const OptionValues& o)
{
    if (o[75] >= o[193])
        w.DigitStepY = RoundHalfEven(w.DigitStepY - Opt(o, 194));
}

void TightenPrinterDigitStep(WheelState& w, const OptionValues& o)
{
    if ((w.GlyphAngle <= 75 || w.GlyphAngle >= 310) && o[85] >= o[195])
        w.DigitStepY = RoundHalfEven(w.DigitStepY - Opt(o, 196));
}

void MeasureDigitStep(platform::Surface& s, WheelState& w, const QString& character, double padX, double padY)
{
    w.DigitStepX = RoundHalfEven(s.TextWidth(character) + padX);
    w.DigitStepY = RoundHalfEven(std::fabs(s.TextHeight(character)) + padY);
}

void MeasureGlyphStepsAt(platform::Surface& s, WheelState& w, const OptionValues& o, WheelTarget target)
{
    const bool printer = target == WheelTarget::FullPage;
    s.SetFontName(QString::fromLatin1(kWheelSymbolFont));
    s.SetFontSize(WheelTextSize(s, printer, Opt(o, printer ? 82 : 72)));
    const QString glyph(QChar(static_cast<char16_t>(236)));
    const QString zero = QStringLiteral("0");
    w.GlyphStepX = RoundHalfEven(s.TextWidth(glyph) + Opt(o, printer ? 64 : 60));
    w.GlyphStepY = RoundHalfEven(std::fabs(s.TextHeight(glyph)) + Opt(o, printer ? 66 : 62));
    w.DigitStepX = RoundHalfEven(s.TextWidth(zero) + Opt(o, printer ? 65 : 61));
    w.DigitStepY = RoundHalfEven(std::fabs(s.TextHeight(zero)) + Opt(o, printer ? 67 : 63));
}

bool ColumnInOrderA(const ColumnWheel& wheel, int house, double glyphAngle, float option28)
{
    if (wheel.EuropeanSingle())
        return 75 <= glyphAngle && glyphAngle < 255;
    const int T = option28 == 1.0f ? 3 : 4;
    return house < T || house > T + 5;
}

ColumnPlan PlanColumn(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                      const OptionValues& o, WheelTarget target, bool tight)
{
    return Column(s, w, in, wheel, o, target, tight);
}

void DrawColumnPlan(platform::Surface& s, const ColumnPlan& plan, WheelTarget target)
{
    const bool printer = target == WheelTarget::FullPage;
    const QColor after = s.ForeColor();   // as the column's planning left it
    s.SetFontName(QString::fromLatin1(kWheelSymbolFont));
    for (const ColumnText& t : plan) {
        s.SetFontSize(t.size);
        s.SetFontBold(t.bold);
        s.SetForeColor(t.colour);
        s.MoveTo(t.x, t.y);
        if (printer)
            s.SetTransparentText(true);
        s.Print(t.text);
    }
    s.SetFontBold(false);
    s.SetForeColor(after);
}

void DrawPlanetColumn(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                      const OptionValues& o)
{
    DrawColumnPlan(s, Column(s, w, in, wheel, o, WheelTarget::Screen, false), WheelTarget::Screen);
}

void PrintPlanetColumn(platform::Surface& s, WheelState& w, const ColumnInput& in, const ColumnWheel& wheel,
                       const OptionValues& o)
{
    DrawColumnPlan(s, Column(s, w, in, wheel, o, WheelTarget::FullPage, false), WheelTarget::FullPage);
}

} // namespace wheels
