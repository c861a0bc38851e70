/*
 * Declares the illumination units, and a converter that forwards each enumerator, cast to int, to
 * the table base class.
 */
#pragma once
// Units of illumination: stored in lux.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnIllumination {
    eitLux,
    eitMillilux,
    eitKilolux,
    eitLumensPerSqM,
    eitLumensPerSqCm,
    eitMetreCandles,
    eitFootCandles,
    eitPhots,
    eitMilliPhots,
    eitNoonSun,
    eitLumensPerSqFt,
    eitNox
};

// The enum's order must match IlluminationRows, because the ordinal is the unit index the wrappers
// pass.
class TZarnIlluminationConversion : public TZarnTableConversion {
public:
    TZarnIlluminationConversion();
    void SetIllumination(double Value, TZarnIllumination Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetIllumination(TZarnIllumination Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
