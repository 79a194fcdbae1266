// What a long transit report run does between its days: the orb file is
// read again only when it changed, and the "% Completed" bar is drawn at
// most about 30 times a second and only when it grew by a whole per cent,
// the first and the last step always.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "app/Registration.h"
#include "core/windows/StatusDlg.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportProgress.h"
#include "reports/ReportsState.h"
#include "reports/windows/StatusProgress.h"
#include "reports/TransitReport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <swephexp.h>

using namespace reports;

namespace {

// The report's days, each as the lines from its header to the next one.
std::vector<QStringList> ReportDays(const QStringList& lines)
{
    std::vector<QStringList> days;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("     ")) && line.endsWith(QStringLiteral(" - Ann Example")))
            days.emplace_back();
        if (!days.empty())
            days.back() << line;
    }
    return days;
}

// Calls a hook after each day, as the progress window would be updated.
struct HookProgress : ReportProgress {
    void Open() override {}
    void Show(qint32 done, qint32) override
    {
        if (afterDay)
            afterDay(done);
    }
    void Close() override {}
    std::function<void(qint32)> afterDay;
};

class TransitReportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        run->Start();
        kestrune_test::ComputeExampleChart(*run);
        ASSERT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
        run->boxes.clear();
    }
    void TearDown() override
    {
        SetReportProgress(&StatusWindowProgress());
        run.reset();
    }
    int OrbBoxes() const
    {
        int n = 0;
        for (const auto& m : run->boxes.messages)
            n += m.title == QStringLiteral("Orb file") && m.text.contains(QStringLiteral("NAT2TRAN.ORB"));
        return n;
    }
    std::unique_ptr<kestrune_test::MainWindowRun> run;
};

} // namespace

