// The dial's data: list entries, symbol codes and legend, the reduction
// below 90, pseudo-houses, the clock hour, array sizes, header blocks, and
// the set-ups' handling of the user's list files.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/InputSnapshot.h"
#include "core/NameTables.h"
#include "dial/DialData.h"
#include "dial/DialLayout.h"
#include "dial/DialState.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "wheels/WheelState.h"

#include <QFile>
#include <set>
#include <gtest/gtest.h>

using namespace dial;

namespace {

// Element 0 is an empty filler because the dial's lists count from 1. The number is padded to five
// columns and followed by a blank, so the name starts in column 7, where the printed legend cuts.
QStringList ListOf(int n)
{
    // Real bodies first, then repeats: only the count matters here.
    QStringList l(1, QString());
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("%1 Entry%2").arg(QString::number(i % 10).leftJustified(5), QString::number(i));
    return l;
}

// Puts a list straight into the options without touching a file. The count leaves out the filler
// at element 0, so a list of just that filler counts as empty.
void UseList(const QStringList& list)
{
    core::Config().DialPointList = list;
    core::Config().DialPointCount = static_cast<int>(list.size()) - 1;
}

class DialDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::FillNameTables(core::State(), 0);
        // Marks the list as loaded, so that the lists the tests put in with UseList stand.
        core::Config().DialPointListLoaded = true;
        // The provider captures this fixture and reads snapshot at each call, so a test can change
        // the boxes midway and the next dial sees it.
        core::SetInputSnapshotProvider([this] { return snapshot; });
        core::CoreState& s = core::State();
        s.NatalName = QStringLiteral("Ann Example");
        s.NatalDay = 12;
        s.NatalMonth = 5;
        s.NatalYear = 1959;
        s.NatalZone = 6;
        // Hours before the point and minutes after it: 10.43 A.M. in zone 6 is 16:43 UT, the
        // moment the Sun's place is checked against further down.
        s.NatalTime = 10.43f;
        s.NatalAmPmCopy = QStringLiteral("A.M.");
        s.NatalDateText = QStringLiteral("05/12/1959");
        // Degrees before the point and minutes after it, so 87.39 shows as "87w39" in the header.
        s.NatalPlaceLongitude = 87.39f;
        s.NatalLongDir = QStringLiteral("West");
        s.NatalPlaceLatitude = 41.51f;
        s.NatalLatDir = QStringLiteral("North");
        s.NatalSiderealTime = QStringLiteral("00h 21m 07s");
        s.DiurnalDay = 29;
        s.DiurnalMonth = 2;
        s.DiurnalYear = 2000;
        s.DiurnalZone = 5;
        s.DiurnalTime = 11.5f;
        s.DiurnalAmPm = QStringLiteral("P.M.");
        s.DiurnalDateText = QStringLiteral("02/29/2000");
        s.DiurnalPlaceLongitude = 74.0f;
        s.DiurnalLongDir = QStringLiteral("West");
        s.DiurnalPlaceLatitude = 40.43f;
        s.DiurnalLatDir = QStringLiteral("North");
        s.TransitSiderealTime = QStringLiteral("09h 00m 00s");
        snapshot.natal.txtBirthHour = QStringLiteral("10");
        snapshot.natal.txtBirthMinute = QStringLiteral("43");
        snapshot.natal.optAM = true;
        snapshot.diurnal.txtDiurnalHour = QStringLiteral("11");
        snapshot.diurnal.txtDiurnalMinute = QStringLiteral("30");
        snapshot.diurnal.optDiurnalAM = false;
    }
    // The provider must go before the fixture does, or it would point at a destroyed snapshot.
    void TearDown() override { core::SetInputSnapshotProvider(nullptr); }

    testing_support::TempProgramFolder folder;
    core::InputSnapshot snapshot;
};

} // namespace

