#pragma once
// The data formatters below the float formatter: the common base with its own regional
// record, the integer formatter, the currency and percent formatters (settings only) and the
// null formatter. Every setter stores a different value only, then notifies the listeners.
#include "formatting/FormatSettings.h"
#include "formatting/NumberText.h"
#include "foundation/Classes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarn {

enum class TZarnGrouping : std::uint8_t { egNone, egByte, egWord, egDWord };

// Asked at every call for the record to use; fills the given (empty) record.
using TZarnFormatSettingsEvent = std::function<void(TZarnBaseClass& Sender, TFormatSettings&)>;

// The handler that fills the record with a copy of a format settings section's record (the
// formatter component's). Formatters recognise it and read that record in place, uncopied.
struct TZarnSectionRecordSupplier {
    const TZarnFormatSettingsSection* Section = nullptr;
    void operator()(TZarnBaseClass&, TFormatSettings& Settings) const {
        Settings = Section->GetFormatSettings();
    }
};

class TZarnBaseDataFormatter : public TZarnBaseClass {
public:
    TZarnBaseDataFormatter();
    ~TZarnBaseDataFormatter() override;

    // The owned holder of the custom record (never null while the formatter lives).
    TZarnFormatSettings* GetCustomSettings() const { return FSettings.get(); }
    // Writes the record into CustomSettings (custom mode when it differs) and notifies.
    void SetCustomSettings(const TFormatSettings& Value);

    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    // Lakh grouping implies ShowThousands; clearing ShowThousands clears lakh grouping.
    bool GetLakhFormatting() const { return FLakhFormatting; }
    void SetLakhFormatting(bool Value);
    bool GetShowThousands() const { return FShowThousands; }
    void SetShowThousands(bool Value);

    TZarnFormatSettingsEvent OnCustomFormatting;

    // The record in force: the one OnCustomFormatting fills, else CustomSettings'.
    TFormatSettings GetSettingsInForce() const;

    virtual bool UsingDefaults() const;
    // Restores every default; notifies once when something changed.
    void Reset() override;

protected:
    // Sets this class's fields (and its bases') to their defaults without notifying.
    virtual void ResetFields();
    template <typename T> void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        NotifyListeners();
    }
    // Calls F with the record in force without copying it when no event is assigned.
    template <typename F> auto WithSettings(F&& Fn) const {
        if (!OnCustomFormatting) return Fn(FSettings->GetFormatSettings());
        if (const auto* S = OnCustomFormatting.template target<TZarnSectionRecordSupplier>())
            return Fn(S->Section->GetFormatSettings());
        TFormatSettings Rec;
        OnCustomFormatting(const_cast<TZarnBaseDataFormatter&>(*this), Rec);
        return Fn(static_cast<const TFormatSettings&>(Rec));
    }

    std::unique_ptr<TZarnFormatSettings> FSettings;
    bool FBlankWhenZero = false;
    bool FLakhFormatting = false;
    bool FShowThousands = false;
};

class TZarnIntegerFormatter : public TZarnBaseDataFormatter {
public:
    TZarnIntegerFormatter() = default;

    bool GetShowPlusSign() const { return FShowPlusSign; }
    void SetShowPlusSign(bool Value) { Store(FShowPlusSign, Value); }
    // Stored and announced; nothing in this system reads it.
    TZarnGrouping GetGrouping() const { return FGrouping; }
    void SetGrouping(TZarnGrouping Value) { Store(FGrouping, Value); }

    // Never throws; a failure gives "".
    std::string IntToStr(std::int64_t Value) const;
    // The lenient reading, clamped to 32 bits whatever the success ("12abc" -> 12, "" -> 0).
    std::int32_t StrToInt(const std::string& ValueStr) const;

    bool UsingDefaults() const override;

protected:
    void ResetFields() override;

    bool FShowPlusSign = false;
    TZarnGrouping FGrouping = TZarnGrouping::egNone;
};

class TZarnCurrencyFormatter : public TZarnIntegerFormatter {
public:
    bool GetShowCurrencySymbol() const { return FShowCurrencySymbol; }
    void SetShowCurrencySymbol(bool Value) { Store(FShowCurrencySymbol, Value); }
    bool UsingDefaults() const override;

protected:
    void ResetFields() override;
    bool FShowCurrencySymbol = true;
};

class TZarnPercentFormatter : public TZarnIntegerFormatter {
public:
    static constexpr int DefaultDecimalPlaces = 2;

    bool GetShowPercentSymbol() const { return FShowPercentSymbol; }
    void SetShowPercentSymbol(bool Value) { Store(FShowPercentSymbol, Value); }
    std::uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(std::uint8_t Value) { Store(FDecimalPlaces, Value); }
    bool UsingDefaults() const override;

protected:
    void ResetFields() override;
    bool FShowPercentSymbol = true;
    std::uint8_t FDecimalPlaces = DefaultDecimalPlaces;
};

// Unused by the application beyond its record; kept so the date section has a formatter.
class TZarnDateFormatter : public TZarnBaseDataFormatter {};

// The text shown for an empty value.
class TZarnNullFormatter : public TZarnBaseClass {
public:
    // The library's global "empty" text in its default language.
    static const std::string& DefaultNullStr();

    TZarnNullFormatter();
    ~TZarnNullFormatter() override;

    // "" while BlankWhenNull is set, else the stored text.
    std::string GetNullStr() const { return FBlankWhenNull ? std::string() : FNullStr; }
    const std::string& GetStoredNullStr() const { return FNullStr; }
    void SetNullStr(const std::string& Value);
    bool GetBlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);

    bool UsingDefaults() const;
    void Reset() override;

private:
    std::string FNullStr;
    bool FBlankWhenNull = false;
};

} // namespace zarn
