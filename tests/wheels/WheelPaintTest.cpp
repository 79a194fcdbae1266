// The wheel's paint on a recording surface: frames, house numbers, house
// sizes, glyph steps, headers and the printed page's coordinate system.
// The recording measures a character as 0.5 x its size wide (1.0 x for
// symbol codes from 128) and 1.25 x its size high.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "core/NameTables.h"
#include "platform/Glyphs.h"
#include "platform/RecordingSurface.h"
#include "platform/Surface.h"
#include "wheels/WheelPaint.h"
#include "wheels/WheelState.h"

#include <QFile>
#include <QList>
#include <array>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::PaletteColor;
using platform::RecordingSurface;
using platform::SurfaceOp;

// Paints the wheel onto a recording surface and checks the drawing operations it leaves, so no
// pixel is compared. The fixture fills the shared option array and wheel state, a test changes
// what it needs there, Paint runs wheels::PaintWheel for one target, and the helpers pick
// operations out of the recorded list by kind or by text. Configuration and wheel state are
// program-wide, so changes must be made before Paint is called. Recorded operations stand in paint
// order, and many checks index into that order. The last test calls the scale function directly
// and needs no fixture.
class WheelPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole array is zeroed first, so an option not listed here counts as 0. Many of the
        // listed values differ from one another, so that an expected colour or size points back to
        // one option: palette colour 5 on the printed circles matches option 115, 6 on the printed
        // spokes option 116.
        auto& o = core::Config().OptionValue;
        o.fill(0);
        o[68] = 8;      // header size
        o[69] = 8;      // house numbers
        o[72] = 12;     // point glyphs
        o[78] = 9;
        o[79] = 8;
        o[82] = 12;
        o[88] = 1;      // header colour
        o[100] = 7;     // background
        o[101] = 2;     // circles
        o[102] = 8;     // spokes
        o[103] = 4;
        o[115] = 5;
        o[116] = 6;
        o[175] = 10;
        o[176] = 9;
        o[177] = 30;
        o[191] = 8;
        o[243] = 20;
        o[244] = 20;
        // Half the width of the screen's coordinate system. The left edge is therefore x = -225,
        // and the screen header expected at -215 stands 10 units inside it.
        core::Config().WheelScaleHalf = 225;
        core::Config().ChartStyle = 0;
        wheels::WheelState& w = wheels::Wheel();
        // Elements run from 1 to 12 and element 0 stays unused. The cusps are 30, 60 and so on up
        // to 360, evenly spaced, which makes the European and American frames comparable.
        for (int k = 1; k <= 12; ++k)
            w.WheelCusps[size_t(k)] = 30.0 * k;
        // The leading empty string fills index 0, so that header line n is element n, for n from 1
        // to 7.
        w.WheelHeader1 = QStringList{"", "Ann Example - natal", "12 May 1959", "10.43 A.M. (6)", "87w39", "41n51",
                                     "02h 11m 13s", "Placidus"};
    }

    static QList<SurfaceOp> Paint(wheels::WheelTarget target, QSizeF size = QSizeF(1000, 1000))
    {
        // A new surface for each call, so the returned list holds the operations of this one
        // paint. What the paint writes into the wheel state outlasts the call.
        RecordingSurface s(size);
        wheels::PaintWheel(s, target);
        return s.ops;
    }
    static QList<SurfaceOp> Of(const QList<SurfaceOp>& ops, SurfaceOp::Kind kind)
    {
        // Copies the matches in paint order, which lets callers say "the second line" or "the
        // fifth circle" by index.
        QList<SurfaceOp> out;
        for (const SurfaceOp& op : ops)
            if (op.kind == kind)
                out.append(op);
        return out;
    }
    static const SurfaceOp* TextOp(const QList<SurfaceOp>& ops, const QString& text)
    {
        // The first match in paint order wins and a missing text gives null. The pointer refers
        // into the list passed in, so it is valid only while that list lives and is unchanged.
        for (const SurfaceOp& op : ops)
            if (op.kind == SurfaceOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // Spoke angles (from the outer end, y undone by the factor), sorted.
    static std::vector<double> SpokeAngles(const QList<SurfaceOp>& lines, double factor)
    {
        std::vector<double> a;
        for (const SurfaceOp& l : lines) {
            // Dividing y by the factor turns the flattened ellipse back into a circle, and only
            // then does atan2 give the spoke's true angle.
            double deg = std::atan2(l.y2 / factor, l.x2) * 180 / M_PI;
            // atan2 answers from -180 to 180, so negative angles are moved up by 360. The small
            // tolerance keeps a spoke at 0 whose y is a rounding error below zero from becoming
            // 360 and sorting last.
            if (deg < -1e-6)
                deg += 360;
            // Rounded to a thousandth of a degree, so that two frames worked out by different
            // arithmetic can be compared as whole vectors with ==.
            a.push_back(std::round(deg * 1000) / 1000);
        }
        std::sort(a.begin(), a.end());
        return a;
    }

    testing_support::TempProgramFolder folder;
};

TEST_F(WheelPaint, SingleFrameSpokesAndCircles)
{
    const QList<SurfaceOp> ops = Paint(wheels::WheelTarget::Screen);
    ASSERT_FALSE(ops.isEmpty());
    EXPECT_EQ(ops.first().kind, SurfaceOp::Clear);
    EXPECT_EQ(ops.first().color, PaletteColor(7));

    const QList<SurfaceOp> lines = Of(ops, SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 12);
    // The spokes begin at 0 degrees, so index 1 is the one at 30. Its inner end is 120 * cos 30 =
    // 103.923 and 120 * sin 30 * 0.9825 = 58.950; the outer end takes 217 in place of 120. The
    // factor 0.9825 flattens y alone.
    const SurfaceOp& at30 = lines[1];
    EXPECT_NEAR(at30.x1, 103.923, 1e-3);
    EXPECT_NEAR(at30.y1, 58.950, 1e-3);
    EXPECT_NEAR(at30.x2, 187.928, 1e-3);
    EXPECT_NEAR(at30.y2, 106.601, 1e-3);
    for (const SurfaceOp& l : lines)
        EXPECT_EQ(l.color, PaletteColor(8));
    const QList<SurfaceOp> circles = Of(ops, SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 2);
    // The radii are recorded unflattened, as 217 and 120, although the ends of the spokes carry
    // the factor in y.
    EXPECT_EQ(circles[0].radius, 217);
    EXPECT_EQ(circles[1].radius, 120);
    EXPECT_EQ(circles[0].color, PaletteColor(2));
    // A single wheel draws no house numbers.
    EXPECT_EQ(TextOp(ops, "9"), nullptr);
}

TEST_F(WheelPaint, EuropeanFrameFollowsTheHousesWithTheAscendantOnTheLeft)
{
    // Taken while ChartStyle is still 0, as the reference for the European paint below.
    const std::vector<double> american = SpokeAngles(Of(Paint(wheels::WheelTarget::Screen), SurfaceOp::Line), 0.9825);
    core::Config().ChartStyle = 1;
    // Cusps exactly 30 degrees apart: the same spokes as the American frame.
    EXPECT_EQ(SpokeAngles(Of(Paint(wheels::WheelTarget::Screen), SurfaceOp::Line), 0.9825), american);

    // Unequal houses: the Ascendant (element 4) at 180, house 2 at 180 + 40,
    // house 12 (element 3) at 180 - 25 and one crossing 0 Aries.
    wheels::WheelState& w = wheels::Wheel();
    // Elements 0 and 13 are padding. Element 4, the Ascendant, is at longitude 350 and element 5,
    // house 2, at 30, so the step between them crosses 0 Aries and comes out right only if 360 is
    // added.
    w.WheelCusps = {0, 275, 305, 335, 350, 30, 60, 95, 125, 155, 170, 210, 240, 0};
    const QList<SurfaceOp> lines = Of(Paint(wheels::WheelTarget::Screen), SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 12);
    // The European spokes are painted in house order from house 1, so index 0 is the Ascendant:
    // angle 180 puts its outer end at x = -217 and y = 0. Index 1 is house 2 and index 11 is house
    // 12.
    EXPECT_NEAR(lines[0].x2, -217, 1e-9);
    EXPECT_NEAR(lines[0].y2, 0, 1e-6);
    const std::vector<double> first = SpokeAngles(lines.mid(1, 1), 0.9825);
    EXPECT_NEAR(first[0], 220, 1e-3);   // house 2: 30 - 350 + 360 = 40 past the Ascendant
    const std::vector<double> last = SpokeAngles(lines.mid(11, 1), 0.9825);
    EXPECT_NEAR(last[0], 165, 1e-3);    // house 12: 335 - 350 + 360 = 345, 180 + 345 - 360
    // With y unflattened, the inner end of a spoke lies on the circle of radius 120 whatever its
    // angle.
    for (const SurfaceOp& l : lines)
        EXPECT_NEAR(std::hypot(l.x1, l.y1 / 0.9825), 120, 1e-9);
}

TEST_F(WheelPaint, DualFrameHasPiesCirclesAndAHubInTheBackgroundColour)
{
    // The dual flag and the chart count are separate fields, and the dual tests set both.
    wheels::Wheel().WheelDual = 1;
    wheels::Wheel().WheelChartCount = 2;
    core::Config().ChartStyle = 1;   // a dual frame is always American
    for (auto target : {wheels::WheelTarget::Screen, wheels::WheelTarget::HalfPage}) {
        const bool half = target == wheels::WheelTarget::HalfPage;
        const QList<SurfaceOp> ops = Paint(target);
        // The half page has its own background, palette 15, where the screen takes option 100. Its
        // spokes are palette 0 instead of option 102, while the circles keep option 101 on both
        // targets.
        EXPECT_EQ(ops.first().color, half ? PaletteColor(15) : PaletteColor(7));
        const QList<SurfaceOp> pies = Of(ops, SurfaceOp::Pie);
        ASSERT_EQ(pies.size(), 12);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(pies[k].radius, 217);
            EXPECT_EQ(pies[k].startDeg, 30.0 * k);
            EXPECT_EQ(pies[k].endDeg, 30.0 * (k + 1));
            EXPECT_EQ(pies[k].color, half ? PaletteColor(0) : PaletteColor(8));
            EXPECT_FALSE(pies[k].filled);
        }
        // The dual frame's spokes are the straight edges of the twelve pies, so no separate line
        // may be drawn.
        EXPECT_TRUE(Of(ops, SurfaceOp::Line).isEmpty());
        const QList<SurfaceOp> circles = Of(ops, SurfaceOp::Circle);
        // Four circles of the frame followed by two for the hub, in that order. The pies' edges
        // meet at the centre, and the filled hub of radius 40 covers them there.
        ASSERT_EQ(circles.size(), 6);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(circles[i].radius, (std::array{217, 138, 62, 40})[size_t(i)]);
            EXPECT_EQ(circles[i].color, PaletteColor(2));
            EXPECT_FALSE(circles[i].filled);
        }
        // The hub: filled with the background, edged in the text colour,
        // then its circle again in the circles' colour.
        EXPECT_TRUE(circles[4].filled);
        EXPECT_EQ(circles[4].radius, 40);
        EXPECT_EQ(circles[4].fillColor, half ? PaletteColor(15) : PaletteColor(7));
        EXPECT_EQ(circles[4].color, PaletteColor(0));
        EXPECT_FALSE(circles[5].filled);
        EXPECT_EQ(circles[5].color, PaletteColor(2));
    }
}

