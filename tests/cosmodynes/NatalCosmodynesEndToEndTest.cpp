// The natal cosmodynes through the real program: birth data typed into the
// input windows, OK, then Ctrl+D in the main window.
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/Clipboard.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

// Drives the natal cosmodynes from the main window's menu shortcut to the three places the result
// lands: the last-page file, the clipboard and the data window. The steps depend on their order,
// since the example chart must be computed before Ctrl+D has anything to list. Captured message
// boxes must stay empty after both steps, and their texts are printed if they don't.
TEST(NatalCosmodynesWholeProgram, CtrlDListsThePageAndCopiesIt)
{
    kestrune_test::MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    Kestrune* main = run.Start();
    ASSERT_NE(main, nullptr);
    QAction* item = run.Item(QStringLiteral("mnuDataCosmodynes"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));

    kestrune_test::ComputeExampleChart(run);
    ASSERT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(run.Item(QStringLiteral("mnuData"))->isVisible());

    // Emptied first, so the text read back below can only have come from this key press.
    platform::SetClipboardText(QString());
    // Qt matches a window shortcut only while its window is active, so the key click needs this.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();

    // An unreadable file becomes an empty list, which fails the size check below before any line
    // is indexed.
    const QStringList lines = platform::ReadTextLines(
                                  platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
                                  .value_or(QStringList());
    // Three heading lines, the 133 of the listing and a closing blank line make 137.
    ASSERT_EQ(lines.size(), 137) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("  Ann Example"));
    EXPECT_EQ(lines[4], QStringLiteral("  Planet             Power    %         Har/Disc           Harmony     %       "
                                       "Discord      %"));
    // Each point table lists Sun to Moon, the Ascendant and the MC once each.
    for (int first : {5, 20}) {
        // Listing rows 2 and 17 start the power and net tables; the three heading lines move them
        // to 5 and 20.
        QStringList names;
        for (int k = first; k < first + 12; ++k)
            names << lines[k].mid(2, 10).trimmed();
        // Row order follows the scores, so sorting leaves only the set of names to compare; a
        // repeated point would still fail.
        names.sort();
        EXPECT_EQ(names, (QStringList{"ASC", "JUPITER", "MARS", "MC", "MERCURY", "MOON", "NEPTUNE", "PLUTO",
                                      "SATURN", "SUN", "URANUS", "VENUS"}))
            << first;
    }

    const QString copy = platform::ClipboardText();
    QStringList clip = copy.split(QStringLiteral("\r\n"));
    // The copy ends with a line break, so the split leaves one empty last piece, removed before
    // counting.
    ASSERT_EQ(clip.takeLast(), QString());
    ASSERT_EQ(clip.size(), 83);
    EXPECT_EQ(clip[0], QStringLiteral("  Ann Example, 12 May 1959, TZ = 6.0, 10.43 A.M., 41.51 North, 87.39 West"));
    // The copy's rows are the page's, cut to 46 characters.
    EXPECT_EQ(clip[3].left(46), lines[5].left(46));

    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    auto* box = data->findChild<QPlainTextEdit*>();
    if (box) {
        EXPECT_TRUE(box->toPlainText().contains(QStringLiteral("Power is listed in upper right section.")));
    }
    data->resize(900, 700);
    QApplication::processEvents();
    EXPECT_TRUE(data->grab().save(testing_support::TestOutputDir() + QStringLiteral("/natal_cosmodynes.png")));
}
