#pragma once
// Where texts already stand on a drawing, so that a layout can find a spot
// where the next text clears them. While a board lives, its surface keeps
// the ink box of every text it writes (Surface::SetInkLog); a layout asks
// the board where a text would stand and whether that spot is clear of the
// texts written so far, of the circles it must not cross and of the edges
// of the drawing. Everything is in device pixels.
//
// A surface that does not know the ink of its texts (the recording surface
// of the tests) logs nothing and measures every text as empty, so every
// spot is clear and layouts keep their first choice.
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

class Surface;

// How badly a box would sit on a board. A text that leaves the drawing is
// worse than one that meets any number of others; between boxes on the
// drawing, each meeting weighs as much as kMeetingWeight square pixels of
// ink shared, so that a box grazing two texts may stand better than one
// half under a third. The zero cost is a clear place.
struct InkCost {
    int offDrawing = 0;   // boxes that leave the device
    int meetings = 0;     // texts, lines and circles met
    // Square pixels shared with the texts met, and pixels of depth into
    // the circles met (below 0 for a circle the box only comes within the
    // air of).
    double area = 0;

    static constexpr double kMeetingWeight = 1000;
    // The meetings and the ink, as one measure of a box on the drawing.
    double Weight() const { return meetings * kMeetingWeight + area; }

    // No place at all: worse than every cost a box can have.
    static constexpr InkCost Worst()
    {
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                std::numeric_limits<double>::infinity()};
    }
    // The least cost that is not clear: a limit at which counting stops at
    // the first thing met.
    static constexpr InkCost AnyAtAll() { return {0, 0, std::numeric_limits<double>::min()}; }
    // One more meeting, of the given shared area or depth.
    static constexpr InkCost Meeting(double area = 0) { return {0, 1, area}; }
    static constexpr InkCost OffTheDrawing() { return {1, 0, 0}; }

    bool Clear() const { return offDrawing == 0 && meetings == 0 && !(area > 0); }
    // Off the drawing first, then the weight.
    std::partial_ordering operator<=>(const InkCost& o) const
    {
        if (offDrawing != o.offDrawing)
            return offDrawing <=> o.offDrawing;
        return Weight() <=> o.Weight();
    }
    // The same meetings, ink and boxes off the drawing.
    bool operator==(const InkCost&) const = default;
    // Counts add up to Worst at the most.
    InkCost& operator+=(const InkCost& o)
    {
        offDrawing = Saturated(int64_t(offDrawing) + o.offDrawing);
        meetings = Saturated(int64_t(meetings) + o.meetings);
        area += o.area;
        return *this;
    }
    friend InkCost operator+(InkCost a, const InkCost& b) { return a += b; }

private:
    static constexpr int Saturated(int64_t v)
    {
        return static_cast<int>(std::clamp<int64_t>(v, 0, std::numeric_limits<int>::max()));
    }
};

class InkBoard {
public:
    // gapPixels: how far apart two texts' ink must stay (across or down).
    InkBoard(Surface& surface, double gapPixels);
    ~InkBoard();
    InkBoard(const InkBoard&) = delete;
    InkBoard& operator=(const InkBoard&) = delete;

    // A circle of the drawing (logical centre and radius, in x units) that
    // texts must not cross.
    struct Circle {
        QPointF centre;   // device pixels
        double radius = 0;
    };
    Circle CircleAt(double cx, double cy, double radius) const;

    // The ink box of the text written at the logical point (x, y) in the
    // surface's current font; empty where the surface does not know it.
    QRectF InkAt(double x, double y, const QString& text) const;

    // True when the box keeps the gap to every text written so far (from
    // entry `from` of the log on), crosses none of the circles and stays
    // inside the drawing by the gap. An empty box is always clear.
    bool ClearOfTexts(const QRectF& box, int from = 0) const { return ClearOfTextsBy(box, gap_, from); }
    // As ClearOfTexts, keeping `gap` pixels apart instead of the board's.
    bool ClearOfTextsBy(const QRectF& box, double gap, int from = 0) const;
    bool ClearOfCircles(const QRectF& box, const QList<Circle>& circles) const;
    bool Inside(const QRectF& box) const;
    // True when the segment between the device points passes through no
    // text on the board.
    bool ClearPath(QPointF a, QPointF b) const;
    bool Clear(const QRectF& box, const QList<Circle>& circles) const
    {
        return box.isEmpty() || (Inside(box) && ClearOfCircles(box, circles) && ClearOfTexts(box));
    }

