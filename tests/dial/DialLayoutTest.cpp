/*
 * Checks how the dial's layout turns positions within 90 degrees into slots, angles and radii on a
 * ring of twelve houses, with no two glyphs of one pass in the same slot. MakeRing builds the
 * input from a list of positions and evenly spaced cusps. The same input can go to two passes:
 * DialPlaceRingGlyphs takes entries 1 to 47, DialPlaceNumberedGlyphs those from 48 on, each with
 * its own slot table. The tables and slot widths are pinned first, then single placements with
 * worked results, then bad, crowded and random input. The last test covers the separate layout
 * that fills every slot with randomly drawn entries.
 */
#include "dial/DialLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

using dial::DialRing;

// Houses are 7.5 degrees wide and house 1 starts at 22.5, so the dial's zero falls on a cusp:
// house 10 gives 22.5 + 67.5 = 90, which wraps to 0. House 12 starts at 15.
double PseudoCusp(int house)
{
    return std::fmod(22.5 + 7.5 * (house - 1), 90.0);
}

int PseudoHouseOf(double position)
{
    // Adding 90 keeps the argument of fmod positive for positions below 22.5, since fmod keeps the
    // sign of its first argument. Position 0 gives 67.5, and 67.5 / 7.5 = 9 makes it house 10.
    double off = std::fmod(position - 22.5 + 90.0, 90.0);
    // The cap keeps the result within 1 to 12 even if the division rounds up to 12.
    return std::min(12, static_cast<int>(off / 7.5) + 1);
}

// A ring with the pseudo-cusps: positions of entries 1..n, each in the
// pseudo-house it lies in unless a house is given.
dial::DialRingInput MakeRing(const std::vector<double>& positions, int S, DialRing ring = DialRing::Outer,
                         const std::vector<int>& houses = {})
{
    dial::DialRingInput in;
    in.ring = ring;
    in.SlotsPerHouse = S;
    in.count = static_cast<int>(positions.size());
    // Entries count from 1, so element 0 is a filler and entry n stands at index n.
    in.positions.assign(1, 0.0);
    for (size_t i = 0; i < positions.size(); ++i) {
        in.positions.push_back(positions[i]);
        const int h = i < houses.size() ? houses[i] : PseudoHouseOf(positions[i]);
        // The house text has one field of ten characters per entry, so entry n's house begins at
        // character 10(n - 1). Without the padding the fields of later entries would shift.
        in.houseText += QString::number(h).leftJustified(10);
    }
    for (int h = 1; h <= 12; ++h) {
        // Cusps and house sizes are stored by cusp element, not by house number; both lines must
        // use the same mapping, or a house would be paired with another's size.
        in.cusps[static_cast<size_t>(dial::DialCuspElementOfHouse(h))] = PseudoCusp(h);
        in.houseSize[static_cast<size_t>(dial::DialCuspElementOfHouse(h))] = 7.5;
    }
    return in;
}

// The result points into the layout passed in, so that layout must outlive it. An entry that was
// not placed gives nullptr.
const dial::DialPlacement* Find(const dial::DialPassLayout& l, int entry)
{
    for (const auto& p : l.placements)
        if (p.entry == entry)
            return &p;
    return nullptr;
}

TEST(DialRingTables, HoldTheDialsValues)
{
    const auto& o = dial::DialOuterRingTables();
    const auto& in = dial::DialInnerRingTables();
    // Element 0 is unused, and houses 1 to 12 follow. The starts are not exact multiples of 30
    // apart: on the outer ring house 10 starts at 92 and house 11 at 120, so they cannot be
    // replaced by a formula.
    const std::array<int, 13> outerStart{0, 181, 211, 241, 270, 301, 331, 2, 31, 61, 92, 120, 151};
    const std::array<int, 13> innerStart{0, 181, 211, 241, 271, 302, 333, 3, 33, 63, 92, 123, 153};
    EXPECT_EQ(o.SectorStart, outerStart);
    EXPECT_EQ(in.SectorStart, innerStart);
    const std::array<int, 26> outerRadius{0,   206, 206, 206, 207, 208, 209, 210, 211, 212, 213, 213, 213,
                                          212, 210, 208, 206, 205, 203, 203, 203, 202, 203, 204, 206, 206};
    const std::array<int, 26> innerRadius{0,   129, 130, 130, 131, 132, 133, 133, 134, 135, 136, 137, 136,
                                          136, 134, 132, 129, 129, 127, 127, 126, 126, 127, 128, 129, 129};
    EXPECT_EQ(o.RadiusTable, outerRadius);
    EXPECT_EQ(in.RadiusTable, innerRadius);
    // Sector n covers 15(n - 1) up to 15n; exactly 360 reads element 25.
    EXPECT_EQ(dial::DialRadiusAt(o, 191), 212);
    EXPECT_EQ(dial::DialRadiusAt(o, 14.999), 206);
    EXPECT_EQ(dial::DialRadiusAt(o, 314.9), 202);
    EXPECT_EQ(dial::DialRadiusAt(o, 360), 206);
    // A negative angle and NaN must still yield a radius from the table. Elements 1, 24 and 25 all
    // hold 129 here, so these checks do not tell which of them was read.
    EXPECT_EQ(dial::DialRadiusAt(in, -15), 129);
    EXPECT_EQ(dial::DialRadiusAt(in, std::nan("")), 129);
}

