// Window sizes typed into Kestrune.INI by hand: whatever the file says, no
// window is made larger than the screen's available area, and neither is
// the wheel's or the dial's kept image. Each window is first loaded without
// being shown and its size checked before anything is painted, so that a
// size beyond the screen fails here without drawing an image of that size.
#include "common/KestruneTestSupport.h"
#include "app/Registration.h"
#include "dial/windows/wheels_90.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"
#include "wheels/windows/Wheels.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool Fits(const QSize& s)
{
    return s.width() <= Available().width() && s.height() <= Available().height();
}

std::string Text(const QSize& s)
{
    return std::to_string(s.width()) + " x " + std::to_string(s.height());
}

void Trigger(MainWindowRun& run, const char* item)
{
    QAction* a = run.Item(QLatin1String(item));
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
}

QImage KeptImage(const char* window)
{
    if (auto* wheels = qobject_cast<Wheels*>(platform::LoadedWindow(QLatin1String(window))))
        return wheels->KeptImage();
    if (auto* dial = qobject_cast<wheels_90*>(platform::LoadedWindow(QLatin1String(window))))
        return dial->DialImage();
    return QImage();
}

} // namespace

TEST(HandEditedSizes, NoWindowIsMadeLargerThanTheScreen)
{
    struct Case {
        const char* lines;    // hand-typed into the settings file
        const char* window;
        const char* item;     // the main window's item that shows it; none for the Data window
    };
    const Case cases[] = {
        {"wheelsWidth=2147483647\r\nwheelsHeight=2147483647", "Wheels", "mnuWheelsSingleNatal"},
        {"wheelsWidth= 32767\r\nwheelsHeight= 32767", "Wheels", "mnuWheelsSingleNatal"},
        {"wheels_90Width=2147483647\r\nwheels_90Height=2147483647", "wheels_90", "mnuWheels_90_natal"},
        {"wheels_90Width= 32767\r\nwheels_90Height= 32767", "wheels_90", "mnuWheels_90_natal"},
        {"DataWidth= 32767\r\nDataHeight= 32767", "OutputD1", nullptr},
        {"display_symbolsWidth= 32767\r\ndisplay_symbolsHeight= 32767", "display_symbols", nullptr},
        {"KestruneWidth= 32767\r\nKestruneHeight= 32767", "Kestrune", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        Kestrune::Exit().saveSettings = [](const core::MainWindowPlacement& p) { return core::SaveSettings(p); };
        run.folder.write(QStringLiteral("Kestrune.INI"),
                         QByteArray("[Kestrune] - Do NOT change the order of these variables.\r\n") + c.lines
                             + "\r\n");
        run.Start();
        ASSERT_TRUE(Fits(run.window->frameGeometry().size())) << Text(run.window->frameGeometry().size());
        kestrune_test::ComputeExampleChart(run);

        // Loaded, not yet shown or painted.
        if (c.item) {
            QWidget* w = platform::Window(QLatin1String(c.window));
            ASSERT_NE(w, nullptr);
            ASSERT_FALSE(w->isVisible());
            ASSERT_TRUE(Fits(w->size())) << Text(w->size());
            platform::Unload(QLatin1String(c.window));
            kestrune_test::FlushDeletes();
            Trigger(run, c.item);
        } else if (QLatin1String(c.window) == QLatin1String("display_symbols")) {
            Trigger(run, "mnuWheels_90_natal");
            QAction* symbols = platform::FindMenuItem(QStringLiteral("wheels_90"), QStringLiteral("mnuDisplaySymbols"));
            ASSERT_NE(symbols, nullptr);
            symbols->trigger();
        }
        QApplication::processEvents();
        QWidget* w = platform::LoadedWindow(QLatin1String(c.window));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Fits(w->size())) << Text(w->size());
        EXPECT_TRUE(Fits(w->frameGeometry().size())) << Text(w->frameGeometry().size());
        const QImage kept = KeptImage(c.window);
        if (c.item) {
            EXPECT_FALSE(kept.isNull());
            EXPECT_TRUE(Fits(kept.size())) << Text(kept.size());
        }

        // What the exit writes back reads back the same way next time.
        Trigger(run, "mnuFileExit");
        const QByteArray written = run.folder.read(QStringLiteral("Kestrune.INI"));
        EXPECT_FALSE(written.isEmpty());
        EXPECT_FALSE(written.contains("2147483647")) << written.toStdString();
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
}
