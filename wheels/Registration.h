#pragma once
// The chart wheels' windows and the services they offer the main window.
namespace wheels {

void RegisterWheelWindowsAndServices();

} // namespace wheels