// The text before the first blank is the body number and the rest, with its remaining blanks, is
// the name. Without a blank the whole entry is the name and the body is 0; text that is no number
// gives 0 too. The printed name ignores that split: it drops six columns and trims, so "40
// Cupido" loses "40  Cu" and leaves "pido".
TEST(DialEntries, BodyNumberAndNames)
{
    struct Case {
        const char* entry;
        int body;
        const char* name;
        const char* printed;
    };
    const Case cases[] = {
        {"0     Sun", 0, "    Sun", "Sun"},
        {"11    True Node", 11, "   True Node", "True Node"},
        {"Sun", 0, "Sun", ""},
        {"2.5   Half", 2, "  Half", "Half"},      // halves to even
        {"3.5   Half", 4, "  Half", "Half"},
        {"40  Cupido", 40, " Cupido", "pido"},    // the printed legend cuts at column 7
        {"x     Junk", 0, "    Junk", "Junk"},
        {"99999999999 Far", 2147483647, "Far", "99999 Far"},   // clamped to an int
        {"-7    Below", -7, "   Below", "Below"},
        {" 4    Lead", 0, "4    Lead", "Lead"},      // the first blank comes first
    };
    for (const Case& c : cases) {
        const DialEntry e = ParseDialEntry(QLatin1String(c.entry));
        EXPECT_EQ(e.body, c.body) << c.entry;
        // The short way to the body number has to agree with the full parse on every entry, odd
        // ones included.
        EXPECT_EQ(DialEntryBody(QLatin1String(c.entry)), c.body) << c.entry;
        EXPECT_EQ(e.name, QLatin1String(c.name)) << c.entry;
        EXPECT_EQ(PrintedLegendName(QLatin1String(c.entry)), QLatin1String(c.printed)) << c.entry;
    }
}

// The result stays at or above 0 and strictly below 90, so 90, 180 and 270 all come out as 0 and
// 95.5 as 5.5.
TEST(DialReduction, EveryLongitudeEndsBelow90)
{
    const std::pair<double, double> cases[] = {
        {0, 0}, {90, 0}, {180, 0}, {270, 0}, {95.5, 5.5}, {359.99, 89.99}, {89.99, 89.99}, {1e300, 0},
    };
    for (const auto& [in, out] : cases)
        EXPECT_NEAR(ReduceBelow90(in), out, 1e-9) << in;
    // Only the range is checked here. Huge, negative, infinite and not-a-number input must still
    // end in it, though the value itself means little.
    for (double v : {1e12 + 0.3, 1e300, -10.0, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        const double r = ReduceBelow90(v);
        EXPECT_TRUE(r >= 0 && r < 90) << v;
    }
}

// Twelve is the odd hour: 12 A.M. becomes 0 and 12 P.M. stays 12, while the other P.M. hours gain
// 12. So 12.5 in the morning is 0.5 and 11.75 in the evening is 23.75.
TEST(DialClock, TwelveHourBoxToTheDayHour)
{
    struct Case {
        double box;
        bool am;
        double hour;
    };
    const Case cases[] = {{12, true, 0}, {12.5, true, 0.5}, {12, false, 12}, {1, false, 13},
                          {11.75, false, 23.75}, {1, true, 1}, {0, true, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DialClockHour(c.box, c.am), c.hour) << c.box << (c.am ? " AM" : " PM");
}

TEST_F(DialDataTest, LegendHasGlyphLinesAnEmptyLineAndNumberedLines)
{
    DialState& d = Dial();
    d.DialSetupList = ListOf(30);
    d.DialSetupCount = 30;
    BuildDialSymbols();
    const QStringList lines = d.DialLegendText.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 27 + 1 + 3 + 1);   // the last CR LF ends the text
    // The name keeps the blanks that follow the first one in the entry; only the printed legend
    // trims them.
    EXPECT_EQ(lines[0], QString(QChar(224)) + QStringLiteral(" - ") + ParseDialEntry(d.DialSetupList[1]).name);
    EXPECT_EQ(lines[26].at(0), QChar(250));
    EXPECT_EQ(lines[27], QString());
    EXPECT_TRUE(lines[28].startsWith(QStringLiteral("01 - "))) << lines[28].toStdString();
    EXPECT_TRUE(lines[30].startsWith(QStringLiteral("03 - "))) << lines[30].toStdString();
    EXPECT_EQ(d.DialGlyphCode[1], 224);
    EXPECT_EQ(d.DialGlyphCode[27], 250);
    EXPECT_EQ(d.DialGlyphCode[28], 97);
    EXPECT_EQ(d.DialGlyphCode[30], 99);

    // The empty line is written even when no numbered entry follows it. So n entries give n + 1
    // line ends, and an empty list still gives a single CR LF.
    for (int n : {0, 5, 27}) {
        d.DialSetupList = ListOf(n);
        d.DialSetupCount = n;
        BuildDialSymbols();
        EXPECT_TRUE(d.DialLegendText.endsWith(n == 0 ? QStringLiteral("\r\n") : QStringLiteral("\r\n\r\n"))) << n;
        EXPECT_FALSE(d.DialLegendText.contains(QStringLiteral("01 - "))) << n;
        EXPECT_EQ(d.DialLegendText.count(QStringLiteral("\r\n")), n + 1) << n;
    }
}

// The long legend takes longitudes over the full circle, not below 90. 95.5 is 5.5 into the fourth
// sign, hence 05 CAN 30. Minutes are cut: 359.999 leaves 59.94 minutes in Pisces, and printing 59
// keeps it from spilling into the next sign.
TEST_F(DialDataTest, LongLegendGivesFullLongitudes)
{
    DialState& d = Dial();
    d.DialSetupList = ListOf(29);
    d.DialSetupCount = 29;
    // Element 0 is unused, so 29 entries need 30 values.
    std::vector<double> lon(30, 0.0);
    lon[1] = 95.5;
    lon[29] = 359.999;
    const QStringList lines = BuildLongDialLegend(lon).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" - 05 CAN 30"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" - 00 ARI 00"))) << lines[1].toStdString();
    EXPECT_EQ(lines[27], QString());
    EXPECT_TRUE(lines[29].startsWith(QStringLiteral("02 - "))) << lines[29].toStdString();
    EXPECT_TRUE(lines[29].endsWith(QStringLiteral(" - 29 PIS 59"))) << lines[29].toStdString();
    // The text is both returned and stored. Joining the pieces with the separator they were split
    // at gives back the exact string.
    EXPECT_EQ(d.DialLegendText, lines.join(QStringLiteral("\r\n")));
}

