#include "formatting/NumberText.h"

#include "foundation/Errors.h"
#include "foundation/MathTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <system_error>

namespace zarn {

namespace {

// --- Decimal digits of a positive finite value ---

// Value = 0.D[0]D[1]...D[N-1] x 10^Point, D[0] != '0'; N == 0 means zero.
struct TDecimal {
    char D[64];
    int N = 0;
    int Point = 0;
};

template <typename T> struct TLimits;
template <> struct TLimits<double> {
    static constexpr int MaxSig = 15;
    static constexpr double IntLimit = 1e15; // 16 integer digits and more: exponent form
    static constexpr double Zero = ZeroThreshold;
};
template <> struct TLimits<Extended> {
    static constexpr int MaxSig = 18;
    static constexpr Extended IntLimit = 1e18L;
    static constexpr Extended Zero = ZeroThresholdExt;
};

// The shortest round-trip digits: what the value reads as, so exact ties such as 2.675
// (stored a hair below) round the way they are written.
template <typename T> bool Decompose(T A, TDecimal& Dec) {
    char Buf[64];
    auto [End, Ec] = std::to_chars(Buf, Buf + sizeof(Buf), A, std::chars_format::scientific);
    if (Ec != std::errc()) return false;
    // "d.ddde+XX": the digits are the first and those after the point, up to the 'e'. A local
    // count, since a store into the digits could otherwise alias Dec.N on every step.
    const char* E =
        static_cast<const char*>(std::memchr(Buf, 'e', static_cast<std::size_t>(End - Buf)));
    if (E == nullptr || E == Buf) return false;
    int N = 0;
    Dec.D[N++] = Buf[0];
    if (E - Buf > 2) {
        const auto Frac = static_cast<std::size_t>(E - Buf - 2);
        std::memcpy(Dec.D + 1, Buf + 2, Frac);
        N += static_cast<int>(Frac);
    }
    const char* P = E + 1;
    const bool Negative = P < End && *P == '-';
    if (P < End && (*P == '-' || *P == '+')) ++P;
    if (P == End) return false;
    int Exp = 0;
    for (; P < End; ++P) {
        if (*P < '0' || *P > '9') return false;
        Exp = Exp * 10 + (*P - '0');
    }
    Dec.Point = (Negative ? -Exp : Exp) + 1;
    while (N > 0 && Dec.D[N - 1] == '0')
        --N;
    Dec.N = N;
    return N > 0 && Dec.D[0] != '0';
}

// Keeps the first Keep digits, ties away from zero (the first dropped digit decides).
void RoundAt(TDecimal& Dec, int Keep) {
    if (Keep >= Dec.N) return;
    if (Keep < 0) {
        Dec.N = 0;
        return;
    }
    const bool Up = Dec.D[Keep] >= '5';
    Dec.N = Keep;
    if (Up) {
        int I = Keep - 1;
        while (I >= 0 && Dec.D[I] == '9')
            --I;
        if (I < 0) {
            Dec.D[0] = '1';
            Dec.N = 1;
            ++Dec.Point;
        } else {
            ++Dec.D[I];
            Dec.N = I + 1;
        }
    } else {
        while (Dec.N > 0 && Dec.D[Dec.N - 1] == '0')
            --Dec.N;
    }
}

char DigitAt(const TDecimal& Dec, int Index) {
    return Index >= 0 && Index < Dec.N ? Dec.D[Index] : '0';
}

// A text written in place and copied once into the string returned: the few characters of a
// number cost no appends one by one. Long texts (many decimals) go to the heap. The caller
// gives the most it will write; appends past it are not checked.
class TTextBuffer {
public:
    explicit TTextBuffer(std::size_t Capacity) {
        if (Capacity > sizeof(FStack)) {
            FHeap = std::make_unique_for_overwrite<char[]>(Capacity);
            FData = FHeap.get();
        }
    }
    TTextBuffer(const TTextBuffer&) = delete;
    TTextBuffer& operator=(const TTextBuffer&) = delete;

