/*
 * Plans the ring one house at a time: gathers the house's points, sorts them along the ring, tries
 * the ways of fitting in each text size and writes the result back in the caller's order. Each
 * house gets a fresh task, so its plan takes nothing from the houses planned before it.
 */
#include "wheels/layout/RingPlan.h"

#include "wheels/layout/ColumnShape.h"
#include "wheels/layout/HouseFits.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wheels::layout {

namespace {

// The house's columns in every size, the largest first, each way of
// fitting in turn; the first plan that holds.
HousePlan FitHouse(HouseTask task, const std::vector<const RingPoint*>& points)
{
    const size_t sizes = points.front()->sizes.size();
    for (size_t s = 0; s < sizes; ++s) {
        task.size = static_cast<int>(s);
        for (size_t i = 0; i < points.size(); ++i)
            task.ink[i] = &points[i]->sizes[s];
        // All three ways are tried before the text shrinks, so two rows at size 0 win over one row
        // at size 1.
        for (auto fit : {PlaceAtDegrees, SpreadInOneRow, SplitIntoTwoRows})
            if (std::optional<HousePlan> plan = fit(task))
                return *plan;
        // A squeezed plan that does not fit is taken only at the last size, where it is better
        // than leaving points out.
        HousePlan squeezed = SqueezeIntoHouse(task);
        if (s + 1 == sizes || squeezed.front().fits)
            return squeezed;
    }
    return {};
}

} // namespace

std::vector<PlannedColumn> PlanRing(const RingGeometry& ring, const std::vector<RingPoint>& points)
{
    std::vector<PlannedColumn> out(points.size());
    for (size_t h = 1; h <= ring.houses.size(); ++h) {
        const HouseArc& arc = ring.houses[h - 1];
        std::vector<size_t> at;
        // A point without sizes, or in a house the ring lacks, is passed over and keeps a default
        // PlannedColumn with no boxes.
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].house == static_cast<int>(h) && !points[i].sizes.empty())
                at.push_back(i);
        if (at.empty())
            continue;
        // Along the ring (a tie by the degrees in their direction).
        std::stable_sort(at.begin(), at.end(), [&](size_t a, size_t b) {
            const double ta = OffsetIntoHouse(arc, points[a].angle), tb = OffsetIntoHouse(arc, points[b].angle);
            if (ta != tb)
                return ta < tb;
            // With direction -1 the difference changes sign: at equal angles degree 12 then comes
            // before degree 10.
            return ring.direction * (points[a].degree - points[b].degree) < 0;
        });
        HouseTask task;
        task.ring = &ring;
        task.arc = arc;
        std::vector<const RingPoint*> housePoints;
        for (size_t i : at) {
            task.own.push_back(points[i].angle);
            housePoints.push_back(&points[i]);
        }
        task.ink.resize(at.size());
        const HousePlan plan = FitHouse(task, housePoints);
        // The plan is in sorted order; at[k] leads back to the caller's index.
        for (size_t k = 0; k < at.size(); ++k)
            out[at[k]] = plan[k];
    }
    return out;
}

} // namespace wheels::layout