    // Puts the box of a text still to be written on the board; `keep` is
    // the air it wants around it where that is more than a query's gap (a
    // number standing for a symbol, a numeral of the rim).
    void Reserve(const QRectF& box, double keep = 0)
    {
        if (box.isEmpty())
            return;
        log_.append(box);
        if (keep > 0)
            SetKeep(static_cast<int>(log_.size()) - 1, keep);
    }
    // The air text `index` of the log keeps around it (0: the query's gap).
    void SetKeep(int index, double keep);
    double KeepOf(int index) const
    {
        return index >= 0 && index < static_cast<int>(keep_.size()) ? keep_[static_cast<size_t>(index)] : 0.0;
    }

    // Circles of the drawing that Cost counts (the frame's circles a
    // layout's texts keep off).
    void AddCircle(const Circle& c) { circles_.append(c); }
    const QList<Circle>& Circles() const { return circles_; }
    // How badly a box would sit on the board, added to `from`: nothing
    // where it keeps max(gap, base) pixels (base below 0: the board's gap),
    // or the keep of a text where that is wider, from every text on the
    // board, keeps `base` from the board's circles and its lines and stays
    // on the device. Else a meeting and the shared area for each text it
    // meets, a meeting and the depth for each circle it crosses, a meeting
    // for each line it crosses, and off the drawing where it leaves the
    // device. Counting stops once the sum reaches the limit.
    InkCost Cost(const QRectF& box, double gap = 0, const InkCost& limit = InkCost::Worst(), double base = -1,
                 InkCost from = {}) const;
    // A layout that tries several arrangements marks the board before it
    // or writes the boxes of one try (Marked()), Rollback takes them and
    // the lines added since off again.
    struct Mark {
        int texts = 0, lines = 0;
    };
    Mark Marked() const { return {static_cast<int>(log_.size()), static_cast<int>(lines_.size())}; }
    void Rollback(Mark mark);

    // Lines (device pixels) that later texts must keep clear of by the
    // gap: leader lines, which belong to one text and must stay visible.
    void AddLine(QPointF a, QPointF b);
    bool ClearOfLines(const QRectF& box, double gap) const;
    // The parts of the segment from a to b that keep `gap` pixels clear of
    // every text on the board (from entry `from` of the log on), in order
    // from a: a line drawn in these parts breaks where it would run
    // through a text. The whole segment when it touches none.
    QList<QPair<QPointF, QPointF>> ClearSpans(QPointF a, QPointF b, double gap, int from = 0) const;

    // The nearest shift (device pixels, in up to `reach` rings round the
    // boxes) that puts every one of the boxes clear of the texts on the
    // board and inside the drawing (and, moved, clear of its lines too);
    // (0, 0) when they are clear of the texts already,
    // nothing when no shift within reach does it.
    // The rings are `step` pixels apart.
    std::optional<QPointF> NearestClearShift(const QList<QRectF>& boxes, int reach, double step = 1) const;
    // The same, keeping clear of every line on the board where the boxes
    // stand too, but for the lines `own` names (a label's own spoke).
    std::optional<QPointF> NearestClearShift(const QList<QRectF>& boxes, int reach, double step,
                                             const std::function<bool(QPointF, QPointF)>& own) const;

    const QList<QRectF>& Texts() const { return log_; }
    const QList<QPair<QPointF, QPointF>>& Lines() const { return lines_; }
    double Gap() const { return gap_; }
    Surface& surface() const { return surface_; }

private:
    // The logged boxes by the cells of a coarse grid over the drawing that
    // they touch, brought up to date with the log at each look.
    // Most looks find every text indexed already, and ask nothing more.
    // Marks of texts seen are kept past the log's end after a rollback:
    // they are of earlier queries, never the current one's.
    void Index() const
    {
        if (indexed_ != log_.size() || seen_.size() < static_cast<size_t>(log_.size()))
            IndexNew();
    }
    void IndexNew() const;

