// The lenient reader against worked values on a broad table, and against a plain reference that
// takes the characters out of a copy first, on random hostile texts under several records.
#include "formatting/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace zarn;

namespace {

// Builds a neutral record that differs only in its two separators. Each accessor below keeps one
// such record in a function-local static, so the addresses stored in the case tables stay valid
// for the whole run.
TFormatSettings Record(const char* Dec, const char* Thou) {
    TFormatSettings FS = NeutralFormatSettings();
    FS.DecimalSeparator = Dec;
    FS.ThousandSeparator = Thou;
    return FS;
}

const TFormatSettings& Neutral() {
    static const TFormatSettings FS = Record(".", ",");
    return FS;
}
const TFormatSettings& CommaDecimal() {
    static const TFormatSettings FS = Record(",", ".");
    return FS;
}
const TFormatSettings& NoBreakSpace() {
    static const TFormatSettings FS = Record(",", "\u00A0");
    return FS;
}
const TFormatSettings& NarrowSpace() {
    static const TFormatSettings FS = Record(".", "\u202F");
    return FS;
}
const TFormatSettings& ArabicSeparators() {
    // Both separators take several bytes in UTF-8, which exercises matching of separators longer
    // than one char.
    static const TFormatSettings FS = Record("\u066B", "\u066C");
    return FS;
}
const TFormatSettings& NoGroups() {
    static const TFormatSettings FS = Record(".", "");
    return FS;
}
// Group separators that may stand inside a number text, and clashing separators.
const TFormatSettings& SpaceGroups() {
    // A blank as group separator lets "1 234.5" read as one number, while a tab stays a failure
    // because only the exact separator is dropped.
    static const TFormatSettings FS = Record(".", " ");
    return FS;
}
const TFormatSettings& SameSeparators() {
    // With equal separators, the group separator is dropped first, so "1,5" reads as 15 and never
    // as a decimal.
    static const TFormatSettings FS = Record(",", ",");
    return FS;
}
const TFormatSettings& MinusGroups() {
    // The group separator is removed before any sign is seen, so "-5" reads as 5 and only brackets
    // can make the value negative.
    static const TFormatSettings FS = Record(".", "-");
    return FS;
}
const TFormatSettings& PercentDecimal() {
    // Percent signs are removed before anything else, so "1%5" reads as 15. The "e" group
    // separator is removed before an exponent can be seen, so "1e5" also reads as 15.
    static const TFormatSettings FS = Record("%", "e");
    return FS;
}

// Bit-exact: -0 and 0 differ.
template <typename T> bool SameBits(T A, T B) {
    // Doubles are compared by their 64-bit pattern, so -0 and 0 differ and two NaNs with the same
    // bits match.
    if constexpr (sizeof(T) == sizeof(double)) {
        return std::bit_cast<std::uint64_t>(A) == std::bit_cast<std::uint64_t>(B);
    } else {
        // The x87 format leaves padding bytes undefined: compare value and sign.
        return (A == B && std::signbit(A) == std::signbit(B)) || (A != A && B != B);
    }
}

// One row: the record to read under, the text, whether reading should succeed, and the value V
// must hold afterwards, which is 0 on failure.
struct ReadCase {
    const TFormatSettings* FS;
    std::string Text;
    bool Ok;
    double Expected;
};

} // namespace

