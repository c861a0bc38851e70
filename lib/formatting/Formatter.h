/*
 * Declares the formatter component and its seven sections. Each section owns one formatter through
 * a unique_ptr. The float, currency and percent sections store their derived formatter in the
 * integer section's FFormatter and reach it by static_cast. The component owns every section and
 * hands out non-owning pointers to sections and formatters. It forwards integer conversions to the
 * integer section and float conversions to the float section. Section changes are routed through
 * FormatSettingsChanged or SectionChanged, which stay silent while loading or updating.
 */
#pragma once
// The formatter component: one format settings section and six formatter sections. Every
// formatting call is forwarded to a section's formatter, which draws the component's record
// at each call; every effective settings change reaches the registered listeners first, then
// the section's event, then OnChange.
#include "formatting/FloatFormatter.h"
#include "formatting/FormatSettings.h"
#include "formatting/NumericFormatters.h"
#include "foundation/Classes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarn {

// Owns the null formatter. Setters compare first and call Changed only on a real change, while
// Reset always calls it.
class TZarnNullSection : public TZarnBaseSection {
public:
    TZarnNullSection();
    TZarnNullFormatter* GetFormatter() const { return FFormatter.get(); }

    std::string GetNullStr() const { return FFormatter->GetNullStr(); }
    void SetNullStr(const std::string& Value);
    // Saved only when it differs from the default text.
    bool NullStrStored() const;
    bool GetBlankWhenNull() const { return FFormatter->GetBlankWhenNull(); }
    void SetBlankWhenNull(bool Value);

    // Defaults are judged by the formatter's UsingDefaults, not by the section.
    bool GetAllDefaults() const override { return FFormatter->UsingDefaults(); }
    void Reset() override;

private:
    std::unique_ptr<TZarnNullFormatter> FFormatter;
};

// Base of the four data sections that share the integer formatter's properties.
class TZarnIntegerSection : public TZarnBaseSection {
public:
    TZarnIntegerSection();
    // Non-owning; valid as long as this section lives.
    TZarnIntegerFormatter* GetFormatter() const { return FFormatter.get(); }

    const TFormatSettings& GetCustomSettings() const;
    void SetCustomSettings(const TFormatSettings& Value);

    bool GetBlankWhenZero() const { return FFormatter->GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value);
    bool GetShowPlusSign() const { return FFormatter->GetShowPlusSign(); }
    void SetShowPlusSign(bool Value);
    bool GetShowThousands() const { return FFormatter->GetShowThousands(); }
    void SetShowThousands(bool Value);
    bool GetLakhFormatting() const { return FFormatter->GetLakhFormatting(); }
    void SetLakhFormatting(bool Value);
    TZarnGrouping GetGrouping() const { return FFormatter->GetGrouping(); }
    void SetGrouping(TZarnGrouping Value);
    // TZarnFormatter's constructor installs its record supplier here. Setting another value
    // detaches this formatter from the component's format settings, and the component's destructor
    // sets it to nullptr.
    const TZarnFormatSettingsEvent& GetOnCustomFormatting() const {
        return FFormatter->OnCustomFormatting;
    }
    void SetOnCustomFormatting(TZarnFormatSettingsEvent Value) {
        FFormatter->OnCustomFormatting = std::move(Value);
    }

    std::string IntToStr(std::int64_t Value) const { return FFormatter->IntToStr(Value); }
    std::int32_t StrToInt(const std::string& ValueStr) const {
        return FFormatter->StrToInt(ValueStr);
    }

    bool GetAllDefaults() const override { return FFormatter->UsingDefaults(); }
    void Reset() override;

protected:
    // The formatter passed in must be the type the subclass's static_cast expects, because
    // GetFormatter and Float() downcast FFormatter without a check.
    explicit TZarnIntegerSection(std::unique_ptr<TZarnIntegerFormatter> Formatter);
    // Sets a formatter property only when it differs, then fires OnChange.
    template <typename T, typename G, typename S> void Apply(G Getter, S Setter, const T& Value) {
        if ((FFormatter.get()->*Getter)() == Value) return;
        (FFormatter.get()->*Setter)(Value);
        Changed();
    }

    // Set by every constructor shown and shared with the subclasses, which cast it to their own
    // formatter type.
    std::unique_ptr<TZarnIntegerFormatter> FFormatter;
};

class TZarnFloatSection : public TZarnIntegerSection {
public:
    TZarnFloatSection();
    // Hides the base GetFormatter and returns the float type instead.
    TZarnFloatFormatter* GetFormatter() const { return Float(); }

