// Glyph columns drawn on a recording surface (width 0.5 x size for ASCII,
// 1.0 x size for symbol codes, height 1.25 x size): the order A and B
// sequences, the steps and their shortening, the printed differences, the
// retrograde mark and the test wheel.
#include "RingTestSupport.h"

#include "platform/RecordingSurface.h"
#include "wheels/RingPaint.h"
#include "wheels/WheelState.h"

#include <gtest/gtest.h>

using namespace wheels;
using namespace ring_test;
using platform::RecordingSurface;
using platform::SurfaceOp;

namespace {

// 5 degrees 7 minutes of Leo.
constexpr double kLeo5o07 = 120 + 5 + 7.0 / 60.0;

class GlyphColumn : public ::testing::Test {
protected:
    void SetUp() override
    {
        o = ShippedOptionArray();
        o[15] = 0;
        o[28] = 0;
        o[72] = 12;
        o[73] = 8;
        o[74] = 9;
        o[75] = 7;
        o[76] = 7;
        for (int k = 60; k <= 67; ++k)
            o[static_cast<size_t>(k)] = 0;
        o[193] = 99;   // no shortening unless a test asks for it
        o[195] = 99;
        o[82] = 12;
        o[83] = 8;
        o[84] = 9;
        o[85] = 7;
        o[86] = 7;
        s.SetScale(-250, 250, 250, -250);
    }

    QList<SurfaceOp> Draw(const ColumnInput& in, const ColumnWheel& wheel, WheelTarget target = WheelTarget::Screen)
    {
        MeasureGlyphStepsAt(s, w, o, target);
        s.ops.clear();
        DrawColumn(target, s, w, in, wheel, o);
        return s.OpsOf(SurfaceOp::Text);
    }

    static ColumnInput At(double angle, double radius, int house, double longitude = kLeo5o07, double point = 1)
    {
        ColumnInput c;
        c.longitude = longitude;
        c.point = point;
        c.house = house;
        c.GlyphAngle = angle;
        c.GlyphRadius = radius;
        c.retroFlags = QString(16, QLatin1Char(' '));
        return c;
    }

    static QString Texts(const QList<SurfaceOp>& ops)
    {
        QString t;
        for (const SurfaceOp& op : ops)
            t += op.text;
        return t;
    }

    OptionValues o{};
    RecordingSurface s;
    WheelState w;
    const ColumnWheel europeanSingle{1, 1, 0};
    const ColumnWheel americanSingle{0, 1, 0};
};

TEST_F(GlyphColumn, OrderAOnAEuropeanWheelAtTheTop)
{
    const QList<SurfaceOp> t = Draw(At(90, 211, 9), europeanSingle);
    ASSERT_EQ(t.size(), 6);
    const QString expected = QString(QChar(224)) + QStringLiteral("05") + QChar(196) + QStringLiteral("07");
    EXPECT_EQ(Texts(t), expected);
    const double y[] = {211, 199.75, 192.25, 184.75, 176.5, 169.75};
    const bool bold[] = {false, true, true, false, false, false};
    const double size[] = {12, 8, 8, 9, 7, 7};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(t[i].y1, y[i], 1e-6) << i;
        EXPECT_NEAR(t[i].x1, 0, 1e-6) << i;
        EXPECT_EQ(t[i].bold, bold[i]) << i;
        EXPECT_EQ(t[i].fontSize, size[i]) << i;
        EXPECT_EQ(t[i].fontName, QStringLiteral("Kestro123"));
    }
    EXPECT_FALSE(s.FontBold());
}

TEST_F(GlyphColumn, OrderBWithItsOneDigitGap)
{
    // On the American ring 90 degrees is house 9: minutes, gap, sign, degrees.
    const QList<SurfaceOp> t = Draw(At(90, 211, 9), americanSingle);
    ASSERT_EQ(t.size(), 6);
    const QString expected = QString(QChar(224)) + QStringLiteral("70") + QChar(196) + QStringLiteral("50");
    EXPECT_EQ(Texts(t), expected);
    // 15 x 0.75 after the glyph (a digit step in the glyph's size), 9 x 0.75
    // a minute digit, one more for the gap, then 10 x 0.75 a degree digit.
    const double y[] = {211, 199.75, 193, 179.5, 172, 164.5};
    const bool bold[] = {false, false, false, false, true, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(t[i].y1, y[i], 1e-6) << i;
        EXPECT_EQ(t[i].bold, bold[i]) << i;
    }
}

