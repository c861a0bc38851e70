/*
 * Declares the ten thermal conductivity units and a class whose setter and getter pass an enum
 * value to the table conversion as its row index.
 */
#pragma once
// Thermal conductivity units, stored in watts per metre kelvin.
#include "conversion/TableConversion.h"

namespace zarn {

// Each ordinal is a row of ThermalConductivityRows; etcWattsperMetreKelvin, at 0, is the unit
// stored as is.
enum class TZarnThermalConductivity {
    etcWattsperMetreKelvin,
    etcWattsperCentimetreCelsius,
    etcKilowattsPerMetreKelvin,
    etcKilowattsPerCentimetreCelsius,
    etcCaloriesITPerSecondPerCentimetreCelsius,
    etcCaloriesThPerSecondPerCentimetreCelsius,
    etcKilocaloriesITPerSecondPerCentimetreCelsius,
    etcKilocaloriesThPerSecondPerCentimetreCelsius,
    etcWattsPerFootFahrenheit,
    etcWattsPerInchFahrenheit
};

class TZarnThermalConductivityConversion : public TZarnTableConversion {
public:
    TZarnThermalConductivityConversion();
    void SetThermalConductivity(double Value, TZarnThermalConductivity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetThermalConductivity(TZarnThermalConductivity Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
