#pragma once
// The chart wheels' windows and the services they offer the main window.
namespace wheels {

void RegisterWheelWindowsAndServices();

// Shows the chart-wheel window afresh from the wheel state: a window that
// is open is reset in place (its load runs again), so a handler of the
// window itself may call this; then it is sized and painted.
void ReopenWheelWindow();

} // namespace wheels
