/*
 * Keeps the boxes of a drawing's texts and lines in a coarse grid and answers where one more box
 * would fit or how badly it would sit. Text boxes reach the log from the surface or by Reserve and
 * are put in the grid only at the next query that needs it; lines go in as they are added. A query
 * takes the cells about its box, skips entries already stamped in that query, and settles the rest
 * by exact geometry. Const queries write the shared stamps and working lists, so two threads must
 * not query one board at once.
 */
#include "platform/InkBoard.h"

#include "platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Clamping the centre to the box gives its nearest point, so a centre inside gives 0. The box
// needs left <= right and top <= bottom, as std::clamp requires. For centre (0, 0) and a box from
// (3, 4) to (6, 8) the answer is 25 and 100.
std::pair<double, double> NearestAndFarthest(QPointF c, const QRectF& b)
{
    const double nx = std::clamp(c.x(), b.left(), b.right()) - c.x();
    const double ny = std::clamp(c.y(), b.top(), b.bottom()) - c.y();
    const double fx = std::max(std::fabs(b.left() - c.x()), std::fabs(b.right() - c.x()));
    const double fy = std::max(std::fabs(b.top() - c.y()), std::fabs(b.bottom() - c.y()));
    return {nx * nx + ny * ny, fx * fx + fy * fy};
}

namespace {

// Along one axis, whether the stretch from x of length w lies within the
// one from `from` of length `length`, as QRectF::contains answers it for
// the boxes (a stretch of no length holds nothing and lies in nothing).
bool Spans(double from, double length, double x, double w)
{
    double l1 = from, r1 = from;
    (length < 0 ? l1 : r1) += length;
    if (l1 == r1)
        return false;
    double l2 = x, r2 = x;
    (w < 0 ? l2 : r2) += w;
    if (l2 == r2)
        return false;
    // Shared ends still count as within, so a box may touch the edge of the device.
    return !(l2 < l1 || r2 > r1);
}

// The first shift, nearest first (the spot itself, then rings of 8r
// shifts `step` pixels apart out to `reach` rings), where clearAt holds.
std::optional<QPointF> RingSearch(int reach, double step, const std::function<bool(double, double)>& clearAt)
{
    // Ring 0 is a single test of exactly (0, 0), which callers rely on to tell an unmoved box. A
    // failed search costs 1 + 4 * reach * (reach + 1) tests, 49 for a reach of 3.
    for (int r = 0; r <= reach; ++r) {
        const int n = r == 0 ? 1 : 8 * r;
        for (int i = 0; i < n; ++i) {
            // With 8r shifts on ring r, neighbours stay about 0.79 of a step apart on every ring.
            const double a = 2 * M_PI * i / n;
            const QPointF shift(r * step * std::cos(a), r * step * std::sin(a));
            if (clearAt(shift.x(), shift.y()))
                return shift;
        }
    }
    return std::nullopt;
}

} // namespace

