// Numeric edits: bounds, full accuracy, null state, key conventions, formatter changes.
#include "EditFixture.h"

#include "foundation/Errors.h"

#include <QSignalSpy>

namespace zarn::test {
namespace {

using EditBounds = EditFixture;

// One typed text, with what an integer box and a float box should each show after it.
struct BoundsCase {
    const char* Typed;
    const char* IntShown;
    const char* FloatShown;
};

// With bounds active and no limits set, the cases show a range of 0 to 100: 150 is clamped to 100,
// -5 to 0, and the limits themselves pass. Clamping raises nothing, so Errors stays empty.
TEST_F(EditBounds, ForceBoundsClampsToTheNearerLimitOnLeaving) {
    const BoundsCase Cases[] = {
        {"150", "100", "100.0000"}, {"-5", "0", "0.0000"}, {"42", "42", "42.0000"},
        {"100", "100", "100.0000"}, {"0", "0", "0.0000"},
    };
    auto* IntE = Make<TZarnIntEdit>();
    auto* FloatE = Make<TZarnFloatEdit>();
    IntE->GetBoundsChecking()->SetActive(true);
    FloatE->GetBoundsChecking()->SetActive(true);
    Show();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        TypeAndLeave(IntE, QString::fromLatin1(C.Typed));
        EXPECT_EQ(IntE->text().toStdString(), C.IntShown);
        // The shown text, read back as a number, must equal the value, so display and value agree
        // after clamping.
        EXPECT_EQ(IntE->GetAsInteger(), std::stoi(C.IntShown));
        TypeAndLeave(FloatE, QString::fromLatin1(C.Typed));
        EXPECT_EQ(FloatE->text().toStdString(), C.FloatShown);
        EXPECT_EQ(FloatE->GetAsFloat(), std::stold(C.FloatShown));
    }
    EXPECT_TRUE(Errors.empty());
}

// Bounds checking starts inactive, so the out-of-range 150 is kept.
TEST_F(EditBounds, InactiveBoundsLeaveTheValueAsTyped) {
    auto* FloatE = Make<TZarnFloatEdit>();
    Retype(FloatE, QStringLiteral("150"));
    FloatE->DoExit();
    EXPECT_EQ(FloatE->GetAsFloat(), 150);
}

// With ForceBounds off and UseException on, a value outside 0..100 raises EZarnMathError. Its text
// carries the crossed limit formatted as the box shows it: four places for the float box and none
// for the integer box.
TEST_F(EditBounds, UseExceptionRaisesTheMathTextWithTheFormattedLimit) {
    auto* IntE = Make<TZarnIntEdit>();
    auto* FloatE = Make<TZarnFloatEdit>();
    for (TZarnBaseBounds* B : {static_cast<TZarnBaseBounds*>(IntE->GetBoundsChecking()),
                               static_cast<TZarnBaseBounds*>(FloatE->GetBoundsChecking())}) {
        B->SetActive(true);
        B->SetForceBounds(false);
        B->SetUseException(true);
    }
    struct Case {
        TZarnBaseEdit* Edit;
        const char* Typed;
        const char* Message;
    } Cases[] = {
        {FloatE, "150", "Your entered Value is above the upper limit of 100.0000"},
        {FloatE, "-5", "Your entered Value is below the lower limit of 0.0000"},
        {IntE, "150", "Your entered Value is above the upper limit of 100"},
        {IntE, "-5", "Your entered Value is below the lower limit of 0"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Retype(C.Edit, QString::fromLatin1(C.Typed));
        try {
            C.Edit->DoExit();
            ADD_FAILURE() << "no exception";
        } catch (const EZarnMathError& E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
    }
    // Leaving by focus reports the same text instead of letting it into the event loop.
    Show();
    // Leaving by focus passes the same message to OnError once, and the rejected text stays in the
    // box.
    TypeAndLeave(FloatE, QStringLiteral("150"));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "Your entered Value is above the upper limit of 100.0000");
    EXPECT_EQ(FloatE->text(), QStringLiteral("150"));
}

// Lower 100 and upper 0 are given the wrong way round, and clamping still picks the nearer limit:
// 150 goes to 100 and -5 to 0.
TEST_F(EditBounds, LimitsGivenInEitherOrderClampToTheNearerOne) {
    auto* FloatE = Make<TZarnFloatEdit>();
    auto* B = FloatE->GetBoundsChecking();
    B->SetActive(true);
    B->SetLower(100);
    B->SetUpper(0);
    Retype(FloatE, QStringLiteral("150"));
    FloatE->DoExit();
    EXPECT_EQ(FloatE->GetAsFloat(), 100);
    Retype(FloatE, QStringLiteral("-5"));
    FloatE->DoExit();
    EXPECT_EQ(FloatE->GetAsFloat(), 0);
}

TEST_F(EditBounds, BoundsErrorHandlerMayOfferAReplacement) {
    auto* IntE = Make<TZarnIntEdit>();
    auto* B = IntE->GetBoundsChecking();
    B->SetActive(true);
    B->SetForceBounds(false);
    B->SetUseException(true);
    // The handler sets the value to use instead of raising, so 500 becomes 7 and is shown
    // formatted.
    B->OnBoundsError = [](TZarnIntegerBounds&, std::optional<std::int32_t>& V) { V = 7; };
    Retype(IntE, QStringLiteral("500"));
    IntE->DoExit();
    EXPECT_EQ(IntE->GetAsInteger(), 7);
    EXPECT_EQ(IntE->text(), QStringLiteral("7"));
}

using FloatEditTest = EditFixture;

// The full value 10/3 stays behind the display 3.3333. Retyping exactly the shown text counts as
// no edit and keeps that value. Any other text, such as 3.33333, is read as typed.
TEST_F(FloatEditTest, FullAccuracyKeepsTheValueBehindAnUneditedDisplay) {
    auto* E = Make<TZarnFloatEdit>();
    const Extended Third = 10.0L / 3;
    E->SetAsFloat(Third);
    EXPECT_EQ(E->text(), QStringLiteral("3.3333"));
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), Third);
    Retype(E, QStringLiteral("3.3333")); // typed over with the text it shows
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), Third);
    Retype(E, QStringLiteral("3.33333"));
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), 3.33333L);

    E->SetAsFloat(Third);
    // With full accuracy off, leaving reads the displayed text, so the value drops to 3.3333.
    E->SetFullAccuracy(false);
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), 3.3333L);
}

