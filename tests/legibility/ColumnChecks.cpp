/*
 * Judges how the text columns of a ring drawing came out, from recorded boxes, leaders, lines and
 * circles instead of pixels. CheckColumns hands one record to six checks, which append to a shared
 * report and read nothing the others found. Points become angles and depths about the ring's
 * centre where houses and order matter, while leaders and lines are compared as plain segments, so
 * all marks must share one coordinate system. A finding names its column by index, so listing or
 * marking a report needs the same record that was checked.
 */
#include "legibility/ColumnChecks.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace legibility {

namespace {

double Norm(double a)
{
    // fmod keeps the sign of its first operand, so -390 gives -30 here and 330 after the
    // correction.
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

double AngleAt(QPointF centre, QPointF p)
{
    // Screen y grows downwards, so it is subtracted the other way round from x: angles run
    // anticlockwise from the right, and a point straight above the centre is at 90.
    return Norm(std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180.0 / M_PI);
}

// How far into the sector the angle lies, in degrees: negative before its
// first spoke, beyond the span past its last, counted from the sector's
// middle so that a little outside either spoke stays near it.
double IntoSector(double angle, double start, double span)
{
    // With start 350 and span 30, angle 10 gives 185 - 180 + 15 = 20, inside across the zero;
    // angle 345 gives 160 - 180 + 15 = -5, just before the first spoke.
    return Norm(angle - start - span / 2 + 180) - 180 + span / 2;
}

double Length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

double Cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF v = b - a;
    const double len2 = v.x() * v.x() + v.y() * v.y();
    // The projection is clamped to the segment, so beyond an end the distance is to that end. A
    // segment of no length would divide by zero and is taken as the point a.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, v) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + v * t));
}

double DistanceToBox(QPointF p, const QRectF& b)
{
    // A point inside the box is its own nearest point and gives 0. std::clamp needs left <= right
    // and top <= bottom, so the box must not be inverted.
    const QPointF nearest(std::clamp(p.x(), b.left(), b.right()), std::clamp(p.y(), b.top(), b.bottom()));
    return Length(p - nearest);
}

bool OnPath(QPointF p, const QList<QPointF>& path)
{
    // A path of fewer than two points has no segment, and nothing lies on it.
    for (int i = 1; i < path.size(); ++i)
        if (DistanceToSegment(p, path[i - 1], path[i]) < 0.05)
            return true;
    return false;
}

bool AlongPath(const LineMark& l, const QList<QPointF>& path)
{
    // Testing the two ends lets a line that covers just a piece of a leg count as part of the
    // path.
    return OnPath(l.a, path) && OnPath(l.b, path);
}

double PathLength(const QList<QPointF>& path)
{
    double total = 0;
    for (int i = 1; i < path.size(); ++i)
        total += Length(path[i] - path[i - 1]);
    return total;
}

bool NearCircle(QPointF p, const CircleMark& c, double near)
{
    // The distance is to the curve itself, so the middle of a large circle is not near it.
    if (std::abs(Length(p - c.centre) - c.radius) >= near)
        return false;
    if (!c.arc)
        return true;
    // An arc from 350 to 20 gives -330 and then a span of 30; equal start and end give a full
    // turn. A point past either end of the arc is not near it, however close it lies.
    double span = std::fmod(c.endDeg - c.startDeg, 360.0);
    if (span <= 0)
        span += 360.0;
    return Norm(AngleAt(c.centre, p) - c.startDeg) <= span;
}

// The convex outline of the points (at least three of them).
QPolygonF Hull(QList<QPointF> points)
{
    // Sorting by x and then y lets each pass below build one side of the outline while walking
    // from one extreme point to the other.
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    QList<QPointF> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass may pop points of its own side only; base guards those the first pass
        // has kept.
        const qsizetype base = hull.size();
        for (QPointF p : points) {
            // A cross product of zero also pops, so points along a straight edge and duplicates,
            // common with aligned boxes, leave no extra corners.
            while (hull.size() >= base + 2 && Cross(hull.last() - hull[hull.size() - 2], p - hull[hull.size() - 2]) <= 0)
                hull.removeLast();
            hull.append(p);
        }
        // The last point of each side is the first of the other, so it is dropped here and added
        // by the other pass.
        hull.removeLast();
        std::reverse(points.begin(), points.end());
    }
    return QPolygonF(hull);
}

