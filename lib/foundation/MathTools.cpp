/*
 * Compares floating-point values with relative tolerances in both double and Extended, with each
 * overload pair sharing one template. It also supplies flooring and ceiling that snap values lying
 * a hair from an integer, returned as 64-bit integers. The cube root reuses LogBase2 and
 * TwoToPower from the guarded math, which in turn calls SameFloat, FloorTol and FloatTolerance
 * from here.
 */
#include "foundation/MathTools.h"

#include "foundation/Errors.h"
#include "foundation/GuardedMath.h"

#include <cmath>
#include <limits>

namespace zarn {

namespace {

template <typename T> T Tolerance(T X, T Y, T Eps) {
    // When one side is zero, the tolerance is a tenth of the other side: X = 0 and Y = 5 give 0.5.
    // Otherwise it is Eps times the smaller magnitude, so 2 and 8 with 1e-13 give 2e-13.
    if (X == 0) return Y == 0 ? std::fabs(Eps) : std::fabs(Y) * T(0.1);
    if (Y == 0) return std::fabs(X) * T(0.1);
    return std::fmin(std::fabs(X), std::fabs(Y)) * std::fabs(Eps);
}

template <typename T> bool Same(bool ExactZero, T X, T Y, T Eps, T Magnitude) {
    if (std::isnan(X) || std::isnan(Y)) return false;
    if (X == 0 && Y == 0) return true;
    // With ExactZero set, zero equals only an exact zero; otherwise a zero matches any value below
    // the absolute Magnitude.
    if (ExactZero && (X == 0 || Y == 0)) return false;
    if (X == 0) return std::fabs(Y) < Magnitude;
    if (Y == 0) return std::fabs(X) < Magnitude;
    return std::fabs(X - Y) <= std::fmin(std::fabs(X), std::fabs(Y)) * std::fabs(Eps);
}

template <typename T> bool Greater(T X, T Y, T Eps) {
    return X - Y > Tolerance(X, Y, Eps);
}
template <typename T> bool Less(T X, T Y, T Eps) {
    return X - Y < -Tolerance(X, Y, Eps);
}

template <typename T> bool Between(T X, T P, T Q, T Eps, T Magnitude) {
    if (Same(false, X, P, Eps, Magnitude) || Same(false, X, Q, Eps, Magnitude)) return true;
    T A = P, B = Q;
    // The bounds are put in order first, so Between(5, 10, 0) works like Between(5, 0, 10).
    if (!Less(P, Q, T(1e-13))) std::swap(A, B);
    return Greater(X, A, Eps) && Less(X, B, Eps);
}

// Two to the 63rd: the first value beyond a 64-bit integer.
template <typename T> constexpr T TwoTo63 = T(9223372036854775808.0L);

template <typename T> std::int64_t ToInt64(T R) {
    // 2^63 is exact in both types, and checking [-2^63, 2^63) before the cast keeps an
    // out-of-range conversion from being undefined.
    if (R < -TwoTo63<T> || R >= TwoTo63<T>) RaiseFloat(TZarnFloatFault::ffInvalid);
    return static_cast<std::int64_t>(R);
}

// The nudge is X's own relative tolerance, kept below half a unit: the result is always one of
// the two integers around X (a plain X + X * Eps would move values above 1e13 by more than one
// unit) and FloorTol never exceeds CeilTol. An integral X is its own floor and ceiling.
template <typename T> bool WithinNudge(T Distance, T X, T Eps) {
    return Distance < T(0.5) && Distance <= std::fabs(X * Eps);
}

template <typename T> std::int64_t Floor(T X, T Eps) {
    if (!std::isfinite(X)) RaiseFloat(TZarnFloatFault::ffInvalid);
    T R = std::floor(X);
    // With Eps = 1e-13, X = 3 - 1e-14 floors to 2, but the distance of 1e-14 to 3 is within 3e-13,
    // so the result is 3.
    if (R != X && WithinNudge((R + 1) - X, X, Eps)) R += 1;
    return ToInt64(R);
}

template <typename T> std::int64_t Ceil(T X, T Eps) {
    if (!std::isfinite(X)) RaiseFloat(TZarnFloatFault::ffInvalid);
    T R = std::ceil(X);
    if (R != X && WithinNudge(X - (R - 1), X, Eps)) R -= 1;
    return ToInt64(R);
}

Extended CubeRootExt(Extended X) {
    if (X == 0) return 0;
    Extended L;
    try {
        // The cube root is computed as 2^(log2|X| / 3), with the sign put back afterwards.
        L = LogBase2(std::fabs(X));
    } catch (const EZarnMathError&) {
        // Only magnitudes too small for the logarithm get here: their root counts as zero.
        if (std::fabs(X) <= 1) return 0;
        RaiseMath(TZarnResMath::emtInvalidXtoY);
    }
    const Extended R = TwoToPower(L / 3);
    return X < 0 ? -R : R;
}

} // namespace

double FloatTolerance(double X, double Y, double Eps) {
    return Tolerance(X, Y, Eps);
}
Extended FloatTolerance(Extended X, Extended Y, Extended Eps) {
    return Tolerance(X, Y, Eps);
}

bool SameFloat(bool ExactZero, double X, double Y, double Eps) {
    return Same(ExactZero, X, Y, Eps, 1e-13);
}
bool SameFloat(bool ExactZero, Extended X, Extended Y, Extended Eps) {
    return Same(ExactZero, X, Y, Eps, 1e-17L);
}

bool FloatGreater(double X, double Y, double Eps) {
    return Greater(X, Y, Eps);
}
bool FloatGreater(Extended X, Extended Y, Extended Eps) {
    return Greater(X, Y, Eps);
}
bool FloatLess(double X, double Y, double Eps) {
    return Less(X, Y, Eps);
}
bool FloatLess(Extended X, Extended Y, Extended Eps) {
    return Less(X, Y, Eps);
}

bool FloatIsZero(double X, double Eps) {
    return Eps == 0 ? std::fabs(X) < ZeroThreshold : std::fabs(X) < std::fabs(Eps);
}
bool FloatIsZero(Extended X, Extended Eps) {
    return Eps == 0 ? std::fabs(X) < ZeroThresholdExt : std::fabs(X) < std::fabs(Eps);
}

bool FloatBetween(double X, double P, double Q, double Eps) {
    return Between(X, P, Q, Eps, 1e-13);
}
bool FloatBetween(Extended X, Extended P, Extended Q, Extended Eps) {
    return Between(X, P, Q, Eps, 1e-17L);
}

std::int64_t FloorTol(double X) {
    return Floor(X, DefaultEps);
}
std::int64_t FloorTol(Extended X) {
    return Floor(X, DefaultEpsExt);
}
std::int64_t CeilTol(double X) {
    return Ceil(X, DefaultEps);
}
std::int64_t CeilTol(Extended X) {
    return Ceil(X, DefaultEpsExt);
}

double CubeRoot(double X) {
    return ToDouble(CubeRootExt(X));
}
Extended CubeRoot(Extended X) {
    return CubeRootExt(X);
}

} // namespace zarn
