#pragma once
// Temperature scales: stored in kelvin; every other scale has an offset, so its units are
// formulas rather than factors.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnTemperature {
    ettKelvin,
    ettCelsius,
    ettFahrenheit,
    ettReaumur,
    ettRankine,
    ettRomer,
    ettDelisle,
    ettNewton
};

class TZarnTemperatureConversion : public TZarnTableConversion {
public:
    TZarnTemperatureConversion();
    void SetTemperature(double Value, TZarnTemperature Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetTemperature(TZarnTemperature Unit) { return GetUnitValue(static_cast<int>(Unit)); }

    // Scale conversions usable without an object.
    static double CelsiusToFahrenheit(double Value);
    static double FahrenheitToCelsius(double Value);
    static double CelsiusToRomer(double Value);
    static double RomerToCelsius(double Value);
    static double CelsiusToDelisle(double Value);
    static double DelisleToCelsius(double Value);

protected:
    Extended FormulaToStorage(int Unit, Extended X) override;
    Extended FormulaFromStorage(int Unit, Extended V) override;
    double AdjustResult(int Unit, double Result) override;
};

} // namespace zarn