// Each step builds on the ones before, starting from 1234.5. One decimal place gives 1234.5, and
// displaying scaled by 2 gives 2469.0. A factor of -4 shows 4938.0, which is 1234.5 times 4. A
// factor of 0 shows the value unscaled and is stored as 1. Sci notation with one place gives
// 1.2E+3, and zero with blank override shows nothing.
TEST_F(FloatEditTest, DisplayFollowsScaleOverridesAndSciNotation) {
    auto* E = Make<TZarnFloatEdit>();
    E->SetAsFloat(1234.5L);
    struct Step {
        std::function<void()> Change;
        const char* Shown;
    } Steps[] = {
        {[] {}, "1234.5000"},
        {[&] { E->SetDecimalOverride(true), E->SetDecimalPlaces(1); }, "1234.5"},
        {[&] { E->SetScaleFactor(2), E->SetDisplayScaled(true); }, "2469.0"},
        {[&] { E->SetScaleFactor(-4); }, "4938.0"},
        {[&] { E->SetScaleFactor(0); }, "1234.5"},
        {[&] { E->SetAllowSciNotation(true); }, "1.2E+3"},
        {[&] { E->SetAsFloat(0), E->SetBlankOverride(true); }, ""},
    };
    // Each step's change runs before its text is checked, so later steps see all the earlier
    // settings.
    for (const auto& S : Steps) {
        S.Change();
        EXPECT_EQ(E->text().toStdString(), S.Shown);
    }
    EXPECT_EQ(E->GetScaleFactor(), 1); // 0 became 1
}

// A scaled display is read back divided by the factor: 2500 with a factor of 1000 gives 2.5, while
// GetAsScaledFloat returns the shown 2500.
TEST_F(FloatEditTest, ReadingAScaledDisplayDividesByTheFactor) {
    auto* E = Make<TZarnFloatEdit>();
    E->SetScaleFactor(1000);
    E->SetDisplayScaled(true);
    Retype(E, QStringLiteral("2500"));
    E->DoExit();
    EXPECT_EQ(E->GetAsFloat(), 2.5L);
    EXPECT_EQ(E->GetAsScaledFloat(), 2500);
}

