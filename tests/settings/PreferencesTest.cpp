/*
 * Checks that the preferences object reads and writes the settings file for the shared store,
 * formatter, unit converter, calculator and session vault. Each test builds a Components bundle on
 * a file in a temporary folder and loads or saves through its Prefs. It then looks at the file
 * text, at a second store control opened on the same file, or at a second bundle loaded from that
 * file. The fixture sets neutral system format settings before every test and resets them after,
 * so number and date texts in the file do not depend on the machine's locale. Defaults, value
 * ranges, hidden unit lists, custom colours, the proxy password and a damaged file are each
 * covered.
 */
#include "settings/Preferences.h"
#include "TestFolder.h"
#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "foundation/DateTexts.h"
#include "foundation/TextUtils.h"
#include "platform/Folders.h"
#include "platform/FormatRecord.h"
#include "settings/PreferenceTable.h"
#include "settings/StoreCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace zarn;
namespace fs = std::filesystem;

namespace {

// The shared components as the application's data module sets them up.
struct Components {
    // Prefs is given references to this store and to the components below in its constructor, and
    // it reads and writes the file through them.
    TZarnStoreCtrl Store;
    TZarnFormatter Formatter;
    TZarnUnitConversion Converter;
    TZarnCalculator Calculator;
    TZarnSessionVault Vault;
    // Declared last because its initializer takes the members above, and members are built in
    // declaration order.
    TZarnPreferences Prefs;

    explicit Components(const std::string& File)
        : Prefs(Store, Converter, Formatter, Calculator, &Vault) {
        // Buffered INI storage on the given file; the test folder's TarnCalcs subfolder need not
        // exist before the first save.
        Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
        Store.SetStoreValue(false);
        Store.SetIniFile(File);
        // Thousands separators and the scientific range are switched on before any load, so a file
        // without these keys leaves them on, while a stored Show Thousands of 0 turns thousands
        // off.
        Formatter.GetFloatSettings()->SetShowThousands(true);
        Formatter.GetFloatSettings()->SetSciRange(true);
        // Converter and calculator share this one formatter, so decimal places loaded into the
        // formatter also show in the calculator.
        Converter.SetFormatter(&Formatter);
        Calculator.SetFormatter(&Formatter);
    }
};

// Every key the first save must write in the Defaults section; the first-run test checks only that
// each key is present, not its order.
const char* const DefaultKeys[] = {"Language",
                                   "Hint State",
                                   "Modules Collapsed",
                                   "Hide MCM",
                                   "Show Abbrev",
                                   "Window State",
                                   "Window Left",
                                   "Window Top",
                                   "Window Width",
                                   "Window Height",
                                   "Window Style",
                                   "Font",
                                   "FontSize",
                                   "NavBar Splitter",
                                   "Read Only Color",
                                   "On Focus Color",
                                   "Hot Color",
                                   "Measurements Index",
                                   "From List Index",
                                   "To List Index",
                                   "Decimal Places",
                                   "Trim Trailing Zeroes",
                                   "Leading Zeroes",
                                   "Show Thousands",
                                   "Lakh Formatting",
                                   "Radians",
                                   "Memory",
                                   "Prefix Functions",
                                   "Precedence",
                                   "SciMax",
                                   "SciMin",
                                   "Printer Font",
                                   "Printer FontSize",
                                   "Margin Top",
                                   "Margin Bottom",
                                   "Margin Left",
                                   "Hide Log",
                                   "Update Check",
                                   "Last Update",
                                   "Browser Default",
                                   "UseProxy",
                                   "Proxy Name",
                                   "Proxy User",
                                   "Proxy Password",
                                   "Proxy Port",
                                   "Update URL",
                                   "Precision Mode",
                                   "Inch Fraction",
                                   "Keep Log",
                                   "Log Copy Format",
                                   "Log Save Format",
                                   "Copy Form",
                                   "Copy Plain Digits"};

class PreferencesTest : public ::testing::Test {
protected:
    // Number separators and date formats come from global settings, so TearDown must undo the
    // change or later tests would see it.
    void SetUp() override { SetSystemFormatSettings(NeutralFormatSettings()); }
    void TearDown() override { ResetSystemFormatSettings(); }
    std::string ReadFile() const { return Read(File); }
    // Creates the TarnCalcs folder first, because the file sits one level below the test folder.
    void WriteFile(const std::string& Text) const {
        fs::create_directories(fs::path(File).parent_path());
        Write(File, Text);
    }
    TTestFolder TestDir{"kalvinor-prefs"};
    const fs::path Dir = TestDir.Path;
    const std::string File = (Dir / "TarnCalcs" / "someone-conv.cfg").string();
};

} // namespace

