// A point the ephemeris cannot give, through the real program: a birth in
// 1750, before the years of the installed asteroid file, leaves Chiron
// unknown in the natal and progressed charts (the transits of 2000 have
// it). Every page shows it as unknown, and no aspect, grid cell or list
// line takes it as a real position.
#include "common/KestruneTestSupport.h"
#include "app/Registration.h"
#include "core/CoreState.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class UnknownPoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = std::make_unique<kestrune_test::MainWindowRun>(kestrune_test::ShippedOptions{});
        app::RegisterAllWindowsAndServices();
        run->Start();
        kestrune_test::TypeExampleBirthData();
        kestrune_test::Type("InputD", "txtYear", "1750");
        kestrune_test::Click("InputD", "cmdOK");
        QApplication::processEvents();
    }
    void TearDown() override { run.reset(); }

    QStringList Page(const char* item = nullptr)
    {
        if (item) {
            run->Item(QLatin1String(item))->trigger();
            QApplication::processEvents();
        }
        return platform::ReadTextLines(run->folder.file(QStringLiteral("reports/LASTPAGE.TXT"))).value_or(QStringList());
    }

    std::unique_ptr<kestrune_test::MainWindowRun> run;
};

QStringList LinesWith(const QStringList& page, const QString& word)
{
    QStringList out;
    for (const QString& line : page) {
        if (line.contains(word))
            out << line;
    }
    return out;
}

} // namespace

TEST_F(UnknownPoint, ChironBefore1800IsShownAsUnknownAndTakesPartInNoAspect)
{
    ASSERT_FALSE(core::PointKnown(core::State().NatalLongitude, 16));
    ASSERT_TRUE(core::PointKnown(core::State().TransitLongitude, 16));

    // The natal page: the positions row, the grid and its list.
    const QStringList natal = Page();
    ASSERT_FALSE(natal.isEmpty());
    const QStringList row = LinesWith(natal, QStringLiteral("CHIRON"));
    ASSERT_EQ(row.size(), 1) << natal.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(row[0].contains(QStringLiteral("unknown"))) << row[0].toStdString();
    EXPECT_FALSE(row[0].contains(QStringLiteral("00 ARI 00"))) << row[0].toStdString();
    // Grid rows: every cell of Chiron's row and column is "?", and the
    // list of the grid names no aspect of it.
    const QRegularExpression listLine(QStringLiteral("\\d+d \\d\\dm"));
    ASSERT_FALSE(LinesWith(natal, QStringLiteral("Sun        Moon")).isEmpty());   // the list is there
    for (const QString& line : LinesWith(natal, QStringLiteral("Chiron")))
        EXPECT_FALSE(listLine.match(line).hasMatch()) << "a list line of Chiron: " << line.toStdString();
    const QStringList gridRow = LinesWith(natal, QStringLiteral("  Chi  ***"));
    ASSERT_EQ(gridRow.size(), 1);
    EXPECT_EQ(gridRow[0].count(QLatin1Char('?')), 15) << gridRow[0].toStdString();
    EXPECT_FALSE(row[0].contains(QStringLiteral("HOUSE"))) << row[0].toStdString();
    EXPECT_FALSE(LinesWith(natal, QStringLiteral("not known for this date: Chiron")).isEmpty())
        << natal.join(QLatin1Char('\n')).toStdString();

    // The aspect lists that hold natal or progressed points.
    for (const char* item : {"mnuDataNatalAspects", "mnuDataProgressedAspectstoNatal",
                             "mnuDataProgressedAspectsToProgressed", "mnuDataTransitsAspectstoNatal"}) {
        SCOPED_TRACE(item);
        const QStringList page = Page(item);
        ASSERT_FALSE(page.isEmpty());
        const QStringList lines = LinesWith(page, QStringLiteral("CHIRON "));
        if (QLatin1String(item) == QLatin1String("mnuDataTransitsAspectstoNatal")) {
            // The transiting Chiron is known: only aspects to the natal one go.
            for (const QString& line : lines)
                EXPECT_TRUE(line.trimmed().startsWith(QStringLiteral("CHIRON"))) << line.toStdString();
        } else {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
        }
    }

    // The summary: natal and progressed unknown, the transits known.
    const QStringList summary = LinesWith(Page("mnuDataSummary"), QStringLiteral("CHIRON"));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].count(QStringLiteral("unknown")), 4) << summary[0].toStdString();
}
