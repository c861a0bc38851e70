// The settings file as the application keeps it, under damage and bad luck: bytes that cannot
// be read, a file far too large, saves that are killed or cannot be written, links, and
// folder names with backslashes and "%".
#include "TestFolder.h"
#include "settings/IniFile.h"
#include "settings/Preferences.h"
#include "settings/StoreCtrl.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zarn;
namespace fs = std::filesystem;

namespace {

// Each test works in its own empty folder held by TestDir, and File names the settings file inside
// it that most tests write, read and save.
class SettingsFileTest : public ::testing::Test {
protected:
    // Names in the folder that start with Start.
    int CountStartingWith(const fs::path& Folder, const std::string& Start) const {
        // Counts entries of Folder itself, not of its subfolders; directory_iterator throws if
        // Folder does not exist, which fails the test.
        int N = 0;
        for (const auto& E : fs::directory_iterator(Folder))
            if (E.path().filename().string().starts_with(Start)) ++N;
        return N;
    }
    // TestDir must stay declared ahead of Dir and File: members are initialised in declaration
    // order, and both read TestDir.Path.
    TTestFolder TestDir{"kalvinor-file"};
    const fs::path Dir = TestDir.Path;
    const std::string File = (Dir / "someone-conv.cfg").string();
};

} // namespace

