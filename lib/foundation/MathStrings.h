#pragma once
// The messages of math failures, in every language, on the shared text-table scheme.
#include "foundation/Errors.h"
#include "foundation/TextTable.h"

namespace zarn {

class TZarnMathStrings : public TZarnTextTable {
public:
    TZarnMathStrings();
    std::string GetName(TZarnLanguage Language, TZarnResMath Key) {
        return TZarnTextTable::GetName(Language, static_cast<int>(Key));
    }
};

// The shared instance, created on first use.
TZarnMathStrings& MathStrings();
std::string MathText(TZarnLanguage Language, TZarnResMath Key);

} // namespace zarn
