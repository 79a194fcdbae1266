/*
 * Runs core::ComputeCharts on birth data held in an InputSnapshot and checks the shared state,
 * messages, windows and page calls that follow. The fixture installs a provider that returns its
 * input member and registers recorders that write service names to calls. A test fills input
 * through TypeNatal and TypeDiurnal, runs the request, then reads core::State() and compares it
 * with the reference moments. Where window effects matter, a Windows object must exist before the
 * request, since the windows are looked up by name. TearDown removes the provider and recorders,
 * which point into the fixture.
 */
#include "core/ChartRequest.h"

#include "common/KestruneTestSupport.h"
#include "common/TestSupport.h"
#include "core/AngleMath.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/Ephemeris.h"
#include "core/EphemerisReferenceMoments.h"
#include "core/InputSnapshot.h"
#include "platform/BusyPointer.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"
#include "wheels/WheelState.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

using core::InputSnapshot;
using core::State;
using ephemeris_reference::kMoments;
using ephemeris_reference::Moment;

namespace {

// In degrees for positions and cusps: 0.00001 degree is about 0.04 second of arc.
constexpr double kTolerance = 1e-5;
// Maps a row of the reference table to a point number in the core arrays: row 0 is point 1, row 1
// is point 10, row 15 is point 16. Zero means the row is skipped. Rows 10 and 11 are among these
// because both belong to point 11, and option 49 decides which applies;
// NodeChoiceAndTheOppositePoint compares them.
constexpr int kPointOfBody[16] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 16};

// These names are replaced by recorders in SetUp and removed in TearDown. A service registered by
// a test under another name has to be removed by that test.
const QStringList kPageServices = {QStringLiteral("BeginNatalDataPage"), QStringLiteral("ListNatalPositions"),
                                   QStringLiteral("ListNatalAspectGrid"), QStringLiteral("ShowDataPage"),
                                   QStringLiteral("BeginDataPage"), QStringLiteral("ListTransitInterpretations")};

// One window's worth of typed text. The zone is what is added to local time to reach universal
// time, so it is positive west of Greenwich: 6 for Chicago, -5 for Delhi. The strings are
// borrowed, so text built at run time must outlive the Typed that points to it.
struct Typed {
    const char *month, *day, *year, *hour, *minute, *zone;
    bool pm;
    const char *longDeg, *longMin;
    bool east;
    const char *latDeg, *latMin;
    bool south;
};

// Fills the natal fields under one fixed name. Both buttons of each pair are set to opposite
// values, as a window with option buttons would hold them, so a second call leaves nothing from
// the first.
void TypeNatal(InputSnapshot& in, const Typed& t)
{
    auto& n = in.natal;
    n.txtName = QStringLiteral("Ann Example");
    n.txtMonth = QLatin1String(t.month);
    n.txtDay = QLatin1String(t.day);
    n.txtYear = QLatin1String(t.year);
    n.txtBirthHour = QLatin1String(t.hour);
    n.txtBirthMinute = QLatin1String(t.minute);
    n.txtTZ = QLatin1String(t.zone);
    n.optAM = !t.pm;
    n.optPM = t.pm;
    n.txtLongDeg = QLatin1String(t.longDeg);
    n.txtLongMin = QLatin1String(t.longMin);
    n.optEast = t.east;
    n.optWest = !t.east;
    n.txtLatDeg = QLatin1String(t.latDeg);
    n.txtLatMin = QLatin1String(t.latMin);
    n.optSouth = t.south;
    n.optNorth = !t.south;
}

// The same data for the diurnal window. It does not set chk2ndPerson, so a test that wants the
// second person has to set that itself, and the choice survives another call.
void TypeDiurnal(InputSnapshot& in, const Typed& t)
{
    auto& d = in.diurnal;
    d.txtDiurnalMonth = QLatin1String(t.month);
    d.txtDiurnalDay = QLatin1String(t.day);
    d.txtDiurnalYear = QLatin1String(t.year);
    d.txtDiurnalHour = QLatin1String(t.hour);
    d.txtDiurnalMinute = QLatin1String(t.minute);
    d.txtDiurnalTZ = QLatin1String(t.zone);
    d.optDiurnalAM = !t.pm;
    d.optDiurnalPM = t.pm;
    d.txtDiurnalLongDeg = QLatin1String(t.longDeg);
    d.txtDiurnalLongMin = QLatin1String(t.longMin);
    d.optDiurnalEast = t.east;
    d.optDiurnalWest = !t.east;
    d.txtDiurnalLatDeg = QLatin1String(t.latDeg);
    d.txtDiurnalLatMin = QLatin1String(t.latMin);
    d.optDiurnalSouth = t.south;
    d.optDiurnalNorth = !t.south;
}

