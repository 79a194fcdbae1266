// The position pages, the house-cusp table and the summary.
#include "pages/PagesTestSupport.h"

#include "AspectTestTables.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/ChartRequest.h"
#include "core/InputSnapshot.h"
#include "common/ExampleBirthData.h"
#include "platform/MessageBox.h"
#include "pages/DataMenu.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "pages/PositionPages.h"
#include "pages/windows/OutputD1.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/WindowRegistry.h"

#include <QFile>
#include <QPlainTextEdit>
#include <cmath>

using namespace pages;
using pages_test::PagesTest;

namespace {

class PositionPagesTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        RegisterPositionAndAspectPages();
        pages_test::FillTestNameTables();
        SetAnnaMariaLopez();
        SetFixtureChart();
    }

    // House field of a cusp slot: " 9TH HOUSE".
    static QString HouseField(int slot)
    {
        return core::TableField(core::State().HouseNamesText, slot, 4) + QStringLiteral(" HOUSE");
    }

    static void SetFixtureChart()
    {
        core::CoreState& s = core::State();
        s.HouseSystem = QStringLiteral("P");
        // point: longitude, declination, house slot
        struct P { double lon, decl; int slot; };
        const P natal[17] = {{0, 0, 0},
            {100.125, 23.4333, 12},  // Sun, 9th house
            {95.5, 0, 12},           // Mercury at 0 declination
            {130.25, 35.2, 4},       // Venus far north
            {200.0, -35.2, 7},       // Mars far south, retrograde
            {250.0, -21.0, 8}, {280.5, -22.5, 10}, {150.75, 9.25, 5}, {215.3, -14.1, 7}, {160.1, 12.0, 5},
            {40.0, -5.5, 10},        // Moon
            {10.5, 4.1, 1}, {190.5, -4.1, 7}, {300.0, -18.0, 10}, {129.2, 20.0, 4}, {15.5, 6.0, 1}, {5.0, 1.5, 1}};
        QString houses;
        for (int k = 1; k <= 16; ++k) {
            s.NatalLongitude[k] = natal[k].lon;
            s.NatalDeclination[k] = natal[k].decl;
            houses += HouseField(natal[k].slot);
            s.ProgLongitude[k] = natal[k].lon + 1;
            s.ProgDeclination[k] = natal[k].decl / 2;
            s.TransitLongitude[k] = std::fmod(natal[k].lon + 105.5, 360.0);
            s.TransitDeclination[k] = -natal[k].decl;
        }
        s.NatalHouseText = houses;
        s.TransitHouseText = houses;
        s.NatalRetroFlags = QStringLiteral("   R            ");
        s.ProgRetroFlags = QStringLiteral("                ");
        s.TransitRetroFlags = QStringLiteral("R               ");
        const double cusps[13] = {0,     15.5,  50.083333, 78.733333,  129.2, 151.0,     178.983333,
                                  195.5, 230.083333, 258.733333, 309.2, 331.0, 358.983333};
        for (int k = 1; k <= 12; ++k) {
            s.NatalCusps[k] = cusps[k];
            s.TransitCusps[k] = cusps[k];
        }
        s.DiurnalDateText = QStringLiteral("1/15/2020");
        s.DiurnalZone = 5;
        s.DiurnalTime = 3.3f;
        s.DiurnalAmPm = QStringLiteral("P.M.");
        s.DiurnalPlaceLongitude = 0.5f;
        s.DiurnalLongDir = QStringLiteral("East");
        s.DiurnalPlaceLatitude = 51.3f;
        s.DiurnalLatDir = QStringLiteral("North");
        // The summary's Sun.
        s.ProgLongitude[1] = 101.083333;
        s.ProgDeclination[1] = 23.166667;
        s.TransitLongitude[1] = 205.666667;
        s.TransitDeclination[1] = -9.983333;
    }

    QStringList ShownPage()
    {
        const auto lines = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
        return lines ? *lines : QStringList();
    }

    static const QStringList& RowNames()
    {
        static const QStringList names = {"SUN", "MOON", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS",
                                          "NEPTUNE", "PLUTO", "N. NODE", "Part F.", "ASC", "MC", "CHIRON"};
        return names;
    }
};

const QString kFooter = QString(51, ' ') + "Decl." + "   " + "Solstice Pt";

