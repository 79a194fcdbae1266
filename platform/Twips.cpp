/*
 * Converts between twips and whole pixels by one shared ratio, 15 unless a positive one is set.
 */
#include "platform/Twips.h"

#include <cmath>

namespace platform {
namespace {
int g_twipsPerPixel = 0;
}

int TwipsPerPixel()
{
    return g_twipsPerPixel > 0 ? g_twipsPerPixel : 15;
}

void SetTwipsPerPixel(int twipsPerPixel)
{
    g_twipsPerPixel = twipsPerPixel;
}

int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel()));
}

int PixelsToTwips(double pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerPixel()));
}

QRect TwipsRect(double left, double top, double width, double height)
{
    // Position and size round separately: at 15, left 8 and width 8 give 1 + 1 pixels, though 16
    // twips round to 1.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace platform