// The local data as typed for some of the reference moments.
const Typed kChicago1959 = {"5", "12", "1959", "10", "43", "6", false, "87", "39", false, "41", "51", false};
// 1.15 A.M. with zone -5 crosses midnight backwards: 20.15 universal time on 14 August.
const Typed kDelhi1899 = {"8", "15", "1899", "1", "15", "-5", false, "77", "13", true, "28", "37", false};
const Typed kNewYork2000 = {"2", "29", "2000", "11", "50", "5", true, "74", "00", false, "40", "43", false};
// 11.20 P.M. is 23.20, and zone -9 makes it 14.20 universal time on the same day.
const Typed kTokyo1823 = {"2", "3", "1823", "11", "20", "-9", true, "139", "45", true, "35", "40", false};
// At 69 degrees 39 minutes north this lies above the 66 degree limit at which Placidus and Koch
// are refused.
const Typed kTromso1987 = {"12", "21", "1987", "9", "00", "-1", true, "18", "57", true, "69", "39", false};

// Stand-ins for the windows the request reaches by name.
class Windows {
public:
    // Each item starts in the state opposite to the one the request should leave: the four chart
    // menus hidden, mnuMore visible, the input windows shown. A request that did nothing would
    // therefore fail the visibility checks.
    Windows()
    {
        main_ = Adopt(QStringLiteral("Kestrune"));
        for (const char* item : {"mnuHousePlacidus", "mnuHouseRegiomontanus", "mnuHouseKoch", "mnuHouseCampanus",
                                 "mnuHousePorphyry", "mnuHouseAlcabitus", "mnuHouseTopocentric"})
            AddItem(main_, QLatin1String(item), true);
        for (const char* menu : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
            AddItem(main_, QLatin1String(menu), false)->setVisible(false);
        data_ = Adopt(QStringLiteral("OutputD1"));
        AddItem(data_, QStringLiteral("mnuMore"), false)->setVisible(true);
        for (const char* w : {"InputD", "InputD1", "Names", "Geograph"})
            Adopt(QLatin1String(w))->show();
    }
    // Empties the whole registry, so windows that the request itself created go too. The deletions
    // are run at once so that a following Windows object starts with none pending.
    ~Windows()
    {
        platform::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes the named item the one checked item of the main window by going over all its actions,
    // since nothing here groups them to exclude one another.
    void Check(const char* item)
    {
        for (QAction* a : main_->findChildren<QAction*>())
            a->setChecked(a->objectName() == QLatin1String(item));
    }
    // Looks the item up through the registry, so a test sees it by window and item name instead of
    // through a kept pointer.
    static QAction* Item(const char* window, const char* name)
    {
        return platform::FindMenuItem(QLatin1String(window), QLatin1String(name));
    }

private:
    // The widget has no parent and this class does not delete it; its removal is left to UnloadAll
    // in the destructor. The object name matches the registry name.
    static QWidget* Adopt(const QString& name)
    {
        auto* w = new QWidget;
        w->setObjectName(name);
        platform::AdoptWindow(name, w);
        return w;
    }
    // The window is the action's parent, so the action is deleted with it and findChildren in
    // Check can reach it. The object name is what Check compares.
    static QAction* AddItem(QWidget* w, const QString& name, bool checkable)
    {
        auto* a = new QAction(name, w);
        a->setObjectName(name);
        a->setCheckable(checkable);
        return a;
    }
    QWidget* main_;
    QWidget* data_;
};

// Gives each test an empty call list and fresh input, with recorders in place of the page
// services, so no page is written unless a test registers something that does so.
class ChartRequest : public ::testing::Test {
protected:
    testing_support::TempProgramFolder folder;
    // The provider reads this member at the moment of each request, so a test can change a field
    // and run the request again without installing anything.
    InputSnapshot input;
    // Service names in the order they were called; tests compare the whole list, which fixes both
    // the order and the number of calls.
    QStringList calls;

    void SetUp() override
    {
        // House names in fields of four characters starting with the tenth house, followed by four
        // blanks. " 1ST" therefore begins at position 12, the fourth field.
        State().HouseNamesText = QStringLiteral("10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ");
        core::SetInputSnapshotProvider([this] { return input; });
        // The name is captured by value because the loop's reference ends with each pass, while
        // the recorder lives until TearDown.
        for (const QString& name : kPageServices)
            platform::RegisterService(name, [this, name] { calls << name; });
    }
    void TearDown() override
    {
        // The provider and recorders hold a pointer to this fixture, so they must be gone before
        // it is destroyed.
        core::SetInputSnapshotProvider(nullptr);
        for (const QString& name : kPageServices)
            platform::UnregisterService(name);
        // The chart request builds the Data window; no test leaves one
        // behind (a window left at exit is a leak to LeakSanitizer).
        platform::UnloadAll();
        kestrune_test::FlushDeletes();
    }

    // Compares longitude, declination and, if given, speed with columns 0, 2 and 1 of the
    // reference rows. Pass a null speed for a set whose speeds are not to be checked, as the
    // transit calls do.
    static void ExpectPlanets(const core::PointArray& lon, const core::PointArray& decl, const core::PointArray* speed,
                              const Moment& m)
    {
        for (int body = 0; body <= 15; ++body) {
            const int p = kPointOfBody[body];
            if (p == 0)
                continue;
            // Names the point in a failure message, since the helper is shared by several tests
            // and the loop index alone would not be printed.
            SCOPED_TRACE(p);
            EXPECT_NEAR(lon[p], m.body[body][0], kTolerance);
            EXPECT_NEAR(decl[p], m.body[body][2], kTolerance);
            if (speed) {
                EXPECT_NEAR((*speed)[p], m.body[body][1], kTolerance);
            }
        }
    }
    // Converts from array order, which starts at the tenth house, to the cusp number. Element 1
    // gives (9 % 12) + 1 = 10, element 4 gives (12 % 12) + 1 = 1 and element 12 gives (20 % 12) +
    // 1 = 9.
    static void ExpectCusps(const core::CuspArray& cusps, const Moment& m)
    {
        for (int k = 1; k <= 12; ++k)
            EXPECT_NEAR(cusps[k], m.cusps[((k + 8) % 12) + 1], kTolerance) << "element " << k;
    }
};

} // namespace

// The broad check of one normal request: natal, transit and progressed sets, their cusps, the
// house text and the copies handed to the wheel. Natal is west and diurnal is east of Greenwich,
// so both signs of longitude and zone are used.
TEST_F(ChartRequest, TypedDataGivesTheReferenceCharts)
{
    Windows windows;   // nothing checked in the Houses menu: Placidus
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kDelhi1899);
    platform::MessageCapture capture;
    core::ComputeCharts();
    EXPECT_TRUE(capture.messages.empty());

