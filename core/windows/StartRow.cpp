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

std::optional<QPoint> StartRowTopLeft(int leftTwips, int topTwips)
{
    QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune"));
    if (!main || !main->isVisible())
        return std::nullopt;
    const QRect mainOuter = platform::OuterRectForClient(main->geometry(), platform::WindowFrame(main));
    return QPoint(mainOuter.left() + platform::TwipsToPixels(leftTwips - kRowLeft),
                  mainOuter.bottom() + 1 + platform::TwipsToPixels(topTwips - kRowTop));
}

void PlaceInStartRow(QWidget* w, int leftTwips, int topTwips)
{
    const std::optional<QPoint> at = StartRowTopLeft(leftTwips, topTwips);
    if (!at)
        return;   // no main window on the screen: the designed spot stays
    const QMargins frame = platform::WindowFrame(w);
    QRect outer(*at, w->size().grownBy(frame));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        outer = platform::KeepRectOnScreen(outer, screen->availableGeometry());
    // Placed by its outer frame: when the window manager tells the frame
    // only after the show, the client area is set again then.
    platform::ApplyOuterPlacement(w, platform::PixelsToPlacement(outer), w->size());
}

} // namespace core
