#include "foundation/MathStrings.h"

namespace zarn {

namespace {

constexpr const char* EnglishTexts[] = {
    "Division by Zero",
    "Invalid Equation",
    "Invalid Value",
    "Invalid XtoY",
    "Not Defined for that Value",
    "Square Root of Negative",
    "Value must be > 0",
    "Cannot Raise 0 to a Negative Power",
    "Your entered Value is below the lower limit of",
    "Your entered Value is above the upper limit of",
    "Length must not be Negative",
};

} // namespace

TZarnMathStrings::TZarnMathStrings() { AddBase(EnglishTexts); }

TZarnMathStrings& MathStrings() {
    static TZarnMathStrings Instance;
    return Instance;
}

std::string MathText(TZarnLanguage Language, TZarnResMath Key) {
    return MathStrings().GetName(Language, Key);
}

std::string MathText(TZarnResMath Key) { return MathText(DefaultLanguage, Key); }

} // namespace zarn
