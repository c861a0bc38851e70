// Favourite units and recent conversions: the models, and their sections of the settings file
// across a restart, in a file written before they existed, and with entries that name no unit.
#include "TestFolder.h"
#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "platform/FormatRecord.h"
#include "settings/FavouriteUnits.h"
#include "settings/Preferences.h"
#include "settings/RecentConversions.h"
#include "settings/StoreCtrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace zarn;
namespace fs = std::filesystem;

namespace {

using enum TZarnMeasurement;

// Members are constructed in declaration order, so Prefs comes last and receives references to
// objects that already exist.
struct Components {
    TZarnStoreCtrl Store;
    TZarnFormatter Formatter;
    TZarnUnitConversion Converter;
    TZarnCalculator Calculator;
    TZarnSessionVault Vault;
    TZarnPreferences Prefs;

    explicit Components(const std::string& File)
        : Prefs(Store, Converter, Formatter, Calculator, &Vault) {
        // The store is pointed at the test file, and the converter and the calculator share the
        // one formatter.
        UseSettingsFile(Store, File);
        Converter.SetFormatter(&Formatter);
        Calculator.SetFormatter(&Formatter);
    }
};

// The neutral system record keeps number text the same on every machine, and TearDown resets the
// record for later tests.
class FavouritesRecentFile : public ::testing::Test {
protected:
    void SetUp() override { SetSystemFormatSettings(NeutralFormatSettings()); }
    void TearDown() override { ResetSystemFormatSettings(); }
    std::string ReadFile() const { return Read(File); }
    void WriteFile(const std::string& Text) const { Write(File, Text); }
    TTestFolder TestDir{"kalvinor-favourites"};
    const fs::path Dir = TestDir.Path;
    const std::string File = (Dir / "someone-conv.cfg").string();
};

} // namespace

// Toggle returns the new state. SetFavourite returns true only when it changes something. Of and
// Text list unit indices in ascending order.
TEST(FavouriteUnits, MarkUnmarkAndListInIndexOrder) {
    TZarnFavouriteUnits F;
    EXPECT_TRUE(F.Empty());
    EXPECT_TRUE(F.Toggle(ectDistance, 10));
    EXPECT_TRUE(F.SetFavourite(ectDistance, 0, true));
    EXPECT_FALSE(F.SetFavourite(ectDistance, 0, true)); // already
    EXPECT_TRUE(F.SetFavourite(ectMass, 12, true));
    EXPECT_EQ(F.Of(ectDistance), (std::vector<int>{0, 10}));
    EXPECT_EQ(F.Text(ectDistance), "0,10");
    EXPECT_TRUE(F.IsFavourite(ectMass, 12));
    EXPECT_FALSE(F.IsFavourite(ectDistance, 12)); // per measurement
    EXPECT_FALSE(F.Toggle(ectDistance, 10));
    EXPECT_EQ(F.Text(ectDistance), "0");
    EXPECT_TRUE(F.Of(ectTime).empty());
}

// SetText keeps only plain non-negative integers below the limit of 123, sorted and without
// repeats: 123, -1, 999, 1.5, +1, x and an overflowing number are all dropped.
TEST(FavouriteUnits, TextSkipsWhatNamesNoUnit) {
    struct Case {
        const char* Text;
        const char* Kept;
    };
    const Case Cases[] = {
        {"10,0,3", "0,3,10"},         {" 3 , 10 ", "3,10"}, {"3,3,3", "3"},
        {"-1,999,123,122", "122"},    {"x,4y,,5", "5"},     {"", ""},
        {"99999999999999999,1", "1"}, {"1.5,2", "2"},       {"+1,2", "2"},
    };
    TZarnFavouriteUnits F;
    for (const Case& C : Cases) {
        F.SetText(ectDistance, C.Text, 123);
        EXPECT_EQ(F.Text(ectDistance), C.Kept) << C.Text;
    }
}

