/*
 * Passes each drawing call on to QtSurface and keeps a mark of it in device pixels. Coordinates
 * come in the scale set at the time and are converted at once, so a later change of scale leaves
 * earlier marks valid. All kinds of mark share one counter, which gives their drawing order across
 * the lists. Marks are not purely appended: a clear empties the lists, and a filled circle cuts
 * back the lines recorded before it.
 */
#include "legibility/MeasuringSurface.h"

#include <QPrinter>
#include <cmath>

namespace legibility {

MeasuringSurface::MeasuringSurface(QImage& image) : QtSurface(image) {}

MeasuringSurface::MeasuringSurface(QPrinter& printer, const QRectF& area) : QtSurface(printer, area), onPaper_(true)
{
}

// Leaves onPaper_ false although a printer is drawn on, so the screen's rules apply to the
// picture. A caller who judges it by its printed size has to set floor and tolerance itself.
MeasuringSurface::MeasuringSurface(QPrinter& printer, const QRectF& area, const QSize& picture)
    : QtSurface(printer, area, picture)
{
}

// The counter is not reset, so order numbers go on rising across a clear.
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
    // Normalized, because the two corners may be given in any order.
    boxes.append({++order_, QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized(), filled, color});
}

void MeasuringSurface::DoCircle(double cx, double cy, double radius, const QColor& color)
{
    QtSurface::DoCircle(cx, cy, radius, color);
    const QPointF c = ToDevice(cx, cy);
    const double r = std::abs(radius) * PixelsPerUnitX();
    circles.append({++order_, c, r, false, 0, 360, color});
    if (GetFillStyle() != platform::FillStyle::Solid)
        return;
    // A filled disc hides the parts of the lines drawn before it that lie
    // inside it (the dual wheel's hub over its spokes).
    QList<LineMark> kept;
    // Puts the point l.a + t * d into the circle's equation and solves for t, where 0 is the
    // line's start and 1 its end.
    for (const LineMark& l : lines) {
        const QPointF d = l.b - l.a;
        const double a = d.x() * d.x() + d.y() * d.y();
        const QPointF f = l.a - c;
        const double b = 2 * (f.x() * d.x() + f.y() * d.y());
        const double k = f.x() * f.x() + f.y() * f.y() - r * r;
        const double disc = b * b - 4 * a * k;
        // A line without length, or one that misses or just touches the disc, is kept whole.
        if (a <= 0 || disc <= 0) {
            kept.append(l);
            continue;
        }
        // A line from (-10, 0) to (10, 0) over a disc of radius 5 at the origin gives 0.25 and
        // 0.75, which leaves the pieces from -10 to -5 and from 5 to 10.
        const double t0 = (-b - std::sqrt(disc)) / (2 * a), t1 = (-b + std::sqrt(disc)) / (2 * a);
        // The clamping keeps a line whole when it ends before the disc or starts beyond it. One
        // that lies entirely inside leaves no piece.
        if (t0 > 0)
            kept.append({l.order, l.a, l.a + d * std::min(1.0, t0), l.color});
        if (t1 < 1)
            kept.append({l.order, l.a + d * std::max(0.0, t1), l.b, l.color});
    }
    lines = kept;
}

void MeasuringSurface::DoArc(double cx, double cy, double radius, double startDeg, double endDeg,
                             const QColor& color, bool pie)
{
    QtSurface::DoArc(cx, cy, radius, startDeg, endDeg, color, pie);
    circles.append({++order_, ToDevice(cx, cy), std::abs(radius) * PixelsPerUnitX(), true, startDeg, endDeg, color});
    // A pie's two sides are lines from the centre.
    if (pie) {
        const QPointF c = ToDevice(cx, cy);
        const double r = std::abs(radius) * PixelsPerUnitX();
        // The sine is negated because device y grows downwards: the side at 90 degrees goes
        // straight up from the centre.
        for (double a : {startDeg, endDeg})
            lines.append({++order_, c, c + QPointF(r * std::cos(a * M_PI / 180), -r * std::sin(a * M_PI / 180)), color});
    }
}

void MeasuringSurface::DoText(double x, double y, const QString& text)
{
    TextMark t;
    t.order = ++order_;
    t.text = text;
    t.fontName = FontName();
    t.pointSize = FontSize();
    t.bold = FontBold();
    // Measured with the font and position of this very call, before the base class draws the text.
    t.cell = TextCellRect(x, y, text);
    t.ink = TextInkRect(x, y, text);
    t.color = ForeColor();
    texts.append(t);
    QtSurface::DoText(x, y, text);
}

} // namespace legibility
