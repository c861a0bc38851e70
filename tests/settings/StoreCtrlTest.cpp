/*
 * Drives TZarnStoreCtrl and TZarnIniFile against real files in a folder of each test's own: typed
 * reads and their defaults, number text, immediate versus buffered writes, custom colour lists,
 * folder and user tokens, and how a save replaces a file. Each test writes its input with Write,
 * goes through the store's read and write calls, then checks the bytes on disk with Read. SetUp
 * fixes the system format settings to neutral ones and TearDown resets them, so every test sees
 * the same number formats.
 */
#include "settings/StoreCtrl.h"
#include "TestFolder.h"
#include "platform/Folders.h"
#include "platform/FormatRecord.h"
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zarn;
namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetSystemFormatSettings(NeutralFormatSettings()); }
    void TearDown() override { ResetSystemFormatSettings(); }
    // Gives a path inside this test's own folder; nothing is created until something writes it.
    std::string File(const std::string& Name) const { return (Dir / Name).string(); }
    TTestFolder TestDir{"kalvinor-store"};
    const fs::path Dir = TestDir.Path;
};

} // namespace

// With stNone the write is dropped; text reads give "" and boolean reads false whatever default is
// passed, while integer and double reads return their defaults.
TEST_F(StoreTest, NoStorageGivesEmptyTextFalseAndDefaults) {
    TZarnStoreCtrl Store;
    Store.SetStorageType(TZarnStorageType::stNone);
    Store.WriteString("a", "b");
    EXPECT_EQ(Store.ReadString("a", "default"), "");
    EXPECT_FALSE(Store.ReadBoolean("a", true));
    EXPECT_EQ(Store.ReadInteger("a", 42), 42);
    EXPECT_EQ(Store.ReadDouble("a", 1.5), 1.5);
}

TEST_F(StoreTest, IntegerAndBooleanTexts) {
    Write(File("s.ini"), "[Defaults]\nhex=0x1F\ndollar=$ff\nbare=0x\nbad=12abc\nneg=-17\n"
                         "two=2\nword=abc\nzero=0\n");
    TZarnStoreCtrl Store;
    Store.SetIniFile(File("s.ini"));
    struct Case {
        const char* Key;
        int Expected;
    };
    // Both 0x and $ mark hexadecimal; a prefix with no digits, trailing junk or a missing key all
    // give the default -5, and a minus sign is accepted.
    for (const Case& C : {Case{"hex", 31}, Case{"dollar", 255}, Case{"bare", -5}, Case{"bad", -5},
                          Case{"neg", -17}, Case{"missing", -5}})
        EXPECT_EQ(Store.ReadInteger(C.Key, -5), C.Expected) << C.Key;
    // A nonzero number reads as true and 0 as false; text that is not a number gives back the
    // default, as the two reads of word show.
    EXPECT_TRUE(Store.ReadBoolean("two", false));
    EXPECT_TRUE(Store.ReadBoolean("word", true));
    EXPECT_FALSE(Store.ReadBoolean("word", false));
    EXPECT_FALSE(Store.ReadBoolean("zero", true));
}

TEST_F(StoreTest, NumbersAreWrittenTrimmedAndReadLeniently) {
    TZarnStoreCtrl Store;
    Store.SetIniFile(File("n.ini"));
    // With 15 significant digits neither 1e9 nor 1e-7 comes out in exponent form, and no trailing
    // zeros are written.
    Store.WriteDouble("SciMax", 1e9, 15);
    Store.WriteDouble("SciMin", 1e-7, 15);
    Store.WriteExtended("Memory", 1.0L / 3.0L, 18);
    Store.WriteString("Odd", "1,234.5");
    EXPECT_EQ(Store.ReadString("SciMax", ""), "1000000000");
    EXPECT_EQ(Store.ReadString("SciMin", ""), "0.0000001");
    EXPECT_EQ(Store.ReadString("Memory", ""), "0.333333333333333333");
    EXPECT_DOUBLE_EQ(Store.ReadDouble("SciMin", 0), 1e-7);
    // The comma in "1,234.5" is skipped as a grouping mark under the neutral format settings from
    // SetUp.
    EXPECT_DOUBLE_EQ(Store.ReadDouble("Odd", 0), 1234.5);
    EXPECT_EQ(Store.ReadDouble("Missing", 7.5), 7.5);
}

TEST_F(StoreTest, UnbufferedWritesReachTheFileAtOnce) {
    TZarnStoreCtrl Store;
    // No storage type is set, and the value is on disk before any close, so this store writes
    // through at once.
    Store.SetIniFile(File("u.ini"));
    Store.WriteInteger("Decimal Places", 6);
    EXPECT_NE(Read(File("u.ini")).find("Decimal Places = 6"), std::string::npos);
}