    int GetDecimalPlaces() const { return Float()->GetDecimalPlaces(); }
    void SetDecimalPlaces(int Value);
    // Whether DecimalPlaces counts decimals or significant figures (declared default: decimals).
    TZarnPrecisionMode GetPrecisionMode() const { return Float()->GetPrecisionMode(); }
    void SetPrecisionMode(TZarnPrecisionMode Value);
    bool GetTrimTrailingZeroes() const { return Float()->GetTrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value);
    bool GetLeadingZeroes() const { return Float()->GetLeadingZeroes(); }
    void SetLeadingZeroes(bool Value);
    bool GetBracketsForNegative() const { return Float()->GetBracketsForNegative(); }
    void SetBracketsForNegative(bool Value);
    bool GetSciRange() const { return Float()->GetSciRange(); }
    void SetSciRange(bool Value);
    double GetSciMax() const { return Float()->GetSciMax(); }
    void SetSciMax(double Value);
    double GetSciMin() const { return Float()->GetSciMin(); }
    void SetSciMin(double Value);
    // Saved only when not the default within a relative tolerance of 1e-13.
    bool SciMaxStored() const;
    bool SciMinStored() const;

    std::string DoubleToStr(double Value) const { return Float()->DoubleToStr(Value); }
    std::string DoubleToStr(double Value, int Places) const {
        return Float()->DoubleToStr(Value, Places);
    }
    std::string ExtendedToStr(Extended Value) const { return Float()->ExtendedToStr(Value); }
    std::string ExtendedToStr(Extended Value, int Places) const {
        return Float()->ExtendedToStr(Value, Places);
    }
    std::string ExtendedToSciStr(Extended Value) const { return Float()->ExtendedToSciStr(Value); }
    std::string ExtendedToSciStr(Extended Value, int Places) const {
        return Float()->ExtendedToSciStr(Value, Places);
    }
    double StrToDouble(const std::string& ValueStr) const { return Float()->StrToDouble(ValueStr); }
    Extended StrToExtended(const std::string& ValueStr) const {
        return Float()->StrToExtended(ValueStr);
    }

private:
    // Valid because the only TZarnFloatSection constructor stores a TZarnFloatFormatter.
    TZarnFloatFormatter* Float() const {
        return static_cast<TZarnFloatFormatter*>(FFormatter.get());
    }
};

class TZarnCurrencySection : public TZarnIntegerSection {
public:
    TZarnCurrencySection();
    // Valid because the constructor stores a TZarnCurrencyFormatter;
    // TZarnPercentSection::GetFormatter relies on the same rule.
    TZarnCurrencyFormatter* GetFormatter() const {
        return static_cast<TZarnCurrencyFormatter*>(FFormatter.get());
    }
    bool GetShowCurrencySymbol() const { return GetFormatter()->GetShowCurrencySymbol(); }
    void SetShowCurrencySymbol(bool Value);
};

class TZarnPercentSection : public TZarnIntegerSection {
public:
    // The declared default of the saved state (the formatter itself resets to 2).
    static constexpr int DeclaredDecimalPlaces = 4;

    TZarnPercentSection();
    TZarnPercentFormatter* GetFormatter() const {
        return static_cast<TZarnPercentFormatter*>(FFormatter.get());
    }
    bool GetShowPercentSymbol() const { return GetFormatter()->GetShowPercentSymbol(); }
    void SetShowPercentSymbol(bool Value);
    std::uint8_t GetDecimalPlaces() const { return GetFormatter()->GetDecimalPlaces(); }
    void SetDecimalPlaces(std::uint8_t Value);
    // Compared with 4, not with the formatter's own default, so a value of 2 counts as stored and
    // 4 does not.
    bool DecimalPlacesStored() const { return GetDecimalPlaces() != DeclaredDecimalPlaces; }
};

// The date formatter's section: only the shared record handling; nothing here uses dates.
class TZarnDateSection : public TZarnBaseSection {
public:
    // Repeats TZarnIntegerSection's record handling: SetCustomSettings compares first, and Reset
    // always calls Changed.
    TZarnDateSection();
    TZarnDateFormatter* GetFormatter() const { return FFormatter.get(); }
    const TFormatSettings& GetCustomSettings() const;
    void SetCustomSettings(const TFormatSettings& Value);
    bool GetAllDefaults() const override { return FFormatter->UsingDefaults(); }
    void Reset() override;

private:
    std::unique_ptr<TZarnDateFormatter> FFormatter;
};

// Owns seven sections. Every section's OnChange and every data formatter's supplier point back
// into this object until the destructor clears them.
class TZarnFormatter : public TZarnBaseComponent {
public:
    using TNotifyEvent = std::function<void(TComponent& Sender)>;

    TZarnFormatter();
    ~TZarnFormatter() override;