// Add returns false only when the entry is already first; an entry further down moves to the front
// instead of appearing twice.
TEST(RecentConversions, NewestFirstWithoutRepeatsAtMostTen) {
    TZarnRecentConversions R;
    EXPECT_TRUE(R.Add({ectDistance, 10, 0}));
    EXPECT_FALSE(R.Add({ectDistance, 10, 0})); // already first
    EXPECT_TRUE(R.Add({ectMass, 12, 0}));
    EXPECT_TRUE(R.Add({ectDistance, 10, 0})); // moves to the front, not twice
    ASSERT_EQ(R.Entries().size(), 2u);
    EXPECT_EQ(R.Entries()[0], (TZarnRecentConversion{ectDistance, 10, 0}));
    EXPECT_EQ(R.Entries()[1], (TZarnRecentConversion{ectMass, 12, 0}));
    // These 12 adds push out the two earlier entries and ectTime 0 and 1; the newest ten, 11 down
    // to 2, remain.
    for (int I = 0; I < 12; ++I)
        R.Add({ectTime, I, 0});
    ASSERT_EQ(R.Entries().size(), TZarnRecentConversions::MaxCount);
    EXPECT_EQ(R.Entries().front(), (TZarnRecentConversion{ectTime, 11, 0}));
    EXPECT_EQ(R.Entries().back(), (TZarnRecentConversion{ectTime, 2, 0}));
}

TEST(RecentConversions, TextRoundTripsAndMalformedTextIsNone) {
    // Text writes the measurement number, the from unit and the to unit; ectSpecificEnergy is
    // measurement 39.
    const TZarnRecentConversion C{ectSpecificEnergy, 3, 1};
    EXPECT_EQ(TZarnRecentConversions::Text(C), "39,3,1");
    EXPECT_EQ(TZarnRecentConversions::Read("39,3,1"), C);
    EXPECT_EQ(TZarnRecentConversions::Read(" 39 , 3 ,1 "), C);
    // Read rejects a wrong field count, measurement 40, negative or non-numeric fields, an empty
    // field, trailing characters and an overflowing number.
    for (const char* Bad : {"", "1,2", "1,2,3,4", "40,0,0", "-1,0,0", "1,-2,0", "1,x,0", "1,,0",
                            "a,b,c", "1,2,3x", "99999999999,0,0"})
        EXPECT_FALSE(TZarnRecentConversions::Read(Bad)) << Bad;
}

TEST_F(FavouritesRecentFile, BothSurviveARestart) {
    {
        Components C(File);
        C.Prefs.LoadPreferences();
        C.Prefs.Favourites.SetFavourite(ectDistance, 10, true);
        // Unit 122 is in range for Distance, so it is kept.
        C.Prefs.Favourites.SetFavourite(ectDistance, 122, true); // a mixed unit
        C.Prefs.Favourites.SetFavourite(ectTemperature, 1, true);
        C.Prefs.Recent.Add({ectMass, 12, 0});
        C.Prefs.Recent.Add({ectDistance, 10, 0});
        ASSERT_TRUE(C.Prefs.SavePreferences()) << C.Store.LastError();
    }
    const std::string Text = ReadFile();
    // Favourites are written by measurement name, with Temperature before Distance (Length), and
    // not in the order they were marked.
    EXPECT_NE(Text.find("[Favourites]\nTemperature = 1\nDistance (Length) = 10,122\n"),
              std::string::npos)
        << Text;
    // Recent entries are written newest first, with Distance as measurement 1 and Mass as
    // measurement 2.
    EXPECT_NE(Text.find("[Recent]\nConversion 1 = 1,10,0\nConversion 2 = 2,12,0\n"),
              std::string::npos)
        << Text;
    Components Again(File);
    Again.Prefs.LoadPreferences();
    EXPECT_EQ(Again.Prefs.Favourites.Of(ectDistance), (std::vector<int>{10, 122}));
    EXPECT_EQ(Again.Prefs.Favourites.Of(ectTemperature), (std::vector<int>{1}));
    ASSERT_EQ(Again.Prefs.Recent.Entries().size(), 2u);
    EXPECT_EQ(Again.Prefs.Recent.Entries()[0], (TZarnRecentConversion{ectDistance, 10, 0}));
    EXPECT_EQ(Again.Prefs.Recent.Entries()[1], (TZarnRecentConversion{ectMass, 12, 0}));
}

