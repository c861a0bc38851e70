/*
 * Turns a typed expression into the engine's one-character key codes and replays them as key
 * presses. The text is decoded from UTF-8, lowercased, trimmed, freed of trailing operators and
 * has var0..var9 replaced by the variables' texts; the scanner then splits it into digits,
 * operator characters and words, each word mapped through WordToCode. EvaluateStr removes the
 * currency, tokenizes, reports an unknown word as an error, and otherwise clears the engine,
 * replays each code through ReplayCode with display updates held back, presses '=' and reads the
 * result. ReadShortDecimal and ReadPlainNumber read plain decimal texts exactly without replaying
 * keys.
 */
#include "calculator/CalcEvaluate.h"

#include "calculator/CalcEngine.h"
#include "formatting/NumberText.h"
#include "foundation/TextUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zarn {

namespace {

// --- UTF-8 as code points (malformed bytes read as U+FFFD, never fail) ---

std::u32string Decode(const std::string& Text) {
    // Each invalid byte becomes one U+FFFD and decoding resumes at the next byte, so the output
    // never has more code points than the input has bytes.
    std::u32string Out;
    Out.reserve(Text.size());
    std::size_t I = 0;
    const std::size_t N = Text.size();
    while (I < N) {
        const auto B = static_cast<unsigned char>(Text[I]);
        int Len = 0;
        char32_t C = 0;
        if (B < 0x80) {
            Len = 1;
            C = B;
        } else if ((B & 0xE0) == 0xC0 && B >= 0xC2) {
            Len = 2;
            C = B & 0x1F;
        } else if ((B & 0xF0) == 0xE0) {
            Len = 3;
            C = B & 0x0F;
        } else if ((B & 0xF8) == 0xF0 && B <= 0xF4) {
            Len = 4;
            C = B & 0x07;
        }
        // A sequence running past the end of the text fails.
        bool Ok = Len > 0 && I + static_cast<std::size_t>(Len) <= N;
        for (int K = 1; Ok && K < Len; ++K) {
            const auto Next = static_cast<unsigned char>(Text[I + static_cast<std::size_t>(K)]);
            if ((Next & 0xC0) != 0x80)
                Ok = false;
            else
                C = (C << 6) | (Next & 0x3F);
        }
        // Overlong three- and four-byte forms, surrogates and values past U+10FFFF are rejected
        // once the code point is assembled.
        if (Ok && ((Len == 3 && (C < 0x800 || (C >= 0xD800 && C <= 0xDFFF))) ||
                   (Len == 4 && (C < 0x10000 || C > 0x10FFFF))))
            Ok = false;
        if (!Ok) {
            Out += U'\uFFFD';
            ++I;
        } else {
            Out += C;
            I += static_cast<std::size_t>(Len);
        }
    }
    return Out;
}

// Writes one to four bytes per code point by range, the inverse of Decode.
std::string Encode(std::u32string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (char32_t C : Text) {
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
    return Out;
}

std::u32string Lower(std::u32string Text) {
    for (char32_t& C : Text)
        C = LowerCaseChar(C);
    return Text;
}

// The zero of every block of ten decimal digits in the Basic Multilingual Plane.
constexpr char32_t DigitZeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6,
                                   0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0,
                                   0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80,
                                   0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
                                   0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

// 0..9 for a decimal digit of any script, -1 otherwise.
int DigitValue(char32_t C) {
    // Code points below the table's second entry can only be ASCII digits; higher ones are checked
    // against each block, whose value is the offset from its zero.
    if (C < DigitZeros[1]) return C >= U'0' && C <= U'9' ? static_cast<int>(C - U'0') : -1;
    for (char32_t Zero : DigitZeros)
        if (C >= Zero && C <= Zero + 9) return static_cast<int>(C - Zero);
    return -1;
}

bool IsDigit(char32_t C) {
    return DigitValue(C) >= 0;
}

// 0 for an empty text, which Tokenize treats as no separator.
char32_t FirstCodePoint(const std::string& Text) {
    const std::u32string U = Decode(Text);
    return U.empty() ? 0 : U[0];
}

std::u32string Trim(const std::u32string& Text) {
    std::size_t B = 0;
    std::size_t E = Text.size();
    // Anything up to U+0020, control characters included, is trimmed at both ends.
    while (B < E && Text[B] <= U' ')
        ++B;
    while (E > B && Text[E - 1] <= U' ')
        --E;
    return Text.substr(B, E - B);
}

void ReplaceAll(std::u32string& Text, std::u32string_view What, std::u32string_view With) {
    // Replaces non-overlapping matches left to right; an empty pattern leaves the text unchanged.
    if (What.empty()) return;
    std::u32string Out;
    std::size_t From = 0;
    for (std::size_t At = Text.find(What); At != std::u32string::npos; At = Text.find(What, From)) {
        Out.append(Text, From, At - From);
        Out.append(With);
        From = At + What.size();
    }
    Out.append(Text, From, std::u32string::npos);
    Text = std::move(Out);
}

bool IsAscii(std::u32string_view Word) {
    return std::all_of(Word.begin(), Word.end(), [](char32_t C) { return C < 0x80; });
}

char CodeOf(std::u32string_view Word) {
    // A non-ASCII word cannot match the ASCII table and gives ' ', the unknown code.
    if (Word.empty() || !IsAscii(Word)) return ' ';
    std::string A;
    for (char32_t C : Word)
        A += static_cast<char>(C);
    return WordToCode(A);
}

// The scan of Tokenize: the current word, the output and the unrecognised word.
struct TScanner {
    std::string Out;
    bool Unrecognised = false;
    std::u32string Word;

    void Fail(std::u32string_view W) {
        Unrecognised = true;
        Word.assign(W);
    }

    // A digit of any script becomes its ASCII digit code.
    void EmitDigit(char32_t C) { Out += static_cast<char>('0' + DigitValue(C)); }

    void Flush(std::u32string_view W) {
        // A known word gives its code; otherwise two splits are tried before the word fails.
        if (W.empty()) return;
        const char Code = CodeOf(W);
        if (Code != ' ') {
            Out += Code;
            return;
        }
        if (IsDigit(W.back())) {
            // A function word with its argument's last digit joined: sin3 is sin 3.
            const std::u32string_view Rest = W.substr(0, W.size() - 1);
            // Only the last digit is split off: in sin30 the rest is sin3, which is unknown and
            // fails the scan.
            if (!Rest.empty()) {
                const char RestCode = CodeOf(Rest);
                if (RestCode == ' ') Fail(Rest);
                Out += RestCode;
            }
            EmitDigit(W.back());
            return;
        }
        if (W.front() == U'x') {
            // x as multiplication glued to a word: xpi is x pi.
            Out += '*';
            const std::u32string_view Rest = W.substr(1);
            if (!Rest.empty()) {
                const char RestCode = CodeOf(Rest);
                if (RestCode == ' ') Fail(Rest);
                Out += RestCode;
            }
            return;
        }
        Fail(W);
    }
};

// Characters that end a word and pass through as their own code.
constexpr std::u32string_view OperatorChars = U"+-/*^%@&#\\|()=";
// Stripped from the end of the text, so a dangling operator is dropped: "2+" evaluates as "2".
constexpr std::u32string_view TrailingChars = U"+-*/&#\\|^@x";

} // namespace

std::string RemoveCurrency(const std::string& Text, const std::string& Currency) {
    // Removes every case-insensitive occurrence of the currency text.
    if (Currency.empty()) return Text;
    // Most texts are ASCII without the currency's first letter in either case.
    const auto First = static_cast<unsigned char>(Currency[0]);
    // A match must start with the currency's first letter in some case; ASCII text without it in
    // either case cannot contain the currency and is returned as it is.
    if (First < 0x80 &&
        std::all_of(Text.begin(), Text.end(),
                    [](char C) { return static_cast<unsigned char>(C) < 0x80; }) &&
        Text.find(static_cast<char>(std::tolower(First))) == std::string::npos &&
        Text.find(static_cast<char>(std::toupper(First))) == std::string::npos)
        return Text;
    const std::u32string U = Decode(Text);
    // Matching runs on lowered copies while characters are copied from U, so kept text keeps its
    // case; positions agree because Lower maps one code point to one.
    const std::u32string LowerText = Lower(U);
    const std::u32string What = Lower(Decode(Currency));
    std::u32string Out;
    std::size_t From = 0;
    for (std::size_t At = LowerText.find(What); At != std::u32string::npos;
         At = LowerText.find(What, From)) {
        Out.append(U, From, At - From);
        From = At + What.size();
    }
    Out.append(U, From, std::u32string::npos);
    return Encode(Out);
}

// Linear lookup; ' ' for an unknown word. Several words share one code, and "e" is the exponent
// mark while "exp" is the exponential function.
char WordToCode(const std::string& Word) {
    struct TEntry {
        std::string_view Word;
        char Code;
    };
    static constexpr TEntry Table[] = {
        {"x", '*'},         {"pi", 'P'},        {"sqrt", 'Q'},      {"log", 'L'},
        {"exp", 'E'},       {"e", 'e'},         {"ln", 'N'},        {"lg2", 'W'},
        {"cos", 'C'},       {"sin", 'S'},       {"tan", 'T'},       {"arccos", 'c'},
        {"invcos", 'c'},    {"arcsin", 's'},    {"invsin", 's'},    {"arctan", 't'},
        {"invtan", 't'},    {"gamma", 'G'},     {"lngamma", 'A'},   {"cosh", 'D'},
        {"hypcos", 'D'},    {"sinh", 'R'},      {"hypsin", 'R'},    {"tanh", 'U'},
        {"hyptan", 'U'},    {"arcosh", 'd'},    {"invhypcos", 'd'}, {"hypinvcos", 'd'},
        {"arsinh", 'r'},    {"invhypsin", 'r'}, {"hypinvsin", 'r'}, {"artanh", 'u'},
        {"invhyptan", 'u'}, {"hypinvtan", 'u'}, {"abs", 'a'},       {"rem", '&'},
        {"mod", '#'},       {"div", '\\'},      {"intdiv", '|'},    {"floor", 'f'},
        {"ceil", 'i'},      {"ceiling", 'i'},   {"sgn", 'g'},       {"sign", 'g'},
        {"mc", 'K'},        {"mr", 'k'},        {"madd", 'M'},      {"msub", 'm'},
        {"rnd", 'Z'}};
    for (const TEntry& E : Table)
        if (E.Word == Word) return E.Code;
    return ' ';
}

TZarnTokens Tokenize(const std::string& Text, const std::string& DecimalSep,
                     const std::string& ThousandSep,
                     const std::array<std::string, 10>& VariableTexts) {
    std::u32string S = Lower(Trim(Decode(Text)));
    while (!S.empty() && TrailingChars.find(S.back()) != std::u32string_view::npos)
        S.pop_back();
    // Names are replaced only while "var" still occurs, each var0..var9 by its text.
    for (int I = 0; I < 10 && S.find(U"var") != std::u32string::npos; ++I) {
        std::u32string Name = U"var";
        Name += static_cast<char32_t>(U'0' + I);
        ReplaceAll(S, Name, Decode(VariableTexts[static_cast<std::size_t>(I)]));
    }

    // Only the first code point of each separator is used.
    const char32_t Decimal = FirstCodePoint(DecimalSep);
    const char32_t Thousand = FirstCodePoint(ThousandSep);
    TScanner Scan;
    std::u32string Word;
    for (char32_t C : S) {
        // Whitespace ends a word.
        if (C <= U' ') {
            Scan.Flush(Word);
            Word.clear();
        } else if (Thousand != 0 && C == Thousand) {
            // Group separators are ignored, even inside a word.
        } else if (OperatorChars.find(C) != std::u32string_view::npos ||
                   (Decimal != 0 && C == Decimal)) {
            // A word "e" before a sign is an exponent mark: "1e-5" gives 1, 'e', '-', 5.
            if (Word == U"e" && (C == U'+' || C == U'-'))
                Scan.Out += 'e';
            else
                Scan.Flush(Word);
            Word.clear();
            // The decimal separator gets its own code; the operator characters stand for
            // themselves.
            Scan.Out += C == Decimal ? DecimalSeparatorCode : static_cast<char>(C);
        } else if (Word.empty() && IsDigit(C)) {
            Scan.EmitDigit(C);
        } else if (Word == U"e" && IsDigit(C)) {
            Scan.Out += 'e';
            Scan.EmitDigit(C);
            Word.clear();
        } else {
            Word += C;
        }
        if (Scan.Unrecognised) break;
    }
    // The last word is flushed only if the scan did not already fail.
    if (!Scan.Unrecognised) Scan.Flush(Word);

    TZarnTokens Result;
    Result.Unrecognised = Scan.Unrecognised;
    if (Scan.Unrecognised)
        Result.Word = Encode(Scan.Word);
    else
        Result.Codes = std::move(Scan.Out);
    return Result;
}

// --- the engine's evaluator ---

namespace {

// Codes that start a function word (or use the toggles, as '@').
bool IsFunctionCode(char Code) {
    return std::string_view("SCTscRDUrduQLNWEafigGA@").find(Code) != std::string_view::npos;
}

} // namespace

// Maps each code to the keys a user would press; codes using the toggles press Inv and/or Hyp
// before the function key. Codes without a case are ignored.
void TZarnCalcEngine::ReplayCode(char Code) {
    // Each function word starts with no toggles left over from the word before.
    if (IsFunctionCode(Code)) ClearToggles();
    switch (Code) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        InputDigit(Code - '0');
        break;
    case DecimalSeparatorCode:
        InputDecimalSeparator();
        break;
    case '+':
        DoAdd();
        break;
    case '-':
        DoSubtract();
        break;
    case '*':
        DoMultiply();
        break;
    case '/':
        DoDivide();
        break;
    case '^':
        DoPower();
        break;
    // Inv then power makes DoPower push the root operator.
    case '@':
        DoInv();
        DoPower();
        break;
    case '&':
        DoRemainder();
        break;
    case '#':
        DoModulus();
        break;
    case '\\':
        DoDiv();
        break;
    case '|':
        DoIntDiv();
        break;
    case '%':
        DoPercent();
        break;
    case '(':
        InputLeftBracket();
        break;
    case ')':
        InputRightBracket();
        break;
    case '=':
        DoEquals();
        break;
    case 'P':
        InputPi();
        break;
    case 'Z':
        InputRandom();
        break;
    // Lowercase 'e' is the exponent mark; uppercase 'E' is the exponential, pressed as Inv then
    // LN.
    case 'e':
        DoExp();
        break;
    case 'S':
        DoSin();
        break;
    case 'C':
        DoCos();
        break;
    case 'T':
        DoTan();
        break;
    case 's':
        DoInv();
        DoSin();
        break;
    case 'c':
        DoInv();
        DoCos();
        break;
    case 't':
        DoInv();
        DoTan();
        break;
    case 'R':
        DoHyp();
        DoSin();
        break;
    case 'D':
        DoHyp();
        DoCos();
        break;
    case 'U':
        DoHyp();
        DoTan();
        break;
    case 'r':
        DoInv();
        DoHyp();
        DoSin();
        break;
    case 'd':
        DoInv();
        DoHyp();
        DoCos();
        break;
    case 'u':
        DoHyp();
        DoInv();
        DoTan();
        break;
    case 'Q':
        DoSqRoot();
        break;
    case 'L':
        DoLog();
        break;
    case 'N':
        DoLN();
        break;
    case 'W':
        DoLg2();
        break;
    case 'E':
        DoInv();
        DoLN();
        break;
    case 'a':
        DoAbs();
        break;
    case 'f':
        DoFloor();
        break;
    case 'i':
        DoCeiling();
        break;
    case 'g':
        DoSign();
        break;
    case 'G':
        DoGamma();
        break;
    case 'A':
        DoLnGamma();
        break;
    // Memory words act on the engine's memory; these keys have no trap of their own.
    case 'K':
        MemoryClear();
        break;
    case 'k':
        MemoryRecall();
        break;
    case 'M':
        MemoryAdd();
        break;
    case 'm':
        MemorySubtract();
        break;
    default:
        break;
    }
}

