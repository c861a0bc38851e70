// kalvinor-cli convert: units, measurements, options and failures, run as a real process.
#include "RunCli.h"

#include <gtest/gtest.h>

using clitest::RunCli;

namespace {

// One successful run: the arguments after the program name, and the whole expected stdout without
// its final newline.
struct OutputCase {
    std::vector<std::string> Args;
    std::string Out;
};

class ConvertOutput : public ::testing::TestWithParam<OutputCase> {};

// Each case must print exactly its text as one newline-ended line and exit 0; stderr is shown only
// when the output differs.
TEST_P(ConvertOutput, PrintsTheResultAndExitsZero) {
    const auto R = RunCli(GetParam().Args);
    EXPECT_EQ(R.Out, GetParam().Out + "\n") << R.Err;
    EXPECT_EQ(R.Exit, 0);
}

// The expected texts follow ShortestText's rule in OutputTest: 1e12 km is 1e18 mm, past 1e17, so
// it is written with an exponent, while 1000 km is 1000000 m and stays plain. "--" ends the
// options, so the "-5" after it is the value, and "-d 1" makes it "-500.0". A scale a:b multiplies
// by b/a: 1 m is 100 cm, times 50 for 1:50 is 5000, halved for 2:1 is 50. A 3:3 scale is ratio 1
// and is left out of the --line text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertOutput,
    ::testing::Values(
        // Shortest round-trip text by default.
        OutputCase{{"convert", "7", "ft", "m"}, "2.1336"},
        OutputCase{{"convert", "1", "in", "m"}, "0.0254"},
        OutputCase{{"convert", "1", "m", "in"}, "39.37007874015748"},
        OutputCase{{"convert", "1e12", "km", "mm"}, "1e+18"},
        OutputCase{{"convert", "1e13", "km", "mm"}, "1e+19"},
        OutputCase{{"convert", "1000", "km", "m"}, "1000000"},
        OutputCase{{"convert", "1.6002", "mm", "m"}, "0.0016002"},
        OutputCase{{"convert", "1", "nm", "km"}, "1e-12"},
        // The value is an expression; negative numbers are values, not options.
        OutputCase{{"convert", "2*3.5", "ft", "m"}, "2.1336"},
        OutputCase{{"convert", "sqrt(4)+5", "Feet", "Metres"}, "2.1336"},
        OutputCase{{"convert", "-5", "m", "cm"}, "-500"},
        OutputCase{{"convert", "-.5", "m", "cm"}, "-50"},
        OutputCase{{"convert", "-d", "1", "--", "-5", "m", "cm"}, "-500.0"},
        // Names in either English, any case; abbreviations; unit indexes.
        OutputCase{{"convert", "7", "FEET", "meters"}, "2.1336"},
        OutputCase{{"convert", "7", "#10", "#0", "-m", "1"}, "2.1336"},
        OutputCase{{"convert", "1", "celsius", "Kelvin"}, "274.15"},
        // Measurement by code, full name, word and prefix.
        OutputCase{{"convert", "1", "m", "cm", "-m", "1"}, "100"},
        OutputCase{{"convert", "1", "m", "cm", "-m", "Distance (Length)"}, "100"},
        OutputCase{{"convert", "1", "m", "cm", "-m", "length"}, "100"},
        OutputCase{{"convert", "1", "m", "cm", "--measurement", "DIST"}, "100"},
        OutputCase{{"convert", "1", "kg/s", "kg/h", "-m", "flow (mass)"}, "3600"},
        // "m" is metres and months: the measurement decides.
        OutputCase{{"convert", "1", "m", "d", "-m", "time"}, "29.530590277777776"},
        // A name wins over an abbreviation: "mph" names unit 24 and abbreviates 23 and 24.
        OutputCase{{"convert", "1", "mph", "#24", "-m", "velocity", "--line", "--abbrev"},
                   "1 mph = 1 mph"},
        OutputCase{{"convert", "1", "mph", "m/s", "-m", "velocity", "--line"},
                   "1 MPH = 0.44704 Metres per Second"},
        // Abbreviations: exact case first, then any case.
        OutputCase{{"convert", "1", "Ms", "s", "-m", "time"}, "1000000"},
        OutputCase{{"convert", "1", "ms", "s", "-m", "time"}, "0.001"},
        // Log line, abbreviations, US names, scale.
        OutputCase{{"convert", "7", "ft", "m", "-d", "4", "--line"}, "7.0000 Feet = 2.1336 Metres"},
        OutputCase{{"convert", "7", "ft", "m", "--line", "--abbrev"}, "7 ft = 2.1336 m"},
        OutputCase{{"convert", "7", "ft", "m", "--line", "--us"}, "7 Feet = 2.1336 Meters"},
        OutputCase{{"convert", "2", "L", "mL", "--line", "--us", "-m", "volume"},
                   "2 Liters = 2000 Milliliters"},
        OutputCase{{"convert", "1", "m", "cm", "--scale", "1:50"}, "5000"},
        OutputCase{{"convert", "1", "m", "cm", "--scale", "2:1"}, "50"},
        OutputCase{{"convert", "1", "m", "cm", "--scale", "1:50", "--line"},
                   "1 Metres = 5000 Centimetres (Scale 1:50)"},
        OutputCase{{"convert", "1", "m", "cm", "--scale", "3:3", "--line"},
                   "1 Metres = 100 Centimetres"},
        // Mixed units: read by the unit's reader, written by its writer.
        OutputCase{{"convert", "5' 6\"", "Feet / Inches", "m"}, "1.6764"},
        OutputCase{{"convert", "5 feet 6 inches", "ft / in", "in"}, "66"},
        // A leading minus is the sign of the whole value.
        OutputCase{{"convert", "-5' 6\"", "ft / in", "ft"}, "-5.5"},
        OutputCase{{"convert", "1.6764", "m", "Feet / Inches"}, "5ft 6.0000in"},
        OutputCase{{"convert", "2h 30min", "#63", "min", "-m", "time"}, "150"},
        OutputCase{{"convert", "1 days 36 hrs", "d / h / min / s", "h"}, "60"},
        OutputCase{{"convert", "150", "min", "Hours / Minutes", "-d", "2", "--line"},
                   "150.00 Minutes = 2h 30.00min Hours / Minutes"},
        OutputCase{{"convert", "30.5", "Degrees", "Degrees / Minutes", "-m", "angle", "--line",
                    "--abbrev", "-d", "1"},
                   "30.5 \u00b0 = 30\u00b0 30.0'' \u00b0 / ''"},
        OutputCase{{"convert", "1", "kg", "lb / oz", "-d", "1", "--leading-zeroes"}, "2lb 03.3oz"},
        OutputCase{{"convert", "1", "kg", "st / lb / oz", "-d", "2", "--trim"}, "0st 2lb 3.27oz"},
        // Float settings of the formatter.
        OutputCase{{"convert", "1.5", "m", "cm", "-d", "2"}, "150.00"},
        OutputCase{{"convert", "1.5", "m", "cm", "-d", "0"}, "150"},
        OutputCase{{"convert", "1234.5", "m", "cm", "-d", "2", "--thousands"}, "123,450.00"},
        OutputCase{{"convert", "12345.67", "m", "cm", "-d", "1", "--lakh"}, "12,34,567.0"},
        OutputCase{{"convert", "1.5", "m", "cm", "-d", "4", "--trim"}, "150"},
        OutputCase{{"convert", "-5", "m", "cm", "-d", "1", "--brackets"}, "(500.0)"},
        OutputCase{{"convert", "12345", "m", "cm", "-d", "3", "--sci-max", "1000"}, "1.235E+6"},
        OutputCase{{"convert", "0.00001", "m", "cm", "-d", "2", "--sci-min", "0.01"}, "1.00E-3"},
        // Without a scientific range, small values are fixed text.
        OutputCase{{"convert", "0.00001", "m", "cm", "-d", "2"}, "0.00"}));

