/*
 * Builds the thermal conductivity family from one table of ten plain units and no mixed units. The
 * names, abbreviations, setter, getter and Convert all come from TZarnTableConversion, so this
 * file holds only data. Each factor is the number of watts per metre kelvin in one of its unit.
 */
#include "conversion/ThermalConductivity.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnThermalConductivity;
using namespace def;

// A kelvin and a Celsius degree are the same size, so only the length and power parts count: W/(cm
// °C) is 100, and W/(ft °F) is 1.8 / 0.3048, about 5.9055, since a Fahrenheit degree is 1/1.8 of a
// kelvin. The third argument spells Metre as Meter, and is nullptr where the name has no such
// word. The IT and Th calorie rows of each size share one abbreviation.
constexpr TZarnUnitRow ThermalConductivityRows[] = {
    Unit(etcWattsperMetreKelvin, "Watts per Metre Kelvin", "Watts per Meter Kelvin", "W/(m K)", 1),
    Unit(etcWattsperCentimetreCelsius, "Watts per Centimetre Celsius",
         "Watts per Centimeter Celsius", "W/(cm °C)", 100),
    Unit(etcKilowattsPerMetreKelvin, "Kilowatts per Metre Kelvin", "Kilowatts per Meter Kelvin",
         "kW/(m K)", 1000),
    Unit(etcKilowattsPerCentimetreCelsius, "Kilowatts per Centimetre Celsius",
         "Kilowatts per Centimeter Celsius", "kW/(cm °C)", 100000),
    Unit(etcCaloriesITPerSecondPerCentimetreCelsius,
         "Calories (IT) per Second per Centimetre Celsius",
         "Calories (IT) per Second per Centimeter Celsius", "cal/s/(cm °C)", CalorieIT * 100),
    Unit(etcCaloriesThPerSecondPerCentimetreCelsius,
         "Calories (Th) per Second per Centimetre Celsius",
         "Calories (Th) per Second per Centimeter Celsius", "cal/s/(cm °C)", CalorieTh * 100),
    Unit(etcKilocaloriesITPerSecondPerCentimetreCelsius,
         "Kilocalories (IT) per Second per Centimetre Celsius",
         "Kilocalories (IT) per Second per Centimeter Celsius", "kcal/s/(cm °C)",
         CalorieIT * 100000),
    Unit(etcKilocaloriesThPerSecondPerCentimetreCelsius,
         "Kilocalories (Th) per Second per Centimetre Celsius",
         "Kilocalories (Th) per Second per Centimeter Celsius", "kcal/s/(cm °C)",
         CalorieTh * 100000),
    Unit(etcWattsPerFootFahrenheit, "Watts per Foot Fahrenheit", nullptr, "W/(ft °F)", 1.8L / Foot),
    Unit(etcWattsPerInchFahrenheit, "Watts per Inch Fahrenheit", nullptr, "W/(in °F)", 1.8L / Inch),
};
static_assert(RowsInOrder(ThermalConductivityRows));
// Ten is the number of TZarnThermalConductivity values; a row added here needs its enum value too.
static_assert(std::size(ThermalConductivityRows) == 10);

} // namespace

TZarnThermalConductivityConversion::TZarnThermalConductivityConversion()
    : TZarnTableConversion(ThermalConductivityRows) {}

} // namespace zarn
