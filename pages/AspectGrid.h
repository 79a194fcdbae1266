#pragma once
// The natal aspect grid: all sixteen points of the work chart against each
// other (longitude aspects left of the diagonal, parallels right of it), a
// legend and the list of aspects found, under the orbs of NATAL.ORB.
//
// Grid positions: 1 Sun, 2 Moon, 3 to 10 Mercury to Pluto, 11 to 16 the
// points 11 to 16.
#include <QString>

namespace pages {

constexpr int kGridCodes = 18;       // aspect codes 0 to 17
constexpr int kGridPositions = 17;   // grid positions 0 to 16

// Lists the chart in WorkLongitude and WorkDeclination (a page begun).
void ListNatalAspectGrid();

// The NatalAspectGrid entry of an aspect code and two grid positions: 1
// when the last grid found that aspect between them, else 0. The entry is
// kept with the lower position first; either order may be passed.
int NatalAspectGridEntry(int code, int positionA, int positionB);

// The point index of a grid position (2 -> 10 Moon, 3 -> 2 Mercury ...).
int PointOfGridPosition(int position);

// The aspect list's distance text "12d 60m": whole degrees through
// PadToWidth3 (width4Signed: PadToWidth4Signed), minutes rounded, no carry.
QString GridDegreesText(double degrees, bool width4Signed);

} // namespace pages