TEST_F(WheelPaint, HouseNumbersStandAtTheirSpotsOfTheDualWheel)
{
    wheels::Wheel().WheelDual = 1;
    wheels::Wheel().WheelChartCount = 2;
    const QList<SurfaceOp> texts = Of(Paint(wheels::WheelTarget::Screen), SurfaceOp::Text);
    // Nine single digits and three numbers of two digits make 15 operations. They are painted
    // ahead of the other texts, which is why the check can start at index 0 and asks for at least
    // 15.
    ASSERT_GE(texts.size(), 15);
    struct Spot { const char* text; double x, y; };
    // Digits are separate texts, so 10 is a "1" at x = -20 and a "0" 8 units further right. y
    // grows upwards: house 1 begins just below the horizontal on the left, house 4 is at the
    // bottom, house 7 on the right and house 10 at the top.
    const Spot spots[] = {{"1", -52, -6}, {"2", -40, -30}, {"3", -16, -44}, {"4", 10, -44}, {"5", 32, -30},
                          {"6", 46, -6}, {"7", 46, 18}, {"8", 32, 40}, {"9", 10, 52}, {"1", -20, 52},
                          {"0", -12, 52}, {"1", -44, 40}, {"1", -36, 40}, {"1", -56, 18}, {"2", -48, 18}};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(texts[i].text, QString::fromLatin1(spots[i].text)) << i;
        EXPECT_EQ(texts[i].x1, spots[i].x) << i;
        EXPECT_EQ(texts[i].y1, spots[i].y) << i;
        EXPECT_EQ(texts[i].fontName, wheels::WheelSymbolFont());
        EXPECT_EQ(texts[i].fontSize, 8);
        EXPECT_EQ(texts[i].color, PaletteColor(0));
    }
}

