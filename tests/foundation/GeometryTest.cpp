/*
 * Tests each radius-based measure together with its inverse, held in one table of function
 * pointers with the value expected at radius 1. Every pair must give that value at radius 1, map 0
 * to 0 and round-trip at several radii. Negative or NaN input must be refused with the math error
 * whose text MathText supplies. A result too large for the extended type must raise the float
 * error instead of returning infinity.
 */
#include "foundation/Geometry.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zarn;

namespace {

// Forward maps a radius to the measure, Inverse maps the measure back to a radius, and AtRadiusOne
// is Forward(1) written out to long-double precision.
struct TMeasure {
    const char* Name;
    Extended (*Forward)(Extended);
    Extended (*Inverse)(Extended);
    Extended AtRadiusOne;
};

// The values at radius 1 are pi, pi/2, 2pi, pi+2, 4pi/3, 2pi/3, 4pi and 3pi.
const TMeasure Measures[] = {
    {"circle area", CircleArea, RadiusFromCircleArea, 3.14159265358979323846L},
    {"semicircle area", SemiCircleArea, RadiusFromSemiCircleArea, 1.57079632679489661923L},
    {"circumference", Circumference, RadiusFromCircumference, 6.28318530717958647692L},
    {"semicircle perimeter", SemiCirclePerimeter, RadiusFromSemiCirclePerimeter,
     5.14159265358979323846L},
    {"sphere volume", SphereVolume, RadiusFromSphereVolume, 4.18879020478639098461L},
    {"hemisphere volume", HemisphereVolume, RadiusFromHemisphereVolume, 2.09439510239319549230L},
    {"sphere surface", SphereSurfaceArea, RadiusFromSphereSurfaceArea, 12.5663706143591729538L},
    {"hemisphere surface", HemisphereSurfaceArea, RadiusFromHemisphereSurfaceArea,
     9.42477796076937971538L},
};

} // namespace

TEST(GeometryTest, MeasuresOfTheUnitRadiusAndBack) {
    for (const auto& M : Measures) {
        SCOPED_TRACE(M.Name);
        EXPECT_NEAR(static_cast<double>(M.Forward(1)), static_cast<double>(M.AtRadiusOne), 1e-15);
        EXPECT_NEAR(static_cast<double>(M.Inverse(M.AtRadiusOne)), 1.0, 1e-15);
        EXPECT_EQ(M.Forward(0), 0);
        EXPECT_EQ(M.Inverse(0), 0);
        // Round trip away from 1, where a wrong power of the radius would show.
        for (Extended R : {0.001L, 2.5L, 1234.5L}) {
            // Dividing by R holds 0.001 and 1234.5 to the same relative error; for an area, a
            // wrong power would show as a ratio far from 1.
            EXPECT_NEAR(static_cast<double>(M.Inverse(M.Forward(R)) / R), 1.0, 1e-14) << R;
        }
    }
    // Scaling: area by r squared, volume by r cubed.
    EXPECT_NEAR(static_cast<double>(CircleArea(3) / CircleArea(1)), 9.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(SphereVolume(3) / SphereVolume(1)), 27.0, 1e-14);
}

TEST(GeometryTest, NegativeLengthsAreasAndVolumesAreRefused) {
    for (const auto& M : Measures) {
        SCOPED_TRACE(M.Name);
        // -1e-30 checks that even the tiniest negative value is refused, and NaN must be refused
        // as well rather than passing through.
        for (Extended Bad : {-1.0L, -1e-30L, static_cast<Extended>(NAN)}) {
            try {
                M.Forward(Bad);
                ADD_FAILURE() << "forward accepted " << static_cast<double>(Bad);
            } catch (const EZarnMathError& E) {
                EXPECT_EQ(std::string(E.what()), MathText(TZarnResMath::emtLengthNotNeg));
            }
            try {
                M.Inverse(Bad);
                ADD_FAILURE() << "inverse accepted " << static_cast<double>(Bad);
            } catch (const EZarnMathError& E) {
                // The text is written out here, so the same message that MathText supplies above
                // is also checked against its literal wording.
                EXPECT_EQ(std::string(E.what()), "Length must not be Negative");
            }
        }
    }
}

TEST(GeometryTest, HugeRadiusOverflowsInsteadOfGivingInfinity) {
    // 1e4000 still fits in the extended type, but its cube does not.
    EXPECT_THROW(SphereVolume(1e4000L), EZarnFloatError);
}
