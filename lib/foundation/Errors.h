#pragma once
// The library's failures. Math failures carry a text of the math table; plain arithmetic
// that would give an infinity or NaN raises EZarnFloatError instead of letting it escape.
#include "foundation/Classes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace zarn {

// The math texts this system uses (messages of math failures).
enum class TZarnResMath {
    emtDivideByZero,
    emtInvalidEquation,
    emtInvalidValue,
    emtInvalidXtoY,
    emtNotDefinedForValue,
    emtSqRootNeg,
    emtValueGZero,
    emtZeroToNegPower,
    emtLowerBound,
    emtUpperBound,
    emtLengthNotNeg
};

// The text of a math key in the library default language (defined with the math table).
std::string MathText(TZarnResMath Key);

class EZarnError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EZarnMathError : public EZarnError {
public:
    explicit EZarnMathError(const std::string& Text) : EZarnError(Text) {}
};

enum class TZarnFloatFault { ffOverflow, ffZeroDivide, ffInvalid };

class EZarnFloatError : public EZarnError {
public:
    explicit EZarnFloatError(TZarnFloatFault Fault);
    TZarnFloatFault Fault() const { return FFault; }

private:
    TZarnFloatFault FFault;
};

[[noreturn]] void RaiseMath(TZarnResMath Key);
[[noreturn]] void RaiseFloat(TZarnFloatFault Fault);

// Passes a finite result through; an infinity raises overflow, a NaN an invalid operation.
template <typename T> T CheckFloat(T Value) {
    if (std::isnan(Value)) RaiseFloat(TZarnFloatFault::ffInvalid);
    if (std::isinf(Value)) RaiseFloat(TZarnFloatFault::ffOverflow);
    return Value;
}

// A / B with the platform's traps: B = 0 raises division by zero (0 / 0 an invalid
// operation), an overflowing quotient raises overflow.
template <typename T> T CheckedDivide(T A, T B) {
    if (B == 0)
        RaiseFloat(A == 0 || std::isnan(A) ? TZarnFloatFault::ffInvalid
                                           : TZarnFloatFault::ffZeroDivide);
    return CheckFloat(A / B);
}

// A long double rounded to a double, raising overflow when it does not fit.
inline double ToDouble(long double Value) {
    return CheckFloat(static_cast<double>(CheckFloat(Value)));
}

} // namespace zarn