TEST(DialRingTables, SlotsPerHouseIsAtLeastOne)
{
    // Halves round to the even number: 6.5 gives 6 and 7.5 gives 8. What rounds below 1, and NaN,
    // becomes 1, and huge options stop at the maximum.
    struct Case {
        double option;
        int S;
    } cases[] = {{6, 6}, {6.5, 6}, {7.5, 8}, {0.4, 1}, {0, 1}, {-3, 1}, {1e12, dial::kDialMaxSlotsPerHouse},
                 {std::nan(""), 1}};
    for (const auto& c : cases)
        EXPECT_EQ(dial::DialSlotsPerHouse(c.option), c.S) << c.option;
    EXPECT_DOUBLE_EQ(dial::DialSlotWidth(6, DialRing::Outer), 5.0);
    // An inner house spans 29 degrees against 30 on the outer ring. The quotient is taken in float
    // and then widened; a division in double would differ by more than this comparison allows.
    EXPECT_DOUBLE_EQ(dial::DialSlotWidth(7, DialRing::Inner), static_cast<double>(29.0f / 7.0f));
    EXPECT_DOUBLE_EQ(dial::DialSlotWidth(0, DialRing::Outer), 30.0);
}

TEST(DialRingLayout, PlacesBodiesInTheirSlots)
{
    struct Case {
        const char* what;
        std::vector<double> positions;
        std::vector<int> houses;
        DialRing ring;
        std::vector<int> slotNumbers;       // by entry
        std::vector<double> angles;   // by entry
    } cases[] = {
        {"25.0 in house 1", {25.0}, {}, DialRing::Outer, {2}, {191}},
        {"23.0 and 23.1 share slot 0", {23.1, 23.0}, {}, DialRing::Outer, {1, 0}, {186, 181}},
        {"pull-back", {29.9, 29.95, 29.99}, {}, DialRing::Outer, {3, 4, 5}, {196, 201, 206}},
        {"on a cusp", {30.0}, {}, DialRing::Outer, {0}, {211}},
        {"just below a cusp, counted in the next house", {30.0 - 1.0 / 72000.0}, {2}, DialRing::Outer, {0}, {211}},
        {"inner ring", {25.0}, {}, DialRing::Inner, {2}, {181 + 2 * static_cast<double>(29.0f / 6.0f)}},
        {"house 10 from dial 0", {0.0, 89.99}, {}, DialRing::Outer, {0, 5}, {92, 86}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto l = dial::DialPlaceRingGlyphs(MakeRing(c.positions, 6, c.ring, c.houses));
        ASSERT_EQ(l.placements.size(), c.positions.size());
        for (size_t e = 1; e <= c.positions.size(); ++e) {
            const auto* p = Find(l, static_cast<int>(e));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->slot, c.slotNumbers[e - 1]) << "entry " << e;
            EXPECT_NEAR(p->GlyphAngle, c.angles[e - 1], 1e-4) << "entry " << e;
            // The radius belongs to the angle of the slot finally taken, not to the body's own
            // position.
            EXPECT_EQ(p->GlyphRadius, dial::DialRadiusAt(dial::DialTablesOf(c.ring), p->GlyphAngle));
        }
    }
    const auto l = dial::DialPlaceRingGlyphs(MakeRing({25.0}, 6));
    EXPECT_EQ(l.placements[0].GlyphRadius, 212);
    const auto inner = dial::DialPlaceRingGlyphs(MakeRing({25.0}, 6, DialRing::Inner));
    EXPECT_EQ(inner.placements[0].GlyphRadius, 136);
}

TEST(DialRingLayout, DrawsInAscendingOrderAndEqualPositionsByTheExchangeSort)
{
    // Sorted largest first by exchange: 10, 23, 23 -> entries 2, 3, 1; the
    // walk from the end places entry 1, then 3, then 2.
    const auto sorted = dial::DialLoadRingBodies({0, 10, 23, 23}, 3);
    EXPECT_EQ(sorted.SortPoint, (std::vector<int>{0, 2, 3, 1}));
    // The equal entries 1 and 2 are not exchanged, so the walk goes 3, 2, 1. Entry 2 takes slot 0
    // first, and entry 1 finds it taken and moves on to slot 1.
    const auto l = dial::DialPlaceRingGlyphs(MakeRing({23.0, 23.0, 10.0}, 6));
    ASSERT_EQ(l.placements.size(), 3u);
    EXPECT_EQ(l.placements[0].entry, 3);
    EXPECT_EQ(Find(l, 2)->slot, 0);
    EXPECT_EQ(Find(l, 1)->slot, 1);
    EXPECT_EQ(l.placements[1].LoopJ, 2);
}

