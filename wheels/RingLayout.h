#pragma once
// Ring layout of the chart wheel: where each point's glyph column stands on
// its ring so that columns do not overlap. Pure functions: the ring's
// inputs go in, the placements come out in layout order; the paint draws a
// column for each placed entry in that order (wheels/WheelPaintSteps.h).
//
// Each house's sector of the ring is divided into S equal slots. A point
// takes the slot that matches its place inside its house, pulled back when
// the points still to come in the house need the slots after it, and
// pushed on past slots already taken (into the next house when its own
// run out). The slot table is one ring of 12 x S entries: slot s of house
// h is entry ((h - 1) x S + s) mod 12 x S, so a spill past house 12 takes
// house 1's slots. On a European single wheel the column stands at the
// point's own angle instead, moved on only as far as needed to keep one
// slot width clear of every column already on the ring.
#include "core/CoreState.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace wheels {

struct WheelState;

enum class Ring {
    Outer,   // the outer ring of a dual wheel, or a single wheel's only ring
    Inner,   // the inner ring of a dual wheel (chart 2)
};

// The ring tables: the screen angle at which slot 0 of house h begins
// (element h), and the radius at which a column begins by 15-degree sector
// of its angle (element k covers 15(k - 1) up to 15k; 25 repeats 1).
struct RingTables {
    std::array<int, 13> SectorStart{};
    std::array<int, 26> RadiusTable{};
};
const RingTables& OuterRingTables();
const RingTables& InnerRingTables();
void LoadWheelOuterRingTables(WheelState& w);
void LoadWheelInnerRingTables(WheelState& w);

// Slots per house from option 167 (outer ring) or 168 (inner ring): the
// value rounded to the nearest whole number (a half to the even one); a
// value that rounds below 1 gives the shipped 10 (outer) or 8 (inner), one
// above 16 gives 16.
int RingSlotsPerHouse(double optionValue, Ring ring);
// 30 / S on the outer ring, 29 / S on the inner one.
double RingSlotWidth(int slotsPerHouse, Ring ring);
// The radius at which a column at this angle begins: the angle is first
// brought into 0..360, so every angle reads one of sectors 1 to 24.
int RingRadiusAt(const RingTables& tables, double angle);
// The nudge added to a column's angle to give the angle at which aspect
// lines meet it (0 outside the table's rows).
double AttachAngleNudge(Ring ring, double angle);
// The house number at the start of point p's 10-character field of a house
// text; 0 when the field holds no house 1..12.
int HouseOfPoint(const QString& houseText, int point);
// The cusp element (MC first) of house h: h + 3 for houses 1..9, h - 9 for
// 10..12.
int CuspElementOfHouse(int house);

struct RingInput {
    Ring ring = Ring::Outer;
    // ChartStyle 1 on a single wheel: the European placement.
    bool europeanSingle = false;
    int SlotsPerHouse = 10;                       // S, from RingSlotsPerHouse
    std::array<double, 17> longitude{};           // points 1..16
    QString houseText;                            // 10 characters per point
    core::CuspArray cusps{};                      // chart 1's cusps, MC first
    core::CuspArray houseSize{};                  // size of each house, by cusp element
    // A point the ephemeris could not give (false) has no place on the
    // ring: it is left out, and its house's other points do not make room
    // for it.
    core::PointKnownFlags known = core::AllPointsKnown();
};

struct RingEntry {
    int entry = 0;           // the sort-buffer entry (LoopJ)
    int point = 0;           // 1..16
    double longitude = 0;
    int house = 0;           // 1..12, or 0 when the house text gives none
    int ordinal = 0;         // HouseOrdinal k among its house's points
    double cuspOffset = 0;   // CuspOffset: the longitude past its house's cusp
    int slot = -1;           // the slot in its house (may run past S - 1), -1 when not placed
    int slotEntry = -1;      // its entry of the ring slot table
    double GlyphAngle = 0;   // not reduced to 0..360 on the American ring
    double GlyphRadius = 0;
    double attachAngle = 0;
    bool placed = false;
};

struct RingLayout {
    int SlotsPerHouse = 0;
    double SlotWidth = 0;
    std::array<double, 13> HouseBodyCount{};
    std::vector<int> SlotTaken;                   // 12 x S entries, 1 where taken
    // The sort buffers in layout order (after the turning): entries 1..16.
    std::array<double, 17> SortKey{};
    std::array<double, 17> SortPoint{};
    std::array<double, 17> SortHouse{};
    std::vector<RingEntry> entries;               // in layout order (entry 16 down to 1)
    // By point: the attach angle of each placed point (0 otherwise).
    std::array<double, 17> RingAttachAngle{};
    std::array<bool, 17> placed{};
};

RingLayout LayOutRing(const RingInput& in);

// The European angle of a column before the guard against columns already
// on the ring: the longitude measured from the Descendant (cusps element
// 10), moved on by one slot width when too close to the previous column p,
// else held inside its house with room for the n - k + 1 columns still to
// come in it.
struct EuropeanPlacementInput {
    double longitude = 0;
    double previous = -100;      // p: the angle of the previous European column
    double cuspOffset = 0;       // the longitude past its house's cusp
    int house = 1;
    int houseCount = 1;          // n
    int ordinal = 1;             // k
    double slotWidth = 3;
    core::CuspArray cusps{};
};
double EuropeanColumnAngle(const EuropeanPlacementInput& in);

// Random numbers from 0 up to (not including) 1.
using UnitRandom = std::function<double()>;
// The program's generator, seeded at start-up.
double StartupRandom();

struct TestRingColumn {
    int house = 0;
    int slot = 0;
    double point = 0;        // SortPoint(1): not rounded; the drawers round it
    double longitude = 0;
    double GlyphAngle = 0;   // reduced to 0..360
    double GlyphRadius = 0;
};

// The test layout: every slot of every house, in house and slot order, a
// column of points 1..10 in turn from a random start at random longitudes.
std::vector<TestRingColumn> LayOutTestRing(Ring ring, int slotsPerHouse, const UnitRandom& random = StartupRandom);

} // namespace wheels
