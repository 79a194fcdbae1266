#include "dial/DialPaint.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Formatting.h"
#include "dial/DialData.h"
#include "dial/DialRings.h"
#include "dial/DialState.h"
#include "platform/InkBoard.h"
#include "platform/Paths.h"
#include "wheels/HeaderRoom.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>

namespace dial {
namespace {

const QString kDialFont = QStringLiteral("Kestro_90");

QColor Palette(int option)
{
    return platform::PaletteColor(core::Option(option));
}

double Pi()
{
    return core::State().Pi;
}

double Cos(double deg)
{
    return std::cos(deg * Pi() / 180.0);
}

double Sin(double deg)
{
    return std::sin(deg * Pi() / 180.0);
}

int RoundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::nearbyint(v), -2147483648.0, 2147483647.0));
}

bool DialFace()
{
    return core::Option(50) >= 1;
}

// A radial line from radius r1 to r2 at screen angle t, y squashed by f.
void Radial(platform::Surface& s, double t, double r1, double r2, double f, const QColor& c)
{
    s.Line(r1 * Cos(t), f * r1 * Sin(t), r2 * Cos(t), f * r2 * Sin(t), c);
}

// One tick per dial degree (90 in all) and one per five (18), counted in
// whole steps from the top.
void FineTicks(platform::Surface& s, double f, const QColor& c)
{
    for (int k = 0; k < 90; ++k) {
        const double t = 90 + 4 * k;
        Dial().FrameSliceAngle = t * Pi() / 180.0;
        Radial(s, t, 215, 217, f, c);
    }
}

void FiveDegreeTicks(platform::Surface& s, double f, const QColor& c)
{
    for (int k = 0; k < 18; ++k) {
        const double t = 90 + 20 * k;
        Dial().FrameSliceAngle = t * Pi() / 180.0;
        Radial(s, t, 213, 217, f, c);
    }
}

void Spokes(platform::Surface& s, double r1, double f, const QColor& c)
{
    for (int k = 0; k < 12; ++k) {
        const double t = 30 * k;
        Dial().FrameSliceAngle = t * Pi() / 180.0;
        Radial(s, t, r1, kDialRadius, f, c);
    }
}

// Screen tick and spoke colours: black while the window is printed.
QColor ScreenLineColor(int option)
{
    return Dial().DialHalfPagePrint == 1 ? platform::PaletteColor(0) : Palette(option);
}

QColor ScreenBackground()
{
    return Dial().DialHalfPagePrint == 1 ? platform::PaletteColor(15) : Palette(100);
}

struct HouseDigit {
    char digit;
    double x, y;
};

constexpr HouseDigit kHouseDigits[] = {
    {'1', -52, -6}, {'2', -40, -30}, {'3', -16, -44}, {'4', 10, -44}, {'5', 32, -30}, {'6', 46, -6},
    {'7', 46, 18},  {'8', 32, 40},   {'9', 10, 52},   {'1', -20, 52}, {'0', -12, 52}, {'1', -44, 40},
    {'1', -36, 40}, {'1', -56, 18},  {'2', -48, 18},
};

void HouseNumbers(platform::Surface& s, bool printer)
{
    if (DialFace())
        return;
    for (const HouseDigit& d : kHouseDigits) {
        if (printer)
            s.SetTransparentText(true);
        DialPrintTaken(s, d.x, d.y, QString(QLatin1Char(d.digit)));
    }
}

