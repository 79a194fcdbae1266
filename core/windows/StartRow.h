#pragma once
// The row of windows under the main window: the input windows, the names,
// city and time-zone lists and the tip of the day. Their designed spots
// put the client areas at a top of 345 twips under a main window at the
// screen's top; on a desktop whose window manager draws frames of its own
// the row stands just below the main window's outer frame instead, so no
// window of the row covers the main window's menu bar and raising the main
// window covers none of their title bars.
#include <QMargins>
#include <QPoint>
#include <optional>

class QWidget;

namespace core {

// The room the row keeps right of the names and city lists' slot, so that
// the city list can widen to hold its places ("Amsterdam,Netherlands")
// without covering the diurnal window: the windows designed right of the
// slot stand that much further right.
constexpr int kListSlotLeftTwips = 3645;
constexpr int kListSlotRightTwips = 3645 + 2385;
constexpr int kListRoomTwips = 1200;

// The outer top-left corner, in pixels, of a row window designed at
// (leftTwips, topTwips), the row spaced for the frame its windows have;
// nothing while the main window is not shown.
std::optional<QPoint> StartRowTopLeft(int leftTwips, int topTwips, const QMargins& frame);
// Moves the window's outer frame there (kept on the screen); without a
// main window on the screen the window keeps its designed spot. The row is
// spaced for the frame best known when the window is placed and spaced
// again for the frame the window manager tells for the window, however
// late: the row ends as it stands when every frame is known from the start.
void PlaceInStartRow(QWidget* w, int leftTwips, int topTwips);

} // namespace core
