#pragma once
// The legibility rule, checked on what a MeasuringSurface recorded:
// - no two texts overlap: their ink boxes may share at most the tolerance
//   (half a pixel on screen, 0.2 pt on paper) across and down;
// - no text leaves the drawing area (the device: the window's client area
//   or the printable page), by more than the tolerance;
// - no text is written below the legible floor: 7 pt on screen, 6 pt on
//   paper (the size the text is set in);
// - no text is crossed by a circle or line the caller names as one it
//   must keep clear of (frames, spokes), beyond the tolerance.
// Blanks (texts without ink) are never findings. A text written twice in
// the same font at the same spot is one text.
#include "legibility/MeasuringSurface.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

namespace legibility {

inline constexpr double kScreenFloorPoints = 7.0;
inline constexpr double kPaperFloorPoints = 6.0;
inline constexpr double kScreenTolerancePixels = 0.5;
inline constexpr double kPaperTolerancePoints = 0.2;

struct Rules {
    QRectF area;                 // device pixels
    double tolerance = 0.5;      // device pixels
    double floorPoints = 7.0;
    // Which recorded circles and lines a text must not cross (none when
    // unset).
    std::function<bool(const CircleMark&)> barrierCircle;
    std::function<bool(const LineMark&)> barrierLine;
    // A text that may touch a barrier line because the line is its own (a
    // cusp label on its cusp's spoke); unset: none may.
    std::function<bool(const TextMark&, const LineMark&)> ownLine;
};

// The rule for what the surface drew: the screen's or paper's tolerance and
// floor, and its whole device as the area.
Rules RulesFor(const MeasuringSurface& s);

struct Finding {
    enum Kind { Overlap, Outside, BelowFloor, CrossesCircle, CrossesLine };
    Kind kind = Overlap;
    int text = -1;     // index into the surface's texts
    int other = -1;    // the second text, or the circle or line crossed
};

struct Report {
    QList<Finding> findings;
    int Count(Finding::Kind kind) const;
    bool Clean() const { return findings.isEmpty(); }
    // One line per finding, naming the texts by their characters (symbols
    // as drawn), size and place; at most `limit` lines.
    QString Describe(const MeasuringSurface& s, int limit = 40) const;
};

Report Check(const MeasuringSurface& s, const Rules& rules);
inline Report Check(const MeasuringSurface& s) { return Check(s, RulesFor(s)); }

// The readable form of a recorded text: symbol codes as the symbols drawn.
QString Readable(const TextMark& t);

// Geometry the checks use, for tests of their own.
// How far two boxes share, across and down (negative when apart).
QSizeF Shared(const QRectF& a, const QRectF& b);
// True when the circle's outline passes through the box shrunk by `inset`
// on every side (an arc only where it is drawn).
bool CircleCrosses(const CircleMark& c, const QRectF& box, double inset);
// True when the segment passes through the box shrunk by `inset`.
bool LineCrosses(const LineMark& l, const QRectF& box, double inset);

// A copy of a drawing with every finding's ink boxes outlined in red (and
// the crossed circle or line's text), for the pictures of failing cases.
QImage MarkFindings(const QImage& drawing, const MeasuringSurface& s, const Report& report);

} // namespace legibility
