/*
 * Lists absorbed-dose units as factors to grays: one rad is 0.01 Gy, and the milli and micro forms
 * scale it down by 1000 each.
 */
#include "conversion/RadiationAbsorption.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnRadiationAbsorption;

// Grays, at index 0 with factor 1, is the storage unit.
constexpr TZarnUnitRow RadiationAbsorptionRows[] = {
    Unit(ertGrays, "Grays", nullptr, "Gy", 1),
    Unit(ertMilligrays, "Milligrays", nullptr, "mGy", 0.001L),
    Unit(ertMicrograys, "Micrograys", nullptr, "μGy", 0.000001L),
    Unit(ertRads, "Rads", nullptr, "rad", 0.01L),
    Unit(ertMillirads, "Millirads", nullptr, "mrad", 0.00001L),
    Unit(ertMicrorads, "Microrads", nullptr, "μrad", 1e-8L),
};

// Keeps the rows in TZarnRadiationAbsorption order.
static_assert(RowsInOrder(RadiationAbsorptionRows));
// Six rows, one for each enumerator.
static_assert(std::size(RadiationAbsorptionRows) == 6);

} // namespace

TZarnRadiationAbsorptionConversion::TZarnRadiationAbsorptionConversion()
    : TZarnTableConversion(RadiationAbsorptionRows) {}

} // namespace zarn
