/*
 * Paints one complete chart wheel on a surface, either for the screen and half-page pictures or
 * for a full printed page. PaintWheel sets the print flags for the duration of the paint, creates
 * the ink board that keeps texts apart, and hands both to the matching painter. That painter sets
 * the scale, draws the frame, reserves the room of the headers, measures the houses, draws labels
 * and rings, and writes the headers last. The steps talk through Wheel() and the surface's current
 * font and colour, so their order matters: each measuring step must run after its font is set and
 * before the step that reads its result.
 */
#include "wheels/WheelPaint.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/Glyphs.h"
#include "platform/InkBoard.h"
#include "platform/Paths.h"
#include "platform/PrintTarget.h"
#include "platform/Surface.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"
#include "wheels/CuspLabels.h"
#include "wheels/GlyphColumns.h"
#include "wheels/HeaderRoom.h"
#include "wheels/WheelState.h"

#include <cmath>

namespace wheels {
namespace {

using platform::PaletteColor;
using platform::Surface;

// Radii in logical units from the wheel's centre. PlaceRingGlyphs bounds its columns with the same
// 217, 138, 120 and 62 written as plain numbers, so a change here must be made there too.
constexpr double kOuterRadius = 217;
constexpr double kSingleInnerRadius = 120;
constexpr double kDualRadius2 = 138;
constexpr double kDualRadius3 = 62;
constexpr double kHubRadius = 40;
// These factors shrink only the y part of a spoke, and PlaceRingGlyphs repeats both values so that
// its columns stay between the spokes as drawn.
constexpr double kScreenSpokeFactor = 0.9825;
constexpr double kPrinterSpokeFactor = 0.9625;

QColor OptionColor(int option)
{
    return PaletteColor(core::Option(option));
}

// The page's scale factor and the wheel centre's lift above the page centre.
constexpr double kPageFactor = 0.9475;
constexpr double kPageCentreLift = 56;

// The cusp of house h (1..12) in MC-first order.
double HouseCusp(int h)
{
    const WheelState& w = Wheel();
    // House 1 reads element 4, house 9 element 12, and house 10 wraps round to element 1.
    return h <= 9 ? w.WheelCusps[size_t(h + 3)] : w.WheelCusps[size_t(h - 9)];
}

// A spoke; given a board, the texts written after it keep clear of it.
void Spoke(Surface& s, double angle, double r1, double r2, double factor, const QColor& color,
           platform::InkBoard* board = nullptr)
{
    // A vertical spoke to radius 217 with factor 0.9825 ends at y 213.2, while a horizontal one
    // keeps its full 217. The board gets the same end points in device units.
    const double c = core::CosDeg(angle);
    const double n = core::SinDeg(angle);
    s.Line(r1 * c, factor * r1 * n, r2 * c, factor * r2 * n, color);
    if (board)
        board->AddLine(s.ToDevice(r1 * c, factor * r1 * n), s.ToDevice(r2 * c, factor * r2 * n));
}

// The single frame's spokes: every 30 degrees, or the real houses of a
// European wheel with the Ascendant on the left.
void SingleFrameSpokes(Surface& s, double factor, const QColor& color, platform::InkBoard* board)
{
    if (core::Config().ChartStyle == 0) {
        for (int k = 0; k < 12; ++k)
            Spoke(s, 30.0 * k, kSingleInnerRadius, kOuterRadius, factor, color, board);
        return;
    }
    // The Ascendant is pinned to 180 degrees, and the other eleven spokes are turned by their
    // distance from it.
    Spoke(s, 180, kSingleInnerRadius, kOuterRadius, factor, color, board);
    const double c1 = HouseCusp(1);
    for (int h = 2; h <= 12; ++h) {
        // With the first cusp at 350 and the second at 20, the difference is -330, which becomes
        // 30, and the spoke stands at 210. One correction of 360 is enough only while the cusps
        // lie between 0 and 360.
        double d = HouseCusp(h) - c1;
        if (d < 0)
            d += 360;
        double a = 180 + d;
        if (a >= 360)
            a -= 360;
        Spoke(s, a, kSingleInnerRadius, kOuterRadius, factor, color, board);
    }
}

// A two-digit number takes two entries of the same house: 10 is a "1" at x -20 and a "0" at x -12,
// so the gap between its digits does not depend on the font's width.
struct HouseSpot {
    int house;
    const char* text;
    double x, y;
};

// Each digit of a house number with the top-left corner of its cell.
constexpr HouseSpot kHouseSpots[] = {
    {1, "1", -52, -6},  {2, "2", -40, -30}, {3, "3", -16, -44}, {4, "4", 10, -44},   {5, "5", 32, -30},
    {6, "6", 46, -6},   {7, "7", 46, 18},   {8, "8", 32, 40},   {9, "9", 10, 52},    {10, "1", -20, 52},
    {10, "0", -12, 52}, {11, "1", -44, 40}, {11, "1", -36, 40}, {12, "1", -56, 18},  {12, "2", -48, 18},
};

void HouseNumbers(Surface& s)
{
    // Font and text colour are whatever the caller left on the surface, so both must be set before
    // this runs.
    for (const HouseSpot& spot : kHouseSpots) {
        s.MoveTo(spot.x, spot.y);
        s.Print(QString::fromLatin1(spot.text));
    }
}

// The bottom of the chart-2 block: -H / 2 with H the logical height.
double HalfHeightBelow(const Surface& s)
{
    // With the screen's centred scale this is the bottom edge. On the printed page, whose origin
    // is lifted, it lies about 53 units above the bottom edge.
    return -std::abs(s.ScaleHeight()) / 2;
}

// Writes a header line; or, given a board, only puts on it the box the
// line's ink will take, and moves on as writing it would.
void HeaderLine(Surface& s, platform::InkBoard* reserve, const QString& text)
{
    if (!reserve) {
        s.PrintLine(text);
        return;
    }
    // The reserving branch must move the cursor just as PrintLine would, to the left edge and one
    // line down. Otherwise the boxes of later lines would not match where the text is finally
    // written.
    const double h = s.TextHeight(text);
    reserve->Reserve(reserve->InkAt(s.CurrentX(), s.CurrentY(), text));
    s.SetCurrentX(s.ScaleLeft());
    s.SetCurrentY(s.CurrentY() + (s.YUp() ? -h : h));
}

// Writes seven header lines from the cursor's y down, each at x and each
// cut to its room.
void HeaderBlock(Surface& s, const QStringList& lines, double x, platform::InkBoard* reserve, const TextRoom& room)
{
    // Elements count from 1, so element 0 is never written, and a list that is too short is filled
    // up with empty lines. The x is set again each time because HeaderLine leaves the cursor at
    // the left edge.
    for (int i = 1; i <= 7; ++i) {
        s.SetCurrentX(x);
        HeaderLine(s, reserve, FitLineToRoom(s, room, i < lines.size() ? lines[i] : QString()));
    }
    s.SetCurrentX(x);
}

void WritePlacedLines(Surface& s, platform::InkBoard* reserve, const QList<PlacedLine>& lines)
{
    for (const PlacedLine& l : lines) {
        s.MoveTo(l.x, l.y);
        HeaderLine(s, reserve, l.text);
    }
}

// Ring 1, then ring 2 and the aspect lines (steps shared by the screen and
// the printed page).
void PaintRings(WheelPaintContext& p)
{
    WheelState& w = Wheel();
    const int points = core::State().PointCount;
    // Both rings write to the same RingAttachAngle and RingPlaced, so a ring's results must be
    // copied out before the next ring is placed. Copying stops at the shortest of the point count
    // and the two arrays.
    auto attach = [&](std::vector<double>& to) {
        for (int i = 1; i <= points && i < int(to.size()) && i < int(w.RingAttachAngle.size()); ++i)
            to[size_t(i)] = w.RingAttachAngle[size_t(i)];
        // Which points the ring placed travels with their attach angles.
        std::vector<int>& placed = &to == &w.OuterAttachAngle ? w.OuterPlaced : w.InnerPlaced;
        for (int i = 1; i <= points && i < int(placed.size()) && i < int(w.RingPlaced.size()); ++i)
            placed[size_t(i)] = w.RingPlaced[size_t(i)];
    };
    // The placing functions read this flag to tell which ring they are working on, so it must be
    // set before each call.
    w.WheelDrawingOuter = 1;
    if (w.WheelTestMode == 1)
        PlaceTestRingGlyphs(p);
    else
        PlaceRingGlyphs(p);
    // Ring 1 fills both sets. A single wheel thus has equal inner and outer angles, and on a dual
    // wheel ring 2 then replaces the inner set, except in test mode, where ring 1's values stay.
    attach(w.OuterAttachAngle);
    attach(w.InnerAttachAngle);

    if (w.WheelDual != 0) {
        w.WheelDrawingOuter = 0;
        if (w.WheelTestMode == 1) {
            PlaceTestRingGlyphs(p);
        } else {
            // The inner angles have to be copied before the aspect lines are drawn, since until
            // then they still hold ring 1's values.
            PlaceRingGlyphs(p);
            attach(w.InnerAttachAngle);
            if (core::Option(230) != 0)
                DrawAspectLines(p);
        }
    } else if (core::Option(47) == 1 && w.WheelTestMode == 0) {
        DrawAspectLines(p);
    }
}

void PaintScreen(WheelPaintContext& p)
{
    Surface& s = p.surface;
    WheelState& w = Wheel();
    p.S = core::Config().WheelScaleHalf;
    SetScreenWheelScale(s, p.S);
    // A half-page picture takes palette entry 15 as its background instead of the configured
    // screen colour; the frame functions likewise switch their spokes to entry 0.
    const QColor background = p.HalfPage() ? PaletteColor(15) : OptionColor(100);
    s.SetBackColor(background);
    s.SetTransparentText(true);
    s.SetFillStyle(platform::FillStyle::Transparent);
    s.Clear(background);
    s.SetForeColor(Qt::black);

    if (w.WheelDual == 0)
        DrawSingleFrame(p);
    else
        DrawDualFrame(p);
    // The headers are written last; the labels, the columns and the aspect
    // glyphs find their spots clear of where they will stand.
    ReserveChartHeaders(p);
    s.SetFont(WheelSymbolFont(), WheelTextSize(s, false, core::Option(69)));
    if (w.WheelDual != 0)
        DrawHouseNumbers(p);
    // Fills DrawCusps and DrawHouseSize, which the cusp labels and the ring placement read, so it
    // has to come before both.
    MeasureHouseSizes();
    DrawCuspLabels(p);
    DrawInterceptedSigns(p);
    s.SetFont(WheelSymbolFont(), WheelTextSize(s, false, core::Option(72)));
    // Measures with the font set on the line above; the ring layout needs these steps before
    // PaintRings starts.
    MeasureGlyphSteps(p);
    PaintRings(p);
    DrawChartHeaders(p);
}

void PaintPrinterPage(WheelPaintContext& p)
{
    Surface& s = p.surface;
    WheelState& w = Wheel();
    // The page has its own scale and its own font and colour options, and unlike the screen
    // painter this one does not clear the surface first.
    p.S = PrinterWheelScale();
    s.SetForeColor(Qt::black);
    s.SetTransparentText(true);
    s.SetFillStyle(platform::FillStyle::Transparent);
    SetPrinterWheelScale(s, p.S);

    if (w.WheelDual != 0)
        PrintDualFrame(p);
    else
        PrintSingleFrame(p);
    // Comes after the frame and before the labels, so that the boxes are on the board when the
    // first label looks for its spot.
    ReserveChartHeaders(p);
    s.SetFont(WheelSymbolFont(), WheelTextSize(s, true, core::Option(79)), false);
    if (w.WheelDual != 0)
        PrintHouseNumbers(p);
    MeasureHouseSizes();
    PrintCuspLabels(p);
    DrawInterceptedSigns(p);
    s.SetFont(WheelSymbolFont(), WheelTextSize(s, true, core::Option(82)));
    MeasureGlyphSteps(p);
    PaintRings(p);
    PrintChartHeaders(p);
    if (core::Option(178) != 0)
        PrintAspectGrid(p);
}

// Sets the print flags for one paint and puts them back afterwards.
class TargetFlags {
public:
    // The old values are saved before the body overwrites them. A screen paint sets both flags to
    // 0.
    explicit TargetFlags(WheelTarget target)
        : full_(Wheel().WheelFullPagePrint), half_(Wheel().HalfPagePrint)
    {
        Wheel().WheelFullPagePrint = target == WheelTarget::FullPage ? 1 : 0;
        Wheel().HalfPagePrint = target == WheelTarget::HalfPage ? 1 : 0;
    }
    // Runs on any way out of the paint, an exception included, so the flags do not leak into later
    // work.
    ~TargetFlags()
    {
        Wheel().WheelFullPagePrint = full_;
        Wheel().HalfPagePrint = half_;
    }
    // A copy would restore the flags a second time when it is destroyed.
    TargetFlags(const TargetFlags&) = delete;
    TargetFlags& operator=(const TargetFlags&) = delete;

private:
    int full_, half_;
};

} // namespace

QString WheelSymbolFont()
{
    return QStringLiteral("Kestro123");
}

QString WheelTextFont()
{
    return platform::GlyphFaceFamily(platform::GlyphFace::Letters);
}

int WheelScaleFor(double clientWidth, double clientHeight)
{
    // A client area taller than wide takes a fixed half-width of 244, which leaves 27 units
    // outside the outer circle of 217.
    if (clientWidth < clientHeight)
        return 244;
    if (clientHeight <= 0)
        return 225;
    // Keeps about 225 units from the centre to the top edge. A 1000 by 800 client gives 281.25,
    // rounded to 281, and SetScreenWheelScale turns that into a half-height of 224.8. The
    // zero-height test above must come before this division.
    return static_cast<int>(std::nearbyint(225.0 * clientWidth / clientHeight));
}

int PrinterWheelScale()
{
    // The result is a logical half-width, so the larger 272 draws the wheel smaller on the same
    // page.
    return (core::Config().ChartStyle == 1 && Wheel().WheelChartCount == 1) ? 272 : 265;
}

void SetScreenWheelScale(Surface& surface, double S)
{
    const QSizeF d = surface.DeviceSize();
    const double r = d.width() > 0 ? d.height() / d.width() : 1.0;
    // Puts the origin in the middle with y pointing up, and gives both axes the same unit size. A
    // device without width is treated as square.
    surface.SetScale(-S, S * r, S, -S * r);
}

void SetPrinterWheelScale(Surface& surface, double S)
{
    // With S at 265, x runs from -251.1 to 251.1 and y from 260.8 at the top to -366.9 at the
    // bottom, so the origin sits about 53 units above the page's middle.
    surface.SetScale(-kPageFactor * S, kPageFactor * (1.25 * S - kPageCentreLift), kPageFactor * S,
                     kPageFactor * (-1.25 * S - kPageCentreLift));
}

double PrinterPageAspect()
{
    // Logical height 2.5 · 0.9475 · S over width 2 · 0.9475 · S, each y
    // unit 1 / 0.9625 of an x unit.
    return 1.25 / kPrinterSpokeFactor;
}

QSize HalfPagePictureSize(const QSizeF& printableInches, const QSize& maximizedClient)
{
    // There are 1440 twips to an inch, so the division gives pixels per inch: 15 twips per pixel
    // makes 96.
    return platform::PrintedPictureSize(maximizedClient, printableInches, 1440.0 / platform::TwipsPerPixel(),
                                        kScreenFloorPoints, kPaperFloorPoints);
}

QRectF HalfPageArea(const QRectF& printable, const QSize& picture)
{
    // An empty picture or area gives a zero-sized rectangle, which also keeps the divisions below
    // from dividing by zero.
    if (picture.isEmpty() || printable.isEmpty())
        return QRectF(printable.topLeft(), QSizeF(0, 0));
    const double aspect = double(picture.height()) / picture.width();
    // The width decides if the height then fits: a 1000 by 800 picture in 700 by 1000 becomes 700
    // by 560. In 1000 by 400 the full width would need a height of 800, so the height decides and
    // the result is 500 by 400.
    if (printable.width() * aspect <= printable.height())
        return QRectF(printable.topLeft(), QSizeF(printable.width(), printable.width() * aspect));
    return QRectF(printable.topLeft(), QSizeF(printable.height() / aspect, printable.height()));
}

void PaintWheel(Surface& surface, WheelTarget target)
{
    const QSizeF d = surface.DeviceSize();
    // Written as a negated test so that a size that is not a number is turned away as well.
    // Nothing has been changed yet at this point.
    if (!(d.width() > 0) || !(d.height() > 0))
        return;
    // Must stay alive until the painter returns, because its destructor puts the previous flags
    // back.
    TargetFlags flags(target);
    Wheel().DrawnColumns.clear();
    // Texts keep a pixel apart on screen and a half point on paper.
    platform::InkBoard board(surface, target == WheelTarget::FullPage ? 0.5 * surface.DeviceDpiX() / 72.0 : 1.0);
    WheelPaintContext p{surface, target};
    // The board is a local of this paint, so the pointer must not be kept after it. On a 600 dpi
    // page its gap is about 4.2 device pixels.
    p.board = &board;
    if (target == WheelTarget::FullPage)
        PaintPrinterPage(p);
    else
        PaintScreen(p);
}

QString WheelCaption()
{
    return core::State().CaptionPrefix + QStringLiteral("Chartwheels");
}

void DrawSingleFrame(WheelPaintContext& p)
{
    const QColor spokes = p.HalfPage() ? PaletteColor(0) : OptionColor(102);
    // The spokes go first and the circles are drawn over their ends.
    SingleFrameSpokes(p.surface, kScreenSpokeFactor, spokes, p.board);
    p.surface.Circle(0, 0, kOuterRadius, OptionColor(101));
    p.surface.Circle(0, 0, kSingleInnerRadius, OptionColor(101));
}

void PrintSingleFrame(WheelPaintContext& p)
{
    p.surface.Circle(0, 0, kOuterRadius, OptionColor(115));
    p.surface.Circle(0, 0, kSingleInnerRadius, OptionColor(115));
    SingleFrameSpokes(p.surface, kPrinterSpokeFactor, OptionColor(116), p.board);
}

void DrawDualFrame(WheelPaintContext& p)
{
    Surface& s = p.surface;
    const QColor spokes = p.HalfPage() ? PaletteColor(0) : OptionColor(102);
    for (int k = 0; k < 12; ++k) {
        // A slice has no spoke factor, and its sides run to the centre, which is why the hub has
        // to be painted over them later.
        s.Pie(0, 0, kOuterRadius, 30.0 * k, 30.0 * (k + 1), spokes);
        // The slices' sides show from the hub out.
        if (p.board)
            p.board->AddLine(s.ToDevice(kHubRadius * core::CosDeg(30.0 * k), kHubRadius * core::SinDeg(30.0 * k)),
                             s.ToDevice(kOuterRadius * core::CosDeg(30.0 * k), kOuterRadius * core::SinDeg(30.0 * k)));
    }
    const QColor circles = OptionColor(101);
    for (double r : {kOuterRadius, kDualRadius2, kDualRadius3, kHubRadius})
        s.Circle(0, 0, r, circles);
    // The hub hides the spokes inside it.
    const QColor hub = p.HalfPage() ? PaletteColor(15) : OptionColor(100);
    // The hub needs a solid fill, and the fill must go back to transparent before the next circle,
    // which would otherwise be filled too. The outline in the text colour is then covered by one
    // in the circles' colour.
    s.SetFillStyle(platform::FillStyle::Solid);
    s.SetFillColor(hub);
    s.Circle(0, 0, kHubRadius, s.ForeColor());
    s.SetFillStyle(platform::FillStyle::Transparent);
    s.Circle(0, 0, kHubRadius, circles);
}

void PrintDualFrame(WheelPaintContext& p)
{
    const QColor circles = OptionColor(115);
    for (double r : {kOuterRadius, kDualRadius2, kDualRadius3, kHubRadius})
        p.surface.Circle(0, 0, r, circles);
    const QColor spokes = OptionColor(116);
    // These spokes start at the hub's edge, so the page needs no filled hub to hide them.
    for (int k = 0; k < 12; ++k)
        Spoke(p.surface, 30.0 * k, kHubRadius, kOuterRadius, kPrinterSpokeFactor, spokes, p.board);
}

void DrawHouseNumbers(WheelPaintContext& p)
{
    HouseNumbers(p.surface);
}

void PrintHouseNumbers(WheelPaintContext& p)
{
    HouseNumbers(p.surface);
}

void MeasureHouseSizes()
{
    WheelState& w = Wheel();
    for (int k = 1; k <= 12; ++k)
        w.DrawCusps[size_t(k)] = w.WheelCusps[size_t(k)];
    for (int k = 1; k <= 12; ++k) {
        const int next = k == 12 ? 1 : k + 1;
        // The difference wraps through 0, so a cusp at 350 followed by one at 20 gives 30. With
        // twelve cusps 7.5 apart from 0 to 82.5, the step from the last back to the first is
        // -82.5, which becomes 277.5.
        double size = core::NormalizeDegrees(w.DrawCusps[size_t(next)] - w.DrawCusps[size_t(k)]);
        // The dial's 7.5-degree pseudo-cusps measure 277.5 one way round.
        if (size == 277.5)
            size = 7.5;
        w.DrawHouseSize[size_t(k)] = size;
    }
}

void MeasureGlyphSteps(WheelPaintContext& p)
{
    Surface& s = p.surface;
    WheelState& w = Wheel();
    const bool printer = p.Printer();
    const QString glyph(QChar(236));
    const QString digit = QStringLiteral("0");
    auto whole = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    // The steps are the size of a sample character in the current font plus a padding option,
    // rounded to whole logical units. Heights go through abs because an upward y axis may give
    // them a negative sign.
    w.GlyphStepX = whole(s.TextWidth(glyph) + core::Option(printer ? 64 : 60));
    w.GlyphStepY = whole(std::abs(s.TextHeight(glyph)) + core::Option(printer ? 66 : 62));
    w.DigitStepX = whole(s.TextWidth(digit) + core::Option(printer ? 65 : 61));
    w.DigitStepY = whole(std::abs(s.TextHeight(digit)) + core::Option(printer ? 67 : 63));
}

namespace {

// The points of the wheel's charts that the ephemeris could not give, one
// line each, written in the drawing's bottom right corner: such a point is
// left off its ring rather than drawn at a place it does not stand.
QList<PlacedLine> UnknownPointsNote(const Surface& s, double margin)
{
    const QStringList lines = UnknownPointLines();
    QList<PlacedLine> out;
    if (lines.isEmpty())
        return out;
    const double h = std::abs(s.TextHeight(QStringLiteral("X")));
    const double down = s.YUp() ? -1 : 1;
    const double right = s.ScaleLeft() + s.ScaleWidth() - (s.ScaleWidth() < 0 ? -margin : margin);
    double y = s.ScaleTop() + s.ScaleHeight() - down * h * (lines.size() + 0.5);
    for (const QString& line : lines) {
        // Taking the line's own width off the right limit lines the note up on the right.
        out.append({right - s.TextWidth(line), y, line});
        y += down * std::abs(s.TextHeight(line));
    }
    return out;
}

// The room of the header lines: up to the drawing's right edge, less the
// margin, and short of the outer circle and of the rim's labels where they
// stand of themselves (the labels then need not move off the headers).
TextRoom HeaderRoom(WheelPaintContext& p, double margin)
{
    Surface& s = p.surface;
    const WheelState& w = Wheel();
    TextRoom room = RoomOf(s, margin, kOuterRadius, p.board ? p.board->Gap() : 1.0);
    CuspLabelInput in;
    // The cusps as this paint labels them (MeasureHouseSizes copies them
    // for the labels after the headers have their room).
    in.DrawCusps = w.WheelCusps;
    in.WheelCusps = w.WheelCusps;
    in.ChartStyle = core::Config().ChartStyle;
    in.WheelChartCount = w.WheelChartCount;
    room.boxes = RimLabelCells(s, in, p.target, core::Config().OptionValue);
    return room;
}

// Runs twice in a paint, first to reserve and then to write. Both passes must compute the same
// positions, so nothing that sets them may change in between.
void ScreenHeaders(WheelPaintContext& p, platform::InkBoard* reserve)
{
    Surface& s = p.surface;
    const WheelState& w = Wheel();
    s.SetFont(WheelTextFont(), WheelTextSize(s, false, core::Option(68)), false);
    s.SetForeColor(OptionColor(88));
    const double x = s.ScaleLeft() + 10;
    TextRoom room = HeaderRoom(p, 10);
    const QList<PlacedLine> note = UnknownPointsNote(s, 10);
    // The note's cells join the room before the header lines are fitted, so those lines are cut
    // short of it.
    room.boxes += PlacedCells(s, note);
    s.MoveTo(x, s.ScaleTop());
    HeaderBlock(s, w.WheelHeader1, x, reserve, room);
    const QString first = w.WheelHeader2.size() > 1 ? w.WheelHeader2[1] : QString();
    s.SetCurrentY(8 * std::abs(s.TextHeight(first)) + HalfHeightBelow(s));
    HeaderBlock(s, w.WheelHeader2, x, reserve, room);
    WritePlacedLines(s, reserve, note);
}

void PrinterHeaders(WheelPaintContext& p, platform::InkBoard* reserve)
{
    Surface& s = p.surface;
    const WheelState& w = Wheel();
    s.SetFont(WheelTextFont(), WheelTextSize(s, true, core::Option(78)), false);
    s.SetForeColor(OptionColor(103));
    const double x = s.ScaleLeft() + 30;
    const double top = s.ScaleTop() - core::Option(243);
    TextRoom room = HeaderRoom(p, 30);
    const QList<PlacedLine> note = UnknownPointsNote(s, 30);
    room.boxes += PlacedCells(s, note);
    // The name lines are placed before the header blocks are written, since their cells must be in
    // the room when the header lines are cut.
    QList<PlacedLine> personal;
    const double personalSize = WheelTextSize(s, true, core::Option(175));
    if (core::Option(174) != 0) {
        const double headerSize = s.FontSize();
        const QString firstLine = w.WheelHeader1.size() > 1 ? w.WheelHeader1[1] : QString();
        // The y where the seven lines of the first block end, measured in the header's font size
        // before the size is switched for the name lines.
        const double bottom = top - (s.YUp() ? 7 : -7) * std::abs(s.TextHeight(firstLine));
        s.SetFontSize(personalSize);
        const double left = std::min(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()) + 30;
        personal = PersonalNameLines(s, std::abs(s.ScaleWidth()) / 2 - core::Option(177), s.ScaleTop() - core::Option(244),
                                     {left, s.ScaleLeft() + s.ScaleWidth() / 2, top, bottom});
        room.boxes += PlacedCells(s, personal);
        // The header blocks below must be measured and written in their own size again.
        s.SetFontSize(headerSize);
    }
    s.MoveTo(x, top);
    HeaderBlock(s, w.WheelHeader1, x, reserve, room);
    const QString first = w.WheelHeader2.size() > 1 ? w.WheelHeader2[1] : QString();
    // Option 191 gives the number of line heights here, where the screen uses a fixed 8.
    s.SetCurrentY(core::Option(191) * std::abs(s.TextHeight(first)) + HalfHeightBelow(s));
    HeaderBlock(s, w.WheelHeader2, x, reserve, room);
    WritePlacedLines(s, reserve, note);
    if (core::Option(174) != 0) {
        s.SetFontSize(personalSize);
        s.SetForeColor(OptionColor(176));
        WritePlacedLines(s, reserve, personal);
    }
}

} // namespace

QStringList UnknownPointLines()
{
    // Indexed by point number, so element 0 is a blank filler and the order must match that of the
    // known flags.
    static const char* const kNames[] = {"",        "Sun",     "Mercury", "Venus",  "Mars",    "Jupiter",
                                         "Saturn",  "Uranus",  "Neptune", "Pluto",  "Moon",    "North Node",
                                         "South Node", "Fortune", "Ascendant", "Midheaven", "Chiron"};
    const WheelState& w = Wheel();
    const bool dual = w.WheelDual != 0;
    QStringList out;
    // The list is compared by address to tell the rings apart, and a single wheel stops before the
    // inner one.
    for (const auto& [known, ring] : {std::pair{&w.OuterKnown, "outer"}, std::pair{&w.InnerKnown, "inner"}}) {
        if (!dual && known == &w.InnerKnown)
            break;
        // Stops at 16, the last name in the table. A missing Moon reads "Moon unknown: not drawn"
        // on a single wheel and "Moon of the inner ring unknown: not drawn" on a dual one.
        for (int p = 1; p <= 16 && p < int(known->size()); ++p) {
            if ((*known)[size_t(p)])
                continue;
            out << (dual ? QStringLiteral("%1 of the %2 ring unknown: not drawn").arg(QString::fromLatin1(kNames[p]),
                                                                                       QString::fromLatin1(ring))
                         : QStringLiteral("%1 unknown: not drawn").arg(QString::fromLatin1(kNames[p])));
        }
    }
    return out;
}

void ReserveChartHeaders(WheelPaintContext& p)
{
    if (!p.board)
        return;
    // The header functions change the font and the text colour, so both are saved here and put
    // back below. Without that, the house numbers that follow would take on the headers' colour.
    // The cursor is not restored.
    const QString font = p.surface.FontName();
    const double size = p.surface.FontSize();
    const bool bold = p.surface.FontBold();
    const QColor colour = p.surface.ForeColor();
    if (p.Printer())
        PrinterHeaders(p, p.board);
    else
        ScreenHeaders(p, p.board);
    p.surface.SetFont(font, size, bold);
    p.surface.SetForeColor(colour);
}

void DrawChartHeaders(WheelPaintContext& p)
{
    ScreenHeaders(p, nullptr);
}

void PrintChartHeaders(WheelPaintContext& p)
{
    PrinterHeaders(p, nullptr);
}

} // namespace wheels