// The scale 1:2 doubles the result: 7 ft is 2.1336 m, times 2 is 4.2672. The "value" fields keep
// full precision while the "text" fields use the two decimals of -d 2. The whole JSON line is
// compared exactly, so the key order matters.
TEST(Convert, JsonHoldsMeasurementUnitsInputAndResult) {
    const auto R = RunCli({"convert", "7", "ft", "m", "--json", "-d", "2", "--scale", "1:2"});
    EXPECT_EQ(R.Exit, 0);
    EXPECT_EQ(R.Out, "{\"measurement\":{\"code\":1,\"name\":\"Distance (Length)\"},"
                     "\"from\":{\"index\":10,\"name\":\"Feet\",\"abbreviation\":\"ft\"},"
                     "\"to\":{\"index\":0,\"name\":\"Metres\",\"abbreviation\":\"m\"},"
                     "\"input\":{\"value\":7,\"text\":\"7.00\"},\"scale\":[1,2],"
                     "\"result\":{\"value\":4.2672,\"text\":\"4.27\"}}\n");
}

// "ft" abbreviates units #10, #42 and #48; the lowest index wins. Although "ft" is read twice, as
// the from and the to unit, stderr must hold exactly one note.
TEST(Convert, SharedAbbreviationTakesTheLowestIndexAndNotesTheOthersOnce) {
    const auto R = RunCli({"convert", "1", "ft", "ft", "--line"});
    EXPECT_EQ(R.Exit, 0);
    EXPECT_EQ(R.Out, "1 Feet = 1 Feet\n");
    EXPECT_EQ(R.Err, "note: 'ft' is taken as Feet (#10); it also names Feet (US Survey) (#42), "
                     "Roman Feet (#48)\n");
}

