/*
 * Tests the guarded math routines, which report domain errors as math errors with fixed texts and
 * arithmetic faults as float errors. MathFailure and FloatFailure run a call and return the text
 * of the one error kind they catch, or an empty string. A row of name, call and expected text thus
 * checks both the error kind and its text, and an error of the other kind escapes and fails the
 * test. Value rows are computed when their table is built, so a raise there fails the whole test.
 * A positive tolerance adds a second check in full extended precision.
 */
#include "foundation/GuardedMath.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace zarn;

namespace {

// Pi in long double, so that cases such as tan(pi/2) and arcsin(1) are compared at extended
// precision rather than at the rounding of a double.
const long double PiL = 3.14159265358979323846264338327950288L;
const double SqrtPi = 1.7724538509055160273;

// The text of the math failure raised by F, or "" when none is raised.
std::string MathFailure(const std::function<void()>& F) {
    try {
        F();
    } catch (const EZarnMathError& E) {
        return E.what();
    }
    return "";
}

// Mirrors MathFailure for the float error kind; any other exception passes on to the test
// framework.
std::string FloatFailure(const std::function<void()>& F) {
    try {
        F();
    } catch (const EZarnFloatError& E) {
        return E.what();
    }
    return "";
}

struct FailCase {
    const char* Name;
    std::function<void()> Call;
    const char* Text;
};

TEST(GuardedMathTest, DomainFailuresCarryTheirTexts) {
    const char* ZeroNeg = "Cannot Raise 0 to a Negative Power";
    const char* XtoY = "Invalid XtoY";
    const char* GZero = "Value must be > 0";
    const char* DivZero = "Division by Zero";
    const char* Invalid = "Invalid Value";
    const char* NotDef = "Not Defined for that Value";
    // Zero to a negative power is refused for fractional and integer exponents alike. A negative
    // base with a non-integral exponent is refused even where a real root exists (-8 to 1/3).
    // Arguments just outside [-1, 1] fail, a denormal 1e-4940 counts as zero for log2 and integer
    // division, and Gamma within 1e-13 of a pole counts as the pole.
    const FailCase Cases[] = {
        {"0^-1", [] { FloatPower(0, -1); }, ZeroNeg},
        {"0^-0.5", [] { FloatPower(0, -0.5L); }, ZeroNeg},
        {"int 0^-3", [] { FloatIntPower(0.0L, -3); }, ZeroNeg},
        {"double int 0^-3", [] { FloatIntPower(0.0, -3); }, ZeroNeg},
        {"-8^(1/3)", [] { FloatPower(-8, 1.0L / 3); }, XtoY},
        {"-2^0.5", [] { FloatPower(-2, 0.5L); }, XtoY},
        {"log10 0", [] { LogBase10(0); }, GZero},
        {"log10 -5", [] { LogBase10(-5); }, GZero},
        {"log2 -1", [] { LogBase2(-1); }, GZero},
        {"log2 1e-4940", [] { LogBase2(1e-4940L); }, GZero},
        {"tan pi/2", [] { SafeTan(PiL / 2); }, DivZero},
        {"tan -pi/2", [] { SafeTan(-PiL / 2); }, DivZero},
        {"arcsin 1.1", [] { SafeArcSin(1.1L); }, Invalid},
        {"arcsin 1.0000001", [] { SafeArcSin(1.0000001L); }, Invalid},
        {"arcsin 1+2^-52", [] { SafeArcSin(1.0000000000000002L); }, Invalid},
        {"arccos -1.1", [] { SafeArcCos(-1.1L); }, Invalid},
        {"arcsin nan", [] { SafeArcSin(std::nanl("")); }, Invalid},
        {"mod 7,0", [] { FloatMod(7, 0); }, DivZero},
        {"rem 7,0", [] { FloatRem(7, 0); }, DivZero},
        {"div 7,0", [] { FloatDiv(7, 0); }, DivZero},
        {"intdiv 7,1e-4940", [] { FloatIntDiv(7, 1e-4940L); }, DivZero},
        {"arcosh 0.5", [] { ArCosh(0.5L); }, NotDef},
        {"arcosh nan", [] { ArCosh(std::nanl("")); }, NotDef},
        {"artanh 1", [] { ArTanh(1); }, NotDef},
        {"artanh -1", [] { ArTanh(-1); }, NotDef},
        {"gamma 0", [] { Gamma(0); }, NotDef},
        {"gamma -2", [] { Gamma(-2); }, NotDef},
        {"gamma -3 within 1e-13", [] { Gamma(-3.0000000000001); }, NotDef},
        {"lngamma 0", [] { LnGamma(0); }, NotDef},
        {"lngamma -1", [] { LnGamma(-1); }, NotDef},
    };
    for (const FailCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(MathFailure(C.Call), C.Text);
    }
}

TEST(GuardedMathTest, ArithmeticFaultsRaiseFloatErrors) {
    const char* Overflow = "Floating point overflow";
    const char* Invalid = "Invalid floating point operation";
    // Results beyond the range raise overflow. Mod and div whose quotient leaves the 64-bit
    // integer range raise an invalid operation, and LnGamma(-0.5), whose Gamma is negative, raises
    // an invalid operation rather than a math error.
    const FailCase Cases[] = {
        {"10^5000", [] { FloatPower(10, 5000); }, Overflow},
        {"2^1e5 (non-integral path)", [] { FloatPower(2, 100000.5L); }, Overflow},
        {"double 2^1024", [] { FloatIntPower(2.0, 1024); }, Overflow},
        {"2 to the 1024 in double", [] { TwoToPower(1024); }, Overflow},
        {"cosh 12000", [] { Cosh(12000); }, Overflow},
        {"tanh 12000", [] { Tanh(12000); }, Overflow},
        {"sinh -12000", [] { Sinh(-12000); }, "Floating point division by zero"},
        {"lngamma -0.5 (negative gamma)", [] { LnGamma(-0.5); }, Invalid},
        {"gamma 172", [] { Gamma(172); }, Overflow},
        {"mod beyond 2^63", [] { FloatMod(1e19L, 1); }, Invalid},
        {"div beyond 2^63", [] { FloatDiv(-1e30L, 3); }, Invalid},
        {"rem of an overflowing quotient", [] { FloatRem(1e4000L, 1e-3000L); }, Overflow},
    };
    for (const FailCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(FloatFailure(C.Call), C.Text);
    }
}

struct ValueCase {
    const char* Name;
    long double Got, Want, Tol;
};

TEST(GuardedMathTest, Values) {
    // 0^0 is 1, negative bases are accepted with integral exponents, and 1 stays 1 even under a
    // huge non-integral exponent. INT_MIN is even, so (-1)^INT_MIN is 1. Mod takes the divisor's
    // sign (-7 mod 2 = 1), rem takes the dividend's (-1), div floors (-3.5 to -4) and intdiv
    // truncates (-3). 0.3 mod 0.1 comes out as 0 instead of a value near 0.1.
    const ValueCase Cases[] = {
        {"0^0", FloatPower(0, 0), 1, 0},
        {"0^2", FloatPower(0, 2), 0, 0},
        {"-8^3", FloatPower(-8, 3), -512, 0},
        {"-2^3", FloatPower(-2, 3), -8, 0},
        {"2^-2", FloatPower(2, -2), 0.25L, 0},
        {"2^0.5", FloatPower(2, 0.5L), std::sqrt(2.0L), 1e-18L},
        {"1^1e6+0.5", FloatPower(1, 1e6L + 0.5L), 1, 0},
        {"(-1)^7", FloatIntPower(-1.0L, 7), -1, 0},
        {"(-1)^8", FloatIntPower(-1.0L, 8), 1, 0},
        {"(-1)^INT_MIN", FloatIntPower(-1.0L, std::numeric_limits<std::int32_t>::min()), 1, 0},
        {"3^13", FloatIntPower(3.0L, 13), 1594323, 0},
        {"double 1.5^-3", FloatIntPower(1.5, -3), 1 / 3.375L, 1e-16L},
        {"2^10", TwoToPower(10), 1024, 0},
        {"2^-1", TwoToPower(-1), 0.5L, 0},
        {"2^0.5", TwoToPower(0.5L), std::sqrt(2.0L), 1e-18L},
        {"log10 1000", LogBase10(1000), 3, 1e-18L},
        {"log10 1e-300", LogBase10(1e-300L), -300, 1e-15L},
        {"log2 1024", LogBase2(1024), 10, 1e-17L},
        {"tan 0", SafeTan(0), 0, 0},
        {"tan pi/4", SafeTan(PiL / 4), 1, 1e-18L},
        {"arcsin 1", SafeArcSin(1), PiL / 2, 0},
        {"arcsin -1", SafeArcSin(-1), -PiL / 2, 0},
        {"arcsin 0", SafeArcSin(0), 0, 0},
        {"arcsin 0.5", SafeArcSin(0.5L), PiL / 6, 1e-15L},
        {"arcsin -0.5", SafeArcSin(-0.5L), -PiL / 6, 1e-15L},
        {"arccos -1", SafeArcCos(-1), PiL, 0},
        {"arccos 1", SafeArcCos(1), 0, 0},
        {"arccos 0", SafeArcCos(0), PiL / 2, 0},
        {"arccos 0.5", SafeArcCos(0.5L), PiL / 3, 1e-15L},
        {"arccos -0.5", SafeArcCos(-0.5L), 2 * PiL / 3, 1e-15L},
        {"mod -7,2", FloatMod(-7, 2), 1, 0},
        {"mod 7,-2", FloatMod(7, -2), -1, 0},
        {"rem -7,2", FloatRem(-7, 2), -1, 0},
        {"div -7,2", FloatDiv(-7, 2), -4, 0},
        {"intdiv -7,2", FloatIntDiv(-7, 2), -3, 0},
        {"mod 0.3,0.1 (nudged)", FloatMod(0.3L, 0.1L), 0, 1e-17L},
        {"intdiv 1e30,1", FloatIntDiv(1e30L, 1), 1e30L, 0},
        {"cosh 0", Cosh(0), 1, 0},
        {"sinh 1", Sinh(1), (std::exp(1.0L) - std::exp(-1.0L)) / 2, 1e-18L},
        {"tanh 1", Tanh(1), std::tanh(1.0L), 1e-18L},
        {"arcosh 1", ArCosh(1), 0, 0},
        {"arcosh 2", ArCosh(2), std::acosh(2.0L), 1e-18L},
        {"arsinh 1", ArSinh(1), std::asinh(1.0L), 1e-18L},
        {"arsinh -1e10", ArSinh(-1e10L), -std::asinh(1e10L), 1e-17L},
        {"artanh 0.5", ArTanh(0.5L), std::atanh(0.5L), 1e-18L},
    };
    for (const ValueCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_NEAR(static_cast<double>(C.Got), static_cast<double>(C.Want),
                    static_cast<double>(C.Tol));
        // The double comparison above can hide differences below double precision, so a positive
        // tolerance is checked again in long double.
        if (C.Tol > 0) {
            EXPECT_LE(std::fabs(C.Got - C.Want), C.Tol);
        }
    }
}

TEST(GuardedMathTest, ArcTan2TolQuadrantsAndAxes) {
    const double Pi = 3.14159265358979323846;
    // Rows are x, y and the expected angle, so the first argument is the x coordinate. The origin
    // gives 0, and a negative-zero y on the negative x axis gives pi, while y = -1e-12 at x = -1e5
    // gives -pi.
    const double Cases[][3] = {
        {0, 0, 0},        {0, 2, Pi / 2}, {0, -2, -Pi / 2},    {2, 0, 0},
        {-2, 0, Pi},      {1, 1, Pi / 4}, {-1, 1, 3 * Pi / 4}, {-1, -1, -3 * Pi / 4},
        {1, -1, -Pi / 4}, {-2, -0.0, Pi}, {-1e5, -1e-12, -Pi}, {1e-300, -1, -Pi / 2},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C[0] << "," << C[1]);
        EXPECT_NEAR(ArcTan2Tol(C[0], C[1]), C[2], 1e-15);
    }
}

