#include "wheels/KestLine.h"

#include "core/Config.h"
#include "platform/Glyphs.h"
#include "wheels/HeaderRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace wheels {
namespace {

using W = pages::AspectWindow;

constexpr W kStripWindows[] = {
    {3, 60, 2, W::Both, false},      {4, 90, 3, W::Both, false}, {5, 120, 4, W::Both, false},
    {6, 180, 5, W::LowerOnly, false}, {2, 0, 1, W::UpperOnly, false},
};

constexpr double kUpperY = 600;
constexpr double kLowerY = 3000;

QString Chr(int code)
{
    return QString(QChar(code));
}

QColor Palette(int option)
{
    return platform::PaletteColor(core::Option(option));
}

bool DrawnOnStrip(int p)
{
    return (p >= 1 && p <= 10) || p == 14 || p == 16;
}

bool InPairs(int p)
{
    return p != 11 && p != 12 && p != 13 && p != 15;
}

bool Outer(int p)
{
    return p == 7 || p == 8 || p == 9;
}

// A line of the view, or an invalid colour when the aspect is not shown in it.
QColor ViewColour(int view, int code)
{
    switch (view) {
    case 0:
        if (code == 4)
            return platform::PaletteColor(12);
        if (code == 6)
            return platform::PaletteColor(1);
        break;
    case 1:
        if (code == 3)
            return platform::PaletteColor(1);
        if (code == 5)
            return platform::PaletteColor(10);
        break;
    default:
        if (code == 2)
            return platform::PaletteColor(0);
        break;
    }
    return QColor();
}

void DrawName(platform::Surface& s, const QString& name, double x, double y)
{
    s.SetFontSize(core::Option(152));
    s.SetForeColor(Palette(156));
    s.SetFontSize(core::Option(151));
    s.SetForeColor(Palette(155));
    // A name is text, drawn in the letters' face, never as symbol codes.
    const QString face = s.FontName();
    s.SetFontName(platform::GlyphFaceFamily(platform::GlyphFace::Letters));
    s.MoveTo(x, y);
    // A long name ends in an ellipsis at the window's right margin.
    s.Print(FitToWidth(s, name, s.ScaleLeft() + s.ScaleWidth() - 10 - x));
    s.SetFontName(face);
}

void DrawStrip(platform::Surface& s, double y, bool upper, const PointValues& longitude, const QString& retro,
               PointValues& centre)
{
    const double zeroWidth = s.TextWidth(QStringLiteral("0"));
    const double left = zeroWidth;
    const double right = s.ScaleWidth() - 2 * zeroWidth;
    const double length = right - left;
    s.Line(left, y, right, y, Palette(160));
    // Ticks by index, both ends included.
    for (int i = 0; i <= 72; ++i) {
        const double x = left + length * i / 72;
        s.Line(x, y - 40, x, y + 40, Palette(162));
    }
    for (int i = 0; i <= 36; ++i) {
        const double x = left + length * i / 36;
        s.Line(x, y - 60, x, y + 60, Palette(161));
    }
    s.SetFontSize(core::Option(164));
    s.SetForeColor(Palette(165));
    const double signWidth = s.TextWidth(Chr(194));
    const double signHeight = s.TextHeight(Chr(194));
    for (int k = 0; k <= 12; ++k) {
        const double x = left + length * k / 12;
        if (k < 12) {
            s.SetForeColor(Palette(165));
            s.MoveTo(x - signWidth / 2, upper ? y - 250 - signHeight / 3 : y + 250 - signHeight / 3);
            s.Print(Chr(192 + k));
        }
        s.Line(x, y - 120, x, y + 120, Palette(160));
    }

    // The points in ascending order of longitude (equal ones keep their order).
    const int n = 16;
    std::array<double, 17> key{};
    std::array<int, 17> point{};
    for (int i = 1; i <= n; ++i) {
        key[static_cast<size_t>(i)] = longitude[static_cast<size_t>(i)];
        point[static_cast<size_t>(i)] = i;
    }
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key[static_cast<size_t>(j)] < key[static_cast<size_t>(i)]) {
                std::swap(key[static_cast<size_t>(i)], key[static_cast<size_t>(j)]);
                std::swap(point[static_cast<size_t>(i)], point[static_cast<size_t>(j)]);
            }
    const double glyphTop = upper ? 720 : 2650;
    // On a surface that knows its ink, the glyphs stand about their own
    // degrees (see StripGlyphSpots); elsewhere each is pushed right of the
    // one before it, as the strip was first laid out.
    if (!s.TextInkBox(Chr(230)).isEmpty()) {
        std::vector<StripGlyph> glyphs;
        for (int k = 1; k <= n; ++k) {
            const int p = point[static_cast<size_t>(k)];
            if (!DrawnOnStrip(p))
                continue;
            const bool retrograde = retro.mid(p - 1, 1) == QStringLiteral("R");
            StripGlyph g;
            g.point = p;
            g.degree = left + length * key[static_cast<size_t>(k)] / 360;
            g.size = core::Option(retrograde ? 154 : 153);
            g.colour = Palette(retrograde ? 158 : 157);
            glyphs.push_back(g);
        }
        s.SetFontSize(core::Option(153));
        const double sample = s.TextWidth(Chr(230));
        StripGlyphSpots(s, glyphs, left, right, sample);
        for (const StripGlyph& g : glyphs) {
            s.SetFontSize(g.shownSize);
            const double w = s.TextWidth(Chr(g.point + 223));
            centre[static_cast<size_t>(g.point)] = g.x + w / 2;
            // A glyph moved off its degree points back to it.
            if (std::fabs(g.x + w / 2 - g.degree) > w / 2) {
                const double h = std::fabs(s.TextHeight(Chr(g.point + 223)));
                s.Line(g.degree, y, g.x + w / 2, upper ? glyphTop : glyphTop + h, platform::PaletteColor(8));
            }
            s.SetForeColor(g.colour);
            s.MoveTo(g.x, glyphTop);
            s.Print(Chr(g.point + 223));
        }
        return;
    }
    double previous = -1000;
    double previousWidth = 0;
    for (int k = 1; k <= n; ++k) {
        const int p = point[static_cast<size_t>(k)];
        if (!DrawnOnStrip(p))
            continue;
        // The sample width in the font in force (the previous point's size);
        // the push clears the previous glyph by its own width, and this
        // glyph is measured in the size it is drawn in, so that a wide
        // glyph ("AC", the Sun) followed by a narrow one never overlaps it.
        const double sample = s.TextWidth(Chr(230));
        const bool retrograde = retro.mid(p - 1, 1) == QStringLiteral("R");
        s.SetFontSize(core::Option(retrograde ? 154 : 153));
        const double g = s.TextWidth(Chr(p + 223));
        const double x = PlaceStripGlyph(length * key[static_cast<size_t>(k)] / 360, n - k + 1, right, sample,
                                         previousWidth, previous);
        previous = x;
        previousWidth = g;
        centre[static_cast<size_t>(p)] = x + g / 2;
        s.SetForeColor(Palette(retrograde ? 158 : 157));
        s.MoveTo(x, glyphTop);
        s.Print(Chr(p + 223));
    }
}

} // namespace