// The part of the segment inside the convex outline, as parameters along
// it; empty (t0 >= t1) when it misses.
std::pair<double, double> ClipToHull(QPointF a, QPointF b, const QPolygonF& hull)
{
    // Starts with the whole segment and lets each edge cut a piece off: t0 only grows and t1 only
    // shrinks, and the loop ends once nothing is left.
    double t0 = 0, t1 = 1;
    const QPointF d = b - a;
    // Inside each edge is the side the outline's middle lies on.
    QPointF mid(0, 0);
    for (QPointF p : hull)
        mid += p;
    mid /= double(hull.size());
    for (int i = 0; i < hull.size() && t0 < t1; ++i) {
        const QPointF p = hull[i], q = hull[(i + 1) % hull.size()];
        const QPointF edge = q - p;
        // The sign makes the inside positive whichever way round the outline's corners run.
        const double side = Cross(edge, mid - p) > 0 ? 1 : -1;
        // At parameter t the segment is inside this edge while at + t * along >= 0. With at = -2
        // and along = 8 it enters at t = 0.25, which raises t0; a falling value leaves instead and
        // lowers t1.
        const double at = side * Cross(edge, a - p), along = side * Cross(edge, d);
        if (std::abs(along) < 1e-12) {
            // A segment parallel to the edge never crosses it: outside it misses the outline
            // altogether, inside this edge cuts nothing.
            if (at < 0)
                return {1, 0};
            continue;
        }
        const double t = -at / along;
        if (along > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return {t0, t1};
}

QPointF Glyph(const ColumnMark& c)
{
    // The first ink box is taken as the glyph. The list must not be empty, so callers ask HasGlyph
    // first.
    return c.ink.first().center();
}

bool HasGlyph(const ColumnMark& c)
{
    return !c.ink.isEmpty() && !c.ink.first().isEmpty();
}

void OutsideTheirHouses(const ColumnRecord& r, const ColumnRules& rules, ColumnReport& out)
{
    for (int i = 0; i < r.columns.size(); ++i) {
        const ColumnMark& c = r.columns[i];
        bool inside = true;
        for (const QRectF& box : c.ink) {
            if (box.isEmpty())
                continue;
            // Each box is shrunk by the tolerance on all sides, so text that merely touches a
            // spoke passes. All four corners must lie in the sector; a column without ink has
            // nothing to test and passes.
            const QRectF b = box.adjusted(rules.tolerance, rules.tolerance, -rules.tolerance, -rules.tolerance);
            for (QPointF p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()}) {
                const double into = IntoSector(AngleAt(r.centre, p), c.houseStart, c.houseSpan);
                inside = inside && into >= 0 && into <= c.houseSpan;
            }
        }
        if (!inside)
            out.findings.append({ColumnFinding::OutsideHouse, i, -1,
                                 QStringLiteral("drawn across the spokes of house %1").arg(c.house)});
    }
}

// Compares glyph positions with the order of the degrees, separately for each ring, house and row.
// Glyphs in different rows may overlap in angle, so they are not compared.
void OutOfOrder(const ColumnRecord& r, const ColumnRules& rules, ColumnReport& out)
{
    const QList<ColumnMark>& cols = r.columns;
    auto radius = [&](int i) { return Length(Glyph(cols[i]) - r.centre); };
    QList<int> done;
    for (int i = 0; i < cols.size(); ++i) {
        if (!HasGlyph(cols[i]) || done.contains(i))
            continue;
        // The house's columns, deepest last, cut into rows where one glyph
        // stands deeper than the one before by more than a glyph's height.
        QList<int> house;
        for (int j = i; j < cols.size(); ++j)
            if (HasGlyph(cols[j]) && cols[j].ring == cols[i].ring && cols[j].house == cols[i].house)
                house.append(j);
        // Marks the whole group as handled, so the later columns of this house do not start it
        // again and report its pairs twice.
        done += house;
        std::sort(house.begin(), house.end(), [&](int a, int b) { return radius(a) > radius(b); });
        QList<QList<int>> rows{{house.first()}};
        for (int k = 1; k < house.size(); ++k) {
            const int a = house[k - 1], b = house[k];
            const double glyph = std::max(cols[a].ink.first().height(), cols[b].ink.first().height());
            // Each glyph is measured against its neighbour, not the row's first: with glyphs 10
            // high, radii 100, 92 and 84 form one row, while 100 and 85 are split.
            if (radius(a) - radius(b) > glyph)
                rows.append(QList<int>());
            rows.last().append(b);
        }
        for (const QList<int>& row : rows) {
            for (int a : row) {
                for (int b : row) {
                    const ColumnMark &p = cols[a], &q = cols[b];
                    const double degreeP = IntoSector(p.own, p.houseStart, p.houseSpan);
                    const double degreeQ = IntoSector(q.own, q.houseStart, q.houseSpan);
                    // Of the two orders in which a pair comes up, only the one with p's degree
                    // earlier goes on. Equal degrees, and a column paired with itself, stop here,
                    // so columns on one degree may stand either way round.
                    if (!(degreeP < degreeQ - 1e-9))
                        continue;
                    // p's point comes first: its glyph may not stand further
                    // along the ring than q's.
                    const double at = IntoSector(AngleAt(r.centre, Glyph(p)), p.houseStart, p.houseSpan);
                    const double atQ = IntoSector(AngleAt(r.centre, Glyph(q)), q.houseStart, q.houseSpan);
                    // The angle is turned into pixels along the ring at the pair's mean radius: 2
                    // degrees at radius 300 are about 10.5 px. Negative means that p stands before
                    // q, as it should.
                    const double past = (at - atQ) * M_PI / 180 * (radius(a) + radius(b)) / 2;
                    if (past > rules.tolerance)
                        out.findings.append({ColumnFinding::OutOfOrder, a, b,
                                             QStringLiteral("stands %1 px past %2, whose degree comes later in house %3")
                                                 .arg(past, 0, 'f', 1)
                                                 .arg(q.name)
                                                 .arg(p.house)});
                }
            }
        }
    }
}

void CrossingLeaders(const ColumnRecord& r, ColumnReport& out)
{
    for (int i = 0; i < r.columns.size(); ++i)
        for (int j = i + 1; j < r.columns.size(); ++j)
            if (PathsCross(r.columns[i].leader, r.columns[j].leader))
                out.findings.append({ColumnFinding::LeadersCross, i, j,
                                     QStringLiteral("its leader crosses the leader of %1").arg(r.columns[j].name)});
}

// Decides for each column with a glyph whether it stands far enough from its degree to need a
// leader, then whether the leader it has can be followed from the ring's edge to the text.
void UnseenLeaders(const ColumnRecord& r, const QList<LineMark>& lines, const QList<CircleMark>& circles,
                   const ColumnRules& rules, ColumnReport& out)
{
    for (int i = 0; i < r.columns.size(); ++i) {
        const ColumnMark& c = r.columns[i];
        if (!HasGlyph(c))
            continue;
        const double own = c.own * M_PI / 180;
        const QPointF g = Glyph(c);
        const double deep = Length(g - r.centre);
        // The spot on the column's own degree at the glyph's present depth, so that off measures
        // the shift sideways and not the depth. The sine is negated because y grows downwards.
        const QPointF degreeAtGlyph = r.centre + QPointF(deep * std::cos(own), -deep * std::sin(own));
        const double off = Length(g - degreeAtGlyph);
        const bool needsOne = off > c.ink.first().width() + rules.tolerance;
        // A missing leader is a finding only when the glyph is shifted by more than its own width
        // plus the tolerance.
        if (c.leader.size() < 2) {
            if (needsOne)
                out.findings.append({ColumnFinding::NoLeader, i, -1,
                                     QStringLiteral("stands %1 px off its degree with no leader").arg(off, 0, 'f', 1)});
            continue;
        }
        const QPointF tick = r.centre + QPointF(c.rim * std::cos(own), -c.rim * std::sin(own));
        QString why;
        // The tests run from start to end to visibility, and the first that fails gives the only
        // reason told.
        if (Length(c.leader.first() - tick) > rules.leaderReach) {
            why = QStringLiteral("starts %1 px from its degree on the ring's edge").arg(Length(c.leader.first() - tick), 0, 'f', 1);
        } else {
            double toColumn = 1e9;
            for (const QRectF& box : c.ink)
                if (!box.isEmpty())
                    toColumn = std::min(toColumn, DistanceToBox(c.leader.last(), box));
            const double total = PathLength(c.leader);
            const double seen = SeenLength(c.leader, lines, circles, rules.nearLine);
            // The leader may end at any text of the column, not just its glyph. At least one box
            // has ink here, so toColumn is a real distance.
            if (toColumn > rules.leaderReach)
                why = QStringLiteral("ends %1 px short of its column").arg(toColumn, 0, 'f', 1);
            else if (seen < total / 2)
                why = QStringLiteral("%1 of its %2 px are seen; the rest is not drawn or runs on a circle or line")
                          .arg(seen, 0, 'f', 0)
                          .arg(total, 0, 'f', 0);
        }
        // The same broken leader counts as no leader where the column needs one, and as a hidden
        // leader where the column stands close enough to do without.
        if (!why.isEmpty())
            out.findings.append({needsOne ? ColumnFinding::NoLeader : ColumnFinding::LeaderHidden, i, -1,
                                 needsOne ? QStringLiteral("stands %1 px off its degree and its leader %2").arg(off, 0, 'f', 1).arg(why)
                                          : QStringLiteral("its leader %1").arg(why)});
    }
}

// Measures how far each foreign line runs through the gaps between a column's neighbouring texts.
// A column with fewer than two inked boxes has no gap and yields nothing.
void LinesDownColumns(const ColumnRecord& r, const QList<LineMark>& lines, const ColumnRules& rules, ColumnReport& out)
{
    const double tol = rules.tolerance;
    // Half the tolerance keeps the sampling finer than the limit it is judged by; the floor keeps
    // a tiny tolerance from multiplying the samples.
    const double step = std::max(0.25, tol / 2);
    for (int i = 0; i < r.columns.size(); ++i) {
        const ColumnMark& c = r.columns[i];
        QList<QRectF> boxes;
        for (const QRectF& b : c.ink)
            if (!b.isEmpty())
                boxes.append(b.adjusted(tol, tol, -tol, -tol));
        for (int l = 0; l < lines.size(); ++l) {
            const LineMark& line = lines[l];
            if (c.leader.size() >= 2 && AlongPath(line, c.leader))
                continue;
            const QRectF lineBox = QRectF(line.a, line.b).normalized();
            double between = 0;
            for (int k = 1; k < boxes.size(); ++k) {
                const QRectF& a = boxes[k - 1];
                const QRectF& b = boxes[k];
                // A level or upright line has a box without height or width, which QRectF never
                // reports as intersecting; the margin of 1 gives it an area. This is a quick
                // rejection before the costlier outline.
                if (!lineBox.adjusted(-1, -1, 1, 1).intersects(a.united(b)))
                    continue;
                // The outline around two neighbouring boxes covers the gap between them even when
                // the column runs at a slant.
                const QPolygonF hull = Hull({a.topLeft(), a.topRight(), a.bottomLeft(), a.bottomRight(), b.topLeft(),
                                             b.topRight(), b.bottomLeft(), b.bottomRight()});
                const auto [t0, t1] = ClipToHull(line.a, line.b, hull);
                if (t0 >= t1)
                    continue;
                const double len = Length(line.b - line.a) * (t1 - t0);
                const int n = std::max(1, int(std::ceil(len / step)));
                for (int s = 0; s < n; ++s) {
                    // Samples stand at the middle of n equal pieces, so each stands for len / n:
                    // 3.2 px at a step of 0.5 make 7 pieces of about 0.46 px.
                    const QPointF p = line.a + (line.b - line.a) * (t0 + (t1 - t0) * (s + 0.5) / n);
                    // Pieces inside any of the column's own boxes are left out, so the box shared
                    // by two successive gaps is not counted.
                    const bool inText = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& x) { return x.contains(p); });
                    if (!inText)
                        between += len / n;
                }
            }
            // The sum is over all gaps of the column. The index stored beside the column is that
            // of a line here, where the checks of pairs store a second column.
            if (between > 2 * tol)
                out.findings.append({ColumnFinding::LineAlongColumn, i, l,
                                     QStringLiteral("the line %1,%2-%3,%4 runs %5 px between its texts")
                                         .arg(line.a.x(), 0, 'f', 1)
                                         .arg(line.a.y(), 0, 'f', 1)
                                         .arg(line.b.x(), 0, 'f', 1)
                                         .arg(line.b.y(), 0, 'f', 1)
                                         .arg(between, 0, 'f', 1)});
        }
    }
}

