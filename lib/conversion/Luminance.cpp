/*
 * Builds the luminance converter from 9 rows keyed by TZarnLuminance, each giving the candelas per
 * square metre in one of its unit, and passes the table to TZarnTableConversion.
 */
#include "conversion/Luminance.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnLuminance;
using namespace def;

// The lambert-based rows divide by PiExt. One lambert is 10000 / π cd/m², a millilambert is a
// thousandth of that, and an apostilb is 1 / π. Nits equal the base unit.
constexpr TZarnUnitRow LuminanceRows[] = {
    Unit(eltCandelasPerSqM, "Candelas per Sq Metre", "Candelas per Sq Meter", "cd/m²", 1),
    Unit(eltCandelasPerSqCm, "Candelas per Sq Centimetre", "Candelas per Sq Centimeter", "cd/cm²",
         10000),
    Unit(eltCandelasPerSqFt, "Candelas per Sq Foot", nullptr, "cd/ft²", 1.0L / SquareFoot),
    Unit(eltLamberts, "Lamberts", nullptr, "L", 10000.0L / PiExt),
    Unit(eltMillilamberts, "Millilamberts", nullptr, "mL", 10000.0L / PiExt * 0.001L),
    Unit(eltFootLamberts, "Foot-Lamberts", nullptr, "ft-L", 1.0L / (SquareFoot * PiExt)),
    Unit(eltNits, "Nits", nullptr, "nit", 1),
    Unit(eltStilbs, "Stilbs", nullptr, "sb", 10000),
    Unit(eltApostilbs, "Apostilbs", nullptr, "asb", 1.0L / PiExt),
};

static_assert(RowsInOrder(LuminanceRows));
static_assert(std::size(LuminanceRows) == 9);

} // namespace

TZarnLuminanceConversion::TZarnLuminanceConversion() : TZarnTableConversion(LuminanceRows) {}

} // namespace zarn
