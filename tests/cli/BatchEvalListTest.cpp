// kalvinor-cli convert --batch, eval (single and batch) and list, run as a real process.
#include "RunCli.h"

#include <gtest/gtest.h>

using clitest::RunCli;

namespace {

TEST(ConvertBatch, OneLinePerInputLineInOrderWithFailuresInPlace) {
    // Each line holds measurement, value expression, from unit and to unit. The measurement may be
    // a name, a number or empty, and when empty it is found from the units.
    const std::string Input = "distance\t7\tft\tm\n"
                              "\t1\tkg\tg\n" // measurement from the units
                              "1\t1/0\tFeet\tMetres\n"
                              "2\t2*3.5\tkg\tg\r\n" // CRLF line
                              "time\tfoo(1)\th\tmin\n"
                              "27\t90\tmin\th\n";
    const auto R = RunCli({"convert", "--batch"}, Input);
    // The results are 7 ft = 2.1336 m, 2*3.5 kg = 7000 g and 90 min = 1.5 h. A failed line prints
    // "error: " and its reason in its own place, so output lines stay aligned with input lines,
    // and the CRLF line converts like the others.
    EXPECT_EQ(R.Out, "2.1336\n1000\nerror: Division by Zero\n7000\n"
                     "error: Unknown Function - foo\n1.5\n");
    // One calculation failure makes the exit 1 even though the other lines succeeded.
    EXPECT_EQ(R.Exit, 1);
}

TEST(ConvertBatch, MalformedLinesAndUnknownUnitsAreUsageErrorsButTheRunGoesOn) {
    // Lines with three fields, none and five fields are all malformed; the unknown unit and the
    // unknown measurement each get their own message.
    const std::string Input = "distance\t7\tft\n" // three fields
                              "\n"                // empty
                              "distance\t7\tft\tm\textra\n"
                              "distance\t1\tfurlongz\tm\n"
                              "nowhere\t1\tm\tcm\n"
                              "distance\t1\tm\tcm\n";
    const auto R = RunCli({"convert", "--batch"}, Input);
    std::istringstream Lines(R.Out);
    std::vector<std::string> Out;
    for (std::string Line; std::getline(Lines, Line);)
        Out.push_back(Line);
    ASSERT_EQ(Out.size(), 6u) << R.Out;
    for (int I = 0; I < 3; ++I)
        EXPECT_EQ(Out[static_cast<std::size_t>(I)].rfind("error: malformed line", 0), 0u) << Out[I];
    EXPECT_EQ(Out[3].rfind("error: unknown unit 'furlongz'", 0), 0u) << Out[3];
    EXPECT_EQ(Out[4].rfind("error: unknown measurement 'nowhere'", 0), 0u) << Out[4];
    EXPECT_EQ(Out[5], "100");
    // The exit is 2 for the usage errors, and the last valid line still prints 100.
    EXPECT_EQ(R.Exit, 2);
}

TEST(ConvertBatch, OptionsApplyToEveryLineAndSharedAbbreviationIsNotedOnce) {
    const std::string Input = "\t1\tft\tm\n\t2\tft\tm\n\t3\tft\tm\n";
    const auto R =
        RunCli({"convert", "--batch", "-d", "2", "--line", "--abbrev", "--scale", "1:2"}, Input);
    // 1 ft is 0.3048 m and scale 1:2 doubles it to 0.6096, shown as 0.61. Likewise 2 ft gives 1.22
    // and 3 ft gives 1.83.
    EXPECT_EQ(R.Out, "1.00 ft = 0.61 m (Scale 1:2)\n2.00 ft = 1.22 m (Scale 1:2)\n"
                     "3.00 ft = 1.83 m (Scale 1:2)\n");
    EXPECT_EQ(R.Exit, 0);
    // "m" names units of more than one measurement, and stderr carries exactly one line for the
    // whole batch rather than one per input line.
    EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1) << R.Err;
}

TEST(ConvertBatch, MeasurementOptionServesEmptyFirstColumns) {
    // -m time fills the empty first column, so the first line reads m as a time unit. The second
    // line names distance itself, where 1 m is 100 cm.
    const auto R = RunCli({"convert", "--batch", "-m", "time"}, "\t1\tm\td\ndistance\t1\tm\tcm\n");
    EXPECT_EQ(R.Out, "29.530590277777776\n100\n");
}

