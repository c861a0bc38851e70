/*
 * Enumerates the energy units and wraps TZarnTableConversion with setters and getters typed by
 * that enumeration.
 */
#pragma once
// Energy units, stored in joules.
#include "conversion/TableConversion.h"

namespace zarn {

// Each enumerator's integer value, 0 for eetJoules to 50 for eetRydbergs, is the unit number given
// to the base, so entries must stay in the order of EnergyRows.
enum class TZarnEnergy {
    eetJoules,
    eetMillijoules,
    eetMicrojoules,
    eetNanojoules,
    eetKilojoules,
    eetMegajoules,
    eetGigajoules,
    eetTerajoules,
    eetErgs,
    eetFootPounds,
    eetFootPoundals,
    eetNewtonMetresEnergy,
    eetKilogramMetresEnergy,
    eetCaloriesTh,
    eetCaloriesIT,
    eetCaloriesMean,
    eetCalories15C,
    eetCalories20C,
    eetKilocaloriesTh,
    eetKilocaloriesIT,
    eetKilocaloriesMean,
    eetKilocalories15C,
    eetKilocalories20C,
    eetBritishThermalUnitsTh,
    eetBritishThermalUnitsIT,
    eetBritishThermalUnitsMean,
    eetBritishThermalUnits39F,
    eetBritishThermalUnits59F,
    eetBritishThermalUnits60F,
    eetThermsTh,
    eetThermsIT,
    eetThermsMean,
    eetTherms39F,
    eetTherms59F,
    eetTherms60F,
    eetThermies,
    eetWattSeconds,
    eetWattMinutes,
    eetWattHours,
    eetWattYears,
    eetKilowattSeconds,
    eetKilowattMinutes,
    eetKilowattHours,
    eetElectronVolts,
    eetKiloElectronVolts,
    eetMegaElectronVolts,
    eetGigaElectronVolts,
    eetHorsepowerSeconds,
    eetHorsepowerMinutes,
    eetHorsepowerHours,
    eetRydbergs
};

class TZarnEnergyConversion : public TZarnTableConversion {
public:
    TZarnEnergyConversion();
    // Stores Value given in Unit. Any later GetEnergy call reads that one stored amount in its own
    // unit, e.g. set 1 kWh and get 3600000 for eetJoules.
    void SetEnergy(double Value, TZarnEnergy Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetEnergy(TZarnEnergy Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
