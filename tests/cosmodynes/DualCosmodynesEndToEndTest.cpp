// The dual cosmodynes through the real program: the example data typed
// into the input windows, OK, then Ctrl+C and Ctrl+V in the main window;
// and Ctrl+C in the Data window, which copies its selected text there.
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

namespace {

// Reads the page from disk again on each call, so a test sees what the latest command wrote. A
// file that can't be read gives an empty list, which is why the callers check the size before they
// index into it.
QStringList LastPage(const kestrune_test::MainWindowRun& run)
{
    return platform::ReadTextLines(platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
        .value_or(QStringList());
}

// Sends Ctrl+key to target with window made active first: a shortcut of context Qt::WindowShortcut
// answers only while its own window is active. The events run at the end let work queued by the
// key finish before the caller looks at the results.
void PressOn(QWidget* window, QWidget* target, Qt::Key key)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QTest::keyClick(target, key, Qt::ControlModifier);
    QApplication::processEvents();
}

} // namespace

TEST(DualCosmodynesWholeProgram, CtrlCAndCtrlVOnTheMainWindowCopyAndPasteElsewhere)
{
    kestrune_test::MainWindowRun run{kestrune_test::ShippedOptions{}};
    app::RegisterAllWindowsAndServices();
    Kestrune* main = run.Start();
    ASSERT_NE(main, nullptr);
    QAction* dual = run.Item(QStringLiteral("mnuDataTransitCosmodynes"));
    QAction* withAspects = run.Item(QStringLiteral("mnuDataTransitCosmodynesAspects"));
    ASSERT_NE(dual, nullptr);
    ASSERT_NE(withAspects, nullptr);
    EXPECT_TRUE(dual->isEnabled());
    EXPECT_TRUE(withAspects->isEnabled());
    EXPECT_EQ(dual->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(withAspects->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    // Window context keeps both keys to the main window, which leaves Ctrl+C in the Data window
    // free to copy text, as the last part of the test checks.
    EXPECT_EQ(dual->shortcutContext(), Qt::WindowShortcut);
    EXPECT_EQ(withAspects->shortcutContext(), Qt::WindowShortcut);

    kestrune_test::ComputeExampleChart(run);
    ASSERT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(run.Item(QStringLiteral("mnuData"))->isVisible());

    // Ctrl+C on the main window: the dual page and its copy.
    platform::SetClipboardText(QString());
    // The clipboard was emptied just before, so the text read from it below can only come from
    // this key press.
    PressOn(main, main, Qt::Key_C);
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    const QStringList page = LastPage(run);
    // Guards the fixed indexes below, which reach page[18], the row of the last point.
    ASSERT_GT(page.size(), 80) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(page[1], QStringLiteral("  Ann Example"));
    EXPECT_EQ(page[4], QStringLiteral("  Ann Example's COSMODYNES vs TRANSITS (29 Feb 2000)"));
    EXPECT_EQ(page[5], QString());
    EXPECT_EQ(page[6], QStringLiteral("              Ann Example                      TRANSITS (29 Feb 2000)"));
    EXPECT_EQ(page[7], QStringLiteral("              Power          Harmony           Power          Harmony"));
    const QStringList points{"SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO",
                             "MOON", "ASC"};
    // One row per point from page[8] on, the name in columns 2 to 11: k = 1 reads page[9] and
    // expects MERCURY.
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(page[8 + k].mid(2, 10).trimmed(), points[k]) << k;
    EXPECT_TRUE(page.contains(QStringLiteral("  Mutual Receptions (1st planet is Ann Example's and 2nd planet is TRANSIT)")));
    EXPECT_TRUE(page.contains(QStringLiteral("  Planets across the top are transits on 29 Feb 2000.")));
    QStringList copy = platform::ClipboardText().split(QStringLiteral("\r\n"));
    // The copy ends in a line break, so the split leaves an empty last piece; it is taken off here
    // to make copy.last() a real row.
    ASSERT_EQ(copy.takeLast(), QString());
    ASSERT_GT(copy.size(), 60);
    // The copy starts at the title, four lines into the page, and stops before the page's last
    // three lines.
    EXPECT_EQ(copy[0], page[4]);
    EXPECT_EQ(copy[2], page[6]);
    EXPECT_EQ(copy.last(), page[page.size() - 4]);   // the HARMONY table's Asc row
    EXPECT_EQ(core::State().ShowIndividualAspects, 0);

    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    data->resize(900, 700);
    // Lets the new size take effect before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(data->grab().save(testing_support::TestOutputDir() + QStringLiteral("/dual_cosmodynes.png")));

    // Ctrl+V on the main window: the same page with one line per aspect
    // and parallel after the title.
    PressOn(main, main, Qt::Key_V);
    const QStringList aspects = LastPage(run);
    ASSERT_GT(aspects.size(), page.size());
    EXPECT_EQ(aspects[4], page[4]);
    EXPECT_NE(aspects[6], page[6]);
    bool aspectLine = false;
    for (const QString& line : aspects.mid(6, aspects.size() - page.size()))
        aspectLine = aspectLine || line.mid(12, 10).trimmed() == QStringLiteral("PARALLEL")
            || line.mid(12, 10).trimmed() == QStringLiteral("conjunct") || line.mid(12, 10).trimmed() == QStringLiteral("trine")
            || line.mid(12, 10).trimmed() == QStringLiteral("square") || line.mid(12, 10).trimmed() == QStringLiteral("opposite")
            || line.mid(12, 10).trimmed() == QStringLiteral("sextile");
    EXPECT_TRUE(aspectLine);
    EXPECT_EQ(aspects.mid(aspects.size() - (page.size() - 6)), page.mid(6));
    // Still 0 after the page with aspects, so the choice doesn't linger in the shared state.
    EXPECT_EQ(core::State().ShowIndividualAspects, 0);

    // In the Data window Ctrl+C copies the selected text; the page stays.
    auto* box = data->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    // textCursor() returns a copy, so the selection shows in the box only once setTextCursor hands
    // it back. Down goes to the start of the second line, and KeepAnchor then selects to its end.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::Down);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    ASSERT_EQ(box->textCursor().selectedText(), QStringLiteral("  Ann Example"));
    box->setFocus();
    PressOn(data, box, Qt::Key_C);
    EXPECT_EQ(platform::ClipboardText(), QStringLiteral("  Ann Example"));
    // Had the main window's Ctrl+C run instead, the page file would now hold the page without
    // aspect lines.
    EXPECT_EQ(LastPage(run), aspects);
    EXPECT_EQ(core::State().ShowIndividualAspects, 0);
}
