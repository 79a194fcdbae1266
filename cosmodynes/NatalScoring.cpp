/*
 * Scores a natal chart: power, harmony and discord for each point, then totals by sign and by
 * house. The input is copied out of the global core state first; ScoreNatalCosmodynes then clears
 * the scores and runs its steps on one CosmoState. Later steps read what earlier ones left there,
 * so the order matters: position power needs cusp distances and house sizes, and the sign and
 * house totals need finished point scores.
 */
#include "cosmodynes/NatalScoring.h"

#include "core/CoreState.h"
#include "cosmodynes/CosmoTables.h"
#include "pages/CosmicState.h"

#include <cmath>

namespace cosmodynes {
namespace {

// The chart's house rule counts a planet up to 1/36000 degree before a
// cusp in that cusp's house; a little more allows for rounding.
constexpr double kCuspMargin = 1.0 / 36000.0 + 1e-9;

size_t At(int k)
{
    return static_cast<size_t>(k);
}

// The sign of a longitude for the totals, which index by it (0 <= L < 360).
int SignForTotals(double longitude)
{
    return pages::SignOfLongitude(longitude);
}

} // namespace

NatalCosmoInput NatalCosmoInputFromChart()
{
    const core::CoreState& c = core::State();
    NatalCosmoInput in;
    // A list too short to hold point p gives 0.0 instead of a read past its end.
    for (int p = 1; p <= 16; ++p) {
        in.Longitude[At(p)] = c.NatalLongitude.size() > At(p) ? c.NatalLongitude[At(p)] : 0.0;
        in.Declination[At(p)] = c.NatalDeclination.size() > At(p) ? c.NatalDeclination[At(p)] : 0.0;
    }
    in.Cusps = c.NatalCusps;
    in.HouseText = c.NatalHouseText;
    in.CuspPower = c.CosmoCuspPower;
    in.PowerFalloff = c.CosmoPowerFalloff;
    in.PlanetNamesText = c.PlanetNamesText;
    in.PointName = c.PointName;
    in.SignAbbrevText = c.SignAbbrevText;
    in.NatalName = c.NatalName;
    in.NatalDateText = c.NatalDateText;
    in.NatalZone = c.NatalZone;
    in.NatalTime = c.NatalTime;
    in.NatalAmPm = c.NatalAmPm;
    in.NatalPlaceLongitude = c.NatalPlaceLongitude;
    in.NatalLongDir = c.NatalLongDir;
    in.NatalPlaceLatitude = c.NatalPlaceLatitude;
    in.NatalLatDir = c.NatalLatDir;
    return in;
}

int NatalHouseOf(const NatalCosmoInput& in, int p)
{
    return GuardedHouse(in.HouseText, p, in.Longitude[At(p)], in.Cusps);
}

// Degrees from the cusp forward to the planet: longitude 5 with the cusp at 350 gives -345, then
// 15. A planet less than the margin before the cusp counts as on it, not as nearly 360 past it.
double CuspDistance(double longitude, double cusp)
{
    double d = longitude - cusp;
    if (d < 0)
        d = d > -kCuspMargin ? 0.0 : d + 360.0;
    // The same margin across 0 Aries: a cusp at 0 with the planet just below 360.
    if (d >= 360.0 - kCuspMargin)
        d = 0.0;
    return d;
}

void CalcCuspDistances(const NatalCosmoInput& in, CosmoState& s)
{
    const core::CuspArray houses = HouseOrderFromCuspOrder(in.Cusps);
    for (int i = 1; i <= 10; ++i) {
        const int h = NatalHouseOf(in, i);
        // A planet without a valid house gets 0, and the test also keeps h inside the cusp array.
        s.CosmoCuspDistance[At(i)] = h >= 1 && h <= 12 ? CuspDistance(in.Longitude[At(i)], houses[At(h)]) : 0.0;
    }
}

void CalcHouseSizes(const NatalCosmoInput& in, CosmoState& s)
{
    const core::CuspArray c = HouseOrderFromCuspOrder(in.Cusps);
    for (int h = 1; h <= 12; ++h) {
        // House 12 ends at the first cusp. A house from 350 to 20 gives -330, then 30 once 360 is
        // added; two equal cusps leave 0.
        double size = c[At(h < 12 ? h + 1 : 1)] - c[At(h)];
        if (size < 0)
            size += 360;
        s.CosmoHouseSize[At(h)] = size;
    }
}

// Power falls in a straight line from the cusp power at the cusp to that power less the falloff at
// the far end of the house. With power 12, falloff 3 and a planet 10 degrees into a house of 30,
// it is 12 - 3 * 10 / 30 = 11.
void CalcHousePositionPower(const NatalCosmoInput& in, CosmoState& s)
{
    for (int i = 1; i <= 10; ++i) {
        const int h = NatalHouseOf(in, i);
        if (h < 1 || h > 12) {
            s.CosmoPositionPower[At(i)] = 0;
            continue;
        }
        const double cuspPower = in.CuspPower[At(h)];
        const double falloff = in.PowerFalloff[At(h)];
        const double size = s.CosmoHouseSize[At(h)];
        const double distance = s.CosmoCuspDistance[At(i)];
        double power = cuspPower;                  // a house of zero arc: share 0
        if (size > 0) {
            if (distance >= size)
                power = cuspPower - falloff;       // share held at 1
            else if (distance > 0)
                power = cuspPower - falloff * distance / size;
        }
        s.CosmoPositionPower[At(i)] = power;
    }
}

void AddToCell(PairMatrix& m, int a, int b, double amount)
{
    float& cell = m[At(a)][At(b)];
    cell = static_cast<float>(static_cast<double>(cell) + amount);
}

namespace {

// One pass's credit to point i of the pair (i, j): the point sums and the
// matrix cell (i, j), power above the diagonal and net harmony below it.
struct PairCredit {
    // Only point i is credited; point j gets its share when CalcAspectDynamics comes to the pair
    // the other way round, as (j, i). A matrix cell is therefore filled from just one of the two
    // visits.
    CosmoState& s;
    int i, j;

