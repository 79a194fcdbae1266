/*
 * Turns each drawing primitive into a SurfaceOp appended to the ops list instead of painting it.
 * The drawing calls of Surface arrive at the Do overrides, which start from the font, width, mode
 * and fill colour gathered by Op and add their own geometry and colour. Coordinates are stored as
 * passed, in logical units, so the scale in force is not part of the record.
 */
#include "platform/RecordingSurface.h"

#include "platform/Glyphs.h"

namespace platform {

RecordingSurface::RecordingSurface(QSizeF devicePixels, double dpi, RecordingMetrics metrics)
    : size_(devicePixels), dpi_(dpi > 0 ? dpi : 96), metrics_(metrics)
{
    // Needs size_ set already, since the base reads it back through DeviceSize. Without this call
    // the scale would stay at the base's 0 to 1.
    SetScalePixels();
}

double RecordingSurface::TextWidth(const QString& text) const
{
    const bool symbols = IsSymbolFontName(FontName());
    double w = 0;
    // Counts UTF-16 units, so a surrogate pair counts as two. With the default metrics "AB" at
    // size 10 is 2 * 10 * 0.5 = 10 wide.
    for (QChar c : text)
        w += FontSize() * ((symbols && c.unicode() >= 128) ? metrics_.symbolWidthPerPoint : metrics_.charWidthPerPoint);
    return w;
}

double RecordingSurface::TextHeight(const QString&) const
{
    return FontSize() * metrics_.heightPerPoint;
}

QList<SurfaceOp> RecordingSurface::OpsOf(SurfaceOp::Kind kind) const
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : ops) {
        if (op.kind == kind)
            out.append(op);
    }
    return out;
}

// Copies the state by value, so later font or fill changes leave recorded entries as they were.
SurfaceOp RecordingSurface::Op(SurfaceOp::Kind kind) const
{
    SurfaceOp op;
    op.kind = kind;
    op.fontName = FontName();
    op.fontSize = FontSize();
    op.bold = FontBold();
    op.italic = FontItalic();
    op.drawWidth = DrawWidth();
    op.drawMode = GetDrawMode();
    op.fillColor = FillColor();
    return op;
}

void RecordingSurface::DoClear(const QColor& background)
{
    SurfaceOp op = Op(SurfaceOp::Clear);
    op.color = background;
    ops.append(op);
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, const QColor& color)
{
    SurfaceOp op = Op(SurfaceOp::Line);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    ops.append(op);
}

void RecordingSurface::DoBox(double x1, double y1, double x2, double y2, const QColor& color, bool filled)
{
    SurfaceOp op = Op(SurfaceOp::Box);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    op.filled = filled;
    ops.append(op);
}

void RecordingSurface::DoCircle(double cx, double cy, double radius, const QColor& color)
{
    SurfaceOp op = Op(SurfaceOp::Circle);
    op.x1 = cx;
    op.y1 = cy;
    op.radius = radius;
    op.color = color;
    // The colour is the outline's; a solid inside takes fillColor, already set by Op.
    op.filled = GetFillStyle() == FillStyle::Solid;
    ops.append(op);
}

void RecordingSurface::DoArc(double cx, double cy, double radius, double startDeg, double endDeg,
                             const QColor& color, bool pie)
{
    SurfaceOp op = Op(pie ? SurfaceOp::Pie : SurfaceOp::Arc);
    op.x1 = cx;
    op.y1 = cy;
    op.radius = radius;
    op.startDeg = startDeg;
    op.endDeg = endDeg;
    op.color = color;
    // An open arc encloses nothing, so it stays unfilled even under a solid fill style.
    op.filled = pie && GetFillStyle() == FillStyle::Solid;
    ops.append(op);
}

void RecordingSurface::DoText(double x, double y, const QString& text)
{
    SurfaceOp op = Op(SurfaceOp::Text);
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    op.color = ForeColor();
    ops.append(op);
}

} // namespace platform
