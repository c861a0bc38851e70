/*
 * Declares the kinematic viscosity units and a class that forwards each value with the enum cast
 * to the table's int unit index. That cast ties enumerator order to the row order in
 * ViscosityKinematic.cpp.
 */
#pragma once
// Kinematic viscosity units, stored in square metres per second.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnViscosityKinematic {
    evtSqMetresPerSec,
    evtSqCentimetresPerSec,
    evtStokes,
    evtCentistokes,
    evtSqFeetPerSec
};

class TZarnViscosityKinematicConversion : public TZarnTableConversion {
public:
    TZarnViscosityKinematicConversion();
    void SetViscosityKinematic(double Value, TZarnViscosityKinematic Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetViscosityKinematic(TZarnViscosityKinematic Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
