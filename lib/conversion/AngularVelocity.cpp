/*
 * Builds the angular velocity family from a table of fourteen rows, each giving the unit's size in
 * radians per second, with an exact reciprocal beside most of them for reading back.
 */
#include "conversion/AngularVelocity.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnAngularVelocity;

// Example: 1 °/min is DegToRadExt/60 ≈ 2.909e-4 rad/s, read back by multiplying by RadToDegExt·60
// ≈ 3437.7. RPMs repeats the factors and the "rpm" abbreviation of Revolutions per Minute, so both
// give the same number.
constexpr TZarnUnitRow AngularVelocityRows[] = {
    Unit(eatRadiansPerSec, "Radians per Second", nullptr, "rad/s", 1),
    Unit(eatRadiansPerMin, "Radians per Minute", nullptr, "rad/min", 1.0L / 60, 60),
    Unit(eatRadiansPerHr, "Radians per Hour", nullptr, "rad/h", 1.0L / 3600, 3600),
    Unit(eatDegreesPerSec, "Degrees per Second", nullptr, "°/s", DegToRadExt, RadToDegExt),
    Unit(eatDegreesPerMin, "Degrees per Minute", nullptr, "°/min", DegToRadExt / 60,
         RadToDegExt * 60),
    Unit(eatDegreesPerHr, "Degrees per Hour", nullptr, "°/h", DegToRadExt / 3600,
         RadToDegExt * 3600),
    Unit(eatRevPerSec, "Revolutions per Second", nullptr, "rps", (2 * PiExt)),
    Unit(eatRevPerMin, "Revolutions per Minute", nullptr, "rpm", (2 * PiExt) / 60,
         60.0L / (2 * PiExt)),
    Unit(eatRevPerHr, "Revolutions per Hour", nullptr, "rph", (2 * PiExt) / 3600,
         3600.0L / (2 * PiExt)),
    Unit(eatRPM, "RPMs", nullptr, "rpm", (2 * PiExt) / 60, 60.0L / (2 * PiExt)),
    // A millisecond is shorter than a second: these rates are larger than per second.
    Unit(eatRadiansPerMillisecond, "Radians per Millisecond", nullptr, "rad/ms", 1000),
    Unit(eatRadiansPerMicrosecond, "Radians per Microsecond", nullptr, "rad/µs", 1000000),
    Unit(eatDegreesPerMillisecond, "Degrees per Millisecond", nullptr, "°/ms", DegToRadExt * 1000,
         RadToDegExt / 1000),
    Unit(eatDegreesPerMicrosecond, "Degrees per Microsecond", nullptr, "°/µs",
         DegToRadExt * 1000000, RadToDegExt / 1000000),
};
static_assert(RowsInOrder(AngularVelocityRows));
// The count equals the enum's fourteen members. A new unit needs a member, a row at the same
// position and this number raised, or the build stops here.
static_assert(std::size(AngularVelocityRows) == 14);

} // namespace

TZarnAngularVelocityConversion::TZarnAngularVelocityConversion()
    : TZarnTableConversion(AngularVelocityRows) {}

} // namespace zarn