TEST(DialRingLayout, SecondPassTakesEntriesFrom48OnWithItsOwnSlots)
{
    std::vector<double> positions(49, 25.0);
    auto first = dial::DialPlaceRingGlyphs(MakeRing(positions, 6));
    auto second = dial::DialPlaceNumberedGlyphs(MakeRing(positions, 6));
    // Of 49 entries only 48 and 49 are left for the second pass.
    ASSERT_EQ(second.placements.size(), 2u);
    EXPECT_EQ(second.placements[0].slot, 2);   // its own table: slot 2 is free there
    EXPECT_GE(second.placements[0].entry, 48);
    // Every entry of the first pass is drawn, however full its house:
    // entries 12 and 13 of a long list are bodies like any other.
    EXPECT_EQ(first.placements.size(), 47u);
    std::set<int> drawn;
    for (const auto& p : first.placements)
        drawn.insert(p.entry);
    EXPECT_TRUE(drawn.count(12) && drawn.count(13));
    // Fewer than 48 entries: the second pass places nothing.
    EXPECT_TRUE(dial::DialPlaceNumberedGlyphs(MakeRing({25.0, 40.0}, 6)).placements.empty());
}

TEST(DialRingLayout, BadInputNeverOverlapsOrReadsOutside)
{
    // No house in the text, a zero house size, an empty list, a count past
    // the positions.
    auto in = MakeRing({25.0, 26.0}, 6);
    // Entry 1's field holds no number and entry 2's holds 13, outside 1 to 12. Both must be
    // reported in noHouse instead of being placed.
    in.houseText = "xx        " + QString("13");
    auto l = dial::DialPlaceRingGlyphs(in);
    EXPECT_TRUE(l.placements.empty());
    EXPECT_EQ(l.noHouse.size(), 2u);
    in = MakeRing({25.0}, 6);
    // With a size of zero the offset cannot be scaled to a slot, so the body goes to the first
    // slot of its house.
    in.houseSize.fill(0);
    EXPECT_EQ(dial::DialPlaceRingGlyphs(in).placements.at(0).slot, 0);
    EXPECT_TRUE(dial::DialPlaceRingGlyphs(MakeRing({}, 6)).placements.empty());
    in = MakeRing({25.0}, 6);
    in.count = 500;
    EXPECT_EQ(dial::DialPlaceRingGlyphs(in).placements.size(), 1u);
    in.SlotsPerHouse = 0;
    EXPECT_EQ(dial::DialPlaceRingGlyphs(in).SlotsPerHouse, 1);
}

// The crowded ring: every entry of a 49-entry list in one pseudo-house.
TEST(DialRingLayout, CrowdedHouseEndsWithDistinctSlots)
{
    std::mt19937 gen(2404);
    for (int house : {1, 12, 10})
        for (double option : {6.0, 1.0, 0.4})
            for (DialRing ring : {DialRing::Outer, DialRing::Inner}) {
                SCOPED_TRACE(testing::Message() << "house " << house << " option " << option);
                // The upper end stays just short of 7.5 so that no draw reaches the next cusp.
                std::uniform_real_distribution<double> inHouse(PseudoCusp(house), PseudoCusp(house) + 7.4999);
                std::vector<double> positions;
                for (int e = 1; e <= 49; ++e)
                    positions.push_back(inHouse(gen));
                const auto in = MakeRing(positions, dial::DialSlotsPerHouse(option), ring);
                for (bool firstPass : {true, false}) {
                    const auto l = firstPass ? dial::DialPlaceRingGlyphs(in) : dial::DialPlaceNumberedGlyphs(in);
                    std::set<int> slotNumbers, entries;
                    std::set<long> angles;
                    for (const auto& p : l.placements) {
                        EXPECT_TRUE(slotNumbers.insert(p.slotEntry).second) << "slot " << p.slotEntry;
                        EXPECT_TRUE(entries.insert(p.entry).second);
                        EXPECT_GE(p.slotEntry, 0);
                        EXPECT_LT(p.slotEntry, 12 * l.SlotsPerHouse);
                        // At these widths distinct slots must also give distinct angles. The
                        // closest outer starts are 28 degrees apart, while the last slot lies 25
                        // degrees into a house with six slots and 22.5 with four. Angles are
                        // compared in thousandths of a degree, with 360 folded onto 0.
                        if (ring == DialRing::Outer && (l.SlotWidth == 5.0 || l.SlotWidth == 7.5)) {
                            EXPECT_TRUE(angles.insert(std::lround(p.GlyphAngle * 1000) % 360000).second)
                                << p.GlyphAngle;
                        }
                    }
                    const size_t expected = firstPass ? 47 : 2;
                    EXPECT_EQ(l.placements.size(), expected);
                    if (firstPass) {
                        // Options 1.0 and 0.4 ask for one slot per house, only 12 in all. The
                        // layout must raise the number and report the raised value; 47 bodies need
                        // at least 4 per house.
                        EXPECT_LE(47, 12 * l.SlotsPerHouse);
                    }
                }
            }
}

