/*
 * Places the columns of a ring without drawing them. LayOutRing sorts the points by longitude,
 * groups them by house, then gives each in turn a free slot, from which come its angle, radius and
 * attach angle. On a European single wheel the angle comes from EuropeanColumnAngle, though a free
 * slot is still required. Each placement depends on the earlier ones through the slot table, the
 * ordinal and the previous column, so the order of the loop matters. LayOutTestRing shares the
 * tables and slot widths but fills every slot.
 */
#include "wheels/RingLayout.h"

#include "core/AngleMath.h"
#include "core/NumberReader.h"
#include "wheels/WheelState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wheels {

namespace {

constexpr int kPoints = core::kPointCount;
constexpr int kMaxSlots = 16;

RingTables MakeOuterTables()
{
    RingTables t;
    // Element 0 is filler, so that a house number indexes directly. The angles pass 360 between
    // house 6 (333) and house 7 (3).
    t.SectorStart = {0, 180, 210, 241, 271, 302, 333, 3, 33, 63, 93, 123, 152};
    t.RadiusTable = {0,   205, 206, 206, 208, 208, 210, 211, 214, 214, 215, 216, 215, 214,
                     212, 211, 208, 205, 203, 201, 200, 200, 201, 202, 204, 205};
    return t;
}

RingTables MakeInnerTables()
{
    RingTables t;
    t.SectorStart = {0, 181, 210, 241, 271, 303, 334, 5, 35, 65, 94, 124, 153};
    t.RadiusTable = {0,   127, 128, 128, 129, 131, 132, 133, 135, 137, 137, 138, 136, 136,
                     135, 132, 129, 127, 125, 123, 122, 122, 123, 125, 126, 127};
    return t;
}

// Distance of two angles round the circle (0..180).
double CircleDistance(double a, double b)
{
    // For 350 and 10 the difference is 340, which gives a distance of 20.
    const double d = core::NormalizeDegrees(a - b);
    return d > 180.0 ? 360.0 - d : d;
}

// The guard against European columns closer than one slot width (with a
// tolerance, so a column put at exactly p + SlotWidth stays).
bool TooCloseToPlaced(double a, const std::vector<double>& placed, double slotWidth)
{
    for (double b : placed) {
        if (CircleDistance(a, b) < slotWidth - 1e-9)
            return true;
    }
    return false;
}

struct SortEntry {
    double key = 0;
    int point = 0;
    int house = 0;
};

} // namespace

const RingTables& OuterRingTables()
{
    static const RingTables t = MakeOuterTables();
    return t;
}

const RingTables& InnerRingTables()
{
    static const RingTables t = MakeInnerTables();
    return t;
}

void LoadWheelOuterRingTables(WheelState& w)
{
    w.OuterSectorStart = OuterRingTables().SectorStart;
    w.OuterRadiusTable = OuterRingTables().RadiusTable;
}

void LoadWheelInnerRingTables(WheelState& w)
{
    w.InnerSectorStart = InnerRingTables().SectorStart;
    w.InnerRadiusTable = InnerRingTables().RadiusTable;
}

int RingSlotsPerHouse(double optionValue, Ring ring)
{
    const double v = std::nearbyint(optionValue);
    // Written as a negation so that a NaN also takes the default instead of reaching the cast
    // below.
    if (!(v >= 1.0))
        return ring == Ring::Outer ? 10 : 8;
    if (v > kMaxSlots)
        return kMaxSlots;
    return static_cast<int>(v);
}

double RingSlotWidth(int slotsPerHouse, Ring ring)
{
    const int s = std::clamp(slotsPerHouse, 1, kMaxSlots);
    return (ring == Ring::Outer ? 30.0 : 29.0) / s;
}

int RingRadiusAt(const RingTables& tables, double angle)
{
    double a = core::NormalizeDegrees(angle);
    // A NaN fails both comparisons and becomes 0, since casting it to int would be undefined.
    if (!(a >= 0.0 && a < 360.0))
        a = 0.0;
    // An angle of 47 falls in sector 4, which on the outer ring gives radius 208.
    const int sector = std::clamp(static_cast<int>(std::floor(a / 15.0)) + 1, 1, 24);
    return tables.RadiusTable[static_cast<size_t>(sector)];
}

