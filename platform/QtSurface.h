#pragma once
// The Surface drawn with QPainter: on a window's kept image, on a widget
// from its paint handler, or on a printer page (a real printer or a PDF
// file). Logical points are mapped to device pixels here and text is drawn
// upright at the mapped point, never through a mirrored transform. Symbol
// text stands in the cell of the letters face at its size, as a digit does.
#include "platform/Surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QSize>
#include <array>
#include <map>
#include <memory>
#include <tuple>

class QImage;
class QPrinter;
class QWidget;

namespace platform {

enum class SymbolFont;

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
    // A window's picture on a rectangle of the printer page: the device is
    // a picture of the given size in screen pixels, and texts are measured
    // and shaped as on the screen, so that a drawing lays out exactly as in
    // a window of that size. The picture is drawn scaled into the
    // rectangle at the printer's own resolution: its lines and texts stay
    // lines and texts (no bitmap).
    QtSurface(QPrinter& printer, const QRectF& area, const QSize& picture);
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

    // Fonts, text layouts and ink boxes are kept program-wide, by the
    // device's resolution and the font state, so that a drawing painted
    // again (every repaint of a window, every page of a print) resolves
    // and measures nothing again. Surfaces on the GUI thread share the
    // kept store; a surface made on another thread keeps its own for its
    // life. The store is emptied when it holds more than kCacheBound
    // entries and whenever the application's fonts change.
    static constexpr qsizetype kCacheBound = 4096;
    struct CacheTally {
        long fontsResolved = 0;    // fonts made and their metrics built
        long layoutsMeasured = 0;  // texts laid out in their runs
        long inksMeasured = 0;     // texts' ink boxes measured
    };
    static CacheTally CacheCounts();
    // Entries in the shared store (fonts, layouts, ink boxes and the ink
    // rows of symbol runs).
    static qsizetype CacheEntries();
    static void ClearCache();
    struct Store;  // what is kept (QtSurface.cpp)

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
        // The run shaped for drawing on a raster device, made the first
        // time the run is drawn there and kept with the layout, so that a
        // text drawn again is not shaped again: the glyphs and where they
        // stand from the run's baseline.
        mutable QList<QGlyphRun> glyphs;
        mutable bool shaped = false;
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
    // The same, as the store keeps it where it does (else a copy the
    // surface holds until its next call): good until the next layout.
    const Layout& KeptLayout(const QString& text, bool placeInk) const;
    mutable Layout lastLayout_;
    void LayOutSymbols(SymbolFont symbolFont, const QString& text, bool placeInk, Layout& out) const;
    // A font of the drawing state on this device with its metrics, and the
    // rows (top and bottom, from the baseline) that texts met in it take.
    // Kept for the surface's life: a drawing switches among a few fonts
    // again and again, and finding a text's ink costs more than drawing it.
    struct FaceFont {
        QFont font;
        QFontMetricsF metrics{QFont()};
        QHash<QString, std::pair<double, double>> inkRows;
    };
    // Fonts are told apart by the resolution of the device they are
    // measured for (metrics scale with it; 0 when there is no device).
    struct FontKey {
        int dpiX, dpiY;
        int face;  // a GlyphFace, or -1 for the named text font
        QString name;
        double size;
        bool bold, italic;
        bool operator<(const FontKey& o) const
        {
            return std::tie(dpiX, dpiY, face, name, size, bold, italic) <
                   std::tie(o.dpiX, o.dpiY, o.face, o.name, o.size, o.bold, o.italic);
        }
    };
    // A font state (the face's name, size, bold and italic) on a device of
    // the given resolution: what is kept of texts is kept by it, and then
    // by the text.
    struct StateKey {
        int dpiX, dpiY;
        QString name;
        double size;
        bool bold, italic;
        bool operator<(const StateKey& o) const
        {
            return std::tie(dpiX, dpiY, name, size, bold, italic) <
                   std::tie(o.dpiX, o.dpiY, o.name, o.size, o.bold, o.italic);
        }
    };
    // What is kept of the texts met in one font state: their layouts (by
    // placeInk) and ink boxes. Single characters, which the drawings write
    // one at a time more than anything else, are kept by their code.
    struct Texts {
        QHash<QString, Layout> layouts[2];
        QHash<QString, QRectF> inks;
        QHash<char16_t, Layout> charLayouts[2];
        QHash<char16_t, QRectF> charInks;
    };
    // The texts of the surface's font state now. A drawing goes back and
    // forth among a few states (a column's symbols and digits in their
    // sizes, bold and not), so the states last looked up are remembered in
    // a few slots by size and weight and only compared again; a state is
    // looked up anew when its slot holds another or the store was emptied
    // since.
    Texts& CurrentTexts() const;
    struct Current {
        quint64 generation = 0;
        Texts* texts = nullptr;
        int dpiX = 0, dpiY = 0;
        QString name;
        double size = 0;
        bool bold = false, italic = false;
    };
    static constexpr int kStateSlots = 16;
    mutable std::array<Current, kStateSlots> current_{};
    static Store* SharedStore();
    FaceFont& Face(int face) const;
    void ApplyDrawMode();
    // The painter's pen, hint and composition set as the drawing state
    // asks; a state the painter holds already is not set again (setting
    // one makes the raster engine work its pen or hints out anew).
    void UsePen(const QColor& color, int width);
    void UseRenderHint(QPainter::RenderHint hint, bool on);
    void UseCompositionMode(QPainter::CompositionMode mode);
    // The last pen made by UsePen, kept so that the same colour and width
    // make no new pen.
    QPen pen_;
    QColor penColor_;
    int penWidth_ = -1;
    // Binds the surface to the kept fonts and measures for its device.
    void UseStore();

    // The device texts are measured and shaped on: the painter's, or for a
    // window's picture on paper an image at the screen's resolution.
    QPaintDevice* MeasureDevice() const;
    std::unique_ptr<QImage> screenMeasure_;

    QPainter painter_;
    QPrinter* printer_ = nullptr;
    bool screenLike_ = true;
    QSizeF size_;
    double dpiX_ = 96, dpiY_ = 96;
    // The painter's device resolution, the key of what is kept for it.
    int keyDpiX_ = 0, keyDpiY_ = 0;
    Store* store_ = nullptr;
    std::unique_ptr<Store> ownStore_;  // off the GUI thread
    QSizeF CellSize(const QString& text) const;   // device pixels
};

} // namespace platform