// The board of a new paint: the device, the air kept between texts (a
// pixel on the screen, half a point on paper), and the frame's circles
// inside the rim that text keeps off.
void SetUpInkBoard(DialPaintTarget& t, bool dual)
{
    platform::Surface& s = t.surface;
    t.ink.reset();
    t.headerBoardTexts = -1;
    t.ink = std::make_unique<platform::InkBoard>(s, t.printer ? std::max(1.0, 0.5 * s.DeviceDpiX() / 72.0) : 1.0);
    // The rim too: the entries keep off it, inside or outside.
    std::vector<double> radii{kDialRadius};
    if (dual) {
        radii.push_back(kDialInnerRingRadius);
        if (!DialFace()) {
            radii.push_back(62);
            radii.push_back(40);
        }
    } else {
        radii.push_back(120);
    }
    for (double r : radii)
        t.ink->AddCircle(t.ink->CircleAt(0, 0, r));
    // The frame's spokes or ticks, which no text may cross either.
    const double f = t.printer ? kDialPrinterSquash : kDialScreenSquash;
    const auto radial = [&](double a, double r1, double r2, double squash) {
        t.ink->AddLine(s.ToDevice(r1 * Cos(a), squash * r1 * Sin(a)), s.ToDevice(r2 * Cos(a), squash * r2 * Sin(a)));
    };
    if (DialFace()) {
        for (int k = 0; k < 90; ++k)
            radial(90 + 4 * k, k % 5 == 0 ? 213 : 215, kDialRadius, f);
    } else {
        const double r1 = dual ? (t.printer ? 40 : 0) : 120;
        for (int k = 0; k < 12; ++k)
            radial(30 * k, r1, kDialRadius, dual && !t.printer ? 1.0 : f);
    }
    t.drawn = DialDrawnRecord{};
    t.rings.reset();
}

void HeaderBlocks(platform::Surface& s, const DialPageFrame& f, double margin, double top, double block2Lines,
                  bool printer, const wheels::TextRoom& room)
{
    const DialState& d = Dial();
    const auto block = [&](const QStringList& lines, double y) {
        s.MoveTo(f.Left + margin, y);
        for (int i = 1; i <= 7; ++i) {
            if (printer)
                s.SetTransparentText(true);
            s.PrintLine(wheels::FitLineToRoom(s, room, i < lines.size() ? lines[i] : QString()));
            s.SetCurrentX(f.Left + margin);
        }
    };
    block(d.DialHeader1, top);
    const double th = std::abs(s.TextHeight(d.DialHeader2.size() > 1 ? d.DialHeader2[1] : QString()));
    block(d.DialHeader2, block2Lines * th + f.Height / 2);
}

// The lines of PERSONAL.NAM at the page's top right (a missing or
// unreadable file: no lines, no message), in their font.
QList<wheels::PlacedLine> PersonalLines(platform::Surface& s, const DialPageFrame& f, double headerTop)
{
    const QString font = s.FontName();
    const double size = s.FontSize();
    const bool bold = s.FontBold();
    const double headerBottom = headerTop - 7 * std::abs(s.TextHeight(Dial().DialHeader1.value(1)));
    s.SetFont(kDialFont, DialTextSize(core::Option(175)));
    const QList<wheels::PlacedLine> lines =
        wheels::PersonalNameLines(s, f.Width / 2 - core::Option(177), f.Top - core::Option(244),
                                  {std::min(f.Left, f.Left + f.Width) + 30, f.Left + f.Width / 2, headerTop, headerBottom});
    s.SetFont(font, size, bold);
    return lines;
}

void WritePersonalLines(platform::Surface& s, const QList<wheels::PlacedLine>& lines)
{
    s.SetFont(kDialFont, DialTextSize(core::Option(175)));
    s.SetForeColor(Palette(176));
    for (const wheels::PlacedLine& line : lines) {
        s.MoveTo(line.x, line.y);
        s.SetTransparentText(true);
        s.PrintLine(line.text);
    }
}

} // namespace

