/*
 * Gives the specific-energy units typed names and typed set and get calls over the table
 * conversion.
 */
#pragma once
// Specific energy units, stored in joules per kilogram.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is the row's index in SpecificEnergyRows, so new units must be added here and in the
// table at the same position.
enum class TZarnSpecificEnergy {
    seJoulesPerKilogram,
    seKilojoulesPerKilogram,
    seMegajoulesPerKilogram,
    seWattHoursPerKilogram,
    seKilowattHoursPerKilogram,
    seBritishThermalUnitsThPerPound,
    seBritishThermalUnitsITPerPound,
    seBritishThermalUnitsMeanPerPound,
    seBritishThermalUnits39FPerPound,
    seBritishThermalUnits59FPerPound,
    seBritishThermalUnits60FPerPound,
    seKilocaloriesThPerGram,
    seKilocaloriesITPerGram,
    seKilocaloriesMeanPerGram,
    seKilocalories15CPerGram,
    seKilocalories20CPerGram
};

class TZarnSpecificEnergyConversion : public TZarnTableConversion {
public:
    TZarnSpecificEnergyConversion();
    // SetSpecificEnergy(2, seKilojoulesPerKilogram) stores 2000 J/kg.
    void SetSpecificEnergy(double Value, TZarnSpecificEnergy Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, seWattHoursPerKilogram gives 2000 / 3600, about 0.5556.
    double GetSpecificEnergy(TZarnSpecificEnergy Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
