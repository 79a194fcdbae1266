// The natal aspect grid: cells, legend, the aspect list and the shared
// table of the aspects found.
#include "pages/PagesTestSupport.h"

#include "AspectTestTables.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "pages/AspectGrid.h"
#include "pages/DataMenu.h"
#include "pages/DataPage.h"
#include "pages/PageState.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

using namespace pages;
using pages_test::PagesTest;

namespace {

// Joins the lines so that a failed comparison prints readable text, line under line.
std::string J(const QStringList& lines)
{
    return lines.join("\n").toStdString();
}

// Grid positions 3 to 16 placed clear of every aspect window used below
// (conjunction orbs up to 13, semi-quintile and nonagen orbs up to 2)
// with the Sun at 0 and the Moon at 12.9999 or 38.
const double kQuiet[14] = {58.716,  85.667,  108.456, 133.184, 151.58,  165.747, 195.923,
                           217.411, 241.708, 272.963, 287.448, 301.489, 316.373, 345.117};

const QString kTitle = QString(22, ' ') + "NATAL PLANET ASPECTS TO NATAL PLANETS";
// List() searches for this exact line to find where the aspect list starts, so it has to match the
// page to the last blank.
const QString kListHeader = "  Planet     Planet    Separation   Degrees from exact";
const QStringList kLegend = {
    "    0  = conjunction    60 = sextile          90 = square         120 = trine",
    "  180  = opposition      P = parallel         CP = contra-parallel",
    "",
    "   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx",
    "   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile",
    "  144  = bi-quintile    51 = septile",
};

// The fixture puts sixteen points into the core state in grid order, and a test then moves the few
// it needs. ShowGrid() runs the menu service and reads the page file back, and Row(), Cell() and
// List() pick their parts out of that page. The orbs come from NATAL.ORB, so a test that needs a
// wider window writes that file before it shows the grid.
class GridTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        RegisterPositionAndAspectPages();
        pages_test::FillTestNameTables();
        SetAnnaMariaLopez();
        core::CoreState& s = core::State();
        SetGrid(1, 0);
        // 38 is exactly 2 degrees from both 36 and 40, so the Moon forms no aspect with the Sun
        // until a test widens one of those orbs.
        SetGrid(2, 38);
        for (int g = 3; g <= 16; ++g)
            SetGrid(g, kQuiet[g - 3]);
        // The values run from 1.71 to 27.21, all northern and 1.7 apart, so a parallel orb of 1
        // reaches no neighbouring pair.
        for (int g = 1; g <= 16; ++g)
            s.NatalDeclination[PointOfGridPosition(g)] = 1.7 * g + 0.01;   // no two alike
        // A pair in the braces is an orb's place in the file and its value. The code under which
        // an aspect is recorded is one higher: the conjunction has orb 1 and code 2, the nonagen
        // orb 12 and code 13.
        pages_test::WriteOrbFileExcept("NATAL.ORB", {});
    }

    // The state arrays are indexed by point number, not by place in the grid, so each write goes
    // through PointOfGridPosition().
    static void SetGrid(int position, double longitude)
    {
        core::State().NatalLongitude[PointOfGridPosition(position)] = longitude;
    }
    static void SetGridDecl(int position, double declination)
    {
        core::State().NatalDeclination[PointOfGridPosition(position)] = declination;
    }

    QStringList ShowGrid()
    {
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. If the page
        // file is missing the result is an empty list, and Row() and Cell() then give empty
        // strings.
        EXPECT_TRUE(platform::CallService("Kestrune.mnuDataNatalAspects_Click"));
        const auto lines = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
        return lines ? *lines : QStringList();
    }

    // Row of grid position i on the shown page (title at 4, header at 6).
    static QString Row(const QStringList& page, int i) { return page.value(6 + i); }
    // The cell of row i, column j.
    static QString Cell(const QStringList& page, int i, int j) { return Row(page, i).mid(7 + 5 * (16 - j), 5); }
    // The lines of the aspect list, from its header on.
    static QStringList List(const QStringList& page)
    {
        const qsizetype at = page.indexOf(kListHeader);
        return at < 0 ? QStringList() : page.mid(at);
    }
};

