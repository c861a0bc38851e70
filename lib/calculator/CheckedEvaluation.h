#pragma once
// Typed text read as a value, or the reason it is none: what a field shows in place of a
// result. The evaluator's own failures (its error state, an unknown word, a missing operand)
// and a result beyond a double all count as failures.
#include "calculator/Calculator.h"

#include <string>

namespace zarn {

struct TZarnEvaluation {
    Extended Value = 0; // the result, within the range of a double; 0 on a failure
    std::string Error;  // why there is no value; empty when Value holds the result
    bool Ok() const { return Error.empty(); }
};

// Evaluates Text with its errors reported (the calculator's IgnoreError is off for the call
// and restored afterwards). Never throws.
TZarnEvaluation EvaluateChecked(TZarnCalculator& Calculator, const std::string& Text);

} // namespace zarn
