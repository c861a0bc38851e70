/*
 * Builds the torque family from fifteen plain units and no mixed units. Each factor is the number
 * of newton metres in one unit, built from the shared def values, so that each force and length
 * part is written once.
 */
#include "conversion/Torque.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnTorque;
using namespace def;

// Gravitational units multiply by standard gravity: a kilogram metre is 9.80665 N m, and a gram
// centimetre is 0.001 × 0.01 of that. A pound foot is PoundForce × Foot, about 4.44822 × 0.3048 ≈
// 1.35582 N m. The long and short ton rows share "tn ft".
constexpr TZarnUnitRow TorqueRows[] = {
    Unit(ettNewtonMetres, "Newton Metres", "Newton Meters", "N m", 1),
    Unit(ettNewtonCentimetres, "Newton Centimetres", "Newton Centimeters", "N cm", 0.01L),
    Unit(ettNewtonMicrons, "Newton Microns", nullptr, "N µ", 0.000001L),
    Unit(ettNanonewtonMetres, "Nanonewton Metres", "Nanonewton Meters", "nN m", 1e-9L),
    Unit(ettNanonewtonMicrons, "Nanonewton Microns", nullptr, "nN µ", 1e-15L),
    Unit(ettDyneCentimetres, "Dyne Centimetres", "Dyne Centimeters", "dyn cm", 1e-7L),
    Unit(ettKilogramMetres, "Kilogram Metres", "Kilogram Meters", "kg m", StandardGravity),
    Unit(ettGramCentimetres, "Gram Centimetres", "Gram Centimeters", "g cm",
         StandardGravity * 0.00001L),
    Unit(ettTonneMetres, "Tonne Metres", "Tonne Meters", "t m", StandardGravity * 1000),
    Unit(ettPoundFeet, "Pound Feet", nullptr, "lb ft", PoundForce* Foot),
    Unit(ettPoundInches, "Pound Inches", nullptr, "lb in", PoundForce* Inch),
    Unit(ettOunceInches, "Ounce Inches", nullptr, "oz in", OunceForce* Inch),
    Unit(ettPoundalFeet, "Poundal Feet", nullptr, "pdl ft", Poundal* Foot),
    Unit(ettTonFeet, "Ton (Long) Feet", nullptr, "tn ft", LongTonForce* Foot),
    Unit(ettShortTonFeet, "Ton (Short) Feet", nullptr, "tn ft", ShortTonForce* Foot),
};
// The row order must follow TZarnTorque, since the enum is cast to the row index.
static_assert(RowsInOrder(TorqueRows));
static_assert(std::size(TorqueRows) == 15);

} // namespace

TZarnTorqueConversion::TZarnTorqueConversion() : TZarnTableConversion(TorqueRows) {}

} // namespace zarn
