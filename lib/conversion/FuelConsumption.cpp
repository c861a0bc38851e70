/*
 * Builds the fuel-consumption converter from 15 rows keyed by TZarnFuelConsumption, with
 * kilometres per litre as the unit of factor 1. Distance-per-volume units are plain Unit rows
 * scaled from kilometres per litre. For example, one mile per UK gallon is KilometresPerMile /
 * LitresPerGallonUK kilometres per litre. Volume-per-distance units are ReciprocalUnit rows
 * instead. The table goes whole to TZarnTableConversion, and the header's wrappers pass the
 * enumerator's ordinal as the unit index, so rows keep the enum's order.
 */
#include "conversion/FuelConsumption.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnFuelConsumption;
using namespace def;

// Volume per distance is the reciprocal of distance per volume: x litres per 100 km is
// 100 / x kilometres per litre, and the same division leads back.
constexpr TZarnUnitRow FuelConsumptionRows[] = {
    Unit(eftKilometresPerLitre, "Kilometres per Litre", "Kilometers per Liter", "kpl", 1),
    Unit(eftKPL, "KPL", nullptr, "kpl", 1),
    ReciprocalUnit(eftLitresPer100Kilometres, "Litres per 100 Kilometres",
                   "Liters per 100 Kilometers", "lp100k", 100),
    Unit(eftMilesPerLitre, "Miles per Litre", "Miles per Liter", "mpl", KilometresPerMile),
    Unit(eftMilesPerGallonUK, "Miles per Gallon (UK)", nullptr, "mpg",
         KilometresPerMile / LitresPerGallonUK),
    Unit(eftMilesPerGallonUS, "Miles per Gallon (US)", nullptr, "mpg",
         KilometresPerMile / LitresPerGallonUS),
    Unit(eftMPGUK, "MPG (UK)", nullptr, "mpg", KilometresPerMile / LitresPerGallonUK),
    Unit(eftMPGUS, "MPG (US)", nullptr, "mpg", KilometresPerMile / LitresPerGallonUS),
    ReciprocalUnit(eftLitresPer100Miles, "Litres per 100 Miles", nullptr, "lp100M",
                   KilometresIn100Miles),
    ReciprocalUnit(eftGallonsUKPer100Kilometres, "Gallons (UK) per 100 Kilometres",
                   "Gallons (UK) per 100 Kilometers", "GP100k", 100, LitresPerGallonUK),
    ReciprocalUnit(eftGallonsUSPer100Kilometres, "Gallons (US) per 100 Kilometres",
                   "Gallons (US) per 100 Kilometers", "GP100k", 100, LitresPerGallonUS),
    ReciprocalUnit(eftGallonsUKPer100Miles, "Gallons (UK) per 100 Miles", nullptr, "GP100M",
                   KilometresIn100Miles, LitresPerGallonUK),
    ReciprocalUnit(eftGallonsUSPer100Miles, "Gallons (US) per 100 Miles", nullptr, "GP100M",
                   KilometresIn100Miles, LitresPerGallonUS),
    Unit(eftKilometresPerGallonUK, "Kilometres per Gallon (UK)", "Kilometers per Gallon (UK)",
         "kpg", 1.0L / LitresPerGallonUK, LitresPerGallonUK),
    Unit(eftKilometresPerGallonUS, "Kilometres per Gallon (US)", "Kilometers per Gallon (US)",
         "kpg", 1.0L / LitresPerGallonUS, LitresPerGallonUS),
};
static_assert(RowsInOrder(FuelConsumptionRows));
// Equal to the 15 enumerators of TZarnFuelConsumption. KPL and the two MPG rows repeat the factors
// of the spelled-out rows, but each still counts as a separate unit.
static_assert(std::size(FuelConsumptionRows) == 15);

} // namespace

TZarnFuelConsumptionConversion::TZarnFuelConsumptionConversion()
    : TZarnTableConversion(FuelConsumptionRows) {}

} // namespace zarn
