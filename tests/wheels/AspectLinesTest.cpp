// The wheel's aspect lines and the printed aspect grid, drawn on the
// recording surface (a symbol character is 1.0 x the font size wide and
// every text 1.25 x the size high).
#include "wheels/AspectLines.h"

#include "common/TestSupport.h"
#include "core/AngleMath.h"
#include "core/Config.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::RecordingSurface;
using platform::SurfaceOp;
using wheels::AspectLineInputs;

// The size and colour options get differing numbers, so an expected size or colour tells which
// option the drawing read. Changing a number here means changing the expectations in the tests
// below.
class WheelAspectLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        // Options 77 and 87 end up as the glyph sizes on screen and full page. 97 and 98 colour
        // the trine and the square on screen, 112 and 113 do so on a full page.
        core::Config().OptionValue[77] = 10;
        core::Config().OptionValue[87] = 8;
        core::Config().OptionValue[97] = 9;
        core::Config().OptionValue[98] = 12;
        core::Config().OptionValue[99] = 2;
        core::Config().OptionValue[112] = 1;
        core::Config().OptionValue[113] = 4;
        core::Config().OptionValue[114] = 5;
    }

    static pages::OrbTable Orbs(float each)
    {
        pages::OrbTable t{};
        t.fill(each);
        return t;
    }
};

TEST_F(WheelAspectLines, WindowsDecideTheCodeAsTheLinesShowThem)
{
    struct Case {
        const char* what;
        double separation;
        float orb;
        // With this flag a square or sextile reaches three degrees either way whatever the orb
        // says: at an orb of 8, 87 still counts and 86.9 does not. The flag also decides the
        // precision: 93.0000001 rounds to 93 as a single and passes an orb of 3, but fails when
        // compared as a double.
        bool threeDegree;
        bool sextiles;
        int code;
    } cases[] = {
        {"87 is a square with fixed orbs", 87, 8, true, false, 4},
        {"93 is a square with fixed orbs", 93, 8, true, false, 4},
        {"86.9 is nothing with fixed orbs", 86.9, 8, true, false, 1},
        {"177 is an opposition with fixed orbs", 177, 8, true, false, 6},
        {"180 is an opposition with fixed orbs", 180, 8, true, false, 6},
        {"63 is a sextile only while sextiles show", 63, 8, true, true, 3},
        {"63 is nothing while sextiles are hidden", 63, 8, true, false, 1},
        {"93.0000001 is a square in single precision", 93.0000001, 3, false, false, 4},
        {"93.0000001 is no square as it stands", 93.0000001, 3, true, false, 1},
        {"the opposition has no upper bound", 179.9, 2, false, false, 6},
        {"a wide quincunx beats a wide trine", 135, 16, false, false, 11},
        {"a conjunction is never drawn", 0.5, 8, false, true, 1},
        {"a semi-sextile is never drawn", 30, 8, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wheels::ClassifyWheelLine(10.0, 10.0 + c.separation, Orbs(c.orb), c.threeDegree, c.sextiles),
                  c.code);
        // The order of the two points and the way round the circle do not matter.
        EXPECT_EQ(wheels::ClassifyWheelLine(10.0 + c.separation, 10.0, Orbs(c.orb), c.threeDegree, c.sextiles),
                  c.code);
        // This pair lies across 0 degrees. For a separation of 87 the points are 5 and 278, which
        // differ by 273, and the classifier has to fold that back to 87.
        EXPECT_EQ(wheels::ClassifyWheelLine(5.0, 365.0 - c.separation, Orbs(c.orb), c.threeDegree, c.sextiles),
                  c.code);
    }
}

AspectLineInputs SunSquareMoon(bool dual)
{
    AspectLineInputs in;
    in.dual = dual;
    in.outerPlaced.fill(true);
    in.innerPlaced.fill(true);
    for (int p = 1; p <= 16; ++p) {
        // Spread the points so that no other pair aspects the Sun or Moon.
        in.outerLongitude[p] = 200 + p * 1.1;
        in.innerLongitude[p] = 200 + p * 1.1;
        // The attach angles differ from the longitudes on purpose: the longitudes decide whether
        // there is an aspect, the attach angles where its line ends.
        in.outerAttachAngle[p] = 7.0 * p;
        in.innerAttachAngle[p] = 7.0 * p;
    }
    in.outerLongitude[1] = 10;
    in.innerLongitude[10] = 100;
    in.outerLongitude[10] = dual ? 205 : 100;
    in.outerAttachAngle[1] = 30;
    in.innerAttachAngle[10] = 120;
    if (!dual)
        in.outerAttachAngle[10] = 120;
    in.orbs.fill(0.5f);
    in.orbs[3] = 3;   // square
    return in;
}

