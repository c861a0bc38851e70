/*
 * Drives TZarnCalcEngine through space-separated key names with PressKeys and checks the resulting
 * value, display text, typed entry, operand and operator counts, error messages and change
 * callbacks. Each looped case calls AllClear and then sets again the modes it relies on. By the
 * expected values, the operator keys '#', '&', '\\' and '|' act as floored modulo, truncated
 * remainder, floored division and truncated division. Applied to -7 and 2 they give 1, -1, -4 and
 * -3.
 */
#include "calculator/CalcEngine.h"
#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace zarn;
using zarn::test::PressKeys;

namespace {

// Each test gets its own engine, so callbacks, memory and modes set in one test do not reach
// another.
class CalcEngineKeys : public zarn::test::NeutralSystemSettings {
protected:
    TZarnCalcEngine E;
};

// With Precedence false the keys are evaluated strictly left to right, so "2 + 3 * 4 =" gives 20.
// With IgnoreError true, a sequence with a missing operand finishes without the error display.
struct KeyCase {
    const char* Keys;
    long double Value;
    bool Precedence = true;
    bool IgnoreError = false;
};

TEST_F(CalcEngineKeys, ArithmeticSequencesGiveTheirValues) {
    // "2 ^ 3 ^ 2" gives 64, so powers group from the left as (2^3)^2, and "7 # 2 ^ 2" gives 1 as
    // (7 # 2)^2. A '=' closes an open bracket, a bracket after a typed number drops that number,
    // and a stray ')' closes the pending sum. Percent takes that share of the left operand, so 200
    // + 10 % adds 20 and 50 * 10 % multiplies by 5. A minus before any digit is a sign, so "- - 5"
    // is 5. "inv ^" takes a root, so 8 inv ^ 3 is 2.
    const std::vector<KeyCase> Cases = {
        {"2 + 3 * 4 =", 14},
        {"2 + 3 * 4 =", 20, false},
        {"2 ^ 3 ^ 2 =", 64},
        {"7 # 2 ^ 2 =", 1},
        {"7 * 2 ^ 2 =", 28},
        {"2 ^ 3 + 1 =", 9},
        {"( 2 + 3 ) * 4 =", 20},
        {"2 * ( 3 + 4 =", 14},
        {"3 ( 4 ) =", 4},
        {"- ( 2 ) =", -2},
        {"2 * ( ( 1 + 2 ) * ( 3 + 4 ) ) =", 42},
        {"1 + 2 ) * 3 =", 9},
        {"2 + 3 = + 1 =", 6},
        {"2 + 3 = 4", 4},
        {"200 + 10 % =", 220},
        {"50 * 10 % =", 250},
        {"10 %", 0},
        {"5 + =", 5, true, true},
        {"2 inv ^ =", 2},
        {"2 inv ^ =", 2, true, true},
        {"8 inv ^ 3 =", 2},
        {"7 +/- # 2 =", 1},
        {"7 +/- & 2 =", -1},
        {"7 +/- \\ 2 =", -4},
        {"7 +/- | 2 =", -3},
        {"1 . 5 E 3 =", 1500},
        {"1 . 5 E - 3 =", 0.0015L},
        {"2 +/-", -2},
        {"+/- =", 0},
        {"5 + +/- =", 0},
        {"- + 5 =", -5},
        {"+ - 5 =", -5},
        {"- - 5 =", 5},
    };
    // The modes are set after AllClear for every case, and no case may end on the error display,
    // not even those that ignore errors.
    for (const KeyCase& C : Cases) {
        E.AllClear();
        E.SetPrecedence(C.Precedence);
        E.SetIgnoreError(C.IgnoreError);
        PressKeys(E, C.Keys);
        EXPECT_NEAR(static_cast<double>(E.GetAsFloat()), static_cast<double>(C.Value), 1e-12)
            << C.Keys << " precedence " << C.Precedence << " ignore " << C.IgnoreError;
        EXPECT_NE(E.GetDisplayStr(), "Error!") << C.Keys;
    }
}

// A result is shown with four decimals, while a typed number is shown exactly as typed. After '='
// the result is the only operand.
TEST_F(CalcEngineKeys, DisplayShowsFormattedValueAndTypedEntry) {
    PressKeys(E, "2 + 3 * 4 =");
    EXPECT_EQ(E.GetDisplayStr(), "14.0000");
    EXPECT_EQ(E.LastCh(), '=');
    EXPECT_EQ(E.GetOperandCount(), 1);
    PressKeys(E, "1 2 . 5");
    EXPECT_EQ(E.GetDisplayStr(), "12.5");
    EXPECT_EQ(E.GetEntry(), "12.5");
    EXPECT_EQ(E.GetOperandCount(), 0) << "a digit after the result starts anew";
}

TEST_F(CalcEngineKeys, EntryEditingKeys) {
    struct EntryCase {
        const char* Keys;
        const char* Entry;
    };
    // Leading zeros collapse to one, and a second '.' or 'E' is ignored. A '.' alone gets a
    // leading 0. '+/-' after 'E' changes the exponent's sign, not the number's. A sign with no
    // digits is removed by a second '-', and BS deletes the last character. The group separator
    // ',' stays in the entry, and a constant key clears the entry.
    const EntryCase Cases[] = {
        {"0 0 0", "0"},
        {"- 0", "-0"},
        {"- 0 0", "-0"},
        {".", "0."},
        {". 5 .", "0.5"},
        {"- -", ""},
        {"- +", "-"},
        {"+ -", "-"},
        {"1 . 5 E +/-", "1.5E-"},
        {"1 . 5 E 3 +/-", "1.5E-3"},
        {"1 . 5 E - 3 +/-", "1.5E3"},
        {"1 2 +/-", "-12"},
        {"1 2 +/- +/-", "12"},
        {"0 +/-", "-"},
        {"1 2 3 BS", "12"},
        {"5 BS", ""},
        {"1 E E", "1E"},
        {"1 , 2 3 4", "1,234"},
        {"1 2 pi", ""},
    };
    for (const EntryCase& C : Cases) {
        E.AllClear();
        PressKeys(E, C.Keys);
        EXPECT_EQ(E.GetEntry(), C.Entry) << C.Keys;
    }
    E.AllClear();
    PressKeys(E, "5 BS");
    EXPECT_EQ(E.GetDisplayStr(), "") << "an emptied entry shows nothing until the next key";
    // A sign cancelled by a second '-' also leaves the display empty, not showing 0.
    E.AllClear();
    PressKeys(E, "- -");
    EXPECT_EQ(E.GetDisplayStr(), "");
}

// A division by zero empties both stacks, fires OnError once and stays on display through a
// further '='.
TEST_F(CalcEngineKeys, DivisionByZeroEntersErrorState) {
    int Errors = 0;
    E.OnError = [&](TZarnCalcEngine&) { ++Errors; };
    PressKeys(E, "1 / 0 =");
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
    EXPECT_EQ(E.GetLastError(), "Division by Zero");
    EXPECT_EQ(E.GetOperandCount(), 0);
    EXPECT_EQ(E.GetOperatorCount(), 0);
    EXPECT_EQ(Errors, 1);
    PressKeys(E, "=");
    EXPECT_EQ(E.GetDisplayStr(), "Error!") << "the result key keeps the error on display";

    // Here the division fails when '+' forces it, yet the display shows 0 rather than the error
    // until '=' runs the pending operator.
    E.AllClear();
    PressKeys(E, "1 / 0 +");
    EXPECT_EQ(E.GetDisplayStr(), "0");
    EXPECT_EQ(E.GetOperatorCount(), 1) << "the operator is still pushed after the failure";
    PressKeys(E, "5 =");
    EXPECT_EQ(E.GetDisplayStr(), "Error!") << "the '+' then lacks its first operand";
    EXPECT_EQ(E.GetLastError(), "Invalid Equation");
}

// Without IgnoreError, an operator lacking its second operand is an error. With IgnoreError, the
// result is the first operand alone.
TEST_F(CalcEngineKeys, OperandShortageFollowsIgnoreError) {
    PressKeys(E, "5 + =");
    EXPECT_EQ(E.GetDisplayStr(), "Error!");
    EXPECT_EQ(E.GetLastError(), "Invalid Equation");
    E.AllClear();
    E.SetIgnoreError(true);
    PressKeys(E, "5 + =");
    EXPECT_EQ(E.GetDisplayStr(), "5.0000");
}

// The sequences overflow a product, overflow a power, take a zeroth root, raise 0 to a negative
// power and raise a negative base to 0.5. Each must end on the error display with value 0, never
// an infinite or undefined number.
TEST_F(CalcEngineKeys, FailuresAreNeverShownAsInfinityOrNaN) {
    const char* Cases[] = {
        "9 E 4 9 3 1 * 1 0 =", "1 0 ^ 9 9 9 9 9 =", "2 inv ^ 0 =", "0 ^ 1 +/- =", "2 +/- ^ . 5 ="};
    for (const char* Keys : Cases) {
        E.AllClear();
        PressKeys(E, Keys);
        EXPECT_EQ(E.GetDisplayStr(), "Error!") << Keys;
        EXPECT_EQ(E.GetAsFloat(), 0) << Keys;
    }
    E.AllClear();
    PressKeys(E, "9 E 4 9 3 1 * 1 0 =");
    EXPECT_EQ(E.GetLastError(), "Floating point overflow");
}

// 1e4000 fits the extended type, but 1e4000 times 1e4000 does not. DoPercent lets EZarnFloatError
// out to the caller instead of showing an error.
TEST_F(CalcEngineKeys, PercentOverflowReachesTheCaller) {
    E.InputValue(1e4000L);
    PressKeys(E, "*");
    E.InputValue(1e4000L);
    EXPECT_THROW(E.DoPercent(), EZarnFloatError);
}

// A constant replaces the typed 12 and clears the entry. After the last '=', the constant is the
// result and the only operand. InputRandom must draw from [0, 1) on each of the 50 tries.
TEST_F(CalcEngineKeys, ConstantsDiscardTheTypedNumberAndKeepResultBelow) {
    PressKeys(E, "1 2 pi");
    EXPECT_EQ(E.GetAsFloat(), std::numbers::pi_v<long double>);
    EXPECT_EQ(E.GetEntry(), "");
    E.AllClear();
    PressKeys(E, "2 + 3 = e =");
    EXPECT_EQ(E.GetAsFloat(), std::numbers::e_v<long double>);
    EXPECT_EQ(E.GetOperandCount(), 1);
    for (int I = 0; I < 50; ++I) {
        E.AllClear();
        E.InputRandom();
        const long double R = E.GetAsFloat();
        EXPECT_GE(R, 0);
        EXPECT_LT(R, 1);
    }
}

// M+ first evaluates the pending 2 + 3, so memory gets 5 and the display shows the result.
TEST_F(CalcEngineKeys, MemoryKeys) {
    int Changes = 0;
    E.OnMemoryChange = [&](TZarnCalcEngine&) { ++Changes; };
    PressKeys(E, "2 + 3 M+");
    EXPECT_EQ(E.GetDisplayStr(), "5.0000");
    EXPECT_EQ(E.GetMemory(), 5);
    PressKeys(E, "MR");
    EXPECT_EQ(E.GetOperandCount(), 2) << "recall pushes a new operand";
    EXPECT_EQ(E.GetAsFloat(), 5);
    EXPECT_EQ(Changes, 1) << "recall does not announce a change";

    E.AllClear();
    // "MC 2 + M+" adds only the 2. Then "7 M-" subtracts 2 + 7 = 9, leaving 2 - 9 = -7, and the
    // contents are shown with four decimals.
    PressKeys(E, "MC 2 + M+");
    EXPECT_EQ(E.GetMemory(), 2) << "after an operator nothing is evaluated";
    PressKeys(E, "7 M-");
    EXPECT_EQ(E.GetMemory(), -7) << "M- completes 2 + 7 first";
    EXPECT_EQ(E.GetMemoryContents(), "-7.0000");
    PressKeys(E, "MC");
    EXPECT_EQ(E.GetMemory(), 0);

    // A memory of 1e4932 plus a value of 1e4932 exceeds the extended type, and MemoryAdd throws to
    // the caller.
    E.SetMemory(1e4932L);
    E.AllClear();
    E.InputValue(1e4932L);
    EXPECT_THROW(E.MemoryAdd(), EZarnFloatError) << "the memory keys have no trap";
}

// In degrees, prefix functions take the operand typed after them, so "sqrt 1 6 + 1" is sqrt(16) +
// 1 = 5. A bracket passes its whole value, and nested functions apply the inner one first, each in
// degrees. With 'inv', sqrt squares, sq takes the root, and lg2 raises 2 to the power.
TEST_F(CalcEngineKeys, PrefixFunctions) {
    E.SetAngleMode(TZarnAngleMode::amDegrees);
    struct FnCase {
        const char* Keys;
        long double Value;
    };
    const FnCase Cases[] = {
        {"sin 3 0 =", 0.5L},
        {"inv cos 0 . 5 =", 60},
        {"sin ( 3 0 + 6 0 ) =", 1},
        {"sin sin 3 0 =", std::sin(std::sin(30 * std::numbers::pi_v<long double> / 180) *
                                   std::numbers::pi_v<long double> / 180)},
        {"sqrt 1 6 + 1 =", 5},
        {"inv sqrt 3 =", 9},
        {"inv sq 1 6 =", 4},
        {"log 1 0 0 0 =", 3},
        {"inv log 2 =", 100},
        {"inv ln 0 =", 1},
        {"lg2 8 =", 3},
        {"inv lg2 1 0 =", 1024},
        {"abs - 3 =", 3},
        {"floor 2 . 7 =", 2},
        {"ceil 2 . 1 =", 3},
        {"sgn - 4 =", -1},
        {"gamma 5 =", 24},
        {"hyp cos 0 =", 1},
        {"inv hyp sin 0 =", 0},
        {"2 * sin 3 0 + 1 =", 2},
    };
    for (const FnCase& C : Cases) {
        E.AllClear();
        PressKeys(E, C.Keys);
        EXPECT_NEAR(static_cast<double>(E.GetAsFloat()), static_cast<double>(C.Value), 1e-12)
            << C.Keys;
    }
}

// The inverse toggle set by 'inv' survives the function key and is cleared by the first digit of
// the argument. OnSetToggles and OnClearToggles each fire once.
TEST_F(CalcEngineKeys, InverseToggleStaysUntilTheArgumentIsTyped) {
    int Sets = 0;
    int Clears = 0;
    E.OnSetToggles = [&](TZarnCalcEngine&) { ++Sets; };
    E.OnClearToggles = [&](TZarnCalcEngine&) { ++Clears; };
    PressKeys(E, "inv cos");
    EXPECT_TRUE(E.IsInv());
    EXPECT_EQ(Sets, 1);
    PressKeys(E, "0");
    EXPECT_FALSE(E.IsInv());
    EXPECT_EQ(Clears, 1);
    PressKeys(E, "inv abs");
    EXPECT_FALSE(E.IsInv()) << "abs clears the toggles at once";
}

// With prefix functions off, a function key acts at once on the current value. "2 + sin =" applies
// sin to the shown 2, and "2 + 4 1/x =" applies 1/x to the 4 alone, giving 2 + 0.25.
TEST_F(CalcEngineKeys, ImmediateFunctions) {
    E.SetPrefixFunctions(false);
    E.SetAngleMode(TZarnAngleMode::amDegrees);
    PressKeys(E, "3 0 sin");
    EXPECT_NEAR(static_cast<double>(E.GetAsFloat()), 0.5, 1e-15) << "evaluated at once";
    EXPECT_EQ(E.GetDisplayStr(), "0.5000");

    struct FnCase {
        const char* Keys;
        long double Value;
        TZarnAngleMode Mode = TZarnAngleMode::amRadians;
    };
    const FnCase Cases[] = {
        {"cos", 1},
        {"log", 0},
        {"ln", 0},
        {"2 + 3 sin =", 2 + std::sin(3.0L)},
        {"2 + sin =", 2 + std::sin(2.0L)},
        {"1 6 sqrt", 4},
        {"9 inv sq", 3},
        {"3 inv sqrt", 9},
        {"3 sq", 9},
        {"4 1/x", 0.25L},
        {"2 + 4 1/x =", 2.25L},
        {"1 ln", 0},
        {"5 gamma", 24},
        {"1 0 lngamma", std::log(362880.0L)},
        {"0 . 5 inv cos", 60, TZarnAngleMode::amDegrees},
    };
    for (const FnCase& C : Cases) {
        E.AllClear();
        E.SetAngleMode(C.Mode);
        PressKeys(E, C.Keys);
        EXPECT_NEAR(static_cast<double>(E.GetAsFloat()), static_cast<double>(C.Value), 1e-12)
            << C.Keys;
        EXPECT_NE(E.GetDisplayStr(), "Error!") << C.Keys;
    }
}

// Each failure runs with IgnoreError off and then on. Function failures show the error either way,
// report the given message and leave value 0. "tan 9 0" in degrees reports a division by zero, and
// e^12000 lies beyond the extended type's range.
TEST_F(CalcEngineKeys, FunctionFailuresShowError) {
    struct FailCase {
        const char* Keys;
        const char* Message;
        bool Prefix = true;
        TZarnAngleMode Mode = TZarnAngleMode::amRadians;
    };
    const FailCase Cases[] = {
        {"tan 9 0 =", "Division by Zero", true, TZarnAngleMode::amDegrees},
        {"inv hyp cos 0 . 5 =", "Not Defined for that Value"},
        {"gamma 0 =", "Not Defined for that Value"},
        {"gamma - 2 =", "Not Defined for that Value"},
        {"inv sin 2 =", "Invalid Value"},
        {"log 0 =", "Value must be > 0"},
        {"ln 0 =", "Floating point division by zero"},
        {"ln - 1 =", "Invalid floating point operation"},
        {"sqrt - 4 =", "Square Root of Negative"},
        {"4 +/- sqrt", "Square Root of Negative", false},
        {"0 1/x", "Division by Zero", false},
        {"1/x", "Division by Zero", false},
        {"floor 1 E 1 9 =", "Invalid floating point operation"},
        {"inv ln 1 2 0 0 0 =", "Floating point overflow"},
    };
    for (bool Ignore : {false, true}) {
        for (const FailCase& C : Cases) {
            E.AllClear();
            E.SetIgnoreError(Ignore);
            E.SetPrefixFunctions(C.Prefix);
            E.SetAngleMode(C.Mode);
            PressKeys(E, C.Keys);
            EXPECT_EQ(E.GetDisplayStr(), "Error!") << C.Keys << " ignore " << Ignore;
            EXPECT_EQ(E.GetLastError(), C.Message) << C.Keys << " ignore " << Ignore;
            EXPECT_EQ(E.GetAsFloat(), 0) << C.Keys;
        }
    }
}

// Setting the mode the engine already has fires nothing. Setting degrees and then toggling twice
// fire three changes, and the 30 on display is left as it is.
TEST_F(CalcEngineKeys, AngleModeAndItsText) {
    int Changes = 0;
    E.OnAngleModeChange = [&](TZarnCalcEngine&) { ++Changes; };
    EXPECT_EQ(E.GetAngleMode(), TZarnAngleMode::amRadians);
    EXPECT_EQ(E.GetAngleModeStr(), "rad");
    E.SetAngleMode(TZarnAngleMode::amRadians);
    EXPECT_EQ(Changes, 0);
    E.SetAngleMode(TZarnAngleMode::amDegrees);
    EXPECT_EQ(E.GetAngleModeStr(), "deg");
    E.InputValue(30);
    E.ToggleAngleMode();
    E.ToggleAngleMode();
    EXPECT_EQ(E.GetAngleMode(), TZarnAngleMode::amDegrees);
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(E.GetAsFloat(), 30) << "the shown value is not converted";
}

// Changing the places reformats the display of a number being typed, while the entry keeps all its
// digits, so typing continues from 3.14159. Setting the same count again fires no change.
TEST_F(CalcEngineKeys, DecimalPlacesReformatWhileTyping) {
    int Changes = 0;
    E.OnDecimalPlacesChange = [&](TZarnCalcEngine&) { ++Changes; };
    PressKeys(E, "3 . 1 4 1 5 9");
    E.SetDecimalPlaces(2);
    EXPECT_EQ(E.GetDisplayStr(), "3.14");
    EXPECT_EQ(Changes, 1);
    PressKeys(E, "2");
    EXPECT_EQ(E.GetEntry(), "3.141592");
    E.SetDecimalPlaces(2);
    EXPECT_EQ(Changes, 1);
}

// Indices -1 and 10 fall outside the variables: the writes are ignored and the reads give 0.
// Setting the language the engine already has fires no OnLanguageChange, and the listener receives
// the new language.
TEST_F(CalcEngineKeys, VariablesAndSettings) {
    E.SetVariable(3, 7.5L);
    E.SetVariable(-1, 1);
    E.SetVariable(10, 1);
    EXPECT_EQ(E.GetVariable(3), 7.5L);
    EXPECT_EQ(E.GetVariable(-1), 0);
    EXPECT_EQ(E.GetVariable(10), 0);

    TZarnLanguage Seen = TZarnLanguage::elEnglishInt;
    int Changes = 0;
    E.OnLanguageChange = [&](TZarnCalcEngine&, TZarnLanguage& L) {
        Seen = L;
        ++Changes;
    };
    E.SetLanguage(TZarnLanguage::elGerman);
    E.SetLanguage(TZarnLanguage::elGerman);
    EXPECT_EQ(Seen, TZarnLanguage::elGerman);
    EXPECT_EQ(Changes, 1);
}

// 5000 nested brackets and a 3000-term chain must still give their values. In the chain, each 1 *
// 1 is resolved before the next '+', so the sum is 3000.
TEST_F(CalcEngineKeys, DeepBracketsAndLongChains) {
    std::string Keys;
    for (int I = 0; I < 5000; ++I)
        Keys += "( ";
    Keys += "2";
    for (int I = 0; I < 5000; ++I)
        Keys += " )";
    Keys += " * 3 =";
    PressKeys(E, Keys);
    EXPECT_EQ(E.GetAsFloat(), 6);
    E.AllClear();
    std::string Chain = "0";
    for (int I = 0; I < 3000; ++I)
        Chain += " + 1 * 1";
    PressKeys(E, Chain + " =");
    EXPECT_EQ(E.GetAsFloat(), 3000);
}

} // namespace
