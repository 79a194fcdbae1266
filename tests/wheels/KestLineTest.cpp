// The synastry strips on the recording surface, scaled to twips (a symbol
// glyph is 1.0 x the font size wide, an ASCII character 0.5 x).
#include "wheels/KestLine.h"

#include "common/TestSupport.h"
#include "core/Config.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using platform::RecordingSurface;
using platform::SurfaceOp;
using wheels::KestLineInputs;

class KestLineDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetAllState();
        auto& o = core::Config().OptionValue;
        o[151] = 10;
        o[152] = 9;
        o[153] = 120;   // twips-sized glyphs: 120 wide on the recording surface
        o[154] = 140;
        o[155] = 0;
        o[156] = 3;
        o[157] = 1;
        o[158] = 4;
        o[159] = 15;
        o[160] = 0;
        o[161] = 8;
        o[162] = 7;
        o[164] = 100;
        o[165] = 5;
    }

    // A client area of 1200 x 267 pixels: 18000 x 4005 twips.
    static RecordingSurface Client()
    {
        RecordingSurface s(QSizeF(1200, 267));
        s.SetScaleTwips();
        return s;
    }

    // Points spread round the zodiac, none aspecting another under the
    // tiny orbs.
    static KestLineInputs Spread()
    {
        KestLineInputs in;
        const double spread[17] = {0,     41.65, 112.22, 31.55, 278.07, 295.0,  112.64, 46.73, 29.51,
                                   88.15, 30.36, 154.31, 207.71, 88.34, 22.12, 252.22, 17.29};
        for (int p = 1; p <= 16; ++p) {
            in.natalLongitude[p] = spread[p];
            in.secondLongitude[p] = spread[p] + 1.3;
        }
        in.natalRetroFlags = QString(16, QLatin1Char(' '));
        in.secondRetroFlags = QString(16, QLatin1Char(' '));
        in.natalName = QStringLiteral("Ann Example");
        in.secondName = QStringLiteral("José");
        in.orbs.fill(0.001f);
        return in;
    }

    static QList<SurfaceOp> AspectLines(const RecordingSurface& s)
    {
        QList<SurfaceOp> out;
        for (const auto& l : s.OpsOf(SurfaceOp::Line))
            if (l.y1 == 900 && l.y2 == 2600)
                out << l;
        return out;
    }
};

TEST_F(KestLineDrawing, StripsHaveTicksAtBothEndsTwelveSignsAndTheNamesAsText)
{
    RecordingSurface s = Client();
    wheels::DrawKestLine(s, Spread());
    int ticks5 = 0, ticks10 = 0, ticks30 = 0;
    for (const auto& l : s.OpsOf(SurfaceOp::Line)) {
        const double half = (l.y2 - l.y1) / 2;
        ticks5 += half == 40;
        ticks10 += half == 60;
        ticks30 += half == 120;
    }
    EXPECT_EQ(ticks5, 2 * 73);
    EXPECT_EQ(ticks10, 2 * 37);
    EXPECT_EQ(ticks30, 2 * 13);
    int signs = 0;
    bool upperName = false, lowerName = false;
    double lastTickX = 0;
    for (const auto& l : s.OpsOf(SurfaceOp::Line))
        if ((l.y2 - l.y1) / 2 == 120 && l.y1 < 1000)
            lastTickX = l.x1;
    for (const auto& t : s.OpsOf(SurfaceOp::Text)) {
        if (t.text.size() == 1 && t.text[0].unicode() >= 192 && t.text[0].unicode() <= 204) {
            ++signs;
            EXPECT_LE(t.text[0].unicode(), 203);
        }
        if (t.text == QStringLiteral("Ann Example")) {
            upperName = t.x1 == 10 && t.y1 == 0;
            EXPECT_NE(t.fontName, QStringLiteral("Kestro123"));
        }
        if (t.text == QStringLiteral("José"))
            lowerName = t.y1 == 4005 - 550;
    }
    EXPECT_EQ(signs, 24);
    EXPECT_TRUE(upperName);
    EXPECT_TRUE(lowerName);
    // The 360-degree end lies inside the client area: 18000 less two widths of "0" (60 each).
    EXPECT_NEAR(lastTickX, 18000 - 120, 1e-6);
}

