/*
 * Implements the state that every measurement family shares: the value and its change event, the
 * language and its change event, the hidden-unit flags, and a formatter link that is kept in step
 * through notification registration.
 */
#include "conversion/BaseConversion.h"

#include "formatting/FloatFormatter.h"
#include "foundation/MathTools.h"

namespace zarn {

// Listeners are notified first. The object then leaves the formatter's notification list, so the
// formatter keeps no pointer to it.
TZarnBaseConversion::~TZarnBaseConversion() {
    NotifyDestroyed();
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = nullptr;
}

// The event fires only on a real change, and the handler gets FLanguage by reference, so it can
// replace the language just set.
void TZarnBaseConversion::SetLanguage(TZarnLanguage Value) {
    if (Value == FLanguage) return;
    FLanguage = Value;
    if (OnLanguageChange) OnLanguageChange(*this, FLanguage);
}

void TZarnBaseConversion::SetValue(double Value) {
    // Both exact zeros count as equal, exactly one as different: 0 after 1e-300 is stored.
    if (!NotSameFloat(true, Value, FValue, 1e-13)) return;
    FValue = Value;
    if (OnChange) OnChange(*this);
}

// The old formatter is unregistered before the new one registers. Passing the current formatter
// unregisters it and registers it again, and nullptr only drops the link.
void TZarnBaseConversion::SetFormatter(TZarnFloatFormatter* Value) {
    if (FFormatter) {
        FFormatter->UnregisterForNotification(this);
        FFormatter = nullptr;
    }
    if (Value) {
        FFormatter = Value;
        FFormatter->RegisterForNotification(this);
    }
}

// A destroyed formatter clears the pointer, so neither the destructor nor SetFormatter unregisters
// from the dead object.
void TZarnBaseConversion::SourceDestroyed(TZarnBaseClass& Source) {
    if (dynamic_cast<TZarnFloatFormatter*>(&Source) != nullptr) FFormatter = nullptr;
    TZarnBaseClass::SourceDestroyed(Source);
}

int TZarnBaseConversion::NoHiddenUnits() const {
    int Count = 0;
    for (bool Bit : FHidden)
        if (Bit) ++Count;
    return Count;
}

bool TZarnBaseConversion::GetHidden(int Index) const {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FHidden.size()) return false;
    return FHidden[static_cast<std::size_t>(Index)];
}

void TZarnBaseConversion::SetHidden(int Index, bool Value) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FHidden.size()) return;
    FHidden[static_cast<std::size_t>(Index)] = Value;
}

// Example: three units with unit 1 hidden give "010". Indexes past the hidden flags read as shown.
std::string TZarnBaseConversion::GetHiddenStatusAsStr() const {
    const int Count = NoUnits();
    std::string Result(static_cast<std::size_t>(Count > 0 ? Count : 0), '0');
    for (int I = 0; I < Count; ++I)
        if (GetHidden(I)) Result[static_cast<std::size_t>(I)] = '1';
    return Result;
}

// A unit is hidden only for the character '1'. Any other character, or a string shorter than
// NoUnits(), shows the unit, and extra characters are ignored.
void TZarnBaseConversion::SetHiddenStatusAsStr(const std::string& StatusStr) {
    const int Count = NoUnits();
    for (int I = 0; I < Count; ++I) {
        const auto Pos = static_cast<std::size_t>(I);
        SetHidden(I, Pos < StatusStr.size() && StatusStr[Pos] == '1');
    }
}

} // namespace zarn
