// Temperature scales (offset formulas, the scale functions, the residue snap) and the time
// table stored in days with its mixed units.
#include "conversion/Temperature.h"
#include "conversion/Time.h"

#include "AnchorCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarn {
namespace {

// Every scale is checked at the freezing and boiling points of water and at absolute zero, and
// then read back from each scale's own figures. Delisle runs backwards, with 150 at freezing and 0
// at boiling. Rankine counts Fahrenheit-sized degrees from absolute zero, so 0 K is -459.67 °F and
// -40 °F is 459.67 - 40 = 419.67 °Ra.
TEST(TemperatureTable, FixedPointsOnEveryScale) {
    using enum TZarnTemperature;
    const Case<TZarnTemperature> Cases[] = {
        {"0 C in K", 0, ettCelsius, ettKelvin, 273.15},
        {"0 C in F", 0, ettCelsius, ettFahrenheit, 32},
        {"0 C in Ra", 0, ettCelsius, ettRankine, 491.67},
        {"0 C in Re", 0, ettCelsius, ettReaumur, 0},
        {"0 C in Ro", 0, ettCelsius, ettRomer, 7.5},
        {"0 C in De", 0, ettCelsius, ettDelisle, 150},
        {"0 C in N", 0, ettCelsius, ettNewton, 0},
        {"100 C in F", 100, ettCelsius, ettFahrenheit, 212},
        {"100 C in Re", 100, ettCelsius, ettReaumur, 80},
        {"100 C in Ro", 100, ettCelsius, ettRomer, 60},
        {"100 C in De", 100, ettCelsius, ettDelisle, 0},
        {"100 C in N", 100, ettCelsius, ettNewton, 33},
        {"-40 C in F", -40, ettCelsius, ettFahrenheit, -40},
        {"0 K in C", 0, ettKelvin, ettCelsius, -273.15},
        {"0 K in F", 0, ettKelvin, ettFahrenheit, -459.67},
        {"0 K in Ra", 0, ettKelvin, ettRankine, 0},
        // and back from each scale's own figures
        {"212 F in C", 212, ettFahrenheit, ettCelsius, 100},
        {"491.67 Ra in K", 491.67, ettRankine, ettKelvin, 273.15},
        {"80 Re in C", 80, ettReaumur, ettCelsius, 100},
        {"60 Ro in C", 60, ettRomer, ettCelsius, 100},
        {"150 De in C", 150, ettDelisle, ettCelsius, 0},
        {"0 De in C", 0, ettDelisle, ettCelsius, 100},
        {"33 N in C", 33, ettNewton, ettCelsius, 100},
        {"98.6 F in C", 98.6, ettFahrenheit, ettCelsius, 37},
        {"-40 F in Ra", -40, ettFahrenheit, ettRankine, 419.67},
    };
    CheckCases<TZarnTemperatureConversion>(Cases);
}

// The loop sets a value on each scale and reads it back on the same scale, passing through the
// stored Kelvin. It includes values below absolute zero and values up to 1e6.
TEST(TemperatureTable, RoundTripsThroughKelvin) {
    TZarnTemperatureConversion T;
    for (int U = 0; U < T.NoUnits(); ++U)
        for (double X : {-500.0, -40.0, 1.5, 36.6, 1000.0, 1e6}) {
            T.SetUnitValue(X, U);
            // The tolerance is relative, 1e-13 of |X|. Every test value is nonzero, so no case
            // needs an exact match.
            EXPECT_NEAR(T.GetUnitValue(U), X, std::fabs(X) * 1e-13) << U << " " << X;
        }
}

TEST(TemperatureTable, ResidueSnapsToZeroButNotInKelvin) {
    using enum TZarnTemperature;
    TZarnTemperatureConversion T;
    // 273.15 is stored in Kelvin, which GetValue returns directly.
    T.SetTemperature(273.15, ettKelvin);
    // 273.15 in double and in extended differ: the raw difference is about -2e-14.
    EXPECT_NE(static_cast<double>(T.GetValue() - 273.15L), 0.0);
    // The Celsius reading is exactly zero although the raw difference is not. That small residue
    // is snapped to zero on the way out.
    EXPECT_EQ(T.GetTemperature(ettCelsius), 0.0);
    // Réaumur and Newton also put zero at freezing, so the same snap applies to them.
    EXPECT_EQ(T.GetTemperature(ettReaumur), 0.0);
    EXPECT_EQ(T.GetTemperature(ettNewton), 0.0);

    // SetValue writes the stored Kelvin value directly, without naming a unit.
    T.SetValue(1e-14);
    // No snap happens in Kelvin, so a tiny stored value reads back unchanged.
    EXPECT_EQ(T.GetTemperature(ettKelvin), 1e-14);
    EXPECT_NEAR(T.GetTemperature(ettCelsius), -273.15, 1e-12);

    // A zero set on any scale reads back as exactly zero on that scale.
    for (int U = 1; U < T.NoUnits(); ++U) {
        T.SetUnitValue(0, U);
        // Exact equality means the offset round trip, such as 0 °F to Kelvin and back, must come
        // out as exactly zero on every scale from index 1 on.
        EXPECT_EQ(T.GetUnitValue(U), 0.0) << T.GetUnit(U);
    }
    // Values below absolute zero are stored like any other.
    T.SetTemperature(-300, ettCelsius);
    // -300 °C + 273.15 = -26.85 K. The value is kept as it is, with no clamping at absolute zero.
    EXPECT_NEAR(T.GetValue(), -26.85, 1e-12);
}

// Each row pairs a static scale function with an input and the expected output. For example, 37 ×
// 9/5 + 32 = 98.6, and Delisle -30 gives 100 + 30 × 2/3 = 120.
TEST(TemperatureTable, ScaleFunctions) {
    using T = TZarnTemperatureConversion;
    struct {
        double (*Fn)(double);
        double In, Out;
    } const Cases[] = {
        {T::CelsiusToFahrenheit, 100, 212}, {T::CelsiusToFahrenheit, -40, -40},
        {T::FahrenheitToCelsius, 32, 0},    {T::FahrenheitToCelsius, 212, 100},
        {T::CelsiusToRomer, 0, 7.5},        {T::CelsiusToRomer, 100, 60},
        {T::RomerToCelsius, 7.5, 0},        {T::RomerToCelsius, 60, 100},
        {T::CelsiusToDelisle, 0, 150},      {T::CelsiusToDelisle, 100, 0},
        {T::DelisleToCelsius, 150, 0},      {T::DelisleToCelsius, 0, 100},
        {T::CelsiusToFahrenheit, 37, 98.6}, {T::DelisleToCelsius, -30, 120},
    };
    // An absolute tolerance of 1e-13 is enough because no output here exceeds a few hundred.
    for (const auto& K : Cases)
        EXPECT_NEAR(K.Fn(K.In), K.Out, 1e-13) << K.In;
}

TEST(TemperatureTable, NamesAndAbbreviations) {
    using enum TZarnTemperature;
    TZarnTemperatureConversion T;
    // There are eight scales. Names and abbreviations keep their accented letters and degree
    // signs, and they are compared byte for byte with these literals.
    EXPECT_EQ(T.NoUnits(), 8);
    EXPECT_EQ(T.GetUnit(static_cast<int>(ettReaumur)), "Réaumur");
    EXPECT_EQ(T.GetAbbrev(static_cast<int>(ettRomer)), "°Rø");
    EXPECT_EQ(T.GetAbbrev(static_cast<int>(ettNewton)), "°N");
}

// The time table stores days. Worked figures: a Gregorian year is 365.2425 × 86400 = 31556952 s. 1
// Ms is 1e6 / 86400 ≈ 11.574 days. 1000 fs is 1 ps. A tropical decade is ten tropical years of
// 365.242191 days. A sidereal century is 100 × 365.25636 days.
TEST(TimeTable, AnchorConversions) {
    using enum TZarnTime;
    const Case<TZarnTime> Cases[] = {
        {"day in s", 1, ettDays, ettSeconds, 86400},
        {"day in min", 1, ettDays, ettMinutes, 1440},
        {"day in h", 1, ettDays, ettHours, 24},
        {"Gregorian year in s", 1, ettYearsGregorian, ettSeconds, 31556952},
        {"s in ms", 1, ettSeconds, ettMilliseconds, 1000},
        {"ms in us", 1, ettMilliseconds, ettMicroseconds, 1000},
        {"s in ns", 1, ettSeconds, ettNanoseconds, 1e9},
        {"s in ps", 1, ettSeconds, ettPicoseconds, 1e12},
        {"s in fs", 1, ettSeconds, ettFemtoseconds, 1e15},
        {"fs in ps", 1000, ettFemtoseconds, ettPicoseconds, 1},
        {"ks in s", 1, ettKiloseconds, ettSeconds, 1000},
        {"Ms in days", 1, ettMegaseconds, ettDays, 11.5740740740741},
        {"Gs in ks", 1, ettGigaseconds, ettKiloseconds, 1e6},
        {"h in s", 1, ettHours, ettSeconds, 3600},
        {"sidereal day in s", 1, ettDaysSidereal, ettSeconds, 86164.0907},
        {"fortnight in weeks", 1, ettFortnights, ettWeeks, 2},
        {"synodic month in s", 1, ettMonths, ettSeconds, 2551443},
        {"sidereal month in s", 1, ettMonthsSidereal, ettSeconds, 2360592},
        {"tropical year in days", 1, ettYears, ettDays, 365.242191},
        {"Julian century in Julian years", 1, ettCenturiesJulian, ettYearsJulian, 100},
        {"tropical decade in days", 1, ettDecades, ettDays, 3652.42191},
        {"sidereal century in days", 1, ettCenturiesSidereal, ettDays, 36525.636},
        {"364-day century in 364-day years", 1, ettCenturies364, ettYears364, 100},
        {"Mars sidereal day in s", 1, ettMarsDaysSidereal, ettSeconds, 88642.663},
        {"sol in days", 1, ettMarsDaysSolar, ettDays, 1.02749125},
        {"Jupiter solar day in h", 1, ettJupiterDaysSolar, ettHours, 9.9259},
        {"Jupiter sidereal day in h", 1, ettJupiterDaysSidereal, ettHours, 9.925},
        {"Uranus day in h", 1, ettUranusDaysSolar, ettHours, 17.24},
        {"Neptune year in days", 1, ettNeptuneYears, ettDays, 60189},
        {"360-day year in 30-day months", 1, ettYears360, ettMonths30, 12},
    };
    CheckCases<TZarnTimeConversion>(Cases);
}

TEST(TimeTable, StoredInDaysAndFemtosecondsSpelled) {
    using enum TZarnTime;
    TZarnTimeConversion T;
    T.SetTime(36, ettHours);
    // GetValue hands back the stored day count: 36 h / 24 = 1.5.
    EXPECT_EQ(T.GetValue(), 1.5);
    EXPECT_EQ(T.GetUnit(static_cast<int>(ettFemtoseconds)), "Femtoseconds");
    EXPECT_EQ(T.GetAbbrev(static_cast<int>(ettFemtoseconds)), "fs");
    EXPECT_EQ(T.GetAbbrev(static_cast<int>(ettMicroseconds)), "µs");
    // Decades have an empty abbreviation rather than a made-up one.
    EXPECT_EQ(T.GetAbbrev(static_cast<int>(ettDecades)), "");
}

TEST(TimeTable, MixedUnitsFollowThePlainOnes) {
    TZarnTimeConversion T;
    // Plain units take indices 0 to 62, and the four mixed units follow at 63 to 66.
    EXPECT_EQ(T.NoPlainUnits(), 63);
    EXPECT_EQ(T.NoUnits(), 67);
    const struct {
        TZarnCompositeTime Unit;
        std::vector<int> Components;
        const char* Name;
        const char* Abbrev;
    } Cases[] = {
        {TZarnCompositeTime::ettHoursMinutes, {10, 9}, "Hours / Minutes", "h / min"},
        {TZarnCompositeTime::ettHoursMinutesSeconds,
         {10, 9, 0},
         "Hours / Minutes / Seconds",
         "h / min / s"},
        {TZarnCompositeTime::ettDaysHoursMinutesSeconds,
         {11, 10, 9, 0},
         "Days / Hours / Minutes / Seconds",
         "d / h / min / s"},
        {TZarnCompositeTime::ettMinutesSeconds, {9, 0}, "Minutes / Seconds", "min / s"},
    };
    for (const auto& K : Cases) {
        // A mixed unit's index is 63 plus its place in TZarnCompositeTime. Components lists the
        // plain indices from largest to smallest: 11 is days, 10 hours, 9 minutes and 0 seconds.
        const int Index = 63 + static_cast<int>(K.Unit);
        EXPECT_EQ(T.Components(Index), K.Components) << Index;
        EXPECT_EQ(T.GetUnit(Index), K.Name);
        EXPECT_EQ(T.GetAbbrev(Index), K.Abbrev);
    }
    // The setter refuses mixed indices; the getter hands back the stored days.
    T.SetTime(2, TZarnTime::ettDays);
    for (int Index = 63; Index <= 66; ++Index) {
        // Setting through a mixed index is ignored, so the stored 2 days survive.
        T.SetUnitValue(99, Index);
        EXPECT_EQ(T.GetValue(), 2) << Index;
        // Reading through a mixed index returns the raw day count, with no conversion.
        EXPECT_EQ(T.GetUnitValue(Index), 2) << Index;
    }
}

TEST(TimeTable, EveryPlainUnitRoundTrips) {
    TZarnTimeConversion T;
    // Every plain unit must survive a set followed by a get. Only a scale factor is involved, so
    // the relative tolerance is 1e-15, a few ulps.
    for (int U = 0; U < T.NoPlainUnits(); ++U)
        for (double X : {1.0, 7.25, 1e-6, 123456.789}) {
            T.SetUnitValue(X, U);
            EXPECT_NEAR(T.GetUnitValue(U), X, X * 1e-15) << T.GetUnit(U);
        }
}

} // namespace
} // namespace zarn
