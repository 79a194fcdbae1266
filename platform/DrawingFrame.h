#pragma once
// Room for the window manager's frame in a drawing window's first
// placement. The first placement (WindowPlacement.h) is the outer rectangle
// the whole window may take, title bar and borders included; the window is
// made at the client size that leaves inside it, so that it opens wholly on
// the screen.
#include "platform/WindowPlacement.h"

#include <QMargins>

class QWidget;

namespace platform {

// The frame a window manager draws when none has been seen yet: a title bar
// of 30 pixels and borders of 4 (what the common desktops draw, give or
// take a few pixels).
inline const QMargins kDefaultWindowFrame{4, 30, 4, 4};

// The frame of WindowFrame (the window's own, or the last one seen on a
// window of the program); the default frame where none is known.
QMargins DrawingWindowFrame(const QWidget* w);

// An outer placement (twips) as a placement whose Height and Width are the
// client size inside the frame; Top and Left stay the outer corner. Never
// below one pixel each way.
TwipsPlacement ClientOfOuterPlacement(const TwipsPlacement& outer, const QMargins& frame);

} // namespace platform