InkBoard::InkBoard(Surface& surface, double gapPixels) : surface_(surface), kept_(surface.InkLog()), gap_(gapPixels)
{
    // The surface holds a pointer to log_ from here on, so the board must stay where it is and
    // must not outlive the surface.
    surface_.SetInkLog(&log_);
    const QSizeF d = surface.DeviceSize();
    // The longer side gets at most 64 cells, and none is under 16 pixels: a 1920 by 1080 device
    // has cells of 30, in 64 columns and 36 rows.
    cell_ = std::max(16.0, std::max(d.width(), d.height()) / 64);
    int exponent = 0;
    // frexp gives exactly 0.5 only for powers of two. A cell of 32 has exponent 6, so the inverse
    // is 2 to the power -5, or 1/32; a cell of 30 leaves it 0 and CellOf divides.
    if (std::frexp(cell_, &exponent) == 0.5)
        inverseCell_ = std::ldexp(1.0, 1 - exponent);
    columns_ = std::max(1, static_cast<int>(std::ceil(d.width() / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(d.height() / cell_)));
    cells_.Reset(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
    lineCells_.Reset(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
}

void InkBoard::IndexNew() const
{
    for (; indexed_ < log_.size(); ++indexed_) {
        // The link count before this text's own links is the point Rollback cuts back to.
        textLinks_.push_back(cells_.Size());
        const auto [c0, c1, r0, r1] = CellsOf(log_[indexed_]);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells_.Add(static_cast<size_t>(r) * columns_ + c, indexed_);
    }
    // New marks are 0, and a query raises stamp_ before it compares, so a fresh entry does not
    // pass for one already seen.
    if (seen_.size() < static_cast<size_t>(log_.size()))
        seen_.resize(static_cast<size_t>(log_.size()), 0);
}

// A long line sits in many cells, so the stamp keeps it from being visited, and charged by Cost,
// more than once. A visitor that answers false ends the whole walk, not just its cell.
template <class Visit>
bool InkBoard::EachLineCrossing(const QRectF& box, Visit&& visit) const
{
    if (lines_.isEmpty())
        return true;
    // Only the lines in the grid's cells about the box can cross it.
    lineSeen_.resize(static_cast<size_t>(lines_.size()), 0);
    // A new stamp makes all earlier marks stale at once, with no clearing. Texts and lines share
    // the counter but have separate mark lists.
    ++stamp_;
    const auto [c0, c1, r0, r1] = CellsOf(box);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!lineCells_.Each(static_cast<size_t>(r) * columns_ + c, [&](int i) {
                    if (i >= lines_.size() || lineSeen_[static_cast<size_t>(i)] == stamp_)
                        return true;
                    lineSeen_[static_cast<size_t>(i)] = stamp_;
                    return !SegmentCrossesBox(lines_[i].first, lines_[i].second, box) || visit();
                }))
                return false;
    return true;
}

InkBoard::~InkBoard()
{
    // Handing the former log back and adding this board's boxes, reserved ones included, lets
    // boards nest: the outer one indexes them at its next query. Nested boards must therefore end
    // in reverse order of their making.
    surface_.SetInkLog(kept_);
    if (kept_)
        kept_->append(log_);
}

InkBoard::Circle InkBoard::CircleAt(double cx, double cy, double radius) const
{
    return {surface_.ToDevice(cx, cy), std::fabs(radius) * surface_.PixelsPerUnitX()};
}

QRectF InkBoard::InkAt(double x, double y, const QString& text) const
{
    const QRectF ink = surface_.TextInkBox(text);
    return ink.isEmpty() ? ink : ink.translated(surface_.ToDevice(x, y));
}

bool InkBoard::ClearOfTextsBy(const QRectF& box, double gap, int from) const
{
    if (box.isEmpty())
        return true;
    Index();
    ++stamp_;
    // A text with a wide keep can matter from cells beyond the asked gap, so the widest keep sets
    // how far to look.
    const double widest = std::max(gap, widestKeep_);
    const auto [c0, c1, r0, r1] = CellsOf(box.adjusted(-widest, -widest, widest, widest));
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (!cells_.Each(static_cast<size_t>(r) * columns_ + c, [&](int i) {
                    if (i >= log_.size() || i < from || seen_[static_cast<size_t>(i)] == stamp_)
                        return true;
                    seen_[static_cast<size_t>(i)] = stamp_;
                    const QRectF& b = log_[i];
                    const double across = std::min(box.right(), b.right()) - std::max(box.left(), b.left());
                    const double down = std::min(box.bottom(), b.bottom()) - std::max(box.top(), b.top());
                    const double keep = std::max(gap, KeepOf(i));
                    // Negative overlaps are distances. A text 3 pixels to the right gives across =
                    // -3 and is too near for a keep of 4; at exactly 4 it is clear. Both axes must
                    // be too near, so a text well above does not count.
                    return !(across > -keep && down > -keep);
                }))
                return false;
        }
    }
    return true;
}