// The twelve cusps stand 7.5 apart from 0, and the house that starts at 0 is the 10th. So 22.5,
// the fourth cusp, opens the 1st house, and 52.5, the eighth, opens the 5th.
TEST_F(DialDataTest, PseudoHousesFromTheCuspsWithATenthOfASecond)
{
    DialState& d = Dial();
    d.DialSetupList = ListOf(8);
    d.DialSetupCount = 8;
    core::CoreState& s = core::State();
    s.WorkLongitude.assign(17, 0.0);
    // The second value lies 1/72000 degree, or 0.05 seconds of arc, short of the cusp at 7.5. That
    // is within a tenth of a second, so it counts as on the cusp and goes to the 11th house; 7.4
    // stays in the 10th. 89.9999 is 0.36 seconds short of 90, too far to wrap round to the 10th.
    const double pos[] = {0, 0, 7.5 - 1.0 / 72000, 85, 22.5, 82.5, 89.9999, 7.4, 52.5};
    for (int i = 1; i <= 8; ++i)
        s.WorkLongitude[static_cast<size_t>(i)] = pos[i];
    SetDialPseudoCusps();
    EXPECT_DOUBLE_EQ(s.WorkCusps[1], 0);
    EXPECT_DOUBLE_EQ(s.WorkCusps[4], 22.5);
    EXPECT_DOUBLE_EQ(s.WorkCusps[12], 82.5);
    AssignDialHouses();
    const char* labels[] = {"", "10TH", "11TH", " 9TH", " 1ST", " 9TH", " 9TH", "10TH", " 5TH"};
    // Each label takes exactly ten characters, the house number padded to two, so entry i starts
    // at 10 * i - 10. A label of another width would shift all that follow.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(s.WorkHouseText.mid(10 * i - 10, 10), QLatin1String(labels[i]) + QStringLiteral(" HOUSE")) << i;
    EXPECT_EQ(s.WorkHouseText.size(), 160);   // never shorter than the chart's 16 points
}

