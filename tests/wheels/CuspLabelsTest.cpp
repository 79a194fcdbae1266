// Cusp labels and intercepted signs on a recording surface.
#include "RingTestSupport.h"

#include "platform/RecordingSurface.h"
#include "wheels/CuspLabels.h"
#include "wheels/WheelState.h"

#include <gtest/gtest.h>

using namespace wheels;
using namespace ring_test;
using platform::RecordingSurface;
using platform::SurfaceOp;

namespace {

// 5 degrees 7 minutes as decimal degrees, about 5.1167; adding 30 * (k - 1) gives the same
// position in sign k.
constexpr double kFive07 = 5 + 7.0 / 60.0;

// Each test fills a CuspLabelInput, draws it through Labels and checks the recorded text
// operations. A label is five operations in a row: tens and units of the degrees, the sign
// character, tens and units of the minutes. Character c of element k is therefore operation 5 * (k
// - 1) + c - 1, so element 10 starts at 45. Elements run in wheel order: 1 is the MC, 4 the
// Ascendant, 10 the Descendant.
class CuspLabel : public ::testing::Test {
protected:
    void SetUp() override
    {
        o = ShippedOptionArray();
        // Options 69 to 71 are the screen sizes of degrees, sign and minutes, and 89 to 91 their
        // colours; 79 to 81 and 104 to 106 do the same for the printed page. No size or colour is
        // repeated between the two sets, so a read from the wrong set shows up as a different
        // value.
        o[69] = 8;
        o[70] = 10;
        o[71] = 7;
        o[89] = 1;
        o[90] = 4;
        o[91] = 2;
        o[79] = 9;
        o[80] = 11;
        o[81] = 6;
        o[104] = 3;
        o[105] = 5;
        o[106] = 6;
        s.SetScale(-250, 250, 250, -250);
    }

    QList<SurfaceOp> Labels(const CuspLabelInput& in, WheelTarget target = WheelTarget::Screen)
    {
        // The surface goes on recording across calls, so without this a second draw in the same
        // test would return the earlier labels first and shift every index.
        s.ops.clear();
        if (target == WheelTarget::FullPage)
            PrintCuspLabels(s, w, in, o);
        else
            DrawCuspLabels(s, w, in, o);
        return s.OpsOf(SurfaceOp::Text);
    }

    OptionValues o{};
    RecordingSurface s;
    WheelState w;
};

TEST(CuspLabelTable, LoadCuspLabelPositionsWritesTheFixedSpots)
{
    // One row per element, holding five x, y pairs in character order. The flat array stores pair
    // c of element k at 10 * (k - 1) + 2 * (c - 1): the sign of element 2 is at 14 and 15, which
    // is (-122, 194).
    const int expected[12][10] = {
        {-22, 224, -14, 224, -6, 224, 8, 224, 16, 224},
        {-138, 184, -130, 184, -122, 194, -108, 202, -100, 202},
        {-212, 104, -204, 104, -202, 117, -194, 128, -186, 128},
        {-236, 18, -228, 18, -234, 4, -236, -10, -228, -10},
        {-216, -88, -208, -88, -206, -102, -198, -116, -190, -116},
        {-136, -176, -128, -176, -120, -186, -104, -194, -96, -194},
        {-22, -215, -14, -215, -6, -215, 10, -215, 18, -215},
        {94, -192, 102, -192, 110, -184, 124, -174, 132, -174},
        {182, -118, 190, -118, 190, -104, 198, -92, 206, -92},
        {220, 18, 228, 18, 220, 4, 220, -10, 228, -10},
        {180, 130, 188, 130, 190, 116, 198, 102, 206, 102},
        {94, 200, 102, 200, 110, 192, 124, 184, 132, 184},
    };
    WheelState w;
    // Twelve rows of ten fill elements 0 to 119, so this marker sits just past the table and would
    // be lost if the load ran one too far.
    w.CuspLabelSpots[120] = 4321;
    LoadCuspLabelPositions(w);
    LoadCuspLabelPositions(w);   // any number of times
    for (int k = 1; k <= 12; ++k) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(w.CuspLabelSpots[static_cast<size_t>(10 * (k - 1) + i)], expected[k - 1][i]) << k << " " << i;
            EXPECT_EQ(CuspLabelPositions()[static_cast<size_t>(10 * (k - 1) + i)], expected[k - 1][i]);
        }
        EXPECT_EQ(CuspLabelSpot(k, 3).x, expected[k - 1][4]);
        EXPECT_EQ(CuspLabelSpot(k, 3).y, expected[k - 1][5]);
    }
    EXPECT_EQ(w.CuspLabelSpots[120], 4321);   // element 120 is never set
}

