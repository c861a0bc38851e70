// Plain line edits and spin boxes given the state colours of the settings component: the same
// backgrounds as the library's edits, readable text, and safe when either side goes first.
#include "EditFixture.h"

#include "HoverEvents.h"
#include "controls/StateColors.h"

#include <QSpinBox>

namespace zarn::test {
namespace {

// Background colour of a field from its palette, used to compare plain fields with library edits.
QColor Back(const QWidget* W) {
    return W->palette().color(QPalette::Base);
}

// Plain and Spin are handed to the state colour helper, while Twin is a library edit with the same
// settings, used as the reference.
class FieldColours : public EditFixture {
protected:
    void SetUp() override {
        EditFixture::SetUp();
        Plain = new QLineEdit(Window.get());
        Plain->setGeometry(10, 10, 100, 24);
        Spin = new QSpinBox(Window.get());
        Spin->setGeometry(10, 40, 100, 24);
        Twin = Make<TZarnEdit>();
        Twin->setGeometry(10, 70, 100, 24);
        // The helper is built on the settings component, and the fields are added to it after they
        // are created.
        Colours = std::make_unique<TZarnStateColors>(UICtrl.get());
        Colours->Add(Plain);
        Colours->Add(Spin);
        Normal = QApplication::palette(Plain).color(QPalette::Base);
        Window->show();
        // The window is made active so that setFocus takes effect in the tests.
        QApplication::setActiveWindow(Window.get());
    }
    void TearDown() override {
        // The helper is destroyed before the fixture destroys the window and the settings.
        Colours.reset();
        EditFixture::TearDown();
    }

    QLineEdit* Plain = nullptr;
    QSpinBox* Spin = nullptr;
    TZarnEdit* Twin = nullptr; // a library edit in the same state, for comparison
    std::unique_ptr<TZarnStateColors> Colours;
    QColor Normal;
};

TEST_F(FieldColours, PlainFieldTakesTheBackgroundALibraryEditTakesInTheSameState) {
    struct Case {
        const char* Name;
        std::function<void()> Settings;
        std::function<void(QWidget* Field)> State;
    };
    UICtrl->SetShowHotTracking(true);
    const Case Cases[] = {
        {"normal", [] {}, [](QWidget*) {}},
        {"focused, default colour", [] {}, [](QWidget* F) { F->setFocus(); }},
        {"focused, own colour", [this] { UICtrl->SetFocusColor(ZarnRGB(0x12, 0x34, 0x56)); },
         [](QWidget* F) { F->setFocus(); }},
        {"focused, no focus rule", [this] { UICtrl->SetFocusColor(ZarnColorNone); },
         [](QWidget* F) { F->setFocus(); }},
        {"read-only", [this] { UICtrl->SetReadOnlyColor(ZarnRGB(1, 2, 3)); },
         [](QWidget* F) {
             if (auto* E = qobject_cast<QLineEdit*>(F)) E->setReadOnly(true);
         }},
        {"under the pointer", [this] { UICtrl->SetHotColor(ZarnRGB(4, 5, 6)); },
         [](QWidget* F) { SendHover(F, QEvent::Enter); }},
        {"under the pointer, then left", [] {},
         [](QWidget* F) {
             SendHover(F, QEvent::Enter);
             SendHover(F, QEvent::Leave);
         }},
        {"disabled", [] {}, [](QWidget* F) { F->setEnabled(false); }},
        {"normal colour", [this] { UICtrl->GetColorSettings()->SetNormalColor(ZarnRGB(7, 8, 9)); },
         [](QWidget*) {}},
    };
    // Each case starts from the defaults and applies its settings. It puts Twin into the state and
    // records Twin's background, then clears Twin's hover and focus. Plain is then put into the
    // same state and must show the recorded colour.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Reset turns hot tracking off again, so it is switched back on for each case.
        UICtrl->Reset();
        UICtrl->SetShowHotTracking(true);
        // Both fields are made enabled, editable and not hovered before the case runs.
        for (QWidget* F : {static_cast<QWidget*>(Plain), static_cast<QWidget*>(Twin)}) {
            F->setEnabled(true);
            static_cast<QLineEdit*>(F)->setReadOnly(false);
            SendHover(F, QEvent::Leave);
        }
        Other->setFocus();
        C.Settings();
        C.State(Twin);
        // The expected colour comes from the library edit, so no case needs fixed colour values.
        const QColor Wanted = Back(Twin);
        SendHover(Twin, QEvent::Leave);
        Other->setFocus();
        C.State(Plain);
        EXPECT_EQ(Back(Plain), Wanted);
    }
}

// The helper colours both the spin box and its inner line edit, and uses white text on a dark
// background. Leaving restores the palette's own text colour.
TEST_F(FieldColours, SpinBoxAndItsEditShowTheColourWithReadableText) {
    Spin->setFocus();
    ASSERT_TRUE(Spin->hasFocus());
    EXPECT_EQ(Back(Spin), QColor(0xFF, 0xFF, 0xE0));  // the built-in focus colour
    UICtrl->SetFocusColor(ZarnRGB(0x10, 0x10, 0x40)); // dark: light text on it
    EXPECT_EQ(Back(Spin), QColor(0x10, 0x10, 0x40));
    EXPECT_EQ(Spin->palette().color(QPalette::Text), QColor(Qt::white));
    auto* Inner = Spin->findChild<QLineEdit*>();
    ASSERT_NE(Inner, nullptr);
    EXPECT_EQ(Back(Inner), QColor(0x10, 0x10, 0x40));
    Other->setFocus();
    EXPECT_EQ(Back(Spin), Normal);
    EXPECT_EQ(Spin->palette().color(QPalette::Text),
              QApplication::palette(Spin).color(QPalette::Text));
    // A read-only spin box also takes the default read-only colour.
    Spin->setReadOnly(true);
    EXPECT_EQ(Back(Spin), QColor(0xF0, 0xFF, 0xFF));
}

// A field is deleted first, then the settings, then the helper. None of these orders may crash or
// leave a state colour behind.
TEST_F(FieldColours, EitherSideMayGoFirst) {
    Plain->setFocus();
    delete Spin; // a field gone before the helper
    UICtrl->SetFocusColor(ZarnRGB(1, 1, 1));
    EXPECT_EQ(Back(Plain), QColor(1, 1, 1));
    UICtrl.reset(); // the settings gone before the helper: the style's colours again
    EXPECT_EQ(Colours->GetUICtrl(), nullptr);
    EXPECT_EQ(Back(Plain), Normal);
    Other->setFocus();
    Plain->setFocus();
    EXPECT_EQ(Back(Plain), Normal);
    Colours.reset(); // and the helper before its remaining field
    Other->setFocus();
    Plain->setFocus();
    EXPECT_EQ(Back(Plain), Normal);
}

} // namespace
} // namespace zarn::test
