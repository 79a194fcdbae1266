#include "wheels/layout/HouseFits.h"

#include "wheels/layout/ColumnShape.h"
#include "wheels/layout/Leaders.h"
#include "wheels/layout/OrderedSpread.h"
#include "wheels/layout/PlanCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace wheels::layout {

namespace {

constexpr double kLowerStep = 2;   // px a row moves inward to clear a text

double DegreesAcross(double px, double radius) { return px / std::max(1.0, radius) * 180.0 / M_PI; }

// The columns at these offsets into the house, each row's outer end given,
// with the leaders they need.
HousePlan Build(const HouseTask& task, const std::vector<double>& at, const std::vector<int>& rows, double top1,
                double top2, bool lane)
{
    const RingGeometry& ring = *task.ring;
    HousePlan plan(at.size());
    for (size_t i = 0; i < at.size(); ++i) {
        PlannedColumn& c = plan[i];
        c.angle = std::fmod(task.arc.start + at[i], 360.0);
        c.row = rows[i];
        c.top = c.row == 1 ? top1 : top2;
        c.size = task.size;
        c.boxes = StackColumn(ring.centre, *task.ink[i], c.angle, c.top, ring.textGap);
        if (NeedsLeader(ring, task.own[i], c))
            c.leader = lane ? LeaderPath(ring, task.own[i], c, top1) : LeaderToSide(ring, task.own[i], c);
    }
    return plan;
}

// The columns in their rows (1 at the rim, 2 below), the first row's outer
// end at top1, spread in order: each column's room worked out where it
// stands, the spread done again where the columns went (three times).
// Nothing where the rows do not fit the ring's depth or the house's span;
// squeeze: where the span is too short, the columns closer together;
// lane: the leaders across a lane above the first row (else to the glyphs'
// sides).
std::optional<HousePlan> Arrange(const HouseTask& task, const std::vector<int>& rows, double top1, bool squeeze,
                                 bool lane = true)
{
    const RingGeometry& ring = *task.ring;
    const size_t n = task.own.size();
    const bool twoRows = std::find(rows.begin(), rows.end(), 2) != rows.end();
    std::vector<double> wanted(n);
    for (size_t i = 0; i < n; ++i)
        wanted[i] = OffsetIntoHouse(task.arc, task.own[i]);
    std::vector<double> at = wanted, half(n);
    double top2 = top1;
    for (int round = 0; round < 3; ++round) {
        auto angle = [&](size_t i) { return task.arc.start + at[i]; };
        double longest = 0;
        for (size_t i = 0; i < n; ++i)
            if (rows[i] == 1)
                longest = std::max(longest, ColumnLength(*task.ink[i], angle(i), ring.textGap));
        top2 = twoRows ? top1 - longest - ring.digit : top1;
        double bottom = top1;
        for (size_t i = 0; i < n; ++i)
            bottom = std::min(bottom, (rows[i] == 1 ? top1 : top2) - ColumnLength(*task.ink[i], angle(i), ring.textGap));
        if (bottom < ring.inner + ring.margin && !squeeze)
            return std::nullopt;
        for (size_t i = 0; i < n; ++i)
            half[i] = HalfAngleOf(*task.ink[i], angle(i), rows[i] == 1 ? top1 : top2, ring.textGap);
        const double inner = std::max(1.0, bottom);
        const double spoke = DegreesAcross(ring.digit / 2, inner);
        auto topOf = [&](size_t i) { return rows[i] == 1 ? top1 : top2; };
        // The least turn from column i to column j that keeps them a digit
        // apart.
        auto least = [&](size_t i, size_t j) {
            return LeastApart(ring.centre, *task.ink[i], topOf(i), *task.ink[j], topOf(j), angle(i), ring.textGap,
                              ring.digit);
        };
        std::vector<double> apart;
        for (size_t i = 0; i + 1 < n; ++i) {
            if (!twoRows) {
                apart.push_back(least(i, i + 1));
                continue;
            }
            // In two rows, neighbours stand in different rows: the second
            // row's leader runs down beside the first row's column, and
            // each pair of one row shares the room of the two steps
            // between them.
            const size_t upper = rows[i] == 1 ? i : i + 1;
            double step = half[upper] + DegreesAcross(2.5, inner);
            if (i >= 1)
                step = std::max(step, least(i - 1, i + 1) / 2);
            if (i + 2 < n)
                step = std::max(step, least(i, i + 2) / 2);
            apart.push_back(step);
        }
        const double low = half.front() + spoke, high = task.arc.span - half.back() - spoke;
        if (std::optional<std::vector<double>> next = SpreadInOrder(wanted, apart, low, high))
            at = std::move(*next);
        else if (squeeze)
            at = SqueezeInOrder(apart, std::min(low, task.arc.span / 2), std::max(high, task.arc.span / 2));
        else
            return std::nullopt;
    }
    return Build(task, at, rows, top1, top2, lane);
}

std::optional<HousePlan> OneRow(const HouseTask& task, double top, bool squeeze, bool lane = true)
{
    return Arrange(task, std::vector<int>(task.own.size(), 1), top, squeeze, lane);
}

std::optional<HousePlan> TwoRows(const HouseTask& task, double top1, bool squeeze)
{
    const size_t n = task.own.size();
    if (n < 2)
        return std::nullopt;
    std::vector<int> rows(n);
    for (size_t i = 0; i < n; ++i)
        rows[i] = i % 2 == 0 ? 1 : 2;
    return Arrange(task, rows, top1, squeeze);
}

// From the highest outer end down, the first plan that holds, while the
// lowest row still stands inside the ring.
std::optional<HousePlan> HighestThatHolds(const HouseTask& task, double top,
                                          const std::function<std::optional<HousePlan>(double)>& at)
{
    const RingGeometry& ring = *task.ring;
    for (; top > ring.inner; top -= kLowerStep) {
        std::optional<HousePlan> plan = at(top);
        if (!plan)
            return std::nullopt;
        if (CountFaults(ring, task.arc, task.own, *plan) == 0)
            return plan;
        // Nothing in the way to move from: lowering does not help.
        if (ring.obstacles.empty())
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<HousePlan> PlaceAtDegrees(const HouseTask& task)
{
    const size_t n = task.own.size();
    return HighestThatHolds(task, RimTop(*task.ring), [&](double top) -> std::optional<HousePlan> {
        const std::vector<int> rows(n, 1);
        std::vector<double> at(n);
        for (size_t i = 0; i < n; ++i) {
            at[i] = OffsetInHouse(task.arc, task.own[i]);
            if (top - ColumnLength(*task.ink[i], task.own[i], task.ring->textGap) < task.ring->inner + task.ring->margin)
                return std::nullopt;
        }
        return Build(task, at, rows, top, top, false);
    });
}

// A row (or two) below a lane deep enough for the leaders of the spread
// there (worked out again where the row went down, as the columns move a
// little with it), else as deep as the widest turn the house allows.
std::optional<HousePlan> BelowTheLane(const HouseTask& task,
                                      const std::function<std::optional<HousePlan>(double)>& at)
{
    const RingGeometry& ring = *task.ring;
    const ColumnInk& glyphs = *task.ink.front();
    double top = LaneTop(ring, glyphs);
    for (int round = 0; round < 3; ++round) {
        const std::optional<HousePlan> trial = at(top);
        if (!trial)
            break;
        if (CountFaults(ring, task.arc, task.own, *trial) == 0)
            return trial;
        const double next = LaneTopFor(ring, glyphs, WidestTurn(*trial, task.own) + 1);
        if (next >= top)
            break;
        top = next;
    }
    if (std::optional<HousePlan> plan = HighestThatHolds(task, top, at))
        return plan;
    const double deepest = LaneTopFor(ring, glyphs, task.arc.span / 2);
    return deepest < top ? HighestThatHolds(task, deepest, at) : std::nullopt;
}

std::optional<HousePlan> SpreadInOneRow(const HouseTask& task)
{
    // Against the rim, the leaders (where the columns moved little) running
    // to the glyphs' sides; else a lane below the ticks for the leaders.
    if (std::optional<HousePlan> plan = OneRow(task, RimTop(*task.ring), false, false);
        plan && CountFaults(*task.ring, task.arc, task.own, *plan) == 0)
        return plan;
    return BelowTheLane(task, [&](double top) { return OneRow(task, top, false); });
}

std::optional<HousePlan> SplitIntoTwoRows(const HouseTask& task)
{
    return BelowTheLane(task, [&](double top) { return TwoRows(task, top, false); });
}

HousePlan SqueezeIntoHouse(const HouseTask& task)
{
    const RingGeometry& ring = *task.ring;
    const double lane = LaneTopFor(ring, *task.ink.front(), task.arc.span / 2);
    // Against the rim with the leaders to the glyphs' sides (the most
    // depth), or below the lane in one row or two; the one that goes wrong
    // least.
    std::vector<HousePlan> tries{*OneRow(task, RimTop(ring), true, false), *OneRow(task, lane, true)};
    if (std::optional<HousePlan> two = TwoRows(task, lane, true)) {
        tries.push_back(std::move(*two));
    }
    HousePlan* best = nullptr;
    int fewest = 0;
    for (HousePlan& plan : tries) {
        const int faults = CountFaults(ring, task.arc, task.own, plan);
        if (!best || faults < fewest) {
            best = &plan;
            fewest = faults;
        }
    }
    // (Squeezed only a hair, a house may hold after all.)
    for (PlannedColumn& c : *best)
        c.fits = fewest == 0;
    return std::move(*best);
}

} // namespace wheels::layout
