/*
 * Builds the density converter from a constant table. Each row gives a unit's enumerator, its
 * British and US names, its abbreviation and how many kilograms per cubic metre one of it makes.
 * Imperial factors are formed from the mass and volume constants in def. The constructor passes
 * the table to TZarnTableConversion, and static asserts check its order and count at compile time.
 */
#include "conversion/Density.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnDensity;
using namespace def;

// Several units share a factor: g/cm³, pg/µ³ and kg/l are each 1000, g/l equals kg/m³, and mg/l
// and ppm are both 0.001. The US and UK gallon rows share the abbreviations lb/gal and oz/gal, so
// an abbreviation alone does not pick a unit. Plasmatic glucose converts at 0.18, so 5.5 mmol/l
// becomes 0.99 kg/m³. Each planet row uses that body's density, so 2 Earth Densities is 11028
// kg/m³.
constexpr TZarnUnitRow DensityRows[] = {
    Unit(edtKilogramsPerCuMetre, "Kilograms per Cubic Metre", "Kilograms per Cubic Meter", "kg/m³",
         1),
    Unit(edtKilogramsPerCuCentimetre, "Kilograms per Cubic Centimetre",
         "Kilograms per Cubic Centimeter", "kg/cm³", 1000000),
    Unit(edtGramsPerCuMetre, "Grams per Cubic Metre", "Grams per Cubic Meter", "g/m³", 0.001L),
    Unit(edtGramsPerCuCentimetre, "Grams per Cubic Centimetre", "Grams per Cubic Centimeter",
         "g/cm³", 1000),
    Unit(edtPicogramsPerCuMicron, "Picograms per Cubic Micron", nullptr, "pg/µ³", 1000),
    Unit(edtKilogramsPerLitre, "Kilograms per Litre", "Kilograms per Liter", "kg/l", 1000),
    Unit(edtGramsPerLitre, "Grams per Litre", "Grams per Liter", "g/l", 1),
    Unit(edtMilligramsPerLitre, "Milligrams per Litre", "Milligrams per Liter", "mg/l", 0.001L),
    Unit(edtMilligramsPerDecilitre, "Milligrams per Decilitre", "Milligrams per Deciliter", "mg/dl",
         0.01L),
    Unit(edtPPM, "ppm", nullptr, "ppm", 0.001L),
    Unit(edtPoundsPerCuFoot, "Pounds per Cubic Foot", nullptr, "lb/ft³", Pound / CubicFoot),
    Unit(edtPoundsPerCuInch, "Pounds per Cubic Inch", nullptr, "lb/in³", Pound / CubicInch),
    Unit(edtOuncesPerCuFoot, "Ounces per Cubic Foot", nullptr, "oz/ft³", Ounce / CubicFoot),
    Unit(edtOuncesPerCuInch, "Ounces per Cubic Inch", nullptr, "oz/in³", Ounce / CubicInch),
    Unit(edtPoundsPerUSGallon, "Pounds per Gallon (US)", nullptr, "lb/gal", Pound / GallonUS),
    Unit(edtPoundsPerUKGallon, "Pounds per Gallon (UK)", nullptr, "lb/gal", Pound / GallonUK),
    Unit(edtOuncesPerUSGallon, "Ounces per Gallon (US)", nullptr, "oz/gal", Ounce / GallonUS),
    Unit(edtOuncesPerUKGallon, "Ounces per Gallon (UK)", nullptr, "oz/gal", Ounce / GallonUK),
    Unit(edtPlasmaticGlucose, "Plasmatic Glucose (mmol/l)", nullptr, "mmol/l (PG)", 0.18L),
    Unit(edtEarthDensities, "Earth Densities", nullptr, "", 5514),
    Unit(edtLunaDensities, "Luna Densities", nullptr, "", 3344),
    Unit(edtSolarDensities, "Solar Densities", nullptr, "", 1408),
    Unit(edtMarsDensities, "Mars Densities", nullptr, "", 3933),
    Unit(edtVenusDensities, "Venus Densities", nullptr, "", 5243),
    Unit(edtMercuryDensities, "Mercury Densities", nullptr, "", 5427),
    Unit(edtJupiterDensities, "Jupiter Densities", nullptr, "", 1326),
    Unit(edtSaturnDensities, "Saturn Densities", nullptr, "", 687),
    Unit(edtUranusDensities, "Uranus Densities", nullptr, "", 1271),
    Unit(edtNeptuneDensities, "Neptune Densities", nullptr, "", 1638),
};
static_assert(RowsInOrder(DensityRows));
// Twenty-nine rows, one per TZarnDensity enumerator.
static_assert(std::size(DensityRows) == 29);

} // namespace

TZarnDensityConversion::TZarnDensityConversion() : TZarnTableConversion(DensityRows) {}

} // namespace zarn
