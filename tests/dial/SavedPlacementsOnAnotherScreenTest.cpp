// Placements saved on a 1920 x 1080 screen (or typed into the settings file
// by hand), the program started on 1366 x 768: a placement that keeps the
// rule of placement there is taken as saved; one that breaks it (off the
// screen, over the main window's menu bar) gives way to the window's first
// placement. (No frames here: the title bars' part of the rule is the wm
// case screen_change's.)
#include "common/KestruneTestSupport.h"
#include "app/Registration.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

const QRect kLaptop(0, 0, 1366, 768);
QRect Outer(const QWidget* w)
{
    return w->frameGeometry();
}

enum class Expect { AsSaved, FirstPlacement };

struct SavedCase {
    const char* what;
    const char* settings;   // lines of Kestrune.INI after its header
    const char* item;       // the menu item that opens the window (none: the main window)
    const char* window;
    Expect expect;
    QPoint savedCorner;     // the outer corner saved, in pixels
};

const SavedCase kCases[] = {
    {"the main window dragged to the bottom of 1920 x 1080", "KestruneTop= 16140\r\nKestruneLeft= 7485\r\n", nullptr,
     "Kestrune", Expect::FirstPlacement, QPoint(499, 1076)},
    {"the main window left a little right and down", "KestruneTop= 1500\r\nKestruneLeft= 3000\r\n", nullptr, "Kestrune",
     Expect::AsSaved, QPoint(200, 100)},
    {"the wheel as its first placement on 1920 x 1080 made it",
     "wheelsTop= 675\r\nwheelsLeft= 9930\r\nwheelsHeight= 15060\r\nwheelsWidth= 15435\r\n", "mnuWheelsSingleNatal",
     "Wheels", Expect::FirstPlacement, QPoint(662, 45)},
    {"the wheel typed in over the main window's menu bar",
     "wheelsTop= 0\r\nwheelsLeft= 4500\r\nwheelsHeight= 7500\r\nwheelsWidth= 7500\r\n", "mnuWheelsSingleNatal", "Wheels",
     Expect::FirstPlacement, QPoint(300, 0)},
    {"the wheel left small, clear of every title bar",
     "wheelsTop= 1500\r\nwheelsLeft= 10500\r\nwheelsHeight= 6000\r\nwheelsWidth= 6000\r\n", "mnuWheelsSingleNatal",
     "Wheels", Expect::AsSaved, QPoint(700, 100)},
    {"the dial as tall as 1920 x 1080 allows",
     "wheels_90Top= 675\r\nwheels_90Left= 4500\r\nwheels_90Height= 15060\r\nwheels_90Width= 15435\r\n",
     "mnuWheels_90_natal", "wheels_90", Expect::FirstPlacement, QPoint(300, 45)},
};

} // namespace

TEST(SavedPlacementsOnAnotherScreen, AreTakenOnlyWhereTheRuleStillHolds)
{
    for (const SavedCase& c : kCases) {
        SCOPED_TRACE(c.what);
        platform::SetAvailableScreenAreaForTests(kLaptop);
        {
            kestrune_test::MainWindowRun run;
            app::RegisterAllWindowsAndServices();
            run.folder.write(QStringLiteral("Kestrune.INI"),
                             QByteArray("[Kestrune] - Do NOT change the order of these variables.\r\n") + c.settings);
            ASSERT_NE(run.Start(), nullptr);
            QWidget* w = run.window;
            if (c.item) {
                kestrune_test::ComputeExampleChart(run);
                run.Item(QString::fromLatin1(c.item))->trigger();
                QApplication::processEvents();
                w = platform::LoadedWindow(QString::fromLatin1(c.window));
            }
            ASSERT_TRUE(w && w->isVisible());
            const QRect outer = Outer(w);
            if (c.expect == Expect::AsSaved) {
                EXPECT_EQ(outer.topLeft(), c.savedCorner);
            } else {
                EXPECT_NE(outer.topLeft(), c.savedCorner);
                EXPECT_TRUE(kLaptop.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                                     << outer.height();
                if (w != run.window) {
                    EXPECT_FALSE(outer.intersects(Outer(run.window))) << "over the main window";
                } else {
                    EXPECT_EQ(outer.topLeft(), QPoint(0, 0)) << "the main window's first placement";
                }
            }
            if (QString::fromLatin1(c.window) == QLatin1String("Wheels") && c.expect == Expect::FirstPlacement) {
                // Beside the Data window, its frame included.
                const QWidget* data = platform::LoadedWindow(QStringLiteral("OutputD1"));
                EXPECT_EQ(outer.left(), Outer(data).right() + 1);
            }
            platform::UnloadAll();
            kestrune_test::FlushDeletes();
        }
        platform::SetAvailableScreenAreaForTests(std::nullopt);
    }
}
