// kalvinor-cli convert --all and search, run as a real process.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using clitest::RunCli;

namespace {

// Splits the text on newlines. A trailing newline adds no empty last line, and a carriage return
// before a newline stays in the line.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Out;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Out.push_back(Line);
    return Out;
}

// Splits on tabs and keeps empty fields, so "a\t\tb" gives three fields and a line with no tab
// gives one. When no tab is found, npos minus Start used as the length takes the rest of the line.
std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> Out;
    std::size_t Start = 0;
    for (;;) {
        const auto Tab = Line.find('\t', Start);
        Out.push_back(Line.substr(Start, Tab - Start));
        if (Tab == std::string::npos) return Out;
        Start = Tab + 1;
    }
}

// Counts matches that may overlap, because each search starts one past the last hit: "aa" in "aaa"
// counts 2.
std::size_t Count(const std::string& Text, const std::string& Part) {
    std::size_t N = 0;
    for (auto P = Text.find(Part); P != std::string::npos; P = Text.find(Part, P + 1))
        ++N;
    return N;
}

TEST(ConvertAll, EveryUnitOfTheMeasurementAsTheSingleConversionGivesIt) {
    // Runs twice, once with default formatting and once with three decimals and thousands
    // separators. Both times each --all row must match what a single conversion under the same
    // options prints.
    for (const std::vector<std::string>& Format :
         {std::vector<std::string>{}, std::vector<std::string>{"-d", "3", "--thousands"}}) {
        std::vector<std::string> Args{"convert", "1", "ft", "--all", "-m", "distance"};
        Args.insert(Args.end(), Format.begin(), Format.end());
        const auto All = RunCli(Args);
        ASSERT_EQ(All.Exit, 0) << All.Err;
        const auto Rows = Lines(All.Out);
        ASSERT_EQ(Rows.size(), 123u); // every unit, the mixed one included

        // The same conversions one by one, by unit index, in one batch.
        std::string Batch;
        for (std::size_t I = 0; I < Rows.size(); ++I)
            Batch += "distance\t1\tft\t#" + std::to_string(I) + "\n";
        std::vector<std::string> BatchArgs{"convert", "--batch"};
        BatchArgs.insert(BatchArgs.end(), Format.begin(), Format.end());
        const auto One = RunCli(BatchArgs, Batch);
        ASSERT_EQ(One.Exit, 0) << One.Err;
        const auto Expected = Lines(One.Out);
        ASSERT_EQ(Expected.size(), Rows.size());
        for (std::size_t I = 0; I < Rows.size(); ++I) {
            const auto F = Fields(Rows[I]);
            ASSERT_EQ(F.size(), 3u) << Rows[I];
            // The third tab field of an --all row is the value text; the first two are the unit's
            // name and abbreviation.
            EXPECT_EQ(F[2], Expected[I]) << Rows[I];
        }
    }
    const auto Plain = Lines(RunCli({"convert", "1", "ft", "--all", "-m", "distance"}).Out);
    // Metres have index 0 and feet index 10, where the source converts to itself as 1. The mixed
    // unit comes last at 122 and shows feet and inches.
    EXPECT_EQ(Plain[0], "Metres\tm\t0.3048");
    EXPECT_EQ(Plain[10], "Feet\tft\t1");
    EXPECT_EQ(Plain[122], "Feet / Inches\tft / in\t1ft 0.0000in");
}

TEST(ConvertAll, MixedTextUsNamesScaleAndTheMeasurementFoundByTheUnit) {
    const auto R = RunCli(
        {"convert", "5' 6\"", "Feet / Inches", "--all", "--us", "-d", "2", "--scale", "1:2"});
    ASSERT_EQ(R.Exit, 0) << R.Err;
    const auto Rows = Lines(R.Out);
    ASSERT_EQ(Rows.size(), 123u);
    // With scale 1:2, 5.5 feet becomes 11 feet, and 11 × 0.3048 = 3.3528 m, shown with two
    // decimals as 3.35.
    EXPECT_EQ(Rows[0], "Meters\tm\t3.35"); // 11 feet
    EXPECT_EQ(Rows[122], "Feet / Inches\tft / in\t11ft 0.00in");
}

TEST(ConvertAll, JsonIsOneArrayWithTheFailingUnitsReasons) {
    const auto R = RunCli({"convert", "0", "lp100k", "--all", "-m", "fuel", "--json"});
    EXPECT_EQ(R.Exit, 1) << R.Err; // a unit failed
    ASSERT_FALSE(R.Out.empty());
    EXPECT_EQ(R.Out.front(), '[');
    EXPECT_EQ(R.Out.substr(R.Out.size() - 2), "]\n");
    // Fuel has 15 units, so the array holds 15 objects, failures included.
    EXPECT_EQ(Count(R.Out, "{\"index\":"), 15u);
    // Zero litres per 100 km converted to kilometres per litre divides by zero, so that unit's
    // object has an error field instead of value and text.
    EXPECT_NE(R.Out.find("{\"index\":0,\"name\":\"Kilometres per Litre\",\"abbreviation\":\"kpl\","
                         "\"error\":\"Division by Zero\"}"),
              std::string::npos)
        << R.Out;
    EXPECT_NE(R.Out.find("{\"index\":2,\"name\":\"Litres per 100 Kilometres\",\"abbreviation\":"
                         "\"lp100k\",\"value\":0,\"text\":\"0\"}"),
              std::string::npos)
        << R.Out;

    // In plain output the failing unit's third field reads "error: " followed by the reason, and
    // the exit is still 1.
    const auto Lines = RunCli({"convert", "0", "lp100k", "--all", "-m", "fuel"});
    EXPECT_EQ(Lines.Exit, 1);
    EXPECT_NE(Lines.Out.find("Kilometres per Litre\tkpl\terror: Division by Zero\n"),
              std::string::npos);
}

