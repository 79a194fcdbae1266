#pragma once
// Registers every window and named service that the program is built
// with. main() and the window tests call it once, before the main window.
namespace core {
void RegisterAllWindowsAndServices();
}
