#pragma once
// A surface for tests: it keeps every call in logical coordinates and
// measures text with fixed metrics, so that expected positions can be
// worked out by hand. A character is 0.5 x the font size wide (1.0 x for
// symbol codes 128 and up in the symbol fonts) and every text is
// 1.25 x the font size high, in logical units, whatever the scale.
#include "platform/Surface.h"

#include <QList>

namespace platform {

struct SurfaceOp {
    enum Kind { Clear, Line, Box, Circle, Arc, Pie, Text };
    Kind kind = Line;
    double x1 = 0, y1 = 0;      // line start, box corner, centre, text top-left
    double x2 = 0, y2 = 0;      // line end, other box corner
    double radius = 0;
    double startDeg = 0, endDeg = 0;
    QColor color;
    bool filled = false;        // box filled, or circle/pie with solid fill
    QColor fillColor;
    QString text;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    int drawWidth = 1;
    DrawMode drawMode = DrawMode::CopyPen;
};

struct RecordingMetrics {
    double charWidthPerPoint = 0.5;
    double symbolWidthPerPoint = 1.0;
    double heightPerPoint = 1.25;
};

class RecordingSurface : public Surface {
public:
    // A device of the given pixel size and dots per inch (screen-like:
    // twips per pixel 1440 / dpi).
    explicit RecordingSurface(QSizeF devicePixels = QSizeF(1000, 1000), double dpi = 96,
                              RecordingMetrics metrics = {});

    QSizeF DeviceSize() const override { return size_; }
    double DeviceDpiX() const override { return dpi_; }
    double DeviceDpiY() const override { return dpi_; }
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;

    QList<SurfaceOp> ops;
    QList<SurfaceOp> OpsOf(SurfaceOp::Kind kind) const;

protected:
    void DoClear(const QColor& background) override;
    void DoLine(double x1, double y1, double x2, double y2, const QColor& color) override;
    void DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled) override;
    void DoCircle(double cx, double cy, double radius, const QColor& color) override;
    void DoArc(double cx, double cy, double radius, double startDeg, double endDeg, const QColor& color,
               bool pie) override;
    void DoText(double x, double y, const QString& text) override;

private:
    SurfaceOp Op(SurfaceOp::Kind kind) const;
    QSizeF size_;
    double dpi_;
    RecordingMetrics metrics_;
};

} // namespace platform
