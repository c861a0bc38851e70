/*
 * Evaluates powers, logarithms, trigonometric, division-type, hyperbolic and gamma functions so
 * that a bad argument raises a math error with a message key from RaiseMath, while the arithmetic
 * itself goes through CheckFloat, CheckedDivide, CheckedExp and CheckedLn. Integral exponents are
 * detected by AsInt32 and handled by the square-and-multiply IntPower; other exponents go through
 * exp and log. The gamma functions share LnGammaExt for positive arguments, and Gamma divides 1 by
 * ReciprocalGamma for negative ones. Tolerant comparisons and flooring come from MathTools.
 */
#include "foundation/GuardedMath.h"

#include "foundation/Errors.h"
#include "foundation/MathTools.h"

#include <cmath>
#include <cstdint>

namespace zarn {

namespace {

constexpr Extended Ln2 = 0.69314718055994530943L;
constexpr Extended Ln10 = 2.302585092994045684L;
constexpr Extended Pi = 3.14159265358979323846264338327950288L;
constexpr Extended HalfPi = Pi / 2;
constexpr double PiDouble = 3.14159265358979323846;
constexpr double HalfPiDouble = PiDouble / 2;
// Bounds of a 32-bit integer as Extended: the rounded exponent is checked against them before the
// cast, since converting an out-of-range float to an integer is undefined behaviour.
constexpr Extended Int32Low = -2147483648.0L;
constexpr Extended Int32High = 2147483647.0L;

bool IsZeroExt(Extended X) {
    return std::fabs(X) < ZeroThresholdExt;
}

// An exponent that is an integer within 1e-17 and fits a 32-bit integer.
bool AsInt32(Extended X, std::int32_t& N) {
    const Extended I = std::trunc(X);
    // A relative comparison with the truncated value: 3.0 passes and 2.5 fails; a nonzero X inside
    // (-1, 1) truncates to 0 and passes only if it is below 1e-17 in magnitude.
    if (!SameFloat(false, X, I, DefaultEpsExt)) return false;
    const Extended R = std::round(X);
    if (R < Int32Low || R > Int32High) return false;
    N = static_cast<std::int32_t>(R);
    return true;
}

Extended CheckedExp(Extended X) {
    return CheckFloat(std::exp(CheckFloat(X)));
}

// Zero is tested first, so -0.0 also raises a zero-divide fault rather than an invalid one; NaN is
// caught explicitly because it fails the X < 0 test.
Extended CheckedLn(Extended X) {
    if (X == 0) RaiseFloat(TZarnFloatFault::ffZeroDivide);
    if (X < 0 || std::isnan(X)) RaiseFloat(TZarnFloatFault::ffInvalid);
    return CheckFloat(std::log(X));
}

template <typename T> T IntPower(T Base, std::int32_t N, T Eps, T ZeroLimit) {
    if (N == 0) return 1;
    // An absolute test: a near-zero base gives 0 for a positive N and raises for a negative one.
    if (std::fabs(Base) < ZeroLimit) {
        if (N < 0) RaiseMath(TZarnResMath::emtZeroToNegPower);
        return 0;
    }
    if (SameFloat(false, Base, T(1), Eps)) return 1;
    // Bases near +-1 return exact values, with the sign taken from the parity of N: N = -3 gives
    // -3 % 2 = -1, so the result is -1.
    if (SameFloat(false, Base, T(-1), Eps)) return N % 2 != 0 ? -1 : 1;
    // Square and multiply; a 64-bit count holds |INT32_MIN|.
    std::int64_t Count = N < 0 ? -static_cast<std::int64_t>(N) : N;
    T Factor = Base, Result = 1;
    // Trace for N = 5: Count 5 is odd, so Result = B and Count = 4; the inner loop squares Factor
    // twice (B^2, then B^4) as Count falls to 1; Result = B^5 and Count = 0.
    while (Count > 0) {
        while (Count % 2 == 0) {
            Count /= 2;
            Factor = CheckFloat(Factor * Factor);
        }
        Result = CheckFloat(Result * Factor);
        --Count;
    }
    // A negative N builds the positive power first and then takes its reciprocal, so an overflow
    // of Result raises instead of ending up as zero.
    return N < 0 ? CheckedDivide(T(1), Result) : Result;
}

// Divisors below the zero threshold raise a math error before CheckedDivide sees them.
void DivisorCheck(Extended B) {
    if (IsZeroExt(B)) RaiseMath(TZarnResMath::emtDivideByZero);
}

Extended Quotient(Extended A, Extended B) {
    DivisorCheck(B);
    return CheckedDivide(A, B);
}

// The tolerance of an inverse sine or cosine argument against +-1.
bool NearUnit(Extended X, Extended Unit) {
    return SameFloat(false, X, Unit, std::fabs(X * 1e-17L));
}

// Rejects zero and negative integers, where Gamma has poles; positive integers pass.
void GammaDomain(double X) {
    if (std::fabs(X) < ZeroThreshold || (X < 0 && SameFloat(false, X, std::trunc(X), DefaultEps)))
        RaiseMath(TZarnResMath::emtNotDefinedForValue);
}

// Power series of 1/Gamma(z) (Abramowitz and Stegun 6.1.34), c1 .. c26.
constexpr double RecGammaCoeffs[26] = {1.0,
                                       0.5772156649015329,
                                       -0.6558780715202538,
                                       -0.0420026350340952,
                                       0.1665386113822915,
                                       -0.0421977345555443,
                                       -0.0096219715278770,
                                       0.0072189432466630,
                                       -0.0011651675918591,
                                       -0.0002152416741149,
                                       0.0001280502823882,
                                       -0.0000201348547807,
                                       -0.0000012504934821,
                                       0.0000011330272320,
                                       -0.0000002056338417,
                                       0.0000000061160950,
                                       0.0000000050020075,
                                       -0.0000000011812746,
                                       0.0000000001043427,
                                       0.0000000000077823,
                                       -0.0000000000036968,
                                       0.0000000000005100,
                                       -0.0000000000000206,
                                       -0.0000000000000054,
                                       0.0000000000000014,
                                       0.0000000000000001};

// ln Gamma in extended precision, after the domain check.
Extended LnGammaExt(double XD) {
    const Extended X = XD;
    const bool Neg = X < 0;
    Extended Z = Neg ? 1 - X : X;
    Extended P = 1;
    // Raises the argument above 10 and collects the skipped factors in P, because Gamma(x) =
    // Gamma(Z) / P; for x = 3, P = 3 * 4 * ... * 10 and Z = 11.
    while (Z <= 10) {
        P *= Z;
        Z += 1;
    }
    // A Stirling-type form: (Z - 0.5)(ln(Z - 0.5) - 1) + ln sqrt(2 pi), plus a correction in
    // powers of 1 / W^2; ln P is then subtracted to undo the shift.
    const Extended W = Z - 0.5L;
    const Extended R = 1 / (W * W);
    constexpr Extended C1 = 0.0005660478426014386L, C2 = -0.0007685928044064347L,
                       C3 = 0.002430554511376954L, C4 = -0.04166666666554424L;
    const Extended S = R * (C4 + R * (C3 + R * (C2 + R * C1)));
    const Extended L = CheckFloat(W * (CheckedLn(W) - 1 + S) + 0.9189385332046727L - CheckedLn(P));
    // For negative X, L holds ln Gamma(1 - X), and ln Gamma(X) = ln(pi / sin(pi X)) - L.
    if (!Neg) return L;
    // Reflection; the logarithm fails where Gamma(x) is negative.
    return CheckFloat(CheckedLn(CheckedDivide(Pi, std::sin(Pi * X))) - L);
}

} // namespace

Extended FloatIntPower(Extended Base, std::int32_t N) {
    return IntPower(Base, N, DefaultEpsExt, ZeroThresholdExt);
}

double FloatIntPower(double Base, std::int32_t N) {
    return IntPower(Base, N, DefaultEps, ZeroThreshold);
}

// The order of the tests matters: a zero exponent is tested first, so 0^0 is 1. Integral exponents
// take IntPower, which lets a negative base work, e.g. (-2)^3 = -8. Any other exponent needs a
// positive base, because exp(y ln x) is used; a negative base with a fractional exponent raises.
Extended FloatPower(Extended Base, Extended Exponent) {
    if (IsZeroExt(Exponent)) return 1;
    if (IsZeroExt(Base)) {
        if (Exponent > 0) return 0;
        RaiseMath(TZarnResMath::emtZeroToNegPower);
    }
    if (SameFloat(false, Base, 1.0L, DefaultEpsExt)) return 1;
    std::int32_t N;
    if (AsInt32(Exponent, N)) return FloatIntPower(Base, N);
    if (Base > 0) return CheckedExp(Exponent * std::log(Base));
    RaiseMath(TZarnResMath::emtInvalidXtoY);
}

Extended TwoToPower(Extended X) {
    if (IsZeroExt(X)) return 1;
    std::int32_t N;
    if (AsInt32(X, N)) return FloatIntPower(2.0, N);
    return CheckedExp(X * Ln2);
}

Extended LogBase10(Extended X) {
    // Zero, negative and tiny values all raise; the natural logarithm is then divided by the
    // base's logarithm.
    if (X < ZeroThresholdExt) RaiseMath(TZarnResMath::emtValueGZero);
    return CheckFloat(std::log(X)) / Ln10;
}

Extended LogBase2(Extended X) {
    if (X < ZeroThresholdExt) RaiseMath(TZarnResMath::emtValueGZero);
    return CheckFloat(std::log(X)) / Ln2;
}

Extended SafeTan(Extended X) {
    CheckFloat(X);
    const Extended C = std::cos(X), S = std::sin(X);
    // Near pi/2 the computed cosine is small but not exactly zero, so a pole is taken to be a
    // cosine below |X| * 1e-17. At X = 0 the cosine is 1, so that branch is never a pole.
    const bool Pole = X == 0 ? IsZeroExt(C) : std::fabs(C) < std::fabs(X) * 1e-17L;
    if (Pole) RaiseMath(TZarnResMath::emtDivideByZero);
    return CheckedDivide(S, C);
}

Extended SafeArcSin(Extended X) {
    // Written as a negated test so that NaN raises too.
    if (!(std::fabs(X) <= 1)) RaiseMath(TZarnResMath::emtInvalidValue);
    if (X == 0) return 0;
    if (NearUnit(X, 1)) return HalfPi;
    if (NearUnit(X, -1)) return -HalfPi;
    // The arcsine is the angle of the point (sqrt(1 - X^2), X), computed in double: X = 0.5 gives
    // (0.866, 0.5) and pi/6.
    return ArcTan2Tol(static_cast<double>(std::sqrt(1 - X * X)), static_cast<double>(X));
}

Extended SafeArcCos(Extended X) {
    if (!(std::fabs(X) <= 1)) RaiseMath(TZarnResMath::emtInvalidValue);
    if (X == 0) return HalfPi;
    if (NearUnit(X, 1)) return 0;
    if (NearUnit(X, -1)) return Pi;
    // Here the point is (X, sqrt(1 - X^2)): X = -0.5 gives 2 pi / 3.
    return ArcTan2Tol(static_cast<double>(X), static_cast<double>(std::sqrt(1 - X * X)));
}

double ArcTan2Tol(double X, double Y) {
    CheckFloat(X);
    CheckFloat(Y);
    const double Tol = FloatTolerance(Y, X, 1e-13);
    if (std::fabs(X) < Tol) {
        if (std::fabs(Y) < Tol) return 0;
        return Y > 0 ? HalfPiDouble : -HalfPiDouble;
    }
    if (std::fabs(Y) < Tol) return X > 0 ? 0 : PiDouble;
    // H is the first-quadrant angle of |Y / X|. The signs then map it to the right quadrant, so X
    // < 0 and Y < 0 give H - pi, and the result lies in (-pi, pi].
    const double H = std::atan(std::fabs(Y / X));
    if (X > 0) return Y > 0 ? H : -H;
    return Y > 0 ? PiDouble - H : H - PiDouble;
}

Extended FloatRem(Extended A, Extended B) {
    // With A = -7 and B = 2 the quotient is -3.5: FloatRem truncates it to -3 and gives -1, while
    // FloatMod floors it to -4 and gives 1. FloatDiv and FloatIntDiv return -4 and -3.
    const Extended Q = std::trunc(Quotient(A, B));
    return CheckFloat(A - B * Q);
}

Extended FloatMod(Extended A, Extended B) {
    // FloorTol returns a 64-bit integer and raises if the quotient lies outside that range.
    const Extended Q = static_cast<Extended>(FloorTol(Quotient(A, B)));
    return CheckFloat(A - B * Q);
}

Extended FloatDiv(Extended A, Extended B) {
    return static_cast<Extended>(FloorTol(Quotient(A, B)));
}

Extended FloatIntDiv(Extended A, Extended B) {
    return std::trunc(Quotient(A, B));
}

Extended Cosh(Extended X) {
    // One exponential serves both terms, its reciprocal giving e^-X.
    const Extended E = CheckedExp(X);
    return CheckFloat((E + CheckedDivide(1.0L, E)) * 0.5L);
}

Extended Sinh(Extended X) {
    const Extended E = CheckedExp(X);
    return CheckFloat((E - CheckedDivide(1.0L, E)) * 0.5L);
}

Extended Tanh(Extended X) {
    const Extended E = CheckedExp(X);
    const Extended Inv = CheckedDivide(1.0L, E);
    return CheckedDivide(E - Inv, CheckFloat(E + Inv));
}

Extended ArSinh(Extended X) {
    CheckFloat(X);
    // Odd function: the negative side is taken from the positive one, where the sum under the
    // logarithm does not cancel to zero.
    if (X < 0) return -ArSinh(-X);
    return CheckedLn(CheckFloat(X + std::sqrt(CheckFloat(X * X + 1))));
}

Extended ArCosh(Extended X) {
    if (!(X >= 1)) RaiseMath(TZarnResMath::emtNotDefinedForValue);
    return CheckedLn(CheckFloat(X + std::sqrt(CheckFloat(X * X - 1))));
}

Extended ArTanh(Extended X) {
    // The interval is open: +-1 and NaN raise before the logarithm of (1 + X) / (1 - X) is taken.
    if (!(std::fabs(X) < 1)) RaiseMath(TZarnResMath::emtNotDefinedForValue);
    return 0.5L * CheckedLn((X + 1) / (1 - X));
}

double LnGamma(double X) {
    CheckFloat(X);
    GammaDomain(X);
    return ToDouble(LnGammaExt(X));
}

double ReciprocalGamma(double X) {
    CheckFloat(X);
    // 1/Gamma is 0 at the pole at zero.
    if (std::fabs(X) < ZeroThreshold) return 0;
    if (X > 0) return ToDouble(std::exp(-LnGammaExt(X)));
    // F is the fractional part, in (-1, 0) for a negative non-integer: X = -2.5 gives F = -0.5.
    double F = X - std::trunc(X);
    // A pole of Gamma: the reciprocal is exactly 0 (the series at -1 leaves a rounding rest
    // that the stepping below would blow up into an overflow).
    if (std::fabs(F) < ZeroThreshold) return 0;
    double Sum = 0;
    Extended Power = 1;
    // Sums c_k F^k for k = 1 to 26, which is 1/Gamma(F).
    for (double C : RecGammaCoeffs) {
        Power *= F;
        Sum += static_cast<double>(C * Power);
    }
    // 1/Gamma(z - 1) = (z - 1) / Gamma(z), stepped down from the fraction to X.
    while (X < F && Sum != 0) {
        F -= 1;
        Sum = CheckFloat(Sum * F);
    }
    return Sum;
}

double Gamma(double X) {
    CheckFloat(X);
    GammaDomain(X);
    if (X > 0) return ToDouble(CheckedExp(LnGammaExt(X)));
    const double R = ReciprocalGamma(X);
    // A near-zero reciprocal means Gamma itself is unbounded there, so it raises rather than
    // dividing.
    if (std::fabs(R) < ZeroThreshold) RaiseMath(TZarnResMath::emtNotDefinedForValue);
    return CheckedDivide(1.0, R);
}

} // namespace zarn
