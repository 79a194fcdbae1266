/*
 * Picks a window's frame margins and takes them off an outer placement, converting pixels to
 * twips.
 */
#include "platform/DrawingFrame.h"

#include "platform/Twips.h"

#include <algorithm>

namespace platform {

QMargins DrawingWindowFrame(const QWidget* w)
{
    const QMargins frame = WindowFrame(w);
    return frame.isNull() ? kDefaultWindowFrame : frame;
}

TwipsPlacement ClientOfOuterPlacement(const TwipsPlacement& outer, const QMargins& frame)
{
    TwipsPlacement p = outer;
    const int pixel = TwipsPerPixel();
    // Borders of 4 and 4 take off 8 pixels' worth of twips.
    p.Width = std::max(pixel, outer.Width - PixelsToTwips(frame.left() + frame.right()));
    p.Height = std::max(pixel, outer.Height - PixelsToTwips(frame.top() + frame.bottom()));
    return p;
}

} // namespace platform