    const core::CoreState& s = State();
    EXPECT_EQ(s.HouseSystem, QStringLiteral("P"));
    EXPECT_EQ(s.NatalName, QStringLiteral("Ann Example"));
    ExpectPlanets(s.NatalLongitude, s.NatalDeclination, &s.NatalSpeed, kMoments[0]);
    ExpectCusps(s.NatalCusps, kMoments[0]);
    EXPECT_EQ(s.NatalSiderealTime, QStringLiteral("02h 11m 13s"));
    // Points 14 and 15 are the Ascendant and the MC, so they must equal the first and tenth cusps.
    EXPECT_NEAR(s.NatalLongitude[14], kMoments[0].cusps[1], kTolerance);
    EXPECT_NEAR(s.NatalLongitude[15], kMoments[0].cusps[10], kTolerance);
    // Degrees and minutes become decimal degrees with east positive: 87 degrees 39 minutes west is
    // -(87 + 39/60) = -87.65, and 41 degrees 51 minutes north is 41.85.
    EXPECT_FLOAT_EQ(s.NatalPlaceLongDecimal, -87.65f);
    EXPECT_FLOAT_EQ(s.NatalPlaceLatDecimal, 41.85f);
    // 1.15 A.M. in zone -5 is 20.15 universal time on the day before.
    ExpectPlanets(s.TransitLongitude, s.TransitDeclination, nullptr, kMoments[8]);
    ExpectCusps(s.TransitCusps, kMoments[8]);
    EXPECT_EQ(s.TransitSiderealTime, core::FormatSiderealTime(kMoments[8].armc));

    // The wheel's copies.
    const wheels::WheelState& w = wheels::Wheel();
    // The inner ring takes the transits and the outer ring the natal houses. The headers are blank
    // and the switch is 0, so nothing from an earlier wheel is carried over.
    EXPECT_EQ(s.InnerLongitude, s.TransitLongitude);
    EXPECT_EQ(s.InnerRetroFlags, s.TransitRetroFlags);
    EXPECT_EQ(w.OuterHouseText, s.NatalHouseText);
    EXPECT_EQ(w.WheelHeader1, QStringList(8, QString()));
    EXPECT_EQ(w.WheelHeader2, QStringList(8, QString()));
    EXPECT_EQ(w.DualWheelSwitched, 0);
    EXPECT_EQ(s.SortKey.size(), 79u);
    EXPECT_EQ(s.SortPoint.size(), 79u);

