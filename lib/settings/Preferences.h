#pragma once
// The application's preferences: the values that live outside the shared components, and the
// loading and saving that move every key of the preference table (PreferenceTable.h) between
// the file and their owners.
#include "foundation/TextTable.h"
#include "settings/FavouriteUnits.h"
#include "settings/PasswordVault.h"
#include "settings/RecentConversions.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarn {

class TZarnStoreCtrl;
class TZarnUnitConversion;
class TZarnFormatter;
class TZarnCalculator;

enum class TZarnHintState : std::uint8_t { hsOff, hsOn };
enum class TZarnWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };

// The colour dialog's custom colours, one text per slot as the settings file keeps them under
// "CustomColour 0" to "CustomColour 15": "Color" + the slot's letter (A to P) + "=" + the colour
// value in six hex digits ("ColorA=C0FFEE"). An empty text is a slot never set; it is not
// written.
inline constexpr std::size_t CustomColourCount = 16;
std::string CustomColourText(std::size_t Slot, int Colour);
// The colour value of a slot's text (the "ColorX=" part may be missing); false for an empty
// or unreadable text.
bool CustomColourValue(const std::string& Text, int& Colour);

// The preference variables that live outside the shared components. A new object holds the
// defaults of the preference table, which has a row for every field.
struct TZarnPrefValues {
    TZarnPrefValues();

    TZarnLanguage Language{};
    TZarnHintState HintState{};
    bool ModulesCollapsed{};
    bool HideMCM{};
    bool ShowAbbrev{};
    TZarnWindowState WindowState{};
    int WindowLeft{};
    int WindowTop{};
    int WindowWidth{}; // 0: the designed size
    int WindowHeight{};
    int WindowStyle{};
    std::string Font;
    int FontSize{};
    int NavBarSplitter{};
    int ReadOnlyColor{}; // colour values: blue in the high byte, red in the low
    int OnFocusColor{};
    int HotColor{};
    int MeasurementsIndex{};
    int FromListIndex{};
    int ToListIndex{};
    std::string PrinterFont;
    int PrinterFontSize{};
    int MarginTop{};
    int MarginBottom{};
    int MarginLeft{};
    bool HideLog{};
    bool UpdateCheck{};
    double LastUpdate{}; // date serial (days since 1899-12-30); 0 = never
    bool BrowserDefault{};
    bool UseProxy{};
    std::string ProxyName;
    std::string ProxyUser;
    int ProxyPort{};
    std::string UpdateURL;  // the version file of the update check; empty = none
    bool KeepLog{};         // the conversion log is kept between sessions
    int LogCopyFormat{};    // TZarnLogFormat of the log's Copy
    int LogSaveFormat{};    // and of its Save
    int CopyForm{};         // the conversion's Copy: 0 unit names, 1 abbreviations, 2 number only
    bool CopyPlainDigits{}; // copied numbers without groups and with "." (else as displayed)
    std::array<std::string, CustomColourCount> CustomColours;

    bool HintsShown() const { return HintState == TZarnHintState::hsOn; }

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

// Sets a store up as the application keeps its settings: a buffered INI file at File, the
// name taken as it stands (backslashes and "%" in the folder are part of it).
void UseSettingsFile(TZarnStoreCtrl& Store, const std::string& File);

class TZarnPreferences {
public:
    // The built-in key that unscrambles passwords found in files of older versions.
    static constexpr const char* DefaultScrambleKey = "T4rnW3ll!9";

    TZarnPreferences(TZarnStoreCtrl& Store, TZarnUnitConversion& Converter,
                     TZarnFormatter& Formatter, TZarnCalculator& Calculator,
                     IZarnPasswordVault* Vault = nullptr);

    TZarnPrefValues Values;
    // Sections "Favourites" (one key per measurement, named as in "Hidden") and "Recent"
    // ("Conversion 1" newest to "Conversion 10"). Files without them load as none; an entry
    // that names no unit is skipped.
    TZarnFavouriteUnits Favourites;
    TZarnRecentConversions Recent;

    // The proxy password, kept by the vault (the session vault when none was given).
    std::string ProxyPassword() const;
    bool SetProxyPassword(const std::string& Password);
    bool PasswordPersistent() const;

    // Values outside a preference's range are replaced by its default; an absent or
    // unreadable key leaves the current value.
    void LoadPreferences();
    // False when the file could not be written; the reason is in the store's LastError().
    [[nodiscard]] bool SavePreferences();
    void LoadHiddenUnits();
    void SaveHiddenUnits();
    void LoadFavourites();
    void SaveFavourites();
    void LoadRecent();
    void SaveRecent();

    // The keys of every measurement's custom units by index above the built-in ones, taken
    // before the converter's custom units change; FollowCustomUnits then moves favourites and
    // recent conversions of those units to where the units are now, and drops those of units
    // that are gone.
    using TCustomUnitKeys = std::array<std::vector<int>, MeasurementCount>;
    TCustomUnitKeys CustomUnitKeys() const;
    void FollowCustomUnits(const TCustomUnitKeys& Before);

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
