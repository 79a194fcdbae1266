// The wheel window's Update menu through the program: each step moves the
// natal moment, recomputes and redraws the wheel.
#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "platform/Glyphs.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelState.h"
#include "wheels/WheelUpdate.h"
#include "wheels/windows/CWAspect.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs the wheel window's menu items against the example chart and checks what they leave in the
// program's global state, the registry's windows and the report page. The fixture starts the
// program and computes the chart before each test; Open then brings up a wheel from the main menu,
// and Step triggers an item of that wheel's own menu, so Open must come first. Steps may reopen
// the wheel window, so windows and menu items are looked up again by name instead of being kept
// across a step. Two derived fixtures reuse all this for the aspect list.
class WheelUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::RegisterAllWindowsAndServices();
        run.Start();
        kestrune_test::ComputeExampleChart(run);
        for (const auto& m : run.boxes.messages)
            ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    }

    // A failed ASSERT returns from this helper only; the calling test goes on to its next line
    // with the failure recorded.
    void Open(const char* wheel)
    {
        run.Item(QLatin1String(wheel))->trigger();
        kestrune_test::FlushDeletes();
        ASSERT_TRUE(platform::IsLoaded(QStringLiteral("Wheels")));
    }

    // Finds the action anew at each call, since the step before may have replaced the window that
    // owned the last one. It needs no fixture member and so can be static; the item must exist and
    // be enabled, or nothing is triggered.
    static void Step(const char* item)
    {
        QAction* a = platform::FindMenuItem(QStringLiteral("Wheels"), QLatin1String(item));
        ASSERT_NE(a, nullptr) << item;
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        kestrune_test::FlushDeletes();
    }

    kestrune_test::MainWindowRun run{kestrune_test::ShippedOptions{}};
};

TEST_F(WheelUpdate, EachStepMovesTheNatalMomentAndRedrawsTheNatalWheel)
{
    Open("mnuWheelsSingleNatal");
    const double start = core::State().NatalJulianDay;
    // Checks that the step must leave alone or clear.
    platform::FindMenuItem(QStringLiteral("Wheels"), QStringLiteral("mnuOptionAspectLines"))->trigger();
    // Confirms the starting state, so that the same check after the step shows the house system
    // was kept and not merely set by the step.
    ASSERT_TRUE(run.Item(QStringLiteral("mnuHousePlacidus"))->isChecked());
    // Cleared here so that the empty list expected below speaks for the step alone.
    run.boxes.clear();
    Step("mnuUpdateAddDay");
    // The wheel window was reopened: its Options checks are clear again; the
    // main window's house system is as it was.
    EXPECT_FALSE(platform::FindMenuItem(QStringLiteral("Wheels"), QStringLiteral("mnuOptionAspectLines"))->isChecked());
    EXPECT_FALSE(platform::FindMenuItem(QStringLiteral("Wheels"), QStringLiteral("mnuOptionDisplaySextiles"))->isChecked());
    EXPECT_TRUE(run.Item(QStringLiteral("mnuHousePlacidus"))->isChecked());
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(core::State().UpdateMode, 1);
    // The tolerance of 1e-7 day is under a hundredth of a second, far finer than the smallest step
    // of a minute (about 6.9e-4 day), yet wide enough for rounding in a Julian day of some 2.4
    // million.
    EXPECT_NEAR(core::State().NatalJulianDay - start, 1.0, 1e-7);
    EXPECT_TRUE(wheels::Wheel().WheelHeader1[1].startsWith(QStringLiteral("Ann Example - in update mode - natal")))
        << wheels::Wheel().WheelHeader1[1].toStdString();
    // The day box holds 12, so one day forward must put 13 May in the page written to the run's
    // folder.
    const auto page = platform::ReadTextLines(platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")));
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->join(QLatin1Char('\n')).contains(QStringLiteral("13 May 1959"))) << page->join('\n').toStdString();

    struct {
        const char* item;
        double days;
    } steps[] = {{"mnuUpdateSubDay", -1}, {"mnuUpdateAddHour", 1.0 / 24}, {"mnuUpdateSubHour", -1.0 / 24},
                 {"mnuUpdateAddMinute", 1.0 / 1440}, {"mnuUpdateSubMinute", -1.0 / 1440}};
    // Each step is measured from the moment just before it, so an error in one does not carry into
    // the next. Together with the day added above, the steps cancel in pairs: a day, an hour and a
    // minute each way.
    for (const auto& st : steps) {
        const double before = core::State().NatalJulianDay;
        Step(st.item);
        EXPECT_NEAR(core::State().NatalJulianDay - before, st.days, 1e-7) << st.item;
    }
    // The natal window itself is not changed by stepping.
    EXPECT_EQ(platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtDay"))->text(),
              QStringLiteral("12"));
}

