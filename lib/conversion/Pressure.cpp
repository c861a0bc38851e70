/*
 * Lists the pressure units as factors to pascals and passes the table to the table conversion
 * base; each row's position is its TZarnPressure value. Most factors come from a few constants.
 * One Torr is 101325 / 760, about 133.322 Pa, and the mercury columns scale it by length: 10 for
 * cm, 25.4 for inches, 304.8 for feet and 0.001 for micrometres. The force-per-area rows divide a
 * force constant by an area constant, and the mass-per-area rows multiply StandardGravity.
 */
#include "conversion/Pressure.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnPressure;
using namespace def;

// Pascals, at index 0, is the storage unit. Newtons per Sq Metre also has factor 1 and so reads
// back the same value. Several rows are equal by value: Torrs and mmHg; PSI and Pounds per Sq
// Inch; Millitorrs, Microns and µmHg; Feet of Water and Feet of Head; Metres of Water and Metres
// of Head. Kilograms per Sq Centimetre and Atmospheres (Technical) are both StandardGravity *
// 10000. The short-ton and long-ton rows share the abbreviations "t/ft²" and "t/in²".
constexpr TZarnUnitRow PressureRows[] = {
    Unit(eptPascals, "Pascals", nullptr, "Pa", 1),
    Unit(eptHectopascals, "Hectopascals", nullptr, "hPa", 100),
    Unit(eptKilopascals, "Kilopascals", nullptr, "kPa", 1000),
    Unit(eptMegapascals, "Megapascals", nullptr, "MPa", 1000000),
    Unit(eptGigapascals, "Gigapascals", nullptr, "GPa", 1000000000),
    Unit(eptBars, "Bars", nullptr, "bar", 100000),
    Unit(eptMillibars, "Millibars", nullptr, "mbar", 100),
    Unit(eptHectobars, "Hectobars", nullptr, "hbar", 10000000),
    Unit(eptAtmospheres, "Atmospheres", nullptr, "atm", 101325),
    Unit(eptTorrs, "Torrs", nullptr, "Torr", 101325.0L / 760),
    Unit(eptMillimetresOfMercury0C, "Millimetres of Mercury at 0°C",
         "Millimeters of Mercury at 0°C", "mmHg", 101325.0L / 760),
    Unit(eptCentimetresOfMercury0C, "Centimetres of Mercury at 0°C",
         "Centimeters of Mercury at 0°C", "cmHg", 101325.0L / 760 * 10),
    Unit(eptInchesOfMercury0C, "Inches of Mercury at 0°C", nullptr, "inHg",
         101325.0L / 760 * 25.4L),
    Unit(eptInchesOfWater4C, "Inches of Water at 4°C", nullptr, "inH2O", 249.08891L),
    Unit(eptFeetOfWater4C, "Feet of Water at 4°C", nullptr, "ftH2O", 2989.06692L),
    // water is H2O (letter O)
    Unit(eptMillimetresOfWater4C, "Millimetres of Water at 4°C", "Millimeters of Water at 4°C",
         "mmH2O", StandardGravity),
    Unit(eptCentimetresOfWater4C, "Centimetres of Water at 4°C", "Centimeters of Water at 4°C",
         "cmH2O", 98.0665L),
    Unit(eptMetresOfWater4C, "Metres of Water at 4°C", "Meters of Water at 4°C", "mH2O", 9806.65L),
    Unit(eptFeetOfSeaWater, "Feet of Sea Water", nullptr, "FSW", 3063.793593L),
    Unit(eptMetresOfSeaWater, "Metres of Sea Water", "Meters of Sea Water", "MSW", 10051.81625L),
    Unit(eptKilogramsPerSqMetre, "Kilograms per Sq Metre", "Kilograms per Sq Meter", "kg/m²",
         StandardGravity),
    Unit(eptKilogramsPerSqCentimetre, "Kilograms per Sq Centimetre", "Kilograms per Sq Centimeter",
         "kg/cm²", StandardGravity * 10000),
    Unit(eptGramsPerSqMetre, "Grams per Sq Metre", "Grams per Sq Meter", "g/m²",
         StandardGravity * 0.001L),
    Unit(eptGramsPerSqCentimetre, "Grams per Sq Centimetre", "Grams per Sq Centimeter", "g/cm²",
         StandardGravity * 10),
    Unit(eptTonnesPerSqMetre, "Tonnes per Sq Metre", "Tonnes per Sq Meter", "t/m²",
         StandardGravity * 1000),
    Unit(eptTonnesPerSqCentimetre, "Tonnes per Sq Centimetre", "Tonnes per Sq Centimeter", "t/cm²",
         StandardGravity * 10000000),
    Unit(eptNewtonsPerSqMetre, "Newtons per Sq Metre", "Newtons per Sq Meter", "N/m²", 1),
    Unit(eptNanonewtonsPerSqMicron, "Nanonewtons per Sq Micron", nullptr, "nN/µ²", 1000),
    Unit(eptBaryes, "Baryes", nullptr, "Ba", 0.1L),
    Unit(eptDynesPerSqCentimetre, "Dynes per Sq Centimetre", "Dynes per Sq Centimeter", "dyn/cm²",
         0.1L),
    Unit(eptDynesPerSqMetre, "Dynes per Sq Metre", "Dynes per Sq Meter", "dyn/m²", 0.00001L),
    Unit(eptPoundsPerSqInch, "Pounds per Sq Inch", nullptr, "lb/in²", PoundForce / SquareInch),
    Unit(eptPSI, "PSI", nullptr, "psi", PoundForce / SquareInch),
    Unit(eptPoundsPerSqFoot, "Pounds per Sq Foot", nullptr, "lb/ft²", PoundForce / SquareFoot),
    Unit(eptPoundsPerSqYard, "Pounds per Sq Yard", nullptr, "lb/yd²", PoundForce / SquareYard),
    Unit(eptShortTonsPerSqFoot, "Tons (Short) per Sq Foot", nullptr, "t/ft²",
         ShortTonForce / SquareFoot),
    Unit(eptShortTonsPerSqInch, "Tons (Short) per Sq Inch", nullptr, "t/in²",
         ShortTonForce / SquareInch),
    Unit(eptTonsPerSqFoot, "Tons (Long) per Sq Foot", nullptr, "t/ft²", LongTonForce / SquareFoot),
    Unit(eptTonsPerSqInch, "Tons (Long) per Sq Inch", nullptr, "t/in²", LongTonForce / SquareInch),
    Unit(eptOuncesPerSqFoot, "Ounces per Sq Foot", nullptr, "oz/ft²", OunceForce / SquareFoot),
    Unit(eptOuncesPerSqYard, "Ounces per Sq Yard", nullptr, "oz/yd²", OunceForce / SquareYard),
    Unit(eptAtmospheresTechnical, "Atmospheres (Technical)", nullptr, "at",
         StandardGravity * 10000),
    // pascals per foot of air: the reciprocal of feet of air per pascal
    Unit(eptFeetOfAir0C, "Feet of Air (0°C)", nullptr, "ft-air0", 1.0L / 0.258793224421L,
         0.258793224421L),
    Unit(eptFeetOfAir15C, "Feet of Air (15°C)", nullptr, "ft-air15", 1.0L / 0.273052967825L,
         0.273052967825L),
    Unit(eptFeetOfHead, "Feet of Head", nullptr, "ft-head", 2989.06692L),
    Unit(eptMetresOfHead, "Metres Of Head", "Meters of Head", "m-head", 9806.65L),
    Unit(eptFeetOfMercury0C, "Feet of Mercury (0°C)", nullptr, "ftHg", 101325.0L / 760 * 304.8L),
    Unit(eptMillitorrs, "Millitorrs", nullptr, "mTorr", 101325.0L / 760 * 0.001L),
    Unit(eptMicronsPressure, "Microns", nullptr, "µ", 101325.0L / 760 * 0.001L),
    Unit(eptMicrometresOfMercury0C, "Micrometres of Mercury at 0°C",
         "Micrometers of Mercury at 0°C", "µmHg", 101325.0L / 760 * 0.001L),
};
// Keeps the rows in enumerator order, because SetPressure and GetPressure find a row by its
// position.
static_assert(RowsInOrder(PressureRows));
// 50 is the number of TZarnPressure enumerators, so a row added or dropped stops the build.
static_assert(std::size(PressureRows) == 50);

} // namespace

// The rows have static storage duration, so the span the base keeps stays valid.
TZarnPressureConversion::TZarnPressureConversion() : TZarnTableConversion(PressureRows) {}

} // namespace zarn