double AttachAngleNudge(Ring ring, double a)
{
    // The angle is tested as it comes, without reduction: on the outer ring 358 is nudged by -2,
    // while 363, reached by a spill past house 6, matches no row and gets 0.
    if (ring == Ring::Outer) {
        if (45 <= a && a <= 95)
            return -1;
        if (95 < a && a <= 130)
            return -2;
        if (130 < a && a <= 150)
            return -1;
        if (180 <= a && a <= 210)
            return 2;
        if (210 < a && a <= 240)
            return 3;
        if (240 < a && a <= 270)
            return 2;
        if (270 < a && a <= 280)
            return 1;
        if (330 <= a && a <= 360)
            return -2;
        return 0;
    }
    if (45 <= a && a <= 135)
        return -1;
    if (185 <= a && a <= 270)
        return 3;
    if (330 <= a && a <= 360)
        return -2;
    return 0;
}

int HouseOfPoint(const QString& houseText, int point)
{
    if (point < 1)
        return 0;
    // Point 3, for example, is read from characters 20 and 21.
    const QString field = houseText.mid(static_cast<qsizetype>(point - 1) * 10, 2);
    const double h = core::ReadNumber(field);
    if (h >= 1 && h <= 12 && h == std::floor(h))
        return static_cast<int>(h);
    return 0;
}

int CuspElementOfHouse(int house)
{
    return house <= 9 ? house + 3 : house - 9;
}

