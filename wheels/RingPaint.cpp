#include "wheels/RingPaint.h"

#include "wheels/WheelState.h"

#include <algorithm>

namespace wheels {

int SlotsPerHouseFromOptions(Ring ring, const OptionValues& o)
{
    return RingSlotsPerHouse(o[ring == Ring::Outer ? 167 : 168], ring);
}

void SetUpRing(WheelState& w, Ring ring, const OptionValues& o)
{
    LoadWheelOuterRingTables(w);
    LoadWheelInnerRingTables(w);
    w.SlotsPerHouse = SlotsPerHouseFromOptions(ring, o);
    w.SlotWidth = RingSlotWidth(w.SlotsPerHouse, ring);
    w.RingSectorStart = ring == Ring::Outer ? w.OuterSectorStart : w.InnerSectorStart;
    w.RingRadiusTable = ring == Ring::Outer ? w.OuterRadiusTable : w.InnerRadiusTable;
}

RingLayout PlaceRingGlyphs(platform::Surface& s, WheelState& w, const RingPaintInput& in, const OptionValues& o)
{
    SetUpRing(w, in.ring, o);
    RingInput ri;
    ri.ring = in.ring;
    ri.europeanSingle = in.wheel.EuropeanSingle();
    ri.SlotsPerHouse = w.SlotsPerHouse;
    ri.longitude = in.longitude;
    ri.houseText = in.houseText;
    ri.cusps = in.cusps;
    ri.houseSize = in.houseSize;
    const RingLayout l = LayOutRing(ri);

    w.HouseBodyCount = l.HouseBodyCount;
    w.SlotTaken.fill(0);
    std::copy(l.SlotTaken.begin(), l.SlotTaken.end(), w.SlotTaken.begin());
    std::fill(w.RingPlaced.begin(), w.RingPlaced.end(), 0);
    std::fill(w.RingAttachAngle.begin(), w.RingAttachAngle.end(), 0.0);
    w.LayoutHouse = 0;
    for (int p = 1; p <= core::kPointCount; ++p) {
        w.RingAttachAngle[static_cast<size_t>(p)] = l.RingAttachAngle[static_cast<size_t>(p)];
        w.RingPlaced[static_cast<size_t>(p)] = l.placed[static_cast<size_t>(p)] ? 1 : 0;
    }
    for (const RingEntry& e : l.entries) {
        if (!e.placed)
            continue;
        w.HouseOrdinal = e.ordinal;
        w.LayoutSlot = e.slot;
        w.CuspOffset = e.cuspOffset;
        ColumnInput c;
        c.longitude = e.longitude;
        c.point = e.point;
        c.house = e.house;
        c.GlyphAngle = e.GlyphAngle;
        c.GlyphRadius = e.GlyphRadius;
        c.retroFlags = in.retroFlags;
        DrawColumn(in.target, s, w, c, in.wheel, o);
        w.HouseOrdinal = e.ordinal + 1;
    }
    return l;
}

void PlaceTestRingGlyphs(platform::Surface& s, WheelState& w, Ring ring, const ColumnWheel& wheel,
                         const QString& retroFlags, WheelTarget target, const OptionValues& o,
                         const UnitRandom& random)
{
    SetUpRing(w, ring, o);
    for (const TestRingColumn& t : LayOutTestRing(ring, w.SlotsPerHouse, random)) {
        ColumnInput c;
        c.longitude = t.longitude;
        c.point = t.point;
        c.house = t.house;
        c.GlyphAngle = t.GlyphAngle;
        c.GlyphRadius = t.GlyphRadius;
        c.retroFlags = retroFlags;
        DrawColumn(target, s, w, c, wheel, o);
    }
}

} // namespace wheels
