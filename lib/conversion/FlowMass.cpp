#include "conversion/FlowMass.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnFlowMass;

constexpr TZarnUnitRow FlowMassRows[] = {
    Unit(eftKilogramsPerSecond, "Kilograms per Second", nullptr, "kg/s", 1),
    Unit(eftKilogramsPerMinute, "Kilograms per Minute", nullptr, "kg/min", 1.0L / 60, 60),
    Unit(eftKilogramsPerHour, "Kilograms per Hour", nullptr, "kg/h", 1.0L / 3600, 3600),
    Unit(eftGramsPerSecond, "Grams per Second", nullptr, "g/s", 0.001L),
    Unit(eftGramsPerMinute, "Grams per Minute", nullptr, "g/min", 0.001L / 60, 60.0L / 0.001L),
    Unit(eftGramsPerHour, "Grams per Hour", nullptr, "g/h", 0.001L / 3600, 3600.0L / 0.001L),
    Unit(eftPoundsPerSecond, "Pounds per Second", nullptr, "lb/s", 0.45359237L),
    Unit(eftPoundsPerMinute, "Pounds per Minute", nullptr, "lb/min", 0.45359237L / 60,
         60.0L / 0.45359237L),
    Unit(eftPoundsPerHour, "Pounds per Hour", nullptr, "lb/h", 0.45359237L / 3600,
         3600.0L / 0.45359237L),
    Unit(eftOuncesPerSecond, "Ounces per Second", nullptr, "oz/s", 0.028349523125L),
    Unit(eftOuncesPerMinute, "Ounces per Minute", nullptr, "oz/min", 0.028349523125L / 60,
         60.0L / 0.028349523125L),
    Unit(eftOuncesPerHour, "Ounces per Hour", nullptr, "oz/h", 0.028349523125L / 3600,
         3600.0L / 0.028349523125L),
    Unit(eftSlugsPerSecond, "Slugs per Second", nullptr, "slug/s", 4.4482216152605L / 0.3048L),
    Unit(eftSlugsPerMinute, "Slugs per Minute", nullptr, "slug/min",
         4.4482216152605L / 0.3048L / 60, 0.3048L * 60 / 4.4482216152605L),
    Unit(eftSlugsPerHour, "Slugs per Hour", nullptr, "slug/h", 4.4482216152605L / 0.3048L / 3600,
         0.3048L * 3600 / 4.4482216152605L),
};
static_assert(RowsInOrder(FlowMassRows));
static_assert(std::size(FlowMassRows) == 15);

} // namespace

TZarnFlowMassConversion::TZarnFlowMassConversion() : TZarnTableConversion(FlowMassRows) {}

} // namespace zarn
