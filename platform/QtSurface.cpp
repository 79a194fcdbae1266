#include "platform/QtSurface.h"

#include "platform/Fonts.h"
#include "platform/Glyphs.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPrinter>
#include <QTextLayout>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

namespace platform {
namespace {
QFontMetricsF Metrics(const QFont& font, QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

std::atomic<long> fontsResolved{0}, layoutsMeasured{0}, inksMeasured{0};
} // namespace

// What surfaces keep of their fonts and texts. Entries are only added, and
// the whole store is emptied when it grows past the bound; that happens
// only between measurements, never while a font of it is in use.
struct QtSurface::Store {
    std::map<FontKey, FaceFont> fonts;
    std::map<StateKey, Texts> texts;   // by font state
    qsizetype textEntries = 0;         // layouts and ink boxes over all states
    qsizetype inkRows = 0;             // over all fonts
    // Counts the times the store was emptied: a surface's remembered font
    // state is good only while this is unchanged.
    quint64 generation = 1;

    qsizetype Entries() const { return static_cast<qsizetype>(fonts.size()) + textEntries + inkRows; }
    void Clear()
    {
        fonts.clear();
        texts.clear();
        textEntries = 0;
        inkRows = 0;
        ++generation;
    }
    void Trim()
    {
        if (Entries() > kCacheBound)
            Clear();
    }
};

namespace {
// The store the GUI thread's surfaces share: made with the first of them,
// emptied when the application's fonts change and gone with the
// application.
QtSurface::Store* sharedStore = nullptr;
} // namespace

QtSurface::Store* QtSurface::SharedStore()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!sharedStore) {
        sharedStore = new Store;
        QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] {
            if (sharedStore)
                sharedStore->Clear();
        });
        QObject::connect(app, &QObject::destroyed, [] {
            delete sharedStore;
            sharedStore = nullptr;
        });
    }
    return sharedStore;
}

QtSurface::CacheTally QtSurface::CacheCounts()
{
    return {fontsResolved.load(), layoutsMeasured.load(), inksMeasured.load()};
}

qsizetype QtSurface::CacheEntries()
{
    return sharedStore ? sharedStore->Entries() : 0;
}

void QtSurface::ClearCache()
{
    if (sharedStore)
        sharedStore->Clear();
}

QPaintDevice* QtSurface::MeasureDevice() const
{
    return screenMeasure_ ? screenMeasure_.get() : painter_.device();
}

void QtSurface::UseStore()
{
    const QPaintDevice* device = MeasureDevice();
    keyDpiX_ = device ? device->logicalDpiX() : 0;
    keyDpiY_ = device ? device->logicalDpiY() : 0;
    if (!store_) {
        store_ = SharedStore();
        if (!store_) {
            ownStore_ = std::make_unique<Store>();
            store_ = ownStore_.get();
        }
    }
}

QtSurface::QtSurface(QImage& image)
{
    const double dpi = 1440.0 / TwipsPerPixel();
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    size_ = QSizeF(image.width(), image.height());
    dpiX_ = dpiY_ = dpi;
    painter_.begin(&image);
    UseStore();
    SetScalePixels();
}

QtSurface::QtSurface(QWidget& widget)
{
    size_ = QSizeF(widget.width(), widget.height());
    dpiX_ = dpiY_ = 1440.0 / TwipsPerPixel();
    painter_.begin(&widget);
    UseStore();
    SetScalePixels();
}

QtSurface::QtSurface(QPrinter& printer) : printer_(&printer), screenLike_(false)
{
    painter_.begin(&printer);
    size_ = QSizeF(printer.width(), printer.height());
    dpiX_ = printer.logicalDpiX();
    dpiY_ = printer.logicalDpiY();
    UseStore();
    SetScalePixels();
}

