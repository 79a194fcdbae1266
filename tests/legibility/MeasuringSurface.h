#pragma once
// A Qt surface that draws as the windows and the printer do and also keeps,
// for every text, the box its ink really takes (measured with the face and
// size it is drawn in, symbol faces through the glyph map included), and
// every line, circle, arc and box, all in device pixels. The legibility
// checks (LegibilityCheck.h) read these records.
//
// On screen: an image of the window's client size at the screen's dots per
// inch, exactly as a window paints its kept image. On paper: a PDF printer
// page, or a rectangle of it, as a print does.
#include "platform/QtSurface.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPrinter;

namespace legibility {

struct TextMark {
    int order = 0;          // drawing order among everything recorded
    QString text;           // the codes as drawn (symbol codes for symbol fonts)
    QString fontName;
    double pointSize = 0;
    bool bold = false;
    QRectF cell;            // device pixels
    QRectF ink;             // device pixels; empty for blanks
    QColor color;
};

struct LineMark {
    int order = 0;
    QPointF a, b;           // device pixels
    QColor color;
};

struct CircleMark {
    int order = 0;
    QPointF centre;         // device pixels
    double radius = 0;
    bool arc = false;       // an arc or pie: only part of the circle is drawn
    double startDeg = 0, endDeg = 0;
    QColor color;
};

struct BoxMark {
    int order = 0;
    QRectF rect;            // device pixels
    bool filled = false;
    QColor color;
};

class MeasuringSurface : public platform::QtSurface {
public:
    // The screen: draws on the image (see QtSurface(QImage&)).
    explicit MeasuringSurface(QImage& image);
    // Paper: a rectangle of the printer's printable area, in its device
    // pixels (see QtSurface(QPrinter&, QRectF)).
    MeasuringSurface(QPrinter& printer, const QRectF& area);
    // A window's picture of the given size on a rectangle of the page (see
    // QtSurface(QPrinter&, QRectF, QSize)): recorded in the picture's
    // pixels, measured as on the screen.
    MeasuringSurface(QPrinter& printer, const QRectF& area, const QSize& picture);

    bool OnPaper() const { return onPaper_; }
    // Device pixels per typographic point: 1 point is 1/72 inch.
    double PixelsPerPoint() const { return DeviceDpiX() / 72.0; }

    // What was drawn since the last Clear (a clear covers what came before);
    // a pie's sides are among the lines.
    QList<TextMark> texts;
    QList<LineMark> lines;
    QList<CircleMark> circles;
    QList<BoxMark> boxes;

protected:
    void DoClear(const QColor& background) override;
    void DoLine(double x1, double y1, double x2, double y2, const QColor& color) override;
    void DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled) override;
    void DoCircle(double cx, double cy, double radius, const QColor& color) override;
    void DoArc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color,
               bool pie) override;
    void DoText(double x, double y, const QString& text) override;

private:
    bool onPaper_ = false;
    int order_ = 0;
};

} // namespace legibility
