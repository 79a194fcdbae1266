#pragma once
// The dual cosmodynes' scoring: every point of chart 1 (the natal chart)
// against every point of chart 2 (the transits, or the second person's
// birth chart) for aspects and parallels, the harmony and discord each
// books, and the mutual receptions between the two charts' planets.
#include "cosmodynes/CosmoState.h"
#include "cosmodynes/NatalScoring.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace cosmodynes {

// What the dual cosmodynes read: both charts (longitudes, declinations,
// cusps in cusp order and house texts, in NatalCosmoInput's fields), the
// name tables, the names and date of the headings and how oppositions are
// weighed.
struct DualCosmoInput {
    NatalCosmoInput chart1;       // the Natal set, with the name tables and NatalName
    NatalCosmoInput chart2;       // the Transit set
    QString AspectNamesText;      // 12 characters per aspect code
    QString DiurnalDateText;
    bool SecondPerson = false;    // chart 2 is the second person's chart
    QString SecondName;           // the second person's name as typed
    double OppositionRule = 0;    // option 238: 0, 1 or another value
};

// Both chart sets of core::State(), option 238 and the "2nd Person" box.
DualCosmoInput DualCosmoInputFromChart();

// The points both charts take, in pair order: planets 1 to 10, the Ascendant.
constexpr std::array<int, 11> kDualPoints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};

// The 112 ordered pairs (chart-1 point, chart-2 point) in scoring order:
// all but those where both points are Uranus, Neptune or Pluto.
std::vector<std::pair<int, int>> DualPairs();

// A point's house in a chart for the orb rows: the Ascendant is always in
// house 10; the others by their house text field, guarded by the cusps.
int DualHouseOf(const NatalCosmoInput& chart, int p);

// One pair's results as the pass has them when it reports.
struct DualPairResult {
    int i = 0, j = 0;            // chart-1 point, chart-2 point
    int code = 1;                // aspect code; 1 when no aspect
    double deviation = 0;        // separation minus the aspect's angle
    double p = 0;                // the aspect's power
    double runningPower = 0;     // p, plus q when there is a parallel
    double runningNet = 0;       // harmony minus discord booked for the pair so far
    double q = 0;                // the parallel's power
    double parallelNet = 0;      // the parallel modifiers' harmony minus discord
};

// What the pass reports as it goes, in pair order.
struct DualScoringHooks {
    std::function<void(const DualPairResult&)> aspect;     // after an aspect is booked
    std::function<void(const DualPairResult&)> parallel;   // after a parallel is booked
    std::function<void(const DualPairResult&)> pair;       // each pair with running power above 0
    std::function<void(int i)> pointEnd;                   // after the last pair of chart-1 point i
};

// Zeroes the arrays a dual run writes: chart 1's and chart 2's point
// scores and both pair tables (not the report lines, not the receptions).
void ClearDualScores(CosmoState& s);

// The receptions between chart-1 planet i and chart-2 planet j (i != j):
// i's sign is one of j's reception signs and j's sign one of i's.
// Rebuilds ReceptionFound, ReceptionLines and ReceptionLast.
void FindMutualReceptions(const DualCosmoInput& in, CosmoState& s);

// The scoring pass from zeroed scores: every pair with its hooks, then
// the receptions (+5 harmony to both planets and to the pair).
void ScoreDualCosmodynes(const DualCosmoInput& in, CosmoState& s, const DualScoringHooks& hooks = {});

} // namespace cosmodynes
