#pragma once
// Float comparison with tolerance, floor and ceiling with tolerance, guarded arithmetic and
// angle factors. Double variants use the tolerance 1e-13, extended ones 1e-17.
#include "foundation/Classes.h"

#include <cstdint>

namespace zarn {

inline constexpr double DefaultEps = 1e-13;
inline constexpr Extended DefaultEpsExt = 1e-17L;
// Magnitudes below these count as zero in formatting and guarded math.
inline constexpr double ZeroThreshold = 5e-250;
inline constexpr Extended ZeroThresholdExt = 5e-3240L;

double FloatTolerance(double X, double Y, double Eps = DefaultEps);
Extended FloatTolerance(Extended X, Extended Y, Extended Eps = DefaultEpsExt);

bool SameFloat(bool ExactZero, double X, double Y, double Eps = DefaultEps);
bool SameFloat(bool ExactZero, Extended X, Extended Y, Extended Eps = DefaultEpsExt);
inline bool NotSameFloat(bool ExactZero, double X, double Y, double Eps = DefaultEps) {
    return !SameFloat(ExactZero, X, Y, Eps);
}
inline bool NotSameFloat(bool ExactZero, Extended X, Extended Y, Extended Eps = DefaultEpsExt) {
    return !SameFloat(ExactZero, X, Y, Eps);
}

bool FloatGreater(double X, double Y, double Eps = DefaultEps);
bool FloatGreater(Extended X, Extended Y, Extended Eps = DefaultEpsExt);
bool FloatLess(double X, double Y, double Eps = DefaultEps);
bool FloatLess(Extended X, Extended Y, Extended Eps = DefaultEpsExt);
bool FloatIsZero(double X, double Eps = DefaultEps);
bool FloatIsZero(Extended X, Extended Eps = DefaultEpsExt);
bool FloatBetween(double X, double P, double Q, double Eps = DefaultEps);
bool FloatBetween(Extended X, Extended P, Extended Q, Extended Eps = DefaultEpsExt);

// Floor and ceiling that first nudge X by its own relative tolerance, so a value a few units in
// the last place below (above) an integer counts as that integer. A result outside the 64-bit
// range (or a NaN) raises EZarnFloatError (invalid operation), as the platform's conversion does.
std::int64_t FloorTol(double X);
std::int64_t FloorTol(Extended X);
std::int64_t CeilTol(double X);
std::int64_t CeilTol(Extended X);

// Cube root through the guarded base-2 logarithm and power; 0 for 0.
double CubeRoot(double X);
Extended CubeRoot(Extended X);

// Angle factors (multiply).
inline constexpr double RadiansToDegrees = 57.29577951308232088;
inline constexpr double DegreesToRadians = 0.017453292519943295769;
inline constexpr double GradiansToRadians = 0.015707963267948966192;
inline constexpr double RadiansToGradians = 63.66197723675813431;
inline constexpr double BinaryDegreesToRadians = 3.14159265358979323846 / 128; // 256 per turn
inline constexpr double RadiansToBinaryDegrees = 40.743665431525205957;
inline constexpr double PointsToRadians = 3.14159265358979323846 / 16; // 32 per turn
inline constexpr double RadiansToPoints = 5.0929581789406507446;

} // namespace zarn
