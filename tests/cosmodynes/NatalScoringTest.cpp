// The scoring steps of the natal cosmodynes, one table of cases per step.
#include "CosmoFixtures.h"
#include "core/Ephemeris.h"
#include "cosmodynes/CosmoTables.h"
#include "cosmodynes/NatalScoring.h"

#include <gtest/gtest.h>

using namespace cosmodynes;
using cosmo_test::BlankInput;
using cosmo_test::CuspOrder;
using cosmo_test::HouseField;
using cosmo_test::Place;

namespace {

void SetHouseField(NatalCosmoInput& in, int p, const QString& field)
{
    in.HouseText.replace((p - 1) * 10, 10, field);
}

} // namespace

TEST(CosmoHousePower, SizesAndPositionPower)
{
    struct Case {
        const char* what;
        std::array<double, 12> cusps;   // houses 1 to 12
        double longitude;               // of the Sun
        const char* houseField;         // nullptr: the chart's rule
        int house;
        double size;
        double distance;
        double power;
    };
    const std::array<double, 12> even{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    const Case cases[] = {
        {"on the first cusp", even, 0, nullptr, 1, 30, 0, 15},
        {"halfway through house 1", even, 15, nullptr, 1, 30, 15, 14},
        {"end of house 8 (Single falloff 0.9)", even, 239, nullptr, 8, 30, 29, 10.9f - 0.9f * 29.0 / 30},
        {"house 7 across 0 Aries", {170, 200, 230, 260, 290, 320, 350, 20, 50, 80, 110, 140}, 5, nullptr, 7, 30, 15,
         14.5 - 2 * 0.5},
        {"house 12 from 340 to the Ascendant at 10", {10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340}, 355,
         nullptr, 12, 30, 15, 9.3f - 0.7f * 0.5},
        // The chart counts a planet 0.00001 before a cusp in that cusp's house.
        {"0.00001 before the first cusp", {10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340}, 9.99999,
         nullptr, 1, 30, 0, 15},
        {"just below 360 with the first cusp at 0", even, 359.99999, nullptr, 1, 30, 0, 15},
        // Two equal cusps: house 2 has no arc; its planet keeps the full cusp power.
        {"zero-arc house", {0, 30, 30, 90, 120, 150, 180, 210, 240, 270, 300, 330}, 30, " 2ND HOUSE", 2, 0, 0, 8.5},
        // A house text that holds no house: found from the cusps.
        {"house field of blanks", even, 100, "          ", 4, 30, 10, 14 - 2.0 / 3},
        {"house field 13", even, 100, "13TH HOUSE", 4, 30, 10, 14 - 2.0 / 3},
    };
    for (const Case& c : cases) {
        NatalCosmoInput in = BlankInput();
        in.Cusps = CuspOrder(c.cusps);
        Place(in, 1, c.longitude);
        if (c.houseField)
            SetHouseField(in, 1, QString::fromLatin1(c.houseField));
        EXPECT_EQ(NatalHouseOf(in, 1), c.house) << c.what;
        CosmoState s;
        CalcCuspDistances(in, s);
        CalcHouseSizes(in, s);
        CalcHousePositionPower(in, s);
        EXPECT_DOUBLE_EQ(s.CosmoHouseSize[static_cast<size_t>(c.house)], c.size) << c.what;
        EXPECT_NEAR(s.CosmoCuspDistance[1], c.distance, 1e-9) << c.what;
        EXPECT_NEAR(s.CosmoPositionPower[1], c.power, 1e-9) << c.what;
        for (int p : {11, 12, 13, 14, 15})
            EXPECT_EQ(s.CosmoPositionPower[static_cast<size_t>(p)], 0) << c.what;
    }
}

TEST(CosmoHousePower, HouseGuardFollowsTheChartsRule)
{
    // The same cusps as the chart core's own house test: house 7 runs over 0 Aries.
    core::CuspArray cusps{0, 170, 200, 230, 260, 290, 310, 325, 335, 340, 350, 20, 80, 0};
    struct Case { double longitude; int house; };
    const Case cases[] = {{350.0, 7}, {350.0 - 0.5 / 36000.0, 7}, {349.99, 6}, {10.0, 7},
                          {20.0, 8},  {170.0, 10},                {169.0, 9},  {359.99999, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(core::HouseHolding(c.longitude, cusps), c.house) << c.longitude;
        EXPECT_EQ(GuardedHouse(QStringLiteral("          "), 1, c.longitude, cusps), c.house) << c.longitude;
        EXPECT_EQ(GuardedHouse(QStringLiteral(" 0TH HOUSE"), 1, c.longitude, cusps), c.house) << c.longitude;
        // A field that reads as a house wins over the cusps.
        EXPECT_EQ(GuardedHouse(QStringLiteral("11TH HOUSE"), 1, c.longitude, cusps), 11) << c.longitude;
    }
}

TEST(CosmoAspects, OrbAndStrengthRows)
{
    struct Case { int point; int house; OrbRow orb; OrbRow strength; };
    const Case cases[] = {
        {kSun, 3, {2, 4, 6, 8, 11}, {2, 4, 6, 8, 11}},
        {kMoon, 10, {4, 6, 8, 12, 15}, {4, 6, 8, 12, 15}},
        {kMercury, 1, {3, 5, 7, 10, 12}, {4, 6, 8, 12, 15}},
        {kMercury, 5, {2, 4, 6, 8, 10}, {3, 5, 7, 10, 13}},
        {kVenus, 9, {1, 3, 5, 6, 8}, {1, 3, 5, 6, 8}},
        {kPluto, 11, {2, 4, 6, 8, 10}, {2, 4, 6, 8, 10}},
        {kAscendant, 3, {3, 5, 7, 10, 12}, {3, 5, 7, 10, 12}},
        {kMC, 12, {3, 5, 7, 10, 12}, {3, 5, 7, 10, 12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointOrbRow(c.point, c.house), c.orb) << c.point << " in " << c.house;
        EXPECT_EQ(PointStrengthRow(c.point, c.house), c.strength) << c.point << " in " << c.house;
    }
    // Angular Mercury against a cadent planet: orb 12 from Mercury's plain
    // row, strength 15 from its luminary row; the maxima are taken apart.
    const OrbRow cadent = HouseClassOrbRow(HouseClass::Cadent, false);
    EXPECT_EQ(PairMaximum(PointOrbRow(kMercury, 4), cadent)[kGroupE], 12);
    EXPECT_EQ(PairMaximum(PointStrengthRow(kMercury, 4), cadent)[kGroupE], 15);
    // Cadent Mercury against the angular Moon: both maxima from the Moon.
    EXPECT_EQ(PairMaximum(PointOrbRow(kMercury, 3), PointOrbRow(kMoon, 1))[kGroupE], 15);
    EXPECT_EQ(PairParallelStrength(PointStrengthRow(kMercury, 3), PointStrengthRow(kVenus, 1)), 12);
    EXPECT_EQ(PairParallelStrength(PointStrengthRow(kMercury, 4), PointStrengthRow(kVenus, 1)), 15);
}

TEST(CosmoAspects, SearchFirstWindowThatHoldsWins)
{
    const OrbRow wide{4, 6, 8, 12, 15};
    const OrbRow narrow{1, 3, 5, 6, 8};
    struct Case { double s; OrbRow orbs; int code; double deviation; };
    const Case cases[] = {
        {0, narrow, kConjunct, 0},
        {8, narrow, kConjunct, 8},
        {8.5, narrow, kNoAspect, 0},
        {28, {2, 3, 5, 6, 8}, kSemiSextile, -2},
        {32, {2, 3, 5, 6, 8}, kSemiSextile, 2},
        {42, narrow, kSemiSquare, -3},
        {65, narrow, kSextile, 5},
        {96, narrow, kSquare, 6},
        {130, {1, 3, 5, 10, 8}, kTrine, 10},
        {130, wide, kTrine, 10},           // the trine holds up to 130 whatever the sesqui-square's orb
        {131, {1, 3, 5, 12, 8}, kNoAspect, 0},   // trine refused above 130, sesqui-square from 132
        {131, wide, kSesquiSquare, -4},
        {151, narrow, kQuincunx, 1},
        {172, narrow, kOpposite, -8},
        {180, narrow, kOpposite, 0},
        {171.9, narrow, kNoAspect, 0},
        {19, wide, kNoAspect, 0},
    };
    for (const Case& c : cases) {
        const AspectHit hit = FindCosmoAspect(c.s, c.orbs);
        EXPECT_EQ(hit.code, c.code) << c.s;
        if (c.code != kNoAspect) {
            EXPECT_DOUBLE_EQ(hit.deviation, c.deviation) << c.s;
        }
    }
    EXPECT_EQ(FoldedSeparation(10, 190), 180);
    EXPECT_EQ(FoldedSeparation(350, 10), 20);
}

TEST(CosmoAspects, PowerHarmonyDiscordAndPairCells)
{
    struct Point { int p; double longitude; double declination; };
    struct Case {
        const char* what;
        std::vector<Point> points;
        double park;   // where the other scored points stand: no aspect to the case's points
        int a, b;      // the pair to check, a < b
        double powerA, powerB, harmonyA, discordA, harmonyB, discordB;
        float cellPower, cellNet;
    };
    // Even cusps from 0 Aries: houses 1, 4, 7, 10 angular, 2, 5, 8, 11 succedent.
    const Case cases[] = {
        // Mercury (house 4) conjunct Venus (house 3, cadent), 4 apart: pair orb
        // 12, strength 15 (Mercury's luminary row), p = 11; Venus adds p / 4.
        {"angular Mercury conjunct a cadent planet", {{kMercury, 90, 80}, {kVenus, 86, -50}}, 110, kMercury, kVenus,
         11, 11, 2.75, 0, 2.75, 0, 11, 2.75f},
        // Jupiter (house 4) square Saturn (house 7): strength D 10, 2 from exact,
        // p = 8: discord 8 each, Jupiter +4 harmony, Saturn +4 discord.
        {"Jupiter square Saturn", {{kJupiter, 90, 80}, {kSaturn, 182, -50}}, 110, kJupiter, kSaturn, 8, 8, 4, 12, 4,
         12, 8, -8},
        // Sun (angular luminary, E 15) conjunct Mercury 2 apart: p = 13, no harmony.
        {"Sun conjunct Mercury", {{kSun, 3, 80}, {kMercury, 5, -50}}, 25, kSun, kMercury, 13, 13, 0, 0, 0, 0, 13, 0},
        // 10.0 N against 10.4 S, both cadent (E 8): d = 0.4, q = 0.6 x 8.
        {"contra-parallel", {{kUranus, 65, 10.0}, {kNeptune, 170, -10.4}}, 207, kUranus, kNeptune, 4.8, 4.8, 0, 0, 0,
         0, 4.8f, 0},
        // Venus (house 2, D 8) trine Mars (house 6) 1 off: p = 7; harmony 7
        // each, Venus p / 4 harmony, Mars p / 4 discord.
        {"Venus trine Mars", {{kVenus, 40, 80}, {kMars, 161, -50}}, 17, kVenus, kMars, 7, 7, 8.75, 1.75, 8.75, 1.75, 7,
         7},
        // The Moon (house 7, E 15) exactly opposite the MC: p = 15; the MC
        // starts from 15.
        {"Moon opposite the MC", {{kMoon, 180, 80}, {kMC, 0, -50}}, 20, kMoon, kMC, 15, 30, 0, 15, 0, 15, 15, -15},
    };
    for (const Case& c : cases) {
        NatalCosmoInput in = BlankInput();
        for (int p = 1; p <= 16; ++p)
            Place(in, p, c.park, 85);
        for (const Point& pt : c.points)
            Place(in, pt.p, pt.longitude, pt.declination);
        CosmoState s;
        CalcAspectDynamics(in, s);
        const size_t a = static_cast<size_t>(c.a), b = static_cast<size_t>(c.b);
        EXPECT_NEAR(s.CosmoAspectPower[a], c.powerA, 1e-9) << c.what;
        EXPECT_NEAR(s.CosmoAspectPower[b], c.powerB, 1e-9) << c.what;
        EXPECT_NEAR(s.CosmoHarmony[a], c.harmonyA, 1e-9) << c.what;
        EXPECT_NEAR(s.CosmoDiscord[a], c.discordA, 1e-9) << c.what;
        EXPECT_NEAR(s.CosmoHarmony[b], c.harmonyB, 1e-9) << c.what;
        EXPECT_NEAR(s.CosmoDiscord[b], c.discordB, 1e-9) << c.what;
        EXPECT_FLOAT_EQ(s.CosmoPairMatrix[a][b], c.cellPower) << c.what;
        EXPECT_FLOAT_EQ(s.CosmoPairMatrix[b][a], c.cellNet) << c.what;
        for (int p : {0, 11, 12, 13}) {
            const size_t q = static_cast<size_t>(p);
            EXPECT_EQ(s.CosmoAspectPower[q], 0) << c.what;
            EXPECT_EQ(s.CosmoHarmony[q], 0) << c.what;
            EXPECT_EQ(s.CosmoDiscord[q], 0) << c.what;
            for (size_t r = 0; r < 16; ++r) {
                EXPECT_EQ(s.CosmoPairMatrix[q][r], 0) << c.what;
                EXPECT_EQ(s.CosmoPairMatrix[r][q], 0) << c.what;
            }
        }
        EXPECT_GE(s.CosmoAspectPower[kAscendant], 15) << c.what;
        EXPECT_GE(s.CosmoAspectPower[kMC], 15) << c.what;
    }
}

TEST(CosmoReceptions, BothPlanetsInTheOthersSigns)
{
    struct Placed { int p; double longitude; };
    struct Case {
        const char* what;
        std::vector<Placed> points;
        std::vector<std::pair<int, double>> harmony;   // expected harmony per planet
    };
    const Case cases[] = {
        {"Sun in Taurus, Moon in Leo", {{kSun, 45}, {kMoon, 130}}, {{kSun, 5}, {kMoon, 5}}},
        {"Sun in Taurus, Moon in its own Cancer", {{kSun, 45}, {kMoon, 100}}, {{kSun, 0}, {kMoon, 0}}},
        {"Venus in Capricorn, Mars and Saturn in Libra", {{kVenus, 280}, {kMars, 190}, {kSaturn, 200}},
         {{kVenus, 10}, {kMars, 5}, {kSaturn, 5}}},
        {"Saturn and Uranus in Aquarius", {{kSaturn, 305}, {kUranus, 310}}, {{kSaturn, 5}, {kUranus, 5}}},
        {"Sun at 30.0 is in Taurus", {{kSun, 30.0}, {kMoon, 130}}, {{kSun, 5}, {kMoon, 5}}},
        {"Sun at 29.99 is in Aries", {{kSun, 29.99}, {kMoon, 130}}, {{kSun, 0}, {kMoon, 0}}},
        // A longitude outside 0 to 360 stands in no sign (395 is not Taurus).
        {"no sign past 360", {{kSun, 395}, {kMoon, 130}}, {{kSun, 0}, {kMoon, 0}}},
    };
    for (const Case& c : cases) {
        NatalCosmoInput in = BlankInput();
        // The others stand in Sagittarius or Gemini, signs of no reception among them:
        // planets parked at 75 (Gemini) and 255 (Sagittarius) pair-wise give none.
        for (int p = 1; p <= 10; ++p)
            Place(in, p, p % 2 ? 75 : 255);
        for (const Placed& pt : c.points)
            Place(in, pt.p, pt.longitude);
        CosmoState s;
        ApplyMutualReceptions(in, s);
        for (const auto& [p, h] : c.harmony)
            EXPECT_EQ(s.CosmoHarmony[static_cast<size_t>(p)], h) << c.what << " point " << p;
        for (int p = 11; p <= 15; ++p)
            EXPECT_EQ(s.CosmoHarmony[static_cast<size_t>(p)], 0) << c.what;
    }
    EXPECT_EQ(ReceptionSigns(kSun), (std::vector<int>{5, 1}));
    EXPECT_EQ(ReceptionSigns(kMercury), (std::vector<int>{3, 6, 11}));
    EXPECT_EQ(ReceptionSigns(kMoon), (std::vector<int>{4, 2}));
}

TEST(CosmoDignities, OneAdjustmentPerPlanet)
{
    struct Case { int p; double longitude; double harmony; double discord; };
    const Case cases[] = {
        {kSun, 120.0, 2, 0},   {kSun, 119.99, 0, 0},  {kMercury, 160, 2, 0}, {kMercury, 310, 3, 0},
        {kMercury, 130, 0, 3}, {kSaturn, 310, 2, 0},  {kUranus, 310, 2, 0},  {kPluto, 10, 1, 0},
        {kPluto, 190, 0, 1},   {kMoon, 45, 3, 0},     {kMars, 100, 0, 3},    {kJupiter, 290, 0, 3},
        // The 359.99 row (Pisces)
        {kMoon, 359.99, 1, 0}, {kVenus, 359.99, 3, 0}, {kJupiter, 359.99, 2, 0}, {kNeptune, 359.99, 2, 0},
        {kMercury, 359.99, 0, 2}, {kSaturn, 359.99, 0, 1}, {kSun, 359.99, 0, 0}, {kMars, 359.99, 0, 0},
        {kUranus, 359.99, 0, 0}, {kPluto, 359.99, 0, 0},
    };
    for (const Case& c : cases) {
        NatalCosmoInput in = BlankInput();
        Place(in, c.p, c.longitude);
        // The others in Gemini or Sagittarius hold whatever they hold; only c.p is checked.
        CosmoState s;
        ApplySignDignities(in, s);
        EXPECT_EQ(s.CosmoHarmony[static_cast<size_t>(c.p)], c.harmony) << c.p << " at " << c.longitude;
        EXPECT_EQ(s.CosmoDiscord[static_cast<size_t>(c.p)], c.discord) << c.p << " at " << c.longitude;
        for (int p = 11; p <= 15; ++p) {
            EXPECT_EQ(s.CosmoHarmony[static_cast<size_t>(p)], 0);
            EXPECT_EQ(s.CosmoDiscord[static_cast<size_t>(p)], 0);
        }
    }
    // Every row: detriments opposite rulerships, fall opposite exaltation,
    // minor discord opposite minor harmony.
    auto opposite = [](int s) { return s + 6 > 12 ? s - 6 : s + 6; };
    for (int p = 1; p <= 10; ++p) {
        const SignDignities& d = SignDignityTable()[static_cast<size_t>(p)];
        EXPECT_EQ(d.fall, opposite(d.exaltation)) << p;
        EXPECT_EQ(d.minorDiscord, opposite(d.minorHarmony)) << p;
        for (int k = 0; k < 2; ++k) {
            if (d.detriment[k] == 0)
                continue;
            EXPECT_TRUE(d.detriment[k] == opposite(d.rulership[0]) || d.detriment[k] == opposite(d.rulership[1])) << p;
        }
    }
}

TEST(CosmoSigns, RulerPartsByCuspCount)
{
    struct Case { int cusps; double factor; };
    const Case factors[] = {{0, 0.25}, {1, 0.5}, {2, 1}, {3, 2}, {4, 4}, {5, 8}, {6, 16}};
    for (const Case& c : factors)
        EXPECT_EQ(CuspCountFactor(c.cusps), c.factor) << c.cusps;

    PointScores power{};
    power[kMars] = 20;
    power[kPluto] = 10;
    power[kSaturn] = 8;
    power[kUranus] = 4;
    power[kVenus] = 12;
    EXPECT_EQ(SignRulerValue(power, 8), 15);   // Scorpio: (Pluto + Mars) / 2
    EXPECT_EQ(SignRulerValue(power, 11), 6);   // Aquarius: (Uranus + Saturn) / 2
    EXPECT_EQ(SignRulerValue(power, 10), 8);   // Capricorn: Saturn
    EXPECT_EQ(SignRulerValue(power, 13), 0);

    // Scorpio with one cusp and Venus in it: 30 / 2 x 1/2 + 12 = 19.5;
    // intercepted and empty: 30 / 2 x 1/4 = 3.75.
    struct SignCase { const char* what; std::array<double, 12> cusps; double venus; double scorpio; int count; };
    const SignCase signs[] = {
        {"one cusp, Venus in it", {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, 215, 19.5, 1},
        {"intercepted, empty", {0, 25, 50, 90, 120, 150, 180, 205, 250, 270, 300, 330}, 100, 3.75, 0},
        // Scorpio holds cusps 8, 9, 10, 11 (high latitude): four times the ruler value.
        {"four cusps", {0, 60, 90, 110, 160, 170, 180, 212, 218, 224, 229, 350}, 100, 60, 4},
    };
    for (const SignCase& c : signs) {
        NatalCosmoInput in = BlankInput();
        in.Cusps = CuspOrder(c.cusps);
        for (int p = 1; p <= 16; ++p)
            Place(in, p, 100);   // Cancer
        Place(in, kVenus, c.venus);
        CosmoState s;
        s.CosmoTotalPower = power;
        CountCuspsPerSign(in, s);
        int total = 0;
        for (int k = 1; k <= 12; ++k)
            total += s.CosmoSignCuspCount[static_cast<size_t>(k)];
        EXPECT_EQ(total, 12) << c.what;
        EXPECT_EQ(s.CosmoSignCuspCount[8], c.count) << c.what;
        CalcSignTotals(in, s);
        EXPECT_DOUBLE_EQ(s.CosmoSignPower[8], c.scorpio) << c.what;
    }
}

TEST(CosmoHouses, CuspSignsInterceptionsAndOccupants)
{
    PointScores power{};
    power[kMars] = 20;
    power[kVenus] = 12;
    power[kUranus] = 4;
    power[kSaturn] = 8;
    power[kNeptune] = 6;
    power[kJupiter] = 10;
    power[kMoon] = 1;
    power[kAscendant] = 30;
    power[kMC] = 50;
    struct Case { const char* what; std::array<double, 12> cusps; int house; double expected; };
    const Case cases[] = {
        // Aries on cusp 1, Gemini on cusp 2: Taurus intercepted: 20 / 2 + 12 / 4 + the Ascendant's 30.
        {"Taurus intercepted in house 1", {10, 65, 90, 120, 150, 180, 190, 245, 270, 300, 330, 0}, 1, 10 + 3 + 30},
        // Aquarius on cusp 11, Aries on cusp 12: Pisces intercepted across the
        // end of the zodiac: (4 + 8) / 2 / 2 + (6 + 10) / 2 / 4.
        {"Pisces intercepted in house 11", {20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 305, 5}, 11, 3 + 2},
        // Capricorn on cusp 12, Pisces on cusp 1: Aquarius intercepted in house 12.
        {"Aquarius intercepted in house 12", {335, 30, 60, 90, 120, 150, 155, 210, 240, 270, 300, 280}, 12, 8 / 2.0 + 6 / 4.0},
        // Cusp and next cusp in one sign: half the sign's ruler value only.
        {"same sign", {0, 10, 60, 90, 120, 150, 180, 190, 240, 270, 300, 330}, 1, 20 / 2.0 + 30},
        // House 10 holds the MC.
        {"the MC in house 10", {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, 10, 8 / 2.0 + 50},
    };
    for (const Case& c : cases) {
        NatalCosmoInput in = BlankInput();
        in.Cusps = CuspOrder(c.cusps);
        for (int p = 1; p <= 16; ++p)
            SetHouseField(in, p, HouseField(p <= 10 ? 5 : 1));   // planets in house 5, out of the way
        CosmoState s;
        s.CosmoTotalPower = power;
        CalcHouseTotals(in, s);
        EXPECT_DOUBLE_EQ(s.CosmoHousePower[static_cast<size_t>(c.house)], c.expected) << c.what;
    }
    // Planets count in the house their field gives: Venus in house 9.
    NatalCosmoInput in = BlankInput();
    for (int p = 1; p <= 16; ++p)
        SetHouseField(in, p, HouseField(5));
    SetHouseField(in, kVenus, HouseField(9));
    CosmoState s;
    s.CosmoTotalPower = power;
    s.CosmoHarmony[kVenus] = 3;
    s.CosmoDiscord[kVenus] = 4;
    CalcHouseTotals(in, s);
    // Even cusps: house 9 starts in Sagittarius (Jupiter 10 / 2), plus Venus.
    EXPECT_DOUBLE_EQ(s.CosmoHousePower[9], 5 + 12);
    EXPECT_DOUBLE_EQ(s.CosmoHouseHarmony[9], 3);
    EXPECT_DOUBLE_EQ(s.CosmoHouseDiscord[9], 4);
}

TEST(CosmoRanking, ExchangeSortOrderOfEqualKeys)
{
    struct Case { std::vector<double> keys; std::vector<int> order; };
    const Case cases[] = {
        {{0, 1, 1, 2}, {0, 3, 2, 1}},            // a, b, c with keys 1, 1, 2: c, b, a
        {{0, 5, 4, 3}, {0, 1, 2, 3}},
        {{0, 2, 2, 2}, {0, 1, 2, 3}},
        {{0, -1, 0, 0, 3}, {0, 4, 3, 2, 1}},   // the two zeros change places as well
        {{0, 26, 35, 26, 1}, {0, 2, 1, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExchangeSortDescending(c.keys), c.order);
}