QtSurface::QtSurface(QPrinter& printer, const QRectF& area) : printer_(&printer), screenLike_(false)
{
    painter_.begin(&printer);
    size_ = area.size();
    dpiX_ = printer.logicalDpiX();
    dpiY_ = printer.logicalDpiY();
    if (painter_.isActive()) {
        painter_.translate(area.topLeft());
        painter_.setClipRect(QRectF(QPointF(0, 0), size_));
    }
    UseStore();
    SetScalePixels();
}

QtSurface::QtSurface(QPrinter& printer, const QRectF& area, const QSize& picture) : printer_(&printer)
{
    // Measured on an image as a window's kept image is (QtSurface(QImage&)).
    const double dpi = 1440.0 / TwipsPerPixel();
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    screenMeasure_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    screenMeasure_->setDotsPerMeterX(dpm);
    screenMeasure_->setDotsPerMeterY(dpm);
    size_ = QSizeF(std::max(1, picture.width()), std::max(1, picture.height()));
    dpiX_ = dpiY_ = dpi;
    painter_.begin(&printer);
    if (painter_.isActive()) {
        painter_.translate(area.topLeft());
        painter_.scale(area.width() / size_.width(), area.height() / size_.height());
        painter_.setClipRect(QRectF(QPointF(0, 0), size_));
    }
    UseStore();
    SetScalePixels();
}

QtSurface::~QtSurface()
{
    End();
}

bool QtSurface::NewPage()
{
    return printer_ && painter_.isActive() && printer_->newPage();
}

void QtSurface::End()
{
    if (painter_.isActive()) {
        painter_.end();
        UseStore();  // measures without a device from here on
    }
}

double QtSurface::TwipsPerPixelX() const
{
    return screenLike_ ? TwipsPerPixel() : 1440.0 / dpiX_;
}

double QtSurface::TwipsPerPixelY() const
{
    return screenLike_ ? TwipsPerPixel() : 1440.0 / dpiY_;
}

QtSurface::FaceFont& QtSurface::Face(int face) const
{
    const FontKey key{keyDpiX_, keyDpiY_,  face,       face < 0 ? FontName() : QString(),
                      FontSize(), FontBold(), FontItalic()};
    auto it = store_->fonts.find(key);
    if (it == store_->fonts.end()) {
        FaceFont f;
        f.font = face < 0 ? MakeFont(FontName(), FontSize(), FontBold(), FontItalic())
                          : GlyphFaceFont(static_cast<GlyphFace>(face), FontSize(), FontBold(), FontItalic());
        f.metrics = Metrics(f.font, MeasureDevice());
        it = store_->fonts.emplace(key, std::move(f)).first;
        ++fontsResolved;
    }
    return it->second;
}

QtSurface::Texts& QtSurface::CurrentTexts() const
{
    const double size = FontSize();
    const quint64 bits = std::bit_cast<quint64>(size) * 0x9E3779B97F4A7C15ull;
    const size_t slot = ((bits >> 58) ^ (FontBold() ? 1u : 0u) ^ (FontItalic() ? 2u : 0u)) % kStateSlots;
    Current& c = current_[slot];
    const QString& name = FontName();
    if (c.texts && c.generation == store_->generation && c.size == size && c.bold == FontBold() &&
        c.italic == FontItalic() && c.dpiX == keyDpiX_ && c.dpiY == keyDpiY_) {
        if (c.name.size() == name.size() && c.name.constData() == name.constData())
            return *c.texts;
        if (c.name == name) {
            c.name = name;   // the surface's own copy: told apart by its address next time
            return *c.texts;
        }
    }
    c.generation = store_->generation;
    c.dpiX = keyDpiX_;
    c.dpiY = keyDpiY_;
    c.name = FontName();
    c.size = FontSize();
    c.bold = FontBold();
    c.italic = FontItalic();
    c.texts = &store_->texts[StateKey{c.dpiX, c.dpiY, c.name, c.size, c.bold, c.italic}];
    return *c.texts;
}