TEST_F(CuspLabel, FixedSpotsOnTheAmericanWheel)
{
    CuspLabelInput in;
    // Element 3, for example, is 65.1167, which must read 0 5, character 194 (191 + 3), 0 7. Index
    // 0 of the array is not used.
    for (int k = 1; k <= 12; ++k)
        in.DrawCusps[static_cast<size_t>(k)] = 30.0 * (k - 1) + kFive07;   // 5 07 of sign k
    in.WheelCusps = in.DrawCusps;
    const QList<SurfaceOp> t = Labels(in);
    ASSERT_EQ(t.size(), 60);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        const QString texts[] = {QStringLiteral("0"), QStringLiteral("5"), QString(QChar(191 + k)), QStringLiteral("0"),
                                 QStringLiteral("7")};
        const double sizes[] = {8, 8, 10, 7, 7};
        const int colours[] = {1, 1, 4, 2, 2};
        for (int c = 1; c <= 5; ++c) {
            // Operations count from 0, while k and c count from 1.
            const SurfaceOp& op = t[5 * (k - 1) + c - 1];
            EXPECT_EQ(op.text, texts[c - 1]);
            EXPECT_EQ(op.x1, CuspLabelSpot(k, c).x);
            EXPECT_EQ(op.y1, CuspLabelSpot(k, c).y);
            EXPECT_EQ(op.bold, c <= 2);
            EXPECT_EQ(op.fontSize, sizes[c - 1]);
            EXPECT_EQ(op.color, platform::PaletteColor(colours[c - 1]));
        }
    }
}

TEST_F(CuspLabel, NearlyThirtyDegreesKeepsItsSign)
{
    CuspLabelInput in;
    // 89.9967 degrees. Rounding to the nearest minute would give 60 minutes and carry into 0
    // degrees of the next sign; the expected text shows that the minutes are cut off instead,
    // which keeps 29 degrees and Gemini's character, 191 + 3.
    in.DrawCusps.fill(60 + 29 + 59.8 / 60);   // 29 59.8 of Gemini
    const QList<SurfaceOp> t = Labels(in);
    ASSERT_EQ(t.size(), 60);
    EXPECT_EQ(t[0].text + t[1].text + t[2].text + t[3].text + t[4].text,
              QStringLiteral("29") + QChar(194) + QStringLiteral("59"));
}

TEST_F(CuspLabel, EuropeanLabelsStandAtTheirAngle)
{
    // Descendant at 100; element 1 (MC) 45 degrees further on.
    CuspLabelInput in;
    in.ChartStyle = 1;
    in.WheelChartCount = 1;
    for (int k = 1; k <= 12; ++k)
        in.WheelCusps[static_cast<size_t>(k)] = 100 + 10 * k;
    // These two must follow the loop, which has already given both elements other values. Angles
    // are counted from element 10, so element 1 lies at 145 - 100 = 45.
    in.WheelCusps[10] = 100;
    in.WheelCusps[1] = 145;
    in.DrawCusps = in.WheelCusps;
    const QList<SurfaceOp> t = Labels(in);
    ASSERT_EQ(t.size(), 60);
    // The base point is 0.91984662 * 236 = 217.084 times the cosine or sine of 45, plus 4: 157.501
    // both ways. The characters stand at -2, 6, 16, 33 and 40 from it in x and share its y.
    const double x[] = {155.501, 163.501, 173.501, 190.501, 197.501};
    for (int c = 0; c < 5; ++c) {
        EXPECT_NEAR(t[c].x1, x[c], 5e-4) << c;
        EXPECT_NEAR(t[c].y1, 157.501, 5e-4) << c;
    }
    // Element 12 is 100 + 10 * 12 = 220, and 220 - 100 = 120.
    EXPECT_NEAR(w.CuspLabelAngle, 120, 1e-12);   // the last European label, element 12
    // The Ascendant and the Descendant keep their fixed spots.
    EXPECT_EQ(t[15].x1, -236);
    EXPECT_EQ(t[15].y1, 18);
    EXPECT_EQ(t[45].x1, 220);
    EXPECT_EQ(t[45].y1, 18);
}

