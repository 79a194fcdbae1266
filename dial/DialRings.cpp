#include "dial/DialRings.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "dial/DialData.h"
#include "dial/DialLayout.h"
#include "dial/DialState.h"
#include "platform/Surface.h"
#include "wheels/CuspLabels.h"

#include <algorithm>
#include <cmath>

namespace dial {

namespace {

const QString kDialFont = QStringLiteral("Kestro_90");

QColor Palette(int option)
{
    return platform::PaletteColor(core::Option(option));
}

int RoundEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

QString Chr(int c)
{
    return QString(QChar(static_cast<char16_t>(c)));
}

// The options that differ between the window and the printed page.
struct ColumnOptions {
    int startSize, degreeSize, signSize, minuteSize, retroSize;
    int symbolColor, degreeColor, signColor, minuteColor, retroColor;
    int digitX, digitY, glyphX, glyphY;
    float stepDivisor;
};

const ColumnOptions kScreen{124, 73, 74, 75, 76, 92, 93, 94, 95, 96, 61, 63, 60, 62, 640.0f / 480.0f};
const ColumnOptions kPrinter{137, 147, 148, 149, 86, 107, 108, 109, 110, 111, 65, 67, 64, 66, 600.0f / 480.0f};

// One column being drawn: the cursor and the metrics it changes.
struct Column {
    platform::Surface& s;
    bool printer;
    const ColumnOptions& o;
    double angle = 0;
    double cursorX = 0, cursorY = 0;

