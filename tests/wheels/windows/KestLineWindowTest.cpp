// Wheels > KestroLine after a chart request: the synastry strips window.
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "wheels/windows/KestLine.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the strips window from the main menu: each test builds its own main window run, registers
// the windows, starts the program, computes the example chart and only then triggers the
// KestroLine item. The window is fetched by name from the window registry, and its view index,
// caption and message boxes tell whether clicks and reopening did their work. Nothing is shared
// between the tests beyond the program's own state.
TEST(KestLineWindow, CtrlAOpensTheStripsAndAClickShowsTheNextView)
{
    kestrune_test::MainWindowRun run{kestrune_test::ShippedOptions{}};
    app::RegisterAllWindowsAndServices();
    run.Start();
    kestrune_test::ComputeExampleChart(run);
    // A box raised while the chart was computed fails the test but does not stop it, so the title
    // and text of each one are reported.
    for (const auto& m : run.boxes.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();

    QAction* item = run.Item(QStringLiteral("mnuWheelsKestroLine"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    item->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<KestLine*>(platform::LoadedWindow(QStringLiteral("KestLine")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ViewIndex(), 0);
    EXPECT_EQ(w->height(), platform::TwipsToPixels(4000));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
    // The example chart against its diurnal moment has squares or
    // oppositions: the caption names the first view.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Synastry - squares (red) and oppositions (blue)"));
    w->Image().save(testing_support::TestOutputDir() + QStringLiteral("/kestline.png"));

    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w->ViewIndex(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Synastry - sextiles (blue) and trines (green)"));
    // The index is read only after both clicks: the pair must bring it from 1 back to 0, and
    // buttons that did nothing would leave it at 1.
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseClick(w, Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_EQ(w->ViewIndex(), 0);

    // Opening again starts afresh with the first view.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
    // The click before this moved the window off its first view, so a 0 below can only come from
    // the reopening. The window is looked up again because the old pointer may no longer be valid.
    item->trigger();
    kestrune_test::FlushDeletes();
    auto* again = qobject_cast<KestLine*>(platform::LoadedWindow(QStringLiteral("KestLine")));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ViewIndex(), 0);
}

TEST(KestLineWindow, AMissingOrbFileIsToldOncePerUserAction)
{
    kestrune_test::MainWindowRun run{kestrune_test::ShippedOptions{}};
    app::RegisterAllWindowsAndServices();
    run.Start();
    kestrune_test::ComputeExampleChart(run);
    // The file goes only after the chart is computed, and the boxes are cleared next, so what is
    // counted later belongs to the menu action.
    ASSERT_TRUE(QFile::remove(run.folder.file(QStringLiteral("SYNASTRY.ORB"))));
    run.boxes.clear();

    // Ctrl+A: the window is shown and sized, and painted more than once.
    run.Item(QStringLiteral("mnuWheelsKestroLine"))->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<KestLine*>(platform::LoadedWindow(QStringLiteral("KestLine")));
    ASSERT_NE(w, nullptr);
    // Widening by 40 pixels forces another resize and paint; a box told per paint would make the
    // count below exceed one.
    w->resize(w->width() + 40, w->height());
    QApplication::processEvents();
    ASSERT_EQ(run.boxes.messages.size(), 1u) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(run.boxes.messages[0].text.contains(QStringLiteral("SYNASTRY.ORB")))
        << run.boxes.messages[0].text.toStdString();

    // A click for the next view is the next action: one box again.
    run.boxes.clear();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_EQ(run.boxes.messages.size(), 1u) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
