/*
 * Declares the luminance units, and a converter that forwards each enumerator, cast to int, to the
 * table base class.
 */
#pragma once
// Units of luminance: stored in candelas per square metre.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnLuminance {
    eltCandelasPerSqM,
    eltCandelasPerSqCm,
    eltCandelasPerSqFt,
    eltLamberts,
    eltMillilamberts,
    eltFootLamberts,
    eltNits,
    eltStilbs,
    eltApostilbs
};

// The enum's order must match LuminanceRows, because the ordinal is the unit index used.
class TZarnLuminanceConversion : public TZarnTableConversion {
public:
    TZarnLuminanceConversion();
    void SetLuminance(double Value, TZarnLuminance Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetLuminance(TZarnLuminance Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