TEST_F(WheelPaint, HouseSizesByCuspElement)
{
    struct Case {
        const char* what;
        std::array<double, 14> cusps;
        std::array<double, 13> sizes;
    };
    // The size of element k runs from its cusp to that of k + 1, and element 12 closes back to
    // element 1. In the first case element 12 gives 350 - 300 = 50. In the second, 0 - 82.5 + 360
    // = 277.5 must be reported as 7.5. In the third, two equal cusps give 0 and not 360.
    const Case cases[] = {
        {"a cusp order crossing 0 Aries", {0, 350, 0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 0},
         {0, 10, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 50}},
        {"pseudo-cusps 7.5 apart", {0, 0, 7.5, 15, 22.5, 30, 37.5, 45, 52.5, 60, 67.5, 75, 82.5, 0},
         {0, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5, 7.5}},
        {"two equal cusps", {0, 10, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 0},
         {0, 0, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 60}},
    };
    for (const Case& c : cases) {
        wheels::Wheel().WheelCusps = c.cusps;
        // Called without a paint: it copies the cusps to DrawCusps and measures DrawHouseSize from
        // them, so WheelCusps has to be set first.
        wheels::MeasureHouseSizes();
        for (int k = 1; k <= 12; ++k) {
            EXPECT_EQ(wheels::Wheel().DrawCusps[size_t(k)], c.cusps[size_t(k)]) << c.what << " " << k;
            EXPECT_DOUBLE_EQ(wheels::Wheel().DrawHouseSize[size_t(k)], c.sizes[size_t(k)]) << c.what << " " << k;
        }
    }
}

