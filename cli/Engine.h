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
    bool Thousands = false;
    bool Lakh = false;
    bool Trim = false;
    bool LeadingZeroes = false;
    bool Brackets = false;
    std::optional<double> SciMin;
    std::optional<double> SciMax;
    bool Locale = false; // the user's regional settings instead of "." and ","
    bool Us = false;     // US English names

    // Any option that asks for the formatter's text instead of the shortest text.
    bool UsesFormatter() const {
        return Decimals || Thousands || Lakh || Trim || LeadingZeroes || Brackets || SciMin ||
               SciMax;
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
    // The text of a result: the shortest round-trip text, or the formatter's when asked for.
    std::string NumberText(double Value) const;

private:
    FormatOptions FOptions;
    TZarnFormatter FFormatter;
    TZarnUnitConversion FConverter;
    TZarnCalculator FCalculator;
    std::string FDecimalSep; // of the regional record chosen at start
};

} // namespace zarn::cli
