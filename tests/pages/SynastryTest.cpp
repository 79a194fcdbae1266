// The synastry page: list, aspect grid with its orbs and mixed precision,
// parallel grid, titles and legend.
#include "pages/PagesTestSupport.h"

#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "core/windows/InputD1.h"
#include "app/Registration.h"
#include "pages/DataMenu.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "pages/Synastry.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <ostream>

// Readable page lines in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace pages;
using pages_test::PagesTest;

namespace {

// Each line gets its own CR LF, the last one included, so an empty string in the list becomes a
// bare CR LF, which is how the orb file tests write an empty line.
QByteArray CrLfLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// A chart pair whose only list aspects are the natal Sun sextile the
// second Moon (62.25) and the natal Chiron on the second Ascendant; the
// nodes and point 13 stand on exact aspects that the list leaves out.
void SetListFixture()
{
    core::CoreState& s = core::State();
    // Slot 0 is a filler, as points count from 1 to 16 here. The pairs that matter are natal 1
    // with transit 10 (102.25 - 40 = 62.25) and natal 16 with transit 14 (both 5.55). Natal 11 on
    // transit 10, 12 on 12 and 13 on 13 are exact as well, and the grid test relies on them.
    // Changing any value can add aspects and shift the page lines that other tests index.
    const double natal[17] = {0,     102.25, 13.17, 27.91, 151.33, 203.77, 241.19, 268.43, 289.61,
                              312.07, 337.29, 40.0,  77.7,  88.8,   171.53, 81.11,  5.55};
    double transit[17] = {0,     3.41,  219.87, 28.91, 131.9, 310.3, 255.8, 158.6, 322.2,
                          343.3, 40.0,  185.5,  77.7,  88.8,  5.55,  195.35, 115.9};
    for (int p = 1; p <= 16; ++p) {
        s.NatalLongitude[p] = natal[p];
        s.TransitLongitude[p] = transit[p];
    }
}

// The position of a line decides its orb slot, counted from 1: the sextile's 2.5 goes to slot 2
// and the parallel's 1 to slot 6. The codes tested below are one higher than the slot (conjunction
// 2, sextile 3, opposition 6), since code 1 means no aspect.
const QString kSynastryOrbs[] = {"0      conjunction", "2.5    sextile",      "0      square",
                                 "0      trine",       "0      opposition",   "1      parallel",
                                 "0      semi-sextile", "0      semi-square", "0      sesqui-square",
                                 "0      quincunx"};

QStringList SynastryOrbLines()
{
    QStringList lines;
    for (const QString& l : kSynastryOrbs)
        lines << l;
    return lines;
}

class SynastryTest : public PagesTest {
protected:
    void SetUp() override
    {
        // The override replaces the base version, so it has to call it itself; the tests also use
        // the folder that the base class provides.
        PagesTest::SetUp();
        core::FillNameTables(core::State(), 0);   // Part F. at point 13
    }
};

} // namespace

