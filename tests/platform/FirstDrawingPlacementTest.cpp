// Where a chart wheel or the dial opens when the user has no placement of
// it saved: the largest square beside the Data window, never smaller than
// 384 pixels (5760 twips), wide enough for a menu bar, always on screen.
#include "platform/WindowPlacement.h"

#include <QRect>
#include <gtest/gtest.h>

namespace {

struct PlacementCase {
    const char* name;
    QRect available;
    QRect dataWindow;
    int minWidth;
    QRect expected;
};

// The Data window as a fresh settings file places it: 640 x 550 pixels
// at the top left, below the main window.
const QRect kDataWindow(0, 45, 640, 550);

const PlacementCase kCases[] = {
    {"1280x1024: the space right of the Data window", QRect(0, 0, 1280, 1024), kDataWindow, 0,
     QRect(640, 45, 640, 640)},
    {"1920x1080 with a panel: as tall as the screen allows", QRect(0, 0, 1920, 1040), kDataWindow, 0,
     QRect(640, 45, 995, 995)},
    {"1280x1024, a menu bar wider than the square: moved left to stay on screen", QRect(0, 0, 1280, 1024),
     kDataWindow, 660, QRect(620, 45, 660, 640)},
    {"Data window on the right: the square goes to its left", QRect(0, 0, 1280, 1024),
     QRect(700, 45, 580, 550), 0, QRect(0, 45, 700, 700)},
    {"800x600: no room beside it, the smallest square against the right edge", QRect(0, 0, 800, 600),
     kDataWindow, 0, QRect(416, 45, 384, 384)},
    {"a second screen's area that does not start at 0", QRect(1280, 24, 1600, 1176),
     QRect(1280, 69, 640, 550), 0, QRect(1920, 69, 960, 960)},
    {"a screen smaller than the floor: kept on the screen", QRect(0, 0, 320, 240), QRect(0, 0, 100, 100), 0,
     QRect(0, 0, 320, 240)},
};

} // namespace

TEST(FirstDrawingPlacement, LargestSquareBesideTheDataWindow)
{
    for (const PlacementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const QRect r = platform::FirstDrawingPlacement(c.available, c.dataWindow, 384, c.minWidth);
        EXPECT_EQ(r, c.expected);
        EXPECT_TRUE(c.available.contains(r));
    }
}

// The dial's drawing is laid out for a wide area (its header blocks stand
// beside the circle): it opens with the 1024 x 768 client its options were
// tuned for, beside the Data window where that fits, or where the client's
// smaller side there (which sizes the dial) is no shorter than that one's,
// else as wide against the screen's right edge over part of the Data
// window and as tall as the screen allows, narrower only on a screen that
// has no room for it.
TEST(FirstDrawingPlacement, WideDrawingAtItsTunedSize)
{
    const struct {
        const char* name;
        QRect available;
        QRect expected;
    } cases[] = {
        {"1280x1024: over the Data window's right part, as tall as the screen allows", QRect(0, 0, 1280, 1024),
         QRect(256, 45, 1024, 979)},
        {"1920x1040: beside the Data window, as wide as the room", QRect(0, 0, 1920, 1040), QRect(640, 45, 1280, 985)},
        {"1366x768: beside the Data window, as tall as the screen allows", QRect(0, 0, 1366, 768),
         QRect(640, 45, 726, 723)},
        {"1366x768 with a panel: beside it, as tall as the rest allows", QRect(0, 0, 1366, 744),
         QRect(640, 45, 726, 699)},
        {"1280x768: too narrow beside it, over the Data window", QRect(0, 0, 1280, 768), QRect(350, 45, 930, 723)},
        {"1440x900: the room beside it narrower than the client can be tall, but no shorter than the tuned "
         "client's smaller side: beside it",
         QRect(0, 0, 1440, 900), QRect(640, 45, 800, 855)},
        {"1440x900 with a panel: likewise", QRect(0, 0, 1440, 876), QRect(640, 45, 800, 831)},
        {"1400x1050: a side 8 pixels shorter beside it, over the Data window", QRect(0, 0, 1400, 1050),
         QRect(376, 45, 1024, 1005)},
        {"1024x768: as tall as the screen allows", QRect(0, 0, 1024, 768), QRect(94, 45, 930, 723)},
        {"800x600", QRect(0, 0, 800, 600), QRect(94, 45, 706, 555)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = platform::FirstWideDrawingPlacement(c.available, kDataWindow, QSize(1024, 768), 25, 384);
        EXPECT_EQ(r, c.expected);
        EXPECT_TRUE(c.available.contains(r));
    }
}

TEST(FirstDrawingPlacement, OnlyTheShippedDefaultCountsAsUnsaved)
{
    EXPECT_TRUE(platform::IsUnsavedDrawingPlacement({650, 0, 5760, 5760}));
    // Any placement a user left, even one pixel off the default, is kept.
    EXPECT_FALSE(platform::IsUnsavedDrawingPlacement({650, 0, 5760, 5775}));
    EXPECT_FALSE(platform::IsUnsavedDrawingPlacement({0, 0, 5760, 5760}));

    platform::SetAvailableScreenAreaForTests(QRect(0, 0, 1280, 1024));
    platform::TwipsPlacement saved{1000, 2000, 6000, 7000};
    platform::UseFirstDrawingPlacement(saved, {675, 0, 8250, 9600});
    EXPECT_EQ(saved, (platform::TwipsPlacement{1000, 2000, 6000, 7000}));
    platform::TwipsPlacement fresh{650, 0, 5760, 5760};
    platform::UseFirstDrawingPlacement(fresh, {675, 0, 8250, 9600});
    EXPECT_EQ(platform::PlacementToPixels(fresh), QRect(640, 45, 640, 640));
    platform::SetAvailableScreenAreaForTests(std::nullopt);
}
