/*
 * Builds the circle calculator's fields, each with a rule from the radius to its value and another
 * back to the radius. TFigureCalcForm computes them in this order: radius, diameter,
 * circumference, area, then the semicircle's perimeter, area and arc.
 */
#include "tools/CircleCalcForm.h"

#include "foundation/Geometry.h"

using namespace zarn;

namespace {

using TDone = std::vector<Extended>;

// The order is part of the contract: the arc field reads Done[4] and Done[1], the semicircle
// perimeter and the diameter, so both must stay before it at those positions. Its radius is the
// arc divided by pi, so an arc of 3 pi gives radius 3.
std::vector<TFigureField> CircleFields() {
    // Set only on the fifth field, so this one heading stands above all three semicircle rows.
    const QString Semi = QStringLiteral("Semicircle");
    return {
        {QStringLiteral("Radius"),
         QStringLiteral("Radius:"),
         QStringLiteral("Value of the Circle's Radius."),
         {},
         {},
         [](Extended R, const TDone&) { return R; },
         [](Extended V) { return V; }},
        {QStringLiteral("Diameter"),
         QStringLiteral("Diameter:"),
         QStringLiteral("Value of the Circle's Diameter."),
         {},
         {},
         [](Extended R, const TDone&) { return 2 * R; },
         [](Extended V) { return V / 2; }},
        {QStringLiteral("Circumference"),
         QStringLiteral("Circumference:"),
         QStringLiteral("Value of the Circle's Circumference (or Perimeter)."),
         {},
         {},
         [](Extended R, const TDone&) { return Circumference(R); },
         RadiusFromCircumference},
        {QStringLiteral("Area"),
         QStringLiteral("Area:"),
         QStringLiteral("Area of the Circle."),
         {},
         {},
         [](Extended R, const TDone&) { return CircleArea(R); },
         RadiusFromCircleArea},
        {QStringLiteral("SCircumference"), QStringLiteral("Circumference:"),
         QStringLiteral("Circumference of the Semicircle including the Diameter."), Semi,
         QStringLiteral("Includes Diameter"),
         [](Extended R, const TDone&) { return SemiCirclePerimeter(R); },
         RadiusFromSemiCirclePerimeter},
        {QStringLiteral("SArea"),
         QStringLiteral("Area:"),
         QStringLiteral("Area of the Semicircle."),
         {},
         {},
         [](Extended R, const TDone&) { return SemiCircleArea(R); },
         RadiusFromSemiCircleArea},
        // The arc alone: the perimeter less the diameter, both as just filled.
        {QStringLiteral("SCircumference2"),
         QStringLiteral("Circumference:"),
         QStringLiteral("Circumference of the Semicircle excluding the Diameter."),
         {},
         QStringLiteral("Excludes Diameter"),
         [](Extended, const TDone& Done) { return Done[4] - Done[1]; },
         [](Extended V) { return V / GeometryPi; }},
    };
}

} // namespace

// Sphere is false, so the picture shows the plain circle without the dashed equator.
TCircleCalcForm::TCircleCalcForm(TGeneralDM& DM, QWidget* Parent)
    : TFigureCalcForm(DM, QStringLiteral("Circle Calculator"), Topic, false, CircleFields(),
                      Parent) {}
