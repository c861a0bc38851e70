#pragma once
// The application's preferences: every key of the settings file with its default, and the
// loading and saving that move them between the file and the shared components.
#include "settings/PasswordVault.h"

#include <string>

namespace zarn {

class TZarnStoreCtrl;
class TZarnUnitConversion;
class TZarnFormatter;
class TZarnCalculator;

// The preference variables that live outside the shared components.
struct TZarnPrefValues {
    int Language = 0;
    int HintState = 1;
    bool ModulesCollapsed = false;
    bool HideMCM = false;
    bool ShowAbbrev = true;
    int WindowState = 0;
    int WindowLeft = 0;
    int WindowTop = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;
    int WindowStyle = 0;
    std::string Font = "Segoe UI";
    int FontSize = 9;
    int NavBarSplitter = 4;
    int ReadOnlyColor = 16777200; // colour values: blue in the high byte, red in the low
    int OnFocusColor = 14745599;
    int HotColor = 13959039;
    int MeasurementsIndex = 0;
    int FromListIndex = 0;
    int ToListIndex = 0;
    std::string PrinterFont = "Courier New";
    int PrinterFontSize = 10;
    int MarginTop = 50;
    int MarginBottom = 50;
    int MarginLeft = 50;
    bool HideLog = false;
    bool UpdateCheck = false;
    double LastUpdate = 0; // date serial (days since 1899-12-30); 0 = never
    bool BrowserDefault = true;
    bool UseProxy = false;
    std::string ProxyName;
    std::string ProxyUser;
    int ProxyPort = 8080;
    std::string UpdateURL; // the version file of the update check; empty = none

    bool operator==(const TZarnPrefValues&) const = default;
};

// The settings file's place: <config folder>/TarnCalcs/<user>-conv.cfg, or beside the
// executable as tarn-conv.cfg in a portable build. The folder is created when missing.
struct TZarnSettingsLocation {
    std::string Folder;
    std::string Prefix;
    std::string File;
};
TZarnSettingsLocation SettingsLocation(bool CreateFolder = true);

class TZarnPreferences {
public:
    // The built-in key that unscrambles passwords found in files of older versions.
    static constexpr const char* DefaultScrambleKey = "T4rnW3ll!9";

    TZarnPreferences(TZarnStoreCtrl& Store, TZarnUnitConversion& Converter,
                     TZarnFormatter& Formatter, TZarnCalculator& Calculator,
                     IZarnPasswordVault* Vault = nullptr);

    TZarnPrefValues Values;

    // The proxy password, kept by the vault (the session vault when none was given).
    std::string ProxyPassword() const;
    bool SetProxyPassword(const std::string& Password);
    bool PasswordPersistent() const;

    void LoadPreferences();
    // False when the file could not be written; the reason is in the store's LastError().
    bool SavePreferences();
    void LoadHiddenUnits();
    void SaveHiddenUnits();

    // Unscrambles legacy proxy passwords; a "Password Key" entry in the file overrides it.
    std::string ScrambleKey;

private:
    TZarnStoreCtrl& FStore;
    TZarnUnitConversion& FConverter;
    TZarnFormatter& FFormatter;
    TZarnCalculator& FCalculator;
    IZarnPasswordVault* FVault;
    TZarnSessionVault FSessionVault;
};

} // namespace zarn
