/*
 * Lists equivalent-dose units as factors to sieverts: one rem is 0.01 Sv, and its milli and micro
 * forms scale down by 1000 each.
 */
#include "conversion/RadiationDose.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnRadiationDose;

// Sieverts, at index 0 with factor 1, is the storage unit.
constexpr TZarnUnitRow RadiationDoseRows[] = {
    Unit(ertSieverts, "Sieverts", nullptr, "Sv", 1),
    Unit(ertMillisieverts, "Millisieverts", nullptr, "mSv", 0.001L),
    Unit(ertMicrosieverts, "Microsieverts", nullptr, "μSv", 0.000001L),
    Unit(ertRems, "Rems", nullptr, "rem", 0.01L),
    Unit(ertMillirems, "Millirems", nullptr, "mrem", 0.00001L),
    Unit(ertMicrorems, "Microrems", nullptr, "μrem", 1e-8L),
};

// Keeps the rows in TZarnRadiationDose order.
static_assert(RowsInOrder(RadiationDoseRows));
// Six rows, one for each enumerator.
static_assert(std::size(RadiationDoseRows) == 6);

} // namespace

TZarnRadiationDoseConversion::TZarnRadiationDoseConversion()
    : TZarnTableConversion(RadiationDoseRows) {}

} // namespace zarn
