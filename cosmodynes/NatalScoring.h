#pragma once
// The scoring steps of the natal cosmodynes, in the order the listing runs
// them: house sizes and house-position power, aspect dynamics, total power,
// mutual receptions, sign dignities, cusps per sign, sign totals and house
// totals. Each reads the natal chart through NatalCosmoInput and adds to or
// assigns the arrays of a CosmoState.
#include "core/CoreState.h"
#include "cosmodynes/CosmoState.h"

#include <QString>
#include <QStringList>
#include <array>

namespace cosmodynes {

// What the natal cosmodynes read of the natal chart, the name tables and
// the start-up house tables.
struct NatalCosmoInput {
    std::array<double, 17> Longitude{};     // points 1 to 16
    std::array<double, 17> Declination{};
    core::CuspArray Cusps{};                // cusp order: element 1 the MC's
    QString HouseText;                      // 10 characters per point
    std::array<float, 13> CuspPower{};      // by house, start-up values
    std::array<float, 13> PowerFalloff{};
    QString PlanetNamesText;
    QStringList PointName;                  // 0 to 16
    QString SignAbbrevText;
    // Birth data as entered
    QString NatalName;
    QString NatalDateText;
    float NatalZone = 0;
    float NatalTime = 0;
    QString NatalAmPm;
    float NatalPlaceLongitude = 0;
    QString NatalLongDir;
    float NatalPlaceLatitude = 0;
    QString NatalLatDir;
};

// The natal chart set, the name tables and the house tables of core::State().
NatalCosmoInput NatalCosmoInputFromChart();

// The house (1 to 12) of planet p, by its house text field (guarded).
int NatalHouseOf(const NatalCosmoInput& in, int p);

// Arc from the cusp of planet i's house to the planet, 0 to under 360. A
// planet that the chart's rule counts in a house up to 1/36000 degree
// before its cusp stands at distance 0.
double CuspDistance(double longitude, double cusp);

// The steps.
void CalcCuspDistances(const NatalCosmoInput& in, CosmoState& s);
void CalcHouseSizes(const NatalCosmoInput& in, CosmoState& s);
void CalcHousePositionPower(const NatalCosmoInput& in, CosmoState& s);
void CalcAspectDynamics(const NatalCosmoInput& in, CosmoState& s);
void CalcTotalPower(CosmoState& s);
void ApplyMutualReceptions(const NatalCosmoInput& in, CosmoState& s);
void ApplySignDignities(const NatalCosmoInput& in, CosmoState& s);
void CountCuspsPerSign(const NatalCosmoInput& in, CosmoState& s);
void CalcSignTotals(const NatalCosmoInput& in, CosmoState& s);
void CalcHouseTotals(const NatalCosmoInput& in, CosmoState& s);

// The ruler part's factor for a sign holding n cusps: 1/4, 1/2, 1, 2 for
// 0 to 3, doubling on for more (2^(n - 2)).
double CuspCountFactor(int n);

// Adds amount to a pair-matrix cell, the sum rounded to single precision.
void AddToCell(PairMatrix& m, int a, int b, double amount);

// The whole scoring from zeroed arrays (report lines untouched).
void ScoreNatalCosmodynes(const NatalCosmoInput& in, CosmoState& s);

} // namespace cosmodynes