void TooClose(const ColumnRecord& r, const ColumnRules& rules, ColumnReport& out)
{
    const QList<ColumnMark>& cols = r.columns;
    for (int i = 0; i < cols.size(); ++i) {
        for (int j = i + 1; j < cols.size(); ++j) {
            // The smaller of the two digit widths sets the distance, less the tolerance. Where
            // that leaves nothing positive, the pair cannot be judged and is skipped.
            const double need = std::min(cols[i].digit, cols[j].digit) - rules.tolerance;
            if (!(need > 0))
                continue;
            double nearest = 1e9;
            for (const QRectF& a : cols[i].ink)
                for (const QRectF& b : cols[j].ink)
                    if (!a.isEmpty() && !b.isEmpty()) {
                        const QSizeF shared = Shared(a, b);
                        // A negative share is read as a gap, and the wider gap of the two
                        // directions counts: shares of -3 and -8 give 8. Overlaps of 2 and 5 give
                        // -2, which the message shows as 0.
                        nearest = std::min(nearest, std::max(-shared.width(), -shared.height()));
                    }
            if (nearest < need)
                out.findings.append({ColumnFinding::TooClose, i, j,
                                     QStringLiteral("stands %1 px from %2, less than a digit's width (%3 px)")
                                         .arg(std::max(0.0, nearest), 0, 'f', 1)
                                         .arg(cols[j].name)
                                         .arg(need + rules.tolerance, 0, 'f', 1)});
        }
    }
}

} // namespace

