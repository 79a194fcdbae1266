// The one rule of placement: a window's frame stands on one screen's
// available area, covers no other window's title bar and not the main
// window's menu bar, and its own title bar lies under no part of the main
// window. A placement that keeps the rule stays; one that breaks it goes to
// the nearest place that keeps it, else to the one that breaks it least.
#include "platform/WindowManagerRules.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// openbox's frame: a 22-pixel title bar, 1-pixel sides, a 5-pixel bottom.
constexpr int kTitle = 22;
// The main window at the top of the screen (49 pixels high with its frame)
// and the Data window just below it, 661 pixels wide.
const QRect kMain(0, 0, 1100, 49);
const QRect kData(0, 49, 661, 580);

platform::PlacementScene Scene(const QRect& screen, QList<QRect> others = {kData})
{
    platform::PlacementScene s;
    s.screens = {screen};
    s.mainOuter = kMain;
    s.mainMenuBar = QRect(1, 22, 1098, 22);
    s.titleBars.append(QRect(kMain.topLeft(), QSize(kMain.width(), kTitle)));
    for (const QRect& o : others)
        s.titleBars.append(QRect(o.topLeft(), QSize(o.width(), kTitle)));
    return s;
}

// The main window at the bottom of the screen (its frame 792 x 49 at the
// right), the Data window at the top left.
platform::PlacementScene BottomMainScene(const QRect& screen)
{
    platform::PlacementScene s;
    s.screens = {screen};
    s.mainOuter = QRect(574, screen.bottom() + 1 - 49, 792, 49);
    s.mainMenuBar = QRect(575, s.mainOuter.top() + 22, 790, 22);
    s.titleBars.append(QRect(s.mainOuter.topLeft(), QSize(s.mainOuter.width(), kTitle)));
    s.titleBars.append(QRect(kData.topLeft(), QSize(kData.width(), kTitle)));
    return s;
}

struct RuleCase {
    const char* name;
    QRect outer;
    platform::PlacementScene scene;
    QSize minOuter;
    QRect expected;
};

} // namespace

TEST(PlacementRule, BrokenPlacementsGoToTheNearestPlaceThatKeepsIt)
{
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    const RuleCase cases[] = {
        {"an editor at its designed client spot: its frame over both menus and the Data title bar", QRect(3, 1, 634, 480),
         Scene(fullHd), {}, QRect(3, 71, 634, 480)},
        {"a box centred on the main window, pushed to the screen's top: below the Data title bar too",
         QRect(450, 0, 200, 120), Scene(fullHd), {}, QRect(450, 71, 200, 120)},
        {"the same box where no Data window is open", QRect(450, 0, 200, 120), Scene(fullHd, {}), {},
         QRect(450, 49, 200, 120)},
        {"a window over the Data window's title-bar buttons only moves below them", QRect(600, 60, 300, 200),
         Scene(fullHd), {}, QRect(600, 71, 300, 200)},
        {"the dial on 1366 x 768: shrunk below the Data title bar rather than over it", QRect(340, 49, 1026, 719),
         Scene(laptop), QSize(400, 400), QRect(340, 71, 1026, 697)},
        {"a window that cannot shrink and finds no clear spot covers the least, never the menu bar",
         QRect(0, 0, 1366, 700), Scene(laptop), QSize(1366, 700), QRect(0, 68, 1366, 700)},
        {"the wheel kept on a second monitor that is gone: on the screen there is, clear of the menu bar",
         QRect(1400, 49, 619, 619), Scene(QRect(0, 0, 1280, 1024)), {}, QRect(661, 49, 619, 619)},
        {"the wheel as tall as 1366 x 768 over a main window at the screen's bottom: shrunk to end above it, below "
         "the Data title bar",
         QRect(335, 0, 1031, 768), BottomMainScene(laptop), QSize(400, 400), QRect(335, 71, 1031, 648)},
        {"larger than the screen: made to fit it", QRect(0, 100, 2000, 900), Scene(laptop, {}), QSize(400, 400),
         QRect(0, 49, 1366, 719)},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = platform::ClearPlacement(c.outer, kTitle, c.scene, c.minOuter);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(platform::PlacementRuleFaults(r, kTitle, c.scene).menuBar, 0);
    }
}

TEST(PlacementRule, PlacementsThatKeepItStayAsSaved)
{
    const platform::PlacementScene scene = Scene(QRect(0, 0, 1920, 1080));
    for (const QRect& outer : {QRect(661, 49, 619, 619), QRect(0, 629, 500, 300), QRect(1300, 0, 600, 400),
                               QRect(3, 71, 634, 480)}) {
        SCOPED_TRACE(outer.y());
        EXPECT_TRUE(platform::PlacementRuleFaults(outer, kTitle, scene).None());
        EXPECT_EQ(platform::ClearPlacement(outer, kTitle, scene), outer);
    }
}

TEST(PlacementRule, TellsEachFault)
{
    const platform::PlacementScene scene = Scene(QRect(0, 0, 1280, 1024));
    // Over the menu bar and both title bars.
    platform::PlacementFaults f = platform::PlacementRuleFaults(QRect(3, 1, 634, 480), kTitle, scene);
    EXPECT_GT(f.menuBar, 0);
    EXPECT_GT(f.titleBars, 0);
    EXPECT_GT(f.ownTitleBar, 0);
    EXPECT_FALSE(f.offScreen);
    // Below the Data window's title bar, partly off the screen's right edge.
    f = platform::PlacementRuleFaults(QRect(1000, 100, 400, 300), kTitle, scene);
    EXPECT_EQ(f.menuBar + f.titleBars + f.ownTitleBar, 0);
    EXPECT_TRUE(f.offScreen);
}

// The rule acts by itself on a window as it is shown: one shown over
// another's title bar moves clear of it once its frame is known; one that
// keeps the rule stays where it was asked to be.
TEST(PlacementRule, AWindowShownOverATitleBarMovesClearOfIt)
{
    platform::InstallWindowManagerRules();
    platform::SetPlacementRuleForTests(true);
    platform::SetWindowFrameForTests(QMargins(1, kTitle, 1, 5));
    platform::SetAvailableScreenAreaForTests(QRect(0, 0, 1280, 1024));
    QWidget below;
    below.setWindowTitle(QStringLiteral("below"));
    below.setGeometry(101, 122, 400, 300);   // outer 100, 100, 402 x 327
    below.show();
    // Judged alone first (it stands clear of everything).
    QTest::qWait(400);
    QWidget clear;
    clear.setGeometry(701, 122, 200, 200);
    clear.show();
    QWidget over;
    over.setGeometry(201, 112, 200, 200);   // its frame over below's title bar
    over.show();
    QElapsedTimer t;
    t.start();
    while (over.geometry().topLeft() == QPoint(201, 112) && t.elapsed() < 5000)
        QTest::qWait(20);
    // Moved down to just below the title bar (100 + 22), its client 22 lower.
    EXPECT_EQ(over.geometry(), QRect(201, 144, 200, 200));
    QTest::qWait(300);
    EXPECT_EQ(clear.geometry(), QRect(701, 122, 200, 200));
    EXPECT_EQ(below.geometry(), QRect(101, 122, 400, 300));
    platform::SetAvailableScreenAreaForTests(std::nullopt);
    platform::SetWindowFrameForTests(std::nullopt);
    platform::SetPlacementRuleForTests(std::nullopt);
}
