// The transit interpretations and the transit report through the real
// program with the example chart (Ann Example, transits of 29 Feb 2000):
// Data > Transit Interpretations, the Data window's More menu, option 33's
// first page, the report's day count and the 366-day report.
#include "reports/ReportsTestSupport.h"

#include "common/KestruneTestSupport.h"
#include "core/AngleMath.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "app/Registration.h"
#include "core/windows/StatusDlg.h"
#include "pages/PageState.h"
#include "pages/windows/NewDate.h"
#include "pages/windows/OutputD1.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportProgress.h"
#include "reports/ReportsState.h"
#include "reports/TransitReport.h"
#include "reports/windows/Report.h"
#include "reports/windows/StatusProgress.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace reports;

namespace {

// Each listing is expected to have this as its second line, after an empty one; the year-long
// report carries it once, not once per day.
const QString kHeading = QString(20, QLatin1Char(' ')) + QStringLiteral("TRANSITING PLANET ASPECTS TO NATAL PLANETS");

// Reads back the page file the program has just written. A missing file gives an empty list, so
// callers assert the size before they index into it.
QStringList LastPage(const kestrune_test::MainWindowRun& run)
{
    return platform::ReadTextLines(platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
        .value_or(QStringList());
}

// The day headers among lines ("     Tuesday, 29 Feb 2000 - Ann Example").
QStringList DayHeaders(const QStringList& lines)
{
    // Cuts the date out of each header: 5 leading spaces and the 14 characters of " - Ann Example"
    // go. A 39-character header leaves 39 - 5 - 14 = 20 characters, "Tuesday, 29 Feb 2000".
    QStringList out;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("     ")) && line.endsWith(QStringLiteral(" - Ann Example")))
            out << line.mid(5, line.size() - 5 - 14);
    return out;
}

// Builds the expected text with the program's own formatter, so comparisons using it check the
// day, not the spelling. The spelling is pinned by the literal dates in the first test.
QString Header(int y, int m, int d)
{
    return DayHeaderDate(core::DateToJulianDay(y, m, d));
}

// Counts the paragraph files read through the program's reader.
struct CountingReader {
    // The installed reader captures this object's address, so the object must stay where it was
    // built until its destructor takes the reader out. Names are upper-cased so that two spellings
    // of one file count as the same file.
    CountingReader()
    {
        SetParagraphFileReader([this](const QString& name) {
            ++reads[name.toUpper()];
            return ReadProgramParagraphFile(name);
        });
    }
    ~CountingReader() { SetParagraphFileReader({}); }
    std::map<QString, int> reads;
};

// Each test calls Start itself, instead of a SetUp, because the options have to be chosen before
// the main window starts.
class TransitEndToEnd : public ::testing::Test {
protected:
    // The map goes from option number to value; an empty one keeps the shipped options. It returns
    // void because ASSERT_TRUE can only be used in a void function.
    void Start(const QMap<int, float>& changes = {})
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{changes});
        app::RegisterAllWindowsAndServices();
        main = run->Start();
        kestrune_test::ComputeExampleChart(*run);
        ASSERT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
    }
    void TearDown() override
    {
        // The hooks are global and would outlast the test. The year test's progress object is a
        // local that is already gone here, so its pointer must be replaced before anything reports
        // progress again.
        pages::SetModalRunnerForTests({});
        SetReportProgress(&StatusWindowProgress());
        SetReportSaveAsChooserForTests({});
        run.reset();
    }
    std::unique_ptr<kestrune_test::MainWindowRun> run;
    Kestrune* main = nullptr;
};

} // namespace