// Arrays follow the list but keep a floor of 16 points. With 3 entries the sizes are 17, 79 and
// 33; with 48 they are 49, still 79, and 97 for the arrays that hold two values a point.
TEST_F(DialDataTest, ArraysAreClearedAndNeverSmallerThanTheChartCoreSizesThem)
{
    core::CoreState& s = core::State();
    for (int n : {3, 48}) {
        UseList(ListOf(n));
        // Filled with 5 so that an element past the short list, such as 16, shows whether the
        // arrays were really cleared and not just resized.
        s.WorkLongitude.assign(17, 5.0);
        ASSERT_TRUE(ComputeDialPositions());
        const size_t a = static_cast<size_t>(std::max(16, n));
        EXPECT_EQ(s.WorkLongitude.size(), a + 1) << n;
        EXPECT_EQ(s.WorkSpeed.size(), a + 1) << n;
        EXPECT_EQ(s.InnerLongitude.size(), a + 1) << n;
        EXPECT_EQ(wheels::Wheel().SavedOuterLongitude.size(), a + 1) << n;
        EXPECT_EQ(s.SortKey.size(), std::max<size_t>(79, a + 1)) << n;
        EXPECT_EQ(s.SortPoint.size(), std::max<size_t>(79, a + 1)) << n;
        EXPECT_EQ(s.SortHouse.size(), std::max<size_t>(33, 2 * a + 1)) << n;
        EXPECT_EQ(Dial().DialOuterLongitude.size(), std::max<size_t>(33, 2 * a + 1)) << n;
        EXPECT_EQ(Dial().DialLongitude1.size(), a + 1) << n;
        if (n < 16) {
            EXPECT_DOUBLE_EQ(s.WorkLongitude[16], 0.0) << "cleared";
        }
    }
    // The test dial's list of 10 entries alone sizes nothing below the chart's.
    QByteArray ten;
    for (int i = 0; i < 10; ++i)
        ten += QByteArray::number(i).leftJustified(6, ' ') + "Body\r\n";
    // Ten entries, written in the columns of a list file, stand in for the usual list one, which
    // LoadFullDialList reads.
    folder.write(QStringLiteral("planet_list1.txt"), ten);
    platform::MessageCapture boxes;
    ASSERT_TRUE(LoadFullDialList());
    EXPECT_EQ(s.WorkLongitude.size(), 17u);
    EXPECT_EQ(s.SortKey.size(), 79u);
    EXPECT_EQ(s.SortHouse.size(), 33u);
    // The dial's own longitudes are sized by the list here, 10 entries and the filler, while the
    // chart's arrays keep their floor.
    EXPECT_EQ(Dial().DialLongitude1.size(), 11u);
}

// Each menu item warns once and then stops before it opens a window. The count of 7 is a marker
// that would change if a set-up had begun.
TEST_F(DialDataTest, AnEmptyListOpensNoDialAndChangesNothing)
{
    int reopened = 0;
    SetDialWindowHooks({[&] { ++reopened; }, {}});
    UseList(QStringList(1, QString()));
    Dial().DialSetupCount = 7;
    platform::MessageCapture boxes;
    mnuWheels_90_natal_Click();
    mnuWheels_90_natal_transit_Click();
    // The hook refers to the local counter, so it has to be removed before the test returns.
    SetDialWindowHooks({});
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_EQ(reopened, 0);
    EXPECT_EQ(Dial().DialSetupCount, 7);
}