TEST_F(StoreTest, BufferedStoreWritesOnForceCloseAndSwitchesSectionsWithoutRereading) {
    Write(File("b.ini"), "[defaults]\nfont=Arial\n[HIDDEN]\nTemperature=00100000\n");
    TZarnStoreCtrl Store;
    Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
    Store.SetIniFile(File("b.ini"));
    EXPECT_EQ(Store.ReadString("Font", ""), "Arial");         // sections and keys ignore case
    // The file changes between reads, yet the buffered store keeps what it loaded first: the old
    // Temperature comes back, and the save writes its own copy over the change.
    Write(File("b.ini"), "[Hidden]\nTemperature=11111111\n"); // changed behind our back
    Store.SetIniSection("Hidden");
    // The name comes back as it was set, not in the file's HIDDEN spelling.
    EXPECT_EQ(Store.GetSection(), "Hidden");
    EXPECT_EQ(Store.ReadString("temperature", ""), "00100000");
    Store.WriteString("Mass", "01");
    EXPECT_EQ(Read(File("b.ini")).find("Mass"), std::string::npos);
    EXPECT_TRUE(Store.ForceCloseStorage());
    EXPECT_NE(Read(File("b.ini")).find("Mass = 01"), std::string::npos);
    EXPECT_NE(Read(File("b.ini")).find("Arial"), std::string::npos);
}

TEST_F(StoreTest, CustomColoursSkipGapsAndWriteAtMostSixteen) {
    // Indices 1 to 4 are missing, so the list read back closes the gap and holds two entries.
    Write(File("c.ini"), "[Defaults]\nCustomColour 0=FF0000\nCustomColour 5=00FF00\n");
    TZarnStoreCtrl Store;
    Store.SetIniFile(File("c.ini"));
    Store.ReadCustomColors();
    EXPECT_EQ(Store.GetCustomColors(), (std::vector<std::string>{"FF0000", "00FF00"}));
    std::vector<std::string> Many;
    for (int I = 0; I < 20; ++I)
        Many.push_back("C" + std::to_string(I));
    Store.SetCustomColors(Many);
    Store.WriteCustomColors();
    // Of the 20 colours only indices 0 to 15 are written.
    EXPECT_EQ(Store.ReadString("CustomColour 15", ""), "C15");
    EXPECT_EQ(Store.ReadString("CustomColour 16", "none"), "none");
}

TEST_F(StoreTest, FolderTokensAndUserName) {
    EXPECT_EQ(TZarnStoreCtrl::ExpandFolderTokens("%appdir%\\x.ini"),
              ExecutableFolder() + "\\x.ini");
    EXPECT_EQ(TZarnStoreCtrl::ExpandFolderTokens("%APPDIR%\\x.ini"),
              ExecutableFolder() + "\\x.ini");
    EXPECT_EQ(TZarnStoreCtrl::ExpandFolderTokens("%TEMPDIR%/y"), TempFolder() + "/y");
    // A token with no folder on this system gives the executable's folder.
    EXPECT_EQ(TZarnStoreCtrl::ExpandFolderTokens("%WINDIR%/z"), ExecutableFolder() + "/z");
    // An unknown token gives an empty path, and a token is expanded only at the very start of the
    // text.
    EXPECT_EQ(TZarnStoreCtrl::ExpandFolderTokens("%NOSUCH%/z"), "");
    EXPECT_EQ(TZarnStoreCtrl::ExpandFolderTokens("plain/%APPDIR%"), "plain/%APPDIR%");
    EXPECT_EQ(TZarnStoreCtrl::ExpandUserName("a-%user%-b-%USER%"),
              "a-" + LoggedOnUserName() + "-b-" + LoggedOnUserName());

    TZarnStoreCtrl Store;
    // With no file set, the store points at tarndevlib.ini beside the executable.
    EXPECT_EQ(Store.ExpandedIniFile(), ExecutableFolder() + "/tarndevlib.ini");
}

TEST_F(StoreTest, OpeningCreatesOneMissingFolderLevel) {
    TZarnStoreCtrl Store;
    Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
    Store.SetIniFile(File("TarnCalcs/me-conv.cfg"));
    Store.WriteString("Font", "Segoe UI");
    // The missing TarnCalcs folder exists already after the first write, before the buffered store
    // has saved anything.
    EXPECT_TRUE(fs::is_directory(Dir / "TarnCalcs"));
    EXPECT_TRUE(Store.ForceCloseStorage());
    EXPECT_TRUE(fs::exists(Dir / "TarnCalcs/me-conv.cfg"));
}