// Random lists of any length anywhere: the layout always ends, every body
// with a house gets a distinct slot.
TEST(DialRingLayout, SeededRandomListsKeepSlotsDistinct)
{
    std::mt19937 gen(24);
    std::uniform_real_distribution<double> anywhere(0.0, 90.0);
    std::uniform_int_distribution<int> length(0, 120), slotNumbers(-2, 20);
    for (int round = 0; round < 300; ++round) {
        std::vector<double> positions(static_cast<size_t>(length(gen)));
        for (double& p : positions)
            p = anywhere(gen);
        const int S = dial::DialSlotsPerHouse(slotNumbers(gen));
        const auto in = MakeRing(positions, S, round % 2 ? DialRing::Inner : DialRing::Outer);
        const auto a = dial::DialPlaceRingGlyphs(in);
        const auto b = dial::DialPlaceNumberedGlyphs(in);
        for (const auto* l : {&a, &b}) {
            // The set starts empty for each pass, because both passes may use the same slot
            // numbers.
            std::set<int> taken;
            for (const auto& p : l->placements) {
                ASSERT_TRUE(taken.insert(p.slotEntry).second);
                ASSERT_GE(p.GlyphAngle, 0.0);
                ASSERT_LT(p.GlyphAngle, 360.0);
            }
        }
        // Every position drawn here has a house, so the two passes together must place the whole
        // list, whatever its length and slot option.
        EXPECT_EQ(a.placements.size() + b.placements.size(), positions.size());
    }
}

TEST(DialTestLayout, FillsEverySlotWithEntriesInsideTheList)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The lambda refers to the local generator and distribution, so every call below continues one
    // seeded sequence.
    dial::DialRandom rnd = [&] { return unit(gen); };
    struct Case {
        int listCount;
        bool numbered;
    } cases[] = {{48, true}, {60, true}, {47, false}, {5, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listCount);
        const auto cols = dial::DialPlaceTestRingGlyphs(DialRing::Outer, 6, 16, c.listCount, 48, rnd);
        ASSERT_EQ(cols.size(), 72u);
        // Entries are drawn from the first 16 of the list, or from the whole list if it is
        // shorter: with 5 entries, 1 to 5.
        const int P = std::min(16, c.listCount);
        for (size_t i = 0; i < cols.size(); ++i) {
            const auto& col = cols[i];
            // Columns come house by house with six slots each, so index 13 is house 3, slot 1.
            EXPECT_EQ(col.house, static_cast<int>(i / 6) + 1);
            EXPECT_EQ(col.slot, static_cast<int>(i % 6));
            // The drawn entry is kept as a fraction, and it is its rounded value that must lie
            // within the list.
            const double rounded = std::nearbyint(col.entry);
            EXPECT_GE(rounded, 1);
            EXPECT_LE(rounded, P);
            EXPECT_DOUBLE_EQ(col.GlyphAngle,
                             std::fmod(dial::DialOuterRingTables().SectorStart[static_cast<size_t>(col.house)] +
                                           col.slot * 5.0,
                                       360.0));
            if (c.numbered) {
                EXPECT_GE(col.numberedEntry, 48);
                EXPECT_LE(col.numberedEntry, c.listCount);
            } else {
                // A list that ends before entry 48 has no numbered entries, which 0 marks.
                EXPECT_EQ(col.numberedEntry, 0);
            }
        }
    }
    EXPECT_TRUE(dial::DialPlaceTestRingGlyphs(DialRing::Outer, 6, 16, 0, 48, rnd).empty());

    // The numbered entry of each slot is drawn from all the numbered
    // entries: with 50 entries it is 48, 49 or 50, each of them somewhere.
    std::set<int> seen;
    for (const auto& col : dial::DialPlaceTestRingGlyphs(DialRing::Outer, 6, 16, 50, 48, rnd))
        seen.insert(col.numberedEntry);
    EXPECT_EQ(seen, (std::set<int>{48, 49, 50}));
}

} // namespace
