// Fractions of whole numbers: rounding to the nearest 1/2 .. 1/64, their text, and reading
// "6 3/8" with the errors of a bad fraction.
#include "formatting/FractionText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using namespace zarn;

namespace {

const TFormatSettings& Neutral() {
    static const TFormatSettings FS = NeutralFormatSettings();
    return FS;
}

std::string Text(double Value, int Denominator) {
    return FractionText(Neutral(), NearestFraction(Value, Denominator));
}

} // namespace

TEST(NearestFraction, EveryDenominatorRoundsReducesAndCarries) {
    const struct {
        double Value;
        int Denominator;
        const char* Expected;
    } Cases[] = {
        {0.5, 2, "1/2"},
        {6.74, 2, "6 1/2"},
        {6.75, 2, "7"}, // a tie goes away from zero
        {0.26, 4, "1/4"},
        {0.375, 4, "1/2"}, // 1.5 quarters: 2/4, reduced
        {6.375, 8, "6 3/8"},
        {6.4375, 8, "6 1/2"},
        {6.0625, 8, "6 1/8"},
        {6.9375, 16, "6 15/16"},
        {6.5, 16, "6 1/2"}, // 8/16
        {6.99, 16, "7"},    // rounds up to the whole
        {0.01, 16, "0"},
        {0.03125, 32, "1/32"},
        {0.0625, 32, "1/16"},
        {1.015625, 64, "1 1/64"},
        {66.92913385826772, 64, "66 59/64"},
        {-6.375, 8, "-6 3/8"},
        {-0.03125, 16, "-1/16"}, // the tie away from zero keeps the sign
        {-0.01, 16, "0"},        // no "-0"
        {0, 64, "0"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Text(C.Value, C.Denominator), C.Expected) << C.Value << " at " << C.Denominator;
    // Ties are taken as the value is written: 153.9875 mm is 6.0625 inches (a hair below it
    // as a double), half of an eighth.
    EXPECT_EQ(Text(153.9875 / 25.4, 8), "6 1/8");
    EXPECT_EQ(NearestFraction(6.5, 16), (TZarnFraction{false, 6, 1, 2}));
    EXPECT_EQ(FractionText(Neutral(), NearestFraction(1234.5, 2), true), "1,234 1/2");
    EXPECT_EQ(FractionText(Neutral(), NearestFraction(1234567.25, 4), true, true), "12,34,567 1/4");
}

TEST(NearestFraction, RefusesOtherDenominatorsAndUncountableValues) {
    for (const int D : {-2, 0, 1, 3, 12, 128})
        EXPECT_THROW(NearestFraction(1.5, D), std::invalid_argument) << D;
    for (const int D : {2, 4, 8, 16, 32, 64})
        EXPECT_TRUE(IsFractionDenominator(D)) << D;
    EXPECT_EQ(FractionSteps(6.5, 16), 104);
    EXPECT_EQ(FractionSteps(-6.5, 16), 104);
    EXPECT_EQ(FractionSteps(1e15 / 16, 16), -1); // steps beyond 1e15
    EXPECT_EQ(FractionSteps(std::nan(""), 16), -1);
    EXPECT_EQ(FractionSteps(std::numeric_limits<double>::infinity(), 2), -1);
    EXPECT_THROW(NearestFraction(1e20, 16), std::out_of_range);
}

TEST(ReadFraction, WholeNumberAndFractionOrWhyNot) {
    using enum TZarnFractionStatus;
    const struct {
        const char* Text;
        TZarnFractionStatus Status;
        double Value;
    } Cases[] = {
        {"6 3/8", fsValue, 6.375},
        {"-6 3/8", fsValue, -6.375},
        {"+6 3/8", fsValue, 6.375},
        {"3/8", fsValue, 0.375},
        {"  6   3 / 8 ", fsValue, 6.375},
        {"6\t3/8", fsValue, 6.375},
        {"1,234 1/2", fsValue, 1234.5},
        {"6 9/8", fsValue, 7.125},
        {"3/0", fsZeroDenominator, 0},
        {"0/0", fsZeroDenominator, 0},
        {"6 3/0", fsZeroDenominator, 0},
        {"3/", fsIncomplete, 0},
        {"/8", fsIncomplete, 0},
        {"6 3/", fsIncomplete, 0},
        {"6 /", fsIncomplete, 0},
        {"/", fsIncomplete, 0},
        // Expressions and other texts are not fractions of whole numbers.
        {"6+3/8", fsNoFraction, 0},
        {"(6+3)/8", fsNoFraction, 0},
        {"6.5/2", fsNoFraction, 0},
        {"3/8/2", fsNoFraction, 0},
        {"6 -3/8", fsNoFraction, 0},
        {"3/(4+4)", fsNoFraction, 0},
        {"6 3", fsNoFraction, 0},
        {"6", fsNoFraction, 0},
        {"", fsNoFraction, 0},
        {"abc", fsNoFraction, 0},
        {"1 2 3/8", fsNoFraction, 0},
    };
    for (const auto& C : Cases) {
        double V = -99;
        EXPECT_EQ(ReadFraction(Neutral(), C.Text, V), C.Status) << "'" << C.Text << "'";
        EXPECT_EQ(V, C.Status == fsValue ? C.Value : -99) << "'" << C.Text << "'";
    }
    // Group separators of the record are dropped, unless they are the blank before the
    // fraction.
    TFormatSettings Comma = NeutralFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    double V = 0;
    EXPECT_EQ(ReadFraction(Comma, "1.234 1/2", V), fsValue);
    EXPECT_EQ(V, 1234.5);
    Comma.ThousandSeparator = " ";
    EXPECT_EQ(ReadFraction(Comma, "6 3/8", V), fsValue);
    EXPECT_EQ(V, 6.375);

    // Value fields read a whole number with a fraction and an incomplete fraction themselves;
    // "3/8" and "3/0" are the evaluator's (0.375, its division by zero).
    const auto ReadsItself = [](const char* Text) {
        double Ignored = 0;
        bool Whole = false;
        const TZarnFractionStatus Status = ReadFraction(Neutral(), Text, Ignored, &Whole);
        return ReadsAsFraction(Status, Whole);
    };
    for (const char* Text : {"6 3/8", "-6 3/8", "6 3/0", "3/", "/8", "6 3/"})
        EXPECT_TRUE(ReadsItself(Text)) << Text;
    for (const char* Text : {"3/8", "3/0", "6+3/8", "6", "2*(3+4)"})
        EXPECT_FALSE(ReadsItself(Text)) << Text;

    EXPECT_EQ(FractionErrorText(fsZeroDenominator, " 3/0 "),
              "cannot read '3/0': 0 below the fraction line");
    EXPECT_EQ(FractionErrorText(fsIncomplete, "6 3/"), "cannot read '6 3/': incomplete fraction");
    EXPECT_EQ(FractionErrorText(fsValue, "3/8"), "");
}