ColumnRules ColumnRulesFor(const MeasuringSurface& s)
{
    ColumnRules r;
    // On the screen the defaults stand. On paper the tolerance is replaced and the two other
    // distances are scaled: at 8 pixels per point a screen pixel is 6, and the tolerance becomes
    // 1.6.
    if (s.OnPaper()) {
        const double screenPixel = 0.75 * s.PixelsPerPoint();
        r.tolerance = 0.2 * s.PixelsPerPoint();
        r.nearLine *= screenPixel;
        r.leaderReach *= screenPixel;
    }
    return r;
}

int ColumnReport::Count(ColumnFinding::Kind kind) const
{
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(), [kind](const ColumnFinding& f) { return f.kind == kind; }));
}

QString RuleName(ColumnFinding::Kind kind)
{
    // Both the counts and the finding lines take their wording from here. A new kind needs a case,
    // or it falls through to an empty name.
    switch (kind) {
    case ColumnFinding::OutsideHouse: return QStringLiteral("wrong house");
    case ColumnFinding::OutOfOrder: return QStringLiteral("out of order");
    case ColumnFinding::LeadersCross: return QStringLiteral("leaders cross");
    case ColumnFinding::LeaderHidden: return QStringLiteral("leader not seen");
    case ColumnFinding::NoLeader: return QStringLiteral("no leader");
    case ColumnFinding::LineAlongColumn: return QStringLiteral("line down a column");
    case ColumnFinding::TooClose: return QStringLiteral("too close");
    }
    return QString();
}

