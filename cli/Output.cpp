/*
 * Turns doubles and unit data into the command line's texts. ShortestText starts from the shortest
 * scientific digits that to_chars gives and reads the exponent back. It then returns either that
 * exponent form, the fixed form, or the same digits placed around DecimalSep. JsonString and
 * JsonNumber make JSON literals, and UnitJsonMembers joins a unit's index, names and custom mark
 * from its table.
 */
#include "Output.h"

#include "conversion/TableConversion.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace zarn::cli {

std::string ShortestText(double Value, std::string_view DecimalSep) {
    if (Value == 0) Value = 0; // drops the sign of -0
    char Buffer[64];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific);
    const std::string_view Sci(Buffer, static_cast<std::size_t>(Result.ptr - Buffer));
    const std::size_t E = Sci.find('e');
    int Exponent = 0;
    // The exponent starts after 'e' and an optional '+'; from_chars does not take a leading plus.
    std::from_chars(Sci.data() + E + 1 + (Sci[E + 1] == '+'), Sci.data() + Sci.size(), Exponent);
    // The exponent form beyond everyday magnitudes.
    if (Exponent < -5 || Exponent >= 17) return std::string(Sci);
    // Plain digits for the rest, from the same shortest digits; from 2^53 on, the fixed form
    // writes out the exact whole number instead (and it takes separators of any length).
    if (Exponent >= 15 || DecimalSep.size() > 32) {
        const auto Fixed =
            std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed);
        std::string Text(Buffer, Fixed.ptr);
        // Only the first '.' is replaced; the fixed form has at most one.
        if (DecimalSep != ".")
            if (const auto Dot = Text.find('.'); Dot != std::string::npos)
                Text.replace(Dot, 1, DecimalSep);
        return Text;
    }
    const bool Negative = Sci[0] == '-';
    char Digits[32];
    std::size_t Count = 0;
    // This collects the mantissa digits without the sign or the point: "-1.25e+02" gives "125".
    for (char C : Sci.substr(Negative ? 1 : 0, E - (Negative ? 1 : 0)))
        if (C != '.') Digits[Count++] = C;
    char Text[96];
    char* Out = Text;
    const auto Put = [&Out](std::string_view Part) {
        Out = std::copy(Part.begin(), Part.end(), Out);
    };
    if (Negative) *Out++ = '-';
    const std::string_view All(Digits, Count);
    // For 1.5e-03, Exponent is -3, which gives "0" + sep + "00" + "15" = "0.0015".
    if (Exponent < 0) {
        *Out++ = '0';
        Put(DecimalSep);
        Out = std::fill_n(Out, -Exponent - 1, '0');
        Put(All);
    } else if (static_cast<std::size_t>(Exponent) + 1 >= Count) {
        Put(All);
        Out = std::fill_n(Out, static_cast<std::size_t>(Exponent) + 1 - Count, '0');
    } else {
        Put(All.substr(0, static_cast<std::size_t>(Exponent) + 1));
        Put(DecimalSep);
        Put(All.substr(static_cast<std::size_t>(Exponent) + 1));
    }
    return std::string(Text, Out);
}

std::string JsonString(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size() + 2);
    Out += '"';
    for (const char C : Text) {
        // Only the quote, the backslash and bytes below 0x20 are escaped. Other bytes, UTF-8
        // included, are copied unchanged.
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
    // The default "." is used whatever separator the engine chose.
    return ShortestText(Value);
}

std::string UnitJsonMembers(TZarnTableConversion& Family, int Unit) {
    return "\"index\":" + std::to_string(Unit) + ",\"name\":" + JsonString(Family.GetUnit(Unit)) +
           ",\"abbreviation\":" + JsonString(Family.GetAbbrev(Unit)) +
           (Family.IsCustomUnit(Unit) ? ",\"custom\":true" : "");
}

} // namespace zarn::cli