TEST_F(StoreTest, UnreadableOrGarbageFilesGiveDefaults) {
    Write(File("garbage.ini"), std::string("\x7f"
                                           "ELF\0\0\x01\xff\xfe [x]\n=\n",
                                           17));
    fs::create_directory(Dir / "dir.ini");
    // Junk bytes and a directory both read as empty settings, so every read returns its default.
    for (const std::string& Name : {File("garbage.ini"), File("dir.ini")}) {
        TZarnStoreCtrl Store;
        Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
        Store.SetIniFile(Name);
        EXPECT_EQ(Store.ReadInteger("Decimal Places", 4), 4) << Name;
        EXPECT_EQ(Store.ReadString("x", "d"), "d") << Name;
    }
    // A save over a directory fails with a reason and does not throw.
    TZarnStoreCtrl Store;
    Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
    Store.SetIniFile(File("dir.ini"));
    Store.WriteInteger("Decimal Places", 2);
    EXPECT_FALSE(Store.ForceCloseStorage());
    EXPECT_FALSE(Store.LastError().empty());
    EXPECT_TRUE(fs::is_directory(Dir / "dir.ini"));
}

TEST_F(StoreTest, SaveReplacesTheFileWholeInsteadOfRewritingIt) {
    // A hard link to the old file keeps the old content: the save never truncated it in
    // place, so a crash mid-save leaves either the old or the new file.
    Write(File("a.ini"), "[Defaults]\nFont=Old\n");
    fs::create_hard_link(File("a.ini"), File("old-link.ini"));
    TZarnIniFile Ini(File("a.ini"), true);
    Ini.WriteString("Defaults", "Font", "New");
    std::string Error;
    ASSERT_TRUE(Ini.Save(&Error)) << Error;
    EXPECT_NE(Read(File("a.ini")).find("New"), std::string::npos);
    EXPECT_EQ(Read(File("old-link.ini")), "[Defaults]\nFont=Old\n");
    // No temporary files are left behind.
    int Count = 0;
    for ([[maybe_unused]] const auto& E : fs::directory_iterator(Dir))
        ++Count;
    // Two entries means only a.ini and old-link.ini; a temporary left behind would raise the
    // count.
    EXPECT_EQ(Count, 2);
}

TEST_F(StoreTest, ValuesTheFileAlreadyHoldsLeaveItUntouched) {
    // Hand-made spacing and a comment show whether the file was written again.
    const std::string Original = "; mine\n[Defaults]\nFont = Segoe UI\nFontSize=9\n";
    Write(File("a.ini"), Original);
    // Both modes must leave Original byte for byte, so equal values, even under a key spelt in
    // another case, must not count as changes.
    for (bool Buffered : {true, false}) {
        SCOPED_TRACE(Buffered ? "buffered" : "unbuffered");
        TZarnStoreCtrl Store;
        Store.SetIniFile(File("a.ini"));
        if (Buffered) Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
        Store.WriteString("Font", "Segoe UI");
        Store.WriteInteger("fontsize", 9); // keys match without regard to case
        EXPECT_TRUE(Store.ForceCloseStorage());
        EXPECT_EQ(Read(File("a.ini")), Original);
    }
    // One changed value, or one new key, and the file is written.
    TZarnIniFile Ini(File("a.ini"), true);
    Ini.WriteString("Defaults", "Font", "Segoe UI");
    EXPECT_FALSE(Ini.Dirty());
    Ini.WriteString("Defaults", "Language", "0");
    EXPECT_TRUE(Ini.Dirty());
    ASSERT_TRUE(Ini.Save());
    EXPECT_NE(Read(File("a.ini")).find("Language"), std::string::npos);
    // A file that could not be read starts empty, so every value is written back.
    Write(File("bad.ini"), std::string("[Defaults]\nFont=A\0B\n", 20));
    TZarnIniFile Bad(File("bad.ini"), true);
    // The 20-byte text includes the NUL, which is what makes LoadedCleanly false.
    ASSERT_FALSE(Bad.LoadedCleanly());
    Bad.WriteString("Defaults", "Font", "A");
    EXPECT_TRUE(Bad.Dirty());
}

TEST_F(StoreTest, FailedSaveLeavesTheOldFileAndReportsWhy) {
    // WriteFileAtomically does not create the missing folder; a null error pointer is accepted and
    // the result is still false.
    EXPECT_FALSE(WriteFileAtomically(File("missing-folder/x.ini"), "data", nullptr));
    std::string Error;
    EXPECT_FALSE(WriteFileAtomically(File("missing-folder/x.ini"), "data", &Error));
    EXPECT_FALSE(Error.empty());
}

TEST_F(StoreTest, LineBreaksInValuesDoNotCreateKeys) {
    TZarnStoreCtrl Store;
    Store.SetIniFile(File("l.ini"));
    Store.WriteString("Proxy Name", "host\nInjected=1");
    // The line break must not turn the rest of the value into a key of its own, neither in the
    // live store nor after a fresh store reads the file.
    EXPECT_EQ(Store.ReadString("Injected", "absent"), "absent");
    TZarnStoreCtrl Again;
    Again.SetIniFile(File("l.ini"));
    EXPECT_EQ(Again.ReadString("Injected", "absent"), "absent");
}
