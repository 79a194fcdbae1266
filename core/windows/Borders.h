#pragma once
// Sunken 3-D frames drawn about a control from a window's paint handler,
// and the printer's inch coordinates.
#include "platform/Surface.h"

#include <QColor>

class QWidget;

namespace core {

// The frame about an area, in the window's units (twips).
struct BorderSpec {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    qint32 XWidth = 0;     // width of the vertical bars; at least one pixel
    qint32 YWidth = 0;     // height of the horizontal bars; at least one pixel
    qint32 DarkColor = 0;  // left and top bars, 0xRRGGBB
    qint32 LightColor = 0; // right and bottom bars, 0xRRGGBB
};

// Draws the frame on a surface whose scale is the window's twips; raises
// XWidth and YWidth in f to one screen pixel when they are smaller.
void DrawBorderLines(platform::Surface& s, BorderSpec& f);
// Frames a control (its left, top, width and height in twips): grey
// 0x808080 left and top, white 0xFFFFFF right and bottom, widths 15.
void DrawControlBorder(platform::Surface& s, int left, int top, int width, int height);
void DrawControlBorder(platform::Surface& s, const QWidget& control);

// Puts a printer surface into inches from the top-left corner of the
// printable area.
void SetPrinterInches(platform::Surface& printer);

} // namespace core
