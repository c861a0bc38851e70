// The shortest number texts of the command line: plain digits for everyday magnitudes, the
// exponent form beyond them.
#include "Output.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

// Given a format and no precision, std::to_chars writes the shortest digits that read back as the
// same double. The 400-byte buffer covers the fixed forms of the values tested here.
std::string ToChars(double Value, std::chars_format Format) {
    char Buffer[400];
    const auto R = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, Format);
    return std::string(Buffer, R.ptr);
}

TEST(ShortestText, PlainDigitsMatchTheStandardFixedForm) {
    // The fixed seed 3 gives the same 200000 values on every run. Exponents from -5.5 to 17.5 fall
    // on both sides of the limits -5 and 17.
    std::mt19937_64 Random(3);
    std::uniform_real_distribution<double> Exponent(-5.5, 17.5);
    for (int I = 0; I < 200000; ++I) {
        double Value = std::pow(10.0, Exponent(Random)) * (I % 2 ? -1 : 1);
        // Rounding every seventh value gives whole numbers, whose plain text has to keep its
        // trailing zeroes.
        if (I % 7 == 0) Value = std::round(Value); // whole numbers, trailing zeroes
        if (Value == 0) continue;                  // -0 has its own case below
        const std::string Sci = ToChars(Value, std::chars_format::scientific);
        // The decimal exponent comes from the scientific text: 1.5e+16 gives 16, below 17, so the
        // fixed form is expected.
        const int Exp = std::stoi(Sci.substr(Sci.find('e') + 1));
        const std::string Expected =
            Exp >= -5 && Exp < 17 ? ToChars(Value, std::chars_format::fixed) : Sci;
        ASSERT_EQ(zarn::cli::ShortestText(Value), Expected) << Sci;
    }
}

// 1e-5 has exponent -5 and stays plain, while 9.99e-6 goes to exponent form with a two-digit
// exponent. 1e16 is plain and 1e17 is not. Minus zero is written "0" with no sign. The separator
// argument replaces the point and may be several bytes long, as U+066B is, and a whole number
// shows no separator at all.
TEST(ShortestText, EdgesAndSeparator) {
    using zarn::cli::ShortestText;
    EXPECT_EQ(ShortestText(0.0), "0");
    EXPECT_EQ(ShortestText(-0.0), "0");
    EXPECT_EQ(ShortestText(1.524), "1.524");
    EXPECT_EQ(ShortestText(1e-5), "0.00001");
    EXPECT_EQ(ShortestText(9.99e-6), "9.99e-06");
    EXPECT_EQ(ShortestText(1e16), "10000000000000000");
    EXPECT_EQ(ShortestText(1e17), "1e+17");
    EXPECT_EQ(ShortestText(-220462.2621848776), "-220462.2621848776");
    EXPECT_EQ(ShortestText(-0.5, ","), "-0,5");
    EXPECT_EQ(ShortestText(1234.5, "\u066B"), "1234\u066B5");
    EXPECT_EQ(ShortestText(5.0, ","), "5");
}

} // namespace
