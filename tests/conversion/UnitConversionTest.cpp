// The conversion component: the mixed-index mapping of DoConversion, the lists and counts,
// and language and formatter reaching all forty families.
#include "conversion/UnitConversion.h"
#include "conversion/FuelConsumption.h"
#include "formatting/FloatFormatter.h"
#include "formatting/Formatter.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace zarn {
namespace {

using enum TZarnMeasurement;

// One row holds the family, the from and to indices in the converter's own numbering (which
// includes the mixed units), the input value and the expected result.
struct ConversionCase {
    TZarnMeasurement Measurement;
    int From, To;
    double Value, Expected;
};

TEST(UnitConversion, DoConversionMapsMixedIndicesToTheirLargestComponent) {
    const ConversionCase Cases[] = {
        {ectDistance, 122, 122, 5.25, 5.25},    // same index: untouched
        {ectDistance, 122, 9, 5.25, 0.0016002}, // feet and inches as feet, to kilometres
        {ectDistance, 2, 122, 30.48, 1},        // centimetres to feet / inches
        {ectDistance, 123, 2, 1, 100},          // past the mixed unit: metres
        {ectDistance, 900, 900, -3, -3},        // any equal pair, whatever the indices
        {ectMass, 76, 12, 2.5, 40},             // pounds / ounces as pounds
        {ectMass, 77, 11, 2, 28},               // stones / pounds as stones
        {ectMass, 78, 76, 1.5, 21},             // stones / pounds / ounces to pounds
        {ectMass, 79, 0, 2, 2},                 // past the mixed units: kilograms
        {ectAngleSize, 23, 6, 1.5, 90},         // degrees / minutes as degrees
        {ectAngleSize, 24, 0, 180, M_PI},       // degrees / minutes / seconds as degrees
        {ectAngleSize, 25, 4, M_PI, 180},       // past the mixed units: radians
        {ectTime, 65, 11, 1.5, 1.5},            // days / hours / ... as days
        {ectTime, 66, 0, 2, 120},               // minutes / seconds as minutes
        {ectTime, 63, 9, 1.5, 90},              // hours / minutes as hours
        {ectTime, 64, 66, 2, 120},              // hours / minutes / seconds to minutes / s
        {ectTime, 67, 10, 1, 24},               // past the mixed units: days
        {ectForce, 28, 0, 5, 0},                // no mixed units: ignored, stored 0
        {static_cast<TZarnMeasurement>(40), 0, 1, 5, 0},
        {static_cast<TZarnMeasurement>(255), 0, 1, 5, 0},
    };
    TZarnUnitConversion Converter;
    for (const auto& K : Cases) {
        const double Got = Converter.DoConversion(K.Measurement, K.From, K.To, K.Value);
        // The tolerance scales with Expected, so rows expecting 0 must come out exactly 0.
        EXPECT_NEAR(Got, K.Expected, 1e-13 * std::fabs(K.Expected))
            << int(K.Measurement) << ": " << K.From << " -> " << K.To << " of " << K.Value;
    }
}

TEST(UnitConversion, IsMixedUnitAnswersForTheTenMixedUnitsOnly) {
    // Exactly ten (family, index) pairs are mixed. The sweep covers families up to 40 and indices
    // -1 to 130, and expects false everywhere else.
    const std::set<std::pair<int, int>> Mixed = {{1, 122}, {2, 76},  {2, 77},  {2, 78},  {18, 23},
                                                 {18, 24}, {27, 63}, {27, 64}, {27, 65}, {27, 66}};
    TZarnUnitConversion Converter;
    for (int M = 0; M <= 40; ++M)
        for (int U = -1; U <= 130; ++U)
            EXPECT_EQ(Converter.IsMixedUnit(static_cast<TZarnMeasurement>(M), U),
                      Mixed.contains({M, U}))
                << M << " " << U;
}

TEST(UnitConversion, DoConversionLeavesStoredValuesAndPassesFamilyErrors) {
    TZarnUnitConversion Converter;
    // ConversionClass hands back a reference to the family object the converter holds, so SetValue
    // below changes the converter's own state.
    TZarnTableConversion& Fuel = Converter.ConversionClass(ectFuelConsumption);
    TZarnTableConversion& Angle = Converter.ConversionClass(ectAngleSize);
    Fuel.SetValue(12.5);
    Angle.SetValue(0.25);
    const int LitresPer100Km = static_cast<int>(TZarnFuelConsumption::eftLitresPer100Kilometres);
    const int RiseRatio = static_cast<int>(TZarnAngleSize::eatRiseRatio);

    EXPECT_NEAR(Converter.DoConversion(ectFuelConsumption, LitresPer100Km, 0, 8), 12.5, 1e-12);
    try {
        // A zero in litres per 100 km makes the family throw EZarnMathError with the text
        // "Division by Zero", and DoConversion lets it through.
        Converter.DoConversion(ectFuelConsumption, LitresPer100Km, 0, 0);
        ADD_FAILURE() << "no error for 0 litres per 100 km";
    } catch (const EZarnMathError& E) {
        EXPECT_STREQ(E.what(), "Division by Zero");
    }
    EXPECT_THROW(Converter.DoConversion(ectFuelConsumption, 0, LitresPer100Km, 1e-300),
                 EZarnMathError);
    // A zero rise ratio throws an EZarnError from the angle family.
    EXPECT_THROW(Converter.DoConversion(ectAngleSize, RiseRatio, 0, 0), EZarnError);
    // Neither the successful nor the failed conversions disturbed the values stored in the
    // families.
    EXPECT_EQ(Fuel.GetValue(), 12.5);
    EXPECT_EQ(Angle.GetValue(), 0.25);
}

TEST(UnitConversion, MeasurementListAndNames) {
    TZarnUnitConversion Converter;
    const TZarnList List = Converter.GetMeasurementList();
    // There are forty families, listed in enumeration order with their index and a non-empty name.
    ASSERT_EQ(List.size(), 40u);
    for (int I = 0; I < 40; ++I) {
        EXPECT_EQ(List[static_cast<std::size_t>(I)].Index, I);
        EXPECT_FALSE(List[static_cast<std::size_t>(I)].Text.empty());
    }
    EXPECT_EQ(List.front().Text, "Temperature");
    EXPECT_EQ(List[1].Text, "Distance (Length)");
    EXPECT_EQ(List[18].Text, "Angle");
    EXPECT_EQ(List.back().Text, "Specific Energy");
    EXPECT_EQ(Converter.GetMeasurementName(ectFlowLiquid), "Flow (Liquid)");
    // No other language carries its own names: they show the International ones.
    EXPECT_EQ(Converter.GetMeasurementName(ectIllumination, TZarnLanguage::elSwedish),
              "Illumination (Brightness)");
    Converter.SetLanguage(TZarnLanguage::elEnglishUS);
    // Switching to US English leaves the family names unchanged.
    EXPECT_EQ(Converter.GetMeasurementList(), List);
}

TEST(UnitConversion, LanguageReachesAllFortyFamiliesAndFiresOnlyOnChange) {
    TZarnUnitConversion Converter;
    EXPECT_FALSE(Converter.IsLanguageStored());
    int Fired = 0;
    // The handler receives the language by reference, so it can replace the requested value before
    // it is applied. Here it turns elUSER into German.
    Converter.OnLanguageChange = [&](TZarnUnitConversion& Sender, TZarnLanguage& Language) {
        EXPECT_EQ(&Sender, &Converter);
        ++Fired;
        if (Language == TZarnLanguage::elUSER) Language = TZarnLanguage::elGerman;
    };
    Converter.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Converter.GetUnitList(ectDistance, true).front().Text, "Meters");
    EXPECT_EQ(Converter.GetAbbrevList(ectDistance, true, true).front().Text, "m");
    // Setting the same language again does not fire the event, so the count stays at 1.
    Converter.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Fired, 1);
    // IsLanguageStored is false until a language has been set.
    EXPECT_TRUE(Converter.IsLanguageStored());

    Converter.SetLanguage(TZarnLanguage::elUSER); // the handler turns it into German
    EXPECT_EQ(Fired, 2);
    EXPECT_EQ(Converter.GetLanguage(), TZarnLanguage::elGerman);
    // Each of the families reports the language the handler chose, not the elUSER that was passed
    // in.
    for (int I = 0; I < Converter.GetNoMeasurements(); ++I)
        EXPECT_EQ(Converter.ConversionClass(static_cast<TZarnMeasurement>(I)).GetLanguage(),
                  TZarnLanguage::elGerman)
            << I;
    // The International spelling "Metres" replaces the US spelling "Meters".
    EXPECT_EQ(Converter.GetUnitList(ectDistance, true).front().Text, "Metres");
}