namespace {
// The glyphs of a line of text in the font on the device, placed from the
// line's baseline at the origin, as drawing the text would place them.
QList<QGlyphRun> ShapedRuns(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {};
    QList<QGlyphRun> runs = line.glyphRuns();
    const double ascent = line.ascent();
    for (QGlyphRun& g : runs) {
        QList<QPointF> at = g.positions();
        for (QPointF& p : at)
            p.ry() -= ascent;
        g.setPositions(at);
    }
    return runs;
}

// The entry kept for a text: single characters by their code.
template <class Value>
const Value* Kept(const QHash<QString, Value>& byText, const QHash<char16_t, Value>& byChar, const QString& text)
{
    if (text.size() == 1) {
        const auto it = byChar.constFind(text.front().unicode());
        return it == byChar.constEnd() ? nullptr : &*it;
    }
    const auto it = byText.constFind(text);
    return it == byText.constEnd() ? nullptr : &*it;
}

template <class Value>
void Keep(QHash<QString, Value>& byText, QHash<char16_t, Value>& byChar, const QString& text, const Value& value)
{
    if (text.size() == 1)
        byChar.insert(text.front().unicode(), value);
    else
        byText.insert(text, value);
}
} // namespace

// Symbol text sits in the cell of the letters face at the same size: the
// drawings place text by the top-left corner of its cell and step their
// columns by its height, and were laid out for symbols whose cell is that of
// a text font of their size. The symbol faces' own ascents are far taller
// (Noto Sans Symbols' is about 1.6 times DejaVu Sans'), which would hang a
// symbol well below a digit written at the same spot and make its cell
// taller than a digit's. So every run stands on the letters face's baseline,
// and a symbol whose ink would still cross the cell's top or bottom edge is
// moved up or down into it as far as it fits. Widths are each run's own.
QtSurface::Layout QtSurface::LayOut(const QString& text, bool placeInk) const
{
    Texts& texts = CurrentTexts();
    const int k = placeInk ? 1 : 0;
    if (const Layout* kept = Kept(texts.layouts[k], texts.charLayouts[k], text))
        return *kept;
    ++layoutsMeasured;
    Layout out;
    const auto symbolFont = SymbolFontByName(FontName());
    if (!symbolFont) {
        const FaceFont& f = Face(-1);
        out.ascent = f.metrics.ascent();
        out.descent = f.metrics.descent();
        out.width = f.metrics.horizontalAdvance(text);
        out.runs.append({text, f.font, out.ascent, out.width});
    } else {
        LayOutSymbols(*symbolFont, text, placeInk, out);
    }
    // Finding the fonts adds no texts, so the state's entry still stands.
    Keep(texts.layouts[k], texts.charLayouts[k], text, out);
    ++store_->textEntries;
    store_->Trim();
    return out;
}

const QtSurface::Layout& QtSurface::KeptLayout(const QString& text, bool placeInk) const
{
    const Texts& texts = CurrentTexts();
    const int k = placeInk ? 1 : 0;
    if (const Layout* kept = Kept(texts.layouts[k], texts.charLayouts[k], text))
        return *kept;
    lastLayout_ = LayOut(text, placeInk);
    return lastLayout_;
}

void QtSurface::LayOutSymbols(SymbolFont symbolFont, const QString& text, bool placeInk, Layout& out) const
{
    const FaceFont& cell = Face(static_cast<int>(GlyphFace::Letters));
    out.ascent = cell.metrics.ascent();
    out.descent = cell.metrics.descent();
    const double height = out.ascent + out.descent;
    for (const GlyphRun& r : SymbolRuns(symbolFont, text)) {
        FaceFont& f = Face(static_cast<int>(r.face));
        Run run{r.text, f.font, out.ascent};
        if (placeInk && r.face != GlyphFace::Letters) {
            auto ink = f.inkRows.constFind(run.text);
            if (ink == f.inkRows.constEnd()) {
                const QRectF box = f.metrics.tightBoundingRect(run.text);
                ink = f.inkRows.insert(run.text, {box.top(), box.bottom()});
                ++store_->inkRows;
            }
            const double top = run.baseline + ink->first;
            const double bottom = run.baseline + ink->second;
            if (top < 0)
                run.baseline += std::min(-top, std::max(0.0, height - bottom));
            else if (bottom > height)
                run.baseline -= std::min(bottom - height, top);
        }
        run.width = f.metrics.horizontalAdvance(run.text);
        out.width += run.width;
        out.runs.append(run);
    }
    if (out.runs.isEmpty())
        out.runs.append({QString(), cell.font, out.ascent, 0});
}