bool InkBoard::ClearOfCircles(const QRectF& box, const QList<Circle>& circles) const
{
    if (box.isEmpty())
        return true;
    for (const Circle& c : circles) {
        // Growing the box by half the gap on each side keeps circles half as far off as texts.
        // Only the outline counts, so a box wholly inside a circle is clear.
        if (CircleCrossesBox(c, box.adjusted(-gap_ / 2, -gap_ / 2, gap_ / 2, gap_ / 2)))
            return false;
    }
    return true;
}

bool InkBoard::Inside(const QRectF& box) const
{
    if (box.isEmpty())
        return true;
    const QSizeF d = surface_.DeviceSize();
    return box.left() >= gap_ && box.top() >= gap_ && box.right() <= d.width() - gap_ &&
           box.bottom() <= d.height() - gap_;
}

std::optional<QPointF> InkBoard::NearestClearShift(const QList<QRectF>& boxes, int reach, double step,
                                                   const std::function<bool(QPointF, QPointF)>& own) const
{
    auto clearAt = [&](double dx, double dy) {
        for (const QRectF& b : boxes) {
            const QRectF m = b.translated(dx, dy);
            if (!Inside(m) || !ClearOfTexts(m))
                return false;
            if (m.isEmpty())
                continue;
            const QRectF grown = m.adjusted(-gap_, -gap_, gap_, gap_);
            // This goes through all lines without the grid, and `own` is asked for each until one
            // blocks, so it must hold a callable once the board has lines.
            for (const auto& l : lines_)
                if (!own(l.first, l.second) && SegmentCrossesBox(l.first, l.second, grown))
                    return false;
        }
        return true;
    };
    return RingSearch(reach, step, clearAt);
}

std::optional<QPointF> InkBoard::NearestClearShift(const QList<QRectF>& boxes, int reach, double step) const
{
    // Moved, the boxes keep clear of the lines on the board too; where
    // they stand they may lie on a line of their own (a label on its spoke).
    auto clearAt = [&](double dx, double dy) {
        const bool moved = dx != 0 || dy != 0;
        for (const QRectF& b : boxes) {
            const QRectF m = b.translated(dx, dy);
            if (!Inside(m) || !ClearOfTexts(m) || (moved && !ClearOfLines(m, gap_)))
                return false;
        }
        return true;
    };
    return RingSearch(reach, step, clearAt);
}

void InkBoard::Rollback(Mark mark)
{
    // What comes off the board comes off the grid too, so that a layout
    // trying many arrangements finds each cell holding the texts and lines
    // that stand, once each. The links of the entries from the mark on are
    // the last ones put.
    if (mark.lines >= 0 && mark.lines < lines_.size()) {
        // Links must come off before the lists shrink, since the cut point is read from
        // lineLinks_.
        lineCells_.TruncateTo(lineLinks_[static_cast<size_t>(mark.lines)]);
        lineLinks_.resize(static_cast<size_t>(mark.lines));
        lines_.resize(mark.lines);
    }
    if (mark.texts < 0 || mark.texts >= log_.size())
        return;
    // Texts logged since the last query have no links yet, so there is nothing to cut when the
    // mark lies at or past indexed_.
    if (mark.texts < indexed_) {
        cells_.TruncateTo(textLinks_[static_cast<size_t>(mark.texts)]);
        textLinks_.resize(static_cast<size_t>(mark.texts));
    }
    log_.resize(mark.texts);
    // Otherwise a later text taking the same index would inherit the keep of the one removed.
    // widestKeep_ is left as it is, which only makes queries look at more cells.
    if (keep_.size() > static_cast<size_t>(mark.texts))
        keep_.resize(static_cast<size_t>(mark.texts));
    indexed_ = std::min(indexed_, mark.texts);
}

void InkBoard::SetKeep(int index, double keep)
{
    if (index < 0 || index >= log_.size())
        return;
    // Texts skipped over get a keep of 0, meaning the query's own gap.
    if (keep_.size() <= static_cast<size_t>(index))
        keep_.resize(static_cast<size_t>(index) + 1, 0.0);
    keep_[static_cast<size_t>(index)] = keep;
    widestKeep_ = std::max(widestKeep_, keep);
}

