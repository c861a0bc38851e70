// The calculating edit: expressions, the null text, brackets for negatives, and typing that
// must never bring the program down.
#include "EditFixture.h"

#include <QRandomGenerator>

namespace zarn::test {
namespace {

using CalcEditTest = EditFixture;

// Each text is typed over a value of 99 and read by DoExit. "(5)" means -5 when brackets mark
// negatives and 5 otherwise. The null text is matched in any letter case and with spaces around
// it.
TEST_F(CalcEditTest, TypedTextIsEvaluatedAndShownFormatted) {
    auto* E = MakeCalc();
    struct Case {
        const char* Typed;
        bool Brackets;
        bool Null;
        Extended Value;
        const char* Shown;
    } Cases[] = {
        {"2*(3+4)", false, false, 14, "14.0000"},  {"(5)", true, false, -5, "(5.0000)"},
        {"(5)", false, false, 5, "5.0000"},        {"<EMPTY>", false, true, 0, "<empty>"},
        {"  <empty> ", false, true, 0, "<empty>"}, {"sqrt(16)+1", false, false, 5, "5.0000"},
        {"1/4", false, false, 0.25L, "0.2500"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Formatter->GetFloatSettings()->SetBracketsForNegative(C.Brackets);
        // A fresh value goes in before each case, so a reading that never happens cannot pass on
        // an earlier result.
        E->SetAsFloat(99);
        Retype(E, QString::fromLatin1(C.Typed));
        E->DoExit();
        EXPECT_EQ(E->GetNull(), C.Null);
        EXPECT_EQ(E->GetAsFloat(), C.Value);
        EXPECT_EQ(E->text().toStdString(), C.Shown);
    }
}

// A text that is no value reaches the caller of the reading as the reason; the value stands.
TEST_F(CalcEditTest, TextThatIsNoValueRaisesItsReasonAndKeepsTheValue) {
    auto* E = MakeCalc();
    const struct {
        const char* Typed;
        const char* Reason;
    } Cases[] = {{"1/0", "Division by Zero"},
                 {"abc", "Unknown Function - abc"},
                 {"1e4000", "Floating point overflow"},
                 {"1e400", "Floating point overflow"}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        // The value 7 must survive each failed reading, and the typed text stays in the box
        // unformatted.
        E->SetAsFloat(7);
        Retype(E, QString::fromLatin1(C.Typed));
        // DoExit must throw here; reaching ADD_FAILURE means the text was accepted.
        try {
            E->DoExit();
            ADD_FAILURE() << "no failure";
        } catch (const EZarnMathError& Failure) {
            EXPECT_STREQ(Failure.what(), C.Reason);
        }
        EXPECT_EQ(E->GetAsFloat(), 7);
        EXPECT_EQ(E->text(), QString::fromLatin1(C.Typed));
    }
    // Read on every change (a handler is assigned), no failure escapes the typing.
    int Changes = 0;
    // With a change handler assigned, the box reads on each keystroke. Typing the overflowing text
    // must still return normally, and DoExit must still throw.
    E->OnChange = [&Changes](TZarnBaseEdit&) { ++Changes; };
    Retype(E, QStringLiteral("1e4000"));
    EXPECT_GT(Changes, 0);
    EXPECT_THROW(E->DoExit(), EZarnMathError);
    // Leaving by the focus tells the field's error handler.
    Errors.clear();
    Window->show();
    QApplication::setActiveWindow(Window.get());
    E->setFocus();
    Retype(E, QStringLiteral("2/0"));
    Other->setFocus();
    EXPECT_EQ(Errors, std::vector<std::string>{"Division by Zero"});
}

TEST_F(CalcEditTest, TextWriteEvaluatesAndExpressionFollowsRealChanges) {
    auto* E = MakeCalc();
    // SetText evaluates the text and stores it as the expression. Writing "2*3" after "6" gives
    // the same value 6, so "6" stays as the stored expression.
    E->SetText("2*(3+4)");
    EXPECT_EQ(E->GetAsFloat(), 14);
    EXPECT_EQ(E->GetExpression(), "2*(3+4)");
    E->SetText("6");
    E->SetText("2*3"); // same value: the stored expression stands
    EXPECT_EQ(E->GetAsFloat(), 6);
    EXPECT_EQ(E->GetExpression(), "6");
    EXPECT_EQ(E->text(), QStringLiteral("6.0000"));
    // With ShowExpression on, the box shows the expression, and GetValueText still gives the
    // formatted value.
    E->SetShowExpression(true);
    EXPECT_EQ(E->text(), QStringLiteral("6"));
    EXPECT_EQ(E->GetValueText(), "6.0000");
    E->SetExpression("10/4");
    EXPECT_EQ(E->GetAsFloat(), 2.5L);
    EXPECT_EQ(E->text(), QStringLiteral("10/4"));
}

// 10/3 is kept at full precision while the box shows 3.3333, so leaving without typing must not
// read the rounded text back.
TEST_F(CalcEditTest, LeavingAnUntouchedBoxKeepsItsFullPrecisionValue) {
    auto* E = MakeCalc();
    E->SetText("10/3");
    const Extended Shown = E->GetAsFloat();
    EXPECT_EQ(E->text(), QStringLiteral("3.3333"));
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), Shown);
    EXPECT_EQ(static_cast<double>(Shown), 10.0 / 3); // rounded to double precision
}

// With no calculator set, plain numbers and the null text are still read.
TEST_F(CalcEditTest, WithoutACalculatorTheTextIsReadAsANumber) {
    auto* E = Make<TZarnCalcEdit>();
    Retype(E, QStringLiteral("2.5"));
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), 2.5L);
    Retype(E, QStringLiteral("<empty>"));
    E->DoExit();
    EXPECT_TRUE(E->GetNull());
}

