/*
 * Checks the number-text functions against tables of expected strings and randomized round trips.
 * It covers fixed, grouped and exponent formatting of doubles and long doubles, thousand and lakh
 * grouping, lenient reading of floats and integers, and splitting a value into mixed-unit parts.
 * Every call takes a TFormatSettings record first. Neutral gives a shared record with "." decimals
 * and "," groups, and CommaDecimal swaps the two to show that no separator is fixed in the code.
 * The property tests feed each formatter's output into StrToFloatLenient, so a rounding or
 * separator change on either side fails as a round trip.
 */
#include "formatting/NumberText.h"

#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace zarn;

namespace {

// Built once on first use and shared by every test; it is returned by const reference, so tests
// that change a field copy it first, as Nbsp does.
const TFormatSettings& Neutral() {
    static const TFormatSettings FS = NeutralFormatSettings();
    return FS;
}

// Returns a fresh copy on each call, so a test may edit it; swapping both separators proves that
// formatters and parsers read them from the record.
TFormatSettings CommaDecimal() {
    TFormatSettings FS = NeutralFormatSettings();
    FS.DecimalSeparator = ",";
    FS.ThousandSeparator = ".";
    return FS;
}

// One row of the FloatToFixedStr table. The four flags are passed in call order: blank on zero,
// brackets for negatives, plus for positives, trim trailing zeroes.
struct FixedCase {
    double Value;
    int Places;
    bool Blank, Brackets, Plus, Trim;
    const char* Expected;
};

} // namespace

// The rows pin these rules. The value is rounded to 15 significant digits first, so
// 0.4999999999999999 gives "1". Ties go away from zero. Sixteen or more whole digits switch to
// exponent form. Blank applies only to an exact zero. -0.00001 keeps its sign while -1e-300 prints
// as plain zero. NaN and infinities give "".
TEST(FloatToFixedStr, RoundsDecimalDigitsTiesAwayFromZero) {
    const double Inf = std::numeric_limits<double>::infinity();
    const FixedCase Cases[] = {
        {0.125, 2, false, false, false, false, "0.13"},
        {2.675, 2, false, false, false, false, "2.68"}, // stored a hair below 2.675
        {1.005, 2, false, false, false, false, "1.01"},
        {-2.675, 2, false, false, false, false, "-2.68"},
        {0.5, 0, false, false, false, false, "1"},
        {2.5, 0, false, false, false, false, "3"},
        {-2.5, 0, false, false, false, false, "-3"},
        {9.995, 2, false, false, false, false, "10.00"},
        {1234567.891, 4, false, false, false, false, "1234567.8910"},
        {0.1 + 0.2, 17, false, false, false, false, "0.30000000000000000"},
        // An exact binary tie at the 16th digit still rounds away from zero.
        {1.000030517578125, 14, false, false, false, false, "1.00003051757813"},
        // Rounded to 15 significant digits first, then to the places.
        {0.4999999999999999, 0, false, false, false, false, "1"},
        {999999999999999.0, 0, false, false, false, false, "999999999999999"},
        {12, 4, false, false, false, true, "12"},
        {1200, 0, false, false, false, true, "1200"},
        {12.5, 4, false, false, false, true, "12.5"},
        {0, 4, false, false, false, false, "0.0000"},
        {0, 4, false, false, false, true, "0"},
        {0, 0, false, false, false, false, "0"},
        {0, 4, true, false, false, false, ""},
        {1e-300, 4, false, false, false, false, "0.0000"},
        {-1e-300, 4, false, true, false, false, "0.0000"},
        {4.9e-324, 2, false, false, false, false, "0.00"},
        {-0.00001, 4, false, false, false, false, "-0.0000"},
        {-0.00001, 4, false, true, false, false, "(0.0000)"},
        {-0.00001, 4, true, false, false, false, "-0.0000"}, // not zero: not blanked
        {-12.5, 1, false, true, false, false, "(12.5)"},
        {5, 2, false, false, true, false, "+5.00"},
        {0, 2, false, false, true, false, "0.00"},
        {1e16, 4, false, false, false, false, "1.0000E+16"},
        {1e15, 0, false, false, false, false, "1E+15"},
        {-1e16, 2, false, true, false, true, "-1E+16"}, // exponent form keeps "-"
        {std::nan(""), 2, false, false, false, false, ""},
        {Inf, 2, false, false, false, false, ""},
        {-Inf, 2, false, false, false, false, ""},
    };
    // Streaming the value and places names the failing row, since EXPECT_EQ alone prints only the
    // two strings.
    for (const auto& C : Cases)
        EXPECT_EQ(
            FloatToFixedStr(Neutral(), C.Value, C.Places, C.Blank, C.Brackets, C.Plus, C.Trim),
            C.Expected)
            << C.Value << " with " << C.Places << " places";
}