TEST_F(GlyphColumn, ScreenDigitStepShortenedFromOption193)
{
    o[193] = 7;   // option 75 (7) reaches it
    o[194] = 2;
    const QList<SurfaceOp> t = Draw(At(90, 211, 9), americanSingle);
    ASSERT_EQ(t.size(), 6);
    // 13 x 0.75 after the glyph, then 7 x 0.75 per minute digit; the gap is
    // not shortened (9 x 0.75).
    EXPECT_NEAR(t[1].y1, 211 - 9.75, 1e-6);
    EXPECT_NEAR(t[2].y1, 211 - 9.75 - 5.25, 1e-6);
    EXPECT_NEAR(t[3].y1, 211 - 9.75 - 5.25 - 5.25 - 6.75, 1e-6);
}

TEST_F(GlyphColumn, WhichOrder)
{
    struct C {
        ColumnWheel wheel;
        float option28;
        int house;
        double angle;
        bool orderA;
    };
    const C cases[] = {
        {{0, 1, 0}, 0, 3, 250, true},   {{0, 1, 0}, 1, 3, 250, false}, {{0, 1, 0}, 2, 3, 250, true},
        {{0, 1, 0}, 0, 4, 280, false},  {{0, 1, 0}, 0, 9, 100, false}, {{0, 1, 0}, 0, 10, 100, true},
        {{0, 1, 0}, 1, 9, 100, true},   {{0, 2, 0}, 1, 8, 60, false},  {{1, 2, 0}, 0, 12, 160, true},
        {{1, 1, 0}, 1, 3, 80, true},    {{1, 1, 0}, 0, 3, 70, false},  {{1, 1, 0}, 0, 10, 300, false},
        {{1, 1, 0}, 0, 10, 75, true},   {{1, 1, 0}, 0, 10, 255, false},
    };
    for (const C& c : cases)
        EXPECT_EQ(ColumnInOrderA(c.wheel, c.house, c.angle, c.option28), c.orderA) << c.house << " " << c.angle;
    // Drawn: option 28 = 1 puts a house-3 column of the American wheel in
    // order B (minutes first).
    o[28] = 1;
    EXPECT_EQ(Draw(At(250, 205, 3), americanSingle)[1].text, QStringLiteral("7"));
    o[28] = 0;
    EXPECT_EQ(Draw(At(250, 205, 3), americanSingle)[1].text, QStringLiteral("0"));
    EXPECT_EQ(Draw(At(80, 210, 9), europeanSingle)[1].bold, true);
    EXPECT_EQ(Draw(At(70, 208, 9), europeanSingle)[1].bold, false);
    EXPECT_EQ(Draw(At(300, 200, 4), europeanSingle)[1].bold, false);
}

TEST_F(GlyphColumn, RetrogradeChironMarkedOnScreenOnly)
{
    ColumnInput c = At(90, 211, 10, kLeo5o07, 16);
    c.retroFlags[15] = QLatin1Char('R');
    o[96] = 4;
    o[95] = 2;
    const QList<SurfaceOp> screen = Draw(c, americanSingle);
    ASSERT_EQ(screen.size(), 7);
    EXPECT_EQ(screen.last().text, QString(QChar(156)));
    EXPECT_EQ(screen.last().fontSize, 7);
    EXPECT_EQ(screen.last().color, platform::PaletteColor(4));
    EXPECT_EQ(s.ForeColor(), platform::PaletteColor(2));   // the colour before the mark is back
    // Printed: no mark above point 10; point 10 keeps its mark.
    EXPECT_EQ(Draw(c, americanSingle, WheelTarget::FullPage).size(), 6);
    ColumnInput moon = At(90, 211, 10, kLeo5o07, 10);
    moon.retroFlags[9] = QLatin1Char('R');
    EXPECT_EQ(Draw(moon, americanSingle, WheelTarget::FullPage).size(), 7);
    EXPECT_EQ(Draw(At(90, 211, 10), americanSingle).size(), 6);   // not retrograde: no mark
}

