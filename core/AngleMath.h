#pragma once
// Angle math shared by every calculation and drawing: reduction into one
// turn, trigonometry in degrees, degree/radian conversion, rounding to
// hundredths, packed degrees-and-minutes (or hours-and-minutes) to decimal,
// and the solstice point (antiscion) of a longitude.
//
// All conversions use the ten-decimal value 3.1415926535 for pi, so that
// they agree with one another and with the wheel and dial frames; each
// formula is evaluated left to right as written (pi * x first, then / 180).
// Every routine reads only its arguments.

namespace core {

// The program's value of pi (ten decimals, on purpose not the full value).
inline constexpr double kPi = 3.1415926535;

// x - 360 * floor(x / 360): the angle brought into [0, 360). A negative
// angle so small that the sum rounds to 360 gives 0.
double ModDegrees360(double x);
// The same results as ModDegrees360 (kept as its own name for the callers
// that fold sums and differences of longitudes).
double NormalizeDegrees(double x);

double SinDeg(double x);    // sin(3.1415926535 * x / 180)
double CosDeg(double x);    // cos(3.1415926535 * x / 180)
double TanDeg(double x);    // SinDeg(x) / CosDeg(x); finite at 90 (about 2.2273e10)
double DegToRad(double x);  // 3.1415926535 * x / 180
double RadToDeg(double x);  // 180 * x / 3.1415926535

// floor(100 * x + 0.5) / 100: the nearest hundredth, halves toward plus
// infinity (0.125 gives 0.13, -0.125 gives -0.12).
double RoundTo2(double x);

// A packed value, whole units plus minutes / 100 (deg.mm or h.mm, not
// negative), as decimal units: floor(x) + 100 * (x - floor(x)) / 60.
// 10.30 gives 10.5, 7.45 gives 7.75.
double DegMinToDegrees(double x);

// Result of ComputeSolsticePoint. SignOrAspect is the mirrored sign; the
// Split... fields still describe the INPUT longitude (as the rounded split
// leaves them), so a caller that prints the solstice point splits
// SolsticePoint again.
struct SolsticeResult {
    double SolsticePoint = 0;
    int SignOrAspect = 0;
    double SplitWholeDegrees = 0;
    int SplitDegrees = 0;
    int SplitMinutes = 0;
    double SplitSeconds = 0;
};

// The solstice point of SplitAngle (a longitude in [0, 360)): with
// option167 = 0 the antiscion (mirror about 0 Cancer / 0 Capricorn, the
// same as 180 - longitude), otherwise the contra-antiscion (mirror about
// 0 Aries / 0 Libra, 360 - longitude). A longitude on a sign boundary gives
// the end of the mirrored sign. A result of exactly 360 (longitude 180 with
// option 0, or 0 with any other option) is folded to 0, sign 1, so that it
// prints as 00 ARI 00.
SolsticeResult ComputeSolsticePoint(double SplitAngle, double option167);

// A whole-valued double as an int; values outside the int range (or not a
// number) are pinned instead of overflowing.
int ToInt(double v);

} // namespace core
