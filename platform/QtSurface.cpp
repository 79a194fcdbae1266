#include "platform/QtSurface.h"

#include "platform/Fonts.h"
#include "platform/Glyphs.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {
QFontMetricsF Metrics(const QFont& font, QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}
} // namespace

QtSurface::QtSurface(QImage& image)
{
    const double dpi = 1440.0 / TwipsPerPixel();
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    size_ = QSizeF(image.width(), image.height());
    dpiX_ = dpiY_ = dpi;
    painter_.begin(&image);
    SetScalePixels();
}

QtSurface::QtSurface(QWidget& widget)
{
    size_ = QSizeF(widget.width(), widget.height());
    dpiX_ = dpiY_ = 1440.0 / TwipsPerPixel();
    painter_.begin(&widget);
    SetScalePixels();
}

QtSurface::QtSurface(QPrinter& printer) : printer_(&printer), screenLike_(false)
{
    painter_.begin(&printer);
    size_ = QSizeF(printer.width(), printer.height());
    dpiX_ = printer.logicalDpiX();
    dpiY_ = printer.logicalDpiY();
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
    if (painter_.isActive())
        painter_.end();
}

double QtSurface::TwipsPerPixelX() const
{
    return screenLike_ ? TwipsPerPixel() : 1440.0 / dpiX_;
}

double QtSurface::TwipsPerPixelY() const
{
    return screenLike_ ? TwipsPerPixel() : 1440.0 / dpiY_;
}

QList<QtSurface::Run> QtSurface::Runs(const QString& text) const
{
    QList<Run> runs;
    if (const auto symbolFont = SymbolFontByName(FontName())) {
        for (const GlyphRun& r : SymbolRuns(*symbolFont, text))
            runs.append({r.text, GlyphFaceFont(r.face, FontSize(), FontBold(), FontItalic())});
        if (runs.isEmpty())
            runs.append({QString(), GlyphFaceFont(GlyphFace::Letters, FontSize(), FontBold(), FontItalic())});
    } else {
        runs.append({text, MakeFont(FontName(), FontSize(), FontBold(), FontItalic())});
    }
    return runs;
}

double QtSurface::TextWidth(const QString& text) const
{
    QPaintDevice* device = painter_.device();
    double px = 0;
    for (const Run& r : Runs(text))
        px += Metrics(r.font, device).horizontalAdvance(r.text);
    return PixelsToUnitsX(px);
}

double QtSurface::TextHeight(const QString& text) const
{
    QPaintDevice* device = painter_.device();
    double ascent = 0, descent = 0;
    for (const Run& r : Runs(text)) {
        const QFontMetricsF m = Metrics(r.font, device);
        ascent = std::max(ascent, m.ascent());
        descent = std::max(descent, m.descent());
    }
    return PixelsToUnitsY(ascent + descent);
}

QPen QtSurface::Pen(const QColor& color) const
{
    QPen pen(color);
    pen.setWidth(DrawWidth());
    return pen;
}

void QtSurface::ApplyDrawMode()
{
    QPaintEngine* engine = painter_.paintEngine();
    if (GetDrawMode() == DrawMode::MergeNotPen && engine && engine->hasFeature(QPaintEngine::RasterOpModes))
        painter_.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
    else
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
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
    painter_.setRenderHint(QPainter::Antialiasing, !straight);
    painter_.setPen(Pen(color));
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
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (filled) {
        painter_.fillRect(r, color);
    } else {
        painter_.setPen(Pen(color));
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
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(Pen(color));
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
    painter_.setRenderHint(QPainter::Antialiasing, GetDrawMode() != DrawMode::MergeNotPen);
    painter_.setPen(Pen(color));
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
    const QList<Run> runs = Runs(text);
    QPaintDevice* device = painter_.device();
    double ascent = 0, descent = 0, width = 0;
    for (const Run& r : runs) {
        const QFontMetricsF m = Metrics(r.font, device);
        ascent = std::max(ascent, m.ascent());
        descent = std::max(descent, m.descent());
        width += m.horizontalAdvance(r.text);
    }
    const QPointF topLeft = ToDevice(x, y);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    if (!TransparentText())
        painter_.fillRect(QRectF(topLeft, QSizeF(width, ascent + descent)), BackColor());
    painter_.setPen(ForeColor());
    double px = topLeft.x();
    for (const Run& r : runs) {
        painter_.setFont(r.font);
        painter_.drawText(QPointF(px, topLeft.y() + ascent), r.text);
        px += Metrics(r.font, device).horizontalAdvance(r.text);
    }
}

} // namespace platform
