#pragma once
// The single entry point of conversions: one object per measurement, all on one language
// and one formatter, the measurement and unit lists, and DoConversion.
#include "conversion/Acceleration.h"
#include "conversion/AngleSize.h"
#include "conversion/Distance.h"
#include "conversion/Mass.h"
#include "conversion/MeasurementResources.h"
#include "conversion/TableConversion.h"
#include "conversion/Time.h"
#include "conversion/Velocity.h"
#include "conversion/Volume.h"

#include <array>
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

    // Any measurement code is accepted: one outside the forty gives 0. A mixed-unit index
    // converts as its first (largest) component; family errors pass through.
    double DoConversion(TZarnMeasurement Measurement, int FromIndex, int ToIndex, double FromValue);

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
    std::array<std::unique_ptr<TZarnTableConversion>, MeasurementCount> FConverters;
    std::unique_ptr<TZarnMeasurementResources> FMeasurements;
};

} // namespace zarn
