/*
 * Enumerates the liquid-flow units and declares a converter over TZarnTableConversion whose
 * setters and getters take that enumeration and pass its integer value to the base.
 */
#pragma once
// Liquid flow units, stored in cubic metres per second.
#include "conversion/TableConversion.h"

namespace zarn {

// Fifty-one units with integer values 0 to 50. Each value is the unit number passed to
// SetUnitValue and GetUnitValue, so reordering or inserting an enumerator changes which unit every
// later value means. Units run by volume family and, within each family, by time period.
enum class TZarnFlow {
    eftCubicMetresPerSecond,
    eftCubicMetresPerMinute,
    eftCubicMetresPerHour,
    eftCubicMetresPerDay,
    eftCubicCentimetresPerSecond,
    eftCubicCentimetresPerMinute,
    eftCubicCentimetresPerHour,
    eftCubicMillimetresPerSecond,
    eftCubicMillimetresPerMinute,
    eftCubicMillimetresPerHour,
    eftLitresPerSecond,
    eftLitresPerMinute,
    eftLitresPerHour,
    eftLitresPerDay,
    eftMillilitresPerSecond,
    eftMillilitresPerMinute,
    eftMillilitresPerHour,
    eftKilolitresPerSecond,
    eftKilolitresPerMinute,
    eftKilolitresPerHour,
    eftKilolitresPerDay,
    eftGallonsUKPerSecond,
    eftGallonsUKPerMinute,
    eftGallonsUKPerHour,
    eftGallonsUKPerDay,
    eftGallonsUSPerSecond,
    eftGallonsUSPerMinute,
    eftGallonsUSPerHour,
    eftGallonsUSPerDay,
    eftMegaGallonsUKPerYear,
    eftMegaGallonsUSPerYear,
    eftFluidOuncesUKPerSecond,
    eftFluidOuncesUKPerMinute,
    eftFluidOuncesUKPerHour,
    eftFluidOuncesUSPerSecond,
    eftFluidOuncesUSPerMinute,
    eftFluidOuncesUSPerHour,
    eftCubicInchesPerSecond,
    eftCubicInchesPerMinute,
    eftCubicInchesPerHour,
    eftCubicFeetPerSecond,
    eftCubicFeetPerMinute,
    eftCubicFeetPerHour,
    eftCusec,
    eftCubicYardsPerSecond,
    eftCubicYardsPerMinute,
    eftCubicYardsPerHour,
    eftAcreFeetPerDay,
    eftAcreFeetPerYear,
    eftAcreInchesPerDay,
    eftBarrelsOilPerDay
};

class TZarnFlowConversion : public TZarnTableConversion {
public:
    TZarnFlowConversion();
    // Sets the single stored amount from Value given in Unit; GetFlow then reads it back in any
    // unit.
    void SetFlow(double Value, TZarnFlow Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetFlow(TZarnFlow Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
