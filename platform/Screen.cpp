/*
 * Reports the primary screen's width and twips per pixel, or the values a test has set.
 */
#include "platform/Screen.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
std::optional<ScreenInfo> g_testScreen;
}

ScreenInfo CurrentScreen()
{
    if (g_testScreen)
        return *g_testScreen;
    ScreenInfo info;
    info.twipsPerPixelX = TwipsPerPixel();
    // Without a GUI application there is no screen to ask, so the default width of 1024 stays.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* s = QGuiApplication::primaryScreen())
            info.widthPixels = s->geometry().width();
    }
    return info;
}

void SetScreenForTests(std::optional<ScreenInfo> screen)
{
    g_testScreen = screen;
}

} // namespace platform