    void MoveTo(double x, double y)
    {
        cursorX = x;
        cursorY = y;
        s.MoveTo(x, y);
    }
    void Step(double wx, double wy)
    {
        cursorX -= core::CosDeg(angle) * wx;
        cursorY -= core::SinDeg(angle) * (wy / o.stepDivisor);
        s.MoveTo(cursorX, cursorY);
    }
    void GlyphStep() { Step(Dial().GlyphStepX, Dial().GlyphStepY); }
    void DigitStep() { Step(Dial().DigitStepX, Dial().DigitStepY); }
    // Prints at the cursor; the cursor itself stays where it was.
    void Put(const QString& text, bool bold = false)
    {
        s.MoveTo(cursorX, cursorY);
        const bool was = s.FontBold();
        s.SetFontBold(bold);
        s.Print(text);
        s.SetFontBold(was);
        s.MoveTo(cursorX, cursorY);
    }
    void Measure(const QString& c, int addX, int addY)
    {
        Dial().DigitStepX = RoundEven(s.TextWidth(c) + core::Option(addX));
        Dial().DigitStepY = RoundEven(std::fabs(s.TextHeight(c)) + core::Option(addY));
    }
    void Tighten()
    {
        DialState& d = Dial();
        if (!printer) {
            if (core::Option(75) >= core::Option(193))
                d.DigitStepY = RoundEven(d.DigitStepY - core::Option(194));
        } else if (angle <= 75 || angle >= 310) {
            if (core::Option(85) >= core::Option(195))
                d.DigitStepY = RoundEven(d.DigitStepY - core::Option(196));
        }
    }
};

QString TensDigit(double n)
{
    return Chr(48 + std::clamp(static_cast<int>(std::trunc(n / 10.0)), 0, 9));
}

QString UnitsDigit(double n)
{
    return Chr(48 + ((RoundEven(n) % 10) + 10) % 10);
}

bool IsRetrograde(const QString& flags, int entry)
{
    return entry >= 1 && entry <= flags.size() && flags.at(entry - 1) == QLatin1Char('R');
}

int SecondPassRadiusAdd(bool printer, bool outer, int house)
{
    if (!printer) {
        if (house == 4 || house == 9 || house == 10)
            return 12;
        return house == 3 ? 13 : 14;
    }
    if (outer) {
        switch (house) {
        case 4: return 16;
        case 3: case 9: case 10: return 18;
        case 5: return 20;
        case 1: case 12: return 24;
        default: return 22;
        }
    }
    switch (house) {
    case 3: case 4: case 9: case 10: return 14;
    case 5: return 15;
    case 12: return 19;
    default: return 17;
    }
}

// A label character at its spot. On the window the spots near the bottom
// lie so close to the drawing area's edge (y = -221 against an edge at
// -225 in every landscape window) that the character would hang below it
// and lose its lower half: such a character is lifted until its baseline
// is at the edge. The lower fifth of a cell is the font's descent, which
// digits and sign glyphs do not reach. The page has room below the dial.
void PrintAt(platform::Surface& s, bool printer, double x, double y, const QString& text)
{
    if (!printer && s.YUp()) {
        const double bottom = s.ScaleTop() + s.ScaleHeight();
        const double ink = 0.8 * std::fabs(s.TextHeight(text));
        if (y - ink < bottom)
            y = bottom + ink;
    }
    s.MoveTo(x, y);
    s.Print(text);
}

void ScaleNumerals(platform::Surface& s, bool printer)
{
    struct Spot {
        int v, sx, sy, ux, uy, px, py, qx, qy;
    };
    static const Spot spots[] = {
        {0, -2, 226, 1, 226, -3, 226, 1, 226},           {85, 77, 213, 80, 213, 76, 213, 80, 213},
        {80, 145, 176, 148, 176, 145, 176, 149, 176},    {75, 197, 115, 200, 115, 198, 115, 202, 115},
        {70, 224, 43, 227, 43, 225, 42, 229, 42},        {65, 224, -38, 227, -38, 225, -36, 229, -36},
        {60, 197, -111, 200, -111, 196, -111, 200, -111}, {55, 145, -171, 148, -171, 146, -171, 150, -171},
        {50, 77, -208, 80, -208, 76, -209, 80, -209},    {45, -2, -221, 1, -221, -5, -221, -1, -221},
        {40, -81, -209, -79, -209, -84, -207, -80, -207}, {35, -149, -171, -146, -171, -152, -171, -148, -171},
        {30, -204, -111, -201, -111, -205, -111, -201, -111}, {25, -231, -38, -228, -38, -232, -38, -228, -38},
        {20, -231, 43, -228, 43, -232, 43, -228, 43},    {15, -204, 115, -201, 115, -205, 115, -201, 115},
        {10, -151, 176, -148, 176, -154, 176, -150, 176}, {5, -81, 213, -79, 213, -84, 213, -80, 213},
    };
    for (const Spot& p : spots) {
        s.SetFontSize(DialTextSize(core::Option(printer ? 136 : 123)));
        s.SetForeColor(Palette(89));
        s.SetFontBold(true);
        double tx = printer ? p.px : p.sx, ux = printer ? p.qx : p.ux;
        // The spots stand 3 to 4 units apart, less than a digit is wide
        // below the size the options were tuned for ("00" read as one 0):
        // the pair then spreads about its own middle to a digit's width.
        if (const double need = std::fabs(s.TextWidth(TensDigit(p.v))); ux - tx < need) {
            const double extra = need - (ux - tx);
            tx -= extra / 2;
            ux += extra / 2;
        }
        PrintAt(s, printer, tx, printer ? p.py : p.sy, TensDigit(p.v));
        PrintAt(s, printer, ux, printer ? p.qy : p.uy, UnitsDigit(p.v));
        s.SetFontBold(false);
    }
}

void PseudoCuspLabels(platform::Surface& s, bool printer)
{
    const DialState& d = Dial();
    for (int k = 1; k <= 12; ++k) {
        const core::SplitResult r = core::SplitDegreesRounded(d.DrawCusps[static_cast<size_t>(k)]);
        auto put = [&](int c, const QString& text) {
            const wheels::LabelSpot spot = wheels::CuspLabelSpot(k, c);
            PrintAt(s, printer, spot.x, spot.y, text);
        };
        s.SetFontSize(DialTextSize(core::Option(printer ? 79 : 69)));
        s.SetForeColor(Palette(printer ? 104 : 89));
        s.SetFontBold(true);
        put(1, TensDigit(r.SplitDegrees));
        put(2, UnitsDigit(r.SplitDegrees));
        s.SetFontBold(false);
        s.SetFontSize(DialTextSize(core::Option(printer ? 80 : 70)));
        s.SetForeColor(Palette(printer ? 105 : 90));
        put(3, Chr(191 + std::clamp(r.SignOrAspect, 1, 12)));
        s.SetForeColor(Palette(printer ? 106 : 91));
        s.SetFontSize(DialTextSize(core::Option(printer ? 81 : 71)));
        put(4, TensDigit(r.SplitMinutes));
        put(5, UnitsDigit(r.SplitMinutes));
    }
}

DialRingInput RingInputFor(DialRing ring)
{
    const DialState& d = Dial();
    core::CoreState& cs = core::State();
    DialRingInput in;
    in.ring = ring;
    in.count = d.DialSetupCount;
    in.secondPassStart = d.DialSecondPassStart;
    in.cusps = d.DrawCusps;
    in.houseSize = d.DrawHouseSize;
    if (ring == DialRing::Outer) {
        in.SlotsPerHouse = DialSlotsPerHouse(core::Option(169));
        in.positions = d.DialOuterLongitude;
        in.houseText = d.DialHouseText;
    } else {
        in.SlotsPerHouse = DialSlotsPerHouse(core::Option(170));
        in.positions.assign(cs.InnerLongitude.begin(), cs.InnerLongitude.end());
        // The inner ring's pseudo-houses, from the inner positions.
        const size_t n = std::min(cs.InnerLongitude.size(), cs.WorkLongitude.size());
        for (size_t i = 1; i < n && static_cast<int>(i) <= in.count; ++i)
            cs.WorkLongitude[i] = cs.InnerLongitude[i];
        for (int k = 1; k <= 12; ++k)
            cs.WorkCusps[static_cast<size_t>(k)] = d.DialCusps[static_cast<size_t>(k)];
        AssignDialHouses();
        in.houseText = cs.WorkHouseText;
    }
    in.count = std::min<int>(in.count, static_cast<int>(in.positions.size()) - 1);
    return in;
}

void DrawPlacements(DialPaintTarget& t, DialRing ring, const DialPassLayout& l, const QString& retro)
{
    for (const DialPlacement& p : l.placements) {
        DialColumnInput c;
        c.entry = p.entry;
        c.position = p.position;
        c.house = p.house;
        c.GlyphAngle = p.GlyphAngle;
        c.GlyphRadius = p.GlyphRadius;
        c.outer = ring == DialRing::Outer;
        c.retroFlags = retro;
        t.printer ? DialPrintPlanetColumn(t.surface, c) : DialDrawPlanetColumn(t.surface, c);
    }
}

void RingStep(DialPaintTarget& t, bool outer)
{
    DialState& d = Dial();
    d.DialDrawingOuter = outer ? 1 : 0;
    const DialRing ring = (d.DialDual == 0 || outer) ? DialRing::Outer : DialRing::Inner;
    const QString retro = ring == DialRing::Outer ? d.OuterRetroFlags : d.DialInnerRetroFlags;
    if (d.DialTestMode == 1) {
        const int S = DialSlotsPerHouse(core::Option(ring == DialRing::Outer ? 169 : 170));
        const auto cols = DialPlaceTestRingGlyphs(ring, S, core::State().PointCount, d.DialSetupCount,
                                                  d.DialSecondPassStart);
        for (const DialTestColumn& tc : cols) {
            DialColumnInput c;
            c.entry = RoundEven(tc.entry);
            c.position = std::fmod(tc.position, 90.0);
            c.house = tc.house;
            c.GlyphAngle = tc.GlyphAngle;
            c.GlyphRadius = tc.GlyphRadius;
            c.outer = ring == DialRing::Outer;
            c.retroFlags = d.OuterRetroFlags;
            c.testMode = true;
            t.printer ? DialPrintPlanetColumn(t.surface, c) : DialDrawPlanetColumn(t.surface, c);
            if (tc.numberedEntry > 0) {
                c.entry = tc.numberedEntry;
                t.printer ? DialPrintPlanetColumn(t.surface, c) : DialDrawPlanetColumn(t.surface, c);
            }
        }
        return;
    }
    const DialRingInput in = RingInputFor(ring);
    const DialPassLayout first = DialPlaceRingGlyphs(in);
    std::copy_n(first.SlotTaken.begin(), std::min(first.SlotTaken.size(), d.DialSlotTaken1.size()),
                d.DialSlotTaken1.begin());
    DrawPlacements(t, ring, first, retro);
    const DialPassLayout second = DialPlaceNumberedGlyphs(in);
    std::copy_n(second.SlotTaken.begin(), std::min(second.SlotTaken.size(), d.DialSlotTaken2.size()),
                d.DialSlotTaken2.begin());
    DrawPlacements(t, ring, second, retro);
    if (t.setCaption)
        t.setCaption(core::State().CaptionPrefix + QStringLiteral("planet list ") +
                     QString::number(core::Config().PlanetListNum));
}

void Column1(platform::Surface& s, const DialColumnInput& in, bool printer)
{
    const ColumnOptions& o = printer ? kPrinter : kScreen;
    DialState& d = Dial();
    const int e = in.entry;
    if (e < 1)
        return;
    Column col{s, printer, o};
    col.angle = in.GlyphAngle;
    const int t = core::Option(28) == 1 ? 3 : 4;
    const core::SplitResult split = core::SplitDegreesRounded(in.position);
    const int D = split.SplitDegrees;
    const int M = std::min(split.SplitMinutes, 59);
    const int sgn = std::clamp(split.SignOrAspect, 1, 12);
    s.SetFontSize(DialTextSize(core::Option(o.startSize)));
    s.SetFontBold(false);

    // The symbol: entries 1 to 27 their glyph, later entries their number.
    QString symbol;
    if (e <= 27 && e < static_cast<int>(d.DialGlyphCode.size()) && d.DialGlyphCode[static_cast<size_t>(e)] >= 224)
        symbol = Chr(d.DialGlyphCode[static_cast<size_t>(e)]);
    else
        symbol = core::TwoDigits(e > 27 ? e - 27 : e);

    const DialRingTables& tables = in.outer ? DialOuterRingTables() : DialInnerRingTables();
    double radius = in.GlyphRadius;
    if (e >= d.DialSecondPassStart) {
        const int r0 = DialRadiusAt(tables, in.GlyphAngle);
        const int a = SecondPassRadiusAdd(printer, in.outer, in.house);
        radius = printer ? (r0 + a) * 0.965 : r0 + a;
        col.MoveTo(radius * core::CosDeg(col.angle), radius * core::SinDeg(col.angle));
        s.SetForeColor(Palette(92));
        col.Put(symbol);
        return;
    }
    if (printer)
        radius *= 0.97625;
    col.MoveTo(radius * core::CosDeg(col.angle), radius * core::SinDeg(col.angle));
    s.SetForeColor(Palette(o.symbolColor));
    col.Put(symbol);
    if (core::Option(50) == 2)
        return;

    // The sign of the full longitude of the ring's chart.
    const std::vector<double>& full = d.DialDrawingOuter == 1 ? d.DialLongitude1 : d.DialLongitude2;
    double L = e < static_cast<int>(full.size()) ? full[static_cast<size_t>(e)] : 0.0;
    if (!std::isfinite(L))
        L = 0;
    const QString fullSign = Chr(191 + std::clamp(static_cast<int>(std::trunc(L)) / 30 + 1, 1, 12));
    const QString zero = Chr(48);

    if (in.house < t || in.house > t + 5) {
        // The degrees follow the symbol to its right on this half. A
        // numbered symbol ("01" to "20") can be wider than the glyph the
        // step was measured on: the step then clears the number and a
        // blank, so that number and degrees do not read as one.
        const double symbolStep =
            e > 27 ? RoundEven(s.TextWidth(symbol + QLatin1Char(' ')) + core::Option(o.glyphX)) : 0.0;
        col.Step(std::max<double>(d.GlyphStepX, symbolStep), d.GlyphStepY);
        s.SetFontSize(DialTextSize(core::Option(o.degreeSize)));
        col.Measure(zero, o.digitX, o.digitY);
        s.SetForeColor(Palette(o.degreeColor));
        col.Put(TensDigit(D), true);
        col.DigitStep();
        col.Put(UnitsDigit(D), true);
        col.DigitStep();
        s.SetFontSize(DialTextSize(core::Option(o.signSize)));
        s.SetForeColor(Palette(o.signColor));
        col.Put(fullSign);
        col.Measure(Chr(191 + sgn), o.glyphX, o.glyphY);
        col.DigitStep();
        s.SetFontSize(DialTextSize(core::Option(o.minuteSize)));
        s.SetForeColor(Palette(o.minuteColor));
        col.Measure(zero, o.digitX, o.digitY);
        col.Put(TensDigit(M));
        col.DigitStep();
        col.Put(UnitsDigit(M));
        col.DigitStep();
    } else {
        s.SetForeColor(Palette(o.minuteColor));
        col.Measure(zero, o.digitX, o.digitY);
        col.Tighten();
        col.DigitStep();
        s.SetFontSize(DialTextSize(core::Option(o.minuteSize)));
        col.Measure(zero, o.digitX, o.digitY);
        col.Tighten();
        col.Put(UnitsDigit(M));
        col.DigitStep();
        col.Put(TensDigit(M));
        col.DigitStep();
        col.Measure(zero, o.digitX, o.digitY);
        col.DigitStep();
        s.SetFontSize(DialTextSize(core::Option(o.signSize)));
        col.Measure(zero, o.glyphX, o.glyphY);
        s.SetForeColor(Palette(o.signColor));
        col.Put(fullSign);
        s.SetFontSize(DialTextSize(core::Option(o.degreeSize)));
        s.SetForeColor(Palette(o.degreeColor));
        col.Measure(zero, o.digitX, o.digitY);
        col.DigitStep();
        col.Put(UnitsDigit(D), true);
        col.DigitStep();
        col.Put(TensDigit(D), true);
        col.DigitStep();
    }

    const bool retro = printer ? (e <= 10 && IsRetrograde(in.retroFlags, e))
                               : (IsRetrograde(in.retroFlags, e) || in.testMode);
    if (retro) {
        s.SetFontSize(DialTextSize(core::Option(o.retroSize)));
        const QColor kept = s.ForeColor();
        s.SetForeColor(Palette(o.retroColor));
        col.Put(Chr(156));
        s.SetForeColor(kept);
    }
}

} // namespace

void DialDrawPlanetColumn(platform::Surface& s, const DialColumnInput& in)
{
    Column1(s, in, false);
}

void DialPrintPlanetColumn(platform::Surface& s, const DialColumnInput& in)
{
    Column1(s, in, true);
}

void DialDrawScaleLabels(platform::Surface& s)
{
    core::Option(50) >= 1 ? ScaleNumerals(s, false) : PseudoCuspLabels(s, false);
}

void DialPrintScaleLabels(platform::Surface& s)
{
    core::Option(50) >= 1 ? ScaleNumerals(s, true) : PseudoCuspLabels(s, true);
}

void DialScaleLabelsStep(DialPaintTarget& t)
{
    t.printer ? DialPrintScaleLabels(t.surface) : DialDrawScaleLabels(t.surface);
}

void DialGlyphFontStep(DialPaintTarget& t)
{
    if (t.printer)
        t.surface.SetFont(kDialFont, DialTextSize(core::Option(82)), false);
    else
        t.surface.SetFont(kDialFont, DialTextSize(core::Option(72)));
}

void DialGlyphMetricsStep(DialPaintTarget& t)
{
    platform::Surface& s = t.surface;
    DialState& d = Dial();
    const int gx = t.printer ? 64 : 60, gy = t.printer ? 66 : 62, dx = t.printer ? 65 : 61, dy = t.printer ? 67 : 63;
    d.GlyphStepX = RoundEven(s.TextWidth(Chr(236)) + core::Option(gx));
    d.GlyphStepY = RoundEven(std::fabs(s.TextHeight(Chr(236))) + core::Option(gy));
    d.DigitStepX = RoundEven(s.TextWidth(Chr(48)) + core::Option(dx));
    d.DigitStepY = RoundEven(std::fabs(s.TextHeight(Chr(48))) + core::Option(dy));
}

void DialRing1Step(DialPaintTarget& t)
{
    RingStep(t, true);
}

void DialRing2Step(DialPaintTarget& t)
{
    RingStep(t, false);
}

} // namespace dial
