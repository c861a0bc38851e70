/*
 * Declares the magnetic-flux units, and a converter that forwards each enumerator, cast to int, to
 * the table base class.
 */
#pragma once
// Units of magnetic flux: stored in webers.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnMagneticFlux {
    emtWebers,
    emtMilliwebers,
    emtMicrowebers,
    emtMaxwells,
    emtLines,
    emtKilolines,
    emtMegalines,
    emtJoulesPerAmp,
    emtVoltSeconds
};

// This enum must keep the order of MagneticFluxRows, as its ordinal is the unit index.
class TZarnMagneticFluxConversion : public TZarnTableConversion {
public:
    TZarnMagneticFluxConversion();
    void SetMagneticFlux(double Value, TZarnMagneticFlux Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetMagneticFlux(TZarnMagneticFlux Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
