/*
 * Enumerates the charge units and wraps the table converter with setters and getters typed by
 * them.
 */
#pragma once
// Units of electric charge: stored in coulombs.
#include "conversion/TableConversion.h"

namespace zarn {

// Integer values 0 to 17 are the unit numbers passed to the base, in the order of
// ElectricChargeRows.
enum class TZarnElectricCharge {
    eetCoulombs,
    eetKilocoulombs,
    eetMegacoulombs,
    eetMillicoulombs,
    eetMicrocoulombs,
    eetAbcoulombs,
    eetEMUCharge,
    eetStatcoulombs,
    eetESUCharge,
    eetFranklins,
    eetAmpSeconds,
    eetAmpMinutes,
    eetAmpHours,
    eetMilliampSeconds,
    eetMilliampHours,
    eetElementaryCharges,
    eetFaradays,
    eetFaradVolts
};

class TZarnElectricChargeConversion : public TZarnTableConversion {
public:
    TZarnElectricChargeConversion();
    void SetElectricCharge(double Value, TZarnElectricCharge Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // Not const, so it needs a non-const converter.
    double GetElectricCharge(TZarnElectricCharge Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
