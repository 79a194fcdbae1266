#include "core/AngleMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace core;

TEST(AngleMath, ReductionIntoOneTurn)
{
    struct Case { double x, expected; };
    const Case cases[] = {
        {360, 0}, {-30, 330}, {725, 5}, {-720, 0}, {0, 0},
        {359.5, 359.5}, {-0.25, 359.75}, {720.125, 0.125}, {-360, 0}, {-1e-3, 360 - 1e-3},
        {-1e-20, 0}, {-1e-14, 0},   // would round to 360, which is outside the turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(ModDegrees360(c.x), c.expected, 1e-12);
        EXPECT_NEAR(NormalizeDegrees(c.x), c.expected, 1e-12);
        EXPECT_GE(ModDegrees360(c.x), 0.0);
        EXPECT_LT(ModDegrees360(c.x), 360.0);
    }
}

TEST(AngleMath, TrigonometryUsesTheTenDecimalPi)
{
    // The ten-decimal pi leaves a trace where the full value would give 0.
    EXPECT_NEAR(SinDeg(180), 8.98e-11, 0.01e-11);
    EXPECT_NEAR(CosDeg(90), 4.49e-11, 0.01e-11);
    EXPECT_NEAR(TanDeg(90), 2.2273e10, 0.0001e10);
    EXPECT_TRUE(std::isfinite(TanDeg(90)));
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-10);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-10);
    EXPECT_NEAR(TanDeg(45), 1.0, 1e-10);
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.1415926535);
    EXPECT_DOUBLE_EQ(RadToDeg(3.1415926535), 180);
    EXPECT_DOUBLE_EQ(RadToDeg(DegToRad(123.456)), 123.456);
    // The same constant in every conversion: SinDeg(x) is sin(DegToRad(x)).
    for (double x : {0.0, 17.5, 90.0, 180.0, 271.25, -45.0})
        EXPECT_EQ(SinDeg(x), std::sin(DegToRad(x))) << x;
}

TEST(AngleMath, RoundTo2RoundsHalvesUpward)
{
    struct Case { double x, expected; };
    const Case cases[] = {
        {0.125, 0.13}, {-0.125, -0.12}, {1.004, 1.0}, {2.999, 3.0}, {0, 0}, {29.995, 30.0}, {-1.5, -1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(RoundTo2(c.x), c.expected, 1e-12);
    }
}

TEST(AngleMath, DegMinToDegrees)
{
    struct Case { double x, expected; };
    const Case cases[] = {
        {10.30, 10.5}, {7.45, 7.75}, {0, 0}, {10.43, 10 + 43 / 60.0}, {0.59, 59 / 60.0}, {66.00, 66}, {12.0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(DegMinToDegrees(c.x), c.expected, 1e-9);
    }
    // Within the rounding of a stored single.
    EXPECT_NEAR(DegMinToDegrees(10.30f), 10.5, 1e-5);
}

TEST(AngleMath, SolsticePoint)
{
    struct Case { double longitude; double option; double point; int mirroredSign; };
    const Case cases[] = {
        {10.5, 0, 169.5, 6},      // 10°30' Aries -> 19°30' Virgo
        {200, 0, 340, 12},
        {95.25, 0, 84.75, 3},
        {30, 0, 150, 5},          // a sign boundary gives the end of the mirrored sign
        {0, 0, 180, 6},
        {270, 0, 270, 9},
        {359.5, 0, 180.5, 7},
        {10.5, 1, 349.5, 12},
        {200, 1, 160, 6},
        {180, 1, 180, 6},
        {10.5, 2.5, 349.5, 12},   // any option other than 0 mirrors about Aries
        // A result of 360 is folded to 0 Aries.
        {180, 0, 0, 1},
        {0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longitude << " option " << c.option);
        const SolsticeResult r = ComputeSolsticePoint(c.longitude, c.option);
        EXPECT_NEAR(r.SolsticePoint, c.point, 1e-9);
        EXPECT_EQ(r.SignOrAspect, c.mirroredSign);
        // The result agrees with the closed form 180 - x (or 360 - x) in (0, 360].
        const double closed = ModDegrees360((c.option == 0 ? 180.0 : 360.0) - c.longitude);
        EXPECT_NEAR(r.SolsticePoint, closed, 1e-9);
    }
}

TEST(AngleMath, SolsticePointLeavesTheSplitOfTheInput)
{
    const SolsticeResult r = ComputeSolsticePoint(95.25, 0);
    EXPECT_EQ(r.SplitWholeDegrees, 95);
    EXPECT_EQ(r.SplitDegrees, 5);
    EXPECT_EQ(r.SplitMinutes, 15);
    EXPECT_NEAR(r.SplitSeconds, 15.0, 1e-9);
    EXPECT_EQ(r.SignOrAspect, 3);   // the mirrored sign, not the input's 4
}
