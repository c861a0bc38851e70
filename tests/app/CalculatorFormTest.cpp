/*
 * Tests of the calculator window, driven through real key and button clicks against one
 * TZarnCalculator engine and one TZarnFormatter that the fixture owns. Each test either shows a
 * form over that engine with ShowForm, or opens it modally through PopupCalculator, with a
 * zero-delay timer that runs a script on the modal window once its event loop starts. SetUp puts a
 * neutral number format in force and TearDown restores the system one. The expected texts such as
 * "42.0000" assume that format, with a point and four decimals. Engine state carries from one
 * table case to the next, so each case clears the engine and its memory first.
 */
#include "calculator/CalculatorForm.h"
#include "AppTestHelper.h"

#include "formatting/Formatter.h"
#include "main/Styles.h"
#include "platform/FormatRecord.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cfloat>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace zarn;
using F = TCalculatorForm;
using TBtn = QToolButton* TCalculatorForm::*;

namespace {

// Calc and Formatter are members, so they live for one test, and every form a test shows works on
// the same engine.
class CalculatorFormTest : public ::testing::Test {
protected:
    // TestApp() comes first because no widget can be made before the QApplication exists.
    void SetUp() override {
        TestApp();
        SetSystemFormatSettings(NeutralFormatSettings());
        // The engine formats through this formatter, so a change to its decimal places reaches the
        // engine's display string.
        Calc.SetFormatter(&Formatter);
    }
    // Restoring the system format here keeps the neutral or comma settings of one test from
    // reaching the next.
    void TearDown() override { ResetSystemFormatSettings(); }

    // Look defaults to an empty TCalculatorLook. The exposure wait lets geometry, focus and style
    // checks see a mapped window. It is an EXPECT rather than an ASSERT because gtest's ASSERT
    // macros return from the enclosing function, which cannot be done in one that returns a value.
    std::unique_ptr<TCalculatorForm> ShowForm(const TCalculatorLook& Look = {}) {
        auto Form = std::make_unique<TCalculatorForm>(Calc, Formatter, nullptr, Look);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        return Form;
    }
    // Keys are pointers to button members, so the case tables can name keys without a form, and
    // each one is clicked in the order listed.
    static void Click(TCalculatorForm& Form, const std::vector<TBtn>& Keys) {
        for (TBtn Key : Keys)
            QTest::mouseClick(Form.*Key, Qt::LeftButton);
    }
    // This is the text the formatter's current float settings give for Value. It lets a check
    // follow a decimal-places change without fixing a string.
    QString Display(Extended Value) {
        return QString::fromStdString(Formatter.GetFloatSettings()->ExtendedToStr(Value));
    }

    TZarnFormatter Formatter;
    TZarnCalculator Calc;
};

// Runs Script on the modal calculator once PopupCalculator has shown it.
bool Popup(TZarnCalculator& Calc, TZarnFormatter& Formatter, double& Value,
           std::function<void(TCalculatorForm&)> Script, QPoint* Shown = nullptr) {
    // The timer is queued before PopupCalculator starts its modal loop, so it fires with the
    // calculator as the active modal widget. If none is found, the ASSERT leaves only this lambda
    // and Script does not run.
    QTimer::singleShot(0, [Script, Shown] {
        auto* Form = qobject_cast<TCalculatorForm*>(QApplication::activeModalWidget());
        ASSERT_NE(Form, nullptr);
        if (Shown) *Shown = Form->pos();
        Script(*Form);
    });
    // The window is asked for at (40, 50). Value goes in as the starting value and is written back
    // only when the result is taken, which is what the return value reports.
    return PopupCalculator(nullptr, Calc, Formatter, Value, 40, 50);
}

} // namespace

