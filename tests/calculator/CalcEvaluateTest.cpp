/*
 * Checks EvaluateStr, which reads a text expression into the same actions as the engine's keys and
 * leaves the engine as if '=' had been pressed. It also checks the helpers: Tokenize and
 * WordToCode turn words into one-character codes, RemoveCurrency strips the currency text, and
 * ReadPlainNumber and ReadShortDecimal read simple numbers directly. Several tests compare a text
 * with the equivalent key sequence, or with StrToFloatLenient bit for bit, so the direct readers
 * and the replay must agree. Separators and currency come from the system settings unless a
 * formatter is set. Errors follow IgnoreError, except percent and memory overflows, which throw.
 */
#include "calculator/CalcEvaluate.h"
#include "CalcTestSupport.h"
#include "calculator/CalcEngine.h"
#include "formatting/Formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace zarn;

namespace {

// Each test gets its own engine. The cases within a loop share it and set the modes they need.
class EvaluateStr : public zarn::test::NeutralSystemSettings {
protected:
    TZarnCalcEngine E;
};

// The defaults are radians, operator precedence, prefix functions and errors shown.
struct ExprCase {
    const char* Text;
    long double Value;
    TZarnAngleMode Mode = TZarnAngleMode::amRadians;
    bool Precedence = true;
    bool Prefix = true;
    bool IgnoreError = false;
};

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr TZarnAngleMode Deg = TZarnAngleMode::amDegrees;
constexpr TZarnAngleMode Rad = TZarnAngleMode::amRadians;

TEST_F(EvaluateStr, ExpressionsGiveTheirValues) {
    // 'x' is a multiply sign even when glued to a number or constant. A lone 'e' is no constant,
    // so "2*e" gives 0 while exp(1) gives Euler's number. A trailing operator is dropped, an empty
    // text gives 0, later decimal points are ignored ("1.2.3" is 1.23) and the group separator is
    // skipped. "-2^2" is 4, the square of -2. With prefix functions off, "sin(30)" leaves 30.
    // "1/0+5" gives 5 only when errors are ignored, while "5+1/0" gives 0 either way.
    const std::vector<ExprCase> Cases = {
        {"2+3*4", 14},
        {"2+3*4", 20, Rad, false},
        {"(2+3)*4", 20},
        {"2*(3+4", 14},
        {"2 x 3", 6},
        {"2x3", 6},
        {"2*3", 6},
        {"2 x 34", 68},
        {"2xpi", 2 * Pi},
        {"-7 mod 2", 1},
        {"-7 rem 2", -1},
        {"-7 div 2", -4},
        {"-7 intdiv 2", -3},
        {"8 @ 3", 2},
        {"2 ^ 3 ^ 2", 64},
        {"7 # 2 ^ 2", 1},
        {"SIN(30)", 0.5L, Deg},
        {"sin 30", 0.5L, Deg},
        {"sin3", std::sin(3.0L)},
        {"sqrt 16", 4},
        {"2*(3+4)/sqrt(2)", 14 / std::sqrt(2.0L)},
        {"sin 30 + log 1000", 3.5L, Deg},
        {"1e3", 1000},
        {"1e-3", 0.001L},
        {"1e+3", 1000},
        {"2*e", 0},
        {"exp(1)", std::numbers::e_v<long double>},
        {"2+3=4", 4},
        {"2+3=*4", 20},
        {"200+10%", 220},
        {"50%", 0},
        {"2+3+", 5},
        {"5x", 5},
        {"  7  ", 7},
        {"", 0},
        {"pi", Pi},
        {"-(2)", -2},
        {"-2^2", 4},
        {"3(4)", 4},
        {"30 sin", 0.5L, Deg, true, false},
        {"sin(30)", 30, Deg, true, false},
        {"cosh(0)", 1},
        {"hypcos 0", 1},
        {"arsinh(0)", 0},
        {"tanh 0", 0},
        {"abs(-3)", 3},
        {"floor(2.7)", 2},
        {"ceiling(2.1)", 3},
        {"sgn(-5)", -1},
        {"gamma(5)", 24},
        {"lngamma(10)", std::log(362880.0L)},
        {"lg2(8)", 3},
        {"ln(1)", 0},
        {"arctan 1", 45, Deg},
        {"invsin 1", 90, Deg},
        {"var0+1", 1},
        {"1/0+5", 5, Rad, true, true, true},
        {"1/0+5", 0},
        {"5+1/0", 0},
        {"5+1/0", 0, Rad, true, true, true},
        {"1+", 1},
        {"***", 0},
        {"((((", 0},
        {"))))", 0},
        {"2,000*2", 4000},
        {"1.2.3", 1.23L},
    };
    // The modes persist between calls, so all four are set for each case. Every text ends as if
    // '=' had been pressed, so LastCh is '=' even for an empty text or a failure.
    for (const ExprCase& C : Cases) {
        E.SetAngleMode(C.Mode);
        E.SetPrecedence(C.Precedence);
        E.SetPrefixFunctions(C.Prefix);
        E.SetIgnoreError(C.IgnoreError);
        const long double V = E.EvaluateStr(C.Text);
        EXPECT_NEAR(static_cast<double>(V), static_cast<double>(C.Value), 1e-12) << C.Text;
        EXPECT_EQ(E.LastCh(), '=') << C.Text;
    }
}

// A function word sets inv or hyp for its own function only. In arccos(cos(0)) the inner cos stays
// a plain cosine, giving arccos 1 = 0 without an error, and both toggles are off once the text is
// read.
TEST_F(EvaluateStr, FunctionWordsDoNotPassTheirTogglesOn) {
    EXPECT_EQ(E.EvaluateStr("arccos(cos(0))"), 0);
    EXPECT_EQ(E.GetLastError(), "");
    EXPECT_NEAR(static_cast<double>(E.EvaluateStr("exp(exp(1))")), std::exp(std::numbers::e),
                1e-12);
    EXPECT_NEAR(static_cast<double>(E.EvaluateStr("exp sqrt 4")), std::exp(2.0), 1e-12);
    EXPECT_NEAR(static_cast<double>(E.EvaluateStr("arsinh sinh 1")), 1, 1e-15);
    EXPECT_FALSE(E.IsInv());
    EXPECT_FALSE(E.IsHyp());
}

// A minus at the start or after an operator, followed by a constant or function word, negates that
// value, so "-sqrt 4 + 1" is -2 + 1.
TEST_F(EvaluateStr, MinusBeforeAConstantOrFunctionWordNegatesIt) {
    struct Case {
        const char* Text;
        long double Value;
    };
    const Case Cases[] = {
        {"-pi", -std::numbers::pi_v<long double>},
        {"-sqrt(4)", -2},
        {"-sqrt 4 + 1", -1},
        {"2*-sqrt(9)", -6},
        {"-exp(0)", -1},
        {"5-sqrt(4)", 3}, // a real subtraction stays one
        {"-(2)", -2},
    };
    for (const Case& C : Cases)
        EXPECT_NEAR(static_cast<double>(E.EvaluateStr(C.Text)), static_cast<double>(C.Value), 1e-12)
            << C.Text;
}

// The minus negates its operand alone, whatever operator waits before it, typed or keyed:
// it is never a product that a pending division or power would take as its operand.
TEST_F(EvaluateStr, MinusBeforeBracketFunctionOrConstantNegatesThatOperandOnly) {
    struct Case {
        const char* Text;
        const char* Keys;
        long double Value;
        bool Precedence = true;
    };
    // With precedence, the power in "-(2)^2" binds first and the result is -4. Without precedence,
    // the negated 2 is squared and the result is 4.
    const Case Cases[] = {
        {"8/-(2)", "8 / - ( 2 ) =", -4},
        {"10^-(2)", "10 ^ - ( 2 ) =", 0.01L},
        {"2/-sqrt(4)", "2 / - sqrt 4 =", -1},
        {"2^-pi", "2 ^ - pi =", std::pow(2.0L, -Pi)},
        {"7#-(2)", "7 # - ( 2 ) =", -1},
        {"1--(2)", "1 - - ( 2 ) =", 3},
        {"2*-(3)+1", "2 * - ( 3 ) + 1 =", -5},
        {"8/-(2)", "8 / - ( 2 ) =", -4, false},
        {"-sqrt(4)", "- sqrt 4 =", -2},
        // A power still binds closer than the minus before it.
        {"-(2)^2", "- ( 2 ) ^ 2 =", -4},
        {"-pi^2", "- pi ^ 2 =", -Pi * Pi},
        {"-2^2", "- 2 ^ 2 =", 4},
        {"-(2)^2", "- ( 2 ) ^ 2 =", 4, false},
    };
    // Each text is evaluated, then keyed after AllClear, and the keyed run must leave no error
    // message.
    for (const Case& C : Cases) {
        E.SetPrecedence(C.Precedence);
        EXPECT_NEAR(static_cast<double>(E.EvaluateStr(C.Text)), static_cast<double>(C.Value), 1e-12)
            << C.Text << " precedence " << C.Precedence;
        E.AllClear();
        zarn::test::PressKeys(E, C.Keys);
        EXPECT_NEAR(static_cast<double>(E.GetAsFloat()), static_cast<double>(C.Value), 1e-12)
            << C.Keys << " precedence " << C.Precedence;
        EXPECT_TRUE(E.GetLastError().empty()) << C.Keys << ": " << E.GetLastError();
    }
}

// An unrecognised word makes the whole text give 0 and show the error. The message names the word
// in lower case, and OnError fires once. With IgnoreError the display shows 0 and no message is
// kept. "2x34" fails on "x3" and "sin30" on "sin3", though "2x3" and "sin3" are read, and the
// leading 'x' of "xfoo" counts as multiply.
TEST_F(EvaluateStr, UnrecognisedWords) {
    struct WordCase {
        const char* Text;
        const char* Word;
    };
    const WordCase Cases[] = {{"foo", "foo"},         {"2x34", "x3"},  {"sin30", "sin3"},
                              {"2 + bar * 3", "bar"}, {"xfoo", "foo"}, {"ÄÖÜ", "äöü"},
                              {"1 ! 2", "!"}};
    for (const WordCase& C : Cases) {
        int Errors = 0;
        E.OnError = [&](TZarnCalcEngine&) { ++Errors; };
        E.SetIgnoreError(false);
        EXPECT_EQ(E.EvaluateStr(C.Text), 0) << C.Text;
        EXPECT_EQ(E.GetDisplayStr(), "Error!") << C.Text;
        EXPECT_EQ(E.GetLastError(), std::string("Unknown Function - ") + C.Word) << C.Text;
        EXPECT_EQ(Errors, 1) << C.Text;

        E.SetIgnoreError(true);
        EXPECT_EQ(E.EvaluateStr(C.Text), 0) << C.Text;
        EXPECT_EQ(E.GetDisplayStr(), "0") << C.Text;
        EXPECT_EQ(E.GetLastError(), "") << C.Text;
    }
}

// Division, overflow, square root and inverse cosine failures each give 0 with their own message.
TEST_F(EvaluateStr, FailuresDuringReplay) {
    EXPECT_EQ(E.EvaluateStr("1/0"), 0);
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
    EXPECT_EQ(E.GetLastError(), "Division by Zero");
    EXPECT_EQ(E.EvaluateStr("10^99999"), 0);
    EXPECT_EQ(E.GetLastError(), "Floating point overflow");
    EXPECT_EQ(E.EvaluateStr("sqrt(-4)"), 0);
    EXPECT_EQ(E.GetLastError(), "Square Root of Negative");
    EXPECT_EQ(E.EvaluateStr("arccos 2"), 0);
    EXPECT_EQ(E.GetLastError(), "Invalid Value");
    EXPECT_EQ(E.EvaluateStr("2+2"), 4);
    EXPECT_EQ(E.GetLastError(), "") << "cleared at the start of each evaluation";
}

// Taking the percent of 1e4000 * 1e4000 exceeds the extended type, and so does adding 1e4932 to a
// memory holding 1e4932. Both throw EZarnFloatError out of EvaluateStr instead of showing an
// error.
TEST_F(EvaluateStr, OnlyPercentAndMemoryOverflowReachTheCaller) {
    EXPECT_THROW(E.EvaluateStr("1e4000*1e4000%"), EZarnFloatError);
    E.SetMemory(1e4932L);
    EXPECT_THROW(E.EvaluateStr("1e4932 madd"), EZarnFloatError);
    // The engine stays usable afterwards.
    EXPECT_EQ(E.EvaluateStr("sin(0)+1"), 1);
}

// A number too large for the extended type is an overflow, typed or keyed, never 0 or the
// last digits that fitted; exponent digits are never taken for leading zeros.
TEST_F(EvaluateStr, NumbersOutOfRangeAreOverflowsNotTheirLastDigits) {
    const std::string Overflow = "Floating point overflow";
    struct Case {
        std::string Text;
        std::string Keys;
        long double Value;
        std::string Error;
    };
    // 1e4932 still fits the extended type, but 1e4933 does not. 5000 ones overflow just as a huge
    // exponent does. 0e99999 is exactly 0, and 1e-99999 goes to 0 without an error.
    const Case Cases[] = {
        {"1e4933", "1 E 4 9 3 3 =", 0, Overflow},
        {"1e99999", "1 E 9 9 9 9 9 =", 0, Overflow},
        {"1e999999", "1 E 9 9 9 9 9 9 =", 0, Overflow},
        {"-1e99999", "- 1 E 9 9 9 9 9 =", 0, Overflow},
        {std::string(5000, '1'), std::string(5000, '1') + " =", 0, Overflow},
        {"(1e99999)", "( 1 E 9 9 9 9 9 ) =", 0, Overflow},
        {"2*1e5000", "2 * 1 E 5 0 0 0 =", 0, Overflow},
        {"1e4932", "1 E 4 9 3 2 =", 1e4932L, ""},
        {"0e99999", "0 E 9 9 9 9 9 =", 0, ""},
        {"1e-99999", "1 E - 9 9 9 9 9 =", 0, ""},
        {"1e-3", "1 E - 3 =", 0.001L, ""},
    };
    // Each number is checked both typed and keyed, and failure output shows only the first 20
    // characters of a text that may be 5000 long.
    for (const Case& C : Cases) {
        const std::string What = C.Text.substr(0, 20);
        EXPECT_EQ(E.EvaluateStr(C.Text), C.Value) << What;
        EXPECT_EQ(E.GetLastError(), C.Error) << What;
        E.AllClear();
        zarn::test::PressKeys(E, C.Keys);
        EXPECT_EQ(E.GetAsFloat(), C.Value) << C.Keys.substr(0, 20);
        EXPECT_EQ(E.GetLastError(), C.Error) << C.Keys.substr(0, 20);
        EXPECT_EQ(E.GetDisplayStr() == "Error!", !C.Error.empty()) << C.Keys.substr(0, 20);
    }
    // The change-sign key takes a number too large for no zero.
    E.AllClear();
    zarn::test::PressKeys(E, "1 E 9 9 9 9 9 +/- +/-");
    EXPECT_EQ(E.GetEntry(), "1E99999");
}

// mc, madd and msub each announce a change and mr does not, which gives 3. "mr*2" recalls 5, and
// "3 msub" gives 3 while leaving 5 - 3 = 2 in memory.
TEST_F(EvaluateStr, MemoryWords) {
    int Changes = 0;
    E.OnMemoryChange = [&](TZarnCalcEngine&) { ++Changes; };
    EXPECT_EQ(E.EvaluateStr("mc 5 madd"), 5);
    EXPECT_EQ(E.GetMemory(), 5);
    EXPECT_EQ(E.EvaluateStr("mr*2"), 10);
    EXPECT_EQ(E.EvaluateStr("3 msub"), 3);
    EXPECT_EQ(E.GetMemory(), 2);
    EXPECT_EQ(Changes, 3);
}

// rnd draws from [0, 1) on each call. After "2+3", the stacks hold only the result, and the
// display shows it with four decimals.
TEST_F(EvaluateStr, RandomWordAndEngineStateAfterwards) {
    for (int I = 0; I < 20; ++I) {
        const long double R = E.EvaluateStr("rnd");
        EXPECT_GE(R, 0);
        EXPECT_LT(R, 1);
    }
    E.EvaluateStr("2+3");
    EXPECT_EQ(E.GetOperandCount(), 1);
    EXPECT_EQ(E.GetOperatorCount(), 0);
    EXPECT_EQ(E.GetDisplayStr(), "5.0000");
}

// With no formatter set, the separators and currency come from the system settings. "1.234,5"
// reads as 1234.5, and the currency text is removed in any letter case. A formatter with regional
// settings off supplies the same settings itself.
TEST_F(EvaluateStr, CurrencyAndSeparatorsFollowTheSettings) {
    TFormatSettings Comma = NeutralFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    Comma.CurrencyString = "EUR";
    SetSystemFormatSettings(Comma);
    EXPECT_EQ(E.EvaluateStr("1.234,5"), 1234.5L);
    EXPECT_EQ(E.EvaluateStr("eur 5 + Eur2"), 7);

    TZarnFormatter F;
    F.GetFormatSettings()->SetUseRegional(false);
    F.GetFormatSettings()->SetFormatSettings(Comma);
    E.SetFormatter(F.GetFloatFormatter());
    EXPECT_EQ(E.EvaluateStr("1.234,5"), 1234.5L);
    EXPECT_EQ(E.EvaluateStr("EUR1.000"), 1000);
    E.SetFormatter(nullptr);

    SetSystemFormatSettings(NeutralFormatSettings());
    EXPECT_EQ(E.EvaluateStr("$5"), 5);
}

// A non-ASCII digit glued to a function word reads like a spaced ASCII digit.
TEST_F(EvaluateStr, NonAsciiDigitsCountAsDigits) {
    EXPECT_EQ(E.EvaluateStr("\u0663+\u0664"), 7);   // Arabic-Indic 3 + 4
    EXPECT_EQ(E.EvaluateStr("\uFF11\uFF12*2"), 24); // full-width 12
    EXPECT_EQ(E.EvaluateStr("sin\u0663"), E.EvaluateStr("sin 3"));
}

// Tokenize lower-cases the text and maps each known word to one character: sin to 'S', exp to 'E',
// pi to 'P', arcosh to 'd', ceil to 'i', and mc, mr and madd to 'K', 'k' and 'M'. It turns 'x'
// into '*' and puts a variable's text in place of its word. It drops white space, group separators
// and a trailing operator.
TEST(Tokenize, CodesOfTypicalTexts) {
    const std::array<std::string, 10> Vars{"0.5", "", "", "", "", "", "", "", "", ""};
    struct TokCase {
        const char* Text;
        const char* Codes;
    };
    const TokCase Cases[] = {
        {"sin 30", "S30"},     {"sin3", "S3"},       {"x4", "*4"},          {"xpi", "*P"},
        {"1e-3", "1e-3"},      {"2*e", "2*e"},       {"exp(1)", "E(1)"},    {"2,000.5", "2000.5"},
        {"arcosh 2", "d2"},    {"  5x+ ", "5"},      {"var0*2", "0.5*2"},   {"1 2", "12"},
        {"Mc MR madd", "KkM"}, {"\t1\n+\r2", "1+2"}, {"ceil(-1)", "i(-1)"},
    };
    for (const TokCase& C : Cases) {
        const TZarnTokens T = Tokenize(C.Text, ".", ",", Vars);
        EXPECT_FALSE(T.Unrecognised) << C.Text << " word " << T.Word;
        EXPECT_EQ(T.Codes, C.Codes) << C.Text;
    }
    // WordToCode gives ' ' for a word it does not know. RemoveCurrency strips every match of the
    // currency text in any letter case, and an empty currency leaves the text as it is.
    EXPECT_EQ(WordToCode("intdiv"), '|');
    EXPECT_EQ(WordToCode("Sin"), ' ') << "words are matched in lower case only";
    EXPECT_EQ(RemoveCurrency("Kr5kR", "kr"), "5");
    EXPECT_EQ(RemoveCurrency("5", ""), "5");
}

// Random and hostile text never breaks the evaluator: no exception (except the overflow of a
// percent or memory word), never a non-finite result, never "inf" or "nan" on display.
TEST_F(EvaluateStr, SurvivesRandomAndHostileText) {
    // The pieces mix words, operators, extreme numbers, bytes outside ASCII, a control byte and a
    // NUL. Joined at random, they form broken and overflowing texts.
    const std::vector<std::string> Pieces = {"0",       "1",        "2",
                                             "9",       "12.5",     ".",
                                             ",",       "+",        "-",
                                             "*",       "/",        "^",
                                             "%",       "@",        "&",
                                             "#",       "\\",       "|",
                                             "(",       ")",        "=",
                                             " ",       "e",        "E",
                                             "x",       "sin",      "cos",
                                             "tan",     "arccos",   "exp",
                                             "ln",      "log",      "sqrt",
                                             "gamma",   "lngamma",  "floor",
                                             "ceil",    "pi",       "rnd",
                                             "mod",     "div",      "rem",
                                             "intdiv",  "arcosh",   "artanh",
                                             "sinh",    "abs",      "sgn",
                                             "lg2",     "mr",       "mc",
                                             "var3",    "1e308",    "9e4931",
                                             "1e-4000", "\xC3\xA9", "\xE2\x82\xAC",
                                             "\xFF",    "\xC3",     "\x01",
                                             "\t",      "$",        "\u0663",
                                             "\uFF15",  "foo",      std::string(1, '\0')};
    // A fixed seed makes every run build the same texts.
    std::mt19937 Rng(12345);
    auto Check = [&](const std::string& Text) {
        try {
            const long double V = E.EvaluateStr(Text);
            EXPECT_TRUE(std::isfinite(V)) << Text;
        } catch (const EZarnFloatError&) {
            // Only a percent may throw here, since no piece holds a memory word that adds or
            // subtracts.
            const bool Allowed = Text.find('%') != std::string::npos;
            EXPECT_TRUE(Allowed) << "unexpected overflow for " << Text;
        }
        const std::string& D = E.GetDisplayStr();
        EXPECT_EQ(D.find("inf"), std::string::npos) << Text;
        EXPECT_EQ(D.find("nan"), std::string::npos) << Text;
        EXPECT_TRUE(std::isfinite(E.GetAsFloat()));
    };
    // The modes cycle with periods 2, 3 and 5, so every combination of the three occurs in each 30
    // rounds. Each round checks one text of pieces and one of random bytes of the same count.
    for (int Round = 0; Round < 3000; ++Round) {
        E.SetIgnoreError(Round % 2 == 0);
        E.SetPrefixFunctions(Round % 3 != 0);
        E.SetPrecedence(Round % 5 != 0);
        std::string Text;
        const int N = static_cast<int>(Rng() % 40);
        for (int I = 0; I < N; ++I)
            Text += Pieces[Rng() % Pieces.size()];
        Check(Text);
        std::string Bytes;
        for (int I = 0; I < N; ++I)
            Bytes += static_cast<char>(Rng() % 256);
        Check(Bytes);
    }

    // Unclosed brackets and functions are closed at the end, whether 20000 brackets or 5000
    // functions deep.
    E.SetIgnoreError(false);
    E.SetPrefixFunctions(true);
    std::string Deep(20000, '(');
    Deep += "2";
    Deep += std::string(20000, ')');
    EXPECT_EQ(E.EvaluateStr(Deep + "*3"), 6);
    EXPECT_EQ(E.EvaluateStr(std::string(20000, '(') + "1+1"), 2);
    std::string Funcs;
    for (int I = 0; I < 5000; ++I)
        Funcs += "abs(";
    EXPECT_EQ(E.EvaluateStr(Funcs + "-4"), 4);
    std::string Long = "1";
    for (int I = 0; I < 20000; ++I)
        Long += "+1";
    EXPECT_EQ(E.EvaluateStr(Long), 20001);
    EXPECT_EQ(E.EvaluateStr(std::string(5000, '7')), 0) << "too large to read: read as 0";
    // Long runs of one character must not throw or leave a non-finite value, except the run of
    // '%', which may throw.
    Check(std::string(50000, '+'));
    Check(std::string(50000, '-'));
    Check(std::string(10000, 'a'));
    Check(std::string(3000, '%'));
}

} // namespace