TEST_F(CuspLabel, EuropeanHalvesAtTheirBounds)
{
    struct B {
        double angle;
        double screenShift;
        double printerShift;
    };
    // Up to 80 and from 280 on there is no shift, from 100 to 260 the label moves the full
    // distance left, and the gaps between take the smaller shift. The bounds themselves belong to
    // the outer ranges. At 100, x0 is about -33.70, so the first screen digit stands at -33.70 -
    // 49 - 2 = -84.70.
    const B cases[] = {{80, 0, 0},      {80.5, -23, -21}, {99.5, -23, -21}, {100, -49, -39},
                       {260, -49, -39}, {260.5, -23, -21}, {280, 0, 0},     {300, 0, 0}};
    for (const B& b : cases) {
        SCOPED_TRACE(b.angle);
        CuspLabelInput in;
        in.ChartStyle = 1;
        in.WheelCusps.fill(0);
        in.WheelCusps[10] = 10;
        // Element 2 is the one moved because 4 and 10 keep fixed spots. Its label is operations 5
        // to 9. Starting from 10 rather than 0 shows that the angle is a difference of two cusps.
        in.WheelCusps[2] = 10 + b.angle;
        in.DrawCusps = in.WheelCusps;
        const double x0 = 0.91984662 * 236 * core::CosDeg(b.angle) + 4;
        const QList<SurfaceOp> t = Labels(in);
        EXPECT_NEAR(t[5].x1, x0 + b.screenShift - 2, 1e-9);
        EXPECT_NEAR(t[7].x1, x0 + b.screenShift + 16, 1e-9);
        const QList<SurfaceOp> p = Labels(in, WheelTarget::FullPage);
        // The printed characters stand closer together than on screen, where the sign is at 16 and
        // the last digit at 40.
        const double offsets[] = {-2, 5, 12, 26, 30};
        for (int c = 0; c < 5; ++c)
            EXPECT_NEAR(p[5 + c].x1, x0 + b.printerShift + offsets[c], 1e-9);
        EXPECT_EQ(p[5].fontSize, 9);
        EXPECT_EQ(p[7].fontSize, 11);
        EXPECT_EQ(p[9].color, platform::PaletteColor(6));
    }
}

TEST_F(CuspLabel, DualWheelKeepsTheFixedSpots)
{
    CuspLabelInput in;
    in.ChartStyle = 1;
    // With two charts the European style no longer places labels by angle. The uneven cusps, 7
    // degrees apart, make sure that angle placement would miss the fixed spots.
    in.WheelChartCount = 2;
    for (int k = 1; k <= 12; ++k)
        in.WheelCusps[static_cast<size_t>(k)] = 7 * k;
    in.DrawCusps = in.WheelCusps;
    const QList<SurfaceOp> t = Labels(in);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(t[5 * (k - 1)].x1, CuspLabelSpot(k, 1).x);
        EXPECT_EQ(t[5 * (k - 1) + 4].y1, CuspLabelSpot(k, 5).y);
    }
}

// --- Intercepted signs ---

core::CuspArray HouseOrder(std::array<double, 13> houseCusp)
{
    // The argument is indexed by house number with index 0 unused; the result is in wheel order,
    // where house 10 comes first.
    return CuspsFromHouses(houseCusp);
}

TEST(InterceptedSigns, HouseFiveFrom28AriesTo2GeminiMarksTaurus)
{
    // House 5 runs from sign 1 to sign 3 and skips sign 2. Each other house ends in the sign after
    // the one it starts in, including house 4, which crosses 0 from 358 to 28.
    const core::CuspArray c = HouseOrder({0, 275, 305, 335, 358, 28, 62, 90, 125, 155, 185, 215, 245});
    const std::array<int, 13> i = FindInterceptedSigns(c);
    for (int h = 1; h <= 12; ++h)
        EXPECT_EQ(i[static_cast<size_t>(h)], h == 5 ? 2 : 0) << h;
    OptionValues o = ShippedOptionArray();
    o[70] = 10;
    o[90] = 4;
    o[80] = 12;
    o[105] = 2;
    RecordingSurface s;
    s.SetScale(-250, 250, 250, -250);
    DrawInterceptedSigns(s, c, 0, 1, WheelTarget::Screen, o);
    QList<SurfaceOp> t = s.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].text, QString(QChar(193)));
    // The middle of house 5 on the American wheel is 315 degrees: 217.084 * 0.7071 + 4 = 157.501
    // in x, and -153.501 + 4 = -149.501 in y.
    EXPECT_NEAR(t[0].x1, 157.501, 5e-4);
    EXPECT_NEAR(t[0].y1, -149.501, 5e-4);
    EXPECT_EQ(t[0].fontSize, 10);
    EXPECT_EQ(t[0].color, platform::PaletteColor(4));
    s.ops.clear();
    DrawInterceptedSigns(s, c, 0, 1, WheelTarget::FullPage, o);
    t = s.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].fontSize, 12);
    EXPECT_EQ(t[0].color, platform::PaletteColor(2));
}

