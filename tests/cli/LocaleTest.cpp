// Number texts follow "." and "," whatever the user's locale, unless --locale asks for it.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using clitest::RunCli;

namespace {

// The suite builds a German locale of its own, and every test skips when that locale cannot be
// built.
class Locale : public ::testing::Test {
protected:
    // A German locale compiled into a private folder, so the test needs no installed locales.
    static void SetUpTestSuite() {
        // One folder for the whole suite, made once before its first test.
        Folder = std::filesystem::temp_directory_path() / "kalvinor-cli-locales";
        std::filesystem::create_directories(Folder);
        const std::string Command =
            "localedef -i de_DE -f UTF-8 '" + Folder.string() + "/de_DE.UTF-8' >/dev/null 2>&1";
        // Counts as available only when localedef exits 0; its output is thrown away.
        Available = std::system(Command.c_str()) == 0;
    }
    // The child's environment for the German locale. RunCli drops inherited LC_, LANG and LOCPATH
    // variables, so these are the only locale settings the child sees.
    static std::vector<std::string> German() {
        return {"LOCPATH=" + Folder.string(), "LC_ALL=de_DE.UTF-8"};
    }
    void SetUp() override {
        if (!Available) GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
    }
    static inline std::filesystem::path Folder;
    static inline bool Available = false;
};

// Without --locale, input and output keep "." as the decimal point and "," for thousands, even in
// de_DE.
TEST_F(Locale, GermanUserStillGetsPointAndCommaByDefault) {
    EXPECT_EQ(RunCli({"convert", "1234.5", "m", "cm", "-d", "2", "--thousands"}, "", German()).Out,
              "123,450.00\n");
    EXPECT_EQ(RunCli({"convert", "1.5", "m", "cm"}, "", German()).Out, "150\n");
    EXPECT_EQ(RunCli({"eval", "2.5*2"}, "", German()).Out, "5\n");
}

// With --locale the separators swap: "1234,5" is read as 1234.5 and written as 123.450,00.
TEST_F(Locale, LocaleOptionReadsAndWritesTheRegionalSeparators) {
    EXPECT_EQ(
        RunCli({"convert", "1234,5", "m", "cm", "-d", "2", "--thousands", "--locale"}, "", German())
            .Out,
        "123.450,00\n");
    EXPECT_EQ(RunCli({"convert", "1,25", "cm", "m", "--locale"}, "", German()).Out, "0,0125\n");
    EXPECT_EQ(RunCli({"eval", "1/4", "--locale"}, "", German()).Out, "0,25\n");
    // JSON numbers keep the point.
    EXPECT_NE(
        RunCli({"eval", "1/4", "--locale", "--json"}, "", German()).Out.find("\"value\":0.25"),
        std::string::npos);
}

} // namespace