// ReadPlainNumber reads a plain, optionally negative decimal without the replay. It must give
// EvaluateStr's value bit for bit, including the sign of zero that "-0" checks.
TEST_F(EvaluateStr, PlainNumbersReadWithoutReplayGiveTheReplayedValue) {
    std::vector<std::string> Texts = {"0",
                                      "-0",
                                      "007",
                                      "-007",
                                      "12.5",
                                      "-3.25",
                                      "0.1",
                                      "0.30",
                                      "1.000",
                                      "9007199254740993",
                                      "123456789012345678901234567890.123456789",
                                      std::string(4000, '9')};
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly. The random texts print
    // 10^x for x in [-8, 20) with 0 to 20 places, alternating in sign.
    std::mt19937_64 Random(7);
    std::uniform_real_distribution<double> Exponent(-8, 20);
    std::uniform_int_distribution<int> Places(0, 20);
    for (int I = 0; I < 2000; ++I) {
        char Buffer[128];
        std::snprintf(Buffer, sizeof Buffer, "%.*f", Places(Random),
                      (I % 2 ? -1 : 1) * std::pow(10.0, Exponent(Random)));
        Texts.emplace_back(Buffer);
    }
    for (const auto& Text : Texts) {
        long double Fast = -1;
        ASSERT_TRUE(E.ReadPlainNumber(Text, Fast)) << Text;
        const long double Replayed = E.EvaluateStr(Text);
        EXPECT_TRUE(Fast == Replayed && std::signbit(Fast) == std::signbit(Replayed))
            << Text << ": " << static_cast<double>(Fast) << " vs " << static_cast<double>(Replayed);
    }
    // The rejected texts have a leading plus, a point without digits on one side, an exponent, a
    // group separator, spaces, a second point, a percent, a word, non-ASCII digits, hex or
    // underscores. 5000 nines are rejected as well, while 4000 were read above.
    for (const std::string& Text : std::vector<std::string>{
             "", "-", "+5", "--5", "1.", ".5", "1e5", "1E5", "1,000", " 5", "5 ", "1.2.3", "5%",
             "pi", "\u0661\u0662", "0x10", "1_000", std::string(5000, '9')}) {
        long double Value = 42;
        EXPECT_FALSE(E.ReadPlainNumber(Text, Value)) << Text; // beyond the extended type, too
    }

    TFormatSettings Comma = NeutralFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    SetSystemFormatSettings(Comma);
    long double Value = 0;
    EXPECT_TRUE(E.ReadPlainNumber("-12,75", Value));
    EXPECT_EQ(Value, E.EvaluateStr("-12,75"));
    EXPECT_EQ(Value, -12.75L);
    EXPECT_FALSE(E.ReadPlainNumber("12.75", Value)) << "a group separator is no decimal point";
}

