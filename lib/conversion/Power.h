/*
 * Names the power units by enumerator and wraps the table conversion's index-based setter and
 * getter in typed calls, so callers never handle raw row indices.
 */
#pragma once
// Power units, stored in watts.
#include "conversion/TableConversion.h"

namespace zarn {

// Each enumerator's value is its row index in PowerRows. Inserting one in the middle renumbers
// every later unit.
enum class TZarnPower {
    eptWatts,
    eptKilowatts,
    eptMegawatts,
    eptGigawatts,
    eptTerawatts,
    eptMilliwatts,
    eptMicrowatts,
    eptNanowatts,
    eptAbwatts,
    eptHorsepower,
    eptHorsepowerMetric,
    eptHorsepowerElectrical,
    eptFootPoundsPerSecond,
    eptKilogramMetresPerSecond,
    eptJoulesPerSecond,
    eptJoulesPerMinute,
    eptJoulesPerHour,
    eptErgsPerSecond,
    eptCaloriesITPerSecond,
    eptCaloriesITPerMinute,
    eptCaloriesITPerHour,
    eptCaloriesThPerSecond,
    eptCaloriesThPerMinute,
    eptCaloriesThPerHour,
    eptKilocaloriesITPerSecond,
    eptKilocaloriesITPerMinute,
    eptKilocaloriesITPerHour,
    eptKilocaloriesThPerSecond,
    eptKilocaloriesThPerMinute,
    eptKilocaloriesThPerHour,
    eptBTUsITPerSecond,
    eptBTUsITPerMinute,
    eptBTUsITPerHour,
    eptBTUsThPerSecond,
    eptBTUsThPerMinute,
    eptBTUsThPerHour,
    eptBTUsMeanPerSecond,
    eptBTUsMeanPerMinute,
    eptBTUsMeanPerHour,
    eptBTUs39FPerSecond,
    eptBTUs39FPerMinute,
    eptBTUs39FPerHour,
    eptBTUs59FPerSecond,
    eptBTUs59FPerMinute,
    eptBTUs59FPerHour,
    eptBTUs60FPerSecond,
    eptBTUs60FPerMinute,
    eptBTUs60FPerHour,
    eptPferdestarke,
    eptChevalVapeur,
    eptRefTons
};

class TZarnPowerConversion : public TZarnTableConversion {
public:
    TZarnPowerConversion();
    // Stores the value in watts: SetPower(2, eptKilowatts) stores 2000.
    void SetPower(double Value, TZarnPower Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    // Reads the stored watts back in the given unit. After the call above,
    // GetPower(eptHorsepowerElectrical) gives 2000 / 746, about 2.681, before any AdjustResult
    // change.
    double GetPower(TZarnPower Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
