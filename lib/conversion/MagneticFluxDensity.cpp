/*
 * Builds the magnetic-flux-density converter from 10 rows keyed by TZarnMagneticFluxDensity, each
 * giving the teslas in one of its unit, and passes them to TZarnTableConversion.
 */
#include "conversion/MagneticFluxDensity.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnMagneticFluxDensity;
using namespace def;

// Gammas equal nanoteslas at 1e-9 T, and a gauss is 1e-4 T. Webers per square centimetre are 10000
// T. The per-square-inch rows divide the 1e-8 Wb of a maxwell or line by Inch × Inch.
constexpr TZarnUnitRow MagneticFluxDensityRows[] = {
    Unit(emtTeslas, "Teslas", nullptr, "T", 1),
    Unit(emtMilliteslas, "Milliteslas", nullptr, "mT", 0.001L),
    Unit(emtMicroteslas, "Microteslas", nullptr, "µT", 0.000001L),
    Unit(emtNanoteslas, "Nanoteslas", nullptr, "nT", 1e-9L),
    Unit(emtGauss, "Gauss", nullptr, "G", 0.0001L),
    Unit(emtGammas, "Gammas", nullptr, "γ", 1e-9L),
    Unit(emtWebersPerSqM, "Webers Per Square Metre", nullptr, "Wb/m²", 1),
    Unit(emtWebersPerSqCm, "Webers Per Square Centimetre", nullptr, "Wb/cm²", 10000),
    Unit(emtMaxwellsPerSqIn, "Maxwells Per Square Inch", nullptr, "Mx/in²", 1e-8L / (Inch * Inch)),
    Unit(emtLinesPerSqIn, "Lines Per Square Inch", nullptr, "li/in²", 1e-8L / (Inch * Inch)),
};

static_assert(RowsInOrder(MagneticFluxDensityRows));
static_assert(std::size(MagneticFluxDensityRows) == 10);

} // namespace

TZarnMagneticFluxDensityConversion::TZarnMagneticFluxDensityConversion()
    : TZarnTableConversion(MagneticFluxDensityRows) {}

} // namespace zarn
