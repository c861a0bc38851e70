// Unit lookup by text: units by name in either English, abbreviation and index; measurements
// by code, name and word; pairs of units; the closest names when nothing fits.
#include "conversion/UnitLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn {
namespace {

using enum TZarnMeasurement;
using enum TZarnUnitMatchKind;

class UnitLookup : public ::testing::Test {
protected:
    TZarnUnitConversion Converter;
    TZarnUnitLookup Lookup{Converter};
};

struct UnitCase {
    TZarnMeasurement Measurement;
    std::string Text;
    int Index; // -1: no unit
    TZarnUnitMatchKind Kind;
    std::vector<int> Others;
};

TEST_F(UnitLookup, FindsUnitsByIndexNameAndAbbreviation) {
    const UnitCase Cases[] = {
        {ectDistance, "Metres", 0, umkName, {}},
        {ectDistance, "meters", 0, umkName, {}}, // US name, any case
        {ectDistance, "FEET", 10, umkName, {}},
        {ectDistance, "Feet / Inches", 122, umkName, {}}, // mixed units by their components
        {ectDistance, "ft / in", 122, umkAbbrev, {}},
        {ectDistance, "#10", 10, umkIndex, {}},
        {ectDistance, "#122", 122, umkIndex, {}},
        {ectDistance, "#123", -1, umkIndex, {}}, // beyond the units
        {ectDistance, "#", -1, umkIndex, {}},
        {ectDistance, "#x", -1, umkIndex, {}},
        {ectDistance, "#-1", -1, umkIndex, {}}, // no unit before the first
        {ectDistance, "#-0", -1, umkIndex, {}},
        {ectDistance, "#+1", -1, umkIndex, {}},
        {ectDistance, "", -1, umkIndex, {}},
        {ectDistance, "Metre", -1, umkIndex, {}},
        // A shared abbreviation names the lowest index and lists the others.
        {ectDistance, "ft", 10, umkAbbrev, {42, 48}},
        // A name wins over an abbreviation: "mph" names 24 and abbreviates 23 and 24.
        {ectVelocity, "mph", 24, umkName, {}},
        // Exact case first, then any case.
        {ectTime, "Ms", 7, umkAbbrev, {}},
        {ectTime, "ms", 1, umkAbbrev, {}},
        {ectTime, "MS", 1, umkAbbrevAnyCase, {7}},
        {ectTime, "m", 15, umkAbbrev, {16, 17, 18}}, // months, in Time
        {ectTemperature, "celsius", 1, umkName, {}},
    };
    for (const UnitCase& C : Cases) {
        const auto Match = Lookup.FindUnit(C.Measurement, C.Text);
        if (C.Index < 0) {
            EXPECT_FALSE(Match) << C.Text << " found as " << Match->Index;
            continue;
        }
        ASSERT_TRUE(Match) << C.Text;
        EXPECT_EQ(Match->Index, C.Index) << C.Text;
        EXPECT_EQ(Match->Kind, C.Kind) << C.Text;
        EXPECT_EQ(Match->Others, C.Others) << C.Text;
    }
}

TEST_F(UnitLookup, ReadsBothLanguagesWithoutSwitchingAnyFamily) {
    Converter.SetLanguage(TZarnLanguage::elEnglishUS);
    int LanguageChanges = 0;
    Converter.ConversionClass(ectVolume).OnLanguageChange = [&](auto&, auto&) {
        ++LanguageChanges;
    };
    ASSERT_TRUE(Lookup.FindUnit(ectVolume, "Litres"));
    ASSERT_TRUE(Lookup.FindUnit(ectVolume, "liters"));
    const TZarnUnitTexts& Litres = Lookup.UnitTexts(
        ectVolume)[static_cast<std::size_t>(Lookup.FindUnit(ectVolume, "L")->Index)];
    EXPECT_EQ(Litres.Name, "Litres");
    EXPECT_EQ(Litres.USName, "Liters");
    EXPECT_EQ(LanguageChanges, 0);
    EXPECT_EQ(Converter.ConversionClass(ectVolume).GetLanguage(), TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Converter.GetUnitList(ectDistance, true).front().Text, "Meters");
    // The units and texts are those the family lists.
    const auto& Distance = Lookup.UnitTexts(ectDistance);
    ASSERT_EQ(Distance.size(), 123u);
    EXPECT_EQ(Distance[10].Abbrev, "ft");
    EXPECT_EQ(Distance[122].Name, "Feet / Inches");
    EXPECT_EQ(Distance[122].LowerAbbrev, "ft / in");
}

TEST_F(UnitLookup, FindsMeasurementsByCodeNameWordAndPrefix) {
    using enum TZarnLookupStatus;
    struct Case {
        std::string Text;
        TZarnLookupStatus Status;
        TZarnMeasurement Measurement;
        std::vector<TZarnMeasurement> Fits;
    };
    const Case Cases[] = {
        {"1", lsFound, ectDistance, {}},
        {" 39 ", lsFound, ectSpecificEnergy, {}},
        {"40", lsOutOfRange, {}, {}},
        {"-1", lsOutOfRange, {}, {}}, // a number, but no code
        {" -39", lsOutOfRange, {}, {}},
        {"-0", lsOutOfRange, {}, {}},
        {"Distance (Length)", lsFound, ectDistance, {}},
        {"length", lsFound, ectDistance, {}}, // a word
        {"DIST", lsFound, ectDistance, {}},   // a prefix
        {"flow (mass)", lsFound, ectFlowMass, {}},
        {"angle", lsFound, ectAngleSize, {}}, // the whole name wins over "Solid Angle"
        {"flow", lsAmbiguous, {}, {ectFlowLiquid, ectFlowMass}},
        {"distanse", lsUnknown, {}, {}},
        {"", lsUnknown, {}, {}},
    };
    for (const Case& C : Cases) {
        const TZarnMeasurementLookup Found = Lookup.FindMeasurement(C.Text);
        EXPECT_EQ(Found.Status, C.Status) << C.Text;
        if (C.Status == lsFound) {
            EXPECT_EQ(Found.Measurement, C.Measurement) << C.Text;
        }
        EXPECT_EQ(Found.Fits, C.Fits) << C.Text;
    }
}

TEST_F(UnitLookup, FindsPairsInTheOneMeasurementThatHasBoth) {
    using enum TZarnPairStatus;
    struct Case {
        std::optional<TZarnMeasurement> Measurement;
        std::string From, To;
        TZarnPairStatus Status;
        TZarnMeasurement Found;
        int FromIndex, ToIndex;
        std::vector<TZarnMeasurement> Fits;
    };
    const Case Cases[] = {
        {std::nullopt, "ft", "m", psFound, ectDistance, 10, 0, {}},
        {std::nullopt, "m", "cm", psFound, ectDistance, 0, 2, {}},
        {ectTime, "m", "d", psFound, ectTime, 15, 11, {}},
        {std::nullopt,
         "rad",
         "mrad",
         psAmbiguous,
         {},
         -1,
         -1,
         {ectRadiationAbsorption, ectAngleSize}},
        {std::nullopt, "kg", "m", psNoCommonMeasurement, {}, -1, -1, {}},
        {std::nullopt, "fet", "m", psUnknownFrom, {}, -1, -1, {}},
        {std::nullopt, "m", "fet", psUnknownTo, {}, -1, -1, {}},
        {ectDistance, "#123", "m", psUnknownFrom, {}, -1, -1, {}},
        {ectDistance, "m", "kg", psUnknownTo, {}, -1, -1, {}},
    };
    for (const Case& C : Cases) {
        const TZarnUnitPair Pair = Lookup.FindPair(C.Measurement, C.From, C.To);
        const std::string What = C.From + " / " + C.To;
        EXPECT_EQ(Pair.Status, C.Status) << What;
        EXPECT_EQ(Pair.Fits, C.Fits) << What;
        if (C.Status != psFound) continue;
        EXPECT_EQ(Pair.Measurement, C.Found) << What;
        EXPECT_EQ(Pair.From.Index, C.FromIndex) << What;
        EXPECT_EQ(Pair.To.Index, C.ToIndex) << What;
    }
}

TEST_F(UnitLookup, SuggestsTheClosestNamesFirst) {
    const auto Units = Lookup.ClosestUnitTexts("fet", std::nullopt);
    ASSERT_EQ(Units.size(), 10u);
    EXPECT_EQ(Units[0], "Feet");
    EXPECT_EQ(Units[1], "ft");
    const auto InDistance = Lookup.ClosestUnitTexts("metrez", ectDistance, 3);
    EXPECT_EQ(InDistance, (std::vector<std::string>{"Metres", "Meters", "Feet"}));
    // A close word counts: "lenght" is near the "Length" of "Distance (Length)".
    EXPECT_EQ(Lookup.ClosestMeasurements("lenght").front(), ectDistance);
    EXPECT_EQ(Lookup.ClosestMeasurements(" distanse ", 2),
              (std::vector<TZarnMeasurement>{ectDistance, ectMass}));
    EXPECT_EQ(TZarnUnitLookup::Closest("x", {}, 10).size(), 0u);
}

TEST_F(UnitLookup, OnlyTheStartOfAVeryLongTextIsRanked) {
    // What lies beyond the limit cannot change the ranking: the cost stays bounded.
    const std::string Start = "fet";
    const std::string Padded = Start + std::string(TZarnUnitLookup::SuggestionTextLimit - 3, ' ');
    const auto Expected = Lookup.ClosestUnitTexts(Padded, ectDistance);
    EXPECT_EQ(Lookup.ClosestUnitTexts(Padded + std::string(100000, 'q'), ectDistance), Expected);
    // A cut inside a character keeps the text well formed: "é" is two bytes.
    std::string Accented(TZarnUnitLookup::SuggestionTextLimit - 1, 'a');
    Accented += "\xC3\xA9";
    EXPECT_EQ(TZarnUnitLookup::Closest(Accented, {"a", "\xC3\xA9"}, 2).size(), 2u);
    EXPECT_FALSE(Lookup.FindUnit(ectDistance, std::string(1 << 20, 'm')));
}

} // namespace
} // namespace zarn
