#pragma once
// What the fuzz targets share: the entry point libFuzzer calls, a reader of the option bytes
// at the front of an input, and a check that stops the run with the input when a property
// does not hold. The same targets run under libFuzzer (make fuzz) and under the replay program
// of the test build, which feeds them the corpus and the past findings.
#include "platform/FormatRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace zarn::fuzz {

// A text with every byte outside printable ASCII written as \xNN, for failure messages.
inline std::string Quoted(std::string_view Text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string Out = "\"";
    for (const char C : Text) {
        const auto B = static_cast<unsigned char>(C);
        if (B >= 0x20 && B < 0x7F && B != '"' && B != '\\') {
            Out += C;
        } else {
            Out += "\\x";
            Out += Hex[B >> 4];
            Out += Hex[B & 0xF];
        }
    }
    return Out + "\"";
}

[[noreturn]] inline void Fail(const char* File, int Line, const char* Condition,
                              const std::string& Detail) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n%s\n", File, Line, Condition,
                 Detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// The option bytes at the front of an input; the text is what follows them. Bytes past the
// end read as 0, so every input is a valid one.
class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* Data, std::size_t Size)
        : FText(reinterpret_cast<const char*>(Data), Size) {}

    std::uint8_t Byte() {
        if (FText.empty()) return 0;
        const auto B = static_cast<std::uint8_t>(FText.front());
        FText.remove_prefix(1);
        return B;
    }
    // One of Count choices, 0 to Count - 1.
    std::size_t Choice(std::size_t Count) { return Count == 0 ? 0 : Byte() % Count; }
    bool Flag() { return (Byte() & 1) != 0; }
    bool Empty() const { return FText.empty(); }
    std::string Rest() const { return std::string(FText); }

private:
    std::string_view FText;
};

// Regional records the readers are fuzzed under: the neutral one, and others whose separators
// are a comma, a point, or a code point of two or three bytes.
inline TFormatSettings FuzzRecord(std::size_t Choice) {
    TFormatSettings R = NeutralFormatSettings();
    switch (Choice % 4) {
    case 1:
        R.DecimalSeparator = ",";
        R.ThousandSeparator = ".";
        break;
    case 2:
        R.DecimalSeparator = ",";
        R.ThousandSeparator = "\u00A0";
        R.CurrencyString = "\u20AC";
        break;
    case 3:
        R.DecimalSeparator = ".";
        R.ThousandSeparator = "\u2019"; // as the Swiss record of the C library has it
        R.CurrencyString = "CHF";
        break;
    default:
        break;
    }
    return R;
}
inline constexpr std::size_t FuzzRecordCount = 4;

} // namespace zarn::fuzz

// Stops the run, naming the property and the input, when Condition is false. Detail (a
// std::string) is built only then.
#define FUZZ_CHECK(Condition, Detail)                                                              \
    do {                                                                                           \
        if (!(Condition)) ::zarn::fuzz::Fail(__FILE__, __LINE__, #Condition, (Detail));            \
    } while (false)
