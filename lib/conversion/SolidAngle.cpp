/*
 * Lists solid-angle units as factors to steradians and passes the table to the table conversion
 * base.
 */
#include "conversion/SolidAngle.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnSolidAngle;

// Steradians, at index 0, is the storage unit. A square degree is (π/180)², about 0.0003046 sr,
// and its row also passes (180/π)², about 3282.8, so values are read back by multiplying. Spats
// and Spheres are both 4π, about 12.566 sr, and Hemispheres are half of that.
constexpr TZarnUnitRow SolidAngleRows[] = {
    Unit(saSteradians, "Steradians", nullptr, "sr", 1),
    Unit(saCentisteradians, "Centisteradians", nullptr, "csr", 0.01L),
    Unit(saMillisteradians, "Millisteradians", nullptr, "msr", 0.001L),
    Unit(saSquareDegrees, "Square Degrees", nullptr, "sq deg", DegToRadExt* DegToRadExt,
         RadToDegExt* RadToDegExt),
    Unit(saSpats, "Spats", nullptr, "sp", (4 * PiExt)),
    Unit(saSpheres, "Spheres", nullptr, "", (4 * PiExt)),
    Unit(saHemispheres, "Hemispheres", nullptr, "", (4 * PiExt) * 0.5L),
};
// Keeps the rows in TZarnSolidAngle order.
static_assert(RowsInOrder(SolidAngleRows));
// Seven rows, one for each enumerator.
static_assert(std::size(SolidAngleRows) == 7);

} // namespace

TZarnSolidAngleConversion::TZarnSolidAngleConversion() : TZarnTableConversion(SolidAngleRows) {}

} // namespace zarn
