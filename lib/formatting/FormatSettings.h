#pragma once
// The two holders of a regional record: the plain object every data formatter owns, and the
// section the formatter component publishes. Both start in regional mode (a copy of the
// process-wide system record) and switch to custom mode when a different record is written.
#include "foundation/Classes.h"
#include "platform/FormatRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarn {

enum class TZarnCurrencyFormat : std::uint8_t {
    cfSymbolValue,
    cfValueSymbol,
    cfSymbolSpaceValue,
    cfValueSpaceSymbol,
    cfUnknown
};

enum class TNegativeCurrencyFormat : std::uint8_t {
    ncfBracketsSymbolValue,
    ncfNegativeSymbolValue,
    ncfSymbolNegativeValue,
    ncfSymbolValueNegative,
    ncfBracketsValueSymbol,
    ncfNegativeValueSymbol,
    ncfValueNegativeSymbol,
    ncfValueSymbolNegative,
    ncfNegativeValueSpaceSymbol,
    ncfNegativeSymbolSpaceValue,
    ncfValueSpaceSymbolNegative,
    ncfSymbolSpaceValueNegative,
    ncfSymbolSpaceNegativeValue,
    ncfValueNegativeSpaceSymbol,
    ncfBracketsSymbolSpaceValue,
    ncfBracketsValueSpaceSymbol,
    ncfUnknown
};

// The state both holders share. Every write returns whether it changed anything, so each
// holder can decide how to announce it.
class TFormatSettingsState {
public:
    TFormatSettingsState();

    const TFormatSettings& Get() const { return FSettings; }
    bool SetRecord(const TFormatSettings& Value);
    bool GetUseRegional() const { return FUseRegional; }
    bool SetUseRegional(bool Value);
    bool Reset();

    // Single fields: ignored (false) while regional, else stored when different.
    template <typename T> bool SetField(T TFormatSettings::*Field, const T& Value) {
        if (FUseRegional || FSettings.*Field == Value) return false;
        FSettings.*Field = Value;
        return true;
    }
    // Index 1..12 for months, 1..7 for days; other indexes are ignored.
    bool SetName(std::string* Names, int Count, int Index, const std::string& Value);
    TFormatSettings& Mutable() { return FSettings; }

    // Reading the record: stored bytes outside an enumeration read as its "unknown" value, an
    // index outside 1..Count as an empty name.
    static TZarnCurrencyFormat CurrencyFormatOf(const TFormatSettings& R);
    static TNegativeCurrencyFormat NegCurrencyFormatOf(const TFormatSettings& R);
    static std::string NameAt(const std::string* Names, int Count, int Index);

    std::string FLocaleName;

private:
    TFormatSettings FSettings;
    bool FUseRegional = true;
};

