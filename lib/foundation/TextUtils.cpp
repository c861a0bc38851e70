/*
 * Walks UTF-8 text one code point at a time through NextCodePoint. Counting, cutting and searching
 * slice the original bytes, so stray bytes pass through unchanged. TrimBlanks, the slow path of
 * LowerCaseText and Scramble decode and then re-encode with Utf8Append instead. There, a stray
 * byte comes out as the UTF-8 form of the code point equal to its value.
 */
#include "foundation/TextUtils.h"

namespace zarn {

namespace {

// Reads one code point at Pos and advances Pos; a malformed sequence yields its first byte.
char32_t NextCodePoint(std::string_view S, std::size_t& Pos) {
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(S[I]); };
    const unsigned char B0 = Byte(Pos);
    int Extra = 0;
    char32_t C = 0;
    if (B0 < 0x80) {
        ++Pos;
        return B0;
    } else if ((B0 & 0xE0) == 0xC0) {
        // Example: for C3 A9 the lead C3 gives Extra 1 and C = 0x03. The continuation byte adds
        // its low six bits 0x29, giving (0x03 << 6) | 0x29 = 0xE9.
        Extra = 1;
        C = B0 & 0x1F;
    } else if ((B0 & 0xF0) == 0xE0) {
        Extra = 2;
        C = B0 & 0x0F;
    } else if ((B0 & 0xF8) == 0xF0) {
        Extra = 3;
        C = B0 & 0x07;
    } else {
        ++Pos;
        return B0;
    }
    // A sequence needs bytes Pos to Pos + Extra. One cut off by the end of S falls back to its
    // lead byte alone.
    if (Pos + Extra >= S.size()) {
        ++Pos;
        return B0;
    }
    for (int I = 1; I <= Extra; ++I) {
        const unsigned char B = Byte(Pos + I);
        if ((B & 0xC0) != 0x80) {
            ++Pos;
            return B0;
        }
        C = (C << 6) | (B & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not well formed.
    static constexpr char32_t MinOf[] = {0, 0x80, 0x800, 0x10000};
    // Example: C0 80 decodes to 0, which is below the two-byte minimum 0x80. So it yields 0xC0,
    // and the 80 is read next on its own.
    if (C < MinOf[Extra] || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
        ++Pos;
        return B0;
    }
    Pos += Extra + 1;
    return C;
}

bool IsBlank(char32_t C) {
    return C <= 0x20;
}

} // namespace

void Utf8Append(std::string& Out, char32_t C) {
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

std::u32string Utf8Decode(std::string_view S) {
    std::u32string Out;
    for (std::size_t Pos = 0; Pos < S.size();)
        Out += NextCodePoint(S, Pos);
    return Out;
}

std::string Utf8Encode(std::u32string_view S) {
    std::string Out;
    for (char32_t C : S)
        Utf8Append(Out, C);
    return Out;
}

std::size_t Utf8Length(std::string_view S) {
    std::size_t N = 0;
    for (std::size_t Pos = 0; Pos < S.size(); ++N)
        NextCodePoint(S, Pos);
    return N;
}

std::string LeftStr(std::string_view S, int N) {
    if (N <= 0) return "";
    std::size_t Pos = 0;
    // The loop stops when S runs out, so an N past the length returns all of S. The cut always
    // falls at the end of a decoded character.
    for (int I = 0; I < N && Pos < S.size(); ++I)
        NextCodePoint(S, Pos);
    return std::string(S.substr(0, Pos));
}

std::string RestAfter(std::string_view S, int N) {
    if (N <= 0) return std::string(S);
    std::size_t Pos = 0;
    for (int I = 0; I < N && Pos < S.size(); ++I)
        NextCodePoint(S, Pos);
    return std::string(S.substr(Pos));
}

std::string RightStr(std::string_view S, int N) {
    if (N <= 0) return "";
    const std::size_t Len = Utf8Length(S);
    if (static_cast<std::size_t>(N) >= Len) return std::string(S);
    // Skips Len - N characters from the front. "héllo" has length 5, so N = 2 skips 3 and returns
    // "lo".
    return RestAfter(S, static_cast<int>(Len - static_cast<std::size_t>(N)));
}

std::string RemoveChar(std::string_view S, std::string_view C) {
    if (C.empty()) return std::string(S);
    std::size_t CPos = 0;
    // Only the first code point of C is used.
    const char32_t Target = NextCodePoint(C, CPos);
    std::string Out;
    for (std::size_t Pos = 0; Pos < S.size();) {
        const std::size_t Start = Pos;
        if (NextCodePoint(S, Pos) != Target) Out.append(S.substr(Start, Pos - Start));
    }
    return Out;
}

bool CharInText(std::string_view C, std::string_view S) {
    if (C.empty()) return false;
    std::size_t CPos = 0;
    const char32_t Target = NextCodePoint(C, CPos);
    for (std::size_t Pos = 0; Pos < S.size();)
        if (NextCodePoint(S, Pos) == Target) return true;
    return false;
}

std::string TrimBlanks(std::string_view S) {
    const std::u32string U = Utf8Decode(S);
    std::size_t B = 0, E = U.size();
    while (B < E && IsBlank(U[B]))
        ++B;
    while (E > B && IsBlank(U[E - 1]))
        --E;
    return Utf8Encode(std::u32string_view(U).substr(B, E - B));
}

char32_t LowerCaseChar(char32_t C) {
    if (C >= U'A' && C <= U'Z') return C + 32;
    if (C < 0xC0) return C;
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 32;
    // In Latin Extended-A each capital is followed by its lower case. The capitals sit on even
    // code points in 0x100–0x137 and 0x14A–0x177, and on odd ones in 0x139–0x148, so 0x100 becomes
    // 0x101.
    if (C >= 0x100 && C <= 0x137 && C % 2 == 0) return C + 1;
    if (C >= 0x139 && C <= 0x148 && C % 2 == 1) return C + 1;
    if (C >= 0x14A && C <= 0x177 && C % 2 == 0) return C + 1;
    if (C == 0x178) return 0xFF;
    if (C == 0x179 || C == 0x17B || C == 0x17D) return C + 1;
    // Greek capitals lie 32 below their lower case, skipping 0x3A2. Cyrillic 0x410–0x42F adds 32
    // and 0x400–0x40F adds 80, so 0x401 becomes 0x451.
    if (C >= 0x391 && C <= 0x3AB && C != 0x3A2) return C + 32;
    if (C >= 0x410 && C <= 0x42F) return C + 32;
    if (C >= 0x400 && C <= 0x40F) return C + 80;
    return C;
}

std::string LowerCaseText(std::string_view Text) {
    std::string Out(Text);
    bool Ascii = true;
    for (char& C : Out) {
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C + 32);
        else if (static_cast<unsigned char>(C) >= 0x80)
            Ascii = false;
    }
    // The first pass lowers ASCII in place. If any byte is 0x80 or above, that partial result is
    // dropped and the whole text is redone from Text through LowerCaseChar.
    if (Ascii) return Out;
    Out.clear();
    Out.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();)
        Utf8Append(Out, LowerCaseChar(NextCodePoint(Text, Pos)));
    return Out;
}

std::string RemoveGroupSeparators(std::string_view S, const TFormatSettings& Settings) {
    // Separators go first, then blanks: with "," as separator, " 1,234 " becomes "1234". An empty
    // separator removes nothing.
    return TrimBlanks(RemoveChar(S, Settings.ThousandSeparator));
}

std::string Scramble(std::string_view S, std::string_view Key) {
    // This return also keeps the modulo below from dividing by zero. A non-empty key always
    // decodes to at least one code point.
    if (Key.empty()) return std::string(S);
    const std::u32string K = Utf8Decode(Key);
    std::string Out;
    std::size_t KI = 0;
    for (std::size_t Pos = 0; Pos < S.size();) {
        const char32_t C = NextCodePoint(S, Pos);
        // Example: 'A' (0x41) with key character 'a' (0x61) gives 0x20, a space. Only the low 8
        // bits are kept, so every result is below 256.
        Utf8Append(Out, (C ^ K[KI]) & 0xFF);
        KI = (KI + 1) % K.size();
    }
    return Out;
}

} // namespace zarn
