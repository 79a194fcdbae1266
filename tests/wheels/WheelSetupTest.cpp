// The six wheel set-ups, with and without the second person: header lines,
// orb file, mode flags and which charts go to the rings.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "platform/Paths.h"
#include "wheels/WheelSetup.h"
#include "wheels/WheelState.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Runs the six set-ups over a table of cases and checks what they leave in the shared core and
// wheel state. The fixture gives the natal, transit and progressed charts different numbers, a
// case names the chart expected on the outer and inner ring by this enum, and Mark turns that name
// back into the number to look for. The header tests at the end call the text functions directly.
enum class Chart { Natal, Transit, Progressed, None };

// One row of the table: the call and the state before it, then everything expected after it.
// ticked is passed on as the second-person choice, and switchedBefore is put into
// DualWheelSwitched ahead of the call.
struct SetupCase {
    const char* name;
    std::function<void(const wheels::SecondPerson&)> setUp;
    bool ticked;
    int switchedBefore;
    QStringList header1;     // lines 1..7
    QStringList header2;
    const char* orbFile;
    int chartCount, dual, testMode, chartKind, switchedAfter;
    Chart outer, inner;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetupCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const SetupCase& c, std::ostream* os)
{
    *os << c.name << (c.ticked ? " with 2nd Person" : "");
}

// Made from the fixture's values: longitude 75.23 West reads "75w23" and time 10.43 with zone 6
// reads "10.43 A.M. (6)". The two decimals are written as they stand, not converted from a
// fraction.
const QStringList kNatalLines = {"12 May 1959", "10.43 A.M. (6)", "75w23", "39n45"};
const QStringList kDiurnalLines = {"29 Feb 2000", "11.50 P.M. (5.5)", "74w00", "40n43"};
const QString kNatalSidereal = QStringLiteral("02h 11m 13s");
const QString kTransitSidereal = QStringLiteral("09h 05m 01s");

QStringList Lines(const QString& first, const QStringList& middle, const QString& six, const QString& seven)
{
    // One line, four in the middle and two more give the seven header lines, so middle must have
    // four entries.
    return QStringList{first} + middle + QStringList{six, seven};
}

// Seven empty lines, not an empty list: a single wheel must leave the second header at its full
// length but blank. These constants are built in the order they are written, so those used by a
// later one have to stay above it.
const QStringList kEmpty(7, QString());
const QStringList kAnnNatal = Lines("Ann - natal", kNatalLines, kNatalSidereal, "Placidus");

using wheels::SecondPerson;
// Wrappers that give the set-ups one signature, so that the table can hold them. Three of them
// drop the argument, because their set-up takes no second person.
void SingleNatal(const SecondPerson& p) { wheels::SetUpSingleNatalWheel(p); }
void SingleTransit(const SecondPerson& p) { wheels::SetUpSingleTransitWheel(p); }
void ProgVsNatal(const SecondPerson&) { wheels::SetUpProgressedVsNatalWheel(); }
void NatalVsTransit(const SecondPerson& p) { wheels::SetUpNatalVsTransitWheel(p); }
void TestSingle(const SecondPerson&) { wheels::SetUpTestSingleWheel(); }
void TestDual(const SecondPerson&) { wheels::SetUpTestDualWheel(); }