TEST_F(DialDataTest, EmptyListWarningAndHelpNameTheRealMenuItem)
{
    // "Option Settings" and "Planetary Option Settings" are two items of the
    // main window's menu bar, not a menu and its item.
    UseList(QStringList(1, QString()));
    platform::MessageCapture boxes;
    mnuWheels_90_natal_Click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    // Runs of blanks and line breaks in the help become single blanks, so the phrase is found even
    // where the help text wraps inside it.
    const QString help = QString::fromLatin1(folder.read(QStringLiteral("WHEEL_90.HLP"))).simplified();
    ASSERT_FALSE(help.isEmpty());
    for (const QString& text : {boxes.messages[0].text, help}) {
        EXPECT_FALSE(text.contains(QStringLiteral("Option Settings >"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Planetary Option Settings in the main window's menu bar")))
            << text.toStdString();
    }
}

// The call still succeeds, since one usable body is enough for a dial. The four refused entries
// share one box, each with its place in the list and its text as written. Places count from 1, so
// the Sun is entry 1 and "30    Nothing" is 2.
TEST_F(DialDataTest, RejectedBodiesAreNamedInOneWarningAndKeepTheirValues)
{
    // -1 (nutation) and 14 (the Earth) are answered by the library as if
    // they were bodies, with nothing a dial can draw.
    UseList({QString(), QStringLiteral("0     Sun"), QStringLiteral("30    Nothing"), QStringLiteral("9999  Nowhere"),
             QStringLiteral("-1    Nutation"), QStringLiteral("14    Earth")});
    platform::MessageCapture boxes;
    ASSERT_TRUE(ComputeDialPositions());
    ASSERT_EQ(boxes.messages.size(), 1u);
    const QString text = boxes.messages[0].text;
    EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
    EXPECT_TRUE(text.contains(QStringLiteral("2 (30    Nothing)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3 (9999  Nowhere)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("4 (-1    Nutation)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5 (14    Earth)"))) << text.toStdString();
    EXPECT_EQ(Dial().DialLongitude1[4], 0.0);   // not the obliquity of about 23 degrees
    EXPECT_FALSE(text.contains(QStringLiteral("Sun"))) << text.toStdString();
    // The Sun of 12 May 1959 16:43 UT (swetest -b12.5.1959 -ut16:43 -p0): 21 TAU 12.
    EXPECT_NEAR(Dial().DialLongitude1[1], 51.2, 0.05);
}

// The list mixes repeats of good and refused bodies, with "01" reading as 1 and 6.2 rounding to 6,
// so a result kept from an earlier entry has to serve the later one without loss.
TEST_F(DialDataTest, ABodyNamedAgainGetsTheSamePlaceAndEveryRefusedEntryIsNamed)
{
    // Each entry against the list that names its body alone: the same
    // longitude and speed at both moments, the same retrograde flag, and a
    // refused body named at every line that asks for it.
    struct Case {
        QString entry;
        QString alone;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("1     Moon"), QStringLiteral("1     Moon")},
        {QStringLiteral("9999  Nowhere"), QStringLiteral("9999  Nowhere")},
        {QStringLiteral("6     Saturn"), QStringLiteral("6     Saturn")},
        {QStringLiteral("01    Moon again"), QStringLiteral("1     Moon")},
        {QStringLiteral("9999  Nowhere again"), QStringLiteral("9999  Nowhere")},
        {QStringLiteral("6.2   Saturn rounded"), QStringLiteral("6     Saturn")},
        {QStringLiteral("NoSpace"), QStringLiteral("NoSpace")},
        {QStringLiteral("0     Sun"), QStringLiteral("0     Sun")},
        {QStringLiteral("-1    Nutation"), QStringLiteral("-1    Nutation")},
        {QStringLiteral("-1    Nutation again"), QStringLiteral("-1    Nutation")},
    };
    QStringList together(1, QString());
    for (const Case& c : cases)
        together << c.entry;
    UseList(together);
    platform::MessageCapture boxes;
    ASSERT_TRUE(ComputeDialPositions());
    // Copies, because each single-entry run below overwrites the dial's arrays and flags.
    const std::vector<double> first = Dial().DialLongitude1, second = Dial().DialLongitude2;
    const QString flags1 = Dial().DialRetroFlags1, flags2 = Dial().DialRetroFlags2;
    ASSERT_EQ(boxes.messages.size(), 1u);
    const QString told = boxes.messages[0].text;
    for (size_t i = 0; i < cases.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        UseList({QString(), cases[i].alone});
        // A capture of its own for each run, so that its emptiness tells whether this body alone
        // was refused.
        platform::MessageCapture alone;
        ASSERT_TRUE(ComputeDialPositions());
        EXPECT_EQ(first[static_cast<size_t>(n)], Dial().DialLongitude1[1]) << n;
        EXPECT_EQ(second[static_cast<size_t>(n)], Dial().DialLongitude2[1]) << n;
        // The flag strings count from 0 and the longitudes from 1, so entry n has its flag at n -
        // 1.
        EXPECT_EQ(flags1[n - 1], Dial().DialRetroFlags1[0]) << n;
        EXPECT_EQ(flags2[n - 1], Dial().DialRetroFlags2[0]) << n;
        const QString named = QStringLiteral("%1 (%2)").arg(n).arg(cases[i].entry);
        // The shared warning must name the entry exactly when its body alone raised one. The
        // character after the bracket is checked as well, so the entry has to stand as a complete
        // item of the list.
        EXPECT_EQ(told.contains(named + QLatin1Char(',')) || told.contains(named + QLatin1Char('\n')) ||
                      told.endsWith(named),
                  !alone.messages.empty())
            << named.toStdString() << "\n" << told.toStdString();
    }
}

// Headers have eight elements with the first unused. A single dial leaves the second header blank,
// and the dual dial adds to the natal header without altering it.
TEST_F(DialDataTest, HeaderBlocksOfTheSingleAndDualDial)
{
    UseList(ListOf(3));
    ASSERT_TRUE(ComputeDialPositions());
    ShowNatalDial();
    // A reference to the live state, so the checks after each later call see the new headers.
    const DialState& d = Dial();
    const QStringList natal = {QString(), "Ann Example - 90 degree wheel", "12 May 1959", "10.43 A.M. (6)", "87w39",
                               "41n51", "00h 21m 07s", ""};
    EXPECT_EQ(d.DialHeader1, natal);
    EXPECT_EQ(d.DialHeader2, QStringList(8, QString()));
    EXPECT_EQ(d.DialChartCount, 1);
    EXPECT_EQ(d.DialDual, 0);

    ShowDualDial();
    EXPECT_EQ(d.DialHeader1, natal);
    const QStringList diurnal = {QString(), "Diurnal data", "29 Feb 2000", "11.50 P.M. (5)", "74w00", "40n43",
                                 "Inner = transits", ""};
    EXPECT_EQ(d.DialHeader2, diurnal);
    EXPECT_EQ(d.DialChartCount, 2);

    snapshot.diurnal.chk2ndPerson = true;
    snapshot.diurnal.chk2ndPersonCaption = QStringLiteral("Bo Second");
    ShowDualDial();
    EXPECT_EQ(d.DialHeader2[1], QStringLiteral("Bo Second"));
    EXPECT_EQ(d.DialHeader2[6], QStringLiteral("09h 00m 00s"));
    EXPECT_EQ(d.DialHeader2[7], QStringLiteral("Inner - natal"));

    // A zone with a fraction keeps its sign and decimals, while the whole zone 6 above prints
    // without any.
    core::State().NatalZone = -5.5f;
    BuildNatalDialHeader();
    EXPECT_EQ(d.DialHeader1[1], QStringLiteral("Ann Example - natal"));
    EXPECT_EQ(d.DialHeader1[3], QStringLiteral("10.43 A.M. (-5.5)"));
}

// The test dials need list one but must work on their own copy. The user's file, list, count and
// list number are all compared with what they were before, and the marks to look for are an edited
// file and list number 4.
TEST_F(DialDataTest, TestDialsLeaveTheUsersListAndItsFileAlone)
{
    const QByteArray edited = "0     Sun\r\n4     Mars\r\n   \r\n15    Chiron (my own)\r\n";
    folder.write(QStringLiteral("OPTIONS_90.OPT"), edited);
    core::Config().PlanetListNum = 4;
    platform::MessageCapture boxes;
    ASSERT_TRUE(core::LoadDialPlanetList());
    // The line of blanks is an entry without a body number: told once.
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("Line 3 is blank"))) << boxes.texts().join('|').toStdString();
    // Drops the warning about the blank line, so that the later check for no messages covers the
    // test dials alone.
    boxes.clear();
    const QStringList listBefore = core::Config().DialPointList;
    int reopened = 0;
    SetDialWindowHooks({[&] { ++reopened; }, {}});
    ShowSingleTestDial();
    EXPECT_EQ(Dial().DialTestMode, 1);
    EXPECT_EQ(Dial().DialHeader1[1], QStringLiteral("TEST - 90 degree wheel"));
    ShowDualTestDial();
    SetDialWindowHooks({});
    EXPECT_EQ(reopened, 2);
    EXPECT_TRUE(boxes.messages.empty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("OPTIONS_90.OPT")), edited);
    EXPECT_EQ(core::Config().DialPointList, listBefore);
    EXPECT_EQ(core::Config().DialPointCount, 4);   // the blank-only line counts as written
    EXPECT_EQ(core::Config().PlanetListNum, 4);
    // The dial works from list 1, whatever the options hold.
    const DialState& d = Dial();
    // The count is that of list one, not the user's 4 entries.
    EXPECT_EQ(d.DialSetupCount, 49);
    EXPECT_EQ(d.DialHeader1[1], QStringLiteral("TEST - 90 degree wheel"));
    EXPECT_EQ(d.DialHeader2[1], QStringLiteral("TEST data"));
    EXPECT_EQ(d.DialHeader2[6], QStringLiteral("Inner = transits"));
    EXPECT_EQ(d.DialChartCount, 2);
    // Entry 48 is in the numbered run that starts at 97 for entry 28, so its code is 69 + 48 =
    // 117.
    EXPECT_EQ(d.DialGlyphCode[48], 117);
    EXPECT_EQ(d.DialLongitude1[20], 0.0);
}

// A list one that gives no entries stops the test dial before anything changes; a list that is
// merely short is reported, and the dial opens all the same.
TEST_F(DialDataTest, TestDialWithAMissingOrShortListOne)
{
    int reopened = 0;
    SetDialWindowHooks({[&] { ++reopened; }, {}});
    Dial().DialSetupCount = 5;
    Dial().DialTestMode = 0;
    core::Config().PlanetListNum = 2;
    // The three cases are no file at all, an empty file, and a file with blank lines only. The
    // null pointer marks the first, since an empty string still writes a file.
    for (const char* content : {static_cast<const char*>(nullptr), "", "\r\n  \r\n"}) {
        QFile::remove(folder.file(QStringLiteral("planet_list1.txt")));
        if (content)
            folder.write(QStringLiteral("planet_list1.txt"), content);
        platform::MessageCapture boxes;
        ShowDualTestDial();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
        EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("planet_list1.txt")));
        EXPECT_EQ(reopened, 0);
        EXPECT_EQ(Dial().DialSetupCount, 5);
        EXPECT_EQ(Dial().DialTestMode, 0);
        EXPECT_EQ(core::Config().PlanetListNum, 2);
    }
    // Ten entries fall short of the 16 places in the first column. Twenty fill that column but
    // don't reach 48, so only the other message applies.
    const struct {
        int entries;
        const char* says;
    } shortLists[] = {{10, "first column has room for 16"}, {20, "numbered column needs 48"}};
    for (const auto& c : shortLists) {
        QByteArray list;
        for (int i = 0; i < c.entries; ++i)
            list += QByteArray::number(i % 10).leftJustified(6, ' ') + "Body\r\n";
        folder.write(QStringLiteral("planet_list1.txt"), list);
        platform::MessageCapture boxes;
        ShowSingleTestDial();
        ASSERT_EQ(boxes.messages.size(), 1u) << c.entries;
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Information"));
        EXPECT_TRUE(boxes.messages[0].text.contains(QLatin1String(c.says))) << boxes.messages[0].text.toStdString();
        EXPECT_EQ(Dial().DialSetupCount, c.entries);
    }
    SetDialWindowHooks({});
    // Both openings come from the two short lists; the three unusable files added none.
    EXPECT_EQ(reopened, 2);
}

