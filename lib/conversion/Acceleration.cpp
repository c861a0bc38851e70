/*
 * Builds the acceleration family as a constant unit table and hands it to the table conversion
 * base. Each row carries a factor into metres per second squared. The two static_asserts tie the
 * table to the enum at compile time: the build fails if RowsInOrder rejects the table or the row
 * count is not 19.
 */
#include "conversion/Acceleration.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnAcceleration;
using namespace def;

// Each row gives the names (a second spelling or nullptr), the symbol and the factor to metres per
// second squared. For example, 250 cm/s² × 0.01 = 2.5 m/s². The planetary rows have empty symbols.
constexpr TZarnUnitRow AccelerationRows[] = {
    Unit(eatMetresPerSec2, "Metres per Second Squared", "Meters per Second Squared", "m/s²", 1),
    Unit(eatCentimetresPerSec2, "Centimetres per Second Squared", "Centimeters per Second Squared",
         "cm/s²", 0.01L),
    Unit(eatMillimetresPerSec2, "Millimetres per Second Squared", nullptr, "mm/s²", 0.001L),
    Unit(eatFeetPerSec2, "Feet per Second Squared", nullptr, "ft/s²", Foot),
    Unit(eatInchesPerSec2, "Inches per Second Squared", nullptr, "in/s²", Inch),
    Unit(eatGravity, "Gravity", nullptr, "g", StandardGravity),
    Unit(eatGalileos, "Galileos", nullptr, "Gal", 0.01L),
    Unit(eatMilligals, "Milligals", nullptr, "mGal", 0.00001L),
    Unit(eatMicrogals, "Microgals", nullptr, "µGal", 1e-8L),
    Unit(eatYardsPerSec2, "Yards per Second Squared", nullptr, "yd/s²", Yard),
    Unit(eatGravityLuna, "Gravity (Luna)", nullptr, "", 1.62L),
    Unit(eatGravitySun, "Gravity (Sun)", nullptr, "", 274),
    Unit(eatGravityMars, "Gravity (Mars)", nullptr, "", 3.71L),
    Unit(eatGravityVenus, "Gravity (Venus)", nullptr, "", 8.87L),
    Unit(eatGravityMercury, "Gravity (Mercury)", nullptr, "", 3.7L),
    Unit(eatGravityJupiter, "Gravity (Jupiter)", nullptr, "", 24.79L),
    Unit(eatGravitySaturn, "Gravity (Saturn)", nullptr, "", 10.44L),
    Unit(eatGravityUranus, "Gravity (Uranus)", nullptr, "", 8.87L),
    Unit(eatGravityNeptune, "Gravity (Neptune)", nullptr, "", 11.15L),
};
static_assert(RowsInOrder(AccelerationRows));
// Adding a unit needs a new enumerator, a row at its position and this count raised.
static_assert(std::size(AccelerationRows) == 19);

} // namespace

TZarnAccelerationConversion::TZarnAccelerationConversion()
    : TZarnTableConversion(AccelerationRows) {}

} // namespace zarn