TEST_F(KestLineDrawing, CrowdedPointsArePushedRightAndTheirLinesStartThere)
{
    KestLineInputs in = Spread();
    in.natalLongitude[1] = 200;      // Sun, Mercury, Venus within a degree
    in.natalLongitude[2] = 200.3;
    in.natalLongitude[3] = 200.6;
    in.secondLongitude[4] = 290;     // the second chart's Mars squares all three
    in.orbs[3] = 1;
    RecordingSurface s = Client();
    const wheels::KestLineResult r = wheels::DrawKestLine(s, in);
    // Strip length 18000 - 60 - 120 = 17820; the Sun at 17820 * 200 / 360.
    const double sun = 17820.0 * 200 / 360;
    QList<double> starts;
    for (const auto& t : s.OpsOf(SurfaceOp::Text))
        if (t.y1 == 720 && (t.text == QString(QChar(224)) || t.text == QString(QChar(225)) || t.text == QString(QChar(226))))
            starts << t.x1;
    ASSERT_EQ(starts.size(), 3);
    EXPECT_NEAR(starts[0], sun, 1e-6);
    EXPECT_NEAR(starts[1], sun + 120, 1e-6);
    EXPECT_NEAR(starts[2], sun + 240, 1e-6);
    QList<SurfaceOp> lines;
    for (const auto& l : AspectLines(s))
        if (l.x2 == r.secondCentre[4])
            lines << l;
    ASSERT_EQ(lines.size(), 3);
    EXPECT_NEAR(lines[0].x1, starts[0] + 60, 1e-6);
    EXPECT_NEAR(lines[1].x1, starts[1] + 60, 1e-6);
    EXPECT_NEAR(lines[2].x1, starts[2] + 60, 1e-6);
    EXPECT_NEAR(r.natalCentre[2], starts[1] + 60, 1e-6);
    EXPECT_EQ(lines[0].color, platform::PaletteColor(12));
    EXPECT_EQ(r.caption, QStringLiteral("Synastry - squares (red) and oppositions (blue)"));
}

TEST_F(KestLineDrawing, PointsNearTheEndArePulledLeftSoTheRestStillFit)
{
    EXPECT_NEAR(wheels::PlaceStripGlyph(17800, 3, 17820, 100, 100, 0), 17820 - 200 - 100 / 1.4, 1e-9);
    EXPECT_NEAR(wheels::PlaceStripGlyph(1000, 3, 17820, 100, 100, 0), 1000, 1e-9);
    EXPECT_NEAR(wheels::PlaceStripGlyph(1000, 3, 17820, 100, 100, 950), 1050, 1e-9);
}

TEST_F(KestLineDrawing, AGlyphIsPushedClearOfTheWidthOfTheOneBeforeIt)
{
    // A wide glyph ("AC", 240 twips) at 950, then a narrow one (100) placed
    // at 1000: it starts where the wide one ends, not 100 on.
    EXPECT_NEAR(wheels::PlaceStripGlyph(1000, 3, 17820, 100, 240, 950), 1190, 1e-9);
    // A narrow glyph before a wide one: the wide one only clears the narrow.
    EXPECT_NEAR(wheels::PlaceStripGlyph(1000, 3, 17820, 100, 60, 950), 1010, 1e-9);
}

TEST_F(KestLineDrawing, EachViewDrawsItsOwnAspectsAndTheOuterPlanetsStayApart)
{
    KestLineInputs in = Spread();
    in.orbs[1] = 1;   // conjunction
    in.orbs[3] = 1;   // square
    in.secondLongitude[1] = in.natalLongitude[1];          // Sun conjunct Sun
    in.secondLongitude[8] = in.natalLongitude[7] + 90;     // Uranus square Neptune: no line
    in.secondLongitude[6] = in.natalLongitude[7] - 90;     // Uranus square Saturn: a line
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        in.view = view;
        RecordingSurface s = Client();
        const wheels::KestLineResult r = wheels::DrawKestLine(s, in);
        // The lines of the three pairs set up above.
        QList<SurfaceOp> lines;
        for (const auto& l : AspectLines(s))
            if ((l.x1 == r.natalCentre[1] && l.x2 == r.secondCentre[1])
                || (l.x1 == r.natalCentre[7] && (l.x2 == r.secondCentre[8] || l.x2 == r.secondCentre[6])))
                lines << l;
        EXPECT_EQ(r.caption, wheels::KestLineViewCaption(view));
        if (view == 0) {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_NEAR(lines[0].x1, r.natalCentre[7], 1e-9);
            EXPECT_NEAR(lines[0].x2, r.secondCentre[6], 1e-9);
        } else if (view == 1) {
            EXPECT_TRUE(lines.isEmpty());
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_EQ(lines[0].color, platform::PaletteColor(0));
            EXPECT_NEAR(lines[0].x1, r.natalCentre[1], 1e-9);
        }
    }
}

TEST_F(KestLineDrawing, ARetrogradePointTakesItsOwnSizeAndColour)
{
    KestLineInputs in = Spread();
    in.secondRetroFlags[3] = QLatin1Char('R');   // Mars
    RecordingSurface s = Client();
    wheels::DrawKestLine(s, in);
    bool seen = false;
    for (const auto& t : s.OpsOf(SurfaceOp::Text)) {
        if (t.y1 == 2650 && t.text == QString(QChar(227))) {
            seen = true;
            EXPECT_DOUBLE_EQ(t.fontSize, 140);
            EXPECT_EQ(t.color, platform::PaletteColor(4));
        } else if (t.y1 == 2650) {
            EXPECT_DOUBLE_EQ(t.fontSize, 120);
        }
    }
    EXPECT_TRUE(seen);
    // No aspect found: the caption stays as it was.
    EXPECT_TRUE(wheels::DrawKestLine(s, Spread()).caption.isEmpty());
}

} // namespace