QSizeF QtSurface::CellSize(const QString& text) const
{
    if (const Texts& texts = CurrentTexts(); const Layout* kept = Kept(texts.layouts[0], texts.charLayouts[0], text))
        return QSizeF(kept->width, kept->ascent + kept->descent);
    const Layout layout = LayOut(text, false);
    return QSizeF(layout.width, layout.ascent + layout.descent);
}

double QtSurface::TextWidth(const QString& text) const
{
    return PixelsToUnitsX(CellSize(text).width());
}

double QtSurface::TextHeight(const QString& text) const
{
    return PixelsToUnitsY(CellSize(text).height());
}

QRectF QtSurface::TextCellRect(double x, double y, const QString& text) const
{
    const Layout layout = LayOut(text, false);
    return QRectF(ToDevice(x, y), QSizeF(layout.width, layout.ascent + layout.descent));
}

QRectF QtSurface::TextInkBox(const QString& text) const
{
    if (const Texts& texts = CurrentTexts(); const QRectF* kept = Kept(texts.inks, texts.charInks, text))
        return *kept;
    const Layout layout = LayOut(text, true);
    ++inksMeasured;
    QRectF ink;
    double px = 0;
    for (const Run& r : layout.runs) {
        const QRectF box = Metrics(r.font, MeasureDevice()).tightBoundingRect(r.text);
        if (!box.isEmpty())
            ink = ink.united(box.translated(px, r.baseline));
        px += r.width;
    }
    // Laying the text out may have emptied the store: the state is looked
    // up again.
    Texts& texts = CurrentTexts();
    Keep(texts.inks, texts.charInks, text, ink);
    ++store_->textEntries;
    store_->Trim();
    return ink;
}

QSizeF QtSurface::TextInkSize(const QString& text) const
{
    const QRectF ink = TextInkBox(text);
    return QSizeF(PixelsToUnitsX(ink.width()), PixelsToUnitsY(ink.height()));
}

void QtSurface::UsePen(const QColor& color, int width)
{
    if (penWidth_ != width || !(penColor_ == color)) {
        pen_ = QPen(color);
        pen_.setWidth(width);
        penColor_ = color;
        penWidth_ = width;
    }
    // The painter compares the pen with its own (the same pen shared is
    // told at once) and changes nothing where they are equal.
    painter_.setPen(pen_);
}

void QtSurface::UseRenderHint(QPainter::RenderHint hint, bool on)
{
    if (painter_.testRenderHint(hint) != on)
        painter_.setRenderHint(hint, on);
}

void QtSurface::UseCompositionMode(QPainter::CompositionMode mode)
{
    if (painter_.compositionMode() != mode)
        painter_.setCompositionMode(mode);
}

void QtSurface::ApplyDrawMode()
{
    QPaintEngine* engine = painter_.paintEngine();
    if (GetDrawMode() == DrawMode::MergeNotPen && engine && engine->hasFeature(QPaintEngine::RasterOpModes))
        UseCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
    else
        UseCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtSurface::DoClear(const QColor& background)
{
    if (!painter_.isActive())
        return;
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRectF(QPointF(0, 0), size_), background);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtSurface::DoLine(double x1, double y1, double x2, double y2, const QColor& color)
{
    if (!painter_.isActive())
        return;
    const QPointF a = ToDevice(x1, y1);
    const QPointF b = ToDevice(x2, y2);
    ApplyDrawMode();
    // Lines along an axis stay crisp on the pixel grid.
    const bool straight = std::abs(a.x() - b.x()) < 1e-9 || std::abs(a.y() - b.y()) < 1e-9;
    UseRenderHint(QPainter::Antialiasing, !straight);
    UsePen(color, DrawWidth());
    if (a == b)
        painter_.drawPoint(a);
    else
        painter_.drawLine(a, b);
}

void QtSurface::DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    if (!painter_.isActive())
        return;
    const QRectF r = QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized();
    ApplyDrawMode();
    UseRenderHint(QPainter::Antialiasing, false);
    if (filled) {
        painter_.fillRect(r, color);
    } else {
        UsePen(color, DrawWidth());
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r);
    }
}

