/*
 * Gives the equivalent-dose units typed names and typed set and get calls over the table
 * conversion.
 */
#pragma once
// Units of equivalent radiation dose: stored in sieverts.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is the row's index in RadiationDoseRows.
enum class TZarnRadiationDose {
    ertSieverts,
    ertMillisieverts,
    ertMicrosieverts,
    ertRems,
    ertMillirems,
    ertMicrorems
};

class TZarnRadiationDoseConversion : public TZarnTableConversion {
public:
    TZarnRadiationDoseConversion();
    // SetRadiationDose(2, ertMillisieverts) stores 0.002 Sv.
    void SetRadiationDose(double Value, TZarnRadiationDose Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, ertRems gives 0.002 / 0.01 = 0.2.
    double GetRadiationDose(TZarnRadiationDose Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
