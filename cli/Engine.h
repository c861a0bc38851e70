#pragma once
// The library objects one run of the command line works with: one formatter, one conversion
// component on it and one calculator, set up from the options.
#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace zarn::cli {

struct FormatOptions {
    std::optional<int> Decimals;
    std::optional<int> Significant; // significant figures instead of decimals
    bool Thousands = false;
    bool Lakh = false;
    bool Trim = false;
    bool LeadingZeroes = false;
    bool Brackets = false;
    std::optional<double> SciMin;
    std::optional<double> SciMax;
    bool Locale = false; // the user's regional settings instead of "." and ","
    bool Us = false;     // US English names
    int Fraction = 0;    // inches as fractions of 1/Fraction; 0 = decimals

    // Any option that asks for the formatter's text instead of the shortest text.
    bool UsesFormatter() const {
        return Decimals || Significant || Thousands || Lakh || Trim || LeadingZeroes || Brackets ||
               SciMin || SciMax;
    }
};

struct CalcOptions {
    bool Degrees = false;
    bool NoPrecedence = false;
    bool PostfixFunctions = false;
};

class Engine {
public:
    explicit Engine(const FormatOptions& Format, const CalcOptions& Calc = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    TZarnUnitConversion& Converter() { return FConverter; }
    TZarnFormatter& Formatter() { return FFormatter; }
    const FormatOptions& Options() const { return FOptions; }
    TZarnLanguage Language() const {
        return FOptions.Us ? TZarnLanguage::elEnglishUS : TZarnLanguage::elEnglishInt;
    }

    // Gives the converter the user's own units: those of File, or of the file beside the
    // settings file when File is empty (no such file: none). Entries that cannot be read are
    // told on Warnings and left out. A File given that cannot be read is an IoError.
    void LoadCustomUnits(const std::string& File, std::ostream& Warnings);

    // The value of an expression; throws Failure with the calculator's message.
    double Evaluate(const std::string& Expression);
    // The value of a plain unit's VALUE: a whole number and a fraction ("6 3/8"), else an
    // expression. A bad fraction ("6 3/0", "3/") throws Failure.
    double ReadValue(const std::string& Text);
    // The text of a result: the shortest round-trip text, or the formatter's when asked for.
    std::string NumberText(double Value) const;
    // The text of a value in a unit: a mixed unit's text, inches as a fraction when asked for,
    // else NumberText.
    std::string UnitValueText(TZarnMeasurement Measurement, int Unit, double Value);

private:
    FormatOptions FOptions;
    TZarnFormatter FFormatter;
    TZarnUnitConversion FConverter;
    TZarnCalculator FCalculator;
    std::string FDecimalSep; // of the regional record chosen at start
};

} // namespace zarn::cli
