#include "foundation/MathTools.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace zarn;

namespace {

struct SameCase {
    bool ExactZero;
    double X, Y;
    bool Same;
};

TEST(MathToolsTest, SameFloatAroundZeroAndRelative) {
    const SameCase Cases[] = {
        {true, 0, 0, true},
        {true, 0, 1e-20, false}, // exact zero: any other value is a change
        {false, 0, 1e-20, true}, // otherwise magnitudes below 1e-13 count as zero
        {false, 0, 2e-13, false},
        {false, 2e-13, 0, false},
        {false, -5e-14, 0, true},
        {false, 1e9, 1e9 * (1 + 5e-14), true},
        {false, 1e9, 1e9 * (1 + 2e-13), false},
        {true, 1.0, 1.0 + 1e-14, true},
        {false, -1.0, 1.0, false},
        {false, std::nan(""), std::nan(""), false},
    };
    for (const SameCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.ExactZero << " " << C.X << " " << C.Y);
        EXPECT_EQ(SameFloat(C.ExactZero, C.X, C.Y), C.Same);
        EXPECT_EQ(NotSameFloat(C.ExactZero, C.X, C.Y), !C.Same);
    }
    // The extended variant uses 1e-17 for both the relative and the magnitude test.
    EXPECT_TRUE(SameFloat(false, 0.0L, 5e-18L));
    EXPECT_FALSE(SameFloat(false, 0.0L, 2e-17L));
    EXPECT_FALSE(SameFloat(false, 1.0L, 1.0L + 1e-16L));
}

struct RoundCase {
    double X;
    std::int64_t Floor, Ceil;
};

TEST(MathToolsTest, FloorTolAndCeilTol) {
    // Cases that hold for both precisions.
    const RoundCase Cases[] = {
        {-2.3, -3, -2},
        {2.3, 2, 3},
        {0.0, 0, 0},
        {-0.5, -1, 0},
        {0.5, 0, 1},
        {-1e-20, -1, 0},
        {1e12 + 0.5, 1000000000000, 1000000000001},
        // At 1e15 the relative tolerance spans 100 units; the result stays next to X.
        {1e15 + 0.5, 1000000000000000, 1000000000000001},
        {1e16, 10000000000000000, 10000000000000000},
        {-1e16, -10000000000000000, -10000000000000000},
        {9.2e18, 9200000000000000000, 9200000000000000000},
    };
    for (const RoundCase& C : Cases) {
        SCOPED_TRACE(C.X);
        EXPECT_EQ(FloorTol(C.X), C.Floor);
        EXPECT_EQ(CeilTol(C.X), C.Ceil);
        EXPECT_EQ(FloorTol(static_cast<Extended>(C.X)), C.Floor);
        EXPECT_EQ(CeilTol(static_cast<Extended>(C.X)), C.Ceil);
    }
    // A few units in the last place off an integer count as that integer in double; the
    // extended variant's tolerance (1e-17) is far finer.
    const RoundCase Nudged[] = {
        {2.0000000000000004, 2, 2},
        {2.9999999999999996, 3, 3},
        {-2.9999999999999996, -3, -3},
        {-3.0000000000000004, -3, -3},
        {1e12 + 0.99999, 1000000000001, 1000000000001},
    };
    for (const RoundCase& C : Nudged) {
        SCOPED_TRACE(C.X);
        EXPECT_EQ(FloorTol(C.X), C.Floor);
        EXPECT_EQ(CeilTol(C.X), C.Ceil);
    }
    EXPECT_EQ(CeilTol(2.0000000000000004L), 3);
    EXPECT_EQ(FloorTol(2.9999999999999996L), 2);
    EXPECT_EQ(CeilTol(2.0L + 5e-18L), 2);
    EXPECT_EQ(FloorTol(3.0L - 5e-18L), 3);
}

TEST(MathToolsTest, FloorTolOutsideTheIntegerRangeRaisesInvalidOperation) {
    const double Bad[] = {1e19,         -1e19,
                          9.3e18,       std::numeric_limits<double>::infinity(),
                          std::nan(""), std::numeric_limits<double>::max()};
    for (double X : Bad) {
        SCOPED_TRACE(X);
        EXPECT_THROW(FloorTol(X), EZarnFloatError);
        EXPECT_THROW(CeilTol(X), EZarnFloatError);
        EXPECT_THROW(FloorTol(static_cast<Extended>(X)), EZarnFloatError);
    }
    try {
        FloorTol(1e300);
        FAIL();
    } catch (const EZarnFloatError& E) {
        EXPECT_STREQ(E.what(), "Invalid floating point operation");
    }
    // The extremes of the range itself still work.
    EXPECT_EQ(FloorTol(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(FloorTol(9223372036854775807.0L), std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(CeilTol(9223372036854775808.0L), EZarnFloatError);
    EXPECT_THROW(FloorTol(-9223372036854775809.0L), EZarnFloatError);
}

TEST(MathToolsTest, CubeRoot) {
    const double Cases[][2] = {{-27, -3},      {27, 3},          {8, 2},
                               {0, 0},         {1e-300, 1e-100}, {2, 1.2599210498948732},
                               {-0.001, -0.1}, {1e300, 1e100}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C[0]);
        EXPECT_NEAR(CubeRoot(C[0]), C[1], std::fabs(C[1]) * 4e-16);
    }
    EXPECT_EQ(CubeRoot(8.0), 2.0); // log2 is exact, so is the power of two
    EXPECT_NEAR(CubeRoot(-27.0L), -3.0L, 1e-17L);
    // Below the extended logarithm's range the root counts as zero.
    EXPECT_EQ(CubeRoot(1e-4940L), 0.0L);
    EXPECT_EQ(CubeRoot(-1e-4940L), 0.0L);
}

TEST(MathToolsTest, AngleFactorsAreInverseAndMatchTheTurn) {
    const double Pi = std::acos(-1.0);
    const double Pairs[][3] = {{RadiansToDegrees, DegreesToRadians, 360},
                               {RadiansToGradians, GradiansToRadians, 400},
                               {RadiansToBinaryDegrees, BinaryDegreesToRadians, 256},
                               {RadiansToPoints, PointsToRadians, 32}};
    for (const auto& P : Pairs) {
        SCOPED_TRACE(P[2]);
        EXPECT_NEAR(P[0] * P[1], 1.0, 2e-16);
        EXPECT_NEAR(2 * Pi * P[0], P[2], P[2] * 2e-16);
        EXPECT_NEAR(P[2] * P[1], 2 * Pi, 1e-15);
    }
}

} // namespace
