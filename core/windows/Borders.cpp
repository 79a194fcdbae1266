/*
 * Draws a frame around a rectangle as nested one-pixel lines, working outwards. The
 * DrawControlBorder overloads turn a widget's pixels into twips and supply colours and widths,
 * then leave the drawing to DrawBorderLines.
 */
#include "core/windows/Borders.h"

#include <QWidget>
#include <cmath>

namespace core {
namespace {
// Splits 0xRRGGBB: 0x102030 gives red 16, green 32, blue 48.
QColor Rgb(qint32 rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
} // namespace

void DrawBorderLines(platform::Surface& s, BorderSpec& f)
{
    // The minimum of 1 keeps the loop step from being zero, which would never end.
    const qint32 px = std::max<qint32>(1, static_cast<qint32>(std::lround(s.TwipsPerPixelX())));
    if (f.XWidth < px)
        f.XWidth = px;
    // With 15 twips to a pixel, a width of 30 draws lines at 15 and 30; a width of 40 draws the
    // same two.
    for (qint32 d = px; d <= f.XWidth; d += px) {
        s.Line(f.Left - d, f.Top - d, f.Left - d, f.Bottom + d, Rgb(f.DarkColor));
        s.Line(f.Right + d, f.Top - d, f.Right + d, f.Bottom + d, Rgb(f.LightColor));
    }
    const qint32 py = std::max<qint32>(1, static_cast<qint32>(std::lround(s.TwipsPerPixelY())));
    if (f.YWidth < py)
        f.YWidth = py;
    for (qint32 d = py; d <= f.YWidth; d += py) {
        s.Line(f.Left - d, f.Top - d, f.Right + d, f.Top - d, Rgb(f.DarkColor));
        s.Line(f.Left - d, f.Bottom + d, f.Right + d, f.Bottom + d, Rgb(f.LightColor));
    }
}

void DrawControlBorder(platform::Surface& s, int left, int top, int width, int height)
{
    BorderSpec f;
    f.Left = left;
    f.Top = top;
    f.Right = left + width;
    f.Bottom = top + height;
    f.XWidth = 15;
    f.YWidth = 15;
    f.DarkColor = 0x808080;
    f.LightColor = 0xFFFFFF;
    DrawBorderLines(s, f);
}

void DrawControlBorder(platform::Surface& s, const QWidget& control)
{
    const double tx = s.TwipsPerPixelX();
    const double ty = s.TwipsPerPixelY();
    // The geometry is relative to the control's parent, so the surface must be that parent's.
    const QRect g = control.geometry();
    DrawControlBorder(s, static_cast<int>(std::lround(g.x() * tx)), static_cast<int>(std::lround(g.y() * ty)),
                      static_cast<int>(std::lround(g.width() * tx)), static_cast<int>(std::lround(g.height() * ty)));
}

void SetPrinterInches(platform::Surface& printer)
{
    printer.SetScaleInches();
}

} // namespace core
