/*
 * Turns values into builders' fractions with a power-of-two denominator, and reads such fractions
 * back from text. NearestFraction gets its step count from FractionSteps, which rounds by printing
 * the scaled value with FloatToFixedStr, so ties go the way the decimal text goes. It then splits
 * that count into a whole part and a reduced fraction, which FractionText prints. ReadFraction
 * drops group separators, parses "[sign] [whole] n/d" and returns a status. ReadsAsFraction uses
 * that status to choose how the text is read, and FractionErrorText uses it to build a message.
 */
#include "formatting/FractionText.h"

#include "formatting/NumberText.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <system_error>

namespace zarn {

namespace {

// Steps of a double are whole numbers up to 2^53; below 1e15 every step is exact.
constexpr double StepLimit = 1e15;

// Only space and tab count here, so these are what split the whole number of "6 3/8" from its
// numerator.
bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

std::string_view Trimmed(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

bool AllDigits(std::string_view S) {
    if (S.empty()) return false;
    for (const char C : S)
        if (C < '0' || C > '9') return false;
    return true;
}

// False unless from_chars consumes all of S and gives a finite value, so a digit run too long for
// a double fails here.
bool ReadDigits(std::string_view S, double& Value) {
    const auto [End, Ec] = std::from_chars(S.data(), S.data() + S.size(), Value);
    return Ec == std::errc() && End == S.data() + S.size() && std::isfinite(Value);
}

} // namespace

bool IsFractionDenominator(int Denominator) {
    // A power of two has one bit set, so D & (D - 1) is zero: 16 & 15 is 0, while 12 & 11 is 8.
    return Denominator >= 2 && Denominator <= 64 && (Denominator & (Denominator - 1)) == 0;
}

double FractionSteps(double Value, int Denominator) {
    if (!IsFractionDenominator(Denominator))
        throw std::invalid_argument("a fraction's denominator is 2, 4, 8, 16, 32 or 64");
    if (!std::isfinite(Value)) return -1;
    const double Scaled = std::fabs(Value) * Denominator; // exact: a power of two
    if (!(Scaled < StepLimit)) return -1;
    // The steps rounded as the decimal text rounds: 6.0624999999999999 inches (6.0625 as
    // written) at 8 is 48.5 steps and rounds up, like "6.0625" to 3 decimals.
    double Steps = 0;
    // The value is printed with no decimals and read back, so Steps is a whole number, and it is
    // never negative because Scaled is a magnitude.
    const std::string Digits = FloatToFixedStr(NeutralFormatSettings(), Scaled, 0);
    if (!ReadDigits(Digits, Steps)) return -1;
    return Steps;
}

TZarnFraction NearestFraction(double Value, int Denominator) {
    const double Steps = FractionSteps(Value, Denominator);
    if (Steps < 0) throw std::out_of_range("no fraction for a value beyond 1e15 steps");
    TZarnFraction F;
    F.Denominator = Denominator;
    // A value that rounds to zero gets neither a sign nor a fraction: 0.001 at 64 is 0.064 steps,
    // which rounds to 0, giving Whole 0 and 0/1.
    if (Steps == 0) {
        F.Denominator = 1;
        return F;
    }
    F.Negative = Value < 0;
    F.Whole = std::floor(Steps / Denominator);
    // 6.5 at 16 is 104 steps: Whole is floor(104 / 16) = 6, and Numerator is 104 - 96 = 8.
    F.Numerator = static_cast<int>(Steps - F.Whole * Denominator);
    // gcd(0, D) is D, so a whole value ends with Numerator 0 and Denominator 1.
    const int Common = std::gcd(F.Numerator, Denominator);
    F.Numerator /= Common;
    F.Denominator /= Common;
    return F;
}

std::string FractionText(const TFormatSettings& FS, const TZarnFraction& Fraction, bool Grouped,
                         bool Lakh) {
    std::string Text = Fraction.Negative ? "-" : "";
    // With no fraction the whole part still prints, so zero reads "0" instead of an empty text.
    const bool ShowWhole = Fraction.Whole != 0 || Fraction.Numerator == 0;
    if (ShowWhole)
        Text += Grouped ? FloatToGroupedStr(FS, Fraction.Whole, 0, false, Lakh)
                        : FloatToFixedStr(FS, Fraction.Whole, 0);
    if (Fraction.Numerator != 0) {
        if (ShowWhole) Text += ' ';
        Text += std::to_string(Fraction.Numerator) + "/" + std::to_string(Fraction.Denominator);
    }
    return Text;
}

TZarnFractionStatus ReadFraction(const TFormatSettings& FS, std::string_view Text, double& Value,
                                 bool* Whole) {
    using enum TZarnFractionStatus;
    if (Whole) *Whole = false;
    std::string Own;
    const std::string& Sep = FS.ThousandSeparator;
    // A blank separator stays in the text because it divides the whole number from the numerator;
    // with a comma, "1,234 1/2" becomes "1234 1/2".
    if (!Sep.empty() && !(Sep.size() == 1 && IsBlank(Sep[0])) &&
        Text.find(Sep) != std::string_view::npos) {
        for (std::size_t I = 0; I < Text.size();) {
            if (Text.substr(I).starts_with(Sep)) {
                I += Sep.size();
            } else {
                Own += Text[I++];
            }
        }
        Text = Own;
    }
    std::string_view S = Trimmed(Text);
    const std::size_t Line = S.find('/');
    if (Line == std::string_view::npos || S.find('/', Line + 1) != std::string_view::npos)
        return fsNoFraction;
    bool Negative = false;
    if (!S.empty() && (S.front() == '-' || S.front() == '+')) {
        Negative = S.front() == '-';
        S.remove_prefix(1);
    }
    const std::string_view Above = Trimmed(S.substr(0, S.find('/')));
    const std::string_view Below = Trimmed(S.substr(S.find('/') + 1));
    // Above the line: "N" or "W N"; anything else is an expression.
    std::string_view WholeText, NumeratorText = Above;
    // Only the first blank splits: "6 3/8" gives whole "6" and numerator "3", while "6 3 4/8"
    // leaves "3 4", which AllDigits refuses.
    if (const std::size_t Blank = Above.find_first_of(" \t"); Blank != std::string_view::npos) {
        WholeText = Above.substr(0, Blank);
        NumeratorText = Trimmed(Above.substr(Blank));
        if (!AllDigits(WholeText)) return fsNoFraction;
    }
    // Set before the digit checks, so an incomplete "6 3/" still reports its whole number.
    if (Whole) *Whole = !WholeText.empty();
    if ((!NumeratorText.empty() && !AllDigits(NumeratorText)) ||
        (!Below.empty() && !AllDigits(Below)))
        return fsNoFraction;
    // This check comes after the digit checks, so "/8" is incomplete but "x/" is no fraction.
    if (NumeratorText.empty() || Below.empty()) return fsIncomplete;
    double WholePart = 0, Numerator = 0, Denominator = 0;
    if ((!WholeText.empty() && !ReadDigits(WholeText, WholePart)) ||
        !ReadDigits(NumeratorText, Numerator) || !ReadDigits(Below, Denominator))
        return fsNoFraction; // too many digits for a double: the evaluator tells
    // Tested after the reads, so "3/0" and "6 3/0" count as a zero denominator and not as
    // incomplete.
    if (Denominator == 0) return fsZeroDenominator;
    // Summed in Extended and narrowed once; the sign applies to the whole sum, so "-6 3/8" gives
    // -6.375.
    const double Result =
        static_cast<double>(static_cast<Extended>(WholePart) +
                            static_cast<Extended>(Numerator) / static_cast<Extended>(Denominator));
    if (!std::isfinite(Result)) return fsNoFraction;
    Value = Negative ? -Result : Result;
    return fsValue;
}

bool ReadsAsFraction(TZarnFractionStatus Status, bool Whole) {
    // True for incomplete text, and for any text with a whole number before a fraction that was
    // recognised, "6 3/0" included.
    return Status == TZarnFractionStatus::fsIncomplete ||
           (Whole && Status != TZarnFractionStatus::fsNoFraction);
}

std::string FractionProblem(TZarnFractionStatus Status) {
    switch (Status) {
    case TZarnFractionStatus::fsZeroDenominator:
        return "0 below the fraction line";
    case TZarnFractionStatus::fsIncomplete:
        return "incomplete fraction";
    case TZarnFractionStatus::fsNoFraction:
    case TZarnFractionStatus::fsValue:
        break;
    }
    return {};
}

std::string FractionErrorText(TZarnFractionStatus Status, std::string_view Text) {
    const std::string Problem = FractionProblem(Status);
    // Only a zero denominator or an incomplete fraction produces a message.
    if (Problem.empty()) return {};
    return "cannot read '" + std::string(Trimmed(Text)) + "': " + Problem;
}

} // namespace zarn
