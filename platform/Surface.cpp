/*
 * Holds the scale, current position and font behind the drawing calls. A shape goes to the
 * device's Do method still in logical units, and the position moves afterwards. Text calls first
 * log the ink, then draw, and differ only in where they leave the position.
 */
#include "platform/Surface.h"

#include <QPointF>
#include <cmath>

namespace platform {

QColor PaletteColor(double index)
{
    static const QColor palette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    if (!IsPaletteIndex(index))
        return palette[0];
    // In the default rounding mode halves go to the even number: 2.5 picks entry 2 and 3.5 picks
    // entry 4.
    return palette[static_cast<int>(std::nearbyint(index))];
}

bool IsPaletteIndex(double index)
{
    if (!std::isfinite(index))
        return false;
    const double r = std::nearbyint(index);
    // Tested after rounding, so 15.4 is accepted as 15 while 15.5 becomes 16 and is refused.
    return r >= 0 && r <= 15;
}

double Surface::TwipsPerPixelX() const
{
    return 1440.0 / DeviceDpiX();
}

double Surface::TwipsPerPixelY() const
{
    return 1440.0 / DeviceDpiY();
}

void Surface::SetScale(double left, double top, double right, double bottom)
{
    // A scale of no extent would make ToDevice and the pixels-per-unit methods divide by zero, so
    // it is widened to one unit.
    if (right == left)
        right = left + 1;
    if (bottom == top)
        bottom = top + 1;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    MoveTo(left, top);
}

void Surface::SetScaleTwips()
{
    const QSizeF d = DeviceSize();
    // A device 1000 pixels wide at 15 twips per pixel gets a scale 15000 wide.
    SetScale(0, 0, d.width() * TwipsPerPixelX(), d.height() * TwipsPerPixelY());
}

void Surface::SetScaleInches()
{
    const QSizeF d = DeviceSize();
    SetScale(0, 0, d.width() / DeviceDpiX(), d.height() / DeviceDpiY());
}

void Surface::SetScalePixels()
{
    const QSizeF d = DeviceSize();
    SetScale(0, 0, d.width(), d.height());
}

double Surface::PixelsPerUnitX() const
{
    // The absolute value keeps the factor positive on a reversed scale, so converted lengths stay
    // magnitudes.
    return DeviceSize().width() / std::abs(ScaleWidth());
}

double Surface::PixelsPerUnitY() const
{
    return DeviceSize().height() / std::abs(ScaleHeight());
}

QPointF Surface::ToDevice(double x, double y) const
{
    const QSizeF d = DeviceSize();
    // The signed extents handle a reversed axis without a special case: with top 10, bottom 0 and
    // a height of 200 pixels, y = 7.5 gives (7.5 - 10) / (0 - 10) * 200 = 50 pixels down.
    return QPointF((x - left_) / (right_ - left_) * d.width(), (y - top_) / (bottom_ - top_) * d.height());
}

void Surface::SetFont(const QString& name, double pointSize, bool bold, bool italic)
{
    fontName_ = name;
    fontSize_ = pointSize;
    bold_ = bold;
    italic_ = italic;
}

void Surface::Clear(const QColor& background)
{
    DoClear(background);
    MoveTo(left_, top_);
}

void Surface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, fore_);
}

void Surface::Line(double x1, double y1, double x2, double y2, const QColor& color)
{
    DoLine(x1, y1, x2, y2, color);
    MoveTo(x2, y2);
}

void Surface::Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    DoBox(x1, y1, x2, y2, color, filled);
    MoveTo(x2, y2);
}

void Surface::Circle(double cx, double cy, double radius, const QColor& color)
{
    DoCircle(cx, cy, radius, color);
    MoveTo(cx, cy);
}

void Surface::Arc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color)
{
    DoArc(cx, cy, radius, startDeg, endDeg, color, false);
    MoveTo(cx, cy);
}

void Surface::Pie(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color)
{
    DoArc(cx, cy, radius, startDeg, endDeg, color, true);
    MoveTo(cx, cy);
}

QRectF Surface::TextInkRect(double x, double y, const QString& text) const
{
    const QRectF ink = TextInkBox(text);
    return ink.isEmpty() ? ink : ink.translated(ToDevice(x, y));
}

// Reads the current position, so it must run before the caller moves it. With no log set the text
// is not measured at all.
void Surface::LogInk(const QString& text)
{
    if (!inkLog_)
        return;
    const QRectF ink = TextInkBox(text);
    if (!ink.isEmpty())
        inkLog_->append(ink.translated(ToDevice(x_, y_)));
}

void Surface::Print(const QString& text)
{
    LogInk(text);
    DoText(x_, y_, text);
    // TextWidth is a magnitude, so the sign comes from the scale: when x runs from 100 down to 0,
    // a text 20 wide written at 80 ends at 60.
    x_ += ScaleWidth() < 0 ? -TextWidth(text) : TextWidth(text);
}

void Surface::PrintInPlace(const QString& text)
{
    LogInk(text);
    DoText(x_, y_, text);
}

void Surface::PrintLine(const QString& text)
{
    const double h = TextHeight(text);
    LogInk(text);
    DoText(x_, y_, text);
    x_ = left_;
    // Further down the device means a smaller y when y runs upward: from 100 with a height of 12
    // the next line starts at 88.
    y_ += YUp() ? -h : h;
}

} // namespace platform