void InkBoard::AddLine(QPointF a, QPointF b)
{
    const int index = static_cast<int>(lines_.size());
    lines_.append({a, b});
    lineLinks_.push_back(lineCells_.Size());
    // Without normalizing, a line running left or up would give an empty cell range and never be
    // found. The bounding box may cover cells the line misses; the exact crossing test sorts those
    // out.
    const auto [c0, c1, r0, r1] = CellsOf(QRectF(a, b).normalized());
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            lineCells_.Add(static_cast<size_t>(r) * columns_ + c, index);
}

// Texts, lines, circles and the device edge are added in that order. A stop at the limit during
// texts or lines returns a partial sum, good only for telling that the limit was reached.
InkCost InkBoard::Cost(const QRectF& box, double gap, const InkCost& limit, double base, InkCost from) const
{
    if (box.isEmpty())
        return from;
    InkCost cost = from;
    const double air = base < 0 ? gap_ : base;
    const double g = std::max(gap, air);
    const double widest = std::max(g, widestKeep_);
    Index();
    ++stamp_;
    const auto [c0, c1, r0, r1] = CellsOf(box.adjusted(-widest, -widest, widest, widest));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!cells_.Each(static_cast<size_t>(r) * columns_ + c, [&](int i) {
                    if (i >= log_.size() || seen_[static_cast<size_t>(i)] == stamp_)
                        return true;
                    seen_[static_cast<size_t>(i)] = stamp_;
                    const double k = std::max(g, KeepOf(i));
                    // Only the text's box grows, so the shared area includes its air. A 10 by 10
                    // box at (0, 0) and a text from x = 12 over the same height, with k = 3, share
                    // 1 by 10 pixels: weight 1010.
                    const QRectF o = log_[i].adjusted(-k, -k, k, k);
                    const double w = std::min(box.right(), o.right()) - std::max(box.left(), o.left());
                    const double h = std::min(box.bottom(), o.bottom()) - std::max(box.top(), o.top());
                    if (w > 0 && h > 0) {
                        cost += InkCost::Meeting(w * h);
                        return cost < limit;
                    }
                    return true;
                }))
                return cost;
    if (!EachLineCrossing(box.adjusted(-air, -air, air, air), [&] {
            cost += InkCost::Meeting();
            return cost < limit;
        }))
        return cost;
    for (const Circle& c : circles_) {
        // Most circles pass far from the box: the squared distances tell
        // so without a root (by a margin well past any rounding), and only
        // a box near the outline gets its distances measured.
        const double inside = c.radius + air, outside = c.radius - air;
        if (inside <= 0)
            continue;
        const double nx = std::clamp(c.centre.x(), box.left(), box.right()) - c.centre.x();
        const double ny = std::clamp(c.centre.y(), box.top(), box.bottom()) - c.centre.y();
        if (nx * nx + ny * ny > inside * inside * (1 + 1e-9))
            continue;
        const double fx = std::max(std::fabs(box.left() - c.centre.x()), std::fabs(box.right() - c.centre.x()));
        const double fy = std::max(std::fabs(box.top() - c.centre.y()), std::fabs(box.bottom() - c.centre.y()));
        // The sign is checked first because squaring a negative limit would make a small circle
        // look far away.
        if (outside > 0 && fx * fx + fy * fy < outside * outside * (1 - 1e-9))
            continue;
        const double nearest = std::hypot(nx, ny);
        const double farthest = std::hypot(fx, fy);
        // The depth is the shorter way out of the outline. With radius 100 and air 4, a box from
        // 102 to 120 away meets it at depth -2 and weighs 998, a little less than a touch.
        if (nearest < inside && outside < farthest)
            cost += InkCost::Meeting(std::min(c.radius - nearest, farthest - c.radius));
    }
    // A text off the drawing is lost: worse than any number of meetings.
    const QSizeF device = surface_.DeviceSize();
    if (!(Spans(0, device.width(), box.x(), box.width()) && Spans(0, device.height(), box.y(), box.height())))
        cost += InkCost::OffTheDrawing();
    return cost;
}