// Option 231 moves the outer end from radius 138 to 217, while the inner end stays at 138. With
// the option on, the line runs from (187.93, 104.97) to (-69, 115.63), so its midpoint is (59.46,
// 110.30) and the glyph's top left corner lands at (54.46, 116.55).
TEST_F(WheelAspectLines, ADualSquareRunsFromTheOuterPointToTheInnerOneWithItsGlyphCentred)
{
    for (int option231 : {0, 1}) {
        SCOPED_TRACE(option231);
        core::Config().OptionValue[231] = static_cast<float>(option231);
        RecordingSurface s;
        s.SetScale(-250, 250, 250, -250);
        wheels::DrawAspectLines(s, SunSquareMoon(true));
        const auto lines = s.OpsOf(SurfaceOp::Line);
        ASSERT_EQ(lines.size(), 1);
        const double r1 = option231 ? 217 : 138;
        const double f = 0.9675;
        EXPECT_NEAR(lines[0].x1, r1 * core::CosDeg(30), 1e-9);
        EXPECT_NEAR(lines[0].y1, f * r1 * core::SinDeg(30), 1e-9);
        EXPECT_NEAR(lines[0].x2, 138 * core::CosDeg(120), 1e-9);
        EXPECT_NEAR(lines[0].y2, f * 138 * core::SinDeg(120), 1e-9);
        EXPECT_EQ(lines[0].color, platform::PaletteColor(12));
        const auto texts = s.OpsOf(SurfaceOp::Text);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].text, QString(QChar(163)));
        EXPECT_EQ(texts[0].fontName, QStringLiteral("Kestro123"));
        EXPECT_DOUBLE_EQ(texts[0].fontSize, 10);
        // 10 units wide, 12.5 high: the glyph's centre is the line's midpoint.
        EXPECT_NEAR(texts[0].x1 + 5, (lines[0].x1 + lines[0].x2) / 2, 1e-9);
        EXPECT_NEAR(texts[0].y1 - 6.25, (lines[0].y1 + lines[0].y2) / 2, 1e-9);
    }
}

// In a single wheel the pair is met from both of its points, which gives two lines for one aspect.
TEST_F(WheelAspectLines, ASingleWheelDrawsEachPairTwiceAtRadius120OnPaperToo)
{
    AspectLineInputs in = SunSquareMoon(false);
    in.target = wheels::WheelTarget::FullPage;
    RecordingSurface s;
    wheels::DrawAspectLines(s, in);
    const auto lines = s.OpsOf(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 2);
    for (const auto& l : lines) {
        // Heights are scaled by 0.9475 on a full page, so y is divided by it before the radius is
        // measured.
        EXPECT_NEAR(std::hypot(l.x1, l.y1 / 0.9475), 120, 1e-9);
        EXPECT_NEAR(std::hypot(l.x2, l.y2 / 0.9475), 120, 1e-9);
        EXPECT_EQ(l.color, platform::PaletteColor(4));   // option 113 on paper
    }
    EXPECT_DOUBLE_EQ(s.OpsOf(SurfaceOp::Text)[0].fontSize, 8);
}

// One trine is drawn for each target: option 97 colours it on screen and option 112 on a full
// page. The half page takes palette colour 0, which none of the options set above holds.
TEST_F(WheelAspectLines, ColoursFollowTheTarget)
{
    struct Case {
        wheels::WheelTarget target;
        double colour;
    } cases[] = {{wheels::WheelTarget::Screen, 9}, {wheels::WheelTarget::HalfPage, 0},
                 {wheels::WheelTarget::FullPage, 1}};
    for (const Case& c : cases) {
        AspectLineInputs in = SunSquareMoon(true);
        in.innerLongitude[10] = 130;   // a trine now
        // The square's orb must shrink again. With point 10 at 130, point 16 at 217.6 is 87.6
        // away, and an orb of 3 would add a second line.
        in.orbs[3] = 0.5f;
        in.orbs[4] = 3;
        in.target = c.target;
        RecordingSurface s;
        wheels::DrawAspectLines(s, in);
        const auto lines = s.OpsOf(SurfaceOp::Line);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].color, platform::PaletteColor(c.colour)) << lines[0].x1 << " " << lines[0].x2;
    }
}