TEST_F(TransitReportRun, OrbFileEditedOrRemovedDuringTheReport)
{
    // Orbs of 0 for every aspect: no transit is close enough any more.
    QByteArray zeros;
    for (int k = 0; k < 16; ++k)
        zeros += "0      none\r\n";
    HookProgress progress;
    progress.afterDay = [&](qint32 day) {
        if (day == 3)
            run->folder.write(QStringLiteral("NAT2TRAN.ORB"), zeros);
        if (day == 6)
            QFile::remove(run->folder.path() + QStringLiteral("/NAT2TRAN.ORB"));
    };
    SetReportProgress(&progress);
    run->boxes.inputAnswers.push_back(QStringLiteral("10"));
    run->Item(QStringLiteral("mnuReportTransit"))->trigger();
    QApplication::processEvents();

    const std::vector<QStringList> days = ReportDays(Reports().ReportLines);
    ASSERT_EQ(days.size(), 10u);
    const QString none = QStringLiteral("     No aspects today.");
    for (size_t d = 0; d < days.size(); ++d) {
        SCOPED_TRACE(d + 1);
        // Days 1 to 3 with the shipped orbs, the others with the edited
        // file's, which stay in memory after it is gone.
        EXPECT_EQ(days[d].contains(none), d >= 3) << days[d].join(QLatin1Char('\n')).toStdString();
    }
    // The missing file is told once in the report, and again at the next
    // user action.
    EXPECT_EQ(OrbBoxes(), 1);
    run->Item(QStringLiteral("mnuDataTransitInterps"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(OrbBoxes(), 2);
}

// The days of a report need no house cusps, but the chart it leaves
// behind is its last day's, cusps and all, as the library computes them.
TEST_F(TransitReportRun, TheLastDaysChartStaysBehindWithItsHouses)
{
    core::CoreState& s = core::State();
    const double firstDay = s.TransitDayNumber;
    run->boxes.inputAnswers.push_back(QStringLiteral("40"));
    run->Item(QStringLiteral("mnuReportTransit"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(ReportDays(Reports().ReportLines).size(), 40u);
    EXPECT_EQ(s.TransitDayNumber, firstDay + 40);

    // The last day's moment and place, as the run left them.
    double cusps[13] = {};
    double ascmc[10] = {};
    const int hsys = s.HouseSystem.isEmpty() ? 'P' : s.HouseSystem.at(0).toLatin1();
    ASSERT_GE(swe_houses(s.CalcJulianDay, s.CalcPlaceLatitude, s.CalcPlaceLongitude, hsys, cusps, ascmc), 0);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.WorkCusps[static_cast<size_t>(k)], cusps[((k + 8) % 12) + 1]);
        EXPECT_EQ(s.HouseOrderCusps[static_cast<size_t>(k)], cusps[k]);
    }
    EXPECT_EQ(s.CalcArmc, ascmc[SE_ARMC]);
    EXPECT_EQ(s.WorkLongitude[14], cusps[1]);    // the Ascendant
    EXPECT_EQ(s.WorkLongitude[15], cusps[10]);   // the MC
    // Forty days on, the MC has moved on by some forty degrees: the cusps
    // are the last day's, not the first's.
    EXPECT_GT(std::fabs(s.WorkCusps[1] - s.TransitCusps[1]), 20.0);
}

TEST(StatusWindowBar, DrawnAtMostThirtyTimesASecondFirstAndLastAlways)
{
    app::RegisterAllWindowsAndServices();
    StatusDlgProgress& progress = StatusWindowProgress();
    // The filled width along the middle row of the bar's picture.
    auto filled = [] {
        const QImage& image = platform::Form<StatusDlg>()->Picture2->Image();
        const int y = image.height() / 2;
        const QRgb ground = qRgb(255, 255, 255);
        int x = 0;
        while (x < image.width() && (image.pixel(x, y) | 0xff000000u) != ground)
            ++x;
        return x;
    };
    auto expectedWidth = [](qint32 done, qint32 total) {
        const int w = platform::Form<StatusDlg>()->Picture2->Image().width();
        return static_cast<int>(w * core::ProgressFraction(done, total));
    };

    // Quick steps: only some are drawn, never more than the time allows.
    progress.Open();
    ASSERT_EQ(filled(), 0);
    constexpr qint32 total = 2000;
    QElapsedTimer clock;
    clock.start();
    int drawings = 0, lastWidth = 0;
    for (qint32 d = 1; d <= total; ++d) {
        progress.Show(d, total);
        const int w = filled();
        if (d == 1) {
            EXPECT_NEAR(w, expectedWidth(1, total), 1) << "the first step is drawn at once";
        }
        EXPECT_GE(w, lastWidth);
        drawings += w != lastWidth;
        lastWidth = w;
    }
    const qint64 ms = clock.elapsed();
    EXPECT_LE(drawings, 2 + ms / StatusDlgProgress::kLeastMsBetweenDrawings) << ms << " ms";
    const QImage& image = platform::Form<StatusDlg>()->Picture2->Image();
    EXPECT_EQ(lastWidth, image.width()) << "the last step is always drawn";
    progress.Close();
    kestrune_test::FlushDeletes();

    // Slow steps: each one is drawn.
    progress.Open();
    for (qint32 d = 1; d <= 4; ++d) {
        QTest::qWait(static_cast<int>(StatusDlgProgress::kLeastMsBetweenDrawings) + 10);
        progress.Show(d, 8);
        EXPECT_NEAR(filled(), expectedWidth(d, 8), 1) << d;
    }
    progress.Close();
    platform::UnloadAll();
    kestrune_test::FlushDeletes();
}

TEST(StatusWindowBar, WholePercentOfTheSteps)
{
    struct Case { qint32 done, total; int percent; };
    const Case cases[] = {{0, 366, 0},     {3, 366, 0},     {4, 366, 1},   {183, 366, 50}, {365, 366, 99},
                          {366, 366, 100}, {400, 366, 100}, {-2, 366, 0},  {1, 1, 100},    {1, 0, 100},
                          {2147483646, 2147483647, 99}};
    for (const Case& c : cases)
        EXPECT_EQ(StatusDlgProgress::WholePercent(c.done, c.total), c.percent) << c.done << " of " << c.total;
}

TEST(StatusWindowBar, ASlowStepIsDrawnOnlyWhenTheBarGrewByAWholePercent)
{
    app::RegisterAllWindowsAndServices();
    StatusDlgProgress& progress = StatusWindowProgress();
    auto filled = [] {
        const QImage& image = platform::Form<StatusDlg>()->Picture2->Image();
        const int y = image.height() / 2;
        int x = 0;
        while (x < image.width() && (image.pixel(x, y) | 0xff000000u) != qRgb(255, 255, 255))
            ++x;
        return x;
    };
    // Of 1000 steps, each long after the last drawing: a step still at the
    // per cent drawn last leaves the bar as it was (the picture is 300 px
    // or so wide, so 5 steps would show as a pixel or two).
    struct Step { qint32 done; bool drawn; };
    const Step steps[] = {{5, false}, {9, false}, {10, true}, {19, false}, {20, true}, {1000, true}};
    progress.Open();
    progress.Show(1, 1000);
    for (const Step& s : steps) {
        QTest::qWait(static_cast<int>(StatusDlgProgress::kLeastMsBetweenDrawings) + 10);
        const int before = filled();
        progress.Show(s.done, 1000);
        if (s.drawn) {
            EXPECT_GT(filled(), before) << s.done;
        } else {
            EXPECT_EQ(filled(), before) << s.done;
        }
    }
    EXPECT_EQ(filled(), platform::Form<StatusDlg>()->Picture2->Image().width());
    progress.Close();
    platform::UnloadAll();
    kestrune_test::FlushDeletes();
}

TEST(FileStampTest, OneLookTellsSizeAndTimeAndAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NAT2TRAN.ORB"));
    EXPECT_EQ(StampOfFile(path), FileStamp{});
    EXPECT_EQ(StampOfFile(QString()), FileStamp{});
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1.5    conj\r\n");
    }
    const FileStamp written = StampOfFile(path);
    EXPECT_EQ(written.size, 13);
    // The same size written at another time is another file.
    const QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const FileStamp touched = StampOfFile(path);
    EXPECT_EQ(touched.size, 13);
    EXPECT_EQ(touched.modifiedNs, when.toMSecsSinceEpoch() * 1000000);
    EXPECT_NE(touched, written);
    // A folder is no file of paragraphs, but it is there: its look is kept.
    EXPECT_GE(StampOfFile(dir.path()).size, 0);
}