TEST_F(WheelUpdate, ASingleTransitWheelComesBackAsTheNatalWheel)
{
    // Starts from a transit wheel so that the checks below show a change: after one step there is
    // a single chart, with the natal orb file and a natal heading.
    Open("mnuWheelsSingleTransits");
    Step("mnuUpdateAddMinute");
    EXPECT_EQ(wheels::Wheel().WheelChartCount, 1);
    EXPECT_TRUE(core::State().OrbFilePath.endsWith(QStringLiteral("NATAL.ORB")));
    EXPECT_EQ(core::State().ChartKind, 0);
    EXPECT_TRUE(wheels::Wheel().WheelHeader1[1].endsWith(QStringLiteral(" - natal")));
}

TEST_F(WheelUpdate, AProgressedWheelIsRedrawnNatalVersusTransitWithItsOrbFile)
{
    Open("mnuWheelsDualNatProg");
    // Kept from before the step, so the comparison afterwards covers the whole path and not just
    // the file name.
    const QString orbs = core::State().OrbFilePath;
    EXPECT_TRUE(orbs.endsWith(QStringLiteral("PROG2TRAN.ORB")));
    Step("mnuUpdateAddHour");
    EXPECT_EQ(core::State().OrbFilePath, orbs);
    EXPECT_EQ(wheels::Wheel().WheelHeader2[1], QStringLiteral("Diurnal data"));
    EXPECT_EQ(wheels::Wheel().WheelHeader2[6], QStringLiteral("Inner = transits"));
    EXPECT_EQ(wheels::Wheel().DualWheelSwitched, 0);
}

TEST_F(WheelUpdate, AnEmptyBoxAMonthOutOfRangeOrADateThatIsNoDayStepsNothing)
{
    const struct {
        const char* name;
        const char* month;
        const char* day;
        const char* told;   // a part of the refusal's text
    } cases[] = {
        {"an empty day", "5", "", "The day box in the natal input data section is empty"},
        {"month 13", "13", "12", "month 13"},
        {"31 February", "2", "31", "31 Feb 1959 in the natal input data section does not exist"},
        {"31 April", "4", "31", "April 1959 has 30 days"},
    };
    // Each case opens a fresh wheel while the boxes still hold a good date, and only then spoils
    // them, so the refusal comes from the step and not from the opening.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open("mnuWheelsSingleNatal");
        const double start = core::State().NatalJulianDay;
        auto* month = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtMonth"));
        auto* day = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtDay"));
        ASSERT_NE(month, nullptr);
        ASSERT_NE(day, nullptr);
        // The good texts are put back at the end of the pass; otherwise the next case would open
        // its wheel on this one's bad date.
        const QString keptMonth = month->text(), keptDay = day->text();
        month->setText(QLatin1String(c.month));
        day->setText(QLatin1String(c.day));
        run.boxes.clear();
        Step("mnuUpdateAddDay");
        // All box texts are joined, so the expected words may stand in whichever box was raised.
        EXPECT_TRUE(run.boxes.texts().join(QLatin1Char('|')).contains(QLatin1String(c.told)))
            << run.boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(core::State().UpdateMode, 0);
        // Compared exactly, with no tolerance: a refused step must leave the stored moment
        // untouched, not move it and back.
        EXPECT_EQ(core::State().NatalJulianDay, start);
        month->setText(keptMonth);
        day->setText(keptDay);
    }
}

} // namespace