// The single fields and names of the record, offered alike by both holders. Holder keeps the
// state in FState and says in Announce(Changed) what an effective write means for it.
template <class Holder> class TFormatSettingsFields {
public:
    std::string GetCurrencyString() const { return Rec().CurrencyString; }
    void SetCurrencyString(const std::string& V) { Set(&TFormatSettings::CurrencyString, V); }
    std::string GetTimeAMString() const { return Rec().TimeAMString; }
    void SetTimeAMString(const std::string& V) { Set(&TFormatSettings::TimeAMString, V); }
    std::string GetTimePMString() const { return Rec().TimePMString; }
    void SetTimePMString(const std::string& V) { Set(&TFormatSettings::TimePMString, V); }
    std::string GetShortDateFormat() const { return Rec().ShortDateFormat; }
    void SetShortDateFormat(const std::string& V) { Set(&TFormatSettings::ShortDateFormat, V); }
    std::string GetLongDateFormat() const { return Rec().LongDateFormat; }
    void SetLongDateFormat(const std::string& V) { Set(&TFormatSettings::LongDateFormat, V); }
    std::string GetShortTimeFormat() const { return Rec().ShortTimeFormat; }
    void SetShortTimeFormat(const std::string& V) { Set(&TFormatSettings::ShortTimeFormat, V); }
    std::string GetLongTimeFormat() const { return Rec().LongTimeFormat; }
    void SetLongTimeFormat(const std::string& V) { Set(&TFormatSettings::LongTimeFormat, V); }
    std::uint8_t GetCurrencyDecimals() const { return Rec().CurrencyDecimals; }
    void SetCurrencyDecimals(std::uint8_t V) { Set(&TFormatSettings::CurrencyDecimals, V); }
    std::string GetThousandSeparator() const { return Rec().ThousandSeparator; }
    void SetThousandSeparator(const std::string& V) { Set(&TFormatSettings::ThousandSeparator, V); }
    std::string GetDecimalSeparator() const { return Rec().DecimalSeparator; }
    void SetDecimalSeparator(const std::string& V) { Set(&TFormatSettings::DecimalSeparator, V); }
    std::string GetDateSeparator() const { return Rec().DateSeparator; }
    void SetDateSeparator(const std::string& V) { Set(&TFormatSettings::DateSeparator, V); }
    std::string GetTimeSeparator() const { return Rec().TimeSeparator; }
    void SetTimeSeparator(const std::string& V) { Set(&TFormatSettings::TimeSeparator, V); }
    std::string GetListSeparator() const { return Rec().ListSeparator; }
    void SetListSeparator(const std::string& V) { Set(&TFormatSettings::ListSeparator, V); }
    std::uint16_t GetTwoDigitYearCenturyWindow() const { return Rec().TwoDigitYearCenturyWindow; }
    void SetTwoDigitYearCenturyWindow(std::uint16_t V) {
        Set(&TFormatSettings::TwoDigitYearCenturyWindow, V);
    }
    TZarnCurrencyFormat GetCurrencyFormat() const {
        return TFormatSettingsState::CurrencyFormatOf(Rec());
    }
    void SetCurrencyFormat(TZarnCurrencyFormat V) {
        Set(&TFormatSettings::CurrencyFormat, static_cast<std::uint8_t>(V));
    }
    TNegativeCurrencyFormat GetNegCurrencyFormat() const {
        return TFormatSettingsState::NegCurrencyFormatOf(Rec());
    }
    void SetNegCurrencyFormat(TNegativeCurrencyFormat V) {
        Set(&TFormatSettings::NegCurrFormat, static_cast<std::uint8_t>(V));
    }
    std::string GetShortMonthNames(int Index) const {
        return Name(&TFormatSettings::ShortMonthNames, Index);
    }
    void SetShortMonthNames(int Index, const std::string& V) {
        SetName(&TFormatSettings::ShortMonthNames, Index, V);
    }
    std::string GetLongMonthNames(int Index) const {
        return Name(&TFormatSettings::LongMonthNames, Index);
    }
    void SetLongMonthNames(int Index, const std::string& V) {
        SetName(&TFormatSettings::LongMonthNames, Index, V);
    }
    std::string GetShortDayNames(int Index) const {
        return Name(&TFormatSettings::ShortDayNames, Index);
    }
    void SetShortDayNames(int Index, const std::string& V) {
        SetName(&TFormatSettings::ShortDayNames, Index, V);
    }
    std::string GetLongDayNames(int Index) const {
        return Name(&TFormatSettings::LongDayNames, Index);
    }
    void SetLongDayNames(int Index, const std::string& V) {
        SetName(&TFormatSettings::LongDayNames, Index, V);
    }

protected:
    const TFormatSettings& Rec() const { return Self().FState.Get(); }
    template <typename T> void Set(T TFormatSettings::*Field, const T& V) {
        Self().Announce(Self().FState.SetField(Field, V));
    }

private:
    template <std::size_t N>
    std::string Name(std::array<std::string, N> TFormatSettings::*Names, int Index) const {
        return TFormatSettingsState::NameAt((Rec().*Names).data(), static_cast<int>(N), Index);
    }
    template <std::size_t N>
    void SetName(std::array<std::string, N> TFormatSettings::*Names, int Index,
                 const std::string& V) {
        TFormatSettingsState& State = Self().FState;
        Self().Announce(
            State.SetName((State.Mutable().*Names).data(), static_cast<int>(N), Index, V));
    }
    const Holder& Self() const { return static_cast<const Holder&>(*this); }
    Holder& Self() { return static_cast<Holder&>(*this); }
};

// The plain holder owned by every data formatter as its CustomSettings. Notifies nobody: its
// owner announces changes itself.
class TZarnFormatSettings : public TZarnBaseClass,
                            public TFormatSettingsFields<TZarnFormatSettings> {
public:
    TZarnFormatSettings() = default;

    const TFormatSettings& GetFormatSettings() const { return FState.Get(); }
    // Returns true when the record differed (and custom mode is now on).
    bool SetFormatSettings(const TFormatSettings& Value) { return FState.SetRecord(Value); }
    bool GetUseRegional() const { return FState.GetUseRegional(); }
    void SetUseRegional(bool Value) { FState.SetUseRegional(Value); }
    const std::string& GetLocaleName() const { return FState.FLocaleName; }
    void SetLocaleName(const std::string& Value);

    void Reset() override { FState.Reset(); }
    // Test access to a stored byte outside the enumerations (as a stored file may hold).
    TFormatSettings& RawRecord() { return FState.Mutable(); }

private:
    friend class TFormatSettingsFields<TZarnFormatSettings>;
    void Announce(bool) {}
    TFormatSettingsState FState;
};

// The section of the formatter component: fires OnChange once after every effective write.
class TZarnFormatSettingsSection : public TZarnBaseSection,
                                   public TFormatSettingsFields<TZarnFormatSettingsSection> {
public:
    TZarnFormatSettingsSection() = default;

    const TFormatSettings& GetFormatSettings() const { return FState.Get(); }
    void SetFormatSettings(const TFormatSettings& Value) { Notify(FState.SetRecord(Value)); }
    bool GetUseRegional() const { return FState.GetUseRegional(); }
    void SetUseRegional(bool Value) { Notify(FState.SetUseRegional(Value)); }
    // Builds the record of the named locale and writes it; the name is not kept.
    std::string GetLocaleName() const { return {}; }
    void SetLocaleName(const std::string& Value);

    void Reset() override;
    bool GetAllDefaults() const override { return FState.GetUseRegional(); }
    // Single fields are part of the saved state only in custom mode.
    bool FieldsStored() const { return !FState.GetUseRegional(); }

private:
    friend class TFormatSettingsFields<TZarnFormatSettingsSection>;
    void Announce(bool Changed) { Notify(Changed); }
    void Notify(bool Changed) {
        if (Changed) this->Changed();
    }
    TFormatSettingsState FState;
};

} // namespace zarn