namespace {

// The labels round the rim stand at fixed spots just outside the outer
// circle: the numerals reach 231 units left of the centre, the pseudo-cusp
// labels 236, and the right-hand ones run on by their own width from 227.
// The scale's half-extent S = 225 / |h / w| puts the side edges at 225
// units in a square area, which cut the side labels ("25" and "20" lost
// their tens). The half-extent that keeps them inside, texts measured at
// their size in pixels (which do not grow with the units). Up and down the
// labels fit (the lowest are lifted onto the edge as they are drawn),
// but for a drawing so low that a numeral standing clear of the rim above
// or below it would leave the area: the half-extent then grows until it
// does not.
double LabelFitScale(platform::Surface& s, double widthPixels, double heightPixels)
{
    if (widthPixels <= 0)
        return 0;
    const bool numerals = core::Option(50) >= 1;
    const QString font = s.FontName();
    const double size = s.FontSize();
    const bool bold = s.FontBold();
    s.SetFont(QStringLiteral("Kestro_90"), DialTextSize(core::Option(numerals ? 123 : 69)), true);
    const double wd = std::abs(s.TextWidth(QStringLiteral("0"))) * s.PixelsPerUnitX();   // pixels
    const double hd = s.TextInkBox(QStringLiteral("0")).height();                          // pixels
    s.SetFont(font, size, bold);
    const double q = 2.0 / widthPixels;   // units per pixel, per unit of S
    double need = 0;
    const auto atLeast = [&](double num, double den) {
        if (den > 0.2)
            need = std::max(need, num / den);
    };
    if (numerals) {
        // The digit pair spreads about its middle when the spots stand
        // closer than a digit is wide (ScaleNumerals).
        atLeast(232, 1);
        atLeast(230.5, 1 - wd * q / 2);
        atLeast(226.5, 1 - 1.5 * wd * q);
        // Above and below: the rim, a pixel and a half and a digit's ink
        // within half the height.
        if (heightPixels > 0 && hd > 0)
            atLeast(kDialRadius, heightPixels / widthPixels - (3 + 2 * hd) / widthPixels);
    } else {
        atLeast(237, 1);
        atLeast(229, 1 - wd * q);
    }
    return need;
}
} // namespace

double DialTextSize(double optionPoints)
{
    const double scaled = std::max(kDialScreenFloorPoints, optionPoints * Dial().DialTextScale);
    return std::min(optionPoints, scaled);
}

double DialDrawnScaleHalf()
{
    return Dial().DialDrawnHalf > 0 ? Dial().DialDrawnHalf : core::Config().DialScaleHalf;
}

double DialTextScale()
{
    return Dial().DialTextScale;
}

void SetDialTextScale(double factor)
{
    Dial().DialTextScale = factor > 0 ? factor : 1.0;
}

double DialLabelFitScale(platform::Surface& s, double widthPixels, double heightPixels)
{
    return LabelFitScale(s, widthPixels, heightPixels);
}

int DialScaleForArea(double widthPixels, double heightPixels)
{
    const double w = std::abs(widthPixels), h = std::abs(heightPixels);
    if (w < h || w <= 0 || h <= 0)
        return 244;
    return RoundHalfEven(225.0 / (h / w));
}

void SetDialScale(DialPaintTarget& t)
{
    platform::Surface& s = t.surface;
    const double S = core::Config().DialScaleHalf;
    const QSizeF px = s.DeviceSize();
    const double ratio = px.width() > 0 ? std::abs(px.height() / px.width()) : 1.0;
    if (!t.printer) {
        const auto apply = [&](double half) {
            s.SetScale(-half, half * ratio, half, -half * ratio);
            t.frame = {-half, half * ratio, 2 * half, -2 * half * ratio};
            Dial().DialDrawnHalf = half;
        };
        apply(S);
        // Text sizes follow the scale the window's shape gives.
        SetDialTextScale(std::min(1.0, s.PixelsPerUnitX() / kDialTunedPixelsPerUnit));
        if (const double fit = DialLabelFitScale(s, px.width(), px.height()); fit > S)
            apply(fit);
        return;
    }
    SetDialTextScale(1.0);
    // The page as the dial lays it out: the dial high on it, room below.
    const double k = 0.9475;
    const double left = -k * S, right = k * S;
    const double top = k * (S / 0.8 - 56), bottom = k * (-S / 0.8 - 56);
    t.frame = {left, top, right - left, bottom - top};
    // Square units on paper: the page's own shape decides how far it runs
    // below (or, on a page wider than that, to each side of) the dial.
    const double wantRatio = (top - bottom) / (right - left);
    if (ratio >= wantRatio) {
        s.SetScale(left, top, right, top - (right - left) * ratio);
    } else {
        const double half = (top - bottom) / ratio / 2;
        s.SetScale(-half, top, half, bottom);
    }
}

