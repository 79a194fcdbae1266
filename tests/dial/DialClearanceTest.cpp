// Room for what the dial writes: a numbered symbol wider than the glyph
// step is stepped past before its degrees, and a scale label at the
// bottom of the window is lifted to stay inside the drawing area.
#include "common/TestSupport.h"
#include "core/Config.h"
#include "dial/DialRings.h"
#include "dial/DialState.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dial;
using platform::RecordingSurface;
using platform::SurfaceOp;

namespace {

void SetOption(int k, float v)
{
    core::Config().OptionValue[static_cast<size_t>(k)] = v;
}

class DialClearance : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        for (int k = 60; k <= 67; ++k)
            SetOption(k, 0);
        for (int k : {72, 82, 124, 137})
            SetOption(k, 12);
        for (int k : {69, 70, 71, 73, 74, 75, 76, 79, 80, 81, 86, 123, 136, 147, 148, 149})
            SetOption(k, 8);
        SetOption(50, 1);
        SetOption(28, 0);
        DialState& d = Dial();
        d.DialGlyphCode.assign(200, 0);
        for (int i = 1; i <= 27; ++i)
            d.DialGlyphCode[static_cast<size_t>(i)] = 223 + i;
        d.DialLongitude1.assign(200, 10.0);
        d.DialDrawingOuter = 1;
        s.SetScale(-300, 225, 300, -225);
    }
    void Metrics(bool printer)
    {
        s.SetFont(QStringLiteral("Kestro_90"), 12);
        DialPaintTarget t{s, printer, {}, {}};
        DialGlyphMetricsStep(t);
        s.ops.clear();
    }
    QList<SurfaceOp> Texts() const { return s.OpsOf(SurfaceOp::Text); }
    RecordingSurface s{QSizeF(1024, 768)};
};

} // namespace

// On the left half the degrees follow the symbol across: the step is the
// glyph step (the width of Chr(236) at option 72, plus option 60), or for
// a numbered symbol its own width and a blank plus option 60 when that is
// more. The recording surface makes a glyph 1 x its size wide and a digit
// or blank 0.5 x.
TEST_F(DialClearance, TheDegreesClearANumberedSymbolOnTheLeftHalf)
{
    struct Case {
        int entry;
        float symbolSize;   // option 124 (screen) / 137 (printer)
        float added;        // option 60 (screen) / 64 (printer)
        bool printer;
        double step;
    } cases[] = {
        {1, 12, 0, false, 12},     // a glyph: the glyph step
        {1, 16, 0, false, 12},     // a glyph keeps the glyph step, whatever its size
        {1, 12, 2, false, 14},
        {28, 6, 0, false, 12},     // "01" at 6 with its blank: narrower, the glyph step
        {28, 12, 0, false, 18},    // "01" at 12 and a blank
        {28, 16, 0, false, 24},
        {47, 14, 0, false, 21},    // "20" at 14
        {47, 14, 2, false, 23},    // the user's added width counts on both
        {28, 16, 0, true, 24},     // the printer alike
        {47, 14, 3, true, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.entry << " size " << c.symbolSize << " added " << c.added
                                          << (c.printer ? " printer" : " screen"));
        SetOption(c.printer ? 137 : 124, c.symbolSize);
        SetOption(c.printer ? 64 : 60, c.added);
        Metrics(c.printer);
        const DialColumnInput in{c.entry, 25.0, 1, 180, 206, true, QString(), false};
        c.printer ? DialPrintPlanetColumn(s, in) : DialDrawPlanetColumn(s, in);
        const auto t = Texts();
        ASSERT_EQ(t.size(), 6);   // a full column: symbol, degrees, sign, minutes
        // At angle 180 the step runs straight to the right.
        EXPECT_NEAR(t[1].x1 - t[0].x1, c.step, 1e-9);
        EXPECT_NEAR(t[1].y1, t[0].y1, 1e-6);
    }
}

TEST_F(DialClearance, BottomLabelsOfTheWindowAreLiftedInsideTheDrawingArea)
{
    // Numerals at 8 points: cells 10 high, 8 of them above the baseline.
    DialDrawScaleLabels(s);
    auto t = Texts();
    ASSERT_EQ(t.size(), 36);
    // "45" at (-2, -221) and (1, -221) would end at -229: lifted to -217.
    // Its digits, 4 units wide, spread half a unit each way from spots 3
    // apart, so that they do not print over each other.
    EXPECT_EQ(t[18].text, "4");
    EXPECT_DOUBLE_EQ(t[18].x1, -2.5);
    EXPECT_DOUBLE_EQ(t[18].y1, -217);
    EXPECT_DOUBLE_EQ(t[19].x1, 1.5);
    EXPECT_DOUBLE_EQ(t[19].y1, -217);
    // Every other numeral keeps its spot ("00" at the top, "40" at -209).
    EXPECT_DOUBLE_EQ(t[0].y1, 226);
    EXPECT_DOUBLE_EQ(t[20].y1, -209);
    EXPECT_DOUBLE_EQ(t[16].y1, -208);
    for (const SurfaceOp& op : t)
        EXPECT_GE(op.y1 - 0.8 * 1.25 * op.fontSize, -225 - 1e-9) << op.text.toStdString();

    // A window with room below the dial (taller than wide) lifts nothing.
    s.SetScale(-244, 300, 244, -300);
    s.ops.clear();
    DialDrawScaleLabels(s);
    EXPECT_DOUBLE_EQ(Texts().at(18).y1, -221);

    // The pseudo-cusp labels alike: large label fonts near the bottom.
    s.SetScale(-300, 225, 300, -225);
    SetOption(50, 0);
    for (int k : {69, 70, 71})
        SetOption(k, 14);
    for (int k = 1; k <= 12; ++k)
        Dial().DrawCusps[static_cast<size_t>(k)] = 7.5 * (k - 1);
    s.ops.clear();
    DialDrawScaleLabels(s);
    t = Texts();
    ASSERT_EQ(t.size(), 60);
    for (const SurfaceOp& op : t)
        EXPECT_GE(op.y1 - 0.8 * 1.25 * op.fontSize, -225 - 1e-9) << op.text.toStdString();
    // Element 7 (the bottom) at -215 ends at -229 with 14 points: lifted.
    EXPECT_DOUBLE_EQ(t[30].y1, -211);
    EXPECT_DOUBLE_EQ(t[30].x1, -22);

    // The page has room below the dial: the printed spots stand as they are.
    SetOption(50, 1);
    s.ops.clear();
    DialPrintScaleLabels(s);
    EXPECT_DOUBLE_EQ(Texts().at(19).y1, -221);
}