TEST(ConvertAll, RefusedCombinationsAndUnitsAreUsageErrors) {
    struct Case {
        std::vector<std::string> Args;
        std::string Message;
    };
    // Each refusal exits 2, prints nothing on stdout and states its reason on stderr. An
    // abbreviation shared by several measurements lists them, and a misspelt unit suggests the
    // closest name.
    const Case Cases[] = {
        {{"convert", "1", "ft", "m", "--all"}, "convert --all needs VALUE FROM"},
        {{"convert", "1", "--all"}, "convert --all needs VALUE FROM"},
        {{"convert", "1", "ft", "--all", "--line"}, "--all and --line exclude each other"},
        {{"convert", "--all", "--batch"}, "--all and --batch exclude each other"},
        {{"convert", "1", "m", "--all"},
         "'m' names units of several measurements; choose one with -m: Distance (Length), Time"},
        {{"convert", "1", "fathomz", "--all"}, "unknown unit 'fathomz'; closest: Fathoms"},
        {{"convert", "1", "kg", "--all", "-m", "distance"}, "unknown unit 'kg' in Distance"},
    };
    for (const Case& C : Cases) {
        const auto R = RunCli(C.Args);
        EXPECT_EQ(R.Exit, 2) << C.Message;
        EXPECT_TRUE(R.Out.empty()) << R.Out;
        EXPECT_NE(R.Err.find(C.Message), std::string::npos) << R.Err;
    }
}

TEST(Search, PrintsRankedMatchesOfEveryMeasurement) {
    const auto R = RunCli({"search", "oz"});
    ASSERT_EQ(R.Exit, 0) << R.Err;
    const auto Rows = Lines(R.Out);
    ASSERT_GT(Rows.size(), 4u);
    // Rows are measurement, unit index, unit name and abbreviation; the index matches the list
    // command, where Meters is 0 in distance.
    EXPECT_EQ(Rows[0], "Mass\t12\tOunces\toz");
    EXPECT_EQ(Rows[1], "Mass\t24\tOunces (Troy)\toz");
    EXPECT_EQ(Rows[2], "Mass\t31\tRoman Ounces\toz");
    // Fluid ounces, a volume, are found by a word of their abbreviation.
    EXPECT_NE(R.Out.find("Volume\t32\tFluid Ounces (US)\tfl oz\n"), std::string::npos);

    // With --us the names are printed in US spelling, yet the query "metres" still finds Meters
    // first.
    const auto Us = RunCli({"search", "metres", "--us"});
    EXPECT_EQ(Lines(Us.Out)[0], "Distance (Length)\t0\tMeters\tm");
}

TEST(Search, JsonNamesTheMeasurementAndHowEachUnitMatched) {
    const auto R = RunCli({"search", "us gallon", "--json"});
    ASSERT_EQ(R.Exit, 0) << R.Err;
    // rfind at position 0 returning 0 means the output starts with this text. The first hit is the
    // US gallon, index 26 of Volume, matched at the start of a word.
    EXPECT_EQ(
        R.Out.rfind("[{\"measurement\":{\"code\":4,\"name\":\"Volume\"},\"index\":26,\"name\":"
                    "\"Gallons (US)\",\"abbreviation\":\"gal\",\"match\":\"word-start\"},",
                    0),
        0u)
        << R.Out;
    EXPECT_EQ(R.Out.substr(R.Out.size() - 2), "]\n");
}

TEST(Search, NothingFoundExitsOneWithTheClosestNamesAndAnEmptyTextIsAUsageError) {
    const auto None = RunCli({"search", "qqqz"});
    EXPECT_EQ(None.Exit, 1);
    EXPECT_TRUE(None.Out.empty());
    // With no match, plain output goes only to stderr with suggestions, while --json still prints
    // an empty array on stdout; both exit 1.
    EXPECT_NE(None.Err.find("no unit matches 'qqqz'; closest: "), std::string::npos) << None.Err;
    const auto NoneJson = RunCli({"search", "qqqz", "--json"});
    EXPECT_EQ(NoneJson.Exit, 1);
    EXPECT_EQ(NoneJson.Out, "[]\n");
    for (const std::vector<std::string>& Args :
         {std::vector<std::string>{"search", " "}, std::vector<std::string>{"search"}}) {
        const auto R = RunCli(Args);
        EXPECT_EQ(R.Exit, 2);
        EXPECT_TRUE(R.Out.empty());
    }
}

} // namespace
