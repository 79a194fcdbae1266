#pragma once
// The checks of the birth data typed into the natal and diurnal input
// windows, and the reading of that data into the shared Natal and Diurnal
// scalars. Each failed check shows its message box at once and raises
// InputError; the caller clears InputError before the checks.
#include "core/InputSnapshot.h"

namespace core {

void ValidateInputPresence(const InputSnapshot& in);
void CheckHouseSystemLatitude(const InputSnapshot& in);
// When the library found an ephemeris file damaged and the year of either
// window cannot be computed for that: tells which file and sets InputError.
bool ReportDamagedEphemeris(const InputSnapshot& in);
void ValidateNatalRanges(const InputSnapshot& in);
void ValidateDiurnalRanges(const InputSnapshot& in);

void ReportNatalInputError();
void ReportDiurnalInputError();
// A year outside the years charts are computed for ("natal" or "diurnal"
// window): the message names the year and the range.
QString YearOutOfRangeText(const QString& window, const QString& yearText);
void ReportYearOutOfRange(const QString& window, const QString& yearText);

void ReadNatalInput(const InputSnapshot& in);
void ReadDiurnalInput(const InputSnapshot& in);

// The value of an input box: the number at the start of its text, 0 when
// it holds none.
double BoxValue(const QString& text);

// The hour of a 12-hour clock box on the 24-hour clock: 12.xx A.M. is just
// after midnight, 12.xx P.M. just after noon.
double To24HourClock(double hour, bool pm);

} // namespace core
