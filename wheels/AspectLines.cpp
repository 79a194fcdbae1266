#include "wheels/AspectLines.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/OptionReaders.h"
#include "platform/Glyphs.h"
#include "wheels/GlyphColumns.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <map>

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
    QList<platform::InkBoard::Circle> circles;
    if (in.board) {
        const QList<double> radii = in.dual ? QList<double>{217, 138, 62, 40} : QList<double>{217, 120};
        for (double r : radii)
            circles.append(in.board->CircleAt(0, 0, r));
    }
    // Where each pair's glyph went, by the pair's points (lower first).
    std::map<std::pair<int, int>, QPointF> written;
    // On a surface that knows its ink, every glyph's spot is found first,
    // then the lines are drawn, each broken where it would run through a
    // text (a glyph, a column, a label), then the glyphs: no line crosses
    // a text. Elsewhere each line is drawn whole with its glyph after it.
    const bool inked = in.board && !s.TextInkBox(Chr(164)).isEmpty();
    struct Drawn {
        double x1, y1, x2, y2;
        QColor colour;
        QString glyph;
        QPointF at;
    };
    std::vector<Drawn> drawn;
    const platform::InkBoard::Mark before = in.board ? in.board->Marked() : platform::InkBoard::Mark{};
    auto glyphClear = [&](const QRectF& box) {
        return in.board->Clear(box, circles) && in.board->ClearOfLines(box, 1);
    };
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
            if (!inked)
                s.Line(x1, y1, x2, y2, colour);
            const QString glyph = Chr(code + 159);
            const double w = s.TextWidth(glyph);
            const double h = s.TextHeight(glyph);
            s.SetForeColor(colour);
            QPointF at((x1 + x2) / 2 - w / 2, (y1 + y2) / 2 + h / 2);
            const std::pair<int, int> pair =
                in.dual ? std::pair{i, 100 + j} : std::pair{std::min(i, j), std::max(i, j)};
            if (const auto done = written.find(pair); done != written.end()) {
                at = done->second;
            } else if (in.board && !glyphClear(in.board->InkAt(at.x(), at.y(), glyph))) {
                // Along the line in steps of about a pixel, nearer the
                // middle first, keeping off its ends.
                const QPointF d1 = s.ToDevice(x1, y1), d2 = s.ToDevice(x2, y2);
                const double length = std::hypot(d2.x() - d1.x(), d2.y() - d1.y());
                const int steps = std::max(1, static_cast<int>(length * 0.45));
                bool found = false;
                for (int k = 1; k <= steps && !found; ++k) {
                    for (int side : {1, -1}) {
                        const double t = 0.5 + side * 0.45 * k / steps;
                        const QPointF c(x1 + t * (x2 - x1) - w / 2, y1 + t * (y2 - y1) + h / 2);
                        if (glyphClear(in.board->InkAt(c.x(), c.y(), glyph))) {
                            at = c;
                            found = true;
                            break;
                        }
                    }
                }
                // A short line near a circle (two points close together on
                // the ring) has no clear spot along it: the glyph then goes
                // beside its middle, toward the centre of the wheel, a pixel
                // at a time.
                const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
                const double m = std::hypot(mx, my);
                const double pixel = s.PixelsToUnitsX(1);
                for (int k = 1; !found && m > 0 && k * pixel < m; ++k) {
                    const double f2 = (m - k * pixel) / m;
                    const QPointF c(mx * f2 - w / 2, my * f2 + h / 2);
                    if (glyphClear(in.board->InkAt(c.x(), c.y(), glyph))) {
                        at = c;
                        found = true;
                    }
                }
            }
            written[pair] = at;
            if (inked) {
                in.board->Reserve(in.board->InkAt(at.x(), at.y(), glyph));
                drawn.push_back({x1, y1, x2, y2, colour, glyph, at});
                continue;
            }
            s.MoveTo(at.x(), at.y());
            s.Print(glyph);
        }
    }
    if (!inked)
        return;
    // The lines, broken a pixel and a half clear of every text; then the
    // glyphs (their boxes were only reserved).
    const QSizeF d = s.DeviceSize();
    auto logical = [&](QPointF p) {
        return QPointF(s.ScaleLeft() + p.x() / d.width() * s.ScaleWidth(), s.ScaleTop() + p.y() / d.height() * s.ScaleHeight());
    };
    const double clearance = printer ? 1.5 * s.DeviceDpiX() / 96.0 : 1.5;
    for (const Drawn& l : drawn) {
        for (const auto& [p, q] : in.board->ClearSpans(s.ToDevice(l.x1, l.y1), s.ToDevice(l.x2, l.y2), clearance)) {
            if (std::hypot(q.x() - p.x(), q.y() - p.y()) < 0.5)
                continue;
            const QPointF a = logical(p), b = logical(q);
            s.Line(a.x(), a.y(), b.x(), b.y(), l.colour);
        }
    }
    in.board->Rollback(before);
    for (const Drawn& l : drawn) {
        s.SetForeColor(l.colour);
        s.MoveTo(l.at.x(), l.at.y());
        s.Print(l.glyph);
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
    const double top0 = single ? B + (core::Option(188) - 2) * h : B + (core::Option(189) - 1) * h;
    const double Bt0 = single ? B + (core::Option(188) - 17) * h : B + (core::Option(189) - 17) * h;
    const QColor black = platform::PaletteColor(0);
    const QString title = in.chart1Title + QStringLiteral(": ");
    const QString letters = platform::GlyphFaceFamily(platform::GlyphFace::Letters);

    // The texts of the grid for its bottom line at Bt: labels, the title
    // (names are text, not symbol codes: drawn in the letters' face) and
    // the glyphs.
    struct GridText {
        double x, y;
        QString text;
        QColor colour;
        bool letters = false;
    };
    auto texts = [&](double Bt) {
        QList<GridText> out;
        if (labels) {
            for (int c = single ? 2 : 1; c <= 16; ++c) {
                const QString g = label(GridOrderPoint(c));
                out.append({L + (c - 1) * w + inCell(g), Bt - 5, g, black});
            }
        }
        if (!single) {
            const QString face = s.FontName();
            s.SetFontName(letters);
            out.append({L - s.TextWidth(title), Bt - 5, title, black, true});
            s.SetFontName(face);
        }
        if (labels) {
            for (int i = single ? 15 : 16; i >= 1; --i)
                out.append({R + 5, Bt + i * h - H0 / 4, label(GridOrderPoint(i)), black});
        }
        for (int c = 1; c <= 16; ++c) {
            for (int i = 1; i <= 16; ++i) {
                if (single && c <= i)
                    continue;
                const bool known = in.outerKnown[static_cast<size_t>(GridOrderPoint(c))] &&
                                   (single ? in.outerKnown : in.innerKnown)[static_cast<size_t>(GridOrderPoint(i))];
                if (!known)
                    continue;
                const double l1 = in.outerLongitude[static_cast<size_t>(GridOrderPoint(c))];
                const double l2 = single ? in.outerLongitude[static_cast<size_t>(GridOrderPoint(i))]
                                         : in.innerLongitude[static_cast<size_t>(GridOrderPoint(i))];
                const int code = ClassifyWheelGridPair(l1, l2, in.orbs);
                if (code == 1)
                    continue;
                out.append({L + (c - 1) * w + inCell(Chr(code + 159)), Bt + i * h - H0 / 4, Chr(code + 159),
                            platform::PaletteColor(std::nearbyint(core::Option(GridColourOption(code))))});
            }
        }
        return out;
    };

    // The cells' sides for the grid's bottom line at Bt (and its top).
    auto sides = [&](double Bt, double top) {
        QList<QLineF> out;
        if (single) {
            for (int i = 1; i <= 15; ++i)
                out.append(QLineF(R - (16 - i) * w, Bt + i * h, R, Bt + i * h));
            out.append(QLineF(R - 15 * w, Bt, R, Bt));
            out.append(QLineF(R, Bt, R, Bt + 15 * h));
            for (int c = 2; c <= 16; ++c)
                out.append(QLineF(L + (c - 1) * w, Bt, L + (c - 1) * w, Bt + (c - 1) * h));
        } else {
            for (int k = 0; k <= 16; ++k)
                out.append(QLineF(L, Bt + k * h, R, Bt + k * h));
            for (int k = 0; k <= 16; ++k)
                out.append(QLineF(L + k * w, Bt, L + k * w, top));
        }
        return out;
    };

    // A grid whose texts or sides would run into the wheel's texts (a cusp
    // label or a column low on the right) goes down the page, a pixel at a
    // time, as far as its lowest labels stay on the page.
    double drop = 0;
    if (in.board) {
        const QString face = s.FontName();
        const double clearance = s.DeviceDpiX() / 96.0;
        auto clear = [&](double Bt) {
            for (const QLineF& l : sides(Bt, top0 - (Bt0 - Bt))) {
                const QPointF a = s.ToDevice(l.x1(), l.y1()), b = s.ToDevice(l.x2(), l.y2());
                const auto spans = in.board->ClearSpans(a, b, clearance);
                if (spans.size() != 1 || spans.first().first != a || spans.first().second != b)
                    return false;
            }
            for (const GridText& t : texts(Bt)) {
                s.SetFontName(t.letters ? letters : face);
                const QRectF box = in.board->InkAt(t.x, t.y, t.text);
                if (!in.board->Inside(box) || !in.board->ClearOfTexts(box)) {
                    s.SetFontName(face);
                    return false;
                }
            }
            s.SetFontName(face);
            return true;
        };
        const double step = s.PixelsToUnitsY(s.DeviceDpiY() / 96.0);
        const double lowest = s.ScaleTop() + s.ScaleHeight();
        if (!clear(Bt0)) {
            for (double d = step; Bt0 - d - 5 - H0 > lowest; d += step) {
                if (clear(Bt0 - d)) {
                    drop = d;
                    break;
                }
            }
        }
    }
    const double top = top0 - drop;
    const double Bt = Bt0 - drop;

    for (const QLineF& l : sides(Bt, top))
        s.Line(l.x1(), l.y1(), l.x2(), l.y2(), black);

    const QString face = s.FontName();
    for (const GridText& t : texts(Bt)) {
        s.SetFontName(t.letters ? letters : face);
        s.SetForeColor(t.colour);
        s.MoveTo(t.x, t.y);
        s.Print(t.text);
    }
    s.SetFontName(face);
}

} // namespace wheels
