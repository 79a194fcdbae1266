#pragma once
// Ring layout of the 90-degree dial: which slot of its pseudo-house each
// body's column takes, and so the screen angle and radius of the column.
// Pure functions: a ring's positions, pseudo-houses, cusps, house sizes and
// slots per house go in; the placements come out in drawing order, and the
// paint hands each one to the column drawer.
//
// Each pseudo-house (7.5 dial degrees, 30 screen degrees) is cut into S
// slots. A body takes the slot matching its place inside its house, pulled
// back when the bodies still to come in the house need the slots after it,
// and pushed on past taken slots. The occupancy table is one ring of 12 x S
// slots: slot s of house h is entry ((h - 1) x S + s) mod 12 x S, so a spill
// out of house 12 runs on into house 1's slots, whose angles it already has.
// The search never takes more than one turn, and a pass holding more bodies
// than 12 x S slots is laid out with S raised to the smallest value that
// holds them, so no two bodies of a pass share a slot.
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace dial {

enum class DialRing {
    Outer,   // a single dial's only ring, or ring 1 of a dual dial
    Inner,   // ring 2 of a dual dial
};

// The screen angle of slot 0 of pseudo-house h (element h, 1..12) and the
// radius at which a column begins by 15-degree sector (element n covers
// 15(n - 1) up to 15n; 25 repeats 1).
struct DialRingTables {
    std::array<int, 13> SectorStart{};
    std::array<int, 26> RadiusTable{};
};
const DialRingTables& DialOuterRingTables();
const DialRingTables& DialInnerRingTables();
const DialRingTables& DialTablesOf(DialRing ring);

// The largest S taken from options 169 and 170 (a bigger value would only
// make a table of millions of slots narrower than a pixel).
inline constexpr int kDialMaxSlotsPerHouse = 360;
// Option 169 or 170 rounded to the nearest whole number (a half to the even
// one); below 1 counts as 1; not a number counts as 1.
int DialSlotsPerHouse(double optionValue);
// 30 / S screen degrees on the outer ring, 29 / S on the inner one, in
// single precision.
double DialSlotWidth(int slotsPerHouse, DialRing ring);
// The radius at which a column at this screen angle begins (the angle is
// brought into 0..360 first).
int DialRadiusAt(const DialRingTables& tables, double angle);
// The cusp element (MC first) of pseudo-house h: h + 3 for 1..9, h - 9 for
// 10..12.
int DialCuspElementOfHouse(int house);
// The pseudo-house written for entry e in a house text (10 characters per
// entry); 0 when the field holds no house 1..12.
int DialHouseOfEntry(const QString& houseText, int entry);

// The ring's bodies sorted largest position first by the exchange sort
// (equal positions keep their list order): elements 1..N, element 0 unused.
struct DialSortedBodies {
    std::vector<double> SortKey;     // dial positions
    std::vector<int> SortPoint;      // list entries
};
DialSortedBodies DialLoadRingBodies(const std::vector<double>& positions, int count);

// Bodies per pseudo-house (elements 1..12) of the entries below
// secondPassStart (first pass) or from it on (second pass).
std::array<double, 13> DialCountRingBodiesPerHouse(const DialSortedBodies& bodies, const QString& houseText,
                                                   int secondPassStart);
std::array<double, 13> DialCountNumberedBodiesPerHouse(const DialSortedBodies& bodies,
                                                       const QString& houseText, int secondPassStart);

struct DialRingInput {
    DialRing ring = DialRing::Outer;
    int SlotsPerHouse = 6;                   // from DialSlotsPerHouse
    std::vector<double> positions;           // entries 1..count, element 0 unused
    int count = 0;                           // DialPointCount
    QString houseText;                       // the ring's pseudo-houses
    std::array<double, 14> cusps{};          // DrawCusps, by cusp element
    std::array<double, 13> houseSize{};      // DrawHouseSize, by cusp element
    int secondPassStart = 48;
};

struct DialPlacement {
    int LoopJ = 0;           // index into the sort buffers
    int entry = 0;           // list entry
    double position = 0;     // dial position
    int house = 0;           // LayoutHouse
    int slot = 0;            // LayoutSlot (may run past S - 1 into the next houses)
    int slotEntry = 0;       // its element of the occupancy table
    double GlyphAngle = 0;   // 0..360
    double GlyphRadius = 0;
};

struct DialPassLayout {
    int SlotsPerHouse = 0;   // S of the pass (raised when the pass would not fit)
    double SlotWidth = 0;
    std::array<double, 13> HouseBodyCount{};
    std::vector<int> SlotTaken;              // 12 x S elements, 1 where taken
    DialSortedBodies bodies;
    std::vector<DialPlacement> placements;   // in drawing order (ascending position)
    std::vector<int> noHouse;                // entries whose house text names no pseudo-house
};

// The first pass (entries below secondPassStart) and the second pass
// (entries from it on).
DialPassLayout DialPlaceRingGlyphs(const DialRingInput& in);
DialPassLayout DialPlaceNumberedGlyphs(const DialRingInput& in);

// Random numbers from 0 up to (not including) 1.
using DialRandom = std::function<double()>;
double DialStartupRandom();

struct DialTestColumn {
    int house = 0;
    int slot = 0;
    double entry = 0;          // SortPoint(1) as it stands: the drawer rounds it
    double position = 0;       // SortKey(1)
    double GlyphAngle = 0;
    double GlyphRadius = 0;
    int numberedEntry = 0;     // the second-pass entry drawn over it, 0 for none
};

// The test layout: every slot of every house, in house and slot order, a
// full column of a random entry cycling through the first min(pointCount,
// listCount) entries, and over it a random second-pass entry when the list
// has one (listCount >= secondPassStart).
std::vector<DialTestColumn> DialPlaceTestRingGlyphs(DialRing ring, int slotsPerHouse, int pointCount,
                                                    int listCount, int secondPassStart,
                                                    const DialRandom& random = DialStartupRandom);

} // namespace dial