TEST_F(SettingsFileTest, AnUnreadableLineCostsOnlyThatLine) {
    struct Case {
        const char* Name;
        std::string Before; // ahead of the first section
        std::string Inside; // among the keys of [Defaults]
        bool Problem;       // reported as not read whole
    };
    // Every case must keep Font, FontSize and the [Hidden] key readable; only a key ahead of the
    // first section is expected not to count as damage.
    const Case Cases[] = {
        {"a NUL byte in a value", "", std::string("Junk=a\0b\n", 9), true},
        {"NUL bytes ahead of every section", std::string("\0\0\0\n", 4), "", true},
        {"a stray bracket", "", "[Colours\n", true},
        {"a stray bracket ahead of every section", "[\n", "", true},
        // A carriage return alone ends a line for the parser, whose section would then run on.
        {"a stray bracket after a carriage return", "", "Junk=1\r[Colours\n", true},
        {"a key ahead of every section", "Orphan=1\n", "", false},
        {"a Latin-1 byte", "", "Proxy Name=caf\xe9\n", true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Write replaces the whole file, so each case starts from its own bytes; the damage sits
        // between Font and FontSize, so both neighbours show it cost one line only.
        Write(File, C.Before + "[Defaults]\nFont=Segoe UI\n" + C.Inside +
                        "FontSize=11\n[Hidden]\nMass=01\n");
        TZarnStoreCtrl Store;
        UseSettingsFile(Store, File);
        EXPECT_EQ(Store.ReadString("Font", ""), "Segoe UI");
        EXPECT_EQ(Store.ReadInteger("FontSize", 9), 11);
        EXPECT_EQ(Store.ReadProblem().empty(), !C.Problem) << Store.ReadProblem();
        // Reading [Hidden] shows that damage inside [Defaults], such as a stray bracket, did not
        // swallow the next section.
        Store.SetIniSection("Hidden");
        EXPECT_EQ(Store.ReadString("Mass", ""), "01");
        Store.SetIniSection("Defaults");
        // Only the Latin-1 case checks the value itself: its single byte must come back as its
        // two-byte UTF-8 form.
        if (C.Inside.starts_with("Proxy Name")) {
            EXPECT_EQ(Store.ReadString("Proxy Name", ""), "caf\xc3\xa9"); // as UTF-8
        }
    }
}

TEST_F(SettingsFileTest, AFileNotReadWholeIsKeptAsBakBeforeItIsWrittenOver) {
    // The NUL byte makes one line unreadable; the first save must keep these exact bytes as
    // File.bak before it writes the repaired file.
    const std::string Damaged =
        "[Defaults]\nFont=Segoe UI\n" + std::string("Junk=a\0b\n", 9) + "FontSize=11\n";
    Write(File, Damaged);
    {
        TZarnStoreCtrl Store;
        UseSettingsFile(Store, File);
        EXPECT_EQ(Store.ReadProblem(), "1 line could not be read");
        Store.WriteInteger("Decimal Places", 2);
        ASSERT_TRUE(Store.ForceCloseStorage()) << Store.LastError();
    }
    EXPECT_EQ(Read(File + ".bak"), Damaged);
    const std::string Saved = Read(File);
    // Saves use the spaced "Key = Value" form, so finding FontSize = 11 shows the readable lines
    // around the lost one were carried over.
    EXPECT_NE(Saved.find("FontSize = 11"), std::string::npos) << Saved;
    EXPECT_NE(Saved.find("Decimal Places = 2"), std::string::npos) << Saved;

    // The file is whole now: later saves leave the copy as it is.
    Write(File + ".bak", "older copy");
    // The .bak now holds marker text; a store that read the file whole must leave it untouched
    // when it saves.
    TZarnStoreCtrl Again;
    UseSettingsFile(Again, File);
    EXPECT_EQ(Again.ReadProblem(), "");
    Again.WriteInteger("Decimal Places", 3);
    ASSERT_TRUE(Again.ForceCloseStorage());
    EXPECT_EQ(Read(File + ".bak"), "older copy");
    // A file that was read whole gets no copy.
    fs::remove(File + ".bak");
    TZarnStoreCtrl Clean;
    UseSettingsFile(Clean, File);
    Clean.WriteInteger("Decimal Places", 4);
    ASSERT_TRUE(Clean.ForceCloseStorage());
    EXPECT_FALSE(fs::exists(File + ".bak"));
}

TEST_F(SettingsFileTest, ADamagedFileIsNotWrittenOverWhenNoCopyCanBeKept) {
    const std::string Damaged = "[Defaults]\n" + std::string("Junk=\0\n", 7) + "FontSize=11\n";
    Write(File, Damaged);
    fs::create_directory(File + ".bak"); // in the copy's way
    TZarnStoreCtrl Store;
    UseSettingsFile(Store, File);
    // A folder occupies the .bak path, so no copy can be kept; the save must then refuse, name the
    // .bak in its reason, and leave the damaged bytes as they are.
    EXPECT_FALSE(Store.KeepBackup());
    Store.WriteInteger("FontSize", 12);
    EXPECT_FALSE(Store.ForceCloseStorage());
    EXPECT_NE(Store.LastError().find(".bak"), std::string::npos) << Store.LastError();
    EXPECT_EQ(Read(File), Damaged);
}

TEST_F(SettingsFileTest, AFileOverOneMegabyteIsNotReadAsSettings) {
    // The 24-byte header plus a 1 MB comment line puts the file over the limit, so nothing in it
    // is read and the whole file is kept as .bak on save.
    const std::string Huge = "[Defaults]\nFontSize=11\n;" + std::string(1024 * 1024, 'x') + "\n";
    Write(File, Huge);
    TZarnStoreCtrl Store;
    UseSettingsFile(Store, File);
    EXPECT_EQ(Store.ReadInteger("FontSize", 9), 9);
    EXPECT_EQ(Store.ReadProblem(), "it is larger than 1 MB");
    Store.WriteInteger("FontSize", 10);
    ASSERT_TRUE(Store.ForceCloseStorage()) << Store.LastError();
    EXPECT_EQ(fs::file_size(File + ".bak"), Huge.size());
    // The rewritten file holds only the new FontSize under [Defaults], so the huge comment was not
    // carried over.
    EXPECT_LT(fs::file_size(File), 100u);
    // A file of exactly the limit is still read.
    Write(File, "[Defaults]\nFontSize=11\n" + std::string(1024 * 1024 - 23, '\n'));
    ASSERT_EQ(fs::file_size(File), TZarnIniFile::MaxFileSize);
    TZarnStoreCtrl Limit;
    UseSettingsFile(Limit, File);
    EXPECT_EQ(Limit.ReadInteger("FontSize", 9), 11);
    EXPECT_EQ(Limit.ReadProblem(), "");
}

TEST_F(SettingsFileTest, KilledSavesLeaveAtMostOneTemporaryFileWhichTheNextSaveRemoves) {
    Write(File, "[Defaults]\nFont=Segoe UI\n");
    const std::string Temporaries = ".someone-conv.cfg.";
    // Each of four kills leaves exactly one temporary, so every new save must clear the one left
    // by the kill before.
    for (int Kill = 0; Kill < 4; ++Kill) {
        // A save killed while writing: the file size limit ends the child with SIGXFSZ.
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        // The child ends with _exit instead of returning, so it never goes on running the parent's
        // tests after fork.
        if (Child == 0) {
            const rlimit NoCore{0, 0};
            // The zero core limit keeps a dump from being written; SIGXFSZ is set to its default
            // action so crossing the 512-byte limit ends the child, where an ignored signal would
            // make the write fail with EFBIG instead.
            const rlimit Small{512, 512};
            ::setrlimit(RLIMIT_CORE, &NoCore);
            ::setrlimit(RLIMIT_FSIZE, &Small);
            ::signal(SIGXFSZ, SIG_DFL);
            (void)WriteFileAtomically(File, std::string(64 * 1024, 'x'), nullptr);
            ::_exit(0);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGXFSZ) << Status;
        EXPECT_EQ(CountStartingWith(Dir, Temporaries), 1) << "after kill " << Kill;
        // The killed saves never reached the settings file itself.
        EXPECT_EQ(Read(File), "[Defaults]\nFont=Segoe UI\n");
    }
    // A temporary file that a running save holds is not debris.
    const std::string Busy = (Dir / (Temporaries + "Busy01")).string();
    Write(Busy, "");
    const int Fd = ::open(Busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(Fd, 0);
    ASSERT_EQ(::flock(Fd, LOCK_EX), 0);
    std::string Error;
    ASSERT_TRUE(WriteFileAtomically(File, "[Defaults]\nFont=Arial\n", &Error)) << Error;
    EXPECT_EQ(Read(File), "[Defaults]\nFont=Arial\n");
    // The one temporary left is Busy; the debris of the killed saves is gone.
    EXPECT_EQ(CountStartingWith(Dir, Temporaries), 1);
    EXPECT_TRUE(fs::exists(Busy));
    ::close(Fd);
    // Once close has released the lock, Busy counts as debris and this save removes it.
    ASSERT_TRUE(WriteFileAtomically(File, "[Defaults]\nFont=Arial\n", &Error)) << Error;
    EXPECT_EQ(CountStartingWith(Dir, Temporaries), 0);
}

TEST_F(SettingsFileTest, ASettingsFileThatIsALinkIsWrittenThroughTheLink) {
    fs::create_directories(Dir / "real");
    Write((Dir / "real" / "target.cfg").string(), "[Defaults]\nFont=Segoe UI\n");
    // The target is relative, so it resolves against Dir, the link's own folder.
    fs::create_symlink("real/target.cfg", File); // relative to the link's folder
    const std::string Dangling = (Dir / "new-conv.cfg").string();
    // Dangling points at a file that does not exist yet; the save must create that target and keep
    // the link a link.
    fs::create_symlink(Dir / "real" / "not-yet.cfg", Dangling);
    for (const std::string& Link : {File, Dangling}) {
        SCOPED_TRACE(Link);
        TZarnStoreCtrl Store;
        UseSettingsFile(Store, Link);
        Store.WriteString("Font", "Arial");
        ASSERT_TRUE(Store.ForceCloseStorage()) << Store.LastError();
        EXPECT_TRUE(fs::is_symlink(Link));
        EXPECT_NE(Read(Link).find("Font = Arial"), std::string::npos);
    }
    EXPECT_NE(Read((Dir / "real" / "target.cfg").string()).find("Font = Arial"), std::string::npos);
    EXPECT_TRUE(fs::exists(Dir / "real" / "not-yet.cfg"));
}

TEST_F(SettingsFileTest, AConfigurationPathWithBackslashAndPercentWorks) {
    const fs::path Config = Dir / "back\\slash %USER% 100%";
    // XDG_CONFIG_HOME is restored, or removed, right after SettingsLocation, before any assertion
    // can end the test and leak it into later tests.
    const char* Old = std::getenv("XDG_CONFIG_HOME");
    const std::string Saved = Old ? Old : "";
    ::setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
    const TZarnSettingsLocation L = SettingsLocation();
    if (Old)
        ::setenv("XDG_CONFIG_HOME", Saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
#ifndef KALVINOR_PORTABLE
    // The folder check runs only when KALVINOR_PORTABLE is not defined.
    ASSERT_EQ(fs::path(L.File).parent_path(), Config / "TarnCalcs");
#endif
    {
        TZarnStoreCtrl Store;
        UseSettingsFile(Store, L.File);
        Store.WriteString("Font", "Arial");
        ASSERT_TRUE(Store.ForceCloseStorage()) << Store.LastError();
    }
    // Read opens L.File exactly as written, so finding the text shows the backslash and the %
    // signs stayed literal in the path.
    EXPECT_NE(Read(L.File).find("Font = Arial"), std::string::npos);
    TZarnStoreCtrl Again;
    UseSettingsFile(Again, L.File);
    EXPECT_EQ(Again.ReadString("Font", ""), "Arial");
}

TEST_F(SettingsFileTest, ASaveIntoAFolderThatIsAFileFailsWithItsReason) {
    Write((Dir / "blocker").string(), "a file where the folder should be");
    TZarnStoreCtrl Store;
    UseSettingsFile(Store, (Dir / "blocker" / "someone-conv.cfg").string());
    Store.WriteString("Font", "Arial");
    EXPECT_FALSE(Store.ForceCloseStorage());
    // The exact strerror text is expected: the system's reason is passed through unchanged when a
    // part of the path is a regular file.
    EXPECT_EQ(Store.LastError(), std::strerror(ENOTDIR));
}

TEST_F(SettingsFileTest, ASaveIntoAReadOnlyFolderFailsAndLeavesTheFile) {
    const fs::path Folder = Dir / "ro";
    fs::create_directory(Folder);
    const std::string Ro = (Folder / "someone-conv.cfg").string();
    Write(Ro, "[Defaults]\nFont=Segoe UI\n");
    // Without write permission on the folder no file can be made beside the settings file, so the
    // save must fail with EACCES; TTestFolder gives the owner the permissions back before removing
    // the folder.
    fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(Folder.c_str(), W_OK) == 0)
        GTEST_SKIP() << "permission bits do not stop this user (root) from writing; "
                        "ASaveIntoAFolderThatIsAFileFailsWithItsReason covers a failing save";
    TZarnStoreCtrl Store;
    UseSettingsFile(Store, Ro);
    Store.WriteString("Font", "Arial");
    EXPECT_FALSE(Store.ForceCloseStorage());
    EXPECT_EQ(Store.LastError(), std::strerror(EACCES));
    EXPECT_EQ(Read(Ro), "[Defaults]\nFont=Segoe UI\n");
}
