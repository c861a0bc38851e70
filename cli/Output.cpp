#include "Output.h"

#include <charconv>
#include <cstdio>

namespace zarn::cli {

std::string ShortestText(double Value, std::string_view DecimalSep) {
    if (Value == 0) Value = 0; // drops the sign of -0
    char Buffer[400];
    auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific);
    // Plain digits for everyday magnitudes, the exponent form beyond them.
    const std::string_view Sci(Buffer, static_cast<std::size_t>(Result.ptr - Buffer));
    int Exponent = 0;
    std::from_chars(Sci.data() + Sci.find('e') + 1 + (Sci[Sci.find('e') + 1] == '+'),
                    Sci.data() + Sci.size(), Exponent);
    if (Exponent >= -5 && Exponent < 17)
        Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed);
    std::string Text(Buffer, Result.ptr);
    if (DecimalSep != ".") {
        const auto Dot = Text.find('.');
        if (Dot != std::string::npos) Text.replace(Dot, 1, DecimalSep);
    }
    return Text;
}

std::string JsonString(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size() + 2);
    Out += '"';
    for (const char C : Text) {
        switch (C) {
        case '"':
            Out += "\\\"";
            break;
        case '\\':
            Out += "\\\\";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(C) < 0x20) {
                char Escape[8];
                std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned>(C));
                Out += Escape;
            } else {
                Out += C;
            }
        }
    }
    Out += '"';
    return Out;
}

std::string JsonNumber(double Value) {
    return ShortestText(Value);
}

} // namespace zarn::cli
