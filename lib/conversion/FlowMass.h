/*
 * Enumerates the mass-flow units and wraps the table converter with calls typed by them.
 */
#pragma once
// Mass flow units, stored in kilograms per second.
#include "conversion/TableConversion.h"

namespace zarn {

// Integer values 0 to 14 are the unit numbers passed to the base, in FlowMassRows order. Units are
// grouped by mass unit, then by second, minute and hour.
enum class TZarnFlowMass {
    eftKilogramsPerSecond,
    eftKilogramsPerMinute,
    eftKilogramsPerHour,
    eftGramsPerSecond,
    eftGramsPerMinute,
    eftGramsPerHour,
    eftPoundsPerSecond,
    eftPoundsPerMinute,
    eftPoundsPerHour,
    eftOuncesPerSecond,
    eftOuncesPerMinute,
    eftOuncesPerHour,
    eftSlugsPerSecond,
    eftSlugsPerMinute,
    eftSlugsPerHour
};

class TZarnFlowMassConversion : public TZarnTableConversion {
public:
    TZarnFlowMassConversion();
    void SetFlowMass(double Value, TZarnFlowMass Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetFlowMass(TZarnFlowMass Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
