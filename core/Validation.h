#pragma once
// The checks of the birth data typed into the natal and diurnal input
// windows, and the reading of that data into the shared Natal and Diurnal
// scalars. Each failed check shows its message box at once and raises
// InputError; the caller clears InputError before the checks. A message
// names the boxes its check refused, what they hold and the range they
// take ("The minute 60 in the diurnal input data section is outside 0 to
// 59. Please correct."); a date must be a day of the calendar the day
// numbers count in (no 31 February, no 10 October 1582).
#include "core/InputSnapshot.h"

namespace core {

void ValidateInputPresence(const InputSnapshot& in);
void CheckHouseSystemLatitude(const InputSnapshot& in);
// When the library found an ephemeris file damaged and the year of either
// window cannot be computed for that: tells which file and sets InputError.
bool ReportDamagedEphemeris(const InputSnapshot& in);
void ValidateNatalRanges(const InputSnapshot& in);
void ValidateDiurnalRanges(const InputSnapshot& in);

// The section's message that names no box ("Error in natal input data
// section. Please correct."), for a caller that checks the natal data in
// its own way.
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
