/*
 * Moves the natal MC by the distance of WorkLongitude 1 from its natal value, then derives the
 * Ascendant through ProgRamc in the shared state, so WorkLongitude 1 must be current beforehand.
 */
#include "core/Progressed.h"

#include "core/AngleMath.h"
#include "core/CoreState.h"

#include <cmath>

namespace core {

void ComputeProgressedAngles()
{
    CoreState& s = State();
    const double mc = NormalizeDegrees(s.NatalLongitude[15] + s.WorkLongitude[1] - s.NatalLongitude[1]);
    s.WorkLongitude[15] = mc;

    s.ProgRamc = RadToDeg(std::atan(TanDeg(mc) * CosDeg(s.CalcObliquity)));
    // The arctangent covers only -90 to 90 degrees: mc 120 gives about -58 at obliquity 23.4, and
    // this makes it 122.
    if (CosDeg(mc) < 0)
        s.ProgRamc += 180.0;
    if (s.ProgRamc < 0)
        s.ProgRamc += 360.0;

    ComputeAscendant();
    s.WorkLongitude[14] = s.ProgAscendant;
}

void ComputeAscendant()
{
    CoreState& s = State();
    const double r = DegToRad(s.ProgRamc);
    const double e = DegToRad(s.CalcObliquity);
    const double denominator = -std::sin(r) * std::cos(e) - std::sin(e) * TanDeg(s.CalcPlaceLatitude);

    double a = 0;
    if (denominator == 0.0) {
        // The quotient has no value here; its limit is the two-argument form.
        a = std::atan2(std::cos(r), denominator);
    } else {
        a = std::atan(std::cos(r) / denominator);
        // Brings a into 0 to 180 degrees; the sign of cos(r) then picks the half circle.
        if (a < 0)
            a += kPi;
        if (std::cos(r) < 0)
            a += kPi;
    }
    s.ProgAscendant = NormalizeDegrees(ModDegrees360(RadToDeg(a)));
}

} // namespace core
