#include "wheels/RingPaint.h"

#include "core/AngleMath.h"
#include "platform/Surface.h"
#include "wheels/WheelState.h"

#include <algorithm>
#include <optional>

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

namespace {

// A column fits where every text's ink keeps `gap` pixels from what is on
// the board, is clear of the others of the column and lies wholly between
// the ring's circles (the first and last of `circles`, inner and outer).
// The leader of a column written outside its house: from the ring's outer
// circle at the column's own spot to its glyph's corner; nothing when that
// line would cross a text already written.
struct Leader {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<Leader> LeaderOf(const platform::Surface& s, const ColumnInput& home, const ColumnInput& written,
                               const RingPaintInput& in)
{
    if (!in.board || in.barrierRadii.isEmpty())
        return std::nullopt;
    const double rim = *std::max_element(in.barrierRadii.begin(), in.barrierRadii.end());
    const Leader l{rim * core::CosDeg(home.GlyphAngle), rim * core::SinDeg(home.GlyphAngle),
                   written.GlyphRadius * core::CosDeg(written.GlyphAngle),
                   written.GlyphRadius * core::SinDeg(written.GlyphAngle)};
    if (!in.board->ClearPath(s.ToDevice(l.x1, l.y1), s.ToDevice(l.x2, l.y2)))
        return std::nullopt;
    return l;
}

bool PlanFits(platform::Surface& s, const platform::InkBoard& board, const ColumnPlan& plan,
              const QList<platform::InkBoard::Circle>& circles, double gap)
{
    const platform::InkBoard::Circle& inner = circles.first();
    const platform::InkBoard::Circle& outer = circles.last();
    QList<QRectF> own;
    for (const ColumnText& t : plan) {
        s.SetFontSize(t.size);
        s.SetFontBold(t.bold);
        const QRectF box = board.InkAt(t.x, t.y, t.text);
        if (box.isEmpty())
            continue;
        if (!board.Inside(box) || !board.ClearOfCircles(box, circles) || !platform::BoxWithinRing(box, inner, outer) ||
            !board.ClearOfTextsBy(box, gap))
            return false;
        for (const QRectF& b : own) {
            const QRectF shared = b.intersected(box);
            if (!shared.isEmpty())
                return false;
        }
        own.append(box);
    }
    return true;
}

} // namespace

FittedColumn FitColumn(platform::Surface& s, WheelState& w, const ColumnInput& column, const RingPaintInput& in,
                       const OptionValues& o)
{
    FittedColumn out{column, false, false};
    if (!in.board)
        return out;
    const RingTables& tables = in.ring == Ring::Outer ? OuterRingTables() : InnerRingTables();
    QList<platform::InkBoard::Circle> circles;
    QList<double> radii = in.barrierRadii;
    std::sort(radii.begin(), radii.end());
    for (double r : radii)
        circles.append(in.board->CircleAt(0, 0, r));
    if (circles.isEmpty())
        return out;
    auto at = [&](double dA, double dR) {
        ColumnInput c = column;
        if (dA != 0) {
            c.GlyphAngle = core::NormalizeDegrees(column.GlyphAngle + dA);
            c.GlyphRadius = RingRadiusAt(tables, c.GlyphAngle);
        }
        c.GlyphRadius += dR;
        return c;
    };
    // Neighbouring columns keep further apart than the symbols of one
    // column, so that each column reads as one: three pixels on screen,
    // a point on paper.
    const double gap = in.target == WheelTarget::FullPage ? s.DeviceDpiX() / 72.0 : 3.0;
    auto fits = [&](const ColumnInput& c, bool tight) {
        return PlanFits(s, *in.board, PlanColumn(s, w, c, in.wheel, o, in.target, tight), circles, gap);
    };
    if (fits(column, false))
        return out;
    // A column first looks inside its own house's sector of the ring (the
    // American and dual wheels' houses are sectors of 30 degrees), and only
    // where the house has no room left round the rest of the ring.
    const bool sectors = !in.wheel.EuropeanSingle() && column.house >= 1 && column.house <= 12;
    const double sectorStart = sectors ? tables.SectorStart[static_cast<size_t>(column.house)] : 0;
    auto inHouse = [&](double angle) { return core::NormalizeDegrees(angle - sectorStart) < 30; };
    constexpr double kStep = 0.5;
    constexpr int kSteps = 360;
    constexpr double kRadial[] = {0, -4, 4, -8};
    for (bool ownHouse : {true, false}) {
        if (ownHouse && (!sectors || !inHouse(column.GlyphAngle)))
            continue;
        for (int k = 0; k <= kSteps; ++k) {
            for (int side : {1, -1}) {
                if (k == 0 && side < 0)
                    continue;
                const double dA = side * k * kStep;
                if (ownHouse && !inHouse(column.GlyphAngle + dA))
                    continue;
                for (bool tight : {false, true}) {
                    for (double dR : kRadial) {
                        const ColumnInput c = at(dA, dR);
                        if (fits(c, tight))
                            return {c, tight, true, sectors && !inHouse(c.GlyphAngle)};
                    }
                }
            }
        }
    }
    return out;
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
    RingLayout l = LayOutRing(ri);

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
    for (RingEntry& e : l.entries) {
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
        const FittedColumn f = FitColumn(s, w, c, in, o);
        if (f.moved) {
            // The aspect lines meet the column where it is written.
            e.GlyphAngle = f.column.GlyphAngle;
            e.GlyphRadius = f.column.GlyphRadius;
            e.attachAngle = f.column.GlyphAngle + AttachAngleNudge(in.ring, f.column.GlyphAngle);
            l.RingAttachAngle[static_cast<size_t>(e.point)] = e.attachAngle;
            w.RingAttachAngle[static_cast<size_t>(e.point)] = e.attachAngle;
        }
        const std::optional<Leader> leader = f.leftHouse ? LeaderOf(s, c, f.column, in) : std::nullopt;
        DrawColumnPlan(s, PlanColumn(s, w, f.column, in.wheel, o, in.target, f.tight), in.target);
        if (leader) {
            const int glyphColour = in.target == WheelTarget::FullPage ? 107 : 92;
            s.Line(leader->x1, leader->y1, leader->x2, leader->y2,
                   platform::PaletteColor(o[static_cast<size_t>(glyphColour)]));
        }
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
