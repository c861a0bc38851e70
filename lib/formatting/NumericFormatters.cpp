/*
 * Formatter objects hold display options for numbers and null values, and they notify listeners
 * only when an option actually changes. The base keeps a settings record plus blank-when-zero,
 * lakh and thousands flags. The integer, currency and percent formatters add their own fields and
 * chain UsingDefaults and ResetFields back to the base, so one Reset restores every level. The
 * integer formatter maps these options onto the free NumberText functions, while the null
 * formatter keeps its own text and blank flag.
 */
#include "formatting/NumericFormatters.h"

namespace zarn {

// --- TZarnBaseDataFormatter ---

TZarnBaseDataFormatter::TZarnBaseDataFormatter()
    : FSettings(std::make_unique<TZarnFormatSettings>()) {}

TZarnBaseDataFormatter::~TZarnBaseDataFormatter() {
    NotifyDestroyed();
}

void TZarnBaseDataFormatter::SetCustomSettings(const TFormatSettings& Value) {
    if (FSettings->SetFormatSettings(Value)) NotifyListeners();
}

void TZarnBaseDataFormatter::SetBlankWhenZero(bool Value) {
    Store(FBlankWhenZero, Value);
}

// Lakh grouping implies thousands grouping, so turning it on also sets FShowThousands; both flags
// change before the single notification.
void TZarnBaseDataFormatter::SetLakhFormatting(bool Value) {
    if (Value == FLakhFormatting) return;
    FLakhFormatting = Value;
    if (Value) FShowThousands = true;
    NotifyListeners();
}

// Turning grouping off clears lakh too, keeping the rule that lakh is never on without thousands.
void TZarnBaseDataFormatter::SetShowThousands(bool Value) {
    if (Value == FShowThousands) return;
    FShowThousands = Value;
    if (!Value) FLakhFormatting = false;
    NotifyListeners();
}

TFormatSettings TZarnBaseDataFormatter::GetSettingsInForce() const {
    return WithSettings([](const TFormatSettings& FS) { return FS; });
}

bool TZarnBaseDataFormatter::UsingDefaults() const {
    return !FBlankWhenZero && !FLakhFormatting && !FShowThousands &&
           FSettings->GetFormatSettings() == SystemFormatSettings();
}

void TZarnBaseDataFormatter::Reset() {
    // Changed must be computed before ResetFields overwrites the fields it inspects. A custom
    // record equal to the system one still counts as a change when regional use is off, since
    // UsingDefaults compares only the record contents.
    const bool Changed = !UsingDefaults() || !FSettings->GetUseRegional();
    ResetFields();
    if (Changed) NotifyListeners();
}

void TZarnBaseDataFormatter::ResetFields() {
    FSettings->Reset();
    FBlankWhenZero = false;
    FLakhFormatting = false;
    FShowThousands = false;
}

// --- TZarnIntegerFormatter ---

std::string TZarnIntegerFormatter::IntToStr(std::int64_t Value) const {
    try {
        // Ungrouped text needs no separator from the record, so WithSettings is skipped on this
        // path.
        if (!FShowThousands) return IntToText(Value, FBlankWhenZero, FShowPlusSign);
        return WithSettings([&](const TFormatSettings& FS) {
            return IntToGroupedText(Value, FS, FBlankWhenZero, FLakhFormatting, FShowPlusSign);
        });
    } catch (...) {
        return {};
    }
}

std::int32_t TZarnIntegerFormatter::StrToInt(const std::string& ValueStr) const {
    try {
        return WithSettings([&](const TFormatSettings& FS) {
            std::int32_t V = 0;
            // The success flag is deliberately ignored, so V keeps whatever was read or clamped:
            // "12abc" gives 12, and V starts at 0.
            StrToIntLenient(FS, ValueStr, V);
            return V;
        });
    } catch (...) {
        return 0;
    }
}

bool TZarnIntegerFormatter::UsingDefaults() const {
    return TZarnBaseDataFormatter::UsingDefaults() && !FShowPlusSign &&
           FGrouping == TZarnGrouping::egNone;
}

void TZarnIntegerFormatter::ResetFields() {
    TZarnBaseDataFormatter::ResetFields();
    FShowPlusSign = false;
    FGrouping = TZarnGrouping::egNone;
}

// --- TZarnCurrencyFormatter, TZarnPercentFormatter ---

bool TZarnCurrencyFormatter::UsingDefaults() const {
    // Showing the currency symbol is the default, so only switching it off departs from defaults;
    // ResetFields restores it to true.
    return TZarnIntegerFormatter::UsingDefaults() && FShowCurrencySymbol;
}

void TZarnCurrencyFormatter::ResetFields() {
    TZarnIntegerFormatter::ResetFields();
    FShowCurrencySymbol = true;
}

bool TZarnPercentFormatter::UsingDefaults() const {
    return TZarnIntegerFormatter::UsingDefaults() && FShowPercentSymbol &&
           FDecimalPlaces == DefaultDecimalPlaces;
}

void TZarnPercentFormatter::ResetFields() {
    TZarnIntegerFormatter::ResetFields();
    FShowPercentSymbol = true;
    FDecimalPlaces = DefaultDecimalPlaces;
}

// --- TZarnNullFormatter ---

const std::string& TZarnNullFormatter::DefaultNullStr() {
    // The global "empty" text of the library's default language (International English).
    static const std::string Text = "<empty>";
    return Text;
}

// DefaultNullStr returns a function-local static built once, so the reference it returns stays
// valid for every comparison.
TZarnNullFormatter::TZarnNullFormatter() : FNullStr(DefaultNullStr()) {}

TZarnNullFormatter::~TZarnNullFormatter() {
    NotifyDestroyed();
}

void TZarnNullFormatter::SetNullStr(const std::string& Value) {
    if (Value == FNullStr) return;
    FNullStr = Value;
    NotifyListeners();
}

void TZarnNullFormatter::SetBlankWhenNull(bool Value) {
    if (Value == FBlankWhenNull) return;
    FBlankWhenNull = Value;
    NotifyListeners();
}

bool TZarnNullFormatter::UsingDefaults() const {
    return FNullStr == DefaultNullStr() && !FBlankWhenNull;
}

void TZarnNullFormatter::Reset() {
    // Checked before the fields are restored so that listeners hear only of a real change.
    const bool Changed = !UsingDefaults();
    FNullStr = DefaultNullStr();
    FBlankWhenNull = false;
    if (Changed) NotifyListeners();
}

} // namespace zarn
