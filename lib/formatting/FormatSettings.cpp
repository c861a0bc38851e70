/*
 * Holds the shared state behind both format settings holders and the two locale setters. Every
 * TFormatSettingsState write compares before storing and reports whether anything changed.
 * TZarnFormatSettings drops that report, while TZarnFormatSettingsSection passes it to Notify, so
 * only an effective write reaches Changed.
 */
#include "formatting/FormatSettings.h"

namespace zarn {

// --- TFormatSettingsState ---

TFormatSettingsState::TFormatSettingsState() : FSettings(SystemFormatSettings()) {}

bool TFormatSettingsState::SetRecord(const TFormatSettings& Value) {
    // An equal record counts as no write and the mode stays as it was. Writing the system record
    // back while regional therefore keeps regional mode.
    if (Value == FSettings) return false;
    FSettings = Value;
    FUseRegional = false;
    return true;
}

bool TFormatSettingsState::SetUseRegional(bool Value) {
    if (Value == FUseRegional) return false;
    FUseRegional = Value;
    // Turning regional on reloads the system record; turning it off keeps the current record as
    // the custom starting point.
    if (Value) FSettings = SystemFormatSettings();
    return true;
}

bool TFormatSettingsState::Reset() {
    // Reports a change when leaving custom mode or when the held record no longer matches the
    // system record; either way the state ends regional.
    const bool Changed = !FUseRegional || !(FSettings == SystemFormatSettings());
    FUseRegional = true;
    FSettings = SystemFormatSettings();
    return Changed;
}

TZarnCurrencyFormat TFormatSettingsState::CurrencyFormatOf(const TFormatSettings& R) {
    return R.CurrencyFormat > 3 ? TZarnCurrencyFormat::cfUnknown
                                : static_cast<TZarnCurrencyFormat>(R.CurrencyFormat);
}

TNegativeCurrencyFormat TFormatSettingsState::NegCurrencyFormatOf(const TFormatSettings& R) {
    return R.NegCurrFormat > 15 ? TNegativeCurrencyFormat::ncfUnknown
                                : static_cast<TNegativeCurrencyFormat>(R.NegCurrFormat);
}

std::string TFormatSettingsState::NameAt(const std::string* Names, int Count, int Index) {
    // Index is one-based: 1 reads Names[0], while 0 or Count+1 gives an empty string.
    return Index >= 1 && Index <= Count ? Names[Index - 1] : std::string();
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
    // Custom mode is switched on before the record is written, so it holds even when the locale's
    // record equals the current one and SetRecord reports no change.
    FState.SetUseRegional(false);
    FState.FLocaleName = Value;
    FState.SetRecord(LocaleFormatSettings(Value));
}

// --- TZarnFormatSettingsSection ---

void TZarnFormatSettingsSection::SetLocaleName(const std::string& Value) {
    // The mode changes and Changed fires only when the locale's record differs.
    Notify(FState.SetRecord(LocaleFormatSettings(Value)));
}

void TZarnFormatSettingsSection::Reset() {
    Notify(FState.Reset());
}

} // namespace zarn