TEST(LenientReading, BroadTableOfTextsAndRecords) {
    // Rows such as "(0)" and "-0" expect a negative zero, and the bit comparison catches a reader
    // that drops that sign.
    const double NegZero = -0.0;
    const ReadCase Cases[] = {
        // Plain numbers and blanks.
        {&Neutral(), "1234.5678", true, 1234.5678},
        {&Neutral(), "  1234.5678  ", true, 1234.5678},
        {&Neutral(), "\t12\n", true, 12},
        {&Neutral(), "0", true, 0},
        {&Neutral(), "0.1", true, 0.1},
        {&Neutral(), "2.675", true, 2.675},
        {&Neutral(), "9007199254740993", true, 9007199254740992.0}, // ties to even
        {&Neutral(), "0.0034", true, 0.0034},
        {&Neutral(), ".5", true, 0.5},
        {&Neutral(), "+.5", true, 0.5},
        {&Neutral(), "+2", true, 2},
        {&Neutral(), "1.5e3", true, 1500},
        {&Neutral(), "1.5E-3", true, 0.0015},
        {&Neutral(), "2e+2", true, 200},
        {&Neutral(), "5.e3", true, 5000},
        // Group separators are dropped wherever they stand.
        {&Neutral(), "1,234.5678", true, 1234.5678},
        {&Neutral(), "1,234,567,890.125", true, 1234567890.125},
        {&Neutral(), "1,2,3,4", true, 1234},
        {&Neutral(), ",5", true, 5},
        {&Neutral(), " 1,234 ", true, 1234},
        {&Neutral(), "1.5,5", true, 1.55},
        // Negative forms: brackets, leading or trailing minus, never a double negation.
        {&Neutral(), "(1,234.5)", true, -1234.5},
        {&Neutral(), "(-3)", true, -3},
        {&Neutral(), "-3)", true, -3},
        {&Neutral(), "1(2)3", true, -123},
        {&Neutral(), "(0)", true, NegZero},
        {&Neutral(), "-0", true, NegZero},
        {&Neutral(), "12.5-", true, -12.5},
        {&Neutral(), "12.5 -", true, -12.5},
        {&Neutral(), "- 12.5", true, -12.5},
        {&Neutral(), "-12.5-", true, -12.5},
        {&Neutral(), "--3", true, -3},
        {&Neutral(), "-+2", true, -2},
        // Percent signs are dropped anywhere.
        {&Neutral(), "12.5%", true, 12.5},
        {&Neutral(), "%12.5", true, 12.5},
        {&Neutral(), "1%2", true, 12},
        {&Neutral(), "(5%)", true, -5},
        // Trailing exponent marks, signs and decimal separators are ignored.
        {&Neutral(), "1e", true, 1},
        {&Neutral(), "1E+", true, 1},
        {&Neutral(), "7.", true, 7},
        {&Neutral(), "7.e", true, 7},
        {&Neutral(), "7e-", true, -7},
        {&Neutral(), "7.5.", true, 7.5},
        {&Neutral(), "7..", true, 7},
        {&Neutral(), "7e 5", false, 0},
        // Failures.
        {&Neutral(), "", false, 0},
        {&Neutral(), "   ", false, 0},
        {&Neutral(), "-", false, 0},
        {&Neutral(), "()", false, 0},
        {&Neutral(), "%", false, 0},
        {&Neutral(), ",", false, 0},
        {&Neutral(), ".", false, 0},
        {&Neutral(), "+-2", false, 0},
        {&Neutral(), "1.2.3", false, 0},
        {&Neutral(), "12abc", false, 0},
        {&Neutral(), "abc", false, 0},
        {&Neutral(), "e5", false, 0},
        {&Neutral(), ".e5", false, 0},
        {&Neutral(), "1e5.5", false, 0},
        {&Neutral(), "1e5e5", false, 0},
        {&Neutral(), "inf", false, 0},
        {&Neutral(), "infinity", false, 0},
        {&Neutral(), "nan", false, 0},
        {&Neutral(), "0x10", false, 0},
        {&Neutral(), "1e400", false, 0},
        {&Neutral(), "1 000", false, 0},
        {&Neutral(), "1\u00A0000", false, 0},
        // Longer texts than any local buffer.
        {&Neutral(), "0." + std::string(300, '0') + "1", true, 1e-301},
        {&Neutral(),
         "1" +
             [] {
                 // One hundred ",000" groups after the leading 1 leave 301 digits once the
                 // separators are dropped, which is 1e300.
                 std::string S;
                 for (int I = 0; I < 100; ++I)
                     S += ",000";
                 return S;
             }(),
         true, 1e300},
        {&Neutral(), "(" + std::string(200, ' ') + "2.5%)", true, -2.5},
        {&Neutral(), std::string(200, '1') + "x", false, 0},
        // "," decimals and "." groups.
        {&CommaDecimal(), "1.234,5", true, 1234.5},
        {&CommaDecimal(), "1.234.567,25", true, 1234567.25},
        {&CommaDecimal(), "(2,5)", true, -2.5},
        {&CommaDecimal(), "7,", true, 7},
        {&CommaDecimal(), "1,5e3", true, 1500},
        {&CommaDecimal(), "1.5", true, 15},
        {&CommaDecimal(), "12,5%", true, 12.5},
        {&CommaDecimal(), "1,5-", true, -1.5},
        {&CommaDecimal(), "1,2,3", false, 0},
        // Multi-byte group separators.
        {&NoBreakSpace(), "1\u00A0234,5", true, 1234.5},
        {&NoBreakSpace(), "\u00A01\u00A0", true, 1},
        {&NoBreakSpace(),
         "1\xC2%\xA0"
         "234",
         true, 1234}, // the percent sign goes first
        {&NoBreakSpace(), "1.5", false, 0},
        {&NoBreakSpace(), "1 234,5", false, 0},
        {&NoBreakSpace(), "1\xC2", false, 0},
        {&NoBreakSpace(), "1\u202F234", false, 0},
        {&NarrowSpace(), "1\u202F234\u202F567.5", true, 1234567.5},
        {&NarrowSpace(), "(1\u202F234)", true, -1234},
        {&NarrowSpace(), "1,234", false, 0},
        // A multi-byte decimal separator.
        {&ArabicSeparators(), "1\u066C234\u066B5", true, 1234.5},
        {&ArabicSeparators(), "7\u066B", true, 7},
        {&ArabicSeparators(), "2\u066B5e1", true, 25},
        {&ArabicSeparators(), "1.5", false, 0},
        // No group separator at all.
        {&NoGroups(), "1234.5", true, 1234.5},
        {&NoGroups(), "1,234", false, 0},
        // Blanks as group separators; records whose separators clash.
        {&SpaceGroups(), " 1 234.5 ", true, 1234.5},
        {&SpaceGroups(), "- 1 234", true, -1234},
        {&SpaceGroups(), "1\t234", false, 0},
        {&SameSeparators(), "1,5", true, 15},
        {&MinusGroups(), "-5", true, 5},
        {&MinusGroups(), "(1-234)", true, -1234},
        {&PercentDecimal(), "1%5", true, 15},
        {&PercentDecimal(), "1e5", true, 15},
    };
    for (const auto& C : Cases) {
        // V starts at 99, so every row proves the reader writes its result on success and 0 on
        // failure.
        double V = 99;
        EXPECT_EQ(StrToFloatLenient(*C.FS, C.Text, V), C.Ok) << C.Text;
        EXPECT_TRUE(SameBits(V, C.Expected)) << C.Text << " read as " << V;
    }
}