TEST_F(PositionPagesTest, NatalPageHasHeaderCuspsFifteenRowsAndFooter)
{
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataNatalData_Click"));
    const QStringList page = ShownPage();
    ASSERT_EQ(page.size(), 27);
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(page[1], "  Anna Maria Lopez");
    EXPECT_EQ(page[2], "  12 May 1959    TZ = 6.0      10.43 A.M.   75w23    39n45");
    EXPECT_EQ(page[3], "");
    EXPECT_EQ(page[4], "  HOUSE CUSPS - Placidus");
    EXPECT_EQ(page[5], "  10TH house = 15 ARI 30 11TH house = 20 TAU 05 12TH house = 18 GEM 44");
    EXPECT_EQ(page[6], "   1ST house = 09 LEO 12  2ND house = 01 VIR 00  3RD house = 28 VIR 59");
    EXPECT_EQ(page[7], "   4TH house = 15 LIB 30  5TH house = 20 SCO 05  6TH house = 18 SAG 44");
    EXPECT_EQ(page[8], "   7TH house = 09 AQU 12  8TH house = 01 PIS 00  9TH house = 28 PIS 59");
    EXPECT_EQ(page[9], "");
    EXPECT_EQ(page[10], "  10 CAN 07m 30s   SUN            ( 9TH HOUSE)    23 N 26   19 GEM 53");
    for (int r = 0; r < 15; ++r) {
        const QString row = page[10 + r];
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(row.size(), 69);
        EXPECT_EQ(row.mid(19, 10), RowNames()[r].leftJustified(10));   // columns 20-29
        EXPECT_EQ(row.mid(34, 1), "(");                                 // house column filled
        EXPECT_EQ(row.mid(45, 5), ")    ");
    }
    EXPECT_EQ(page[25], kFooter);
    EXPECT_EQ(page[26], "");
    // Columns 30 (retrograde) and 51-57 (declination): Mercury at 0 prints
    // north, Venus and Mars beyond 30 degrees print their whole degrees.
    EXPECT_EQ(page[12].mid(29, 1), " ");
    EXPECT_EQ(page[12].mid(50, 7), "00 N 00");
    EXPECT_EQ(page[13].mid(50, 7), "35 N 12");
    EXPECT_EQ(page[14].mid(29, 1), "R");
    EXPECT_EQ(page[14].mid(50, 7), "35 S 12");
    EXPECT_EQ(page[14].left(34), "  20 LIB 00m 00s   MARS      R    ");

    // The natal chart is the work chart now.
    const core::CoreState& s = core::State();
    EXPECT_EQ(s.ChartKind, 0);
    EXPECT_EQ(s.WorkLongitude[4], 200.0);
    EXPECT_EQ(s.WorkCusps[12], s.NatalCusps[12]);
    EXPECT_EQ(s.WorkRetroFlags, s.NatalRetroFlags);
    EXPECT_EQ(s.WorkHouseText, s.NatalHouseText);
}

TEST_F(PositionPagesTest, DeclinationTextUsesWholeDegreesAndNorthForZero)
{
    const struct { double decl; const char* text; } cases[] = {
        {0.0, "00 N 00"}, {23.4333, "23 N 26"}, {-9.983333, "09 S 59"}, {29.999, "29 N 59"},
        {30.0, "30 N 00"}, {35.2, "35 N 12"}, {-35.2, "35 S 12"}, {-0.001, "00 S 00"}};
    for (const auto& c : cases)
        EXPECT_EQ(DeclinationText(c.decl), c.text) << c.decl;
}

TEST_F(PositionPagesTest, HouseSystemNames)
{
    const struct { const char* letter; const char* name; } cases[] = {
        {"R", "Regiomontanus"}, {"P", "Placidus"}, {"K", "Koch"},          {"C", "Campanus"},
        {"O", "Porphyry"},      {"B", "Alcabitus"}, {"T", "Topocentric"}, {"W", ""}};
    for (const auto& c : cases) {
        core::State().HouseSystem = c.letter;
        BeginDataPage();
        core::State().WorkCusps = core::State().NatalCusps;
        ListHouseCusps();
        EXPECT_EQ(Page().PageLines.value(1), QString("  HOUSE CUSPS - ") + c.name);
        EXPECT_EQ(Page().PageLines.value(2).size(), 70);
    }
}

