// The keyed calculator: each input byte is one key of the calculator window, pressed on
// TZarnCalcEngine as the window presses it (a few keys also take a value from the bytes that
// follow). Beyond "no crash": after every key the engine's value, memory and variables are
// finite, its stacks are not below empty, and the only failure that reaches the caller is the
// float error of the keys without a trap of their own (percent, memory add and subtract), which
// the window shows. (The display may be blank: it shows an empty entry as it stands.)
#include "FuzzSupport.h"

#include "calculator/CalcEngine.h"
#include "formatting/FloatFormatter.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace zarn;

namespace {

using TEngine = TZarnCalcEngine;
using TKey = void (TEngine::*)();

// The keys without an argument, in no particular order; the byte picks one of them or one of
// the keys handled by name below.
constexpr TKey PlainKeys[] = {
    &TEngine::InputDecimalSeparator,
    &TEngine::InputThousandsSeparator,
    &TEngine::InputBackspace,
    &TEngine::DoExp,
    &TEngine::DoChangeSign,
    &TEngine::InputPi,
    &TEngine::InputNaturalConstant,
    &TEngine::InputLeftBracket,
    &TEngine::InputRightBracket,
    &TEngine::DoAdd,
    &TEngine::DoSubtract,
    &TEngine::DoMultiply,
    &TEngine::DoDivide,
    &TEngine::DoPower,
    &TEngine::DoRemainder,
    &TEngine::DoModulus,
    &TEngine::DoDiv,
    &TEngine::DoIntDiv,
    &TEngine::DoPercent,
    &TEngine::DoResult,
    &TEngine::DoEquals,
    &TEngine::AllClear,
    &TEngine::ClearDisplay,
    &TEngine::DoSin,
    &TEngine::DoCos,
    &TEngine::DoTan,
    &TEngine::DoLog,
    &TEngine::DoLN,
    &TEngine::DoLg2,
    &TEngine::DoSqRoot,
    &TEngine::DoAbs,
    &TEngine::DoFloor,
    &TEngine::DoCeiling,
    &TEngine::DoSign,
    &TEngine::DoGamma,
    &TEngine::DoLnGamma,
    &TEngine::DoSquare,
    &TEngine::DoInvert,
    &TEngine::DoInv,
    &TEngine::DoHyp,
    &TEngine::MemoryClear,
    &TEngine::MemoryAdd,
    &TEngine::MemorySubtract,
    &TEngine::MemoryRecall,
    &TEngine::ToggleAngleMode,
};
constexpr std::size_t PlainKeyCount = std::size(PlainKeys);

// Keys past the plain ones: a digit (ten of them, the most common key), a value, a text.
enum : std::size_t {
    kDigit = PlainKeyCount,
    kValue = kDigit + 10,
    kString,
    kVariable,
    kPrecedence,
    kKeyCount
};

std::string Show(Extended Value) {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%.21Lg", static_cast<long double>(Value));
    return Buf;
}

// Eight bytes as a double: any bit pattern, infinities and NaN included.
double DoubleFrom(fuzz::TFuzzInput& In) {
    std::uint64_t Bits = 0;
    for (int I = 0; I < 8; ++I)
        Bits = (Bits << 8) | In.Byte();
    double Value = 0;
    std::memcpy(&Value, &Bits, sizeof Value);
    return Value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    fuzz::TFuzzInput In(Data, Size);
    const std::uint8_t Options = In.Byte();
    const TFormatSettings FS = fuzz::FuzzRecord(Options);
    SetSystemFormatSettings(FS);
    TZarnFloatFormatter Formatter;
    Formatter.SetCustomSettings(FS);
    Formatter.SetShowThousands(Options & 4);
    Formatter.SetSciRange(Options & 8);
    TEngine Engine;
    if (Options & 16) Engine.SetFormatter(&Formatter);
    Engine.SetIgnoreError(Options & 32);
    Engine.SetPrefixFunctions(!(Options & 64));
    Engine.SetDecimalPlaces(static_cast<std::uint8_t>(In.Byte() % 19));

    std::string Keys; // the keys pressed so far, for the message
    // Built only for a message.
    const auto State = [&] {
        return "keys " + Keys + "-> value " + Show(Engine.GetAsFloat()) + ", memory " +
               Show(Engine.GetMemory()) + ", display " + fuzz::Quoted(Engine.GetDisplayStr());
    };
    while (!In.Empty()) {
        const std::size_t Key = In.Byte() % kKeyCount;
        Keys += std::to_string(Key) + " ";
        try {
            if (Key < PlainKeyCount) {
                (Engine.*PlainKeys[Key])();
            } else if (Key < kValue) {
                Engine.InputDigit(static_cast<int>(Key - kDigit));
            } else if (Key == kValue) {
                Engine.InputValue(DoubleFrom(In));
            } else if (Key == kString) {
                // A pasted text: up to the next NUL byte.
                std::string Text;
                while (!In.Empty()) {
                    const std::uint8_t B = In.Byte();
                    if (B == 0) break;
                    Text += static_cast<char>(B);
                }
                Engine.InputString(Text);
            } else if (Key == kVariable) {
                const int Index = In.Byte() % 10;
                Engine.SetVariable(Index, Engine.GetAsFloat());
            } else {
                Engine.SetPrecedence(!Engine.GetPrecedence());
            }
        } catch (const EZarnFloatError&) {
            // Only the keys without a trap of their own may let it through.
            FUZZ_CHECK(Key < PlainKeyCount && (PlainKeys[Key] == &TEngine::DoPercent ||
                                               PlainKeys[Key] == &TEngine::MemoryAdd ||
                                               PlainKeys[Key] == &TEngine::MemorySubtract),
                       "keys " + Keys);
        }
        FUZZ_CHECK(std::isfinite(Engine.GetAsFloat()), State());
        FUZZ_CHECK(std::isfinite(Engine.GetMemory()), State());
        FUZZ_CHECK(Engine.GetOperandCount() >= 0 && Engine.GetOperatorCount() >= 0, State());
        for (int I = 0; I < 10; ++I)
            FUZZ_CHECK(std::isfinite(Engine.GetVariable(I)), State());
    }
    return 0;
}
