// kalvinor-cli: conversions, unit lists, unit search and expressions from the command line.
#include "CliErrors.h"
#include "Commands.h"
#include "Convert.h"
#include "Engine.h"
#include "Io.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>

#include <unistd.h>

using namespace zarn::cli;

namespace {

// CLI11 writes into these fields while parsing, and the text fields are checked and converted only
// after parsing succeeds.
struct Arguments {
    FormatOptions Format;
    CalcOptions Calc;
    ConvertOptions Convert;
    // These are raw texts: ReadNumberOption reads the scientific bounds and ParseScale reads the
    // scale.
    std::string SciMin, SciMax, Scale;
    std::vector<std::string> ConvertValues; // VALUE FROM TO, or VALUE FROM with --all
    std::string Expression;
    std::string ListMeasurement;
    std::string SearchText;
    bool Batch = false;
    bool Json = false;
    std::string UnitsFile; // empty: the file beside the settings file
};

// convert and eval both call this, so their options fill the same fields. -d and --sig exclude
// each other, so only one precision mode can be given.
void AddFormatOptions(CLI::App& Command, Arguments& A) {
    CLI::Option* Decimals =
        Command
            .add_option("-d,--decimals", A.Format.Decimals, "Decimal places of the result (0-15)")
            ->check(CLI::Range(0, 15));
    Command
        .add_option("--sig", A.Format.Significant,
                    "Significant figures of the result (1-15) instead of decimal places")
        ->check(CLI::Range(1, 15))
        ->excludes(Decimals);
    Command.add_flag("--thousands", A.Format.Thousands, "Group thousands");
    Command.add_flag("--lakh", A.Format.Lakh, "Group in lakhs and crores");
    Command.add_flag("--trim", A.Format.Trim, "Trim trailing zeroes");
    Command.add_flag("--leading-zeroes", A.Format.LeadingZeroes,
                     "Pad the later parts of mixed units with zeroes");
    Command.add_flag("--brackets", A.Format.Brackets, "Negative values in brackets");
    // The bound is taken as text; ReadNumberOption checks it after parsing and gives its own
    // message.
    Command.add_option("--sci-min", A.SciMin, "Scientific form below this magnitude");
    Command.add_option("--sci-max", A.SciMax, "Scientific form above this magnitude");
    Command.add_flag("--locale", A.Format.Locale, "Use the regional number settings");
    Command.add_flag("--json", A.Json, "Print a JSON object");
}

// Leading blanks are skipped, so an argument given a blank by ReversedArguments reads normally.
// The rest must be one finite number up to its last byte. " -.5" gives -0.5, while "2x", "1e999"
// (out of range), "inf" and trailing blanks are refused.
double ReadNumberOption(const std::string& Name, const std::string& Text) {
    const auto First = Text.find_first_not_of(' ');
    const std::string_view View =
        First == std::string::npos ? std::string_view() : std::string_view(Text).substr(First);
    double Value = 0;
    const auto Result = std::from_chars(View.data(), View.data() + View.size(), Value);
    if (View.empty() || Result.ec != std::errc() || Result.ptr != View.data() + View.size() ||
        !std::isfinite(Value))
        throw UsageError(Name + " needs a number, not '" + Text + "'");
    return Value;
}

// CLI11 takes "-5" as a value but "-.5" and "-(1+2)" as short options, and it mishandles "--"
// after an option of a subcommand: a leading blank makes such arguments values instead.
std::vector<std::string> ReversedArguments(int argc, char** argv) {
    std::vector<std::string> Args;
    bool ValuesOnly = false;
    for (int I = 1; I < argc; ++I) {
        std::string Arg = argv[I];
        // The first "--" is dropped, and from then on every argument starting with '-' is treated
        // as a value.
        if (!ValuesOnly && Arg == "--") {
            ValuesOnly = true;
            continue;
        }
        // For example, "-.5" becomes " -.5", while "-5" and a lone "-" stay unchanged.
        if (Arg.size() > 1 && Arg[0] == '-' && (ValuesOnly || Arg[1] == '.' || Arg[1] == '('))
            Arg.insert(0, " ");
        Args.push_back(std::move(Arg));
    }
    // CLI11's parse, when given a vector, takes the arguments in reverse order.
    std::reverse(Args.begin(), Args.end());
    return Args;
}

std::string LeftTrimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(' ');
    // Only spaces are trimmed, which undoes the blank added by ReversedArguments.
    return First == std::string::npos ? std::string() : Text.substr(First);
}

// Writes what is left of the output and tells whether all of it arrived; the exit code.
int Finish(std::ostream& Out, int Exit) {
    // Run has already printed its IoError, so this avoids a second message.
    if (Exit == ExitIo) return Exit; // already told
    // The flush writes out the FileOutput buffer, and a failed write leaves badbit set for
    // CheckOutput.
    Out.flush();
    try {
        CheckOutput(Out);
    } catch (const IoError& E) {
        std::cerr << "kalvinor-cli: " << E.what() << '\n';
        return ExitIo;
    }
    return Exit;
}

