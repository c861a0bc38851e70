/*
 * Moves preferences between the settings store and their owners. LoadPreferences and
 * SavePreferences bind a TZarnPrefTargets to this object's values, the formatter's float settings,
 * the converter, calculator, vault and scramble key. They then visit each table row in order with
 * LoadRow or SaveRow. After the rows, both handle the Hidden, Favourites and Recent sections,
 * which are keyed by measurement or position rather than through the table. Saving ends with
 * ForceCloseStorage, whose result reports success. The remaining helpers turn custom colour slots
 * to and from text, and renumber favourites and recent conversions after custom units change.
 */
#include "settings/Preferences.h"

#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "foundation/DateTexts.h"
#include "foundation/TextUtils.h"
#include "platform/Folders.h"
#include "settings/PreferenceTable.h"
#include "settings/StoreCtrl.h"

#include <filesystem>
#include <type_traits>
#include <variant>

namespace zarn {

namespace {

// "Last Update" is written year first (YYYYMMDD) whatever the regional date order, so it is
// read year first too; the regional reader would take 20261213 as day 20 of month 26.
TZarnDateTime ReadCompactDate(const std::string& Text) {
    // Eight digits split as year, month and day: "20261213" gives 2026, 12, 13; a date
    // TryEncodeDate refuses, such as month 13, falls through to the regional reader below.
    if (Text.size() == 8 && Text.find_first_not_of("0123456789") == std::string::npos) {
        TZarnDateTime Date = 0;
        if (TryEncodeDate(std::stoi(Text.substr(0, 4)), std::stoi(Text.substr(4, 2)),
                          std::stoi(Text.substr(6, 2)), Date))
            return Date;
    }
    return ReadDate(Text, TZarnYearImplied::yiCutOff);
}

// Switches only when another section is current, so consecutive rows of one section select it
// once.
void SelectSection(TZarnStoreCtrl& S, const char* Section) {
    if (S.GetIniSection() != Section) S.SetIniSection(Section);
}

// The stored value, or Current when the key is absent or unreadable.
template <class X> X ReadValue(TZarnStoreCtrl& S, const TZarnPref<X>& R, const X& Current) {
    // Current is passed to the store as the fallback, so an absent or unreadable key yields it
    // unchanged.
    if constexpr (std::is_same_v<X, int>)
        return S.ReadInteger(R.Key, Current);
    else if constexpr (std::is_same_v<X, bool>)
        return S.ReadBoolean(R.Key, Current);
    else if constexpr (std::is_same_v<X, std::string>)
        return S.ReadString(R.Key, Current);
    else if constexpr (std::is_same_v<X, double>) {
        if (R.Form == TZarnPrefForm::pfCompactDate) {
            const std::string Text = S.ReadString(R.Key, "");
            // An empty or absent text keeps Current.
            return Text.empty() ? Current : ReadCompactDate(Text);
        }
        return S.ReadDouble(R.Key, Current);
    } else if constexpr (std::is_same_v<X, Extended>)
        return S.ReadExtended(R.Key, Current);
    else {
        // A choice is checked as the integer it is stored as: a cast first would wrap 256 to 0.
        using U = std::underlying_type_t<X>;
        // Example: Window State spans 0 to 2, so a stored 5 returns wsNormal here before any cast.
        const int N = S.ReadInteger(R.Key, static_cast<int>(Current));
        if (N < static_cast<int>(static_cast<U>(R.Min)) ||
            N > static_cast<int>(static_cast<U>(R.Max)))
            return R.Default;
        return static_cast<X>(N);
    }
}

template <class X> void LoadRow(TZarnStoreCtrl& S, const TZarnPref<X>& R, TZarnPrefTargets& T) {
    SelectSection(S, R.Section);
    // The fallback is the row default when AbsentGivesDefault is set, else the owner's current
    // value. A read value outside the range is then replaced by the default, so a stored FontSize
    // of 40 (range 6 to 32) loads 9.
    X Value = ReadValue(S, R, R.AbsentGivesDefault ? R.Default : R.Value(T));
    if (!R.InRange(Value)) Value = R.Default;
    R.Assign(T, Value);
}

template <class X>
void SaveRow(TZarnStoreCtrl& S, const TZarnPref<X>& R, const TZarnPrefTargets& T) {
    // Rows that are only read, such as "Password Key", are never written, and their section is not
    // selected.
    if (!R.Saved) return;
    SelectSection(S, R.Section);
    const X Value = R.Value(T);
    if constexpr (std::is_same_v<X, std::string>)
        if (R.SkipEmpty && Value.empty()) return;
    if constexpr (std::is_same_v<X, int>)
        S.WriteInteger(R.Key, Value);
    else if constexpr (std::is_same_v<X, bool>)
        S.WriteBoolean(R.Key, Value);
    else if constexpr (std::is_same_v<X, std::string>)
        S.WriteString(R.Key, Value);
    else if constexpr (std::is_same_v<X, double>) {
        if (R.Form == TZarnPrefForm::pfCompactDate)
            S.WriteString(R.Key, CompactDateText(Value, false));
        else
            S.WriteDouble(R.Key, Value, R.Decimals);
    } else if constexpr (std::is_same_v<X, Extended>)
        S.WriteExtended(R.Key, Value, R.Decimals);
    else
        S.WriteInteger(R.Key, static_cast<int>(static_cast<std::underlying_type_t<X>>(Value)));
}

} // namespace

// The slot wraps modulo 16, so slot 17 gets the letter B. The six digits come from shifts 20, 16,
// down to 0 and take only the low 24 bits. Example: slot 2 with colour 0x123456 gives
// "ColorC=123456".
std::string CustomColourText(std::size_t Slot, int Colour) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string Text = "Color";
    Text += static_cast<char>('A' + Slot % CustomColourCount);
    Text += '=';
    for (int Shift = 20; Shift >= 0; Shift -= 4)
        Text += Hex[(Colour >> Shift) & 0xF];
    return Text;
}

