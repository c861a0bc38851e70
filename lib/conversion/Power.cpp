#include "conversion/Power.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnPower;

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
    Unit(eptHorsepower, "Horsepower (Mechanical)", nullptr, "hp", 745.69987158227022L),
    Unit(eptHorsepowerMetric, "Horsepower (Metric)", nullptr, "hp", 735.49875L),
    Unit(eptHorsepowerElectrical, "Horsepower (Electrical)", nullptr, "hp", 746),
    Unit(eptFootPoundsPerSecond, "Foot-Pounds per Second", nullptr, "ft-lb/s", 1.3558179483314004L),
    Unit(eptKilogramMetresPerSecond, "Kilogram Metres per Second", "Kilogram Meters per Second",
         "kg m/s", 9.80665L),
    Unit(eptJoulesPerSecond, "Joules per Second", nullptr, "j/s", 1),
    Unit(eptJoulesPerMinute, "Joules per Minute", nullptr, "j/min", 1.0L / 60, 60.0L),
    Unit(eptJoulesPerHour, "Joules per Hour", nullptr, "j/h", 1.0L / 3600, 3600.0L),
    Unit(eptErgsPerSecond, "Ergs per Second", nullptr, "erg/s", 1e-7L),
    Unit(eptCaloriesITPerSecond, "Calories (IT) per Second", nullptr, "cal/s", 4.1868L),
    Unit(eptCaloriesITPerMinute, "Calories (IT) per Minute", nullptr, "cal/min", 4.1868L / 60,
         60.0L / 4.1868L),
    Unit(eptCaloriesITPerHour, "Calories (IT) per Hour", nullptr, "cal/h", 4.1868L / 3600,
         3600.0L / 4.1868L),
    Unit(eptCaloriesThPerSecond, "Calories (Th) per Second", nullptr, "cal/s", 4.184L),
    Unit(eptCaloriesThPerMinute, "Calories (Th) per Minute", nullptr, "cal/min", 4.184L / 60,
         60.0L / 4.184L),
    Unit(eptCaloriesThPerHour, "Calories (Th) per Hour", nullptr, "cal/h", 4.184L / 3600,
         3600.0L / 4.184L),
    Unit(eptKilocaloriesITPerSecond, "Kilocalories (IT) per Second", nullptr, "kcal/s",
         4.1868L * 1000),
    Unit(eptKilocaloriesITPerMinute, "Kilocalories (IT) per Minute", nullptr, "kcal/min",
         4.1868L / 60 * 1000, 60.0L / 4.1868L / 1000),
    Unit(eptKilocaloriesITPerHour, "Kilocalories (IT) per Hour", nullptr, "kcal/h",
         4.1868L / 3600 * 1000, 3600.0L / 4.1868L / 1000),
    Unit(eptKilocaloriesThPerSecond, "Kilocalories (Th) per Second", nullptr, "kcal/s",
         4.184L * 1000),
    Unit(eptKilocaloriesThPerMinute, "Kilocalories (Th) per Minute", nullptr, "kcal/min",
         4.184L / 60 * 1000, 60.0L / 4.184L / 1000),
    Unit(eptKilocaloriesThPerHour, "Kilocalories (Th) per Hour", nullptr, "kcal/h",
         4.184L / 3600 * 1000, 3600.0L / 4.184L / 1000),
    Unit(eptBTUsITPerSecond, "BTUs (IT) Per Second", nullptr, "btu/s", 1055.05585262L),
    Unit(eptBTUsITPerMinute, "BTUs (IT) Per Minute", nullptr, "btu/min", 1055.05585262L / 60,
         60.0L / 1055.05585262L),
    Unit(eptBTUsITPerHour, "BTUs (IT) Per Hour", nullptr, "btu/h", 1055.05585262L / 3600,
         3600.0L / 1055.05585262L),
    Unit(eptBTUsThPerSecond, "BTUs (Thermo-Chemical) Per Second", nullptr, "btu/s", 1054.35026444L),
    Unit(eptBTUsThPerMinute, "BTUs (Thermo-Chemical) Per Minute", nullptr, "btu/min",
         1054.35026444L / 60, 60.0L / 1054.35026444L),
    Unit(eptBTUsThPerHour, "BTUs (Thermo-Chemical) Per Hour", nullptr, "btu/h",
         1054.35026444L / 3600, 3600.0L / 1054.35026444L),
    Unit(eptBTUsMeanPerSecond, "BTUs (Mean) Per Second", nullptr, "btu/s", 1055.87L),
    Unit(eptBTUsMeanPerMinute, "BTUs (Mean) Per Minute", nullptr, "btu/min", 1055.87L / 60,
         60.0L / 1055.87L),
    Unit(eptBTUsMeanPerHour, "BTUs (Mean) Per Hour", nullptr, "btu/h", 1055.87L / 3600,
         3600.0L / 1055.87L),
    Unit(eptBTUs39FPerSecond, "BTUs (39°F) Per Second", nullptr, "btu/s", 1059.67L),
    Unit(eptBTUs39FPerMinute, "BTUs (39°F) Per Minute", nullptr, "btu/min", 1059.67L / 60,
         60.0L / 1059.67L),
    Unit(eptBTUs39FPerHour, "BTUs (39°F) Per Hour", nullptr, "btu/h", 1059.67L / 3600,
         3600.0L / 1059.67L),
    Unit(eptBTUs59FPerSecond, "BTUs (59°F) Per Second", nullptr, "btu/s", 1054.804L),
    Unit(eptBTUs59FPerMinute, "BTUs (59°F) Per Minute", nullptr, "btu/min", 1054.804L / 60,
         60.0L / 1054.804L),
    Unit(eptBTUs59FPerHour, "BTUs (59°F) Per Hour", nullptr, "btu/h", 1054.804L / 3600,
         3600.0L / 1054.804L),
    Unit(eptBTUs60FPerSecond, "BTUs (60°F) Per Second", nullptr, "btu/s", 1054.68L),
    Unit(eptBTUs60FPerMinute, "BTUs (60°F) Per Minute", nullptr, "btu/min", 1054.68L / 60,
         60.0L / 1054.68L),
    Unit(eptBTUs60FPerHour, "BTUs (60°F) Per Hour", nullptr, "btu/h", 1054.68L / 3600,
         3600.0L / 1054.68L),
    Unit(eptPferdestarke, "Pferdestärke", nullptr, "PS", 735.49875L),
    Unit(eptChevalVapeur, "Cheval Vapeur", nullptr, "ch", 735.49875L),
    Unit(eptRefTons, "Tons of Refrigeration", nullptr, "TR", 12000.0L * 1055.05585262L / 3600),
};
static_assert(RowsInOrder(PowerRows));
static_assert(std::size(PowerRows) == 51);

} // namespace

TZarnPowerConversion::TZarnPowerConversion() : TZarnTableConversion(PowerRows) {}

} // namespace zarn