TEST(LenientReading, ExtendedReadsBeyondTheDoubleRange) {
    Extended V = 0;
    // Reading into Extended keeps magnitudes past the double range. Brackets still negate, and the
    // exponent applies after the groups are dropped.
    ASSERT_TRUE(StrToFloatLenient(Neutral(), "(1,234.5e4000)", V));
    EXPECT_EQ(V, -1234.5e4000L);
    ASSERT_TRUE(
        StrToFloatLenient(NoBreakSpace(), "9\u00A0007\u00A0199\u00A0254\u00A0740\u00A0993", V));
    // Under the no-break space record the groups are dropped, and the extended value keeps the odd
    // last digit that the double row in the table rounds to ...992.
    EXPECT_EQ(V, 9007199254740993.0L);
}

// A number too large for the type is told apart from text that is no number; the readers
// without a status still read it as not a number.
TEST(LenientReading, StatusTellsANumberTooLargeFromNoNumber) {
    using enum TZarnReadStatus;
    struct Case {
        const char* Text;
        TZarnReadStatus AsDouble, AsExtended;
        // A null record means the row is read under the neutral record.
        const TFormatSettings* FS = nullptr;
    };
    static const TFormatSettings Comma = Record(",", ".");
    // Five thousand digits lie beyond even the extended range, so both readers report overflow.
    const std::string Digits(5000, '7');
    const Case Cases[] = {
        {"1e308", rsNumber, rsNumber},
        {"1e309", rsOverflow, rsNumber},
        {"-1e309", rsOverflow, rsNumber},
        {"100e307", rsOverflow, rsNumber},
        {"0.0001e312", rsNumber, rsNumber},
        {".5e400", rsOverflow, rsNumber},
        {"(1,000e400)", rsOverflow, rsNumber},
        {"1e400%", rsOverflow, rsNumber},
        {"1e4932", rsOverflow, rsNumber},
        {"1e4933", rsOverflow, rsOverflow},
        {"1e99999", rsOverflow, rsOverflow},
        {"1e+99999", rsOverflow, rsOverflow},
        {Digits.c_str(), rsOverflow, rsOverflow},
        {"1,5e99999", rsOverflow, rsOverflow, &Comma},
        {"0e99999", rsNumber, rsNumber},
        {"0.000e99999", rsNumber, rsNumber},
        // Too small is no number, as before.
        {"1e-400", rsNoNumber, rsNumber},
        {"1e-99999", rsNoNumber, rsNoNumber},
        {"abc", rsNoNumber, rsNoNumber},
        {"1e99999x", rsNoNumber, rsNoNumber},
    };
    for (const Case& C : Cases) {
        const TFormatSettings& FS = C.FS ? *C.FS : Neutral();
        double D = 1;
        EXPECT_EQ(ReadFloatLenient(FS, C.Text, D), C.AsDouble) << C.Text;
        // On any failure, overflow included, the double reader leaves 0 in D rather than the 1 it
        // started with.
        if (C.AsDouble != rsNumber) {
            EXPECT_EQ(D, 0) << C.Text;
        }
        Extended X = 1;
        EXPECT_EQ(ReadFloatLenient(FS, C.Text, X), C.AsExtended) << C.Text;
        // StrToFloatLenient succeeds exactly when the status is rsNumber, so a number that is too
        // large reads as a plain failure there.
        EXPECT_EQ(StrToFloatLenient(FS, C.Text, D), C.AsDouble == rsNumber) << C.Text;
    }
}

