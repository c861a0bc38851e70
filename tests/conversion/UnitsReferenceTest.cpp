/*
 * Builds the units reference from a fresh converter and checks it against the converter. It checks
 * for one section per measurement in code order and a name and definition for every unit. It
 * checks the exact text of each kind of definition, the formula lead and note of each formula
 * unit, the HTML anchors and the twelve-digit number text. Each test gets its own converter and a
 * reference built from it, and Section indexes that reference by measurement code.
 */
#include "conversion/UnitsReference.h"
#include "conversion/UnitConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarn;

namespace {

// Linear search by international name that returns the first entry with that name, or nullptr;
// callers assert against nullptr before dereferencing.
const TZarnUnitReferenceEntry* FindUnit(const TZarnMeasurementReference& Section,
                                        const std::string& Name) {
    for (const TZarnUnitReferenceEntry& E : Section.Units)
        if (E.Name == Name) return &E;
    return nullptr;
}

class UnitsReferenceTest : public ::testing::Test {
protected:
    TZarnUnitConversion Converter;
    // Members are initialised in declaration order, so Converter is built before
    // BuildUnitsReference reads it; swapping these two lines would hand it an unconstructed
    // converter.
    std::vector<TZarnMeasurementReference> Reference = BuildUnitsReference(Converter);
    const TZarnMeasurementReference& Section(TZarnMeasurement M) {
        return Reference[static_cast<std::size_t>(M)];
    }
};

} // namespace

TEST_F(UnitsReferenceTest, ListsEveryUnitOfEveryMeasurementInOrder) {
    ASSERT_EQ(Reference.size(), static_cast<std::size_t>(MeasurementCount));
    std::size_t Total = 0;
    for (int I = 0; I < MeasurementCount; ++I) {
        const auto M = static_cast<TZarnMeasurement>(I);
        const TZarnMeasurementReference& S = Reference[static_cast<std::size_t>(I)];
        EXPECT_EQ(S.Measurement, M);
        EXPECT_EQ(S.Name, Converter.GetMeasurementName(M));
        EXPECT_FALSE(S.StorageUnit.empty()) << S.Name;
        // A fatal assertion, since the loop below indexes units by position and a size mismatch
        // would make the per-unit checks meaningless.
        ASSERT_EQ(S.Units.size(), static_cast<std::size_t>(Converter.ConversionClass(M).NoUnits()));
        for (std::size_t U = 0; U < S.Units.size(); ++U) {
            EXPECT_EQ(S.Units[U].Unit, static_cast<int>(U));
            EXPECT_FALSE(S.Units[U].Name.empty()) << S.Name << " " << U;
            EXPECT_FALSE(S.Units[U].Definition.empty()) << S.Name << " " << S.Units[U].Name;
        }
        Total += S.Units.size();
    }
    // The same total as the whole-table count: 1100 plain units plus 10 mixed.
    EXPECT_EQ(Total, 1110u);
}

