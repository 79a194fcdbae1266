#pragma once
// The chart request: from the data of the two input windows (or the wheel's
// stepped data in update mode) to the natal, diurnal and progressed charts
// and the first page.
#include "core/InputSnapshot.h"

#include <QString>

namespace core {

// The house-system letter of the main window's Houses menu: the first
// checked of Regiomontanus, Koch, Campanus, Porphyry, Alcabitus and
// Topocentric, else "P" (Placidus).
QString HouseSystemFromMenu();

// Point 11 of the Work set is the true node (option 49 not 0) or the mean
// node of the last run; point 12 lies opposite with the declination
// negated.
void SetNodePoints();

// The calculation inputs of the diurnal chart: the date of DiurnalDay,
// DiurnalMonth and DiurnalYear, the time and place as the diurnal window
// holds them (zone DiurnalZone, directions DiurnalLongDir and
// DiurnalLatDir).
void SetDiurnalCalcInputs(const InputSnapshot& in);

// Checks and reads the input, computes the three charts and shows the
// first page. Windows, menus and page services it reaches by name are
// passed over when they are not there.
void ComputeCharts();

// Registers "ComputeCharts" (the natal window's OK runs it).
void RegisterChartRequestServices();

} // namespace core