void DialPaint(DialPaintTarget& t, const std::function<bool()>& newPage)
{
    platform::Surface& s = t.surface;
    DialState& d = Dial();
    const bool dual = d.DialDual == 1;
    // 1. Prepare, 3. colours
    if (t.printer) {
        core::Config().DialScaleHalf = 265;
        s.SetForeColor(platform::PaletteColor(0));
        s.SetBackColor(platform::PaletteColor(15));
    } else {
        s.SetBackColor(ScreenBackground());
        s.Clear(ScreenBackground());
        s.SetForeColor(platform::PaletteColor(0));
    }
    s.SetDrawMode(platform::DrawMode::CopyPen);
    s.SetFillStyle(platform::FillStyle::Transparent);
    s.SetTransparentText(true);
    // 2. Scale
    SetDialScale(t);
    SetUpInkBoard(t, dual);
    // 4. Frame
    if (t.printer)
        dual ? DialPrintDualFrame(s) : DialPrintSingleFrame(s);
    else
        dual ? DialDrawDualFrame(s) : DialDrawSingleFrame(s);
    // 5. Font
    if (t.printer)
        s.SetFont(kDialFont, DialTextSize(core::Option(79)), false);
    else
        s.SetFont(kDialFont, DialTextSize(core::Option(69)));
    // 6. House numbers (dual dial)
    if (dual)
        HouseNumbers(s, t.printer);
    // 7. House sizes
    DialMeasureHouseSizes();
    // 8 to 12: scale labels, glyph font and metrics, the rings
    DialScaleLabelsStep(t);
    DialGlyphFontStep(t);
    DialGlyphMetricsStep(t);
    DialRing1Step(t);
    if (dual)
        DialRing2Step(t);
    // 13. Headers, 14. legend (paper only)
    if (t.printer) {
        DialPrintChartHeaders(s, t.frame, t.ink.get(), t.headerBoardTexts);
        DialPrintNumberedLegend(s, t.frame, newPage);
    } else {
        DialDrawChartHeaders(s, t.frame, t.ink.get(), t.headerBoardTexts);
    }
}

void DialDrawDualFrame(platform::Surface& s)
{
    const double f = kDialScreenSquash;
    const QColor circles = Palette(101);
    if (DialFace()) {
        FineTicks(s, f, ScreenLineColor(102));
        FiveDegreeTicks(s, f, ScreenLineColor(122));
    } else {
        // The spokes that twelve pie outlines of radius 217 show.
        Spokes(s, 0, 1.0, ScreenLineColor(102));
    }
    s.Circle(0, 0, 217, circles);
    s.Circle(0, 0, kDialInnerRingRadius, circles);
    if (!DialFace()) {
        s.Circle(0, 0, 62, circles);
        s.Circle(0, 0, 40, circles);
        // The hub covers the spokes inside radius 40.
        s.SetFillColor(ScreenBackground());
        s.SetFillStyle(platform::FillStyle::Solid);
        s.Circle(0, 0, 40, s.ForeColor());
        s.SetFillStyle(platform::FillStyle::Transparent);
        s.Circle(0, 0, 40, circles);
    }
}

