// The text of a custom-units file: written and read back, and every kind of line that cannot
// be read in a hand-edited file.
#include "conversion/CustomUnitsText.h"
#include "conversion/UnitConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn {
namespace {

using enum TZarnMeasurement;

class CustomUnitsText : public ::testing::Test {
protected:
    TZarnUnitConversion Converter;

    // Copies each parsed entry's definition in file order, so the result can be compared with
    // TZarnCustomUnits::Definitions or handed to Load; an empty Entries gives an empty vector.
    std::vector<TZarnCustomUnitDef> Defs(const TZarnCustomUnitsText& Parsed) {
        std::vector<TZarnCustomUnitDef> Out;
        for (const TZarnCustomUnitEntry& E : Parsed.Entries)
            Out.push_back(E.Def);
        return Out;
    }
};

// Writes three units and reads them back: Truckload is defined on the custom unit Pallet rather
// than a built-in one, and Gas Mark fills every field.
TEST_F(CustomUnitsText, WrittenUnitsReadBackTheSame) {
    TZarnCustomUnits Units;
    Units.Add(Converter, {ectVolume, "Pallet", "", "plt", "1.2", "", "Cubic Metres"});
    Units.Add(Converter, {ectVolume, "Truckload", "", "", "26", "", "Pallet"});
    Units.Add(Converter, {ectTemperature, "Gas Mark", "Gas Number", "GM", "14", "121", "Celsius"});
    const std::string Text = zarn::CustomUnitsText(Units, Converter);
    // The expected block shows how a unit is written: a blank line, then the header "[Measurement:
    // Name]", then one "Key = value" line per non-empty field. Pallet's two empty fields produce
    // no lines, so only Abbreviation, Factor and Unit appear.
    EXPECT_NE(
        Text.find("\n[Volume: Pallet]\nAbbreviation = plt\nFactor = 1.2\nUnit = Cubic Metres\n"),
        std::string::npos)
        << Text;
    // A filled US name is written on the line straight after its header.
    EXPECT_NE(Text.find("[Temperature: Gas Mark]\nUS Name = Gas Number\n"), std::string::npos);

    // Reading the written text must report no problems and give back the same definitions in the
    // same order, Truckload's reference to Pallet included.
    const TZarnCustomUnitsText Parsed = ParseCustomUnitsText(Text, Converter);
    EXPECT_TRUE(Parsed.Problems.empty());
    EXPECT_EQ(Defs(Parsed), Units.Definitions());
    // An entry's Section is the header text without its brackets; entry 1 is the second unit
    // added.
    EXPECT_EQ(Parsed.Entries[1].Section, "Volume: Truckload");
}

// Covers the leading bytes before the first comment, "#" and ";" comment lines, CRLF line ends,
// spaces around brackets, colon and "=", keys and measurement names in any case, a factor written
// as an expression, and a last line with no newline.
TEST_F(CustomUnitsText, HandWrittenFormsAreRead) {
    const std::string Text = "\xEF\xBB\xBF# comment\r\n; another\r\n\r\n"
                             "[ length :  Hand Span ]\r\n"
                             "  factor=  9*0.0254 \r\n"
                             "UNIT = Metres\r\n"
                             "[4: Bin: Large]\n" // a name may hold a colon
                             "Factor = 2\nUnit = m3";
    const TZarnCustomUnitsText Parsed = ParseCustomUnitsText(Text, Converter);
    EXPECT_TRUE(Parsed.Problems.empty()) << Parsed.Problems.front();
    ASSERT_EQ(Parsed.Entries.size(), 2u);
    // "length" is read as ectDistance, and the factor expression is kept as written, not
    // evaluated.
    EXPECT_EQ(Parsed.Entries[0].Def,
              (TZarnCustomUnitDef{ectDistance, "Hand Span", "", "", "9*0.0254", "", "Metres"}));
    EXPECT_EQ(Parsed.Entries[0].Line, 4);
    // A measurement may be given as the number 4, read here as ectVolume; the name is everything
    // after the first colon, so "Bin: Large" keeps its own colon.
    EXPECT_EQ(Parsed.Entries[1].Def.Measurement, ectVolume);
    EXPECT_EQ(Parsed.Entries[1].Def.Name, "Bin: Large");
}

// One unreadable input and the exact problem message it must produce.
struct BadText {
    std::string Text;
    std::string Problem;
};

TEST_F(CustomUnitsText, LinesThatCannotBeReadLeaveTheirSectionOutAndAreNamed) {
    const std::string Good = "[Volume: Good]\nFactor = 1\nUnit = Litres\n";
    const BadText Cases[] = {
        {"[Volume Pallet]\nFactor = 1\nUnit = Litres\n",
         "line 1: [Volume Pallet] names no measurement: write [Measurement: Name]; "
         "[Volume Pallet] is left out."},
        {"[Colour: Red]\nFactor = 1\n",
         "line 1: \"Colour\" is no measurement; [Colour: Red] is left out."},
        {"[Flow: Drip]\nFactor = 1\n",
         "line 1: \"Flow\" is no measurement (it fits several); [Flow: Drip] is left out."},
        {"[Volume: A]\nFactr = 1\nUnit = Litres\n",
         "line 2: unknown key \"Factr\"; [Volume: A] is left out."},
        {"[Volume: A]\nFactor = 1\nfactor = 2\nUnit = Litres\n",
         "line 3: factor is given twice; [Volume: A] is left out."},
        {"[Volume: A]\nFactor 1\nUnit = Litres\n",
         "line 2: \"Factor 1\" is no section and no key = value; [Volume: A] is left out."},
        {"Factor = 1\n", "line 1: Factor stands before any section and is left out."},
        {"[Volume: A\nFactor = 1\nUnit = Litres\n",
         "line 1: [Volume: A does not end with \"]\"; its section is left out."},
    };
    for (const BadText& C : Cases) {
        // The good text comes after the bad one, so every expected message gives a line number
        // within C.Text.
        const TZarnCustomUnitsText Parsed = ParseCustomUnitsText(C.Text + Good, Converter);
        ASSERT_EQ(Parsed.Problems.size(), 1u) << C.Text;
        EXPECT_EQ(Parsed.Problems[0], C.Problem);
        ASSERT_EQ(Parsed.Entries.size(), 1u) << C.Text;
        EXPECT_EQ(Parsed.Entries[0].Def.Name, "Good");
    }
}

TEST_F(CustomUnitsText, ProblemsOfTheChecksNameTheirSectionAndLine) {
    const std::string Text = "[Volume: Pallet]\nFactor = 1.2\nUnit = Cubic Metres\n\n"
                             "[Volume: Bad]\nFactor = 0\nUnit = Litres\n";
    const TZarnCustomUnitsText Parsed = ParseCustomUnitsText(Text, Converter);
    TZarnCustomUnits Units;
    const auto Skipped = Units.Load(Converter, Defs(Parsed));
    EXPECT_EQ(
        SkipTexts(Parsed.Entries, Skipped),
        std::vector<std::string>{"line 5: [Volume: Bad] is left out: The factor of Bad is zero."});
    EXPECT_EQ(Units.Count(), 1u);
}

} // namespace
} // namespace zarn
