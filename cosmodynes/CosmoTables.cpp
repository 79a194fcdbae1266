/*
 * Supplies the fixed tables and small calculations for scoring aspects and dignities. A point's
 * house and kind select a row of orbs or strengths, two rows merge into a pair's limits, and
 * FindCosmoAspect tests a folded separation against them. The other functions look up sign rulers
 * and reception signs, settle a point's house and rank scores. Points, signs and houses count from
 * 1, so element 0 of the tables is a blank.
 */
#include "cosmodynes/CosmoTables.h"

#include "core/Ephemeris.h"
#include "core/NumberReader.h"

#include <algorithm>
#include <cmath>

namespace cosmodynes {

// Houses 3, 6, 9 and 12 reach the default, and so does any number outside 1 to 12.
HouseClass HouseClassOf(int house)
{
    switch (house) {
    case 1: case 4: case 7: case 10: return HouseClass::Angular;
    case 2: case 5: case 8: case 11: return HouseClass::Succedent;
    default: return HouseClass::Cadent;
    }
}

OrbRow HouseClassOrbRow(HouseClass cls, bool luminary)
{
    static constexpr OrbRow kRows[6] = {
        {1, 3, 5, 6, 8},    // cadent
        {2, 4, 6, 8, 10},   // succedent
        {3, 5, 7, 10, 12},  // angular
        {2, 4, 6, 8, 11},   // cadent luminary
        {3, 5, 7, 10, 13},  // succedent luminary
        {4, 6, 8, 12, 15},  // angular luminary
    };
    // This needs the HouseClass values to run cadent 0, succedent 1, angular 2, in step with the
    // rows. An angular luminary gives 2 + 3 = 5, the last row.
    const int row = static_cast<int>(cls) + (luminary ? 3 : 0);
    return kRows[row];
}

namespace {
bool IsAngle(int point)
{
    return point == kAscendant || point == kMC;
}
bool IsLuminary(int point)
{
    return point == kSun || point == kMoon;
}
} // namespace

// The Ascendant and MC take the plain angular row whatever house is passed.
OrbRow PointOrbRow(int point, int house)
{
    if (IsAngle(point))
        return HouseClassOrbRow(HouseClass::Angular, false);
    return HouseClassOrbRow(HouseClassOf(house), IsLuminary(point));
}

// Mercury counts as a luminary for strength but not for orbs: in house 1 its orbs are 3, 5, 7, 10,
// 12 and its strengths 4, 6, 8, 12, 15.
OrbRow PointStrengthRow(int point, int house)
{
    if (IsAngle(point))
        return HouseClassOrbRow(HouseClass::Angular, false);
    return HouseClassOrbRow(HouseClassOf(house), IsLuminary(point) || point == kMercury);
}

OrbRow PairMaximum(const OrbRow& a, const OrbRow& b)
{
    OrbRow r{};
    for (size_t g = 0; g < r.size(); ++g)
        r[g] = std::max(a[g], b[g]);
    return r;
}

int PairParallelStrength(const OrbRow& strengthA, const OrbRow& strengthB)
{
    return std::max(strengthA[kGroupE], strengthB[kGroupE]);
}

// Longitudes 350 and 10 differ by 340, which folds to 20. Both must lie within one circle, 0 to
// 360, for the result to stay between 0 and 180.
double FoldedSeparation(double a, double b)
{
    double s = std::fabs(a - b);
    if (s > 180.0)
        s = 360.0 - s;
    return s;
}

// Takes a separation from 0 to 180, as FoldedSeparation gives it, and returns the first aspect
// that fits. The last value is the signed distance from exact: 117 as a trine gives -3.
AspectHit FindCosmoAspect(double s, const OrbRow& pairOrb)
{
    auto within = [s](double angle, int orb) { return angle - orb <= s && s <= angle + orb; };
    const int a = pairOrb[kGroupA], b = pairOrb[kGroupB], c = pairOrb[kGroupC], d = pairOrb[kGroupD],
              e = pairOrb[kGroupE];
    if (s <= e)
        return {kConjunct, kGroupE, s};
    if (within(30, a))
        return {kSemiSextile, kGroupA, s - 30};
    if (within(45, b))
        return {kSemiSquare, kGroupB, s - 45};
    if (within(60, c))
        return {kSextile, kGroupC, s - 60};
    if (within(90, d))
        return {kSquare, kGroupD, s - 90};
    // With the widest orbs the trine reaches 132 and the sesqui-square starts at 129. The cut at
    // 130 settles the overlap: 130 is a trine, 130.5 a sesqui-square.
    if (within(120, d) && s <= 130)
        return {kTrine, kGroupD, s - 120};
    if (within(135, b) && s > 130)
        return {kSesquiSquare, kGroupB, s - 135};
    if (within(150, a))
        return {kQuincunx, kGroupA, s - 150};
    if (s >= 180 - e)
        return {kOpposite, kGroupE, s - 180};
    return {};
}

// A planet's number is its row. A 0 as the second rulership or detriment sign means that there is
// only one.
const std::array<SignDignities, 11>& SignDignityTable()
{
    // rulership, detriment, exaltation, fall, minor harmony, minor discord
    static const std::array<SignDignities, 11> kTable{{
        {{0, 0}, {0, 0}, 0, 0, 0, 0},
        {{5, 0}, {11, 0}, 1, 7, 9, 3},     // Sun
        {{3, 6}, {9, 12}, 11, 5, 8, 2},    // Mercury
        {{2, 7}, {1, 8}, 12, 6, 11, 5},    // Venus
        {{1, 8}, {2, 7}, 10, 4, 5, 11},    // Mars
        {{9, 12}, {3, 6}, 4, 10, 2, 8},    // Jupiter
        {{10, 11}, {4, 5}, 7, 1, 6, 12},   // Saturn
        {{11, 0}, {5, 0}, 3, 9, 7, 1},     // Uranus
        {{12, 0}, {6, 0}, 9, 3, 4, 10},    // Neptune
        {{8, 0}, {2, 0}, 5, 11, 1, 7},     // Pluto
        {{4, 0}, {10, 0}, 2, 8, 12, 6},    // Moon
    }};
    return kTable;
}

const std::array<std::array<int, 2>, 13>& SignRulers()
{
    static const std::array<std::array<int, 2>, 13> kRulers{{
        {0, 0},
        {kMars, 0}, {kVenus, 0}, {kMercury, 0}, {kMoon, 0}, {kSun, 0}, {kMercury, 0},
        {kVenus, 0}, {kPluto, kMars}, {kJupiter, 0}, {kSaturn, 0}, {kUranus, kSaturn}, {kNeptune, kJupiter},
    }};
    return kRulers;
}

double SignRulerValue(const PointScores& X, int sign)
{
    if (sign < 1 || sign > 12)
        return 0;
    const auto& r = SignRulers()[static_cast<size_t>(sign)];
    // A sign with one ruler takes that planet's value, one with two takes their mean: for sign 11,
    // Uranus at 30 and Saturn at 10 give 20.
    if (r[1] == 0)
        return X[static_cast<size_t>(r[0])];
    return (X[static_cast<size_t>(r[0])] + X[static_cast<size_t>(r[1])]) / 2;
}

const std::vector<int>& ReceptionSigns(int planet)
{
    // Built on the first call and kept, so the returned reference stays valid. Mercury gets 3, 6
    // and 11. The loop starts at 1, which leaves list 0 empty to serve as the answer for a number
    // outside 1 to 10.
    static const std::array<std::vector<int>, 11> kSigns = [] {
        std::array<std::vector<int>, 11> signs;
        for (size_t p = 1; p < signs.size(); ++p) {
            const SignDignities& d = SignDignityTable()[p];
            for (int s : d.rulership)
                if (s != 0)
                    signs[p].push_back(s);
            signs[p].push_back(d.exaltation);
        }
        return signs;
    }();
    return planet >= 1 && planet <= 10 ? kSigns[static_cast<size_t>(planet)] : kSigns[0];
}

// 29.9 gives 1 and 30 gives 2. Nothing is wrapped: 360 gives 13 and -1 gives 0, for both of which
// SignRulerValue returns 0.
int RawSignOf(double longitude)
{
    return static_cast<int>(std::floor(longitude / 30.0)) + 1;
}

int GuardedHouse(const QString& houseText, int point, double longitude, const core::CuspArray& cusps)
{
    const double v = core::ReadNumber(core::TableField(houseText, point, 10).left(2));
    // Only a whole number from 1 to 12 is accepted from the text; otherwise the house is worked
    // out from the cusps.
    if (v >= 1 && v <= 12 && v == std::floor(v))
        return static_cast<int>(v);
    return core::HouseHolding(longitude, cusps);
}

core::CuspArray HouseOrderFromCuspOrder(const core::CuspArray& cusps)
{
    core::CuspArray h{};
    for (int house = 1; house <= 12; ++house) {
        // House 1 comes from element 4 and house 9 from element 12; houses 10 to 12 come from
        // elements 1 to 3.
        const int element = house >= 10 ? house - 9 : house + 3;
        h[static_cast<size_t>(house)] = cusps[static_cast<size_t>(element)];
    }
    return h;
}

// Keys count from 1 and the result lists their numbers, largest key first: keys 5, 9, 7 give 2, 3,
// 1. Equal keys need not keep their order, as 5, 5, 9 gives 3, 2, 1, so another sorting method
// could change how ties are listed.
std::vector<int> ExchangeSortDescending(const std::vector<double>& keys)
{
    const int n = static_cast<int>(keys.size()) - 1;
    std::vector<double> key = keys;
    std::vector<int> item(keys.size(), 0);
    for (int k = 1; k <= n; ++k)
        item[static_cast<size_t>(k)] = k;
    for (int j = 1; j <= n - 1; ++j)
        for (int i = j + 1; i <= n; ++i)
            if (key[static_cast<size_t>(i)] > key[static_cast<size_t>(j)]) {
                std::swap(key[static_cast<size_t>(i)], key[static_cast<size_t>(j)]);
                std::swap(item[static_cast<size_t>(i)], item[static_cast<size_t>(j)]);
            }
    return item;
}

} // namespace cosmodynes
