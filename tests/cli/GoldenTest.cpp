// Golden files: tests/golden/*.txt hold commands for kalvinor-cli and what they must print.
//   $ ARGS          a command line (shell-like quoting)
//   < LINE          a line of its stdin
//   [exit N]        its exit code (0 when absent)
//   anything else   the next line of its stdout
// Lines starting with "#" and blank lines between commands are ignored.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct GoldenCase {
    std::string File;
    int Line = 0;
    std::string Command;
    std::string Input;
    std::string Out;
    int Exit = 0;
};

std::vector<GoldenCase> ReadGolden(const std::filesystem::path& Path) {
    std::vector<GoldenCase> Cases;
    std::ifstream In(Path);
    std::string Line;
    int Number = 0;
    while (std::getline(In, Line)) {
        ++Number;
        if (Line.rfind("$ ", 0) == 0) {
            Cases.push_back({Path.filename().string(), Number, Line.substr(2), "", "", 0});
        } else if (Cases.empty() || Line.empty() || Line[0] == '#') {
            continue;
        } else if (Line.rfind("< ", 0) == 0) {
            Cases.back().Input += Line.substr(2) + "\n";
        } else if (Line.rfind("[exit ", 0) == 0) {
            Cases.back().Exit = std::stoi(Line.substr(6));
        } else {
            Cases.back().Out += Line + "\n";
        }
    }
    return Cases;
}

TEST(Golden, EveryFileMatches) {
    const std::filesystem::path Folder = std::filesystem::path(KALVINOR_TEST_DATA) / "golden";
    std::size_t Files = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
        if (Entry.path().extension() != ".txt") continue;
        ++Files;
        const auto Cases = ReadGolden(Entry.path());
        EXPECT_FALSE(Cases.empty()) << Entry.path();
        for (const auto& C : Cases) {
            const auto R = clitest::RunCli(clitest::SplitCommandLine(C.Command), C.Input);
            EXPECT_EQ(R.Out, C.Out) << C.File << ":" << C.Line << " $ " << C.Command << "\n"
                                    << R.Err;
            EXPECT_EQ(R.Exit, C.Exit) << C.File << ":" << C.Line << " $ " << C.Command << "\n"
                                      << R.Err;
        }
    }
    EXPECT_GE(Files, 2u);
}

TEST(Golden, CommandLinesSplitLikeAShell) {
    using clitest::SplitCommandLine;
    EXPECT_EQ(SplitCommandLine("convert  7 'Feet (US Survey)' \"m\""),
              (std::vector<std::string>{"convert", "7", "Feet (US Survey)", "m"}));
    EXPECT_EQ(SplitCommandLine(R"(convert "5' 6\"" x '' )"),
              (std::vector<std::string>{"convert", "5' 6\"", "x", ""}));
}

} // namespace
