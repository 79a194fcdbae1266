// The chart-wheel and dial windows open, when no placement of theirs is
// saved, as the largest square beside the Data window that holds the whole
// window, frame included (on a 1280 x 1024 screen about 640 pixels, not the
// 384 pixels at which their texts run together); a placement the user saved
// is kept as saved.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "app/Registration.h"
#include "platform/DrawingFrame.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

#include <optional>

namespace {

struct WindowCase {
    const char* item;     // the main window's menu item that opens it
    const char* window;   // the window's name
    bool wide;            // laid out for a wide area (the dial)
    int core::ConfigState::*top;
    int core::ConfigState::*left;
    int core::ConfigState::*height;
    int core::ConfigState::*width;
};

const WindowCase kWindows[] = {
    {"mnuWheelsSingleNatal", "Wheels", false, &core::ConfigState::WheelWindowTop,
     &core::ConfigState::WheelWindowLeft, &core::ConfigState::WheelWindowHeight, &core::ConfigState::WheelWindowWidth},
    {"mnuWheels_90_natal", "wheels_90", true, &core::ConfigState::DialWindowTop, &core::ConfigState::DialWindowLeft,
     &core::ConfigState::DialWindowHeight, &core::ConfigState::DialWindowWidth},
};

class DrawingWindowFirstPlacement : public ::testing::Test {
protected:
    void SetUp() override { platform::SetAvailableScreenAreaForTests(QRect(0, 0, 1280, 1024)); }
    void TearDown() override { platform::SetAvailableScreenAreaForTests(std::nullopt); }

    static QMainWindow* Open(kestrune_test::MainWindowRun& run, const WindowCase& wc)
    {
        QAction* open = run.Item(QString::fromLatin1(wc.item));
        if (!open)
            return nullptr;
        open->trigger();
        QApplication::processEvents();
        return qobject_cast<QMainWindow*>(platform::LoadedWindow(QString::fromLatin1(wc.window)));
    }
};

} // namespace

TEST_F(DrawingWindowFirstPlacement, UnsavedOpensAsTheLargestSquareBesideTheDataWindow)
{
    for (const WindowCase& wc : kWindows) {
        SCOPED_TRACE(wc.window);
        kestrune_test::MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        run.Start();
        kestrune_test::ComputeExampleChart(run);
        QMainWindow* w = Open(run, wc);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        // The wheel as the square right of the Data window; the dial with
        // the 1024 x 768 drawing area its options were tuned for, less room
        // for the frame of the window manager (as last seen on a window of
        // the program).
        const QMargins frame = platform::DrawingWindowFrame(nullptr);
        if (wc.wide) {
            EXPECT_NEAR(w->centralWidget()->width(), 1024 - frame.left() - frame.right(), 2);
            EXPECT_EQ(w->x() + w->width() + frame.left() + frame.right(), 1280);
        } else {
            const QWidget* data = platform::LoadedWindow(QStringLiteral("OutputD1"));
            ASSERT_NE(data, nullptr);
            // Right of the Data window's frame, not over its border.
            const int right = data->frameGeometry().right() + 1;
            EXPECT_GE(right, 640);
            EXPECT_EQ(w->size(), QSize(1280 - right - frame.left() - frame.right(), 1280 - right - frame.top() - frame.bottom()));
            EXPECT_NEAR(w->x(), right, 4);   // the frame of the window manager, if any, beside
        }
        // The placement kept is the new one, no longer the default: the
        // window stays as it is at its next load.
        const core::ConfigState& c = core::Config();
        EXPECT_FALSE(platform::IsUnsavedDrawingPlacement({c.*wc.top, c.*wc.left, c.*wc.height, c.*wc.width}));
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
}

// On the common screens, with a window manager's frame known (the one last
// seen on a window of the program) or not, the whole window (client area,
// borders and title bar) opens on the screen's available area: the bottom
// rim of the dial and the wheel's lowest cusp label stay in sight.
TEST_F(DrawingWindowFirstPlacement, TheWholeWindowWithItsFrameOpensOnTheScreen)
{
    struct Screen {
        QRect available;
        std::optional<QMargins> frame;   // none: not yet seen
    };
    const Screen screens[] = {
        {QRect(0, 24, 1920, 1080 - 24), QMargins(1, 27, 1, 1)},
        {QRect(0, 24, 1920, 1080 - 24), std::nullopt},
        {QRect(0, 0, 1366, 768 - 40), QMargins(5, 30, 5, 5)},
        {QRect(0, 24, 2560, 1440 - 24), QMargins(2, 24, 2, 2)},
        {QRect(0, 0, 1280, 1024), QMargins(4, 22, 4, 4)},
    };
    for (const Screen& sc : screens) {
        for (const WindowCase& wc : kWindows) {
            SCOPED_TRACE(QStringLiteral("%1 on %2x%3").arg(QString::fromLatin1(wc.window)).arg(sc.available.width()).arg(sc.available.height()).toStdString());
            kestrune_test::MainWindowRun run;
            app::RegisterAllWindowsAndServices();
            run.Start();
            platform::SetAvailableScreenAreaForTests(sc.available);
            platform::SetWindowFrameForTests(sc.frame);
            kestrune_test::ComputeExampleChart(run);
            QMainWindow* w = Open(run, wc);
            ASSERT_NE(w, nullptr);
            const QMargins frame = platform::DrawingWindowFrame(nullptr);
            const QRect outer(w->x(), w->y(), w->width() + frame.left() + frame.right(),
                              w->height() + frame.top() + frame.bottom());
            EXPECT_TRUE(sc.available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                                      << outer.height();
            // As large as fits: the window reaches the screen's bottom or its
            // right edge.
            EXPECT_TRUE(outer.bottom() >= sc.available.bottom() - 1 || outer.right() >= sc.available.right() - 1);
            platform::UnloadAll();
            kestrune_test::FlushDeletes();
            platform::SetWindowFrameForTests(std::nullopt);
        }
    }
}

TEST_F(DrawingWindowFirstPlacement, SavedPlacementIsKeptAsSaved)
{
    for (const WindowCase& wc : kWindows) {
        SCOPED_TRACE(wc.window);
        kestrune_test::MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        run.Start();
        kestrune_test::ComputeExampleChart(run);
        core::ConfigState& c = core::Config();
        // A small window a user left near the top left corner.
        c.*wc.top = 900;
        c.*wc.left = 300;
        c.*wc.height = 6000;
        c.*wc.width = 10500;
        QMainWindow* w = Open(run, wc);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->width(), platform::TwipsToPixels(10500));
        EXPECT_EQ(w->height(), platform::TwipsToPixels(6000));
        EXPECT_EQ(w->x(), platform::TwipsToPixels(300));
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
}