TEST_F(WheelPaint, GlyphStepsFromTheGlyphFontOnScreenAndOnPaper)
{
    auto& o = core::Config().OptionValue;
    // Options 60 to 63 are added to the measured steps on the screen and 64 to 67 on paper, in the
    // order glyph x, digit x, glyph y, digit y.
    o[60] = 1.4f;   // 12 + 1.4 -> 13
    o[61] = 0.5f;   // 6 + 0.5 -> 6 (a half to the even one)
    o[62] = 2;      // 15 + 2
    o[63] = 3;
    o[64] = 4;
    o[65] = 5;
    o[66] = 6;
    o[67] = 7;
    // Set before the screen paint too, which still has to measure 12. This shows that the screen's
    // glyph size does not come from option 82, whereas the page's 10 does.
    o[82] = 10;
    Paint(wheels::WheelTarget::Screen);
    // A reference to the shared state, so after the second paint the same name shows the page's
    // steps.
    const wheels::WheelState& w = wheels::Wheel();
    EXPECT_EQ(w.GlyphStepX, 13);
    EXPECT_EQ(w.DigitStepX, 6);
    EXPECT_EQ(w.GlyphStepY, 17);
    EXPECT_EQ(w.DigitStepY, 18);
    Paint(wheels::WheelTarget::FullPage);
    EXPECT_EQ(w.GlyphStepX, 14);     // 10 + 4
    EXPECT_EQ(w.DigitStepX, 10);     // 5 + 5
    EXPECT_EQ(w.GlyphStepY, 18);     // 12.5 + 6, a half to the even one
    EXPECT_EQ(w.DigitStepY, 20);     // 12.5 + 7
}

