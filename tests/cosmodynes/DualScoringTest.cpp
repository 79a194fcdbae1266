// The dual cosmodynes' scoring pass, its mutual receptions and ranks.
#include "CosmoFixtures.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "cosmodynes/CosmoTables.h"
#include "cosmodynes/DualListing.h"
#include "cosmodynes/DualScoring.h"

#include <gtest/gtest.h>

#include <map>

using namespace cosmodynes;
using cosmo_test::BlankInput;
using cosmo_test::HouseField;

namespace {

void Set(NatalCosmoInput& chart, int p, double longitude, double declination, int house)
{
    chart.Longitude[static_cast<size_t>(p)] = longitude;
    chart.Declination[static_cast<size_t>(p)] = declination;
    chart.HouseText.replace((p - 1) * 10, 10, HouseField(house));
}

// Two charts whose points all stand in Virgo (no reception can arise
// there) in house 6, chart 1 at declination 60 and chart 2 at 0, so that a
// pair under test at moderate declinations forms no parallel with the rest.
DualCosmoInput QuietCharts()
{
    DualCosmoInput in;
    in.chart1 = BlankInput();
    in.chart2 = BlankInput();
    for (int p = 1; p <= 16; ++p) {
        Set(in.chart1, p, 165, 60, 6);
        Set(in.chart2, p, 165, 0, 6);
    }
    core::CoreState tables;
    core::FillNameTables(tables, 0);
    in.AspectNamesText = tables.AspectNamesText;
    in.chart1.NatalName = QStringLiteral("Fixture One");
    in.DiurnalDateText = QStringLiteral("03/24/2011");
    return in;
}

// Every report of the pass, by pair.
struct Recorder {
    std::map<std::pair<int, int>, DualPairResult> aspects, parallels, pairs;
    std::vector<int> pointEnds;
    DualScoringHooks Hooks()
    {
        DualScoringHooks h;
        h.aspect = [this](const DualPairResult& r) { aspects[{r.i, r.j}] = r; };
        h.parallel = [this](const DualPairResult& r) { parallels[{r.i, r.j}] = r; };
        h.pair = [this](const DualPairResult& r) { pairs[{r.i, r.j}] = r; };
        h.pointEnd = [this](int i) { pointEnds.push_back(i); };
        return h;
    }
};

} // namespace

TEST(DualCosmoScoring, PairsInTheirOrder)
{
    const auto pairs = DualPairs();
    ASSERT_EQ(pairs.size(), 112u);
    EXPECT_EQ(pairs.front(), std::make_pair(1, 1));
    EXPECT_EQ(pairs[10], std::make_pair(1, 14));
    EXPECT_EQ(pairs.back(), std::make_pair(14, 14));
    for (auto [i, j] : pairs)
        EXPECT_FALSE(i >= 7 && i <= 9 && j >= 7 && j <= 9) << i << " " << j;

    // The end of each chart-1 point is reported once, in order.
    Recorder rec;
    CosmoState s;
    ScoreDualCosmodynes(QuietCharts(), s, rec.Hooks());
    EXPECT_EQ(rec.pointEnds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14}));
}