// "MS" matches no abbreviation in its exact case, so any case is tried and both "ms" and "Ms"
// match. The result 0.001 shows that Milliseconds (#1), the lower index, is taken, and the note
// names both units.
TEST(Convert, AnyCaseAbbreviationSharedByTwoUnitsIsNoted) {
    const auto R = RunCli({"convert", "1", "MS", "s", "-m", "time"});
    EXPECT_EQ(R.Out, "0.001\n");
    EXPECT_NE(R.Err.find("Milliseconds (#1)"), std::string::npos) << R.Err;
    EXPECT_NE(R.Err.find("Megaseconds (#7)"), std::string::npos) << R.Err;
}

// One failing run: its arguments, the exit code it must end with, and the substrings its single
// stderr line must contain.
struct ErrorCase {
    std::vector<std::string> Args;
    int Exit;
    std::vector<std::string> InMessage; // pieces the one stderr line must hold
};

class ConvertError : public ::testing::TestWithParam<ErrorCase> {};

// A failure must leave stdout empty and write exactly one line to stderr.
TEST_P(ConvertError, ExitsWithOneMessageOnStderr) {
    const auto R = RunCli(GetParam().Args);
    EXPECT_EQ(R.Exit, GetParam().Exit) << R.Err;
    EXPECT_EQ(R.Out, "");
    // This must stop the test on empty stderr: size() - 1 would then wrap to npos, which equals
    // what find returns, and the one-line check would pass.
    ASSERT_FALSE(R.Err.empty());
    // The first newline has to be the last character, so there is exactly one line and it ends
    // with a newline.
    EXPECT_EQ(R.Err.find('\n'), R.Err.size() - 1) << "one line: " << R.Err;
    for (const auto& Piece : GetParam().InMessage)
        EXPECT_NE(R.Err.find(Piece), std::string::npos) << Piece << " not in " << R.Err;
}

