// Paint steps of the cusp labels, the intercepted signs and the ring
// layout with its glyph columns. PaintWheel (WheelPaint.cpp) calls them in
// this order, on screen and on the printed page:
//   DrawCuspLabels (screen) / PrintCuspLabels (printer), after the house
//   sizes are measured;
//   DrawInterceptedSigns (both; p.Printer() tells which);
//   then, with the glyph font set and the glyph steps measured, for ring 1
//   (Wheel().WheelDrawingOuter == 1) and on a dual wheel for ring 2 (0):
//   PlaceTestRingGlyphs when WheelTestMode is 1, else PlaceRingGlyphs,
//   each leaving every point's attach angle in Wheel().RingAttachAngle and
//   whether it was placed in Wheel().RingPlaced.
// Each step reads the shared state it needs as this paint left it and
// passes it on to the drawing functions of CuspLabels.h and RingPaint.h.
#include "wheels/WheelPaint.h"

#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "wheels/CuspLabels.h"
#include "wheels/RingPaint.h"
#include "wheels/WheelState.h"

namespace wheels {

namespace {

ColumnWheel CurrentColumnWheel()
{
    const WheelState& w = Wheel();
    return {core::Config().ChartStyle, w.WheelChartCount, w.WheelTestMode};
}

CuspLabelInput CurrentCuspLabelInput(const platform::InkBoard* board)
{
    const WheelState& w = Wheel();
    CuspLabelInput in;
    in.DrawCusps = w.DrawCusps;
    in.WheelCusps = w.WheelCusps;
    in.ChartStyle = core::Config().ChartStyle;
    in.WheelChartCount = w.WheelChartCount;
    in.board = board;
    return in;
}

Ring CurrentRing()
{
    const WheelState& w = Wheel();
    return (w.WheelDual == 0 || w.WheelDrawingOuter == 1) ? Ring::Outer : Ring::Inner;
}

// The ring's set-up and LoadRingBodies' share of the shared chart state:
// the outer ring puts chart 1's house text and flags into the Work chart,
// the inner ring chart 2 (the window's copy) with its houses among chart
// 1's cusps.
void LoadRingWork(Ring ring)
{
    core::CoreState& c = core::State();
    const WheelState& w = Wheel();
    if (ring == Ring::Outer) {
        c.WorkRetroFlags = w.OuterRetroFlags;
        c.WorkHouseText = w.OuterHouseText;
        return;
    }
    for (int i = 1; i <= core::kPointCount; ++i)
        c.WorkLongitude[size_t(i)] = w.WheelInnerLongitude[size_t(i)];
    for (int k = 1; k <= 12; ++k)
        c.WorkCusps[size_t(k)] = w.WheelCusps[size_t(k)];
    core::AssignPlanetHouses();
    c.WorkRetroFlags = w.WheelInnerRetroFlags;
}

} // namespace

void DrawCuspLabels(WheelPaintContext& p)
{
    DrawCuspLabels(p.surface, Wheel(), CurrentCuspLabelInput(p.board), core::Config().OptionValue);
}

void PrintCuspLabels(WheelPaintContext& p)
{
    PrintCuspLabels(p.surface, Wheel(), CurrentCuspLabelInput(p.board), core::Config().OptionValue);
}

void DrawInterceptedSigns(WheelPaintContext& p)
{
    const WheelState& w = Wheel();
    DrawInterceptedSigns(p.surface, w.WheelCusps, core::Config().ChartStyle, w.WheelChartCount, p.target,
                         core::Config().OptionValue, p.board);
}

void PlaceRingGlyphs(WheelPaintContext& p)
{
    WheelState& w = Wheel();
    core::CoreState& c = core::State();
    const Ring ring = CurrentRing();
    LoadRingWork(ring);

    RingPaintInput in;
    in.target = p.target;
    in.wheel = CurrentColumnWheel();
    in.ring = ring;
    const std::vector<double>& lon = ring == Ring::Outer ? w.OuterLongitude : w.WheelInnerLongitude;
    for (int i = 1; i <= core::kPointCount && i < int(lon.size()); ++i)
        in.longitude[size_t(i)] = lon[size_t(i)];
    in.houseText = c.WorkHouseText;
    in.retroFlags = c.WorkRetroFlags;
    in.cusps = w.DrawCusps;
    in.houseSize = w.DrawHouseSize;
    // A point the ephemeris could not give stands nowhere on its ring (the
    // wheel's corner note says so).
    in.known = ring == Ring::Outer ? w.OuterKnown : w.InnerKnown;
    // A column stays inside its ring: between the single wheel's circles,
    // or the dual wheel's outer circle and 138, or 138 and 62.
    in.board = p.board;
    if (w.WheelDual == 0)
        in.barrierRadii = {120, 217};
    else if (ring == Ring::Outer)
        in.barrierRadii = {138, 217};
    else
        in.barrierRadii = {62, 138};
    // Every column stays in its house, between the spokes as the frame
    // draws them: every 30 degrees from the Ascendant on the left, or the
    // real cusps of a European single wheel.
    in.holdToHouses = true;
    in.spokeFactor = p.Printer() ? 0.9625 : w.WheelDual == 0 ? 0.9825 : 1.0;
    const bool european = in.wheel.EuropeanSingle();
    auto cusp = [&](int h) { return h <= 9 ? w.WheelCusps[size_t(h + 3)] : w.WheelCusps[size_t(h - 9)]; };
    for (int h = 1; h <= 12; ++h)
        in.spokeAngle[size_t(h)] = european ? core::NormalizeDegrees(180 + cusp(h) - cusp(1)) : core::NormalizeDegrees(180 + 30.0 * (h - 1));
    in.spokeAngle[13] = in.spokeAngle[1];
    const RingLayout l = PlaceRingGlyphs(p.surface, w, in, core::Config().OptionValue);

    // The sort buffers as the layout leaves them.
    for (int i = 1; i <= core::kPointCount; ++i) {
        c.SortKey[size_t(i)] = l.SortKey[size_t(i)];
        c.SortPoint[size_t(i)] = l.SortPoint[size_t(i)];
        c.SortHouse[size_t(i)] = l.SortHouse[size_t(i)];
    }
}

void PlaceTestRingGlyphs(WheelPaintContext& p)
{
    WheelState& w = Wheel();
    core::CoreState& c = core::State();
    const Ring ring = CurrentRing();
    // Both test rings take chart 1's flags, which the outer ring's set-up
    // puts into the Work chart.
    if (ring == Ring::Outer)
        c.WorkRetroFlags = w.OuterRetroFlags;
    const UnitRandom random = [&w] { return w.RandomSource() / 4294967296.0; };
    PlaceTestRingGlyphs(p.surface, w, ring, CurrentColumnWheel(), c.WorkRetroFlags, p.target,
                        core::Config().OptionValue, random);
}

} // namespace wheels