// The cases that end without taking anything from the engine, such as Exit at once, F10, Cancel
// and Esc, show the 12.5 that went in. "2+3" then Exit gives 3, because the pending sum is not
// evaluated and the entry is handed back.
TEST_F(CalculatorFormTest, PopupHandsBackTheEngineValueUnlessCancelled) {
    const struct {
        const char* Name;
        std::function<void(TCalculatorForm&)> Script;
        bool Taken;
        double Value;
    } Cases[] = {
        {"Exit at once", [](F& W) { W.ExitBtn->click(); }, true, 12.5},
        {"2 + 3 then Exit takes the entry",
         [](F& W) {
             QTest::keyClicks(W.CalcPanel, QStringLiteral("2+3"));
             W.ExitBtn->click();
         },
         true, 3},
        {"2 + 3 = then Exit takes the result",
         [](F& W) {
             QTest::keyClicks(W.CalcPanel, QStringLiteral("2+3="));
             W.ExitBtn->click();
         },
         true, 5},
        {"F10 exits", [](F& W) { QTest::keyClick(W.CalcPanel, Qt::Key_F10); }, true, 12.5},
        {"Ctrl+X exits",
         [](F& W) {
             QTest::keyClicks(W.CalcPanel, QStringLiteral("7"));
             QTest::keyClick(W.CalcPanel, Qt::Key_X, Qt::ControlModifier);
         },
         true, 7},
        {"the close box hands the value back",
         [](F& W) {
             QTest::keyClicks(W.CalcPanel, QStringLiteral("9"));
             W.close();
         },
         true, 9},
        {"Cancel",
         [](F& W) {
             QTest::keyClicks(W.CalcPanel, QStringLiteral("2+3"));
             W.CancelBtn->click();
         },
         false, 12.5},
        {"Esc cancels",
         [](F& W) {
             QTest::keyClicks(W.CalcPanel, QStringLiteral("4"));
             QTest::keyClick(W.CalcPanel, Qt::Key_Escape);
         },
         false, 12.5},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each case starts from 12.5, so a case that is not taken can be told apart from one that
        // hands back a changed value.
        double Value = 12.5;
        QString Initial;
        const bool Taken = Popup(Calc, Formatter, Value, [&](F& W) {
            // This is read before the script acts. 12.5 at the default four decimals reads
            // "12.5000".
            Initial = W.ValueDisplay->text();
            C.Script(W);
        });
        EXPECT_EQ(Initial, QStringLiteral("12.5000"));
        EXPECT_EQ(Taken, C.Taken);
        EXPECT_DOUBLE_EQ(Value, C.Value);
    }
    // The engine keeps what was typed after a cancel; the next popup starts afresh.
    EXPECT_EQ(Calc.GetCalcEngine().GetEntry(), "4");
    // The last case cancelled after typing "4", and that entry is still in the engine. A new popup
    // loads Value = 1 instead, and no operator is left over from the cancelled "2+3".
    double Value = 1;
    EXPECT_TRUE(Popup(Calc, Formatter, Value, [](F& W) { W.ExitBtn->click(); }));
    EXPECT_DOUBLE_EQ(Value, 1);
    EXPECT_EQ(Calc.GetCalcEngine().GetOperatorCount(), 0);
}

// A result that does not fit a double must not be handed back. Each attempt to leave shows an
// error and keeps the window open, until the value is replaced.
TEST_F(CalculatorFormTest, PopupPlacesTheWindowAndRefusesAResultBeyondDouble) {
    double Value = 2;
    QPoint Shown;
    TMessageCatcher Messages;
    bool StayedOpen = false;
    const bool Taken = Popup(
        Calc, Formatter, Value,
        [this, &StayedOpen](F& W) {
            // This long double literal lies above the largest double, about 1.8e308, so the engine
            // holds it but Value cannot.
            Calc.SetValue(1e400L);
            // Exit, F10 and the close box each say why, and the window stays to mend it.
            W.ExitBtn->click();
            QTest::keyClick(W.CalcPanel, Qt::Key_F10);
            W.close();
            // This is read after all three attempts, while the script is still inside the modal
            // window.
            StayedOpen = W.isVisible();
            // "a" clears everything, as the keyboard table shows, and then "7" gives a value that
            // fits, so the following Exit succeeds with 7.
            QTest::keyClicks(W.CalcPanel, QStringLiteral("a7"));
            W.ExitBtn->click();
        },
        &Shown);
    EXPECT_EQ(Shown, QPoint(40, 50));
    EXPECT_TRUE(StayedOpen);
    // There are exactly three messages, one for each refused attempt. The catcher closes each of
    // them with Ok so that the script can go on.
    ASSERT_EQ(Messages.Shown.size(), 3u);
    for (const TShownMessage& M : Messages.Shown) {
        EXPECT_EQ(M.Caption, QStringLiteral("Kalvinor Pro - Error"));
        EXPECT_EQ(M.Header, QStringLiteral("Error"));
        EXPECT_TRUE(M.Text.contains(QStringLiteral("overflow"))) << M.Text.toStdString();
    }
    EXPECT_TRUE(Taken);
    EXPECT_DOUBLE_EQ(Value, 7);
}

