#pragma once
// Circle and sphere measures from a radius, and the radius back from each measure. A negative
// length (or area, or volume) is refused with the "Length must not be Negative" math error.
#include "foundation/Classes.h"

namespace zarn {

// Pi to the 64-bit mantissa.
inline constexpr Extended GeometryPi = 3.1415926535897932385L;

Extended CircleArea(Extended Radius);
Extended SemiCircleArea(Extended Radius);
Extended Circumference(Extended Radius);
// Half the circumference plus the diameter.
Extended SemiCirclePerimeter(Extended Radius);
Extended SphereVolume(Extended Radius);
Extended HemisphereVolume(Extended Radius);
Extended SphereSurfaceArea(Extended Radius);
// The curved half plus the circle face.
Extended HemisphereSurfaceArea(Extended Radius);

Extended RadiusFromCircleArea(Extended Area);
Extended RadiusFromSemiCircleArea(Extended Area);
Extended RadiusFromCircumference(Extended Circumference);
Extended RadiusFromSemiCirclePerimeter(Extended Perimeter);
Extended RadiusFromSphereVolume(Extended Volume);
Extended RadiusFromHemisphereVolume(Extended Volume);
Extended RadiusFromSphereSurfaceArea(Extended Area);
Extended RadiusFromHemisphereSurfaceArea(Extended Area);

} // namespace zarn
