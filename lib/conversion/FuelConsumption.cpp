#include "conversion/FuelConsumption.h"

#include "foundation/Errors.h"
#include "foundation/MathStrings.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

namespace zarn {
namespace {

using enum TZarnFuelConsumption;

constexpr Extended LitresPerGallonUK = 4.54609L;
constexpr Extended LitresPerGallonUS = 3.785411784L;
constexpr Extended KilometresIn100Miles = 160.9344L;
// Divisors smaller than this count as zero (the double zero threshold).
constexpr Extended DivisorThreshold = 5e-250L;

constexpr TZarnUnitRow FuelConsumptionRows[] = {
    Unit(eftKilometresPerLitre, "Kilometres per Litre", "Kilometers per Liter", "kpl", 1),
    Unit(eftKPL, "KPL", nullptr, "kpl", 1),
    FormulaUnit(eftLitresPer100Kilometres, "Litres per 100 Kilometres", "Liters per 100 Kilometers",
                "lp100k"),
    Unit(eftMilesPerLitre, "Miles per Litre", "Miles per Liter", "mpl", 1.609344L),
    Unit(eftMilesPerGallonUK, "Miles per Gallon (UK)", nullptr, "mpg", 1.609344L / 4.54609L),
    Unit(eftMilesPerGallonUS, "Miles per Gallon (US)", nullptr, "mpg", 1.609344L / 3.785411784L),
    Unit(eftMPGUK, "MPG (UK)", nullptr, "mpg", 1.609344L / 4.54609L),
    Unit(eftMPGUS, "MPG (US)", nullptr, "mpg", 1.609344L / 3.785411784L),
    FormulaUnit(eftLitresPer100Miles, "Litres per 100 Miles", nullptr, "lp100M"),
    FormulaUnit(eftGallonsUKPer100Kilometres, "Gallons (UK) per 100 Kilometres",
                "Gallons (UK) per 100 Kilometers", "GP100k"),
    FormulaUnit(eftGallonsUSPer100Kilometres, "Gallons (US) per 100 Kilometres",
                "Gallons (US) per 100 Kilometers", "GP100k"),
    FormulaUnit(eftGallonsUKPer100Miles, "Gallons (UK) per 100 Miles", nullptr, "GP100M"),
    FormulaUnit(eftGallonsUSPer100Miles, "Gallons (US) per 100 Miles", nullptr, "GP100M"),
    Unit(eftKilometresPerGallonUK, "Kilometres per Gallon (UK)", "Kilometers per Gallon (UK)",
         "kpg", 1.0L / LitresPerGallonUK, LitresPerGallonUK),
    Unit(eftKilometresPerGallonUS, "Kilometres per Gallon (US)", "Kilometers per Gallon (US)",
         "kpg", 1.0L / LitresPerGallonUS, LitresPerGallonUS),
};
static_assert(RowsInOrder(FuelConsumptionRows));
static_assert(std::size(FuelConsumptionRows) == 15);

} // namespace

TZarnFuelConsumptionConversion::TZarnFuelConsumptionConversion()
    : TZarnTableConversion(FuelConsumptionRows) {}

// Volume-per-distance units are reciprocal to distance per volume, and the same formula
// serves both directions; D is the value divided by (the entered value, or the stored one).
Extended TZarnFuelConsumptionConversion::Reciprocal(int Unit, Extended D) const {
    if (std::isnan(D) || std::fabs(D) < DivisorThreshold)
        throw EZarnMathError(MathText(GetLanguage(), TZarnResMath::emtDivideByZero));
    switch (static_cast<TZarnFuelConsumption>(Unit)) {
    case eftLitresPer100Kilometres:
        return 100 / D;
    case eftLitresPer100Miles:
        return KilometresIn100Miles / D;
    case eftGallonsUKPer100Kilometres:
        return 100 / (D * LitresPerGallonUK);
    case eftGallonsUSPer100Kilometres:
        return 100 / (D * LitresPerGallonUS);
    case eftGallonsUKPer100Miles:
        return KilometresIn100Miles / (D * LitresPerGallonUK);
    case eftGallonsUSPer100Miles:
        return KilometresIn100Miles / (D * LitresPerGallonUS);
    default:
        throw std::logic_error("fuel consumption unit without a formula");
    }
}

Extended TZarnFuelConsumptionConversion::FormulaToStorage(int Unit, Extended X) {
    return Reciprocal(Unit, X);
}

Extended TZarnFuelConsumptionConversion::FormulaFromStorage(int Unit, Extended V) {
    return Reciprocal(Unit, V);
}

} // namespace zarn