TEST_F(CalculatorFormTest, ButtonsDriveTheEngine) {
    // Worked cases: 2 + 3 × 4 = 14 shows multiplication done first. (1 + 2) / 4 = 0.75. 2 ^ 10 =
    // 1024. 1.5 Exp 3 = 1500. "5 + 9 C 2 =" gives 7, because C drops only the 9. For memory, 5 M+
    // M+ stores 10 and 3 M− leaves 7, which MR recalls after AC.
    const struct {
        const char* Name;
        std::vector<TBtn> Keys;
        Extended Value;
    } Cases[] = {
        {"7 x 6 =", {&F::SevenBtn, &F::MultiplyBtn, &F::SixBtn, &F::EqualsBtn}, 42},
        {"precedence",
         {&F::TwoBtn, &F::AddBtn, &F::ThreeBtn, &F::MultiplyBtn, &F::FourBtn, &F::EqualsBtn},
         14},
        {"brackets",
         {&F::LeftBracketBtn, &F::OneBtn, &F::AddBtn, &F::TwoBtn, &F::RightBracketBtn,
          &F::DivideBtn, &F::FourBtn, &F::EqualsBtn},
         0.75},
        {"power", {&F::TwoBtn, &F::PowerBtn, &F::OneBtn, &F::ZeroBtn, &F::EqualsBtn}, 1024},
        {"root", {&F::SqRootBtn, &F::NineBtn, &F::EqualsBtn}, 3},
        {"Inv turns the root key into square",
         {&F::InvBtn, &F::SqRootBtn, &F::FourBtn, &F::EqualsBtn},
         16},
        {"exponent",
         {&F::OneBtn, &F::PointBtn, &F::FiveBtn, &F::ExpBtn, &F::ThreeBtn, &F::EqualsBtn},
         1500},
        {"backspace", {&F::OneBtn, &F::TwoBtn, &F::BackSpaceBtn}, 1},
        {"change sign", {&F::ThreeBtn, &F::ChangeSignBtn}, -3},
        {"clear keeps the pending sum",
         {&F::FiveBtn, &F::AddBtn, &F::NineBtn, &F::ClearBtn, &F::TwoBtn, &F::EqualsBtn},
         7},
        {"all clear", {&F::FiveBtn, &F::AddBtn, &F::NineBtn, &F::AllClearBtn}, 0},
        {"memory",
         {&F::FiveBtn, &F::MemoryAddBtn, &F::MemoryAddBtn, &F::ThreeBtn, &F::MemorySubtractBtn,
          &F::AllClearBtn, &F::MemoryRecallBtn},
         7},
        {"pi", {&F::PiBtn}, 3.14159265358979323846L},
        {"e", {&F::EBtn}, 2.71828182845904523536L},
        {"reciprocal", {&F::FourBtn, &F::InvertBtn}, 0.25},
        {"square", {&F::FiveBtn, &F::SquareBtn, &F::AddBtn, &F::OneBtn, &F::EqualsBtn}, 26},
        {"log", {&F::LogBtn, &F::OneBtn, &F::ZeroBtn, &F::ZeroBtn, &F::EqualsBtn}, 2},
    };
    auto Form = ShowForm();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The engine is shared across cases, so both the working state and the memory are cleared
        // before each case.
        Calc.GetCalcEngine().AllClear();
        Calc.GetCalcEngine().MemoryClear();
        Click(*Form, C.Keys);
        // The engine's value is compared through double with a 1e-12 tolerance, since Extended
        // results such as pi are not exact.
        EXPECT_NEAR(static_cast<double>(Calc.GetValue()), static_cast<double>(C.Value), 1e-12);
        EXPECT_EQ(Form->ValueDisplay->text(),
                  QString::fromStdString(Calc.GetCalcEngine().GetDisplayStr()));
    }
    // Memory was cleared before the last case and nothing was stored after that, so 6 M+ shows
    // "6.0000" at four decimals.
    Click(*Form, {&F::SixBtn, &F::MemoryAddBtn});
    EXPECT_EQ(Form->MemoryDisplay->text(), QStringLiteral("6.0000"));
    Click(*Form, {&F::MemoryClearBtn});
    EXPECT_EQ(Form->MemoryDisplay->text(), QStringLiteral("0.0000"));
}

// Keys go to CalcPanel, which turns characters and shortcuts into engine steps. Worked cases:
// "8@3=" is the inverse power, 8^(1/3) = 2. "200*5%" is 5 % of 200 = 10. "5+9", Delete, then "1="
// gives 6 because only the 9 is dropped. 4, F7, F7 leaves 8 in memory, "a" clears the working
// value, and F9 brings the 8 back.
TEST_F(CalculatorFormTest, KeyboardTable) {
    const struct {
        const char* Name;
        std::function<void(QWidget*)> Keys;
        Extended Value;
    } Cases[] = {
        {"typed sum", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("7*6=")); }, 42},
        {"X multiplies, lower case too",
         [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("3x4=")); }, 12},
        {"brackets and divide", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("(1+2)/4=")); },
         0.75},
        {"power and root", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("2^3=")); }, 8},
        {"R is the root", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("r9=")); }, 3},
        {"@ is the inverse power", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("8@3=")); },
         2},
        {"V then R squares", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("vr5=")); }, 25},
        {"Alt+2 squares",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("6"));
             QTest::keyClick(W, Qt::Key_2, Qt::AltModifier);
         },
         36},
        {"I inverts", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("8i")); }, 0.125},
        {"E enters an exponent", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("2e3")); },
         2000},
        {"underscore changes sign", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("5_")); },
         -5},
        {"Backspace",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("123"));
             QTest::keyClick(W, Qt::Key_Backspace);
         },
         12},
        {"Delete clears the entry",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("5+9"));
             QTest::keyClick(W, Qt::Key_Delete);
             QTest::keyClicks(W, QStringLiteral("1="));
         },
         6},
        {"A clears all", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("5+9a")); }, 0},
        {"decimal separator and keypad decimal",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("1.5+1"));
             QTest::keyClick(W, Qt::Key_Period, Qt::KeypadModifier);
             QTest::keyClicks(W, QStringLiteral("25="));
         },
         2.75},
        {"Enter evaluates",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("2+3"));
             QTest::keyClick(W, Qt::Key_Return);
         },
         5},
        {"P and Ctrl+E",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("p+"));
             QTest::keyClick(W, Qt::Key_E, Qt::ControlModifier);
             QTest::keyClicks(W, QStringLiteral("="));
         },
         3.14159265358979323846L + 2.71828182845904523536L},
        {"F7 F9 memory",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("4"));
             QTest::keyClick(W, Qt::Key_F7);
             QTest::keyClick(W, Qt::Key_F7);
             QTest::keyClicks(W, QStringLiteral("a"));
             QTest::keyClick(W, Qt::Key_F9);
         },
         8},
        {"percent", [](QWidget* W) { QTest::keyClicks(W, QStringLiteral("200*5%")); }, 10},
        {"unknown letters and Ctrl+letters are ignored",
         [](QWidget* W) {
             QTest::keyClicks(W, QStringLiteral("3"));
             QTest::keyClicks(W, QStringLiteral("qwz"));
             QTest::keyClick(W, Qt::Key_A, Qt::ControlModifier);
         },
         3},
    };
    auto Form = ShowForm();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Calc.GetCalcEngine().AllClear();
        Calc.GetCalcEngine().MemoryClear();
        C.Keys(Form->CalcPanel);
        EXPECT_NEAR(static_cast<double>(Calc.GetValue()), static_cast<double>(C.Value), 1e-12);
    }
    // M toggles the angle mode and its picture; S, B and T are the trigonometric keys.
    const bool Radians = Calc.GetRadians();
    // M switches between degrees and radians.
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("m"));
    EXPECT_NE(Calc.GetRadians(), Radians);
    // The button then shows the mode now in force: "Deg" once radians were switched off.
    EXPECT_EQ(Form->RadBtn->text(), Radians ? QStringLiteral("Deg") : QStringLiteral("Rad"));
    // Degrees are set explicitly so the trigonometric cases do not depend on the state left by the
    // toggle above.
    Calc.SetRadians(false);
    // The cases are sin 30 = 0.5, cos 60 via B = 0.5, and tan 45 = 1. V then S is the inverse
    // sine, so arcsin 0.5 gives 30 degrees.
    const struct {
        const char* Keys;
        double Value;
    } Trig[] = {{"s30=", 0.5}, {"b60=", 0.5}, {"t45=", 1}, {"vs0.5=", 30}};
    for (const auto& T : Trig) {
        SCOPED_TRACE(T.Keys);
        Calc.GetCalcEngine().AllClear();
        QTest::keyClicks(Form->CalcPanel, QString::fromLatin1(T.Keys));
        EXPECT_NEAR(static_cast<double>(Calc.GetValue()), T.Value, 1e-12);
    }
}

TEST_F(CalculatorFormTest, CopyAndPasteThroughTheClipboard) {
    auto Form = ShowForm();
    QClipboard* Clipboard = QGuiApplication::clipboard();
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("6*7="));
    QTest::keyClick(Form->CalcPanel, Qt::Key_C, Qt::ControlModifier);
    // The copy is the display text, so 42 at four decimals copies as "42.0000".
    EXPECT_EQ(Clipboard->text(), QStringLiteral("42.0000"));
    Clipboard->clear();
    Form->CopyBtn->click();
    EXPECT_EQ(Clipboard->text(), Form->ValueDisplay->text());

    Calc.GetCalcEngine().AllClear();
    // The surrounding spaces are accepted, and "1.5e2" is read as 150.
    Clipboard->setText(QStringLiteral(" 1.5e2 "));
    QTest::keyClick(Form->CalcPanel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_NEAR(static_cast<double>(Calc.GetValue()), 150, 1e-12);
    // Text that is no number leaves a usable calculator.
    Clipboard->setText(QStringLiteral("not a number \u00E9\u4E2D"));
    // Pasting text that is not a number is expected to leave the engine usable. The "a" below
    // clears whatever state the paste left.
    Form->PasteBtn->click();
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("a2+2="));
    EXPECT_NEAR(static_cast<double>(Calc.GetValue()), 4, 1e-12);
}

