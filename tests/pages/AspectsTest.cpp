// Aspect classification, the aspect line and the aspect lists.
#include "pages/PagesTestSupport.h"

#include "AspectTestTables.h"
#include "core/CoreState.h"
#include "pages/AspectGrid.h"
#include "pages/Aspects.h"
#include "pages/DataMenu.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

#include <cmath>
#include <vector>

using namespace pages;
using pages_test::PagesTest;

namespace {

// Checks how the separation of two points is classed as an aspect and how the aspect lists print
// it. One table of cases is sent through three routines by way of RunRoutine, so their differences
// in window order and precision stand side by side. The AspectLinesTest fixture prepares names and
// a chart; its tests then append single lines to a fresh page, or call the menu services and read
// back REPORTS/LASTPAGE.TXT. Longitudes, orbs and page registers are shared program state, so
// values have to be in place before the service that reads them is called.
enum class Routine { Lists, ClassifyAspect, Grid };

// Labels a failed case in the table test, where the same description is often used for all three
// routines.
const char* Name(Routine r)
{
    switch (r) {
    case Routine::Lists: return "aspect lists";
    case Routine::ClassifyAspect: return "ClassifyAspect";
    case Routine::Grid: return "natal grid";
    }
    return "";
}

// Lists and Grid go through the same function and differ only in the table of windows they pass,
// while ClassifyAspect brings its own. A difference between the first two therefore comes from
// their tables.
AspectResult RunRoutine(Routine r, double separation, const OrbTable& orbs)
{
    switch (r) {
    case Routine::Lists: return ClassifyWithWindows(separation, orbs, ListAspectWindows());
    case Routine::ClassifyAspect: return ClassifyAspect(separation, orbs);
    case Routine::Grid: return ClassifyWithWindows(separation, orbs, GridAspectWindows());
    }
    return {};
}

// Builds a table in which the orbs not named are zero. Zero does not switch an aspect off: it
// still holds at its exact angle, as the square at 90 shows below.
OrbTable Orbs(std::initializer_list<std::pair<int, float>> set)
{
    OrbTable t{};
    for (const auto& [k, v] : set)
        t[static_cast<size_t>(k)] = v;
    return t;
}

// Expects a code and a deviation for each case. Where windows overlap, the result shows the order
// of testing, since a later window that holds replaces an earlier one.
TEST(AspectClassification, WindowsOrderAndPrecisionOfEachRoutine)
{
    using R = Routine;
    struct Case {
        R routine;
        const char* what;
        // May be given unfolded: 185 is treated as 175, and 340 as 20.
        double separation;
        OrbTable orbs;
        // In these cases the code is the orb's index plus one: orb 2 is the sextile and gives 3,
        // orb 16 the septile and gives 17. 1 means that no window held.
        int code;
        // The folded separation less the exact angle, so 54 against a sextile gives -6. When
        // nothing is found it is the separation itself, as in 66.01.
        double deviation;
    };
    const OrbTable sextile6 = Orbs({{2, 6}});
    // Puts 38 on the edge of two windows at once: 36 plus 2 for the semi-quintile and 40 less 2
    // for the nonagen.
    const OrbTable minor38 = Orbs({{11, 2}, {12, 2}});
    // The semi-sextile's window then runs from 14 to 46 and the conjunction's up to 16, so 15 lies
    // in both.
    const OrbTable conjSemiSextile = Orbs({{1, 16}, {7, 16}});
    // 35 is within the conjunction's 36 and also within the semi-quintile's 34 to 38. The lists
    // and the grid test these two in opposite order and so give 12 and 2.
    const OrbTable conjSemiQuintile = Orbs({{1, 36}, {11, 2}});
    // Used just around the window's upper end. 52.42857143 is inside and 52.4285715 outside,
    // though they are only 7e-8 apart; singles near 52 are about 4e-6 apart and could not separate
    // them.
    const OrbTable septile1 = Orbs({{16, 1}});
    const std::vector<Case> cases = {
        // both ends of a window are inside it
        {R::Lists, "sextile, lower end", 54, sextile6, 3, -6},
        {R::ClassifyAspect, "sextile, lower end", 54, sextile6, 3, -6},
        {R::Grid, "sextile, lower end", 54, sextile6, 3, -6},
        {R::Lists, "sextile, upper end", 66, sextile6, 3, 6},
        {R::ClassifyAspect, "sextile, upper end", 66, sextile6, 3, 6},
        {R::Grid, "sextile, upper end", 66, sextile6, 3, 6},
        {R::Lists, "just past the upper end", 66.01, sextile6, 1, 66.01},
        {R::ClassifyAspect, "just past the upper end", 66.01, sextile6, 1, 66.01},
        {R::Grid, "just past the upper end", 66.01, sextile6, 1, 66.01},
        // the opposition has no upper bound
        {R::Lists, "opposition at 180, orb 0", 180, Orbs({}), 6, 0},
        {R::ClassifyAspect, "opposition at 180, orb 0", 180, Orbs({}), 6, 0},
        {R::Grid, "opposition at 180, orb 0", 180, Orbs({}), 6, 0},
        {R::Lists, "opposition, lower end", 174, Orbs({{5, 6}}), 6, -6},
        {R::ClassifyAspect, "opposition from a folded 185", 185, Orbs({{5, 5}}), 6, -5},
        {R::Lists, "a negative opposition orb finds nothing at 180", 180, Orbs({{5, -1}}), 1, 180},
        // orb 0: only the exact angle, compared as singles
        {R::Lists, "square, orb 0, exact", 90, Orbs({}), 4, 0},
        {R::ClassifyAspect, "square, orb 0, equal as a single", 90.000001, Orbs({}), 4, 0.000001},
        {R::Grid, "square, orb 0, equal as a single", 90.000001, Orbs({}), 4, 0.000001},
        {R::Lists, "square, orb 0, off by 0.0001", 90.0001, Orbs({}), 1, 90.0001},
        {R::Grid, "conjunction, orb 0, exact", 0, Orbs({}), 2, 0},
        // overlapping windows: the last that holds wins
        {R::Lists, "38: semi-quintile and nonagen hold, nonagen wins", 38, minor38, 13, -2},
        {R::Grid, "38: semi-quintile and nonagen hold, nonagen wins", 38, minor38, 13, -2},
        {R::ClassifyAspect, "38: no nonagen in ClassifyAspect", 38, minor38, 1, 38},
        {R::Lists, "15: conjunction tested after the semi-sextile", 15, conjSemiSextile, 2, 15},
        {R::ClassifyAspect, "15: conjunction tested after the semi-sextile", 15, conjSemiSextile, 2, 15},
        {R::Grid, "15: conjunction tested after the semi-sextile", 15, conjSemiSextile, 2, 15},
        {R::Lists, "32: within the sextile and the conjunction orbs", 32, Orbs({{1, 35}, {2, 30}}), 2, 32},
        {R::Grid, "32: within the sextile and the conjunction orbs", 32, Orbs({{1, 35}, {2, 30}}), 2, 32},
        {R::Lists, "35: the semi-quintile comes after the conjunction", 35, conjSemiQuintile, 12, -1},
        {R::Grid, "35: the conjunction is tested last", 35, conjSemiQuintile, 2, 35},
        {R::ClassifyAspect, "35: conjunction", 35, conjSemiQuintile, 2, 35},
        // the separation is folded: 350 and 10 are 20 apart
        {R::Lists, "350 and 10", std::fabs(350.0 - 10.0), Orbs({{1, 25}}), 2, 20},
        {R::ClassifyAspect, "350 and 10", std::fabs(350.0 - 10.0), Orbs({{1, 25}}), 2, 20},
        {R::Grid, "350 and 10", std::fabs(10.0 - 350.0), Orbs({{1, 25}}), 2, 20},
        // the septile alone is compared in double precision
        {R::Lists, "septile, upper end", 52.42857143, septile1, 17, 1},
        {R::Grid, "septile, upper end", 52.42857143, septile1, 17, 1},
        {R::Lists, "septile, above the end but equal as a single", 52.4285715, septile1, 1, 52.4285715},
        {R::ClassifyAspect, "no septile in ClassifyAspect", 52.42857143, septile1, 1, 52.42857143},
    };
    for (const Case& c : cases) {
        const AspectResult r = RunRoutine(c.routine, c.separation, c.orbs);
        EXPECT_EQ(r.SignOrAspect, c.code) << Name(c.routine) << ": " << c.what;
        // The tolerance has to stay well below 1e-6. The square at 90.000001 is matched as a
        // single but must still report a deviation of 0.000001, which a looser comparison could
        // not tell from 0.
        EXPECT_NEAR(r.Separation, c.deviation, 1e-7) << Name(c.routine) << ": " << c.what;
    }
}

// Sweeps the whole circle in steps of 0.05 with every orb at 20, so that a window ClassifyAspect
// did have for one of the other codes would be hit. Only 1 to 6 and 8 to 11 may come back; 1, for
// nothing found, is allowed as well.
TEST(AspectClassification, ClassifyAspectNeverFindsParallelsOrMinorAspects)
{
    OrbTable wide{};
    wide.fill(20);
    for (double s = 0; s <= 360; s += 0.05) {
        const int code = ClassifyAspect(s, wide).SignOrAspect;
        EXPECT_TRUE((code >= 1 && code <= 6) || (code >= 8 && code <= 11)) << s << " gave " << code;
    }
}

// Gives the tests below a chart, the point names and the registered page services. Orbs and
// longitudes are left to the tests.
class AspectLinesTest : public PagesTest {
protected:
    void SetUp() override
    {
        // The base class's set-up runs first, and the steps after it build on the state it leaves.
        PagesTest::SetUp();
        RegisterPositionAndAspectPages();
        // The expected lines contain names such as SUN and MERCURY, so the name tables have to be
        // filled before a page is written.
        pages_test::FillTestNameTables();
        SetAnnaMariaLopez();
        // Read as month, day, year: the head of the transit list prints it as 15 Jan 2020.
        core::State().DiurnalDateText = "1/15/2020";
    }
};

// Feeds raw differences, transiting less natal longitude, to the line writer and checks both the
// printed text and the value returned.
TEST_F(AspectLinesTest, LineCarriesTheSignedDistanceFromExact)
{
    // Sextile 6, bi-quintile 1 and septile 1. The opposition's orb is 0, so it is met only at
    // exactly 180.
    Page().TransitOrb = Orbs({{2, 6}, {5, 0}, {15, 1}, {16, 1}});
    struct Case {
        double difference;
        // Point numbers, the transiting one first: 1 is the Sun, 10 the Moon, 14 and 15 the ASC
        // and MC.
        int i, j;
        const char* line;
        double separation;   // the register after the call
    };
    // The sign tells how far the first point has still to move forward to be exact. At 58 ahead it
    // lacks 2 degrees and gets 2.00; at 62 ahead it is past and gets -2.00. At 62 behind, moving
    // on closes the gap to 60, so that is 2.00 again. -298 is the same place as 62, and 302 the
    // same as -58.
    const Case cases[] = {
        // natal Moon at 40: transiting Sun at 102 is ahead by less than 180
        {102.0 - 40.0, 1, 10, "  SUN         sextile       MOON        -2.00 degrees", -2},
        {98.0 - 40.0, 1, 10, "  SUN         sextile       MOON         2.00 degrees", 2},
        {-62, 1, 10, "  SUN         sextile       MOON         2.00 degrees", 2},
        {-298, 1, 10, "  SUN         sextile       MOON        -2.00 degrees", -2},
        {302, 1, 10, "  SUN         sextile       MOON        -2.00 degrees", -2},
        // a value that rounds to zero prints without a minus and keeps its column
        {60.004, 1, 10, "  SUN         sextile       MOON         0.00 degrees", -0.004},
        {-180, 14, 15, "  ASC         opposite      MC           0.00 degrees", 0},
        {180, 14, 15, "  ASC         opposite      MC           0.00 degrees", 0},
        {144.5, 11, 13, "  N. NODE     bi-quintil    Part F.     -0.50 degrees", -0.5},
        {-51.5, 16, 2, "  CHIRON      septile       MERCURY      0.07 degrees", 51.5 - kSeptileAngle},
    };
    for (const Case& c : cases) {
        BeginDataPage();
        const AspectResult r = AppendTransitAspectLine(c.i, c.j, c.difference);
        ASSERT_EQ(Page().PageLines.size(), 1) << c.difference;
        EXPECT_EQ(Page().PageLines[0].toStdString(), c.line) << c.difference;
        // The width is the same for all names and signs, which keeps the columns of a list in
        // line.
        EXPECT_EQ(Page().PageLines[0].size(), 53);
        // The value returned is not rounded: 60.004 prints as 0.00 but returns -0.004.
        EXPECT_NEAR(r.Separation, c.separation, 1e-9) << c.difference;
    }
    BeginDataPage();
    // 75 lies past the sextile's end at 66 and meets no other window, so the code is 1 and no line
    // is added to the page.
    EXPECT_EQ(AppendTransitAspectLine(1, 10, 75).SignOrAspect, 1);
    EXPECT_TRUE(Page().PageLines.isEmpty());
}

// Runs two lists on the same longitudes. Two pairs are planted to appear, the transiting Sun at
// 102 with the natal Moon at 40 and Mars at 200 in both charts. The natal South Node (element 12)
// is set to 102 as well, so an exact conjunction with the Sun would be listed if it were not
// skipped.
TEST_F(AspectLinesTest, TransitToNatalListSkipsTheSouthNodeAndKeepsSamePointPairs)
{
    core::CoreState& s = core::State();
    // Only a sextile orb; the other points are placed clear of every window.
    const double natal[17] = {0,      201.52, 332.72, 182.82, 200.0, 211.46, 184.29, 226.76, 109.22,
                              15.08,  40.0,   353.59, 102.0,  347.31, 235.41, 221.6,  5.4};
    const double transit[17] = {0,      102.0,  190.22, 21.44, 200.0,  10.83, 186.88, 230.51, 359.16,
                                358.45, 113.5,  25.28,  100.0, 0.2,    352.93, 226.6,  347.07};
    for (int k = 1; k <= 16; ++k) {
        s.NatalLongitude[k] = natal[k];
        s.TransitLongitude[k] = transit[k];
    }
    // The orbs are read from this file, so it has to be written before the service is called. Mars
    // still shows with an orb of 0 because its two places are identical.
    pages_test::WriteOrbFileExcept("NAT2TRAN.ORB", {{2, 6}});
    const pages_test::SecondPersonWindow diurnal;
    // With the box unticked the diurnal data count as transits to the natal chart, not as a second
    // person's chart.
    diurnal.Box(false);
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitsAspectstoNatal_Click"));
    auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    const QStringList expected = {
        "",
        "  Anna Maria Lopez",
        "  12 May 1959    TZ = 6.0      10.43 A.M.   75w23    39n45",
        "  Diurnal date = 15 Jan 2020",
        "",
        "      TRANSITING PLANET ASPECTS TO NATAL PLANETS",
        "",
        "  SUN         sextile       MOON        -2.00 degrees",
        "  MARS        conjunct      MARS         0.00 degrees",
        "",
    };
    // Joined into one text, so that a missing or extra line shows up in the message together with
    // its surroundings.
    EXPECT_EQ(page->join("\n").toStdString(), expected.join("\n").toStdString());

    // Among the transiting points nothing is in orb: the title alone.
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitAspectsToTransits_Click"));
    // The second list has replaced the first in the same file, so it has to be read anew.
    page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    // Seven lines of heading, with the title at index 5, and the empty line that ends the list. An
    // aspect found would make it longer.
    ASSERT_EQ(page->size(), 8);
    EXPECT_EQ((*page)[5], "   TRANSITING PLANET ASPECTS TO TRANSITING PLANETS");
    EXPECT_EQ((*page)[7], "");
    // The list leaves the longitudes it worked on in WorkLongitude, here the transiting ones.
    EXPECT_EQ(s.WorkLongitude[1], 102.0);
}

// Covers the two progressed lists: against the natal chart a point is paired with itself, within
// the progressed chart it is not.
TEST_F(AspectLinesTest, ProgressedListsUseTheProgressedOrbsAndPairs)
{
    core::CoreState& s = core::State();
    // Points far apart under a small conjunction orb, each half a degree
    // behind its natal place.
    const double prog[17] = {0,     102.0, 190.22, 21.44, 200.0, 10.83, 186.88, 231.77, 359.16,
                             300.3, 113.5, 25.28,  100.0, 3.7,   352.93, 226.6, 347.07};
    // The natal places lie half a degree ahead, which is inside the 0.75 orb. The progressed point
    // has yet to reach them, hence the positive 0.50 in the lines.
    for (int k = 1; k <= 16; ++k) {
        s.ProgLongitude[k] = prog[k];
        s.NatalLongitude[k] = prog[k] + 0.5;
    }
    pages_test::WriteOrbFileExcept("PROG2TRAN.ORB", {{1, 0.75}});
    // A decoy. Were this orb of 5 used, Mercury at 190.22 would also be conjunct the natal point
    // at 187.38, and the line count below would be wrong.
    pages_test::WriteOrbFileExcept("NAT2TRAN.ORB", {{1, 5}});   // not read by these lists
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressedAspectstoNatal_Click"));
    auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)[5], "      PROGRESSED PLANET ASPECTS TO NATAL PLANETS");
    // Fifteen points (no South Node), each conjunct its own natal place.
    ASSERT_EQ(page->size(), 7 + 15 + 1);
    // The aspects start at index 7, after the heading; fifteen of them put the last one, Chiron's,
    // at index 21.
    EXPECT_EQ((*page)[7], "  SUN         conjunct      SUN          0.50 degrees");
    EXPECT_EQ((*page)[8], "  MERCURY     conjunct      MERCURY      0.50 degrees");
    EXPECT_EQ((*page)[21], "  CHIRON      conjunct      CHIRON       0.50 degrees");
    EXPECT_FALSE(page->join("\n").contains("S. NODE"));

    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataProgressedAspectsToProgressed_Click"));
    page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)[5], "   PROGRESSED PLANET ASPECTS TO PROGRESSED PLANETS");
    // Heading and closing line alone. Pairing a point with itself would list fifteen exact
    // conjunctions here.
    EXPECT_EQ(page->size(), 8);
    EXPECT_EQ(s.WorkLongitude[16], s.ProgLongitude[16]);
}

