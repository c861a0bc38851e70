// Mass, density, force and pressure tables: anchor conversions, relations between units of
// one family and across families, the mixed mass units, and the corrected rows.
#include "conversion/Density.h"
#include "conversion/Force.h"
#include "conversion/Mass.h"
#include "conversion/Pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zarn {
namespace {

// The quoted figures are rounded to 15 significant digits.
constexpr double Rel15 = 1e-14;

// Builds a fresh conversion object of family C on every call and passes both enum values to
// Convert as plain int indices, so no state carries from one conversion to the next.
template <typename C, typename E> double Conv(double Value, E In, E Out) {
    C Family;
    return Family.Convert(Value, static_cast<int>(In), static_cast<int>(Out));
}

// One table row: convert Value from In to Out and expect Expected; What is streamed into the
// failure message so a failing row can be told apart from its neighbours.
template <typename E> struct Case {
    const char* What;
    double Value;
    E In;
    E Out;
    double Expected;
};

// Takes the array by reference so N is deduced and the row count never has to be passed. The
// tolerance is relative: Expected 2240 allows 2240 × 1e-14 ≈ 2.2e-11. A row expecting exactly 0
// would get zero tolerance and need an exact match.
template <typename C, typename E, std::size_t N> void CheckCases(const Case<E> (&Cases)[N]) {
    for (const auto& K : Cases) {
        const double Got = Conv<C>(K.Value, K.In, K.Out);
        EXPECT_NEAR(Got, K.Expected, std::fabs(K.Expected) * Rel15) << K.What;
    }
}

TEST(MassTable, AnchorConversions) {
    using enum TZarnMass;
    // Most rows are exact ratios inside the family. The slug and tael figures are quoted to 15
    // significant digits, which is why Rel15 is tight enough and no looser bound is needed.
    const Case<TZarnMass> Cases[] = {
        {"pound in ounces", 1, emtPounds, emtOunces, 16},
        {"stone in pounds", 1, emtStones, emtPounds, 14},
        {"long ton in pounds", 1, emtTons, emtPounds, 2240},
        {"short ton in pounds", 1, emtShortTons, emtPounds, 2000},
        {"hundredweight in pounds", 1, emtHundredWeights, emtPounds, 112},
        {"quarter in stones", 1, emtQuarters, emtStones, 2},
        {"pound in drams", 1, emtPounds, emtDrams, 256},
        {"troy pound in troy ounces", 1, emtTroyPounds, emtTroyOunces, 12},
        {"troy ounce in pennyweights", 1, emtTroyOunces, emtPennyweights, 20},
        {"pound in grains", 1, emtPounds, emtGrains, 7000},
        {"carat in points", 1, emtCarats, emtMassPoints, 100},
        {"slug in kilograms", 1, emtSlugs, emtKilograms, 14.5939029372064},
        {"pood in funt", 1, emtPood, emtFunt, 40},
        {"berkovets in pood", 1, emtBerkovets, emtPood, 10},
        {"zolotnik in dolya", 1, emtZolotnik, emtDolya, 96},
        {"Chinese tael in kilograms", 1, emtTaelsChina, emtKilograms, 0.0377993641666667},
        {"jin in liang", 1, emtJinMass1930, emtLiangMass1930, 16},
        {"kilotonne in tonnes", 1, emtKilotonnes, emtTonnes, 1000},
        {"gram in femtograms", 1, emtGrams, emtFemtograms, 1e15},
    };
    CheckCases<TZarnMassConversion>(Cases);
}

// A Russian lot is three zolotnik; 32 lots make a funt, as 96 zolotnik do.
TEST(MassTable, RussianLotIsThreeZolotnik) {
    using enum TZarnMass;
    // The lot is checked against the base unit and against both neighbours, so the table's lot,
    // zolotnik and funt rows must agree: 0.01279725 kg / 3 gives the zolotnik, and 32 lots equal
    // 96 zolotnik.
    const Case<TZarnMass> Cases[] = {
        {"lot in kilograms", 1, emtLot, emtKilograms, 0.01279725},
        {"lot in zolotnik", 1, emtLot, emtZolotnik, 3},
        {"funt in lots", 1, emtFunt, emtLot, 32},
        {"funt in zolotnik", 1, emtFunt, emtZolotnik, 96},
    };
    CheckCases<TZarnMassConversion>(Cases);
}

TEST(MassTable, VenusMass) {
    // The kilogram figure is held to Rel15; the Earth-mass ratio uses an absolute bound, so any
    // result from 0.8145 to 0.8155 passes.
    EXPECT_NEAR(Conv<TZarnMassConversion>(1, TZarnMass::emtVenusMasses, TZarnMass::emtKilograms),
                4.8675e24, 4.8675e24 * Rel15);
    // Venus is 0.815 Earth masses.
    EXPECT_NEAR(Conv<TZarnMassConversion>(1, TZarnMass::emtVenusMasses, TZarnMass::emtEarthMasses),
                0.815, 0.0005);
}

TEST(MassTable, MixedUnitsFollowThePlainOnes) {
    TZarnMassConversion Mass;
    // 79 units in all, 76 of them plain, so the three mixed units sit at indices 76 to 78 after
    // every plain unit.
    EXPECT_EQ(Mass.NoUnits(), 79);
    EXPECT_EQ(Mass.NoPlainUnits(), 76);
    struct {
        TZarnCompositeMass Unit;
        const char* Name;
        const char* Abbrev;
    } const Mixed[] = {
        {TZarnCompositeMass::emtPoundsOunces, "Pounds / Ounces", "lb / oz"},
        {TZarnCompositeMass::emtStonesPounds, "Stones / Pounds", "st / lb"},
        {TZarnCompositeMass::emtStonesPoundsOunces, "Stones / Pounds / Ounces", "st / lb / oz"},
    };
    for (const auto& M : Mixed) {
        // The offset 76 is written out here rather than taken from NoPlainUnits(), so adding a
        // plain mass unit moves the mixed units and breaks this test and the reader table's unit
        // indices.
        const int Index = 76 + static_cast<int>(M.Unit);
        EXPECT_EQ(Mass.GetUnit(Index), M.Name);
        EXPECT_EQ(Mass.GetAbbrev(Index), M.Abbrev);
    }
}

TEST(MassTable, SetterIgnoresMixedUnits) {
    TZarnMassConversion Mass;
    // Sets a known value first, so the loop can show that writing through a mixed index changes
    // nothing.
    Mass.SetMass(2.5, TZarnMass::emtKilograms);
    for (int Index : {76, 77, 78}) {
        // Casts indices past the plain enumerators into TZarnMass. After each call the stored
        // value must still be 2.5, and reading it back through the same mixed index also gives 2.5
        // rather than a converted figure.
        Mass.SetMass(7, static_cast<TZarnMass>(Index));
        EXPECT_EQ(Mass.GetValue(), 2.5) << Index;
        EXPECT_EQ(Mass.GetMass(static_cast<TZarnMass>(Index)), 2.5) << Index;
    }
}

TEST(DensityTable, AnchorConversions) {
    using enum TZarnDensity;
    // g/l to mg/dl is 100 because 1 g = 1000 mg and 1 l = 10 dl. The glucose row rests on
    // glucose's molar mass of about 180 g/mol: 1 mmol/l is 180 mg/l, which is 18 mg/dl.
    const Case<TZarnDensity> Cases[] = {
        {"g/cm3 in kg/m3", 1, edtGramsPerCuCentimetre, edtKilogramsPerCuMetre, 1000},
        {"g/cm3 in lb/ft3", 1, edtGramsPerCuCentimetre, edtPoundsPerCuFoot, 62.4279605761446},
        {"lb/in3 in lb/ft3", 1, edtPoundsPerCuInch, edtPoundsPerCuFoot, 1728},
        {"lb/ft3 in oz/ft3", 1, edtPoundsPerCuFoot, edtOuncesPerCuFoot, 16},
        {"lb/US gal in kg/m3", 1, edtPoundsPerUSGallon, edtKilogramsPerCuMetre, 119.826427316897},
        {"lb/UK gal in oz/UK gal", 1, edtPoundsPerUKGallon, edtOuncesPerUKGallon, 16},
        {"g/l in mg/dl", 1, edtGramsPerLitre, edtMilligramsPerDecilitre, 100},
        {"mmol/l glucose in mg/dl", 1, edtPlasmaticGlucose, edtMilligramsPerDecilitre, 18},
    };
    CheckCases<TZarnDensityConversion>(Cases);
}

TEST(ForceTable, AnchorConversions) {
    using enum TZarnForce;
    // Joules per length is a force; 1 km is 1e5 cm, so 1 J/cm equals 1e5 J/km.
    const Case<TZarnForce> Cases[] = {
        {"kgf in N", 1, eftKilogramsForce, eftNewtons, 9.80665},
        {"lbf in N", 1, eftPoundsForce, eftNewtons, 4.4482216152605},
        {"lbf in ozf", 1, eftPoundsForce, eftOuncesForce, 16},
        {"long ton force in lbf", 1, eftTonsForce, eftPoundsForce, 2240},
        {"short ton force in lbf", 1, eftShortTonsForce, eftPoundsForce, 2000},
        {"kip force in lbf", 1, eftKipsForce, eftPoundsForce, 1000},
        {"tonne force in gf", 1, eftTonnesForce, eftGramsForce, 1e6},
        {"N in dynes", 1, eftNewtons, eftDynes, 1e5},
        {"J/cm in J/km", 1, eftJoulesPerCentimetre, eftJoulesPerKilometre, 1e5},
    };
    CheckCases<TZarnForceConversion>(Cases);
}

TEST(PressureTable, AnchorConversions) {
    using enum TZarnPressure;
    // The kg/cm2 row expects exactly 1 technical atmosphere, so both units must be built from the
    // same kilogram-force constant.
    const Case<TZarnPressure> Cases[] = {
        {"atm in Pa", 1, eptAtmospheres, eptPascals, 101325},
        {"atm in Torr", 1, eptAtmospheres, eptTorrs, 760},
        {"bar in PSI", 1, eptBars, eptPSI, 14.5037737730209},
        {"inHg in mmHg", 1, eptInchesOfMercury0C, eptMillimetresOfMercury0C, 25.4},
        {"ftHg in inHg", 1, eptFeetOfMercury0C, eptInchesOfMercury0C, 12},
        {"Torr in mTorr", 1, eptTorrs, eptMillitorrs, 1000},
        {"ftH2O in inH2O", 1, eptFeetOfWater4C, eptInchesOfWater4C, 12},
        {"mH2O in mmH2O", 1, eptMetresOfWater4C, eptMillimetresOfWater4C, 1000},
        {"psi in lb/ft2", 1, eptPoundsPerSqInch, eptPoundsPerSqFoot, 144},
        {"lb/ft2 in lb/yd2", 1, eptPoundsPerSqFoot, eptPoundsPerSqYard, 9},
        {"long ton/in2 in Pa", 1, eptTonsPerSqInch, eptPascals, 15444256.3366971},
        {"kg/cm2 in technical atm", 1, eptKilogramsPerSqCentimetre, eptAtmospheresTechnical, 1},
        {"t/cm2 in kg/cm2", 1, eptTonnesPerSqCentimetre, eptKilogramsPerSqCentimetre, 1000},
        {"dyn/cm2 in dyn/m2", 1, eptDynesPerSqCentimetre, eptDynesPerSqMetre, 1e4},
    };
    CheckCases<TZarnPressureConversion>(Cases);
}

// A foot of air weighs a few pascals (air of about 1.29 kg/m3 at 0 degC and 1.225 kg/m3 at
// 15 degC); one pascal is about a quarter of a foot of air.
TEST(PressureTable, FeetOfAirArePascalsPerFoot) {
    using enum TZarnPressure;
    // The reverse rows use 1/x, so both directions of each air column are held to the same
    // relative tolerance.
    const Case<TZarnPressure> Cases[] = {
        {"Pa in ft of air 0C", 1, eptPascals, eptFeetOfAir0C, 0.258793224421},
        {"Pa in ft of air 15C", 1, eptPascals, eptFeetOfAir15C, 0.273052967825},
        {"ft of air 0C in Pa", 1, eptFeetOfAir0C, eptPascals, 1 / 0.258793224421},
        {"ft of air 15C in Pa", 1, eptFeetOfAir15C, eptPascals, 1 / 0.273052967825},
    };
    CheckCases<TZarnPressureConversion>(Cases);

    const double G = 9.80665, Foot = 0.3048;
    // An independent physical check: 1.2922 × 9.80665 × 0.3048 ≈ 3.8625 Pa against the table's
    // 1/0.258793224421 ≈ 3.8641 Pa. The gap of about 0.0016 fits inside the 0.01 bound; at 15 degC
    // the gap is about 0.0007.
    EXPECT_NEAR(Conv<TZarnPressureConversion>(1, eptFeetOfAir0C, eptPascals), 1.2922 * G * Foot,
                0.01);
    EXPECT_NEAR(Conv<TZarnPressureConversion>(1, eptFeetOfAir15C, eptPascals), 1.225 * G * Foot,
                0.01);
    // Warm air is lighter: a foot of it presses less.
    EXPECT_LT(Conv<TZarnPressureConversion>(1, eptFeetOfAir15C, eptPascals),
              Conv<TZarnPressureConversion>(1, eptFeetOfAir0C, eptPascals));
}

// Water column abbreviations all spell H2O with the letter O.
TEST(PressureTable, WaterColumnAbbreviations) {
    TZarnPressureConversion Pressure;
    using enum TZarnPressure;
    for (TZarnPressure U : {eptInchesOfWater4C, eptFeetOfWater4C, eptMillimetresOfWater4C,
                            eptCentimetresOfWater4C, eptMetresOfWater4C}) {
        // Only the last three characters are compared, so an abbreviation spelling H2O with a
        // digit zero fails. The check after the loop pins one abbreviation in full.
        const std::string A = Pressure.GetAbbrev(static_cast<int>(U));
        EXPECT_EQ(A.substr(A.size() - 3), "H2O") << A;
    }
    EXPECT_EQ(Pressure.GetAbbrev(static_cast<int>(eptMillimetresOfWater4C)), "mmH2O");
}

// Units built from one family's base constant in another family must agree.
TEST(ForcePressureMass, ShareTheirBaseConstants) {
    using P = TZarnPressure;
    using F = TZarnForce;
    using M = TZarnMass;
    // Square inch and square foot in square metres, so newtons divided by them give pascals.
    const double Inch2 = 0.0254 * 0.0254, Foot2 = 0.3048 * 0.3048;
    struct {
        const char* What;
        double Pressure;
        double FromForce;
    } const Cases[] = {
        {"psi", Conv<TZarnPressureConversion>(1, P::eptPSI, P::eptPascals),
         Conv<TZarnForceConversion>(1, F::eftPoundsForce, F::eftNewtons) / Inch2},
        {"short ton/ft2", Conv<TZarnPressureConversion>(1, P::eptShortTonsPerSqFoot, P::eptPascals),
         Conv<TZarnForceConversion>(1, F::eftShortTonsForce, F::eftNewtons) / Foot2},
        {"oz/ft2", Conv<TZarnPressureConversion>(1, P::eptOuncesPerSqFoot, P::eptPascals),
         Conv<TZarnForceConversion>(1, F::eftOuncesForce, F::eftNewtons) / Foot2},
        {"kg/m2", Conv<TZarnPressureConversion>(1, P::eptKilogramsPerSqMetre, P::eptPascals),
         Conv<TZarnForceConversion>(1, F::eftKilogramsForce, F::eftNewtons)},
    };
    // Each pressure unit must equal its force unit spread over the named area. For example, psi is
    // 4.4482216152605 N / 0.00064516 m² ≈ 6894.76 Pa. kg/m2 divides by 1 m², so it equals
    // kilogram-force in newtons.
    for (const auto& K : Cases)
        EXPECT_NEAR(K.Pressure, K.FromForce, K.FromForce * Rel15) << K.What;

    // Pound force = pound mass x standard gravity.
    EXPECT_NEAR(Conv<TZarnMassConversion>(1, M::emtPounds, M::emtKilograms) * 9.80665,
                Conv<TZarnForceConversion>(1, F::eftPoundsForce, F::eftNewtons), Rel15 * 5);
}

} // namespace
} // namespace zarn
