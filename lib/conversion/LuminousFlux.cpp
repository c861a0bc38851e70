/*
 * Builds the luminous-flux converter from 5 rows keyed by TZarnLuminousFlux, with lumens at factor
 * 1, and passes them to TZarnTableConversion.
 */
#include "conversion/LuminousFlux.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnLuminousFlux;

// Spherical candle power is 4 × PiExt lumens: one candela over the full 4π steradians of a sphere.
constexpr TZarnUnitRow LuminousFluxRows[] = {
    Unit(eltLumens, "Lumens", nullptr, "lm", 1),
    Unit(eltMillilumens, "Millilumens", nullptr, "mlm", 0.001L),
    Unit(eltKilolumens, "Kilolumens", nullptr, "klm", 1000),
    Unit(eltCandelaSteradians, "Candela Steradians", nullptr, "cd sr", 1),
    Unit(eltCandlepowerSpherical, "Candle Power (Spherical)", nullptr, "cp", 4 * PiExt),
};

static_assert(RowsInOrder(LuminousFluxRows));
static_assert(std::size(LuminousFluxRows) == 5);

} // namespace

TZarnLuminousFluxConversion::TZarnLuminousFluxConversion()
    : TZarnTableConversion(LuminousFluxRows) {}

} // namespace zarn
