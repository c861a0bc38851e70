/*
 * Builds the mass-flow converter from a constant table of each enumerator's name, abbreviation and
 * kilograms per second per unit, and hands that table to TZarnTableConversion.
 */
#include "conversion/FlowMass.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnFlowMass;
using namespace def;

// Per-minute and per-hour rows divide by 60 or 3600, so 120 kg/min is 2 kg/s. They also pass a
// sixth value. For kilograms, grams, pounds and ounces it is the exact reciprocal of the fifth,
// e.g. 0.001/60 and 60/0.001 for g/min. The slug rows write it from Foot and PoundForce rather
// than Slug.
constexpr TZarnUnitRow FlowMassRows[] = {
    Unit(eftKilogramsPerSecond, "Kilograms per Second", nullptr, "kg/s", 1),
    Unit(eftKilogramsPerMinute, "Kilograms per Minute", nullptr, "kg/min", 1.0L / 60, 60),
    Unit(eftKilogramsPerHour, "Kilograms per Hour", nullptr, "kg/h", 1.0L / 3600, 3600),
    Unit(eftGramsPerSecond, "Grams per Second", nullptr, "g/s", 0.001L),
    Unit(eftGramsPerMinute, "Grams per Minute", nullptr, "g/min", 0.001L / 60, 60.0L / 0.001L),
    Unit(eftGramsPerHour, "Grams per Hour", nullptr, "g/h", 0.001L / 3600, 3600.0L / 0.001L),
    Unit(eftPoundsPerSecond, "Pounds per Second", nullptr, "lb/s", Pound),
    Unit(eftPoundsPerMinute, "Pounds per Minute", nullptr, "lb/min", Pound / 60, 60.0L / Pound),
    Unit(eftPoundsPerHour, "Pounds per Hour", nullptr, "lb/h", Pound / 3600, 3600.0L / Pound),
    Unit(eftOuncesPerSecond, "Ounces per Second", nullptr, "oz/s", Ounce),
    Unit(eftOuncesPerMinute, "Ounces per Minute", nullptr, "oz/min", Ounce / 60, 60.0L / Ounce),
    Unit(eftOuncesPerHour, "Ounces per Hour", nullptr, "oz/h", Ounce / 3600, 3600.0L / Ounce),
    Unit(eftSlugsPerSecond, "Slugs per Second", nullptr, "slug/s", Slug),
    Unit(eftSlugsPerMinute, "Slugs per Minute", nullptr, "slug/min", Slug / 60,
         Foot * 60 / PoundForce),
    Unit(eftSlugsPerHour, "Slugs per Hour", nullptr, "slug/h", Slug / 3600,
         Foot * 3600 / PoundForce),
};
static_assert(RowsInOrder(FlowMassRows));
// Fifteen rows, one per TZarnFlowMass enumerator.
static_assert(std::size(FlowMassRows) == 15);

} // namespace

TZarnFlowMassConversion::TZarnFlowMassConversion() : TZarnTableConversion(FlowMassRows) {}

} // namespace zarn
