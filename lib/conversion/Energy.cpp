/*
 * Builds the energy converter from a constant table. Each row gives a unit's enumerator, its
 * names, its abbreviation and how many joules one of it makes. Most imperial and thermal factors
 * come from constants in def, and larger units are built from them by multiplication. The
 * constructor hands the table to TZarnTableConversion, and two static asserts check its order and
 * its length at compile time.
 */
#include "conversion/Energy.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnEnergy;
using namespace def;

// Abbreviations are not unique: the calorie rows all use cal, the kilocalories kcal, the BTU rows
// btu and the therms thm, so only the enumerator or full name tells them apart. Kilocalories are
// 1000 of the matching calorie, therms 100000 of the matching BTU, and thermies a million 15°C
// calories. Joules, newton metres and watt seconds all have factor 1, and ergs have no
// abbreviation. Watt years use a 365.2425-day year: 86400 × 365.2425 = 31556952 J. Likewise 2 kWh
// is 2 × 3600 × 1000 = 7200000 J.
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
    Unit(eetFootPounds, "Foot-Pounds", nullptr, "ft-lb", FootPound),
    Unit(eetFootPoundals, "Foot-Poundals", nullptr, "ft-pdl", 0.0421401100938048L),
    Unit(eetNewtonMetresEnergy, "Newton Metres", "Newton Meters", "N m", 1),
    Unit(eetKilogramMetresEnergy, "Kilogram Metres", "Kilogram Meters", "kg m", StandardGravity),
    Unit(eetCaloriesTh, "Calories (Thermo-Chemical)", nullptr, "cal", CalorieTh),
    Unit(eetCaloriesIT, "Calories (IT)", nullptr, "cal", CalorieIT),
    Unit(eetCaloriesMean, "Calories (Mean)", nullptr, "cal", CalorieMean),
    Unit(eetCalories15C, "Calories (15°C)", nullptr, "cal", Calorie15C),
    Unit(eetCalories20C, "Calories (20°C)", nullptr, "cal", Calorie20C),
    Unit(eetKilocaloriesTh, "Kilocalories (Thermo-Chemical)", nullptr, "kcal", CalorieTh * 1000),
    Unit(eetKilocaloriesIT, "Kilocalories (IT)", nullptr, "kcal", CalorieIT * 1000),
    Unit(eetKilocaloriesMean, "Kilocalories (Mean)", nullptr, "kcal", CalorieMean * 1000),
    Unit(eetKilocalories15C, "Kilocalories (15°C)", nullptr, "kcal", Calorie15C * 1000),
    Unit(eetKilocalories20C, "Kilocalories (20°C)", nullptr, "kcal", Calorie20C * 1000),
    Unit(eetBritishThermalUnitsTh, "British Thermal Units (Thermo-Chemical)", nullptr, "btu",
         BtuTh),
    Unit(eetBritishThermalUnitsIT, "British Thermal Units (IT)", nullptr, "btu", BtuIT),
    Unit(eetBritishThermalUnitsMean, "British Thermal Units (Mean)", nullptr, "btu", BtuMean),
    Unit(eetBritishThermalUnits39F, "British Thermal Units (39°F)", nullptr, "btu", Btu39F),
    Unit(eetBritishThermalUnits59F, "British Thermal Units (59°F)", nullptr, "btu", Btu59F),
    Unit(eetBritishThermalUnits60F, "British Thermal Units (60°F)", nullptr, "btu", Btu60F),
    Unit(eetThermsTh, "Therms (Thermo-Chemical)", nullptr, "thm", BtuTh * 100000),
    Unit(eetThermsIT, "Therms (IT)", nullptr, "thm", BtuIT * 100000),
    Unit(eetThermsMean, "Therms (Mean)", nullptr, "thm", BtuMean * 100000),
    Unit(eetTherms39F, "Therms (39°F)", nullptr, "thm", Btu39F * 100000),
    Unit(eetTherms59F, "Therms (59°F)", nullptr, "thm", Btu59F * 100000),
    Unit(eetTherms60F, "Therms (60°F)", nullptr, "thm", Btu60F * 100000),
    Unit(eetThermies, "Thermies", nullptr, "th", Calorie15C * 1000000),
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
    Unit(eetHorsepowerSeconds, "Horsepower Seconds", nullptr, "hps", Horsepower),
    Unit(eetHorsepowerMinutes, "Horsepower Minutes", nullptr, "hpmin", 60.0L * Horsepower),
    Unit(eetHorsepowerHours, "Horsepower Hours", nullptr, "hphr", 3600.0L * Horsepower),
    Unit(eetRydbergs, "Rydbergs", nullptr, "Ry", 2.17987232498445162e-18L),
};
// RowsInOrder must accept the table at compile time, which keeps the row order tied to the
// enumeration.
static_assert(RowsInOrder(EnergyRows));
// Fifty-one rows, one per TZarnEnergy enumerator; adding a row without updating this count fails
// the build.
static_assert(std::size(EnergyRows) == 51);

} // namespace

// Does nothing beyond passing EnergyRows to the base.
TZarnEnergyConversion::TZarnEnergyConversion() : TZarnTableConversion(EnergyRows) {}

} // namespace zarn
