// The ring layout as pure functions: the worked cases in one table, the
// European placement, the nudges, the tables and the crowded rings.
#include "RingTestSupport.h"

#include "wheels/WheelState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace wheels;
using namespace ring_test;

namespace {

struct PointAt {
    int point;
    double longitude;
    int house = -1;   // -1: the house among the case's cusps
};

struct Expect {
    int point;
    bool placed;
    int slot = -1;
    double angle = 0;
    double radius = -1;   // -1: not checked
};

struct LayoutCase {
    const char* name;
    int S;
    Ring ring;
    bool european;
    double ascendant;
    std::vector<PointAt> points;   // the others have no house (left out)
    std::vector<Expect> expect;
    std::vector<int> order = {};   // expected layout order of the placed points, when given
};

RingInput CaseInput(const LayoutCase& c)
{
    const core::CuspArray cusps = EqualCusps(c.ascendant);
    std::array<double, 17> lon{};
    std::array<int, 17> house{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] = 200.0 + p * 0.001;   // house 0: left out
    for (const PointAt& pa : c.points) {
        lon[static_cast<size_t>(pa.point)] = pa.longitude;
        house[static_cast<size_t>(pa.point)] = pa.house >= 0 ? pa.house : HouseAmong(cusps, pa.longitude);
    }
    RingInput in;
    in.ring = c.ring;
    in.europeanSingle = c.european;
    in.SlotsPerHouse = c.S;
    in.cusps = cusps;
    in.houseSize = HouseSizes(cusps);
    in.longitude = lon;
    in.houseText = HouseText(house);
    return in;
}

const RingEntry* EntryOf(const RingLayout& l, int point)
{
    for (const RingEntry& e : l.entries) {
        if (e.point == point)
            return &e;
    }
    return nullptr;
}

std::vector<LayoutCase> Cases()
{
    std::vector<LayoutCase> v;
    v.push_back({"four slots, 20 degrees into a 30-degree house", 4, Ring::Outer, false, 0, {{1, 20}},
                 {{1, true, 2, 180 + 15}}});
    v.push_back({"three points of proportional slot 4 in five slots", 5, Ring::Outer, false, 0,
                 {{1, 25}, {2, 26}, {3, 27}},
                 {{1, true, 2, 180 + 12}, {2, true, 3, 180 + 18}, {3, true, 4, 180 + 24}}});
    v.push_back({"equal proportional slots: the next free one", 10, Ring::Outer, false, 0, {{1, 5.0}, {2, 5.5}},
                 {{1, true, 1, 183}, {2, true, 2, 186}}});
    v.push_back({"on the cusp and a tenth of an arc-second before it", 10, Ring::Outer, false, 0,
                 {{1, 30.0}, {2, 60.0 - 1.0 / 36000.0, 3}, {3, 90.0 - 0.5 / 36000.0, 4}},
                 {{1, true, 0, 210}, {2, true, 0, 241}, {3, true, 0, 271}}});
    // Seven points in house 1 with four slots: the South Node and point 13
    // are left out, the five others take slots 0 to 4 (the last spills into
    // house 2), and house 2's point, laid out after them, finds its slot 0
    // taken.
    v.push_back({"an overfull house leaves out 12 and 13 and spills", 4, Ring::Outer, false, 0,
                 {{1, 1}, {2, 2}, {12, 3}, {3, 4}, {13, 5}, {4, 6}, {5, 7}, {6, 31}},
                 {{1, true, 0, 180},
                  {2, true, 1, 187.5},
                  {12, false},
                  {3, true, 2, 195},
                  {13, false},
                  {4, true, 3, 202.5},
                  {5, true, 4, 210},
                  {6, true, 1, 217.5}},
                 {1, 2, 3, 4, 5, 6}});
    // House 12 from 345 to 15: its points are laid out last, the one before
    // 0 Aries first.
    v.push_back({"the house across 0 Aries comes last, in zodiacal order", 10, Ring::Outer, false, 15,
                 {{1, 350}, {2, 5}, {3, 20}, {4, 100}},
                 {{1, true, 1, 155}, {2, true, 6, 170}, {3, true, 1, 183}, {4, true, 8, 265}},
                 {3, 4, 1, 2}});
    v.push_back({"the last slot of house 6 stands at 360 and reads sector 25's radius", 10, Ring::Outer, false, 0,
                 {{1, 178}}, {{1, true, 9, 360, 205}}});
    v.push_back({"the inner ring: chart 1's houses, 29 / S degrees a slot", 8, Ring::Inner, false, 0, {{1, 20}},
                 {{1, true, 5, 181 + 5 * 3.625, 135}}});
    v.push_back({"a point without a house is left out", 10, Ring::Outer, false, 0, {{1, 20}, {2, 21, 13}},
                 {{1, true, 6, 198}, {2, false}}});
    // Houses of size 0: every cusp at 100, every point in house 1.
    return v;
}

class RingLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RingLayoutTable, PlacesEachPoint)
{
    const LayoutCase& c = GetParam();
    const RingLayout l = LayOutRing(CaseInput(c));
    for (const Expect& x : c.expect) {
        SCOPED_TRACE(x.point);
        const RingEntry* e = EntryOf(l, x.point);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->placed, x.placed);
        EXPECT_EQ(l.placed[static_cast<size_t>(x.point)], x.placed);
        if (!x.placed) {
            EXPECT_EQ(l.RingAttachAngle[static_cast<size_t>(x.point)], 0.0);
            continue;
        }
        EXPECT_EQ(e->slot, x.slot);
        EXPECT_NEAR(e->GlyphAngle, x.angle, 1e-9);
        if (x.radius >= 0) {
            EXPECT_EQ(e->GlyphRadius, x.radius);
        }
        EXPECT_NEAR(e->attachAngle, e->GlyphAngle + AttachAngleNudge(c.ring, e->GlyphAngle), 1e-12);
    }
    if (!c.order.empty()) {
        std::vector<int> order;
        for (const RingEntry& e : l.entries) {
            if (e.placed)
                order.push_back(e.point);
        }
        EXPECT_EQ(order, c.order);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RingLayoutTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST(RingLayout, SlotAnglesAndAttachOfTheLastHouse6Slot)
{
    // 333 + 9 x 3 = 360: the angle stays 360, the attach angle takes the
    // 330..360 nudge.
    LayoutCase c{"", 10, Ring::Outer, false, 0, {{1, 178}}, {}};
    const RingLayout l = LayOutRing(CaseInput(c));
    const RingEntry* e = EntryOf(l, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_DOUBLE_EQ(e->GlyphAngle, 360.0);
    EXPECT_DOUBLE_EQ(e->attachAngle, 358.0);
    EXPECT_EQ(e->slotEntry, 5 * 10 + 9);
}

TEST(RingLayout, HousesOfSizeZeroGiveSlotZero)
{
    core::CuspArray cusps{};
    cusps.fill(100);
    cusps[0] = 0;
    cusps[13] = 0;
    std::array<double, 17> lon{};
    std::array<int, 17> house{};
    for (int p = 1; p <= 16; ++p) {
        lon[static_cast<size_t>(p)] = 100 + p;
        house[static_cast<size_t>(p)] = p <= 3 ? 1 : 0;
    }
    RingInput in;
    in.SlotsPerHouse = 10;
    in.cusps = cusps;
    in.houseSize = HouseSizes(cusps);
    in.longitude = lon;
    in.houseText = HouseText(house);
    const RingLayout l = LayOutRing(in);
    EXPECT_EQ(EntryOf(l, 1)->slot, 0);
    EXPECT_EQ(EntryOf(l, 2)->slot, 1);
    EXPECT_EQ(EntryOf(l, 3)->slot, 2);
}

TEST(RingLayout, EuropeanPlacement)
{
    // Descendant at 0: a longitude is its own angle. House 8 runs 30..60.
    EuropeanPlacementInput e;
    e.cusps = EqualCusps(180);
    e.slotWidth = 3;
    e.house = 8;
    e.houseCount = 2;
    e.ordinal = 1;
    e.longitude = 50;
    e.cuspOffset = 20;
    // The first point is never too close (p starts at -100): it is kept
    // inside the room its house leaves (limit 60 - 2 x 3) and moved 2 on.
    EXPECT_DOUBLE_EQ(EuropeanColumnAngle(e), 52);
    // One degree past the previous column: the previous column + SlotWidth.
    e.previous = 52;
    e.longitude = 53;
    e.ordinal = 2;
    EXPECT_DOUBLE_EQ(EuropeanColumnAngle(e), 55);
    // A previous column at 359 and a point at 1: d = -358, too close.
    e.previous = 359;
    e.longitude = 1;
    e.house = 7;
    e.ordinal = 1;
    e.cuspOffset = 1;
    EXPECT_DOUBLE_EQ(EuropeanColumnAngle(e), 2);
    // Four degrees past is no longer too close.
    e.previous = 40;
    e.longitude = 44;
    e.house = 8;
    e.houseCount = 1;
    e.cuspOffset = 14;
    EXPECT_DOUBLE_EQ(EuropeanColumnAngle(e), 46);
    // Too close near the top, first in its house and under 2 degrees past
    // its cusp: moved on by 2 - CuspOffset.
    e.previous = 110;
    e.longitude = 111;
    e.cuspOffset = 0.5;
    EXPECT_DOUBLE_EQ(EuropeanColumnAngle(e), 113 + 1.5);
    // Past the limit the column is held at it; small angles before a limit
    // from 332 fold to 0 (+2).
    e.previous = -100;
    e.house = 6;            // 330..360, ends at 0
    e.houseCount = 3;
    e.ordinal = 1;
    e.longitude = 358;
    EXPECT_DOUBLE_EQ(EuropeanColumnAngle(e), 351);
}

TEST(RingLayout, EuropeanRingKeepsOneSlotWidthAndTheExactStepStays)
{
    // Three points one degree apart in house 8: 50 + 2, then exactly +3
    // twice (each too close to the one before).
    const core::CuspArray cusps = EqualCusps(180);
    std::array<double, 17> lon{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] = 200 + p;   // spread over houses 10 and 11
    lon[1] = 50;
    lon[2] = 51;
    lon[3] = 52;
    RingInput in = RingAmong(cusps, lon, 10, Ring::Outer, true);
    const RingLayout l = LayOutRing(in);
    EXPECT_NEAR(EntryOf(l, 1)->GlyphAngle, 52, 1e-9);
    EXPECT_NEAR(EntryOf(l, 2)->GlyphAngle, 55, 1e-9);
    EXPECT_NEAR(EntryOf(l, 3)->GlyphAngle, 58, 1e-9);
    for (const RingEntry& e : l.entries)
        EXPECT_TRUE(e.placed) << e.point;
}

TEST(RingLayout, EuropeanColumnPulledBackByItsLimitMovesOnUntilClear)
{
    // Descendant at 0, house 8 from 30 to 40 holding four points. The second
    // of them is held at its house's limit (40 - 3 x 3 = 31) and moved 2 on,
    // to 33: one degree from the column at 32. It moves on by SlotWidth to
    // 36; the next two are each too close to the one before (+3).
    const std::array<double, 13> houseCusp = {0, 180, 210, 240, 270, 300, 330, 0, 30, 40, 90, 120, 150};
    const core::CuspArray cusps = CuspsFromHouses(houseCusp);
    std::array<double, 17> lon{};
    std::array<int, 17> house{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] = 200 + p * 0.01;   // no house: left out
    const double at[] = {0, 28, 30.5, 37, 38, 39};
    for (int p = 1; p <= 5; ++p) {
        lon[static_cast<size_t>(p)] = at[p];
        house[static_cast<size_t>(p)] = p == 1 ? 7 : 8;
    }
    RingInput in;
    in.europeanSingle = true;
    in.SlotsPerHouse = 10;
    in.cusps = cusps;
    in.houseSize = HouseSizes(cusps);
    in.longitude = lon;
    in.houseText = HouseText(house);
    const RingLayout l = LayOutRing(in);
    const double expected[] = {0, 29, 32, 36, 39, 42};
    for (int p = 1; p <= 5; ++p) {
        ASSERT_TRUE(EntryOf(l, p)->placed) << p;
        EXPECT_NEAR(EntryOf(l, p)->GlyphAngle, expected[p], 1e-9) << p;
    }
}

TEST(RingLayout, AttachNudgesAtTheirBounds)
{
    struct N {
        Ring ring;
        double angle;
        double nudge;
    };
    const N cases[] = {
        {Ring::Outer, 44.9, 0}, {Ring::Outer, 45, -1},  {Ring::Outer, 95, -1},  {Ring::Outer, 95.5, -2},
        {Ring::Outer, 130, -2}, {Ring::Outer, 150, -1}, {Ring::Outer, 160, 0},  {Ring::Outer, 180, 2},
        {Ring::Outer, 211, 3},  {Ring::Outer, 270, 2},  {Ring::Outer, 280, 1},  {Ring::Outer, 281, 0},
        {Ring::Outer, 330, -2}, {Ring::Outer, 360, -2}, {Ring::Outer, 363, 0},  {Ring::Inner, 45, -1},
        {Ring::Inner, 135, -1}, {Ring::Inner, 184, 0},  {Ring::Inner, 185, 3},  {Ring::Inner, 270, 3},
        {Ring::Inner, 300, 0},  {Ring::Inner, 360, -2},
    };
    for (const N& c : cases)
        EXPECT_EQ(AttachAngleNudge(c.ring, c.angle), c.nudge) << c.angle;
}

TEST(RingLayout, TablesAndRadiusLookup)
{
    WheelState w;
    LoadWheelOuterRingTables(w);
    LoadWheelInnerRingTables(w);
    EXPECT_EQ(w.OuterSectorStart[1], 180);
    EXPECT_EQ(w.OuterSectorStart[12], 152);
    EXPECT_EQ(w.InnerSectorStart[7], 5);
    EXPECT_EQ(w.OuterRadiusTable[11], 216);
    EXPECT_EQ(w.InnerRadiusTable[21], 122);
    EXPECT_EQ(w.OuterRadiusTable[25], w.OuterRadiusTable[1]);
    EXPECT_EQ(w.InnerRadiusTable[25], w.InnerRadiusTable[1]);
    // Angles past 360 read the sector of their reduced angle.
    EXPECT_EQ(RingRadiusAt(OuterRingTables(), 360), 205);
    EXPECT_EQ(RingRadiusAt(OuterRingTables(), 380), 206);
    EXPECT_EQ(RingRadiusAt(OuterRingTables(), 419.9), 208);
    EXPECT_EQ(RingRadiusAt(OuterRingTables(), 359.999), 204);
    EXPECT_EQ(RingRadiusAt(InnerRingTables(), 165), 136);
}

TEST(RingLayout, SlotsPerHouseFromTheOptions)
{
    struct S {
        double option;
        Ring ring;
        int count;
    };
    const S cases[] = {
        {10, Ring::Outer, 10}, {8, Ring::Inner, 8},   {2.5, Ring::Outer, 2},  {3.5, Ring::Outer, 4},
        {0.5, Ring::Outer, 10}, {0, Ring::Outer, 10}, {0, Ring::Inner, 8},    {-4, Ring::Inner, 8},
        {1, Ring::Outer, 1},   {16, Ring::Inner, 16}, {16.4, Ring::Outer, 16}, {40, Ring::Outer, 16},
    };
    for (const S& c : cases)
        EXPECT_EQ(RingSlotsPerHouse(c.option, c.ring), c.count) << c.option;
    EXPECT_DOUBLE_EQ(RingSlotWidth(10, Ring::Outer), 3);
    EXPECT_DOUBLE_EQ(RingSlotWidth(8, Ring::Inner), 3.625);
}

TEST(RingLayout, HouseOfPointReadsTheFieldStart)
{
    const QString t = QStringLiteral("10TH HOUSE 1ST HOUSE") + QStringLiteral("---- -----") + QString(10, QLatin1Char(' ')) +
                      QStringLiteral("13TH HOUSE");
    EXPECT_EQ(HouseOfPoint(t, 1), 10);
    EXPECT_EQ(HouseOfPoint(t, 2), 1);
    EXPECT_EQ(HouseOfPoint(t, 3), 0);
    EXPECT_EQ(HouseOfPoint(t, 4), 0);
    EXPECT_EQ(HouseOfPoint(t, 5), 0);
    EXPECT_EQ(HouseOfPoint(t, 6), 0);   // past the text
}

// --- Crowded rings ---

std::set<int> SlotEntries(const RingLayout& l)
{
    std::set<int> s;
    for (const RingEntry& e : l.entries) {
        if (e.placed) {
            EXPECT_TRUE(s.insert(e.slotEntry).second) << "slot shared by point " << e.point;
            EXPECT_GE(e.slotEntry, 0);
            EXPECT_LT(e.slotEntry, 12 * l.SlotsPerHouse);
        }
    }
    return s;
}

TEST(CrowdedRing, SixteenPointsInHouse12)
{
    // Houses from 0 Aries: house 12 runs 330..360; 16 points within 3 degrees.
    const core::CuspArray cusps = EqualCusps(0);
    std::array<double, 17> lon{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] = 330.1 + 0.18 * p;
    const RingLayout l = LayOutRing(RingAmong(cusps, lon, 10));
    ASSERT_EQ(l.entries.size(), 16u);
    std::vector<double> angles;
    std::vector<int> entries;
    for (const RingEntry& e : l.entries) {
        EXPECT_EQ(e.house, 12);
        if (e.point == 12 || e.point == 13) {
            EXPECT_FALSE(e.placed);
            continue;
        }
        ASSERT_TRUE(e.placed) << e.point;
        angles.push_back(e.GlyphAngle);
        entries.push_back(e.slotEntry);
    }
    ASSERT_EQ(angles.size(), 14u);
    for (size_t i = 0; i < 14; ++i)
        EXPECT_NEAR(angles[i], 152 + 3.0 * i, 1e-9) << i;
    EXPECT_EQ(entries, (std::vector<int>{110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 0, 1, 2, 3}));
    SlotEntries(l);
}

TEST(CrowdedRing, AscendantAfterTheSpillTakesTheFirstFreeSlot)
{
    // House 12 runs 70..100 and house 1 starts at the Ascendant, 100; the
    // fifteen other points lie within 3 degrees in house 12 and are laid
    // out before the Ascendant.
    const core::CuspArray cusps = EqualCusps(100);
    std::array<double, 17> lon{};
    double x = 70.1;
    for (int p = 1; p <= 16; ++p) {
        if (p == 14)
            continue;
        lon[static_cast<size_t>(p)] = x;
        x += 0.2;
    }
    lon[14] = 100;
    const RingLayout l = LayOutRing(RingAmong(cusps, lon, 10));
    const RingEntry& last = l.entries.back();
    EXPECT_EQ(last.point, 14);
    ASSERT_TRUE(last.placed);
    EXPECT_EQ(last.house, 1);
    EXPECT_EQ(last.slot, 3);   // house 12 spilled into house 1's slots 0 to 2
    EXPECT_NEAR(last.GlyphAngle, 189, 1e-9);
    EXPECT_FALSE(l.placed[12]);
    EXPECT_FALSE(l.placed[13]);
    SlotEntries(l);
}

TEST(CrowdedRing, SixteenInOneHouseOfAEuropeanWheelWithOneSlot)
{
    const core::CuspArray cusps = EqualCusps(0);
    std::array<double, 17> lon{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] = 40 + 0.1 * p;
    const RingLayout l = LayOutRing(RingAmong(cusps, lon, 1, Ring::Outer, true));
    const std::set<int> used = SlotEntries(l);
    // One slot a house and 30 degrees between columns: at most twelve
    // columns, the rest left out.
    EXPECT_LE(used.size(), 12u);
    EXPECT_GE(used.size(), 6u);
    std::vector<double> a;
    for (const RingEntry& e : l.entries) {
        if (e.placed)
            a.push_back(e.GlyphAngle);
    }
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = i + 1; j < a.size(); ++j) {
            const double d = core::NormalizeDegrees(a[i] - a[j]);
            EXPECT_GE(std::min(d, 360 - d), 30 - 1e-9);
        }
    }
}

