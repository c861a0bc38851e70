// Energy, power, torque, specific energy and thermal conductivity tables: anchor conversions,
// the 1/n units, and the heat constants shared by all five families.
#include "conversion/Energy.h"
#include "conversion/Power.h"
#include "conversion/SpecificEnergy.h"
#include "conversion/ThermalConductivity.h"
#include "conversion/Torque.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarn {
namespace {

// The quoted figures are rounded to 15 significant digits.
constexpr double Rel15 = 1e-14;

// Builds a fresh family converter on every call, so no state carries over from one conversion to
// the next. The enum values are cast to the int indices that Convert takes.
template <typename C, typename E> double Conv(double Value, E In, E Out) {
    C Family;
    return Family.Convert(Value, static_cast<int>(In), static_cast<int>(Out));
}

// One anchor row: a label shown when the check fails, the input value, the unit converted from,
// the unit converted to, and the expected result.
template <typename E> struct Case {
    const char* What;
    double Value;
    E In;
    E Out;
    double Expected;
};

// The array-reference parameter lets the compiler deduce N, so a table needs no separate count.
template <typename C, typename E, std::size_t N> void CheckCases(const Case<E> (&Cases)[N]) {
    for (const auto& K : Cases) {
        const double Got = Conv<C>(K.Value, K.In, K.Out);
        // The tolerance is Rel15 times |Expected|, so it is relative: an expected 3600000 allows
        // ±3.6e-8. An expected 0 would demand an exact match.
        EXPECT_NEAR(Got, K.Expected, std::fabs(K.Expected) * Rel15) << K.What;
    }
}

// Several rows are linked by arithmetic. A watt year is 31556952 J, which is 365.2425 days of
// 86400 s, and dividing by 3600 gives 8765.82 Wh. A horsepower hour, 2684519.53769617 J, is
// 745.69987158227022 W × 3600 s. The IT btu implied by 3600000/3412.14163312794 ≈ 1055.056 J.
TEST(EnergyTable, AnchorConversions) {
    using enum TZarnEnergy;
    const Case<TZarnEnergy> Cases[] = {
        {"kWh in J", 1, eetKilowattHours, eetJoules, 3600000},
        {"kWh in IT btu", 1, eetKilowattHours, eetBritishThermalUnitsIT, 3412.14163312794},
        {"Wh in Wmin", 1, eetWattHours, eetWattMinutes, 60},
        {"watt year in J", 1, eetWattYears, eetJoules, 31556952},
        {"watt year in Wh", 1, eetWattYears, eetWattHours, 8765.82},
        {"hp hour in J", 1, eetHorsepowerHours, eetJoules, 2684519.53769617},
        {"hp hour in hp min", 1, eetHorsepowerHours, eetHorsepowerMinutes, 60},
        {"GeV in eV", 1, eetGigaElectronVolts, eetElectronVolts, 1e9},
        {"MeV in keV", 1, eetMegaElectronVolts, eetKiloElectronVolts, 1000},
        {"IT therm in IT btu", 1, eetThermsIT, eetBritishThermalUnitsIT, 100000},
        {"60F therm in 60F btu", 1, eetTherms60F, eetBritishThermalUnits60F, 100000},
        {"thermie in 15C kcal", 1, eetThermies, eetKilocalories15C, 1000},
        {"IT kcal in IT cal", 1, eetKilocaloriesIT, eetCaloriesIT, 1000},
        {"ft-lb in J", 1, eetFootPounds, eetJoules, 1.3558179483314004},
        {"J in ergs", 1, eetJoules, eetErgs, 1e7},
        {"kg m in N m", 1, eetKilogramMetresEnergy, eetNewtonMetresEnergy, 9.80665},
    };
    CheckCases<TZarnEnergyConversion>(Cases);
}

TEST(PowerTable, AnchorConversions) {
    using enum TZarnPower;
    // The three 735.49875 W rows must agree with one another, and 735.49875 = 75 × 9.80665. The
    // last row converts 550 ft-lb/s and expects the mechanical-horsepower figure. The
    // refrigeration-ton rows imply about 1055.056 J per IT btu: 3516.85 W × 3600 / 12000.
    const Case<TZarnPower> Cases[] = {
        {"mechanical hp in W", 1, eptHorsepower, eptWatts, 745.69987158227022},
        {"Pferdestaerke in W", 1, eptPferdestarke, eptWatts, 735.49875},
        {"cheval vapeur in W", 1, eptChevalVapeur, eptWatts, 735.49875},
        {"metric hp in W", 1, eptHorsepowerMetric, eptWatts, 735.49875},
        {"IT cal/min in W", 1, eptCaloriesITPerMinute, eptWatts, 0.06978},
        {"IT kcal/h in W", 1, eptKilocaloriesITPerHour, eptWatts, 1.163},
        {"ton of refrigeration in IT btu/h", 1, eptRefTons, eptBTUsITPerHour, 12000},
        {"ton of refrigeration in W", 1, eptRefTons, eptWatts, 3516.85284206667},
        {"Th btu/s in Th btu/min", 1, eptBTUsThPerSecond, eptBTUsThPerMinute, 60},
        {"J/s in ergs/s", 1, eptJoulesPerSecond, eptErgsPerSecond, 1e7},
        {"ft-lb/s in W", 550, eptFootPoundsPerSecond, eptWatts, 745.69987158227022},
    };
    CheckCases<TZarnPowerConversion>(Cases);
}

// Per-minute and per-hour units give whole multiples exactly, both ways.
TEST(PowerTable, PerMinuteAndPerHourUnitsGiveWholeMultiples) {
    // SetPower stores a value in one unit and GetPower reads it back in any unit, so this
    // converter keeps state between calls. EXPECT_EQ demands exact doubles rather than a
    // tolerance.
    TZarnPowerConversion Power;
    Power.SetPower(1, TZarnPower::eptWatts);
    EXPECT_EQ(Power.GetPower(TZarnPower::eptJoulesPerMinute), 60.0);
    EXPECT_EQ(Power.GetPower(TZarnPower::eptJoulesPerHour), 3600.0);
    // This replaces the stored value: 7200 J/h is 2 W, which is 120 J/min.
    Power.SetPower(7200, TZarnPower::eptJoulesPerHour);
    EXPECT_EQ(Power.GetPower(TZarnPower::eptWatts), 2.0);
    EXPECT_EQ(Power.GetPower(TZarnPower::eptJoulesPerMinute), 120.0);
}

TEST(TorqueSpecificConductivity, AnchorConversions) {
    {
        using enum TZarnTorque;
        const Case<TZarnTorque> Cases[] = {
            {"lb ft in N m", 1, ettPoundFeet, ettNewtonMetres, 1.3558179483314},
            {"lb ft in lb in", 1, ettPoundFeet, ettPoundInches, 12},
            {"lb in in oz in", 1, ettPoundInches, ettOunceInches, 16},
            {"long ton ft in lb ft", 1, ettTonFeet, ettPoundFeet, 2240},
            {"short ton ft in lb ft", 1, ettShortTonFeet, ettPoundFeet, 2000},
            {"kg m in g cm", 1, ettKilogramMetres, ettGramCentimetres, 1e5},
            {"N m in dyn cm", 1, ettNewtonMetres, ettDyneCentimetres, 1e7},
            {"N m in nN micron", 1, ettNewtonMetres, ettNanonewtonMicrons, 1e15},
        };
        CheckCases<TZarnTorqueConversion>(Cases);
    }
    {
        using enum TZarnSpecificEnergy;
        const Case<TZarnSpecificEnergy> Cases[] = {
            {"IT btu/lb in J/kg", 1, seBritishThermalUnitsITPerPound, seJoulesPerKilogram, 2326},
            {"kWh/kg in Wh/kg", 1, seKilowattHoursPerKilogram, seWattHoursPerKilogram, 1000},
            {"Th kcal/g in kJ/kg", 1, seKilocaloriesThPerGram, seKilojoulesPerKilogram, 4184},
        };
        CheckCases<TZarnSpecificEnergyConversion>(Cases);
    }
    {
        using enum TZarnThermalConductivity;
        const Case<TZarnThermalConductivity> Cases[] = {
            {"W/(ft F) in W/(m K)", 1, etcWattsPerFootFahrenheit, etcWattsperMetreKelvin,
             5.90551181102362},
            {"W/(in F) in W/(ft F)", 1, etcWattsPerInchFahrenheit, etcWattsPerFootFahrenheit, 12},
            {"kW/(cm C) in W/(m K)", 1, etcKilowattsPerCentimetreCelsius, etcWattsperMetreKelvin,
             1e5},
            {"Th kcal/s/(cm C) in Th cal/s/(cm C)", 1,
             etcKilocaloriesThPerSecondPerCentimetreCelsius,
             etcCaloriesThPerSecondPerCentimetreCelsius, 1000},
        };
        CheckCases<TZarnThermalConductivityConversion>(Cases);
    }
}

// Each calorie and British thermal unit has one value in joules; every family that builds on it
// must use that value.
TEST(HeatUnits, AgreeAcrossFamilies) {
    using E = TZarnEnergy;
    using P = TZarnPower;
    using S = TZarnSpecificEnergy;
    // Kilograms per pound. It turns a per-pound specific energy back into an energy: 2326 J/kg ×
    // 0.45359237 kg ≈ 1055.056 J, one IT btu.
    const double Pound = 0.45359237;
    // One row per btu variant, naming every unit in the power and specific-energy tables that is
    // built on that btu.
    struct Btu {
        const char* Variant;
        E Energy;
        P PerSecond, PerMinute, PerHour;
        S PerPound;
    } const Btus[] = {
        {"Th", E::eetBritishThermalUnitsTh, P::eptBTUsThPerSecond, P::eptBTUsThPerMinute,
         P::eptBTUsThPerHour, S::seBritishThermalUnitsThPerPound},
        {"IT", E::eetBritishThermalUnitsIT, P::eptBTUsITPerSecond, P::eptBTUsITPerMinute,
         P::eptBTUsITPerHour, S::seBritishThermalUnitsITPerPound},
        {"Mean", E::eetBritishThermalUnitsMean, P::eptBTUsMeanPerSecond, P::eptBTUsMeanPerMinute,
         P::eptBTUsMeanPerHour, S::seBritishThermalUnitsMeanPerPound},
        {"39F", E::eetBritishThermalUnits39F, P::eptBTUs39FPerSecond, P::eptBTUs39FPerMinute,
         P::eptBTUs39FPerHour, S::seBritishThermalUnits39FPerPound},
        {"59F", E::eetBritishThermalUnits59F, P::eptBTUs59FPerSecond, P::eptBTUs59FPerMinute,
         P::eptBTUs59FPerHour, S::seBritishThermalUnits59FPerPound},
        {"60F", E::eetBritishThermalUnits60F, P::eptBTUs60FPerSecond, P::eptBTUs60FPerMinute,
         P::eptBTUs60FPerHour, S::seBritishThermalUnits60FPerPound},
    };
    // J comes from the energy table, and each other family must match it within Rel15 of J. The
    // inputs 60 and 3600 make the per-minute and per-hour units each come to J watts.
    for (const auto& B : Btus) {
        const double J = Conv<TZarnEnergyConversion>(1, B.Energy, E::eetJoules);
        const double Tol = J * Rel15;
        EXPECT_NEAR(Conv<TZarnPowerConversion>(1, B.PerSecond, P::eptWatts), J, Tol) << B.Variant;
        EXPECT_NEAR(Conv<TZarnPowerConversion>(60, B.PerMinute, P::eptWatts), J, Tol) << B.Variant;
        EXPECT_NEAR(Conv<TZarnPowerConversion>(3600, B.PerHour, P::eptWatts), J, Tol) << B.Variant;
        EXPECT_NEAR(Conv<TZarnSpecificEnergyConversion>(1, B.PerPound, S::seJoulesPerKilogram) *
                        Pound,
                    J, Tol)
            << B.Variant;
    }

    using T = TZarnThermalConductivity;
    // Calorie rows. The rows with HasPower false leave the four power and conductivity fields
    // value-initialised, and the loop never reads them.
    struct Cal {
        const char* Variant;
        E Energy, KiloEnergy;
        S KiloPerGram;
        bool HasPower; // power and conductivity carry the IT and thermochemical calories only
        P PerSecond, KiloPerSecond;
        T Conductivity, KiloConductivity;
    } const Cals[] = {
        {"Th", E::eetCaloriesTh, E::eetKilocaloriesTh, S::seKilocaloriesThPerGram, true,
         P::eptCaloriesThPerSecond, P::eptKilocaloriesThPerSecond,
         T::etcCaloriesThPerSecondPerCentimetreCelsius,
         T::etcKilocaloriesThPerSecondPerCentimetreCelsius},
        {"IT", E::eetCaloriesIT, E::eetKilocaloriesIT, S::seKilocaloriesITPerGram, true,
         P::eptCaloriesITPerSecond, P::eptKilocaloriesITPerSecond,
         T::etcCaloriesITPerSecondPerCentimetreCelsius,
         T::etcKilocaloriesITPerSecondPerCentimetreCelsius},
        {"Mean",
         E::eetCaloriesMean,
         E::eetKilocaloriesMean,
         S::seKilocaloriesMeanPerGram,
         false,
         {},
         {},
         {},
         {}},
        {"15C",
         E::eetCalories15C,
         E::eetKilocalories15C,
         S::seKilocalories15CPerGram,
         false,
         {},
         {},
         {},
         {}},
        {"20C",
         E::eetCalories20C,
         E::eetKilocalories20C,
         S::seKilocalories20CPerGram,
         false,
         {},
         {},
         {},
         {}},
    };
    // The kilocalorie must be 1000 × J. A kilocalorie per gram is 1000 cal per 0.001 kg, so it
    // must be 1e6 × J per kg.
    for (const auto& C : Cals) {
        const double J = Conv<TZarnEnergyConversion>(1, C.Energy, E::eetJoules);
        const double Tol = J * Rel15;
        EXPECT_NEAR(Conv<TZarnEnergyConversion>(1, C.KiloEnergy, E::eetJoules), J * 1000,
                    Tol * 1000)
            << C.Variant;
        EXPECT_NEAR(Conv<TZarnSpecificEnergyConversion>(1, C.KiloPerGram, S::seJoulesPerKilogram),
                    J * 1e6, Tol * 1e6)
            << C.Variant;
        // Rows without power or conductivity units stop after the energy and specific-energy
        // checks.
        if (!C.HasPower) continue;
        EXPECT_NEAR(Conv<TZarnPowerConversion>(1, C.PerSecond, P::eptWatts), J, Tol) << C.Variant;
        EXPECT_NEAR(Conv<TZarnPowerConversion>(1, C.KiloPerSecond, P::eptWatts), J * 1000,
                    Tol * 1000)
            << C.Variant;
        // per second per centimetre: 100 per metre
        EXPECT_NEAR(
            Conv<TZarnThermalConductivityConversion>(1, C.Conductivity, T::etcWattsperMetreKelvin),
            J * 100, Tol * 100)
            << C.Variant;
        // Kilocalories per second per centimetre per degree: 1000 for the kilo times 100 for the
        // centimetre gives 1e5 × J.
        EXPECT_NEAR(Conv<TZarnThermalConductivityConversion>(1, C.KiloConductivity,
                                                             T::etcWattsperMetreKelvin),
                    J * 1e5, Tol * 1e5)
            << C.Variant;
    }
}

// Work, power and torque units built on the same force and length agree.
TEST(MechanicalUnits, AgreeAcrossFamilies) {
    // Each absolute tolerance is Rel15 times a round figure just above the expected size: 1.36
    // covers the 1.3558 N m of a pound-foot, and 746 covers 745.69987 W.
    EXPECT_NEAR(
        Conv<TZarnEnergyConversion>(1, TZarnEnergy::eetFootPounds, TZarnEnergy::eetJoules),
        Conv<TZarnTorqueConversion>(1, TZarnTorque::ettPoundFeet, TZarnTorque::ettNewtonMetres),
        1.36 * Rel15);
    EXPECT_NEAR(
        Conv<TZarnEnergyConversion>(1, TZarnEnergy::eetFootPoundals, TZarnEnergy::eetJoules),
        Conv<TZarnTorqueConversion>(1, TZarnTorque::ettPoundalFeet, TZarnTorque::ettNewtonMetres),
        0.043 * Rel15);
    // One horsepower-second of energy must equal one horsepower in watts, taken over one second.
    EXPECT_NEAR(
        Conv<TZarnEnergyConversion>(1, TZarnEnergy::eetHorsepowerSeconds, TZarnEnergy::eetJoules),
        Conv<TZarnPowerConversion>(1, TZarnPower::eptHorsepower, TZarnPower::eptWatts),
        746 * Rel15);
}

} // namespace
} // namespace zarn