TEST_F(TransitEndToEnd, DataMenuAndMoreMenuListTheDays)
{
    Start({{49, 0}});
    QAction* item = run->Item(QStringLiteral("mnuDataTransitInterps"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    // Taken before the first listing: the listing shows this day and then moves the state one day
    // on.
    const double diurnalDay = core::State().TransitDayNumber;

    // A key shortcut only fires in the active window, so the window is activated before Ctrl+F5 is
    // sent.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    CountingReader counting;
    QTest::keyClick(main, Qt::Key_F5, Qt::ControlModifier);
    QApplication::processEvents();
    QStringList page = LastPage(*run);
    ASSERT_GT(page.size(), 6);
    EXPECT_EQ(page.at(0), QString());
    EXPECT_EQ(page.at(1), kHeading);
    EXPECT_EQ(DayHeaders(page), QStringList{Header(2000, 2, 29)});
    EXPECT_EQ(DayHeaders(page).value(0), QStringLiteral("Tuesday, 29 Feb 2000"));
    EXPECT_TRUE(page.join(QLatin1Char('\n')).contains(QStringLiteral(" degree) - MERCURY at 11 PIS 47")))
        << page.join(QLatin1Char('\n')).toStdString();
    // The state now points at the next day to list, while DiurnalDay below still names the day on
    // the page. That is why the same menu item later gives 1 Mar.
    EXPECT_EQ(core::State().TransitDayNumber, diurnalDay + 1);
    EXPECT_EQ(core::State().ChartKind, 3);
    EXPECT_EQ(pages::Page().MoreMenuShown, 1);
    EXPECT_TRUE(platform::FindMenuItem(QStringLiteral("OutputD1"), QStringLiteral("mnuMore"))->isVisible());
    EXPECT_TRUE(platform::FindMenuItem(QStringLiteral("OutputD1"), QStringLiteral("mnuMoreNewDate"))->isVisible());
    EXPECT_EQ(core::State().DiurnalDay, 29);
    // The map holds only files that were read, so a count of 1 for each means none was read twice
    // for the page.
    for (const auto& [name, count] : counting.reads)
        EXPECT_EQ(count, 1) << name.toStdString();
    // With option 49 = 0 the nodes are the mean nodes, exactly opposite.
    EXPECT_EQ(core::State().WorkLongitude[12], core::NormalizeDegrees(core::State().WorkLongitude[11] + 180.0));
    EXPECT_EQ(core::State().WorkLongitude[11], core::State().CalcMeanNode);

    // The same item again lists the next day.
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(DayHeaders(LastPage(*run)), QStringList{Header(2000, 3, 1)});

    auto* data = platform::Form<OutputD1>();
    // Forward and Backward go by the day on the page: from 1 Mar to 2 Mar, then back to 1 Mar.
    data->mnuMoreZForward->trigger();
    EXPECT_EQ(DayHeaders(LastPage(*run)), QStringList{Header(2000, 3, 2)});
    data->mnuMoreBackward->trigger();
    EXPECT_EQ(DayHeaders(LastPage(*run)), QStringList{Header(2000, 3, 1)});
    // Stands in for the blocking dialog loop, so it must be set before the menu item is triggered.
    // The cast relies on NewDate being the dialog that this item opens.
    pages::SetModalRunnerForTests([](QDialog* d) {
        auto* dlg = static_cast<NewDate*>(d);
        dlg->txtMonth->setText(QStringLiteral("3"));
        dlg->txtDay->setText(QStringLiteral("15"));
        dlg->txtYear->setText(QStringLiteral("2010"));
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
    });
    data->mnuMoreNewDate->trigger();
    EXPECT_EQ(DayHeaders(LastPage(*run)), QStringList{QStringLiteral("Monday, 15 Mar 2010")});
    EXPECT_EQ(core::State().DiurnalYear, 2010);
    EXPECT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(TransitEndToEnd, Option33ShowsTheTransitListingOfTheDiurnalChart)
{
    Start({{33, 1}});
    // No menu item is triggered here: with option 33 on, computing the chart in Start has already
    // written the listing.
    const QStringList page = LastPage(*run);
    ASSERT_GT(page.size(), 4);
    EXPECT_EQ(page.at(1), kHeading);
    EXPECT_EQ(DayHeaders(page), QStringList{Header(2000, 2, 29)});
    const core::CoreState& s = core::State();
    EXPECT_EQ(s.ChartKind, 3);
    EXPECT_EQ(s.WorkLongitude[1], s.TransitLongitude[1]);
    EXPECT_EQ(s.WorkLongitude[10], s.TransitLongitude[10]);
    // Shows that the two equalities above tell something: the progressed position differs, so the
    // working chart really holds the transits.
    EXPECT_NE(s.WorkLongitude[10], s.ProgLongitude[10]);
}

TEST_F(TransitEndToEnd, DayCountOfTheReport)
{
    Start();
    // One run of the menu item: the answers typed in turn, the days then reported, and how often
    // the number was asked for.
    struct Case {
        QStringList answers;
        int days;      // -1: no report at all
        int asked;
    };
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. 400 is cut to 366. -5 is asked
    // again, while 0, -0.4 (rounded to 0), an empty answer and text end without a report and
    // without a second question.
    const std::vector<Case> cases = {
        {{"2.5"}, 2, 1},   {{"3.5"}, 4, 1}, {{"400"}, 366, 1}, {{"-5", "-5", "1"}, 1, 3},
        {{"0"}, -1, 1},    {{""}, -1, 1},   {{"abc"}, -1, 1},  {{"-0.4"}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.join(QLatin1Char(',')).toStdString());
        // The report buffer outlives a run, so without this a case with no report would still see
        // the lines of the case before it.
        ClearReportBuffer();
        run->boxes.clear();
        for (const QString& a : c.answers)
            run->boxes.inputAnswers.push_back(a);
        // The day is not reset between cases: each report starts where the last one ended, so the
        // expectations are relative to this value.
        const double before = core::State().TransitDayNumber;
        run->Item(QStringLiteral("mnuReportTransit"))->trigger();
        QApplication::processEvents();
        int asked = 0;
        for (const auto& m : run->boxes.messages) {
            if (m.isInputBox) {
                ++asked;
                EXPECT_EQ(m.title, QStringLiteral("Number of days"));
                EXPECT_EQ(m.text, QStringLiteral("Enter number of days for interpretations (maximum of 366 days):"));
            }
        }
        EXPECT_EQ(asked, c.asked);
        const QStringList headers = DayHeaders(Reports().ReportLines);
        if (c.days < 0) {
            EXPECT_EQ(Reports().ReportLineCount, 0);
            EXPECT_EQ(core::State().TransitDayNumber, before);
            continue;
        }
        EXPECT_EQ(headers.size(), c.days);
        EXPECT_EQ(core::State().TransitDayNumber, before + c.days);
        EXPECT_EQ(headers.value(0), DayHeaderDate(before));
    }
}

TEST_F(TransitEndToEnd, AYearOfTransitsInTheReportWindow)
{
    Start();
    // Passes each call on to the real status window first and then records what it finds, so the
    // checks see the window as that step left it.
    struct GrabbingProgress : ReportProgress {
        void Open() override
        {
            StatusWindowProgress().Open();
            log << QStringLiteral("open");
        }
        void Show(qint32 done, qint32 total) override
        {
            StatusWindowProgress().Show(done, total);
            QWidget* w = platform::LoadedWindow(QStringLiteral("StatusDlg"));
            if (w && w->isVisible())
                ++shownSteps;
            if (total != 366)
                ++wrongTotals;
            // The window draws at most about 30 steps a second and may
            // still show an earlier day: the picture shows this one.
            if (done == 183 && w)
                core::ShowProgress(done, total);
            // 183 of 366 is the halfway step, so the saved picture shows the bar at 50 per cent.
            if (done == 183 && w)
                w->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("transit_report_progress_183.png")));
            if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
                ++busySteps;
            last = done;
        }
        void Close() override
        {
            StatusWindowProgress().Close();
            log << QStringLiteral("close");
        }
        QStringList log;
        int shownSteps = 0, wrongTotals = 0, busySteps = 0, last = 0;
    } progress;
    SetReportProgress(&progress);
    CountingReader counting;

    const double first = core::State().TransitDayNumber;
    // Queued before the key press, because the input box opens and takes its answer while Ctrl+F4
    // is being handled.
    run->boxes.inputAnswers.push_back(QStringLiteral("366"));
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    // Carries out pending deletions before the check below that the status window is gone.
    kestrune_test::FlushDeletes();

    EXPECT_EQ(progress.log, (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    EXPECT_EQ(progress.shownSteps, 366);
    EXPECT_EQ(progress.last, 366);
    EXPECT_EQ(progress.wrongTotals, 0);
    EXPECT_EQ(progress.busySteps, 366);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("StatusDlg")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (const auto& [name, count] : counting.reads)
        EXPECT_EQ(count, 1) << name.toStdString();
    // Keeps the loop above from passing merely because nothing was counted.
    EXPECT_GE(counting.reads.size(), 12u);

    const QStringList& lines = Reports().ReportLines;
    // More lines than a signed 16-bit number can hold, so the line count and the paging below are
    // tested beyond that range.
    EXPECT_GT(Reports().ReportLineCount, 32767);
    EXPECT_EQ(Reports().ReportLineCount, lines.size());
    EXPECT_EQ(lines.at(5), QString(31, QLatin1Char(' ')) + QStringLiteral("TRANSIT REPORT FOR"));
    const QStringList headers = DayHeaders(lines);
    ASSERT_EQ(headers.size(), 366);
    // Day d of the report must be the first day plus d, with no day skipped or repeated; the
    // assertion stops at the first mismatch.
    for (int d = 0; d < 366; ++d)
        ASSERT_EQ(headers.at(d), DayHeaderDate(first + d)) << d;
    EXPECT_EQ(core::State().TransitDayNumber, first + 366);
    EXPECT_EQ(lines.count(kHeading), 1);
    EXPECT_TRUE(run->boxes.texts().filter(QStringLiteral("Warning")).isEmpty());

    // Page Down from the top reaches the page of the last line.
    auto* report = qobject_cast<Report*>(platform::LoadedWindow(QStringLiteral("Report")));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(Reports().ReportTopLine, 0);
    const qint32 count = Reports().ReportLineCount;
    int presses = 0;
    // Ends once the page covers the last line. The limit of 5000 presses keeps the test from
    // hanging if the top line stops moving.
    while (Reports().ReportTopLine + Reports().ReportPageLines < count && presses < 5000) {
        QTest::mouseClick(report->cmdPageDOWN, Qt::LeftButton);
        ++presses;
    }
    EXPECT_LE(Reports().ReportTopLine, count - 1);
    // The integer division gives 1424, so paging must take more presses than 1424 pages of 23
    // lines would.
    EXPECT_GT(presses, 32767 / 23);
    EXPECT_EQ(lines.at(count - 1), QString());   // the last day's closing empty line
    const QString lastText = lines.at(count - 2);
    // An empty text is contained in any text, so the two searches for it below would prove
    // nothing.
    ASSERT_FALSE(lastText.isEmpty());
    EXPECT_TRUE(report->txtContent->toPlainText().contains(lastText));
    report->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("transit_report_last_page.png")));

    // Save writes the whole report, its last day included.
    SetReportSaveAsChooserForTests([](const QString& folder, const QString& proposed) {
        // Answers with the proposed name in the proposed folder, so saving needs no file dialog.
        return folder + QLatin1Char('/') + proposed;
    });
    report->cmdSave_Click();
    const QString file = QString::fromUtf8(run->folder.read(QStringLiteral("n_report/Ann.TXT")));
    // Puts back the indent and name that DayHeaders cut off, to look for the full header line of
    // the last day.
    EXPECT_TRUE(file.contains(QStringLiteral("     ") + headers.last() + QStringLiteral(" - Ann Example")));
    EXPECT_TRUE(file.contains(lastText));
}