namespace {

// The reader as first written: take "%", then group separators, then brackets out of a copy,
// trim, take the signs and trailing marks off, read what is left whole.
template <typename T> bool Reference(const TFormatSettings& FS, const std::string& Text, T& Value) {
    // Value is zeroed first so that every failing path leaves 0, which matches what the lenient
    // reader is expected to write.
    Value = 0;
    // Removes each non-overlapping occurrence from left to right. An empty separator returns
    // early, because finding it would match at every position and never advance From.
    auto RemoveAll = [](std::string& S, const std::string& What) {
        if (What.empty()) return;
        std::string Out;
        std::size_t From = 0, Pos;
        while ((Pos = S.find(What, From)) != std::string::npos) {
            Out.append(S, From, Pos - From);
            From = Pos + What.size();
        }
        Out.append(S, From);
        S = Out;
    };
    // Brackets are noted before they are removed, since a bracket anywhere makes the result
    // negative: "1(2)3" reads as -123.
    const bool Brackets = Text.find_first_of("()") != std::string::npos;
    std::string S = Text;
    RemoveAll(S, "%");
    // Removing group separators before signs gives the MinusGroups behaviour, and removing "%"
    // first lets a percent sign inside a multi-byte separator leave that separator whole.
    RemoveAll(S, FS.ThousandSeparator);
    RemoveAll(S, "(");
    RemoveAll(S, ")");
    auto Trim = [&] {
        // Every byte up to the space counts as blank, tabs and newlines included. The cast keeps
        // UTF-8 bytes above 127 from being taken for blanks.
        while (!S.empty() && static_cast<unsigned char>(S.front()) <= ' ')
            S.erase(0, 1);
        while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ')
            S.pop_back();
    };
    Trim();
    bool Neg = Brackets;
    // Any run of leading or trailing minus signs means a single negation, never a double one:
    // "--3" and "-12.5-" both read as negative.
    while (!S.empty() && S.front() == '-') {
        S.erase(0, 1);
        Neg = true;
        Trim();
    }
    while (!S.empty() && S.back() == '-') {
        S.pop_back();
        Neg = true;
        Trim();
    }
    const std::string& Dec = FS.DecimalSeparator;
    // Trailing exponent marks, signs and decimal separators are peeled off one at a time, trimming
    // in between. Because the trailing-minus loop has already run, "7e-" keeps its negation and
    // reads as -7, while "7.." shrinks to 7.
    for (;;) {
        if (S.empty()) break;
        const char C = S.back();
        if (C == 'e' || C == 'E' || C == '-' || C == '+')
            S.pop_back();
        else if (!Dec.empty() && S.size() >= Dec.size() &&
                 S.compare(S.size() - Dec.size(), Dec.size(), Dec) == 0)
            S.resize(S.size() - Dec.size());
        else
            break;
        Trim();
    }
    // [+]digits[dec digits][(e|E)[+-]digits], rewritten with "." for from_chars.
    std::string Plain;
    std::size_t I = 0;
    // Only one leading plus is skipped, so "-+2" reads as -2 but "+-2" fails on the minus.
    if (I < S.size() && S[I] == '+') ++I;
    int MantDigits = 0;
    bool Point = false, Exp = false;
    while (I < S.size()) {
        const char C = S[I];
        if (C >= '0' && C <= '9') {
            MantDigits += !Exp;
            Plain += C;
            ++I;
        } else if (!Point && !Exp && !Dec.empty() && S.compare(I, Dec.size(), Dec) == 0) {
            Point = true;
            Plain += '.';
            I += Dec.size();
        } else if (!Exp && (C == 'e' || C == 'E') && MantDigits > 0) {
            Exp = true;
            Plain += 'e';
            ++I;
            if (I < S.size() && (S[I] == '+' || S[I] == '-')) Plain += S[I++];
            if (I >= S.size() || S[I] < '0' || S[I] > '9') return false;
        } else {
            return false;
        }
    }
    // A text with no mantissa digits fails, such as "." once the trailing separator has been
    // peeled off.
    if (MantDigits == 0) return false;
    T V{};
    const char* End = Plain.data() + Plain.size();
    // from_chars rounds to nearest, and any error code counts as failure, including an
    // out-of-range result such as 1e400 for a double. So does text left unread.
    auto R = std::from_chars(Plain.data(), End, V, std::chars_format::general);
    if (R.ec != std::errc() || R.ptr != End) return false;
    // Negation comes last, so "(0)" yields negative zero.
    Value = Neg ? -V : V;
    return true;
}

} // namespace

