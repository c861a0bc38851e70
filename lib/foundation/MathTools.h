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

} // namespace zarn
