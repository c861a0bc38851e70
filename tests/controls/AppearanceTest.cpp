// State colours, the user-interface settings component, labelled twins and a look at a form.
#include "EditFixture.h"

#include "controls/LabeledEdits.h"

#include <QImage>
#include <QLabel>

#include <cstdlib>

namespace zarn::test {
namespace {

// Background colour of a field as its palette holds it; every state colour in these tests shows up
// in the Base role.
QColor Back(const QWidget* W) {
    return W->palette().color(QPalette::Base);
}
// Text colour from the palette, which is where the sign colouring shows.
QColor Fore(const QWidget* W) {
    return W->palette().color(QPalette::Text);
}

// Each pair is checked both ways, from value to colour and back. Red sits in the low byte:
// 16777200 is 0xFFFFF0, so red is 0xF0 and green and blue are 0xFF. 13959039 is 0xD4FF7F, so red
// is 0x7F and blue is 0xD4.
TEST(ZarnColors, ValuesKeepRedInTheLowByte) {
    struct Case {
        TZarnColor Value;
        QColor Color;
    } Cases[] = {
        {16777200, QColor(0xF0, 0xFF, 0xFF)},
        {14745599, QColor(0xFF, 0xFF, 0xE0)},
        {13959039, QColor(0x7F, 0xFF, 0xD4)},
        {0x0000FF, QColor(0xFF, 0, 0)},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ToQColor(C.Value), C.Color);
        EXPECT_EQ(FromQColor(C.Color), C.Value);
    }
    // ZarnRGB packs the channels in the same order, so red 0xF0 ends up in the low byte of
    // 16777200.
    EXPECT_EQ(ZarnRGB(0xF0, 0xFF, 0xFF), 16777200);
    // The two special values and a negative number have no colour, and ToQColor gives an invalid
    // QColor for each of them.
    EXPECT_FALSE(ToQColor(ZarnColorNone).isValid());
    EXPECT_FALSE(ToQColor(ZarnColorDefault).isValid());
    EXPECT_FALSE(ToQColor(-5).isValid());
}

// Counts OnChange calls across single writes, a batched update, switching a section off and a
// reset.
TEST(UICtrl, ListenersAndOnChangeHearEveryRealChangeOnce) {
    TZarnUICtrl Ctrl;
    int Changes = 0;
    Ctrl.OnChange = [&](TComponent&) { ++Changes; };
    EXPECT_TRUE(Ctrl.GetInputSettings()->GetAllDefaults());
    EXPECT_TRUE(Ctrl.GetColorSettings()->GetAllDefaults());
    Ctrl.SetFocusColor(14745599);
    // Writing the value that is already held is no change, so the count stays at 1.
    Ctrl.SetFocusColor(14745599);
    EXPECT_EQ(Changes, 1);
    // The five writes between BeginUpdate and EndUpdate raise nothing on their own. EndUpdate then
    // reports them as one change, which takes the count to 2.
    Ctrl.BeginUpdate();
    Ctrl.SetReadOnlyColor(16777200);
    Ctrl.SetHotColor(13959039);
    Ctrl.SetShowHotTracking(true);
    Ctrl.SetEnterDoesExit(true);
    Ctrl.SetEscAsUndo(true);
    EXPECT_EQ(Changes, 1);
    Ctrl.EndUpdate();
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Ctrl.GetReadOnlyColor(), 16777200);
    EXPECT_TRUE(Ctrl.GetInputSettings()->GetEnterDoesExit());
    EXPECT_FALSE(Ctrl.GetColorSettings()->GetAllDefaults());
    Ctrl.GetColorSettings()->SetActive(false); // switching a section off is a change too
    EXPECT_EQ(Changes, 3);
    // Reset counts as one change. It brings back the defaults, with the colour section active
    // again and the focus colour set to ZarnColorDefault.
    Ctrl.Reset();
    EXPECT_EQ(Changes, 4);
    EXPECT_TRUE(Ctrl.GetColorSettings()->GetActive());
    EXPECT_EQ(Ctrl.GetFocusColor(), ZarnColorDefault);
}

using StateColors = EditFixture;

