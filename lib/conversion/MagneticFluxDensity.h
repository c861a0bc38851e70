/*
 * Declares the magnetic-flux-density units, and a converter that forwards each enumerator, cast to
 * int, to the table base class.
 */
#pragma once
// Units of magnetic flux density: stored in teslas.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnMagneticFluxDensity {
    emtTeslas,
    emtMilliteslas,
    emtMicroteslas,
    emtNanoteslas,
    emtGauss,
    emtGammas,
    emtWebersPerSqM,
    emtWebersPerSqCm,
    emtMaxwellsPerSqIn,
    emtLinesPerSqIn
};

// The ordinal is the unit index, so this enum and MagneticFluxDensityRows must keep the same
// order.
class TZarnMagneticFluxDensityConversion : public TZarnTableConversion {
public:
    TZarnMagneticFluxDensityConversion();
    void SetMagneticFluxDensity(double Value, TZarnMagneticFluxDensity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetMagneticFluxDensity(TZarnMagneticFluxDensity Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