// The steps run in order: parse, convert the option texts, then run the one subcommand. Each
// exception type is mapped to its own exit code.
int Run(int argc, char** argv, std::ostream& Out) {
    Arguments A;
    CLI::App App{"Kalvinor Pro from the command line: conversions, unit lists and expressions",
                 "kalvinor-cli"};
    // Exactly one subcommand must be given.
    App.require_subcommand(1);
    // Before or after the command: the subcommands hand options they do not know to the app.
    App.fallthrough();
    // Because of fallthrough, this option can be given before or after the subcommand.
    App.add_option("--units-file", A.UnitsFile,
                   "Custom units from FILE instead of the file beside the settings file")
        ->type_name("FILE");

    CLI::App& Convert = *App.add_subcommand("convert", "Convert VALUE from one unit to another");
    // From 0 to 3 values are accepted here. The count each mode needs (none, two with --all, three
    // otherwise) is checked after parsing.
    Convert
        .add_option("VALUE FROM TO", A.ConvertValues,
                    "Value (an expression, or mixed-unit text) and the two units (no TO with "
                    "--all)")
        ->expected(0, 3);
    Convert.add_flag("--all", A.Convert.All,
                     "Convert into every unit of the measurement: NAME<TAB>ABBREV<TAB>VALUE lines");
    Convert.add_option("-m,--measurement", A.Convert.Measurement,
                       "Measurement: code 0-39, name, or a word naming one");
    Convert.add_flag("--batch", A.Batch,
                     "Read MEASUREMENT<TAB>VALUE<TAB>FROM<TAB>TO lines from stdin");
    Convert.add_flag("--line", A.Convert.Line, "Print the log line: value, unit = result, unit");
    Convert.add_flag("--abbrev", A.Convert.Abbrev, "Abbreviations in the log line");
    Convert.add_flag("--us", A.Format.Us, "US English unit names");
    Convert.add_option("--scale", A.Scale, "Multiply the value by B/A before converting (A:B)");
    Convert
        .add_option("--fraction", A.Format.Fraction,
                    "Inches (Feet / Inches, Inches) as fractions of 1/N: 2, 4, 8, 16, 32 or 64")
        ->check(CLI::IsMember({2, 4, 8, 16, 32, 64}));
    Convert.add_flag("--csv", A.Convert.Csv,
                     "With --batch: CSV records of the inputs, the result and the error");
    AddFormatOptions(Convert, A);

    CLI::App& List = *App.add_subcommand("list", "List the measurements, or a measurement's units");
    List.add_option("MEASUREMENT", A.ListMeasurement, "Measurement whose units to list");
    List.add_flag("--us", A.Format.Us, "US English names");
    List.add_flag("--json", A.Json, "Print a JSON array");

    CLI::App& Search = *App.add_subcommand(
        "search", "Find units across all measurements: MEASUREMENT<TAB>INDEX<TAB>NAME<TAB>ABBREV");
    Search.add_option("TEXT", A.SearchText,
                      "A name (International or US), an abbreviation, or words of them");
    Search.add_flag("--us", A.Format.Us, "US English names");
    Search.add_flag("--json", A.Json, "Print a JSON array");

    CLI::App& Eval = *App.add_subcommand("eval", "Evaluate an expression");
    Eval.add_option("EXPRESSION", A.Expression, "The expression");
    Eval.add_flag("--batch", A.Batch, "Read one expression per line from stdin");
    Eval.add_flag("--degrees", A.Calc.Degrees, "Angles in degrees (radians by default)");
    Eval.add_flag("--no-precedence", A.Calc.NoPrecedence, "Evaluate strictly left to right");
    Eval.add_flag("--postfix-functions", A.Calc.PostfixFunctions,
                  "Functions follow their argument");
    AddFormatOptions(Eval, A);

    try {
        App.parse(ReversedArguments(argc, argv));
    } catch (const CLI::ParseError& E) {
        // An exit code of 0 means a request such as --help, which App.exit prints to Out rather
        // than treating as a usage error.
        if (E.get_exit_code() == 0) return App.exit(E, Out, std::cerr);
        std::cerr << "kalvinor-cli: " << E.what() << '\n';
        return ExitUsage;
    }

    try {
        if (!A.SciMin.empty()) A.Format.SciMin = ReadNumberOption("--sci-min", A.SciMin);
        if (!A.SciMax.empty()) A.Format.SciMax = ReadNumberOption("--sci-max", A.SciMax);
        // A subcommand is true when it was given. Since exactly one was required, convert is what
        // remains after list, search and eval.
        if (List) {
            Engine TheEngine(A.Format);
            // Custom units are loaded before listing, so they appear in the list, and their
            // warnings go to stderr.
            TheEngine.LoadCustomUnits(A.UnitsFile, std::cerr);
            zarn::cli::List(TheEngine, LeftTrimmed(A.ListMeasurement), A.Json, Out);
            return ExitOk;
        }
        if (Search) {
            // count tells whether TEXT was given at all, so an empty argument still passes.
            if (Search.count("TEXT") == 0) throw UsageError("search needs a TEXT");
            Engine TheEngine(A.Format);
            TheEngine.LoadCustomUnits(A.UnitsFile, std::cerr);
            return zarn::cli::Search(TheEngine, LeftTrimmed(A.SearchText), A.Json, Out, std::cerr);
        }
        if (Eval) {
            // Only eval gets the Calc options, and it loads no custom units.
            Engine TheEngine(A.Format, A.Calc);
            if (A.Batch) {
                // In batch mode an EXPRESSION argument is refused, since the expressions come from
                // stdin.
                if (!A.Expression.empty())
                    throw UsageError("eval --batch reads its expressions from stdin");
                LineReader In(STDIN_FILENO);
                return EvalBatch(TheEngine, In, Out);
            }
            if (Eval.count("EXPRESSION") == 0) throw UsageError("eval needs an EXPRESSION");
            Out << EvalLine(TheEngine, LeftTrimmed(A.Expression), A.Json) << '\n';
            return ExitOk;
        }
        // The combinations of flags are checked before the scale is read or the values are
        // counted.
        if (A.Convert.Line && A.Json) throw UsageError("--line and --json exclude each other");
        if (A.Convert.Csv && !A.Batch) throw UsageError("--csv is for convert --batch");
        if (A.Convert.Csv && (A.Convert.Line || A.Json))
            throw UsageError("--csv excludes --line and --json");
        if (!A.Scale.empty()) A.Convert.Scale = ParseScale(A.Scale);
        A.Convert.Json = A.Json;
        if (A.Batch && !A.ConvertValues.empty())
            throw UsageError("convert --batch reads its lines from stdin; give no VALUE FROM TO");
        if (A.Convert.All) {
            if (A.Batch) throw UsageError("--all and --batch exclude each other");
            if (A.Convert.Line) throw UsageError("--all and --line exclude each other");
            // --all needs exactly VALUE FROM, and a single conversion needs exactly VALUE FROM TO.
            if (A.ConvertValues.size() != 2) throw UsageError("convert --all needs VALUE FROM");
        } else if (!A.Batch && A.ConvertValues.size() != 3) {
            throw UsageError("convert needs VALUE FROM TO");
        }
        Engine TheEngine(A.Format);
        TheEngine.LoadCustomUnits(A.UnitsFile, std::cerr);
        Conversion Converter(TheEngine, A.Convert, std::cerr);
        if (A.Convert.All) {
            // RunAll sets Failed, and its text is printed even when some units failed; the exit
            // code reports the failure.
            bool Failed = false;
            Out << Converter.RunAll(LeftTrimmed(A.ConvertValues[0]), A.ConvertValues[1], Failed);
            return Failed ? ExitFailure : ExitOk;
        }
        if (A.Batch) {
            LineReader In(STDIN_FILENO);
            return Converter.RunBatch(In, Out);
        }
        Out << Converter.Run("", LeftTrimmed(A.ConvertValues[0]), A.ConvertValues[1],
                             A.ConvertValues[2])
            << '\n';
        return ExitOk;
    } catch (const IoError& E) {
        std::cerr << "kalvinor-cli: " << E.what() << '\n';
        return ExitIo;
    } catch (const UsageError& E) {
        std::cerr << "kalvinor-cli: " << E.what() << '\n';
        return ExitUsage;
    } catch (const Failure& E) {
        std::cerr << "kalvinor-cli: " << E.what() << '\n';
        return ExitFailure;
    } catch (const std::exception& E) {
        std::cerr << "kalvinor-cli: " << E.what() << '\n';
        return ExitFailure;
    }
}

} // namespace

int main(int argc, char** argv) {
    // C++ streams are untied from C stdio; results go through StdOut, not std::cout.
    std::ios::sync_with_stdio(false);
    // All output goes through one buffer whose failed writes are seen: a result that cannot
    // be written is a failure, not a success. (A closed pipe ends the program by SIGPIPE, as
    // usual, unless that signal is ignored; then it is such a failure too.)
    FileOutput StdOut(STDOUT_FILENO);
    std::ostream Out(&StdOut);
    // Finish flushes and checks Out while StdOut still lives, so its destructor later finds
    // nothing left to write.
    return Finish(Out, Run(argc, argv, Out));
}
