#include "legibility/MeasuringSurface.h"

#include <QPrinter>
#include <cmath>

namespace legibility {

MeasuringSurface::MeasuringSurface(QImage& image) : QtSurface(image) {}

MeasuringSurface::MeasuringSurface(QPrinter& printer, const QRectF& area) : QtSurface(printer, area), onPaper_(true)
{
}

void MeasuringSurface::DoClear(const QColor& background)
{
    QtSurface::DoClear(background);
    texts.clear();
    lines.clear();
    circles.clear();
    boxes.clear();
}

void MeasuringSurface::DoLine(double x1, double y1, double x2, double y2, const QColor& color)
{
    QtSurface::DoLine(x1, y1, x2, y2, color);
    lines.append({++order_, ToDevice(x1, y1), ToDevice(x2, y2), color});
}

void MeasuringSurface::DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    QtSurface::DoBox(x1, y1, x2, y2, color, filled);
    boxes.append({++order_, QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized(), filled, color});
}

void MeasuringSurface::DoCircle(double cx, double cy, double radius, const QColor& color)
{
    QtSurface::DoCircle(cx, cy, radius, color);
    circles.append({++order_, ToDevice(cx, cy), std::abs(radius) * PixelsPerUnitX(), false, 0, 360, color});
}

void MeasuringSurface::DoArc(double cx, double cy, double radius, double startDeg, double endDeg,
                             const QColor& color, bool pie)
{
    QtSurface::DoArc(cx, cy, radius, startDeg, endDeg, color, pie);
    circles.append({++order_, ToDevice(cx, cy), std::abs(radius) * PixelsPerUnitX(), true, startDeg, endDeg, color});
}

void MeasuringSurface::DoText(double x, double y, const QString& text)
{
    TextMark t;
    t.order = ++order_;
    t.text = text;
    t.fontName = FontName();
    t.pointSize = FontSize();
    t.bold = FontBold();
    t.cell = TextCellRect(x, y, text);
    t.ink = TextInkRect(x, y, text);
    t.color = ForeColor();
    texts.append(t);
    QtSurface::DoText(x, y, text);
}

} // namespace legibility