    // Every point has a house; the natal text is ten characters a point.
    ASSERT_EQ(s.NatalHouseText.size(), 160);
    for (int p = 1; p <= 16; ++p) {
        const QString field = s.NatalHouseText.mid((p - 1) * 10, 10);
        // The first four characters must be a house name at a field boundary. A name that is not
        // found gives -1, and -1 % 4 is not 0, so that fails as well. Four blanks have to be
        // excluded separately because the blank tail of the names text begins at position 48,
        // which is a multiple of four.
        EXPECT_TRUE(field.endsWith(QLatin1String(" HOUSE")) && s.HouseNamesText.indexOf(field.left(4)) % 4 == 0 &&
                    field.left(4) != QLatin1String("    "))
            << p << " " << field.toStdString();
    }
    // The text counts from 0 and the points from 1, so point 14 begins at 13 * 10.
    EXPECT_EQ(s.NatalHouseText.mid(13 * 10, 10), QStringLiteral(" 1ST HOUSE"));   // the Ascendant
    EXPECT_EQ(s.NatalHouseText.mid(14 * 10, 10), QStringLiteral("10TH HOUSE"));   // the MC

    // Progressed: a day for a year at the natal place.
    EXPECT_NEAR(s.ProgJulianDay, s.NatalJulianDay + (s.DiurnalJulianDay - s.NatalJulianDay) / 365.25, 1e-9);
    // The progressed MC is the natal MC moved by the distance the progressed Sun, point 1, has
    // travelled since birth, brought back into the circle.
    EXPECT_NEAR(s.ProgLongitude[15],
                core::NormalizeDegrees(s.NatalLongitude[15] + s.ProgLongitude[1] - s.NatalLongitude[1]), 1e-9);
    EXPECT_DOUBLE_EQ(s.ProgLongitude[14], s.ProgAscendant);
}

// First checks the letter for each menu item, then runs a whole request with Alcabitus. The
// reference cusps for these two moments are thus compared in a system other than the default.
TEST_F(ChartRequest, HouseSystemFromTheMenuAndBothSidesOfGreenwich)
{
    Windows windows;
    struct Case { const char* item; const char* letter; };
    const Case cases[] = {{"mnuHousePlacidus", "P"},   {"mnuHouseRegiomontanus", "R"}, {"mnuHouseKoch", "K"},
                          {"mnuHouseCampanus", "C"},   {"mnuHousePorphyry", "O"},      {"mnuHouseAlcabitus", "B"},
                          {"mnuHouseTopocentric", "T"}};
    for (const Case& c : cases) {
        windows.Check(c.item);
        EXPECT_EQ(core::HouseSystemFromMenu(), QLatin1String(c.letter)) << c.item;
    }

    windows.Check("mnuHouseAlcabitus");
    TypeNatal(input, kNewYork2000);   // 11.50 P.M. in zone 5: 04.50 universal time on 1 March
    TypeDiurnal(input, kTokyo1823);
    core::ComputeCharts();
    const core::CoreState& s = State();
    EXPECT_EQ(s.HouseSystem, QStringLiteral("B"));
    ExpectPlanets(s.NatalLongitude, s.NatalDeclination, &s.NatalSpeed, kMoments[6]);
    ExpectCusps(s.NatalCusps, kMoments[6]);
    ExpectPlanets(s.TransitLongitude, s.TransitDeclination, nullptr, kMoments[9]);
    ExpectCusps(s.TransitCusps, kMoments[9]);
}

// With no window named Kestrune there is no checked item to read, and the function must answer
// with the default instead of failing.
TEST(ChartRequestMenu, NoMainWindowMeansPlacidus)
{
    testing_support::TempProgramFolder folder(false);
    EXPECT_EQ(core::HouseSystemFromMenu(), QStringLiteral("P"));
}

// Option 49 chooses which reference row point 11 follows: 0 takes row 10 and 1 takes row 11. Point
// 12 is derived from point 11 and not compared with a row of its own.
TEST_F(ChartRequest, NodeChoiceAndTheOppositePoint)
{
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kNewYork2000);
    const Moment& m = kMoments[0];
    struct Case { float option49; int body; };
    for (const Case c : {Case{0, 10}, Case{1, 11}}) {
        SCOPED_TRACE(c.option49);
        core::Config().OptionValue[49] = c.option49;
        core::ComputeCharts();
        const core::CoreState& s = State();
        EXPECT_NEAR(s.NatalLongitude[11], m.body[c.body][0], kTolerance);
        EXPECT_NEAR(s.NatalDeclination[11], m.body[c.body][2], kTolerance);
        // The opposite point lies half a circle away, wrapped into range: 200 + 180 = 380 becomes
        // 20. Its declination is the same amount on the other side of the equator, hence the
        // changed sign below.
        for (const auto* set : {&s.NatalLongitude, &s.TransitLongitude, &s.ProgLongitude})
            EXPECT_DOUBLE_EQ((*set)[12], core::NormalizeDegrees((*set)[11] + 180));
        EXPECT_DOUBLE_EQ(s.NatalDeclination[12], -s.NatalDeclination[11]);
        EXPECT_DOUBLE_EQ(s.TransitDeclination[12], -s.TransitDeclination[11]);
        EXPECT_DOUBLE_EQ(s.ProgDeclination[12], -s.ProgDeclination[11]);
        // The flags are a string counted from 0, so point p is at p - 1. These four points carry
        // no retrograde mark.
        for (int p : {11, 12, 14, 15})
            EXPECT_EQ(s.NatalRetroFlags[p - 1], QLatin1Char(' ')) << p;
    }
}