bool TZarnCalcEngine::ReadPlainNumber(std::string_view S, Extended& Value) const {
    // One leading minus is allowed.
    std::size_t I = !S.empty() && S[0] == '-' ? 1 : 0;
    const auto Digits = [&] {
        const std::size_t Start = I;
        while (I < S.size() && S[I] >= '0' && S[I] <= '9')
            ++I;
        return I > Start;
    };
    // At least one digit must come first: "-" and ".5" are rejected.
    if (!Digits()) return false;
    const std::string Sep = DecimalSep();
    if (I < S.size()) {
        // Only the decimal separator may follow, then digits to the end: "3." and "3.5x" are
        // rejected.
        if (Sep.empty() || S.compare(I, Sep.size(), Sep) != 0) return false;
        I += Sep.size();
        if (!Digits() || I != S.size()) return false;
    }
    // The keys of these texts only build the entry, which the result then reads. Without a
    // formatter, the entry's separator is the one the reader expects. A number too large is
    // left to the keys, which report it.
    if (!FFormatter && ReadShortDecimal(S, Sep, Value)) return true;
    Extended V = 0;
    // An overflow returns false, so the keys replay the text and report it.
    if (ReadEntry(std::string(S), V) == TZarnReadStatus::rsOverflow) return false;
    Value = V;
    return true;
}