TEST_F(UnitsReferenceTest, DefinitionsOfEachKind) {
    using M = TZarnMeasurement;
    using K = TZarnUnitDefKind;
    struct TCase {
        M Measurement;
        const char* Name;
        const char* USName;
        K Kind;
        // The reciprocal case shows the derived factor: 1 / 4.54609 = 0.219969248299 to twelve
        // digits, printed with the inverse in brackets.
        const char* Definition; // the whole definition, or a part of it for formulas
    };
    const TCase Cases[] = {
        {M::ectDistance, "Feet", "Feet", K::udFactor, "1 Feet = 0.3048 Metres"},
        {M::ectDistance, "Metres", "Meters", K::udFactor, "Metres (storage unit)"},
        {M::ectTemperature, "Kelvin", "Kelvin", K::udFactor, "Kelvin (storage unit)"},
        {M::ectMass, "Pounds", "Pounds", K::udFactor, "1 Pounds = 0.45359237 Kilograms"},
        {M::ectFuelConsumption, "Kilometres per Gallon (UK)", "Kilometers per Gallon (UK)",
         K::udReciprocal,
         "1 Kilometres per Gallon (UK) = 0.219969248299 Kilometres per Litre (1 Kilometres per "
         "Litre = 4.54609 Kilometres per Gallon (UK))"},
        {M::ectTemperature, "Celsius", "Celsius", K::udFormula, "1 Celsius = 274.15 Kelvin"},
        {M::ectTemperature, "Fahrenheit", "Fahrenheit", K::udFormula,
         "1 Fahrenheit = 255.927777778 Kelvin"},
        {M::ectFuelConsumption, "Litres per 100 Kilometres", "Liters per 100 Kilometers",
         K::udFormula, "1 Litres per 100 Kilometres = 100 Kilometres per Litre"},
        {M::ectAngleSize, "Grade (%)", "Grade (%)", K::udFormula, "rad = atan(% / 100)"},
        {M::ectDistance, "Feet / Inches", "Feet / Inches", K::udMixed,
         "Feet + Inches; counts as Feet: 1 Feet = 0.3048 Metres"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TZarnUnitReferenceEntry* E = FindUnit(Section(C.Measurement), C.Name);
        ASSERT_NE(E, nullptr);
        EXPECT_EQ(E->USName, C.USName);
        EXPECT_EQ(E->Kind, C.Kind);
        // A formula definition carries the formula before the sample value, so only the sample is
        // matched. For Fahrenheit that sample is (1 − 32) × 5/9 + 273.15 = 255.927777778 kelvin.
        if (C.Kind == K::udFormula)
            EXPECT_NE(E->Definition.find(C.Definition), std::string::npos) << E->Definition;
        else
            EXPECT_EQ(E->Definition, C.Definition);
    }
    // No unit is defined as itself.
    for (const TZarnMeasurementReference& S : Reference)
        for (const TZarnUnitReferenceEntry& E : S.Units)
            EXPECT_NE(E.Definition, "1 " + E.Name + " = 1 " + E.Name);
}

TEST_F(UnitsReferenceTest, EveryFormulaUnitHasItsFamilysFormulaAndNote) {
    int Formulas = 0;
    for (const TZarnMeasurementReference& S : Reference)
        for (const TZarnUnitReferenceEntry& E : S.Units) {
            if (E.Kind != TZarnUnitDefKind::udFormula) continue;
            ++Formulas;
            SCOPED_TRACE(E.Name);
            EXPECT_FALSE(S.Note.empty());
            // The lead is chosen per family, so every formula unit outside temperature and angle
            // size must start with "kpl = ".
            const std::string Lead = S.Measurement == TZarnMeasurement::ectTemperature ? "K = "
                                     : S.Measurement == TZarnMeasurement::ectAngleSize ? "rad = "
                                                                                       : "kpl = ";
            // rfind starting at position 0 can only match at 0, so this is a starts-with check.
            EXPECT_EQ(E.Definition.rfind(Lead, 0), 0u) << E.Definition;
        }
    // Sixteen formula units in all; a unit changing kind in any family changes this count.
    EXPECT_EQ(Formulas, 7 + 6 + 3); // temperature scales, fuel reciprocals, slopes
}

TEST_F(UnitsReferenceTest, HtmlHasOneAnchoredSectionPerMeasurement) {
    const std::string Html = UnitsReferenceHtml(Reference);
    for (int I = 0; I < MeasurementCount; ++I) {
        const std::string Anchor = UnitsReferenceAnchor(static_cast<TZarnMeasurement>(I));
        // Each section needs both the link from the index and the named target it jumps to.
        EXPECT_NE(Html.find("href=\"#" + Anchor + "\""), std::string::npos) << Anchor;
        EXPECT_NE(Html.find("name=\"" + Anchor + "\""), std::string::npos) << Anchor;
    }
    EXPECT_NE(Html.find("<td>1 Feet = 0.3048 Metres</td>"), std::string::npos);
    // The formula text uses the Unicode minus and multiplication signs, so a hyphen or an "x"
    // would not match.
    EXPECT_NE(Html.find("K = (°F − 32) × 5/9 + 273.15; 1 Fahrenheit"), std::string::npos);
}

// Trailing zeros are dropped, as 0.3048 shows, and very large or small magnitudes use exponent
// form with a signed exponent; 1/3 keeps exactly twelve threes.
TEST(UnitsReferenceNumber, TwelveSignificantDigitsWithAPoint) {
    const std::pair<long double, const char*> Cases[] = {
        {0.3048L, "0.3048"},          {1, "1"},
        {1.0L / 3, "0.333333333333"}, {1e-30L, "1e-30"},
        {1609.344L, "1609.344"},      {1.8e20L, "1.8e+20"}};
    for (const auto& [Value, Text] : Cases)
        EXPECT_EQ(ReferenceNumber(Value), Text);
}