TEST(LenientReading, AgreesBitForBitWithTheCopyingReferenceOnRandomTexts) {
    const TFormatSettings* Records[] = {
        &Neutral(),  &CommaDecimal(), &NoBreakSpace(),   &NarrowSpace(), &ArabicSeparators(),
        &NoGroups(), &SpaceGroups(),  &SameSeparators(), &MinusGroups(), &PercentDecimal()};
    // Whole tokens and lone bytes of the multi-byte separators; digits weigh most.
    const std::vector<std::string> Tokens = {
        "0",  "1",      "2",      "3",      "4",      "5",    "6",    "7", "8", "9", "0", "1", "5",
        "9",  ".",      ",",      ".",      ",",      "%",    "(",    ")", "-", "+", "e", "E", " ",
        "\t", "\u00A0", "\u202F", "\u066B", "\u066C", "\xC2", "\xA0", "x", "i", "n", "f", "a"};
    // The fixed seed produces the same 200000 texts on every run, so a failing text can be
    // reproduced.
    std::mt19937_64 Rng(31337);
    std::uniform_int_distribution<std::size_t> Pick(0, Tokens.size() - 1);
    // Texts run from 0 to 14 tokens, so the empty text is included.
    std::uniform_int_distribution<int> Length(0, 14);
    int Read = 0, Negative = 0;
    for (int I = 0; I < 200000; ++I) {
        std::string Text;
        const int N = Length(Rng);
        for (int K = 0; K < N; ++K)
            Text += Tokens[Pick(Rng)];
        // The ten records are taken in turn, so each one reads every tenth text.
        const TFormatSettings& FS = *Records[static_cast<std::size_t>(I) % std::size(Records)];
        // Both start at 99, so a reader that skips writing on some path disagrees with the
        // reference.
        double Want = 99, Got = 99;
        const bool WantOk = Reference(FS, Text, Want);
        ASSERT_EQ(StrToFloatLenient(FS, Text, Got), WantOk) << Text;
        ASSERT_TRUE(SameBits(Got, Want)) << Text << ": " << Got << " instead of " << Want;
        // Every eighth text is also read as Extended and checked against the reference
        // instantiated for Extended.
        if (I % 8 == 0) {
            Extended WantX = 99, GotX = 99;
            ASSERT_EQ(StrToFloatLenient(FS, Text, GotX), Reference(FS, Text, WantX)) << Text;
            ASSERT_TRUE(SameBits(GotX, WantX)) << Text;
        }
        Read += WantOk;
        Negative += WantOk && std::signbit(Want);
    }
    // The texts must exercise the reading paths, not only the failures.
    EXPECT_GT(Read, 10000);
    EXPECT_GT(Negative, 1000) << Read;
}