    // The names of std::string, so the digit writers serve both.
    void append(const char* P, std::size_t N) {
        std::memcpy(FData + FSize, P, N);
        FSize += N;
    }
    void append(std::size_t N, char C) {
        std::memset(FData + FSize, C, N);
        FSize += N;
    }
    TTextBuffer& operator+=(char C) {
        FData[FSize++] = C;
        return *this;
    }
    TTextBuffer& operator+=(const std::string& S) {
        append(S.data(), S.size());
        return *this;
    }
    const char* data() const { return FData; }
    std::size_t size() const { return FSize; }
    void resize(std::size_t N) { FSize = std::min(N, FSize); } // shrinks only
    std::string Str() const { return {FData, FSize}; }

private:
    char FStack[128];
    std::unique_ptr<char[]> FHeap;
    char* FData = FStack;
    std::size_t FSize = 0;
};

// Appends Len digits with separators: groups of 3 from the right, or in lakh mode the last
// 3 and groups of 2 before them.
template <typename TText>
void AppendGrouped(TText& Out, const char* Digits, int Len, const std::string& Sep, bool Lakh) {
    if (Len <= 3 || Sep.empty()) {
        Out.append(Digits, static_cast<std::size_t>(Len));
        return;
    }
    int Lead; // digits before the first separator
    if (Lakh) {
        Lead = (Len - 3) % 2;
        if (Lead == 0) Lead = 2;
    } else {
        Lead = Len % 3;
        if (Lead == 0) Lead = 3;
    }
    Out.append(Digits, static_cast<std::size_t>(Lead));
    int I = Lead;
    while (I < Len) {
        const int Group = (Lakh && Len - I > 3) ? 2 : 3;
        Out += Sep;
        Out.append(Digits + I, static_cast<std::size_t>(Group));
        I += Group;
    }
}

template <typename TText> void TrimZeros(TText& S, std::size_t From, const std::string& Sep) {
    std::size_t End = S.size();
    while (End > From && S.data()[End - 1] == '0')
        --End;
    S.resize(End);
    if (!Sep.empty() && End >= From + Sep.size() &&
        std::memcmp(S.data() + End - Sep.size(), Sep.data(), Sep.size()) == 0)
        S.resize(End - Sep.size());
}

template <typename T>
std::string ExpCore(const TFormatSettings& FS, T X, int Places, bool Blank, bool Plus, bool Trim) {
    try {
        if (!std::isfinite(X)) return {};
        if (Places < 0) Places = 0;
        const T A = std::fabs(X);
        if (Blank && A < TLimits<T>::Zero) return {};
        TDecimal Dec;
        if (A != 0) {
            if (!Decompose(A, Dec)) return {};
            RoundAt(Dec, TLimits<T>::MaxSig);
            RoundAt(Dec, Places + 1);
        }
        std::string S;
        S.reserve(static_cast<std::size_t>(Places) + 16);
        if (X < 0)
            S += '-';
        else if (Plus && X > 0)
            S += '+';
        const std::size_t MantStart = S.size();
        S += Dec.N > 0 ? Dec.D[0] : '0';
        if (Places > 0) {
            S += FS.DecimalSeparator;
            for (int I = 1; I <= Places; ++I)
                S += DigitAt(Dec, I);
            if (Trim) TrimZeros(S, MantStart + 1, FS.DecimalSeparator);
        }
        const int Exp = Dec.N > 0 ? Dec.Point - 1 : 0;
        S += 'E';
        S += Exp < 0 ? '-' : '+';
        char Buf[16];
        auto [End, Ec] = std::to_chars(Buf, Buf + sizeof(Buf), Exp < 0 ? -Exp : Exp);
        if (Ec != std::errc()) return {};
        S.append(Buf, End);
        return S;
    } catch (...) {
        return {};
    }
}

// Figures > 0 also limits the significant digits (the rest of the whole digits are zeros).
template <typename T>
std::string FixedCore(const TFormatSettings& FS, T X, int Places, bool Blank, bool Brackets,
                      bool Plus, bool Trim, bool Grouped, bool Lakh, int Figures = 0) {
    try {
        if (!std::isfinite(X)) return {};
        if (Places < 0) Places = 0;
        const T A = std::fabs(X);
        if (A < TLimits<T>::Zero) {
            if (Blank) return {};
            if (Trim || Places == 0) return "0";
            return "0" + FS.DecimalSeparator + std::string(static_cast<std::size_t>(Places), '0');
        }
        if (A >= TLimits<T>::IntLimit) return ExpCore(FS, X, Places, Blank, Plus, Trim);

        TDecimal Dec;
        if (!Decompose(A, Dec)) return {};
        RoundAt(Dec, TLimits<T>::MaxSig);
        RoundAt(Dec, Figures > 0 ? std::min(Dec.Point + Places, Figures) : Dec.Point + Places);

        // Sign or brackets, whole digits with a separator each at most, decimals.
        const std::size_t Whole = static_cast<std::size_t>(std::max(Dec.Point, 1));
        TTextBuffer S(2 + Whole * (1 + FS.ThousandSeparator.size()) + FS.DecimalSeparator.size() +
                      static_cast<std::size_t>(Places));
        if (X < 0 && Brackets)
            S += '(';
        else if (X < 0)
            S += '-';
        else if (Plus)
            S += '+';
        const std::size_t NumStart = S.size();

        if (Dec.N == 0 || Dec.Point <= 0) {
            S += '0';
        } else {
            // Point <= 19 below IntLimit: the whole digits, then zeros where the digits end.
            char Int[32];
            const int Known = std::min(Dec.N, Dec.Point);
            std::memcpy(Int, Dec.D, static_cast<std::size_t>(Known));
            std::memset(Int + Known, '0', static_cast<std::size_t>(Dec.Point - Known));
            if (Grouped)
                AppendGrouped(S, Int, Dec.Point, FS.ThousandSeparator, Lakh);
            else
                S.append(Int, static_cast<std::size_t>(Dec.Point));
        }
        if (Places > 0) {
            S += FS.DecimalSeparator;
            // Zeros between the point and the first digit, the digits, zeros to fill the places.
            const int Lead = std::clamp(-Dec.Point, 0, Places);
            const int First = std::max(Dec.Point, 0);
            const int Last = std::max(First, std::min(Dec.N, Dec.Point + Places));
            S.append(static_cast<std::size_t>(Lead), '0');
            S.append(Dec.D + First, static_cast<std::size_t>(Last - First));
            S.append(static_cast<std::size_t>(Places - Lead - (Last - First)), '0');
            if (Trim) TrimZeros(S, NumStart + 1, FS.DecimalSeparator);
        }
        if (X < 0 && Brackets) S += ')';
        return S.Str();
    } catch (...) {
        return {};
    }
}

// The decimals that show Figures significant digits of X (after rounding to them: 9.996 at 3
// figures is 10.0, one decimal); -1 when X needs the exponent form.
template <typename T> int SignificantPlaces(T X, int Figures) {
    const T A = std::fabs(X);
    if (A < TLimits<T>::Zero) return Figures - 1;
    if (A >= TLimits<T>::IntLimit) return -1;
    TDecimal Dec;
    if (!Decompose(A, Dec)) return -1;
    RoundAt(Dec, TLimits<T>::MaxSig);
    RoundAt(Dec, Figures);
    return std::max(0, Figures - Dec.Point);
}

template <typename T>
std::string SignificantCore(const TFormatSettings& FS, T X, int Figures, bool Blank, bool Grouped,
                            bool Lakh, bool Brackets, bool Plus, bool Trim) {
    if (!std::isfinite(X)) return {};
    Figures = std::clamp(Figures, 1, TLimits<T>::MaxSig);
    const int Places = SignificantPlaces(X, Figures);
    if (Places < 0) return ExpCore(FS, X, Figures - 1, Blank, Plus, Trim);
    return FixedCore(FS, X, Places, Blank, Brackets, Plus, Trim, Grouped, Lakh, Figures);
}

bool IsBlank(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

void TrimInPlace(std::string& S) {
    std::size_t B = 0, E = S.size();
    while (B < E && IsBlank(S[B]))
        ++B;
    while (E > B && IsBlank(S[E - 1]))
        --E;
    if (B > 0 || E < S.size()) S = S.substr(B, E - B);
}

void TrimView(std::string_view& S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
}

void RemoveAll(std::string& S, std::string_view What) {
    if (What.empty()) return;
    std::size_t Pos = S.find(What);
    if (Pos == std::string::npos) return;
    std::string Out;
    Out.reserve(S.size());
    std::size_t From = 0;
    while (Pos != std::string::npos) {
        Out.append(S, From, Pos - From);
        From = Pos + What.size();
        Pos = S.find(What, From);
    }
    Out.append(S, From, std::string::npos);
    S.swap(Out);
}

// Raised inside the reader for a number too large for its type; the reader's entry point
// turns it into rsOverflow.
struct TTooLarge {};

// True when the number text "digits[.digits][(e|E)[+-]digits]" is 1 or more in magnitude:
// from_chars says only "out of range", for numbers too large and too small alike.
bool AtLeastOne(const char* First, const char* Last) {
    long long Order = 0; // decimal digits before the point, from the first non-zero one
    bool Significant = false;
    const char* P = First;
    for (; P < Last && *P >= '0' && *P <= '9'; ++P)
        if (Significant || *P != '0') {
            Significant = true;
            ++Order;
        }
    if (P < Last && *P == '.')
        for (++P; P < Last && *P >= '0' && *P <= '9' && !Significant; ++P) {
            if (*P != '0')
                Significant = true;
            else
                --Order;
        }
    while (P < Last && *P != 'e' && *P != 'E')
        ++P;
    long long Exponent = 0;
    if (P < Last) {
        ++P;
        const bool Negative = P < Last && *P == '-';
        if (P < Last && (*P == '-' || *P == '+')) ++P;
        for (; P < Last && *P >= '0' && *P <= '9'; ++P)
            Exponent = std::min(Exponent * 10 + (*P - '0'), 1'000'000'000LL);
        if (Negative) Exponent = -Exponent;
    }
    return Significant && Order + Exponent > 0;
}

// from_chars over the whole of [First, Last); false unless all of it is read. A number too
// large for T raises TTooLarge.
template <typename T> bool ReadWhole(const char* First, const char* Last, T& Value) {
    auto [End, Ec] = std::from_chars(First, Last, Value, std::chars_format::general);
    if (Ec == std::errc::result_out_of_range && End == Last && AtLeastOne(First, Last))
        throw TTooLarge{};
    return Ec == std::errc() && End == Last;
}

// Reads "digits[dec digits][(e|E)[+-]digits]" with a decimal separator other than ".",
// rewritten as "." in a copy (on the stack unless the text is long).
template <typename T>
[[gnu::noinline]] bool ReadOtherPoint(std::string_view S, std::string_view Dec, T& Value) {
    std::size_t I = 0;
    auto Digits = [&] {
        const std::size_t From = I;
        while (I < S.size() && S[I] >= '0' && S[I] <= '9')
            ++I;
        return I - From;
    };
    std::size_t MantDigits = Digits();
    std::size_t PointAt = std::string_view::npos;
    if (!Dec.empty() && S.substr(I).starts_with(Dec)) {
        PointAt = I;
        I += Dec.size();
        MantDigits += Digits();
    }
    if (MantDigits == 0) return false;
    if (I < S.size() && (S[I] == 'e' || S[I] == 'E')) {
        ++I;
        if (I < S.size() && (S[I] == '+' || S[I] == '-')) ++I;
        if (Digits() == 0) return false;
    }
    if (I != S.size()) return false;
    if (PointAt == S.npos) return ReadWhole(S.data(), S.data() + S.size(), Value);
    std::string Heap;
    char Local[128];
    char* Buf = Local;
    if (S.size() > sizeof(Local)) {
        Heap.resize(S.size());
        Buf = Heap.data();
    }
    std::memcpy(Buf, S.data(), PointAt);
    Buf[PointAt] = '.';
    const std::size_t Rest = S.size() - PointAt - Dec.size();
    std::memcpy(Buf + PointAt + 1, S.data() + PointAt + Dec.size(), Rest);
    return ReadWhole(Buf, Buf + PointAt + 1 + Rest, Value);
}

// Reads "[+-]digits[.digits][(e|E)[+-]digits]" with the record's decimal separator; the whole
// text must be the number.
template <typename T> bool ReadPlain(std::string_view S, std::string_view Dec, T& Value) {
    std::size_t I = 0;
    bool Neg = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) Neg = S[I++] == '-';
    T V{};
    if (Dec.size() == 1 && Dec[0] == '.') {
        // from_chars reads exactly this form once the text starts with a digit or the point
        // (no sign, no "inf" or "nan", no hexadecimal in the general format).
        if (I == S.size() || !((S[I] >= '0' && S[I] <= '9') || S[I] == '.')) return false;
        if (!ReadWhole(S.data() + I, S.data() + S.size(), V)) return false;
    } else if (!ReadOtherPoint(S.substr(I), Dec, V)) {
        return false;
    }
    Value = Neg ? -V : V;
    return true;
}

// Blanks, leading and trailing minus signs, trailing exponent marks, signs and decimal
// separators are taken off, the rest is read; Value is set only on success.
template <typename T>
bool ReadTrimmed(std::string_view S, std::string_view Dec, bool Neg, T& Value) {
    TrimView(S);
    if (S.empty()) return false;
    while (!S.empty() && S.front() == '-') {
        S.remove_prefix(1);
        Neg = true;
        TrimView(S);
    }
    while (!S.empty() && S.back() == '-') {
        S.remove_suffix(1);
        Neg = true;
        TrimView(S);
    }
    const char DecLast = Dec.empty() ? '\0' : Dec.back();
    for (;;) {
        if (S.empty()) break;
        const char C = S.back();
        if (C == 'e' || C == 'E' || C == '-' || C == '+')
            S.remove_suffix(1);
        else if (C == DecLast && !Dec.empty() && S.ends_with(Dec))
            S.remove_suffix(Dec.size());
        else
            break;
        TrimView(S);
    }
    if (S.empty()) return false;
    T V{};
    if (!ReadPlain(S, Dec, V)) return false;
    Value = Neg ? -V : V;
    return true;
}

// True when the text holds "%", a bracket or the group separator: characters that are taken
// out before the number is read.
bool HasRemovable(std::string_view S, std::string_view Sep) {
    for (std::size_t I = 0; I < S.size(); ++I) {
        const char C = S[I];
        if (C == '%' || C == '(' || C == ')') return true;
        if (!Sep.empty() && C == Sep[0] && S.substr(I).starts_with(Sep)) return true;
    }
    return false;
}

// Every byte of a text that ReadTrimmed accepts is one of these or a byte of the decimal
// separator.
bool ReadableByte(char C) {
    return (C >= '0' && C <= '9') || C == 'e' || C == 'E' || C == '+' || C == '-' || IsBlank(C);
}

// True when no text ReadTrimmed accepts can hold "%", a bracket or the group separator: then
// a text it accepts needed nothing taken out, and only a rejected one must be looked at again.
// Holds for every sensible record; one whose separators clash takes the longer way.
[[gnu::noinline]] bool AcceptedTextsHoldNoRemovableLoop(std::string_view Dec,
                                                        std::string_view Sep) {
    for (const char C : Dec)
        if (C == '%' || C == '(' || C == ')') return false;
    if (Sep.empty()) return true;
    for (const char C : Sep) {
        bool InDec = false;
        for (const char D : Dec)
            InDec = InDec || C == D;
        if (!ReadableByte(C) && !InDec) return true;
    }
    return false;
}
// The same, without a loop for the one-byte separators of nearly every record.
inline bool AcceptedTextsHoldNoRemovable(std::string_view Dec, std::string_view Sep) {
    if (Dec.size() == 1 && Sep.size() == 1) {
        const char D = Dec[0], G = Sep[0];
        return D != '%' && D != '(' && D != ')' && G != D && !ReadableByte(G);
    }
    return AcceptedTextsHoldNoRemovableLoop(Dec, Sep);
}

// Copies S to Out without "%", then without the group separator, then without brackets, each
// step on what the previous one left (a separator split by "%" counts). Out has room for
// S.size() characters; returns the length written.
std::size_t CopyWithoutRemovable(std::string_view S, std::string_view Sep, char* Out,
                                 bool& Brackets) {
    std::size_t N = 0;
    if (Sep.size() == 1) {
        // Taking single bytes out does not depend on the order: one pass.
        const char G = Sep[0];
        for (const char C : S) {
            const bool Bracket = C == '(' || C == ')';
            Brackets = Brackets || Bracket;
            if (!Bracket && C != '%' && C != G) Out[N++] = C;
        }
        return N;
    }
    for (const char C : S) {
        if (C == '(' || C == ')') Brackets = true;
        if (C != '%') Out[N++] = C;
    }
    if (!Sep.empty()) {
        std::size_t W = 0, R = 0;
        while (R < N) {
            if (Out[R] == Sep[0] && N - R >= Sep.size() &&
                std::memcmp(Out + R, Sep.data(), Sep.size()) == 0)
                R += Sep.size();
            else
                Out[W++] = Out[R++];
        }
        N = W;
    }
    std::size_t W = 0;
    for (std::size_t R = 0; R < N; ++R)
        if (Out[R] != '(' && Out[R] != ')') Out[W++] = Out[R];
    return W;
}

// The text copied without the dropped characters (on the stack unless it is long), then read.
template <typename T>
[[gnu::noinline]] bool ReadWithoutRemovable(std::string_view Text, std::string_view Dec,
                                            std::string_view Sep, T& Value) {
    std::string Heap;
    char Local[256];
    char* Buf = Local;
    if (Text.size() > sizeof(Local)) {
        Heap.resize(Text.size());
        Buf = Heap.data();
    }
    bool Brackets = false;
    const std::size_t N = CopyWithoutRemovable(Text, Sep, Buf, Brackets);
    return ReadTrimmed(std::string_view(Buf, N), Dec, Brackets, Value);
}

template <typename T>
TZarnReadStatus LenientStatus(const TFormatSettings& FS, const std::string& Text, T& Value) {
    using enum TZarnReadStatus;
    Value = 0;
    try {
        const std::string_view Dec = FS.DecimalSeparator, Sep = FS.ThousandSeparator;
        // Most texts need nothing taken out: read them in place first.
        if (AcceptedTextsHoldNoRemovable(Dec, Sep)) {
            if (ReadTrimmed(Text, Dec, false, Value)) return rsNumber;
            if (!HasRemovable(Text, Sep)) return rsNoNumber;
        } else if (!HasRemovable(Text, Sep)) {
            return ReadTrimmed(Text, Dec, false, Value) ? rsNumber : rsNoNumber;
        }
        return ReadWithoutRemovable(Text, Dec, Sep, Value) ? rsNumber : rsNoNumber;
    } catch (const TTooLarge&) {
        Value = 0;
        return rsOverflow;
    } catch (...) {
        Value = 0;
        return rsNoNumber;
    }
}

template <typename T>
bool LenientCore(const TFormatSettings& FS, const std::string& Text, T& Value) {
    return LenientStatus(FS, Text, Value) == TZarnReadStatus::rsNumber;
}

std::string PadIntegerPart(const std::string& S, const std::string& Sep, double Digits) {
    std::size_t IntLen = Sep.empty() ? S.size() : S.find(Sep);
    if (IntLen == std::string::npos) IntLen = S.size();
    const double Want = Digits + 1;
    if (static_cast<double>(IntLen) >= Want || Want > 400) return S;
    return std::string(static_cast<std::size_t>(Want) - IntLen, '0') + S;
}

} // namespace

// --- Floating-point text ---

std::string FloatToFixedStr(const TFormatSettings& FS, double Value, int Places, bool BlankWhenZero,
                            bool Brackets, bool PlusSign, bool Trim) {
    return FixedCore(FS, Value, Places, BlankWhenZero, Brackets, PlusSign, Trim, false, false);
}
std::string FloatToFixedStr(const TFormatSettings& FS, Extended Value, int Places,
                            bool BlankWhenZero, bool Brackets, bool PlusSign, bool Trim) {
    return FixedCore(FS, Value, Places, BlankWhenZero, Brackets, PlusSign, Trim, false, false);
}
std::string FloatToFixedStr(double Value, int Places, bool BlankWhenZero, bool Brackets,
                            bool PlusSign, bool Trim) {
    return FloatToFixedStr(SystemFormatSettings(), Value, Places, BlankWhenZero, Brackets, PlusSign,
                           Trim);
}
std::string FloatToFixedStr(Extended Value, int Places, bool BlankWhenZero, bool Brackets,
                            bool PlusSign, bool Trim) {
    return FloatToFixedStr(SystemFormatSettings(), Value, Places, BlankWhenZero, Brackets, PlusSign,
                           Trim);
}

std::string FloatToGroupedStr(const TFormatSettings& FS, double Value, int Places,
                              bool BlankWhenZero, bool Lakh, bool Brackets, bool PlusSign,
                              bool Trim) {
    return FixedCore(FS, Value, Places, BlankWhenZero, Brackets, PlusSign, Trim, true, Lakh);
}
std::string FloatToGroupedStr(const TFormatSettings& FS, Extended Value, int Places,
                              bool BlankWhenZero, bool Lakh, bool Brackets, bool PlusSign,
                              bool Trim) {
    return FixedCore(FS, Value, Places, BlankWhenZero, Brackets, PlusSign, Trim, true, Lakh);
}
std::string FloatToGroupedStr(double Value, int Places, bool BlankWhenZero, bool Lakh,
                              bool Brackets, bool PlusSign, bool Trim) {
    return FloatToGroupedStr(SystemFormatSettings(), Value, Places, BlankWhenZero, Lakh, Brackets,
                             PlusSign, Trim);
}
std::string FloatToGroupedStr(Extended Value, int Places, bool BlankWhenZero, bool Lakh,
                              bool Brackets, bool PlusSign, bool Trim) {
    return FloatToGroupedStr(SystemFormatSettings(), Value, Places, BlankWhenZero, Lakh, Brackets,
                             PlusSign, Trim);
}

std::string FloatToSignificantStr(const TFormatSettings& FS, double Value, int Figures,
                                  bool BlankWhenZero, bool Grouped, bool Lakh, bool Brackets,
                                  bool PlusSign, bool Trim) {
    return SignificantCore(FS, Value, Figures, BlankWhenZero, Grouped, Lakh, Brackets, PlusSign,
                           Trim);
}
std::string FloatToSignificantStr(const TFormatSettings& FS, Extended Value, int Figures,
                                  bool BlankWhenZero, bool Grouped, bool Lakh, bool Brackets,
                                  bool PlusSign, bool Trim) {
    return SignificantCore(FS, Value, Figures, BlankWhenZero, Grouped, Lakh, Brackets, PlusSign,
                           Trim);
}

std::string FloatToExpStr(const TFormatSettings& FS, double Value, int Places, bool BlankWhenZero,
                          bool PlusSign, bool Trim) {
    return ExpCore(FS, Value, Places, BlankWhenZero, PlusSign, Trim);
}
std::string FloatToExpStr(const TFormatSettings& FS, Extended Value, int Places, bool BlankWhenZero,
                          bool PlusSign, bool Trim) {
    return ExpCore(FS, Value, Places, BlankWhenZero, PlusSign, Trim);
}
std::string FloatToExpStr(double Value, int Places, bool BlankWhenZero, bool PlusSign, bool Trim) {
    return ExpCore(SystemFormatSettings(), Value, Places, BlankWhenZero, PlusSign, Trim);
}
std::string FloatToExpStr(Extended Value, int Places, bool BlankWhenZero, bool PlusSign,
                          bool Trim) {
    return ExpCore(SystemFormatSettings(), Value, Places, BlankWhenZero, PlusSign, Trim);
}

std::string InsertThousands(const TFormatSettings& FS, const std::string& Digits, bool Lakh) {
    try {
        if (Digits.size() <= 3 || Digits.size() > 100000) return Digits;
        std::string Out;
        Out.reserve(Digits.size() * 2);
        AppendGrouped(Out, Digits.data(), static_cast<int>(Digits.size()), FS.ThousandSeparator,
                      Lakh);
        return Out;
    } catch (...) {
        return {};
    }
}
std::string InsertThousands(const std::string& Digits, bool Lakh) {
    return InsertThousands(SystemFormatSettings(), Digits, Lakh);
}

std::string GroupNumberText(const TFormatSettings& FS, const std::string& Text, bool Lakh) {
    try {
        std::string S = Text;
        RemoveAll(S, FS.ThousandSeparator);
        TrimInPlace(S);
        if (S.empty()) return {};
        std::size_t P =
            FS.DecimalSeparator.empty() ? std::string::npos : S.find(FS.DecimalSeparator);
        if (P == std::string::npos) P = S.size();
        std::string Left = S.substr(0, P);
        int Count = 0, Group = 3;
        for (std::size_t I = Left.size(); I-- > 0;) {
            if (Left[I] >= '0' && Left[I] <= '9') {
                if (++Count > Group) {
                    Left.insert(I + 1, FS.ThousandSeparator);
                    Count = 1;
                    if (Lakh) Group = 2;
                }
            } else {
                Count = 0;
            }
        }
        return Left + S.substr(P);
    } catch (...) {
        return {};
    }
}
std::string GroupNumberText(const std::string& Text, bool Lakh) {
    return GroupNumberText(SystemFormatSettings(), Text, Lakh);
}

bool StrToFloatLenient(const TFormatSettings& FS, const std::string& Text, double& Value) {
    return LenientCore(FS, Text, Value);
}
bool StrToFloatLenient(const TFormatSettings& FS, const std::string& Text, Extended& Value) {
    return LenientCore(FS, Text, Value);
}
bool StrToFloatLenient(const std::string& Text, double& Value) {
    return LenientCore(SystemFormatSettings(), Text, Value);
}
bool StrToFloatLenient(const std::string& Text, Extended& Value) {
    return LenientCore(SystemFormatSettings(), Text, Value);
}
double StrToFloatLenient(const TFormatSettings& FS, const std::string& Text) {
    double V = 0;
    return LenientCore(FS, Text, V) ? V : 0.0;
}
double StrToFloatLenient(const std::string& Text) {
    return StrToFloatLenient(SystemFormatSettings(), Text);
}
Extended StrToExtendedLenient(const TFormatSettings& FS, const std::string& Text) {
    Extended V = 0;
    return LenientCore(FS, Text, V) ? V : 0.0L;
}
Extended StrToExtendedLenient(const std::string& Text) {
    return StrToExtendedLenient(SystemFormatSettings(), Text);
}
double StrToFloatLenientDef(const TFormatSettings& FS, const std::string& Text, double Default) {
    double V = 0;
    return LenientCore(FS, Text, V) ? V : Default;
}
double StrToFloatLenientDef(const std::string& Text, double Default) {
    return StrToFloatLenientDef(SystemFormatSettings(), Text, Default);
}
Extended StrToExtendedLenientDef(const TFormatSettings& FS, const std::string& Text,
                                 Extended Default) {
    Extended V = 0;
    return LenientCore(FS, Text, V) ? V : Default;
}
Extended StrToExtendedLenientDef(const std::string& Text, Extended Default) {
    return StrToExtendedLenientDef(SystemFormatSettings(), Text, Default);
}

TZarnReadStatus ReadFloatLenient(const TFormatSettings& FS, const std::string& Text,
                                 double& Value) {
    return LenientStatus(FS, Text, Value);
}
TZarnReadStatus ReadFloatLenient(const TFormatSettings& FS, const std::string& Text,
                                 Extended& Value) {
    return LenientStatus(FS, Text, Value);
}

std::vector<std::string> FloatToParts(const TFormatSettings& FS, double Value,
                                      std::span<const double> Factors, int Places, bool Trim,
                                      bool LeadingZeroes, TZarnPrecisionMode Mode) {
    // The factors' logarithms come first, so a bad factor fails whatever the value.
    std::vector<double> Digits;
    Digits.reserve(Factors.size());
    for (double F : Factors) {
        if (!(F >= ZeroThreshold)) RaiseMath(TZarnResMath::emtValueGZero);
        Digits.push_back(std::floor(std::log10(F)));
    }
    const std::size_t N = Factors.size();
    std::vector<std::string> Parts(N + 1);
    if (!std::isfinite(Value)) return Parts;
    // A whole part too large for fixed text takes the exponent form with the decimals, as a
    // plain value does: with none it would keep one digit (3.28e20 as "3E+20").
    const int WholePlaces = Places;
    auto Whole = [&](double V) {
        return V >= TLimits<double>::IntLimit
                   ? FloatToFixedStr(FS, V, WholePlaces, false, false, false, Trim)
                   : FloatToFixedStr(FS, V, 0);
    };
    // Significant figures of the last part count over its whole range, up to its factor: 3
    // figures of inches (below 12) are one decimal. Counted over the part's own value, a
    // remainder of 1e-14 inches would show all its noise.
    if (N > 0 && Mode == TZarnPrecisionMode::pmSignificantFigures)
        Places = std::max(0, Places - static_cast<int>(Digits[N - 1]) - 1);
    auto Last = [&](double V) { return FloatToFixedStr(FS, V, Places, false, false, false, Trim); };
    const bool Negative = Value < 0;
    const double A = std::fabs(Value);
    double W = std::trunc(A);
    if (N == 0) {
        Parts[0] = Whole(W);
        if (Negative) Parts[0].insert(0, 1, '-');
        return Parts;
    }
    // Whole units of every middle factor, then the remainder in the last one.
    std::vector<double> M(N - 1);
    double R = A - W;
    for (std::size_t K = 0; K + 1 < N; ++K) {
        const double B = Factors[K] * R;
        M[K] = std::trunc(B);
        R = B - M[K];
    }
    int Carry = 0;
    Parts[N] = Last(Factors[N - 1] * R);
    if (Parts[N] == Last(Factors[N - 1])) {
        Parts[N] = Last(0.0);
        Carry = 1;
    }
    for (std::size_t K = N - 1; K-- > 0;) {
        M[K] += Carry;
        Carry = 0;
        if (M[K] >= Factors[K]) {
            M[K] -= Factors[K];
            Carry = 1;
        }
        Parts[K + 1] = FloatToFixedStr(FS, M[K], 0);
        if (Parts[K + 1] == FloatToFixedStr(FS, Factors[K], 0)) {
            Parts[K + 1].assign(1, '0');
            ++Carry;
        }
    }
    W += Carry;
    Parts[0] = Whole(W);
    if (LeadingZeroes)
        for (std::size_t K = 0; K < N; ++K)
            Parts[K + 1] = PadIntegerPart(Parts[K + 1], FS.DecimalSeparator, Digits[K]);
    if (Negative) Parts[0].insert(0, 1, '-');
    return Parts;
}

std::vector<std::string> FloatToParts(double Value, std::span<const double> Factors, int Places,
                                      bool Trim, bool LeadingZeroes) {
    return FloatToParts(SystemFormatSettings(), Value, Factors, Places, Trim, LeadingZeroes);
}

void FloatToParts(const TFormatSettings& FS, double Value, double Factor, int Places, bool Trim,
                  bool LeadingZeroes, std::string& Str1, std::string& Str2) {
    const double F[] = {Factor};
    auto P = FloatToParts(FS, Value, F, Places, Trim, LeadingZeroes);
    Str1 = P[0];
    Str2 = P[1];
}

void FloatToParts(const TFormatSettings& FS, double Value, double Factor1, double Factor2,
                  int Places, bool Trim, bool LeadingZeroes, std::string& Str1, std::string& Str2,
                  std::string& Str3) {
    const double F[] = {Factor1, Factor2};
    auto P = FloatToParts(FS, Value, F, Places, Trim, LeadingZeroes);
    Str1 = P[0];
    Str2 = P[1];
    Str3 = P[2];
}

void FloatToParts(const TFormatSettings& FS, double Value, double Factor1, double Factor2,
                  double Factor3, int Places, bool Trim, bool LeadingZeroes, std::string& Str1,
                  std::string& Str2, std::string& Str3, std::string& Str4) {
    const double F[] = {Factor1, Factor2, Factor3};
    auto P = FloatToParts(FS, Value, F, Places, Trim, LeadingZeroes);
    Str1 = P[0];
    Str2 = P[1];
    Str3 = P[2];
    Str4 = P[3];
}

// --- Integer text ---

std::string IntToText(std::int64_t Value, bool BlankWhenZero, bool PlusSign) {
    if (Value == 0 && BlankWhenZero) return {};
    char Buf[32];
    char* P = Buf;
    if (PlusSign && Value > 0) *P++ = '+';
    auto [End, Ec] = std::to_chars(P, Buf + sizeof(Buf), Value);
    if (Ec != std::errc()) return {};
    return std::string(Buf, End);
}

std::string IntToGroupedText(std::int64_t Value, const TFormatSettings& FS, bool BlankWhenZero,
                             bool Lakh, bool PlusSign) {
    try {
        std::string S = IntToText(Value, BlankWhenZero, PlusSign);
        if (S.empty()) return S;
        // The sign stays out of the grouping ("+123" must not become "+,123").
        std::string Sign;
        if (S[0] == '-' || S[0] == '+') {
            Sign = S.substr(0, 1);
            S.erase(0, 1);
        }
        return Sign + InsertThousands(FS, S, Lakh);
    } catch (...) {
        return {};
    }
}
std::string IntToGroupedText(std::int64_t Value, bool BlankWhenZero, bool Lakh, bool PlusSign) {
    return IntToGroupedText(Value, SystemFormatSettings(), BlankWhenZero, Lakh, PlusSign);
}

std::string IntToZeroText(std::int64_t Value, int Width, bool AllZerosForZero, bool PlusSign) {
    try {
        if (Width < 0) Width = 0;
        if (Value == 0 && AllZerosForZero) return std::string(static_cast<std::size_t>(Width), '0');
        std::string S = IntToText(Value, false, PlusSign);
        std::string Sign;
        if (!S.empty() && (S[0] == '-' || S[0] == '+')) {
            Sign = S.substr(0, 1);
            S.erase(0, 1);
        }
        const std::size_t W = static_cast<std::size_t>(Width);
        if (S.size() > W) {
            S.resize(W);
        } else {
            const std::size_t Room = W > Sign.size() ? W - Sign.size() : 0;
            if (S.size() < Room) S.insert(0, Room - S.size(), '0');
        }
        return Sign + S;
    } catch (...) {
        return {};
    }
}

bool StrToIntLenient(const TFormatSettings& FS, const std::string& Text, std::int32_t& Value) {
    Value = 0;
    std::string S;
    try {
        S = Text;
        RemoveAll(S, FS.ThousandSeparator);
        TrimInPlace(S);
    } catch (...) {
        return false;
    }
    if (S.empty()) return false;
    std::size_t I = 0;
    while (I < S.size() && IsBlank(S[I]))
        ++I;
    bool Neg = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) Neg = S[I++] == '-';
    int Base = 10;
    if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
        Base = 16;
        ++I;
    } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    // Magnitudes up to 2^63 - 1, or 2^63 for a negative value.
    const std::uint64_t Limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (Neg ? 1u : 0u);
    std::uint64_t Mag = 0;
    int DigitsRead = 0;
    while (I < S.size()) {
        const char C = S[I];
        int D;
        if (C >= '0' && C <= '9')
            D = C - '0';
        else if (Base == 16 && C >= 'a' && C <= 'f')
            D = C - 'a' + 10;
        else if (Base == 16 && C >= 'A' && C <= 'F')
            D = C - 'A' + 10;
        else
            break;
        if (Mag > (Limit - static_cast<std::uint64_t>(D)) / static_cast<std::uint64_t>(Base)) break;
        Mag = Mag * static_cast<std::uint64_t>(Base) + static_cast<std::uint64_t>(D);
        ++DigitsRead;
        ++I;
    }
    bool Ok = DigitsRead > 0 && I == S.size();
    const std::uint64_t MaxPos = 2147483647u, MaxNeg = 2147483648u;
    if (!Neg && Mag > MaxPos) {
        Value = std::numeric_limits<std::int32_t>::max();
        return false;
    }
    if (Neg && Mag > MaxNeg) {
        Value = std::numeric_limits<std::int32_t>::min();
        return false;
    }
    const std::int64_t V = Neg ? -static_cast<std::int64_t>(Mag) : static_cast<std::int64_t>(Mag);
    Value = static_cast<std::int32_t>(V);
    return Ok;
}

bool StrToIntLenient(const std::string& Text, std::int32_t& Value) {
    return StrToIntLenient(SystemFormatSettings(), Text, Value);
}

} // namespace zarn
