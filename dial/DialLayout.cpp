/*
 * Works out where each column of a dial ring stands: a slot in its pseudo-house, then a screen
 * angle and a starting radius. One placing routine serves both passes; it sorts the ring's
 * positions, counts the bodies per house, then walks them in ascending position and marks the
 * slots they take. Both the counts and the sort order must be ready before that walk, because each
 * body leaves room for those still to come in its house. The test layout bypasses all this and
 * fills every slot with random entries. The ring tables are constant, and the results are returned
 * by value.
 */
#include "dial/DialLayout.h"

#include "core/AngleMath.h"
#include "core/NumberReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dial {

namespace {

DialRingTables MakeTables(const std::array<int, 13>& start, const std::array<int, 26>& radius)
{
    DialRingTables t;
    t.SectorStart = start;
    t.RadiusTable = radius;
    return t;
}

bool IsFirstPassEntry(int entry, int secondPassStart)
{
    return entry < secondPassStart;
}

std::array<double, 13> CountPass(const DialSortedBodies& bodies, const QString& houseText, int secondPassStart,
                                 bool firstPass)
{
    // Entries without a valid house are left out, so the sum of the counts is the number of bodies
    // that will need a slot.
    std::array<double, 13> count{};
    for (size_t i = 1; i < bodies.SortPoint.size(); ++i) {
        const int e = bodies.SortPoint[i];
        if (IsFirstPassEntry(e, secondPassStart) != firstPass)
            continue;
        const int h = DialHouseOfEntry(houseText, e);
        if (h >= 1)
            count[static_cast<size_t>(h)] += 1;
    }
    return count;
}

// The proportional slot: Fix(S x offset / size), offset the position past
// the cusp in 0..360 (just under 360 counts as on the cusp).
int ProportionalSlot(double position, double cusp, double size, int S)
{
    // With cusp 30, position 33, size 7.5 and S 6, the offset is 3 and 6 x 3 / 7.5 = 2.4 gives
    // slot 2.
    double offset = core::NormalizeDegrees(position - cusp);
    // A rounding error just below the cusp would otherwise read as almost a full turn and send the
    // body to the end of its house instead of the start.
    if (offset >= 360.0 - 1.0 / 36000.0 && offset <= 360.0 + 1.0 / 36000.0)
        offset = 0;
    // Written as a negated comparison so that a size that is not a number is refused along with
    // zero and negative ones.
    if (!(size > 0) || !std::isfinite(offset))
        return 0;
    const double slot = std::trunc(S * offset / size);
    // A body always lies inside its house; a bad house text can say
    // otherwise, and the pull-back brings any large value back below S.
    return static_cast<int>(std::clamp(slot, 0.0, 48.0 * S));
}

DialPassLayout PlacePass(const DialRingInput& in, bool firstPass)
{
    DialPassLayout out;
    const DialRingTables& tables = DialTablesOf(in.ring);
    // The size is cast to int before 1 is taken off, so an empty vector gives -1 and then 0 rather
    // than a huge unsigned value.
    const int count = std::max(0, std::min<int>(in.count, static_cast<int>(in.positions.size()) - 1));
    out.bodies = DialLoadRingBodies(in.positions, count);
    out.HouseBodyCount = firstPass
                             ? DialCountRingBodiesPerHouse(out.bodies, in.houseText, in.secondPassStart)
                             : DialCountNumberedBodiesPerHouse(out.bodies, in.houseText, in.secondPassStart);
    double total = 0;
    for (int h = 1; h <= 12; ++h)
        total += out.HouseBodyCount[static_cast<size_t>(h)];

    // For example, 80 bodies at S = 6 exceed the 72 slots, so S becomes ceil(80 / 12) = 7, which
    // gives 84.
    int S = std::clamp(in.SlotsPerHouse, 1, kDialMaxSlotsPerHouse);
    // A pass that would not fit into the ring's slots gets the smallest S
    // that holds it.
    S = std::max(S, static_cast<int>(std::ceil(total / 12.0)));
    out.SlotsPerHouse = S;
    out.SlotWidth = DialSlotWidth(S, in.ring);
    const int ringSlots = 12 * S;
    // The table belongs to this call, so the two passes don't see each other's slots and a
    // numbered glyph may share an angle with a first-pass one.
    out.SlotTaken.assign(static_cast<size_t>(ringSlots), 0);
    // At S = 6, slot 6 of house 12 is (66 + 6) mod 72 = 0, the first slot of house 1. The slot
    // must not be negative, or the index would fall outside the table.
    auto slotEntry = [&](int h, int slot) { return ((h - 1) * S + slot) % ringSlots; };

    int layoutHouse = 0;
    int ordinal = 1;
    // The buffers are sorted largest first, so running backwards gives ascending positions.
    for (int i = count; i >= 1; --i) {
        const int e = out.bodies.SortPoint[static_cast<size_t>(i)];
        if (IsFirstPassEntry(e, in.secondPassStart) != firstPass)
            continue;
        const double p = out.bodies.SortKey[static_cast<size_t>(i)];
        const int previous = layoutHouse;
        const int h = DialHouseOfEntry(in.houseText, e);
        layoutHouse = h;
        if (h < 1) {
            out.noHouse.push_back(e);
            continue;
        }
        const int n = static_cast<int>(out.HouseBodyCount[static_cast<size_t>(h)]);
        if (h != previous)
            ordinal = 1;
        // Cusps and sizes are indexed by cusp element, while the counts and sector starts are
        // indexed by house.
        const int element = DialCuspElementOfHouse(h);
        int slot = ProportionalSlot(p, in.cusps[static_cast<size_t>(element)],
                                    in.houseSize[static_cast<size_t>(element)], S);
        const int k = ordinal;
        // Body k of n must leave n - k slots after it, so its last allowed slot is S - n + k - 1.
        // With S = 6, n = 3, k = 1 and slot 5, the limit is 3 and the body moves back to 3. If the
        // proportional slot is already taken, the search starts at S - n instead.
        if (slot >= S - n + k) {
            const int trial = slot - (n - k);
            if (trial < 0)
                slot = S - n;
            else if (out.SlotTaken[static_cast<size_t>(slotEntry(h, slot))] == 0)
                slot = S - (n - k) - 1;
            else
                slot = S - n;
            // A house with more bodies than slots makes S - n negative; its surplus then spills
            // forward from slot 0.
            if (slot < 0)
                slot = 0;
        }
        // Next free slot, at most one turn of the ring (there is always one:
        // the pass holds no more bodies than slots).
        for (int step = 0; step < ringSlots && out.SlotTaken[static_cast<size_t>(slotEntry(h, slot))] != 0; ++step)
            ++slot;
        const int taken = slotEntry(h, slot);
        out.SlotTaken[static_cast<size_t>(taken)] = 1;

        DialPlacement pl;
        pl.LoopJ = i;
        pl.entry = e;
        pl.position = p;
        pl.house = h;
        pl.slot = slot;
        pl.slotEntry = taken;
        // The unwrapped slot is used, so a spill continues from its own house's start: outer house
        // 3, slot 7 at S = 6 gives 241 + 35 = 276.
        pl.GlyphAngle = core::NormalizeDegrees(tables.SectorStart[static_cast<size_t>(h)] + slot * out.SlotWidth);
        pl.GlyphRadius = DialRadiusAt(tables, pl.GlyphAngle);
        out.placements.push_back(pl);
        ++ordinal;
    }
    return out;
}

} // namespace