// With Inv checked, every key in the table shows a different picture and the inverse tool tip. The
// first function key used clears Inv and puts the pictures and tips back.
TEST_F(CalculatorFormTest, InverseTogglesPicturesAndHints) {
    auto Form = ShowForm();
    const struct {
        TBtn Button;
        const char* Normal;
        const char* Inverse;
    } Cases[] = {
        {&F::SqRootBtn, "<b>Square Root</b><br>Shortcut: [R]",
         "<b>Square</b><br>Shortcut: [Alt-2]"},
        {&F::SquareBtn, "<b>Square</b><br>Shortcut: [Alt-2]",
         "<b>Square Root</b><br>Shortcut: [R]"},
        {&F::PowerBtn, "Raise to the <b>Power</b><br>Shortcut: [^]",
         "Raise to the <b>Inverse Power</b><br>Shortcut: [@]"},
        {&F::LogBtn, "<b>Logarithm</b> to<br>Base 10.<br>Shortcut: [L]",
         "Raise <b>10 to the Power</b> of."},
        {&F::LNBtn, "<b>Natural Logarithm</b>.<br>Shortcut: [N]",
         "Raise <b>e to the Power</b> of."},
        {&F::SinBtn, "<b>Sine</b><br>Shortcut: [S]", "<b>Inverse Sine</b> or <b>arcsin</b>"},
        {&F::CosBtn, "<b>Cosine</b><br>Shortcut: [B]", "<b>Inverse Cosine</b> or <b>arccos</b>"},
        {&F::TanBtn, "<b>Tangent</b><br>Shortcut: [T]", "<b>Inverse Tangent</b> or <b>arctan</b>"},
    };
    // Reads each listed key's current face through its member pointer, in table order.
    auto Faces = [&] {
        std::vector<QString> Out;
        for (const auto& C : Cases)
            Out.push_back((Form.get()->*C.Button)->text());
        return Out;
    };
    const std::vector<QString> Normal = Faces();
    EXPECT_EQ(Form->SqRootBtn->text(), QStringLiteral("\u221Ax"));
    EXPECT_EQ(Form->SquareBtn->text(), QStringLiteral("x\u00B2"));
    // Clicking Inv puts every key in the table into its inverse state at once.
    Form->InvBtn->click();
    EXPECT_TRUE(Form->InvBtn->isChecked());
    const std::vector<QString> Inverse = Faces();
    for (std::size_t I = 0; I < std::size(Cases); ++I) {
        SCOPED_TRACE(Cases[I].Normal);
        EXPECT_EQ((Form.get()->*Cases[I].Button)->toolTip(), QString::fromUtf8(Cases[I].Inverse));
        EXPECT_NE(Inverse[I], Normal[I]);
        EXPECT_TRUE(Qt::mightBeRichText((Form.get()->*Cases[I].Button)->toolTip()));
    }
    // The square and root keys swap their pictures.
    EXPECT_EQ(Inverse[0], Normal[1]);
    // Cases 0 and 1 are the root and square keys, so the inverse faces swap: Inverse[0] is
    // Normal[1] and Inverse[1] is Normal[0].
    EXPECT_EQ(Inverse[1], Normal[0]);
    // A function key uses the toggle up and the keys return to normal.
    Click(*Form, {&F::SinBtn, &F::OneBtn, &F::EqualsBtn});
    // Sin used the toggle, so Inv is unchecked again with no extra click.
    EXPECT_FALSE(Form->InvBtn->isChecked());
    EXPECT_EQ(Faces(), Normal);
    for (const auto& C : Cases)
        EXPECT_EQ((Form.get()->*C.Button)->toolTip(), QString::fromUtf8(C.Normal));

    // With hints switched off no key has a tool tip, in either state.
    auto Quiet = ShowForm({false, {}, 0});
    // Inv is clicked so that the missing tool tips are checked in the inverse state as well.
    Quiet->InvBtn->click();
    for (QToolButton* Btn : Quiet->Buttons())
        EXPECT_TRUE(Btn->toolTip().isEmpty());
    EXPECT_TRUE(Quiet->DPSpin->toolTip().isEmpty());
}

