#include "wheels/CuspLabels.h"

#include "core/AngleMath.h"
#include "core/Formatting.h"
#include "platform/InkBoard.h"
#include "platform/Surface.h"
#include "wheels/HeaderRoom.h"
#include "wheels/WheelState.h"

#include <algorithm>
#include <cmath>

namespace wheels {

namespace {

constexpr std::array<int, 120> kSpots = {
    -22,  224,  -14,  224,  -6,   224,  8,    224,  16,   224,    // 1: house 10 (MC)
    -138, 184,  -130, 184,  -122, 194,  -108, 202,  -100, 202,    // 2: house 11
    -212, 104,  -204, 104,  -202, 117,  -194, 128,  -186, 128,    // 3: house 12
    -236, 18,   -228, 18,   -234, 4,    -236, -10,  -228, -10,    // 4: house 1 (Ascendant)
    -216, -88,  -208, -88,  -206, -102, -198, -116, -190, -116,   // 5: house 2
    -136, -176, -128, -176, -120, -186, -104, -194, -96,  -194,   // 6: house 3
    -22,  -215, -14,  -215, -6,   -215, 10,   -215, 18,   -215,   // 7: house 4 (IC)
    94,   -192, 102,  -192, 110,  -184, 124,  -174, 132,  -174,   // 8: house 5
    182,  -118, 190,  -118, 190,  -104, 198,  -92,  206,  -92,    // 9: house 6
    220,  18,   228,  18,   220,  4,    220,  -10,  228,  -10,    // 10: house 7 (Descendant)
    180,  130,  188,  130,  190,  116,  198,  102,  206,  102,    // 11: house 8
    94,   200,  102,  200,  110,  192,  124,  184,  132,  184,    // 12: house 9
};

double Opt(const OptionValues& o, int k)
{
    return static_cast<double>(o[static_cast<size_t>(k)]);
}

// The radius just outside the outer circle at which the angle-placed
// labels and the intercepted signs stand.
double RimX(double angle)
{
    return 0.91984662 * 236 * core::CosDeg(angle) + 4;
}

double RimY(double angle)
{
    return 0.91984662 * 236 * core::SinDeg(angle) + 4;
}

// Runs fn(c, text) for the five characters of a label (1, 2 the degrees,
// 3 the sign, 4, 5 the minutes) with the surface's font set to the size
// and weight character c is written in; the font is put back afterwards.
template <class Fn>
void ForEachLabelCharacter(platform::Surface& s, bool printer, const OptionValues& o, const core::SplitResult& split,
                           Fn fn)
{
    const int sizes[6] = {0, printer ? 79 : 69, printer ? 79 : 69, printer ? 80 : 70, printer ? 81 : 71,
                          printer ? 81 : 71};
    const QString text[6] = {QString(),
                             QString(TensDigitChar(split.SplitDegrees)),
                             QString(UnitsDigitChar(split.SplitDegrees)),
                             QString(QChar(static_cast<char16_t>(split.SignOrAspect + 191))),
                             QString(TensDigitChar(split.SplitMinutes)),
                             QString(UnitsDigitChar(split.SplitMinutes))};
    const double keptSize = s.FontSize();
    const bool keptBold = s.FontBold();
    for (int c = 1; c <= 5; ++c) {
        s.SetFontSize(WheelTextSize(s, printer, Opt(o, sizes[c])));
        s.SetFontBold(c <= 2);
        fn(c, text[c]);
    }
    s.SetFontSize(keptSize);
    s.SetFontBold(keptBold);
}

// Moves the characters of one label where their measured cells would
// overlap or leave the drawing: a character that runs into the one before
// it in the same row goes right of it, one that runs into the one above it
// goes below it, and a label that would leave the drawing area moves
// inward as a whole. Spots where the characters fit stay as they are.
void FitLabel(platform::Surface& s, bool printer, const OptionValues& o, const core::SplitResult& split,
              double xs[6], double ys[6])
{
    double w[6] = {}, h[6] = {};
    ForEachLabelCharacter(s, printer, o, split, [&](int c, const QString& text) {
        w[c] = std::fabs(s.TextWidth(text));
        h[c] = std::fabs(s.TextHeight(text));
    });
    const double down = s.YUp() ? -1 : 1;
    for (int c = 2; c <= 5; ++c) {
        const int b = c - 1;
        const double dy = (ys[c] - ys[b]) * down;   // how far c stands below b
        if (std::fabs(dy) < 0.5 * std::min(h[b], h[c])) {
            if (xs[c] > xs[b] - w[c] && xs[c] < xs[b] + w[b])
                xs[c] = xs[b] + w[b];
        } else if (dy > 0 && dy < h[b] && xs[c] < xs[b] + w[b] && xs[c] + w[c] > xs[b]) {
            const double shift = (h[b] - dy) * down;
            for (int d = c; d <= 5; ++d)
                ys[d] += shift;
        }
    }
    // The label's cells against the drawing's edges, a pixel in.
    double left = xs[1], right = xs[1] + w[1], top = ys[1] * down, bottom = ys[1] * down + h[1];
    for (int c = 2; c <= 5; ++c) {
        left = std::min(left, xs[c]);
        right = std::max(right, xs[c] + w[c]);
        top = std::min(top, ys[c] * down);
        bottom = std::max(bottom, ys[c] * down + h[c]);
    }
    const double marginX = s.PixelsToUnitsX(1), marginY = s.PixelsToUnitsY(1);
    const double areaLeft = std::min(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()) + marginX;
    const double areaRight = std::max(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()) - marginX;
    const double areaTop = s.ScaleTop() * down + marginY;
    const double areaBottom = (s.ScaleTop() + s.ScaleHeight()) * down - marginY;
    double dx = 0, dyDown = 0;
    if (left < areaLeft)
        dx = areaLeft - left;
    else if (right > areaRight)
        dx = areaRight - right;
    if (top < areaTop)
        dyDown = areaTop - top;
    else if (bottom > areaBottom)
        dyDown = areaBottom - bottom;
    for (int c = 1; c <= 5; ++c) {
        xs[c] += dx;
        ys[c] += dyDown * down;
    }
}

// Moves a label as a whole where its characters' ink would touch a text
// already on the board: to the nearest shift, in rings a (screen) pixel
// apart up to 24, where every character is clear and inside the drawing.
void ClearLabel(platform::Surface& s, const platform::InkBoard& board, bool printer, const OptionValues& o,
                const core::SplitResult& split, double xs[6], double ys[6])
{
    QList<QRectF> ink;
    ForEachLabelCharacter(s, printer, o, split,
                          [&](int c, const QString& text) { ink.append(board.InkAt(xs[c], ys[c], text)); });
    // A label stands on its own cusp's spoke (the spoke ends under it);
    // every other line, as every text, it keeps clear of.
    QRectF all;
    for (const QRectF& b : ink)
        all = all.isNull() ? b : all.united(b);
    const QPointF centre = board.CircleAt(0, 0, 1).centre;
    const double h = all.height();
    auto own = [&](QPointF a, QPointF b) {
        const auto r = [&](QPointF p) { return std::hypot(p.x() - centre.x(), p.y() - centre.y()); };
        return all.adjusted(-h, -h, h, h).contains(r(a) > r(b) ? a : b);
    };
    std::optional<QPointF> shift = board.NearestClearShift(ink, 40, s.DeviceDpiX() / 96.0, own);
    if (!shift)
        shift = board.NearestClearShift(ink, 24, s.DeviceDpiX() / 96.0);
    if (!shift)
        return;
    const double ux = s.PixelsToUnitsX(shift->x()), uy = s.PixelsToUnitsY(shift->y()) * (s.YUp() ? -1 : 1);
    for (int c = 1; c <= 5; ++c) {
        xs[c] += ux;
        ys[c] += uy;
    }
}

// The spots of the five characters of label k where the label stands of
// itself (before it moves off any text written before it); the European
// label's screen angle in angle (-1 for a label at its fixed spots).
void HomeSpots(platform::Surface& s, const CuspLabelInput& in, const OptionValues& o, bool printer, int k,
               const core::SplitResult& split, double xs[6], double ys[6], double& angle)
{
    angle = -1;
    const bool fixedSpots = in.WheelChartCount != 1 || in.ChartStyle == 0 || k == 4 || k == 10;
    if (fixedSpots) {
        for (int c = 1; c <= 5; ++c) {
            xs[c] = kSpots[static_cast<size_t>(10 * (k - 1) + 2 * (c - 1))];
            ys[c] = kSpots[static_cast<size_t>(10 * (k - 1) + 2 * (c - 1) + 1)];
        }
    } else {
        double A = in.WheelCusps[static_cast<size_t>(k)] - in.WheelCusps[10];
        if (A < 0)
            A += 360;
        if (A >= 360)
            A -= 360;
        angle = A;
        const double x0 = RimX(A);
        const double y = RimY(A);
        const bool topOrBottom = (80 < A && A < 100) || (260 < A && A < 280);
        const bool leftHalf = 100 <= A && A <= 260;
        double base = x0;
        if (topOrBottom)
            base = x0 - (printer ? 21 : 23);
        else if (leftHalf)
            base = x0 - (printer ? 39 : 49);
        const double screenOffsets[6] = {0, -2, 6, 16, 33, 40};
        const double printerOffsets[6] = {0, -2, 5, 12, 26, 30};
        for (int c = 1; c <= 5; ++c) {
            xs[c] = base + (printer ? printerOffsets[c] : screenOffsets[c]);
            ys[c] = y;
        }
    }
    FitLabel(s, printer, o, split, xs, ys);
}

// Label k of the cusps as written, where it stands of itself.
struct LabelHome {
    core::SplitResult split;
    double xs[6] = {};
    double ys[6] = {};
    double angle = -1;
};
LabelHome HomeOf(platform::Surface& s, const CuspLabelInput& in, const OptionValues& o, bool printer, int k)
{
    LabelHome h;
    h.split = core::SplitDegreesRounded(in.DrawCusps[static_cast<size_t>(k)]);
    HomeSpots(s, in, o, printer, k, h.split, h.xs, h.ys, h.angle);
    return h;
}

void Labels(platform::Surface& s, WheelState& w, const CuspLabelInput& in, const OptionValues& o, bool printer)
{
    const int degreeSize = printer ? 79 : 69, signSize = printer ? 80 : 70, minuteSize = printer ? 81 : 71;
    const int degreeColour = printer ? 104 : 89, signColour = printer ? 105 : 90, minuteColour = printer ? 106 : 91;
    s.SetFontName(QString::fromLatin1(kWheelSymbolFont));
    auto at = [&](double x, double y) { s.MoveTo(x, y); };
    auto colour = [&](int opt) { s.SetForeColor(platform::PaletteColor(Opt(o, opt))); };

    for (int k = 1; k <= 12; ++k) {
        LabelHome home = HomeOf(s, in, o, printer, k);
        double* xs = home.xs;
        double* ys = home.ys;
        const core::SplitResult& split = home.split;
        if (home.angle < 0)
            LoadCuspLabelPositions(w);
        else
            w.CuspLabelAngle = home.angle;
        if (in.board)
            ClearLabel(s, *in.board, printer, o, split, xs, ys);
        s.SetFontSize(WheelTextSize(s, printer, Opt(o, degreeSize)));
        colour(degreeColour);
        w.NumberToPrint = split.SplitDegrees;
        at(xs[1], ys[1]);
        printer ? PrintTensDigitBold(s, w.NumberToPrint) : DrawTensDigitBold(s, w.NumberToPrint);
        at(xs[2], ys[2]);
        printer ? PrintUnitsDigitBold(s, w.NumberToPrint) : DrawUnitsDigitBold(s, w.NumberToPrint);

        s.SetFontSize(WheelTextSize(s, printer, Opt(o, signSize)));
        colour(signColour);
        at(xs[3], ys[3]);
        printer ? PrintSignGlyph(s, split.SignOrAspect) : DrawSignGlyph(s, split.SignOrAspect);

        colour(minuteColour);
        s.SetFontSize(WheelTextSize(s, printer, Opt(o, minuteSize)));
        w.NumberToPrint = split.SplitMinutes;
        at(xs[4], ys[4]);
        printer ? PrintTensDigit(s, w.NumberToPrint) : DrawTensDigit(s, w.NumberToPrint);
        at(xs[5], ys[5]);
        printer ? PrintUnitsDigit(s, w.NumberToPrint) : DrawUnitsDigit(s, w.NumberToPrint);
    }
}

// Cusp of house h (1..13, 13 standing for 1) in house order.
double HouseCusp(const core::CuspArray& cusps, int h)
{
    if (h == 13)
        h = 1;
    return cusps[static_cast<size_t>(h <= 9 ? h + 3 : h - 9)];
}

int SignOf(double x)
{
    return static_cast<int>(std::floor(x / 30.0)) + 1;
}

// Where the glyph of an intercepted sign stands of itself at the screen
// angle a, in the surface's font: just outside the rim, moved inward where
// it would leave the drawing at its side.
QPointF InterceptedSignHome(const platform::Surface& s, double a, const QString& glyph)
{
    double x = RimX(a);
    if (90 < a && a < 270)
        x -= 20;
    const double left = std::min(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()) + s.PixelsToUnitsX(1);
    const double right = std::max(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()) - s.PixelsToUnitsX(1);
    x = std::max(left, std::min(x, right - std::fabs(s.TextWidth(glyph))));
    return QPointF(x, RimY(a));
}

} // namespace

const std::array<int, 120>& CuspLabelPositions()
{
    return kSpots;
}

LabelSpot CuspLabelSpot(int k, int c)
{
    const size_t i = static_cast<size_t>(10 * (k - 1) + 2 * (c - 1));
    return {kSpots[i], kSpots[i + 1]};
}

void LoadCuspLabelPositions(WheelState& w)
{
    for (size_t i = 0; i < kSpots.size(); ++i)
        w.CuspLabelSpots[i] = kSpots[i];
}

void DrawCuspLabels(platform::Surface& s, WheelState& w, const CuspLabelInput& in, const OptionValues& o)
{
    Labels(s, w, in, o, false);
}

void PrintCuspLabels(platform::Surface& s, WheelState& w, const CuspLabelInput& in, const OptionValues& o)
{
    Labels(s, w, in, o, true);
}

std::array<int, 13> FindInterceptedSigns(const core::CuspArray& cusps)
{
    std::array<int, 13> marked{};
    for (int h = 1; h <= 12; ++h) {
        const int s1 = SignOf(HouseCusp(cusps, h));
        int s2 = SignOf(HouseCusp(cusps, h + 1));
        if (s2 - s1 < 0)
            s2 += 12;
        if (s2 - s1 == 2) {
            int i = s1 + 1;
            if (i > 12)
                i -= 12;
            marked[static_cast<size_t>(h)] = i;
        }
    }
    return marked;
}

double InterceptedSignAngle(int h, const core::CuspArray& cusps, bool europeanSingle)
{
    double a = 0;
    if (europeanSingle) {
        double d = HouseCusp(cusps, h + 1) - HouseCusp(cusps, h);
        if (d < -180)
            d += 360;
        a = (HouseCusp(cusps, h) - HouseCusp(cusps, 7)) + d / 2;
    } else {
        a = h >= 7 ? 30.0 * (h - 7) + 15 : 30.0 * (h + 5) + 15;
    }
    return core::NormalizeDegrees(a);
}

void DrawInterceptedSigns(platform::Surface& s, const core::CuspArray& cusps, int ChartStyle, int WheelChartCount,
                          WheelTarget target, const OptionValues& o, const platform::InkBoard* board)
{
    const bool printer = target == WheelTarget::FullPage;
    const std::array<int, 13> marked = FindInterceptedSigns(cusps);
    s.SetFontName(QString::fromLatin1(kWheelSymbolFont));
    s.SetFontSize(WheelTextSize(s, printer, Opt(o, printer ? 80 : 70)));
    s.SetForeColor(platform::PaletteColor(Opt(o, printer ? 105 : 90)));
    const bool europeanSingle = ChartStyle != 0 && WheelChartCount == 1;
    for (int h = 1; h <= 12; ++h) {
        const int sign = marked[static_cast<size_t>(h)];
        if (sign == 0)
            continue;
        const QString glyph(QChar(static_cast<char16_t>(sign + 191)));
        const QPointF home = InterceptedSignHome(s, InterceptedSignAngle(h, cusps, europeanSingle), glyph);
        double x = home.x(), y = home.y();
        // One that would touch a text already written moves to the nearest
        // spot where it is clear.
        if (board) {
            const QRectF ink = board->InkAt(x, y, glyph);
            if (const auto shift = board->NearestClearShift({ink}, 24, s.DeviceDpiX() / 96.0)) {
                x += s.PixelsToUnitsX(shift->x());
                y += s.PixelsToUnitsY(shift->y()) * (s.YUp() ? -1 : 1);
            }
        }
        s.MoveTo(x, y);
        printer ? PrintSignGlyph(s, sign) : DrawSignGlyph(s, sign);
    }
}

QList<QRectF> RimLabelCells(platform::Surface& s, const CuspLabelInput& in, WheelTarget target, const OptionValues& o)
{
    const bool printer = target == WheelTarget::FullPage;
    const QString font = s.FontName();
    const double size = s.FontSize();
    const bool bold = s.FontBold();
    QList<QRectF> cells;
    s.SetFontName(QString::fromLatin1(kWheelSymbolFont));
    for (int k = 1; k <= 12; ++k) {
        const LabelHome home = HomeOf(s, in, o, printer, k);
        ForEachLabelCharacter(s, printer, o, home.split, [&](int c, const QString& text) {
            cells.append(TextCell(s, home.xs[c], home.ys[c], text));
        });
    }
    const std::array<int, 13> marked = FindInterceptedSigns(in.WheelCusps);
    s.SetFontSize(WheelTextSize(s, printer, Opt(o, printer ? 80 : 70)));
    s.SetFontBold(false);
    const bool europeanSingle = in.ChartStyle != 0 && in.WheelChartCount == 1;
    for (int h = 1; h <= 12; ++h) {
        const int sign = marked[static_cast<size_t>(h)];
        if (sign == 0)
            continue;
        const QString glyph(QChar(static_cast<char16_t>(sign + 191)));
        const QPointF at = InterceptedSignHome(s, InterceptedSignAngle(h, in.WheelCusps, europeanSingle), glyph);
        cells.append(TextCell(s, at.x(), at.y(), glyph));
    }
    s.SetFont(font, size, bold);
    return cells;
}

} // namespace wheels
