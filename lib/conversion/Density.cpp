#include "conversion/Density.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnDensity;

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
    Unit(edtPoundsPerCuFoot, "Pounds per Cubic Foot", nullptr, "lb/ft³",
         0.45359237L / 0.028316846592L),
    Unit(edtPoundsPerCuInch, "Pounds per Cubic Inch", nullptr, "lb/in³",
         0.45359237L / 0.000016387064L),
    Unit(edtOuncesPerCuFoot, "Ounces per Cubic Foot", nullptr, "oz/ft³",
         0.028349523125L / 0.028316846592L),
    Unit(edtOuncesPerCuInch, "Ounces per Cubic Inch", nullptr, "oz/in³",
         0.028349523125L / 0.000016387064L),
    Unit(edtPoundsPerUSGallon, "Pounds per Gallon (US)", nullptr, "lb/gal",
         0.45359237L / 0.003785411784L),
    Unit(edtPoundsPerUKGallon, "Pounds per Gallon (UK)", nullptr, "lb/gal",
         0.45359237L / 0.00454609L),
    Unit(edtOuncesPerUSGallon, "Ounces per Gallon (US)", nullptr, "oz/gal",
         0.028349523125L / 0.003785411784L),
    Unit(edtOuncesPerUKGallon, "Ounces per Gallon (UK)", nullptr, "oz/gal",
         0.028349523125L / 0.00454609L),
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
static_assert(std::size(DensityRows) == 29);

} // namespace

TZarnDensityConversion::TZarnDensityConversion() : TZarnTableConversion(DensityRows) {}

} // namespace zarn