TEST_F(WheelPaint, HeadersAtTheTopLeftAndEightLinesAboveTheBottom)
{
    wheels::Wheel().WheelHeader2 = QStringList{"", "Diurnal data", "29 Feb 2000", "", "", "", "Inner = transits", ""};
    const QList<SurfaceOp> ops = Paint(wheels::WheelTarget::Screen);
    const SurfaceOp* first = TextOp(ops, "Ann Example - natal");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, -215);
    EXPECT_EQ(first->y1, 225);
    EXPECT_EQ(first->fontName, wheels::WheelTextFont());
    EXPECT_EQ(first->fontSize, 8);
    EXPECT_FALSE(first->bold);
    EXPECT_EQ(first->color, PaletteColor(1));
    const SurfaceOp* placidus = TextOp(ops, "Placidus");
    ASSERT_NE(placidus, nullptr);
    EXPECT_EQ(placidus->y1, 225 - 6 * 10);
    const SurfaceOp* second = TextOp(ops, "Diurnal data");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x1, -215);
    EXPECT_EQ(second->y1, -145);
    EXPECT_EQ(TextOp(ops, "Inner = transits")->y1, -145 - 5 * 10);

    // A wide window: the blocks follow its left edge, top and bottom.
    core::Config().WheelScaleHalf = 450;
    // 1000 x 500 pixels shown 900 units wide are 450 units high. The left edge moves out to -450
    // while top and bottom stay at 225 and -225.
    const QList<SurfaceOp> wide = Paint(wheels::WheelTarget::Screen, QSizeF(1000, 500));
    EXPECT_EQ(TextOp(wide, "Ann Example - natal")->x1, -440);
    EXPECT_EQ(TextOp(wide, "Ann Example - natal")->y1, 225);
    // Drawn at 1000 / 900 pixels per unit, the 8-point headers follow the
    // scale down to the 7-point floor: 8 lines of 1.25 x 7 above the bottom.
    EXPECT_EQ(TextOp(wide, "Ann Example - natal")->fontSize, 7);
    EXPECT_EQ(TextOp(wide, "Diurnal data")->y1, -225 + 8 * 1.25 * 7);
}