// Rows starting with switchedBefore 1 show who clears the switch: the unticked single wheels and
// the test single wheel set it to 0, the ticked ones keep it. In the dual wheel with a second
// person the switch swaps rings and headers. The progressed wheel's second header joins the
// diurnal date with the natal time, zone and place.
const SetupCase kCases[] = {
    {"single natal", SingleNatal, false, 1, kAnnNatal, kEmpty, "NATAL.ORB", 1, 0, 0, 0, 0, Chart::Natal, Chart::None},
    {"single natal", SingleNatal, true, 1, kAnnNatal, kEmpty, "NATAL.ORB", 1, 0, 0, 0, 1, Chart::Natal, Chart::None},
    {"single transit", SingleTransit, false, 1, Lines("Transit chart", kDiurnalLines, kTransitSidereal, "Placidus"),
     kEmpty, "TRANSIT.ORB", 1, 0, 0, 3, 0, Chart::Transit, Chart::None},
    {"single transit", SingleTransit, true, 1, Lines("Bob", kDiurnalLines, kTransitSidereal, "Placidus"), kEmpty,
     "NATAL.ORB", 1, 0, 0, 3, 1, Chart::Transit, Chart::None},
    {"progressed vs natal", ProgVsNatal, false, 0, kAnnNatal,
     Lines("Diurnal data", {"29 Feb 2000", "10.43 A.M. (6)", "75w23", "39n45"}, "Inner = progressions", ""),
     "PROG2TRAN.ORB", 2, 1, 0, 0, 0, Chart::Natal, Chart::Progressed},
    {"transits vs natal", NatalVsTransit, false, 0, kAnnNatal,
     Lines("Diurnal data", kDiurnalLines, "Inner = transits", ""), "NAT2TRAN.ORB", 2, 1, 0, 0, 0, Chart::Natal,
     Chart::Transit},
    {"2nd person vs natal", NatalVsTransit, true, 0, kAnnNatal,
     Lines("Bob", kDiurnalLines, kTransitSidereal, "Inner - natal"), "SYNASTRY.ORB", 2, 1, 0, 0, 0, Chart::Natal,
     Chart::Transit},
    {"2nd person vs natal, switched", NatalVsTransit, true, 1,
     Lines("Bob - natal", kDiurnalLines, kTransitSidereal, "Placidus"),
     Lines("Ann", kNatalLines, kNatalSidereal, "Inner - natal"), "SYNASTRY.ORB", 2, 1, 0, 0, 1, Chart::Transit,
     Chart::Natal},
    {"test single wheel", TestSingle, true, 1, Lines("TEST chart - natal", kNatalLines, kNatalSidereal, "Placidus"),
     kEmpty, "NATAL.ORB", 1, 0, 1, 0, 0, Chart::None, Chart::None},
    {"test dual wheel", TestDual, false, 0, Lines("TEST chart - natal", kNatalLines, kNatalSidereal, "Placidus"),
     Lines("TEST data", kDiurnalLines, "Inner = transits", ""), "NAT2TRAN.ORB", 2, 1, 1, 0, 0, Chart::None,
     Chart::None},
};

class WheelSetups : public ::testing::TestWithParam<SetupCase> {
protected:
    void SetUp() override
    {
        core::CoreState& s = core::State();
        s.NatalName = QStringLiteral("Ann");
        s.NatalDateText = QStringLiteral("5/12/1959");
        s.NatalTime = 10.43f;
        s.NatalAmPm = s.NatalAmPmCopy = QStringLiteral("A.M.");
        s.NatalZone = 6;
        s.NatalPlaceLongitude = 75.23f;
        s.NatalLongDir = QStringLiteral("West");
        s.NatalPlaceLatitude = 39.45f;
        s.NatalLatDir = QStringLiteral("North");
        s.NatalSiderealTime = kNatalSidereal;
        s.DiurnalDateText = QStringLiteral("2/29/2000");
        s.DiurnalTime = 11.50f;
        s.DiurnalAmPm = QStringLiteral("P.M.");
        s.DiurnalZone = 5.5f;
        s.DiurnalPlaceLongitude = 74.0f;
        s.DiurnalLongDir = QStringLiteral("West");
        s.DiurnalPlaceLatitude = 40.43f;
        s.DiurnalLatDir = QStringLiteral("North");
        s.TransitSiderealTime = kTransitSidereal;
        s.HouseSystem = QStringLiteral("P");
        // Each chart carries its own marks, so the tests see which one moved.
        for (int i = 1; i <= 16; ++i) {
            // Element 1 becomes 101, 201 or 301, the numbers that Mark returns.
            s.NatalLongitude[size_t(i)] = 100 + i;
            s.TransitLongitude[size_t(i)] = 200 + i;
            s.ProgLongitude[size_t(i)] = 300 + i;
            // The rings' targets start at -1, so a set-up that copies no chart leaves the value
            // that stands for Chart::None.
            s.WorkLongitude[size_t(i)] = -1;
            s.InnerLongitude[size_t(i)] = -1;
        }
        for (int k = 1; k <= 12; ++k) {
            // Cusp 1 is 10 for the natal frame and 15 for the transit frame, which lets one
            // comparison tell them apart.
            s.NatalCusps[size_t(k)] = 10 * k;
            s.TransitCusps[size_t(k)] = 10 * k + 5;
        }
        s.NatalRetroFlags = QStringLiteral("N");
        s.TransitRetroFlags = QStringLiteral("T");
        s.ProgRetroFlags = QStringLiteral("P");
        s.NatalHouseText = QStringLiteral("natal houses");
        s.TransitHouseText = QStringLiteral("transit houses");
        // A value that no row expects, so the set-up itself must write ChartKind.
        s.ChartKind = 7;
    }
    testing_support::TempProgramFolder folder;
};

double Mark(Chart c)
{
    switch (c) {
    case Chart::Natal: return 101;
    case Chart::Transit: return 201;
    case Chart::Progressed: return 301;
    case Chart::None: break;
    }
    return -1;
}

