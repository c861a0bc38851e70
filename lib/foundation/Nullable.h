#pragma once
// Nullable value records: a value and a marker that is "N" while the record holds a value, so
// a record whose fields are zero-initialised is null. Reading a null record raises
// EZarnError with the global text "Field is Null".
#include "foundation/Classes.h"
#include "foundation/Errors.h"
#include "foundation/GlobalStrings.h"

#include <cstdint>
#include <string>

namespace zarn {

template <typename T> struct TZarnNullable {
    T FValue{};
    std::string FHasValue;

    TZarnNullable() = default;
    TZarnNullable(const T& Value) : FValue(Value), FHasValue("N") {}

    bool HasValue() const { return FHasValue == "N"; }
    bool IsNull() const { return !HasValue(); }

    const T& GetValue() const {
        if (!HasValue()) throw EZarnError(GlobalText(TZarnResGlobal::egtFieldIsNull));
        return FValue;
    }
    // The stored value, or Default when null.
    T GetValueOrDefault(const T& Default = T{}) const { return HasValue() ? FValue : Default; }

    void SetValue(const T& Value) {
        FValue = Value;
        FHasValue = "N";
    }
    TZarnNullable& operator=(const T& Value) {
        SetValue(Value);
        return *this;
    }

    // Null true clears the marker; null false sets it and keeps the value as it is.
    void SetNull(bool Null = true) { FHasValue = Null ? std::string() : std::string("N"); }
};

using TZarnNullableString = TZarnNullable<std::string>;
using TZarnNullableInt32 = TZarnNullable<std::int32_t>;
using TZarnNullableBoolean = TZarnNullable<bool>;
using TZarnNullableExtended = TZarnNullable<Extended>;

} // namespace zarn