TEST_F(GridTest, ChartWithoutAspectsShowsOnlyDashesAndTheDiagonal)
{
    // Just under 13 degrees from the Sun. The default orb leaves this pair out; with a conjunction
    // orb of 13 the same pair counts, as a later test shows.
    SetGrid(2, 12.9999);
    const QStringList page = ShowGrid();
    ASSERT_EQ(page.size(), 35);
    EXPECT_EQ(page[3], "");
    EXPECT_EQ(page[4], kTitle);
    EXPECT_EQ(page[5], "");
    EXPECT_EQ(page[6],
              "        Chi  MC  Asc  P.F  S.N  N.N  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");
    const QStringList labels = {"  Sun  ", "  Moo  ", "  Mer  ", "  Ven  ", "  Mar  ", "  Jup  ",
                                "  Sat  ", "  Ura  ", "  Nep  ", "  Plu  ", "  N.N  ", "  S.N  ",
                                "  P.F  ", "  Asc  ", "  MC   ", "  Chi  "};
    // The columns run from right to left: column 1 starts at 7 + 5 * 15 = 82 and column 16 at 7. A
    // label of 7 characters and sixteen cells of 5 make 87.
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(Row(page, i).toStdString());
        EXPECT_EQ(Row(page, i).size(), 87);
        EXPECT_EQ(Row(page, i).left(7), labels[i - 1]);
        for (int j = 1; j <= 16; ++j)
            EXPECT_EQ(Cell(page, i, j), j == i ? "***  " : "---  ") << j;
    }
    EXPECT_EQ(page[23], "");
    EXPECT_EQ(J(page.mid(24, 6)), J(kLegend));
    EXPECT_EQ(J(page.mid(30)), J({"", "", kListHeader, "", ""}));
    // The table is asked for each code, since a dash in the cell does not prove that nothing was
    // recorded.
    for (int c = 0; c < kGridCodes; ++c)
        EXPECT_EQ(NatalAspectGridEntry(c, 1, 2), 0);
}

TEST_F(GridTest, OverlappingMinorWindowsGiveTheNonagen)
{
    // 38 - 36 = 2 and 40 - 38 = 2, so both orbs just reach the pair; the limit itself counts as
    // inside. The cell and the list take 40, and the other code stays empty.
    pages_test::WriteOrbFileExcept("NATAL.ORB", {{11, 2}, {12, 2}});
    const QStringList page = ShowGrid();
    EXPECT_EQ(Row(page, 1).toStdString(),
              "  Sun  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---  ---   40  ***  ");
    EXPECT_EQ(J(List(page)), J(QStringList({kListHeader, "  Sun        Moon        38d 00m          2d 00m", "", ""})));
    EXPECT_EQ(NatalAspectGridEntry(13, 1, 2), 1);
    EXPECT_EQ(NatalAspectGridEntry(13, 2, 1), 1);   // either order reads the same entry
    EXPECT_EQ(NatalAspectGridEntry(12, 1, 2), 0);
    // In the buffers the list is one line.
    const QStringList& buffer = Page().PageLines;
    // The header and its rows are one buffer entry with CR LF inside. In the file that entry
    // becomes three lines (header, row, empty line), so 34 entries give 36 lines.
    ASSERT_EQ(buffer.size(), 34);
    EXPECT_EQ(buffer[32].toStdString(),
              (kListHeader + "\r\n  Sun        Moon        38d 00m          2d 00m\r\n").toStdString());
}

TEST_F(GridTest, ConjunctionIsTestedLastAndItsMinutesAreNotCarried)
{
    SetGrid(2, 12.9999);
    pages_test::WriteOrbFileExcept("NATAL.ORB", {{1, 13}});
    const QStringList page = ShowGrid();
    EXPECT_EQ(Cell(page, 1, 2), "  0  ");
    // 0.9999 * 60 = 59.994 rounds to 60 and stays "12d 60m" instead of becoming 13d 00m. Both
    // columns agree because the exact angle of a conjunction is 0.
    EXPECT_EQ(J(List(page)), J(QStringList({kListHeader, "  Sun        Moon        12d 60m         12d 60m", "", ""})));
    EXPECT_EQ(NatalAspectGridEntry(2, 1, 2), 1);
}

TEST_F(GridTest, SouthNodeRowIsLeftOutOfTheList)
{
    // Position 13 stays at 287.448, only 0.052 degrees from Asc and the South Node. The default
    // orbs must be too narrow for that, or extra rows would appear in the list.
    SetGrid(2, 12.9999);
    SetGrid(10, 90.0);    // Pluto square the Sun
    SetGrid(14, 287.5);   // Asc
    SetGrid(12, 287.5);   // South Node conjunct Asc
    SetGrid(11, 107.5);   // North Node opposite both
    const QStringList page = ShowGrid();
    EXPECT_EQ(Cell(page, 1, 10), " 90  ");
    EXPECT_EQ(Cell(page, 11, 12), "180  ");
    EXPECT_EQ(Cell(page, 11, 14), "180  ");
    EXPECT_EQ(Cell(page, 12, 14), "  0  ");
    // No row starts with the South Node, so its conjunction with Asc is missing here although the
    // grid shows it. As the second planet it is still listed, under the North Node. Asc precedes
    // it there, which is the left-to-right order of the printed columns.
    EXPECT_EQ(J(List(page)), J(QStringList({kListHeader,
                                       "  Sun        Pluto       90d 00m          0d 00m",
                                       "  N_Node     Asc        180d 00m          0d 00m",
                                       "  N_Node     S_Node     180d 00m          0d 00m", "", ""})));
    EXPECT_EQ(NatalAspectGridEntry(2, 12, 14), 1);   // recorded all the same
    EXPECT_EQ(NatalAspectGridEntry(6, 11, 12), 1);
    EXPECT_EQ(NatalAspectGridEntry(4, 1, 10), 1);
}

