#pragma once
// How the program's windows behave under a window manager: a window that
// is shown, raised or activated comes back from a minimized state first,
// and a key acts only in the window where it was typed.
class QWidget;

namespace platform {

// Shows a top-level window; a minimized one is restored first (show()
// alone leaves a minimized window where it is, so a window without a
// minimize button of its own could never come back).
void ShowRestored(QWidget* w);

// Installs, once for the application, the rules above for every window:
// raising a minimized window restores it; no non-modal window is transient
// for the main window (a window manager minimizes a window's owner along
// with it, leaving nothing on the screen); and a key typed in a
// window runs only that window's shortcuts (Qt also lets a tool window run
// its owner's window shortcuts). A key that some other window has as a
// shortcut goes to the widget with the focus instead, so Ctrl+C in a text
// box copies its selection. Every window shown is placed by the one rule
// of placement (WatchPlacementRule in platform/WindowPlacement.h).
void InstallWindowManagerRules();

} // namespace platform