bool InkBoard::ClearOfLines(const QRectF& box, double gap) const
{
    // The visitor answers false at the first crossing, so a true result means no line was met.
    return box.isEmpty() || EachLineCrossing(box.adjusted(-gap, -gap, gap, gap), [] { return false; });
}

// Each text cuts out the range of t its grown box covers, and what remains is returned. From (0,
// 0) to (100, 0), a text spanning x 40 to 60 across the line with gap 2 cuts 0.38 to 0.62, leaving
// 0 to 38 and 62 to 100. The texts' own keeps are not applied here.
QList<QPair<QPointF, QPointF>> InkBoard::ClearSpans(QPointF a, QPointF b, double gap, int from) const
{
    // The parameter ranges (0 at a, 1 at b) inside each grown box.
    std::vector<std::pair<double, double>>& cut = spanCuts_;
    cut.clear();
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Only the boxes in the grid's cells about the segment.
    Index();
    ++stamp_;
    std::vector<int>& near = spanNear_;
    near.clear();
    const auto [c0, c1, r0, r1] = CellsOf(QRectF(a, b).normalized().adjusted(-gap, -gap, gap, gap));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            cells_.Each(static_cast<size_t>(r) * columns_ + c, [&](int i) {
                if (i < log_.size() && i >= from && seen_[static_cast<size_t>(i)] != stamp_) {
                    seen_[static_cast<size_t>(i)] = stamp_;
                    near.push_back(i);
                }
                return true;
            });
    for (int i : near) {
        const QRectF box = log_[i].adjusted(-gap, -gap, gap, gap);
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
        double t0 = 0, t1 = 1;
        bool in = true;
        for (int k = 0; k < 4 && in; ++k) {
            // Parallel to this pair of sides, the segment has no crossing to compute: it is
            // strictly between them or misses the box.
            if (p[k] == 0) {
                in = q[k] > 0;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            in = t0 < t1;
        }
        if (in)
            cut.emplace_back(t0, t1);
    }
    QList<QPair<QPointF, QPointF>> out;
    // Sorting by start lets one sweep merge overlapping cuts.
    std::sort(cut.begin(), cut.end());
    auto at = [&](double t) { return QPointF(a.x() + t * dx, a.y() + t * dy); };
    double t = 0;
    for (const auto& [c0, c1] : cut) {
        if (c0 > t)
            out.append({at(t), at(c0)});
        // A cut may lie inside an earlier one: after 0.2 to 0.6, a cut of 0.3 to 0.4 must not pull
        // t back to 0.4.
        t = std::max(t, c1);
    }
    if (t < 1)
        out.append({at(t), b});
    return out;
}

bool InkBoard::ClearPath(QPointF a, QPointF b) const
{
    // No gap or keep applies here; a path may touch a text's edge.
    for (const QRectF& box : log_) {
        if (SegmentCrossesBox(a, b, box))
            return false;
    }
    return true;
}

bool SegmentCrossesBox(QPointF a, QPointF b, const QRectF& box)
{
    // Liang-Barsky: whether any part of the segment lies in the box.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The strict test leaves out mere contact: a segment from x = 0 to 10 against a box starting
    // at 10 gives t0 = t1 = 1, which is no crossing.
    return t0 < t1;
}


bool CircleCrossesBox(const InkBoard::Circle& c, const QRectF& b)
{
    const auto [nearest, farthest] = NearestAndFarthest(c.centre, b);
    const double r = c.radius * c.radius;
    // Both tests are strict, so a circle that only touches the box from outside or encloses it
    // exactly does not cross.
    return nearest < r && r < farthest;
}

bool BoxWithinRing(const QRectF& b, const InkBoard::Circle& inner, const InkBoard::Circle& outer)
{
    // Only the outer circle's centre is used, so both must share it. Touching either outline is
    // allowed: a box from (3, 4) to (6, 8) about (0, 0) fits radii 5 and 10 exactly.
    const auto [nearest, farthest] = NearestAndFarthest(outer.centre, b);
    return nearest >= inner.radius * inner.radius && farthest <= outer.radius * outer.radius;
}

} // namespace platform
