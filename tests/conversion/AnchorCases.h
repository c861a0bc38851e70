#pragma once
// The anchor-conversion runner shared by the unit-table tests: each case converts one value
// through Convert and compares with a figure quoted to 15 significant digits; Convert must
// leave the family's stored value as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace zarn {

// The quoted figures are rounded to 15 significant digits.
inline constexpr double Rel15 = 1e-14;

template <typename E> struct Case {
    const char* What;
    double Value;
    E In;
    E Out;
    double Expected;
};

// An expected 0 must come out exactly 0 (the tolerance scales with the figure).
template <typename C, typename E, std::size_t N> void CheckCases(const Case<E> (&Cases)[N]) {
    C Family;
    Family.SetValue(0.5); // Convert must hand this back untouched
    for (const auto& K : Cases) {
        const double Got = Family.Convert(K.Value, static_cast<int>(K.In), static_cast<int>(K.Out));
        EXPECT_NEAR(Got, K.Expected, std::fabs(K.Expected) * Rel15) << K.What;
        EXPECT_EQ(Family.GetValue(), 0.5) << K.What;
    }
}

} // namespace zarn
