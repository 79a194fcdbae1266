// A seeded property test of the ring layout over many random rings: slot
// counts 1 to 16, both styles, both rings, points bunched in random houses,
// uneven and empty houses, house texts that sometimes disagree with the
// cusps. Run once by hand under -fsanitize=address,undefined as well.
#include "RingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

using namespace wheels;
using namespace ring_test;

namespace {

struct RandomRing {
    RingInput input;
    bool american = true;
};

RandomRing MakeRing(std::mt19937& g, int S, Ring ring, bool european)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // Cusps: uneven houses, now and then one of size 0.
    std::array<double, 13> weight{};
    double total = 0;
    for (int h = 1; h <= 12; ++h) {
        weight[static_cast<size_t>(h)] = u(g) < 0.05 ? 0.0 : 0.3 + 1.7 * u(g);
        total += weight[static_cast<size_t>(h)];
    }
    std::array<double, 13> houseCusp{};
    double at = 360 * u(g);
    for (int h = 1; h <= 12; ++h) {
        houseCusp[static_cast<size_t>(h)] = core::NormalizeDegrees(at);
        at += 360 * weight[static_cast<size_t>(h)] / total;
    }
    const core::CuspArray cusps = CuspsFromHouses(houseCusp);

    // Points bunched round one to four centres.
    const int centres = 1 + static_cast<int>(u(g) * 4);
    std::vector<double> centre;
    for (int i = 0; i < centres; ++i)
        centre.push_back(360 * u(g));
    const double spread = u(g) < 0.5 ? 3 : 10 * u(g);
    std::array<double, 17> lon{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] =
            core::NormalizeDegrees(centre[static_cast<size_t>(u(g) * centres)] + spread * u(g));

    RandomRing r;
    r.input = RingAmong(cusps, lon, S, ring, european);
    if (u(g) < 0.1) {   // a house text that does not follow the cusps
        std::array<int, 17> house{};
        const int bunch = 1 + static_cast<int>(u(g) * 12);
        for (int p = 1; p <= 16; ++p)
            house[static_cast<size_t>(p)] = u(g) < 0.7 ? bunch : static_cast<int>(u(g) * 14);
        r.input.houseText = HouseText(house);
    }
    r.american = !european;
    return r;
}

double CircleDistance(double a, double b)
{
    const double d = core::NormalizeDegrees(a - b);
    return d > 180 ? 360 - d : d;
}

void CheckRing(const RandomRing& r, bool checkSpacing)
{
    const RingInput& in = r.input;
    const RingLayout l = LayOutRing(in);
    const int S = l.SlotsPerHouse;
    ASSERT_EQ(S, in.SlotsPerHouse);
    ASSERT_EQ(l.entries.size(), 16u);
    ASSERT_EQ(l.SlotTaken.size(), static_cast<size_t>(12 * S));
    const RingTables& t = in.ring == Ring::Outer ? OuterRingTables() : InnerRingTables();
    std::set<int> points;
    std::set<int> usedSlots;
    std::vector<double> angles;
    int taken = 0;
    for (int v : l.SlotTaken)
        taken += v;
    for (const RingEntry& e : l.entries) {
        ASSERT_TRUE(points.insert(e.point).second);
        ASSERT_EQ(l.placed[static_cast<size_t>(e.point)], e.placed);
        if (!e.placed)
            continue;
        ASSERT_GE(e.house, 1);
        ASSERT_LE(e.house, 12);
        ASSERT_GE(e.slot, 0);
        ASSERT_GE(e.slotEntry, 0);
        ASSERT_LT(e.slotEntry, 12 * S);
        ASSERT_EQ(e.slotEntry, ((e.house - 1) * S + e.slot) % (12 * S));
        ASSERT_TRUE(usedSlots.insert(e.slotEntry).second) << "two columns in one slot";
        ASSERT_TRUE(std::isfinite(e.GlyphAngle));
        ASSERT_EQ(e.GlyphRadius, RingRadiusAt(t, e.GlyphAngle));
        ASSERT_GE(e.GlyphRadius, in.ring == Ring::Outer ? 200 : 122);
        ASSERT_LE(e.GlyphRadius, in.ring == Ring::Outer ? 216 : 138);
        if (r.american) {
            ASSERT_NEAR(e.GlyphAngle, t.SectorStart[static_cast<size_t>(e.house)] + e.slot * l.SlotWidth, 1e-9);
        } else {
            ASSERT_GE(e.GlyphAngle, 0);
            ASSERT_LT(e.GlyphAngle, 360);
        }
        angles.push_back(e.GlyphAngle);
    }
    ASSERT_EQ(static_cast<size_t>(taken), usedSlots.size());
    if (!checkSpacing)
        return;
    const double least = r.american ? 0.5 : l.SlotWidth - 1e-9;
    for (size_t i = 0; i < angles.size(); ++i) {
        for (size_t j = i + 1; j < angles.size(); ++j)
            ASSERT_GE(CircleDistance(angles[i], angles[j]), least) << angles[i] << " " << angles[j];
    }
}

TEST(RingLayoutProperty, AnyRingEndsStaysInItsTablesAndNeverSharesASlot)
{
    std::mt19937 g(20261216);
    std::uniform_int_distribution<int> slotCount(1, 16);
    for (int i = 0; i < 20000; ++i) {
        const Ring ring = (i % 3 == 2) ? Ring::Inner : Ring::Outer;
        const bool european = ring == Ring::Outer && (i % 2 == 1);
        const RandomRing r = MakeRing(g, slotCount(g), ring, european);
        SCOPED_TRACE(i);
        // The European spacing holds for every slot count.
        CheckRing(r, european);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RingLayoutProperty, ShippedSlotCountsKeepColumnsApart)
{
    // With 10 outer and 8 inner slots American columns stand at least half a
    // degree apart, European ones at least one slot width.
    std::mt19937 g(1959);
    for (int i = 0; i < 20000; ++i) {
        const Ring ring = (i % 3 == 2) ? Ring::Inner : Ring::Outer;
        const bool european = ring == Ring::Outer && (i % 2 == 1);
        const RandomRing r = MakeRing(g, ring == Ring::Outer ? 10 : 8, ring, european);
        SCOPED_TRACE(i);
        CheckRing(r, true);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace
