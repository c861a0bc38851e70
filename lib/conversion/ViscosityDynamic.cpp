#include "conversion/ViscosityDynamic.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnViscosityDynamic;

constexpr TZarnUnitRow ViscosityDynamicRows[] = {
    Unit(evtPascalSecs, "Pascal Seconds", nullptr, "Pa-s", 1),
    Unit(evtPoiseuille, "Poiseuilles", nullptr, "Pl", 1),
    Unit(evtPoise, "Poises", nullptr, "P", 0.1L),
    Unit(evtCentipoise, "Centipoises", nullptr, "cP", 0.001L),
    Unit(evtKGSecsPerSqM, "Kilogram Seconds per Square Metre", "Kilogram Seconds per Square Meter",
         "kgf-s/m²", 9.80665L),
    Unit(evtGSecsPerSqCM, "Gram Seconds per Square Centimetre",
         "Gram Seconds per Square Centimeter", "gf-s/cm²", 9.80665L * 10),
    Unit(evtDyneSecsPerSqCm, "Dyne Seconds per Square Centimetre",
         "Dyne Seconds per Square Centimeter", "dyn-s/cm²", 0.1L),
    Unit(evtLbSecsPerSqFt, "Pound Seconds per Square Foot", nullptr, "lbf-s/ft²",
         4.4482216152605L / 0.09290304L),
    Unit(evtLbSecsPerSqInch, "Pound Seconds per Square Inch", nullptr, "lbf-s/in²",
         4.4482216152605L / 0.00064516L),
    Unit(evtPSISecs, "PSI Seconds", nullptr, "psi-s", 4.4482216152605L / 0.00064516L),
    Unit(evtReynolds, "Reynolds", nullptr, "reyn", 4.4482216152605L / 0.00064516L),
};
static_assert(RowsInOrder(ViscosityDynamicRows));
static_assert(std::size(ViscosityDynamicRows) == 11);

} // namespace

TZarnViscosityDynamicConversion::TZarnViscosityDynamicConversion()
    : TZarnTableConversion(ViscosityDynamicRows) {}

} // namespace zarn
