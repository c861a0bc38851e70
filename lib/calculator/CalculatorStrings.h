#pragma once
// The calculator's own texts (error display, unknown-function message, angle-mode marks) in
// every language, on the shared text-table scheme.
#include "foundation/TextTable.h"

#include <string>

namespace zarn {

enum class TZarnResCalc { ectErrorMsg, ectUnknownFunction, ectRadAbbrev, ectDegAbbrev };

class TZarnCalculatorStrings : public TZarnTextTable {
public:
    TZarnCalculatorStrings();
    std::string GetName(TZarnLanguage Language, TZarnResCalc Key) {
        return TZarnTextTable::GetName(Language, static_cast<int>(Key));
    }
    using TZarnTextTable::GetName;
};

} // namespace zarn
