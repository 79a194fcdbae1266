// The natal report through the real program: the example chart typed into
// the input windows, OK, then Reports > Natal Report by its key, Ctrl+F3.
#include "reports/ReportsTestSupport.h"

#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "pages/AspectGrid.h"
#include "pages/DataPage.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "reports/NatalReport.h"
#include "reports/ReportProgress.h"
#include "reports/ReportsState.h"
#include "reports/windows/Report.h"
#include "reports/windows/StatusProgress.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace reports;

namespace {

// The real progress window, watched: whether it is loaded and shown at each
// step of the bar.
class WatchedProgress : public ReportProgress {
public:
    void Open() override
    {
        StatusWindowProgress().Open();
        log << QStringLiteral("open %1").arg(Shown());
    }
    void Show(qint32 done, qint32 total) override
    {
        StatusWindowProgress().Show(done, total);
        log << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(Shown());
    }
    void Close() override
    {
        StatusWindowProgress().Close();
        log << QStringLiteral("close %1").arg(platform::IsLoaded(QStringLiteral("StatusDlg")) ? "loaded" : "gone");
    }
    static QString Shown()
    {
        QWidget* w = platform::LoadedWindow(QStringLiteral("StatusDlg"));
        return w && w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    QStringList log;
};

// Index of the first line at or after from that begins with text; -1 if none.
qsizetype FindLine(const QStringList& lines, const QString& text, qsizetype from)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lines.size(); ++i)
        if (lines.at(i).startsWith(text))
            return i;
    return -1;
}

const char* const kSigns[] = {"Aries", "Taurus",      "Gemini",    "Cancer",   "Leo",     "Virgo",
                              "Libra", "Scorpio",     "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
const char* const kOrdinals[] = {nullptr, "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th",
                                 "11th", "12th"};

} // namespace

