/*
 * Declares the fuel-consumption units, and a converter whose two methods forward an enumerator,
 * cast to int, to the table base class.
 */
#pragma once
// Fuel consumption units, stored in kilometres per litre; the volume-per-distance units are
// reciprocal to it.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnFuelConsumption {
    eftKilometresPerLitre,
    eftKPL,
    eftLitresPer100Kilometres,
    eftMilesPerLitre,
    eftMilesPerGallonUK,
    eftMilesPerGallonUS,
    eftMPGUK,
    eftMPGUS,
    eftLitresPer100Miles,
    eftGallonsUKPer100Kilometres,
    eftGallonsUSPer100Kilometres,
    eftGallonsUKPer100Miles,
    eftGallonsUSPer100Miles,
    eftKilometresPerGallonUK,
    eftKilometresPerGallonUS
};

// The enumerator order must match the row order of FuelConsumptionRows. Inserting a unit here
// without inserting its row at the same spot would put every later unit on another row's factor.
class TZarnFuelConsumptionConversion : public TZarnTableConversion {
public:
    TZarnFuelConsumptionConversion();
    void SetFuelConsumption(double Value, TZarnFuelConsumption Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetFuelConsumption(TZarnFuelConsumption Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