TEST_F(CalcEditTest, RemovedCalculatorIsForgotten) {
    auto* E = MakeCalc();
    // Destroying the calculator clears the edit's pointer to it, and the next reading treats the
    // text as a plain number.
    Calculator.reset();
    EXPECT_EQ(E->GetCalculator(), nullptr);
    Retype(E, QStringLiteral("4"));
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), 4);
}

// Every text, both fixed and random, is typed into each of five kinds of box with thousands
// grouping, the negative toggle and raising bounds switched on. Only EZarnError may come out of
// DoExit, and the float values read must stay finite.
TEST_F(CalcEditTest, AnyTypedTextIsSurvived) {
    auto* CalcE = MakeCalc();
    auto* FloatE = Make<TZarnFloatEdit>();
    auto* IntE = Make<TZarnIntEdit>();
    auto* TextE = Make<TZarnEdit>();
    auto* SpinE = Make<TZarnSpinEdit>();
    UICtrl->GetInputSettings()->SetNegativeToggle(true);
    UICtrl->GetInputSettings()->SetAutoThousands(true);
    Formatter->GetFloatSettings()->SetShowThousands(true);
    Formatter->GetIntegerSettings()->SetShowThousands(true);
    FloatE->GetBoundsChecking()->SetActive(true);
    FloatE->GetBoundsChecking()->SetForceBounds(false);
    FloatE->GetBoundsChecking()->SetUseException(true);
    int Changes = 0;
    const std::vector<TZarnBaseEdit*> Edits = {CalcE, FloatE, IntE, TextE, SpinE};
    for (TZarnBaseEdit* E : Edits)
        E->OnChange = [&](TZarnBaseEdit&) { ++Changes; };
    std::vector<QString> Texts = {
        QStringLiteral("(((("),
        QStringLiteral(")("),
        QStringLiteral("1/0"),
        QStringLiteral("sqrt(-1)"),
        QStringLiteral("1e99999"),
        QStringLiteral("1e4000*1e4000"),
        QStringLiteral("99999999999999999999999"),
        QStringLiteral("-2147483648"),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("e"),
        QStringLiteral("<empty>"),
        QStringLiteral("var9*var0"),
        QStringLiteral("fact(3000)"),
        QStringLiteral("2^2^2^2^2"),
        QString::fromUtf8("\xF0\x9D\x9F\x98\xC2\xA0\xE2\x80\xAF"),
        QStringLiteral("1,,,.,.2"),
        QString(300, QLatin1Char('9')),
        QStringLiteral("(5"),
        QStringLiteral("sin cos tan"),
    };
    // Forty random texts of 1 to 15 characters each, since the upper limit of bounded is
    // exclusive. They are drawn from digits, operators, brackets, separators and letters.
    auto* Rng = QRandomGenerator::global();
    const QString Alphabet = QStringLiteral("0123456789+-*/^()., eE%<>abcxyz");
    for (int I = 0; I < 40; ++I) {
        QString S;
        const int Len = static_cast<int>(Rng->bounded(1, 16));
        for (int K = 0; K < Len; ++K)
            S += Alphabet.at(static_cast<int>(Rng->bounded(Alphabet.size())));
        Texts.push_back(S);
    }
    for (const QString& T : Texts) {
        for (TZarnBaseEdit* E : Edits) {
            Retype(E, T);
            try {
                E->DoExit();
            } catch (const EZarnError&) {
                // bounds with UseException, or a result too large for a double
            }
            // Return is pressed after each reading as well, so the Enter handling also sees every
            // text.
            QTest::keyClick(E, Qt::Key_Return);
            // Checked after every box, not just the one the text was typed into.
            EXPECT_TRUE(std::isfinite(static_cast<double>(CalcE->GetAsFloat()))) << T.toStdString();
            EXPECT_TRUE(std::isfinite(static_cast<double>(FloatE->GetAsFloat())))
                << T.toStdString();
        }
    }
    // At least one handler call shows that the typing reached the boxes.
    EXPECT_GT(Changes, 0);
}

} // namespace
} // namespace zarn::test