bool ReadShortDecimal(std::string_view Text, std::string_view DecimalSep, Extended& Value) {
    // Up to 19 digits make an exact 64-bit integer and 10^0..10^27 are exact in the extended
    // type, so one division gives the correctly rounded value, as the full reader does.
    if constexpr (std::numeric_limits<Extended>::digits < 64) return false;
    constexpr std::size_t MaxDigits = 19;
    constexpr int MaxScale = 27;
    std::size_t I = 0;
    const bool Negative = !Text.empty() && Text[0] == '-';
    if (Negative) ++I;
    std::uint64_t Mantissa = 0;
    std::size_t Digits = 0;
    bool AnyDigit = false;
    int Scale = -1; // digits after the separator; -1 while none was seen
    for (; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C >= '0' && C <= '9') {
            AnyDigit = true;
            // Leading zeros don't count toward the 19 digits, but after the separator they still
            // add a place: "0.005" gives mantissa 5, scale 3, and 5/1000.
            if (Mantissa == 0 && C == '0') {
                if (Scale >= 0) ++Scale; // leading zeroes count only as places
                continue;
            }
            // A twentieth significant digit gives up; once the mantissa is nonzero, zeros count as
            // digits.
            if (++Digits > MaxDigits) return false;
            Mantissa = Mantissa * 10 + static_cast<std::uint64_t>(C - '0');
            if (Scale >= 0) ++Scale;
        } else if (Scale < 0 && !DecimalSep.empty() &&
                   Text.compare(I, DecimalSep.size(), DecimalSep) == 0) {
            Scale = 0;
            I += DecimalSep.size() - 1;
        } else {
            return false;
        }
    }
    // No digit at all (such as "-") or more than 27 places fails.
    if (!AnyDigit || Scale > MaxScale) return false;
    // Table of 10^0..10^27, built once at compile time.
    static constexpr auto Powers = [] {
        std::array<Extended, MaxScale + 1> P{};
        P[0] = 1;
        for (std::size_t K = 1; K < P.size(); ++K)
            P[K] = P[K - 1] * 10;
        return P;
    }();
    Extended Result = static_cast<Extended>(Mantissa);
    // Example: "12.34" gives mantissa 1234 and scale 2, so 1234/100.
    if (Scale > 0) Result /= Powers[static_cast<std::size_t>(Scale)];
    Value = Negative ? -Result : Result;
    return true;
}

