#include "conversion/AngleSize.h"

#include "foundation/Errors.h"
#include "foundation/GuardedMath.h"
#include "foundation/MathStrings.h"

#include <cmath>
#include <iterator>

namespace zarn {
namespace {

using enum TZarnAngleSize;

// Degree-based units go through degrees: the factor is (scale to degrees) x pi/180 and the
// reverse factor 180/pi x (scale back), so a getter never divides by pi/180.
constexpr TZarnUnitRow AngleSizeRows[] = {
    Unit(eatRadians, "Radians", nullptr, "rad", 1),
    Unit(eatMilliradians, "Milliradians", nullptr, "mrad", 0.001L),
    Unit(eatMicroradians, "Microradians", nullptr, "μrad", 0.000001L),
    Unit(eatNanoradians, "Nanoradians", nullptr, "nrad", 1e-9L),
    Unit(eatDegrees, "Degrees", nullptr, "°", DegToRadExt, RadToDegExt),
    Unit(eatGrads, "Grads", nullptr, "grad", 0.015707963267948966192L, 63.66197723675813431L),
    Unit(eatArcMinutes, "Minutes", nullptr, "''", DegToRadExt / 60, RadToDegExt * 60),
    Unit(eatArcSeconds, "Seconds", nullptr, "\"", DegToRadExt / 3600, RadToDegExt * 3600),
    Unit(eatMillidegrees, "Millidegrees", nullptr, "mdeg", 0.001L * DegToRadExt,
         RadToDegExt * 1000),
    Unit(eatMicrodegrees, "Microdegrees", nullptr, "µdeg", 0.000001L * DegToRadExt,
         RadToDegExt * 1000000),
    Unit(eatBinaryDegrees, "Binary Degrees", nullptr, "brad", PiExt / 128, 40.743665431525205957L),
    Unit(eatBinaryRadians, "Binary Radians (Brads)", nullptr, "brad", PiExt / 128,
         40.743665431525205957L),
    Unit(eatPointsAngle, "Points", nullptr, "", PiExt / 16, 5.0929581789406507446L),
    FormulaUnit(eatGrade, "Grade (%)", nullptr, "%"),
    FormulaUnit(eatGradePerMil, "Grade (per mil)", nullptr, "%/10"),
    FormulaUnit(eatRiseRatio, "Rise Ratio", nullptr, ""),
    Unit(eatCircles, "Circles", nullptr, "", 360 * DegToRadExt, RadToDegExt / 360),
    Unit(eatSemicircles, "Semicircles", nullptr, "", 180 * DegToRadExt, RadToDegExt / 180),
    Unit(eatQuadrants, "Quadrants", nullptr, "", 90 * DegToRadExt, RadToDegExt / 90),
    Unit(eatAngularMils, "Angular Mils", nullptr, "mil", 360.0L / 6400 * DegToRadExt,
         RadToDegExt * 6400 / 360),
    Unit(eatTurns, "Turns", nullptr, "t", 360 * DegToRadExt, RadToDegExt / 360),
    Unit(eatCentiturns, "Centiturns", nullptr, "ct", 360 * DegToRadExt * 0.01L,
         RadToDegExt * 100 / 360),
    Unit(eatMilliturns, "Milliturns", nullptr, "mt", 360 * DegToRadExt * 0.001L,
         RadToDegExt * 1000 / 360),
};
static_assert(RowsInOrder(AngleSizeRows));
static_assert(std::size(AngleSizeRows) == 23);

} // namespace

TZarnAngleSizeConversion::TZarnAngleSizeConversion()
    : TZarnTableConversion(AngleSizeRows, MixedUnitsOf(TZarnMeasurement::ectAngleSize)) {}

// The guarded tangent, its failure worded in this object's language.
Extended TZarnAngleSizeConversion::Tangent(Extended V) const {
    // The stored angle is a double: a right angle keeps a cosine of about 6e-17 after
    // rounding, which the extended pole test lets through as a tangent near 1e16. Test the
    // pole at double precision so that 90 degrees fails as it does in extended.
    if (V != 0 && std::fabs(std::cos(V)) < std::fabs(V) * 1e-13L)
        throw EZarnMathError(MathText(GetLanguage(), TZarnResMath::emtDivideByZero));
    try {
        return SafeTan(V);
    } catch (const EZarnMathError&) {
        throw EZarnMathError(MathText(GetLanguage(), TZarnResMath::emtDivideByZero));
    }
}

Extended TZarnAngleSizeConversion::FormulaToStorage(int Unit, Extended X) {
    switch (static_cast<TZarnAngleSize>(Unit)) {
    case eatGrade:
        return std::atan(X / 100);
    case eatGradePerMil:
        return std::atan(X / 1000);
    case eatRiseRatio:
        // One in 0 has no angle: the division raises.
        return std::atan(CheckedDivide(1.0L, X));
    default:
        return TZarnTableConversion::FormulaToStorage(Unit, X);
    }
}

Extended TZarnAngleSizeConversion::FormulaFromStorage(int Unit, Extended V) {
    switch (static_cast<TZarnAngleSize>(Unit)) {
    case eatGrade:
        return Tangent(V) * 100;
    case eatGradePerMil:
        return Tangent(V) * 1000;
    case eatRiseRatio:
        return CheckedDivide(1.0L, Tangent(V));
    default:
        return TZarnTableConversion::FormulaFromStorage(Unit, V);
    }
}

} // namespace zarn
