/*
 * Test helpers for driving and isolating the calculator. PressKeys reads a script of key tokens
 * and makes one engine call per token, except a run of digits, which becomes one InputDigit call
 * per digit. NeutralSystemSettings is a fixture base that installs the neutral regional record
 * before each test and resets the system one afterwards. Display strings compared in tests
 * therefore do not depend on the machine's settings. Tests that format or press keys need the
 * fixture in place first.
 */
#pragma once
// Drives the engine by key names separated by spaces, as a person presses them.
#include "calculator/CalcEngine.h"
#include "platform/FormatRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zarn::test {

inline void PressKeys(TZarnCalcEngine& E, const std::string& Keys) {
    using K = std::function<void(TZarnCalcEngine&)>;
    // The table is built on the first call and shared by later calls. Tokens match whole and
    // case-sensitively, so "C" clears the display while "AC" clears everything, and "e" enters the
    // constant while "E" is the exponent key.
    static const std::map<std::string, K> Named = {
        {".", [](auto& C) { C.InputDecimalSeparator(); }},
        {",", [](auto& C) { C.InputThousandsSeparator(); }},
        {"+", [](auto& C) { C.DoAdd(); }},
        {"-", [](auto& C) { C.DoSubtract(); }},
        {"*", [](auto& C) { C.DoMultiply(); }},
        {"/", [](auto& C) { C.DoDivide(); }},
        {"^", [](auto& C) { C.DoPower(); }},
        {"&", [](auto& C) { C.DoRemainder(); }},
        {"#", [](auto& C) { C.DoModulus(); }},
        {"\\", [](auto& C) { C.DoDiv(); }},
        {"|", [](auto& C) { C.DoIntDiv(); }},
        {"%", [](auto& C) { C.DoPercent(); }},
        {"(", [](auto& C) { C.InputLeftBracket(); }},
        {")", [](auto& C) { C.InputRightBracket(); }},
        {"=", [](auto& C) { C.DoEquals(); }},
        {"E", [](auto& C) { C.DoExp(); }},
        {"+/-", [](auto& C) { C.DoChangeSign(); }},
        {"BS", [](auto& C) { C.InputBackspace(); }},
        {"AC", [](auto& C) { C.AllClear(); }},
        {"C", [](auto& C) { C.ClearDisplay(); }},
        {"inv", [](auto& C) { C.DoInv(); }},
        {"hyp", [](auto& C) { C.DoHyp(); }},
        {"sin", [](auto& C) { C.DoSin(); }},
        {"cos", [](auto& C) { C.DoCos(); }},
        {"tan", [](auto& C) { C.DoTan(); }},
        {"log", [](auto& C) { C.DoLog(); }},
        {"ln", [](auto& C) { C.DoLN(); }},
        {"lg2", [](auto& C) { C.DoLg2(); }},
        {"sqrt", [](auto& C) { C.DoSqRoot(); }},
        {"sq", [](auto& C) { C.DoSquare(); }},
        {"1/x", [](auto& C) { C.DoInvert(); }},
        {"abs", [](auto& C) { C.DoAbs(); }},
        {"floor", [](auto& C) { C.DoFloor(); }},
        {"ceil", [](auto& C) { C.DoCeiling(); }},
        {"sgn", [](auto& C) { C.DoSign(); }},
        {"gamma", [](auto& C) { C.DoGamma(); }},
        {"lngamma", [](auto& C) { C.DoLnGamma(); }},
        {"pi", [](auto& C) { C.InputPi(); }},
        {"e", [](auto& C) { C.InputNaturalConstant(); }},
        {"M+", [](auto& C) { C.MemoryAdd(); }},
        {"M-", [](auto& C) { C.MemorySubtract(); }},
        {"MR", [](auto& C) { C.MemoryRecall(); }},
        {"MC", [](auto& C) { C.MemoryClear(); }},
    };
    // Extraction splits on any whitespace, so repeated spaces or newlines between keys are
    // harmless, and an empty script makes no calls at all.
    std::istringstream In(Keys);
    std::string Key;
    while (In >> Key) {
        // A token made only of the characters 0 to 9 is a number, so "12" becomes InputDigit(1)
        // then InputDigit(2). A decimal point is its own "." token, so 1.5 is written "1 . 5".
        if (Key.find_first_not_of("0123456789") == std::string::npos) {
            for (char D : Key)
                E.InputDigit(D - '0'); // a number is its digits, one by one
            continue;
        }
        const auto It = Named.find(Key);
        // An unknown token throws instead of being skipped, so a misspelt key fails the test
        // rather than silently changing what was pressed.
        if (It == Named.end()) throw std::invalid_argument("unknown key " + Key);
        It->second(E);
    }
}

// Fixes the system regional record to the neutral one for the test's duration.
class NeutralSystemSettings : public ::testing::Test {
protected:
    // gtest runs SetUp before each test body and TearDown after it, including after a failed
    // expectation, so no test leaks the neutral record into the next.
    void SetUp() override { SetSystemFormatSettings(NeutralFormatSettings()); }
    void TearDown() override { ResetSystemFormatSettings(); }
};

} // namespace zarn::test