QString KestLineViewCaption(int view)
{
    switch (view) {
    case 0: return QStringLiteral("Synastry - squares (red) and oppositions (blue)");
    case 1: return QStringLiteral("Synastry - sextiles (blue) and trines (green)");
    default: return QStringLiteral("Synastry - conjunctions");
    }
}

double PlaceStripGlyph(double x, int remaining, double stripRight, double sampleWidth, double previousWidth,
                       double previousStart)
{
    if (stripRight - remaining * sampleWidth - sampleWidth / 1.4 < x)
        x = stripRight - (remaining - 1) * sampleWidth - sampleWidth / 1.4;
    if (x < previousStart + previousWidth)
        x = previousStart + previousWidth;
    return x;
}

void StripGlyphSpots(platform::Surface& s, std::vector<StripGlyph>& glyphs, double left, double right,
                     double sampleWidth)
{
    const double gap = s.PixelsToUnitsX(3);
    const double bound = kStripGlyphReach * sampleWidth;
    // Smaller text, a step at a time down to the floor, while a glyph would
    // stand farther than the bound from its degree.
    for (double factor : {1.0, 0.85, 0.7, 0.55, 0.4}) {
        std::vector<double> width(glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            glyphs[i].shownSize = std::max(kStripFloorPoints, glyphs[i].size * factor);
            if (glyphs[i].size < kStripFloorPoints)
                glyphs[i].shownSize = glyphs[i].size;
            s.SetFontSize(glyphs[i].shownSize);
            width[i] = s.TextWidth(Chr(glyphs[i].point + 223));
        }
        // Runs of glyphs that would touch stand side by side, a gap apart,
        // centred on their degrees as a whole (their centres' mean on their
        // degrees' mean); a run that meets the one before it joins it.
        struct Run {
            size_t first, last;
            double start;
        };
        std::vector<Run> runs;
        auto place = [&](Run& r) {
            double offset = 0, sum = 0;
            for (size_t i = r.first; i <= r.last; ++i) {
                sum += glyphs[i].degree - (offset + width[i] / 2);
                offset += width[i] + gap;
            }
            const double total = offset - gap;
            r.start = std::clamp(sum / double(r.last - r.first + 1), left, std::max(left, right - total));
        };
        auto end = [&](const Run& r) {
            double x = r.start;
            for (size_t i = r.first; i <= r.last; ++i)
                x += width[i] + gap;
            return x;
        };
        for (size_t i = 0; i < glyphs.size(); ++i) {
            Run r{i, i, 0};
            place(r);
            while (!runs.empty() && end(runs.back()) > r.start) {
                r.first = runs.back().first;
                runs.pop_back();
                place(r);
            }
            runs.push_back(r);
        }
        double farthest = 0;
        for (const Run& r : runs) {
            double x = r.start;
            for (size_t i = r.first; i <= r.last; ++i) {
                glyphs[i].x = x;
                farthest = std::max(farthest, std::fabs(x + width[i] / 2 - glyphs[i].degree));
                x += width[i] + gap;
            }
        }
        if (farthest <= bound)
            return;
    }
}