// The points moved to 100 degrees are all exact squares to the outer point 1, so only the rule
// that skips them can keep the count at one.
TEST_F(WheelAspectLines, NodesAnglesAndPointsLeftOutOfTheLayoutGetNoLines)
{
    AspectLineInputs in = SunSquareMoon(true);
    // The nodes, the Ascendant and the MC square the Sun from the inner ring.
    for (int p : {11, 12, 14, 15})
        in.innerLongitude[p] = 100;
    {
        RecordingSurface s;
        wheels::DrawAspectLines(s, in);
        EXPECT_EQ(s.OpsOf(SurfaceOp::Line).size(), 1);
    }
    // Point 13 takes part while it has a column, and loses its lines when the
    // layout left it out.
    in.innerLongitude[13] = 100;
    {
        RecordingSurface s;
        wheels::DrawAspectLines(s, in);
        EXPECT_EQ(s.OpsOf(SurfaceOp::Line).size(), 2);
    }
    // Both points keep their longitude of 100, so the two lines can go only because of these
    // flags.
    in.innerPlaced[13] = false;
    in.innerPlaced[10] = false;
    {
        RecordingSurface s;
        wheels::DrawAspectLines(s, in);
        EXPECT_EQ(s.OpsOf(SurfaceOp::Line).size(), 0);
    }
}

class WheelAspectGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        core::Config().OptionValue[179] = 10;
        core::Config().OptionValue[180] = 7;
        core::Config().OptionValue[188] = 17;
        core::Config().OptionValue[190] = 7;
        core::Config().OptionValue[189] = 17;
        // Options 181 to 187 get the colours 1 to 7, so a glyph's colour tells which of them it
        // came from.
        for (int k = 181; k <= 187; ++k)
            core::Config().OptionValue[k] = static_cast<float>(k - 180);
    }

    // A full page of the print: y up, half the scale height -313.859.
    static void PageScale(RecordingSurface& s) { s.SetScale(-300, 313.859, 300, -313.859); }

    // Within a ring the points are 1.7 to 25.5 degrees apart, so no pair comes near a conjunction
    // or a semi-sextile. Between the rings the pair nearest to an opposition is 179.6 apart, still
    // outside an orb of 0.01.
    static wheels::AspectGridInputs Spread()
    {
        wheels::AspectGridInputs in;
        for (int p = 1; p <= 16; ++p) {
            in.outerLongitude[p] = p * 1.7 + 300;   // nothing aspects with the tiny orbs below
            in.innerLongitude[p] = p * 1.7 + 100;
        }
        in.orbs.fill(0.01f);
        return in;
    }
};

// A row is 1.25 * 8.75 = 10.9375 high, so fifteen rows rise 164.0625 from the base line at
// -313.859 to about -149.797. A single grid is a triangle without a point paired with itself,
// hence 15 labels each way for 16 points.
TEST_F(WheelAspectGrid, ASingleGridStandsOnTheBaseLineAndRisesFifteenRows)
{
    RecordingSurface s;
    PageScale(s);
    wheels::PrintAspectGrid(s, Spread());
    double bottom = 1e9, top = -1e9;
    for (const auto& l : s.OpsOf(SurfaceOp::Line)) {
        bottom = std::min({bottom, l.y1, l.y2});
        top = std::max({top, l.y1, l.y2});
    }
    EXPECT_NEAR(bottom, -313.859, 1e-9);
    EXPECT_NEAR(top, -149.797, 1e-3);
    // Right edge: 300 - 10 - 7; 15 column labels and 15 row labels, no cells.
    double right = -1e9;
    for (const auto& l : s.OpsOf(SurfaceOp::Line))
        right = std::max({right, l.x1, l.x2});
    EXPECT_NEAR(right, 283, 1e-9);
    EXPECT_EQ(s.OpsOf(SurfaceOp::Text).size(), 30);
}

