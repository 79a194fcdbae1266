#pragma once
// The program's composition root: the one place that knows every
// subsystem. main() and the whole-program tests call
// RegisterAllWindowsAndServices once, before the main window.
namespace app {

// The pages', wheels' and dial's hooks into the chart core's moments
// (core/StateHooks.h), in that order. The test programs add them at their
// start, as the program does.
void RegisterStateHooks();

// Every window and named service that the program is built with, and the
// state hooks.
void RegisterAllWindowsAndServices();

} // namespace app
