#pragma once
// What a ring of columns tells a reader, checked on the columns as drawn
// (device pixels, angles in degrees counter-clockwise from the right, y up):
// - each column stands in its own house, every text of it between the
//   house's spokes;
// - along the ring the columns of a house stand in the order of their
//   points' degrees; a house written in rows (columns whose glyphs stand
//   deeper by more than a glyph's height) is read row by row;
// - no two leaders cross;
// - a leader is seen: it starts at the point's own degree on the ring's
//   edge, ends at its column, and most of its length is drawn clear of
//   every circle and other line (a leader running within a pixel of a
//   circle or spoke reads as that circle or spoke);
// - a column standing more than its glyph's width off its degree has such
//   a leader;
// - no line runs down a column between its texts (a line broken around
//   each text still reads through the column);
// - two columns stand at least a digit's width apart, across or down, so
//   that no number reads on into the next column's.
#include "legibility/LegibilityCheck.h"
#include "legibility/MeasuringSurface.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace legibility {

struct ColumnMark {
    QString name;            // as a finding names it, e.g. "outer Sun"
    int ring = 0;            // columns of different rings are never compared for order
    int house = 0;           // the house the chart puts the point in
    double houseStart = 0;   // the house's sector as drawn, degrees
    double houseSpan = 30;
    double own = 0;          // the point's own degree on the ring, degrees
    double rim = 0;          // radius of the ring's edge its leader starts on, pixels
    QList<QRectF> ink;       // its texts in order down the column, the glyph first
    QList<QPointF> leader;   // its leader from its degree to the column; empty: none
    double digit = 0;        // the width of its widest digit but 1; 0: it has none
};

struct ColumnRecord {
    QPointF centre;
    QList<ColumnMark> columns;
};

struct ColumnRules {
    double tolerance = 0.5;   // pixels a text may stand over a spoke, or columns stand level
    // Lines whose middles lie closer than this have no clear pixel between
    // them (two one-pixel strokes within a pixel of each other).
    double nearLine = 2.0;
    // How close a leader must start to its degree and end to its column.
    double leaderReach = 3.0;
};

// The screen's figures, or on paper the same lengths in points (a screen
// pixel is 3/4 of a point).
ColumnRules ColumnRulesFor(const MeasuringSurface& s);

struct ColumnFinding {
    enum Kind { OutsideHouse, OutOfOrder, LeadersCross, LeaderHidden, NoLeader, LineAlongColumn, TooClose };
    Kind kind = OutsideHouse;
    int column = -1;
    int other = -1;   // the other column (order, crossing leaders) or the line
    QString what;     // what it met, in words
};

struct ColumnReport {
    QList<ColumnFinding> findings;
    int Count(ColumnFinding::Kind kind) const;
    bool Clean() const { return findings.isEmpty(); }
    // How many of each rule's findings, every rule named, on one line.
    QString Counts() const;
    // One line per finding: the rule, the column's name and what it met.
    QStringList Lines(const ColumnRecord& record) const;
};

// The rule's short name, as the counts and the findings' lines give it.
QString RuleName(ColumnFinding::Kind kind);

ColumnReport CheckColumns(const ColumnRecord& record, const QList<LineMark>& lines, const QList<CircleMark>& circles,
                          const ColumnRules& rules);
inline ColumnReport CheckColumns(const ColumnRecord& record, const MeasuringSurface& s)
{
    return CheckColumns(record, s.lines, s.circles, ColumnRulesFor(s));
}

// A copy of a drawing with each finding's column outlined in magenta, its
// leader drawn over in magenta too.
QImage MarkColumnFindings(const QImage& drawing, const ColumnRecord& record, const ColumnReport& report);

// Geometry the checks use, for tests of their own.
// How much of the leader's length is drawn (on one of `lines` lying along
// it) and clear of every circle and every line but those.
double SeenLength(const QList<QPointF>& leader, const QList<LineMark>& lines, const QList<CircleMark>& circles,
                  double nearLine);
// True when the two paths cross (touching at a shared start is no crossing).
bool PathsCross(const QList<QPointF>& a, const QList<QPointF>& b);

} // namespace legibility
