/*
 * Enumerates the density units and exposes typed set and get calls over the table-driven
 * converter.
 */
#pragma once
// Density units, stored in kilograms per cubic metre.
#include "conversion/TableConversion.h"

namespace zarn {

// Order is significant. Each enumerator's integer value, 0 to 28, is passed to the base as the
// unit number, so this order must stay in step with DensityRows.
enum class TZarnDensity {
    edtKilogramsPerCuMetre,
    edtKilogramsPerCuCentimetre,
    edtGramsPerCuMetre,
    edtGramsPerCuCentimetre,
    edtPicogramsPerCuMicron,
    edtKilogramsPerLitre,
    edtGramsPerLitre,
    edtMilligramsPerLitre,
    edtMilligramsPerDecilitre,
    edtPPM,
    edtPoundsPerCuFoot,
    edtPoundsPerCuInch,
    edtOuncesPerCuFoot,
    edtOuncesPerCuInch,
    edtPoundsPerUSGallon,
    edtPoundsPerUKGallon,
    edtOuncesPerUSGallon,
    edtOuncesPerUKGallon,
    edtPlasmaticGlucose,
    edtEarthDensities,
    edtLunaDensities,
    edtSolarDensities,
    edtMarsDensities,
    edtVenusDensities,
    edtMercuryDensities,
    edtJupiterDensities,
    edtSaturnDensities,
    edtUranusDensities,
    edtNeptuneDensities
};

class TZarnDensityConversion : public TZarnTableConversion {
public:
    TZarnDensityConversion();
    // Sets the stored value from Value given in Unit; GetDensity can then read it back in any
    // unit.
    void SetDensity(double Value, TZarnDensity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetDensity(TZarnDensity Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
