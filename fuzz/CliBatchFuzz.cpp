// The command line's batches: "convert --batch" (MEASUREMENT<TAB>VALUE<TAB>FROM<TAB>TO lines)
// and "eval" of one expression per line, read through the line reader from a file descriptor
// as from standard input, with the options of the option bytes (JSON, --line, --abbrev, US
// names, decimals, grouping, -m, --scale, a short line limit). Beyond "no crash": exactly one
// output line per input line, none empty; a line is an error line exactly when the exit code
// says that something failed; with --json every other line is one object; and only the
// errors of a line (usage, failure) come out, never an I/O error.
#include "FuzzSupport.h"

#include "CliErrors.h"
#include "Commands.h"
#include "Convert.h"
#include "Engine.h"
#include "Io.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace zarn;
using namespace zarn::cli;
using zarn::fuzz::Quoted;

namespace {

// An in-memory file standing in for standard input, rewritten for each input.
int InputFile() {
    static const int Fd = [] {
        const int F = ::memfd_create("kalvinor-fuzz-batch", 0);
        if (F < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return F;
    }();
    return Fd;
}

void Feed(const std::string& Text) {
    const int Fd = InputFile();
    if (::ftruncate(Fd, 0) != 0 ||
        ::pwrite(Fd, Text.data(), Text.size(), 0) != static_cast<ssize_t>(Text.size()) ||
        ::lseek(Fd, 0, SEEK_SET) != 0) {
        std::perror("input file");
        std::abort();
    }
}

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Out;
    std::size_t From = 0;
    while (From < Text.size()) {
        std::size_t End = Text.find('\n', From);
        if (End == std::string::npos) End = Text.size();
        Out.push_back(Text.substr(From, End - From));
        From = End + 1;
    }
    return Out;
}

const char* const Measurements[] = {"", "distance", "time", "3", "mass", "temperature"};
const std::pair<double, double> Scales[] = {{1, 1}, {1, 2}, {100, 1}, {1e-300, 1e300}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    fuzz::TFuzzInput In(Data, Size);
    const std::uint8_t Options = In.Byte();
    const std::uint8_t Look = In.Byte();
    const std::uint8_t Limits = In.Byte();
    const std::string Input = In.Rest();

    FormatOptions Format;
    Format.Us = Options & 1;
    if (Look & 1) Format.Decimals = (Look >> 1) % 16;
    Format.Thousands = Look & 32;
    Format.Lakh = Look & 64;
    Format.Trim = Look & 128;
    CalcOptions Calc;
    Calc.Degrees = Options & 2;
    Calc.NoPrecedence = Options & 4;
    Engine TheEngine(Format, Calc);

    // A short limit as well as the real one, so that long lines are met.
    const std::size_t Limit = (Limits & 1) ? 16 + Limits : MaxLineBytes;
    Feed(Input);
    LineReader Reader(InputFile(), Limit);
    std::ostringstream Out;
    std::ostringstream Notes;
    const bool Eval = Options & 8;
    ConvertOptions Convert;
    Convert.Json = Options & 16;
    Convert.Line = !Convert.Json && (Options & 32);
    Convert.Abbrev = Options & 64;
    Convert.Measurement = Measurements[(Limits >> 1) % std::size(Measurements)];
    if (Options & 128) Convert.Scale = Scales[(Limits >> 4) % std::size(Scales)];
    const std::string What = "options " + std::to_string(Options) + "/" + std::to_string(Look) +
                             "/" + std::to_string(Limits) + ", input " + Quoted(Input);

    int Exit = -1;
    try {
        if (Eval) {
            Exit = EvalBatch(TheEngine, Reader, Out);
        } else {
            Conversion Batch(TheEngine, Convert, Notes);
            Exit = Batch.RunBatch(Reader, Out);
        }
    } catch (const std::exception& E) {
        FUZZ_CHECK(false, What + ": " + E.what());
    }
    const std::string Output = Out.str();
    const std::string Told = What + ", output " + Quoted(Output) + ", exit " + std::to_string(Exit);
    FUZZ_CHECK(Exit == ExitOk || Exit == ExitFailure || Exit == ExitUsage, Told);
    FUZZ_CHECK(Output.empty() || Output.back() == '\n', Told);
    const std::vector<std::string> Got = Lines(Output);
    FUZZ_CHECK(Got.size() == Lines(Input).size(), Told);
    bool AnyError = false;
    for (const std::string& Line : Got) {
        FUZZ_CHECK(!Line.empty(), Told);
        const bool Error = Line.starts_with("error: ");
        AnyError = AnyError || Error;
        if (!Error && Convert.Json && !Eval)
            FUZZ_CHECK(Line.front() == '{' && Line.back() == '}', Told);
    }
    FUZZ_CHECK(AnyError == (Exit != ExitOk), Told);
    return 0;
}
