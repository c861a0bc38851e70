/*
 * Builds the force converter from a fixed table of 28 rows, one for each TZarnForce unit. Each row
 * gives a display name, an optional US spelling, an abbreviation and the number of newtons in one
 * of that unit. The table is handed whole to TZarnTableConversion. SetForce and GetForce pass the
 * enumerator's ordinal down as the unit index, so the rows follow the enum's order.
 */
#include "conversion/Force.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnForce;
using namespace def;

// Some units share a factor: Kilograms Force and Kiloponds are both StandardGravity, and
// Kilopounds and Kips are both PoundForce × 1000. Some share an abbreviation (tnf, kipf, sn). So
// neither a factor nor an abbreviation alone picks out a row. Example: Grams Force works out to
// StandardGravity × 0.001 newtons, the same as Ponds.
constexpr TZarnUnitRow ForceRows[] = {
    Unit(eftNewtons, "Newtons", nullptr, "N", 1),
    Unit(eftMillinewtons, "Millinewtons", nullptr, "mN", 0.001L),
    Unit(eftMicronewtons, "Micronewtons", nullptr, "µN", 0.000001L),
    Unit(eftNanonewtons, "Nanonewtons", nullptr, "nN", 1e-9L),
    Unit(eftKilonewtons, "Kilonewtons", nullptr, "kN", 1000),
    Unit(eftMeganewtons, "Meganewtons", nullptr, "MN", 1000000),
    Unit(eftGiganewtons, "Giganewtons", nullptr, "GN", 1000000000),
    Unit(eftDynes, "Dynes", nullptr, "dyn", 0.00001L),
    Unit(eftPoundals, "Poundals", nullptr, "pdl", Poundal),
    Unit(eftKilogramsForce, "Kilograms Force", nullptr, "kgf", StandardGravity),
    Unit(eftKiloponds, "Kiloponds", nullptr, "kp", StandardGravity),
    Unit(eftGramsForce, "Grams Force", nullptr, "gf", StandardGravity * 0.001L),
    Unit(eftTonnesForce, "Tonnes Force", nullptr, "tf", StandardGravity * 1000),
    Unit(eftPoundsForce, "Pounds Force", nullptr, "lbf", PoundForce),
    Unit(eftOuncesForce, "Ounces Force", nullptr, "ozf", OunceForce),
    Unit(eftTonsForce, "Tons (Long) Force", nullptr, "tnf", LongTonForce),
    Unit(eftShortTonsForce, "Tons (Short) Force", nullptr, "tnf", ShortTonForce),
    Unit(eftKilopoundsForce, "Kilopounds Force", nullptr, "kipf", PoundForce * 1000),
    Unit(eftKipsForce, "Kips Force", nullptr, "kipf", PoundForce * 1000),
    Unit(eftJoulesPerMetre, "Joules per Metre", "Joules per Meter", "j/m", 1),
    Unit(eftCrinals, "Crinals", nullptr, "", 0.1L),
    Unit(eftAUForce, "Atomic Units of Force", nullptr, "au", 8.23872336e-8L),
    Unit(eftFunals, "Funals", nullptr, "sn", 1000),
    Unit(eftSthenes, "Sthènes", nullptr, "sn", 1000),
    Unit(eftPiconewtons, "Piconewtons", nullptr, "pN", 1e-12L),
    Unit(eftPonds, "Ponds", nullptr, "p", StandardGravity * 0.001L),
    Unit(eftJoulesPerCentimetre, "Joules per Centimetre", "Joules per Centimeter", "j/cm", 100),
    Unit(eftJoulesPerKilometre, "Joules per Kilometre", "Joules per Kilometer", "j/km", 0.001L),
};
static_assert(RowsInOrder(ForceRows));
// Must equal the 28 enumerators of TZarnForce. A new unit needs its enumerator, its row in the
// same place and this count raised, all together.
static_assert(std::size(ForceRows) == 28);

} // namespace

TZarnForceConversion::TZarnForceConversion() : TZarnTableConversion(ForceRows) {}

} // namespace zarn