TEST_F(PreferencesTest, FirstRunSavesEveryKeyAndAllFortyHiddenLists) {
    Components C(File);
    // With no file, loading leaves every value equal to a default-built TZarnPrefValues.
    C.Prefs.LoadPreferences();
    EXPECT_EQ(C.Prefs.Values, TZarnPrefValues{});
    ASSERT_TRUE(C.Prefs.SavePreferences()) << C.Store.LastError();
    ASSERT_TRUE(fs::exists(File));

    // A separate store control reads the file back, so the check does not depend on anything
    // cached in C.Store.
    TZarnStoreCtrl Check;
    Check.SetIniFile(File);
    for (const char* Key : DefaultKeys)
        EXPECT_EQ(Check.ReadString(Key, "<absent>") == "<absent>", false) << Key;
    EXPECT_EQ(Check.ReadString("Decimal Places", ""), "4");
    EXPECT_EQ(Check.ReadString("SciMax", ""), "1000000000");
    EXPECT_EQ(Check.ReadString("SciMin", ""), "0.0000001");
    EXPECT_EQ(Check.ReadString("Read Only Color", ""), "16777200");
    Check.SetIniSection("Hidden");
    // Measurements 0 to 39 are cast from int; each Hidden entry is keyed by the measurement's
    // international English name.
    for (int M = 0; M < 40; ++M) {
        std::string Name = C.Converter.GetMeasurementName(static_cast<TZarnMeasurement>(M),
                                                          TZarnLanguage::elEnglishInt);
        std::string Status = Check.ReadString(Name, "<absent>");
        // One '0' per unit of the measurement: after a first run no unit is hidden.
        EXPECT_EQ(Status,
                  std::string(
                      C.Converter.ConversionClass(static_cast<TZarnMeasurement>(M)).NoUnits(), '0'))
            << Name;
    }
}