// An empty year is reported by two checks, so two messages are expected in this order. After that
// the request must leave the numbers, page calls, windows and menus as they were.
TEST_F(ChartRequest, FailedChecksStopBeforeAnythingChanges)
{
    Windows windows;
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kNewYork2000);
    input.natal.txtYear.clear();
    platform::MessageCapture capture;
    core::ComputeCharts();
    EXPECT_EQ(capture.texts(),
              (QStringList{QStringLiteral("The year in the natal input data section is missing. Please correct."),
                           QStringLiteral("The year box in the natal input data section is empty. Please correct.")}));
    // A Sun longitude of exactly zero stands for a chart that was not computed, which relies on
    // the state starting at zero.
    EXPECT_EQ(State().NatalLongitude[1], 0.0);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(platform::Window(QStringLiteral("InputD"))->isVisible());
    EXPECT_TRUE(platform::Window(QStringLiteral("InputD1"))->isVisible());
    EXPECT_FALSE(Windows::Item("Kestrune", "mnuData")->isVisible());
}

// A natal 31 February would be charted as 3 March under the heading
// "31 Feb": no chart is made of a day that does not exist.
TEST_F(ChartRequest, ADateThatDoesNotExistMakesNoChart)
{
    Windows windows;
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kNewYork2000);
    // Overwrites the date of valid data, so the day that does not exist is the sole reason for
    // refusal.
    input.natal.txtMonth = QStringLiteral("2");
    input.natal.txtDay = QStringLiteral("31");
    input.natal.txtYear = QStringLiteral("1990");
    platform::MessageCapture capture;
    core::ComputeCharts();
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("The date 31 Feb 1990 in the natal input data section does "
                                                          "not exist: February 1990 has 28 days. Please correct.")});
    EXPECT_EQ(State().NatalLongitude[1], 0.0);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(platform::Window(QStringLiteral("InputD"))->isVisible());

    // Put right, the same request makes the chart.
    input.natal.txtDay = QStringLiteral("28");
    // The refusal from the first request is dropped, so the next check sees messages from the
    // second request alone.
    capture.messages.clear();
    core::ComputeCharts();
    EXPECT_TRUE(capture.texts().isEmpty()) << capture.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(State().NatalDay, 28);
    EXPECT_NE(State().NatalLongitude[1], 0.0);
}

// Placidus and Koch must refuse a latitude above 66 degrees, while Porphyry must accept the same
// input. The limit therefore depends on the house system and not on the place alone.
TEST_F(ChartRequest, HighLatitudeNeedsAnotherHouseSystem)
{
    Windows windows;
    TypeNatal(input, kTromso1987);
    TypeDiurnal(input, kChicago1959);
    for (const char* item : {"mnuHousePlacidus", "mnuHouseKoch"}) {
        windows.Check(item);
        // A new capture for each system keeps the first refusal out of the second comparison.
        platform::MessageCapture capture;
        core::ComputeCharts();
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Your latitude is too high. Lower to 66 degrees, 00 "
                                                              "minutes or below OR change house systems.")})
            << item;
        EXPECT_EQ(State().NatalLongitude[1], 0.0);
    }
    windows.Check("mnuHousePorphyry");
    platform::MessageCapture capture;
    core::ComputeCharts();
    EXPECT_TRUE(capture.messages.empty());
    ExpectPlanets(State().NatalLongitude, State().NatalDeclination, &State().NatalSpeed, kMoments[7]);
    ExpectCusps(State().NatalCusps, kMoments[7]);
}

