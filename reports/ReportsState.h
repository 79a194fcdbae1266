#pragma once
// The reports' shared state: the report line store, the interpretation
// text being read and the selections of the meanings and keyword windows.
namespace reports {

struct ReportsState {
};

ReportsState& Reports();
void ResetReportsState();

} // namespace reports