// Both boxes start with the palette's Base colour, and only the focused one takes the focus
// colour.
TEST_F(StateColors, FocusReadOnlyHotAndNormalFollowTheSettings) {
    auto* A = Make<TZarnFloatEdit>();
    auto* B = Make<TZarnFloatEdit>();
    // Read from the application palette before any state colour is applied, to serve as the
    // reference for an uncoloured box.
    const QColor Base = QApplication::palette(A).color(QPalette::Base);
    Show();
    A->setFocus();
    EXPECT_EQ(Back(A), QColor(0xFF, 0xFF, 0xE0)); // default focus colour
    EXPECT_EQ(Back(B), Base);
    UICtrl->SetFocusColor(ZarnRGB(1, 2, 3)); // a settings change repaints at once
    EXPECT_EQ(Back(A), QColor(1, 2, 3));
    UICtrl->SetFocusColor(ZarnColorNone); // no focus rule: the normal colour
    EXPECT_EQ(Back(A), Base);
    // A read-only box takes the default read-only colour (0xF0, 0xFF, 0xFF), which is the same as
    // ToQColor(16777200).
    B->SetReadOnly(true);
    EXPECT_EQ(Back(B), QColor(0xF0, 0xFF, 0xFF));
    UICtrl->SetReadOnlyColor(16777200 - 1);
    EXPECT_EQ(Back(B), ToQColor(16777200 - 1));
    // Disabled wins over read-only: the box takes the palette's Button colour instead of the
    // read-only one.
    B->setEnabled(false);
    EXPECT_EQ(Back(B), QApplication::palette(B).color(QPalette::Button));
    B->setEnabled(true);

    // A synthetic enter event stands in for the pointer moving onto the box.
    QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    auto* C = Make<TZarnEdit>();
    QApplication::sendEvent(C, &Enter);
    EXPECT_EQ(Back(C), Base); // no hot tracking yet
    // Turning hot tracking on while the box is already hovered recolours it at once to the default
    // hot colour.
    UICtrl->SetShowHotTracking(true);
    EXPECT_EQ(Back(C), QColor(0x7F, 0xFF, 0xD4));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(C, &Leave);
    EXPECT_EQ(Back(C), Base);

    // With the colour section inactive, no state colour applies, so the colour given to SetColor
    // shows.
    UICtrl->GetColorSettings()->SetActive(false); // the box's own colour
    C->SetColor(ZarnRGB(9, 9, 9));
    EXPECT_EQ(Back(C), QColor(9, 9, 9));
}

// Negative values are drawn red, positive ones navy (0, 0, 0x80), and zero uses the palette's Text
// colour. Of the four writes, -3 keeps the sign of -2, so three sign changes are counted.
// GetPrevSign then reports the positive sign that came before zero.
TEST_F(StateColors, FontColourFollowsTheSign) {
    auto* E = Make<TZarnFloatEdit>();
    auto* T = Make<TZarnEdit>();
    const QColor Text = QApplication::palette(E).color(QPalette::Text);
    int SignChanges = 0;
    E->OnSignChange = [&](TZarnBaseEdit&) { ++SignChanges; };
    E->SetAsFloat(-2);
    EXPECT_EQ(Fore(E), QColor(0xFF, 0, 0));
    E->SetAsFloat(-3);
    E->SetAsFloat(2);
    EXPECT_EQ(Fore(E), QColor(0, 0, 0x80));
    E->SetAsFloat(0);
    EXPECT_EQ(Fore(E), Text);
    EXPECT_EQ(SignChanges, 3);
    EXPECT_EQ(E->GetPrevSign(), 1);
    T->SetText("-2"); // a text box has no sign
    EXPECT_EQ(Fore(T), Text);
    // With sign difference switched off, even a negative value goes back to the palette's Text
    // colour.
    UICtrl->GetColorSettings()->SetShowSignDifference(false);
    E->SetAsFloat(-2);
    EXPECT_EQ(Fore(E), Text);
}

// Destroying the settings component clears each edit's pointer to it. Focusing the edit again
// afterwards then leaves it with the plain Base colour.
TEST_F(StateColors, RemovedSettingsComponentIsForgotten) {
    auto* E = Make<TZarnFloatEdit>();
    Show();
    E->setFocus();
    UICtrl.reset();
    EXPECT_EQ(E->GetUICtrl(), nullptr);
    Other->setFocus();
    E->setFocus();
    EXPECT_EQ(Back(E), QApplication::palette(E).color(QPalette::Base));
}

