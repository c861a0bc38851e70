/*
 * Builds the magnetic-flux converter from 9 rows keyed by TZarnMagneticFlux, each giving the
 * webers in one of its unit, and passes them to TZarnTableConversion.
 */
#include "conversion/MagneticFlux.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnMagneticFlux;

// Maxwells and lines share 1e-8 Wb, so a kiloline is 1e-5 Wb and a megaline 0.01 Wb. Joules per
// ampere and volt seconds equal the weber.
constexpr TZarnUnitRow MagneticFluxRows[] = {
    Unit(emtWebers, "Webers", nullptr, "Wb", 1),
    Unit(emtMilliwebers, "Milliwebers", nullptr, "mWb", 0.001L),
    Unit(emtMicrowebers, "Microwebers", nullptr, "µWb", 0.000001L),
    Unit(emtMaxwells, "Maxwells", nullptr, "Mx", 1e-8L),
    Unit(emtLines, "Lines", nullptr, "li", 1e-8L),
    Unit(emtKilolines, "Kilolines", nullptr, "kli", 0.00001L),
    Unit(emtMegalines, "Megalines", nullptr, "Mli", 0.01L),
    Unit(emtJoulesPerAmp, "Joules Per Ampere", nullptr, "j/amp", 1),
    Unit(emtVoltSeconds, "Volt Seconds", nullptr, "v-s", 1),
};

static_assert(RowsInOrder(MagneticFluxRows));
static_assert(std::size(MagneticFluxRows) == 9);

} // namespace

TZarnMagneticFluxConversion::TZarnMagneticFluxConversion()
    : TZarnTableConversion(MagneticFluxRows) {}

} // namespace zarn
