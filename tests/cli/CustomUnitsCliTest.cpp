// kalvinor-cli with the user's own units: from the file beside the settings file, and from a
// file given with --units-file.
#include "RunCli.h"
#include "settings/CustomUnitsFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using clitest::RunCli;
namespace fs = std::filesystem;

namespace {

// The example units file is found one level above the test data folder, in examples.
const std::string Example = std::string(KALVINOR_TEST_DATA) + "/../examples/custom-units.ini";

// A configuration folder of its own, with a units file where the program looks for it.
class DefaultUnitsFile : public ::testing::Test {
protected:
    // Each test process gets its own folder named after its pid, so parallel runs do not share a
    // units file.
    void SetUp() override {
        Config = fs::temp_directory_path() / ("kalvinor-cli-units-" + std::to_string(::getpid()));
        // Clears anything left by an earlier run with the same pid, so the folder starts empty.
        fs::remove_all(Config);
        // The file's name holds the user's name: ask the library where it goes for this folder.
        const char* Old = std::getenv("XDG_CONFIG_HOME");
        // The old value is copied because setenv may invalidate the pointer returned by getenv.
        const std::string Saved = Old ? Old : "";
        ::setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
        // The file name is computed while XDG_CONFIG_HOME points at Config, and then the test
        // process's own environment is put back. Only the child sees the folder, through Run.
        File = zarn::CustomUnitsFileName(zarn::SettingsLocation(true));
        if (Old)
            ::setenv("XDG_CONFIG_HOME", Saved.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override { fs::remove_all(Config); }
    // Naming XDG_CONFIG_HOME here stops RunCli from putting its nonexistent default folder in its
    // place.
    clitest::CliResult Run(const std::vector<std::string>& Args) {
        return RunCli(Args, "", {"XDG_CONFIG_HOME=" + Config.string()});
    }

    // The folder removed in TearDown, with everything in it.
    fs::path Config;
    // The full path where the program looks for the user's units file under Config.
    std::string File;
};

// 3 Pallet giving 3.6 m3 means a factor of 1.2. The last run goes the other way and finds the unit
// by its abbreviation "plt".
TEST_F(DefaultUnitsFile, ConvertsWithTheUnitsOfTheFileBesideTheSettings) {
    fs::copy_file(Example, File);
    auto R = Run({"convert", "3", "Pallet", "m3"});
    EXPECT_EQ(R.Out, "3.6\n") << R.Err;
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Exit, 0);
    R = Run({"convert", "1", "Truckload", "ft3", "--line"});
    EXPECT_EQ(R.Out, "1 Truckload = 1101.817601710444 Cubic Feet\n") << R.Err;
    R = Run({"convert", "3.6", "Cubic Metres", "plt"});
    EXPECT_EQ(R.Out, "3\n") << R.Err;
}

// Custom units follow the last built-in volume, 102, as 103 and 104. They are marked "custom" in
// the text columns and by "custom":true in JSON, and built-in entries have no such key.
TEST_F(DefaultUnitsFile, ListShowsThemAfterTheBuiltInUnitsMarked) {
    fs::copy_file(Example, File);
    auto R = Run({"list", "volume"});
    EXPECT_NE(R.Out.find(
                  "102\tNeptune Volumes\t\n103\tPallet\tplt\tcustom\n104\tTruckload\ttl\tcustom\n"),
              std::string::npos)
        << R.Out;
    R = Run({"list", "volume", "--json"});
    EXPECT_NE(
        R.Out.find(
            "{\"index\":102,\"name\":\"Neptune Volumes\",\"abbreviation\":\"\"},"
            "{\"index\":103,\"name\":\"Pallet\",\"abbreviation\":\"plt\",\"custom\":true},"
            "{\"index\":104,\"name\":\"Truckload\",\"abbreviation\":\"tl\",\"custom\":true}]"),
        std::string::npos)
        << R.Out;
    R = Run({"convert", "1", "plt", "m3", "--json"});
    EXPECT_NE(R.Out.find("\"from\":{\"index\":103,\"name\":\"Pallet\",\"abbreviation\":\"plt\","
                         "\"custom\":true}"),
              std::string::npos)
        << R.Out;
}

TEST_F(DefaultUnitsFile, ABadEntryIsWarnedOfAndTheGoodOnesWork) {
    fs::create_directories(fs::path(File).parent_path());
    std::ofstream(File) << "[Volume: Pallet]\nFactor = 1.2\nUnit = Cubic Metres\n\n"
                           "[Volume: Bad]\nFactor = -1\nUnit = Litres\n";
    const auto R = Run({"convert", "3", "Pallet", "m3"});
    EXPECT_EQ(R.Out, "3.6\n");
    EXPECT_EQ(R.Exit, 0);
    EXPECT_EQ(R.Err, "kalvinor-cli: warning: " + File +
                         ": line 5: [Volume: Bad] is left out: The factor \"-1\" of Bad is "
                         "negative.\n");
}

// Without the file the name is an unknown unit, which is a usage error with exit 2.
TEST_F(DefaultUnitsFile, WithoutTheFileThereAreNoCustomUnits) {
    const auto R = Run({"convert", "3", "Pallet", "m3"});
    EXPECT_EQ(R.Exit, 2);
    EXPECT_NE(R.Err.find("unknown unit 'Pallet'"), std::string::npos) << R.Err;
}

// The option is taken whether it comes before or after the command, and convert, list, search and
// --all all read the file.
TEST(UnitsFileOption, ReadsTheGivenFileBeforeOrAfterTheCommand) {
    auto R = RunCli({"--units-file", Example, "convert", "3", "Pallet", "Cubic Metres"});
    EXPECT_EQ(R.Out, "3.6\n") << R.Err;
    EXPECT_EQ(R.Err, "");
    EXPECT_EQ(R.Exit, 0);
    R = RunCli({"convert", "3", "Gas Mark", "Celsius", "--units-file", Example});
    EXPECT_EQ(R.Out, "163\n") << R.Err;
    R = RunCli({"list", "temperature", "--units-file", Example});
    EXPECT_NE(R.Out.find("8\tGas Mark\tGM\tcustom\n"), std::string::npos) << R.Out;
    // The search reads the file too, and its JSON marks the unit as --all's and list's do.
    R = RunCli({"search", "pallet", "--json", "--units-file", Example});
    EXPECT_EQ(R.Exit, 0) << R.Err;
    EXPECT_NE(R.Out.find("\"name\":\"Pallet\",\"abbreviation\":\"plt\",\"custom\":true,"
                         "\"match\":\"exact\""),
              std::string::npos)
        << R.Out;
    R = RunCli({"convert", "1", "Pallet", "--all", "--json", "--units-file", Example});
    EXPECT_NE(R.Out.find("\"name\":\"Pallet\",\"abbreviation\":\"plt\",\"custom\":true,"),
              std::string::npos)
        << R.Out;
}

// A missing units file is an input failure with exit 3, the same code IoTest expects for
// unreadable input, and nothing is printed to stdout.
TEST(UnitsFileOption, AFileThatIsNotThereIsAnInputFailure) {
    const auto R = RunCli({"--units-file", "/nonexistent/units.ini", "convert", "1", "m", "ft"});
    EXPECT_EQ(R.Exit, 3);
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err, "kalvinor-cli: cannot read the units file /nonexistent/units.ini: it does "
                     "not exist\n");
}

} // namespace
