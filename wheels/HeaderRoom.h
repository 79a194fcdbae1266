#pragma once
// Room for the texts a user gave (names, places, the lines of
// PERSONAL.NAM) where a drawing writes them beside its circle: a header
// line runs right from where it starts until it would meet the drawing's
// rim (the outer circle and the labels round it), another block of text,
// or the far edge of the drawing. A line longer than its room is cut and
// ends in an ellipsis, measured in the font it is written in; a line that
// fits is written whole. The chart wheels and the dial share these rules.
//
// Everything is in the surface's logical units. Boxes are x from left() to
// right() and y from top() to bottom() as plain numbers (either way up).
#include <QList>
#include <QRectF>
#include <QString>

namespace platform {
class InkBoard;
class Surface;
}

namespace wheels {

struct TextRoom {
    // The farthest right a line may reach (the drawing's edge, less its
    // margin).
    double right = 0;
    // The outer circle about the origin (radius in x units; 0: none) and
    // its half-height in y units per x unit of radius (1 where the units
    // are square).
    double circleRadius = 0;
    double circleYPerX = 1;
    // Texts standing where a line could run into them.
    QList<QRectF> boxes;
    // The air a line keeps from what it meets.
    double gapX = 0;
    double gapY = 0;
};

// The room of a drawing on the surface: its right edge less `margin`,
// the circle of `radius`, a gap of `gapPixels` device pixels, no boxes.
TextRoom RoomOf(const platform::Surface& s, double margin, double radius, double gapPixels);

// Adds the texts on a board (device ink) as boxes: all of them, or the
// first `count`.
void AddBoardTexts(TextRoom& room, const platform::Surface& s, const platform::InkBoard& board, int count = -1);

// How far right a line written from x, between the heights yTop and
// yBottom, may run. Whatever starts at or left of x (a label the line
// begins over, which moves off it as labels do) does not end the room.
double RoomRight(const TextRoom& room, double x, double yTop, double yBottom);

// The text as it fits in `width` in the surface's current font: whole when
// it fits, else its longest beginning that fits with an ellipsis after it
// (blanks before the ellipsis dropped), else empty.
QString FitToWidth(const platform::Surface& s, const QString& text, double width);

// The line written at the surface's current position, or at (x, y), cut
// to its room.
QString FitLineToRoom(const platform::Surface& s, const TextRoom& room, const QString& text);
QString FitLineAt(const platform::Surface& s, const TextRoom& room, double x, double y, const QString& text);

// The box a text takes written at (x, y) in the current font.
QRectF TextCell(const platform::Surface& s, double x, double y, const QString& text);

// A line of text to write at a spot of its own (its top-left corner).
struct PlacedLine {
    double x = 0, y = 0;
    QString text;
};
QList<QRectF> PlacedCells(const platform::Surface& s, const QList<PlacedLine>& lines);

// The lines of PERSONAL.NAM (none when the file cannot be read) on a
// printed page, in the surface's font, each ending at `right`, the first
// written at `top` and each further one a line height lower. A line wider
// than its room is cut: its room runs from the page's left margin, or
// from the middle of the page where the chart's header lines stand beside
// it.
struct PersonalNameRoom {
    double pageLeft = 0;      // the left margin
    double pageMiddle = 0;
    double headerTop = 0;     // the heights the header lines take
    double headerBottom = 0;
};
QList<PlacedLine> PersonalNameLines(const platform::Surface& s, double right, double top, const PersonalNameRoom& room);

} // namespace wheels