TEST_P(WheelSetups, HeadersOrbFileFlagsAndRings)
{
    const SetupCase& c = GetParam();
    wheels::WheelState& w = wheels::Wheel();
    const core::CoreState& s = core::State();
    w.DualWheelSwitched = c.switchedBefore;
    // The opposite of the expected mode, so that a set-up which forgets to write the flag fails.
    w.WheelTestMode = 1 - c.testMode;

    c.setUp(SecondPerson{c.ticked, QStringLiteral("Bob")});

    EXPECT_EQ(w.WheelHeader1.mid(1), c.header1);
    EXPECT_EQ(w.WheelHeader2.mid(1), c.header2);
    EXPECT_EQ(s.OrbFilePath, platform::ResolvePath(folder.path(), QString::fromLatin1(c.orbFile)));
    EXPECT_EQ(QFileInfo(s.OrbFilePath).fileName(), QString::fromLatin1(c.orbFile));
    EXPECT_EQ(w.WheelChartCount, c.chartCount);
    EXPECT_EQ(w.WheelDual, c.dual);
    EXPECT_EQ(w.WheelTestMode, c.testMode);
    EXPECT_EQ(w.WheelDrawingOuter, 1);
    EXPECT_EQ(s.ChartKind, c.chartKind);
    EXPECT_EQ(w.DualWheelSwitched, c.switchedAfter);

    EXPECT_EQ(s.WorkLongitude[1], Mark(c.outer));
    EXPECT_EQ(s.InnerLongitude[1], Mark(c.inner));
    // The frame is chart 1's; the test wheels draw on the natal frame.
    const bool transitFrame = c.outer == Chart::Transit;
    EXPECT_EQ(s.WorkCusps[1], transitFrame ? 15 : 10);
    // The test wheels copy no chart to the outer ring, so flags and house text are not compared
    // for them.
    if (c.outer != Chart::None) {
        EXPECT_EQ(s.WorkRetroFlags, transitFrame ? "T" : "N");
        EXPECT_EQ(w.OuterHouseText, transitFrame ? "transit houses" : "natal houses");
    }
    if (c.inner != Chart::None) {
        EXPECT_EQ(s.InnerRetroFlags, c.inner == Chart::Progressed ? "P" : (c.inner == Chart::Natal ? "N" : "T"));
    }
}

// The generated tests are numbered by their place in the table, so a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(SixSetUps, WheelSetups, ::testing::ValuesIn(kCases));

TEST(WheelHeaderLines, ZoneInItsShortestFormAndOtherHouseLetters)
{
    // Negative zero must lose its sign. -3.3f widened to double is not exactly -3.3, so the text
    // has to be the shortest one that fits float precision, without the extra digits.
    for (auto [zone, text] : {std::pair{6.0, "6"}, {5.5, "5.5"}, {-1.0, "-1"}, {-0.0, "0"}, {0.0, "0"},
                              {double(5.75f), "5.75"}, {double(-3.3f), "-3.3"}, {12.0, "12"}})
        EXPECT_EQ(wheels::ZoneText(zone), QString::fromLatin1(text)) << zone;

    testing_support::TempProgramFolder folder;
    core::State().NatalName = QStringLiteral("Ann");
    for (auto [letter, name] : {std::pair{"R", "Regiomontanus"}, {"K", "Koch"}, {"C", "Campanus"}, {"O", "Porphyry"},
                                {"B", "Alcabitus"}, {"T", "Topocentric"}}) {
        core::State().HouseSystem = QString::fromLatin1(letter);
        wheels::SetNatalWheelHeader();
        EXPECT_EQ(wheels::Wheel().WheelHeader1[7], QString::fromLatin1(name));
    }
    // Another letter leaves line 7 as it stood.
    wheels::Wheel().WheelHeader1[7] = QStringLiteral("kept");
    core::State().HouseSystem = QStringLiteral("X");
    // Writes the house line alone, which leaves "kept" in place when the letter is unknown.
    wheels::SetHouseSystemHeader();
    EXPECT_EQ(wheels::Wheel().WheelHeader1[7], QStringLiteral("kept"));
}

TEST(WheelHeaderLines, TheDateReadsTheSameInEveryRegionalOrder)
{
    testing_support::TempProgramFolder folder;
    core::CoreState& s = core::State();
    // Month first, day first, then year first. Both 5 and 12 could be a month, so a reader that
    // ignored DateOrder would take "12/5/1959" for 5 December instead of failing.
    for (auto [order, text] : {std::pair{0, "5/12/1959"}, {1, "12/5/1959"}, {2, "1959/5/12"}}) {
        core::Config().DateOrder = order;
        s.NatalDateText = QString::fromLatin1(text);
        EXPECT_EQ(wheels::NatalDateLine(), QStringLiteral("12 May 1959")) << order;
    }
}

} // namespace
