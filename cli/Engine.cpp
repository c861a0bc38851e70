/*
 * Builds one formatter, one conversion component and one calculator from the options, then reads
 * and writes values through them. The constructor first sets the process-wide regional record,
 * copies its decimal separator and tunes the formatter's float section. The converter is then
 * pointed at that formatter, so its mixed-unit and fraction texts follow the same settings.
 * ReadValue tries a fraction first and falls back to Evaluate, and NumberText picks the
 * formatter's text or the shortest round-trip text.
 */
#include "Engine.h"

#include "CliErrors.h"
#include "Output.h"
#include "formatting/FractionText.h"
#include "foundation/Errors.h"
#include "platform/FormatRecord.h"
#include "settings/CustomUnitsFile.h"

#include <ostream>

namespace zarn::cli {

namespace {

// Runs before the formatter is built, so that its regional copy is already the chosen record.
const FormatOptions& ChooseRegionalSettings(const FormatOptions& Options) {
    if (Options.Locale)
        SetSystemFormatSettings(LocaleFormatSettings(""));
    else
        SetSystemFormatSettings(NeutralFormatSettings());
    // Returning the options lets this run inside the initializer list: FOptions is declared before
    // FFormatter, so the record is set before the formatter is constructed.
    return Options;
}

} // namespace

Engine::Engine(const FormatOptions& Format, const CalcOptions& Calc)
    : FOptions(ChooseRegionalSettings(Format)),
      FDecimalSep(SystemFormatSettings().DecimalSeparator) {
    // Without --locale, the formatter's own copy is also set to the neutral record, so it agrees
    // with the system record.
    if (!FOptions.Locale)
        FFormatter.GetFormatSettings()->SetFormatSettings(NeutralFormatSettings());
    TZarnFloatSection& Float = *FFormatter.GetFloatSettings();
    if (FOptions.Decimals) Float.SetDecimalPlaces(*FOptions.Decimals);
    // This comes after the Decimals step, so the significant-figures count wins if both are set.
    // It reuses the decimal-places field under the significant-figures mode.
    if (FOptions.Significant) {
        Float.SetPrecisionMode(TZarnPrecisionMode::pmSignificantFigures);
        Float.SetDecimalPlaces(*FOptions.Significant);
    }
    // --lakh implies grouping: it turns the separators on, and the next call picks the lakh
    // pattern.
    Float.SetShowThousands(FOptions.Thousands || FOptions.Lakh);
    Float.SetLakhFormatting(FOptions.Lakh);
    Float.SetTrimTrailingZeroes(FOptions.Trim);
    Float.SetLeadingZeroes(FOptions.LeadingZeroes);
    Float.SetBracketsForNegative(FOptions.Brackets);
    // The range is switched on when either bound is given; a bound that is not given keeps the
    // formatter's value.
    if (FOptions.SciMin || FOptions.SciMax) {
        Float.SetSciRange(true);
        if (FOptions.SciMin) Float.SetSciMin(*FOptions.SciMin);
        if (FOptions.SciMax) Float.SetSciMax(*FOptions.SciMax);
    }
    // The converter writes through FFormatter, so its texts use the float settings above. A
    // Fraction of 0 keeps inches in decimals.
    FConverter.SetFormatter(&FFormatter);
    FConverter.SetLanguage(Language());
    FConverter.SetInchFraction(FOptions.Fraction);

    // Each flag is inverted, so the defaults are radians, operator precedence and prefix
    // functions.
    FCalculator.SetRadians(!Calc.Degrees);
    FCalculator.SetPrecedence(!Calc.NoPrecedence);
    FCalculator.SetPrefixFunctions(!Calc.PostfixFunctions);
    // With errors not ignored, Evaluate can read the calculator's message from GetLastError.
    FCalculator.SetIgnoreError(false);
}

void Engine::LoadCustomUnits(const std::string& File, std::ostream& Warnings) {
    const std::string Name = File.empty() ? CustomUnitsFileName(SettingsLocation(false)) : File;
    TZarnCustomUnitsFile Units(Name);
    // Load runs before the checks, which read Exists and ReadError from the same object. With an
    // empty File, a missing or unreadable default file raises nothing, and only entry problems are
    // printed.
    const std::vector<std::string> Problems = Units.Load(FConverter);
    // A file asked for must be there and readable; the default one may be absent.
    if (!File.empty() && !Units.Exists())
        throw IoError("cannot read the units file " + Name + ": it does not exist");
    if (!File.empty() && !Units.ReadError().empty())
        throw IoError("cannot read the units file " + Name + ": " + Units.ReadError());
    for (const std::string& Problem : Problems)
        Warnings << "kalvinor-cli: warning: " << Name << ": " << Problem << '\n';
}

double Engine::Evaluate(const std::string& Expression) {
    TZarnCalcEngine& Calc = FCalculator.GetCalcEngine();
    Extended Result = 0;
    try {
        // A plain number is read directly and skips the expression evaluator.
        if (Calc.ReadPlainNumber(Expression, Result)) return ToDouble(Result);
        Result = FCalculator.EvaluateStr(Expression);
    } catch (const std::exception& E) {
        throw Failure(E.what());
    }
    // An error the calculator records without throwing also becomes Failure.
    if (!Calc.GetLastError().empty()) throw Failure(Calc.GetLastError());
    try {
        // Guarded so that any exception from turning the extended result into a double also leaves
        // as Failure.
        return ToDouble(Result);
    } catch (const std::exception& E) {
        throw Failure(E.what());
    }
}

double Engine::ReadValue(const std::string& Text) {
    // Only a text with a slash can be a fraction; the rest need not copy the regional record.
    if (Text.find('/') == std::string::npos) return Evaluate(Text);
    double Value = 0;
    bool Whole = false;
    const TZarnFractionStatus Status =
        ReadFraction(FFormatter.GetFormatSettingsRecord(), Text, Value, &Whole);
    // When ReadsAsFraction rejects this status and the whole-number flag, the slash is left to the
    // calculator as division.
    if (!ReadsAsFraction(Status, Whole)) return Evaluate(Text);
    switch (Status) {
    case TZarnFractionStatus::fsValue:
        return Value;
    case TZarnFractionStatus::fsZeroDenominator:
    case TZarnFractionStatus::fsIncomplete:
        throw Failure(FractionErrorText(Status, Text));
    case TZarnFractionStatus::fsNoFraction:
        break;
    }
    return Evaluate(Text);
}

std::string Engine::UnitValueText(TZarnMeasurement Measurement, int Unit, double Value) {
    // The converter's own text covers units such as mixed units or inches as fractions; every
    // other unit gets NumberText.
    if (FConverter.WritesOwnText(Measurement, Unit))
        return FConverter.WriteValue(Measurement, Unit, Value);
    return NumberText(Value);
}

std::string Engine::NumberText(double Value) const {
    if (FOptions.UsesFormatter()) return FFormatter.DoubleToStr(Value);
    // The shortest text uses the separator chosen at start, so --locale changes it even without
    // formatting options.
    return ShortestText(Value, FDecimalSep);
}

} // namespace zarn::cli
