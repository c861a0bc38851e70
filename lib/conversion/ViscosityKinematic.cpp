/*
 * Builds the kinematic viscosity conversion from a five-row table in enumerator order, each row
 * giving the unit's size in square metres per second. Stokes equal square centimetres per second,
 * so 3 St is 3 × 0.0001 = 0.0003 m²/s.
 */
#include "conversion/ViscosityKinematic.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnViscosityKinematic;
using namespace def;

constexpr TZarnUnitRow ViscosityKinematicRows[] = {
    Unit(evtSqMetresPerSec, "Square Metres per Second", "Square Meters per Second", "m²/s", 1),
    Unit(evtSqCentimetresPerSec, "Square Centimetres per Second", nullptr, "cm²/s", 0.0001L),
    Unit(evtStokes, "Stokes", nullptr, "St", 0.0001L),
    Unit(evtCentistokes, "Centistokes", nullptr, "cSt", 0.000001L),
    Unit(evtSqFeetPerSec, "Square Feet per Second", nullptr, "ft²/s", SquareFoot),
};
static_assert(RowsInOrder(ViscosityKinematicRows));
static_assert(std::size(ViscosityKinematicRows) == 5);

} // namespace

TZarnViscosityKinematicConversion::TZarnViscosityKinematicConversion()
    : TZarnTableConversion(ViscosityKinematicRows) {}

} // namespace zarn
