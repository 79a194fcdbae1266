// The dial window opens wide enough for its whole menu bar: at the
// default width of a fresh settings file, Print and Help would otherwise
// sit behind the menu bar's overflow button.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

using kestrune_test::MainWindowRun;

TEST(DialMenuBar, EveryMenuIsInSightAtTheDefaultAndAtANarrowSavedWidth)
{
    // The default width, and a width a user left much narrower.
    for (const int savedWidth : {core::ConfigState().DialWindowWidth, 1500}) {
        SCOPED_TRACE(savedWidth);
        MainWindowRun run;
        app::RegisterAllWindowsAndServices();
        run.Start();
        kestrune_test::ComputeExampleChart(run);
        core::Config().DialWindowWidth = savedWidth;
        QAction* open = run.Item(QStringLiteral("mnuWheels_90_natal"));
        ASSERT_NE(open, nullptr);
        open->trigger();
        QApplication::processEvents();
        auto* w = qobject_cast<QMainWindow*>(platform::LoadedWindow(QStringLiteral("wheels_90")));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        QMenuBar* bar = w->menuBar();
        EXPECT_GE(w->width(), platform::MenuBarWidthNeeded(bar));
        EXPECT_GE(w->width(), platform::TwipsToPixels(savedWidth));
        for (QAction* a : bar->actions()) {
            if (a->isVisible()) {
                EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a))) << a->text().toStdString();
            }
        }
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!overflow || !overflow->isVisible());
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }
}
