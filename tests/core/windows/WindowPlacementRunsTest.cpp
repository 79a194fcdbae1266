// Every window whose placement the settings file keeps goes back where the
// user left it: start, open the window, move and size it, exit; start,
// open it, exit; start, open it, exit. The settings file is the same after
// each exit, byte for byte, under a window manager's frame (4 pixels left,
// right and bottom, 24 on top with the title bar), whether the window was
// closed before the exit or left open.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

using kestrune_test::MainWindowRun;

namespace {

// The value a key has in the settings text ("DataWidth= 9000" gives 9000).
int KeyValue(const QByteArray& settings, const char* key)
{
    for (const QByteArray& line : settings.split('\n')) {
        if (line.startsWith(QByteArray(key) + '='))
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().toInt();
    }
    return -1;
}

struct WindowKind {
    const char* window;
    const char* topKey;
    const char* widthKey;
    const char* heightKey;
    // Opens the window as the user does, after the example chart.
    std::function<void(MainWindowRun&)> open;
};

void Trigger(MainWindowRun& run, const char* item)
{
    QAction* a = run.Item(QLatin1String(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
}

} // namespace

TEST(WindowPlacementRuns, EveryKeptWindowComesBackWhereTheUserLeftIt)
{
    const WindowKind kinds[] = {
        {"OutputD1", "DataTop", "DataWidth", "DataHeight", [](MainWindowRun&) {}},   // shown by the chart
        {"Wheels", "wheelsTop", "wheelsWidth", "wheelsHeight",
         [](MainWindowRun& run) { Trigger(run, "mnuWheelsSingleNatal"); }},
        {"wheels_90", "wheels_90Top", "wheels_90Width", "wheels_90Height",
         [](MainWindowRun& run) { Trigger(run, "mnuWheels_90_natal"); }},
        {"display_symbols", "display_symbolsTop", "display_symbolsWidth", "display_symbolsHeight",
         [](MainWindowRun& run) {
             Trigger(run, "mnuWheels_90_natal");
             QAction* symbols = platform::FindMenuItem(QStringLiteral("wheels_90"), QStringLiteral("mnuDisplaySymbols"));
             ASSERT_NE(symbols, nullptr);
             symbols->trigger();
         }},
    };
    platform::SetWindowFrameForTests(QMargins(4, 24, 4, 4));
    constexpr int kKinds = static_cast<int>(std::size(kinds));
    for (int variant = 0; variant < 2 * kKinds; ++variant) {
        const WindowKind& kind = kinds[variant % kKinds];
        const bool closeBoxFirst = variant >= kKinds;
        SCOPED_TRACE(kind.window);
        SCOPED_TRACE(closeBoxFirst ? "closed with its close box, then File > Exit" : "left open at File > Exit");
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        Kestrune::Exit().saveSettings = [](const core::MainWindowPlacement& p) { return core::SaveSettings(p); };
        QList<QByteArray> files;
        QRect leftAt;
        for (int start = 0; start < 3; ++start) {
            SCOPED_TRACE(start);
            run.Start();
            kestrune_test::ComputeExampleChart(run);
            kind.open(run);
            QApplication::processEvents();
            QWidget* w = platform::LoadedWindow(QLatin1String(kind.window));
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(w->isVisible());
            w->activateWindow();
            QApplication::processEvents();
            if (start == 0) {
                // The user drags the window elsewhere and makes it larger,
                // as far as the screen leaves room right of and below it
                // (a window is never made larger than the screen, and one
                // that reaches off it is not kept there).
                w->move(w->pos() + QPoint(45, 30));
                const QSize room = platform::ClientSizeWithinArea(
                    QSize(10000, 10000), QRect(w->pos(), w->screen()->availableGeometry().bottomRight()),
                    QMargins(4, 24, 4, 4));
                w->resize((w->size() + QSize(60, 45)).boundedTo(room));
                QApplication::processEvents();
                leftAt = w->geometry();
            } else {
                EXPECT_EQ(w->geometry(), leftAt);
            }
            // The window's close box, or back to the main window; File > Exit.
            if (closeBoxFirst)
                w->close();
            run.window->activateWindow();
            QApplication::processEvents();
            Trigger(run, "mnuFileExit");
            files << run.folder.read(QStringLiteral("Kestrune.INI"));
            ASSERT_FALSE(files.last().isEmpty());
            platform::UnloadAll();
            kestrune_test::FlushDeletes();
        }
        EXPECT_EQ(files[1], files[0]);
        EXPECT_EQ(files[2], files[1]);
        // What was kept is where the user left the window, not the default.
        const int width = KeyValue(files[0], kind.widthKey);
        const int height = KeyValue(files[0], kind.heightKey);
        EXPECT_NE(KeyValue(files[0], kind.topKey), -1);
        EXPECT_EQ(width, platform::PixelsToTwips(leftAt.width())) << files[0].toStdString();
        EXPECT_EQ(height, platform::PixelsToTwips(leftAt.height()));
    }
    platform::SetWindowFrameForTests(std::nullopt);
}
