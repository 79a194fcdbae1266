// A window made where the platform cannot tell where windows stand
// (Wayland): the program learns no frame before the window is on the
// screen, yet the whole window, its decorations included, must fit the
// output.
#include "platform/DrawingFrame.h"
#include "platform/WindowPlacement.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PositionsUnknown : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetWindowPositionsKnownForTests(false);
        platform::SetWindowFrameForTests(QMargins());   // no frame told yet
        platform::SetAvailableScreenAreaForTests(kOutput);
    }
    void TearDown() override
    {
        platform::SetAvailableScreenAreaForTests(std::nullopt);
        platform::SetWindowFrameForTests(std::nullopt);
        platform::SetWindowPositionsKnownForTests(std::nullopt);
    }
    const QRect kOutput{0, 0, 1366, 1040};
};

TEST_F(PositionsUnknown, AClientAndItsDecorationsFitTheOutput)
{
    QWidget w;
    const QMargins decorations = platform::kDefaultWindowFrame;
    struct Case {
        QSize asked;
        QSize made;   // worked out by hand: the output less the decorations, where the ask is larger
    };
    const Case cases[] = {
        {QSize(1300, 1200), QSize(1300, 1040 - 34)},   // too tall: 1006 high, 34 left for the title bar and border
        {QSize(1040, 1040), QSize(1040, 1006)},       // as tall as the output: the decorations would not fit
        {QSize(1400, 500), QSize(1366 - 8, 500)},     // too wide
        {QSize(700, 671), QSize(700, 671)},           // fits: kept as asked
    };
    for (const Case& c : cases) {
        const QSize made = platform::ClientSizeOnScreen(&w, c.asked);
        EXPECT_EQ(made, c.made) << c.asked.width() << " x " << c.asked.height();
        EXPECT_LE(made.height() + decorations.top() + decorations.bottom(), kOutput.height());
        EXPECT_LE(made.width() + decorations.left() + decorations.right(), kOutput.width());
    }
}

TEST_F(PositionsUnknown, AFrameToldIsTheOneLeftRoomFor)
{
    QWidget w;
    platform::SetWindowFrameForTests(QMargins(3, 30, 3, 3));
    EXPECT_EQ(platform::ClientSizeOnScreen(&w, QSize(1300, 1200)), QSize(1300, 1040 - 33));
}

} // namespace