TEST(DualCosmoScoring, AspectsParallelsAndTheirBookings)
{
    struct Case {
        const char* what;
        int i;
        double iLon, iDec;
        int iHouse;
        int j;
        double jLon, jDec;
        int jHouse;
        double option;
        bool scored;
        int code;           // 1: no aspect
        double deviation, p, net;
        double q, parallelNet;   // q 0: no parallel
    };
    const Case cases[] = {
        {"Uranus against Neptune is not scored", 7, 10, 30, 1, 8, 10, 30, 1, 0, false, 1, 0, 0, 0, 0, 0},
        {"Pluto against Pluto is not scored", 9, 10, 30, 1, 9, 10, 30, 1, 0, false, 1, 0, 0, 0, 0, 0},
        // Sun angular luminary E 15 against Uranus angular E 12: orb 15, strength 15.
        {"Uranus against the Sun is scored", 7, 10, 30, 1, 1, 10, 45, 1, 0, true, 2, 0, 15, 0, 0, 0},
        // Cadent luminaries: E strength 11; 11 - 0.5; no table row, no modifier.
        {"Sun-Sun conjunction 0.5 apart, cadent", 1, 10, 30, 3, 1, 10.5, 45, 3, 0, true, 2, 0.5, 10.5, 0, 0, 0},
        {"Sun-Moon opposition, option 0", 1, 10, 30, 1, 10, 190, 45, 7, 0, true, 6, 0, 15, 0, 0, 0},
        {"Sun-Moon opposition, option 1: discord p", 1, 10, 30, 1, 10, 190, 45, 7, 1, true, 6, 0, 15, -15, 0, 0},
        {"Sun-Moon opposition, option 2: harmony p/2", 1, 10, 30, 1, 10, 190, 45, 7, 2, true, 6, 0, 15, 7.5, 0, 0},
        // Cadent plain E 8: Mars rule p, Saturn p/2, Mars p/4.
        {"Mars-Saturn opposition, option 2", 4, 10, 30, 3, 6, 190, 45, 9, 2, true, 6, 0, 8, -14, 0, 0},
        {"Saturn-Saturn opposition, option 2", 6, 10, 30, 3, 6, 190, 45, 9, 2, true, 6, 0, 8, -4, 0, 0},
        {"Venus-Jupiter opposition, option 2", 3, 10, 30, 3, 5, 190, 45, 9, 2, true, 6, 0, 8, 14, 0, 0},
        {"Saturn-Venus opposition, option 2: Saturn rule", 6, 10, 30, 3, 3, 190, 45, 9, 2, true, 6, 0, 8, -10, 0, 0},
        {"Mars-Venus opposition, option 2: no Mars rule", 4, 10, 30, 3, 3, 190, 45, 9, 2, true, 6, 0, 8, 0, 0, 0},
        {"Venus-Pluto conjunction, option 1: p/4", 3, 10, 30, 3, 9, 10, 45, 3, 1, true, 2, 0, 8, 2, 0, 0},
        {"Venus-Pluto conjunction, option 0: nothing", 3, 10, 30, 3, 9, 10, 45, 3, 0, true, 2, 0, 8, 0, 0, 0},
        {"Venus-Pluto conjunction, option 2: nothing", 3, 10, 30, 3, 9, 10, 45, 3, 2, true, 2, 0, 8, 0, 0, 0},
        // Cadent plain D 6.
        {"Venus-Pluto trine, option 0: 1.25p", 9, 10, 30, 3, 3, 130, 45, 3, 0, true, 5, 0, 6, 7.5, 0, 0},
        {"Venus-Pluto trine, option 1: 1.25p", 9, 10, 30, 3, 3, 130, 45, 3, 1, true, 5, 0, 6, 7.5, 0, 0},
        {"Jupiter-Jupiter conjunction: no harmony", 5, 10, 30, 3, 5, 10, 45, 3, 0, true, 2, 0, 8, 0, 0, 0},
        {"Jupiter-Jupiter trine: 1.5p", 5, 10, 30, 3, 5, 130, 45, 3, 0, true, 5, 0, 6, 9, 0, 0},
        // Conjunct and parallel: the parallel gets no Jupiter amount either.
        {"Jupiter-Jupiter conjunct and parallel", 5, 10, 20, 3, 5, 10, -20, 3, 0, true, 2, 0, 8, 0, 8, 0},
        {"Saturn-Saturn conjunct and parallel", 6, 10, 20, 3, 6, 10, 20, 3, 0, true, 2, 0, 8, 0, 8, 0},
        {"Saturn-Saturn trine: Saturn amounts on both", 6, 10, 20, 3, 6, 130, 20, 3, 0, true, 5, 0, 6, 3, 8, -4},
        // No aspect at 105 degrees; angular luminaries' parallel strength 15.
        {"parallel alone, 20.3 N against 20.1 S", 1, 10, 20.3, 1, 1, 115, -20.1, 1, 0, true, 1, 0, 0, 0, 12, 0},
        {"Venus-Uranus parallel: no Venus amount", 3, 10, 20, 3, 7, 115, 20, 3, 0, true, 1, 0, 0, 0, 8, 0},
        {"Venus-Mars parallel: q/4 and -q/4", 3, 10, 20, 3, 4, 115, 20, 3, 0, true, 1, 0, 0, 0, 8, 0},
        {"Mars-Jupiter parallel: q/2 - q/4", 4, 10, 20, 3, 5, 115, 20, 3, 0, true, 1, 0, 0, 0, 8, 2},
        // Cadent Mercury's E orb 8 alone would miss 14: pair orb and strength 15.
        {"cadent Mercury against angular Moon", 2, 10, 30, 3, 10, 24, 45, 1, 0, true, 2, 14, 1, 0, 0, 0},
        {"opposition exact at 180", 1, 0, 30, 3, 2, 180, 45, 3, 0, true, 6, 0, 11, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DualCosmoInput in = QuietCharts();
        in.OppositionRule = c.option;
        Set(in.chart1, c.i, c.iLon, c.iDec, c.iHouse);
        Set(in.chart2, c.j, c.jLon, c.jDec, c.jHouse);
        Recorder rec;
        CosmoState s;
        ScoreDualCosmodynes(in, s, rec.Hooks());
        const std::pair<int, int> key{c.i, c.j};
        const float cellPower = s.CosmoDualPairPower[static_cast<size_t>(c.i)][static_cast<size_t>(c.j)];
        const float cellNet = s.CosmoDualPairHarmony[static_cast<size_t>(c.i)][static_cast<size_t>(c.j)];
        if (!c.scored) {
            EXPECT_EQ(rec.aspects.count(key), 0u);
            EXPECT_EQ(rec.parallels.count(key), 0u);
            EXPECT_EQ(rec.pairs.count(key), 0u);
            EXPECT_EQ(cellPower, 0.0f);
            continue;
        }
        ASSERT_EQ(rec.pairs.count(key), 1u);
        const DualPairResult& r = rec.pairs.at(key);
        EXPECT_EQ(r.code, c.code);
        EXPECT_DOUBLE_EQ(r.deviation, c.deviation);
        EXPECT_DOUBLE_EQ(r.p, c.p);
        EXPECT_NEAR(r.q, c.q, 1e-9);
        EXPECT_NEAR(r.runningPower, c.p + c.q, 1e-9);
        EXPECT_NEAR(r.runningNet, c.net + c.parallelNet, 1e-9);
        EXPECT_NEAR(r.parallelNet, c.parallelNet, 1e-9);
        EXPECT_EQ(rec.aspects.count(key), c.code != 1 ? 1u : 0u);
        EXPECT_EQ(rec.parallels.count(key), c.q != 0 ? 1u : 0u);
        if (c.code != 1) {   // the aspect line sees what the aspect alone booked
            EXPECT_DOUBLE_EQ(rec.aspects.at(key).runningNet, c.net);
        }
        EXPECT_NEAR(cellPower, c.p + c.q, 1e-5);
        EXPECT_NEAR(cellNet, c.net + c.parallelNet, 1e-5);   // no reception in these charts
    }
}

TEST(DualCosmoScoring, PointSumsBookBothChartsHarmonyAndDiscordApart)
{
    // One Saturn-Jupiter square (cadent plain D 6): discord 6 + 3, harmony 3.
    // Chart 1's other points at 200, chart 2's at 40: 160 apart, no aspect;
    // Saturn at 145 is 105 from 40 and Jupiter at 55 is 145 from 200, no aspect.
    DualCosmoInput in = QuietCharts();
    for (int p = 1; p <= 16; ++p) {
        in.chart1.Longitude[static_cast<size_t>(p)] = 200;
        in.chart2.Longitude[static_cast<size_t>(p)] = 40;
    }
    Set(in.chart1, 6, 145, 30, 3);
    Set(in.chart2, 5, 55, 45, 3);
    CosmoState s;
    Recorder rec;
    ScoreDualCosmodynes(in, s, rec.Hooks());
    ASSERT_EQ(rec.pairs.size(), 1u) << "the fixture must hold one scoring pair only";
    EXPECT_DOUBLE_EQ(s.CosmoAspectPower[6], 6);
    EXPECT_DOUBLE_EQ(s.CosmoChart2Power[5], 6);
    EXPECT_DOUBLE_EQ(s.CosmoHarmony[6], 3);
    EXPECT_DOUBLE_EQ(s.CosmoDiscord[6], 9);
    EXPECT_DOUBLE_EQ(s.CosmoChart2Harmony[5], 3);
    EXPECT_DOUBLE_EQ(s.CosmoChart2Discord[5], 9);
    EXPECT_FLOAT_EQ(s.CosmoDualPairPower[6][5], 6);
    EXPECT_FLOAT_EQ(s.CosmoDualPairHarmony[6][5], -6);
    EXPECT_FLOAT_EQ(s.CosmoDualPairPower[5][6], 0);   // the other order is another pair
    // Points outside the eleven stay 0.
    for (int k : {0, 11, 12, 13, 15}) {
        EXPECT_EQ(s.CosmoAspectPower[static_cast<size_t>(k)], 0);
        EXPECT_EQ(s.CosmoChart2Power[static_cast<size_t>(k)], 0);
    }
}

TEST(DualCosmoScoring, ReceptionAddsHarmonyButNotToTheRunningNet)
{
    // Natal Venus in Capricorn (Saturn's sign), transiting Saturn in Libra
    // (Venus's): 285 against 195 is a square, cadent plain D 6.
    DualCosmoInput in = QuietCharts();
    Set(in.chart1, 3, 285, 30, 3);
    Set(in.chart2, 6, 195, 45, 3);
    CosmoState s;
    Recorder rec;
    ScoreDualCosmodynes(in, s, rec.Hooks());
    ASSERT_EQ(s.ReceptionLast, 0);
    EXPECT_EQ(s.ReceptionFound[3][6], 1);
    EXPECT_EQ(s.ReceptionLines.value(0), QStringLiteral("  VENUS     SATURN    "));
    const DualPairResult& r = rec.pairs.at({3, 6});
    // Square 6 discord, Venus +1.5, Saturn -3: the reception is not in it.
    EXPECT_DOUBLE_EQ(r.runningNet, -6 + 1.5 - 3);
    EXPECT_FLOAT_EQ(s.CosmoDualPairHarmony[3][6], -7.5f + 5);
    EXPECT_FLOAT_EQ(s.CosmoDualPairPower[3][6], 6);

    // Every point's net is its pairs' running nets plus 5 per reception:
    // chart-1 Venus and chart-2 Saturn carry the 5, nobody else does.
    std::array<double, 16> net1{}, net2{};
    for (const auto& [key, pair] : rec.pairs) {
        net1[static_cast<size_t>(key.first)] += pair.runningNet;
        net2[static_cast<size_t>(key.second)] += pair.runningNet;
    }
    for (int k : kDualPoints) {
        SCOPED_TRACE(k);
        const size_t x = static_cast<size_t>(k);
        EXPECT_NEAR(s.CosmoHarmony[x] - s.CosmoDiscord[x], net1[x] + (k == 3 ? 5 : 0), 1e-9);
        EXPECT_NEAR(s.CosmoChart2Harmony[x] - s.CosmoChart2Discord[x], net2[x] + (k == 6 ? 5 : 0), 1e-9);
    }
}

TEST(DualCosmoReceptions, FoundMarksAndLines)
{
    struct Case {
        const char* what;
        int i;
        double iLon;
        int j;
        double jLon;
        bool reception;
    };
    const Case cases[] = {
        {"Sun in Cancer, Moon in Leo", 1, 95, 10, 125, true},
        {"Sun in Taurus, Moon in Aries (exaltations)", 1, 45, 10, 15, true},
        {"Sun in Cancer, Moon in Aries (rulership and exaltation)", 1, 95, 10, 15, true},
        {"Moon in Leo, Sun in Cancer", 10, 125, 1, 95, true},
        {"Saturn and Uranus both in Aquarius", 6, 315, 7, 315, true},
        {"Saturn in Aquarius, Saturn in Capricorn: same planet", 6, 315, 6, 285, false},
        {"Sun at 29.999 (Aries), Mars in Leo", 1, 29.999, 4, 125, true},
        {"Sun at 30.0 (Taurus), Mars in Leo", 1, 30.0, 4, 125, false},
        {"a longitude past 360 is no sign", 1, 395, 10, 125, false},
    };
    core::CoreState tables;
    core::FillNameTables(tables, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DualCosmoInput in = QuietCharts();
        in.chart1.Longitude[static_cast<size_t>(c.i)] = c.iLon;
        in.chart2.Longitude[static_cast<size_t>(c.j)] = c.jLon;
        CosmoState s;
        FindMutualReceptions(in, s);
        EXPECT_EQ(s.ReceptionLast, c.reception ? 0 : -1);
        EXPECT_EQ(s.ReceptionFound[static_cast<size_t>(c.i)][static_cast<size_t>(c.j)], c.reception ? 1 : 0);
        if (c.reception) {
            EXPECT_EQ(s.ReceptionLines.value(0),
                      QStringLiteral("  ") + core::TableField(tables.PlanetNamesText, c.i, 10)
                          + core::TableField(tables.PlanetNamesText, c.j, 10));
        }
    }

    // The line, and a second call that keeps nothing of the first.
    DualCosmoInput in = QuietCharts();
    in.chart1.Longitude[1] = 95;
    in.chart2.Longitude[10] = 125;
    CosmoState s;
    FindMutualReceptions(in, s);
    ASSERT_EQ(s.ReceptionLast, 0);
    EXPECT_EQ(s.ReceptionLines.value(0), QStringLiteral("  SUN       MOON      "));
    EXPECT_EQ(s.ReceptionFound[1][10], 1);
    FindMutualReceptions(QuietCharts(), s);
    EXPECT_EQ(s.ReceptionLast, -1);
    EXPECT_TRUE(s.ReceptionLines.isEmpty());
    for (const auto& row : s.ReceptionFound)
        for (double v : row)
            EXPECT_EQ(v, 0);
}

TEST(DualCosmoReceptions, MoreThanTwentyOneAreAllKept)
{
    // Chart 1: Sun in Scorpio; Mercury, Saturn and Uranus in Pisces; Venus,
    // Jupiter and Neptune in Aquarius; Mars and the Moon in Leo; Pluto in
    // Aries. Chart 2 the same but the Moon in Aries. 15 degrees into each.
    const double scorpio = 225, pisces = 345, aquarius = 315, leo = 135, aries = 15;
    const std::array<double, 11> one{0, scorpio, pisces, aquarius, leo, aquarius, pisces, pisces, aquarius, aries, leo};
    DualCosmoInput in = QuietCharts();
    for (int p = 1; p <= 10; ++p) {
        in.chart1.Longitude[static_cast<size_t>(p)] = one[static_cast<size_t>(p)];
        in.chart2.Longitude[static_cast<size_t>(p)] = one[static_cast<size_t>(p)];
    }
    in.chart2.Longitude[10] = aries;
    CosmoState s;
    ScoreDualCosmodynes(in, s);
    ASSERT_EQ(s.ReceptionLast, 23);
    ASSERT_EQ(s.ReceptionLines.size(), 24);
    EXPECT_EQ(s.ReceptionLines.last(), QStringLiteral("  PLUTO     MARS      "));
    double found = 0;
    for (const auto& row : s.ReceptionFound)
        for (double v : row)
            found += v;
    EXPECT_EQ(found, 24);
}

TEST(DualCosmoRanks, TiesShareARankAndSkipTheNext)
{
    EXPECT_EQ(DualRanks({9, 7, 7, 5}), (std::vector<int>{1, 2, 2, 4}));
    EXPECT_EQ(DualRanks({5, 7, 9, 7}), (std::vector<int>{4, 2, 1, 2}));
    EXPECT_EQ(DualRanks({0, 0, 0}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(DualRanks({-1.5, 2}), (std::vector<int>{2, 1}));
}