QString ColumnReport::Counts() const
{
    QStringList parts;
    // The kinds are spelled out, so a new one must be added here to be counted. Kinds without
    // findings are listed too, with a 0.
    for (ColumnFinding::Kind k : {ColumnFinding::OutsideHouse, ColumnFinding::OutOfOrder, ColumnFinding::LeadersCross,
                                  ColumnFinding::LeaderHidden, ColumnFinding::NoLeader, ColumnFinding::LineAlongColumn,
                                  ColumnFinding::TooClose})
        parts << QStringLiteral("%1 %2").arg(Count(k)).arg(RuleName(k));
    return parts.join(QStringLiteral(", "));
}

QStringList ColumnReport::Lines(const ColumnRecord& record) const
{
    QStringList out;
    for (const ColumnFinding& f : findings)
        out << QStringLiteral("%1: %2: %3").arg(RuleName(f.kind), record.columns[f.column].name, f.what);
    return out;
}

ColumnReport CheckColumns(const ColumnRecord& record, const QList<LineMark>& lines, const QList<CircleMark>& circles,
                          const ColumnRules& rules)
{
    ColumnReport out;
    // The order of these calls is the order of the findings in the report's lines.
    OutsideTheirHouses(record, rules, out);
    OutOfOrder(record, rules, out);
    CrossingLeaders(record, out);
    UnseenLeaders(record, lines, circles, rules, out);
    LinesDownColumns(record, lines, rules, out);
    TooClose(record, rules, out);
    return out;
}