TEST_F(PreferencesTest, EveryPreferenceSurvivesTheFile) {
    TZarnPrefValues Changed;
    Changed.Language = TZarnLanguage::elEnglishUS;
    Changed.HintState = TZarnHintState::hsOff;
    Changed.ModulesCollapsed = true;
    Changed.HideMCM = true;
    Changed.ShowAbbrev = false;
    Changed.WindowState = TZarnWindowState::wsMaximized;
    Changed.WindowLeft = -8;
    Changed.WindowTop = 12;
    Changed.WindowWidth = 1200;
    Changed.WindowHeight = 700;
    Changed.WindowStyle = 5;
    Changed.Font = "DejaVu Sans";
    Changed.FontSize = 11;
    Changed.NavBarSplitter = 2;
    Changed.ReadOnlyColor = 0x123456;
    Changed.OnFocusColor = 0xABCDEF;
    Changed.HotColor = 1;
    Changed.MeasurementsIndex = 7;
    Changed.FromListIndex = 10;
    Changed.ToListIndex = 3;
    Changed.PrinterFont = "Liberation Mono";
    Changed.PrinterFontSize = 12;
    Changed.MarginTop = 10;
    Changed.MarginBottom = 20;
    Changed.MarginLeft = 30;
    Changed.HideLog = true;
    Changed.UpdateCheck = true;
    ASSERT_TRUE(TryEncodeDate(2026, 12, 13, Changed.LastUpdate));
    Changed.BrowserDefault = false;
    Changed.UseProxy = true;
    Changed.ProxyName = "proxy.example";
    Changed.ProxyUser = "me";
    Changed.ProxyPort = 3128;
    Changed.UpdateURL = "https://updates.example/version.txt";
    {
        Components C(File);
        C.Prefs.Values = Changed;
        auto& F = *C.Formatter.GetFloatSettings();
        F.SetDecimalPlaces(7);
        F.SetTrimTrailingZeroes(true);
        F.SetLeadingZeroes(true);
        // Lakh formatting turns thousands on, which the check on GetShowThousands below relies on.
        F.SetLakhFormatting(true); // implies thousands shown
        F.SetSciMax(1e12);
        F.SetSciMin(1e-5);
        C.Calculator.SetRadians(false);
        // Memory is a long double; the check below compares it as a double within 1e-17 rather
        // than exactly.
        C.Calculator.SetMemory(1.0L / 3.0L);
        C.Calculator.SetPrefixFunctions(false);
        C.Calculator.SetPrecedence(false);
        // Hides unit 2 of the temperature units, which shows later as a '1' in the third place of
        // the status string.
        C.Converter.ConversionClass(TZarnMeasurement::ectTemperature).SetHidden(2, true);
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    Components D(File);
    D.Prefs.LoadPreferences();
    EXPECT_EQ(D.Prefs.Values, Changed);
    auto& F = *D.Formatter.GetFloatSettings();
    EXPECT_EQ(F.GetDecimalPlaces(), 7);
    // The calculator reports the decimal places of the formatter it shares.
    EXPECT_EQ(D.Calculator.GetDecimalPlaces(), 7);
    EXPECT_TRUE(F.GetTrimTrailingZeroes());
    EXPECT_TRUE(F.GetLeadingZeroes());
    EXPECT_TRUE(F.GetShowThousands());
    EXPECT_TRUE(F.GetLakhFormatting());
    EXPECT_EQ(F.GetSciMax(), 1e12);
    EXPECT_EQ(F.GetSciMin(), 1e-5);
    EXPECT_FALSE(D.Calculator.GetRadians());
    EXPECT_NEAR(static_cast<double>(D.Calculator.GetMemory()), 1.0 / 3.0, 1e-17);
    EXPECT_FALSE(D.Calculator.GetPrefixFunctions());
    EXPECT_FALSE(D.Calculator.GetPrecedence());
    EXPECT_EQ(D.Converter.ConversionClass(TZarnMeasurement::ectTemperature).GetHiddenStatusAsStr(),
              "00100000");
    // Saved lines take the form "key = value", with a space on each side of the '='.
    EXPECT_NE(ReadFile().find("Temperature = 00100000"), std::string::npos);
}

TEST_F(PreferencesTest, StoredValuesLoadIntoTheComponents) {
    // Hand-written lines without spaces around '=' are read as well.
    WriteFile("[Defaults]\nLeading Zeroes=1\nRadians=0\nDecimal Places=2\nShow Thousands=0\n"
              "[Hidden]\nAcceleration=01\nMass=0x1\n");
    Components C(File);
    // Radians is set false before the load, so the stored 0 must keep it false.
    C.Calculator.SetRadians(false);
    C.Prefs.LoadPreferences();
    EXPECT_TRUE(C.Formatter.GetFloatSettings()->GetLeadingZeroes());
    EXPECT_FALSE(C.Formatter.GetFloatSettings()->GetShowThousands());
    EXPECT_FALSE(C.Calculator.GetRadians());
    EXPECT_EQ(C.Calculator.GetDecimalPlaces(), 2);
    // Status strings are read character by character: "01" hides only unit 1, and places past the
    // end of a short string stay shown.
    EXPECT_EQ(C.Converter.ConversionClass(TZarnMeasurement::ectAcceleration).NoHiddenUnits(), 1);
    EXPECT_TRUE(C.Converter.ConversionClass(TZarnMeasurement::ectAcceleration).GetHidden(1));
    // In "0x1" only the third character is '1', so unit 2 is hidden and the 'x' counts as shown.
    EXPECT_TRUE(C.Converter.ConversionClass(TZarnMeasurement::ectMass).GetHidden(2));
    EXPECT_EQ(C.Converter.ConversionClass(TZarnMeasurement::ectMass).NoHiddenUnits(), 1);
}

TEST_F(PreferencesTest, MissingKeysForRadiansPrefixAndPrecedenceMeanTrue) {
    WriteFile("[Defaults]\nFont=Arial\n");
    Components C(File);
    // Each flag is set false first, so finding it true after the load shows the load set it for
    // the missing key.
    C.Calculator.SetRadians(false);
    C.Calculator.SetPrecedence(false);
    C.Calculator.SetPrefixFunctions(false);
    C.Prefs.LoadPreferences();
    EXPECT_TRUE(C.Calculator.GetRadians());
    EXPECT_TRUE(C.Calculator.GetPrecedence());
    EXPECT_TRUE(C.Calculator.GetPrefixFunctions());
    EXPECT_EQ(C.Prefs.Values.Font, "Arial");
}

TEST_F(PreferencesTest, LegacyScrambledPasswordMovesToTheVaultAndLeavesTheFile) {
    // The value is scrambled with the class's default key, as the file holds it.
    std::string Scrambled = Scramble("s3cret", TZarnPreferences::DefaultScrambleKey);
    WriteFile("[Defaults]\nProxy Password=" + Scrambled + "\n");
    Components C(File);
    C.Prefs.LoadPreferences();
    EXPECT_EQ(C.Prefs.ProxyPassword(), "s3cret");
    // After the load the password is held in the vault and is not marked persistent.
    EXPECT_FALSE(C.Prefs.PasswordPersistent());
    ASSERT_TRUE(C.Prefs.SavePreferences());
    EXPECT_EQ(ReadFile().find(Scrambled), std::string::npos);
    // The save writes the key with an empty value, so neither the scrambled nor the plain password
    // stays in the file.
    EXPECT_NE(ReadFile().find("Proxy Password = \n"), std::string::npos);
    EXPECT_EQ(ReadFile().find("s3cret"), std::string::npos);
}

TEST_F(PreferencesTest, LastUpdateSurvivesADayFirstLocale) {
    TFormatSettings DayFirst = NeutralFormatSettings();
    DayFirst.ShortDateFormat = "dd/MM/yyyy";
    SetSystemFormatSettings(DayFirst);
    TZarnDateTime Date = 0;
    ASSERT_TRUE(TryEncodeDate(2026, 12, 13, Date));
    {
        Components C(File);
        C.Prefs.Values.LastUpdate = Date;
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    // Last Update is written as year, month and day digits whatever the short date format is, so a
    // day-first locale cannot swap day and month when the value is read back.
    EXPECT_NE(ReadFile().find("Last Update = 20261213"), std::string::npos);
    Components D(File);
    D.Prefs.LoadPreferences();
    EXPECT_EQ(D.Prefs.Values.LastUpdate, Date);
}

TEST(SettingsLocation, FileIsUserConvCfgInTarnCalcsUnderTheConfigFolder) {
    // The process id in the folder name keeps parallel runs apart; any folder left from an earlier
    // run is removed first.
    fs::path Base = fs::temp_directory_path() / ("kalvinor-loc-" + std::to_string(::getpid()));
    fs::remove_all(Base);
    const char* Old = std::getenv("XDG_CONFIG_HOME");
    std::string Saved = Old ? Old : "";
    ::setenv("XDG_CONFIG_HOME", Base.c_str(), 1);
    TZarnSettingsLocation L = SettingsLocation();
    if (Old)
        ::setenv("XDG_CONFIG_HOME", Saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
#ifndef KALVINOR_PORTABLE
    EXPECT_EQ(L.Folder, (Base / "TarnCalcs").string());
    EXPECT_EQ(L.File, (Base / "TarnCalcs" / (LoggedOnUserName() + "-conv.cfg")).string());
    // SettingsLocation creates the TarnCalcs folder as well as naming it.
    EXPECT_TRUE(fs::is_directory(L.Folder));
#else
    // The portable build keeps the file beside the executable instead of under the config folder.
    EXPECT_EQ(L.File, ExecutableFolder() + "/tarn-conv.cfg");
#endif
    fs::remove_all(Base);
}

TEST_F(PreferencesTest, FirstRunWritesTheFileOfEarlierVersionsByteForByte) {
    Components C(File);
    C.Prefs.LoadPreferences();
    ASSERT_TRUE(C.Prefs.SavePreferences()) << C.Store.LastError();
    // The first save is compared byte for byte with a stored reference file; the check for an
    // empty reference stops a missing file from passing.
    std::ifstream In(KALVINOR_TEST_DATA "/settings/first-run.cfg", std::ios::binary);
    std::ostringstream Golden;
    Golden << In.rdbuf();
    ASSERT_FALSE(Golden.str().empty());
    EXPECT_EQ(ReadFile(), Golden.str());
}

TEST_F(PreferencesTest, OutOfRangeValuesAreNotTakenNorSavedBack) {
    struct Case {
        const char* Key;
        const char* Stored;
        const char* Saved; // what the next save writes
    };
    const Case Cases[] = {
        {"Window Width", "-5", "0"},
        {"Window Width", "2147483647", "0"},
        {"Window Height", "40000", "0"},
        {"Window Left", "99999", "0"},
        {"Decimal Places", "999", "4"},
        {"Decimal Places", "-1", "4"},
        {"FontSize", "0", "9"},
        {"FontSize", "10000", "9"},
        {"Printer FontSize", "500", "10"},
        {"Margin Top", "-50", "50"},
        {"Language", "2", "0"},
        {"Language", "256", "0"}, // not taken for 0 by a one-byte cast
        {"Hint State", "-1", "1"},
        {"Window State", "3", "0"},
        {"Window Style", "14", "0"},
        {"NavBar Splitter", "9", "4"},
        {"Read Only Color", "-16777211", "16777200"},
        {"Measurements Index", "40", "0"},
        {"Proxy Port", "70000", "8080"},
        {"SciMax", "-1", "1000000000"},
        {"SciMin", "1e400", "0.0000001"},
        {"Last Update", "99991232", "18991230"},
        {"Precision Mode", "2", "0"},
        {"Inch Fraction", "3", "0"}, // within 0..64, but no denominator of inches
        {"Inch Fraction", "128", "0"},
        {"Log Copy Format", "4", "0"},
        {"Copy Form", "3", "0"},
    };
    // Each case rewrites the file with just one bad key, so every other key is missing and takes
    // its default. The loaded values must then equal the defaults, and the next save must write
    // the key's default instead of the bad text.
    for (const Case& K : Cases) {
        SCOPED_TRACE(std::string(K.Key) + " = " + K.Stored);
        WriteFile(std::string("[Defaults]\n") + K.Key + "=" + K.Stored + "\n");
        {
            Components C(File);
            C.Prefs.LoadPreferences();
            EXPECT_EQ(C.Prefs.Values, TZarnPrefValues{});
            // A bad Decimal Places must not reach the formatter or the calculator, which both stay
            // at the default of 4.
            EXPECT_EQ(C.Formatter.GetFloatSettings()->GetDecimalPlaces(), 4);
            EXPECT_EQ(C.Calculator.GetDecimalPlaces(), 4);
            ASSERT_TRUE(C.Prefs.SavePreferences());
        }
        TZarnStoreCtrl Check;
        Check.SetIniFile(File);
        // A fresh store control reads what the save wrote for this key.
        EXPECT_EQ(Check.ReadString(K.Key, ""), K.Saved);
    }
}

TEST_F(PreferencesTest, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    // Each value sits at the lowest or highest end of its range and must be taken as it stands.
    WriteFile("[Defaults]\nFontSize=32\nDecimal Places=15\nWindow Left=-200\nWindow Top=-32767\n"
              "Printer FontSize=6\nLanguage=1\nHint State=0\nWindow State=1\nWindow Style=13\n"
              "Read Only Color=16777215\nHot Color=0\nProxy Port=65535\nSciMin=0\n");
    Components C(File);
    C.Prefs.LoadPreferences();
    const TZarnPrefValues& V = C.Prefs.Values;
    EXPECT_EQ(V.FontSize, 32);
    EXPECT_EQ(C.Formatter.GetFloatSettings()->GetDecimalPlaces(), 15);
    EXPECT_EQ(V.WindowLeft, -200);
    EXPECT_EQ(V.WindowTop, -32767);
    EXPECT_EQ(V.PrinterFontSize, 6);
    EXPECT_EQ(V.Language, TZarnLanguage::elEnglishUS);
    // A stored Hint State of 0 means hints are not shown.
    EXPECT_FALSE(V.HintsShown());
    EXPECT_EQ(V.WindowState, TZarnWindowState::wsMinimized);
    EXPECT_EQ(V.WindowStyle, 13);
    EXPECT_EQ(V.ReadOnlyColor, 0xFFFFFF);
    EXPECT_EQ(V.HotColor, 0);
    EXPECT_EQ(V.ProxyPort, 65535);
    EXPECT_EQ(C.Formatter.GetFloatSettings()->GetSciMin(), 0);
    // The preference windows offer the same ranges.
    EXPECT_EQ(PreferenceRange(&TZarnPrefValues::FontSize).Min, 6);
    EXPECT_EQ(PreferenceRange(&TZarnPrefValues::FontSize).Max, 32);
}

TEST_F(PreferencesTest, PrecisionModeAndInchFractionLiveInTheSharedComponents) {
    // A file of an earlier version has neither key: decimal places and decimal inches.
    WriteFile("[Defaults]\nDecimal Places=3\n");
    {
        Components C(File);
        C.Prefs.LoadPreferences();
        EXPECT_EQ(C.Formatter.GetFloatSettings()->GetPrecisionMode(),
                  TZarnPrecisionMode::pmDecimalPlaces);
        // With the key missing, inch fraction 0 means decimal inches.
        EXPECT_EQ(C.Converter.GetInchFraction(), 0);
        // Keep Log is on when the file lacks the key.
        EXPECT_TRUE(C.Prefs.Values.KeepLog);

        C.Formatter.GetFloatSettings()->SetPrecisionMode(TZarnPrecisionMode::pmSignificantFigures);
        C.Converter.SetInchFraction(16);
        C.Prefs.Values.KeepLog = false;
        C.Prefs.Values.CopyForm = 2;
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    const std::string Text = ReadFile();
    EXPECT_NE(Text.find("Precision Mode = 1"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Inch Fraction = 16"), std::string::npos) << Text;
    Components D(File);
    D.Prefs.LoadPreferences();
    EXPECT_EQ(D.Formatter.GetFloatSettings()->GetPrecisionMode(),
              TZarnPrecisionMode::pmSignificantFigures);
    EXPECT_EQ(D.Formatter.GetFloatSettings()->GetDecimalPlaces(), 3);
    // Significant figures with a setting of 3 keep three significant digits: 0.000123456 becomes
    // 0.000123.
    EXPECT_EQ(D.Formatter.DoubleToStr(0.000123456), "0.000123");
    EXPECT_EQ(D.Converter.GetInchFraction(), 16);
    EXPECT_FALSE(D.Prefs.Values.KeepLog);
    EXPECT_EQ(D.Prefs.Values.CopyForm, 2);
}

TEST_F(PreferencesTest, ValuesTooSmallForTheirDecimalsAreWrittenWithAnExponent) {
    {
        Components C(File);
        C.Formatter.GetFloatSettings()->SetSciMin(1.25e-20);
        C.Calculator.SetMemory(-3.5e-30L);
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    const std::string Text = ReadFile();
    // Fixed-point text with the chosen decimals would lose these values, so they are written with
    // an uppercase E exponent and read back exactly.
    EXPECT_NE(Text.find("SciMin = 1.25E-20"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Memory = -3.5E-30"), std::string::npos) << Text;
    Components D(File);
    D.Prefs.LoadPreferences();
    EXPECT_EQ(D.Formatter.GetFloatSettings()->GetSciMin(), 1.25e-20);
    EXPECT_EQ(D.Calculator.GetMemory(), -3.5e-30L);
}

TEST_F(PreferencesTest, OneBadByteKeepsEveryOtherSettingAndTheHiddenUnits) {
    {
        Components C(File);
        C.Prefs.Values.Font = "DejaVu Sans";
        C.Prefs.Values.FontSize = 12;
        C.Converter.ConversionClass(TZarnMeasurement::ectTemperature).SetHidden(2, true);
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    std::string Text = ReadFile();
    const std::size_t At = Text.find("Hide MCM");
    ASSERT_NE(At, std::string::npos);
    // The explicit length lets the string hold the NUL byte, which would end a plain C string.
    Text.insert(At, std::string("Note = caf\xe9\0\n", 12)); // a Latin-1 byte and a NUL
    WriteFile(Text);
    {
        Components C(File);
        C.Prefs.LoadPreferences();
        EXPECT_EQ(C.Prefs.Values.Font, "DejaVu Sans");
        EXPECT_EQ(C.Prefs.Values.FontSize, 12);
        EXPECT_EQ(
            C.Converter.ConversionClass(TZarnMeasurement::ectTemperature).GetHiddenStatusAsStr(),
            "00100000");
        ASSERT_TRUE(C.Prefs.SavePreferences()) << C.Store.LastError();
    }
    // The damaged file is kept byte for byte as .bak, and the save writes a fresh file in its
    // place.
    std::ifstream Bak(File + ".bak", std::ios::binary);
    std::ostringstream Kept;
    Kept << Bak.rdbuf();
    EXPECT_EQ(Kept.str(), Text);
    EXPECT_NE(ReadFile().find("Temperature = 00100000"), std::string::npos);
    EXPECT_NE(ReadFile().find("Font = DejaVu Sans"), std::string::npos);
}

TEST_F(PreferencesTest, CustomColoursKeepTheirSlotsAndOnlySetOnesAreWritten) {
    // Slot 7 holds text that is no colour, and it is still kept as it stands.
    WriteFile("[Defaults]\nCustomColour 0=ColorA=FF0000\nCustomColour 5=ColorF=00FF00\n"
              "CustomColour 7=junk\n");
    {
        Components C(File);
        C.Prefs.LoadPreferences();
        const auto& Kept = C.Prefs.Values.CustomColours;
        EXPECT_EQ(Kept[0], "ColorA=FF0000");
        EXPECT_EQ(Kept[5], "ColorF=00FF00");
        EXPECT_EQ(Kept[7], "junk");
        // Slots the file does not name stay empty.
        for (std::size_t I : {1u, 2u, 4u, 6u, 8u, 15u})
            EXPECT_TRUE(Kept[I].empty()) << I;
        // CustomColourText names slot 2 with the letter C, counting from A, followed by six hex
        // digits.
        C.Prefs.Values.CustomColours[2] = CustomColourText(2, 0x563412);
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    const std::string Text = ReadFile();
    EXPECT_NE(Text.find("CustomColour 2 = ColorC=563412"), std::string::npos);
    EXPECT_NE(Text.find("CustomColour 5 = ColorF=00FF00"), std::string::npos);
    // Empty slots are not written at all.
    EXPECT_EQ(Text.find("CustomColour 1 "), std::string::npos);
    EXPECT_EQ(Text.find("CustomColour 3 "), std::string::npos);

    // A file without them (Restore of another file) leaves every slot unset.
    WriteFile("[Defaults]\nFont=Arial\n");
    Components C(File);
    // Set before loading, so the load is seen to clear it for a file without custom colours.
    C.Prefs.Values.CustomColours[4] = "ColorE=000000";
    C.Prefs.LoadPreferences();
    EXPECT_TRUE(C.Prefs.Values.CustomColours[4].empty());
}

TEST(CustomColours, TextOfASlotAndItsValue) {
    EXPECT_EQ(CustomColourText(0, 0), "ColorA=000000");
    // Slot 15 gives the letter P, and the value is written as six uppercase hex digits.
    EXPECT_EQ(CustomColourText(15, 0x563412), "ColorP=563412");
    struct TCase {
        const char* Text;
        bool Ok;
        int Value;
    };
    // Parsing accepts a bare hex value and spaces around the name, the '=' and the value; seven
    // digits, or nothing after the '=', are refused.
    for (const TCase& C :
         {TCase{"ColorA=FF0000", true, 0xFF0000}, TCase{"00ff00", true, 0xFF00},
          TCase{" ColorB = 12ab ", true, 0x12AB}, TCase{"junk", false, 0}, TCase{"", false, 0},
          TCase{"ColorC=1234567", false, 0}, TCase{"ColorD=", false, 0}}) {
        SCOPED_TRACE(C.Text);
        int Value = -1;
        EXPECT_EQ(CustomColourValue(C.Text, Value), C.Ok);
        // Value is compared only when parsing succeeds.
        if (C.Ok) {
            EXPECT_EQ(Value, C.Value);
        }
    }
}