// Checks the order of the page calls and what the user sees afterwards: chart menus shown, mnuMore
// and the input windows hidden, and the busy pointer gone.
TEST_F(ChartRequest, MenusWindowsAndTheNatalPage)
{
    Windows windows;
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kNewYork2000);
    core::PointArray longitudeAtGrid;
    // Takes the place of the plain recorder, so it must add its own name to calls. It also copies
    // WorkLongitude while the grid is being listed, because the listing needs the natal set there
    // at that moment and the array is shared working space. The lambda refers to locals, which is
    // valid because it is called during ComputeCharts below.
    platform::RegisterService(QStringLiteral("ListNatalAspectGrid"), [&] {
        calls << QStringLiteral("ListNatalAspectGrid");
        longitudeAtGrid = State().WorkLongitude;
    });
    core::ComputeCharts();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("BeginNatalDataPage"), QStringLiteral("ListNatalPositions"),
                                  QStringLiteral("ListNatalAspectGrid"), QStringLiteral("ShowDataPage")}));
    EXPECT_EQ(longitudeAtGrid, State().NatalLongitude);
    for (const char* menu : {"mnuData", "mnuReport", "mnuWheels", "mnuInputData"})
        EXPECT_TRUE(Windows::Item("Kestrune", menu)->isVisible()) << menu;
    EXPECT_FALSE(Windows::Item("OutputD1", "mnuMore")->isVisible());
    for (const char* w : {"InputD", "InputD1", "Names", "Geograph"})
        EXPECT_FALSE(platform::Window(QLatin1String(w))->isVisible()) << w;
    EXPECT_FALSE(platform::BusyPointerShown());
}

// With option 33 on, the first page is the transit interpretations: a different opening service is
// called and neither natal listing is. The exact list would also reveal a second page.
TEST_F(ChartRequest, TransitInterpretationsFirstWithOption33)
{
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kNewYork2000);
    core::Config().OptionValue[33] = 1;
    core::ComputeCharts();   // no windows at all: passed over
    EXPECT_EQ(calls, (QStringList{QStringLiteral("BeginDataPage"), QStringLiteral("ListTransitInterpretations"),
                                  QStringLiteral("ShowDataPage")}));
}

// In update mode the natal date, time and place come from the Update fields of the state, while
// the name still comes from the input with a suffix added. The values spell out the Chicago birth,
// so the result must match the same reference moment as typed data.
TEST_F(ChartRequest, UpdateModeTakesTheSteppedData)
{
    TypeNatal(input, kChicago1959);
    input.natal.txtYear.clear();   // the checks would refuse this; update mode runs none
    TypeDiurnal(input, kNewYork2000);
    core::CoreState& s = State();
    s.DiurnalDay = 1;
    s.DiurnalMonth = 3;
    s.DiurnalYear = 2000;
    // Times are hours and minutes written as a decimal, so 11.50 means 11 hours 50 minutes and not
    // half past eleven.
    s.DiurnalTime = 11.50f;
    s.DiurnalZone = 5;
    s.DiurnalAmPm = QStringLiteral("P.M.");
    s.DiurnalLongDir = QStringLiteral("West");
    s.DiurnalLatDir = QStringLiteral("North");
    s.UpdateMode = 1;
    s.UpdateMonth = 5;
    s.UpdateDay = 12;
    s.UpdateYear = 1959;
    s.UpdateHour = 10;
    s.UpdateMinute = 43;
    s.UpdateIsPM = 0;
    s.UpdateTimeZone = 6;
    s.UpdateIsWest = 1;
    s.UpdateLongDeg = 87;
    s.UpdateLongMin = 39;
    s.UpdateIsSouth = 0;
    s.UpdateLatDeg = 41;
    s.UpdateLatMin = 51;

    platform::MessageCapture capture;
    core::ComputeCharts();
    EXPECT_TRUE(capture.messages.empty());
    EXPECT_EQ(s.NatalName, QStringLiteral("Ann Example - in update mode"));
    EXPECT_EQ(s.NatalDateText, QStringLiteral("5/12/1959"));
    EXPECT_FLOAT_EQ(s.NatalTime, 10.43f);
    EXPECT_EQ(s.NatalAmPm, QStringLiteral("A.M."));
    EXPECT_EQ(s.NatalAmPmCopy, QStringLiteral("A.M."));
    // Places use the same notation: 87.39 is 87 degrees 39 minutes. In this field west is
    // positive, the opposite of the decimal longitude given to the ephemeris.
    EXPECT_FLOAT_EQ(s.NatalPlaceLongitude, 87.39f);
    EXPECT_EQ(s.NatalLongDir, QStringLiteral("West"));
    EXPECT_FLOAT_EQ(s.NatalPlaceLatitude, 41.51f);
    EXPECT_EQ(s.NatalLatDir, QStringLiteral("North"));
    EXPECT_EQ(s.DiurnalYear, 2000);   // the diurnal data is kept
    ExpectPlanets(s.NatalLongitude, s.NatalDeclination, &s.NatalSpeed, kMoments[0]);
    ExpectCusps(s.NatalCusps, kMoments[0]);

    // Shows the date text for each DateOrder: 0 writes month/day/year, 1 day/month/year and 2
    // year/month/day. The numbers are written without leading zeros.
    struct Order { int order; int month, day, year; const char* text; };
    for (const Order o : {Order{0, 5, 3, 2001, "5/3/2001"}, Order{1, 5, 3, 2001, "3/5/2001"},
                          Order{2, 12, 25, 1990, "1990/12/25"}}) {
        core::Config().DateOrder = o.order;
        s.UpdateMonth = o.month;
        s.UpdateDay = o.day;
        s.UpdateYear = o.year;
        s.UpdateIsWest = 0;   // east
        s.UpdateIsSouth = 1;
        core::ComputeCharts();
        EXPECT_EQ(s.NatalDateText, QLatin1String(o.text));
        // Turning the place to the east and south flips the sign here to negative, while the
        // decimal longitude checked below becomes positive.
        EXPECT_FLOAT_EQ(s.NatalPlaceLongitude, -87.39f);
        EXPECT_EQ(s.NatalLongDir, QStringLiteral("East"));
        EXPECT_EQ(s.NatalLatDir, QStringLiteral("South"));
        EXPECT_GT(s.NatalPlaceLongDecimal, 0.0f);   // east positive for the ephemeris
        EXPECT_LT(s.NatalPlaceLatDecimal, 0.0f);
    }
}

