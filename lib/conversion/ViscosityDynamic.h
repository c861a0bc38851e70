/*
 * Declares the dynamic viscosity units and a class whose accessors cast the enum to the table's
 * int unit index. Enumerator order must therefore match the row order in ViscosityDynamic.cpp.
 */
#pragma once
// Dynamic viscosity units, stored in pascal seconds.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnViscosityDynamic {
    evtPascalSecs,
    evtPoiseuille,
    evtPoise,
    evtCentipoise,
    evtKGSecsPerSqM,
    evtGSecsPerSqCM,
    evtDyneSecsPerSqCm,
    evtLbSecsPerSqFt,
    evtLbSecsPerSqInch,
    evtPSISecs,
    evtReynolds
};

class TZarnViscosityDynamicConversion : public TZarnTableConversion {
public:
    TZarnViscosityDynamicConversion();
    void SetViscosityDynamic(double Value, TZarnViscosityDynamic Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetViscosityDynamic(TZarnViscosityDynamic Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
