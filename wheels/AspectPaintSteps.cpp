// Paint steps of the aspect lines and the printed aspect grid. PaintWheel
// (WheelPaint.cpp) calls DrawAspectLines after the rings are laid out
// (OuterAttachAngle and InnerAttachAngle are set then): on a dual wheel
// when option 230 is not 0 and it is no test wheel, on a single wheel when
// option 47 is exactly 1 and it is no test wheel; on screen and on the
// printed page (p.Printer(), p.HalfPage() tell which). PrintAspectGrid runs
// last on a full printed page when option 178 is not 0.
// Until the aspect lines are built they draw nothing.
#include "wheels/WheelPaint.h"

namespace wheels {

void DrawAspectLines(WheelPaintContext&)
{
}

void PrintAspectGrid(WheelPaintContext&)
{
}

} // namespace wheels