TEST_F(GlyphColumn, PrintedColumnStartsInsideTheRingWithItsOwnOptions)
{
    o[82] = 16;
    o[83] = 8;
    o[107] = 9;
    o[85] = 7;
    o[195] = 7;
    o[196] = 3;
    const QList<SurfaceOp> t = Draw(At(90, 211, 10), americanSingle, WheelTarget::FullPage);
    ASSERT_EQ(t.size(), 6);
    EXPECT_NEAR(t[0].y1, 211 * 0.9875, 1e-9);
    EXPECT_EQ(t[0].fontSize, 16);
    EXPECT_EQ(t[0].color, platform::PaletteColor(9));
    // Glyph step 20 / 1.25 = 16 (the printer's y factor).
    EXPECT_NEAR(t[1].y1, 211 * 0.9875 - 16, 1e-9);
    // Order B at 60 degrees (house 8): the printer shortening applies below 75.
    const QList<SurfaceOp> b = Draw(At(60, 208, 8), americanSingle, WheelTarget::FullPage);
    ASSERT_EQ(b.size(), 6);
    // The first step is a digit step in the glyph size: 20 - 3 = 17.
    EXPECT_NEAR(b[1].y1 - b[0].y1, -core::SinDeg(60) * 17 / 1.25, 1e-9);
    // At 100 degrees (house 9) no shortening.
    const QList<SurfaceOp> c = Draw(At(100, 211, 9), americanSingle, WheelTarget::FullPage);
    EXPECT_NEAR(c[1].y1 - c[0].y1, -core::SinDeg(100) * 20 / 1.25, 1e-9);
}

TEST_F(GlyphColumn, PointThirteenAndItsOption)
{
    EXPECT_EQ(Draw(At(90, 211, 9, kLeo5o07, 13), europeanSingle)[0].text, QString(QChar(236)));
    o[15] = 1;
    EXPECT_EQ(Draw(At(90, 211, 9, kLeo5o07, 13), europeanSingle)[0].text, QStringLiteral("B"));
    o[15] = 2;   // any value but 0: the apogee, as the name tables read it
    EXPECT_EQ(Draw(At(90, 211, 9, kLeo5o07, 13), europeanSingle)[0].text, QStringLiteral("B"));
    EXPECT_EQ(Draw(At(90, 211, 9, kLeo5o07, 14), europeanSingle)[0].text, QString(QChar(237)));
}

TEST_F(GlyphColumn, MinutesCapAt59AndDigits)
{
    const QList<SurfaceOp> t = Draw(At(90, 211, 9, 29 + 59.6 / 60), europeanSingle);
    EXPECT_EQ(Texts(t), QString(QChar(224)) + QStringLiteral("29") + QChar(192) + QStringLiteral("59"));
    EXPECT_EQ(TensDigitChar(7), QLatin1Char('0'));
    EXPECT_EQ(UnitsDigitChar(7), QLatin1Char('7'));
    EXPECT_EQ(TensDigitChar(29), QLatin1Char('2'));
    EXPECT_EQ(UnitsDigitChar(29), QLatin1Char('9'));
}

TEST_F(GlyphColumn, GlyphStepsOfThePaint)
{
    o[60] = 1;
    o[61] = 2;
    o[62] = 3;
    o[63] = -1;
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    EXPECT_EQ(w.GlyphStepX, 13);   // 12 wide + 1
    EXPECT_EQ(w.GlyphStepY, 18);   // 15 high + 3
    EXPECT_EQ(w.DigitStepX, 8);    // 6 + 2
    EXPECT_EQ(w.DigitStepY, 14);   // 15 - 1
    o[72] = 10;                    // 12.5 high: half to even
    o[62] = 0;
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    EXPECT_EQ(w.GlyphStepY, 12);
}

