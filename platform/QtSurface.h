#pragma once
// The Surface drawn with QPainter: on a window's kept image, on a widget
// from its paint handler, or on a printer page (a real printer or a PDF
// file). Logical points are mapped to device pixels here and text is drawn
// upright at the mapped point, never through a mirrored transform. Symbol
// text stands in the cell of the letters face at its size, as a digit does.
#include "platform/Surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPainter>
#include <map>
#include <tuple>

class QImage;
class QPrinter;
class QWidget;

namespace platform {

class QtSurface : public Surface {
public:
    // An image; its dots per inch are set to the screen's (1440 / twips
    // per pixel) so that point sizes come out as on the screen.
    explicit QtSurface(QImage& image);
    // A widget, from its paint handler.
    explicit QtSurface(QWidget& widget);
    // A printer page: the printable area, origin at its top-left corner.
    explicit QtSurface(QPrinter& printer);
    // A rectangle of the printer page (device pixels of the printable
    // area): the surface's device is that rectangle alone.
    QtSurface(QPrinter& printer, const QRectF& area);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    bool IsActive() const { return painter_.isActive(); }
    QPainter& Painter() { return painter_; }
    // Printer only: ends the page and starts the next one.
    bool NewPage();
    // Ends the drawing (a printer sends its document).
    void End();

    QSizeF DeviceSize() const override { return size_; }
    double DeviceDpiX() const override { return dpiX_; }
    double DeviceDpiY() const override { return dpiY_; }
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    // Where a text written now at the logical point (x, y) would stand, in
    // device pixels: its cell (the box TextWidth and TextHeight measure).
    // Its ink (TextInkBox, TextInkRect) is the union of its runs' tight
    // boxes as they are drawn (empty for blanks), measured with the fonts
    // the text is drawn in.
    QRectF TextCellRect(double x, double y, const QString& text) const;
    QSizeF TextInkSize(const QString& text) const override;
    QRectF TextInkBox(const QString& text) const override;

protected:
    void DoClear(const QColor& background) override;
    void DoLine(double x1, double y1, double x2, double y2, const QColor& color) override;
    void DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled) override;
    void DoCircle(double cx, double cy, double radius, const QColor& color) override;
    void DoArc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color,
               bool pie) override;
    void DoText(double x, double y, const QString& text) override;

private:
    struct Run {
        QString text;
        QFont font;
        double baseline = 0;  // device pixels below the cell's top
        double width = 0;     // device pixels
    };
    // A text laid out in its cell: the runs, the cell's ascent and descent
    // and the width, all in device pixels.
    struct Layout {
        QList<Run> runs;
        double ascent = 0, descent = 0, width = 0;
    };
    // placeInk: also moves each symbol run's ink into the cell (drawing
    // needs it; measuring does not, since widths and the cell stay as they
    // are).
    Layout LayOut(const QString& text, bool placeInk) const;
    // A font of the drawing state on this device with its metrics, and the
    // rows (top and bottom, from the baseline) that texts met in it take.
    // Kept for the surface's life: a drawing switches among a few fonts
    // again and again, and finding a text's ink costs more than drawing it.
    struct FaceFont {
        QFont font;
        QFontMetricsF metrics{QFont()};
        QHash<QString, std::pair<double, double>> inkRows;
    };
    struct FontKey {
        int face;  // a GlyphFace, or -1 for the named text font
        QString name;
        double size;
        bool bold, italic;
        bool operator<(const FontKey& o) const
        {
            return std::tie(face, name, size, bold, italic) < std::tie(o.face, o.name, o.size, o.bold, o.italic);
        }
    };
    FaceFont& Face(int face) const;
    QPen Pen(const QColor& color) const;
    void ApplyDrawMode();

    QPainter painter_;
    QPrinter* printer_ = nullptr;
    bool screenLike_ = true;
    QSizeF size_;
    double dpiX_ = 96, dpiY_ = 96;
    mutable std::map<FontKey, FaceFont> fonts_;
    // The ink of each text met, and its cell's width and height, by the
    // font state it was measured in (layouts measure the same few texts
    // again and again).
    struct InkKey {
        QString name;
        double size;
        bool bold, italic;
        QString text;
        bool operator==(const InkKey& o) const
        {
            return size == o.size && bold == o.bold && italic == o.italic && text == o.text && name == o.name;
        }
        friend size_t qHash(const InkKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.text, k.size, k.bold, k.italic, k.name);
        }
    };
    mutable QHash<InkKey, QRectF> inkBoxes_;
    mutable QHash<InkKey, QSizeF> cells_;
    QSizeF CellSize(const QString& text) const;   // device pixels
};

} // namespace platform