// A file without Favourites and Recent sections still loads its other settings. LoadPreferences
// clears what the models held beforehand, and a save writes no empty sections.
TEST_F(FavouritesRecentFile, AFileOfEarlierVersionsLoadsWithNoneAndIsWrittenAsBefore) {
    WriteFile("[Defaults]\nDecimal Places = 6\n\n[Hidden]\nTemperature = 00100000\n");
    Components C(File);
    C.Prefs.Favourites.SetFavourite(ectMass, 1, true); // what the file does not hold goes
    C.Prefs.Recent.Add({ectMass, 1, 2});
    C.Prefs.LoadPreferences();
    // The Defaults section of the old file is still read.
    EXPECT_EQ(C.Formatter.GetFloatSettings()->GetDecimalPlaces(), 6);
    EXPECT_TRUE(C.Prefs.Favourites.Empty());
    EXPECT_TRUE(C.Prefs.Recent.Empty());
    ASSERT_TRUE(C.Prefs.SavePreferences()) << C.Store.LastError();
    const std::string Text = ReadFile();
    EXPECT_EQ(Text.find("[Favourites]"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("[Recent]"), std::string::npos) << Text;
}

TEST_F(FavouritesRecentFile, EntriesThatNameNoUnitAreSkipped) {
    WriteFile("[Favourites]\n"
              "Distance (Length) = 10, x, 999, -1, 3\n"
              "Temperature = 8\n" // eight units: 0 to 7
              "No Such Thing = 1\n"
              "[Recent]\n"
              "Conversion 1 = 1,10,0\n"
              "Conversion 2 = 0,8,0\n"  // no unit 8 in Temperature
              "Conversion 3 = 40,0,0\n" // no measurement 40
              "Conversion 4 = nonsense\n"
              "Conversion 5 = 1,10,0\n"  // the same again
              "Conversion 6 = 2,122,0\n" // Mass has no unit 122
              "Conversion 11 = 2,0,1\n"  // beyond the ten
              "Conversion 7 = 0,7,1\n");
    Components C(File);
    C.Prefs.LoadPreferences();
    // 3 and 10 survive; x, 999 and -1 are dropped. Temperature's 8 is out of range and leaves no
    // favourite, and the unknown measurement name is ignored.
    EXPECT_EQ(C.Prefs.Favourites.Of(ectDistance), (std::vector<int>{3, 10}));
    EXPECT_TRUE(C.Prefs.Favourites.Of(ectTemperature).empty());
    ASSERT_EQ(C.Prefs.Recent.Entries().size(), 2u);
    EXPECT_EQ(C.Prefs.Recent.Entries()[0], (TZarnRecentConversion{ectDistance, 10, 0}));
    // Only the first 1,10,0 and 0,7,1 survive: the repeat, the unknown units and measurement, the
    // malformed entry and Conversion 11 are all dropped. Measurement 0 is Temperature.
    EXPECT_EQ(C.Prefs.Recent.Entries()[1], (TZarnRecentConversion{ectTemperature, 7, 1}));
}

// Saving replaces both sections as a whole, so an unmarked favourite and cleared recent entries do
// not come back from the old file.
TEST_F(FavouritesRecentFile, WhatWasRemovedIsNotReadBackFromTheOldFile) {
    {
        Components C(File);
        C.Prefs.LoadPreferences();
        C.Prefs.Favourites.SetFavourite(ectDistance, 10, true);
        for (int I = 0; I < 5; ++I)
            C.Prefs.Recent.Add({ectTime, I, 0});
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    {
        Components C(File);
        C.Prefs.LoadPreferences();
        C.Prefs.Favourites.SetFavourite(ectDistance, 10, false);
        C.Prefs.Recent.Clear();
        C.Prefs.Recent.Add({ectMass, 0, 1});
        ASSERT_TRUE(C.Prefs.SavePreferences());
    }
    Components C(File);
    C.Prefs.LoadPreferences();
    EXPECT_TRUE(C.Prefs.Favourites.Empty());
    ASSERT_EQ(C.Prefs.Recent.Entries().size(), 1u);
    EXPECT_EQ(C.Prefs.Recent.Entries()[0], (TZarnRecentConversion{ectMass, 0, 1}));
}