void DialPrintDualFrame(platform::Surface& s)
{
    const double f = kDialPrinterSquash;
    const QColor circles = Palette(115);
    s.Circle(0, 0, 217, circles);
    s.Circle(0, 0, kDialInnerRingRadius, circles);
    if (!DialFace()) {
        s.Circle(0, 0, 62, circles);
        s.Circle(0, 0, 40, circles);
    }
    if (DialFace()) {
        FiveDegreeTicks(s, f, Palette(116));
        FineTicks(s, f, Palette(135));
    } else {
        Spokes(s, 40, f, Palette(116));
    }
}

void DialDrawSingleFrame(platform::Surface& s)
{
    const double f = kDialScreenSquash;
    if (DialFace()) {
        FineTicks(s, f, ScreenLineColor(102));
        FiveDegreeTicks(s, f, ScreenLineColor(122));
    } else {
        Spokes(s, 120, f, ScreenLineColor(102));
    }
    s.Circle(0, 0, 217, Palette(101));
    s.Circle(0, 0, 120, Palette(101));
}

void DialPrintSingleFrame(platform::Surface& s)
{
    const double f = kDialPrinterSquash;
    s.Circle(0, 0, 217, Palette(115));
    s.Circle(0, 0, 120, Palette(115));
    if (DialFace()) {
        // The printer's single frame swaps the two tick colours.
        FiveDegreeTicks(s, f, Palette(135));
        FineTicks(s, f, Palette(116));
    } else {
        Spokes(s, 120, f, Palette(116));
    }
}

void DialDrawHouseNumbers(platform::Surface& s)
{
    HouseNumbers(s, false);
}

void DialPrintHouseNumbers(platform::Surface& s)
{
    HouseNumbers(s, true);
}

void DialPrintTaken(platform::Surface& s, double x, double y, const QString& text)
{
    s.MoveTo(x, y);
    s.Print(text);
}

void DialMeasureHouseSizes()
{
    DialState& d = Dial();
    for (int k = 1; k <= 12; ++k)
        d.DrawCusps[static_cast<size_t>(k)] = d.DialCusps[static_cast<size_t>(k)];
    const auto size = [](double from, double to) {
        const double v = core::NormalizeDegrees(to - from);
        // The last pseudo-house closes at the dial's own 90-degree wrap.
        return v == 277.5 ? 7.5 : v;
    };
    for (int k = 1; k <= 11; ++k)
        d.DrawHouseSize[static_cast<size_t>(k)] =
            size(d.DrawCusps[static_cast<size_t>(k)], d.DrawCusps[static_cast<size_t>(k + 1)]);
    d.DrawHouseSize[12] = size(d.DrawCusps[12], d.DrawCusps[1]);
}

wheels::TextRoom DialHeaderRoom(platform::Surface& s, const DialPageFrame& f, bool printer,
                                const platform::InkBoard* board, int boardTexts)
{
    const double margin = printer ? 30 : 10;
    wheels::TextRoom room = wheels::RoomOf(s, margin, kDialRadius, board ? board->Gap() : 1.0);
    room.right = std::max(f.Left, f.Left + f.Width) - margin;
    if (board)
        wheels::AddBoardTexts(room, s, *board, boardTexts);
    if (printer && core::Option(174) != 0) {
        const double size = s.FontSize();
        const QList<wheels::PlacedLine> personal = PersonalLines(s, f, f.Top - core::Option(243));
        s.SetFontSize(DialTextSize(core::Option(175)));
        room.boxes += wheels::PlacedCells(s, personal);
        s.SetFontSize(size);
    }
    return room;
}

void DialDrawChartHeaders(platform::Surface& s, const DialPageFrame& f, const platform::InkBoard* board,
                          int boardTexts)
{
    s.SetFont(kDialFont, DialTextSize(core::Option(68)));
    s.SetForeColor(Palette(88));
    HeaderBlocks(s, f, 10, f.Top, 8, false, DialHeaderRoom(s, f, false, board, boardTexts));
}

