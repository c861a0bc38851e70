#include "conversion/Temperature.h"

#include <cmath>
#include <iterator>

namespace zarn {

namespace {

using enum TZarnTemperature;

constexpr TZarnUnitRow TemperatureRows[] = {
    Unit(ettKelvin, "Kelvin", nullptr, "K", 1),
    FormulaUnit(ettCelsius, "Celsius", nullptr, "°C"),
    FormulaUnit(ettFahrenheit, "Fahrenheit", nullptr, "°F"),
    FormulaUnit(ettReaumur, "Réaumur", nullptr, "°Ré"),
    FormulaUnit(ettRankine, "Rankine", nullptr, "°Ra"),
    FormulaUnit(ettRomer, "Rømer", nullptr, "°Rø"),
    FormulaUnit(ettDelisle, "Delisle", nullptr, "°De"),
    FormulaUnit(ettNewton, "Newton", nullptr, "°N"),
};

static_assert(RowsInOrder(TemperatureRows));
static_assert(std::size(TemperatureRows) == 8);

constexpr Extended CelsiusZero = 273.15L;  // kelvin at 0 °C
constexpr Extended RankineShift = 459.67L; // Rankine minus Fahrenheit
constexpr double SnapLimit = 1e-13;

// The scale formulas in extended precision; the public class functions and the setter and
// getter share them, so a conversion rounds to double only once.
Extended CToF(Extended C) {
    return (C * 9 + 160) * 0.2L;
}
Extended FToC(Extended F) {
    return (F - 32) * 5 / 9;
}
Extended CToRo(Extended C) {
    return C * 21 / 40 + 7.5L;
}
Extended RoToC(Extended Ro) {
    return (Ro - 7.5L) * 40 / 21;
}
Extended CToDe(Extended C) {
    return (100 - C) * 1.5L;
}
Extended DeToC(Extended De) {
    return 100 - De * 2 / 3;
}

} // namespace

TZarnTemperatureConversion::TZarnTemperatureConversion() : TZarnTableConversion(TemperatureRows) {}

double TZarnTemperatureConversion::CelsiusToFahrenheit(double Value) {
    return static_cast<double>(CToF(Value));
}
double TZarnTemperatureConversion::FahrenheitToCelsius(double Value) {
    return static_cast<double>(FToC(Value));
}
double TZarnTemperatureConversion::CelsiusToRomer(double Value) {
    return static_cast<double>(CToRo(Value));
}
double TZarnTemperatureConversion::RomerToCelsius(double Value) {
    return static_cast<double>(RoToC(Value));
}
double TZarnTemperatureConversion::CelsiusToDelisle(double Value) {
    return static_cast<double>(CToDe(Value));
}
double TZarnTemperatureConversion::DelisleToCelsius(double Value) {
    return static_cast<double>(DeToC(Value));
}

// Every scale goes through Celsius; 273.15 is added last.
Extended TZarnTemperatureConversion::FormulaToStorage(int Unit, Extended X) {
    Extended C = X;
    switch (static_cast<TZarnTemperature>(Unit)) {
    case ettKelvin:
        return X;
    case ettCelsius:
        break;
    case ettFahrenheit:
        C = FToC(X);
        break;
    case ettReaumur:
        C = X * 1.25L;
        break;
    case ettRankine:
        C = FToC(X - RankineShift);
        break;
    case ettRomer:
        C = RoToC(X);
        break;
    case ettDelisle:
        C = DeToC(X);
        break;
    case ettNewton:
        C = X * 100 / 33;
        break;
    }
    return C + CelsiusZero;
}

// 273.15 is subtracted first.
Extended TZarnTemperatureConversion::FormulaFromStorage(int Unit, Extended V) {
    const Extended C = V - CelsiusZero;
    switch (static_cast<TZarnTemperature>(Unit)) {
    case ettKelvin:
        return V;
    case ettCelsius:
        return C;
    case ettFahrenheit:
        return CToF(C);
    case ettReaumur:
        return C * 0.8L;
    case ettRankine:
        return CToF(C) + RankineShift;
    case ettRomer:
        return CToRo(C);
    case ettDelisle:
        return CToDe(C);
    case ettNewton:
        return C * 0.33L;
    }
    return V;
}

// Kelvin and a stored 273.15 differ in the last bits of the constant; the residue of the
// subtraction is no temperature, so it reads as 0 on every scale but kelvin.
double TZarnTemperatureConversion::AdjustResult(int Unit, double Result) {
    if (Unit != static_cast<int>(ettKelvin) &&
        (std::isnan(Result) || std::fabs(Result) < SnapLimit))
        return 0;
    return Result;
}

} // namespace zarn
