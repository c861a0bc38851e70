/*
 * Gives the solid-angle units typed names and typed set and get calls over the table conversion.
 */
#pragma once
// Solid angle units, stored in steradians.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is the row's index in SolidAngleRows.
enum class TZarnSolidAngle {
    saSteradians,
    saCentisteradians,
    saMillisteradians,
    saSquareDegrees,
    saSpats,
    saSpheres,
    saHemispheres
};

class TZarnSolidAngleConversion : public TZarnTableConversion {
public:
    TZarnSolidAngleConversion();
    // SetSolidAngle(1, saHemispheres) stores 2π steradians.
    void SetSolidAngle(double Value, TZarnSolidAngle Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, saSpheres gives 0.5.
    double GetSolidAngle(TZarnSolidAngle Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
