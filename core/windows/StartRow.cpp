#include "core/windows/StartRow.h"

#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace core {
namespace {
// The designed spot of the row's first window (InputD), whose frame then
// starts at the screen's left edge, under the main window.
constexpr int kRowLeft = 45;
constexpr int kRowTop = 345;
} // namespace

QPoint StartRowTopLeft(int leftTwips, int topTwips)
{
    QRect mainOuter;
    if (QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune")))
        mainOuter = platform::OuterRectForClient(main->geometry(), platform::WindowFrame(main));
    const int x = mainOuter.isNull() ? 0 : mainOuter.left();
    const int y = mainOuter.isNull() ? 0 : mainOuter.bottom() + 1;
    return QPoint(x + platform::TwipsToPixels(leftTwips - kRowLeft), y + platform::TwipsToPixels(topTwips - kRowTop));
}

void PlaceInStartRow(QWidget* w, int leftTwips, int topTwips)
{
    const QMargins frame = platform::WindowFrame(w);
    QRect outer(StartRowTopLeft(leftTwips, topTwips), w->size().grownBy(frame));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        outer = platform::KeepRectOnScreen(outer, screen->availableGeometry());
    // Placed by its outer frame: when the window manager tells the frame
    // only after the show, the client area is set again then.
    platform::ApplyOuterPlacement(w, platform::PixelsToPlacement(outer), w->size());
}

} // namespace core
