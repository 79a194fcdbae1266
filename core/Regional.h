#pragma once
// The regional date order and clock, taken from the user's locale.
#include <QString>

namespace core {

// 0 month/day/year, 1 day/month/year, 2 year/month/day, by which of d, M
// and y comes first in a QLocale date format (quoted text skipped).
int DateOrderFromFormat(const QString& dateFormat);
// 1 (the 24-hour clock) unless a QLocale time format shows an AM/PM marker.
int Clock24FromFormat(const QString& timeFormat);

} // namespace core
