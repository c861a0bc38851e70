#include "conversion/Torque.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnTorque;

constexpr TZarnUnitRow TorqueRows[] = {
    Unit(ettNewtonMetres, "Newton Metres", "Newton Meters", "N m", 1),
    Unit(ettNewtonCentimetres, "Newton Centimetres", "Newton Centimeters", "N cm", 0.01L),
    Unit(ettNewtonMicrons, "Newton Microns", nullptr, "N µ", 0.000001L),
    Unit(ettNanonewtonMetres, "Nanonewton Metres", "Nanonewton Meters", "nN m", 1e-9L),
    Unit(ettNanonewtonMicrons, "Nanonewton Microns", nullptr, "nN µ", 1e-15L),
    Unit(ettDyneCentimetres, "Dyne Centimetres", "Dyne Centimeters", "dyn cm", 1e-7L),
    Unit(ettKilogramMetres, "Kilogram Metres", "Kilogram Meters", "kg m", 9.80665L),
    Unit(ettGramCentimetres, "Gram Centimetres", "Gram Centimeters", "g cm", 9.80665L * 0.00001L),
    Unit(ettTonneMetres, "Tonne Metres", "Tonne Meters", "t m", 9.80665L * 1000),
    Unit(ettPoundFeet, "Pound Feet", nullptr, "lb ft", 4.4482216152605L * 0.3048L),
    Unit(ettPoundInches, "Pound Inches", nullptr, "lb in", 4.4482216152605L * 0.0254L),
    Unit(ettOunceInches, "Ounce Inches", nullptr, "oz in", 0.27801385095378125L * 0.0254L),
    Unit(ettPoundalFeet, "Poundal Feet", nullptr, "pdl ft", 0.138254954376L * 0.3048L),
    Unit(ettTonFeet, "Ton (Long) Feet", nullptr, "tn ft", 9964.01641818352L * 0.3048L),
    Unit(ettShortTonFeet, "Ton (Short) Feet", nullptr, "tn ft", 8896.443230521L * 0.3048L),
};
static_assert(RowsInOrder(TorqueRows));
static_assert(std::size(TorqueRows) == 15);

} // namespace

TZarnTorqueConversion::TZarnTorqueConversion() : TZarnTableConversion(TorqueRows) {}

} // namespace zarn