// Several windows can hold one separation, and the aspect tested later wins. The semi-sextile
// window of 30 plus or minus 40 holds both 0.5 and 51.43, yet the results are the conjunction and
// the septile. The septile's orb is 0, so it matches only because the separation is rounded to
// single precision, which hides the error of adding 100 and taking it off again.
TEST_F(WheelAspectGrid, TheConjunctionIsTestedLastAndTheOppositionHasNoUpperBound)
{
    struct Case {
        const char* what;
        double separation;
        int orbElement;
        float orb;
        int code;
    } cases[] = {
        {"0.5 with a conjunction orb of 8 and a wide semi-sextile", 0.5, 1, 8, 2},
        {"178 with an opposition orb of 3", 178, 5, 3, 6},
        {"the septile at 360/7 as a single", 360.0 / 7.0, 16, 0, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages::OrbTable orbs{};
        orbs[7] = 40;   // a semi-sextile window wide enough to hold 0.5
        orbs[static_cast<size_t>(c.orbElement)] = c.orb;
        EXPECT_EQ(wheels::ClassifyWheelGridPair(100, 100 + c.separation, orbs), c.code);
    }
}

TEST_F(WheelAspectGrid, ADualGridComparesChartOneColumnsWithChartTwoRows)
{
    wheels::AspectGridInputs in = Spread();
    in.dual = true;
    in.chart1Title = QStringLiteral("José - natal");
    // Only the row's point 1 moves onto the column's point 1. The next column's point is 1.7
    // degrees away, outside the orb of 1, so exactly one cell is filled.
    in.innerLongitude[1] = in.outerLongitude[1];   // Sun on Sun
    in.orbs[1] = 1;
    RecordingSurface s;
    PageScale(s);
    wheels::PrintAspectGrid(s, in);
    QList<SurfaceOp> conj;
    bool titled = false;
    for (const auto& t : s.OpsOf(SurfaceOp::Text)) {
        if (t.text == QString(QChar(161)))
            conj << t;
        if (t.text == QStringLiteral("José - natal: ")) {
            titled = true;
            EXPECT_NE(t.fontName, QStringLiteral("Kestro123"));   // a name is text, not glyph codes
        }
    }
    EXPECT_TRUE(titled);
    ASSERT_EQ(conj.size(), 1);
    EXPECT_EQ(conj[0].color, platform::PaletteColor(1));   // option 181
    // Column 1, row 1: the glyph centred in its cell, x = L + (8.75 - 7) / 2,
    // y = Bt + 1.25 * 8.75 - 8.75 / 4.
    const double R = 300 - 10 - 7;
    const double L = R - 16 * 8.75;
    EXPECT_NEAR(conj[0].x1, L + (8.75 - 7.0) / 2, 1e-9);
    EXPECT_NEAR(conj[0].y1, -313.859 + 1.25 * 8.75 - 8.75 / 4, 1e-9);
    // Sixteen columns and sixteen rows need 17 lines each way.
    EXPECT_EQ(s.OpsOf(SurfaceOp::Line).size(), 34);
}

// The letter B is counted twice because point 13 labels both a column and a row. At option value 2
// the grid writes no text at all.
TEST_F(WheelAspectGrid, PointThirteenIsLabelledByOptionFifteen)
{
    struct Case {
        float option15;
        int labels;
        bool hasB;
    } cases[] = {{0, 30, false}, {1, 30, true}, {2, 0, false}};
    for (const Case& c : cases) {
        core::Config().OptionValue[15] = c.option15;
        RecordingSurface s;
        PageScale(s);
        wheels::PrintAspectGrid(s, Spread());
        int b = 0;
        for (const auto& t : s.OpsOf(SurfaceOp::Text))
            b += t.text == QStringLiteral("B");
        EXPECT_EQ(s.OpsOf(SurfaceOp::Text).size(), c.labels) << c.option15;
        EXPECT_EQ(b, c.hasB ? 2 : 0) << c.option15;
    }
}

} // namespace

// In a single grid the outer flag alone takes the point out. A dual grid has 16 * 16 = 256 cells,
// and with the point unknown in both charts 15 * 15 = 225 are left.
TEST_F(WheelAspectGrid, APointTheEphemerisCouldNotGiveTakesNoCell)
{
    // Every point on the Sun: each pair is a conjunction, but an unknown
    // Chiron (left at 0 by the ephemeris) is in none of them.
    struct Case { bool dual; bool outerChiron; bool innerChiron; int cells; };
    const Case cases[] = {
        {false, true, true, 120},    // 16 points, 120 pairs
        {false, false, true, 105},   // Chiron's 15 pairs go
        {true, true, true, 256},
        {true, false, true, 240},    // its column goes
        {true, true, false, 240},    // its row goes
        {true, false, false, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dual << c.outerChiron << c.innerChiron);
        wheels::AspectGridInputs in = Spread();
        in.dual = c.dual;
        // Point 16 is put at 100 like the others, so it would be in conjunction with them all, and
        // only the known flags can empty its cells.
        for (int p = 1; p <= 16; ++p)
            in.outerLongitude[p] = in.innerLongitude[p] = 100;
        in.orbs[1] = 1;
        in.outerKnown[16] = c.outerChiron;
        in.innerKnown[16] = c.innerChiron;
        RecordingSurface s;
        PageScale(s);
        wheels::PrintAspectGrid(s, in);
        int conjunctions = 0;
        for (const auto& t : s.OpsOf(SurfaceOp::Text))
            conjunctions += t.text == QString(QChar(161));
        EXPECT_EQ(conjunctions, c.cells);
    }
}
