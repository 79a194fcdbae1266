#include "wheels/AspectLines.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/OptionReaders.h"
#include "platform/Glyphs.h"
#include "wheels/GlyphColumns.h"

#include <algorithm>
#include <cmath>

namespace wheels {
namespace {

using W = pages::AspectWindow;

constexpr W kLineSextile{3, 60, 2, W::Both, false};
constexpr W kLineSquare{4, 90, 3, W::Both, false};
constexpr W kLineTrine{5, 120, 4, W::Both, false};
constexpr W kLineOpposition{6, 180, 5, W::LowerOnly, false};
constexpr W kLineQuincunx{11, 150, 10, W::Both, false};
constexpr W kOrbFileLines[] = {kLineSextile, kLineSquare, kLineTrine, kLineOpposition, kLineQuincunx};
constexpr W kOrbFileLinesNoSextile[] = {kLineSquare, kLineTrine, kLineOpposition, kLineQuincunx};

// Three degrees either side, as they stand (the orb table is all 3s).
constexpr W kFixedSextile{3, 60, 2, W::Both, true};
constexpr W kFixedSquare{4, 90, 3, W::Both, true};
constexpr W kFixedTrine{5, 120, 4, W::Both, true};
constexpr W kFixedOpposition{6, 180, 5, W::LowerOnly, true};
constexpr W kFixedQuincunx{11, 150, 10, W::Both, true};
constexpr W kFixedLines[] = {kFixedSextile, kFixedSquare, kFixedTrine, kFixedOpposition, kFixedQuincunx};
constexpr W kFixedLinesNoSextile[] = {kFixedSquare, kFixedTrine, kFixedOpposition, kFixedQuincunx};

const double kSingleSeptile = static_cast<double>(static_cast<float>(360.0 / 7.0));

const W kGridWindows[] = {
    {3, 60, 2, W::Both, false},   {4, 90, 3, W::Both, false},    {5, 120, 4, W::Both, false},
    {6, 180, 5, W::LowerOnly, false}, {8, 30, 7, W::Both, false}, {9, 45, 8, W::Both, false},
    {10, 135, 9, W::Both, false}, {11, 150, 10, W::Both, false}, {12, 36, 11, W::Both, false},
    {13, 40, 12, W::Both, false}, {14, 72, 13, W::Both, false},  {15, 108, 14, W::Both, false},
    {16, 144, 15, W::Both, false}, {17, kSingleSeptile, 16, W::Both, false}, {2, 0, 1, W::UpperOnly, false},
};

constexpr int kGridOrder[17] = {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};

pages::OrbTable ThreeDegreeOrbs()
{
    pages::OrbTable t{};
    t.fill(3.0f);
    return t;
}

const pages::OrbTable kThreeDegreeOrbs = ThreeDegreeOrbs();

double Folded(double a, double b)
{
    double s = std::fabs(a - b);
    if (s > 180)
        s = 360 - s;
    return s;
}

QColor LineColor(int code, WheelTarget target)
{
    const bool full = target == WheelTarget::FullPage;
    switch (code) {
    case 3:
    case 5:
        if (target == WheelTarget::HalfPage)
            return platform::PaletteColor(0);
        return platform::PaletteColor(core::Option(full ? 112 : 97));
    case 4:
    case 6:
        return platform::PaletteColor(core::Option(full ? 113 : 98));
    default:
        return platform::PaletteColor(core::Option(full ? 114 : 99));
    }
}

bool TakesPartInLines(int p)
{
    return p != 11 && p != 12 && p != 14 && p != 15;
}

QString Chr(int code)
{
    return QString(QChar(code));
}

int GridColourOption(int code)
{
    switch (code) {
    case 2: return 181;
    case 3:
    case 5: return 182;
    case 4:
    case 6: return 183;
    case 11: return 184;
    case 9:
    case 10: return 185;
    case 14:
    case 16: return 186;
    default: return 187;
    }
}

} // namespace

std::span<const pages::AspectWindow> WheelLineWindows(bool threeDegreeOrbs, bool displaySextiles)
{
    if (threeDegreeOrbs)
        return displaySextiles ? std::span<const W>(kFixedLines) : std::span<const W>(kFixedLinesNoSextile);
    return displaySextiles ? std::span<const W>(kOrbFileLines) : std::span<const W>(kOrbFileLinesNoSextile);
}

int ClassifyWheelLine(double longitude1, double longitude2, const pages::OrbTable& orbs, bool threeDegreeOrbs,
                      bool displaySextiles)
{
    return pages::ClassifyWithWindows(Folded(longitude1, longitude2), threeDegreeOrbs ? kThreeDegreeOrbs : orbs,
                                      WheelLineWindows(threeDegreeOrbs, displaySextiles))
        .SignOrAspect;
}

void DrawAspectLines(platform::Surface& s, const AspectLineInputs& in)
{
    const bool printer = in.target == WheelTarget::FullPage;
    s.SetFont(QStringLiteral("Kestro123"), WheelTextSize(s, printer, core::Option(printer ? 87 : 77)));
    const double r2 = in.dual ? 138.0 : 120.0;
    const double r1 = in.dual ? (core::Option(231) != 0 ? 217.0 : 138.0) : 120.0;
    const double f = printer ? 0.9475 : 0.9675;
    for (int i = 1; i <= 16; ++i) {
        if (!TakesPartInLines(i) || !in.outerPlaced[static_cast<size_t>(i)])
            continue;
        for (int j = 1; j <= 16; ++j) {
            if (!TakesPartInLines(j))
                continue;
            const bool secondPlaced = in.dual ? in.innerPlaced[static_cast<size_t>(j)]
                                              : in.outerPlaced[static_cast<size_t>(j)];
            if (!secondPlaced)
                continue;
            const double second = in.dual ? in.innerLongitude[static_cast<size_t>(j)]
                                          : in.outerLongitude[static_cast<size_t>(j)];
            const int code = ClassifyWheelLine(in.outerLongitude[static_cast<size_t>(i)], second, in.orbs,
                                               in.threeDegreeOrbs, in.displaySextiles);
            if (code != 3 && code != 4 && code != 5 && code != 6 && code != 11)
                continue;
            const QColor colour = LineColor(code, in.target);
            const double a = in.outerAttachAngle[static_cast<size_t>(i)];
            const double b = in.dual ? in.innerAttachAngle[static_cast<size_t>(j)]
                                     : in.outerAttachAngle[static_cast<size_t>(j)];
            const double x1 = r1 * core::CosDeg(a);
            const double y1 = f * r1 * core::SinDeg(a);
            const double x2 = r2 * core::CosDeg(b);
            const double y2 = f * r2 * core::SinDeg(b);
            s.Line(x1, y1, x2, y2, colour);
            const QString glyph = Chr(code + 159);
            const double w = s.TextWidth(glyph);
            const double h = s.TextHeight(glyph);
            s.SetForeColor(colour);
            s.MoveTo((x1 + x2) / 2 - w / 2, (y1 + y2) / 2 + h / 2);
            s.Print(glyph);
        }
    }
}

std::span<const pages::AspectWindow> WheelGridWindows()
{
    return kGridWindows;
}

int ClassifyWheelGridPair(double longitude1, double longitude2, const pages::OrbTable& orbs)
{
    return pages::ClassifyWithWindows(Folded(longitude1, longitude2), orbs, kGridWindows).SignOrAspect;
}

int GridOrderPoint(int n)
{
    return n >= 1 && n <= 16 ? kGridOrder[n] : 0;
}

void PrintAspectGrid(platform::Surface& s, const AspectGridInputs& in)
{
    const bool single = !in.dual;
    s.SetFont(QStringLiteral("Kestro123"), WheelTextSize(s, true, core::Option(single ? 180 : 190)), false);
    s.SetForeColor(platform::PaletteColor(0));
    s.SetTransparentText(true);
    // Every label and glyph is placed by the cell size, measured once on
    // the Sun's glyph. The symbols come from several faces whose heights
    // and widths differ; placed by their own sizes, rows of labels and
    // glyphs would drift off their cells.
    const int labelRule = core::OptionInt(15);
    const bool labels = labelRule == 0 || labelRule == 1;
    auto label = [&](int p) { return (p == 13 && labelRule == 1) ? QStringLiteral("B") : Chr(p + 223); };
    // The cells are as wide as the widest glyph they or their labels hold
    // (the two letters of the Ascendant and the MC are far wider than the
    // Sun), so that no glyph runs into the next cell; each glyph is then
    // centred in its cell.
    double W0 = s.TextWidth(Chr(224));
    for (int c = 1; c <= 16; ++c)
        W0 = std::max(W0, s.TextWidth(label(GridOrderPoint(c))));
    for (int code = 2; code <= 17; ++code)
        W0 = std::max(W0, s.TextWidth(Chr(code + 159)));
    auto inCell = [&](const QString& g) { return (1.25 * W0 - s.TextWidth(g)) / 2; };
    const double H0 = s.TextHeight(Chr(224));
    const double w = 1.25 * W0;
    const double h = 1.25 * H0;
    const double R = s.ScaleWidth() / 2 - core::Option(179) - W0;
    const double L = R - 16 * w;
    const double B = s.ScaleHeight() / 2;
    const double top = single ? B + (core::Option(188) - 2) * h : B + (core::Option(189) - 1) * h;
    const double Bt = single ? B + (core::Option(188) - 17) * h : B + (core::Option(189) - 17) * h;
    const QColor black = platform::PaletteColor(0);

    // The cells' sides.
    if (single) {
        for (int i = 1; i <= 15; ++i)
            s.Line(R - (16 - i) * w, Bt + i * h, R, Bt + i * h, black);
        s.Line(R - 15 * w, Bt, R, Bt, black);
        s.Line(R, Bt, R, Bt + 15 * h, black);
        for (int c = 2; c <= 16; ++c)
            s.Line(L + (c - 1) * w, Bt, L + (c - 1) * w, Bt + (c - 1) * h, black);
    } else {
        for (int k = 0; k <= 16; ++k)
            s.Line(L, Bt + k * h, R, Bt + k * h, black);
        for (int k = 0; k <= 16; ++k)
            s.Line(L + k * w, Bt, L + k * w, top, black);
    }

    if (labels) {
        for (int c = single ? 2 : 1; c <= 16; ++c) {
            const QString g = label(GridOrderPoint(c));
            s.MoveTo(L + (c - 1) * w + inCell(g), Bt - 5);
            s.Print(g);
        }
    }
    if (!single) {
        const QString title = in.chart1Title + QStringLiteral(": ");
        // Names are text, not symbol codes: drawn in the letters' face.
        const QString face = s.FontName();
        s.SetFontName(platform::GlyphFaceFamily(platform::GlyphFace::Letters));
        s.MoveTo(L - s.TextWidth(title), Bt - 5);
        s.Print(title);
        s.SetFontName(face);
    }
    if (labels) {
        for (int i = single ? 15 : 16; i >= 1; --i) {
            const QString g = label(GridOrderPoint(i));
            s.MoveTo(R + 5, Bt + i * h - H0 / 4);
            s.Print(g);
        }
    }

    for (int c = 1; c <= 16; ++c) {
        for (int i = 1; i <= 16; ++i) {
            if (single && c <= i)
                continue;
            const double l1 = in.outerLongitude[static_cast<size_t>(GridOrderPoint(c))];
            const double l2 = single ? in.outerLongitude[static_cast<size_t>(GridOrderPoint(i))]
                                     : in.innerLongitude[static_cast<size_t>(GridOrderPoint(i))];
            const int code = ClassifyWheelGridPair(l1, l2, in.orbs);
            if (code == 1)
                continue;
            s.SetForeColor(platform::PaletteColor(std::nearbyint(core::Option(GridColourOption(code)))));
            s.MoveTo(L + (c - 1) * w + inCell(Chr(code + 159)), Bt + i * h - H0 / 4);
            s.Print(Chr(code + 159));
        }
    }
}

} // namespace wheels
