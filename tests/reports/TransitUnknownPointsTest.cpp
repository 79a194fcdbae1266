// New Date at a day the ephemeris cannot give, through the real program:
// the example chart (Ann Example, born 1959), its transit listing moved to
// 1 Jan 9000. The library gives no planet then (its own ephemeris ends in
// 3000, the data files in 2400); the mean node it works out for any date,
// the true node it cannot. The points not known take part in no aspect and
// no paragraph, on the Data page and in the transit report that goes on
// from that day; the known nodes keep theirs, and one box tells the rest.
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "core/DayNumbers.h"
#include "pages/PageState.h"
#include "pages/windows/NewDate.h"
#include "pages/windows/OutputD1.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportsState.h"
#include "reports/TransitReport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The transiting point of each paragraph header among lines
// ("     SUN square MOON (0.4 degree) - SUN at 00 ARI 00" gives "SUN").
QStringList ParagraphPoints(const QStringList& lines)
{
    static const QRegularExpression header(QStringLiteral("^     .* \\(\\d+\\.\\d degree\\) - (.+) at \\d\\d [A-Z]{3} \\d\\d$"));
    QStringList points;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch())
            points << m.captured(1);
    }
    return points;
}

class TransitUnknownPoints : public ::testing::Test {
protected:
    void Start(float option49)
    {
        run = kestrune_test::StartWithExampleChart({{49, option49}});
        ASSERT_TRUE(run->boxes.messages.empty()) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
        run->Item(QStringLiteral("mnuDataTransitInterps"))->trigger();
        QApplication::processEvents();
    }
    // More > New Date with the date typed, as the user types it.
    QStringList NewDate(const char* month, const char* day, const char* year)
    {
        pages::SetModalRunnerForTests([&](QDialog* d) {
            auto* dlg = static_cast<::NewDate*>(d);
            dlg->txtMonth->setText(QLatin1String(month));
            dlg->txtDay->setText(QLatin1String(day));
            dlg->txtYear->setText(QLatin1String(year));
            QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        });
        run->boxes.clear();
        platform::Form<OutputD1>()->mnuMoreNewDate->trigger();
        QApplication::processEvents();
        pages::SetModalRunnerForTests({});
        return platform::ReadTextLines(platform::ResolvePath(run->folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
            .value_or(QStringList());
    }
    QStringList Warnings() const
    {
        QStringList out;
        for (const auto& m : run->boxes.messages)
            if (m.title == QStringLiteral("Warning!"))
                out << m.text;
        return out;
    }
    void TearDown() override
    {
        pages::SetModalRunnerForTests({});
        run.reset();
    }
    std::unique_ptr<kestrune_test::MainWindowRun> run;
};

const QStringList kPlanets = {"the Sun", "the Moon", "Mercury", "Venus", "Mars",
                              "Jupiter", "Saturn",  "Uranus",  "Neptune", "Pluto"};

} // namespace

TEST_F(TransitUnknownPoints, NewDateBeyondTheEphemerisListsOnlyTheKnownPoints)
{
    struct Case {
        float option49;         // 0 the mean nodes, 1 the true nodes
        bool nodesKnown;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(testing::Message() << "option 49 = " << c.option49);
        Start(c.option49);
        const QStringList page = NewDate("1", "1", "9000");
        ASSERT_EQ(page.filter(QStringLiteral(", 01 Jan 9000 - Ann Example")).size(), 1)
            << page.join(QLatin1Char('\n')).toStdString();

        // Of the transiting points with paragraphs only the nodes are known:
        // the mean node stands 0.1 degree from natal Mars that day.
        const QStringList points = ParagraphPoints(page);
        for (const QString& p : points)
            EXPECT_TRUE(p == QStringLiteral("N. NODE") || p == QStringLiteral("S. NODE")) << p.toStdString();
        if (c.nodesKnown) {
            EXPECT_TRUE(points.contains(QStringLiteral("N. NODE"))) << page.join(QLatin1Char('\n')).toStdString();
        } else {
            EXPECT_TRUE(points.isEmpty()) << points.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(page.contains(QStringLiteral("     No aspects today.")));
        }

        // One box names each planet once, and the true node only when it is
        // the one in use.
        const QStringList boxes = Warnings();
        ASSERT_EQ(boxes.size(), 1) << run->boxes.texts().join(QLatin1Char('|')).toStdString();
        for (const QString& planet : kPlanets)
            EXPECT_EQ(boxes[0].count(QStringLiteral("The position of ") + planet + QStringLiteral(" in the transit chart")), 1)
                << planet.toStdString();
        EXPECT_EQ(boxes[0].contains(QStringLiteral("true lunar node")), !c.nodesKnown);
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("shown as 0"))) << boxes[0].toStdString();

        // The transit report goes on from the day after, with the same rule.
        const double next = core::State().TransitDayNumber;
        EXPECT_EQ(next, core::DateToJulianDay(9000, 1, 2));
        reports::ClearReportBuffer();
        run->boxes.inputAnswers.push_back(QStringLiteral("3"));
        run->Item(QStringLiteral("mnuReportTransit"))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(core::State().TransitDayNumber, next + 3);
        for (const QString& p : ParagraphPoints(reports::Reports().ReportLines))
            EXPECT_TRUE(p == QStringLiteral("N. NODE") || p == QStringLiteral("S. NODE")) << p.toStdString();
        run.reset();
    }
}

TEST_F(TransitUnknownPoints, BackInTheYearsOfTheEphemerisEveryPointListsAgain)
{
    Start(0);
    NewDate("1", "1", "9000");
    // 29 Feb 2000, the example's own transit day: the Sun and Mercury are
    // known again (Mercury at 11 PIS 47 that day, in aspect to natal points).
    const QStringList page = NewDate("2", "29", "2000");
    const QStringList points = ParagraphPoints(page);
    EXPECT_TRUE(points.contains(QStringLiteral("MERCURY"))) << page.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Warnings().isEmpty()) << Warnings().join(QLatin1Char('|')).toStdString();
}
