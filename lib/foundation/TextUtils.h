#pragma once
// Small text helpers. Texts are UTF-8; positions and counts are in code points (a byte that is
// not part of a well-formed UTF-8 sequence counts as one character of its byte value, so no
// input is rejected).
#include "platform/FormatRecord.h"

#include <string>
#include <string_view>

namespace zarn {

// UTF-8 <-> code points.
std::u32string Utf8Decode(std::string_view S);
std::string Utf8Encode(std::u32string_view S);
void Utf8Append(std::string& Out, char32_t C);
std::size_t Utf8Length(std::string_view S);

// The first N characters (all of S when N reaches its length, "" for N <= 0).
std::string LeftStr(std::string_view S, int N);
// The last N characters (all of S when N reaches its length, "" for N <= 0).
std::string RightStr(std::string_view S, int N);
// S without its first N characters (S itself for N <= 0).
std::string RestAfter(std::string_view S, int N);

// S with every occurrence of the character C (one code point) removed.
std::string RemoveChar(std::string_view S, std::string_view C);
// S with every thousand separator of the record removed, trimmed of blanks at both ends.
std::string RemoveGroupSeparators(std::string_view S, const TFormatSettings& Settings);
// True when the character C (one code point) occurs in S.
bool CharInText(std::string_view C, std::string_view S);

// S without leading and trailing blanks and control characters (code points up to U+0020).
std::string TrimBlanks(std::string_view S);

// Lower case with a Unicode mapping (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic); other
// characters are kept.
char32_t LowerCaseChar(char32_t C);
std::string LowerCaseText(std::string_view Text);

// Each character of S becomes the low 8 bits of (its code XOR the code of the next key
// character), the key used cyclically. Works on code points, so the result is valid UTF-8
// (code points 0 to 255); scrambling twice with the same key restores any text whose
// characters are below 256. An empty key returns S unchanged.
std::string Scramble(std::string_view S, std::string_view Key);

} // namespace zarn
