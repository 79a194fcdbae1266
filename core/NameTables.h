#pragma once
// The name tables and constants that start-up fills and every page,
// drawing and report reads: planet, sign, house and aspect names, the
// point-name arrays, aspect angles, month lengths and the two cosmodyne
// house tables.
#include "core/CoreState.h"

namespace core {

// The point-13 names follow option 15: 0 is the Part of Fortune; any other
// value is the lunar apogee ("BML"), as the chart calculation treats every
// value other than 0.
bool PointThirteenIsApogee(float option15);

// Sizes the shared per-point and per-house arrays (start-up, before the
// tables are filled).
void SizeSharedArrays(CoreState& s);
// The cosmodyne house tables, the name tables by option 15, the aspect
// angles, the blank work retrograde flags and the work house placeholder.
void FillNameTables(CoreState& s, float option15);
// The names that follow option 15 (PlanetNamesText, PointName, PointName9,
// whole): part of FillNameTables, and filled again whenever the options are
// read, so that a changed option 15 names point 13 at once.
void FillPointNames(CoreState& s, float option15);
// Days of months 1 to 12 (February 28).
void FillDaysInMonth(CoreState& s);

} // namespace core