TEST(UnitConversion, CountsOfUnitsAndHiddenUnits) {
    TZarnUnitConversion Converter;
    EXPECT_EQ(Converter.GetNoHiddenUnits(), 0);
    // Hidden units still count toward GetNoUnits, which stays at 1110, and GetNoHiddenUnits counts
    // them separately.
    Converter.ConversionClass(ectDistance).SetHidden(122, true);
    Converter.ConversionClass(ectSpecificEnergy).SetHidden(0, true);
    EXPECT_EQ(Converter.GetNoUnits(), 1110);
    EXPECT_EQ(Converter.GetNoHiddenUnits(), 2);
    // Passing false leaves hidden units out, so Distance lists 122 units instead of 123 and
    // Specific Energy lists 15 abbreviations instead of 16.
    EXPECT_EQ(Converter.GetUnitList(ectDistance, false).size(), 122u);
    EXPECT_EQ(Converter.GetUnitList(ectDistance, true).size(), 123u);
    EXPECT_EQ(Converter.GetAbbrevList(ectSpecificEnergy, false, false).size(), 15u);
    // A family number past the last one throws std::out_of_range instead of returning a reference.
    EXPECT_THROW(Converter.ConversionClass(static_cast<TZarnMeasurement>(40)), std::out_of_range);
}

