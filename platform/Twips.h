#pragma once
// Window geometry is laid out in twips (1/1440 inch) of the client area.
// One conversion serves every window: 15 twips a pixel at 96 dpi.
#include <QRect>

namespace platform {

int TwipsPerPixel();
// Tests set another screen density; 0 restores the screen's own value.
void SetTwipsPerPixel(int twipsPerPixel);

int TwipsToPixels(double twips);
int PixelsToTwips(double pixels);
// A control placed at (left, top) with (width, height), all in twips.
QRect TwipsRect(double left, double top, double width, double height);

} // namespace platform
