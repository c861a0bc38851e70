/*
 * Declares the luminous-intensity units, and a converter that forwards each enumerator, cast to
 * int, to the table base class.
 */
#pragma once
// Units of luminous intensity: stored in candelas.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnLuminousIntensity {
    eltCandelas,
    eltMillicandelas,
    eltKilocandelas,
    eltCandles,
    eltHefnerUnits,
    eltViolle,
    eltLumensPerSteradian,
    eltBougies,
    eltCarcels
};

// Each wrapper passes the enum ordinal as the unit index, so this order must match
// LuminousIntensityRows.
class TZarnLuminousIntensityConversion : public TZarnTableConversion {
public:
    TZarnLuminousIntensityConversion();
    void SetLuminousIntensity(double Value, TZarnLuminousIntensity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetLuminousIntensity(TZarnLuminousIntensity Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
