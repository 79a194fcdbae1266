#include "core/AngleMath.h"

#include "core/Formatting.h"

#include <cmath>
#include <limits>

namespace core {

namespace {

// A negative angle a hair below 0 comes out of the formulas as 360 after
// rounding; that is the start of the turn, 0.
double KeepBelow360(double r)
{
    return r >= 360.0 ? 0.0 : r;
}

} // namespace

double ModDegrees360(double x)
{
    return KeepBelow360(x - 360.0 * std::floor(x / 360.0));
}

double NormalizeDegrees(double x)
{
    if (x >= 0)
        return KeepBelow360(x - 360.0 * std::floor(x / 360.0));
    return KeepBelow360(360.0 + x - 360.0 * (1.0 + std::floor(x / 360.0)));
}

double SinDeg(double x)
{
    return std::sin(kPi * x / 180.0);
}

double CosDeg(double x)
{
    return std::cos(kPi * x / 180.0);
}

double TanDeg(double x)
{
    return SinDeg(x) / CosDeg(x);
}

double DegToRad(double x)
{
    return kPi * x / 180.0;
}

double RadToDeg(double x)
{
    return 180.0 * x / kPi;
}

double RoundTo2(double x)
{
    return std::floor(100.0 * x + 0.5) / 100.0;
}

double DegMinToDegrees(double x)
{
    const double whole = std::floor(x);
    return whole + 100.0 * (x - whole) / 60.0;
}

namespace {

int MirrorSign(int s, bool contraAntiscion)
{
    if (s < 1 || s > 12)
        return s;
    if (contraAntiscion)
        return 13 - s;
    return s <= 6 ? 7 - s : 19 - s;
}

} // namespace

SolsticeResult ComputeSolsticePoint(double SplitAngle, double option167)
{
    const SplitResult split = SplitDegreesRounded(SplitAngle);
    SolsticeResult r;
    r.SplitWholeDegrees = split.SplitWholeDegrees;
    r.SplitDegrees = split.SplitDegrees;
    r.SplitMinutes = split.SplitMinutes;
    r.SplitSeconds = split.SplitSeconds;

    // Degree within the sign, keeping its fraction (95.25 gives 5.25).
    // fmod is exact, so this equals taking 30 off while the angle is 30 or more.
    const double d = SplitAngle >= 30.0 ? std::fmod(SplitAngle, 30.0) : SplitAngle;

    r.SignOrAspect = MirrorSign(split.SignOrAspect, option167 != 0);
    r.SolsticePoint = (r.SignOrAspect - 1) * 30.0 + (30.0 - d);
    if (r.SolsticePoint == 360.0) {
        r.SolsticePoint = 0.0;
        r.SignOrAspect = 1;
    }
    return r;
}

int ToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace core