// Exit 1 is for evaluation and conversion failures, exit 2 for usage errors. Measurement codes run
// from 0 to 39, so 40 and -1 are both refused. The last two cases, an unknown command and no
// arguments at all, check only the exit code and the one-line shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertError,
    ::testing::Values(
        // Conversion and evaluation failures: exit 1 with the engine's message.
        ErrorCase{{"convert", "1/0", "Feet", "Metres"}, 1, {"Division by Zero"}},
        ErrorCase{{"convert", "1e99999", "Feet", "Metres"}, 1, {"Floating point overflow"}},
        // Mixed text with no number in it is no value (the readers would take it as 0).
        ErrorCase{{"convert", "abc", "Feet / Inches", "m"}, 1, {"no number in 'abc'"}},
        ErrorCase{{"convert", "h min", "d / h / min / s", "h"}, 1, {"no number in 'h min'"}},
        // A part that is there but is no number is not read as 0.
        ErrorCase{{"convert", "1e309' 6\"", "Feet / Inches", "m"},
                  1,
                  {"cannot read '1e309' in '1e309' 6\"'"}},
        ErrorCase{{"convert", "5x 6y", "Feet / Inches", "m"}, 1, {"cannot read '5x' in '5x 6y'"}},
        ErrorCase{{"convert", "5 foot 6 inch", "ft / in", "m"}, 1, {"cannot read '5 foot'"}},
        ErrorCase{{"convert", "1.7e308' 1.7e308\"", "ft / in", "m"}, 1, {"out of range"}},
        ErrorCase{{"convert", "foo(3)", "Feet", "Metres"}, 1, {"Unknown Function - foo"}},
        ErrorCase{{"convert", "sqrt(-1)", "Feet", "Metres"}, 1, {"Square Root of Negative"}},
        ErrorCase{{"convert", "0", "kpl", "lp100k", "-m", "11"}, 1, {"Division by Zero"}},
        // Usage errors: exit 2.
        ErrorCase{{"convert", "5", "fet", "m"}, 2, {"unknown unit 'fet'", "Feet"}},
        ErrorCase{{"convert", "5", "ft", "metrez", "-m", "1"},
                  2,
                  {"unknown unit 'metrez' in Distance (Length)", "Metres"}},
        ErrorCase{{"convert", "5", "ft", "m", "-m", "distanse"},
                  2,
                  {"unknown measurement 'distanse'", "Distance (Length)"}},
        ErrorCase{{"convert", "5", "ft", "m", "-m", "flow"},
                  2,
                  {"ambiguous", "Flow (Liquid)", "Flow (Mass)"}},
        ErrorCase{{"convert", "5", "ft", "m", "-m", "40"}, 2, {"outside 0-39"}},
        ErrorCase{{"convert", "5", "ft", "m", "-m", "-1"}, 2, {"outside 0-39"}},
        ErrorCase{{"convert", "1", "rad", "mrad"}, 2, {"Radiation Absorption", "Angle"}},
        ErrorCase{{"convert", "1", "kg", "m"}, 2, {"no measurement has both"}},
        ErrorCase{{"convert", "1", "#123", "m", "-m", "1"}, 2, {"unknown unit '#123'"}},
        ErrorCase{{"convert", "1", "#-1", "m", "-m", "1"}, 2, {"unknown unit '#-1'"}},
        ErrorCase{{"convert", "1", "m"}, 2, {"VALUE FROM TO"}},
        ErrorCase{{"convert", "", "m", "cm"}, 2, {"empty"}},
        ErrorCase{{"convert", "1", "m", "cm", "-d", "16"}, 2, {"16"}},
        ErrorCase{{"convert", "1", "m", "cm", "--frobnicate"}, 2, {"--frobnicate"}},
        ErrorCase{{"convert", "1", "m", "cm", "--scale", "0:1"}, 2, {"--scale"}},
        ErrorCase{{"convert", "1", "m", "cm", "--scale", "2"}, 2, {"--scale"}},
        ErrorCase{{"convert", "1", "m", "cm", "--sci-min", "x"}, 2, {"--sci-min"}},
        ErrorCase{{"convert", "1", "m", "cm", "--line", "--json"}, 2, {"--line"}},
        ErrorCase{{"frobnicate"}, 2, {}}, ErrorCase{{}, 2, {}}));

// The closest-name list must hold ten names, counted as nine commas after "closest: ".
TEST(Convert, UnknownUnitListsAtMostTenClosestNames) {
    const auto R = RunCli({"convert", "1", "xyzzy", "m", "-m", "1"});
    ASSERT_EQ(R.Exit, 2);
    // 9 is the length of "closest: ", so the substring starts at the first name.
    const auto Closest = R.Err.substr(R.Err.find("closest: ") + 9);
    EXPECT_EQ(std::count(Closest.begin(), Closest.end(), ','), 9) << R.Err;
}

// Asking for help is not an error, so the text goes to stdout and the run exits 0.
TEST(Convert, HelpGoesToStdoutWithExitZero) {
    const auto R = RunCli({"convert", "--help"});
    EXPECT_EQ(R.Exit, 0);
    EXPECT_NE(R.Out.find("--decimals"), std::string::npos);
}

} // namespace
