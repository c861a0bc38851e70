/*
 * Tests TZarnCalculator, which owns one TZarnCalcEngine and passes its settings through to it. It
 * covers the defaults and the forwarding of angle mode, value, memory, variables and the error
 * handler. It also covers the link to a TZarnFormatter, which is undone when either side is
 * destroyed. Last it checks EvaluateChecked, which turns a text into either a value or an error
 * reason. Each test derives from the neutral settings fixture, so expected displays use a point
 * for decimals and a comma for thousands.
 */
#include "calculator/Calculator.h"
#include "CalcTestSupport.h"
#include "calculator/CheckedEvaluation.h"
#include "formatting/Formatter.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zarn;

namespace {

class Calculator : public zarn::test::NeutralSystemSettings {};

TEST_F(Calculator, ConstructionDefaults) {
    TZarnCalculator C;
    EXPECT_TRUE(C.GetPrecedence());
    EXPECT_TRUE(C.GetPrefixFunctions());
    EXPECT_FALSE(C.GetIgnoreError());
    EXPECT_TRUE(C.GetRadians());
    EXPECT_EQ(C.GetDecimalPlaces(), 4);
    EXPECT_EQ(C.GetValue(), 0);
    EXPECT_EQ(C.GetMemory(), 0);
    EXPECT_EQ(C.GetCalculatorType(), TZarnCalculatorType::ctStandard);
    EXPECT_EQ(C.GetFormatter(), nullptr);
    // Four zeros follow the point because the default number of decimal places is 4.
    EXPECT_EQ(C.GetCalcEngine().GetDisplayStr(), "0.0000");
}

TEST_F(Calculator, ForwardsToItsEngine) {
    TZarnCalculator C;
    C.SetRadians(false);
    EXPECT_EQ(C.GetCalcEngine().GetAngleMode(), TZarnAngleMode::amDegrees);
    // With radians off the engine works in degrees, so sin 30 is 0.5 to within rounding.
    EXPECT_NEAR(static_cast<double>(C.EvaluateStr("sin 30")), 0.5, 1e-15);
    C.SetRadians(true);
    EXPECT_TRUE(C.GetRadians());
    C.SetValue(12.5L);
    EXPECT_EQ(C.GetAsFloat(), 12.5L);
    C.SetMemory(3);
    EXPECT_EQ(C.GetCalcEngine().GetMemory(), 3);
    C.SetVariable(2, 8);
    EXPECT_EQ(C.EvaluateStr("var2/2"), 4);
    int Errors = 0;
    // OnError returns something the handler is assigned through. Dividing by zero must call the
    // handler exactly once.
    C.OnError() = [&](TZarnCalcEngine&) { ++Errors; };
    C.EvaluateStr("1/0");
    EXPECT_EQ(Errors, 1);
}

TEST_F(Calculator, FormatterLinkGroupsTheDisplayAndFollowsDecimalPlaces) {
    TZarnCalculator C;
    auto F = std::make_unique<TZarnFormatter>();
    F->GetFloatSettings()->SetShowThousands(true);
    // Linking gives the engine the formatter's float formatter, not the TZarnFormatter object
    // itself.
    C.SetFormatter(F.get());
    EXPECT_EQ(C.GetCalcEngine().GetFormatter(), F->GetFloatFormatter());

    TZarnCalcEngine& E = C.GetCalcEngine();
    E.AllClear();
    zarn::test::PressKeys(E, "1 2 3 4 5 6 7");
    // While digits are being entered, the display groups thousands but the entry keeps the raw
    // digits. No decimal places appear until "=", after which the default 4 are shown.
    EXPECT_EQ(E.GetDisplayStr(), "1,234,567");
    EXPECT_EQ(E.GetEntry(), "1234567");
    zarn::test::PressKeys(E, "* 2 =");
    EXPECT_EQ(E.GetDisplayStr(), "2,469,134.0000");

    // Changing decimal places on the formatter reaches both the calculator's getter and the
    // engine's display without any further call.
    F->GetFloatSettings()->SetDecimalPlaces(2);
    EXPECT_EQ(C.GetDecimalPlaces(), 2) << "the formatter's decimal places are the calculator's";
    EXPECT_EQ(E.GetDisplayStr(), "2,469,134.00");

    // Destroying the formatter clears the link in both the calculator and the engine, and
    // evaluation still works afterwards.
    F.reset();
    EXPECT_EQ(C.GetFormatter(), nullptr);
    EXPECT_EQ(E.GetFormatter(), nullptr);
    EXPECT_EQ(C.EvaluateStr("2*3"), 6) << "usable after the formatter went away";
}

TEST_F(Calculator, UnlinksOnItsOwnDestruction) {
    TZarnFormatter F;
    // These pointers outlive the objects they point to but are only compared as addresses by
    // IsListener, never dereferenced.
    const TComponent* Gone = nullptr;
    const TZarnBaseClass* GoneEngine = nullptr;
    {
        TZarnCalculator C;
        C.SetFormatter(&F);
        EXPECT_TRUE(F.IsListener(&C));
        Gone = &C;
        GoneEngine = &C.GetCalcEngine();
        EXPECT_TRUE(F.GetFloatFormatter()->IsListener(GoneEngine));
    }
    // Leaving the scope destroyed the calculator, which must have removed both itself and its
    // engine from the formatter's listeners.
    EXPECT_FALSE(F.IsListener(Gone));
    EXPECT_FALSE(F.GetFloatFormatter()->IsListener(GoneEngine));
}

// A text read as a value gives the value; one that is none gives the reason in its place,
// whatever the calculator's own IgnoreError says, and the switch is left as it was.
TEST_F(Calculator, CheckedEvaluationGivesTheValueOrTheReason) {
    TZarnCalculator C;
    const struct {
        const char* Text;
        double Value;
        const char* Error;
    } Cases[] = {
        {"2*(3+4)", 14, ""},
        {"1e308", 1e308, ""},
        {"1/0", 0, "Division by Zero"},
        {"foo(2)", 0, "Unknown Function - foo"},
        {"2*(", 0, "Invalid Equation"},
        {"sqrt(-4)", 0, "Square Root of Negative"},
        {"1e4000", 0, "Floating point overflow"},
        // Within the extended type, beyond a double.
        {"1e400", 0, "Floating point overflow"},
        {"1e200*1e200", 0, "Floating point overflow"},
    };
    for (bool Ignoring : {false, true}) {
        C.SetIgnoreError(Ignoring);
        for (const auto& Case : Cases) {
            // The same nine texts run once with IgnoreError off and once with it on, and must give
            // identical results both times.
            const TZarnEvaluation R = EvaluateChecked(C, Case.Text);
            EXPECT_EQ(R.Error, Case.Error) << Case.Text;
            // Ok() must agree with an empty Error text.
            EXPECT_EQ(R.Ok(), std::string(Case.Error).empty()) << Case.Text;
            // Each failing case expects Value to be 0, and the value is compared as a double.
            EXPECT_EQ(static_cast<double>(R.Value), Case.Value) << Case.Text;
        }
        EXPECT_EQ(C.GetIgnoreError(), Ignoring);
    }
}

} // namespace
