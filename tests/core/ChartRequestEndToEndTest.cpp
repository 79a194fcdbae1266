// Birth data typed into the real input windows, OK pressed: the charts are
// computed and the first page reaches the Data window and the last-page file.
#include "common/TestSupport.h"
#include "common/KestruneTestSupport.h"
#include "core/CoreState.h"
#include "core/ChartRequest.h"
#include "core/Ephemeris.h"
#include "core/EphemerisReferenceMoments.h"
#include "core/InputSnapshot.h"
#include "core/windows/InputD.h"
#include "core/windows/InputD1.h"
#include "app/Registration.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kestrune_test::Click;
using kestrune_test::TypeExampleBirthData;

// Runs the request through the real registered windows, with a fixed clock and a temporary program
// folder. Provider, clock and windows are global, so TearDown has to put each of them back.
class ChartRequestEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the clock fixed, nothing that reads it through platform::Clock depends on the day
        // the test is run.
        platform::SetClockForTests([] { return QDateTime(QDate(2009, 7, 3), QTime(14, 5)); });
        core::State().HouseNamesText = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
        core::State().CaptionPrefix = QStringLiteral("Kestrune (Tropical zodiac) - ");
        app::RegisterAllWindowsAndServices();
    }
    void TearDown() override
    {
        // Windows go first, while the test clock and the provider are still in place; their posted
        // deletions are then run at once.
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetClockForTests({});
        core::SetInputSnapshotProvider(nullptr);
    }
    // A member is built before SetUp and destroyed after TearDown, so the folder outlives the
    // windows that may use it.
    testing_support::TempProgramFolder folder;
};

} // namespace

