/*
 * Describes the power units as rows, each a factor to watts, and passes the table to the table
 * conversion base, which does all of the converting. A row's position is its unit index: SetPower
 * and GetPower cast a TZarnPower value to int to pick a row, so the rows, the enumerators and the
 * count assert must change together. Units quoted per minute or per hour also pass the reciprocal
 * of their small factor, so a value read back is multiplied by 60 or 3600 rather than divided by a
 * rounded fraction.
 */
#include "conversion/Power.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnPower;
using namespace def;

// Watts, at index 0, has factor 1 and becomes the storage unit. Joules per Second also has factor
// 1, but the base constructor keeps the lowest such index. Several rows share one abbreviation
// (three kinds of "hp", IT and thermochemical "cal/s"), so an abbreviation alone does not pick one
// unit. Worked numbers: 1 kcal(IT)/min is CalorieIT / 60 * 1000 watts. A refrigeration ton is
// 12000 BTU(IT) per hour, which is 12000 * BtuIT / 3600 watts. Metric horsepower, Pferdestärke and
// Cheval Vapeur all use 735.49875 W.
constexpr TZarnUnitRow PowerRows[] = {
    Unit(eptWatts, "Watts", nullptr, "W", 1),
    Unit(eptKilowatts, "Kilowatts", nullptr, "kW", 1000),
    Unit(eptMegawatts, "Megawatts", nullptr, "MW", 1000000),
    Unit(eptGigawatts, "Gigawatts", nullptr, "GW", 1000000000),
    Unit(eptTerawatts, "Terawatts", nullptr, "TW", 1000000000000),
    Unit(eptMilliwatts, "Milliwatts", nullptr, "mW", 0.001L),
    Unit(eptMicrowatts, "Microwatts", nullptr, "µW", 0.000001L),
    Unit(eptNanowatts, "Nanowatts", nullptr, "nW", 1e-9L),
    Unit(eptAbwatts, "Abwatts", nullptr, "abW", 1e-7L),
    Unit(eptHorsepower, "Horsepower (Mechanical)", nullptr, "hp", Horsepower),
    Unit(eptHorsepowerMetric, "Horsepower (Metric)", nullptr, "hp", 735.49875L),
    Unit(eptHorsepowerElectrical, "Horsepower (Electrical)", nullptr, "hp", 746),
    Unit(eptFootPoundsPerSecond, "Foot-Pounds per Second", nullptr, "ft-lb/s", FootPound),
    Unit(eptKilogramMetresPerSecond, "Kilogram Metres per Second", "Kilogram Meters per Second",
         "kg m/s", StandardGravity),
    Unit(eptJoulesPerSecond, "Joules per Second", nullptr, "j/s", 1),
    Unit(eptJoulesPerMinute, "Joules per Minute", nullptr, "j/min", 1.0L / 60, 60.0L),
    Unit(eptJoulesPerHour, "Joules per Hour", nullptr, "j/h", 1.0L / 3600, 3600.0L),
    Unit(eptErgsPerSecond, "Ergs per Second", nullptr, "erg/s", 1e-7L),
    Unit(eptCaloriesITPerSecond, "Calories (IT) per Second", nullptr, "cal/s", CalorieIT),
    Unit(eptCaloriesITPerMinute, "Calories (IT) per Minute", nullptr, "cal/min", CalorieIT / 60,
         60.0L / CalorieIT),
    Unit(eptCaloriesITPerHour, "Calories (IT) per Hour", nullptr, "cal/h", CalorieIT / 3600,
         3600.0L / CalorieIT),
    Unit(eptCaloriesThPerSecond, "Calories (Th) per Second", nullptr, "cal/s", CalorieTh),
    Unit(eptCaloriesThPerMinute, "Calories (Th) per Minute", nullptr, "cal/min", CalorieTh / 60,
         60.0L / CalorieTh),
    Unit(eptCaloriesThPerHour, "Calories (Th) per Hour", nullptr, "cal/h", CalorieTh / 3600,
         3600.0L / CalorieTh),
    Unit(eptKilocaloriesITPerSecond, "Kilocalories (IT) per Second", nullptr, "kcal/s",
         CalorieIT * 1000),
    Unit(eptKilocaloriesITPerMinute, "Kilocalories (IT) per Minute", nullptr, "kcal/min",
         CalorieIT / 60 * 1000, 60.0L / CalorieIT / 1000),
    Unit(eptKilocaloriesITPerHour, "Kilocalories (IT) per Hour", nullptr, "kcal/h",
         CalorieIT / 3600 * 1000, 3600.0L / CalorieIT / 1000),
    Unit(eptKilocaloriesThPerSecond, "Kilocalories (Th) per Second", nullptr, "kcal/s",
         CalorieTh * 1000),
    Unit(eptKilocaloriesThPerMinute, "Kilocalories (Th) per Minute", nullptr, "kcal/min",
         CalorieTh / 60 * 1000, 60.0L / CalorieTh / 1000),
    Unit(eptKilocaloriesThPerHour, "Kilocalories (Th) per Hour", nullptr, "kcal/h",
         CalorieTh / 3600 * 1000, 3600.0L / CalorieTh / 1000),
    Unit(eptBTUsITPerSecond, "BTUs (IT) Per Second", nullptr, "btu/s", BtuIT),
    Unit(eptBTUsITPerMinute, "BTUs (IT) Per Minute", nullptr, "btu/min", BtuIT / 60, 60.0L / BtuIT),
    Unit(eptBTUsITPerHour, "BTUs (IT) Per Hour", nullptr, "btu/h", BtuIT / 3600, 3600.0L / BtuIT),
    Unit(eptBTUsThPerSecond, "BTUs (Thermo-Chemical) Per Second", nullptr, "btu/s", BtuTh),
    Unit(eptBTUsThPerMinute, "BTUs (Thermo-Chemical) Per Minute", nullptr, "btu/min", BtuTh / 60,
         60.0L / BtuTh),
    Unit(eptBTUsThPerHour, "BTUs (Thermo-Chemical) Per Hour", nullptr, "btu/h", BtuTh / 3600,
         3600.0L / BtuTh),
    Unit(eptBTUsMeanPerSecond, "BTUs (Mean) Per Second", nullptr, "btu/s", BtuMean),
    Unit(eptBTUsMeanPerMinute, "BTUs (Mean) Per Minute", nullptr, "btu/min", BtuMean / 60,
         60.0L / BtuMean),
    Unit(eptBTUsMeanPerHour, "BTUs (Mean) Per Hour", nullptr, "btu/h", BtuMean / 3600,
         3600.0L / BtuMean),
    Unit(eptBTUs39FPerSecond, "BTUs (39°F) Per Second", nullptr, "btu/s", Btu39F),
    Unit(eptBTUs39FPerMinute, "BTUs (39°F) Per Minute", nullptr, "btu/min", Btu39F / 60,
         60.0L / Btu39F),
    Unit(eptBTUs39FPerHour, "BTUs (39°F) Per Hour", nullptr, "btu/h", Btu39F / 3600,
         3600.0L / Btu39F),
    Unit(eptBTUs59FPerSecond, "BTUs (59°F) Per Second", nullptr, "btu/s", Btu59F),
    Unit(eptBTUs59FPerMinute, "BTUs (59°F) Per Minute", nullptr, "btu/min", Btu59F / 60,
         60.0L / Btu59F),
    Unit(eptBTUs59FPerHour, "BTUs (59°F) Per Hour", nullptr, "btu/h", Btu59F / 3600,
         3600.0L / Btu59F),
    Unit(eptBTUs60FPerSecond, "BTUs (60°F) Per Second", nullptr, "btu/s", Btu60F),
    Unit(eptBTUs60FPerMinute, "BTUs (60°F) Per Minute", nullptr, "btu/min", Btu60F / 60,
         60.0L / Btu60F),
    Unit(eptBTUs60FPerHour, "BTUs (60°F) Per Hour", nullptr, "btu/h", Btu60F / 3600,
         3600.0L / Btu60F),
    Unit(eptPferdestarke, "Pferdestärke", nullptr, "PS", 735.49875L),
    Unit(eptChevalVapeur, "Cheval Vapeur", nullptr, "ch", 735.49875L),
    Unit(eptRefTons, "Tons of Refrigeration", nullptr, "TR", 12000.0L * BtuIT / 3600),
};
// Keeps the rows in enumerator order at compile time, because the casts in SetPower and GetPower
// find a row by its position.
static_assert(RowsInOrder(PowerRows));
// 51 is the number of TZarnPower enumerators. A row added or dropped fails the build here, but the
// enum itself has to be kept to the same count by hand.
static_assert(std::size(PowerRows) == 51);

} // namespace

// PowerRows has static storage duration, so the span the base keeps to it stays valid for the
// object's whole life.
TZarnPowerConversion::TZarnPowerConversion() : TZarnTableConversion(PowerRows) {}

} // namespace zarn