TEST_F(GridTest, ParallelsCountZeroDeclinationWithTheNorthernOnes)
{
    struct Case {
        double orb;
        int i, j;
        const char* cell;
    };
    // The orb applies to the difference in size without the sign: 0.75 and -0.75 differ by 0 and
    // pass even at orb 0, while 0.75 and 0 fail at orb 0 and pass at orb 1. The signs then choose
    // between P and CP.
    const Case cases[] = {
        {0, 2, 1, " P   "},   // 0 and 0
        {0, 4, 3, " CP  "},   // 0.75 and -0.75
        {0, 3, 1, "---  "},   // 0.75 and 0 with orb 0
        {1, 3, 1, " P   "},   // 0.75 and 0
        {1, 4, 1, " CP  "},   // -0.75 and 0
        {1, 4, 2, " CP  "},
        {1, 5, 1, "---  "},   // far apart
    };
    // Position 5 is not touched and keeps 8.51 from SetUp(), which makes it the pair that is far
    // apart.
    SetGridDecl(1, 0);
    SetGridDecl(2, 0);
    SetGridDecl(3, 0.75);
    SetGridDecl(4, -0.75);
    for (const Case& c : cases) {
        // Row 3, column 1 changes with the orb alone, so the file has to be read again at each
        // showing.
        pages_test::WriteOrbFileExcept("NATAL.ORB", {{6, c.orb}});
        const QStringList page = ShowGrid();
        EXPECT_EQ(Cell(page, c.i, c.j), c.cell) << "orb " << c.orb << " row " << c.i << " column " << c.j;
        // Parallels are not recorded.
        EXPECT_EQ(NatalAspectGridEntry(7, c.j, c.i), 0);
    }
}

TEST_F(GridTest, PointThirteenFollowsOptionFifteen)
{
    pages_test::FillTestNameTables(1);
    QStringList page = ShowGrid();
    EXPECT_EQ(page[6], "        Chi  MC  Asc  BML  S.N  N.N  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");
    EXPECT_EQ(Row(page, 13).left(7), "  BML  ");

    // Any other value makes point 13 the apogee, as the positions and the
    // name tables call it: the header and row 13 name it "BML" too.
    for (int option15 : {2, -1, 7}) {
        SCOPED_TRACE(option15);
        pages_test::FillTestNameTables(option15);
        // If the name table itself disagrees, the page checks below would mean nothing, so the
        // test stops here.
        ASSERT_EQ(core::State().PointName[13], "BML");
        page = ShowGrid();
        EXPECT_EQ(page[6], "        Chi  MC  Asc  BML  S.N  N.N  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");
        EXPECT_EQ(Row(page, 12).left(7), "  S.N  ");
        EXPECT_EQ(Row(page, 13).size(), 87);
        EXPECT_EQ(Row(page, 13).left(7), "  BML  ");
        EXPECT_EQ(Cell(page, 13, 13), "***  ");
        EXPECT_EQ(Row(page, 14).left(7), "  Asc  ");
        for (const QString& line : List(page))
            EXPECT_FALSE(line.contains("PART") || line.contains("P.F")) << line.toStdString();
    }
}

TEST_F(GridTest, FirstPageOfAChartRequestShowsPositionsAndGrid)
{
    // The steps the chart request takes by name.
    core::CoreState& s = core::State();
    for (int k = 1; k <= 12; ++k)
        s.NatalCusps[k] = 30.0 * (k - 1) + 0.5;
    ASSERT_TRUE(platform::CallService("BeginNatalDataPage"));
    ASSERT_TRUE(platform::CallService("ListNatalPositions"));
    // This test does not go through the menu item that ShowGrid() calls, so it fills the working
    // arrays itself before the grid is listed.
    s.WorkLongitude = s.NatalLongitude;
    s.WorkDeclination = s.NatalDeclination;
    ASSERT_TRUE(platform::CallService("ListNatalAspectGrid"));
    ASSERT_TRUE(platform::CallService("ShowDataPage"));
    const auto page = platform::ReadTextLines(folder->file("REPORTS/LASTPAGE.TXT"));
    ASSERT_TRUE(page);
    EXPECT_EQ((*page)[4], "  HOUSE CUSPS - Placidus");
    EXPECT_EQ((*page)[25], QString(51, ' ') + "Decl.   Solstice Pt");
    EXPECT_EQ((*page)[27], kTitle);
    // Shown alone, the grid page has 35 lines with its title at index 4. Here the title is at 27,
    // which is 23 further down, and 35 + 23 = 58. This holds only while no aspect is listed.
    EXPECT_EQ(page->size(), 27 - 1 + 34 - 3 + 1);
}

} // namespace