// A chart whose Chiron the ephemeris could not give (before its file's
// years): its glyph stands nowhere on its ring, every other point keeps its
// column, and the corner note says which ring's Chiron is unknown.
TEST_F(WheelPaint, AnUnknownChironIsLeftOffItsRingAndNamedInTheCorner)
{
    struct Case {
        bool dual, outerKnown, innerKnown;
        int chironGlyphs;
        QStringList note;
    };
    // The note is expected to match exactly: a single wheel does not name a ring, and when both
    // rings lack Chiron the outer one comes first. The glyph count is one for each drawn ring
    // whose Chiron is known.
    const QList<Case> cases = {
        {false, true, true, 1, {}},
        {false, false, true, 0, {"Chiron unknown: not drawn"}},
        {true, true, true, 2, {}},
        {true, false, true, 1, {"Chiron of the outer ring unknown: not drawn"}},
        {true, true, false, 1, {"Chiron of the inner ring unknown: not drawn"}},
        {true, false, false, 0,
         {"Chiron of the outer ring unknown: not drawn", "Chiron of the inner ring unknown: not drawn"}},
    };
    // A point's glyph has the code 223 + its number: Chiron, point 16, is 239 and the Sun, point
    // 1, is 224.
    const QString chiron(QChar(16 + 223));
    core::FillNameTables(core::State(), 0);   // the inner ring's houses are worked out by name
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dual << c.outerKnown << c.innerKnown);
        wheels::WheelState& w = wheels::Wheel();
        w.WheelDual = c.dual ? 1 : 0;
        w.WheelChartCount = c.dual ? 2 : 1;
        QString houses;
        for (int p = 1; p <= 16; ++p) {
            // Points spread round the chart, Chiron (an unknown one at 0
            // Aries) in house 1 with none beside it.
            const double lon = p == 16 ? 0.0 : 40.0 + 20.0 * p;
            // Point 1 is at 60 and point 15 at 340, which leaves the first 30 degrees to Chiron.
            // The inner ring is shifted by 3 degrees so that the two rings do not share
            // longitudes.
            w.OuterLongitude[size_t(p)] = lon;
            w.WheelInnerLongitude[size_t(p)] = lon + 3;
            // The house text has ten characters per point, so the padding matters: a shorter entry
            // would shift the entries after it. Longitude 60 gives 60 / 30 = 2, hence house 3.
            houses += QString::number(int(lon / 30) % 12 + 1).leftJustified(10);
        }
        w.OuterHouseText = houses;
        w.OuterRetroFlags = QString(16, QLatin1Char(' '));
        w.WheelInnerRetroFlags = w.OuterRetroFlags;
        // Both rings are reset before element 16 is set, because the wheel state carries over from
        // one case to the next.
        w.OuterKnown = core::AllPointsKnown();
        w.InnerKnown = core::AllPointsKnown();
        w.OuterKnown[16] = c.outerKnown;
        w.InnerKnown[16] = c.innerKnown;
        const QList<SurfaceOp> ops = Paint(wheels::WheelTarget::Screen);
        const QList<SurfaceOp> texts = Of(ops, SurfaceOp::Text);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const SurfaceOp& t) { return t.text == chiron; }),
                  c.chironGlyphs);
        // The Sun's glyph (no other point is dropped with Chiron).
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const SurfaceOp& t) { return t.text == QString(QChar(224)); }),
                  c.dual ? 2 : 1);
        EXPECT_EQ(wheels::UnknownPointLines(), c.note);
        // Starts far above the wheel so that the first line passes. Since y grows upwards, a line
        // lower down must have a smaller y.
        double lastY = 1e9;
        for (const QString& line : c.note) {
            const SurfaceOp* op = TextOp(ops, line);
            ASSERT_NE(op, nullptr) << line.toStdString();
            // In the bottom right corner, one line under another.
            EXPECT_GT(op->x1, 0);
            EXPECT_LT(op->y1, -150);
            EXPECT_LT(op->y1, lastY);
            lastY = op->y1;
        }
        // On the printed page as well.
        const QList<SurfaceOp> page = Paint(wheels::WheelTarget::FullPage, QSizeF(1000, 1300));
        for (const QString& line : c.note)
            EXPECT_NE(TextOp(page, line), nullptr) << line.toStdString();
        const QList<SurfaceOp> pageTexts = Of(page, SurfaceOp::Text);
        EXPECT_EQ(std::count_if(pageTexts.begin(), pageTexts.end(), [&](const SurfaceOp& t) { return t.text == chiron; }),
                  c.chironGlyphs);
    }
}

TEST_F(WheelPaint, NamesAreTextNotGlyphs)
{
    // The é has code 233, which lies among the point glyph codes and equals 223 + 10. Drawn in the
    // symbol font, the name would show a planet's glyph in its place.
    wheels::Wheel().WheelHeader1[1] = QStringLiteral("José - natal");
    const SurfaceOp* name = TextOp(Paint(wheels::WheelTarget::Screen), QStringLiteral("José - natal"));
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(platform::IsSymbolFontName(name->fontName));
}