    Surface& surface_;
    QList<QRectF>* kept_;
    QList<QRectF> log_;
    QList<QPair<QPointF, QPointF>> lines_;
    double gap_;
    double cell_ = 16;
    // 1 / cell_ where a cell is a power of two pixels wide (then v / cell_
    // and v * inverseCell_ are the same number), else 0.
    double inverseCell_ = 0;
    int columns_ = 1, rows_ = 1;
    mutable int indexed_ = 0;
    // The entries of every cell of the grid, in the order they were put:
    // each cell a chain through one pool of links, so that putting an
    // entry allocates nothing once the pool has grown, and the links put
    // from a given one on come off again newest first, each the last of
    // its cell.
    class CellChains {
    public:
        void Reset(size_t cells)
        {
            ends_.assign(cells, Ends{});
            links_.clear();
        }
        size_t Size() const { return links_.size(); }
        void Add(size_t cell, int entry)
        {
            const int k = static_cast<int>(links_.size());
            Ends& ends = ends_[cell];
            const int last = ends.tail;
            links_.push_back({entry, -1, last, static_cast<int>(cell)});
            (last >= 0 ? links_[static_cast<size_t>(last)].next : ends.head) = k;
            ends.tail = k;
        }
        // Takes off every link put from link `from` on.
        void TruncateTo(size_t from)
        {
            while (links_.size() > from) {
                const Link& l = links_.back();
                Ends& ends = ends_[static_cast<size_t>(l.cell)];
                ends.tail = l.prev;
                (l.prev >= 0 ? links_[static_cast<size_t>(l.prev)].next : ends.head) = -1;
                links_.pop_back();
            }
        }
        // Calls visit(entry) for the cell's entries in the order they were
        // put, until it answers false (and then answers false itself).
        template <class Visit>
        bool Each(size_t cell, Visit&& visit) const
        {
            for (int k = ends_[cell].head; k >= 0;) {
                const Link& l = links_[static_cast<size_t>(k)];
                if (!visit(l.entry))
                    return false;
                k = l.next;
            }
            return true;
        }

    private:
        struct Link {
            int entry, next, prev, cell;
        };
        // A cell's first and last links (-1: none), side by side.
        struct Ends {
            int head = -1, tail = -1;
        };
        std::vector<Ends> ends_;
        std::vector<Link> links_;
    };
    mutable CellChains cells_;
    // Where the links of each indexed text begin in cells_.
    mutable std::vector<size_t> textLinks_;
    mutable std::vector<int> seen_;
    // ClearSpans' working lists, kept so that a query allocates nothing.
    mutable std::vector<std::pair<double, double>> spanCuts_;
    mutable std::vector<int> spanNear_;
    mutable int stamp_ = 0;
    std::vector<double> keep_;
    double widestKeep_ = 0;
    QList<Circle> circles_;
    // The lines by the cells their bounding boxes touch (a rollback takes
    // the lines it removes off them again), and where each line's links
    // begin.
    CellChains lineCells_;
    std::vector<size_t> lineLinks_;
    mutable std::vector<int> lineSeen_;
    // The range of grid cells a device box touches.
    struct CellRange {
        int c0, c1, r0, r1;
    };
    // Asked for by every query, so worked out here where the callers see it.
    [[gnu::always_inline]] CellRange CellsOf(const QRectF& b) const
    {
        return {CellOf(b.left(), columns_), CellOf(b.right(), columns_), CellOf(b.top(), rows_),
                CellOf(b.bottom(), rows_)};
    }
    // The cell a device coordinate falls in, clamped to the grid's n cells
    // (the first for a coordinate that is not a number): the whole part of
    // v / cell where it lies on the grid, so no rounding call is needed.
    int CellOf(double v, int n) const
    {
        const double q = inverseCell_ > 0 ? v * inverseCell_ : v / cell_;
        if (!(q >= 1))
            return 0;
        return q >= n ? n - 1 : static_cast<int>(q);
    }
    // Calls `visit` once for each line that crosses the box, found through
    // the grid, until it answers false (and then answers false itself).
    template <class Visit>
    bool EachLineCrossing(const QRectF& box, Visit&& visit) const;
};

// True when some part of the segment lies inside the box.
bool SegmentCrossesBox(QPointF a, QPointF b, const QRectF& box);
// True when the circle's outline passes through the box.
bool CircleCrossesBox(const InkBoard::Circle& c, const QRectF& box);
// True when the box lies wholly outside the inner circle and inside the
// outer one (circles about one centre).
bool BoxWithinRing(const QRectF& box, const InkBoard::Circle& inner, const InkBoard::Circle& outer);
// Squared distances from a centre to the nearest and the farthest point of
// a box.
std::pair<double, double> NearestAndFarthest(QPointF c, const QRectF& b);

} // namespace platform
