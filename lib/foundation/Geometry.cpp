/*
 * Computes circle and sphere measures from a radius, and the radius back from each measure,
 * checking every input with NotNegative first. The forward measures pass their product through
 * CheckFloat, so an infinity or NaN raises EZarnFloatError. The inverse ones undo the formula by
 * dividing by pi and taking a square or cube root.
 */
#include "foundation/Geometry.h"

#include "foundation/Errors.h"
#include "foundation/MathTools.h"

#include <cmath>

namespace zarn {

namespace {

// Every measure here is a length, area or volume: none may be negative (a NaN is refused too).
Extended NotNegative(Extended Value) {
    if (!(Value >= 0)) RaiseMath(TZarnResMath::emtLengthNotNeg);
    return Value;
}

} // namespace

Extended CircleArea(Extended Radius) {
    NotNegative(Radius);
    return CheckFloat(GeometryPi * Radius * Radius);
}

Extended SemiCircleArea(Extended Radius) {
    NotNegative(Radius);
    return CheckFloat(GeometryPi * Radius * Radius * 0.5L);
}

Extended Circumference(Extended Radius) {
    return CheckFloat(NotNegative(Radius) * (2 * GeometryPi));
}

Extended SemiCirclePerimeter(Extended Radius) {
    return CheckFloat(NotNegative(Radius) * (GeometryPi + 2));
}

Extended SphereVolume(Extended Radius) {
    NotNegative(Radius);
    // Example: r = 2 gives 32π/3.
    return CheckFloat(Radius * (Radius * Radius * (4 * GeometryPi / 3)));
}

Extended HemisphereVolume(Extended Radius) {
    NotNegative(Radius);
    return CheckFloat(Radius * (Radius * Radius * (2 * GeometryPi / 3)));
}

Extended SphereSurfaceArea(Extended Radius) {
    NotNegative(Radius);
    return CheckFloat(Radius * Radius * (4 * GeometryPi));
}

Extended HemisphereSurfaceArea(Extended Radius) {
    NotNegative(Radius);
    // 3πr² is the curved 2πr² plus the πr² face.
    return CheckFloat(Radius * Radius * (3 * GeometryPi));
}

// A negative area is refused like a negative length instead of failing in the square root.
Extended RadiusFromCircleArea(Extended Area) {
    // An area of π gives a radius of 1.
    return std::sqrt(NotNegative(Area) / GeometryPi);
}

Extended RadiusFromSemiCircleArea(Extended Area) {
    // 2A/π undoes A = πr²/2.
    return std::sqrt(2 * NotNegative(Area) / GeometryPi);
}

Extended RadiusFromCircumference(Extended Circumference) {
    return NotNegative(Circumference) / (2 * GeometryPi);
}

Extended RadiusFromSemiCirclePerimeter(Extended Perimeter) {
    return NotNegative(Perimeter) / (GeometryPi + 2);
}

Extended RadiusFromSphereVolume(Extended Volume) {
    // 0.75 V / π undoes V = 4πr³/3: a volume of 32π/3 gives 8, and its cube root is 2.
    return CubeRoot(0.75L * NotNegative(Volume) / GeometryPi);
}

Extended RadiusFromHemisphereVolume(Extended Volume) {
    return CubeRoot(1.5L * NotNegative(Volume) / GeometryPi);
}

Extended RadiusFromSphereSurfaceArea(Extended Area) {
    return std::sqrt(0.25L * NotNegative(Area) / GeometryPi);
}

Extended RadiusFromHemisphereSurfaceArea(Extended Area) {
    return std::sqrt(NotNegative(Area) / (3 * GeometryPi));
}

} // namespace zarn
