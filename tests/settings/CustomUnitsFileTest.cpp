// The custom-units file beside the settings file: saved and read at the next start, a
// hand-edited file with bad entries, a file that cannot be read, the example of the README,
// and the calculator that reads factors.
#include "settings/CustomUnitsFile.h"
#include "TestFolder.h"
#include "conversion/UnitConversion.h"
#include "platform/FormatRecord.h"
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zarn;
namespace fs = std::filesystem;

namespace {

using enum TZarnMeasurement;

// The built-in cubic-metre unit, the target of the volume conversions below.
constexpr int CubicMetres = static_cast<int>(TZarnVolume::evtCubicMetres);

// Each test gets its own temporary folder and a units file path inside it.
class CustomUnitsFileTest : public ::testing::Test {
protected:
    int VolumeUnit(const TZarnUnitConversion& C, int Custom) const {
        // Custom units are numbered after the built-in units of their class, so custom index 0 is
        // unit NoBuiltInUnits().
        return C.ConversionClass(ectVolume).NoBuiltInUnits() + Custom;
    }

    TTestFolder TestDir{"kalvinor-units"};
    const fs::path Dir = TestDir.Path;
    const std::string File = (Dir / "someone-units.ini").string();
};

// The evaluator reads a point as the decimal mark even while the system record uses a comma, and
// restores that record after each call.
TEST(CalculatorUnitEvaluator, ReadsExpressionsWithAPointWhateverTheRegion) {
    const TZarnUnitEvaluator Evaluate = CalculatorUnitEvaluator();
    TFormatSettings German = NeutralFormatSettings();
    German.DecimalSeparator = ",";
    German.ThousandSeparator = ".";
    SetSystemFormatSettings(German);
    EXPECT_NEAR(static_cast<double>(Evaluate("12*0.0254")), 0.3048, 1e-15);
    EXPECT_NEAR(static_cast<double>(Evaluate("sqrt(2)")), 1.4142135623730951, 1e-15);
    EXPECT_EQ(Evaluate("1.2"), 1.2L);
    EXPECT_EQ(Evaluate("2 + 3 * 4"), 14) << "normal precedence";
    EXPECT_EQ(SystemFormatSettings().DecimalSeparator, ",") << "the region is put back";
    ResetSystemFormatSettings();
    // After the reset, a comma decimal, a word and division by zero each throw.
    for (const char* Bad : {"1,5", "abc", "1/0"})
        EXPECT_THROW(Evaluate(Bad), std::exception) << Bad;
}

TEST_F(CustomUnitsFileTest, SavedUnitsAreThereAtTheNextStart) {
    {
        TZarnUnitConversion Converter;
        TZarnCustomUnitsFile UnitsFile(File);
        // No file exists yet, so loading reports no problems and Exists stays false.
        EXPECT_TRUE(UnitsFile.Load(Converter).empty());
        EXPECT_FALSE(UnitsFile.Exists());
        TZarnCustomUnits Units(CalculatorUnitEvaluator());
        Units.Add(Converter, {ectVolume, "Pallet", "", "plt", "1.2", "", "Cubic Metres"});
        // Truckload is 13*2 = 26 pallets of 1.2 m³, which is 31.2 m³; the reload below checks
        // this.
        Units.Add(Converter, {ectVolume, "Truckload", "", "", "13*2", "", "Pallet"});
        Converter.SetCustomUnits(Units);
        std::string Error;
        ASSERT_TRUE(UnitsFile.Save(Converter, &Error)) << Error;
        // No earlier file existed, so no backup is made.
        EXPECT_FALSE(UnitsFile.BackupKept());
    }
    TZarnUnitConversion Converter;
    TZarnCustomUnitsFile UnitsFile(File);
    EXPECT_TRUE(UnitsFile.Load(Converter).empty());
    EXPECT_EQ(Converter.GetCustomUnits().Count(), 2u);
    // Custom unit 1 is Truckload, the second unit added.
    EXPECT_DOUBLE_EQ(Converter.DoConversion(ectVolume, VolumeUnit(Converter, 1), CubicMetres, 1),
                     31.2);
    EXPECT_EQ(Converter.GetCustomUnits().Definitions()[1].Factor, "13*2") << "kept as written";
    // Nothing but the file is left in the folder: no temporary file, no backup.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);
}

TEST_F(CustomUnitsFileTest, AHandEditedBadEntryIsToldAndTheGoodOnesLoad) {
    const std::string Text = "[Volume: Pallet]\nAbbreviation = plt\nFactor = 1.2\n"
                             "Unit = Cubic Metres\n\n"
                             "[Volume: Zero]\nFactor = 0\nUnit = Litres\n\n"
                             "[Volume: Typo]\nFactr = 2\nUnit = Litres\n\n"
                             "[Volume: Nowhere]\nFactor = 2\nUnit = Cubic Meterz\n\n"
                             "[Volume: Crate]\nFactor = 0.5\nUnit = plt\n";
    Write(File, Text);
    TZarnUnitConversion Converter;
    TZarnCustomUnitsFile UnitsFile(File);
    const std::vector<std::string> Problems = UnitsFile.Load(Converter);
    EXPECT_EQ(Problems, (std::vector<std::string>{
                            "line 11: unknown key \"Factr\"; [Volume: Typo] is left out.",
                            "line 6: [Volume: Zero] is left out: The factor of Zero is zero.",
                            "line 14: [Volume: Nowhere] is left out: Nowhere is defined on "
                            "\"Cubic Meterz\", which is no unit of Volume."}));
    // Pallet and Crate load; Crate is defined on "plt", Pallet's abbreviation, and is the second
    // custom unit.
    ASSERT_EQ(Converter.GetCustomUnits().Count(), 2u);
    EXPECT_EQ(Converter.ConversionClass(ectVolume).GetUnit(VolumeUnit(Converter, 1)), "Crate");

    // The first save keeps the file as it was, so that what was left out is not lost.
    ASSERT_TRUE(UnitsFile.Save(Converter));
    // The first save after a load that left entries out keeps the original text as a backup,
    // unchanged.
    EXPECT_TRUE(UnitsFile.BackupKept());
    EXPECT_EQ(Read(UnitsFile.BackupFileName()), Text);
    // The rewritten file holds only the units that loaded.
    EXPECT_EQ(Read(File).find("Zero"), std::string::npos);
}

TEST_F(CustomUnitsFileTest, AFileThatCannotBeReadIsToldAndNotWrittenOver) {
    // A folder at the file's path: Load reports that it is not a file, Save refuses to write, and
    // the folder is left in place.
    fs::create_directory(File); // a folder where the file should be
    TZarnUnitConversion Converter;
    TZarnCustomUnitsFile UnitsFile(File);
    const std::vector<std::string> Problems = UnitsFile.Load(Converter);
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_EQ(Problems[0], File + " could not be read: it is not a file.");
    EXPECT_EQ(UnitsFile.ReadError(), "it is not a file");
    std::string Error;
    EXPECT_FALSE(UnitsFile.Save(Converter, &Error));
    EXPECT_NE(Error.find("could not be kept"), std::string::npos) << Error;
    EXPECT_TRUE(fs::is_directory(File));

    // One byte over the size limit of the ini reader makes the read fail with a size message.
    Write((Dir / "big-units.ini").string(), std::string(TZarnIniFile::MaxFileSize + 1, ';'));
    TZarnCustomUnitsFile Big((Dir / "big-units.ini").string());
    EXPECT_EQ(Big.Load(Converter).size(), 1u);
    EXPECT_EQ(Big.ReadError(), "it is larger than 1 MB");
}

TEST_F(CustomUnitsFileTest, TheExampleOfTheReadmeLoadsWhole) {
    const std::string Example = std::string(KALVINOR_TEST_DATA) + "/../examples/custom-units.ini";
    TZarnUnitConversion Converter;
    TZarnCustomUnitsFile UnitsFile(Example);
    const std::vector<std::string> Problems = UnitsFile.Load(Converter);
    // front() is evaluated only when the expectation fails, that is, only when Problems has an
    // entry.
    EXPECT_TRUE(Problems.empty()) << Problems.front();
    const TZarnCustomUnits& Units = Converter.GetCustomUnits();
    ASSERT_TRUE(Units.Find(ectVolume, "Pallet"));
    ASSERT_TRUE(Units.Find(ectVolume, "Truckload"));
    EXPECT_EQ(Units.Definitions()[*Units.Find(ectVolume, "Truckload")].Unit, "Pallet");
    // Custom volume unit 0 converts 3 to 3.6 m³, which is 1.2 m³ each.
    EXPECT_DOUBLE_EQ(Converter.DoConversion(ectVolume, VolumeUnit(Converter, 0), CubicMetres, 3),
                     3.6);
}

TEST_F(CustomUnitsFileTest, AnExportedFileImportsWithItsClashesReported) {
    TZarnUnitConversion Converter;
    TZarnCustomUnits Units(CalculatorUnitEvaluator());
    Units.Add(Converter, {ectVolume, "Pallet", "", "plt", "1.2", "", "Cubic Metres"});
    Units.Add(Converter, {ectMass, "Sack", "", "", "50", "", "Kilograms"});
    const std::string Exported = (Dir / "shared.ini").string();
    // The units are exported to a separate file and read back as plain definitions.
    ASSERT_TRUE(WriteCustomUnitsFile(Exported, Units, Converter, nullptr));

    TZarnCustomUnits Mine(CalculatorUnitEvaluator());
    Mine.Add(Converter, {ectVolume, "Pallet", "", "", "1", "", "Cubic Metres"});
    const TZarnCustomUnitsRead Read = ReadCustomUnitsFile(Exported, Converter);
    ASSERT_TRUE(Read.Error.empty());
    std::vector<TZarnCustomUnitDef> Incoming;
    for (const TZarnCustomUnitEntry& E : Read.Text.Entries)
        Incoming.push_back(E.Def);
    // Clashes returns indices into Incoming: only the Pallet at index 0 clashes, since Sack is a
    // mass unit.
    EXPECT_EQ(Mine.Clashes(Converter, Incoming), std::vector<std::size_t>{0});
    // ccSkip keeps Mine's own Pallet and adds Sack, which makes two units.
    const TZarnImportReport Report = Mine.Import(Converter, Incoming, TZarnClashChoice::ccSkip);
    EXPECT_EQ(Report.Skipped, std::vector<std::string>{"Pallet (Volume): \"Pallet\" is taken"});
    EXPECT_EQ(Report.Added, std::vector<std::string>{"Sack"});
    EXPECT_EQ(Mine.Count(), 2u);
}

} // namespace
