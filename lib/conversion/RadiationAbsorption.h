/*
 * Gives the absorbed-dose units typed names and typed set and get calls over the table conversion.
 */
#pragma once
// Units of absorbed radiation dose: stored in grays.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is the row's index in RadiationAbsorptionRows.
enum class TZarnRadiationAbsorption {
    ertGrays,
    ertMilligrays,
    ertMicrograys,
    ertRads,
    ertMillirads,
    ertMicrorads
};

class TZarnRadiationAbsorptionConversion : public TZarnTableConversion {
public:
    TZarnRadiationAbsorptionConversion();
    // SetRadiationAbsorption(5, ertRads) stores 0.05 Gy.
    void SetRadiationAbsorption(double Value, TZarnRadiationAbsorption Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, ertMillirads gives 0.05 / 0.00001 = 5000.
    double GetRadiationAbsorption(TZarnRadiationAbsorption Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
