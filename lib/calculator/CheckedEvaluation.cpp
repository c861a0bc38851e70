/*
 * Evaluates text on the calculator's engine with error ignoring switched off for the call. Either
 * the engine's error state or a thrown exception becomes the error message, and the value stays 0
 * on failure.
 */
#include "calculator/CheckedEvaluation.h"

#include "foundation/Errors.h"

#include <exception>

namespace zarn {

TZarnEvaluation EvaluateChecked(TZarnCalculator& Calculator, const std::string& Text) {
    TZarnCalcEngine& Engine = Calculator.GetCalcEngine();
    const bool WasIgnoring = Engine.GetIgnoreError();
    Engine.SetIgnoreError(false);
    TZarnEvaluation Result;
    try {
        const Extended Value = Engine.EvaluateStr(Text);
        // Keys trap their failures into the error state; its message is the reason.
        if (!Engine.GetLastError().empty())
            Result.Error = Engine.GetLastError();
        else
            Result.Value = static_cast<Extended>(ToDouble(Value));
    } catch (const std::exception& Failure) {
        Result.Error = Failure.what();
    }
    // Restored on both paths, because the catch above swallows the exception instead of letting it
    // unwind.
    Engine.SetIgnoreError(WasIgnoring);
    if (!Result.Ok()) Result.Value = 0;
    return Result;
}

} // namespace zarn