Extended TZarnCalcEngine::EvaluateStr(const std::string& S) {
    // Cleared first so GetLastError reflects only this evaluation.
    FLastError.clear();
    const std::string Text = RemoveCurrency(S, CurrencyStr());
    // Variables are written out only for a text that can name one ("var0".."var9").
    std::array<std::string, 10> VariableTexts;
    if (Text.find_first_of("vV") != std::string::npos)
        for (std::size_t I = 0; I < VariableTexts.size(); ++I)
            VariableTexts[I] = FloatToFixedStr(FVariables[I], 19);
    const TZarnTokens Tokens = Tokenize(Text, DecimalSep(), ThousandSep(), VariableTexts);
    // An unknown word clears the engine; with FIgnoreError the call returns 0 quietly, otherwise
    // the error text is shown and the message names the word.
    if (Tokens.Unrecognised) {
        AllClear();
        if (FIgnoreError) return 0;
        SetDisplay(GetName(TZarnResCalc::ectErrorMsg));
        FLastError = GetName(TZarnResCalc::ectUnknownFunction) + " - " + Tokens.Word;
        if (OnError) OnError(*this);
        return 0;
    }
    // Clearing the engine lets the replay start from empty stacks and no entry.
    AllClear();
    // Keys without a trap of their own (percent, memory words) may still throw an overflow;
    // the replay flag must not outlive the call then, and the display shows the last value.
    FReplayDecimalSep = DecimalSep();
    FReplaying = true;
    try {
        for (char Code : Tokens.Codes)
            ReplayCode(Code);
        // The final '=' reduces every pending operator.
        DoEquals();
    } catch (...) {
        // The flag is cleared and the held-back display written before the failure is passed on.
        FReplaying = false;
        FlushDisplay();
        throw;
    }
    FReplaying = false;
    FlushDisplay();
    // After '=' the entry is empty, so this is the top operand, or 0 when none is left.
    return GetAsFloat();
}

} // namespace zarn