TEST_F(GlyphColumn, ScreenTestWheelFillsEverySlotAndMarksEachColumn)
{
    int n = 0;
    const UnitRandom rnd = [&] { return (n++ % 7) / 7.0; };   // seeded: start 0 x 16 + 1
    const ColumnWheel test{0, 1, 1};
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    s.ops.clear();
    PlaceTestRingGlyphs(s, w, Ring::Outer, test, QString(16, QLatin1Char(' ')), WheelTarget::Screen, o, rnd);
    const QList<SurfaceOp> t = s.OpsOf(SurfaceOp::Text);
    std::vector<int> glyphs;
    int marks = 0;
    for (const SurfaceOp& op : t) {
        if (op.fontSize == 12)
            glyphs.push_back(op.text.at(0).unicode() - 223);
        if (op.text == QString(QChar(156)))
            ++marks;
    }
    ASSERT_EQ(glyphs.size(), 120u);
    EXPECT_EQ(marks, 120);
    for (size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_EQ(glyphs[i], static_cast<int>((i + 1) % 10) + 1) << i;   // 2, 3 .. 10, 1, 2 ..
    // Printed, the test wheel shows no marks (the flags are blank).
    s.ops.clear();
    PlaceTestRingGlyphs(s, w, Ring::Inner, test, QString(16, QLatin1Char(' ')), WheelTarget::FullPage, o, rnd);
    int printedMarks = 0;
    for (const SurfaceOp& op : s.OpsOf(SurfaceOp::Text))
        printedMarks += op.text == QString(QChar(156)) ? 1 : 0;
    EXPECT_EQ(printedMarks, 0);
    EXPECT_EQ(s.OpsOf(SurfaceOp::Text).size(), 96 * 6);
}

TEST_F(GlyphColumn, RingPaintDrawsPlacedEntriesAndRecordsAttachAngles)
{
    const core::CuspArray cusps = EqualCusps(0);
    RingPaintInput in;
    in.wheel = americanSingle;
    in.cusps = cusps;
    in.houseSize = HouseSizes(cusps);
    std::array<int, 17> house{};
    for (int p = 1; p <= 16; ++p) {
        in.longitude[static_cast<size_t>(p)] = 330.5 + 0.1 * p;   // all in house 12
        house[static_cast<size_t>(p)] = 12;
    }
    house[5] = 0;   // no house: no column
    in.houseText = HouseText(house);
    in.retroFlags = QString(16, QLatin1Char(' '));
    w.RingAttachAngle[12] = 77;   // left from an earlier paint
    w.RingPlaced[12] = 1;
    MeasureGlyphStepsAt(s, w, o, WheelTarget::Screen);
    s.ops.clear();
    const RingLayout l = PlaceRingGlyphs(s, w, in, o);
    int columns = 0;
    for (const SurfaceOp& op : s.OpsOf(SurfaceOp::Text))
        columns += op.fontSize == 12 ? 1 : 0;
    EXPECT_EQ(columns, 13);   // 16 less 12, 13 and the point without a house
    EXPECT_EQ(w.RingPlaced[12], 0);
    EXPECT_EQ(w.RingAttachAngle[12], 0);
    EXPECT_EQ(w.RingPlaced[5], 0);
    EXPECT_EQ(w.RingPlaced[1], 1);
    EXPECT_EQ(w.SlotsPerHouse, 10);
    EXPECT_DOUBLE_EQ(w.SlotWidth, 3);
    EXPECT_EQ(w.HouseBodyCount[12], 15);
    EXPECT_EQ(w.RingSectorStart[12], 152);
    EXPECT_DOUBLE_EQ(w.RingAttachAngle[1], l.RingAttachAngle[1]);
    int taken = 0;
    for (int v : w.SlotTaken)
        taken += v;
    EXPECT_EQ(taken, 13);
}

} // namespace