void QtSurface::DoCircle(double cx, double cy, double radius, const QColor& color)
{
    if (!painter_.isActive())
        return;
    const QPointF c = ToDevice(cx, cy);
    const double r = std::abs(radius) * PixelsPerUnitX();
    ApplyDrawMode();
    UseRenderHint(QPainter::Antialiasing, true);
    UsePen(color, DrawWidth());
    painter_.setBrush(GetFillStyle() == FillStyle::Solid ? QBrush(FillColor()) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(c, r, r);
}

void QtSurface::DoArc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color,
                      bool pie)
{
    if (!painter_.isActive())
        return;
    const QPointF c = ToDevice(cx, cy);
    const double r = std::abs(radius) * PixelsPerUnitX();
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    double span = std::fmod(endDeg - startDeg, 360.0);
    if (span <= 0)
        span += 360.0;
    const int a16 = static_cast<int>(std::lround(startDeg * 16));
    const int s16 = static_cast<int>(std::lround(span * 16));
    ApplyDrawMode();
    // A raster operation has no partial coverage: its edges stay hard.
    UseRenderHint(QPainter::Antialiasing, GetDrawMode() != DrawMode::MergeNotPen);
    UsePen(color, DrawWidth());
    if (pie) {
        painter_.setBrush(GetFillStyle() == FillStyle::Solid ? QBrush(FillColor()) : QBrush(Qt::NoBrush));
        painter_.drawPie(box, a16, s16);
    } else {
        painter_.setBrush(Qt::NoBrush);
        painter_.drawArc(box, a16, s16);
    }
}

void QtSurface::DoText(double x, double y, const QString& text)
{
    if (!painter_.isActive())
        return;
    const Layout& layout = KeptLayout(text, true);
    const QPointF topLeft = ToDevice(x, y);
    UseCompositionMode(QPainter::CompositionMode_SourceOver);
    UseRenderHint(QPainter::Antialiasing, true);
    UseRenderHint(QPainter::TextAntialiasing, true);
    if (!TransparentText())
        painter_.fillRect(QRectF(topLeft, QSizeF(layout.width, layout.ascent + layout.descent)), BackColor());
    // As QPainter::setPen(colour) sets it: solid, one pixel wide.
    UsePen(ForeColor().isValid() ? ForeColor() : QColor(Qt::black), 1);
    // On a raster device the runs are drawn from their kept glyphs, which
    // put the same pixels as drawing the text, and so is a window's picture
    // on paper (the glyphs as the screen places them, scaled); other
    // devices (a printer, a PDF file) get the text itself.
    const QPaintEngine* engine = painter_.paintEngine();
    const bool raster = (engine && engine->type() == QPaintEngine::Raster) || screenMeasure_;
    double px = topLeft.x();
    for (const Run& r : layout.runs) {
        const QPointF at(px, topLeft.y() + r.baseline);
        px += r.width;
        if (!raster) {
            painter_.setFont(r.font);
            painter_.drawText(at, r.text);
            continue;
        }
        if (!r.shaped) {
            r.glyphs = ShapedRuns(r.text, r.font, MeasureDevice());
            r.shaped = true;
        }
        for (const QGlyphRun& g : r.glyphs)
            painter_.drawGlyphRun(at, g);
    }
}

} // namespace platform
