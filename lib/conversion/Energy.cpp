#include "conversion/Energy.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnEnergy;

constexpr TZarnUnitRow EnergyRows[] = {
    Unit(eetJoules, "Joules", nullptr, "j", 1),
    Unit(eetMillijoules, "Millijoules", nullptr, "mj", 0.001L),
    Unit(eetMicrojoules, "Microjoules", nullptr, "µj", 0.000001L),
    Unit(eetNanojoules, "Nanojoules", nullptr, "nj", 1e-9L),
    Unit(eetKilojoules, "Kilojoules", nullptr, "kj", 1000),
    Unit(eetMegajoules, "Megajoules", nullptr, "Mj", 1000000),
    Unit(eetGigajoules, "Gigajoules", nullptr, "Gj", 1000000000),
    Unit(eetTerajoules, "Terajoules", nullptr, "Tj", 1000000000000),
    Unit(eetErgs, "Ergs", nullptr, "", 1e-7L),
    Unit(eetFootPounds, "Foot-Pounds", nullptr, "ft-lb", 1.3558179483314004L),
    Unit(eetFootPoundals, "Foot-Poundals", nullptr, "ft-pdl", 0.0421401100938048L),
    Unit(eetNewtonMetresEnergy, "Newton Metres", "Newton Meters", "N m", 1),
    Unit(eetKilogramMetresEnergy, "Kilogram Metres", "Kilogram Meters", "kg m", 9.80665L),
    Unit(eetCaloriesTh, "Calories (Thermo-Chemical)", nullptr, "cal", 4.184L),
    Unit(eetCaloriesIT, "Calories (IT)", nullptr, "cal", 4.1868L),
    Unit(eetCaloriesMean, "Calories (Mean)", nullptr, "cal", 4.19002L),
    Unit(eetCalories15C, "Calories (15°C)", nullptr, "cal", 4.1855L),
    Unit(eetCalories20C, "Calories (20°C)", nullptr, "cal", 4.1819L),
    Unit(eetKilocaloriesTh, "Kilocalories (Thermo-Chemical)", nullptr, "kcal", 4.184L * 1000),
    Unit(eetKilocaloriesIT, "Kilocalories (IT)", nullptr, "kcal", 4.1868L * 1000),
    Unit(eetKilocaloriesMean, "Kilocalories (Mean)", nullptr, "kcal", 4.19002L * 1000),
    Unit(eetKilocalories15C, "Kilocalories (15°C)", nullptr, "kcal", 4.1855L * 1000),
    Unit(eetKilocalories20C, "Kilocalories (20°C)", nullptr, "kcal", 4.1819L * 1000),
    Unit(eetBritishThermalUnitsTh, "British Thermal Units (Thermo-Chemical)", nullptr, "btu",
         1054.35026444L),
    Unit(eetBritishThermalUnitsIT, "British Thermal Units (IT)", nullptr, "btu", 1055.05585262L),
    Unit(eetBritishThermalUnitsMean, "British Thermal Units (Mean)", nullptr, "btu", 1055.87L),
    Unit(eetBritishThermalUnits39F, "British Thermal Units (39°F)", nullptr, "btu", 1059.67L),
    Unit(eetBritishThermalUnits59F, "British Thermal Units (59°F)", nullptr, "btu", 1054.804L),
    Unit(eetBritishThermalUnits60F, "British Thermal Units (60°F)", nullptr, "btu", 1054.68L),
    Unit(eetThermsTh, "Therms (Thermo-Chemical)", nullptr, "thm", 1054.35026444L * 100000),
    Unit(eetThermsIT, "Therms (IT)", nullptr, "thm", 1055.05585262L * 100000),
    Unit(eetThermsMean, "Therms (Mean)", nullptr, "thm", 1055.87L * 100000),
    Unit(eetTherms39F, "Therms (39°F)", nullptr, "thm", 1059.67L * 100000),
    Unit(eetTherms59F, "Therms (59°F)", nullptr, "thm", 1054.804L * 100000),
    Unit(eetTherms60F, "Therms (60°F)", nullptr, "thm", 1054.68L * 100000),
    Unit(eetThermies, "Thermies", nullptr, "th", 4.1855L * 1000000),
    Unit(eetWattSeconds, "Watt Seconds", nullptr, "Ws", 1),
    Unit(eetWattMinutes, "Watt Minutes", nullptr, "Wmin", 60),
    Unit(eetWattHours, "Watt Hours", nullptr, "Wh", 3600),
    Unit(eetWattYears, "Watt Years", nullptr, "Wyr", 86400.0L * 365.2425L),
    Unit(eetKilowattSeconds, "Kilowatt Seconds", nullptr, "kWs", 1000),
    Unit(eetKilowattMinutes, "Kilowatt Minutes", nullptr, "kWmin", 60.0L * 1000),
    Unit(eetKilowattHours, "Kilowatt Hours", nullptr, "kWh", 3600.0L * 1000),
    Unit(eetElectronVolts, "Electron Volts", nullptr, "eV", 1.6021766208e-19L),
    Unit(eetKiloElectronVolts, "Kilo-Electron Volts", nullptr, "keV", 1.6021766208e-19L * 1000),
    Unit(eetMegaElectronVolts, "Mega-Electron Volts", nullptr, "MeV", 1.6021766208e-19L * 1000000),
    Unit(eetGigaElectronVolts, "Giga-Electron Volts", nullptr, "GeV",
         1.6021766208e-19L * 1000000000),
    Unit(eetHorsepowerSeconds, "Horsepower Seconds", nullptr, "hps", 745.69987158227022L),
    Unit(eetHorsepowerMinutes, "Horsepower Minutes", nullptr, "hpmin", 60.0L * 745.69987158227022L),
    Unit(eetHorsepowerHours, "Horsepower Hours", nullptr, "hphr", 3600.0L * 745.69987158227022L),
    Unit(eetRydbergs, "Rydbergs", nullptr, "Ry", 2.17987232498445162e-18L),
};
static_assert(RowsInOrder(EnergyRows));
static_assert(std::size(EnergyRows) == 51);

} // namespace

TZarnEnergyConversion::TZarnEnergyConversion() : TZarnTableConversion(EnergyRows) {}

} // namespace zarn