TEST(CrowdedRing, DualWheelWithBothRingsWithinFiveDegrees)
{
    const core::CuspArray cusps = EqualCusps(123.4);
    std::array<double, 17> outer{};
    std::array<double, 17> inner{};
    for (int p = 1; p <= 16; ++p) {
        outer[static_cast<size_t>(p)] = 150 + 0.3 * p;   // across the cusp of house 1's neighbour
        inner[static_cast<size_t>(p)] = 151 + 0.25 * p;
    }
    const RingLayout o = LayOutRing(RingAmong(cusps, outer, 10, Ring::Outer));
    const RingLayout i = LayOutRing(RingAmong(cusps, inner, 8, Ring::Inner));
    EXPECT_EQ(o.entries.size(), 16u);
    EXPECT_EQ(i.entries.size(), 16u);
    SlotEntries(o);
    SlotEntries(i);
}

TEST(CrowdedRing, MorePointsThanSlotsLeavesTheRestOut)
{
    // S = 1 and sixteen points over two houses: twelve slots in all.
    const core::CuspArray cusps = EqualCusps(0);
    std::array<double, 17> lon{};
    for (int p = 1; p <= 16; ++p)
        lon[static_cast<size_t>(p)] = p <= 8 ? 5 + p : 35 + p;
    const RingLayout l = LayOutRing(RingAmong(cusps, lon, 1));
    int placed = 0;
    for (const RingEntry& e : l.entries)
        placed += e.placed ? 1 : 0;
    EXPECT_EQ(placed, 12);
    SlotEntries(l);
}

