/*
 * Declares the angular acceleration units and a family whose typed setter and getter pass the enum
 * ordinal on as the table's unit index.
 */
#pragma once
// Angular acceleration units, stored in radians per second squared.
#include "conversion/TableConversion.h"

namespace zarn {

// The ordinal cast in the setter and getter selects the table row, so this order is the order of
// AngularAccelerationRows.
enum class TZarnAngularAcceleration {
    eatRadiansPerSec2,
    eatDegreesPerSec2,
    eatRevPerSec2,
    eatRPMPerSec
};

class TZarnAngularAccelerationConversion : public TZarnTableConversion {
public:
    TZarnAngularAccelerationConversion();
    void SetAngularAcceleration(double Value, TZarnAngularAcceleration Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetAngularAcceleration(TZarnAngularAcceleration Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