// Trims the text, drops everything up to the first '=', and accepts one to six hex digits in
// either case, so std::stoi cannot overflow; " ColorA= c0ffee" gives 12648430. Colour is left
// untouched when false is returned.
bool CustomColourValue(const std::string& Text, int& Colour) {
    std::string Digits = TrimBlanks(Text);
    if (const std::size_t Eq = Digits.find('='); Eq != std::string::npos)
        Digits = TrimBlanks(Digits.substr(Eq + 1));
    if (Digits.empty() || Digits.size() > 6 ||
        Digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    Colour = std::stoi(Digits, nullptr, 16);
    return true;
}

void UseSettingsFile(TZarnStoreCtrl& Store, const std::string& File) {
    Store.SetStorageType(TZarnStorageType::stBufferedIniFile);
    Store.SetStoreValue(false);
    Store.SetExpandFileName(false);
    Store.SetIniFile(File);
}

// A null Vault selects the member FSessionVault, so the password then lasts only as long as this
// object.
TZarnPreferences::TZarnPreferences(TZarnStoreCtrl& Store, TZarnUnitConversion& Converter,
                                   TZarnFormatter& Formatter, TZarnCalculator& Calculator,
                                   IZarnPasswordVault* Vault)
    : ScrambleKey(DefaultScrambleKey), FStore(Store), FConverter(Converter), FFormatter(Formatter),
      FCalculator(Calculator), FVault(Vault ? Vault : &FSessionVault) {}

std::string TZarnPreferences::ProxyPassword() const {
    return FVault->Load();
}

bool TZarnPreferences::SetProxyPassword(const std::string& Password) {
    return FVault->Store(Password);
}

bool TZarnPreferences::PasswordPersistent() const {
    return FVault->Persistent();
}

// Table rows run first, in table order, so "Password Key" is loaded before "Proxy Password" needs
// it; the per-measurement sections follow.
void TZarnPreferences::LoadPreferences() {
    TZarnPrefTargets Targets{
        Values, *FFormatter.GetFloatSettings(), FConverter, FCalculator, *FVault, ScrambleKey};
    for (const TZarnPrefRow& Row : PreferenceTable())
        std::visit([&](const auto& R) { LoadRow(FStore, R, Targets); }, Row);
    LoadHiddenUnits();
    LoadFavourites();
    LoadRecent();
}

// Writes go into the buffered store, and the result of ForceCloseStorage at the end is what this
// returns.
bool TZarnPreferences::SavePreferences() {
    TZarnPrefTargets Targets{
        Values, *FFormatter.GetFloatSettings(), FConverter, FCalculator, *FVault, ScrambleKey};
    for (const TZarnPrefRow& Row : PreferenceTable())
        std::visit([&](const auto& R) { SaveRow(FStore, R, Targets); }, Row);
    SaveHiddenUnits();
    SaveFavourites();
    SaveRecent();
    return FStore.ForceCloseStorage();
}

void TZarnPreferences::LoadHiddenUnits() {
    FStore.SetIniSection("Hidden");
    // Keys are the English international measurement names, so the file reads the same whatever
    // the interface language; an empty or absent status leaves the measurement's current hidden
    // state.
    for (int M = 0; M < FConverter.GetNoMeasurements(); ++M) {
        auto Measurement = static_cast<TZarnMeasurement>(M);
        std::string Status = FStore.ReadString(
            FConverter.GetMeasurementName(Measurement, TZarnLanguage::elEnglishInt), "");
        if (!Status.empty()) FConverter.ConversionClass(Measurement).SetHiddenStatusAsStr(Status);
    }
    // Leaves "Defaults" current for whatever reads or writes next.
    FStore.SetIniSection("Defaults");
}

void TZarnPreferences::SaveHiddenUnits() {
    FStore.SetIniSection("Hidden");
    // Every measurement gets a key, even when its status text is empty.
    for (int M = 0; M < FConverter.GetNoMeasurements(); ++M) {
        auto Measurement = static_cast<TZarnMeasurement>(M);
        FStore.WriteString(FConverter.GetMeasurementName(Measurement, TZarnLanguage::elEnglishInt),
                           FConverter.ConversionClass(Measurement).GetHiddenStatusAsStr());
    }
    FStore.SetIniSection("Defaults");
}

namespace {

constexpr const char* FavouritesSection = "Favourites";
constexpr const char* RecentSection = "Recent";

// Position 0 gives "Conversion 1".
std::string RecentKey(std::size_t Position) {
    return "Conversion " + std::to_string(Position + 1);
}

} // namespace

TZarnPreferences::TCustomUnitKeys TZarnPreferences::CustomUnitKeys() const {
    TCustomUnitKeys Keys;
    // Custom units follow the built-in ones, so the key of unit BuiltIn + i is recorded at
    // position i of the measurement's list.
    for (int M = 0; M < MeasurementCount; ++M) {
        const TZarnTableConversion& Family =
            FConverter.ConversionClass(static_cast<TZarnMeasurement>(M));
        for (int Unit = Family.NoBuiltInUnits(); Unit < Family.NoUnits(); ++Unit)
            Keys[static_cast<std::size_t>(M)].push_back(Family.CustomUnit(Unit)->Key);
    }
    return Keys;
}

void TZarnPreferences::FollowCustomUnits(const TCustomUnitKeys& Before) {
    for (int M = 0; M < MeasurementCount; ++M) {
        const auto Measurement = static_cast<TZarnMeasurement>(M);
        const TZarnTableConversion& Family = FConverter.ConversionClass(Measurement);
        const std::vector<int>& Keys = Before[static_cast<std::size_t>(M)];
        const int BuiltIn = Family.NoBuiltInUnits();
        // Maps an index from before the change to the current one. Built-in indexes stay as they
        // are; a custom index looks up its old key and then that key's current position; -1 marks
        // a unit whose key is gone. Example: with 10 built-in units and Before keys {7, 9}, old
        // unit 11 has key 9, and if that unit now sits at 10 the result is 10.
        const auto NewIndex = [&](int Unit) {
            if (Unit < BuiltIn) return Unit;
            const auto Old = static_cast<std::size_t>(Unit - BuiltIn);
            if (Old >= Keys.size()) return -1;
            for (int U = BuiltIn; U < Family.NoUnits(); ++U)
                if (Family.CustomUnit(U)->Key == Keys[Old]) return U;
            return -1; // deleted
        };
        Favourites.Renumber(Measurement, NewIndex);
        Recent.Renumber(Measurement, NewIndex);
    }
}

void TZarnPreferences::LoadFavourites() {
    FStore.SetIniSection(FavouritesSection);
    // Cleared first, so a measurement without a key loads no favourites; each text is handed the
    // measurement's current unit count.
    Favourites.Clear();
    for (int M = 0; M < FConverter.GetNoMeasurements(); ++M) {
        const auto Measurement = static_cast<TZarnMeasurement>(M);
        const std::string Text = FStore.ReadString(
            FConverter.GetMeasurementName(Measurement, TZarnLanguage::elEnglishInt), "");
        if (!Text.empty())
            Favourites.SetText(Measurement, Text,
                               FConverter.ConversionClass(Measurement).NoUnits());
    }
    FStore.SetIniSection("Defaults");
}

void TZarnPreferences::SaveFavourites() {
    // Only measurements with favourites are written, so that a file without any stays as
    // earlier versions wrote it; a key read from the file is emptied rather than kept.
    FStore.SetIniSection(FavouritesSection);
    for (int M = 0; M < FConverter.GetNoMeasurements(); ++M) {
        const auto Measurement = static_cast<TZarnMeasurement>(M);
        const std::string Key =
            FConverter.GetMeasurementName(Measurement, TZarnLanguage::elEnglishInt);
        const std::string Text = Favourites.Text(Measurement);
        if (!Text.empty() || FStore.ValueExists(Key)) FStore.WriteString(Key, Text);
    }
    FStore.SetIniSection("Defaults");
}

void TZarnPreferences::LoadRecent() {
    FStore.SetIniSection(RecentSection);
    // Read oldest first, so that adding puts the newest in front.
    std::vector<TZarnRecentConversion> Read;
    // Positions are read newest first, starting at "Conversion 1". Entries that do not parse are
    // skipped, and so are entries whose from or to unit index reaches the measurement's unit
    // count.
    for (std::size_t P = 0; P < TZarnRecentConversions::MaxCount; ++P) {
        const auto Entry = TZarnRecentConversions::Read(FStore.ReadString(RecentKey(P), ""));
        if (!Entry) continue;
        const int Count = FConverter.ConversionClass(Entry->Measurement).NoUnits();
        if (Entry->FromUnit < Count && Entry->ToUnit < Count) Read.push_back(*Entry);
    }
    Recent.Clear();
    // Adding in reverse means file order A, B, C is added as C, B, A, leaving A in front.
    for (auto It = Read.rbegin(); It != Read.rend(); ++It)
        Recent.Add(*It);
    FStore.SetIniSection("Defaults");
}

void TZarnPreferences::SaveRecent() {
    FStore.SetIniSection(RecentSection);
    const auto& Entries = Recent.Entries();
    for (std::size_t P = 0; P < TZarnRecentConversions::MaxCount; ++P) {
        const std::string Key = RecentKey(P);
        // Positions past the list are emptied only when the file already holds them, so a shorter
        // list leaves no stale conversions and no empty keys are created.
        if (P < Entries.size())
            FStore.WriteString(Key, TZarnRecentConversions::Text(Entries[P]));
        else if (FStore.ValueExists(Key))
            FStore.WriteString(Key, "");
    }
    FStore.SetIniSection("Defaults");
}

} // namespace zarn