TEST(TestRing, FillsEverySlotWithPointsOneToTenInTurn)
{
    std::vector<double> values = {0.5};   // start 0.5 x 16 + 1 = 9
    int n = 0;
    const UnitRandom rnd = [&] { return n++ == 0 ? 0.5 : 0.25; };
    const std::vector<TestRingColumn> cols = LayOutTestRing(Ring::Outer, 10, rnd);
    ASSERT_EQ(cols.size(), 120u);
    EXPECT_DOUBLE_EQ(cols[0].point, 10);
    EXPECT_DOUBLE_EQ(cols[1].point, 1);
    EXPECT_DOUBLE_EQ(cols[2].point, 2);
    EXPECT_DOUBLE_EQ(cols[0].longitude, 90);
    EXPECT_EQ(cols[0].house, 1);
    EXPECT_DOUBLE_EQ(cols[0].GlyphAngle, 180);
    EXPECT_DOUBLE_EQ(cols[59].GlyphAngle, 0);   // house 6 slot 9: 360 reduced
    EXPECT_EQ(cols[59].GlyphRadius, 205);
    EXPECT_EQ(cols[119].house, 12);
    EXPECT_EQ(cols[119].slot, 9);
    const std::vector<TestRingColumn> inner = LayOutTestRing(Ring::Inner, 8, rnd);
    ASSERT_EQ(inner.size(), 96u);
    EXPECT_DOUBLE_EQ(inner[1].GlyphAngle, 181 + 3.625);
}

} // namespace