// The long double overloads keep 18 significant digits. 123456789012345678 has 18 whole digits and
// stays fixed, while 1e18 has 19 and goes to exponent form.
TEST(FloatToFixedStr, ExtendedKeepsEighteenDigits) {
    EXPECT_EQ(FloatToFixedStr(Neutral(), 2.675L, 2), "2.68");
    EXPECT_EQ(FloatToFixedStr(Neutral(), 123456789012345678.0L, 0), "123456789012345678");
    EXPECT_EQ(FloatToFixedStr(Neutral(), 1e18L, 2), "1.00E+18");
    EXPECT_EQ(FloatToFixedStr(Neutral(), -1e-3000L, 2), "-0.00");
    // -1e-3000L still prints "-0.00", but this smaller value is treated as zero and loses its
    // sign.
    EXPECT_EQ(FloatToFixedStr(Neutral(), -1e-3300L, 2), "0.00"); // below the extended zero
    // Digits past the 18th print as zeros, not as the binary expansion of 0.1L.
    EXPECT_EQ(FloatToFixedStr(Neutral(), 0.1L, 20), "0.10000000000000000000");
}

// Large place counts must not fail, and negative places act as zero, so 2.5 with -3 places rounds
// to "3".
TEST(FloatToFixedStr, ManyPlacesAndNegativePlacesDoNotFail) {
    const std::string S = FloatToFixedStr(Neutral(), 1.0 / 3.0, 255);
    ASSERT_EQ(S.size(), 257u);
    // "0." plus 15 threes is 17 characters; the other 240 of the 255 places are zeros because only
    // 15 significant digits are kept, giving 257 in all.
    EXPECT_EQ(S.substr(0, 17), "0.333333333333333");
    EXPECT_EQ(S.substr(17), std::string(240, '0'));
    EXPECT_EQ(FloatToFixedStr(Neutral(), 2.5, -3), "3");
}

// The arguments after places are, in order, blank, lakh, brackets, plus and trim, as the calls
// below use them.
TEST(FloatToGroupedStr, GroupsIntegerDigitsOnly) {
    const TFormatSettings& FS = Neutral();
    EXPECT_EQ(FloatToGroupedStr(FS, 1234567.891, 4), "1,234,567.8910");
    EXPECT_EQ(FloatToGroupedStr(FS, 1234567.891, 4, false, true), "12,34,567.8910");
    EXPECT_EQ(FloatToGroupedStr(FS, 1234567.891, 4, false, false, false, false, true),
              "1,234,567.891");
    EXPECT_EQ(FloatToGroupedStr(FS, -1234.5, 4, false, false, true), "(1,234.5000)");
    // 999.9999 rounds to 1000.00, so grouping has to run on the rounded digits; grouping first
    // would leave "999" as a single group.
    EXPECT_EQ(FloatToGroupedStr(FS, 999.9999, 2), "1,000.00"); // rounding carries into a group
    EXPECT_EQ(FloatToGroupedStr(FS, 123.456, 1), "123.5");
    EXPECT_EQ(FloatToGroupedStr(FS, 1e16, 1), "1.0E+16");
    TFormatSettings Nbsp = FS;
    // U+202F takes three bytes in UTF-8, and the expectation shows the separator is inserted as a
    // whole string.
    Nbsp.ThousandSeparator = "\u202F";
    EXPECT_EQ(FloatToGroupedStr(Nbsp, 1234567.0, 0), "1\u202F234\u202F567");
}

