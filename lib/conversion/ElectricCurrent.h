/*
 * Enumerates the current units and gives typed set and get calls over the table converter.
 */
#pragma once
// Units of electric current: stored in amperes.
#include "conversion/TableConversion.h"

namespace zarn {

// The integer value of each enumerator, 0 to 14, is the unit number passed to the base, so this
// order must match ElectricCurrentRows.
enum class TZarnElectricCurrent {
    ectAmps,
    ectKiloamps,
    ectMegaamps,
    ectMilliamps,
    ectMicroamps,
    ectNanoamps,
    ectAbamps,
    ectBiots,
    ectEMUCurrent,
    ectStatamps,
    ectESUCurrent,
    ectCoulombsPerSecond,
    ectCoulombsperMinute,
    ectCoulombsperHour,
    ectGilberts
};

class TZarnElectricCurrentConversion : public TZarnTableConversion {
public:
    TZarnElectricCurrentConversion();
    void SetElectricCurrent(double Value, TZarnElectricCurrent Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetElectricCurrent(TZarnElectricCurrent Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