TEST(InterceptedSigns, Detection)
{
    struct D {
        double from, to;
        int sign;
    };
    // A sign is reported when the two cusps are exactly two signs apart, counted round the circle,
    // so 11 to 1 gives 12.
    const D cases[] = {
        {28, 62, 2},     // Aries to Gemini: Taurus
        {305, 15, 12},   // Aquarius to Aries: Pisces
        {340, 40, 1},    // Pisces to Taurus: Aries
        {10, 40, 0},     // neighbouring signs
        {10, 20, 0},     // the same sign
        {10, 100, 0},    // three signs apart: none
        {350, 70, 0},    // Pisces to Gemini: none
    };
    for (const D& d : cases) {
        // House 3 from `from` to `to`; the other cusps in one sign each.
        std::array<double, 13> h{};
        for (int k = 1; k <= 12; ++k)
            h[static_cast<size_t>(k)] = d.from;
        // House 3 ends where house 4 starts. House 12 runs back from `to` to `from`, which is why
        // the check below looks at house 3 alone.
        h[4] = d.to;
        for (int k = 5; k <= 12; ++k)
            h[static_cast<size_t>(k)] = d.to;
        h[1] = h[2] = d.from;
        h[3] = d.from;
        const std::array<int, 13> i = FindInterceptedSigns(HouseOrder(h));
        EXPECT_EQ(i[3], d.sign) << d.from << " " << d.to;
    }
}

TEST(InterceptedSigns, MidHouseAngles)
{
    core::CuspArray c{};
    // American: the middle of each 30-degree sector.
    EXPECT_EQ(InterceptedSignAngle(1, c, false), 195);
    EXPECT_EQ(InterceptedSignAngle(6, c, false), 345);
    EXPECT_EQ(InterceptedSignAngle(7, c, false), 15);
    EXPECT_EQ(InterceptedSignAngle(12, c, false), 165);
    // European: from the Descendant, halving the house.
    const core::CuspArray e = HouseOrder({0, 180, 210, 240, 270, 300, 330, 0, 30, 60, 90, 120, 150});
    EXPECT_DOUBLE_EQ(InterceptedSignAngle(5, e, true), 315);
    // The house runs from 330 across 0, so its width must be taken as 30, not -330.
    EXPECT_DOUBLE_EQ(InterceptedSignAngle(6, e, true), 345);
    // Cusps running backwards give an angle far below 0; it is brought
    // fully into 0..360.
    const core::CuspArray odd = HouseOrder({0, 1, 190, 0, 0, 0, 0, 359, 0, 0, 0, 0, 0});
    const double a = InterceptedSignAngle(1, odd, true);   // (1 - 359) + (190 - 1) / 2
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    // -358 + 94.5 = -263.5, which becomes 96.5.
    EXPECT_NEAR(a, core::NormalizeDegrees(1 - 359 + 94.5), 1e-9);
    const core::CuspArray back = HouseOrder({0, 1, 200, 0, 0, 0, 0, 359, 0, 0, 0, 0, 0});
    EXPECT_NEAR(InterceptedSignAngle(1, back, true), core::NormalizeDegrees(1 - 359 + 99.5), 1e-9);
}

TEST(InterceptedSigns, LeftHalfShiftsAndAnExactVerticalDoesNot)
{
    OptionValues o = ShippedOptionArray();
    RecordingSurface s;
    s.SetScale(-250, 250, 250, -250);
    // European, Descendant at 0: house 11 from 105 (Cancer) to 150 (Virgo)
    // holds Leo; its middle, 127.5, is on the left half.
    const core::CuspArray e = HouseOrder({0, 180, 210, 240, 270, 300, 330, 0, 30, 40, 75, 105, 150});
    DrawInterceptedSigns(s, e, 1, 1, WheelTarget::Screen, o);
    QList<SurfaceOp> t = s.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].text, QString(QChar(196)));
    // The middle is (105 + 150) / 2 = 127.5. Past the vertical the sign moves 20 to the left,
    // giving about -148.15.
    EXPECT_NEAR(t[0].x1, 0.91984662 * 236 * core::CosDeg(127.5) + 4 - 20, 1e-9);
    // Descendant at 10: house 10 from 75 (Gemini) to 125 (Leo) holds Cancer,
    // its middle at exactly 90 degrees: no shift.
    const core::CuspArray v = HouseOrder({0, 190, 220, 250, 280, 310, 340, 10, 40, 62, 75, 125, 150});
    s.ops.clear();
    DrawInterceptedSigns(s, v, 1, 1, WheelTarget::Screen, o);
    t = s.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].text, QString(QChar(195)));
    EXPECT_NEAR(t[0].x1, 0.91984662 * 236 * core::CosDeg(90) + 4, 1e-9);
    EXPECT_NEAR(t[0].y1, 0.91984662 * 236 + 4, 1e-6);
    // The same cusps on a dual wheel: the American middle of house 10, 105.
    s.ops.clear();
    DrawInterceptedSigns(s, v, 1, 2, WheelTarget::Screen, o);
    t = s.OpsOf(SurfaceOp::Text);
    ASSERT_EQ(t.size(), 1);
    // 30 * 10 + 165 = 465, hence 105, which is on the left half and so shifted by 20.
    EXPECT_NEAR(t[0].x1, 0.91984662 * 236 * core::CosDeg(105) + 4 - 20, 1e-9);
}

} // namespace
