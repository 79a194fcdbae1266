/*
 * Works out how far a line of text may run before it meets something, and cuts it to that length.
 * A caller builds a TextRoom with RoomOf, may add boxes to it, and then FitLineAt gets the limit
 * from RoomRight and has FitToWidth do the cutting. PersonalNameLines bypasses the TextRoom and
 * hands FitToWidth widths taken from the page bounds. Text is measured in the surface's current
 * font, so that font must be set before fitting and still be in use when the line is written.
 */
#include "wheels/HeaderRoom.h"

#include "core/CoreState.h"
#include "platform/InkBoard.h"
#include "platform/Paths.h"
#include "platform/Surface.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>

namespace wheels {

TextRoom RoomOf(const platform::Surface& s, double margin, double radius, double gapPixels)
{
    TextRoom room;
    room.right = std::max(s.ScaleLeft(), s.ScaleLeft() + s.ScaleWidth()) - margin;
    room.circleRadius = radius;
    // Converts x units to y units by way of pixels, so a circle that is round on the device keeps
    // its true height where the two scales differ.
    room.circleYPerX = s.PixelsPerUnitX() / s.PixelsPerUnitY();
    room.gapX = s.PixelsToUnitsX(gapPixels);
    room.gapY = std::abs(s.PixelsToUnitsY(gapPixels));
    return room;
}

void AddBoardTexts(TextRoom& room, const platform::Surface& s, const platform::InkBoard& board, int count)
{
    const double ux = s.PixelsToUnitsX(1), uy = s.PixelsToUnitsY(1) * (s.YUp() ? -1 : 1);
    // Ink is in device pixels, so each edge is taken as an offset from the device position of the
    // scale's corner and then scaled to logical units.
    const QPointF origin = s.ToDevice(s.ScaleLeft(), s.ScaleTop());
    const QList<QRectF>& texts = board.Texts();
    const qsizetype n = count < 0 ? texts.size() : std::min<qsizetype>(count, texts.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QRectF& ink = texts[i];
        if (ink.isEmpty())
            continue;
        const double x1 = s.ScaleLeft() + (ink.left() - origin.x()) * ux;
        const double x2 = s.ScaleLeft() + (ink.right() - origin.x()) * ux;
        const double y1 = s.ScaleTop() + (ink.top() - origin.y()) * uy;
        const double y2 = s.ScaleTop() + (ink.bottom() - origin.y()) * uy;
        room.boxes.append(QRectF(QPointF(x1, std::min(y1, y2)), QPointF(x2, std::max(y1, y2))));
    }
}

double RoomRight(const TextRoom& room, double x, double yTop, double yBottom)
{
    const double lo = std::min(yTop, yBottom) - room.gapY, hi = std::max(yTop, yBottom) + room.gapY;
    double right = room.right;
    if (room.circleRadius > 0) {
        // The circle's leftmost point within the line's heights.
        const double ry = room.circleRadius * room.circleYPerX;
        const double nearest = lo > 0 ? lo : hi < 0 ? -hi : 0;   // y nearest the centre
        if (nearest < ry) {
            // Being inside ry keeps the square root's argument positive. With radius 100, square
            // units, gap 2 and a line between heights 60 and 70, nearest is 60 and the rim stands
            // at -80, so the limit is -82. A line starting at -50 is already past that and ignores
            // the circle.
            const double d = nearest / room.circleYPerX;
            const double left = -std::sqrt(room.circleRadius * room.circleRadius - d * d) - room.gapX;
            if (left > x)
                right = std::min(right, left);
        }
    }
    for (const QRectF& b : room.boxes) {
        const double top = std::min(b.top(), b.bottom()), bottom = std::max(b.top(), b.bottom());
        if (bottom < lo || top > hi)
            continue;
        const double left = std::min(b.left(), b.right()) - room.gapX;
        if (left > x)
            right = std::min(right, left);
    }
    return right;
}

QString FitToWidth(const platform::Surface& s, const QString& text, double width)
{
    if (std::abs(s.TextWidth(text)) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    auto head = [&](qsizetype n) {
        // Never between the two halves of a character outside the BMP.
        if (n > 0 && n < text.size() && text[n].isLowSurrogate())
            --n;
        QString h = text.left(n);
        while (!h.isEmpty() && h.back().isSpace())
            h.chop(1);
        return h;
    };
    auto fits = [&](qsizetype n) { return std::abs(s.TextWidth(head(n) + ellipsis)) <= width; };
    // If even the ellipsis is too wide, as with any negative width, nothing is written.
    if (!fits(0))
        return QString();
    // The longest beginning that fits: the widths grow with the length.
    qsizetype lo = 0, hi = text.size();
    // lo always fits and hi is taken not to. With ten characters of which six fit, mid runs 5, 7,
    // 6 and the loop ends with lo at 6.
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    const QString h = head(lo);
    return h.isEmpty() ? ellipsis : h + ellipsis;
}

QRectF TextCell(const platform::Surface& s, double x, double y, const QString& text)
{
    const double w = std::abs(s.TextWidth(text)), h = std::abs(s.TextHeight(text));
    // y is the top of the text, so the cell extends toward smaller y on a y-up surface.
    const double y2 = s.YUp() ? y - h : y + h;
    return QRectF(QPointF(x, std::min(y, y2)), QPointF(x + w, std::max(y, y2)));
}

QString FitLineToRoom(const platform::Surface& s, const TextRoom& room, const QString& text)
{
    return FitLineAt(s, room, s.CurrentX(), s.CurrentY(), text);
}

QString FitLineAt(const platform::Surface& s, const TextRoom& room, double x, double y, const QString& text)
{
    if (text.isEmpty())
        return text;
    const double h = std::abs(s.TextHeight(text));
    const double right = RoomRight(room, x, y, s.YUp() ? y - h : y + h);
    return FitToWidth(s, text, right - x);
}

QList<QRectF> PlacedCells(const platform::Surface& s, const QList<PlacedLine>& lines)
{
    QList<QRectF> cells;
    // Empty lines give no cell, so the result's indexes need not match those of the lines.
    for (const PlacedLine& l : lines)
        if (!l.text.isEmpty())
            cells.append(TextCell(s, l.x, l.y, l.text));
    return cells;
}

QList<PlacedLine> PersonalNameLines(const platform::Surface& s, double right, double top, const PersonalNameRoom& room)
{
    const auto lines =
        platform::ReadTextLines(platform::ResolvePath(core::State().AppPath, QStringLiteral("PERSONAL.NAM")));
    QList<PlacedLine> out;
    if (!lines)
        return out;
    const double down = s.YUp() ? -1 : 1;
    const double headerLo = std::min(room.headerTop, room.headerBottom);
    const double headerHi = std::max(room.headerTop, room.headerBottom);
    double y = top;
    for (const QString& line : *lines) {
        const double h = std::abs(s.TextHeight(line));
        const double lo = std::min(y, y + down * h), hi = std::max(y, y + down * h);
        // Merely touching the header heights counts as beside them. With right 500, middle 300 and
        // left 20, such a line gets 200 units and others 480.
        const bool besideHeaders = hi >= headerLo && lo <= headerHi;
        const QString fitted = FitToWidth(s, line, right - (besideHeaders ? room.pageMiddle : room.pageLeft));
        out.append({right - std::abs(s.TextWidth(fitted)), y, fitted});
        // Advances by the uncut line's height, so a line cut to nothing still keeps its row.
        y += down * h;
    }
    return out;
}

} // namespace wheels