    void Power(double amount)
    {
        s.CosmoAspectPower[At(i)] += amount;
        if (i < j)
            AddToCell(s.CosmoPairMatrix, i, j, amount);
    }
    void Harmony(double amount)
    {
        s.CosmoHarmony[At(i)] += amount;
        if (i > j)
            AddToCell(s.CosmoPairMatrix, i, j, amount);
    }
    void Discord(double amount)
    {
        s.CosmoDiscord[At(i)] += amount;
        // The cell below the diagonal holds a net value, so discord is taken off it while the
        // discord sum itself grows.
        if (i > j)
            AddToCell(s.CosmoPairMatrix, i, j, -amount);
    }
    // Jupiter and Venus add harmony, Saturn and Mars discord, whichever of
    // the two points they are.
    void PlanetModifiers(double amount)
    {
        // The tests are independent and add up: for an amount of 8, Jupiter with Saturn gives 4
        // harmony and 4 discord, Jupiter with Venus 4 + 2 = 6 harmony.
        auto either = [this](int planet) { return i == planet || j == planet; };
        if (either(kJupiter))
            Harmony(amount / 2);
        if (either(kVenus))
            Harmony(amount / 4);
        if (either(kSaturn))
            Discord(amount / 2);
        if (either(kMars))
            Discord(amount / 4);
    }
};

int ScoringHouse(const NatalCosmoInput& in, int p)
{
    // For the orb and strength rows both angles count as house 10, though CalcHouseTotals later
    // puts the Ascendant in house 1.
    return p == kAscendant || p == kMC ? 10 : NatalHouseOf(in, p);
}

} // namespace

void CalcAspectDynamics(const NatalCosmoInput& in, CosmoState& s)
{
    for (int k = 1; k <= 15; ++k) {
        s.CosmoAspectPower[At(k)] = 0;
        s.CosmoHarmony[At(k)] = 0;
        s.CosmoDiscord[At(k)] = 0;
    }
    // The two angles start from a fixed 15, as CalcHousePositionPower covers only points 1 to 10.
    s.CosmoAspectPower[kAscendant] = 15;
    s.CosmoAspectPower[kMC] = 15;

    // Each point's orb and strength rows, by its house, once per chart.
    std::array<OrbRow, 16> orbRow{}, strengthRow{};
    for (int k : kScoredPoints) {
        const int house = ScoringHouse(in, k);
        orbRow[At(k)] = PointOrbRow(k, house);
        strengthRow[At(k)] = PointStrengthRow(k, house);
    }

    for (int i : kScoredPoints) {
        const OrbRow& orbI = orbRow[At(i)];
        const OrbRow& strengthI = strengthRow[At(i)];
        for (int j : kScoredPoints) {
            if (j == i)
                continue;
            const OrbRow pairOrb = PairMaximum(orbI, orbRow[At(j)]);
            const OrbRow& strengthJ = strengthRow[At(j)];
            const OrbRow pairStrength = PairMaximum(strengthI, strengthJ);
            PairCredit credit{s, i, j};

            const double sep = FoldedSeparation(in.Longitude[At(i)], in.Longitude[At(j)]);
            const AspectHit hit = FindCosmoAspect(sep, pairOrb);
            if (hit.code != kNoAspect) {
                // The further the aspect is from exact, the less it gives: a strength of 10 with a
                // deviation of 2.5 to either side leaves 7.5.
                const double p = pairStrength[At(hit.group)] - std::fabs(hit.deviation);
                credit.Power(p);
                switch (hit.code) {
                case kSextile: case kTrine: case kSemiSextile: credit.Harmony(p); break;
                case kSquare: case kOpposite: case kSemiSquare: case kSesquiSquare: credit.Discord(p); break;
                // Other aspects give power without harmony or discord of their own; the planet
                // modifiers below still apply.
                default: break;
                }
                credit.PlanetModifiers(p);
            }

            // Taking each declination without its sign puts 20.3 north and 20 south 0.3 apart, so
            // 0.7 of the parallel strength counts. This comes on top of any aspect between the
            // same points.
            const double d = std::fabs(std::fabs(in.Declination[At(i)]) - std::fabs(in.Declination[At(j)]));
            if (d < 1) {
                const double q = PairParallelStrength(strengthI, strengthJ) * (1 - d);
                credit.Power(q);
                credit.PlanetModifiers(q);
            }
        }
    }
}

void CalcTotalPower(CosmoState& s)
{
    for (int i = 1; i <= 15; ++i)
        s.CosmoTotalPower[At(i)] = s.CosmoPositionPower[At(i)] + s.CosmoAspectPower[At(i)];
}

void ApplyMutualReceptions(const NatalCosmoInput& in, CosmoState& s)
{
    auto holds = [](const std::vector<int>& signs, int sign) {
        for (int x : signs)
            if (x == sign)
                return true;
        return false;
    };
    for (int p = 1; p <= 10; ++p)
        for (int q = p + 1; q <= 10; ++q) {
            const int sp = RawSignOf(in.Longitude[At(p)]);
            const int sq = RawSignOf(in.Longitude[At(q)]);
            // Both must stand in a sign on the other's list, and q starts after p, so a pair
            // counts once. This has to follow CalcAspectDynamics, which sets the harmony sums to
            // 0.
            if (holds(ReceptionSigns(q), sp) && holds(ReceptionSigns(p), sq)) {
                s.CosmoHarmony[At(p)] += 5;
                s.CosmoHarmony[At(q)] += 5;
            }
        }
}

void ApplySignDignities(const NatalCosmoInput& in, CosmoState& s)
{
    for (int p = 1; p <= 10; ++p) {
        const int sign = RawSignOf(in.Longitude[At(p)]);
        const SignDignities& d = SignDignityTable()[At(p)];
        // The tests do not exclude each other: a sign that is both rulership and exaltation adds 2
        // + 3 = 5 harmony.
        if (d.rulership[0] == sign || d.rulership[1] == sign)
            s.CosmoHarmony[At(p)] += 2;
        if (d.detriment[0] == sign || d.detriment[1] == sign)
            s.CosmoDiscord[At(p)] += 2;
        if (d.exaltation == sign)
            s.CosmoHarmony[At(p)] += 3;
        if (d.fall == sign)
            s.CosmoDiscord[At(p)] += 3;
        if (d.minorHarmony == sign)
            s.CosmoHarmony[At(p)] += 1;
        if (d.minorDiscord == sign)
            s.CosmoDiscord[At(p)] += 1;
    }
}

void CountCuspsPerSign(const NatalCosmoInput& in, CosmoState& s)
{
    s.CosmoSignCuspCount.fill(0);
    const core::CuspArray c = HouseOrderFromCuspOrder(in.Cusps);
    for (int h = 1; h <= 12; ++h)
        ++s.CosmoSignCuspCount[At(SignForTotals(c[At(h)]))];
}

double CuspCountFactor(int n)
{
    // 0 cusps (intercepted) 1/4, 1 cusp 1/2, 2 cusps 1, 3 cusps 2; a sign
    // with four or more (high latitudes) goes on doubling, 2^(n - 2), so
    // that it never weighs less than a sign with fewer cusps.
    return std::ldexp(1.0, n - 2);
}

void CalcSignTotals(const NatalCosmoInput& in, CosmoState& s)
{
    for (int sign = 1; sign <= 12; ++sign) {
        const double factor = CuspCountFactor(s.CosmoSignCuspCount[At(sign)]);
        // Assigns rather than adds, so it must run before the points are added below. A ruler
        // value of 20 stays 20 with two cusps in the sign and becomes 10 with one.
        s.CosmoSignPower[At(sign)] = SignRulerValue(s.CosmoTotalPower, sign) * factor;
        s.CosmoSignHarmony[At(sign)] = SignRulerValue(s.CosmoHarmony, sign) * factor;
        s.CosmoSignDiscord[At(sign)] = SignRulerValue(s.CosmoDiscord, sign) * factor;
    }
    for (int p : kScoredPoints) {
        const int sign = SignForTotals(in.Longitude[At(p)]);
        s.CosmoSignPower[At(sign)] += s.CosmoTotalPower[At(p)];
        s.CosmoSignHarmony[At(sign)] += s.CosmoHarmony[At(p)];
        s.CosmoSignDiscord[At(sign)] += s.CosmoDiscord[At(p)];
    }
}

void CalcHouseTotals(const NatalCosmoInput& in, CosmoState& s)
{
    const core::CuspArray c = HouseOrderFromCuspOrder(in.Cusps);
    const std::array<std::pair<const PointScores*, HouseArray*>, 3> passes{{
        {&s.CosmoTotalPower, &s.CosmoHousePower},
        {&s.CosmoHarmony, &s.CosmoHouseHarmony},
        {&s.CosmoDiscord, &s.CosmoHouseDiscord},
    }};
    for (const auto& [X, T] : passes)
        for (int h = 1; h <= 12; ++h) {
            const int s1 = SignForTotals(c[At(h)]);
            int s2 = SignForTotals(c[At(h < 12 ? h + 1 : 1)]);
            // Keeps the end sign above the start when the house runs past sign 12: from 11 to 2
            // becomes 11 to 14.
            if (s2 < s1)
                s2 += 12;
            (*T)[At(h)] = SignRulerValue(*X, s1) / 2;
            // Signs strictly between the two cusps add a quarter each; from 11 to 14 these are 12
            // and 13, the latter brought back to 1. The sign on the next cusp is left to the next
            // house.
            for (int t = s1 + 1; t <= s2 - 1; ++t)
                (*T)[At(h)] += SignRulerValue(*X, t > 12 ? t - 12 : t) / 4;
        }
    for (int p = 1; p <= 10; ++p) {
        const int k = NatalHouseOf(in, p);
        if (k < 1 || k > 12)
            continue;
        s.CosmoHousePower[At(k)] += s.CosmoTotalPower[At(p)];
        s.CosmoHouseHarmony[At(k)] += s.CosmoHarmony[At(p)];
        s.CosmoHouseDiscord[At(k)] += s.CosmoDiscord[At(p)];
    }
    // The angles go to fixed houses without a lookup. int() gives both pairs one type, which the
    // braced list needs.
    for (auto [p, house] : {std::pair{int(kAscendant), 1}, std::pair{int(kMC), 10}}) {
        s.CosmoHousePower[At(house)] += s.CosmoTotalPower[At(p)];
        s.CosmoHouseHarmony[At(house)] += s.CosmoHarmony[At(p)];
        s.CosmoHouseDiscord[At(house)] += s.CosmoDiscord[At(p)];
    }
}

void ScoreNatalCosmodynes(const NatalCosmoInput& in, CosmoState& s)
{
    ClearNatalScores(s);
    CalcCuspDistances(in, s);
    CalcHouseSizes(in, s);
    CalcHousePositionPower(in, s);
    CalcAspectDynamics(in, s);
    CalcTotalPower(s);
    ApplyMutualReceptions(in, s);
    ApplySignDignities(in, s);
    CountCuspsPerSign(in, s);
    CalcSignTotals(in, s);
    CalcHouseTotals(in, s);
}

} // namespace cosmodynes
