#pragma once
// The ways of fitting one house's columns, each on its own. Each takes the
// house's columns in their order along the ring at one text size and
// answers with a plan that holds (PlanCheck counts nothing), or nothing
// where this way finds no room; only the last resort always answers.
#include "wheels/layout/RingPlan.h"

#include <optional>

namespace wheels::layout {

struct HouseTask {
    const RingGeometry* ring = nullptr;
    HouseArc arc;
    std::vector<double> own;               // each column's own angle, in order along the ring
    std::vector<const ColumnInk*> ink;     // each column at the size tried
    int size = 0;                          // that size's index, for the plan
};
using HousePlan = std::vector<PlannedColumn>;

// Every column on its own degree against the outer circle (moved inward
// where a text already drawn stands there).
std::optional<HousePlan> PlaceAtDegrees(const HouseTask& task);
// One row, in order, each column as near its degree as the others let it,
// the moved ones tied to their degrees by leaders.
std::optional<HousePlan> SpreadInOneRow(const HouseTask& task);
// Two rows: every second column (the second, the fourth ...) below the
// first row, standing between the columns above it, its leader running
// down between them; both rows in order.
std::optional<HousePlan> SplitIntoTwoRows(const HouseTask& task);
// The last resort for a house that has no room: its columns squeezed
// evenly across it in order, in one row or two (whichever goes wrong
// less), every one marked as not fitting unless the plan holds.
HousePlan SqueezeIntoHouse(const HouseTask& task);

} // namespace wheels::layout