// Noon on 1 January 2000 in zone 0 is Julian day 2451545.0. The year 2000 has 366 days, so one
// calendar year later the progressed date is 366 / 365.25, about 1.002 days, after birth.
TEST_F(ChartRequest, ProgressedDayForAYear)
{
    const Typed natal = {"1", "1", "2000", "12", "00", "0", true, "0", "00", false, "51", "30", false};
    const Typed diurnal = {"1", "1", "2001", "12", "00", "0", true, "0", "00", false, "51", "30", false};
    TypeNatal(input, natal);
    TypeDiurnal(input, diurnal);
    core::ComputeCharts();
    EXPECT_NEAR(State().NatalJulianDay, 2451545.0, 1e-9);
    EXPECT_NEAR(State().ProgJulianDay, 2451545.0 + 366.0 / 365.25, 1e-9);
}

// The progressed chart lacks Chiron too: about 250 years of life become about 250 days, which
// leads only to January 1751. Both losses must share one box, shown after the page.
TEST_F(ChartRequest, UnknownChironIsToldOncePerRequest)
{
    const Typed natal = {"5", "12", "1750", "10", "43", "6", false, "87", "39", false, "41", "51", false};
    TypeNatal(input, natal);
    TypeDiurnal(input, kNewYork2000);
    platform::MessageCapture capture;
    // Starts at a value the test cannot accept, so it fails if ShowDataPage is not called at all.
    size_t boxesBeforePage = 99;
    // Replaces the recorder to note how many boxes exist when the page is shown, and adds its name
    // so that the count of four calls still holds.
    platform::RegisterService(QStringLiteral("ShowDataPage"), [&] {
        calls << QStringLiteral("ShowDataPage");
        boxesBeforePage = capture.messages.size();
    });
    core::ComputeCharts();
    EXPECT_EQ(boxesBeforePage, 0u);   // told over the page that shows the zeros
    ASSERT_EQ(capture.messages.size(), 1u);   // natal and progressed both lack it: one box
    EXPECT_EQ(capture.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_TRUE(capture.messages[0].text.startsWith(
        QStringLiteral("The position of Chiron in the natal chart is not known for 12 May 1750; it is shown as "
                       "unknown and takes part in no aspect.\n")));
    EXPECT_EQ(capture.messages[0].text.count(QStringLiteral("Chiron")), 2);
    EXPECT_TRUE(capture.messages[0].text.contains(QStringLiteral("Chiron in the progressed chart")));
    // An unknown position is stored as zero, and PointKnown below tells it apart for point 16 from
    // a computed one.
    EXPECT_EQ(State().NatalLongitude[16], 0.0);
    EXPECT_EQ(State().ProgLongitude[16], 0.0);
    EXPECT_NE(State().TransitLongitude[16], 0.0);
    // Unknown in the natal and progressed sets, known in the transits.
    EXPECT_FALSE(core::PointKnown(State().NatalLongitude, 16));
    EXPECT_FALSE(core::PointKnown(State().ProgLongitude, 16));
    EXPECT_TRUE(core::PointKnown(State().TransitLongitude, 16));
    EXPECT_TRUE(core::PointKnown(State().NatalLongitude, 1));
    EXPECT_EQ(calls.size(), 4);   // the page still follows
}

// Callers that know the request by name alone must reach the same calculation, so a computed Sun
// is enough proof here.
TEST_F(ChartRequest, RegisteredByName)
{
    TypeNatal(input, kChicago1959);
    TypeDiurnal(input, kNewYork2000);
    core::RegisterChartRequestServices();
    EXPECT_TRUE(platform::CallService(QStringLiteral("ComputeCharts")));
    EXPECT_NE(State().NatalLongitude[1], 0.0);
    // This name is not in kPageServices, so TearDown would leave it registered.
    platform::UnregisterService(QStringLiteral("ComputeCharts"));
}

// Each line of the warning says which of the three charts lacks the value:
// the natal, the progressed, and the diurnal window's chart under its own
// name (the transits of the day, or the second person).
TEST_F(ChartRequest, TheEphemerisWarningNamesTheChart)
{
    const Typed natal1750 = {"5", "12", "1750", "10", "43", "6", false, "87", "39", false, "41", "51", false};
    const Typed diurnal1750 = {"3", "1", "1750", "12", "00", "0", true, "0", "00", false, "51", "30", false};
    struct Case {
        const char* what;
        Typed natal, diurnal;
        bool secondPerson;
        // The order matters: natal, then transit or second person, then progressed, as the lines
        // appear in the message.
        QStringList charts;   // those whose Chiron is told, in the order of the runs
    };
    // The diurnal date also sets the age for the progressed chart. A birth in 1959 with a diurnal
    // date in 1750 gives about -209 years, or 209 days before birth, in October 1958. Chiron is
    // known then, so the middle two cases expect no progressed line.
    const Case cases[] = {
        {"natal in 1750", natal1750, kNewYork2000, false, {"natal", "progressed"}},
        {"transits of 1750", kChicago1959, diurnal1750, false, {"transit"}},
        {"second person born 1750", kChicago1959, diurnal1750, true, {"second person's"}},
        {"both in 1750", natal1750, diurnal1750, false, {"natal", "transit", "progressed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, because the previous request hid the input windows and showed
        // the menus.
        Windows windows;
        TypeNatal(input, c.natal);
        TypeDiurnal(input, c.diurnal);
        // The same 1750 data is told as "transit" or as "second person's" depending on this box
        // alone.
        input.diurnal.chk2ndPerson = c.secondPerson;
        platform::MessageCapture capture;
        core::ComputeCharts();
        ASSERT_EQ(capture.messages.size(), 1u);
        QStringList expected;
        for (const QString& chart : c.charts)
            expected << QStringLiteral("The position of Chiron in the %1 chart is not known for ").arg(chart);
        QStringList told = capture.messages[0].text.split(QLatin1Char('\n'));
        // Cuts each line just after " for ", five characters from where it starts, so the date and
        // the rest of the sentence need not be repeated for each case.
        for (QString& line : told)
            line = line.left(line.indexOf(QStringLiteral(" for ")) + 5);
        EXPECT_EQ(told, expected);
    }
}

// The earliest year the range check lets through gives a whole chart: on
// its first day, at the earliest hour and the zone furthest east, every
// point but Chiron (which the data files cover for far fewer years) comes
// from the library.
TEST_F(ChartRequest, TheFirstYearTheChecksAcceptIsComputed)
{
    Windows windows;
    // The year texts are kept in named variables because the Typed values below hold pointers into
    // them; a temporary would be gone before TypeNatal reads it.
    const QByteArray first = QByteArray::number(core::ComputableYears().first);
    // The later year is the library's last computable one, but no later than 2099.
    const QByteArray last = QByteArray::number(std::min(2099, core::ComputableYears().last));
    // Midnight with zone -13 falls at 11.00 universal time on 31 December of the year before, so
    // the calculation has to reach slightly beyond the first accepted year.
    const Typed earliest = {"1", "1", first.constData(), "12", "00", "-13", false, "179", "59", true, "0", "00", false};
    // The other extreme: 11.59 P.M. with zone 12 is 11.59 universal time on 1 January of the
    // following year.
    const Typed latest = {"12", "31", last.constData(), "11", "59", "12", true, "179", "59", false, "0", "00", false};
    TypeNatal(input, earliest);
    TypeDiurnal(input, latest);
    platform::MessageCapture capture;
    core::ComputeCharts();
    // Four calls are the whole natal page sequence, so a smaller number means the request was
    // refused.
    ASSERT_EQ(calls.size(), 4) << "the request stopped at the checks";
    // Messages are allowed here, provided each line concerns Chiron; a line about another point
    // would mean the library failed to give it.
    for (const platform::MessageRecord& m : capture.messages) {
        for (const QString& line : m.text.split(QLatin1Char('\n')))
            EXPECT_TRUE(line.startsWith(QStringLiteral("The position of Chiron "))) << line.toStdString();
    }
    // A point that could not be computed is left at zero, so these samples must differ from it.
    EXPECT_NE(State().NatalLongitude[1], 0.0);
    EXPECT_NE(State().NatalLongitude[9], 0.0);
    EXPECT_NE(State().NatalLongitude[10], 0.0);
}
