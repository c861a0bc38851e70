/*
 * Builds the sphere calculator's field list for the generic figure calculator. Each field has a
 * forward function from the radius, plus the values already computed, to its own measure, and an
 * inverse from its measure back to the radius. Entering any one measure therefore gives the
 * radius, and the radius gives all the others. The list order matters, because a later field reads
 * an earlier field's value by its index.
 */
#include "tools/SphereCalcForm.h"

#include "foundation/Geometry.h"

using namespace zarn;

namespace {

using TDone = std::vector<Extended>;

// The second Done argument holds the values filled so far in list order. Only the excluded-face
// hemisphere field reads it.
std::vector<TFigureField> SphereFields() {
    const QString Hemi = QStringLiteral("Hemisphere");
    return {
        {QStringLiteral("Radius"),
         QStringLiteral("Radius:"),
         QStringLiteral("Value of the Sphere's Radius."),
         {},
         {},
         [](Extended R, const TDone&) { return R; },
         [](Extended V) { return V; }},
        {QStringLiteral("Diameter"),
         QStringLiteral("Diameter:"),
         QStringLiteral("Value of the Sphere's Diameter."),
         {},
         {},
         [](Extended R, const TDone&) { return 2 * R; },
         [](Extended V) { return V / 2; }},
        {QStringLiteral("Circumference"),
         QStringLiteral("Circumference:"),
         QStringLiteral("Value of the Circumference of the Sphere - cut the Sphere in half and "
                        "take the Circumference of the Circle Surface."),
         {},
         {},
         [](Extended R, const TDone&) { return Circumference(R); },
         RadiusFromCircumference},
        {QStringLiteral("SurfaceArea"),
         QStringLiteral("Surface Area:"),
         QStringLiteral("Surface Area of the Sphere."),
         {},
         {},
         [](Extended R, const TDone&) { return SphereSurfaceArea(R); },
         RadiusFromSphereSurfaceArea},
        {QStringLiteral("Volume"),
         QStringLiteral("Volume:"),
         QStringLiteral("Volume of the Sphere"),
         {},
         {},
         [](Extended R, const TDone&) { return SphereVolume(R); },
         RadiusFromSphereVolume},
        {QStringLiteral("HSurfaceArea"), QStringLiteral("Surface Area:"),
         QStringLiteral("Surface Area of the Hemisphere including the Circle Face."), Hemi,
         QStringLiteral("Includes Circle Face"),
         [](Extended R, const TDone&) { return HemisphereSurfaceArea(R); },
         RadiusFromHemisphereSurfaceArea},
        // The curved half alone: half the sphere's surface as just filled.
        {QStringLiteral("HSurfaceArea2"),
         QStringLiteral("Surface Area:"),
         QStringLiteral("Surface Area of the Hemisphere excluding the Circle Face."),
         {},
         QStringLiteral("Excludes Circle Face"),
         [](Extended, const TDone& Done) { return Done[3] / 2; },
         [](Extended V) { return RadiusFromSphereSurfaceArea(V * 2); }},
        {QStringLiteral("HVolume"),
         QStringLiteral("Volume:"),
         QStringLiteral("Volume of the Hemisphere."),
         {},
         {},
         [](Extended R, const TDone&) { return HemisphereVolume(R); },
         RadiusFromHemisphereVolume},
    };
}

} // namespace

// The figure calculator receives the field list by value, built fresh for each window.
TSphereCalcForm::TSphereCalcForm(TGeneralDM& DM, QWidget* Parent)
    : TFigureCalcForm(DM, QStringLiteral("Sphere Calculator"), Topic, true, SphereFields(),
                      Parent) {}
