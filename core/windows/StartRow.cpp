#include "core/windows/StartRow.h"

#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace core {
namespace {
// The designed spot of the row's first window (InputD), whose frame then
// starts at the screen's left edge, under the main window.
constexpr int kRowLeft = 45;
constexpr int kRowTop = 345;
// The diurnal window's designed right edge: the tip of the day stands right of it.
constexpr int kDiurnalRightTwips = 6135 + 3390;
} // namespace

std::optional<QPoint> StartRowTopLeft(int leftTwips, int topTwips, const QMargins& frame)
{
    QWidget* main = platform::LoadedWindow(QStringLiteral("Kestrune"));
    if (!main || !main->isVisible())
        return std::nullopt;
    // Where the main window stands in this frame, even while the window
    // manager has yet to frame it (it may frame the row first).
    const QRect mainOuter = platform::IntendedOuterRectFor(main, frame);
    const int room = leftTwips >= kListSlotRightTwips ? kListRoomTwips : 0;
    // The designed gaps between the row's windows are a few pixels: each
    // window stands further right by the frames of the windows left of it,
    // so wide frames (5-pixel borders) keep the row side by side.
    const int before = int(leftTwips >= kListSlotLeftTwips) + int(leftTwips >= kListSlotRightTwips) +
                       int(leftTwips >= kDiurnalRightTwips);
    return QPoint(mainOuter.left() + platform::TwipsToPixels(leftTwips - kRowLeft + room) +
                      before * std::max(0, frame.left() + frame.right() - 2),
                  mainOuter.bottom() + 1 + platform::TwipsToPixels(topTwips - kRowTop));
}

void PlaceInStartRow(QWidget* w, int leftTwips, int topTwips)
{
    if (!StartRowTopLeft(leftTwips, topTwips, QMargins()))
        return;   // no main window on the screen: the designed spot stays
    // The row's windows share the window manager's frame: each is spaced
    // by its own. A window placed before any frame was told (a window
    // manager busy at start-up) is spaced again once its frame is, so
    // frames told late never leave two neighbours overlapping.
    QRect last;
    auto outerFor = [w, leftTwips, topTwips, last](const QMargins& frame) mutable {
        const std::optional<QPoint> at = StartRowTopLeft(leftTwips, topTwips, frame);
        if (!at)
            return last;   // the main window gone meanwhile: where it was put
        QRect outer(*at, w->size().grownBy(frame));
        if (QScreen* screen = QGuiApplication::primaryScreen())
            outer = platform::KeepRectOnScreen(outer, screen->availableGeometry());
        last = outer;
        return outer;
    };
    platform::ApplyOuterPlacementFor(w, outerFor, w->size());
}

} // namespace core