// Worked for an edit at x 100..179, y 50..69, a 30 by 10 label and spacing 3. Above gives y
// 50-3-10 = 37 and below gives 69+1+3 = 73. Left gives x 100-3-30 = 67 and right gives 179+1+3 =
// 183. Sideways the label is centred at y 50+(20-10)/2 = 55. Right to left, above aligns the right
// edges (x 180-30 = 150), and left and right swap.
TEST(LabelGeometry, LabelSitsBesideTheEditAtTheSpacing) {
    const QRect Edit(100, 50, 80, 20); // right() = 179, bottom() = 69
    const QSize Label(30, 10);
    struct Case {
        TZarnLabelPosition Position;
        bool RightToLeft;
        QPoint At;
    } Cases[] = {
        {TZarnLabelPosition::lpAbove, false, {100, 37}},
        {TZarnLabelPosition::lpBelow, false, {100, 73}},
        {TZarnLabelPosition::lpLeft, false, {67, 55}},
        {TZarnLabelPosition::lpRight, false, {183, 55}},
        {TZarnLabelPosition::lpAbove, true, {150, 37}},
        {TZarnLabelPosition::lpLeft, true, {183, 55}},
        {TZarnLabelPosition::lpRight, true, {67, 55}},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(LabelGeometry(Edit, Label, C.Position, 3, C.RightToLeft), QRect(C.At, Label));
}

using LabeledEdits = EditFixture;

TEST_F(LabeledEdits, LabelFollowsVisibilityEnablingAndPlace) {
    auto* E = new TZarnLabeledCalcEdit(Window.get());
    E->SetCaption("Radius:");
    E->SetLabelPosition(TZarnLabelPosition::lpLeft);
    E->setGeometry(120, 100, 80, 24);
    Show();
    QLabel* L = E->GetEditLabel();
    EXPECT_EQ(L->text(), QStringLiteral("Radius:"));
    EXPECT_EQ(L->buddy(), E);
    EXPECT_TRUE(L->isVisible());
    // The label's exclusive right edge plus the 3-pixel spacing lands on the edit's left edge: 120
    // here, and 130 after the move.
    EXPECT_EQ(L->geometry().right() + 1 + 3, 120);
    E->move(130, 100);
    EXPECT_EQ(L->geometry().right() + 1 + 3, 130);
    // The edit's enabled state and visibility are mirrored onto its label.
    E->setEnabled(false);
    EXPECT_FALSE(L->isEnabled());
    E->hide();
    EXPECT_FALSE(L->isVisible());
    E->show();
    EXPECT_TRUE(L->isVisible());
    // Deleting the edit also removes its label from the window, so no QLabel child is left.
    delete E; // takes its label along
    EXPECT_TRUE(Window->findChildren<QLabel*>().isEmpty());
}

// Builds a small form; with KALVINOR_GRAB set, saves it there as a picture to look at.
TEST_F(LabeledEdits, SmallFormShowsStateColours) {
    Window->resize(360, 260);
    UICtrl->SetShowHotTracking(true);
    auto* Text = new TZarnLabeledEdit(Window.get());
    auto* Int = new TZarnLabeledIntEdit(Window.get());
    auto* Float = new TZarnLabeledFloatEdit(Window.get());
    auto* Calc = new TZarnLabeledCalcEdit(Window.get());
    auto* Spin = new TZarnLabeledSpinEdit(Window.get());
    const char* Captions[] = {"Name:", "Count:", "Length:", "Expression:", "Steps:"};
    TZarnBaseEdit* All[] = {Text, Int, Float, Calc, Spin};
    // Five rows 36 pixels apart starting at y 15 (15, 51, 87, 123, 159), each 26 high. They sit at
    // x 110 so that labels on the left fit in front of them.
    for (int I = 0; I < 5; ++I) {
        All[I]->SetFormatter(Formatter.get());
        All[I]->SetUICtrl(UICtrl.get());
        All[I]->setGeometry(110, 15 + 36 * I, 150, 26);
    }
    Text->SetCaption(Captions[0]);
    Int->SetCaption(Captions[1]);
    Float->SetCaption(Captions[2]);
    Calc->SetCaption(Captions[3]);
    Spin->SetCaption(Captions[4]);
    for (auto* L : {Text->GetEditLabel(), Int->GetEditLabel(), Float->GetEditLabel(),
                    Calc->GetEditLabel(), Spin->GetEditLabel()})
        L->setVisible(true);
    Text->SetLabelPosition(TZarnLabelPosition::lpLeft);
    Int->SetLabelPosition(TZarnLabelPosition::lpLeft);
    Float->SetLabelPosition(TZarnLabelPosition::lpLeft);
    Calc->SetLabelPosition(TZarnLabelPosition::lpLeft);
    Spin->SetLabelPosition(TZarnLabelPosition::lpLeft);
    Calc->SetCalculator(Calculator.get());
    Text->SetText("Read only");
    Text->SetReadOnly(true);
    Int->SetAsInteger(-42);
    Float->SetNull(true);
    Spin->SetAsInteger(7);
    Show();
    // Typing replaces the selected text. Moving the focus to Spin runs the leaving actions, which
    // turn 2*(3+4) into 14 shown with four places.
    Calc->setFocus();
    Calc->selectAll();
    QTest::keyClicks(Calc, QStringLiteral("2*(3+4)"));
    Spin->setFocus(); // the calculating edit evaluates on leaving
    Calc->setFocus();
    EXPECT_EQ(Calc->text(), QStringLiteral("14.0000"));

    const QImage Shot = Window->grab().toImage();
    // Samples the grabbed image inside each box, 60 pixels right of its centre. The boxes are 150
    // wide, so that point stays within the 75 pixels from centre to edge.
    auto Pixel = [&](QWidget* W) {
        return Shot.pixelColor(W->geometry().center() + QPoint(60, 0));
    };
    EXPECT_EQ(Pixel(Calc), QColor(0xFF, 0xFF, 0xE0)); // focused
    EXPECT_EQ(Pixel(Text), QColor(0xF0, 0xFF, 0xFF)); // read-only
    EXPECT_EQ(Int->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
    EXPECT_EQ(Float->text(), QStringLiteral("<empty>"));
    // The picture is written only when the variable names a path; without it the test still runs
    // its checks.
    if (const char* Path = std::getenv("KALVINOR_GRAB")) {
        EXPECT_TRUE(Shot.save(QString::fromLocal8Bit(Path)));
    }
}

} // namespace
} // namespace zarn::test
