#pragma once
// Guarded math: powers, logarithms, trigonometry, division-type operators, hyperbolic functions
// and the gamma family. A domain violation raises EZarnMathError with its math text; overflow,
// division by zero and invalid results of the arithmetic raise EZarnFloatError. No infinity or
// NaN is ever returned.
#include "foundation/Classes.h"

#include <cstdint>

namespace zarn {

Extended FloatPower(Extended Base, Extended Exponent);
Extended FloatIntPower(Extended Base, std::int32_t N);
double FloatIntPower(double Base, std::int32_t N);
Extended TwoToPower(Extended X);

Extended LogBase10(Extended X);
Extended LogBase2(Extended X);

Extended SafeTan(Extended X);
Extended SafeArcSin(Extended X);
Extended SafeArcCos(Extended X);
// The angle of the point (X, Y), with coordinates that are nearly zero against the other
// one (relative 1e-13) taken as zero.
double ArcTan2Tol(double X, double Y);

// Remainder with the sign of A (truncating), modulo with the sign of B (flooring), floor
// division and truncating division.
Extended FloatRem(Extended A, Extended B);
Extended FloatMod(Extended A, Extended B);
Extended FloatDiv(Extended A, Extended B);
Extended FloatIntDiv(Extended A, Extended B);

Extended Sinh(Extended X);
Extended Cosh(Extended X);
Extended Tanh(Extended X);
Extended ArSinh(Extended X);
Extended ArCosh(Extended X);
Extended ArTanh(Extended X);

double LnGamma(double X);
double ReciprocalGamma(double X);
double Gamma(double X);

} // namespace zarn
