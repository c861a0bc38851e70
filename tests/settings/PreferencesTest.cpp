#include "settings/Preferences.h"
#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "foundation/DateTexts.h"
#include "foundation/TextUtils.h"
#include "platform/Folders.h"
#include "platform/FormatRecord.h"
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
    TZarnStoreCtrl Store;
    TZarnFormatter Formatter;
    TZarnUnitConversion Converter;
    TZarnCalculator Calculator;
    TZarnSessionVault Vault;
    TZarnPreferences Prefs;

    explicit Components(const std::string& File)
        : Prefs(Store, Converter, Formatter, Calculator, &Vault) {
        Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
        Store.SetStoreValue(false);
        Store.SetIniFile(File);
        Formatter.GetFloatSettings()->SetShowThousands(true);
        Formatter.GetFloatSettings()->SetSciRange(true);
        Converter.SetFormatter(&Formatter);
        Calculator.SetFormatter(&Formatter);
    }
};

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
                                   "Update URL"};

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSystemFormatSettings(NeutralFormatSettings());
        Dir = fs::temp_directory_path() /
              ("kalvinor-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        File = (Dir / "TarnCalcs" / "someone-conv.cfg").string();
    }
    void TearDown() override {
        fs::remove_all(Dir);
        ResetSystemFormatSettings();
    }
    std::string ReadFile() const {
        std::ifstream In(File);
        std::ostringstream S;
        S << In.rdbuf();
        return S.str();
    }
    void WriteFile(const std::string& Text) const {
        fs::create_directories(fs::path(File).parent_path());
        std::ofstream(File) << Text;
    }
    fs::path Dir;
    std::string File;
};

} // namespace

TEST_F(PreferencesTest, FirstRunSavesEveryKeyAndAllFortyHiddenLists) {
    Components C(File);
    C.Prefs.LoadPreferences();
    EXPECT_EQ(C.Prefs.Values, TZarnPrefValues{});
    ASSERT_TRUE(C.Prefs.SavePreferences()) << C.Store.LastError();
    ASSERT_TRUE(fs::exists(File));

    TZarnStoreCtrl Check;
    Check.SetIniFile(File);
    for (const char* Key : DefaultKeys)
        EXPECT_EQ(Check.ReadString(Key, "<absent>") == "<absent>", false) << Key;
    EXPECT_EQ(Check.ReadString("Decimal Places", ""), "4");
    EXPECT_EQ(Check.ReadString("SciMax", ""), "1000000000");
    EXPECT_EQ(Check.ReadString("SciMin", ""), "0.0000001");
    EXPECT_EQ(Check.ReadString("Read Only Color", ""), "16777200");
    Check.SetIniSection("Hidden");
    for (int M = 0; M < 40; ++M) {
        std::string Name = C.Converter.GetMeasurementName(static_cast<TZarnMeasurement>(M),
                                                          TZarnLanguage::elEnglishInt);
        std::string Status = Check.ReadString(Name, "<absent>");
        EXPECT_EQ(Status,
                  std::string(
                      C.Converter.ConversionClass(static_cast<TZarnMeasurement>(M)).NoUnits(), '0'))
            << Name;
    }
}

TEST_F(PreferencesTest, EveryPreferenceSurvivesTheFile) {
    TZarnPrefValues Changed;
    Changed.Language = 1;
    Changed.HintState = 0;
    Changed.ModulesCollapsed = true;
    Changed.HideMCM = true;
    Changed.ShowAbbrev = false;
    Changed.WindowState = 2;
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
        F.SetLakhFormatting(true); // implies thousands shown
        F.SetSciMax(1e12);
        F.SetSciMin(1e-5);
        C.Calculator.SetRadians(false);
        C.Calculator.SetMemory(1.0L / 3.0L);
        C.Calculator.SetPrefixFunctions(false);
        C.Calculator.SetPrecedence(false);
        C.Converter.ConversionClass(TZarnMeasurement::ectTemperature).SetHidden(2, true);
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    Components D(File);
    D.Prefs.LoadPreferences();
    EXPECT_EQ(D.Prefs.Values, Changed);
    auto& F = *D.Formatter.GetFloatSettings();
    EXPECT_EQ(F.GetDecimalPlaces(), 7);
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
    EXPECT_NE(ReadFile().find("Temperature = 00100000"), std::string::npos);
}

TEST_F(PreferencesTest, StoredValuesLoadIntoTheComponents) {
    WriteFile("[Defaults]\nLeading Zeroes=1\nRadians=0\nDecimal Places=2\nShow Thousands=0\n"
              "[Hidden]\nAcceleration=01\nMass=0x1\n");
    Components C(File);
    C.Calculator.SetRadians(false);
    C.Prefs.LoadPreferences();
    EXPECT_TRUE(C.Formatter.GetFloatSettings()->GetLeadingZeroes());
    EXPECT_FALSE(C.Formatter.GetFloatSettings()->GetShowThousands());
    EXPECT_FALSE(C.Calculator.GetRadians());
    EXPECT_EQ(C.Calculator.GetDecimalPlaces(), 2);
    EXPECT_EQ(C.Converter.ConversionClass(TZarnMeasurement::ectAcceleration).NoHiddenUnits(), 1);
    EXPECT_TRUE(C.Converter.ConversionClass(TZarnMeasurement::ectAcceleration).GetHidden(1));
    EXPECT_TRUE(C.Converter.ConversionClass(TZarnMeasurement::ectMass).GetHidden(2));
    EXPECT_EQ(C.Converter.ConversionClass(TZarnMeasurement::ectMass).NoHiddenUnits(), 1);
}

TEST_F(PreferencesTest, MissingKeysForRadiansPrefixAndPrecedenceMeanTrue) {
    WriteFile("[Defaults]\nFont=Arial\n");
    Components C(File);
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
    std::string Scrambled = Scramble("s3cret", TZarnPreferences::DefaultScrambleKey);
    WriteFile("[Defaults]\nProxy Password=" + Scrambled + "\n");
    Components C(File);
    C.Prefs.LoadPreferences();
    EXPECT_EQ(C.Prefs.ProxyPassword(), "s3cret");
    EXPECT_FALSE(C.Prefs.PasswordPersistent());
    ASSERT_TRUE(C.Prefs.SavePreferences());
    EXPECT_EQ(ReadFile().find(Scrambled), std::string::npos);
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
    EXPECT_NE(ReadFile().find("Last Update = 20261213"), std::string::npos);
    Components D(File);
    D.Prefs.LoadPreferences();
    EXPECT_EQ(D.Prefs.Values.LastUpdate, Date);
}

TEST(SettingsLocation, FileIsUserConvCfgInTarnCalcsUnderTheConfigFolder) {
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
    EXPECT_TRUE(fs::is_directory(L.Folder));
#else
    EXPECT_EQ(L.File, ExecutableFolder() + "/tarn-conv.cfg");
#endif
    fs::remove_all(Base);
}