// The chosen file replaces OPTIONS_90.OPT, and the list, its number and the dial on screen follow.
// If any step can't be done, all of them must stay as they were, so the second half compares every
// one with its value after the good choice.
TEST_F(DialDataTest, ListChoiceCopiesTheFileByteForByteOrChangesNothing)
{
    UseList(ListOf(3));
    ASSERT_TRUE(ComputeDialPositions());
    // Leaves a dual dial showing, so the chart count of 2 after the choice proves that the same
    // kind was set up again.
    ShowDualDial();
    int reopened = 0;
    SetDialWindowHooks({[&] { ++reopened; }, {}});
    platform::MessageCapture boxes;
    UseDialPlanetList(3);
    EXPECT_TRUE(boxes.messages.empty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("OPTIONS_90.OPT")), folder.read(QStringLiteral("planet_list3.txt")));
    EXPECT_EQ(core::Config().PlanetListNum, 3);
    EXPECT_EQ(core::Config().DialPointCount, 20);
    EXPECT_EQ(Dial().DialSetupCount, 20);
    EXPECT_EQ(Dial().DialChartCount, 2);   // the same kind of dial again
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(core::SettingsFileText({}).contains(QStringLiteral("planet_list_num= 3")))
        << core::SettingsFileText({}).toStdString();

    // A missing, empty or unwritable case changes no file and no list.
    const QByteArray before = folder.read(QStringLiteral("OPTIONS_90.OPT"));
    QFile::remove(folder.file(QStringLiteral("planet_list5.txt")));
    folder.write(QStringLiteral("planet_list6.txt"), "\r\n");
    for (int n : {5, 6}) {
        boxes.clear();
        UseDialPlanetList(n);
        ASSERT_EQ(boxes.messages.size(), 1u) << n;
        EXPECT_EQ(boxes.messages[0].title, QStringLiteral("Warning!"));
        EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("planet_list%1.txt").arg(n)));
    }
    {
        // Writes fail only while this object lives. List 4 itself can be read, so the failure
        // falls on the options file, and the warning has to name that one.
        platform::ScopedWriteFailure full;
        boxes.clear();
        UseDialPlanetList(4);
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_TRUE(boxes.messages[0].text.contains(QStringLiteral("OPTIONS_90.OPT")));
    }
    SetDialWindowHooks({});
    EXPECT_EQ(folder.read(QStringLiteral("OPTIONS_90.OPT")), before);
    EXPECT_EQ(core::Config().PlanetListNum, 3);
    EXPECT_EQ(core::Config().DialPointCount, 20);
    EXPECT_EQ(Dial().DialSetupCount, 20);
    EXPECT_EQ(reopened, 1);
}

