/*
 * Tests the platform layer: format records built from a locale, their equality, and the
 * process-wide system record that can be set and then reset from the environment. Folder and
 * user-name lookups are tested against environment variables. EnvGuard sets or clears one variable
 * for a scope and restores it in its destructor, so each block leaves the environment as it found
 * it.
 */
#include "platform/Folders.h"
#include "platform/FormatRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace zarn;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class EnvGuard {
public:
    // Any old value is saved before the change; a null Value removes the variable for the scope.
    EnvGuard(const char* Name, const char* Value) : FName(Name) {
        // The old value is copied into a string because a later setenv may invalidate the pointer
        // that getenv returned.
        if (const char* Old = std::getenv(Name)) FOld = Old, FHad = true;
        if (Value)
            ::setenv(Name, Value, 1);
        else
            ::unsetenv(Name);
    }
    ~EnvGuard() {
        if (FHad)
            ::setenv(FName, FOld.c_str(), 1);
        else
            ::unsetenv(FName);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char* FName;
    std::string FOld;
    bool FHad = false;
};

} // namespace

// The C locale keeps "," as its thousands separator rather than none.
TEST(FormatRecord, CLocaleKeepsGroupingVisible) {
    const TFormatSettings C = LocaleFormatSettings("C");
    EXPECT_EQ(C.DecimalSeparator, ".");
    EXPECT_EQ(C.ThousandSeparator, ",");
    EXPECT_EQ(C.NormalizedLocaleName, "C");
}

// An unknown locale name gives the neutral record rather than failing.
TEST(FormatRecord, UnknownLocaleGivesTheNeutralRecord) {
    const TFormatSettings R = LocaleFormatSettings("xx_NOWHERE.UTF-8");
    EXPECT_EQ(R, NeutralFormatSettings());
}

// == ignores Eras and NormalizedLocaleName, but compares month names.
TEST(FormatRecord, EqualityIgnoresErasAndLocaleNameOnly) {
    TFormatSettings A = NeutralFormatSettings(), B = A;
    B.Eras = {"AD"};
    B.NormalizedLocaleName = "other";
    EXPECT_EQ(A, B);
    B.LongMonthNames[11] = "Dezember";
    EXPECT_NE(A, B);
}

// SetSystemFormatSettings overrides the process record until a reset reads it again from the
// environment, here from LC_ALL=C.
TEST(FormatRecord, SystemRecordCanBeFixedAndReset) {
    TFormatSettings Comma = NeutralFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = "\u00A0";
    SetSystemFormatSettings(Comma);
    EXPECT_EQ(SystemFormatSettings().DecimalSeparator, ",");
    EXPECT_EQ(SystemFormatSettings().ThousandSeparator, "\u00A0");
    {
        EnvGuard All("LC_ALL", "C");
        ResetSystemFormatSettings();
        EXPECT_EQ(SystemFormatSettings().DecimalSeparator, ".");
    }
    // This reset runs after the guard has put LC_ALL back, so later tests see the record of the
    // real environment.
    ResetSystemFormatSettings();
}

TEST(Folders, ConfigFolderFollowsXdgThenHome) {
    {
        EnvGuard X("XDG_CONFIG_HOME", "/tmp/kalvinor-xdg/");
        // The trailing slash is dropped from the path.
        EXPECT_EQ(ConfigFolder(), "/tmp/kalvinor-xdg");
    }
    {
        EnvGuard X("XDG_CONFIG_HOME", nullptr);
        EnvGuard H("HOME", "/home/someone");
        // Without XDG_CONFIG_HOME the folder is HOME followed by "/.config".
        EXPECT_EQ(ConfigFolder(), "/home/someone/.config");
        EXPECT_EQ(HomeFolder(), "/home/someone");
    }
    {
        EnvGuard T("TMPDIR", nullptr);
        // Without TMPDIR the temporary folder is /tmp.
        EXPECT_EQ(TempFolder(), "/tmp");
    }
    {
        EnvGuard U("USER", "alice");
        EXPECT_EQ(LoggedOnUserName(), "alice");
    }
    EXPECT_FALSE(ExecutableFolder().empty());
}