TEST_F(WheelPaint, PrintedPageScaleFrameAndHeaders)
{
    struct Case {
        int style, charts;
        double S;
    };
    // S sets the page's scale. It is 272 for the single European wheel alone; with two charts
    // ChartStyle 1 makes no difference, because a dual frame is American.
    for (const Case c : {Case{1, 1, 272}, Case{0, 1, 265}, Case{1, 2, 265}, Case{0, 2, 265}}) {
        core::Config().ChartStyle = c.style;
        wheels::Wheel().WheelChartCount = c.charts;
        wheels::Wheel().WheelDual = c.charts - 1;
        RecordingSurface s(QSizeF(1000, 1300));
        wheels::PaintWheel(s, wheels::WheelTarget::FullPage);
        // For S = 265 the left edge is -251.09, the top 0.9475 * (331.25 - 56) = 260.80 and the
        // width 502.18. The height is -627.72, negative because y grows upwards while the page
        // runs down.
        EXPECT_NEAR(s.ScaleLeft(), -0.9475 * c.S, 1e-9);
        EXPECT_NEAR(s.ScaleTop(), 0.9475 * (1.25 * c.S - 56), 1e-9);
        EXPECT_NEAR(s.ScaleWidth(), 2 * 0.9475 * c.S, 1e-9);
        EXPECT_NEAR(s.ScaleHeight(), -2.5 * 0.9475 * c.S, 1e-9);
        EXPECT_TRUE(s.OpsOf(SurfaceOp::Clear).isEmpty());   // the page is not cleared
        EXPECT_TRUE(s.OpsOf(SurfaceOp::Pie).isEmpty());

        const SurfaceOp* first = TextOp(s.ops, "Ann Example - natal");
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->x1, s.ScaleLeft() + 30, 1e-9);
        EXPECT_NEAR(first->y1, s.ScaleTop() - 20, 1e-9);
        EXPECT_EQ(first->fontSize, 9);
        EXPECT_EQ(first->color, PaletteColor(4));

        const QList<SurfaceOp> lines = s.OpsOf(SurfaceOp::Line);
        ASSERT_EQ(lines.size(), 12);
        // The page draws its dual spokes as lines from the hub's edge at 40, not as pies from the
        // centre, so nothing has to be covered by a filled hub.
        const double inner = c.charts == 2 ? 40 : 120;
        for (const SurfaceOp& l : lines) {
            // The page flattens y by 0.9625, not by the screen's 0.9825.
            EXPECT_NEAR(std::hypot(l.x1, l.y1 / 0.9625), inner, 1e-9);
            EXPECT_NEAR(std::hypot(l.x2, l.y2 / 0.9625), 217, 1e-9);
            EXPECT_EQ(l.color, PaletteColor(6));
        }
        for (const SurfaceOp& circle : s.OpsOf(SurfaceOp::Circle)) {
            EXPECT_EQ(circle.color, PaletteColor(5));
            EXPECT_FALSE(circle.filled);   // the printed hub is not filled
        }
        // The page has the frame's four circles for a dual wheel, without the two extra hub
        // circles of the screen, and two for a single wheel.
        EXPECT_EQ(s.OpsOf(SurfaceOp::Circle).size(), c.charts == 2 ? 4 : 2);
    }
}

TEST_F(WheelPaint, PrintedSecondBlockStandsOption191LinesAboveHalfThePage)
{
    wheels::Wheel().WheelHeader2 = QStringList{"", "Diurnal data", "", "", "", "", "", ""};
    // Changed from the fixture's 8 to show that the block follows the option.
    core::Config().OptionValue[191] = 9;
    RecordingSurface s(QSizeF(1000, 1300));
    wheels::PaintWheel(s, wheels::WheelTarget::FullPage);
    const SurfaceOp* second = TextOp(s.ops, "Diurnal data");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->x1, s.ScaleLeft() + 30, 1e-9);
    // Nine lines of 9 * 1.25 = 11.25 are 101.25, counted up from half the page height below y = 0:
    // 101.25 - 313.86 = -212.61.
    EXPECT_NEAR(second->y1, 9 * 9 * 1.25 - 1.25 * 0.9475 * 265, 1e-9);
}

