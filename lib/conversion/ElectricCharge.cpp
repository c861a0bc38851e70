/*
 * Builds the electric-charge converter from a constant table. For each enumerator the table gives
 * its name, its abbreviation and how many coulombs one of it makes, and the constructor passes the
 * table to TZarnTableConversion.
 */
#include "conversion/ElectricCharge.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnElectricCharge;

// Abcoulombs and emu share factor 10. Statcoulombs, esu and franklins share 1/2997924580. Ampere
// seconds and farad volts both equal coulombs. Milliamp hours are 0.001 × 3600 = 3.6 C, so 2000
// mAh is 7200 C.
constexpr TZarnUnitRow ElectricChargeRows[] = {
    Unit(eetCoulombs, "Coulombs", nullptr, "C", 1),
    Unit(eetKilocoulombs, "Kilocoulombs", nullptr, "kC", 1000),
    Unit(eetMegacoulombs, "Megacoulombs", nullptr, "MC", 1000000),
    Unit(eetMillicoulombs, "Millicoulombs", nullptr, "mC", 0.001L),
    Unit(eetMicrocoulombs, "Microcoulombs", nullptr, "µC", 0.000001L),
    Unit(eetAbcoulombs, "Abcoulombs", nullptr, "abC", 10),
    Unit(eetEMUCharge, "Electromagnetic Unit of Charge", nullptr, "emu", 10),
    Unit(eetStatcoulombs, "Statcoulombs", nullptr, "statC", 1.0L / 2997924580),
    Unit(eetESUCharge, "Electrostatic Unit of Charge", nullptr, "esu", 1.0L / 2997924580),
    Unit(eetFranklins, "Franklins", nullptr, "Fr", 1.0L / 2997924580),
    Unit(eetAmpSeconds, "Ampere Seconds", nullptr, "As", 1),
    Unit(eetAmpMinutes, "Ampere Minutes", nullptr, "Am", 60),
    Unit(eetAmpHours, "Ampere Hours", nullptr, "Ah", 3600),
    Unit(eetMilliampSeconds, "Milliamp Seconds (mAs)", nullptr, "mAs", 0.001L),
    Unit(eetMilliampHours, "Milliamp Hours (mAh)", nullptr, "mAh", 0.001L * 3600),
    Unit(eetElementaryCharges, "Elementary Charges", nullptr, "e", 1.6021766208e-19L),
    Unit(eetFaradays, "Faradays", nullptr, "F", 6.022140857e23L * 1.6021766208e-19L),
    Unit(eetFaradVolts, "Farad Volts", nullptr, "FV", 1),
};

static_assert(RowsInOrder(ElectricChargeRows));
// Eighteen rows, matching the eighteen enumerators.
static_assert(std::size(ElectricChargeRows) == 18);

} // namespace

// Adds nothing beyond handing the table to the base.
TZarnElectricChargeConversion::TZarnElectricChargeConversion()
    : TZarnTableConversion(ElectricChargeRows) {}

} // namespace zarn