TEST(GuardedMathTest, GammaFamily) {
    const double Cases[][3] = {
        // x, Gamma(x), relative tolerance
        {5, 24, 1e-14},
        {0.5, SqrtPi, 1e-14},
        {-0.5, -2 * SqrtPi, 1e-14},
        {-1.5, 4 * SqrtPi / 3, 1e-14},
        {1, 1, 1e-14},
        {10, 362880, 1e-14},
        {170, 4.2690680090047052749e304, 1e-12},
        {-2.5, -8 * SqrtPi / 15, 1e-14},
        {1e-10, 9999999999.4227843, 1e-14},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C[0]);
        // The tolerance scales with the expected magnitude, so Gamma(170), which is 169! near the
        // top of the double range, is held to the same relative error; the reciprocal must match
        // 1/Gamma to the same factor.
        EXPECT_NEAR(Gamma(C[0]), C[1], std::fabs(C[1]) * C[2]);
        EXPECT_NEAR(ReciprocalGamma(C[0]), 1 / C[1], std::fabs(1 / C[1]) * C[2]);
    }
    EXPECT_NEAR(LnGamma(10), std::log(362880.0), 1e-13);
    EXPECT_NEAR(LnGamma(0.5), std::log(SqrtPi), 1e-14);
    EXPECT_NEAR(LnGamma(-1.5), std::log(4 * SqrtPi / 3), 1e-14); // Gamma(-1.5) > 0
    // LnGamma(1e6) stays finite, although Gamma itself already overflows at 172.
    EXPECT_NEAR(LnGamma(1e6), std::lgamma(1e6), 1e-8);
    // The reciprocal is defined at the poles: exactly 0.
    EXPECT_EQ(ReciprocalGamma(0), 0);
    EXPECT_EQ(ReciprocalGamma(-3), 0);
    EXPECT_EQ(ReciprocalGamma(-200), 0);
}

} // namespace
