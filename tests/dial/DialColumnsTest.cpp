// The dial's glyph columns and scale labels on the recording surface.
#include "common/KestruneTestSupport.h"
#include "core/Config.h"
#include "core/CoreState.h"
#include "dial/DialRings.h"
#include "dial/DialState.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace dial;
using platform::RecordingSurface;
using platform::SurfaceOp;

namespace {

void SetOption(int k, float v)
{
    core::Config().OptionValue[static_cast<size_t>(k)] = v;
}

// The number becomes the UTF-16 unit itself, with no code page in between, so Chr(224) is U+00E0.
QString Chr(int c)
{
    return QString(QChar(static_cast<char16_t>(c)));
}

class DialColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        // Options 60 and 64 widen the step from symbol to degrees on screen and printer; at 0 the
        // expected spots depend on the glyph width alone.
        for (int k = 60; k <= 67; ++k)
            SetOption(k, 0);
        SetOption(72, 12);
        SetOption(124, 12);
        SetOption(73, 8);
        for (int k : {74, 75, 76, 123, 136, 137, 147, 148, 149, 86})
            SetOption(k, 8);
        SetOption(169, 6);
        SetOption(50, 1);
        SetOption(28, 0);
        DialState& d = Dial();
        // Entries 1 to 27 get codes 224 to 250 and the numbered ones run on from 97 at entry 28
        // (69 + 28), the same codes BuildDialSymbols is expected to give. Element 0 stays unused.
        d.DialGlyphCode.assign(61, 0);
        for (int i = 1; i <= 60; ++i)
            d.DialGlyphCode[static_cast<size_t>(i)] = i <= 27 ? 223 + i : 69 + i;
        d.DialLongitude1.assign(61, 0.0);
        d.DialDrawingOuter = 1;
        s.SetScale(-300, 225, 300, -225);
        s.SetFont(QStringLiteral("Kestro_90"), 12);
        DialPaintTarget t{s, false, {}, {}};
        // Has to follow the options and the font, because the glyph step measured here depends on
        // options 72 and 60.
        DialGlyphMetricsStep(t);
    }
    // Gives the texts in drawing order, which the tests index directly. Operations pile up in
    // s.ops, so a test that draws twice clears them in between.
    std::vector<SurfaceOp> Texts() const
    {
        std::vector<SurfaceOp> out;
        for (const SurfaceOp& op : s.OpsOf(SurfaceOp::Text))
            out.push_back(op);
        return out;
    }
    RecordingSurface s{QSizeF(1024, 768)};
};

} // namespace

// Angle 191 at radius 212 puts the symbol at 212 cos 191 = -208.10 and 212 sin 191 = -40.45; the
// degrees follow about 12 units, one glyph step, nearer the centre. The sign comes from the full
// longitude: 115 / 30 gives 3, hence Chr(192 + 3).
TEST_F(DialColumns, DegreesFirstOnTheLeftHalf)
{
    Dial().DialLongitude1[1] = 115.0;
    DialColumnInput c{1, 25.0, 1, 191, 212, true, QString(), false};
    DialDrawPlanetColumn(s, c);
    const auto t = Texts();
    ASSERT_GE(t.size(), 6u);
    EXPECT_EQ(t[0].text, Chr(224));
    EXPECT_NEAR(t[0].x1, -208.10, 0.01);
    EXPECT_NEAR(t[0].y1, -40.45, 0.01);
    EXPECT_EQ(t[1].text, "2");
    EXPECT_TRUE(t[1].bold);
    EXPECT_NEAR(t[1].x1, -196.33, 0.02);
    EXPECT_NEAR(t[1].y1, -38.30, 0.02);
    const QStringList rest = {"5", Chr(195), "0", "0"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t[static_cast<size_t>(i + 2)].text, rest[i]) << i;
    EXPECT_EQ(t.size(), 6u);   // no retrograde mark
}

// Past the bottom of the dial the column still runs inward from the symbol, so its characters come
// in reverse: 15 degrees 30 is written "0", "3", sign, "5", "1" and reads forwards from the left.
// Position 45.5 is longitude 135.5 less 90, and 135.5 lies 15.5 into sign 4.
TEST_F(DialColumns, MinutesFirstOnTheRightHalfAndTheMark)
{
    Dial().DialLongitude1[2] = 135.5;
    DialColumnInput c{2, 45.5, 4, 271, 203, true, QStringLiteral(" R"), false};
    DialDrawPlanetColumn(s, c);
    const auto t = Texts();
    ASSERT_EQ(t.size(), 7u);
    const QStringList order = {Chr(225), "0", "3", Chr(196), "5", "1", Chr(156)};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(t[static_cast<size_t>(i)].text, order[i]) << i;
    // The bold characters are the degrees, wherever they fall in the order; the minutes stay
    // plain.
    EXPECT_TRUE(t[4].bold);
    EXPECT_TRUE(t[5].bold);
    EXPECT_FALSE(t[1].bold);
}

