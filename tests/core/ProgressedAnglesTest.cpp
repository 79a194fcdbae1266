/*
 * Checks the progressed Midheaven and Ascendant: a chart is put into the global state, the
 * calculation runs on it, and the results are read back from the same state. The Midheaven moves
 * by the solar arc, the progressed Sun minus the natal Sun, and the Ascendant follows from its
 * right ascension. The state is shared, so it is reset before each chart is filled in.
 */
#include "core/Progressed.h"

#include "common/TestSupport.h"
#include "core/CoreState.h"

#include <gtest/gtest.h>

#include <cmath>

using core::State;

namespace {

void SetChart(double natalMc, double natalSun, double progSun, double obliquity, double latitude)
{
    // Slot 1 holds the Sun and slot 15 the Midheaven; slot 14, the Ascendant, is left for the
    // calculation to fill.
    core::CoreState& s = State();
    s.NatalLongitude[15] = natalMc;
    s.NatalLongitude[1] = natalSun;
    s.WorkLongitude[1] = progSun;
    s.CalcObliquity = obliquity;
    s.CalcPlaceLatitude = latitude;
}

} // namespace

TEST(ProgressedAngles, SolarArcMcAndItsAscendant)
{
    struct Case { double natalMc, natalSun, progSun, obliquity, latitude, mc, ramc, asc; };
    // The first row gives 100 + (80 - 50) = 130, the second 350 + 20 = 370, brought back to 10.
    const Case cases[] = {
        {100, 50, 80, 23.44, 40, 130, 132.4452, 213.7297},
        {350, 10, 30, 23.44, 51.5, 10, 9.1895, 123.2254},   // the sum passes 360
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.natalMc);
        testing_support::ResetAllState();
        SetChart(c.natalMc, c.natalSun, c.progSun, c.obliquity, c.latitude);
        core::ComputeProgressedAngles();
        EXPECT_NEAR(State().WorkLongitude[15], c.mc, 1e-9);
        EXPECT_NEAR(State().ProgRamc, c.ramc, 5e-5);
        EXPECT_NEAR(State().ProgAscendant, c.asc, 5e-5);
        EXPECT_DOUBLE_EQ(State().WorkLongitude[14], State().ProgAscendant);
    }
}

TEST(ProgressedAngles, McOf270GivesAnAscendantAtAriesZero)
{
    testing_support::ResetAllState();
    SetChart(270, 0, 0, 23.44, 45);
    core::ComputeProgressedAngles();
    EXPECT_NEAR(State().ProgRamc, 270, 1e-6);
    const double asc = State().ProgAscendant;
    // Rounding can put a zero angle just below 360, so both ends of the circle count as 0.
    EXPECT_TRUE(asc < 1e-6 || asc > 360 - 1e-6) << asc;
}

TEST(ProgressedAngles, ZeroDenominatorTakesTheLimit)
{
    // At latitude 0 a RAMC of 0 or 180 makes the quotient's denominator 0:
    // the Ascendant then lies 90 degrees past the MC's right ascension.
    struct Case { double ramc, asc; };
    for (const Case c : {Case{0, 90}, Case{180, 270}}) {
        testing_support::ResetAllState();
        State().ProgRamc = c.ramc;
        State().CalcObliquity = 23.44;
        State().CalcPlaceLatitude = 0;
        core::ComputeAscendant();
        EXPECT_TRUE(std::isfinite(State().ProgAscendant));
        EXPECT_NEAR(State().ProgAscendant, c.asc, 1e-6) << c.ramc;
    }
}
