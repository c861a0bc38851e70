#pragma once
// Typed expressions: the text is turned into a string of one-character key codes that the
// engine replays (TZarnCalcEngine::EvaluateStr). The pieces are free functions so that they
// can be checked on their own.
#include "foundation/Classes.h"

#include <array>
#include <string>
#include <string_view>

namespace zarn {

// The code the tokenizer writes for the decimal separator, whatever character that is.
inline constexpr char DecimalSeparatorCode = '.';

struct TZarnTokens {
    std::string Codes;         // key codes, replayed one by one
    bool Unrecognised = false; // a word no key answers to was met (Codes is then empty)
    std::string Word;          // that word
};

// Reads an optional minus, up to 19 significant digits and at most one separator with up to 27
// places after it, exactly as the full lenient reader would; false for anything else.
bool ReadShortDecimal(std::string_view Text, std::string_view DecimalSep, Extended& Value);

// Every occurrence of Currency removed, ignoring case ("" removes nothing).
std::string RemoveCurrency(const std::string& Text, const std::string& Currency);

// The key code of one lower-case word, or ' ' when no key answers to it.
char WordToCode(const std::string& Word);

// Turns an expression into key codes. Separators are texts of one code point; the variable
// texts replace the words var0..var9.
TZarnTokens Tokenize(const std::string& Text, const std::string& DecimalSep,
                     const std::string& ThousandSep,
                     const std::array<std::string, 10>& VariableTexts);

} // namespace zarn
