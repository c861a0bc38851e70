/*
 * Range checks for integer and floating values. Check returns false for an in-range value.
 * Otherwise OnBoundsError may offer a replacement. A value still out of range is clamped when
 * ForceBounds is set, raised as a math error when UseException is set, and kept otherwise. Setters
 * call Changed only on a real change.
 */
#include "controls/Bounds.h"

#include "formatting/Formatter.h"
#include "formatting/NumberText.h"
#include "foundation/Errors.h"
#include "foundation/MathTools.h"

#include <algorithm>

namespace zarn {

void TZarnBaseBounds::SetUseException(bool Value) {
    if (Value == FUseException) return;
    FUseException = Value;
    Changed();
}

void TZarnBaseBounds::SetForceBounds(bool Value) {
    if (Value == FForceBounds) return;
    FForceBounds = Value;
    Changed();
}

bool TZarnBaseBounds::GetAllDefaults() const {
    // The base defaults are inactive, no exception and forced bounds; each Reset restores exactly
    // these.
    return !FActive && !FUseException && FForceBounds;
}

void TZarnBaseBounds::Reset() {
    FActive = false;
    FUseException = false;
    FForceBounds = true;
}

void TZarnBaseBounds::RaiseBound(bool Above, const std::string& Limit) {
    throw EZarnMathError(
        MathText(Above ? TZarnResMath::emtUpperBound : TZarnResMath::emtLowerBound) + " " + Limit);
}

// --- integer bounds ---

void TZarnIntegerBounds::SetLower(std::int32_t Value) {
    if (Value == FLower) return;
    FLower = Value;
    Changed();
}

void TZarnIntegerBounds::SetUpper(std::int32_t Value) {
    if (Value == FUpper) return;
    FUpper = Value;
    Changed();
}

bool TZarnIntegerBounds::InBounds(std::int32_t Value) const {
    // The limits may be given in either order, so Lower 100 with Upper 0 still accepts 50.
    return Value >= std::min(FLower, FUpper) && Value <= std::max(FLower, FUpper);
}

std::string TZarnIntegerBounds::LimitText(std::int32_t Limit) const {
    if (FFormatter && FFormatter->GetIntegerSettings()->GetActive())
        return FFormatter->IntToStr(Limit);
    return IntToText(Limit);
}

bool TZarnIntegerBounds::Check(std::int32_t& Value) {
    if (InBounds(Value)) return false;
    bool Replaced = false;
    if (OnBoundsError) {
        // The handler receives the value to change. Clearing it or leaving it equal counts as no
        // replacement.
        std::optional<std::int32_t> Offered = Value;
        OnBoundsError(*this, Offered);
        if (Offered && *Offered != Value) {
            Value = *Offered;
            Replaced = true;
        }
        if (InBounds(Value)) return Replaced;
    }
    // Limits given in either order: clamp to the nearer one.
    const std::int32_t Hi = std::max(FLower, FUpper);
    const std::int32_t Lo = std::min(FLower, FUpper);
    // Only the higher limit decides the side; anything not above it is below. With limits 0 to
    // 100, 150 clamps to 100 and -5 clamps to 0.
    const bool Above = Value > Hi;
    if (FForceBounds) {
        Value = Above ? Hi : Lo;
        return true;
    }
    // With neither flag set, an out-of-range value passes through; the result then says only
    // whether the handler replaced it.
    if (FUseException) RaiseBound(Above, LimitText(Above ? Hi : Lo));
    return Replaced;
}

bool TZarnIntegerBounds::GetAllDefaults() const {
    return TZarnBaseBounds::GetAllDefaults() && FLower == 0 && FUpper == 100;
}

void TZarnIntegerBounds::Reset() {
    TZarnBaseBounds::Reset();
    FLower = 0;
    FUpper = 100;
}

// --- double bounds ---

void TZarnDoubleBounds::SetLower(double Value) {
    if (Value == FLower) return;
    FLower = Value;
    Changed();
}

void TZarnDoubleBounds::SetUpper(double Value) {
    if (Value == FUpper) return;
    FUpper = Value;
    Changed();
}

void TZarnDoubleBounds::SetPrecision(double Value) {
    if (Value == FPrecision) return;
    FPrecision = Value;
    Changed();
}

// The range test goes through FloatBetween with FPrecision, not through plain comparisons.
bool TZarnDoubleBounds::InBounds(Extended Value) const {
    return FloatBetween(Value, static_cast<Extended>(FLower), static_cast<Extended>(FUpper),
                        static_cast<Extended>(FPrecision));
}

std::string TZarnDoubleBounds::LimitText(double Limit) const {
    if (FFormatter && FFormatter->GetFloatSettings()->GetActive())
        return FFormatter->DoubleToStr(Limit);
    // Without an active float section, limits are written with four decimals in the error message.
    return FloatToFixedStr(Limit, 4);
}

bool TZarnDoubleBounds::Check(Extended& Value) {
    if (InBounds(Value)) return false;
    bool Replaced = false;
    if (OnBoundsError) {
        std::optional<Extended> Offered = Value;
        OnBoundsError(*this, Offered);
        if (Offered && *Offered != Value) {
            Value = *Offered;
            Replaced = true;
        }
        if (InBounds(Value)) return Replaced;
    }
    const double Hi = std::max(FLower, FUpper);
    const double Lo = std::min(FLower, FUpper);
    // Value is an Extended while the limits are doubles, so clamping stores the double limit in
    // Value.
    const bool Above = Value > Hi;
    if (FForceBounds) {
        Value = Above ? Hi : Lo;
        return true;
    }
    if (FUseException) RaiseBound(Above, LimitText(Above ? Hi : Lo));
    return Replaced;
}

bool TZarnDoubleBounds::GetAllDefaults() const {
    // Default bounds are 0 to 100 with precision 1e-13, matching what Reset writes below.
    return TZarnBaseBounds::GetAllDefaults() && FLower == 0 && FUpper == 100 && FPrecision == 1e-13;
}

void TZarnDoubleBounds::Reset() {
    TZarnBaseBounds::Reset();
    FLower = 0;
    FUpper = 100;
    FPrecision = 1e-13;
}

} // namespace zarn