const DialRingTables& DialOuterRingTables()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const DialRingTables t = MakeTables(
        {0, 181, 211, 241, 270, 301, 331, 2, 31, 61, 92, 120, 151},
        {0, 206, 206, 206, 207, 208, 209, 210, 211, 212, 213, 213, 213, 212,
         210, 208, 206, 205, 203, 203, 203, 202, 203, 204, 206, 206});
    return t;
}

const DialRingTables& DialInnerRingTables()
{
    static const DialRingTables t = MakeTables(
        {0, 181, 211, 241, 271, 302, 333, 3, 33, 63, 92, 123, 153},
        {0, 129, 130, 130, 131, 132, 133, 133, 134, 135, 136, 137, 136, 136,
         134, 132, 129, 129, 127, 127, 126, 126, 127, 128, 129, 129});
    return t;
}

const DialRingTables& DialTablesOf(DialRing ring)
{
    return ring == DialRing::Outer ? DialOuterRingTables() : DialInnerRingTables();
}

int DialSlotsPerHouse(double optionValue)
{
    if (!std::isfinite(optionValue))
        return 1;
    // Clamping first keeps a huge option value from overflowing the int conversion. The second
    // clamp lifts 0 and -1 to 1.
    const double r = std::nearbyint(std::clamp(optionValue, -1.0, static_cast<double>(kDialMaxSlotsPerHouse)));
    return std::clamp(static_cast<int>(r), 1, kDialMaxSlotsPerHouse);
}

double DialSlotWidth(int slotsPerHouse, DialRing ring)
{
    const float S = static_cast<float>(std::max(1, slotsPerHouse));
    return static_cast<double>((ring == DialRing::Outer ? 30.0f : 29.0f) / S);
}

int DialRadiusAt(const DialRingTables& tables, double angle)
{
    double a = angle;
    if (!std::isfinite(a))
        a = 0;
    // Exactly 360 is left alone and reaches element 25; 47 gives 3 + 1 = element 4.
    if (a < 0 || a > 360)
        a = core::NormalizeDegrees(a);
    const int n = std::clamp(static_cast<int>(a / 15.0) + 1, 1, 25);
    return tables.RadiusTable[static_cast<size_t>(n)];
}

