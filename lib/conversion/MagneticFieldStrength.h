/*
 * Declares the magnetic-field-strength units, and a converter that forwards each enumerator, cast
 * to int, to the table base class.
 */
#pragma once
// Units of magnetic field strength: stored in amperes per metre.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnMagneticFieldStrength {
    emtAmperesPerMetre,
    emtOersteds,
    emtGilbertsPerMetre,
    emtGilbertsPerCentimetre,
    emtAmperesPerCentimetre
};

// The ordinal is the unit index passed down, so this enum and MagneticFieldStrengthRows must keep
// one order.
class TZarnMagneticFieldStrengthConversion : public TZarnTableConversion {
public:
    TZarnMagneticFieldStrengthConversion();
    void SetMagneticFieldStrength(double Value, TZarnMagneticFieldStrength Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetMagneticFieldStrength(TZarnMagneticFieldStrength Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
