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
    if (PlanFits(s, *in.board, PlanColumn(s, w, column, in.wheel, o, in.target, false), circles, gap))
        return out;
    const double radiusFactor = in.target == WheelTarget::FullPage ? 0.9875 : 1.0;
    // The point's glyph heads the column at its radius: a spot where the
    // glyph alone does not fit needs no plan of the whole column.
    const bool printer = in.target == WheelTarget::FullPage;
    const QString glyph = PlanetGlyphText(column.point, o[15]);
    const double glyphSize = WheelTextSize(s, printer, o[printer ? 82 : 72]);
    auto glyphFits = [&](const ColumnInput& c) {
        s.SetFontSize(glyphSize);
        s.SetFontBold(false);
        const double r = c.GlyphRadius * radiusFactor;
        const QRectF box = in.board->InkAt(r * core::CosDeg(c.GlyphAngle), r * core::SinDeg(c.GlyphAngle), glyph);
        return box.isEmpty() || (in.board->Inside(box) && in.board->ClearOfCircles(box, circles) &&
                                 platform::BoxWithinRing(box, circles.first(), circles.last()) &&
                                 in.board->ClearOfTextsBy(box, gap));
    };
    // At one angle: the column in full at each radius where its glyph
    // fits, then tight.
    auto fitsAt = [&](double dA) -> std::optional<FittedColumn> {
        ColumnInput c[4];
        bool glyphClear[4];
        bool any = false;
        const double radial[4] = {0.0, -4.0, 4.0, -8.0};
        for (int i = 0; i < 4; ++i) {
            c[i] = at(dA, radial[i]);
            glyphClear[i] = glyphFits(c[i]);
            any = any || glyphClear[i];
        }
        if (!any)
            return std::nullopt;
        for (bool tight : {false, true}) {
            for (int i = 0; i < 4; ++i) {
                if (glyphClear[i] &&
                    PlanFits(s, *in.board, PlanColumn(s, w, c[i], in.wheel, o, in.target, tight), circles, gap))
                    return FittedColumn{c[i], tight, true, false};
            }
        }
        return std::nullopt;
    };
    // A column first looks inside its own house's sector of the ring (the
    // American and dual wheels' houses are sectors of 30 degrees), and only
    // where the house has no room left round the rest of the ring.
    const bool sectors = !in.wheel.EuropeanSingle() && column.house >= 1 && column.house <= 12;
    const double sectorStart = sectors ? tables.SectorStart[static_cast<size_t>(column.house)] : 0;
    auto inHouse = [&](double angle) { return core::NormalizeDegrees(angle - sectorStart) < 30; };
    // Half degrees near the column's spot, whole degrees from 15 degrees
    // away, two degrees from 45: far spots differ little in how well they
    // serve, and each costs a plan.
    std::vector<double> offsets;
    for (double d = 0; d <= 180; d += d < 15 ? 0.5 : d < 45 ? 1 : 2)
        offsets.push_back(d);
    const bool houseFirst = sectors && inHouse(column.GlyphAngle);
    for (bool ownHouse : {true, false}) {
        if (ownHouse && !houseFirst)
            continue;
        for (double d : offsets) {
            for (int side : {1, -1}) {
                if (d == 0 && side < 0)
                    continue;
                const double dA = side * d;
                // The house's own spots were all tried in the first round.
                if (inHouse(column.GlyphAngle + dA) != ownHouse && (ownHouse || houseFirst))
                    continue;
                if (std::optional<FittedColumn> f = fitsAt(dA)) {
                    f->leftHouse = sectors && !inHouse(f->column.GlyphAngle);
                    return *f;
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