TEST_F(PositionPagesTest, ProgressedPageHasNoCuspsAndBlankHouseColumn)
{
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressData_Click"));
    const QStringList page = ShownPage();
    ASSERT_EQ(page.size(), 21);
    EXPECT_EQ(page[0], "");
    EXPECT_EQ(page[1], "  PROGRESSED POSITIONS");
    EXPECT_EQ(page[2], "  15 Jan 2020    TZ = 6.0      10.43 A.M.   75w23    39n45");
    EXPECT_EQ(page[3], "");
    for (int r = 0; r < 15; ++r) {
        SCOPED_TRACE(page[4 + r].toStdString());
        EXPECT_EQ(page[4 + r].size(), 69);
        EXPECT_EQ(page[4 + r].mid(34, 16), QString(16, ' '));
        EXPECT_EQ(page[4 + r].mid(19, 10), RowNames()[r].leftJustified(10));
    }
    EXPECT_FALSE(page.join("\n").contains("HOUSE CUSPS"));
    EXPECT_EQ(page[19], kFooter);
    EXPECT_EQ(page[20], "");
    // Sun: progressed place and declination, its solstice point.
    EXPECT_EQ(page[4], QString("  11 CAN 04m 59s   ") + "SUN       " + " " + QString(4 + 16, ' ') + "23 N 10   18 GEM 55");
    EXPECT_EQ(core::State().ChartKind, 0);
    EXPECT_EQ(core::State().WorkLongitude[1], core::State().ProgLongitude[1]);
}

TEST_F(PositionPagesTest, TransitPageTitleAndHouseColumnFollowSecondPerson)
{
    const pages_test::SecondPersonWindow diurnal;
    diurnal.Box(false);
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitData_Click"));
    QStringList page = ShownPage();
    ASSERT_EQ(page.size(), 27);
    EXPECT_EQ(page[1], "  TRANSIT POSITIONS");
    EXPECT_EQ(page[2], "  15 Jan 2020    TZ = 5.0      3.30 P.M.   0e50    51n30");
    EXPECT_EQ(page[3], "");
    EXPECT_EQ(page[4], "  HOUSE CUSPS - Placidus");
    EXPECT_EQ(page[9], "");
    for (int r = 0; r < 15; ++r)
        EXPECT_EQ(page[10 + r].mid(34, 16), QString(16, ' ')) << r;
    EXPECT_EQ(page[10].mid(29, 1), "R");
    EXPECT_EQ(page[25], kFooter);
    EXPECT_EQ(core::State().ChartKind, 0);

    diurnal.Box(true, "Jane Doe");
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitData_Click"));
    page = ShownPage();
    ASSERT_EQ(page.size(), 27);
    EXPECT_EQ(page[1], "  Jane Doe's NATAL POSITIONS");
    for (int r = 0; r < 15; ++r)
        EXPECT_EQ(page[10 + r].mid(34, 1), "(") << r;
    EXPECT_EQ(page[10].mid(34, 16), "( 9TH HOUSE)    ");
    EXPECT_EQ(page[25], kFooter);
}

TEST_F(PositionPagesTest, SummaryHeadingRuleAndRows)
{
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataSummary_Click"));
    const QStringList page = ShownPage();
    ASSERT_EQ(page.size(), 24);
    EXPECT_EQ(page[3], "  Diurnal date = 15 Jan 2020");
    EXPECT_EQ(page[4], "");
    const QString heading = QString("  ") + "PLANET" + "   " + "NATAL LONG" + "  " + "NATAL D " + "  " +
        "PROG LONG" + "   " + "PROG D." + "   " + "TRANSITS" + "   " + " TRANS D";
    const QString rule = QString("  ") + "------" + "   " + "----------" + "  " + "------- " + "  " + "---------" +
        "   " + "-------" + "   " + "---------" + "   " + "-------";
    EXPECT_EQ(page[5], heading);
    EXPECT_EQ(page[6], rule);
    EXPECT_EQ(page[7], "  SUN      10 CAN 08   23 N 26   11 CAN 05   23 N 10   25 LIB 40 R 09 S 59   ");
    const QStringList names = {"SUN", "MOON", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS",
                               "NEPTUNE", "PLUTO", "N. NODE", "S. NODE", "Part F.", "ASC", "MC", "CHIRON"};
    for (int r = 0; r < 16; ++r) {
        EXPECT_EQ(page[7 + r].size(), 77) << r;
        EXPECT_EQ(page[7 + r].mid(2, 9).trimmed(), names[r]) << r;
    }
    // Each cell starts under its heading.
    for (const char* h : {"NATAL LONG", "NATAL D", "PROG LONG", "PROG D.", "TRANSITS"}) {
        const int col = heading.indexOf(h);
        EXPECT_NE(page[7].at(col), ' ') << h;
        EXPECT_EQ(page[7].at(col - 1), ' ') << h;
    }
    EXPECT_EQ(page[10].mid(23, 7), "35 N 12");   // Venus beyond 30 degrees
    EXPECT_EQ(page[10].mid(45, 7), "17 N 36");   // its progressed declination
    EXPECT_EQ(page[10].mid(67, 7), "35 S 12");   // and its transit declination
    EXPECT_EQ(page[23], "");
    EXPECT_EQ(core::State().WorkRetroFlags, core::State().TransitRetroFlags);
}

} // namespace