// Follows one request from typed fields to three results: the numbers in the state, the windows on
// screen and the text in the last-page file.
TEST_F(ChartRequestEndToEnd, TypedBirthDataAndOkShowTheNatalPage)
{
    platform::MessageCapture capture;
    QWidget* natal = platform::Window(QStringLiteral("InputD"));
    ASSERT_NE(natal, nullptr);
    natal->show();
    QApplication::processEvents();

    TypeExampleBirthData();

    // Messages from opening the window and typing are dropped, so the check below concerns what
    // pressing OK brings up.
    capture.clear();
    Click("InputD", "cmdOK");
    QApplication::processEvents();
    EXPECT_TRUE(capture.messages.empty()) << capture.texts().join(QLatin1Char('|')).toStdString();

    // The charts of the typed moments (the reference values of swetest).
    const auto& chicago = ephemeris_reference::kMoments[0];
    // Moment 0 belongs to the typed natal data and moment 6 to the typed diurnal data.
    const auto& newYork = ephemeris_reference::kMoments[6];
    EXPECT_NEAR(core::State().NatalLongitude[1], chicago.body[0][0], 1e-5);
    // Point numbers and reference rows differ: point 10 is compared with row 1 and point 1 with
    // row 0. Column 0 is the longitude.
    EXPECT_NEAR(core::State().NatalLongitude[10], chicago.body[1][0], 1e-5);
    EXPECT_NEAR(core::State().TransitLongitude[1], newYork.body[0][0], 1e-5);
    EXPECT_EQ(core::State().NatalName, QStringLiteral("Ann Example"));

    EXPECT_FALSE(platform::Window(QStringLiteral("InputD"))->isVisible());
    EXPECT_FALSE(platform::Window(QStringLiteral("InputD1"))->isVisible());
    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    EXPECT_FALSE(platform::FindMenuItem(QStringLiteral("OutputD1"), QStringLiteral("mnuMore"))->isVisible());

    // An unreadable file gives an empty page, which fails the checks below and prints as empty
    // text.
    const QString page = platform::ReadTextLines(folder.file(QStringLiteral("REPORTS/LASTPAGE.TXT")))
                             .value_or(QStringList())
                             .join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(QStringLiteral("Ann Example"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("12 May 1959"))) << page.toStdString();
    // The natal positions and cusps follow the header: the Sun at 21 TAU 12, the MC at 05 TAU 05.
    EXPECT_TRUE(page.contains(QStringLiteral("HOUSE CUSPS - Placidus"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("21 TAU 12m"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("10TH house = 05 TAU 05"))) << page.toStdString();
}

// Starts the main window as well, so the menu items are the program's own. The first request uses
// Placidus; choosing Koch in the Houses menu must then run a second request without OK being
// pressed again.
TEST(ChartRequestWholeProgram, OkShowsTheChartMenusAndTheHousesMenuRecomputes)
{
    kestrune_test::MainWindowRun run;
    app::RegisterAllWindowsAndServices();
    run.Start();
    // The menus have to be hidden at the start, or finding them visible after OK would prove
    // nothing.
    for (const char* menu : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        ASSERT_FALSE(run.Item(QLatin1String(menu))->isVisible()) << menu;

    TypeExampleBirthData();
    run.boxes.clear();
    Click("InputD", "cmdOK");
    QApplication::processEvents();
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    for (const char* menu : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        EXPECT_TRUE(run.Item(QLatin1String(menu))->isVisible()) << menu;
    EXPECT_TRUE(platform::Window(QStringLiteral("OutputD1"))->isVisible());
    EXPECT_TRUE(QFileInfo::exists(platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT"))));
    EXPECT_EQ(core::State().HouseSystem, QStringLiteral("P"));
    const auto& chicago = ephemeris_reference::kMoments[0];
    // The cusp array starts at the tenth house: element 1 holds cusp 10, element 2 cusp 11, and so
    // on round to cusp 9 in element 12.
    EXPECT_NEAR(core::State().NatalCusps[1], chicago.cusps[10], 1e-5);
    EXPECT_NEAR(core::State().NatalCusps[2], chicago.cusps[11], 1e-5);

    // Houses > Koch computes the charts again, from what the input windows
    // then hold (the Input menu it runs reloads the names list), with Koch cusps.
    run.Item(QStringLiteral("mnuHouseKoch"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(run.boxes.messages.empty()) << run.boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(core::State().HouseSystem, QStringLiteral("K"));
    // This is a reference to the shared state, so reads through it see whatever the later calls
    // write.
    const core::CoreState& s = core::State();
    // The cusps made by the menu are copied before the state is used for the comparison run below.
    const core::CuspArray koch = s.NatalCusps;
    // The Koch cusps are worked out a second time by calling the calculation directly with the
    // natal place, time and house system. The menu's result must match these WorkCusps, which
    // shows it was recomputed and not left over from Placidus.
    core::State().CalcPlaceLongitude = s.NatalPlaceLongDecimal;
    core::State().CalcPlaceLatitude = s.NatalPlaceLatDecimal;
    core::State().ChartKind = 1;
    core::State().ProgJulianDay = s.NatalJulianDay;
    core::State().HouseSystem = QStringLiteral("K");
    core::ComputePlanetsAndHouses();
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(koch[k], s.WorkCusps[k], 1e-4) << k;
    EXPECT_TRUE(platform::Window(QStringLiteral("OutputD1"))->isVisible());
}

// With option 33 on, the transit interpretations should come first. When their service is absent,
// the request must give one message and fall back to the natal page.
TEST(ChartRequestWholeProgram, Option33WithoutTransitInterpretationsShowsTheNatalPageAndSaysWhy)
{
    kestrune_test::MainWindowRun run({{33, 1}});
    app::RegisterAllWindowsAndServices();
    // The service is taken away after registration, because registering afterwards could put it
    // back.
    run.standIns.NoService(QStringLiteral("ListTransitInterpretations"));
    run.Start();
    TypeExampleBirthData();
    run.boxes.clear();
    Click("InputD", "cmdOK");
    QApplication::processEvents();
    EXPECT_EQ(run.boxes.texts(), QStringList{core::TransitsFirstUnavailableText()});
    QWidget* data = platform::Window(QStringLiteral("OutputD1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    const QString page = platform::ReadTextLines(platform::ResolvePath(run.folder.path(), QStringLiteral("REPORTS\\LASTPAGE.TXT")))
                             .value_or(QStringList())
                             .join(QLatin1Char('\n'));
    // The house cusp heading belongs to the natal page, so finding it shows which page was written
    // in place of the interpretations.
    EXPECT_TRUE(page.contains(QStringLiteral("HOUSE CUSPS - Placidus"))) << page.toStdString();
}

// A call to an unregistered service must return false and show one box. The second argument is the
// wording that opens the message: "The listing" gives "The listing is not available in this
// version of the program."
TEST(Services, AMissingServiceIsNamedNotPassedOverInSilence)
{
    platform::MessageCapture capture;
    kestrune_test::Stand_ins standIns;
    standIns.NoService(QStringLiteral("NoSuchListing"));
    EXPECT_FALSE(platform::CallServiceOrTell(QStringLiteral("NoSuchListing"), QStringLiteral("The listing")));
    // The count is asserted, not just expected, because the next lines index the first message.
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, QStringLiteral("The listing is not available in this version of the program."));
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Warning!"));
}
