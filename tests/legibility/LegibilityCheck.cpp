/*
 * Judges the texts recorded on a MeasuringSurface against a set of rules and reports what
 * collides, leaves the area or is too small. RulesFor supplies the limits for screen or paper, and
 * a caller adds the barrier predicates before handing the rules to Check. The resulting findings
 * hold indices into the surface's lists instead of copies, so Describe and MarkFindings must be
 * given the same surface, unchanged since the check.
 */
#include "legibility/LegibilityCheck.h"

#include "platform/Glyphs.h"
#include "platform/InkBoard.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace legibility {

// The barrier and own-line predicates are left unset here, and Check skips circles or lines whose
// barrier predicate is unset. The paper tolerance is converted from points to device pixels, while
// the size floor stays in points.
Rules RulesFor(const MeasuringSurface& s)
{
    Rules r;
    r.area = QRectF(QPointF(0, 0), s.DeviceSize());
    if (s.OnPaper()) {
        r.tolerance = kPaperTolerancePoints * s.PixelsPerPoint();
        r.floorPoints = kPaperFloorPoints;
    } else {
        r.tolerance = kScreenTolerancePixels;
        r.floorPoints = kScreenFloorPoints;
    }
    return r;
}

int Report::Count(Finding::Kind kind) const
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [kind](const Finding& f) { return f.kind == kind; }));
}

QString Readable(const TextMark& t)
{
    if (const auto font = platform::SymbolFontByName(t.fontName))
        return platform::SymbolText(*font, t.text);
    return t.text;
}

namespace {

QString Name(const TextMark& t)
{
    return QStringLiteral("\"%1\" (%2 %3%4 pt) at %5,%6 %7x%8")
        .arg(Readable(t), t.fontName)
        .arg(t.pointSize, 0, 'g', 4)
        .arg(t.bold ? QStringLiteral(" bold") : QString())
        .arg(t.ink.left(), 0, 'f', 1)
        .arg(t.ink.top(), 0, 'f', 1)
        .arg(t.ink.width(), 0, 'f', 1)
        .arg(t.ink.height(), 0, 'f', 1);
}

// Lets Check treat a text drawn again in the same place as one text, which would otherwise be
// reported as overlapping itself.
bool SameDrawing(const TextMark& a, const TextMark& b)
{
    auto near = [](const QRectF& p, const QRectF& q) {
        return std::abs(p.left() - q.left()) < 0.01 && std::abs(p.top() - q.top()) < 0.01 &&
               std::abs(p.right() - q.right()) < 0.01 && std::abs(p.bottom() - q.bottom()) < 0.01;
    };
    return a.text == b.text && a.fontName == b.fontName && a.pointSize == b.pointSize && a.bold == b.bold &&
           near(a.ink, b.ink);
}

// An inset of more than half a side leaves a negative size: a 10 x 3 box with inset 2 becomes 6 x
// -1. The crossing tests take that as no crossing.
QRectF Shrunk(const QRectF& box, double inset)
{
    return box.adjusted(inset, inset, -inset, -inset);
}

bool Inside(const QRectF& box, QPointF p)
{
    return p.x() > box.left() && p.x() < box.right() && p.y() > box.top() && p.y() < box.bottom();
}

} // namespace

// A negative side is the gap between the boxes: a right edge at 10 and a left edge at 12 give -2.
// The boxes overlap when both sides are positive.
QSizeF Shared(const QRectF& a, const QRectF& b)
{
    return QSizeF(std::min(a.right(), b.right()) - std::max(a.left(), b.left()),
                  std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()));
}

bool CircleCrosses(const CircleMark& c, const QRectF& box, double inset)
{
    const QRectF b = Shrunk(box, inset);
    if (b.width() <= 0 || b.height() <= 0)
        return false;
    if (c.arc) {
        // The arc runs counter-clockwise from start to end, so 350 to 20 gives -330 and then 30.
        // Equal angles make a full turn.
        double span = std::fmod(c.endDeg - c.startDeg, 360.0);
        if (span <= 0)
            span += 360.0;
        // Points are tested at most a quarter of a pixel apart: 90 degrees at radius 100 is about
        // 157 px long and takes 629 steps. The minimum of 8 covers tiny arcs.
        const int steps = std::max(8, static_cast<int>(std::ceil(span * c.radius / 0.25 * M_PI / 180)));
        for (int i = 0; i <= steps; ++i) {
            const double a = (c.startDeg + span * i / steps) * M_PI / 180;
            // The sine is negated because device y grows downwards while the angles run
            // counter-clockwise.
            if (Inside(b, c.centre + QPointF(c.radius * std::cos(a), -c.radius * std::sin(a))))
                return true;
        }
        return false;
    }
    return platform::CircleCrossesBox({c.centre, c.radius}, b);
}

bool LineCrosses(const LineMark& l, const QRectF& box, double inset)
{
    const QRectF b = Shrunk(box, inset);
    if (b.width() <= 0 || b.height() <= 0)
        return false;
    return platform::SegmentCrossesBox(l.a, l.b, b);
}