// After each replay, the display equals the value formatted with four fixed decimals. A failure
// anywhere in the text leaves the error display.
TEST_F(EvaluateStr, DisplayShowsTheFormattedResultAfterReplay) {
    int Changes = 0;
    E.OnDisplayChange = [&](TZarnCalcEngine&) { ++Changes; };
    for (const char* Text : {"2+3", "(1+2)*(3+4)/7", "sqrt(16)+pi", "mc 5 madd", "-pi", "2^10"}) {
        const long double Value = E.EvaluateStr(Text);
        EXPECT_EQ(E.GetDisplayStr(), FloatToFixedStr(Value, 4)) << Text;
    }
    EXPECT_GT(Changes, 0) << "listeners still hear of the display";
    E.SetVariable(3, 2.5L);
    EXPECT_EQ(E.EvaluateStr("var3*2"), 5);
    EXPECT_EQ(E.GetDisplayStr(), "5.0000");
    EXPECT_EQ(E.EvaluateStr("2*3+1/0"), 0);
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
}

// ReadShortDecimal must read up to 19 digits, with an optional minus and point, exactly as
// StrToFloatLenient does, and every 50th text is also evaluated. Point counts the digits after the
// point: for "123", 1 gives "12.3", 0 gives "123." and 3 inserts no point.
TEST_F(EvaluateStr, ShortDecimalsReadBitForBitAsTheFullReader) {
    std::mt19937_64 Random(11);
    std::uniform_int_distribution<int> DigitCount(1, 19);
    std::uniform_int_distribution<int> Digit(0, 9);
    for (int I = 0; I < 100000; ++I) {
        const int Count = DigitCount(Random);
        std::string Text = I % 3 == 0 ? "-" : "";
        for (int D = 0; D < Count; ++D)
            Text += static_cast<char>('0' + Digit(Random));
        const int Point = std::uniform_int_distribution<int>(0, Count)(Random);
        if (Point < Count) Text.insert(Text.size() - static_cast<std::size_t>(Point), ".");
        long double Fast = 0;
        long double Full = 0;
        ASSERT_TRUE(ReadShortDecimal(Text, ".", Fast)) << Text;
        ASSERT_TRUE(StrToFloatLenient(Text, Full)) << Text;
        // The entry keys of the same text give the same value as well.
        if (I % 50 == 0) {
            ASSERT_EQ(E.EvaluateStr(Text), Full) << Text;
        }
        ASSERT_TRUE(Fast == Full && std::signbit(Fast) == std::signbit(Full)) << Text;
    }
    // The rejected texts have no digits, a second point, 20 digits, an exponent, a plus, too many
    // fraction digits, a leading space or a comma while the separator is '.'.
    for (const char* Text : {"", "-", ".", "-.", "1.2.3", "12345678901234567890", "1e5", "+1",
                             "0.0000000000000000000000000001", " 1", "1,5"}) {
        long double Value = 0;
        EXPECT_FALSE(ReadShortDecimal(Text, ".", Value)) << Text;
    }
    long double Value = 0;
    // Leading zeros are accepted even when they take the text far past 19 digits.
    EXPECT_TRUE(ReadShortDecimal("00000000000000000000000012.5", ".", Value)) << "leading zeroes";
    EXPECT_EQ(Value, 12.5L);
    EXPECT_TRUE(ReadShortDecimal("-3\u00A0125", "\u00A0", Value)) << "a separator of several bytes";
    EXPECT_EQ(Value, -3.125L);
}
