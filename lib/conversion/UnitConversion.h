#pragma once
// The single entry point of conversions: one object per measurement, all on one language
// and one formatter, the measurement and unit lists, and DoConversion.
#include "conversion/Acceleration.h"
#include "conversion/AngleSize.h"
#include "conversion/CustomUnits.h"
#include "conversion/Distance.h"
#include "conversion/Mass.h"
#include "conversion/MeasurementResources.h"
#include "conversion/TableConversion.h"
#include "conversion/Time.h"
#include "conversion/Velocity.h"
#include "conversion/Volume.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarn {

class TZarnFormatter;

class TZarnUnitConversion : public TZarnBaseComponent {
public:
    // (Sender, var Language): the handler may replace the language just set.
    using TZarnLanguageChangeEvent =
        std::function<void(TZarnUnitConversion& Sender, TZarnLanguage& Language)>;

    TZarnUnitConversion();
    ~TZarnUnitConversion() override;

    virtual TZarnLanguage GetLanguage() const { return FLanguage; }
    virtual void SetLanguage(TZarnLanguage Value);
    bool IsLanguageStored() const { return FLanguage != DefaultLanguage; }
    TZarnFormatter* GetFormatter() const { return FFormatter; }
    virtual void SetFormatter(TZarnFormatter* Value);

    TZarnList GetMeasurementList() const;
    std::string GetMeasurementName(TZarnMeasurement Measurement) const;
    std::string GetMeasurementName(TZarnMeasurement Measurement, TZarnLanguage Language) const;
    int GetNoMeasurements() const { return MeasurementCount; }
    int GetNoUnits() const;
    int GetNoHiddenUnits() const;
    TZarnList GetUnitList(TZarnMeasurement Measurement, bool ReturnAll);
    TZarnList GetAbbrevList(TZarnMeasurement Measurement, bool ReturnAll, bool SubsUnit);
    // The family object itself; Measurement must be one of the forty codes.
    TZarnTableConversion& ConversionClass(TZarnMeasurement Measurement) const;

    // --- The user's own units: each follows the built-in units of its measurement, so no
    // built-in unit index ever changes. ---
    const TZarnCustomUnits& GetCustomUnits() const { return FCustomUnits; }
    // Gives every family the units of Units (checked against this component's built-in units)
    // and tells the listeners. A unit that stays keeps its hidden mark.
    void SetCustomUnits(const TZarnCustomUnits& Units);
    // Grows with every change of the units, so that names kept elsewhere can be renewed.
    std::uint64_t GetUnitsVersion() const { return FUnitsVersion; }

    // Any measurement code is accepted: one outside the forty gives 0. A mixed-unit index
    // converts as its first (largest) component; family errors pass through.
    double DoConversion(TZarnMeasurement Measurement, int FromIndex, int ToIndex, double FromValue);

    // --- Mixed units (feet and inches, hours and minutes, ...): their value is a number in
    // the largest component, which DoConversion converts. A leading minus makes the whole
    // value negative. Unit must be a mixed unit of the measurement (IsMixedUnit), else a
    // std::logic_error.
    // False for a plain unit, any other index and a code outside the forty.
    bool IsMixedUnit(TZarnMeasurement Measurement, int Unit) const;
    // The value of the text ("5' 6\"" in Feet / Inches is 5.5). EZarnMixedTextError for text
    // without a digit, a piece with a digit that is no number ("5x", "1e309"), and a value
    // beyond a double.
    double ReadMixed(TZarnMeasurement Measurement, int Unit, const std::string& Text);
    // The text of a value ("5ft 6.0000in"), with the formatter's decimals, trimming and leading
    // zeroes; Feet / Inches as 5' 6 15/16" while InchFraction is set.
    std::string WriteMixed(TZarnMeasurement Measurement, int Unit, double Value);

    // Inches shown as fractions (Feet / Inches and Inches): 0 for decimals (the default), else
    // the denominator they are rounded to, 2, 4, 8, 16, 32 or 64. Another value is a
    // std::invalid_argument. A change tells the listeners.
    int GetInchFraction() const { return FInchFraction; }
    void SetInchFraction(int Denominator);
    // The text of a value in any unit as a result is shown: a mixed unit's by WriteMixed,
    // Inches as "6 15/16" while InchFraction is set, any other by the formatter's DoubleToStr
    // (4 decimals without a formatter).
    std::string WriteValue(TZarnMeasurement Measurement, int Unit, double Value);
    // True for a unit whose values WriteValue writes in a form of its own: a mixed unit, or
    // Inches while InchFraction is set. Other units' values are plain numbers.
    bool WritesOwnText(TZarnMeasurement Measurement, int Unit);

    std::string GetDistanceAbbrev(TZarnDistance UnitType);
    std::string GetTimeAbbrev(TZarnTime UnitType);
    std::string GetVelocityAbbrev(TZarnVelocity UnitType);
    std::string GetAccelerationAbbrev(TZarnAcceleration UnitType);
    std::string GetMassAbbrev(TZarnMass UnitType);
    std::string GetVolumeAbbrev(TZarnVolume UnitType);