// The service takes no arguments: it reads Page().Separation, overwrites it with the deviation and
// leaves the code in SignOrAspect.
TEST_F(AspectLinesTest, ClassifyAspectServiceWorksOnTheRegisters)
{
    pages_test::WriteOrbFileExcept("NAT2TRAN.ORB", {{2, 6}});
    // Brings the file just written into the page state; the service is called after that and has
    // no orb passed to it.
    LoadTransitOrbs();
    Page().Separation = 62;
    ASSERT_TRUE(platform::CallService("ClassifyAspect"));
    EXPECT_EQ(Page().SignOrAspect, 3);
    // The plain deviation, 62 less 60. The direction plays no part here, unlike in the list lines,
    // where 62 ahead gives -2.
    EXPECT_DOUBLE_EQ(Page().Separation, 2);
}

} // namespace

namespace {

// With the "2nd Person" box ticked, the diurnal data are a second person's birth chart. The
// transit-to-transit service then lists that person's natal aspects, and the transit-to-natal
// service hands over to the synastry pages.
TEST_F(AspectLinesTest, SecondPersonLeadsToTheirGridAndToTheSynastryPages)
{
    // Has to stay alive through all the service calls below; its destructor puts the former window
    // registration back.
    const pages_test::SecondPersonWindow diurnal;
    // The caption serves as the person's name, which is expected at the head of the page.
    diurnal.Box(true, "Jane Doe");
    core::CoreState& s = core::State();
    // Evenly spaced places that stay below a full circle, the last being 347.2. Points three apart
    // in number are 65.1 apart, as the Sun (1) and Mars (4) are.
    for (int k = 1; k <= 16; ++k) {
        s.TransitLongitude[k] = 21.7 * k;
        s.TransitDeclination[k] = 1.3 * k;
    }
    s.DiurnalDateText = "3/4/1990";
    s.DiurnalZone = 0;
    // Hours and minutes are written as 1.05 for five past one, and the page prints it in the same
    // form.
    s.DiurnalTime = 1.05f;
    s.DiurnalAmPm = "A.M.";
    s.DiurnalLongDir = "East";
    s.DiurnalLatDir = "North";
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitAspectsToTransits_Click"));
    const auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)[0], "");
    EXPECT_EQ((*page)[1], "  Jane Doe");
    EXPECT_EQ((*page)[2], "  04 Mar 1990    TZ = 0.0      1.05 A.M.   0e00    0n00");
    EXPECT_EQ((*page)[3], "");
    // The title says NATAL though the menu item is the one for transits, which shows that the data
    // were taken as a birth chart.
    EXPECT_EQ((*page)[5], QString(22, ' ') + "NATAL PLANET ASPECTS TO NATAL PLANETS");
    // The grid now describes the second chart: Sun and Mars 65.1 apart
    // (a sextile under the shipped orbs).
    EXPECT_EQ(NatalAspectGridEntry(3, 1, 5), 1);
    EXPECT_EQ(s.WorkLongitude[4], s.TransitLongitude[4]);

    // The synastry pages are their own service.
    int synastry = 0;
    // A counter takes the place of the synastry pages, so the test sees that they were asked for
    // without drawing them up.
    platform::RegisterService("ListSynastryPages", [&synastry] { ++synastry; });
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitsAspectstoNatal_Click"));
    EXPECT_EQ(synastry, 1);
    // Ends the registration while the counter it refers to still exists, and sets up the case
    // where no synastry service is present.
    platform::UnregisterService("ListSynastryPages");
    platform::MessageCapture capture;
    // The menu service itself still exists, so the call succeeds; with nothing to hand over to, it
    // shows one message. The capture has to be in place before the call to catch it.
    ASSERT_TRUE(platform::CallService("Kestrune.mnuDataTransitsAspectstoNatal_Click"));
    EXPECT_EQ(capture.messages.size(), 1u);
}

} // namespace
