// Paint steps of the aspect lines and the printed aspect grid. PaintWheel
// (WheelPaint.cpp) calls DrawAspectLines after the rings are laid out
// (OuterAttachAngle and InnerAttachAngle are set then): on a dual wheel
// when option 230 is not 0 and it is no test wheel, on a single wheel when
// option 47 is exactly 1 and it is no test wheel; on screen and on the
// printed page. PrintAspectGrid runs last on a full printed page when
// option 178 is not 0. Both use the orbs PreparePaint read before the
// painter started.
#include "wheels/WheelPaint.h"

#include "pages/OrbFiles.h"
#include "pages/PageState.h"
#include "wheels/AspectLines.h"
#include "wheels/WheelState.h"

namespace wheels {
namespace {

template <class Array>
PointValues Points(const Array& a)
{
    PointValues v{};
    for (size_t p = 1; p < v.size() && p < a.size(); ++p)
        v[p] = a[p];
    return v;
}

} // namespace

void PreparePaint()
{
    pages::LoadWheelOrbs();
}

void DrawAspectLines(WheelPaintContext& p)
{
    const WheelState& w = Wheel();
    AspectLineInputs in;
    in.dual = w.WheelDual != 0;
    in.outerLongitude = Points(w.OuterLongitude);
    in.innerLongitude = Points(w.WheelInnerLongitude);
    in.outerAttachAngle = Points(w.OuterAttachAngle);
    in.innerAttachAngle = Points(w.InnerAttachAngle);
    // A point the layout left out in this paint has no column: no lines.
    for (size_t i = 1; i < in.outerPlaced.size(); ++i) {
        // Nor has a point the ephemeris could not give.
        in.outerPlaced[i] = i < w.OuterPlaced.size() && w.OuterPlaced[i] != 0 && w.OuterKnown[i];
        in.innerPlaced[i] = i < w.InnerPlaced.size() && w.InnerPlaced[i] != 0 && w.InnerKnown[i];
    }
    in.orbs = pages::Page().WheelOrb;
    in.threeDegreeOrbs = w.OptionAspectLinesChecked != 0;
    in.displaySextiles = w.OptionDisplaySextilesChecked != 0;
    in.target = p.target;
    in.board = p.board;
    DrawAspectLines(p.surface, in);
}

void PrintAspectGrid(WheelPaintContext& p)
{
    const WheelState& w = Wheel();
    AspectGridInputs in;
    in.dual = w.WheelChartCount != 1;
    in.outerLongitude = Points(w.OuterLongitude);
    in.innerLongitude = Points(w.WheelInnerLongitude);
    in.outerKnown = w.OuterKnown;
    in.innerKnown = w.InnerKnown;
    in.orbs = pages::Page().WheelOrb;
    in.chart1Title = w.WheelHeader1.value(1);
    in.board = p.board;
    PrintAspectGrid(p.surface, in);
}

} // namespace wheels
