/*
 * Builds the angular acceleration family from a fixed table of four units, each row giving the
 * unit's size in radians per second squared and, where one is written, the exact reciprocal used
 * for reading back.
 */
#include "conversion/AngularAcceleration.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnAngularAcceleration;

// Example: 1 rpm/s is 2π/60 ≈ 0.10472 rad/s², and reading back multiplies by 60/(2π) ≈ 9.549.
constexpr TZarnUnitRow AngularAccelerationRows[] = {
    Unit(eatRadiansPerSec2, "Radians per Second Squared", nullptr, "rad/s²", 1),
    Unit(eatDegreesPerSec2, "Degrees per Second Squared", nullptr, "°/s²", DegToRadExt,
         RadToDegExt),
    Unit(eatRevPerSec2, "Revolutions per Second Squared", nullptr, "rps²", (2 * PiExt)),
    Unit(eatRPMPerSec, "RPM per Second", nullptr, "rpm/s", (2 * PiExt) / 60, 60.0L / (2 * PiExt)),
};
static_assert(RowsInOrder(AngularAccelerationRows));
static_assert(std::size(AngularAccelerationRows) == 4);

} // namespace

TZarnAngularAccelerationConversion::TZarnAngularAccelerationConversion()
    : TZarnTableConversion(AngularAccelerationRows) {}

} // namespace zarn
