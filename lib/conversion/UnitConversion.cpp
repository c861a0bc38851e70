/*
 * Owns one conversion family per measurement code, each created in the constructor and stored at
 * the slot equal to that code, and sends every request to the family of its measurement. Language
 * and float-formatter changes are pushed down to the families. When the linked formatter is
 * removed or destroyed, the link is dropped; when it changes, its float formatter is handed out
 * again. DoConversion maps mixed and leftover indexes to a plain unit before the family converts.
 * WriteValue chooses between mixed text, inch fractions and plain numbers, and changes to custom
 * units and the inch fraction tell the listeners.
 */
#include "conversion/UnitConversion.h"

#include "conversion/AngularAcceleration.h"
#include "conversion/AngularVelocity.h"
#include "conversion/Area.h"
#include "conversion/ComputerStorage.h"
#include "conversion/DataRate.h"
#include "conversion/Density.h"
#include "conversion/ElectricCharge.h"
#include "conversion/ElectricCurrent.h"
#include "conversion/Energy.h"
#include "conversion/Flow.h"
#include "conversion/FlowMass.h"
#include "conversion/Force.h"
#include "conversion/FuelConsumption.h"
#include "conversion/Illumination.h"
#include "conversion/Luminance.h"
#include "conversion/LuminousFlux.h"
#include "conversion/LuminousIntensity.h"
#include "conversion/MagneticFieldStrength.h"
#include "conversion/MagneticFlux.h"
#include "conversion/MagneticFluxDensity.h"
#include "conversion/Power.h"
#include "conversion/Pressure.h"
#include "conversion/Quantity.h"
#include "conversion/RadiationAbsorption.h"
#include "conversion/RadiationDose.h"
#include "conversion/Radioactivity.h"
#include "conversion/SolidAngle.h"
#include "conversion/SpecificEnergy.h"
#include "conversion/Temperature.h"
#include "conversion/ThermalConductivity.h"
#include "conversion/Torque.h"
#include "conversion/ViscosityDynamic.h"
#include "conversion/ViscosityKinematic.h"
#include "formatting/Formatter.h"
#include "formatting/FractionText.h"

#include <stdexcept>