TEST_F(WheelPaint, PersonalNameLinesEndAtTheRightMargin)
{
    // The bytes c3 a9 are é in UTF-8. The blank after them also ends the hex escape, which would
    // otherwise take in a following hex digit such as the E. The empty third line has to survive
    // as a line of its own.
    folder.write(QStringLiteral("PERSONAL.NAM"), QByteArray("Jos\xc3\xa9 Example\r\nAstrologer\r\n\r\nTown 12\r\n"));
    const QStringList expected = {QStringLiteral("José Example"), "Astrologer", "", "Town 12"};

    core::Config().OptionValue[174] = 0;
    RecordingSurface off(QSizeF(1000, 1300));
    wheels::PaintWheel(off, wheels::WheelTarget::FullPage);
    EXPECT_EQ(TextOp(off.ops, "Astrologer"), nullptr);

    core::Config().OptionValue[174] = 1;
    RecordingSurface s(QSizeF(1000, 1300));
    wheels::PaintWheel(s, wheels::WheelTarget::FullPage);
    // Half the page width less the margin of 30: 251.09 - 30 = 221.09.
    const double right = s.ScaleWidth() / 2 - 30;
    const QList<SurfaceOp> texts = s.OpsOf(SurfaceOp::Text);
    ASSERT_GE(texts.size(), 4);
    // The personal block is painted last, so its four lines are the last four texts.
    const QList<SurfaceOp> block = texts.mid(texts.size() - 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(block[i].text, expected[i]);
        // The start is set back by the width of the text. "Astrologer" has 10 characters of 0.5 *
        // 10 = 5 units, so it starts 50 to the left of the margin.
        EXPECT_NEAR(block[i].x1 + 0.5 * 10 * expected[i].size(), right, 1e-9) << i;
        EXPECT_NEAR(block[i].y1, s.ScaleTop() - 20 - i * 12.5, 1e-9) << i;
        EXPECT_EQ(block[i].fontSize, 10);
        EXPECT_EQ(block[i].color, PaletteColor(9));
        EXPECT_FALSE(platform::IsSymbolFontName(block[i].fontName));
    }

    // A file that is not UTF-8 is read as Latin-1.
    folder.write(QStringLiteral("PERSONAL.NAM"), QByteArray("Jos\xe9\r\n"));
    // A lone e9 opens a three-byte sequence in UTF-8, and the carriage return after it cannot
    // continue one, so the decoder has to fall back.
    RecordingSurface latin(QSizeF(1000, 1300));
    wheels::PaintWheel(latin, wheels::WheelTarget::FullPage);
    EXPECT_NE(TextOp(latin.ops, QStringLiteral("José")), nullptr);
}

TEST_F(WheelPaint, MissingPersonalNameFileEndsItsBlockSilently)
{
    core::Config().OptionValue[174] = 1;
    QFile::remove(folder.file(QStringLiteral("PERSONAL.NAM")));
    RecordingSurface s(QSizeF(1000, 1300));
    wheels::PaintWheel(s, wheels::WheelTarget::FullPage);
    // The header is still painted, so the missing file ends its own block and not the whole page.
    EXPECT_NE(TextOp(s.ops, "Placidus"), nullptr);
    EXPECT_EQ(s.OpsOf(SurfaceOp::Text).last().text, QString());   // the last chart-2 line
}

TEST_F(WheelPaint, AnEmptyClientAreaIsNotPainted)
{
    // One side of zero length is enough to stop the paint, and not even the Clear may be recorded.
    for (QSizeF size : {QSizeF(0, 500), QSizeF(500, 0), QSizeF(0, 0)}) {
        EXPECT_TRUE(Paint(wheels::WheelTarget::Screen, size).isEmpty());
        EXPECT_TRUE(Paint(wheels::WheelTarget::FullPage, size).isEmpty());
    }
}

TEST_F(WheelPaint, PrintFlagsFollowTheTargetOnlyDuringThePaint)
{
    Paint(wheels::WheelTarget::FullPage);
    Paint(wheels::WheelTarget::HalfPage);
    // The flags are in the shared wheel state, so one left set would still be there for a later
    // paint. Both are read after a paint of either kind.
    EXPECT_EQ(wheels::Wheel().WheelFullPagePrint, 0);
    EXPECT_EQ(wheels::Wheel().HalfPagePrint, 0);
}

TEST(WheelScale, FromTheClientArea)
{
    struct Case { double w, h; int S; };
    // A window at least as wide as high gives 225 * w / h, rounded; a narrower one gives a flat
    // 244, by however little it is narrower. 801 x 800 gives 225.28 and so 225. 906 x 900 gives
    // 226.5 and still 226, which shows that a half goes to the even number.
    for (const Case c : {Case{500, 500, 225}, Case{1000, 500, 450}, Case{500, 1000, 244}, Case{499, 500, 244},
                         Case{1024, 768, 300}, Case{801, 800, 225}, Case{802, 800, 226},
                         Case{902, 900, 226}, Case{906, 900, 226}})
        EXPECT_EQ(wheels::WheelScaleFor(c.w, c.h), c.S) << c.w << "x" << c.h;
}

} // namespace