TEST(ConvertBatch, JsonGivesOneObjectPerLine) {
    const auto R = RunCli({"convert", "--batch", "--json"}, "1\t1\tm\tcm\n1\t1/0\tm\tcm\n");
    // The first line is a JSON object, while the failed second line is printed as plain error
    // text; the failure sets exit 1.
    EXPECT_EQ(R.Out.substr(0, R.Out.find('\n')).back(), '}');
    EXPECT_NE(R.Out.find("\"result\":{\"value\":100,\"text\":\"100\"}"), std::string::npos);
    EXPECT_NE(R.Out.find("\nerror: Division by Zero\n"), std::string::npos);
    EXPECT_EQ(R.Exit, 1);
}

TEST(ConvertBatch, EmptyInputPrintsNothing) {
    const auto R = RunCli({"convert", "--batch"}, "");
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Exit, 0);
}

TEST(ConvertBatch, PositionalsAreRefused) {
    // --batch reads its lines from stdin, so positional arguments are refused with exit 2.
    EXPECT_EQ(RunCli({"convert", "--batch", "1", "m", "cm"}).Exit, 2);
}

struct EvalCase {
    std::vector<std::string> Args;
    std::string Out;
};

// Each EvalCase becomes its own test, holding the arguments and the expected stdout without its
// newline.
class EvalOutput : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvalOutput, PrintsTheResult) {
    const auto R = RunCli(GetParam().Args);
    EXPECT_EQ(R.Out, GetParam().Out + "\n") << R.Err;
    EXPECT_EQ(R.Exit, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EvalOutput,
    ::testing::Values(
        EvalCase{{"eval", "2*3.5"}, "7"}, EvalCase{{"eval", "1e3"}, "1000"},
        EvalCase{{"eval", "sqrt(2)"}, "1.4142135623730951"}, EvalCase{{"eval", "1+2*3"}, "7"},
        EvalCase{{"eval", "1+2*3", "--no-precedence"}, "9"}, EvalCase{{"eval", "sin(pi/2)"}, "1"},
        EvalCase{{"eval", "sin(90)", "--degrees"}, "1"},
        EvalCase{{"eval", "4 sqrt", "--postfix-functions"}, "2"}, EvalCase{{"eval", "-2*3"}, "-6"},
        EvalCase{{"eval", "--", "-(1+2)"}, "-3"}, EvalCase{{"eval", "2/3", "-d", "3"}, "0.667"},
        EvalCase{{"eval", "1234567.5", "-d", "1", "--thousands"}, "1,234,567.5"},
        EvalCase{{"eval", "0-5", "-d", "0", "--brackets"}, "(5)"}));

TEST(Eval, FailuresExitOneWithTheCalculatorsMessage) {
    for (const auto& [Expression, Message] : std::vector<std::pair<std::string, std::string>>{
             {"1/0", "Division by Zero"},
             {"foo(2)", "Unknown Function - foo"},
             {"sqrt(0-1)", "Square Root of Negative"},
             // Numbers out of range are failures, never 0 or their last digits.
             {"1e4933", "Floating point overflow"},
             {"1e99999", "Floating point overflow"},
             {"1e999999", "Floating point overflow"},
             {std::string(5000, '1'), "Floating point overflow"},
             {"1e400", "Floating point overflow"}}) {
        const auto R = RunCli({"eval", Expression});
        EXPECT_EQ(R.Exit, 1) << Expression;
        EXPECT_EQ(R.Out, "");
        // stderr is exactly one line: the tool's name prefix followed by the calculator's message.
        // A 5000-digit run of ones also counts as overflow.
        EXPECT_EQ(R.Err, "kalvinor-cli: " + Message + "\n");
    }
}

TEST(Eval, UsageErrors) {
    // A missing or blank expression, an expression together with --batch, and a convert-only
    // option all exit 2.
    EXPECT_EQ(RunCli({"eval"}).Exit, 2);
    EXPECT_EQ(RunCli({"eval", " "}).Exit, 2);
    EXPECT_EQ(RunCli({"eval", "1", "--batch"}).Exit, 2);
    EXPECT_EQ(RunCli({"eval", "1", "--us"}).Exit, 2); // convert's option only
}

TEST(Eval, JsonHoldsInputAndResult) {
    const auto R = RunCli({"eval", "1/4", "--json"});
    // The JSON echoes the input text and gives the result both as a number and as its printed
    // text.
    EXPECT_EQ(R.Out,
              "{\"input\":{\"text\":\"1/4\"},\"result\":{\"value\":0.25,\"text\":\"0.25\"}}\n");
}

TEST(EvalBatch, OneResultPerLineWithFailuresInPlace) {
    // The CRLF line still evaluates to 1024. Failures keep their place and set exit 1.
    const auto R = RunCli({"eval", "--batch"}, "1+1\n1/0\n2^10\r\nbar(1)\n");
    EXPECT_EQ(R.Out, "2\nerror: Division by Zero\n1024\nerror: Unknown Function - bar\n");
    EXPECT_EQ(R.Exit, 1);
}

TEST(EvalBatch, EachLineStartsAfresh) {
    // A failure or an open bracket on one line must not leak into the next.
    const auto R = RunCli({"eval", "--batch", "--degrees"}, "1/0\n(1+2\n5\nsin(30)\n");
    // The unclosed "(1+2" still gives 3, and --degrees holds on every line, so sin(30) is 0.5.
    EXPECT_EQ(R.Out, "error: Division by Zero\n3\n5\n0.5\n");
}

TEST(EvalBatch, AllGoodExitsZeroAndEmptyLineIsAUsageError) {
    EXPECT_EQ(RunCli({"eval", "--batch"}, "1\n2\n").Exit, 0);
    const auto R = RunCli({"eval", "--batch"}, "1\n\n2\n");
    // An empty line is a usage error printed in its place; the run goes on to the next line and
    // the exit becomes 2.
    EXPECT_EQ(R.Out, "1\nerror: the expression is empty\n2\n");
    EXPECT_EQ(R.Exit, 2);
}

TEST(List, MeasurementsByCode) {
    const auto R = RunCli({"list"});
    EXPECT_EQ(R.Exit, 0);
    // Forty measurements with codes 0 to 39, one per line.
    EXPECT_EQ(std::count(R.Out.begin(), R.Out.end(), '\n'), 40);
    EXPECT_EQ(R.Out.rfind("0\tTemperature\n1\tDistance (Length)\n", 0), 0u);
    EXPECT_NE(R.Out.find("\n39\tSpecific Energy\n"), std::string::npos);
}

TEST(List, UnitsInIndexOrderMixedLast) {
    const auto R = RunCli({"list", "distance"});
    EXPECT_EQ(R.Exit, 0);
    // Distance has 123 units with indices 0 to 122.
    EXPECT_EQ(std::count(R.Out.begin(), R.Out.end(), '\n'), 123);
    EXPECT_EQ(R.Out.rfind("0\tMetres\tm\n", 0), 0u);
    EXPECT_NE(R.Out.find("\n10\tFeet\tft\n"), std::string::npos);
    EXPECT_NE(R.Out.find("\n122\tFeet / Inches\tft / in\n"), std::string::npos);
    const std::string Last = "\n122\tFeet / Inches\tft / in\n";
    // The mixed unit must be the final line, not just present.
    EXPECT_EQ(R.Out.substr(R.Out.size() - Last.size()), Last);
}

TEST(List, UsNames) {
    // A measurement can be named by its code, and 1 is distance.
    EXPECT_EQ(RunCli({"list", "1", "--us"}).Out.rfind("0\tMeters\tm\n1\tDecimeters\tdm\n", 0), 0u);
}

TEST(List, Json) {
    const auto Units = RunCli({"list", "temperature", "--json"});
    EXPECT_EQ(Units.Out.rfind("[{\"index\":0,\"name\":\"Kelvin\",\"abbreviation\":\"K\"},", 0), 0u)
        << Units.Out;
    EXPECT_EQ(Units.Out.substr(Units.Out.size() - 3), "}]\n");
    const auto All = RunCli({"list", "--json"});
    // Without a measurement, each of the 40 measurements is one object with code and name, so
    // there are 40 opening braces.
    EXPECT_EQ(std::count(All.Out.begin(), All.Out.end(), '{'), 40);
    EXPECT_NE(All.Out.find("{\"code\":1,\"name\":\"Distance (Length)\"}"), std::string::npos);
}

TEST(List, UnknownMeasurementIsAUsageError) {
    const auto R = RunCli({"list", "lenght"});
    EXPECT_EQ(R.Exit, 2);
    // A misspelt measurement exits 2 and stderr names the closest one.
    EXPECT_NE(R.Err.find("Distance (Length)"), std::string::npos) << R.Err;
}

} // namespace
