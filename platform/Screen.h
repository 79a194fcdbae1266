#pragma once
// The screen as start-up classifies it: its width in pixels and its twips
// per pixel across. Tests set other screens.
#include <optional>

namespace platform {

struct ScreenInfo {
    int widthPixels = 1024;
    int twipsPerPixelX = 15;
};

// The primary screen (or the one a test set).
ScreenInfo CurrentScreen();
// std::nullopt restores the real screen.
void SetScreenForTests(std::optional<ScreenInfo> screen);

} // namespace platform