namespace {

// Adds nothing to the fixture; the name alone puts the test in a suite of its own with the same
// start-up.
class WheelAspectListWindow : public WheelUpdate {};

TEST_F(WheelAspectListWindow, AspectsOpensTheListAndANewOrbFileRebuildsIt)
{
    Open("mnuWheelsSingleNatal");
    Step("mnuAspects");
    auto* list = qobject_cast<CWAspect*>(platform::LoadedWindow(QStringLiteral("CWAspect")));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Aspects"));
    EXPECT_TRUE(list->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(list->Text1->isReadOnly());
    // A copy of the text, so it can still be compared after the list window has been replaced.
    const QString withShippedOrbs = list->ListCodes();
    EXPECT_TRUE(withShippedOrbs.startsWith(QStringLiteral("\r\n  ")));
    EXPECT_GT(withShippedOrbs.count(QStringLiteral("\r\n")), 4);
    list->grab().save(testing_support::TestOutputDir() + QStringLiteral("/cwaspect.png"));

    // F11 in the wheel window: an orb file of zero orbs lists no aspect at once.
    const QString zero = run.folder.write(QStringLiteral("ZERO.ORB"), QByteArray("0      \r\n").repeated(16));
    // Stands in for the file picker by putting the path where the chosen file is read from. It
    // must be in place before the step, and it captures the path by value, so it holds its own
    // copy.
    run.standIns.Service(QStringLiteral("PickOrbFile"), [zero] { core::State().SelectedFilePath = zero; });
    Step("mnuOrbsChange");
    // Looked up again because the change of orbs may have rebuilt the window; the earlier pointer
    // must not be used past this point.
    list = qobject_cast<CWAspect*>(platform::LoadedWindow(QStringLiteral("CWAspect")));
    ASSERT_NE(list, nullptr);
    EXPECT_LT(list->ListCodes().size(), withShippedOrbs.size());
    // A new wheel closes the list.
    Open("mnuWheelsSingleNatal");
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("CWAspect")));
}

} // namespace

namespace {

// Another plain derivation, giving the row height test its own suite name.
class WheelAspectListRows : public WheelUpdate {};

// The list's symbols come from symbol faces whose lines are far taller than
// a line of letters (about 35 pixels at 12 points): rows that high show
// only a handful of a natal list's rows. Its rows stand at the line height
// of the letters' face instead.
TEST_F(WheelAspectListRows, RowsStandAtTheLettersLineHeight)
{
    Open("mnuWheelsSingleNatal");
    Step("mnuAspects");
    auto* list = qobject_cast<CWAspect*>(platform::LoadedWindow(QStringLiteral("CWAspect")));
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    QTextEdit* text = list->Text1;
    const int rows = text->document()->blockCount();
    // More than 40 rows also guarantees that block 11, used for the pitch below, exists.
    ASSERT_GT(rows, 40);   // the example chart's natal list
    // The metrics are taken for the text widget as paint device, so the line height is in the same
    // pixels as the cursor rectangles.
    const double letters = QFontMetricsF(platform::GlyphFaceFont(platform::GlyphFace::Letters, 12), text).lineSpacing();
    // The pitch of the rows: from the first aspect row to the eleventh.
    QTextCursor c(text->document()->findBlockByNumber(1));
    // Cursor rectangles are relative to the viewport, but only the difference of two tops is used,
    // so the scroll position cancels out. Block 0 is passed over because the list text opens with
    // a line break.
    const int first = text->cursorRect(c).top();
    c = QTextCursor(text->document()->findBlockByNumber(11));
    // From block 1 to block 11 are ten row heights: tops at 20 and 200 would give a pitch of 18.
    // Averaging over ten evens out the whole-pixel tops.
    const double pitch = (text->cursorRect(c).top() - first) / 10.0;
    EXPECT_LE(pitch, std::ceil(letters) + 0.5) << "letters' line height " << letters;
    // Truncation counts full rows only. A viewport of 400 pixels at a pitch of 18 shows 22, and
    // the limit for a line height of 17.2, that is 18.5, asks for 21; rows of 35 pixels would show
    // 11 and fail.
    const int shown = int(text->viewport()->height() / pitch);
    EXPECT_GE(shown, int(text->viewport()->height() / (std::ceil(letters) + 0.5)))
        << shown << " of " << rows << " rows show";
    list->grab().save(testing_support::TestOutputDir() + QStringLiteral("/cwaspect_rows.png"));
}

} // namespace