void DialPrintChartHeaders(platform::Surface& s, const DialPageFrame& f, const platform::InkBoard* board,
                           int boardTexts)
{
    s.SetFont(kDialFont, DialTextSize(core::Option(78)), false);
    s.SetForeColor(Palette(103));
    HeaderBlocks(s, f, 30, f.Top - core::Option(243), core::Option(191), true,
                 DialHeaderRoom(s, f, true, board, boardTexts));
    if (core::Option(174) != 0)
        WritePersonalLines(s, PersonalLines(s, f, f.Top - core::Option(243)));
}

void DialPrintNumberedLegend(platform::Surface& s, const DialPageFrame& f, const std::function<bool()>& newPage)
{
    const DialState& d = Dial();
    s.SetFont(QStringLiteral("Arial"), core::Option(200), false);
    s.SetForeColor(platform::PaletteColor(0));
    const int xo = RoundHalfEven(core::Option(203));
    const int yo = RoundHalfEven(core::Option(204));
    const bool dual = d.DialChartCount == 2;
    const double rowHeight = core::Option(202);
    const float rowsOption = core::Option(205);
    const int first = kDialGlyphEntries + 1;
    const int last = std::min<int>(d.DialSetupCount, static_cast<int>(d.DialSetupList.size()) - 1);
    if (last < first)
        return;

    // The entries of each column as the options lay them out: a column
    // ends when its row count reaches option 205 (never, for a value the
    // row count cannot equal: then everything stands in one column).
    struct LegendColumn {
        int from, to;      // entries
        int firstRow;
        double nameWidth;  // widest name
        double textWidth;  // widest printed line, number included
    };
    std::vector<LegendColumn> columns;
    {
        int row = dual ? 4 : 0;
        LegendColumn c{first, first, row, 0, 0};
        for (int j = first; j <= last; ++j) {
            const QString name = PrintedLegendName(d.DialSetupList[j]);
            c.to = j;
            c.nameWidth = std::max(c.nameWidth, std::abs(s.TextWidth(name)));
            c.textWidth =
                std::max(c.textWidth, std::abs(s.TextWidth(core::TwoDigits(j - 27) + QStringLiteral(" = ") + name)));
            ++row;
            if (static_cast<double>(row) == static_cast<double>(rowsOption)) {
                columns.push_back(c);
                row = (columns.size() == 1 && dual) ? 4 : 0;
                c = LegendColumn{j + 1, j + 1, row, 0, 0};
            }
        }
        if (c.from <= last)
            columns.push_back(c);
    }

    // The page as drawn on: y runs up, so the bottom is below the top (a
    // target without the dial's scale has no page edges to keep to).
    const bool paged = s.YUp();
    const double pageRight = s.ScaleLeft() + s.ScaleWidth();
    const double pageTop = s.ScaleTop();
    const double pageBottom = s.ScaleTop() + s.ScaleHeight();
    const double lineHeight = std::abs(s.TextHeight(QStringLiteral("0")));
    double bandTop = f.Top + yo;        // y of row 0 of the columns being placed
    double bandLowest = bandTop;        // lowest row top printed in this band
    double columnOffset = 0;
    bool firstInBand = true;
    bool freshPage = false;             // the band stands at a new page's top
    for (const LegendColumn& c : columns) {
        const double x = f.Left + xo + columnOffset;
        if (paged && !firstInBand && x + c.textWidth > pageRight) {
            // Across the page there is no room: the column goes below the
            // lowest row written so far, at the legend's own left edge.
            bandTop = bandLowest - rowHeight;
            columnOffset = 0;
            firstInBand = true;
            freshPage = false;
        }
        const int rows = c.to - c.from + 1;
        const double rowsBottom = bandTop - rowHeight * (c.firstRow + rows - 1) - lineHeight;
        if (paged && rowsBottom < pageBottom && newPage && !freshPage) {
            // Below the page's edge: the rest goes on the next page, from
            // its top. Without a next page the column stays as written.
            if (!newPage())
                return;
            freshPage = true;
            bandTop = pageTop - rowHeight;
            bandLowest = bandTop;
            columnOffset = 0;
        }
        const double cx = f.Left + xo + columnOffset;
        for (int j = c.from; j <= c.to; ++j) {
            const double y = bandTop - rowHeight * (c.firstRow + (j - c.from));
            const QString name = PrintedLegendName(d.DialSetupList[j]);
            s.SetTransparentText(true);
            s.MoveTo(cx, y);
            s.Print(core::TwoDigits(j - 27) + QStringLiteral(" = ") + name);
            bandLowest = std::min(bandLowest, y);
        }
        columnOffset += std::max(c.nameWidth + core::Option(201), c.textWidth + std::abs(s.TextWidth(QStringLiteral("  "))));
        firstInBand = false;
    }
}