namespace {

TEST_F(PositionPagesTest, AMinimizedDataWindowComesBackForEveryPage)
{
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataNatalData_Click"));
    auto* w = platform::Form<OutputD1>();
    ASSERT_TRUE(w->isVisible());
    // Data menu items and a Help item, each run while the window is minimized.
    for (const char* item : {"Kestrune.mnuDataSummary_Click", "Kestrune.mnuDataNatalData_Click",
                             "Kestrune.mnuDataNatalAspects_Click", "Kestrune.mnuHelpOutputD1_Click"}) {
        SCOPED_TRACE(item);
        w->showMinimized();
        ASSERT_TRUE(w->isMinimized());
        ASSERT_TRUE(QFile::remove(folder->file("REPORTS/LASTPAGE.TXT")));
        const int before = Page().DataLineCount;
        ASSERT_TRUE(platform::CallService(item));
        EXPECT_FALSE(w->isMinimized());
        EXPECT_TRUE(w->isVisible());
        const QStringList page = CurrentPageLines();
        ASSERT_GT(page.size(), 3);
        EXPECT_EQ(ShownPage().mid(0, 3), page.mid(0, 3));
        EXPECT_TRUE(w->RichText1->toPlainText().startsWith(page.mid(0, 3).join('\n')));
        // The data gained exactly the page that was shown.
        EXPECT_EQ(Page().DataLineCount, before + page.size());
        EXPECT_EQ(CurrentDataLines().mid(before), page);
    }
}

TEST_F(PositionPagesTest, DataMenuItemsFindTheirHandlersByTheItemNames)
{
    // The main window reaches each item's handler as "Kestrune.<item>_Click".
    for (const char* item :
         {"mnuDataSummary", "mnuDataNatalData", "mnuDataNatalAspects", "mnuDataProgressData",
          "mnuDataProgressedAspectstoNatal", "mnuDataProgressedAspectsToProgressed", "mnuDataTransitData",
          "mnuDataTransitsAspectstoNatal", "mnuDataTransitAspectsToTransits"})
        EXPECT_TRUE(platform::HasService(QString("Kestrune.") + item + "_Click")) << item;
    for (const char* service : {"ListNatalPositions", "ListNatalAspectGrid", "ClassifyAspect"})
        EXPECT_TRUE(platform::HasService(service)) << service;
}

} // namespace

TEST_F(PositionPagesTest, CuspsTheLibraryFellBackToAreHeadedPorphyry)
{
    // Update mode runs no latitude check: a natal place at 70 N with
    // Placidus gets Porphyry cusps; the transit place at 40 N keeps
    // Placidus.
    core::CoreState& s = core::State();
    const core::InputSnapshot in = testing_support::ExampleInputs();
    core::SetInputSnapshotProvider([&in] { return in; });
    platform::MessageCapture capture;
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
    s.UpdateLatDeg = 70;
    s.UpdateLatMin = 0;
    core::ComputeCharts();
    core::SetInputSnapshotProvider(nullptr);
    ASSERT_EQ(s.HouseSystem, QStringLiteral("P"));
    EXPECT_TRUE(capture.texts().join('|').contains(QStringLiteral("Porphyry cusps")))
        << capture.texts().join('|').toStdString();
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataNatalData_Click"));
    EXPECT_TRUE(ShownPage().contains(QStringLiteral("  HOUSE CUSPS - Porphyry"))) << ShownPage().join('\n').toStdString();
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitData_Click"));
    EXPECT_TRUE(ShownPage().contains(QStringLiteral("  HOUSE CUSPS - Placidus"))) << ShownPage().join('\n').toStdString();
}

TEST_F(PositionPagesTest, LastColumnIsHeadedWithTheMirrorItLists)
{
    // The Sun at 10 CAN 07: its solstice point lies at 19 GEM 53, its
    // contra-solstice point at 19 SAG 53.
    const struct {
        float option167;
        const char* heading;
        const char* sunPoint;
    } cases[] = {{0, "Solstice Pt", "19 GEM 53"}, {10, "Contra-Sol.", "19 SAG 53"}, {1, "Contra-Sol.", "19 SAG 53"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option167);
        core::Config().OptionValue[167] = c.option167;
        ASSERT_TRUE(platform::CallService("Kestrune.mnuDataNatalData_Click"));
        const QStringList page = ShownPage();
        ASSERT_EQ(page.size(), 27);
        EXPECT_TRUE(page[10].endsWith(QLatin1String(c.sunPoint))) << page[10].toStdString();
        EXPECT_EQ(page[25], QString(51, ' ') + "Decl.   " + c.heading);
    }
}