TEST(UnitConversion, AbbreviationsForTheSolarSystemTool) {
    TZarnUnitConversion Converter;
    EXPECT_EQ(Converter.GetDistanceAbbrev(TZarnDistance::edtKilometres), "km");
    EXPECT_EQ(Converter.GetTimeAbbrev(TZarnTime::ettHours), "h");
    EXPECT_EQ(Converter.GetVelocityAbbrev(TZarnVelocity::evtMilesPerHr), "mph");
    EXPECT_EQ(Converter.GetAccelerationAbbrev(TZarnAcceleration::eatMetresPerSec2), "m/s²");
    // Lunar gravity has no abbreviation, so an empty string comes back.
    EXPECT_EQ(Converter.GetAccelerationAbbrev(TZarnAcceleration::eatGravityLuna), "");
    EXPECT_EQ(Converter.GetMassAbbrev(TZarnMass::emtPounds), "lb");
    EXPECT_EQ(Converter.GetVolumeAbbrev(TZarnVolume::evtCubicMetres), "m³");
    // The families' events apply.
    Converter.Distance().OnGetAbbrev = [](TZarnTableConversion&, int, std::string& Text) {
        Text = "<" + Text + ">";
    };
    EXPECT_EQ(Converter.GetDistanceAbbrev(TZarnDistance::edtKilometres), "<km>");
}

// Every family's float formatter, or none.
void ExpectFamiliesUse(TZarnUnitConversion& Converter, TZarnFloatFormatter* Float) {
    // The loop compares each family's float formatter pointer with the expected one.
    for (int I = 0; I < Converter.GetNoMeasurements(); ++I)
        EXPECT_EQ(Converter.ConversionClass(static_cast<TZarnMeasurement>(I)).GetFormatter(), Float)
            << I;
}

TEST(UnitConversion, FormatterLinkFollowsTheFormatterComponent) {
    TZarnUnitConversion Converter;
    auto Formatter = std::make_unique<TZarnFormatter>();
    ASSERT_NE(Formatter->GetFloatFormatter(), nullptr);
    // Linking the converter to a formatter links every family to that formatter's float formatter.
    Converter.SetFormatter(Formatter.get());
    EXPECT_EQ(Converter.GetFormatter(), Formatter.get());
    ExpectFamiliesUse(Converter, Formatter->GetFloatFormatter());

    // A settings change is passed on and keeps the link.
    Formatter->GetFloatSettings()->SetDecimalPlaces(7);
    ExpectFamiliesUse(Converter, Formatter->GetFloatFormatter());

    // A null formatter clears the link in every family.
    Converter.SetFormatter(nullptr);
    ExpectFamiliesUse(Converter, nullptr);
    Converter.SetFormatter(Formatter.get());

    // Destroying the formatter while the component lives clears every link.
    Formatter.reset();
    EXPECT_EQ(Converter.GetFormatter(), nullptr);
    ExpectFamiliesUse(Converter, nullptr);
}

TEST(UnitConversion, ComponentMayGoBeforeItsFormatter) {
    TZarnFormatter Formatter;
    {
        // The converter is destroyed first and must detach from the formatter, or the settings
        // change below would notify an object that no longer exists.
        TZarnUnitConversion Converter;
        Converter.SetFormatter(&Formatter);
    }
    // Neither the component nor its families may still be told anything.
    Formatter.GetFloatSettings()->SetDecimalPlaces(3);
    EXPECT_EQ(Formatter.GetFloatFormatter()->GetDecimalPlaces(), 3);
}

} // namespace
} // namespace zarn