Report Check(const MeasuringSurface& s, const Rules& rules)
{
    Report report;
    const QList<TextMark>& t = s.texts;
    // Holds indices into s.texts, not the texts, so that findings can refer to the surface's own
    // list after empty and repeated texts are left out.
    QList<int> inked;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].ink.isEmpty())
            continue;
        bool repeat = false;
        for (int j : inked)
            repeat = repeat || SameDrawing(t[i], t[j]);
        if (!repeat)
            inked.append(i);
    }
    const double tol = rules.tolerance;
    for (int k = 0; k < inked.size(); ++k) {
        const TextMark& a = t[inked[k]];
        // Starting at k + 1 reports each pair once, with the earlier text first.
        for (int m = k + 1; m < inked.size(); ++m) {
            const QSizeF shared = Shared(a.ink, t[inked[m]].ink);
            // Both sides must exceed the tolerance: at a tolerance of 0.5, boxes sharing 5 x 0.3
            // px pass as merely touching.
            if (shared.width() > tol && shared.height() > tol)
                report.findings.append({Finding::Overlap, inked[k], inked[m]});
        }
        const QRectF& area = rules.area;
        if (a.ink.left() < area.left() - tol || a.ink.top() < area.top() - tol ||
            a.ink.right() > area.right() + tol || a.ink.bottom() > area.bottom() + tol)
            report.findings.append({Finding::Outside, inked[k], -1});
        // The tiny allowance keeps a size equal to the floor from failing through floating-point
        // rounding.
        if (a.pointSize < rules.floorPoints - 1e-9)
            report.findings.append({Finding::BelowFloor, inked[k], -1});
        if (rules.barrierCircle) {
            for (int c = 0; c < s.circles.size(); ++c) {
                if (rules.barrierCircle(s.circles[c]) && CircleCrosses(s.circles[c], a.ink, tol))
                    report.findings.append({Finding::CrossesCircle, inked[k], c});
            }
        }
        if (rules.barrierLine) {
            for (int l = 0; l < s.lines.size(); ++l) {
                // The own-line exception is asked last, so it sees just those barrier lines that
                // do cross the text.
                if (rules.barrierLine(s.lines[l]) && LineCrosses(s.lines[l], a.ink, tol) &&
                    !(rules.ownLine && rules.ownLine(a, s.lines[l])))
                    report.findings.append({Finding::CrossesLine, inked[k], l});
            }
        }
    }
    return report;
}

QString Report::Describe(const MeasuringSurface& s, int limit) const
{
    QString out = QStringLiteral("%1 overlaps, %2 outside, %3 below the floor, %4 crossing a circle, %5 crossing a line\n")
                      .arg(Count(Finding::Overlap))
                      .arg(Count(Finding::Outside))
                      .arg(Count(Finding::BelowFloor))
                      .arg(Count(Finding::CrossesCircle))
                      .arg(Count(Finding::CrossesLine));
    int n = 0;
    for (const Finding& f : findings) {
        // The counts above cover all findings even when the list is cut. With a limit of 2, five
        // findings print two lines and the dots, and exactly two print no dots.
        if (n++ >= limit) {
            out += QStringLiteral("  ...\n");
            break;
        }
        const QString a = Name(s.texts[f.text]);
        switch (f.kind) {
        case Finding::Overlap:
            out += QStringLiteral("  overlap: %1 and %2\n").arg(a, Name(s.texts[f.other]));
            break;
        case Finding::Outside:
            out += QStringLiteral("  outside: %1\n").arg(a);
            break;
        case Finding::BelowFloor:
            out += QStringLiteral("  below the floor: %1\n").arg(a);
            break;
        case Finding::CrossesCircle: {
            const CircleMark& c = s.circles[f.other];
            out += QStringLiteral("  crosses the circle of radius %1 px: %2\n").arg(c.radius, 0, 'f', 1).arg(a);
            break;
        }
        case Finding::CrossesLine: {
            const LineMark& l = s.lines[f.other];
            out += QStringLiteral("  crosses the line %1,%2-%3,%4 (%5): %6\n")
                       .arg(l.a.x(), 0, 'f', 1)
                       .arg(l.a.y(), 0, 'f', 1)
                       .arg(l.b.x(), 0, 'f', 1)
                       .arg(l.b.y(), 0, 'f', 1)
                       .arg(l.color.name(), a);
            break;
        }
        }
    }
    return out;
}

// Draws on a converted copy, so the picture passed in stays as it was. Ink boxes are used directly
// as pixel positions, which requires the drawing to have the surface's device size.
QImage MarkFindings(const QImage& drawing, const MeasuringSurface& s, const Report& report)
{
    QImage out = drawing.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    for (const Finding& f : report.findings) {
        p.drawRect(s.texts[f.text].ink);
        // An overlap is the one kind whose other index names a text; for the rest it is a circle,
        // a line or -1 and must not be looked up here.
        if (f.kind == Finding::Overlap)
            p.drawRect(s.texts[f.other].ink);
    }
    return out;
}

} // namespace legibility
