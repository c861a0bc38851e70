#include "formatting/FormatSettings.h"

namespace zarn {

namespace {

TZarnCurrencyFormat CurrencyFormatOf(const TFormatSettings& R) {
    return R.CurrencyFormat > 3 ? TZarnCurrencyFormat::cfUnknown
                                : static_cast<TZarnCurrencyFormat>(R.CurrencyFormat);
}

TNegativeCurrencyFormat NegCurrencyFormatOf(const TFormatSettings& R) {
    return R.NegCurrFormat > 15 ? TNegativeCurrencyFormat::ncfUnknown
                                : static_cast<TNegativeCurrencyFormat>(R.NegCurrFormat);
}

std::string NameAt(const std::string* Names, int Count, int Index) {
    return Index >= 1 && Index <= Count ? Names[Index - 1] : std::string();
}

} // namespace

// --- TFormatSettingsState ---

TFormatSettingsState::TFormatSettingsState() : FSettings(SystemFormatSettings()) {}

bool TFormatSettingsState::SetRecord(const TFormatSettings& Value) {
    if (Value == FSettings) return false;
    FSettings = Value;
    FUseRegional = false;
    return true;
}

bool TFormatSettingsState::SetUseRegional(bool Value) {
    if (Value == FUseRegional) return false;
    FUseRegional = Value;
    if (Value) FSettings = SystemFormatSettings();
    return true;
}

bool TFormatSettingsState::Reset() {
    const bool Changed = !FUseRegional || !(FSettings == SystemFormatSettings());
    FUseRegional = true;
    FSettings = SystemFormatSettings();
    return Changed;
}

bool TFormatSettingsState::SetName(std::string* Names, int Count, int Index,
                                   const std::string& Value) {
    if (FUseRegional || Index < 1 || Index > Count || Names[Index - 1] == Value) return false;
    Names[Index - 1] = Value;
    return true;
}

// --- TZarnFormatSettings ---

void TZarnFormatSettings::SetLocaleName(const std::string& Value) {
    if (Value == FState.FLocaleName) return;
    if (Value.empty()) {
        // Back to regional mode; the last name stays readable.
        FState.SetUseRegional(true);
        return;
    }
    FState.SetUseRegional(false);
    FState.FLocaleName = Value;
    FState.SetRecord(LocaleFormatSettings(Value));
}

TZarnCurrencyFormat TZarnFormatSettings::GetCurrencyFormat() const {
    return CurrencyFormatOf(Rec());
}
void TZarnFormatSettings::SetCurrencyFormat(TZarnCurrencyFormat V) {
    Set(&TFormatSettings::CurrencyFormat, static_cast<std::uint8_t>(V));
}
TNegativeCurrencyFormat TZarnFormatSettings::GetNegCurrencyFormat() const {
    return NegCurrencyFormatOf(Rec());
}
void TZarnFormatSettings::SetNegCurrencyFormat(TNegativeCurrencyFormat V) {
    Set(&TFormatSettings::NegCurrFormat, static_cast<std::uint8_t>(V));
}

std::string TZarnFormatSettings::GetShortMonthNames(int I) const {
    return NameAt(Rec().ShortMonthNames.data(), 12, I);
}
void TZarnFormatSettings::SetShortMonthNames(int I, const std::string& V) {
    FState.SetName(FState.Mutable().ShortMonthNames.data(), 12, I, V);
}
std::string TZarnFormatSettings::GetLongMonthNames(int I) const {
    return NameAt(Rec().LongMonthNames.data(), 12, I);
}
void TZarnFormatSettings::SetLongMonthNames(int I, const std::string& V) {
    FState.SetName(FState.Mutable().LongMonthNames.data(), 12, I, V);
}
std::string TZarnFormatSettings::GetShortDayNames(int I) const {
    return NameAt(Rec().ShortDayNames.data(), 7, I);
}
void TZarnFormatSettings::SetShortDayNames(int I, const std::string& V) {
    FState.SetName(FState.Mutable().ShortDayNames.data(), 7, I, V);
}
std::string TZarnFormatSettings::GetLongDayNames(int I) const {
    return NameAt(Rec().LongDayNames.data(), 7, I);
}
void TZarnFormatSettings::SetLongDayNames(int I, const std::string& V) {
    FState.SetName(FState.Mutable().LongDayNames.data(), 7, I, V);
}

// --- TZarnFormatSettingsSection ---

void TZarnFormatSettingsSection::SetLocaleName(const std::string& Value) {
    Notify(FState.SetRecord(LocaleFormatSettings(Value)));
}

void TZarnFormatSettingsSection::Reset() {
    Notify(FState.Reset());
}

TZarnCurrencyFormat TZarnFormatSettingsSection::GetCurrencyFormat() const {
    return CurrencyFormatOf(Rec());
}
void TZarnFormatSettingsSection::SetCurrencyFormat(TZarnCurrencyFormat V) {
    Set(&TFormatSettings::CurrencyFormat, static_cast<std::uint8_t>(V));
}
TNegativeCurrencyFormat TZarnFormatSettingsSection::GetNegCurrencyFormat() const {
    return NegCurrencyFormatOf(Rec());
}
void TZarnFormatSettingsSection::SetNegCurrencyFormat(TNegativeCurrencyFormat V) {
    Set(&TFormatSettings::NegCurrFormat, static_cast<std::uint8_t>(V));
}

std::string TZarnFormatSettingsSection::GetShortMonthNames(int I) const {
    return NameAt(Rec().ShortMonthNames.data(), 12, I);
}
void TZarnFormatSettingsSection::SetShortMonthNames(int I, const std::string& V) {
    Notify(FState.SetName(FState.Mutable().ShortMonthNames.data(), 12, I, V));
}
std::string TZarnFormatSettingsSection::GetLongMonthNames(int I) const {
    return NameAt(Rec().LongMonthNames.data(), 12, I);
}
void TZarnFormatSettingsSection::SetLongMonthNames(int I, const std::string& V) {
    Notify(FState.SetName(FState.Mutable().LongMonthNames.data(), 12, I, V));
}
std::string TZarnFormatSettingsSection::GetShortDayNames(int I) const {
    return NameAt(Rec().ShortDayNames.data(), 7, I);
}
void TZarnFormatSettingsSection::SetShortDayNames(int I, const std::string& V) {
    Notify(FState.SetName(FState.Mutable().ShortDayNames.data(), 7, I, V));
}
std::string TZarnFormatSettingsSection::GetLongDayNames(int I) const {
    return NameAt(Rec().LongDayNames.data(), 7, I);
}
void TZarnFormatSettingsSection::SetLongDayNames(int I, const std::string& V) {
    Notify(FState.SetName(FState.Mutable().LongDayNames.data(), 7, I, V));
}

} // namespace zarn