RingLayout LayOutRing(const RingInput& in)
{
    const RingTables& tables = in.ring == Ring::Outer ? OuterRingTables() : InnerRingTables();
    RingLayout out;
    const int S = std::clamp(in.SlotsPerHouse, 1, kMaxSlots);
    const double w = RingSlotWidth(S, in.ring);
    const int ringSize = 12 * S;
    out.SlotsPerHouse = S;
    out.SlotWidth = w;
    out.SlotTaken.assign(static_cast<size_t>(ringSize), 0);
    auto slotEntry = [&](int h, long long slot) {
        return static_cast<int>(((static_cast<long long>(h) - 1) * S + slot) % ringSize);
    };

    // The ring's points, into descending longitude (equal longitudes keep
    // their order).
    std::vector<SortEntry> e(kPoints + 1);
    for (int i = 1; i <= kPoints; ++i)
        e[static_cast<size_t>(i)] = {in.longitude[static_cast<size_t>(i)], i, 0};
    std::stable_sort(e.begin() + 1, e.end(), [](const SortEntry& a, const SortEntry& b) { return a.key > b.key; });

    // Points per house; then the lowest longitudes turn to the front while
    // they lie in the highest longitude's house, so a house across 0 Aries
    // comes last. At most one full turn (every point in one house).
    for (int i = 1; i <= kPoints; ++i) {
        SortEntry& x = e[static_cast<size_t>(i)];
        x.house = HouseOfPoint(in.houseText, x.point);
        if (x.house >= 1 && in.known[static_cast<size_t>(x.point)])
            out.HouseBodyCount[static_cast<size_t>(x.house)] += 1;
    }
    // With points at 355 and 5 in one house, the sort puts 5 last and 355 first. Turning 5 to the
    // front makes them neighbours, and as the layout runs from entry 16 down, 355 is placed before
    // 5.
    for (int turns = 0; turns < kPoints && e[kPoints].house == e[1].house; ++turns)
        std::rotate(e.begin() + 1, e.end() - 1, e.end());
    for (int i = 1; i <= kPoints; ++i) {
        out.SortKey[static_cast<size_t>(i)] = e[static_cast<size_t>(i)].key;
        out.SortPoint[static_cast<size_t>(i)] = e[static_cast<size_t>(i)].point;
        out.SortHouse[static_cast<size_t>(i)] = e[static_cast<size_t>(i)].house;
    }

    int rememberedHouse = 0;
    int k = 0;
    // The start value is at least 100 away from any angle in 0..360, so the first column is never
    // taken as close to a previous one.
    double p = -100;                      // the previous European column
    std::vector<double> europeanPlaced;

    for (int j = kPoints; j >= 1; --j) {
        const SortEntry& x = e[static_cast<size_t>(j)];
        RingEntry r;
        r.entry = j;
        r.point = x.point;
        r.longitude = x.key;
        r.house = x.house;
        const int h = x.house;
        const int P = x.point;
        if (h < 1 || !in.known[static_cast<size_t>(P)]) {   // no house, or unknown: left out
            out.entries.push_back(r);
            continue;
        }
        if (h != rememberedHouse)
            k = 1;
        rememberedHouse = h;
        r.ordinal = k;
        const int n = static_cast<int>(out.HouseBodyCount[static_cast<size_t>(h)]);
        // In a house with more points than slots, points 12 and 13 give way to the others. They do
        // not advance the ordinal.
        if (n > S && (P == 12 || P == 13)) {
            out.entries.push_back(r);
            continue;
        }

        // Proportional slot.
        const int ce = CuspElementOfHouse(h);
        double off = core::NormalizeDegrees(x.key - in.cusps[static_cast<size_t>(ce)]);
        // A point on the cusp can come out a hair below it through rounding. Left near 360, its
        // offset would send it to the far end of the house instead of slot 0.
        if (off >= 360.0 - 1.0 / 36000.0)
            off = 0;
        r.cuspOffset = off;
        const double size = in.houseSize[static_cast<size_t>(ce)];
        long long slot = 0;
        if (size > 0) {
            const double q = std::floor(S * off / size);
            // The quotient is capped before the cast, as a tiny house size could make it too large
            // for the integer. The next step pulls the slot back into the house.
            slot = q < 1e6 ? static_cast<long long>(q) : 1000000;
        }
        // Room for the points still to come in this house.
        const int rest = n - k;
        // With S 10 and three points in the house, the second has rest 1, so slot 9 is pulled back
        // to 8. If slot 9 is already taken, it starts from S - n, here 7, and the search below
        // moves on from there. When n exceeds S that start would be negative, hence the floor of
        // 0.
        if (slot > S - rest - 1) {
            const bool taken = out.SlotTaken[static_cast<size_t>(slotEntry(h, slot))] != 0;
            slot = (slot - rest < 0 || taken) ? S - n : S - rest - 1;
            if (slot < 0)
                slot = 0;
        }
        // Next free slot, round the ring at most once.
        int looks = 0;
        while (looks < ringSize && out.SlotTaken[static_cast<size_t>(slotEntry(h, slot))] != 0) {
            ++slot;
            ++looks;
        }
        if (looks >= ringSize) {          // every slot taken: left out
            out.entries.push_back(r);
            continue;
        }
        const int se = slotEntry(h, slot);

        double angle = tables.SectorStart[static_cast<size_t>(h)] + static_cast<double>(slot) * w;
        if (in.europeanSingle) {
            EuropeanPlacementInput ep;
            ep.longitude = x.key;
            ep.previous = p;
            ep.cuspOffset = off;
            ep.house = h;
            ep.houseCount = n;
            ep.ordinal = k;
            ep.slotWidth = w;
            ep.cusps = in.cusps;
            double a = EuropeanColumnAngle(ep);
            int moves = 0;
            // On the outer ring, ringSize steps of one slot width make exactly one full turn. The
            // loop may also end on that count, so the test is repeated after it.
            while (moves < ringSize && TooCloseToPlaced(a, europeanPlaced, w)) {
                a = core::NormalizeDegrees(a + w);
                ++moves;
            }
            if (TooCloseToPlaced(a, europeanPlaced, w)) {   // no room anywhere: left out
                out.entries.push_back(r);
                continue;
            }
            p = a;
            angle = a;
            europeanPlaced.push_back(a);
        }
        // Marked only once the angle is settled, so that a column given up above leaves both its
        // slot and its ordinal to the next point.
        out.SlotTaken[static_cast<size_t>(se)] = 1;
        r.slot = static_cast<int>(slot);
        r.slotEntry = se;
        r.GlyphAngle = angle;
        r.GlyphRadius = RingRadiusAt(tables, angle);
        r.attachAngle = angle + AttachAngleNudge(in.ring, angle);
        r.placed = true;
        out.RingAttachAngle[static_cast<size_t>(P)] = r.attachAngle;
        out.placed[static_cast<size_t>(P)] = true;
        ++k;
        out.entries.push_back(r);
    }
    return out;
}

