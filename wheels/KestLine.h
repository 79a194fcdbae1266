#pragma once
// The synastry aspect-lines drawing: the natal chart on an upper zodiac
// strip, the second chart (the second person or the transits) on a lower
// one, and lines between the points that aspect, one class of aspects per
// view. Drawn on a Surface in twips (x right, y down from the top left of
// the client area).
#include "pages/OrbFiles.h"
#include "platform/Surface.h"
#include "wheels/AspectLines.h"

#include <QColor>
#include <QString>
#include <vector>

namespace wheels {

struct KestLineInputs {
    PointValues natalLongitude{};
    PointValues secondLongitude{};
    QString natalRetroFlags;      // "R" or a blank per point, point p at character p
    QString secondRetroFlags;
    QString natalName;
    QString secondName;           // the second person's name, or "2nd Person"
    pages::OrbTable orbs{};       // SYNASTRY.ORB as loaded for this drawing
    int view = 0;                 // 0 squares and oppositions, 1 sextiles and trines, 2 conjunctions
};

struct KestLineResult {
    PointValues natalCentre{};    // glyph centres on the upper strip, by point
    PointValues secondCentre{};   // and on the lower one
    QString caption;              // the view's caption once an aspect is found, else empty
};

// Caption of a view.
QString KestLineViewCaption(int view);

// Where a strip point's glyph starts: its place x (from the window's left
// edge), held back so that the points still to come fit before the strip's
// right end, and pushed right of the previous glyph, which starts at
// previousStart and is previousWidth wide (its own width, in the size it
// was drawn in). remaining counts this point and every later one in the
// sort, drawn or not.
double PlaceStripGlyph(double x, int remaining, double stripRight, double sampleWidth, double previousWidth,
                       double previousStart);

// A strip glyph on a surface that knows its ink: it stands centred on its
// degree where it has room, and where glyphs crowd, each run of them side
// by side (a gap of three pixels between) centred on their degrees as a
// whole, inside the strip's ends. Where that would put a glyph farther
// than kStripGlyphReach sample widths (the width of Uranus's glyph) from
// its degree, the strip's glyphs are written smaller, a step at a time,
// down to kStripFloorPoints; the drawing then shows, from each glyph moved
// more than half its width off its degree, a grey tick from the strip's
// line at the degree to the glyph. A recording surface keeps the pushes
// of PlaceStripGlyph.
inline constexpr double kStripGlyphReach = 1.5;
inline constexpr double kStripFloorPoints = 7.0;
struct StripGlyph {
    int point = 0;
    double degree = 0;       // x of its degree on the strip (twips)
    double size = 0;         // its option's size
    QColor colour;
    double shownSize = 0;    // set: the size it is written in
    double x = 0;            // set: where its glyph starts
};
void StripGlyphSpots(platform::Surface& s, std::vector<StripGlyph>& glyphs, double left, double right,
                     double sampleWidth);

// The whole drawing on a surface already scaled to twips whose scale
// width and height are the client area's.
KestLineResult DrawKestLine(platform::Surface& s, const KestLineInputs& in);

} // namespace wheels
