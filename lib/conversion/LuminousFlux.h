/*
 * Declares the luminous-flux units, and a converter that forwards the enumerator, cast to int, to
 * the table base class.
 */
#pragma once
// Units of luminous flux: stored in lumens.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnLuminousFlux {
    eltLumens,
    eltMillilumens,
    eltKilolumens,
    eltCandelaSteradians,
    eltCandlepowerSpherical
};

// The ordinal is the unit index, so the order must match LuminousFluxRows.
class TZarnLuminousFluxConversion : public TZarnTableConversion {
public:
    TZarnLuminousFluxConversion();
    void SetLuminousFlux(double Value, TZarnLuminousFlux Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetLuminousFlux(TZarnLuminousFlux Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