KestLineResult DrawKestLine(platform::Surface& s, const KestLineInputs& in)
{
    KestLineResult r;
    s.Clear(Palette(159));
    s.SetFont(QStringLiteral("Kestro123"), core::Option(153));
    s.SetTransparentText(true);

    DrawStrip(s, kUpperY, true, in.natalLongitude, in.natalRetroFlags, r.natalCentre);
    DrawName(s, in.natalName, s.ScaleLeft() + 10, s.ScaleTop());
    DrawStrip(s, kLowerY, false, in.secondLongitude, in.secondRetroFlags, r.secondCentre);
    DrawName(s, in.secondName, s.ScaleLeft() + 10, s.ScaleHeight() - 550);

    const int view = in.view < 0 || in.view > 2 ? 0 : in.view;
    for (int i = 1; i <= 16; ++i) {
        if (!InPairs(i))
            continue;
        for (int j = 1; j <= 16; ++j) {
            if (!InPairs(j) || (Outer(i) && Outer(j)))
                continue;
            double sep = std::fabs(in.natalLongitude[static_cast<size_t>(i)] - in.secondLongitude[static_cast<size_t>(j)]);
            const int code = pages::ClassifyWithWindows(sep, in.orbs, kStripWindows).SignOrAspect;
            if (code == 1)
                continue;
            r.caption = KestLineViewCaption(view);
            const QColor colour = ViewColour(view, code);
            if (colour.isValid())
                s.Line(r.natalCentre[static_cast<size_t>(i)], 900, r.secondCentre[static_cast<size_t>(j)], 2600,
                       colour);
        }
    }
    return r;
}

} // namespace wheels
