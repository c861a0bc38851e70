#include "conversion/Force.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnForce;

constexpr TZarnUnitRow ForceRows[] = {
    Unit(eftNewtons, "Newtons", nullptr, "N", 1),
    Unit(eftMillinewtons, "Millinewtons", nullptr, "mN", 0.001L),
    Unit(eftMicronewtons, "Micronewtons", nullptr, "µN", 0.000001L),
    Unit(eftNanonewtons, "Nanonewtons", nullptr, "nN", 1e-9L),
    Unit(eftKilonewtons, "Kilonewtons", nullptr, "kN", 1000),
    Unit(eftMeganewtons, "Meganewtons", nullptr, "MN", 1000000),
    Unit(eftGiganewtons, "Giganewtons", nullptr, "GN", 1000000000),
    Unit(eftDynes, "Dynes", nullptr, "dyn", 0.00001L),
    Unit(eftPoundals, "Poundals", nullptr, "pdl", 0.138254954376L),
    Unit(eftKilogramsForce, "Kilograms Force", nullptr, "kgf", 9.80665L),
    Unit(eftKiloponds, "Kiloponds", nullptr, "kp", 9.80665L),
    Unit(eftGramsForce, "Grams Force", nullptr, "gf", 9.80665L * 0.001L),
    Unit(eftTonnesForce, "Tonnes Force", nullptr, "tf", 9.80665L * 1000),
    Unit(eftPoundsForce, "Pounds Force", nullptr, "lbf", 4.4482216152605L),
    Unit(eftOuncesForce, "Ounces Force", nullptr, "ozf", 0.27801385095378125L),
    Unit(eftTonsForce, "Tons (Long) Force", nullptr, "tnf", 9964.01641818352L),
    Unit(eftShortTonsForce, "Tons (Short) Force", nullptr, "tnf", 8896.443230521L),
    Unit(eftKilopoundsForce, "Kilopounds Force", nullptr, "kipf", 4.4482216152605L * 1000),
    Unit(eftKipsForce, "Kips Force", nullptr, "kipf", 4.4482216152605L * 1000),
    Unit(eftJoulesPerMetre, "Joules per Metre", "Joules per Meter", "j/m", 1),
    Unit(eftCrinals, "Crinals", nullptr, "", 0.1L),
    Unit(eftAUForce, "Atomic Units of Force", nullptr, "au", 8.23872336e-8L),
    Unit(eftFunals, "Funals", nullptr, "sn", 1000),
    Unit(eftSthenes, "Sthènes", nullptr, "sn", 1000),
    Unit(eftPiconewtons, "Piconewtons", nullptr, "pN", 1e-12L),
    Unit(eftPonds, "Ponds", nullptr, "p", 9.80665L * 0.001L),
    Unit(eftJoulesPerCentimetre, "Joules per Centimetre", "Joules per Centimeter", "j/cm", 100),
    Unit(eftJoulesPerKilometre, "Joules per Kilometre", "Joules per Kilometer", "j/km", 0.001L),
};
static_assert(RowsInOrder(ForceRows));
static_assert(std::size(ForceRows) == 28);

} // namespace

TZarnForceConversion::TZarnForceConversion() : TZarnTableConversion(ForceRows) {}

} // namespace zarn