    // Typed access to the families that carry mixed units.
    TZarnDistanceConversion& Distance() const;
    TZarnMassConversion& Mass() const;
    TZarnAngleSizeConversion& AngleSize() const;
    TZarnTimeConversion& Time() const;

    // The mixed-unit readers and writers of the four families by name, forwarded. The readers
    // never fail: text that cannot be read gives 0 parts.
    void ParseFeetAndInches(const std::string& S, double& Feet, double& Inches) {
        Distance().ParseFeetAndInches(S, Feet, Inches);
    }
    void ParsePoundsAndOunces(const std::string& S, double& Pounds, double& Ounces) {
        Mass().ParsePoundsAndOunces(S, Pounds, Ounces);
    }
    void ParseStonesAndPounds(const std::string& S, double& Stones, double& Pounds) {
        Mass().ParseStonesAndPounds(S, Stones, Pounds);
    }
    void ParseStonesPoundsAndOunces(const std::string& S, double& Stones, double& Pounds,
                                    double& Ounces) {
        Mass().ParseStonesPoundsAndOunces(S, Stones, Pounds, Ounces);
    }
    void ParseDegreesAndMinutes(const std::string& S, double& Degrees, double& Minutes) {
        AngleSize().ParseDegreesAndMinutes(S, Degrees, Minutes);
    }
    void ParseDegreesMinutesAndSeconds(const std::string& S, double& Degrees, double& Minutes,
                                       double& Seconds) {
        AngleSize().ParseDegreesMinutesAndSeconds(S, Degrees, Minutes, Seconds);
    }
    void ParseHoursAndMinutes(const std::string& S, double& Hours, double& Minutes) {
        Time().ParseHoursAndMinutes(S, Hours, Minutes);
    }
    void ParseHoursMinutesAndSeconds(const std::string& S, double& Hours, double& Minutes,
                                     double& Seconds) {
        Time().ParseHoursMinutesAndSeconds(S, Hours, Minutes, Seconds);
    }
    void ParseDaysHoursMinutesAndSeconds(const std::string& S, double& Days, double& Hours,
                                         double& Minutes, double& Seconds) {
        Time().ParseDaysHoursMinutesAndSeconds(S, Days, Hours, Minutes, Seconds);
    }
    void ParseMinutesAndSeconds(const std::string& S, double& Minutes, double& Seconds) {
        Time().ParseMinutesAndSeconds(S, Minutes, Seconds);
    }
    std::string DoubleToFeetInchesStr(double Value) {
        return Distance().DoubleToFeetInchesStr(Value);
    }
    std::string DoubleToPoundsOuncesStr(double Value) {
        return Mass().DoubleToPoundsOuncesStr(Value);
    }
    std::string DoubleToStonesPoundsStr(double Value) {
        return Mass().DoubleToStonesPoundsStr(Value);
    }
    std::string DoubleToStonesPoundsOuncesStr(double Value) {
        return Mass().DoubleToStonesPoundsOuncesStr(Value);
    }
    std::string DoubleToDegreesMinutesStr(double Value) {
        return AngleSize().DoubleToDegreesMinutesStr(Value);
    }
    std::string DoubleToDegreesMinutesSecondsStr(double Value) {
        return AngleSize().DoubleToDegreesMinutesSecondsStr(Value);
    }
    std::string DoubleToHoursMinutesStr(double Value) {
        return Time().DoubleToHoursMinutesStr(Value);
    }
    std::string DoubleToHoursMinutesSecondsStr(double Value) {
        return Time().DoubleToHoursMinutesSecondsStr(Value);
    }
    std::string DoubleToDaysHoursMinutesSecondsStr(double Value) {
        return Time().DoubleToDaysHoursMinutesSecondsStr(Value);
    }
    std::string DoubleToMinutesSecondsStr(double Value) {
        return Time().DoubleToMinutesSecondsStr(Value);
    }

    void Notification(TComponent* AComponent, TOperation Operation) override;
    void SourceDestroyed(TComponent& Source) override;
    void SourceChanged(TComponent& Source) override;

    TZarnLanguageChangeEvent OnLanguageChange;

private:
    // Hands the formatter component's float formatter (or none) to every family.
    void PassFloatFormatter();
    // The formatter went away: drop the link without calling back into it.
    void FormatterGone();

    TZarnLanguage FLanguage = DefaultLanguage;
    TZarnFormatter* FFormatter = nullptr;
    int FInchFraction = 0;
    std::array<std::unique_ptr<TZarnTableConversion>, MeasurementCount> FConverters;
    std::unique_ptr<TZarnMeasurementResources> FMeasurements;
    TZarnCustomUnits FCustomUnits;
    std::uint64_t FUnitsVersion = 0;
};

} // namespace zarn
