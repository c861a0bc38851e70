/*
 * Declares the angular velocity units and a family whose setter and getter take a unit from the
 * enum and pass its ordinal as the table index.
 */
#pragma once
// Angular velocity units, stored in radians per second.
#include "conversion/TableConversion.h"

namespace zarn {

// Ordinals index the table rows, so the order here is the order of AngularVelocityRows, from the
// per-time radian and degree rates to the millisecond and microsecond ones.
enum class TZarnAngularVelocity {
    eatRadiansPerSec,
    eatRadiansPerMin,
    eatRadiansPerHr,
    eatDegreesPerSec,
    eatDegreesPerMin,
    eatDegreesPerHr,
    eatRevPerSec,
    eatRevPerMin,
    eatRevPerHr,
    eatRPM,
    eatRadiansPerMillisecond,
    eatRadiansPerMicrosecond,
    eatDegreesPerMillisecond,
    eatDegreesPerMicrosecond
};

class TZarnAngularVelocityConversion : public TZarnTableConversion {
public:
    TZarnAngularVelocityConversion();
    void SetAngularVelocity(double Value, TZarnAngularVelocity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetAngularVelocity(TZarnAngularVelocity Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