QImage MarkColumnFindings(const QImage& drawing, const ColumnRecord& record, const ColumnReport& report)
{
    // Painting goes to a separate image, and the drawing passed in stays as it was.
    QImage out = drawing.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(230, 0, 230), 1));
    p.setBrush(Qt::NoBrush);
    for (const ColumnFinding& f : report.findings) {
        // Just the column a finding is filed under is marked; the partner of a pair is marked only
        // if it has a finding of its own.
        const ColumnMark& c = record.columns[f.column];
        for (const QRectF& b : c.ink)
            if (!b.isEmpty())
                p.drawRect(b);
        if (c.leader.size() >= 2)
            p.drawPolyline(c.leader.constData(), int(c.leader.size()));
    }
    return out;
}

double SeenLength(const QList<QPointF>& leader, const QList<LineMark>& lines, const QList<CircleMark>& circles,
                  double nearLine)
{
    QList<LineMark> own, others;
    // Lines with both ends on the leader are what draws it; the rest can hide it. Without this
    // split the leader's own strokes would count as lines running over it.
    for (const LineMark& l : lines)
        (AlongPath(l, leader) ? own : others).append(l);
    QList<QRectF> reach;
    // Boxes widened by nearLine let the loop below skip the exact distance for most far lines.
    for (const LineMark& l : others)
        reach.append(QRectF(l.a, l.b).normalized().adjusted(-nearLine, -nearLine, nearLine, nearLine));
    const double step = std::max(0.25, nearLine / 8);
    double seen = 0;
    for (int i = 1; i < leader.size(); ++i) {
        const QPointF a = leader[i - 1], b = leader[i];
        const double len = Length(b - a);
        const int n = std::max(1, int(std::ceil(len / step)));
        for (int k = 0; k < n; ++k) {
            const QPointF p = a + (b - a) * ((k + 0.5) / n);
            // A stretch with no stroke of its own within 0.6 px was never drawn and counts as
            // unseen.
            const bool drawn = std::any_of(own.begin(), own.end(),
                                           [&](const LineMark& l) { return DistanceToSegment(p, l.a, l.b) < 0.6; });
            if (!drawn)
                continue;
            bool clear = std::none_of(circles.begin(), circles.end(),
                                      [&](const CircleMark& c) { return NearCircle(p, c, nearLine); });
            // Stops at the first line that is too near, and does not start at all when a circle
            // already hides the piece.
            for (int o = 0; o < others.size() && clear; ++o)
                clear = !reach[o].contains(p) || DistanceToSegment(p, others[o].a, others[o].b) >= nearLine;
            if (clear)
                seen += len / n;
        }
    }
    return seen;
}

bool PathsCross(const QList<QPointF>& a, const QList<QPointF>& b)
{
    // A column without a leader crosses nothing.
    if (a.size() < 2 || b.size() < 2)
        return false;
    for (int i = 1; i < a.size(); ++i) {
        const QPointF p = a[i - 1], r = a[i] - a[i - 1];
        for (int j = 1; j < b.size(); ++j) {
            const QPointF q = b[j - 1], s = b[j] - b[j - 1];
            const double d = Cross(r, s);
            if (std::abs(d) < 1e-12)
                continue;   // parallel: running side by side is no crossing
            // Solves p + r * t = q + s * u. The crossing lies on both legs when t and u are within
            // 0 to 1, ends included, so a leader that just touches another counts.
            const double t = Cross(q - p, s) / d, u = Cross(q - p, r) / d;
            if (t < 0 || t > 1 || u < 0 || u > 1)
                continue;
            // The exception needs the crossing to be near both starts; a leader running over the
            // start of another is still reported.
            const QPointF x = p + r * t;
            // Two leaders from one degree share their first point.
            if (Length(x - a.first()) < 0.5 && Length(x - b.first()) < 0.5)
                continue;
            return true;
        }
    }
    return false;
}

} // namespace legibility