namespace zarn {

namespace {

using enum TZarnMeasurement;

// The code doubles as the array slot. A negative code wraps to a huge size_t, so it fails the same
// `>= size()` bounds tests as a code past the end.
std::size_t Slot(TZarnMeasurement M) {
    return static_cast<std::size_t>(M);
}

template <typename E> constexpr int Ord(E Value) {
    return static_cast<int>(Value);
}

// The unit an index converts as: a mixed unit's largest component; in a family with mixed
// units an index past its units as the storage unit; any other index (a plain or custom unit,
// or one the family ignores) as itself.
int PlainIndex(const TZarnTableConversion& Family, int Index) {
    // Plain units, and custom units wherever they sit, already convert directly, so they pass
    // through unchanged.
    if (Index < Family.NoPlainUnits() || Family.IsCustomUnit(Index)) return Index;
    // Example: in a family with 10 plain units whose index 10 is a mixed unit with largest
    // component 3, index 10 converts as unit 3.
    if (const TZarnMixedUnit* Mixed = Family.MixedUnit(Index)) return Mixed->Largest();
    // An index past the units falls back to the storage unit only in a family that has mixed
    // units. In any other family it is passed on as is, and the family's Convert decides what
    // happens.
    return Family.NoMixedUnits() > 0 ? Family.StorageUnit() : Index;
}

} // namespace

TZarnUnitConversion::TZarnUnitConversion()
    : FMeasurements(std::make_unique<TZarnMeasurementResources>()) {
    // Each family sits at the slot of its own code. Distance(), Mass(), AngleSize() and Time()
    // rely on this when they static_cast a slot to its concrete type.
    FConverters[Slot(ectTemperature)] = std::make_unique<TZarnTemperatureConversion>();
    FConverters[Slot(ectDistance)] = std::make_unique<TZarnDistanceConversion>();
    FConverters[Slot(ectMass)] = std::make_unique<TZarnMassConversion>();
    FConverters[Slot(ectArea)] = std::make_unique<TZarnAreaConversion>();
    FConverters[Slot(ectVolume)] = std::make_unique<TZarnVolumeConversion>();
    FConverters[Slot(ectVelocity)] = std::make_unique<TZarnVelocityConversion>();
    FConverters[Slot(ectAcceleration)] = std::make_unique<TZarnAccelerationConversion>();
    FConverters[Slot(ectForce)] = std::make_unique<TZarnForceConversion>();
    FConverters[Slot(ectEnergy)] = std::make_unique<TZarnEnergyConversion>();
    FConverters[Slot(ectPower)] = std::make_unique<TZarnPowerConversion>();
    FConverters[Slot(ectPressure)] = std::make_unique<TZarnPressureConversion>();
    FConverters[Slot(ectFuelConsumption)] = std::make_unique<TZarnFuelConsumptionConversion>();
    FConverters[Slot(ectFlowLiquid)] = std::make_unique<TZarnFlowConversion>();
    FConverters[Slot(ectFlowMass)] = std::make_unique<TZarnFlowMassConversion>();
    FConverters[Slot(ectTorque)] = std::make_unique<TZarnTorqueConversion>();
    FConverters[Slot(ectRadioactivity)] = std::make_unique<TZarnRadioactivityConversion>();
    FConverters[Slot(ectRadiationAbsorption)] =
        std::make_unique<TZarnRadiationAbsorptionConversion>();
    FConverters[Slot(ectRadiationDose)] = std::make_unique<TZarnRadiationDoseConversion>();
    FConverters[Slot(ectAngleSize)] = std::make_unique<TZarnAngleSizeConversion>();
    FConverters[Slot(ectQuantity)] = std::make_unique<TZarnQuantityConversion>();
    FConverters[Slot(ectIllumination)] = std::make_unique<TZarnIlluminationConversion>();
    FConverters[Slot(ectLuminousIntensity)] = std::make_unique<TZarnLuminousIntensityConversion>();
    FConverters[Slot(ectLuminance)] = std::make_unique<TZarnLuminanceConversion>();
    FConverters[Slot(ectLuminousFlux)] = std::make_unique<TZarnLuminousFluxConversion>();
    FConverters[Slot(ectAngularVelocity)] = std::make_unique<TZarnAngularVelocityConversion>();
    FConverters[Slot(ectAngularAcceleration)] =
        std::make_unique<TZarnAngularAccelerationConversion>();
    FConverters[Slot(ectDensity)] = std::make_unique<TZarnDensityConversion>();
    FConverters[Slot(ectTime)] = std::make_unique<TZarnTimeConversion>();
    FConverters[Slot(ectComputerStorage)] = std::make_unique<TZarnComputerStorageConversion>();
    FConverters[Slot(ectDataRate)] = std::make_unique<TZarnDataRateConversion>();
    FConverters[Slot(ectViscosityDynamic)] = std::make_unique<TZarnViscosityDynamicConversion>();
    FConverters[Slot(ectViscosityKinematic)] =
        std::make_unique<TZarnViscosityKinematicConversion>();
    FConverters[Slot(ectElectricCharge)] = std::make_unique<TZarnElectricChargeConversion>();
    FConverters[Slot(ectElectricCurrent)] = std::make_unique<TZarnElectricCurrentConversion>();
    FConverters[Slot(ectMagneticFlux)] = std::make_unique<TZarnMagneticFluxConversion>();
    FConverters[Slot(ectMagneticFluxDensity)] =
        std::make_unique<TZarnMagneticFluxDensityConversion>();
    FConverters[Slot(ectThermalConductivity)] =
        std::make_unique<TZarnThermalConductivityConversion>();
    FConverters[Slot(ectMagneticFieldStrength)] =
        std::make_unique<TZarnMagneticFieldStrengthConversion>();
    FConverters[Slot(ectSolidAngle)] = std::make_unique<TZarnSolidAngleConversion>();
    FConverters[Slot(ectSpecificEnergy)] = std::make_unique<TZarnSpecificEnergyConversion>();
}

// The listeners are told first, while the families still exist. The formatter is unlinked last,
// after the families are freed, and no family is told of that unlink.
TZarnUnitConversion::~TZarnUnitConversion() {
    NotifyDestroyed();
    NotifyRemoval();
    for (auto& Converter : FConverters)
        Converter.reset();
    FMeasurements.reset();
    Relink(FFormatter, static_cast<TZarnFormatter*>(nullptr), this);
}

void TZarnUnitConversion::SetLanguage(TZarnLanguage Value) {
    // Setting the current language again does nothing: no event fires and no family is touched.
    if (Value == FLanguage) return;
    FLanguage = Value;
    // The handler receives FLanguage by reference and may replace it. The loop below reads
    // FLanguage afterwards, so the families get the handler's choice.
    if (OnLanguageChange) OnLanguageChange(*this, FLanguage);
    for (auto& Converter : FConverters)
        Converter->SetLanguage(FLanguage);
}

void TZarnUnitConversion::SetFormatter(TZarnFormatter* Value) {
    // Only when Relink returns true are the families handed the new float formatter. A false
    // result leaves them as they are.
    if (!Relink(FFormatter, Value, this)) return;
    PassFloatFormatter();
}

void TZarnUnitConversion::PassFloatFormatter() {
    // With no formatter linked, every family gets a null float formatter.
    TZarnFloatFormatter* Float = FFormatter ? FFormatter->GetFloatFormatter() : nullptr;
    for (auto& Converter : FConverters)
        Converter->SetFormatter(Float);
}

void TZarnUnitConversion::FormatterGone() {
    FFormatter = nullptr;
    // A family still linked holds a live float formatter: a destroyed one cleared its links.
    for (auto& Converter : FConverters)
        Converter->SetFormatter(nullptr);
}

void TZarnUnitConversion::Notification(TComponent* AComponent, TOperation Operation) {
    // Only a removal of the linked formatter drops the link. Every notification still reaches the
    // base class below.
    if (Operation == TOperation::opRemove && FFormatter &&
        AComponent == static_cast<TComponent*>(FFormatter))
        FormatterGone();
    TZarnBaseComponent::Notification(AComponent, Operation);
}

void TZarnUnitConversion::SourceDestroyed(TComponent& Source) {
    if (FFormatter && &Source == static_cast<TComponent*>(FFormatter)) FormatterGone();
    TZarnBaseComponent::SourceDestroyed(Source);
}

void TZarnUnitConversion::SourceChanged(TComponent& Source) {
    // The formatter's settings changed: its float formatter goes to the families again.
    if (FFormatter && &Source == static_cast<TComponent*>(FFormatter)) PassFloatFormatter();
    TZarnBaseComponent::SourceChanged(Source);
}

TZarnList TZarnUnitConversion::GetMeasurementList() const {
    TZarnList List;
    // The list pairs each name with its code as the value, in code order, so an item's position
    // equals its code.
    List.reserve(MeasurementCount);
    for (int I = 0; I < MeasurementCount; ++I)
        List.push_back({GetMeasurementName(static_cast<TZarnMeasurement>(I)), I});
    return List;
}

std::string TZarnUnitConversion::GetMeasurementName(TZarnMeasurement Measurement) const {
    return GetMeasurementName(Measurement, GetLanguage());
}

std::string TZarnUnitConversion::GetMeasurementName(TZarnMeasurement Measurement,
                                                    TZarnLanguage Language) const {
    return FMeasurements->GetName(Language, Measurement);
}

int TZarnUnitConversion::GetNoUnits() const {
    // Counts include every family's units, hidden ones too, as each family reports them.
    int Count = 0;
    for (const auto& Converter : FConverters)
        Count += Converter->NoUnits();
    return Count;
}

int TZarnUnitConversion::GetNoHiddenUnits() const {
    int Count = 0;
    for (const auto& Converter : FConverters)
        Count += Converter->NoHiddenUnits();
    return Count;
}

void TZarnUnitConversion::SetCustomUnits(const TZarnCustomUnits& Units) {
    FCustomUnits = Units;
    // Each family receives only the rows of its own measurement from the stored copy.
    for (int M = 0; M < MeasurementCount; ++M)
        FConverters[static_cast<std::size_t>(M)]->SetCustomUnits(
            FCustomUnits.Rows(static_cast<TZarnMeasurement>(M)));
    // The version grows before the listeners are told, so a listener already sees the new value.
    ++FUnitsVersion;
    NotifyListeners();
}

TZarnList TZarnUnitConversion::GetUnitList(TZarnMeasurement Measurement, bool ReturnAll) {
    // An unknown code throws here through ConversionClass, unlike DoConversion, which returns 0.
    return ConversionClass(Measurement).UnitList(ReturnAll);
}

TZarnList TZarnUnitConversion::GetAbbrevList(TZarnMeasurement Measurement, bool ReturnAll,
                                             bool SubsUnit) {
    return ConversionClass(Measurement).AbbrevList(ReturnAll, SubsUnit);
}

TZarnTableConversion& TZarnUnitConversion::ConversionClass(TZarnMeasurement Measurement) const {
    // The message text is the only detail carried by the std::out_of_range thrown here.
    if (Slot(Measurement) >= FConverters.size())
        throw std::out_of_range("measurement code outside the forty");
    return *FConverters[Slot(Measurement)];
}

double TZarnUnitConversion::DoConversion(TZarnMeasurement Measurement, int FromIndex, int ToIndex,
                                         double FromValue) {
    // Equal indexes return the value before any check. Even a code outside the families, or an
    // unknown index, gives FromValue back unchanged.
    if (FromIndex == ToIndex) return FromValue;
    // An unknown code yields 0 here rather than an exception.
    if (Slot(Measurement) >= FConverters.size()) return 0;
    TZarnTableConversion& Converter = *FConverters[Slot(Measurement)];
    // Both indexes are reduced to plain units first, so mixed units convert through their largest
    // component.
    return Converter.Convert(FromValue, PlainIndex(Converter, FromIndex),
                             PlainIndex(Converter, ToIndex));
}

bool TZarnUnitConversion::IsMixedUnit(TZarnMeasurement Measurement, int Unit) const {
    // The bounds test comes first, so an unknown code gives false without touching the array.
    return Slot(Measurement) < FConverters.size() &&
           FConverters[Slot(Measurement)]->IsMixedUnit(Unit);
}

double TZarnUnitConversion::ReadMixed(TZarnMeasurement Measurement, int Unit,
                                      const std::string& Text) {
    return ConversionClass(Measurement).ReadMixed(Unit, Text);
}

std::string TZarnUnitConversion::WriteMixed(TZarnMeasurement Measurement, int Unit, double Value) {
    TZarnTableConversion& Family = ConversionClass(Measurement);
    // The fraction form applies only to the Feet / Inches composite. Its index is the number of
    // plain units plus its ordinal among composites; with 10 plain units and an ordinal of 0, that
    // is unit 10. Every other mixed unit uses WriteMixed.
    if (FInchFraction != 0 && Measurement == ectDistance &&
        Unit == Family.NoPlainUnits() + Ord(TZarnCompositeDistance::edtFeetInches))
        return Family.WriteMixedFraction(Unit, Value, FInchFraction);
    return Family.WriteMixed(Unit, Value);
}

void TZarnUnitConversion::SetInchFraction(int Denominator) {
    // The denominator is validated before the equality check, so an invalid one throws even when
    // nothing would change. Zero is always accepted and means decimals.
    if (Denominator != 0 && !IsFractionDenominator(Denominator))
        throw std::invalid_argument("inch fractions are 1/2, 1/4, 1/8, 1/16, 1/32 or 1/64");
    if (Denominator == FInchFraction) return;
    FInchFraction = Denominator;
    NotifyListeners();
}

bool TZarnUnitConversion::WritesOwnText(TZarnMeasurement Measurement, int Unit) {
    // Plain Inches is identified by its ordinal in TZarnDistance, which equals its unit index
    // because the plain units come first.
    return IsMixedUnit(Measurement, Unit) || (FInchFraction != 0 && Measurement == ectDistance &&
                                              Unit == Ord(TZarnDistance::edtInches));
}

std::string TZarnUnitConversion::WriteValue(TZarnMeasurement Measurement, int Unit, double Value) {
    // Mixed units are written before the formatter is looked up; WriteMixed applies the
    // formatter's settings itself.
    if (IsMixedUnit(Measurement, Unit)) return WriteMixed(Measurement, Unit, Value);
    const TZarnFloatFormatter* Float = FFormatter ? FFormatter->GetFloatFormatter() : nullptr;
    // A fraction is written only when FractionSteps gives a non-negative result. Otherwise Inches
    // falls through to the plain-number text at the end.
    if (FInchFraction != 0 && Measurement == ectDistance && Unit == Ord(TZarnDistance::edtInches) &&
        FractionSteps(Value, FInchFraction) >= 0) {
        // Without a float formatter, the system format settings are used, and thousands separators
        // and lakh grouping are both off.
        const TFormatSettings FS = Float ? Float->GetSettingsInForce() : SystemFormatSettings();
        return FractionText(FS, NearestFraction(Value, FInchFraction),
                            Float && Float->GetShowThousands(),
                            Float && Float->GetLakhFormatting());
    }
    // Without a formatter, the value is written with a fixed 4 decimals.
    return Float ? Float->DoubleToStr(Value) : FloatToFixedStr(Value, 4);
}

std::string TZarnUnitConversion::GetDistanceAbbrev(TZarnDistance UnitType) {
    return Distance().GetAbbrev(Ord(UnitType));
}

std::string TZarnUnitConversion::GetTimeAbbrev(TZarnTime UnitType) {
    return Time().GetAbbrev(Ord(UnitType));
}

std::string TZarnUnitConversion::GetVelocityAbbrev(TZarnVelocity UnitType) {
    // Velocity, acceleration and volume are looked up through ConversionClass, since they have no
    // typed accessor here.
    return ConversionClass(ectVelocity).GetAbbrev(Ord(UnitType));
}

std::string TZarnUnitConversion::GetAccelerationAbbrev(TZarnAcceleration UnitType) {
    return ConversionClass(ectAcceleration).GetAbbrev(Ord(UnitType));
}

std::string TZarnUnitConversion::GetMassAbbrev(TZarnMass UnitType) {
    return Mass().GetAbbrev(Ord(UnitType));
}

std::string TZarnUnitConversion::GetVolumeAbbrev(TZarnVolume UnitType) {
    return ConversionClass(ectVolume).GetAbbrev(Ord(UnitType));
}

TZarnDistanceConversion& TZarnUnitConversion::Distance() const {
    // Unchecked downcast; it holds only because the constructor placed a TZarnDistanceConversion
    // in this slot.
    return static_cast<TZarnDistanceConversion&>(*FConverters[Slot(ectDistance)]);
}

TZarnMassConversion& TZarnUnitConversion::Mass() const {
    return static_cast<TZarnMassConversion&>(*FConverters[Slot(ectMass)]);
}

TZarnAngleSizeConversion& TZarnUnitConversion::AngleSize() const {
    return static_cast<TZarnAngleSizeConversion&>(*FConverters[Slot(ectAngleSize)]);
}

TZarnTimeConversion& TZarnUnitConversion::Time() const {
    return static_cast<TZarnTimeConversion&>(*FConverters[Slot(ectTime)]);
}

} // namespace zarn
