// Typed expressions: EvaluateStr on the calculator as the application and the command line
// set it up (a formatter under one of the fuzzed regional records, precedence, prefix
// functions, angle mode and error handling switched by the option byte), with the tokenizer
// and the short number reader on their own. Beyond "no crash": a result is finite, the only
// failure that reaches the caller is the float error the engine names, a text ReadPlainNumber
// takes gives exactly what EvaluateStr gives, and ReadShortDecimal agrees with the full
// lenient reader wherever it answers.
#include "FuzzSupport.h"

#include "calculator/CalcEvaluate.h"
#include "calculator/Calculator.h"
#include "formatting/Formatter.h"
#include "formatting/NumberText.h"

#include <array>
#include <cmath>
#include <string>

using namespace zarn;
using zarn::fuzz::Quoted;

namespace {

std::string Show(Extended Value) {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%.21Lg", static_cast<long double>(Value));
    return Buf;
}

// Equal, and -0 is not 0.
bool Same(Extended A, Extended B) {
    return A == B && std::signbit(A) == std::signbit(B);
}

struct TSetup {
    TZarnFormatter Formatter;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static TSetup Setup;
    fuzz::TFuzzInput In(Data, Size);
    const std::uint8_t Options = In.Byte();
    const std::uint8_t Places = In.Byte() % 19;
    const std::string Text = In.Rest();
    const std::string What = "options " + std::to_string(Options) + ", text " + Quoted(Text);

    // The regional record is the system's and the formatter's alike, as in the application
    // and the command line. A fresh calculator each time: memory and variables must not carry
    // over.
    const TFormatSettings FS = fuzz::FuzzRecord(Options >> 1);
    SetSystemFormatSettings(FS);
    TZarnCalculator Calculator;
    const bool UseFormatter = Options & 1;
    if (UseFormatter) {
        Setup.Formatter.GetFormatSettings()->SetFormatSettings(FS);
        Setup.Formatter.GetFloatSettings()->SetShowThousands(Options & 8);
        Calculator.SetFormatter(&Setup.Formatter);
    }
    Calculator.SetDecimalPlaces(Places);
    Calculator.SetPrecedence(!(Options & 16));
    Calculator.SetPrefixFunctions(!(Options & 32));
    Calculator.SetRadians(!(Options & 64));
    Calculator.SetIgnoreError(Options & 128);
    TZarnCalcEngine& Engine = Calculator.GetCalcEngine();

    Extended Result = 0;
    bool Evaluated = false;
    try {
        Result = Calculator.EvaluateStr(Text);
        Evaluated = true;
    } catch (const EZarnFloatError&) {
        // Percent and the memory words have no trap of their own (documented).
    }
    if (Evaluated) {
        FUZZ_CHECK(std::isfinite(Result), What + " gave " + Show(Result));
        FUZZ_CHECK(Same(Engine.GetAsFloat(), Result),
                   What + " gave " + Show(Result) + " but holds " + Show(Engine.GetAsFloat()));
        FUZZ_CHECK(!Engine.GetDisplayStr().empty(), What);
    }
    FUZZ_CHECK(std::isfinite(Engine.GetMemory()),
               What + " left memory " + Show(Engine.GetMemory()));

    // A plain number skips the keys: the same value as replaying them, on a cleared engine.
    Extended Plain = 0;
    if (Engine.ReadPlainNumber(Text, Plain)) {
        TZarnCalculator Fresh;
        if (UseFormatter) Fresh.SetFormatter(&Setup.Formatter);
        Fresh.SetDecimalPlaces(Places);
        Fresh.SetIgnoreError(Options & 128);
        Extended Replayed = 0;
        try {
            Replayed = Fresh.EvaluateStr(Text);
        } catch (const EZarnFloatError& E) {
            FUZZ_CHECK(false, What + ": plain number " + Show(Plain) + " but " + E.what());
        }
        FUZZ_CHECK(Same(Plain, Replayed) && Fresh.GetCalcEngine().GetLastError().empty(),
                   What + ": plain number " + Show(Plain) + ", replayed " + Show(Replayed) + " " +
                       Fresh.GetCalcEngine().GetLastError());
    }

    // The short reader answers exactly as the full one, or not at all.
    Extended Short = 0;
    if (ReadShortDecimal(Text, FS.DecimalSeparator, Short)) {
        Extended Full = 0;
        const TZarnReadStatus S = ReadFloatLenient(FS, Text, Full);
        FUZZ_CHECK(S == TZarnReadStatus::rsNumber && Same(Short, Full),
                   Quoted(Text) + ": short reader " + Show(Short) + ", full reader " + Show(Full));
    }

    const std::array<std::string, 10> Variables{"1", "-2.5", "1e300", "", "0",
                                                "x", "(",    "3",     "", ""};
    const TZarnTokens Tokens = Tokenize(Text, FS.DecimalSeparator, FS.ThousandSeparator, Variables);
    FUZZ_CHECK(!Tokens.Unrecognised || Tokens.Codes.empty(), What);
    return 0;
}
