#pragma once
// The reports' windows and the services they offer the main window and
// the Data window.
namespace reports {

void RegisterReportWindowsAndServices();

} // namespace reports
