#pragma once
// The one drawing interface: wheels, dial, progress bar, frames and printed
// pages all draw through a Surface. It is modelled on a scaled canvas: a
// logical coordinate system, a current position, lines, boxes, circles,
// arcs and pies, text written with its top-left corner at the current
// position, text measured in the current font, colours, a draw width and a
// transparent text background.
//
// Coordinates are logical units of the scale in force. The y axis runs
// upward when the scale's top is greater than its bottom. Angles are
// degrees counter-clockwise (as seen) from the positive x direction.
// Radii are in x units, and circles come out round on the device.
// Text widths and heights are magnitudes in logical units.
//
// Fonts named "Kestro123" or "Kestro_90" are the symbol fonts: each
// character code of the text goes through the glyph map (platform/Glyphs).
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace platform {

// The classic 16-colour palette; the index is rounded to the nearest whole
// number first. Indices outside 0 to 15 give black.
QColor PaletteColor(double index);
bool IsPaletteIndex(double index);

enum class FillStyle { Transparent, Solid };
// CopyPen draws the colour; MergeNotPen ORs the inverse of the colour into
// what is there (where the device supports it).
enum class DrawMode { CopyPen, MergeNotPen };

class Surface {
public:
    virtual ~Surface() = default;

    // --- The device ---
    // Size of the drawing area in device pixels and its dots per inch.
    virtual QSizeF DeviceSize() const = 0;
    virtual double DeviceDpiX() const = 0;
    virtual double DeviceDpiY() const = 0;
    // Twips per device pixel across and down (the screen's for windows and
    // images, 1440 / dpi for printers).
    virtual double TwipsPerPixelX() const;
    virtual double TwipsPerPixelY() const;

    // --- The coordinate system ---
    // A user scale: the device's left edge is x = left, its top edge
    // y = top, and so on. The current position goes to (left, top).
    void SetScale(double left, double top, double right, double bottom);
    // Twips, inches or pixels from the top-left corner of the device.
    void SetScaleTwips();
    void SetScaleInches();
    void SetScalePixels();
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    // Signed: right - left and bottom - top (negative when y runs upward).
    double ScaleWidth() const { return right_ - left_; }
    double ScaleHeight() const { return bottom_ - top_; }
    bool YUp() const { return top_ > bottom_; }
    // Logical point to device pixels, and device lengths to logical ones.
    QPointF ToDevice(double x, double y) const;
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;
    double PixelsToUnitsX(double pixels) const { return pixels / PixelsPerUnitX(); }
    double PixelsToUnitsY(double pixels) const { return pixels / PixelsPerUnitY(); }

    // --- Current position ---
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void MoveTo(double x, double y)
    {
        x_ = x;
        y_ = y;
    }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }

    // --- Drawing state ---
    void SetForeColor(const QColor& c) { fore_ = c; }
    QColor ForeColor() const { return fore_; }
    void SetBackColor(const QColor& c) { back_ = c; }
    QColor BackColor() const { return back_; }
    // Line width in device pixels (at least 1).
    void SetDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int DrawWidth() const { return drawWidth_; }
    void SetFillStyle(FillStyle s) { fillStyle_ = s; }
    FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillColor(const QColor& c) { fillColor_ = c; }
    QColor FillColor() const { return fillColor_; }
    void SetDrawMode(DrawMode m) { drawMode_ = m; }
    DrawMode GetDrawMode() const { return drawMode_; }
    // Text is drawn on a transparent background unless this is turned off
    // (then on the back colour).
    void SetTransparentText(bool on) { transparentText_ = on; }
    bool TransparentText() const { return transparentText_; }

    void SetFont(const QString& name, double pointSize, bool bold = false, bool italic = false);
    void SetFontName(const QString& name) { fontName_ = name; }
    void SetFontSize(double pointSize) { fontSize_ = pointSize; }
    void SetFontBold(bool on) { bold_ = on; }
    void SetFontItalic(bool on) { italic_ = on; }
    const QString& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return bold_; }
    bool FontItalic() const { return italic_; }

    // --- Drawing ---
    // Fills the whole device with a colour; the position goes to the
    // scale's top-left corner.
    void Clear(const QColor& background);
    // A line in the fore colour or the given one; the position goes to its
    // end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    // A box with corners (x1, y1) and (x2, y2): its outline, or filled
    // whole with the colour.
    void Box(double x1, double y1, double x2, double y2, const QColor& color, bool filled);
    // A circle outline; filled with the fill colour when the fill style is
    // solid. The position goes to the centre.
    void Circle(double cx, double cy, double radius, const QColor& color);
    // An open arc from start to end angle, counter-clockwise.
    void Arc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color);
    // An arc with both bounding radii; filled when the fill style is solid.
    void Pie(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color);

    // --- Text ---
    // Writes text with its top-left corner at the current position in the
    // fore colour; afterwards the position is at the text's right end.
    void Print(const QString& text);
    // As Print, then the position goes to the scale's left edge, one text
    // height further down the device.
    void PrintLine(const QString& text);
    // As Print, but the position stays at the text's top-left corner (for
    // a layout that puts every text at its own place, which need not
    // measure the text to go past it).
    void PrintInPlace(const QString& text);
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;

protected:
    // Primitives in logical coordinates, with the state above in force.
    virtual void DoClear(const QColor& background) = 0;
    virtual void DoLine(double x1, double y1, double x2, double y2, const QColor& color) = 0;
    virtual void DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled) = 0;
    virtual void DoCircle(double cx, double cy, double radius, const QColor& color) = 0;
    virtual void DoArc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color,
                       bool pie) = 0;
    virtual void DoText(double x, double y, const QString& text) = 0;

public:
    // The size of the ink a text leaves in the current font (magnitudes in
    // logical units), where the surface knows it; an empty size otherwise.
    virtual QSizeF TextInkSize(const QString& text) const
    {
        (void)text;
        return QSizeF();
    }
    // The box the ink of a text takes in the current font, in device
    // pixels from the top-left corner of its cell, where the surface knows
    // it; an empty box otherwise (and for blanks).
    virtual QRectF TextInkBox(const QString& text) const
    {
        (void)text;
        return QRectF();
    }
    // The same box on the device, for the text written now at the logical
    // point (x, y); empty where the surface does not know the ink.
    QRectF TextInkRect(double x, double y, const QString& text) const;
    // Keeps the device box of the ink of every text written from now on
    // (none once set to nullptr), so that a layout can see what already
    // stands on the drawing. Only a surface that knows ink adds to it.
    void SetInkLog(QList<QRectF>* log) { inkLog_ = log; }
    QList<QRectF>* InkLog() const { return inkLog_; }

private:
    void LogInk(const QString& text);

    QList<QRectF>* inkLog_ = nullptr;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
    double x_ = 0, y_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    QColor fillColor_ = Qt::black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawMode drawMode_ = DrawMode::CopyPen;
    int drawWidth_ = 1;
    bool transparentText_ = true;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool bold_ = false;
    bool italic_ = false;
};

} // namespace platform