TEST(NatalReportEndToEnd, CtrlF3BuildsShowsSavesAndReruns)
{
    kestrune_test::MainWindowRun run({{129, 6}, {131, 60}, {132, 2}});
    app::RegisterAllWindowsAndServices();
    WatchedProgress progress;
    // Puts the real progress and the Save As dialog back however the test ends.
    struct Restore {
        ~Restore()
        {
            SetReportProgress(&StatusWindowProgress());
            SetReportSaveAsChooserForTests({});
        }
    } restore;
    Kestrune* main = run.Start();
    SetReportProgress(&progress);
    ASSERT_TRUE(run.Item(QStringLiteral("mnuReportNatal"))->isEnabled());

    kestrune_test::ComputeExampleChart(run);
    ASSERT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(run.Item(QStringLiteral("mnuReport"))->isVisible());
    QFile::remove(platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")));

    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_F3, Qt::ControlModifier);
    QApplication::processEvents();
    kestrune_test::FlushDeletes();
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();

    // The natal page went to the Data window and its file.
    const QString lastPage = platform::ReadTextLines(platform::ResolvePath(run.folder.path(),
                                                                           QStringLiteral("REPORTS\\LASTPAGE.TXT")))
                                 .value_or(QStringList())
                                 .join(QLatin1Char('\n'));
    EXPECT_TRUE(lastPage.contains(QStringLiteral("NATAL PLANET ASPECTS TO NATAL PLANETS"))) << lastPage.toStdString();
    EXPECT_TRUE(lastPage.contains(QStringLiteral("Ann Example")));

    // The progress window was up through the aspects and is gone now.
    QStringList expectedLog{QStringLiteral("open shown")};
    for (int i = 1; i <= 10; ++i)
        expectedLog << QStringLiteral("%1/10 shown").arg(i);
    expectedLog << QStringLiteral("close gone");
    EXPECT_EQ(progress.log, expectedLog);
    EXPECT_FALSE(platform::IsLoaded(QStringLiteral("StatusDlg")));

    // The Report window shows the first page.
    auto* report = qobject_cast<Report*>(platform::LoadedWindow(QStringLiteral("Report")));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->windowTitle(), core::State().CaptionPrefix + QStringLiteral("REPORT"));
    EXPECT_EQ(report->parentWidget(), main);
    EXPECT_EQ(QApplication::focusWidget(), report->cmdPageDOWN);
    EXPECT_EQ(Reports().ReportTopLine, 0);
    const QStringList& lines = Reports().ReportLines;
    ASSERT_GT(lines.size(), 200);
    EXPECT_EQ(lines.at(5), QString(32, ' ') + QStringLiteral("NATAL REPORT FOR"));
    EXPECT_EQ(lines.at(7), QString(35, ' ') + QStringLiteral("ANN EXAMPLE"));
    EXPECT_EQ(report->txtContent->toPlainText().section(QLatin1Char('\n'), 5, 5), lines.at(5));

    // The body holds the chart's own sections in order: rising sign, the ten
    // planets in signs, then in houses, then the aspects of the grid.
    const core::CoreState& s = core::State();
    QStringList keyLines;
    keyLines << QString::fromLatin1(kSigns[SignOfLongitude(s.NatalLongitude[14]) - 1]).toUpper() +
                    QStringLiteral(" rising");
    for (int p : NatalReportPoints())
        keyLines << s.PointName[p] + QStringLiteral(" in ") + QString::fromLatin1(kSigns[SignOfLongitude(s.NatalLongitude[p]) - 1]);
    for (int p : NatalReportPoints())
        keyLines << s.PointName[p] + QStringLiteral(" in the ") + QString::fromLatin1(kOrdinals[NatalHouseOfPoint(p)]) +
                        QStringLiteral(" house");
    int aspects = 0;
    for (const GridPair& g : NatalAspectPairs(0))
        for (int code = 2; code <= 6; ++code)
            if (pages::NatalAspectGridEntry(code, g.i, g.e)) {
                keyLines << AspectSectionKey(g.i, g.e, NatalAspectWords(code, 0, 0));
                ++aspects;
            }
    EXPECT_GT(aspects, 5);
    const qsizetype body = FindLine(lines, QStringLiteral("PHILOSOPHY"), 0);
    ASSERT_GT(body, 54);
    qsizetype at = body;
    for (const QString& key : keyLines) {
        const qsizetype found = FindLine(lines, key, at);
        EXPECT_GT(found, at) << key.toStdString() << " not found in order";
        if (found > at)
            at = found;
    }
    EXPECT_EQ(lines.at(lines.size() - 1), QStringLiteral("Thank you for using Kestrune."));

    // A screenshot of the first page of the body.
    Reports().ReportTopLine = static_cast<qint32>(body) - 2;
    ShowReportPage();
    QApplication::processEvents();
    report->grab().save(QDir(testing_support::TestOutputDir()).filePath(QStringLiteral("report_natal_body.png")));

    // Saved through Save As: the laid-out report, the chart's sections in it.
    const QString saved = platform::ResolvePath(run.folder.path(), QStringLiteral("N_REPORT")) + QStringLiteral("/Ann.TXT");
    int asks = 0;
    SetReportSaveAsChooserForTests([&](const QString& folder, const QString& proposed) {
        ++asks;
        EXPECT_EQ(proposed, QStringLiteral("Ann.TXT"));
        return folder + QLatin1Char('/') + proposed;
    });
    report->cmdSave_Click();
    EXPECT_EQ(asks, 1);
    const QString file = QString::fromUtf8(run.folder.read(QStringLiteral("n_report/Ann.TXT")));
    EXPECT_TRUE(file.startsWith(QStringLiteral("\r\n\r\n\r\n\r\n\r\n") + QString(32, ' ') + QStringLiteral("NATAL")));
    qsizetype pos = 0;
    for (const QString& key : keyLines) {
        const qsizetype found = file.indexOf(QStringLiteral("\r\n") + key, pos);
        EXPECT_GT(found, pos) << key.toStdString();
        pos = std::max(pos, found);
    }
    report->cmdSave_Click();
    EXPECT_EQ(asks, 1);   // the path is known now

    // New chart input empties the Report window's path: Save asks again.
    run.Item(QStringLiteral("mnuInputData"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Reports().ReportSaveFilePath.isEmpty());
    report->cmdSave_Click();
    EXPECT_EQ(asks, 2);
    SetReportSaveAsChooserForTests({});

    // Run again while the window is open and paged on: the new report shows
    // from its top.
    kestrune_test::Click("InputD", "cmdOK");
    QApplication::processEvents();
    const qint32 top = Reports().ReportTopLine;
    report->cmdPageDOWN_Click();
    report->cmdPageDOWN_Click();
    ASSERT_EQ(Reports().ReportTopLine, top + 46);
    progress.log.clear();
    run.Item(QStringLiteral("mnuReportNatal"))->trigger();
    kestrune_test::FlushDeletes();
    EXPECT_EQ(platform::LoadedWindow(QStringLiteral("Report")), report);
    EXPECT_EQ(Reports().ReportTopLine, 0);
    EXPECT_EQ(report->txtContent->toPlainText().section(QLatin1Char('\n'), 7, 7), lines.at(7));
    EXPECT_EQ(progress.log.size(), 12);
}
