/*
 * Lists specific-energy units as factors to joules per kilogram and passes the table to the table
 * conversion base. The energy-per-mass rows are built from energy constants: the BTU rows divide a
 * BTU constant by the Pound constant, and the kilocalorie-per-gram rows multiply a calorie
 * constant by 1000000. That is 1000 calories per kilocalorie times 1000 grams per kilogram.
 */
#include "conversion/SpecificEnergy.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnSpecificEnergy;
using namespace def;

// Joules per Kilogram, at index 0, is the storage unit. Watt hours count 3600 joules each, so 1
// kWh/kg is 3600000 J/kg. The six BTU rows share "btu/lb" and the five kilocalorie rows share
// "kcal/g", so the abbreviation does not say which BTU or calorie a row uses.
constexpr TZarnUnitRow SpecificEnergyRows[] = {
    Unit(seJoulesPerKilogram, "Joules per Kilogram", nullptr, "j/kg", 1),
    Unit(seKilojoulesPerKilogram, "Kilojoules per Kilogram", nullptr, "kj/kg", 1000),
    Unit(seMegajoulesPerKilogram, "Megajoules per Kilogram", nullptr, "Mj/kg", 1000000),
    Unit(seWattHoursPerKilogram, "Watt Hours per Kilogram", nullptr, "Wh/kg", 3600),
    Unit(seKilowattHoursPerKilogram, "Kilowatt Hours per Kilogram", nullptr, "kWh/kg",
         3600.0L * 1000),
    Unit(seBritishThermalUnitsThPerPound, "British Thermal Units (Thermo-Chemical) per Pound",
         nullptr, "btu/lb", BtuTh / Pound),
    Unit(seBritishThermalUnitsITPerPound, "British Thermal Units (IT) per Pound", nullptr, "btu/lb",
         BtuIT / Pound),
    Unit(seBritishThermalUnitsMeanPerPound, "British Thermal Units (Mean) per Pound", nullptr,
         "btu/lb", BtuMean / Pound),
    Unit(seBritishThermalUnits39FPerPound, "British Thermal Units (39°F) per Pound", nullptr,
         "btu/lb", Btu39F / Pound),
    Unit(seBritishThermalUnits59FPerPound, "British Thermal Units (59°F) per Pound", nullptr,
         "btu/lb", Btu59F / Pound),
    Unit(seBritishThermalUnits60FPerPound, "British Thermal Units (60°F) per Pound", nullptr,
         "btu/lb", Btu60F / Pound),
    Unit(seKilocaloriesThPerGram, "Kilocalories (Thermo-Chemical) per Gram", nullptr, "kcal/g",
         CalorieTh * 1000000),
    Unit(seKilocaloriesITPerGram, "Kilocalories (IT) per Gram", nullptr, "kcal/g",
         CalorieIT * 1000000),
    Unit(seKilocaloriesMeanPerGram, "Kilocalories (Mean) per Gram", nullptr, "kcal/g",
         CalorieMean * 1000000),
    Unit(seKilocalories15CPerGram, "Kilocalories (15°C) per Gram", nullptr, "kcal/g",
         Calorie15C * 1000000),
    Unit(seKilocalories20CPerGram, "Kilocalories (20°C) per Gram", nullptr, "kcal/g",
         Calorie20C * 1000000),
};
// Keeps the rows in TZarnSpecificEnergy order, which the typed calls rely on.
static_assert(RowsInOrder(SpecificEnergyRows));
// 16 is the number of TZarnSpecificEnergy enumerators.
static_assert(std::size(SpecificEnergyRows) == 16);

} // namespace

// The rows have static storage duration, so the span the base keeps stays valid.
TZarnSpecificEnergyConversion::TZarnSpecificEnergyConversion()
    : TZarnTableConversion(SpecificEnergyRows) {}

} // namespace zarn