// Settings carry over into later cases because UICtrl and the edits are shared, which is why the
// fourth case switches separators off again. Without sci notation, the float box drops the e, so
// -1.5e3 becomes -1.53.
TEST_F(FloatEditTest, FiltersDropCharactersTheKindCannotRead) {
    auto* IntE = Make<TZarnIntEdit>();
    auto* FloatE = Make<TZarnFloatEdit>();
    struct Case {
        TZarnBaseEdit* Edit;
        std::function<void()> Setup;
        const char* Typed;
        const char* Shown;
    } Cases[] = {
        {IntE, [] {}, "1a2.b3", "123"},
        {IntE, [&] { IntE->SetAllowNegatives(false); }, "-12", "12"},
        {IntE, [&] { UICtrl->GetInputSettings()->SetAllowThousandsSeparators(true); }, "1,2x",
         "1,2"},
        {IntE, [&] { UICtrl->GetInputSettings()->SetAllowThousandsSeparators(false); }, "1,2",
         "12"},
        {FloatE, [] {}, "-1.5e3", "-1.53"},
        {FloatE, [&] { FloatE->SetAllowSciNotation(true); }, "-1.5e3", "-1.5e3"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        C.Setup();
        Retype(C.Edit, QString::fromLatin1(C.Typed));
        EXPECT_EQ(C.Edit->text().toStdString(), C.Shown);
    }
}

using NullStateTest = EditFixture;

// A null box shows the null text but reads as empty text, an invalid variant and zero. The three
// boxes going null give three null changes. IntE and FloatE taking a value give one each, and the
// text box, already null, gives none, for 5 in all.
TEST_F(NullStateTest, NullShowsTheNullTextAndReadsAsNothing) {
    auto* IntE = Make<TZarnIntEdit>();
    auto* FloatE = Make<TZarnFloatEdit>();
    auto* TextE = Make<TZarnEdit>();
    int NullChanges = 0;
    for (TZarnBaseEdit* E : {static_cast<TZarnBaseEdit*>(IntE), static_cast<TZarnBaseEdit*>(FloatE),
                             static_cast<TZarnBaseEdit*>(TextE)})
        E->OnNullChange = [&](TZarnBaseEdit&) { ++NullChanges; };
    IntE->SetAsInteger(12);
    FloatE->SetAsFloat(2.5);
    TextE->SetText("abc");
    for (TZarnBaseEdit* E : {static_cast<TZarnBaseEdit*>(IntE), static_cast<TZarnBaseEdit*>(FloatE),
                             static_cast<TZarnBaseEdit*>(TextE)}) {
        E->SetNull(true);
        EXPECT_EQ(E->text(), QStringLiteral("<empty>"));
        EXPECT_EQ(E->GetText(), "");
        EXPECT_FALSE(E->GetAsVariant().isValid());
        E->DoExit(); // leaving a null box keeps it null
        EXPECT_TRUE(E->GetNull());
    }
    EXPECT_EQ(NullChanges, 3);
    EXPECT_EQ(IntE->GetAsInteger(), 0);
    EXPECT_TRUE(FloatE->GetAsNullable().IsNull());
    EXPECT_EQ(FloatE->GetAsFloat(), 0);

    Formatter->GetNullSettings()->SetNullStr("n/a");
    EXPECT_EQ(IntE->text(), QStringLiteral("n/a"));
    // With the null settings inactive, the float box falls back to "<empty>" instead of showing
    // "n/a".
    Formatter->GetNullSettings()->SetActive(false);
    FloatE->DisplayValue();
    EXPECT_EQ(FloatE->text(), QStringLiteral("<empty>"));

    IntE->SetAsInteger(5); // a value write leaves the null state
    EXPECT_FALSE(IntE->GetNull());
    EXPECT_EQ(IntE->text(), QStringLiteral("5"));
    FloatE->SetAsNullable(TZarnNullableExtended(1.5L));
    EXPECT_EQ(FloatE->text(), QStringLiteral("1.5000"));
    TextE->SetAsVariant(QVariant());
    EXPECT_TRUE(TextE->GetNull());
    EXPECT_EQ(NullChanges, 5); // the text box was null already

    // Clear makes the box null with an empty text rather than the null text.
    IntE->Clear();
    EXPECT_TRUE(IntE->GetNull());
    EXPECT_EQ(IntE->text(), QString());
}

// Ctrl+N puts the box into the null state, and the first digit typed ends it. The calculating box
// formats the digit on leaving.
TEST_F(NullStateTest, CtrlNThenADigitGivesABoxHoldingTheDigit) {
    auto* IntE = Make<TZarnIntEdit>();
    auto* CalcE = MakeCalc();
    IntE->SetAsInteger(42);
    CalcE->SetAsFloat(3);
    for (TZarnBaseEdit* E :
         {static_cast<TZarnBaseEdit*>(IntE), static_cast<TZarnBaseEdit*>(CalcE)}) {
        QTest::keyClick(E, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(E->GetNull());
        EXPECT_EQ(E->text(), QStringLiteral("<empty>"));
        QTest::keyClicks(E, QStringLiteral("7"));
        EXPECT_FALSE(E->GetNull());
        EXPECT_EQ(E->text(), QStringLiteral("7"));
        E->DoExit();
    }
    EXPECT_EQ(IntE->GetAsInteger(), 7);
    EXPECT_EQ(CalcE->GetAsFloat(), 7);
    EXPECT_EQ(CalcE->text(), QStringLiteral("7.0000"));

    // With keyboard null disallowed, Ctrl+N changes nothing.
    UICtrl->GetInputSettings()->SetAllowKbdNull(false);
    QTest::keyClick(IntE, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(IntE->GetNull());
}

using KeyConventions = EditFixture;

// With the toggle on, '-' flips the sign of the value instead of being typed, and the float box
// reformats at once.
TEST_F(KeyConventions, NegativeToggleFlipsTheSignWithoutTypingTheMinus) {
    UICtrl->GetInputSettings()->SetNegativeToggle(true);
    auto* IntE = Make<TZarnIntEdit>();
    auto* FloatE = Make<TZarnFloatEdit>();
    IntE->SetAsInteger(5);
    FloatE->SetAsFloat(5);
    QTest::keyClicks(IntE, QStringLiteral("-"));
    QTest::keyClicks(FloatE, QStringLiteral("-"));
    EXPECT_EQ(IntE->text(), QStringLiteral("-5"));
    EXPECT_EQ(FloatE->text(), QStringLiteral("-5.0000"));
    EXPECT_EQ(FloatE->GetAsFloat(), -5);
    EXPECT_EQ(FloatE->GetSign(), -1);
    QTest::keyClicks(FloatE, QStringLiteral("-"));
    EXPECT_EQ(FloatE->GetAsFloat(), 5);
    // The lowest integer has no positive twin: it flips to the highest instead of overflowing.
    IntE->SetAsInteger(std::numeric_limits<std::int32_t>::min());
    QTest::keyClicks(IntE, QStringLiteral("-"));
    EXPECT_EQ(IntE->GetAsInteger(), std::numeric_limits<std::int32_t>::max());
    FloatE->SetAsFloat(0);
    // Zero has no sign to flip, so the box stays at 0.0000.
    QTest::keyClicks(FloatE, QStringLiteral("-"));
    EXPECT_EQ(FloatE->text(), QStringLiteral("0.0000"));

    UICtrl->GetInputSettings()->SetNegativeToggle(false);
    IntE->SetAsInteger(5);
    // Moves the caret to the end without selecting. With the toggle off, '-' is typed there as a
    // character, giving 5-.
    IntE->end(false);
    QTest::keyClicks(IntE, QStringLiteral("-"));
    EXPECT_EQ(IntE->text(), QStringLiteral("5-"));
}

// With EnterDoesExit on, Return reads 2.5, shows it formatted and selects all of it, without
// emitting returnPressed. WantEnter lets the signal through.
TEST_F(KeyConventions, EnterDoesExitReadsFormatsAndSelects) {
    UICtrl->SetEnterDoesExit(true);
    auto* FloatE = Make<TZarnFloatEdit>();
    Retype(FloatE, QStringLiteral("2.5"));
    QSignalSpy Returns(FloatE, &QLineEdit::returnPressed);
    QTest::keyClick(FloatE, Qt::Key_Return);
    EXPECT_EQ(FloatE->text(), QStringLiteral("2.5000"));
    EXPECT_EQ(FloatE->selectedText(), QStringLiteral("2.5000"));
    EXPECT_EQ(Returns.count(), 0); // swallowed
    FloatE->SetWantEnter(true);
    QTest::keyClick(FloatE, Qt::Key_Return);
    EXPECT_EQ(Returns.count(), 1);
}

// Esc takes back the typed d and leaves the text that SetText wrote.
TEST_F(KeyConventions, EscAsUndoUndoesTheLastEdit) {
    UICtrl->SetEscAsUndo(true);
    auto* TextE = Make<TZarnEdit>();
    TextE->SetText("abc");
    TextE->end(false);
    QTest::keyClicks(TextE, QStringLiteral("d"));
    QTest::keyClick(TextE, Qt::Key_Escape);
    EXPECT_EQ(TextE->text(), QStringLiteral("abc"));
}

// Neither Ctrl+N nor a typed digit changes a read-only box.
TEST_F(KeyConventions, ReadOnlyBoxesIgnoreTypingAndCtrlN) {
    auto* IntE = Make<TZarnIntEdit>();
    IntE->SetAsInteger(3);
    IntE->SetReadOnly(true);
    QTest::keyClick(IntE, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClicks(IntE, QStringLiteral("9"));
    EXPECT_FALSE(IntE->GetNull());
    EXPECT_EQ(IntE->text(), QStringLiteral("3"));
}

// Bounds are active with an upper limit of 10 and an increment of 2. Down from 9 gives 7 and Up
// gives 9. The next Up would give 11, so it stops at 10.
TEST_F(KeyConventions, SpinEditStepsWithinActiveBounds) {
    auto* Spin = Make<TZarnSpinEdit>();
    Spin->GetBoundsChecking()->SetActive(true);
    Spin->GetBoundsChecking()->SetUpper(10);
    Spin->SetAsInteger(9);
    Spin->SetIncrement(2);
    QTest::keyClick(Spin, Qt::Key_Down);
    EXPECT_EQ(Spin->GetAsInteger(), 7);
    QTest::keyClick(Spin, Qt::Key_Up);
    QTest::keyClick(Spin, Qt::Key_Up);
    EXPECT_EQ(Spin->GetAsInteger(), 10);
    EXPECT_EQ(Spin->text(), QStringLiteral("10"));
}

// Grouping is redone while typing, and the caret stays at the end after the separators are
// inserted.
TEST_F(KeyConventions, AutoThousandsRegroupsWhileTyping) {
    UICtrl->GetInputSettings()->SetAutoThousands(true);
    UICtrl->GetInputSettings()->SetAllowThousandsSeparators(true);
    Formatter->GetIntegerSettings()->SetShowThousands(true);
    auto* IntE = Make<TZarnIntEdit>();
    Retype(IntE, QStringLiteral("1234567"));
    EXPECT_EQ(IntE->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(IntE->GetAsInteger(), 1234567);
    EXPECT_EQ(IntE->cursorPosition(), IntE->text().size());
}

using FormatterLink = EditFixture;

// Changes to the formatter's settings redisplay the linked boxes at once.
TEST_F(FormatterLink, AFormatterChangeRedisplaysAndARemovedOneIsForgotten) {
    auto* FloatE = Make<TZarnFloatEdit>();
    auto* IntE = Make<TZarnIntEdit>();
    FloatE->SetAsFloat(1234.5L);
    IntE->SetAsInteger(1234567);
    Formatter->GetFloatSettings()->SetDecimalPlaces(2);
    EXPECT_EQ(FloatE->text(), QStringLiteral("1234.50"));
    Formatter->GetFloatSettings()->SetShowThousands(true);
    EXPECT_EQ(FloatE->text(), QStringLiteral("1,234.50"));
    Formatter->GetIntegerSettings()->SetShowThousands(true);
    EXPECT_EQ(IntE->text(), QStringLiteral("1,234,567"));
    // Read back through the formatter, grouping included.
    Retype(IntE, QStringLiteral("7654321"));
    IntE->DoExit();
    EXPECT_EQ(IntE->text(), QStringLiteral("7,654,321"));

    // Destroying the formatter clears the pointers held by the edit and by its bounds checking.
    Formatter.reset();
    EXPECT_EQ(FloatE->GetFormatter(), nullptr);
    FloatE->DisplayValue(); // plain text with the box's own places
    EXPECT_EQ(FloatE->text(), QStringLiteral("1234.5000"));
    EXPECT_EQ(FloatE->GetBoundsChecking()->GetFormatter(), nullptr);
}

// The handler reads the value on each keystroke, and the last reading, after the second digit, is
// 12.
TEST_F(FormatterLink, OnChangeReadsWhileTyping) {
    auto* FloatE = Make<TZarnFloatEdit>();
    std::vector<Extended> Seen;
    FloatE->OnChange = [&](TZarnBaseEdit&) { Seen.push_back(FloatE->GetAsFloat()); };
    Retype(FloatE, QStringLiteral("12"));
    ASSERT_FALSE(Seen.empty());
    EXPECT_EQ(Seen.back(), 12);
    EXPECT_EQ(FloatE->text(), QStringLiteral("12")); // not reformatted under the caret
}

} // namespace
} // namespace zarn::test
