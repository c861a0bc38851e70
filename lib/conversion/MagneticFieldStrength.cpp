/*
 * Builds the magnetic-field-strength converter from 5 rows keyed by TZarnMagneticFieldStrength,
 * each giving the amperes per metre in one of its unit, and passes them to TZarnTableConversion.
 */
#include "conversion/MagneticFieldStrength.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnMagneticFieldStrength;

// One oersted is 1000 / (4π) A/m and one gilbert per metre is 10 / (4π) A/m. The per-centimetre
// rows are the per-metre ones × 100.
constexpr TZarnUnitRow MagneticFieldStrengthRows[] = {
    Unit(emtAmperesPerMetre, "Amperes per Metre", "Amperes per Meter", "A/m", 1),
    Unit(emtOersteds, "Oersteds", nullptr, "Oe", 1000.0L / (4 * PiExt)),
    Unit(emtGilbertsPerMetre, "Gilberts per Metre", "Gilberts per Meter", "Gb/m",
         10.0L / (4 * PiExt)),
    Unit(emtGilbertsPerCentimetre, "Gilberts per Centimetre", "Gilberts per Centimeter", "Gb/cm",
         10.0L / (4 * PiExt) * 100),
    Unit(emtAmperesPerCentimetre, "Amperes per Centimetre", "Amperes per Centimeter", "A/cm", 100),
};

static_assert(RowsInOrder(MagneticFieldStrengthRows));
static_assert(std::size(MagneticFieldStrengthRows) == 5);

} // namespace

TZarnMagneticFieldStrengthConversion::TZarnMagneticFieldStrengthConversion()
    : TZarnTableConversion(MagneticFieldStrengthRows) {}

} // namespace zarn