// The mantissa gets Places+1 significant digits, and the exponent has no padding. 9.99999 with 2
// places rounds to 10.0 and is renormalized to "1.00E+1". There is no brackets flag in this
// overload.
TEST(FloatToExpStr, ScientificWithPlacesPlusOneDigits) {
    const TFormatSettings& FS = Neutral();
    struct {
        double Value;
        int Places;
        bool Blank, Plus, Trim;
        const char* Expected;
    } Cases[] = {
        {1234567890, 4, false, false, false, "1.2346E+9"},
        {5e-8, 4, false, false, false, "5.0000E-8"},
        {5e-8, 4, false, false, true, "5E-8"},
        {-5e-8, 4, false, false, false, "-5.0000E-8"},
        {1234567890, 4, false, true, false, "+1.2346E+9"},
        {9.99999, 2, false, false, false, "1.00E+1"},
        {1.5, 0, false, false, false, "2E+0"},
        {1.25e-300, 1, false, false, false, "1.3E-300"},
        {1.2e-300, 3, true, false, false, ""},
        {0, 4, false, false, false, "0.0000E+0"},
        {0, 4, true, false, false, ""},
        {1.5e300, 2, false, false, true, "1.5E+300"},
        {std::nan(""), 2, false, false, false, ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FloatToExpStr(FS, C.Value, C.Places, C.Blank, C.Plus, C.Trim), C.Expected)
            << C.Value;
    // The long double overload reaches exponents far beyond the double range.
    EXPECT_EQ(FloatToExpStr(FS, 1.2345678901234567891e4000L, 3), "1.235E+4000");
}

// Lakh grouping keeps the last three digits together and then groups by two, so "123456789"
// becomes "12,34,56,789". Empty input stays empty.
TEST(InsertThousands, ThousandAndLakhGroups) {
    struct {
        const char* Digits;
        bool Lakh;
        const char* Expected;
    } Cases[] = {
        {"", false, ""},
        {"123", false, "123"},
        {"1234", false, "1,234"},
        {"123456", false, "123,456"},
        {"1234567", false, "1,234,567"},
        {"123", true, "123"},
        {"1234", true, "1,234"},
        {"123456", true, "1,23,456"},
        {"1234567", true, "12,34,567"},
        {"12345678", true, "1,23,45,678"},
        {"123456789", true, "12,34,56,789"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(InsertThousands(Neutral(), C.Digits, C.Lakh), C.Expected) << C.Digits;
}

// Existing separators are dropped before regrouping, so "1,234,567" is unchanged. Surrounding
// spaces are trimmed, and digits after the decimal separator are never grouped. Exponent text and
// non-numeric text come back as given, and text of only spaces and separators becomes "".
TEST(GroupNumberText, GroupsDigitsLeftOfTheDecimalSeparator) {
    struct {
        const char* Text;
        bool Lakh;
        const char* Expected;
    } Cases[] = {
        {"-1234567.891", false, "-1,234,567.891"},
        {"-1234567.891", true, "-12,34,567.891"},
        {"1,234,567", false, "1,234,567"},
        {"  123456 ", false, "123,456"},
        {"12345.678901", false, "12,345.678901"},
        {"1.2345678E+12345", false, "1.2345678E+12345"},
        {"", false, ""},
        {" , ", false, ""},
        {"Error!", false, "Error!"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(GroupNumberText(Neutral(), C.Text, C.Lakh), C.Expected) << C.Text;
}

// Accepted forms include brackets, a trailing minus or percent, a dangling exponent or point, a
// doubled minus and group separators. Rejected forms include bare signs, two points, trailing
// letters, inner spaces, inf, nan, hex, overflow like 1e400 and an exponent with no mantissa.
TEST(StrToFloatLenient, ReadsWhatPeopleType) {
    struct {
        const char* Text;
        bool Ok;
        double Expected;
    } Cases[] = {
        {"(1,234.5)", true, -1234.5},
        {"12.5-", true, -12.5},
        {"12.5%", true, 12.5},
        {"1e", true, 1},
        {"7.", true, 7},
        {"5e+", true, 5},
        {"  -3  ", true, -3},
        {"--3", true, -3},
        {"(-3)", true, -3},
        {"+2", true, 2},
        {".5", true, 0.5},
        {"1.5e3", true, 1500},
        {"1.5E-3", true, 0.0015},
        {"1,234,567.25", true, 1234567.25},
        {"0.1", true, 0.1},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {"()", false, 0},
        {"1.2.3", false, 0},
        {"12abc", false, 0},
        {"1 000", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
        {"1e400", false, 0},
        {"e5", false, 0},
    };
    for (const auto& C : Cases) {
        // Seeded with 99 so that the expected 0 proves a failed parse still writes its output.
        double V = 99;
        EXPECT_EQ(StrToFloatLenient(Neutral(), C.Text, V), C.Ok) << C.Text;
        EXPECT_EQ(V, C.Expected) << C.Text;
        // The one-argument form returns the same value, and 0 on failure; the Def form returns its
        // default of 42 only when parsing fails.
        EXPECT_EQ(StrToFloatLenient(Neutral(), C.Text), C.Expected) << C.Text;
        EXPECT_EQ(StrToFloatLenientDef(Neutral(), C.Text, 42.0), C.Ok ? C.Expected : 42.0)
            << C.Text;
    }
}

// Reading into Extended makes "0.1" equal 0.1L rather than the double 0.1, and "1e4000" parses
// where a double would overflow.
TEST(StrToFloatLenient, ExtendedKeepsItsPrecision) {
    Extended V = 0;
    ASSERT_TRUE(StrToFloatLenient(Neutral(), "0.1", V));
    EXPECT_EQ(V, 0.1L);
    EXPECT_EQ(StrToExtendedLenient(Neutral(), "1e4000"), 1e4000L);
    EXPECT_EQ(StrToExtendedLenientDef(Neutral(), "x", 2.5L), 2.5L);
}

TEST(NumberText, CommaDecimalRecordReadsAndWrites) {
    const TFormatSettings FS = CommaDecimal();
    EXPECT_EQ(FloatToGroupedStr(FS, 1234567.891, 4), "1.234.567,8910");
    EXPECT_EQ(FloatToFixedStr(FS, 12.5, 4, false, false, false, true), "12,5");
    EXPECT_EQ(FloatToFixedStr(FS, 12.0, 4, false, false, false, true), "12");
    EXPECT_EQ(FloatToFixedStr(FS, 0.0, 2), "0,00");
    EXPECT_EQ(FloatToExpStr(FS, 1234567890.0, 2), "1,23E+9");
    EXPECT_EQ(GroupNumberText(FS, "-1234567,891", false), "-1.234.567,891");
    EXPECT_EQ(StrToFloatLenient(FS, "1.234,5"), 1234.5);
    // A trailing decimal separator is accepted here just as "7." is in the neutral record.
    EXPECT_EQ(StrToFloatLenient(FS, "7,"), 7.0);
    EXPECT_EQ(StrToFloatLenient(FS, "(2,5)"), -2.5);
    TFormatSettings Space = CommaDecimal();
    Space.ThousandSeparator = "\u00A0";
    double V = 0;
    // With a no-break space as the group separator, "." belongs to neither separator, so "1.5" is
    // rejected rather than read as a decimal point.
    EXPECT_FALSE(StrToFloatLenient(Space, "1.5", V)); // "." is no separator of this record
    EXPECT_EQ(StrToFloatLenient(Space, "1\u00A0234,5"), 1234.5);
}

// The whole part goes to A and the remainder times the factor to B. The fifth flag trims trailing
// zeroes, and the sixth pads B to the digit count of the factor, as in "06" for 12 and "08" for
// 16. In the first call 0.99999*12 = 11.99988 rounds to 12.00, which reaches the factor and is
// carried, giving "6|0.00". The sign stays on the whole part only.
TEST(FloatToParts, TwoPartsCarryAndLeadingZeroes) {
    const TFormatSettings& FS = Neutral();
    std::string A, B;
    FloatToParts(FS, 5.99999, 12, 2, false, false, A, B);
    EXPECT_EQ(A + "|" + B, "6|0.00");
    FloatToParts(FS, -1.5, 12, 4, false, false, A, B);
    EXPECT_EQ(A + "|" + B, "-1|6.0000");
    FloatToParts(FS, -1.5, 12, 4, true, true, A, B);
    EXPECT_EQ(A + "|" + B, "-1|06");
    FloatToParts(FS, 5.99999, 12, 2, true, false, A, B);
    EXPECT_EQ(A + "|" + B, "6|0");
    FloatToParts(FS, 2.25, 12, 1, false, true, A, B);
    EXPECT_EQ(A + "|" + B, "2|03.0");
    FloatToParts(FS, 0.5, 16, 0, false, true, A, B);
    EXPECT_EQ(A + "|" + B, "0|08");
    // A whole part beyond fixed text keeps the decimals' digits, not one: 3.28e20, not 3e20.
    FloatToParts(FS, 3.280839895013124e20, 12, 4, false, false, A, B);
    EXPECT_EQ(A + "|" + B, "3.2808E+20|0.0000");
    FloatToParts(FS, -1.0833333333333333e308, 12, 2, true, false, A, B);
    EXPECT_EQ(A + "|" + B, "-1.08E+308|0");
    // The whole part 999999999999999 has 15 digits and stays fixed; the remainder 0.5*12 = 6.
    FloatToParts(FS, 999999999999999.5, 12, 2, false, false, A, B); // 15 digits stay fixed
    EXPECT_EQ(A + "|" + B, "999999999999999|6.00");
}

// Each factor splits the previous remainder. 1.75 yards is 1 yard, then 0.75*3 = 2.25 feet is 2
// feet, then 0.25*12 = 3 inches. A carry that reaches a factor moves into the part before it.
TEST(FloatToParts, ThreeAndFourPartsCascadeTheCarry) {
    const TFormatSettings& FS = Neutral();
    // Joins the parts with "|" so a whole result compares as one string.
    auto Join = [](const std::vector<std::string>& P) {
        std::string S;
        for (const auto& X : P)
            S += (S.empty() ? "" : "|") + X;
        return S;
    };
    const double YdFtIn[] = {3, 12};
    EXPECT_EQ(Join(FloatToParts(FS, 1.75, YdFtIn, 2, false, false)), "1|2|3.00");
    // The inches round up to 12, the feet to 3, the yards to 2.
    EXPECT_EQ(Join(FloatToParts(FS, 1.9999999, YdFtIn, 2, false, false)), "2|0|0.00");
    const double DayHourMinSec[] = {24, 60, 60};
    EXPECT_EQ(Join(FloatToParts(FS, 1.9999999999, DayHourMinSec, 0, false, false)), "2|0|0|0");
    // Padding applies only to parts after the first, so the day stays "1" while the minutes and
    // seconds become "00".
    EXPECT_EQ(Join(FloatToParts(FS, 1.5, DayHourMinSec, 0, false, true)), "1|12|00|00");
    // The extra 1/48 day is half an hour, so the hours are 0 and the minutes 30. Trimming turns
    // "0.0" seconds into "0", and padding makes it "00". Only the first part carries the minus
    // sign.
    EXPECT_EQ(Join(FloatToParts(FS, -2.0 - 1.0 / 48, DayHourMinSec, 1, true, true)), "-2|00|30|00");
    std::string A, B, C, D;
    // The fixed four-string overload takes three factors; 1.25 days splits into 1 day and 6 hours.
    FloatToParts(FS, 1.25, 24, 60, 60, 0, false, false, A, B, C, D);
    EXPECT_EQ(A + "|" + B + "|" + C + "|" + D, "1|6|0|0");
}

// Any factor of zero, a negative, 1e-300 or NaN raises EZarnMathError with the emtValueGZero text,
// even for an ordinary value like 1.5.
TEST(FloatToParts, BadFactorsRaiseWhateverTheValue) {
    for (double Factor : {0.0, -12.0, 1e-300, std::nan("")}) {
        const double F[] = {12, Factor};
        try {
            FloatToParts(Neutral(), 1.5, F, 2, false, false);
            // Reached only when nothing was thrown; exceptions of any other type escape and fail
            // the test.
            ADD_FAILURE() << "no failure for factor " << Factor;
        } catch (const EZarnMathError& E) {
            EXPECT_EQ(std::string(E.what()), MathText(TZarnResMath::emtValueGZero));
        }
    }
    // A NaN value with valid factors returns an empty string for each part: one factor gives two.
    const double F[] = {12};
    EXPECT_EQ(FloatToParts(Neutral(), std::nan(""), F, 2, false, false),
              (std::vector<std::string>{"", ""}));
}

// Formatting with P places and reading back gives the value rounded to P places.
TEST(NumberTextProperty, FormatThenReadGivesTheRoundedValue) {
    // The fixed seed makes every failure reproducible.
    std::mt19937_64 Rng(20240517);
    std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> Exponent(-10, 13), PlacesDist(0, 8), Sign(0, 1);
    int Checked = 0;
    for (int I = 0; I < 100000; ++I) {
        const int P = PlacesDist(Rng);
        // Magnitudes run from 1e-10 to just under 1e14, with each sign and with 0 to 8 places.
        double X = Mantissa(Rng) * std::pow(10.0, Exponent(Rng));
        if (Sign(Rng)) X = -X;
        const std::string Text = FloatToFixedStr(Neutral(), X, P);
        double Back = 0;
        ASSERT_TRUE(StrToFloatLenient(Neutral(), Text, Back)) << Text;
        // Never further than half a unit of the last place plus half a unit of the 15th digit.
        const double Half = 0.5 * std::pow(10.0, -P);
        // The allowed gap is half a unit of the last place, a 1e-9 relative slack for pow, and
        // 5.1e-15 of |X| for the 15-digit prerounding. For example, P = 2 allows about 0.005.
        ASSERT_LE(std::fabs(Back - X), Half * (1 + 1e-9) + std::fabs(X) * 5.1e-15) << X << " " << P;
        // With at most 13 digits before the cut the 15-digit rounding moves the scaled fraction
        // by less than 0.005: away from ties the text is the directly rounded value.
        const long double Scaled = static_cast<long double>(X) * std::pow(10.0L, P);
        const long double Frac = std::fabs(Scaled) - std::floor(std::fabs(Scaled));
        // Only samples with a scaled value under 1e13 and a fraction more than 0.01 from .5 are
        // compared exactly. Near a tie, the 15-digit prerounding may legitimately differ from
        // direct rounding.
        if (std::fabs(Scaled) < 1e13L && std::fabs(Frac - 0.5L) > 1e-2L) {
            const long double Rounded = std::round(Scaled) / std::pow(10.0L, P);
            char Buf[64];
            // to_chars in fixed format with precision P writes the reference text for the directly
            // rounded value.
            auto R = std::to_chars(Buf, Buf + sizeof(Buf), static_cast<double>(Rounded),
                                   std::chars_format::fixed, P);
            std::string Expected(Buf, R.ptr);
            // FloatToFixedStr keeps "-" on a negative that rounds to zero, so the reference gets
            // one if to_chars left it out.
            if (Expected[0] != '-' && X < 0) Expected = "-" + Expected; // -0.00
            ASSERT_EQ(Text, Expected) << X << " " << P;
            ++Checked;
        }
        // Grouped text reads back to the same value.
        ASSERT_EQ(StrToFloatLenient(Neutral(), FloatToGroupedStr(Neutral(), X, P, false, I % 2)),
                  Back);
    }
    // Requires over half of the 100000 samples to take the exact comparison, so a narrower filter
    // cannot leave the test checking almost nothing.
    EXPECT_GT(Checked, 50000);
}

// Raw 64-bit patterns cover NaNs, infinities and subnormals. P comes from the low bits (0 to 19),
// and bit 20 toggles every flag at once.
TEST(NumberTextProperty, NeverThrowsOnAnyBitPattern) {
    std::mt19937_64 Rng(7);
    const TFormatSettings FS = CommaDecimal();
    for (int I = 0; I < 20000; ++I) {
        const std::uint64_t Bits = Rng();
        double X;
        std::memcpy(&X, &Bits, sizeof X);
        const int P = static_cast<int>(Bits % 20);
        const bool F = (Bits >> 20) & 1;
        std::string Fixed, Grouped, Exp;
        EXPECT_NO_THROW(Fixed = FloatToFixedStr(FS, X, P, F, !F, F, !F));
        EXPECT_NO_THROW(Grouped = FloatToGroupedStr(FS, X, P, F, F, F, F, F));
        EXPECT_NO_THROW(Exp = FloatToExpStr(FS, X, P, F, F, F));
        // All three formatters must return "" for a non-finite value.
        if (!std::isfinite(X)) {
            EXPECT_EQ(Fixed + Grouped + Exp, "");
        } else if (!F) {
            EXPECT_FALSE(Fixed.empty());
            // Whatever it wrote reads back within the printed precision.
            const double Back = StrToFloatLenient(FS, Exp);
            // Values near the double limits are left out of the precision check.
            if (std::fabs(X) > 1e-300 && std::fabs(X) < 1e300) {
                EXPECT_LE(std::fabs(Back - X),
                          std::fabs(X) * 0.51 * std::pow(10.0, -std::min(P, 14)))
                    << Exp;
            }
        }
        // Random bytes of length 0 to 12, including NUL and non-ASCII, must parse without
        // throwing.
        std::string Junk(Bits % 13, ' ');
        for (auto& C : Junk)
            C = static_cast<char>(Rng() % 256);
        EXPECT_NO_THROW(StrToFloatLenient(FS, Junk));
    }
}

// IntToText takes the value, blank and plus flags. IntToGroupedText takes the value, the record,
// then blank, lakh and plus. The int64 minimum prints all its digits with the sign.
TEST(IntegerText, GroupedZeroPaddedAndSigned) {
    const TFormatSettings& FS = Neutral();
    EXPECT_EQ(IntToText(0, true), "");
    EXPECT_EQ(IntToText(5, false, true), "+5");
    EXPECT_EQ(IntToText(0, false, true), "0");
    EXPECT_EQ(IntToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToGroupedText(-1234567, FS), "-1,234,567");
    EXPECT_EQ(IntToGroupedText(-1234567, FS, false, true), "-12,34,567");
    // The plus sign goes in front of the grouped digits and is never treated as a digit group.
    EXPECT_EQ(IntToGroupedText(123, FS, false, false, true), "+123"); // no "+,123"
    EXPECT_EQ(IntToGroupedText(-123, FS), "-123");
    EXPECT_EQ(IntToGroupedText(0, FS, true), "");
    EXPECT_EQ(IntToGroupedText(std::numeric_limits<std::int64_t>::min(), FS),
              "-9,223,372,036,854,775,808");
    // The width counts the sign, so -5 at width 3 becomes "-05".
    struct {
        std::int64_t Value;
        int Width;
        bool AllZeros, Plus;
        const char* Expected;
    } Zero[] = {
        {7, 2, false, false, "07"},  {-5, 3, false, false, "-05"}, {12345, 4, false, false, "1234"},
        {0, 3, false, false, "000"}, {0, 3, true, false, "000"},   {0, 0, true, false, ""},
        {5, 3, false, true, "+05"},  {42, 2, false, false, "42"},
    };
    for (const auto& C : Zero)
        EXPECT_EQ(IntToZeroText(C.Value, C.Width, C.AllZeros, C.Plus), C.Expected) << C.Value;
}

// Dollar, 0x and X prefixes read hex. Out-of-range input clamps to the int32 limits and reports
// failure. Trailing junk also reports failure but keeps the digits read, as in "12abc" giving 12
// and "1.5" giving 1.
TEST(IntegerText, LenientReadingClampsAndReportsFailure) {
    struct {
        const char* Text;
        bool Ok;
        std::int32_t Expected;
    } Cases[] = {
        {"1,234", true, 1234},
        {"$1F", true, 31},
        {"0x1F", true, 31},
        {"X1f", true, 31},
        {"-$10", true, -16},
        {"  -12", true, -12},
        {"+7", true, 7},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"3000000000", false, 2147483647},
        {"-3000000000", false, -2147483647 - 1},
        {"99999999999999999999999", false, 2147483647},
        {"12abc", false, 12},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"1.5", false, 1},
    };
    for (const auto& C : Cases) {
        // Seeded with 99 so that each expectation, including 0 for empty input, shows the value is
        // written on every path.
        std::int32_t V = 99;
        EXPECT_EQ(StrToIntLenient(Neutral(), C.Text, V), C.Ok) << C.Text;
        EXPECT_EQ(V, C.Expected) << C.Text;
    }
}
