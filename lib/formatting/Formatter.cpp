/*
 * Implements the formatter sections and the component that owns them. Each section setter first
 * compares the formatter's current value and calls the section's Changed only on an effective
 * write, while every Reset calls it unconditionally. The component constructor points the five
 * data formatters' OnCustomFormatting at a supplier built on the format settings section, and
 * routes each section's OnChange to FormatSettingsChanged or SectionChanged. A format record
 * change is then pushed into each data section's custom record before the events fire. The
 * destructor undoes this wiring before releasing the sections.
 */
#include "formatting/Formatter.h"

#include "foundation/MathTools.h"

namespace zarn {

// --- TZarnNullSection ---

TZarnNullSection::TZarnNullSection() : FFormatter(std::make_unique<TZarnNullFormatter>()) {}

void TZarnNullSection::SetNullStr(const std::string& Value) {
    // Compares against the text from GetStoredNullStr, so writing the text already stored does not
    // call Changed.
    if (FFormatter->GetStoredNullStr() == Value) return;
    FFormatter->SetNullStr(Value);
    Changed();
}

bool TZarnNullSection::NullStrStored() const {
    // The text is saved only when it differs from DefaultNullStr().
    return FFormatter->GetStoredNullStr() != TZarnNullFormatter::DefaultNullStr();
}

void TZarnNullSection::SetBlankWhenNull(bool Value) {
    if (FFormatter->GetBlankWhenNull() == Value) return;
    FFormatter->SetBlankWhenNull(Value);
    Changed();
}

void TZarnNullSection::Reset() {
    // Changed is called even if the formatter already held its defaults, so a Reset always
    // announces.
    FFormatter->Reset();
    Changed();
}

// --- TZarnIntegerSection ---

TZarnIntegerSection::TZarnIntegerSection()
    : TZarnIntegerSection(std::make_unique<TZarnIntegerFormatter>()) {}

// Subclasses pass their own formatter type here; the default constructor delegates with a plain
// TZarnIntegerFormatter.
TZarnIntegerSection::TZarnIntegerSection(std::unique_ptr<TZarnIntegerFormatter> Formatter)
    : FFormatter(std::move(Formatter)) {}

const TFormatSettings& TZarnIntegerSection::GetCustomSettings() const {
    return FFormatter->GetCustomSettings()->GetFormatSettings();
}

void TZarnIntegerSection::SetCustomSettings(const TFormatSettings& Value) {
    // The record lives in the formatter's CustomSettings holder. An equal record returns early, so
    // the cascade from FormatSettingsChanged calls Changed only on sections whose record actually
    // differed.
    if (GetCustomSettings() == Value) return;
    FFormatter->SetCustomSettings(Value);
    Changed();
}

void TZarnIntegerSection::SetBlankWhenZero(bool Value) {
    Apply(&TZarnIntegerFormatter::GetBlankWhenZero, &TZarnIntegerFormatter::SetBlankWhenZero,
          Value);
}
void TZarnIntegerSection::SetShowPlusSign(bool Value) {
    Apply(&TZarnIntegerFormatter::GetShowPlusSign, &TZarnIntegerFormatter::SetShowPlusSign, Value);
}
void TZarnIntegerSection::SetShowThousands(bool Value) {
    Apply(&TZarnIntegerFormatter::GetShowThousands, &TZarnIntegerFormatter::SetShowThousands,
          Value);
}
void TZarnIntegerSection::SetLakhFormatting(bool Value) {
    Apply(&TZarnIntegerFormatter::GetLakhFormatting, &TZarnIntegerFormatter::SetLakhFormatting,
          Value);
}
void TZarnIntegerSection::SetGrouping(TZarnGrouping Value) {
    Apply(&TZarnIntegerFormatter::GetGrouping, &TZarnIntegerFormatter::SetGrouping, Value);
}

void TZarnIntegerSection::Reset() {
    FFormatter->Reset();
    Changed();
}

// --- TZarnFloatSection ---

TZarnFloatSection::TZarnFloatSection()
    : TZarnIntegerSection(std::make_unique<TZarnFloatFormatter>()) {}

namespace {
// Shared compare-then-set used by the subclass setters; returns true only when the setter was
// called.
template <typename F, typename G, typename S, typename T>
bool SetIfDifferent(F* Formatter, G Getter, S Setter, const T& Value) {
    if ((Formatter->*Getter)() == Value) return false;
    (Formatter->*Setter)(Value);
    return true;
}
} // namespace

void TZarnFloatSection::SetDecimalPlaces(int Value) {
    // Reads the value back after writing instead of comparing Value, so Changed follows what the
    // formatter actually stored. For example, if the setter leaves the value at 2, nothing is
    // announced whatever Value was.
    const int Before = Float()->GetDecimalPlaces();
    Float()->SetDecimalPlaces(Value);
    if (Float()->GetDecimalPlaces() != Before) Changed();
}
void TZarnFloatSection::SetPrecisionMode(TZarnPrecisionMode Value) {
    if (SetIfDifferent(Float(), &TZarnFloatFormatter::GetPrecisionMode,
                       &TZarnFloatFormatter::SetPrecisionMode, Value))
        Changed();
}
void TZarnFloatSection::SetTrimTrailingZeroes(bool Value) {
    if (SetIfDifferent(Float(), &TZarnFloatFormatter::GetTrimTrailingZeroes,
                       &TZarnFloatFormatter::SetTrimTrailingZeroes, Value))
        Changed();
}
void TZarnFloatSection::SetLeadingZeroes(bool Value) {
    if (SetIfDifferent(Float(), &TZarnFloatFormatter::GetLeadingZeroes,
                       &TZarnFloatFormatter::SetLeadingZeroes, Value))
        Changed();
}
void TZarnFloatSection::SetBracketsForNegative(bool Value) {
    if (SetIfDifferent(Float(), &TZarnFloatFormatter::GetBracketsForNegative,
                       &TZarnFloatFormatter::SetBracketsForNegative, Value))
        Changed();
}
void TZarnFloatSection::SetSciRange(bool Value) {
    if (SetIfDifferent(Float(), &TZarnFloatFormatter::GetSciRange,
                       &TZarnFloatFormatter::SetSciRange, Value))
        Changed();
}
void TZarnFloatSection::SetSciMax(double Value) {
    // Uses the same read-back test as SetDecimalPlaces, with an exact double comparison.
    const double Before = Float()->GetSciMax();
    Float()->SetSciMax(Value);
    if (Float()->GetSciMax() != Before) Changed();
}
void TZarnFloatSection::SetSciMin(double Value) {
    const double Before = Float()->GetSciMin();
    Float()->SetSciMin(Value);
    if (Float()->GetSciMin() != Before) Changed();
}
bool TZarnFloatSection::SciMaxStored() const {
    // Compared with NotSameFloat against the formatter's default, so a value that differs only by
    // tiny rounding is not saved.
    return NotSameFloat(false, GetSciMax(), TZarnFloatFormatter::DefaultSciMax);
}
bool TZarnFloatSection::SciMinStored() const {
    return NotSameFloat(false, GetSciMin(), TZarnFloatFormatter::DefaultSciMin);
}

// --- TZarnCurrencySection, TZarnPercentSection ---

TZarnCurrencySection::TZarnCurrencySection()
    : TZarnIntegerSection(std::make_unique<TZarnCurrencyFormatter>()) {}

void TZarnCurrencySection::SetShowCurrencySymbol(bool Value) {
    if (SetIfDifferent(GetFormatter(), &TZarnCurrencyFormatter::GetShowCurrencySymbol,
                       &TZarnCurrencyFormatter::SetShowCurrencySymbol, Value))
        Changed();
}

TZarnPercentSection::TZarnPercentSection()
    : TZarnIntegerSection(std::make_unique<TZarnPercentFormatter>()) {}

void TZarnPercentSection::SetShowPercentSymbol(bool Value) {
    if (SetIfDifferent(GetFormatter(), &TZarnPercentFormatter::GetShowPercentSymbol,
                       &TZarnPercentFormatter::SetShowPercentSymbol, Value))
        Changed();
}

void TZarnPercentSection::SetDecimalPlaces(std::uint8_t Value) {
    if (SetIfDifferent(GetFormatter(), &TZarnPercentFormatter::GetDecimalPlaces,
                       &TZarnPercentFormatter::SetDecimalPlaces, Value))
        Changed();
}

// --- TZarnDateSection ---

TZarnDateSection::TZarnDateSection() : FFormatter(std::make_unique<TZarnDateFormatter>()) {}

const TFormatSettings& TZarnDateSection::GetCustomSettings() const {
    return FFormatter->GetCustomSettings()->GetFormatSettings();
}

void TZarnDateSection::SetCustomSettings(const TFormatSettings& Value) {
    if (GetCustomSettings() == Value) return;
    FFormatter->SetCustomSettings(Value);
    Changed();
}

void TZarnDateSection::Reset() {
    FFormatter->Reset();
    Changed();
}

// --- TZarnFormatter ---

TZarnFormatter::TZarnFormatter()
    : FFormatSettings(std::make_unique<TZarnFormatSettingsSection>()),
      FNullSettings(std::make_unique<TZarnNullSection>()),
      FIntegerSettings(std::make_unique<TZarnIntegerSection>()),
      FFloatSettings(std::make_unique<TZarnFloatSection>()),
      FCurrencySettings(std::make_unique<TZarnCurrencySection>()),
      FPercentSettings(std::make_unique<TZarnPercentSection>()),
      FDateSettings(std::make_unique<TZarnDateSection>()) {
    // One supplier, built on the format settings section, is shared by the five data formatters,
    // so each formatting call draws the component's current record. The null formatter gets none.
    const TZarnSectionRecordSupplier Supplier{FFormatSettings.get()};
    FIntegerSettings->GetFormatter()->OnCustomFormatting = Supplier;
    FFloatSettings->GetFormatter()->OnCustomFormatting = Supplier;
    FCurrencySettings->GetFormatter()->OnCustomFormatting = Supplier;
    FPercentSettings->GetFormatter()->OnCustomFormatting = Supplier;
    FDateSettings->GetFormatter()->OnCustomFormatting = Supplier;

    // A change in the format section runs the record cascade; every other section's change goes
    // through SectionChanged with that section's own event.
    FFormatSettings->OnChange = [this](TZarnBaseSection&) { FormatSettingsChanged(); };
    FNullSettings->OnChange = [this](TZarnBaseSection&) { SectionChanged(OnNullSettingsChange); };
    FIntegerSettings->OnChange = [this](TZarnBaseSection&) {
        SectionChanged(OnIntegerSettingsChange);
    };
    FFloatSettings->OnChange = [this](TZarnBaseSection&) { SectionChanged(OnFloatSettingsChange); };
    FCurrencySettings->OnChange = [this](TZarnBaseSection&) {
        SectionChanged(OnCurrencySettingsChange);
    };
    FPercentSettings->OnChange = [this](TZarnBaseSection&) {
        SectionChanged(OnPercentSettingsChange);
    };
    FDateSettings->OnChange = [this](TZarnBaseSection&) { SectionChanged(OnDateSettingsChange); };
}

TZarnFormatter::~TZarnFormatter() {
    // Targets and listeners are told while this is still a TZarnFormatter.
    NotifyRemoval();
    NotifyDestroyed();
    // Cleared first, so no OnChange reaches outside code while the sections are torn down.
    OnChange = nullptr;
    // Each section loses its OnChange lambda, which captures this, and its formatter loses the
    // supplier before the section is freed, in reverse order of construction.
    FDateSettings->OnChange = nullptr;
    FDateSettings->GetFormatter()->OnCustomFormatting = nullptr;
    FDateSettings.reset();
    FPercentSettings->OnChange = nullptr;
    FPercentSettings->GetFormatter()->OnCustomFormatting = nullptr;
    FPercentSettings.reset();
    FCurrencySettings->OnChange = nullptr;
    FCurrencySettings->GetFormatter()->OnCustomFormatting = nullptr;
    FCurrencySettings.reset();
    FFloatSettings->OnChange = nullptr;
    FFloatSettings->GetFormatter()->OnCustomFormatting = nullptr;
    FFloatSettings.reset();
    FIntegerSettings->OnChange = nullptr;
    FIntegerSettings->GetFormatter()->OnCustomFormatting = nullptr;
    FIntegerSettings.reset();
    FNullSettings->OnChange = nullptr;
    FNullSettings.reset();
    // The format settings section goes last, once no formatter still holds a supplier built on it.
    FFormatSettings->OnChange = nullptr;
    FFormatSettings.reset();
}

void TZarnFormatter::FormatSettingsChanged() {
    // Quiet suppresses everything while FInUpdate is set or the component is loading; Loaded makes
    // up for the loading case.
    if (Quiet()) return;
    NotifyListeners();
    // Taken as a copy so all five sections receive the same record, even if a handler run inside
    // the sequence writes to the format section.
    const TFormatSettings Record = FFormatSettings->GetFormatSettings();
    // Each SetCustomSettings calls its section's Changed only when that section's record differed.
    FIntegerSettings->SetCustomSettings(Record);
    FFloatSettings->SetCustomSettings(Record);
    FCurrencySettings->SetCustomSettings(Record);
    FPercentSettings->SetCustomSettings(Record);
    FDateSettings->SetCustomSettings(Record);
    // Fired only after every data section holds the new record, so handlers see consistent
    // formatters.
    if (OnFormatSettingsChange) OnFormatSettingsChange(*this);
    if (OnChange) OnChange(*this);
}

void TZarnFormatter::SectionChanged(const TNotifyEvent& SectionEvent) {
    if (Quiet()) return;
    NotifyListeners();
    // The order is: registered listeners, then the section's own event if assigned, then OnChange.
    if (SectionEvent) SectionEvent(*this);
    if (OnChange) OnChange(*this);
}

void TZarnFormatter::Reset() {
    // The format section resets first. If that changed its record and the component is not Quiet,
    // the cascade has already pushed the system record into the data sections before they reset
    // their own formatters.
    FFormatSettings->Reset();
    FNullSettings->Reset();
    FIntegerSettings->Reset();
    FFloatSettings->Reset();
    FCurrencySettings->Reset();
    FPercentSettings->Reset();
    FDateSettings->Reset();
}

void TZarnFormatter::Loaded() {
    TZarnBaseComponent::Loaded();
    // Announces once after loading, because Quiet swallowed every change made while IsLoading()
    // was true.
    NotifyListeners();
}

} // namespace zarn
