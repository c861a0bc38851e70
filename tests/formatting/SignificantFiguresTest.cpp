// Significant figures: the free text function, the float formatter's precision mode and the
// parts of mixed units in that mode.
#include "formatting/FloatFormatter.h"
#include "formatting/Formatter.h"
#include "formatting/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace zarn;

namespace {

// Built once on first use and shared by all tests in this file; returned by const reference, so a
// test that changes a field must copy it first.
const TFormatSettings& Neutral() {
    static const TFormatSettings FS = NeutralFormatSettings();
    return FS;
}

// One table row. The flags follow the blank argument in call order: grouped, lakh, brackets, plus,
// trim. The loop always passes blank as false.
struct SigCase {
    double Value;
    int Figures;
    bool Grouped, Lakh, Brackets, Plus, Trim;
    const char* Expected;
};

} // namespace

// Whole digits beyond the figures become zeros, and more than 15 whole digits switch to exponent
// form. Rounding that adds a digit drops one decimal, so 9.996 at 3 figures gives "10.0". For
// doubles the figure count is clamped to 1 to 15, so 20 gives 15 threes and 0 gives one figure.
TEST(FloatToSignificantStr, TableOfValues) {
    // These names keep the flag columns readable: _ is off and X is on.
    constexpr bool _ = false, X = true;
    const SigCase Cases[] = {
        // tiny
        {0.000012345, 3, _, _, _, _, _, "0.0000123"},
        {0.000012345, 1, _, _, _, _, _, "0.00001"},
        {1.5e-12, 2, _, _, _, _, _, "0.0000000000015"},
        // huge: the whole digits stay, the figures beyond are zeros
        {123456, 3, _, _, _, _, _, "123000"},
        {123456, 3, X, _, _, _, _, "123,000"},
        {123456789012.0, 4, X, _, _, _, _, "123,500,000,000"},
        {1234567, 5, X, X, _, _, _, "12,34,600"},
        {999999999999999.0, 15, X, _, _, _, _, "999,999,999,999,999"},
        {1e16, 3, X, _, _, _, _, "1.00E+16"}, // more than 15 whole digits: exponent form
        {-1e16, 3, X, _, X, _, X, "-1E+16"},
        // negative
        {-0.00012345, 2, _, _, _, _, _, "-0.00012"},
        {-123456, 2, X, _, X, _, _, "(120,000)"},
        {-2.5, 1, _, _, _, _, _, "-3"},
        // exact powers of ten
        {1, 3, _, _, _, _, _, "1.00"},
        {10, 3, _, _, _, _, _, "10.0"},
        {100, 3, _, _, _, _, _, "100"},
        {1000, 3, _, _, _, _, _, "1000"},
        {1000, 3, X, _, _, _, _, "1,000"},
        {0.1, 3, _, _, _, _, _, "0.100"},
        {0.001, 2, _, _, _, _, _, "0.0010"},
        {1e-5, 1, _, _, _, _, _, "0.00001"},
        // ties away from zero, on the digits as written
        {0.125, 2, _, _, _, _, _, "0.13"},
        {2.675, 3, _, _, _, _, _, "2.68"},
        {12345, 4, X, _, _, _, _, "12,350"},
        {0.0000125, 2, _, _, _, _, _, "0.000013"},
        {-0.0000125, 2, _, _, _, _, _, "-0.000013"},
        // rounding that reaches a new digit needs one decimal less
        {9.996, 3, _, _, _, _, _, "10.0"},
        {99.95, 3, _, _, _, _, _, "100"},
        {0.09996, 3, _, _, _, _, _, "0.100"},
        {999999.5, 6, X, _, _, _, _, "1,000,000"},
        // zero, trimming, signs
        {0, 3, _, _, _, _, _, "0.00"},
        {0, 1, _, _, _, _, _, "0"},
        {0, 3, _, _, _, _, X, "0"},
        {1e-300, 3, _, _, _, _, _, "0.00"},
        {2, 3, _, _, _, _, X, "2"},
        {1.5, 4, _, _, _, _, X, "1.5"},
        {120000, 3, _, _, _, _, X, "120000"},
        {5, 2, _, _, _, X, _, "+5.0"},
        // figures outside 1..15 are clamped
        {1.0 / 3, 20, _, _, _, _, _, "0.333333333333333"},
        {2.0 / 3, 0, _, _, _, _, _, "0.7"},
        {std::numeric_limits<double>::infinity(), 3, _, _, _, _, _, ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FloatToSignificantStr(Neutral(), C.Value, C.Figures, false, C.Grouped, C.Lakh,
                                        C.Brackets, C.Plus, C.Trim),
                  C.Expected)
            << C.Value << " at " << C.Figures;
    // With blank set, an exact zero gives "".
    EXPECT_EQ(FloatToSignificantStr(Neutral(), 0.0, 3, true), "");
    // Long double arguments allow 18 figures; 1e17L has 18 whole digits and stays fixed.
    EXPECT_EQ(FloatToSignificantStr(Neutral(), 1.0L / 3, 18), "0.333333333333333333");
    EXPECT_EQ(FloatToSignificantStr(Neutral(), 1e17L, 2, false, true), "100,000,000,000,000,000");

    TFormatSettings Comma = NeutralFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    EXPECT_EQ(FloatToSignificantStr(Comma, 0.000012345, 3), "0,0000123");
    EXPECT_EQ(FloatToSignificantStr(Comma, 123456.0, 3, false, true), "123.000");
}

// In this mode the decimal-places setting counts figures. Values outside the scientific range
// switch to exponent form, and both ends of the range stay fixed. 999999999.6 rounds up to 1e9,
// which is in range, so it prints fixed.
TEST(FloatFormatter, SignificantModeKeepsTheScientificRange) {
    TZarnFloatFormatter F;
    F.SetShowThousands(true);
    F.SetSciRange(true); // 1e-7 .. 1e9
    F.SetPrecisionMode(TZarnPrecisionMode::pmSignificantFigures);
    F.SetDecimalPlaces(3);
    const struct {
        double Value;
        const char* Expected;
    } Cases[] = {
        {0.000012345, "0.0000123"},
        {123456, "123,000"},
        {-0.000012345, "-0.0000123"},
        {1234567890, "1.23E+9"},        // above SciMax
        {1e9, "1,000,000,000"},         // at SciMax
        {999999999.6, "1,000,000,000"}, // below it, rounded up to it
        {5e-8, "5.00E-8"},              // below SciMin
        {1e-7, "0.000000100"},          // at SciMin
        {-1.5e-8, "-1.50E-8"},
        {0, "0.00"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(F.DoubleToStr(C.Value), C.Expected) << C.Value;
    // The explicit count of the older call stays decimal places.
    EXPECT_EQ(F.DoubleToStr(123456.0, 2), "123,456.00");
    EXPECT_EQ(F.ExtendedToStr(123456.0L), "123,000");
    // ExtendedToSciStr prints in-range values without group separators, even with thousands
    // enabled.
    EXPECT_EQ(F.ExtendedToSciStr(123456.0L), "123000"); // in range: no groups
    EXPECT_EQ(F.ExtendedToSciStr(5e-8L), "5.00E-8");
    F.SetTrimTrailingZeroes(true);
    EXPECT_EQ(F.DoubleToStr(5e-8), "5E-8");
    EXPECT_EQ(F.DoubleToStr(1.0), "1");
    // A place count of 0 is treated as one figure.
    F.SetDecimalPlaces(0); // counts as one figure
    EXPECT_EQ(F.DoubleToStr(0.000012345), "0.00001");
    F.SetSciRange(false);
    F.SetDecimalPlaces(4);
    EXPECT_EQ(F.DoubleToStr(5e-8), "0.00000005");

    F.SetPrecisionMode(TZarnPrecisionMode::pmDecimalPlaces);
    // Back in decimal-places mode, 0.000012345 at 4 places is "0.0000", and trimming leaves "0".
    EXPECT_EQ(F.DoubleToStr(0.000012345), "0");
}

TEST(FloatFormatter, SignificantModeInMixedParts) {
    TZarnFloatFormatter F;
    F.SetPrecisionMode(TZarnPrecisionMode::pmSignificantFigures);
    // The figure count applies to the remainder: three figures of a two-digit inch value leaves
    // one decimal, so 0.5*12 = 6 prints as "6.0".
    F.SetDecimalPlaces(3); // inches below 12: one decimal
    std::string A, B;
    F.DoubleToStrings(5.5, 12, A, B);
    EXPECT_EQ(A + "|" + B, "5|6.0");
    F.DoubleToStrings(5.000000000000001, 12, A, B); // a remainder of noise shows as 0
    EXPECT_EQ(A + "|" + B, "5|0.0");
    // 0.99999*12 = 11.99988 rounds to 12.0, which reaches the factor and is carried into the whole
    // part.
    F.DoubleToStrings(5.99999, 12, A, B); // 11.9999 in rounds to 12.0: carried
    EXPECT_EQ(A + "|" + B, "6|0.0");
    F.SetDecimalPlaces(1);
    F.DoubleToStrings(5.577, 12, A, B);
    EXPECT_EQ(A + "|" + B, "5|7");
    // The factor-list overload returns one string per factor plus one, each factor splitting the
    // previous remainder.
    EXPECT_EQ(F.DoubleToStrings(1.999, {24, 60}), (std::vector<std::string>{"1", "23", "59"}));
}

// Setting the mode to its current value raises no event, and a real change fires
// OnFloatSettingsChange once and clears GetAllDefaults. The formatter's DoubleToStr follows the
// section, so 2 figures of 0.012345 give "0.012". Reset restores decimal-places mode and the
// defaults flag.
TEST(FloatSection, PrecisionModeIsAnnouncedAndReset) {
    TZarnFormatter Formatter;
    int FloatEvents = 0;
    Formatter.OnFloatSettingsChange = [&](TComponent&) { ++FloatEvents; };
    TZarnFloatSection& S = *Formatter.GetFloatSettings();
    S.SetPrecisionMode(TZarnPrecisionMode::pmDecimalPlaces); // unchanged
    EXPECT_EQ(FloatEvents, 0);
    S.SetPrecisionMode(TZarnPrecisionMode::pmSignificantFigures);
    EXPECT_EQ(FloatEvents, 1);
    EXPECT_FALSE(S.GetAllDefaults());
    S.SetDecimalPlaces(2);
    EXPECT_EQ(Formatter.DoubleToStr(0.012345), "0.012");
    S.Reset();
    EXPECT_EQ(S.GetPrecisionMode(), TZarnPrecisionMode::pmDecimalPlaces);
    EXPECT_TRUE(S.GetAllDefaults());
}