// The key grid is six columns of 30-pixel keys inside a 5-pixel margin, so the window is 6 × 30 +
// 10 = 190 wide. The top row holds Copy, Paste, the decimals spin, Cancel and Exit. Two rows of
// function keys sit 2 pixels above the five digit rows, and the memory display sits below those
// rows.
TEST_F(CalculatorFormTest, LayoutFollowsTheKeyGrid) {
    auto Form = ShowForm();
    // 45 buttons are expected, so a key added or removed without changing this count fails here.
    ASSERT_EQ(Form->Buttons().size(), 45u);
    const int W = Form->SevenBtn->width();
    const int H = Form->SevenBtn->height();
    EXPECT_EQ(W, 30);
    EXPECT_EQ(Form->width(), 6 * W + 10);
    EXPECT_EQ(Form->ValueDisplay->geometry(),
              QRect(5, 5, Form->width() - 10, Form->ValueDisplay->height()));
    EXPECT_EQ(Form->MemoryDisplay->width(), Form->ValueDisplay->width());
    // Paste ends at 5 + 2 × 30 = 65, and the spin starts 2 pixels later at 67. Its 56-pixel width
    // ends at 123, 2 pixels before Cancel in column 4 at 125.
    EXPECT_EQ(Form->DPSpin->x(), 67);
    EXPECT_EQ(Form->DPSpin->width(), 56);
    // D is the top of the Copy row, 10 pixels below the value display.
    const int D = Form->ValueDisplay->height() + 10;
    // K is the top of the first digit row. The two function rows are stacked upward from it, with
    // the 2-pixel gap.
    const int K = Form->SevenBtn->y();
    const struct {
        TBtn Button;
        int Column;
        int Top;
    } Cases[] = {
        {&F::CopyBtn, 0, D},
        {&F::PasteBtn, 1, D},
        {&F::CancelBtn, 4, D},
        {&F::ExitBtn, 5, D},
        {&F::SinBtn, 0, K - 2 - 2 * H},
        {&F::InvBtn, 5, K - 2 - 2 * H},
        {&F::PowerBtn, 0, K - 2 - H},
        {&F::LNBtn, 5, K - 2 - H},
        {&F::SevenBtn, 0, K},
        {&F::MemoryClearBtn, 5, K},
        {&F::DivideBtn, 3, K + H},
        {&F::PiBtn, 4, K + 2 * H},
        {&F::PointBtn, 1, K + 3 * H},
        {&F::MemoryRecallBtn, 5, K + 3 * H},
        {&F::LeftBracketBtn, 0, K + 4 * H},
        {&F::BackSpaceBtn, 3, K + 4 * H},
        {&F::EqualsBtn, 4, K + 4 * H},
    };
    for (const auto& C : Cases) {
        QToolButton* Btn = Form.get()->*C.Button;
        SCOPED_TRACE(Btn->objectName().toStdString());
        EXPECT_EQ(Btn->pos(), QPoint(5 + C.Column * W, C.Top));
        EXPECT_EQ(Btn->height(), H);
        // Equals spans columns 4 and 5, so it is twice as wide as the other keys.
        EXPECT_EQ(Btn->width(), Btn == Form->EqualsBtn ? 2 * W : W);
    }
    // The first function row starts 3 pixels below the taller of a key and the spin box, because
    // the spin can be taller than a key.
    EXPECT_EQ(Form->SinBtn->y(), D + 3 + std::max(H, Form->DPSpin->height()));
    // The memory display sits 5 pixels below the fifth key row.
    EXPECT_EQ(Form->MemoryDisplay->y(), K + 5 * H + 5);
    // Every key is visible inside the window and no two overlap.
    const QRect Client = Form->rect();
    // Every pair of keys is checked for overlap, which is 45 × 44 ordered pairs.
    for (QToolButton* A : Form->Buttons()) {
        EXPECT_TRUE(A->isVisible());
        EXPECT_TRUE(Client.contains(A->geometry())) << A->objectName().toStdString();
        for (QToolButton* B : Form->Buttons())
            if (A != B) {
                EXPECT_FALSE(A->geometry().intersects(B->geometry()));
            }
    }
    EXPECT_TRUE(Client.contains(Form->MemoryDisplay->geometry()));
    EXPECT_EQ(Form->PointBtn->text(), QStringLiteral("."));
    // CalcPanel takes focus only by a click and the value display takes none, so typed keys reach
    // the panel's key handling rather than a text field.
    EXPECT_EQ(Form->CalcPanel->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(Form->ValueDisplay->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(Form->ValueDisplay->isReadOnly());
    EXPECT_EQ(Form->ValueDisplay->alignment() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(CalculatorFormTest, SystemDecimalCommaIsThePointKey) {
    TFormatSettings Comma = NeutralFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    SetSystemFormatSettings(Comma);
    // It is made after SetSystemFormatSettings because it reads the regional settings only when it
    // is constructed. The fixture's Formatter still has the neutral ones.
    TZarnFormatter CommaFormatter; // takes the regional settings in force when made
    Calc.SetFormatter(&CommaFormatter);
    // A form with no look given, on the stack. It uses the comma formatter for both its keys and
    // its display.
    TCalculatorForm Form(Calc, CommaFormatter);
    Form.show();
    EXPECT_EQ(Form.PointBtn->text(), QStringLiteral(","));
    // "1,5" is read as 1.5, so 1.5 × 2 = 3, and this shows as "3,0000" with the comma separator.
    QTest::keyClicks(Form.CalcPanel, QStringLiteral("1,5*2="));
    EXPECT_NEAR(static_cast<double>(Calc.GetValue()), 3, 1e-12);
    EXPECT_EQ(Form.ValueDisplay->text(), QStringLiteral("3,0000"));
}

TEST_F(CalculatorFormTest, DecimalsSpinSetsTheApplicationDecimalPlaces) {
    auto Form = ShowForm();
    EXPECT_EQ(Form->DPSpin->value(), 4);
    EXPECT_EQ(Form->DPSpin->minimum(), 0);
    EXPECT_EQ(Form->DPSpin->maximum(), 100);
    Form->PiBtn->click();
    // M+ of pi from empty memory stores 3.14159…, which shows as "3.1416" at four decimals.
    Form->MemoryAddBtn->click();
    EXPECT_EQ(Form->MemoryDisplay->text(), QStringLiteral("3.1416"));
    // 4 − 2 = 2 places. The formatter and the engine both take the new count, and both displays
    // re-render as "3.14".
    Form->DPSpin->stepBy(-2); // two clicks of the down arrow
    EXPECT_EQ(Formatter.GetFloatSettings()->GetDecimalPlaces(), 2);
    EXPECT_EQ(Calc.GetDecimalPlaces(), 2);
    EXPECT_EQ(Form->ValueDisplay->text(), QStringLiteral("3.14"));
    EXPECT_EQ(Form->MemoryDisplay->text(), QStringLiteral("3.14"));
    // Typing into the spin field is off: the keys reach the keypad instead.
    auto* SpinEdit = Form->DPSpin->findChild<QLineEdit*>();
    // The spin's inner line edit must exist and be read-only. Its buttons still step the value.
    ASSERT_NE(SpinEdit, nullptr);
    EXPECT_TRUE(SpinEdit->isReadOnly());
    // A change made elsewhere in the application reaches the spin field.
    Formatter.GetFloatSettings()->SetDecimalPlaces(6);
    // The spin follows a change made on the formatter directly, and the display is re-rendered at
    // six places as "3.141593".
    EXPECT_EQ(Form->DPSpin->value(), 6);
    EXPECT_EQ(Form->ValueDisplay->text(), Display(Calc.GetValue()));
    EXPECT_EQ(Form->ValueDisplay->text(), QStringLiteral("3.141593"));
}

// Return pressed while the spin has focus still evaluates the pending 2 + 3 to 5, and the spin
// value stays at 4.
TEST_F(CalculatorFormTest, EnterAnywhereEvaluatesWhileTheWindowIsOpen) {
    auto Form = ShowForm();
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("2+3"));
    Form->DPSpin->setFocus();
    QTest::keyClick(Form->DPSpin, Qt::Key_Return);
    EXPECT_NEAR(static_cast<double>(Calc.GetValue()), 5, 1e-12);
    EXPECT_EQ(Form->DPSpin->value(), 4);

    // After the window closes Enter is the other widgets' again.
    QLineEdit Other;
    // A separate window that shows whether Return reaches other widgets while the calculator is
    // open and after it closes.
    Other.show();
    int Returns = 0;
    QObject::connect(&Other, &QLineEdit::returnPressed, [&Returns] { ++Returns; });
    // While the calculator is open, this Return is taken from the other window, so returnPressed
    // is not emitted.
    QTest::keyClick(&Other, Qt::Key_Return);
    EXPECT_EQ(Returns, 0);
    // After the close, keys sent to the panel still reach the engine. An entry of "1" shows that
    // the Return below went to Other and did not evaluate "1+1".
    Form->close();
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("1+1"));
    QTest::keyClick(&Other, Qt::Key_Return);
    EXPECT_EQ(Returns, 1);
    EXPECT_EQ(Calc.GetCalcEngine().GetEntry(), "1");
}

// The window chains onto a display handler that was set before it and restores it when it
// detaches. After that, engine changes no longer touch its widgets, and a window freed without
// closing also detaches.
TEST_F(CalculatorFormTest, ClosedWindowNoLongerHearsTheEngine) {
    TZarnCalcEngine& Engine = Calc.GetCalcEngine();
    int Before = 0;
    // This handler is set before the form exists, so the form has to keep it running and give it
    // back.
    Calc.OnDisplayChange() = [&Before](TZarnCalcEngine&) { ++Before; };
    auto Form = ShowForm();
    Form->SevenBtn->click();
    Form->InvBtn->click();
    // Seven and Inv each change the display, so the earlier handler has run at least once.
    EXPECT_GT(Before, 0); // a handler that was there keeps running beside the window's
    EXPECT_TRUE(Form->Attached());
    // Exit closes the window and detaches it. It is not a cancel, so Cancelled stays false.
    Form->ExitBtn->click();
    EXPECT_FALSE(Form->Attached());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->Cancelled);
    // The earlier handler is back; the window's are gone.
    ASSERT_TRUE(Calc.OnDisplayChange());
    // The window's own handlers are removed: memory and decimal-place handlers are empty, and so
    // are the engine's toggle handlers.
    EXPECT_FALSE(Calc.OnMemoryChange());
    EXPECT_FALSE(Calc.OnDecimalPlacesChange());
    EXPECT_FALSE(Engine.OnSetToggles);
    EXPECT_FALSE(Engine.OnClearToggles);

    const QString Shown = Form->ValueDisplay->text();
    const QString Memory = Form->MemoryDisplay->text();
    const int Places = Form->DPSpin->value();
    const int Calls = Before;
    EXPECT_NEAR(static_cast<double>(Calc.EvaluateStr("exp(1)")), 2.718281828459045, 1e-12);
    // Each of these would have changed the closed window's value, memory, spin or Inv key if it
    // were still attached.
    Engine.DoInv();
    Engine.MemoryAdd();
    Formatter.GetFloatSettings()->SetDecimalPlaces(1);
    EXPECT_EQ(Form->ValueDisplay->text(), Shown);
    EXPECT_EQ(Form->MemoryDisplay->text(), Memory);
    EXPECT_EQ(Form->DPSpin->value(), Places);
    // Evaluating exp(1) clears the Inv toggle in the engine, but the detached key still shows it
    // checked.
    EXPECT_TRUE(Form->InvBtn->isChecked()); // the toggle cleared by exp(1) is not shown
    EXPECT_GT(Before, Calls);

    // Freed without closing: still detached, and the engine is safe to use.
    auto Second = ShowForm();
    // The form is destroyed while shown, so its destructor alone has to detach it before the
    // engine is used again.
    Second.reset();
    Engine.DoInv();
    Engine.InputDigit(3);
    EXPECT_FALSE(Engine.OnSetToggles);
    // The handler captures the local Before by reference, and Calc is a fixture member that
    // outlives this body, so the handler is removed here.
    Calc.OnDisplayChange() = nullptr;
}

// Overflows caused by the form's own memory and percent steps show the error message, and the
// displays do not show the error text.
TEST_F(CalculatorFormTest, FailuresOutsideTheEngineTrapShowTheErrorMessage) {
    auto Form = ShowForm();
    TMessageCatcher Messages;
    // Memory: M+ of the largest value onto itself; percent: the largest value % of itself.
    Calc.SetMemory(LDBL_MAX);
    // LDBL_MAX in both memory and value makes M+ exceed the largest long double.
    Calc.SetValue(LDBL_MAX);
    const QString Before = Form->ValueDisplay->text();
    // The failed M+ leaves the value display as it was.
    Form->MemoryAddBtn->click();
    EXPECT_EQ(Form->ValueDisplay->text(), Before);
    Calc.SetValue(LDBL_MAX);
    // "*" only records the operator. The value is set to LDBL_MAX again so that the percent step
    // works on it.
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("*"));
    Calc.SetValue(LDBL_MAX);
    // LDBL_MAX % of LDBL_MAX is LDBL_MAX² / 100, which overflows.
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("%"));
    // Two messages are expected, from the M+ and the percent. The "*" step shows none.
    ASSERT_EQ(Messages.Shown.size(), 2u);
    for (const TShownMessage& M : Messages.Shown) {
        EXPECT_EQ(M.Header, QStringLiteral("Error"));
        EXPECT_TRUE(M.Text.contains(QStringLiteral("Floating point overflow")))
            << M.Text.toStdString();
    }
    for (QLineEdit* Field : {Form->ValueDisplay, Form->MemoryDisplay})
        EXPECT_FALSE(Field->text().contains(QStringLiteral("overflow")));
    // The window keeps working afterwards.
    QTest::keyClicks(Form->CalcPanel, QStringLiteral("a1+1="));
    // "a" clears everything and 1 + 1 = 2, which shows that the window still evaluates after the
    // errors.
    EXPECT_NEAR(static_cast<double>(Calc.GetValue()), 2, 1e-12);
}

