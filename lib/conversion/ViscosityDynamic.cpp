/*
 * Builds the dynamic viscosity conversion from a compile-time table with one row per
 * TZarnViscosityDynamic value, in enumerator order. Each row gives the unit's size in pascal
 * seconds, and TZarnTableConversion converts through that.
 */
#include "conversion/ViscosityDynamic.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnViscosityDynamic;
using namespace def;

// Poiseuilles equal pascal seconds, and pound seconds per square inch, PSI seconds and reyns share
// one factor. The gram-force row is StandardGravity times 10, because a gram is 1e-3 kilogram over
// a square centimetre of 1e-4 square metre.
constexpr TZarnUnitRow ViscosityDynamicRows[] = {
    Unit(evtPascalSecs, "Pascal Seconds", nullptr, "Pa-s", 1),
    Unit(evtPoiseuille, "Poiseuilles", nullptr, "Pl", 1),
    Unit(evtPoise, "Poises", nullptr, "P", 0.1L),
    Unit(evtCentipoise, "Centipoises", nullptr, "cP", 0.001L),
    Unit(evtKGSecsPerSqM, "Kilogram Seconds per Square Metre", "Kilogram Seconds per Square Meter",
         "kgf-s/m²", StandardGravity),
    Unit(evtGSecsPerSqCM, "Gram Seconds per Square Centimetre",
         "Gram Seconds per Square Centimeter", "gf-s/cm²", StandardGravity * 10),
    Unit(evtDyneSecsPerSqCm, "Dyne Seconds per Square Centimetre",
         "Dyne Seconds per Square Centimeter", "dyn-s/cm²", 0.1L),
    Unit(evtLbSecsPerSqFt, "Pound Seconds per Square Foot", nullptr, "lbf-s/ft²",
         PoundForce / SquareFoot),
    Unit(evtLbSecsPerSqInch, "Pound Seconds per Square Inch", nullptr, "lbf-s/in²",
         PoundForce / SquareInch),
    Unit(evtPSISecs, "PSI Seconds", nullptr, "psi-s", PoundForce / SquareInch),
    Unit(evtReynolds, "Reynolds", nullptr, "reyn", PoundForce / SquareInch),
};
static_assert(RowsInOrder(ViscosityDynamicRows));
static_assert(std::size(ViscosityDynamicRows) == 11);

} // namespace

TZarnViscosityDynamicConversion::TZarnViscosityDynamicConversion()
    : TZarnTableConversion(ViscosityDynamicRows) {}

} // namespace zarn
