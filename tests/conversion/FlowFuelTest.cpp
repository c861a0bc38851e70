// Liquid and mass flow, viscosity and fuel consumption tables: anchor conversions and the
// reciprocal fuel units with their refusal of (near) zero divisors.
#include "conversion/Flow.h"
#include "conversion/FlowMass.h"
#include "conversion/FuelConsumption.h"
#include "conversion/ViscosityDynamic.h"
#include "conversion/ViscosityKinematic.h"
#include "foundation/Errors.h"
#include "foundation/MathStrings.h"

#include "AnchorCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zarn {
namespace {

// Each row converts a value between two units, and the expected figures follow the usual
// definitions. For example, 5 l/100km is 100 / 5 = 20 kpl, and in UK mpg it is 282.48 / 5 ≈
// 56.496. The last row shows that a negative entry keeps its sign through the reciprocal: -5
// l/100km gives -20 kpl.
TEST(FuelConsumptionTable, AnchorConversions) {
    using enum TZarnFuelConsumption;
    // The proportional rows scale by fixed factors. One mile per litre is 1.609344 kpl. One UK kpg
    // is 1 / 4.54609 ≈ 0.21997 kpl. One UK kpg is 1 / 1.609344 ≈ 0.62137 UK mpg. Two UK gallons
    // per 100 km is 2 × 4.54609 = 9.09218 l/100km.
    const Case<TZarnFuelConsumption> Cases[] = {
        {"5 l/100km in kpl", 5, eftLitresPer100Kilometres, eftKilometresPerLitre, 20},
        {"5 l/100km in UK mpg", 5, eftLitresPer100Kilometres, eftMilesPerGallonUK,
         56.4961872663644},
        {"5 l/100km in US mpg", 5, eftLitresPer100Kilometres, eftMilesPerGallonUS,
         47.0429166666667},
        {"30 US mpg in l/100km", 30, eftMilesPerGallonUS, eftLitresPer100Kilometres,
         7.84048611111111},
        {"kpl in KPL", 1, eftKilometresPerLitre, eftKPL, 1},
        {"MPG (UK) in UK mpg", 1, eftMPGUK, eftMilesPerGallonUK, 1},
        {"MPG (US) in US mpg", 1, eftMPGUS, eftMilesPerGallonUS, 1},
        {"mpl in kpl", 1, eftMilesPerLitre, eftKilometresPerLitre, 1.609344},
        {"10 l/100km in l/100mi", 10, eftLitresPer100Kilometres, eftLitresPer100Miles, 16.09344},
        {"1 l/100mi in mpl", 1, eftLitresPer100Miles, eftMilesPerLitre, 100},
        {"1 UK gal/100km in UK kpg", 1, eftGallonsUKPer100Kilometres, eftKilometresPerGallonUK,
         100},
        {"1 US gal/100km in US kpg", 1, eftGallonsUSPer100Kilometres, eftKilometresPerGallonUS,
         100},
        {"1 UK gal/100mi in UK mpg", 1, eftGallonsUKPer100Miles, eftMPGUK, 100},
        {"1 US gal/100mi in US mpg", 1, eftGallonsUSPer100Miles, eftMPGUS, 100},
        {"UK gal/100km in l/100km", 2, eftGallonsUKPer100Kilometres, eftLitresPer100Kilometres,
         9.09218},
        {"US gal/100mi in l/100mi", 2, eftGallonsUSPer100Miles, eftLitresPer100Miles, 7.570823568},
        {"UK kpg in kpl", 1, eftKilometresPerGallonUK, eftKilometresPerLitre, 0.219969248299088},
        {"US kpg in kpl", 1, eftKilometresPerGallonUS, eftKilometresPerLitre, 0.264172052358148},
        {"UK kpg in UK mpg", 1, eftKilometresPerGallonUK, eftMilesPerGallonUK, 0.621371192237334},
        {"negative l/100km", -5, eftLitresPer100Kilometres, eftKilometresPerLitre, -20},
    };
    CheckCases<TZarnFuelConsumptionConversion>(Cases);
}

// Holds the six "per 100 distance" units, whose value is 100 divided by a distance per volume.
// These are the units that must divide by the stored figure, or by the figure entered.
constexpr TZarnFuelConsumption ReciprocalUnits[] = {
    TZarnFuelConsumption::eftLitresPer100Kilometres,
    TZarnFuelConsumption::eftLitresPer100Miles,
    TZarnFuelConsumption::eftGallonsUKPer100Kilometres,
    TZarnFuelConsumption::eftGallonsUSPer100Kilometres,
    TZarnFuelConsumption::eftGallonsUKPer100Miles,
    TZarnFuelConsumption::eftGallonsUSPer100Miles,
};

// A divisor below 5e-250 in magnitude, or not a number, would give a huge or meaningless
// figure: the reciprocal units refuse it, in both directions, and store nothing.
TEST(FuelConsumptionTable, ReciprocalUnitsRefuseNearZeroDivisors) {
    const double Tiny[] = {0.0,     -0.0,   1e-300,
                           -1e-300, 4e-250, std::numeric_limits<double>::quiet_NaN()};
    TZarnFuelConsumptionConversion F;
    for (TZarnFuelConsumption U : ReciprocalUnits) {
        for (double X : Tiny) {
            // Resets the stored value to 12 kpl on every pass, so each check of GetValue below
            // shows that the refused call left the previous value untouched.
            F.SetFuelConsumption(12, TZarnFuelConsumption::eftKilometresPerLitre);
            // entered in the reciprocal unit
            try {
                F.SetFuelConsumption(X, U);
                ADD_FAILURE() << static_cast<int>(U) << " took " << X;
            } catch (const EZarnMathError& E) {
                EXPECT_STREQ(E.what(), "Division by Zero");
                // Besides matching the English text, the message must equal the math text looked
                // up for the object's current language.
                EXPECT_EQ(E.what(), MathText(F.GetLanguage(), TZarnResMath::emtDivideByZero));
            }
            EXPECT_EQ(F.GetValue(), 12.0) << static_cast<int>(U) << " " << X;
            // Index 0 is kilometres per litre. Here X is entered in the reciprocal unit and read
            // back in kpl, so the near-zero divisor shows up on the way in.
            EXPECT_THROW(F.Convert(X, static_cast<int>(U), 0), EZarnMathError);
            // A Convert that throws must not disturb the stored value either.
            EXPECT_EQ(F.GetValue(), 12.0);
            // stored, then read back in the reciprocal unit (a NaN is refused on storing)
            if (std::isnan(X)) continue;
            // Here X is taken as kpl and read out in the reciprocal unit, so the division by X
            // happens on the way out.
            EXPECT_THROW(F.Convert(X, 0, static_cast<int>(U)), EZarnMathError)
                << static_cast<int>(U) << " " << X;
            EXPECT_EQ(F.GetValue(), 12.0);
        }
    }
}

// Values just above the 5e-250 threshold must be converted rather than refused. The results come
// close to the top of the double range.
TEST(FuelConsumptionTable, DivisorsJustAboveTheThresholdConvert) {
    TZarnFuelConsumptionConversion F;
    F.SetValue(5); // so that storing a tiny value counts as a change
    // 1e-249 l/100km is 100 / 1e-249 = 1e251 kpl.
    const double Got =
        F.Convert(1e-249, static_cast<int>(TZarnFuelConsumption::eftLitresPer100Kilometres), 0);
    EXPECT_NEAR(Got, 1e251, 1e251 * Rel15);
    // -6e-250 kpl read as US gallons per 100 miles is 100 × 1.609344 / (kpl × 3.785411784). The
    // magnitude 6e-250 lies above the threshold, and the minus sign is kept.
    const double Back =
        F.Convert(-6e-250, 0, static_cast<int>(TZarnFuelConsumption::eftGallonsUSPer100Miles));
    EXPECT_NEAR(Back, -160.9344 / (6e-250 * 3.785411784), 1e250 * Rel15);
}

// A new object stores 0. Reading 0 in any reciprocal unit would divide by zero, so each such read
// must throw.
TEST(FuelConsumptionTable, StoredZeroReadAsReciprocalRaises) {
    TZarnFuelConsumptionConversion F;
    ASSERT_EQ(F.GetValue(), 0.0);
    for (TZarnFuelConsumption U : ReciprocalUnits)
        EXPECT_THROW(F.GetFuelConsumption(U), EZarnMathError) << static_cast<int>(U);
    // the proportional units read a stored 0 as 0
    EXPECT_EQ(F.GetFuelConsumption(TZarnFuelConsumption::eftMilesPerGallonUS), 0.0);
    // In a proportional unit a stored 0 is only multiplied, so no error is raised.
    EXPECT_EQ(F.GetFuelConsumption(TZarnFuelConsumption::eftKilometresPerGallonUK), 0.0);
}

// Several rows pin the time bases. 1 m³/h is 1000 / 60 ≈ 16.667 l/min. 1 l/day is 1e-3 / 86400
// m³/s. One UK megagallon per year is 4546.09 m³ spread over 365 × 86400 s ≈ 1.4416e-4 m³/s, so
// the year here has 365 days. The acre-feet row agrees: 365 per year is 1 per day.
TEST(FlowTable, AnchorConversions) {
    using enum TZarnFlow;
    const Case<TZarnFlow> Cases[] = {
        {"cusec in cfs", 1, eftCusec, eftCubicFeetPerSecond, 1},
        {"m3/s in l/s", 1, eftCubicMetresPerSecond, eftLitresPerSecond, 1000},
        {"kl/s in m3/s", 1, eftKilolitresPerSecond, eftCubicMetresPerSecond, 1},
        {"kl/day in m3/day", 1, eftKilolitresPerDay, eftCubicMetresPerDay, 1},
        {"m3/h in l/min", 1, eftCubicMetresPerHour, eftLitresPerMinute, 16.6666666666667},
        {"ml/s in cm3/s", 1, eftMillilitresPerSecond, eftCubicCentimetresPerSecond, 1},
        {"cm3/s in mm3/s", 1, eftCubicCentimetresPerSecond, eftCubicMillimetresPerSecond, 1000},
        {"mm3/h in m3/s", 1, eftCubicMillimetresPerHour, eftCubicMetresPerSecond,
         2.77777777777778e-13},
        {"l/day in m3/s", 1, eftLitresPerDay, eftCubicMetresPerSecond, 1.15740740740741e-8},
        {"UK gal/min in l/min", 1, eftGallonsUKPerMinute, eftLitresPerMinute, 4.54609},
        {"US gal/min in m3/s", 1, eftGallonsUSPerMinute, eftCubicMetresPerSecond, 0.0000630901964},
        {"US gal/day in l/day", 1, eftGallonsUSPerDay, eftLitresPerDay, 3.785411784},
        {"UK Mgal/year in m3/s", 1, eftMegaGallonsUKPerYear, eftCubicMetresPerSecond,
         0.000144155568239472},
        {"US Mgal/year in m3/s", 1, eftMegaGallonsUSPerYear, eftCubicMetresPerSecond,
         0.000120034620243531},
        {"UK Mgal/year in l/day", 1, eftMegaGallonsUKPerYear, eftLitresPerDay, 12455.0410958904},
        {"UK fl oz/h in m3/s", 1, eftFluidOuncesUKPerHour, eftCubicMetresPerSecond,
         7.89251736111111e-9},
        {"US fl oz/min in m3/s", 1, eftFluidOuncesUSPerMinute, eftCubicMetresPerSecond,
         4.92892159375e-7},
        {"cubic foot in cubic inches", 1, eftCubicFeetPerMinute, eftCubicInchesPerMinute, 1728},
        {"cubic yard in cubic feet", 1, eftCubicYardsPerHour, eftCubicFeetPerHour, 27},
        {"acre-foot/day in m3/s", 1, eftAcreFeetPerDay, eftCubicMetresPerSecond, 0.0142764101568},
        {"acre-feet/year in acre-feet/day", 365, eftAcreFeetPerYear, eftAcreFeetPerDay, 1},
        {"acre-feet/day in acre-inches/day", 1, eftAcreFeetPerDay, eftAcreInchesPerDay, 12},
        {"barrel/day in l/day", 1, eftBarrelsOilPerDay, eftLitresPerDay, 158.987294928},
    };
    // One oil barrel per day is 158.987294928 l/day, which is 42 US gallons.
    CheckCases<TZarnFlowConversion>(Cases);
}

// Pounds use 0.45359237 kg, so 1 lb/min is 0.45359237 / 60 ≈ 0.00756 kg/s. 60 kg/min is 1 kg/s,
// which is 1000 g/s. The slug rows divide 14.5939 kg by 60 and by 3600 for the per-minute and
// per-hour forms.
TEST(FlowMassTable, AnchorConversions) {
    using enum TZarnFlowMass;
    const Case<TZarnFlowMass> Cases[] = {
        {"kg/min in g/s", 60, eftKilogramsPerMinute, eftGramsPerSecond, 1000},
        {"kg/h in g/h", 1, eftKilogramsPerHour, eftGramsPerHour, 1000},
        {"g/min in kg/s", 1, eftGramsPerMinute, eftKilogramsPerSecond, 0.0000166666666666667},
        {"lb/min in kg/s", 1, eftPoundsPerMinute, eftKilogramsPerSecond, 0.00755987283333333},
        {"lb/s in oz/s", 1, eftPoundsPerSecond, eftOuncesPerSecond, 16},
        {"oz/h in kg/s", 1, eftOuncesPerHour, eftKilogramsPerSecond, 0.00000787486753472222},
        {"slug/s in kg/s", 1, eftSlugsPerSecond, eftKilogramsPerSecond, 14.5939029372064},
        // a slug is a pound-force second squared per foot: g in ft/s^2 pounds
        {"slug/s in lb/s", 1, eftSlugsPerSecond, eftPoundsPerSecond, 32.1740485564304},
        {"slug/min in kg/s", 1, eftSlugsPerMinute, eftKilogramsPerSecond, 0.243231715620106},
        {"slug/h in slug/s", 3600, eftSlugsPerHour, eftSlugsPerSecond, 1},
    };
    CheckCases<TZarnFlowMassConversion>(Cases);
}

// The reyn (lbf s/in²) is 6894.757 Pa s. Dividing by 144 gives lbf s/ft² ≈ 47.880 Pa s. 1 gf s/cm²
// is 0.001 kgf over 1e-4 m², which is 10 kgf s/m².
TEST(ViscosityTables, AnchorConversions) {
    using enum TZarnViscosityDynamic;
    const Case<TZarnViscosityDynamic> Dynamic[] = {
        {"poise in Pa s", 1, evtPoise, evtPascalSecs, 0.1},
        {"poiseuille in Pa s", 1, evtPoiseuille, evtPascalSecs, 1},
        {"poise in cP", 1, evtPoise, evtCentipoise, 100},
        {"dyne s/cm2 in poise", 1, evtDyneSecsPerSqCm, evtPoise, 1},
        {"kgf s/m2 in Pa s", 1, evtKGSecsPerSqM, evtPascalSecs, 9.80665},
        {"gf s/cm2 in kgf s/m2", 1, evtGSecsPerSqCM, evtKGSecsPerSqM, 10},
        {"lbf s/ft2 in Pa s", 1, evtLbSecsPerSqFt, evtPascalSecs, 47.8802589803358},
        {"lbf s/in2 in lbf s/ft2", 1, evtLbSecsPerSqInch, evtLbSecsPerSqFt, 144},
        {"reyn in Pa s", 1, evtReynolds, evtPascalSecs, 6894.75729316836},
        {"psi s in reyn", 1, evtPSISecs, evtReynolds, 1},
    };
    CheckCases<TZarnViscosityDynamicConversion>(Dynamic);

    using enum TZarnViscosityKinematic;
    // One square foot per second is 0.09290304 m²/s. That is 929.0304 St, or 92903.04 cSt.
    const Case<TZarnViscosityKinematic> Kinematic[] = {
        {"stokes in m2/s", 1, evtStokes, evtSqMetresPerSec, 0.0001},
        {"stokes in cSt", 1, evtStokes, evtCentistokes, 100},
        {"cm2/s in stokes", 1, evtSqCentimetresPerSec, evtStokes, 1},
        {"ft2/s in cSt", 1, evtSqFeetPerSec, evtCentistokes, 92903.04},
    };
    CheckCases<TZarnViscosityKinematicConversion>(Kinematic);
}

TEST(FlowFuelTables, UnitCountsAndNames) {
    // The unit counts of all five tables are fixed here, so any added or dropped unit fails this
    // test.
    EXPECT_EQ(TZarnFlowConversion().NoUnits(), 51);
    EXPECT_EQ(TZarnFlowMassConversion().NoUnits(), 15);
    EXPECT_EQ(TZarnViscosityDynamicConversion().NoUnits(), 11);
    EXPECT_EQ(TZarnViscosityKinematicConversion().NoUnits(), 5);
    EXPECT_EQ(TZarnFuelConsumptionConversion().NoUnits(), 15);

    TZarnFuelConsumptionConversion F;
    // Switches to US English, so names come out with the US spellings "Kilometers" and "Liter".
    F.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(F.GetUnit(0), "Kilometers per Liter");
    EXPECT_EQ(F.GetUnit(11), "Gallons (UK) per 100 Miles");
    // Index 8 is litres per 100 miles and index 11 is UK gallons per 100 miles. These match the
    // positions used by GetUnit and GetAbbrev.
    EXPECT_EQ(F.GetAbbrev(8), "lp100M");
    TZarnFlowConversion L;
    EXPECT_EQ(L.GetUnit(29), "Megagallons (UK) per Year (365 days)");
    // The abbreviation carries the superscript-three character itself, not a "3".
    EXPECT_EQ(L.GetAbbrev(0), "m³/s");
}

} // namespace
} // namespace zarn