// The file reader returns lines from 0, so the empty filler goes in front before they become the
// dial's list, and lines[26] is entry 27, the last with a glyph.
TEST_F(DialDataTest, ShippedListOneIsComputedWhole)
{
    // Every entry of the shipped full list is a body the shipped data gives.
    bool ok = false;
    QString error;
    const QStringList lines = ReadPlanetListFile(QStringLiteral("planet_list1.txt"), &ok, &error);
    ASSERT_TRUE(ok) << error.toStdString();
    ASSERT_GE(lines.size(), 48);
    UseList(QStringList(1, QString()) + lines);
    // A refused body would show up here by number and name, so an empty capture means that every
    // entry got a place.
    platform::MessageCapture boxes;
    ASSERT_TRUE(ComputeDialPositions());
    EXPECT_TRUE(boxes.messages.empty()) << boxes.texts().join('|').toStdString();
    // Entries 1 to 27 as they always were.
    EXPECT_EQ(lines[0], QStringLiteral("0     Sun"));
    EXPECT_EQ(lines[10], QStringLiteral("11    True Node"));
    EXPECT_EQ(lines[26], QStringLiteral("46    Vulkanus"));
}

// Columns of both rings go into one set, which must equal the whole range from
// kDialSecondPassStart to the last entry. The comparison works both ways: a missing entry fails,
// and so does a column whose number lies outside the range.
TEST_F(DialDataTest, ShippedTestDialsNumberEveryNumberedEntryOfListOne)
{
    // The test dials draw a random numbered entry over every slot; with the
    // shipped full list that must be more than one entry, each of them
    // somewhere on the dial.
    bool ok = false;
    QString error;
    const QStringList lines = ReadPlanetListFile(QStringLiteral("planet_list1.txt"), &ok, &error);
    ASSERT_TRUE(ok) << error.toStdString();
    const int count = static_cast<int>(lines.size());
    // Strictly greater, because a count equal to the start would leave a single numbered entry,
    // and the random choice would have nothing to choose from.
    ASSERT_GT(count, kDialSecondPassStart) << "the shipped list one holds no second numbered entry";
    std::set<int> drawn;
    for (DialRing ring : {DialRing::Outer, DialRing::Inner})
        for (const DialTestColumn& c : DialPlaceTestRingGlyphs(ring, 6, 16, count, kDialSecondPassStart, {}))
            drawn.insert(c.numberedEntry);
    std::set<int> every;
    for (int e = kDialSecondPassStart; e <= count; ++e)
        every.insert(e);
    EXPECT_EQ(drawn, every);
}