TEST_F(SynastryTest, GridOrbFollowsTheNodesThenTheLuminaries)
{
    // Three different values, so the orb that comes back tells which option was picked. The mixed
    // pairs are tried in both orders, because the place of a node or luminary in the pair must not
    // matter.
    core::Config().OptionValue[55] = 6;
    core::Config().OptionValue[56] = 3;
    core::Config().OptionValue[57] = 8;
    struct Case {
        int i, j;
        float orb;
    } cases[] = {
        {2, 3, 6},   {16, 15, 6}, {13, 14, 6},   // neither node nor luminary: option 55
        {11, 2, 3},  {2, 12, 3},  {11, 12, 3},   // a node: option 56
        {1, 2, 8},   {4, 10, 8},                 // the Sun or the Moon: option 57
        {11, 10, 8}, {1, 12, 8},  {12, 1, 8},    // a node with a luminary: 57 wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(SynastryGridOrb(c.i, c.j), c.orb) << c.i << "-" << c.j;
}

// The windows are tried one after another and a later match replaces an earlier one, so the order
// of the tests is part of the result. At 137 with orbs 18 and 3 both the trine (up to 138) and the
// sesqui-square (from 132) hold, and code 10 wins.
TEST_F(SynastryTest, GridCellsTakeTheLastWindowThatHolds)
{
    struct Case {
        double separation;
        // In these rows option 55 is the orb of the conjunction, sextile, trine and opposition,
        // and option 58 that of the semi-sextile, semi-square and sesqui-square. Each row uses the
        // pair 2-3, which is neither node nor luminary, so options 56 and 57 play no part.
        float o55, o58;
        int i, j;
        int code;
        const char* why;
    } cases[] = {
        {137, 18, 3, 2, 3, 10, "trine 102..138 and sesqui-square 132..138 hold; the sesqui-square is tested later"},
        {42, 6, 3, 2, 3, 9, "semi-square"},
        {-42, 6, 3, 2, 3, 9, "the separation is the absolute difference"},
        {66, 6, 3, 2, 3, 3, "upper end of the sextile included"},
        {54, 6, 3, 2, 3, 3, "lower end of the sextile included"},
        {66.5, 6, 3, 2, 3, 1, "outside the sextile"},
        {174, 6, 3, 2, 3, 6, "opposition from 180 - o"},
        {173.9, 6, 3, 2, 3, 1, "short of the opposition"},
        {180, 0, 0, 2, 3, 6, "180 is an opposition with orb 0"},
        {350, 12, 3, 2, 3, 2, "folded to 10: conjunction"},
        {50, 60, 3, 2, 3, 2, "inside sextile and conjunction: the conjunction is tested last"},
        {60.1, 0.1f, 0, 2, 3, 1, "s in double against the single bound 60.0999985"},
        {30.1, 6, 0.1f, 2, 3, 8, "option 58 windows compare s as a single"},
        {0, 0, 0, 2, 3, 2, "exact conjunction with orb 0"},
    };
    for (const Case& c : cases) {
        // Both options are set anew for each row, otherwise the orbs of the row before would still
        // apply.
        core::Config().OptionValue[55] = c.o55;
        core::Config().OptionValue[58] = c.o58;
        EXPECT_EQ(SynastryGridAspectCode(c.separation, c.i, c.j), c.code) << c.why;
    }
    // A cell is five characters wide, blanks included; the columns line up under the header only
    // while every cell keeps that width.
    EXPECT_EQ(SynastryGridCell(1), "---  ");
    EXPECT_EQ(SynastryGridCell(2), "  0  ");
    EXPECT_EQ(SynastryGridCell(9), " 45  ");
    EXPECT_EQ(SynastryGridCell(10), "135  ");
}

// The sizes of the declinations are compared without their signs, and the signs then choose
// between P and CP: 10.5 and -11.4 differ by 0.9 and lie on opposite sides, which gives CP. The
// limit cases use 10.5 and 11.5, which binary numbers hold exactly, so the difference is exactly
// 1.
TEST_F(SynastryTest, ParallelsWithinOneDegreeIncludingExactlyOne)
{
    struct Case {
        double d1, d2;
        const char* cell;
    } cases[] = {
        {10.5, -11.4, " CP  "},   // difference 0.9
        {10.5, 11.6, "---  "},    // difference 1.1
        {10.5, 11.5, " P   "},    // exactly 1
        {-10.5, 11.5, " CP  "},   // exactly 1, opposite sides
        {-10.5, -11.5, " P   "},  // both south
        {0, -1, " CP  "},         // zero counts with the north side
        {0, 0, " P   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SynastryParallelCell(c.d1, c.d2), c.cell) << c.d1 << " " << c.d2;
}

TEST_F(SynastryTest, ListClassifiesWithTheTransitInterpretationsTest)
{
    OrbTable orb{};
    auto setOrbs = [&orb](float conj, float sext, float trine, float opp, float semiSext, float sesqui) {
        // The whole table is cleared first, so the slots without a parameter (3, 6, 8 and 10) stay
        // 0 and nothing carries over from the previous row.
        orb = {};
        orb[1] = conj;
        orb[2] = sext;
        orb[4] = trine;
        orb[5] = opp;
        orb[7] = semiSext;
        orb[9] = sesqui;
    };
    struct Case {
        double separation;
        float conj, sext, trine, opp, semiSext, sesqui;
        int code;
        // With an aspect, this is the folded separation minus the exact angle, with its sign: 137
        // - 135 = 2 and 172 - 180 = -8. Without one it is the folded separation itself, so 350
        // gives 10.
        double deviation;
        const char* why;
    } cases[] = {
        {137, 0, 0, 18, 0, 0, 3, 10, 2, "trine and sesqui-square hold; the sesqui-square is tested later"},
        {15, 16, 0, 0, 0, 16, 0, 2, 15, "semi-sextile and conjunction hold; the conjunction is tested last"},
        {180, 0, 0, 0, 0, 0, 0, 6, 0, "180 with orb 0"},
        {172, 0, 0, 0, 8, 0, 0, 6, -8, "lower end of the opposition"},
        {62.5, 0, 2.5f, 0, 0, 0, 0, 3, 2.5, "upper end of the sextile"},
        {350, 0, 0, 0, 0, 0, 0, 1, 10, "folded to 10, no orb"},
        {72, 0, 0, 0, 0, 0, 0, 1, 72, "no quintile in this list"},
    };
    for (const Case& c : cases) {
        setOrbs(c.conj, c.sext, c.trine, c.opp, c.semiSext, c.sesqui);
        const AspectResult r = ClassifyAspect(c.separation, orb);
        EXPECT_EQ(r.SignOrAspect, c.code) << c.why;
        EXPECT_DOUBLE_EQ(r.Separation, c.deviation) << c.why;
    }
    // The list compares s as a single: 60.1 is inside a sextile orb of 0.1.
    setOrbs(0, 0.1f, 0, 0, 0, 0);
    // 60 plus 0.1 as a single is 60.0999985, and 60.1 rounds to that same single, so the upper end
    // is met. The grid test expects code 1 for the same numbers, so the two comparisons must not
    // be merged into one.
    EXPECT_EQ(ClassifyAspect(60.1, orb).SignOrAspect, 3);
}

TEST_F(SynastryTest, ListLineCarriesTheSynastryOrbWithOneDecimal)
{
    OrbTable orb{};
    orb[2] = 6;
    // Natal Sun at 102.25, second Moon at 40: 2.25 past the sextile, ahead.
    AspectResult ahead = ClassifyAspect(62.25, orb);
    // The deviation is +2.25, and the printed sign is turned round because the first point is
    // ahead. The half is rounded away from zero, to 2.3 and not 2.2. The minus sign takes the
    // place of a blank, so the number stays in its column.
    EXPECT_EQ(SynastryAspectLine(1, 10, 62.25, ahead), "  SUN         sextile       MOON        -2.3 degrees");
    // Natal Sun at 98: 2 short of the sextile, printed after five blanks.
    AspectResult behind = ClassifyAspect(58, orb);
    EXPECT_EQ(SynastryAspectLine(1, 10, 58, behind), "  SUN         sextile       MOON         2.0 degrees");
    // Oppositions: exact, then half a degree short with the first point ahead or behind.
    orb[5] = 1;
    AspectResult opp = ClassifyAspect(180, orb);
    EXPECT_EQ(SynastryAspectLine(4, 16, 180, opp), "  MARS        opposite      CHIRON       0.0 degrees");
    AspectResult near = ClassifyAspect(179.5, orb);
    EXPECT_EQ(SynastryAspectLine(4, 16, 179.5, near), "  MARS        opposite      CHIRON       0.5 degrees");
    // The same result goes into both calls, so the sign can only come from the signed separation:
    // +179.5 prints 0.5 and -179.5 prints -0.5.
    EXPECT_EQ(SynastryAspectLine(4, 16, -179.5, near), "  MARS        opposite      CHIRON      -0.5 degrees");
}

TEST_F(SynastryTest, ListReadsSynastryOrbsAndLeavesOutTheNodesAndPointThirteen)
{
    folder->write(QStringLiteral("SYNASTRY.ORB"), CrLfLines(SynastryOrbLines()));
    SetListFixture();
    // 9 occurs nowhere in the orb file, so a slot that still holds it afterwards was not written.
    Page().TransitOrb.fill(9);   // what an earlier orb file left

    ListSynastryAspects();

    // One empty line and two aspects. Natal 3 and transit 3 are one degree apart and stay out
    // because the file gives the conjunction an orb of 0.
    ASSERT_EQ(Page().PageLines.size(), 3);
    EXPECT_EQ(Page().PageLines[0], "");
    EXPECT_EQ(Page().PageLines[1], "  SUN         sextile       MOON        -2.3 degrees");
    EXPECT_EQ(Page().PageLines[2], "  CHIRON      conjunct      ASC          0.0 degrees");
    // The ten lines of the file were read; the rest of the table is kept.
    EXPECT_EQ(Page().TransitOrb[2], 2.5f);
    EXPECT_EQ(Page().TransitOrb[6], 1.0f);
    EXPECT_EQ(Page().TransitOrb[10], 0.0f);
    EXPECT_EQ(Page().TransitOrb[11], 9.0f);
    EXPECT_EQ(Page().TransitOrb[16], 9.0f);
}

TEST_F(SynastryTest, OrbFileIsReadLikeEveryOrbFile)
{
    SetListFixture();
    Page().TransitOrb.fill(9);
    // The words on a line are not used to find the slot: the first line says sextile and still
    // fills slot 1. Seven characters of the second line leave 10.1234.
    folder->write(QStringLiteral("SYNASTRY.ORB"),
                  CrLfLines({"   2.5  sextile?", "10.12345", "", "7      square after the empty line"}));
    ListSynastryAspects();
    EXPECT_EQ(Page().TransitOrb[1], 2.5f);
    EXPECT_EQ(Page().TransitOrb[2], 10.1234f);   // only the first seven characters
    EXPECT_EQ(Page().TransitOrb[3], 9.0f);       // reading stopped at the empty line
}

TEST_F(SynastryTest, MissingOrbFileIsReportedAndTheListGoesOnWithTheOrbsInMemory)
{
    // The removal is asserted, so the test stops here if there was no file to take away and the
    // message would prove nothing.
    ASSERT_TRUE(QFile::remove(folder->file(QStringLiteral("SYNASTRY.ORB"))));
    SetListFixture();
    // The table gets the same orbs that the file would have given for this list, a sextile of 2.5
    // and a conjunction of 0, so the same two aspects must appear.
    Page().TransitOrb = {};
    Page().TransitOrb[2] = 2.5f;
    platform::MessageCapture capture;
    ListSynastryAspects();
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_TRUE(capture.messages[0].text.contains("SYNASTRY.ORB"));
    ASSERT_EQ(Page().PageLines.size(), 3);
    EXPECT_EQ(Page().PageLines[1], "  SUN         sextile       MOON        -2.3 degrees");
}

TEST_F(SynastryTest, WholePageHasTitlesGridsAndLegend)
{
    folder->write(QStringLiteral("SYNASTRY.ORB"), CrLfLines(SynastryOrbLines()));
    SetAnnaMariaLopez();
    // This comes after the example person so that the fixture's longitudes are the ones in force
    // when the page is built.
    SetListFixture();
    core::CoreState& s = core::State();
    // The stored name has a suffix that the name box below lacks, so the expected titles show
    // which form each uses: the list title and the "Dn" line have the suffix, the grid title does
    // not.
    s.NatalName = QStringLiteral("Anna Maria Lopez - in update mode");
    // 10.5 north against 11.4 south gives the one CP cell, at Sun and Sun.
    s.NatalDeclination[1] = 10.5;
    s.TransitDeclination[1] = -11.4;
    for (int k = 55; k <= 58; ++k)
        core::Config().OptionValue[k] = 0;   // grid aspects only at the exact angles

    // The windows must be registered before their controls are looked up; the assertion below
    // stops the test before a null pointer is used.
    core::RegisterInputWindows();
    auto* second = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
    auto* nameBox = platform::Control<QLineEdit>(QStringLiteral("InputD"), QStringLiteral("txtName"));
    ASSERT_TRUE(second && nameBox);
    second->setText(QStringLiteral("Bob Stone"));
    nameBox->setText(QStringLiteral("Anna Maria Lopez"));

    RegisterSynastryServices();
    ASSERT_TRUE(platform::CallService(QStringLiteral("ListSynastryPages")));

    const QStringList& l = Page().PageLines;
    ASSERT_EQ(l.size(), 57);
    EXPECT_EQ(l.last(), "");   // the page was shown
    QFile shown(LastPagePath());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_TRUE(shown.readAll().contains("\r\n  Bob Stone's NATAL PLANETS\r\n"));
    EXPECT_EQ(l[4], "  Bob Stone");   // the second person's heading
    const QString header = "       SUN  MER  VEN  MAR  JUP  SAT  URA  NEP  PLU  MOO  N.N  S.N  PoF  ASC   MC  CHI";
    const QStringList expected = {
        "",
        "  Anna Maria Lopez - in update mode's NATAL PLANET ASPECTS TO",
        "  Bob Stone's NATAL PLANETS",
        "",
        "  SUN         sextile       MOON        -2.3 degrees",
        "  CHIRON      conjunct      ASC          0.0 degrees",
        "",
        "",
        "  Anna Maria Lopez's NATAL PLANET ASPECTS TO Bob Stone's NATAL PLANETS",
        "  (Dn = Anna Maria Lopez - in update mode, Across = Bob Stone)",
        "",
        header,
    };
    EXPECT_EQ(l.mid(6, expected.size()), expected);

    const QString none = "---  ";
    // Builds a grid row of 16 cells with one differing cell. Columns count from 1, so column 0
    // gives a row made of the fill alone.
    auto row = [](const QString& label, const QString& fill, int column, const QString& cell) {
        QString r = label;
        for (int j = 1; j <= 16; ++j)
            r += j == column ? cell : fill;
        return r;
    };
    // Aspect grid: rows are the first person, columns the second.
    EXPECT_EQ(l[18], row("  SUN  ", none, 0, ""));
    EXPECT_EQ(l[27], row("  MOO  ", none, 0, ""));
    EXPECT_EQ(l[28], row("  N.N  ", none, 10, "  0  "));   // the list leaves this one out
    EXPECT_EQ(l[29], row("  S.N  ", none, 12, "  0  "));
    EXPECT_EQ(l[30], row("  PoF  ", none, 13, "  0  "));
    EXPECT_EQ(l[31], row("  ASC  ", none, 0, ""));
    EXPECT_EQ(l[32], row("  MC   ", none, 0, ""));
    EXPECT_EQ(l[33], row("  CHI  ", none, 14, "  0  "));
    EXPECT_EQ(l.mid(34, 4), QStringList({"", "    0  = conjunction       60 = sextile          90 = square         120 = trine",
                                         "  180  = opposition        30 = semi-sextile    150 = quincunx",
                                         "   45  = semi-square      135 = sesquisquare"}));
    // Parallel grid: no title, the same header, every point on both sides.
    EXPECT_EQ(l[38], "");
    EXPECT_EQ(l[39], header);
    EXPECT_EQ(l[40], row("  SUN  ", none, 1, " CP  "));
    // Column 1 is the second Sun at -11.4, more than a degree from this row's point, so it alone
    // shows no parallel.
    EXPECT_EQ(l[41], row("  MER  ", " P   ", 1, none));
    EXPECT_EQ(l[55], row("  CHI  ", " P   ", 1, none));
    // Seven blanks, 15 cells of five characters and a last name of three make 85; the header has
    // no blanks after the last name, while the rows keep theirs.
    EXPECT_EQ(l[17].size(), 85);

    // A "&" in the name is doubled in the caption and read back single.
    second->setText(QStringLiteral("Bob && Jo"));
    EXPECT_EQ(SecondPersonName(), "Bob & Jo");
}

TEST_F(SynastryTest, StartUpRegistersTheSynastryAndCosmicStateServices)
{
    // Both are removed first, so that finding them afterwards proves that the start-up call
    // registered them and not an earlier test.
    platform::UnregisterService(QStringLiteral("ListSynastryPages"));
    platform::UnregisterService(QStringLiteral("Kestrune.mnuDataCosmicState_Click"));
    app::RegisterAllWindowsAndServices();
    EXPECT_TRUE(platform::HasService(QStringLiteral("ListSynastryPages")));
    EXPECT_TRUE(platform::HasService(QStringLiteral("Kestrune.mnuDataCosmicState_Click")));
}

TEST_F(SynastryTest, DataMenuShowsTheSynastryPageWhenTheSecondPersonIsTicked)
{
    SetAnnaMariaLopez();
    SetListFixture();
    core::RegisterInputWindows();
    auto* second = platform::Control<QCheckBox>(QStringLiteral("InputD1"), QStringLiteral("chk2ndPerson"));
    ASSERT_TRUE(second);
    // The tick is what this test adds: with it, the menu entry for transits to natal leads to the
    // synastry page.
    second->setChecked(true);
    second->setText(QStringLiteral("Bob Stone"));
    RegisterPositionAndAspectPages();
    RegisterSynastryServices();

    ASSERT_TRUE(platform::CallService(QStringLiteral("Kestrune.mnuDataTransitsAspectstoNatal_Click")));
    const QStringList& l = Page().PageLines;
    // Guards the fixed indexes 7 and 8 below and the second-last line at the end.
    ASSERT_GE(l.size(), 9);
    EXPECT_EQ(l[7], "  Anna Maria Lopez's NATAL PLANET ASPECTS TO");
    EXPECT_EQ(l[8], "  Bob Stone's NATAL PLANETS");
    EXPECT_EQ(l.last(), "");   // shown once, with its one closing empty line
    // Showing the page twice would leave another empty line here.
    EXPECT_NE(l[l.size() - 2], "");
}