    // Non-owning pointers, valid until the component is destroyed.
    TZarnFormatSettingsSection* GetFormatSettings() const { return FFormatSettings.get(); }
    TZarnNullSection* GetNullSettings() const { return FNullSettings.get(); }
    TZarnIntegerSection* GetIntegerSettings() const { return FIntegerSettings.get(); }
    TZarnFloatSection* GetFloatSettings() const { return FFloatSettings.get(); }
    TZarnCurrencySection* GetCurrencySettings() const { return FCurrencySettings.get(); }
    TZarnPercentSection* GetPercentSettings() const { return FPercentSettings.get(); }
    TZarnDateSection* GetDateSettings() const { return FDateSettings.get(); }

    // Returns a copy, unlike the section's GetFormatSettings, which returns a reference.
    TFormatSettings GetFormatSettingsRecord() const { return FFormatSettings->GetFormatSettings(); }
    TZarnNullFormatter* GetNullFormatter() const { return FNullSettings->GetFormatter(); }
    TZarnIntegerFormatter* GetIntegerFormatter() const { return FIntegerSettings->GetFormatter(); }
    TZarnFloatFormatter* GetFloatFormatter() const { return FFloatSettings->GetFormatter(); }
    TZarnCurrencyFormatter* GetCurrencyFormatter() const {
        return FCurrencySettings->GetFormatter();
    }
    TZarnPercentFormatter* GetPercentFormatter() const { return FPercentSettings->GetFormatter(); }
    TZarnDateFormatter* GetDateFormatter() const { return FDateSettings->GetFormatter(); }

    // Integer conversions use the integer section and all float conversions use the float section;
    // currency, percent and date formatting are reached only through their formatters.
    std::string IntToStr(std::int64_t Value) const { return FIntegerSettings->IntToStr(Value); }
    std::int32_t StrToInt(const std::string& ValueStr) const {
        return FIntegerSettings->StrToInt(ValueStr);
    }
    std::string DoubleToStr(double Value) const { return FFloatSettings->DoubleToStr(Value); }
    std::string DoubleToStr(double Value, int Places) const {
        return FFloatSettings->DoubleToStr(Value, Places);
    }
    std::string ExtendedToStr(Extended Value) const { return FFloatSettings->ExtendedToStr(Value); }
    std::string ExtendedToStr(Extended Value, int Places) const {
        return FFloatSettings->ExtendedToStr(Value, Places);
    }
    std::string ExtendedToSciStr(Extended Value) const {
        return FFloatSettings->ExtendedToSciStr(Value);
    }
    std::string ExtendedToSciStr(Extended Value, int Places) const {
        return FFloatSettings->ExtendedToSciStr(Value, Places);
    }
    double StrToDouble(const std::string& ValueStr) const {
        return FFloatSettings->StrToDouble(ValueStr);
    }
    Extended StrToExtended(const std::string& ValueStr) const {
        return FFloatSettings->StrToExtended(ValueStr);
    }

    // Resets every section (each announces its own change).
    void Reset() override;

    // Each section event fires after the registered listeners and before OnChange.
    // OnFormatSettingsChange fires only after the record has reached every data section.
    TNotifyEvent OnFormatSettingsChange;
    TNotifyEvent OnNullSettingsChange;
    TNotifyEvent OnIntegerSettingsChange;
    TNotifyEvent OnFloatSettingsChange;
    TNotifyEvent OnCurrencySettingsChange;
    TNotifyEvent OnPercentSettingsChange;
    TNotifyEvent OnDateSettingsChange;
    TNotifyEvent OnChange;

protected:
    // Runs the base Loaded first, then sends one listener notification covering everything
    // suppressed while loading.
    void Loaded() override;

private:
    void FormatSettingsChanged();
    void SectionChanged(const TNotifyEvent& SectionEvent);
    // While this is true, FormatSettingsChanged and SectionChanged return at once: no listeners,
    // no events and no record cascade.
    bool Quiet() const { return FInUpdate || IsLoading(); }

    bool FInUpdate = false;
    // The constructor body wires the sections only after all seven exist. The destructor frees
    // them explicitly in reverse order instead of relying on member order.
    std::unique_ptr<TZarnFormatSettingsSection> FFormatSettings;
    std::unique_ptr<TZarnNullSection> FNullSettings;
    std::unique_ptr<TZarnIntegerSection> FIntegerSettings;
    std::unique_ptr<TZarnFloatSection> FFloatSettings;
    std::unique_ptr<TZarnCurrencySection> FCurrencySettings;
    std::unique_ptr<TZarnPercentSection> FPercentSettings;
    std::unique_ptr<TZarnDateSection> FDateSettings;
};

} // namespace zarn
