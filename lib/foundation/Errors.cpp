/*
 * Throws the library errors. RaiseMath wraps the math-table text of a key, and RaiseFloat throws a
 * fault whose message FaultText chooses.
 */
#include "foundation/Errors.h"

namespace zarn {

namespace {

const char* FaultText(TZarnFloatFault Fault) {
    switch (Fault) {
    case TZarnFloatFault::ffOverflow:
        return "Floating point overflow";
    case TZarnFloatFault::ffZeroDivide:
        return "Floating point division by zero";
    case TZarnFloatFault::ffInvalid:
        break;
    }
    return "Invalid floating point operation";
}

} // namespace

EZarnFloatError::EZarnFloatError(TZarnFloatFault Fault)
    : EZarnError(FaultText(Fault)), FFault(Fault) {}

void RaiseMath(TZarnResMath Key) {
    throw EZarnMathError(MathText(Key));
}

void RaiseFloat(TZarnFloatFault Fault) {
    throw EZarnFloatError(Fault);
}

} // namespace zarn
