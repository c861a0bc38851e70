/*
 * Builds the electric-current converter from a constant table of each enumerator's name,
 * abbreviation and amperes per unit, and hands that table to TZarnTableConversion.
 */
#include "conversion/ElectricCurrent.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnElectricCurrent;

// Abamperes, biots and emu share factor 10. Statamperes and esu share 1/2997924580, and coulombs
// per second equal amperes. The per-minute and per-hour rows pass the reciprocal as a sixth value,
// so 30 C/min is 30 / 60 = 0.5 A. Gilberts use 10 / (4π), taken with PiExt.
constexpr TZarnUnitRow ElectricCurrentRows[] = {
    Unit(ectAmps, "Amperes", nullptr, "A", 1),
    Unit(ectKiloamps, "Kiloamperes", nullptr, "kA", 1000),
    Unit(ectMegaamps, "Megaamperes", nullptr, "MA", 1000000),
    Unit(ectMilliamps, "Milliamperes", nullptr, "mA", 0.001L),
    Unit(ectMicroamps, "Microamperes", nullptr, "µA", 0.000001L),
    Unit(ectNanoamps, "Nanoamperes", nullptr, "nA", 1e-9L),
    Unit(ectAbamps, "Abamperes", nullptr, "abA", 10),
    Unit(ectBiots, "Biots", nullptr, "Bi", 10),
    Unit(ectEMUCurrent, "Electromagnetic Unit of Current", nullptr, "emu", 10),
    Unit(ectStatamps, "Statamperes", nullptr, "statA", 1.0L / 2997924580),
    Unit(ectESUCurrent, "Electrostatic Unit of Current", nullptr, "esu", 1.0L / 2997924580),
    Unit(ectCoulombsPerSecond, "Coulombs per Second", nullptr, "C/s", 1),
    Unit(ectCoulombsperMinute, "Coulombs per Minute", nullptr, "C/min", 1.0L / 60, 60.0L),
    Unit(ectCoulombsperHour, "Coulombs per Hour", nullptr, "C/h", 1.0L / 3600, 3600.0L),
    Unit(ectGilberts, "Gilberts", nullptr, "Gb", 10.0L / (4 * PiExt)),
};

static_assert(RowsInOrder(ElectricCurrentRows));
static_assert(std::size(ElectricCurrentRows) == 15);

} // namespace

TZarnElectricCurrentConversion::TZarnElectricCurrentConversion()
    : TZarnTableConversion(ElectricCurrentRows) {}

} // namespace zarn
