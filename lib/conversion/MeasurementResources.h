#pragma once
// The forty measurements and their names, keyed by measurement code + 1000 x language.
#include "foundation/TextTable.h"

#include <cstdint>
#include <string>

namespace zarn {

enum class TZarnMeasurement : std::uint8_t {
    ectTemperature,
    ectDistance,
    ectMass,
    ectArea,
    ectVolume,
    ectVelocity,
    ectAcceleration,
    ectForce,
    ectEnergy,
    ectPower,
    ectPressure,
    ectFuelConsumption,
    ectFlowLiquid,
    ectFlowMass,
    ectTorque,
    ectRadioactivity,
    ectRadiationAbsorption,
    ectRadiationDose,
    ectAngleSize,
    ectQuantity,
    ectIllumination,
    ectLuminousIntensity,
    ectLuminance,
    ectLuminousFlux,
    ectAngularVelocity,
    ectAngularAcceleration,
    ectDensity,
    ectTime,
    ectComputerStorage,
    ectDataRate,
    ectViscosityDynamic,
    ectViscosityKinematic,
    ectElectricCharge,
    ectElectricCurrent,
    ectMagneticFlux,
    ectMagneticFluxDensity,
    ectThermalConductivity,
    ectMagneticFieldStrength,
    ectSolidAngle,
    ectSpecificEnergy
};
inline constexpr int MeasurementCount = 40;

class TZarnMeasurementResources : public TZarnBaseClass {
public:
    TZarnMeasurementResources();

    // The name in Language, else the International one; "" for a code outside the forty.
    std::string GetName(TZarnLanguage Language, TZarnMeasurement Measurement) const;
    // Add-or-replace, for languages beyond the built-in one.
    void AddName(TZarnMeasurement Measurement, TZarnLanguage Language, std::string Text);

private:
    TZarnTextTable FUnits;
};

} // namespace zarn