// Numbers are the entry less 27, so 28 gives "01" and 48 gives "21". Minutes are cut, not rounded:
// 59.6 prints as 59 and can't become 60. Entry 48 writes its number alone, without degrees.
TEST_F(DialColumns, SymbolsNumbersAndSecondPass)
{
    struct Case {
        int entry;
        double position;
        QStringList texts;
    } cases[] = {
        {28, 22.0, {"01", "2", "2", Chr(192), "0", "0"}},
        {3, 10.0 + 59.6 / 60.0, {Chr(226), "1", "0", Chr(192), "5", "9"}},
        {48, 25.0, {"21"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        s.ops.clear();
        DialColumnInput in{c.entry, c.position, 1, 191, 212, true, QStringLiteral("RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"), false};
        // Overwrites the flags with blanks at the same length, so no entry gets a mark.
        in.retroFlags.fill(QLatin1Char(' '));
        DialDrawPlanetColumn(s, in);
        const auto t = Texts();
        ASSERT_EQ(t.size(), static_cast<size_t>(c.texts.size()));
        for (int i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(t[static_cast<size_t>(i)].text, c.texts[i]);
        if (c.entry == 48) {
            // The lone number is set outside the given radius of 212, by 12 to 14 units.
            const double r = std::hypot(t[0].x1, t[0].y1);
            EXPECT_GE(r - 212, 12 - 1e-9);
            EXPECT_LE(r - 212, 14 + 1e-9);
        }
    }
    // Symbols only.
    SetOption(50, 2);
    s.ops.clear();
    DialDrawPlanetColumn(s, {1, 25.0, 1, 191, 212, true, QStringLiteral("R"), false});
    EXPECT_EQ(Texts().size(), 1u);
    // A retrograde text shorter than the entry reads as no mark; the
    // printer marks entries 1 to 10 only.
    SetOption(50, 1);
    s.ops.clear();
    DialDrawPlanetColumn(s, {5, 25.0, 1, 191, 212, true, QStringLiteral("RR"), false});
    EXPECT_EQ(Texts().size(), 6u);
    s.ops.clear();
    DialPrintPlanetColumn(s, {11, 25.0, 1, 191, 212, true, QString(11, QLatin1Char('R')), false});
    EXPECT_EQ(Texts().size(), 6u);
    s.ops.clear();
    DialDrawPlanetColumn(s, {11, 25.0, 1, 191, 212, true, QString(11, QLatin1Char('R')), false});
    EXPECT_EQ(Texts().size(), 7u);
    // Entries past 154 keep their number, three digits from 127 on.
    s.ops.clear();
    // With zero codes the number can only come from the entry itself: 155 - 27 = 128.
    Dial().DialGlyphCode.assign(200, 0);
    DialDrawPlanetColumn(s, {155, 25.0, 1, 191, 212, true, QString(), false});
    EXPECT_EQ(Texts().at(0).text, "128");
}

// Option 50 at 1 gives 18 numerals of two digits, 00 to 85 in steps of 5, so 36 texts, and "45"
// sits at 18 and 19. At 0 it gives 12 cusp labels of five characters, so 60.
TEST_F(DialColumns, ScaleLabels)
{
    SetOption(89, 12);
    DialDrawScaleLabels(s);
    auto t = Texts();
    ASSERT_EQ(t.size(), 36u);
    // The digits of "00" (4 units wide at 8 points here) spread half a unit
    // each way from their spots 3 units apart; the printed spots stand 4
    // apart and stay.
    EXPECT_EQ(t[0].text, "0");
    EXPECT_DOUBLE_EQ(t[0].x1, -2.5);
    EXPECT_DOUBLE_EQ(t[0].y1, 226);
    EXPECT_DOUBLE_EQ(t[1].x1, 1.5);
    EXPECT_TRUE(t[0].bold);
    EXPECT_EQ(t[0].color, platform::PaletteColor(12));
    s.ops.clear();
    DialPrintScaleLabels(s);
    t = Texts();
    EXPECT_EQ(t[18].text, "4");
    EXPECT_EQ(t[19].text, "5");
    EXPECT_DOUBLE_EQ(t[18].x1, -5);
    EXPECT_DOUBLE_EQ(t[19].x1, -1);
    EXPECT_DOUBLE_EQ(t[19].y1, -221);
    EXPECT_EQ(t[18].color, platform::PaletteColor(12));

    SetOption(50, 0);
    // Cusps stand 7.5 apart, so the second is 7 degrees 30 in the first sign, and its five
    // characters start at text 5.
    for (int k = 1; k <= 12; ++k)
        Dial().DrawCusps[static_cast<size_t>(k)] = 7.5 * (k - 1);
    s.ops.clear();
    DialDrawScaleLabels(s);
    t = Texts();
    ASSERT_EQ(t.size(), 60u);
    const QStringList label2 = {"0", "7", Chr(192), "3", "0"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t[static_cast<size_t>(5 + c)].text, label2[c]);
}