int DialCuspElementOfHouse(int house)
{
    // There is no range check here: callers must pass 1 to 12.
    return house <= 9 ? house + 3 : house - 9;
}

int DialHouseOfEntry(const QString& houseText, int entry)
{
    if (entry < 1)
        return 0;
    // Entry 3 is read from the two characters at offset 20.
    const QString field = houseText.mid(static_cast<qsizetype>(entry - 1) * 10, 2);
    const double h = std::nearbyint(core::ReadNumber(field));
    if (h >= 1 && h <= 12)
        return static_cast<int>(h);
    return 0;
}

DialSortedBodies DialLoadRingBodies(const std::vector<double>& positions, int count)
{
    const int N = std::max(0, std::min<int>(count, static_cast<int>(positions.size()) - 1));
    DialSortedBodies b;
    b.SortKey.assign(static_cast<size_t>(N) + 1, 0.0);
    b.SortPoint.assign(static_cast<size_t>(N) + 1, 0);
    for (int i = 1; i <= N; ++i) {
        b.SortKey[static_cast<size_t>(i)] = positions[static_cast<size_t>(i)];
        b.SortPoint[static_cast<size_t>(i)] = i;
    }
    // Key and entry are swapped together, so a position stays tied to its list entry.
    for (int i = 1; i <= N - 1; ++i)
        for (int j = i + 1; j <= N; ++j)
            if (b.SortKey[static_cast<size_t>(j)] > b.SortKey[static_cast<size_t>(i)]) {
                std::swap(b.SortKey[static_cast<size_t>(i)], b.SortKey[static_cast<size_t>(j)]);
                std::swap(b.SortPoint[static_cast<size_t>(i)], b.SortPoint[static_cast<size_t>(j)]);
            }
    return b;
}

std::array<double, 13> DialCountRingBodiesPerHouse(const DialSortedBodies& bodies, const QString& houseText,
                                                   int secondPassStart)
{
    return CountPass(bodies, houseText, secondPassStart, true);
}

std::array<double, 13> DialCountNumberedBodiesPerHouse(const DialSortedBodies& bodies,
                                                       const QString& houseText, int secondPassStart)
{
    return CountPass(bodies, houseText, secondPassStart, false);
}

DialPassLayout DialPlaceRingGlyphs(const DialRingInput& in)
{
    return PlacePass(in, true);
}

DialPassLayout DialPlaceNumberedGlyphs(const DialRingInput& in)
{
    return PlacePass(in, false);
}

double DialStartupRandom()
{
    return static_cast<float>(std::rand() / (static_cast<double>(RAND_MAX) + 1.0));
}

std::vector<DialTestColumn> DialPlaceTestRingGlyphs(DialRing ring, int slotsPerHouse, int pointCount,
                                                    int listCount, int secondPassStart,
                                                    const DialRandom& random)
{
    std::vector<DialTestColumn> out;
    const int P = std::min(pointCount, listCount);
    if (P < 1)
        return out;
    // Calling an empty std::function would throw, so the default generator stands in.
    const DialRandom rnd = random ? random : DialRandom(DialStartupRandom);
    auto unit = [&] {
        // Keeping the value below 1 matters for the numbered pick: with 60 entries and a second
        // pass from 48, a value of 1 would give entry 61.
        const double r = rnd();
        return std::isfinite(r) ? std::clamp(r, 0.0, std::nextafter(1.0, 0.0)) : 0.0;
    };
    const DialRingTables& tables = DialTablesOf(ring);
    const int S = std::clamp(slotsPerHouse, 1, kDialMaxSlotsPerHouse);
    const double width = DialSlotWidth(S, ring);
    const bool numbered = listCount >= secondPassStart;
    // The start may be fractional, and the fraction lasts until the first wrap: with P = 10 and a
    // draw of 0.73 it is 8.3, so the columns get 9.3, 1, 2 and so on.
    double point = unit() * P + 1;
    for (int h = 1; h <= 12; ++h)
        for (int s = 0; s < S; ++s) {
            DialTestColumn c;
            c.house = h;
            c.slot = s;
            c.position = unit() * 360.0;
            point += 1;
            if (point > P)
                point = 1;
            c.entry = point;
            c.GlyphAngle = core::NormalizeDegrees(tables.SectorStart[static_cast<size_t>(h)] + s * width);
            c.GlyphRadius = DialRadiusAt(tables, c.GlyphAngle);
            if (numbered)
                // Any of the numbered entries, the last one too.
                c.numberedEntry = static_cast<int>(unit() * (listCount - secondPassStart + 1)) + secondPassStart;
            out.push_back(c);
        }
    return out;
}

} // namespace dial
