#pragma once
// The constant tables the natal and the dual cosmodynes score by: the
// house-class orb table with each point's orb and strength rows, the
// aspect search, the sign dignities, the sign rulers and the reception
// signs; and the house guard that turns a house text field into a house.
#include "core/CoreState.h"
#include "cosmodynes/CosmoState.h"

#include <QString>
#include <array>
#include <vector>

namespace cosmodynes {

enum ChartPointNumber {
    kSun = 1, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto, kMoon,
    kNorthNode, kSouthNode, kPartOfFortune, kAscendant, kMC,
};

// The points the aspect step takes, in their order: planets 1 to 10, the
// Ascendant and the MC.
constexpr std::array<int, 12> kScoredPoints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15};

// ---- House-class orb table ----

// Aspect groups: A semi-sextile and quincunx, B semi-square and
// sesqui-square, C sextile, D square and trine, E conjunct and opposite.
enum AspectGroup { kGroupA = 0, kGroupB, kGroupC, kGroupD, kGroupE };
using OrbRow = std::array<int, 5>;   // whole degrees per group A to E

enum class HouseClass { Cadent, Succedent, Angular };
// Angular 1, 4, 7, 10; succedent 2, 5, 8, 11; cadent the others.
HouseClass HouseClassOf(int house);

// The table's rows: cadent, succedent, angular, then the luminary rows.
OrbRow HouseClassOrbRow(HouseClass cls, bool luminary);
// A point's rows by its natal house. The Sun and the Moon take the
// luminary row of their class for both; Mercury the plain row for its orb
// and the luminary row for its strength; the Ascendant and the MC the
// angular row whatever the house.
OrbRow PointOrbRow(int point, int house);
OrbRow PointStrengthRow(int point, int house);
// The larger entry of each group, taken group by group.
OrbRow PairMaximum(const OrbRow& a, const OrbRow& b);
// A pair's parallel strength: the larger group E strength.
int PairParallelStrength(const OrbRow& strengthA, const OrbRow& strengthB);

// Aspect codes as the program numbers them.
enum AspectCodeNumber {
    kNoAspect = 1, kConjunct = 2, kSextile = 3, kSquare = 4, kTrine = 5, kOpposite = 6,
    kSemiSextile = 8, kSemiSquare = 9, kSesquiSquare = 10, kQuincunx = 11,
};

struct AspectHit {
    int code = kNoAspect;   // kNoAspect when no window holds
    int group = -1;
    double deviation = 0;   // separation minus the aspect's angle
};
// The aspect of a separation folded to 0..180 under the pair's orbs. The
// windows are tried in the order conjunct, semi-sextile, semi-square,
// sextile, square, trine (only up to 130), sesqui-square (only above 130),
// quincunx, opposite; every bound is inclusive and the first that holds wins.
AspectHit FindCosmoAspect(double separation, const OrbRow& pairOrb);
// |a - b| folded to 0..180 (180 stays 180).
double FoldedSeparation(double a, double b);

// ---- Sign dignities, rulers and receptions ----

struct SignDignities {
    std::array<int, 2> rulership;   // 0 where the planet has one sign
    std::array<int, 2> detriment;
    int exaltation;
    int fall;
    int minorHarmony;
    int minorDiscord;
};
// Planets 1 to 10 (element 0 empty).
const std::array<SignDignities, 11>& SignDignityTable();
// The ruler or rulers of signs 1 to 12; the second is 0 for a single ruler.
const std::array<std::array<int, 2>, 13>& SignRulers();
// X(r) of a sign's single ruler, the mean of the two rulers' values for
// Scorpio, Aquarius and Pisces; 0 for a sign outside 1 to 12.
double SignRulerValue(const PointScores& X, int sign);
// A planet's rulership signs with its exaltation sign (Sun: Leo, Aries);
// none for a number outside 1 to 10. The lists are made once.
const std::vector<int>& ReceptionSigns(int planet);
// Int(L / 30) + 1 with no folding: a longitude outside 0 to 360 gives a
// number outside 1 to 12, that is no sign.
int RawSignOf(double longitude);

// ---- Houses of the chart points ----

// The house of a point from its 10-character field of a house text: Val
// of the field's first two characters. A field that does not read as a
// whole number from 1 to 12 is replaced by the house the chart's rule
// finds from the cusps (cusp order); 0 when even that finds none.
int GuardedHouse(const QString& houseText, int point, double longitude, const core::CuspArray& cusps);

// The cusps in house order (element h = cusp of house h) from cusps in
// cusp order (element 1 the MC's): houses 10, 11, 12 from elements 1, 2,
// 3, houses 1 to 9 from elements 4 to 12.
core::CuspArray HouseOrderFromCuspOrder(const core::CuspArray& cusps);

// The order of items 1 to n after the exchange sort by keys (keys[k] for
// item k, element 0 unused): for j from 1 to n - 1, for i from j + 1 to n,
// entries i and j change places when key i is strictly greater. Returns
// the item numbers in sorted order (element 0 unused).
std::vector<int> ExchangeSortDescending(const std::vector<double>& keys);

} // namespace cosmodynes