TEST_F(CalculatorFormTest, PicturesStayVisibleOnEveryStyle) {
    // How far a picture's most distinct pixel is from the key's face (sum over R, G, B).
    auto Contrast = [](QToolButton* Key) {
        // The key's face colour under the current style, which the icon's pixels are compared
        // against.
        const QColor Face = Key->palette().color(QPalette::Button);
        const QImage Image = Key->icon().pixmap(32, 32).toImage();
        int Best = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X) {
                const QColor C = Image.pixelColor(X, Y);
                // Pixels that are mostly transparent do not show as picture, so they are skipped.
                if (C.alpha() < 200) continue;
                Best = std::max(Best, std::abs(C.red() - Face.red()) +
                                          std::abs(C.green() - Face.green()) +
                                          std::abs(C.blue() - Face.blue()));
            }
        return Best;
    };
    // Each style gets a fresh form, because the icons are checked as that style builds them.
    for (int Style : {0, 11, 12}) {
        ApplyStyle(Style);
        auto Form = ShowForm();
        for (QToolButton* Key :
             {Form->CopyBtn, Form->PasteBtn, Form->CancelBtn, Form->ExitBtn, Form->BackSpaceBtn}) {
            SCOPED_TRACE(Key->objectName().toStdString() + " in style " + std::to_string(Style));
            ASSERT_FALSE(Key->icon().isNull());
            // At least 150 of the possible 3 × 255 = 765 difference between the most distinct
            // opaque pixel and the face.
            EXPECT_GE(Contrast(Key), 150);
        }
    }
    // Style 0 is put back, because the applied style would otherwise stay in force for the tests
    // that follow.
    ApplyStyle(0);
}

// A calculator with a parent window minimises that parent along with itself.
TEST_F(CalculatorFormTest, MinimisingMinimisesTheApplicationWindow) {
    QWidget Main;
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    TCalculatorForm Form(Calc, Formatter, &Main);
    Form.show();
    // Only the calculator's state is set, and the parent is expected to be minimised as a result.
    Form.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(Main.isMinimized());
}