double EuropeanColumnAngle(const EuropeanPlacementInput& in)
{
    const double w = in.slotWidth;
    const double p = in.previous;
    const int h = in.house;
    double a = core::NormalizeDegrees(in.longitude - in.cusps[10]);
    const double d = a - p;
    // Close means less than 4 ahead of the previous column, or up to 16 behind it, as happens once
    // earlier columns have been pushed on. The second range is the same closeness across 0: a at 1
    // and p at 358 give -357, and with a width of 3 the column goes to 1.
    if ((-16 <= d && d < 4) || (-360 <= d && d < -356)) {
        a = core::NormalizeDegrees(p + w);
        // In this band, the first column of a house moves on by what its cusp offset lacks of 2,
        // so an offset of 0.5 adds 1.5.
        if (in.cuspOffset < 2 && in.ordinal == 1 && 102.5 <= a && a <= 137.5)
            a = a + 2 - in.cuspOffset;
        return a;
    }
    const int nextElement = h <= 8 ? h + 4 : h - 8;
    const double c = core::NormalizeDegrees(in.cusps[static_cast<size_t>(nextElement)] - in.cusps[10]);
    // With the next cusp at 60, three columns to come and a width of 3, the limit is 51, which
    // leaves room for 51, 54 and 57.
    const double limit = core::NormalizeDegrees(c - (in.houseCount - in.ordinal + 1) * w);
    if (a > limit)
        a = limit;
    // Here the limit has wrapped below 0. With c at 5 and 9 degrees needed it is 356, which cannot
    // hold back an angle of 3, so the column goes to 0 and the next step makes it 2.
    if (a <= 28 && limit >= 332)
        a = 0;
    if ((a >= 270 || a < 180) && a + 2 < c)
        a = a + 2;
    return a;
}

double StartupRandom()
{
    // Adding 1.0 in double keeps the result below 1 and avoids integer overflow where RAND_MAX is
    // the largest int.
    return std::rand() / (static_cast<double>(RAND_MAX) + 1.0);
}

std::vector<TestRingColumn> LayOutTestRing(Ring ring, int slotsPerHouse, const UnitRandom& random)
{
    const RingTables& tables = ring == Ring::Outer ? OuterRingTables() : InnerRingTables();
    const int S = std::clamp(slotsPerHouse, 1, kMaxSlots);
    const double w = RingSlotWidth(S, ring);
    // Calling an empty function would throw, so it is replaced by StartupRandom. The reference
    // keeps the temporary alive until the function returns.
    const UnitRandom& rnd = random ? random : UnitRandom(StartupRandom);
    std::vector<TestRingColumn> out;
    out.reserve(static_cast<size_t>(12 * S));
    double point = rnd() * kPoints + 1;
    for (int h = 1; h <= 12; ++h) {
        for (int s = 0; s < S; ++s) {
            TestRingColumn c;
            c.house = h;
            c.slot = s;
            c.longitude = 360.0 * rnd();
            // The fraction of the random start lasts only until the first wrap: a start of 4.2
            // gives 5.2 up to 9.2, then 1, 2 and so on in whole numbers.
            point += 1;
            if (point > 10)
                point = 1;
            c.point = point;
            c.GlyphAngle = core::NormalizeDegrees(tables.SectorStart[static_cast<size_t>(h)] + s * w);
            c.GlyphRadius = RingRadiusAt(tables, c.GlyphAngle);
            out.push_back(c);
        }
    }
    return out;
}

} // namespace wheels
