/*
 * A typed front for the acceleration table: each enumerator's value is its row index, cast to int
 * for the base's getter and setter.
 */
#pragma once
// Acceleration units, stored in metres per second squared.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnAcceleration {
    eatMetresPerSec2,
    eatCentimetresPerSec2,
    eatMillimetresPerSec2,
    eatFeetPerSec2,
    eatInchesPerSec2,
    eatGravity,
    eatGalileos,
    eatMilligals,
    eatMicrogals,
    eatYardsPerSec2,
    eatGravityLuna,
    eatGravitySun,
    eatGravityMars,
    eatGravityVenus,
    eatGravityMercury,
    eatGravityJupiter,
    eatGravitySaturn,
    eatGravityUranus,
    eatGravityNeptune
};

class TZarnAccelerationConversion : public TZarnTableConversion {
public:
    TZarnAccelerationConversion();
    // The value is stored in metres per second squared. For example, SetAcceleration(1,
    // eatGravity) followed by GetAcceleration(eatMetresPerSec2) returns the StandardGravity
    // factor.
    void SetAcceleration(double Value, TZarnAcceleration Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetAcceleration(TZarnAcceleration Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
