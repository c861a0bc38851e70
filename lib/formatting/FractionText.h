#pragma once
// Numbers written as fractions of whole numbers, as builders write inches: "6 3/8", "15/16".
#include "platform/FormatRecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zarn {

// The denominators a value may be rounded to: 2, 4, 8, 16, 32 and 64.
bool IsFractionDenominator(int Denominator);

// A value as a whole number and a reduced fraction of the denominator it was rounded to.
struct TZarnFraction {
    bool Negative = false; // never for a value that rounds to zero
    double Whole = 0;
    int Numerator = 0; // 0 when the value is whole
    int Denominator = 1;

    bool operator==(const TZarnFraction&) const = default;
};

// Value rounded to the nearest 1/Denominator as decimal digits are rounded (at 15 significant
// digits, ties away from zero), reduced: 6.9375 at 16 is 6 15/16, 6.5 at 16 is 6 1/2.
// std::invalid_argument for a denominator that IsFractionDenominator refuses, std::out_of_range
// for a value FractionSteps cannot count.
TZarnFraction NearestFraction(double Value, int Denominator);
// The number of 1/Denominator steps in Value so rounded (6.5 at 16 is 104), or -1 for a value
// whose steps would not be whole numbers of a double (beyond 1e15) or not finite.
double FractionSteps(double Value, int Denominator);

// "6 15/16", "15/16", "6", "-6 1/2"; the whole part grouped with the record's separator when
// asked for.
std::string FractionText(const TFormatSettings& FS, const TZarnFraction& Fraction,
                         bool Grouped = false, bool Lakh = false);

enum class TZarnFractionStatus : std::uint8_t {
    fsNoFraction,      // not a fraction of whole numbers: to be read another way
    fsValue,           // Value holds it
    fsZeroDenominator, // "3/0"
    fsIncomplete,      // "3/", "/8", "6 3/"
};

// Reads "[sign] [whole] numerator/denominator" made of digits, blanks between the whole number
// and the fraction: "6 3/8", "-6 3/8", "3/8". The record's group separators are dropped
// (unless that is a blank, which separates the whole number). Text with anything else in it
// ("6+3/8", "(6+3)/8", "6.5/2", "3/8/2") is fsNoFraction. Value is set only for fsValue;
// Whole, when given, tells whether a whole number stands before the fraction.
TZarnFractionStatus ReadFraction(const TFormatSettings& FS, std::string_view Text, double& Value,
                                 bool* Whole = nullptr);
// Whether a value field that also takes expressions reads Text as a fraction (the status of
// ReadFraction) rather than by the evaluator: a whole number and a fraction ("6 3/8", which
// the evaluator would read as 63/8) and an incomplete fraction ("3/", which it would read as
// 3). "3/8" and "3/0" are left to the evaluator, which gives 0.375 and its division by zero.
bool ReadsAsFraction(TZarnFractionStatus Status, bool Whole);
// Why a fraction cannot be read: "0 below the fraction line", "incomplete fraction"; empty for
// the other states.
std::string FractionProblem(TZarnFractionStatus Status);
// "cannot read '3/0': 0 below the fraction line"; empty unless the status is a problem.
std::string FractionErrorText(TZarnFractionStatus Status, std::string_view Text);

} // namespace zarn