// --- The pointer ---

bool DialPointerKey(int key)
{
    DialState& d = Dial();
    const int step = core::Config().DialPointerStep;
    const auto turn = [&](int& a, int by) {
        const long long v = (static_cast<long long>(a) + by) % 360;
        a = static_cast<int>(v < 0 ? v + 360 : v);
    };
    switch (key) {
    case 40:   // Down: hide and reset
        d.DialPointerAngle1 = 90;
        d.DialPointerAngle2 = 210;
        d.DialPointerAngle3 = 330;
        d.DialPointerShown = false;
        return false;
    case 39:   // Right: clockwise
        for (int* a : {&d.DialPointerAngle1, &d.DialPointerAngle2, &d.DialPointerAngle3})
            turn(*a, -(step % 360));
        break;
    case 37:   // Left: counter-clockwise
        for (int* a : {&d.DialPointerAngle1, &d.DialPointerAngle2, &d.DialPointerAngle3})
            turn(*a, step % 360);
        break;
    case 38:   // Up: home
        d.DialPointerAngle1 = 90;
        d.DialPointerAngle2 = 210;
        d.DialPointerAngle3 = 330;
        break;
    default:
        return false;
    }
    d.DialPointerShown = true;
    return true;
}

int DialEffectiveOrb(int orb)
{
    return std::clamp(orb, 1, 179);
}

std::array<DialPointerSector, 3> DialPointerSectors(int angle1, int orb)
{
    orb = DialEffectiveOrb(orb);
    int a = angle1 % 360;
    if (a < 0)
        a += 360;
    int lo = a - orb;
    if (lo <= 0)
        lo += 360;
    int hi = a + orb;
    if (hi > 360)
        hi -= 360;
    std::array<DialPointerSector, 3> out{};
    for (DialPointerSector& sec : out) {
        if ((lo < hi && hi - lo < 180) || (lo > hi && lo - hi > 180))
            sec = {lo, hi};
        else
            sec = {hi, lo};
        lo += 120;
        if (lo > 360)
            lo -= 360;
        hi += 120;
        if (hi > 360)
            hi -= 360;
    }
    return out;
}

void DrawDialPointerSectors(platform::Surface& s)
{
    const DialState& d = Dial();
    const QColor yellow = platform::PaletteColor(14);
    s.SetDrawMode(platform::DrawMode::MergeNotPen);
    s.SetFillStyle(platform::FillStyle::Solid);
    s.SetFillColor(yellow);
    // The outline is invisible: drawn in the fill's own colour, which the
    // merge leaves as the fill leaves it.
    for (const DialPointerSector& sec : DialPointerSectors(d.DialPointerAngle1, core::Config().DialPointerOrb))
        s.Pie(0, 0, kDialRadius, sec.start, sec.end, yellow);
    s.SetDrawMode(platform::DrawMode::CopyPen);
    s.SetFillColor(platform::PaletteColor(0));
    s.SetFillStyle(platform::FillStyle::Transparent);
}

QPointF DialArmEnd(int angle)
{
    return {kDialRadius * Cos(angle), kDialScreenSquash * kDialRadius * Sin(angle)};
}

} // namespace dial
