/*
 * Declares the velocity units and a conversion class whose setter and getter take a TZarnVelocity.
 * They cast it to the table base's int unit index and forward to SetUnitValue and GetUnitValue, so
 * a value set in one unit can be read back in any other.
 */
#pragma once
// Velocity units, stored in metres per second.
#include "conversion/TableConversion.h"

namespace zarn {

// Enumerator order is the row order of the table in Velocity.cpp, because the accessors' cast
// makes each enumerator's value its row index. Reordering or inserting here needs the same change
// there.
enum class TZarnVelocity {
    evtMetresPerSec,
    evtMetresPerMin,
    evtMetresPerHr,
    evtCentimetresPerSec,
    evtCentimetresPerMin,
    evtCentimetresPerHr,
    evtMillimetresPerSec,
    evtMillimetresPerMin,
    evtMillimetresPerHr,
    evtMicronsPerSec,
    evtMicronsPerMicrosecond,
    evtKilometresPerSec,
    evtKilometresPerMin,
    evtKilometresPerHr,
    evtKPH,
    evtFeetPerSec,
    evtFeetPerMin,
    evtFeetPerHr,
    evtInchesPerSec,
    evtInchesPerMin,
    evtInchesPerHr,
    evtMilesPerSec,
    evtMilesPerMin,
    evtMilesPerHr,
    evtMPH,
    evtKnotsUK,
    evtKnotsUS,
    evtSpeedOfLight,
    evtSpeedOfSound,
    evtMach,
    evtYardsPerSec,
    evtYardsPerMin,
    evtYardsPerHr,
    evtEscapeVelocity,
    evtEscapeVelocityLuna,
    evtEscapeVelocitySun,
    evtEscapeVelocityMars,
    evtEscapeVelocityVenus,
    evtEscapeVelocityMercury,
    evtEscapeVelocityJupiter,
    evtEscapeVelocitySaturn,
    evtEscapeVelocityUranus,
    evtEscapeVelocityNeptune
};

class TZarnVelocityConversion : public TZarnTableConversion {
public:
    TZarnVelocityConversion();
    void SetVelocity(double Value, TZarnVelocity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetVelocity(TZarnVelocity Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
