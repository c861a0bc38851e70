/*
 * Drives the three preference windows (user interface, printing, updates) as modules of a started
 * main window and checks that each control changes the shared settings as soon as it is used. The
 * fixture builds, shows and starts a new main window on the module's data for every test, and
 * opens each window through the main window's module lookup. Other tests cover Save, Restore and
 * Factory, the file and the password vault, fonts, styles, language, colours, command keys and the
 * proxy fields. One group builds a user interface window with no main window and counts the
 * signals it sends. TearDown destroys the main window before the base fixture and resets the
 * style, so one test's style does not reach the next.
 */
#include "AppTestHelper.h"
#include "KalvinorVersion.h"
#include "controls/ZarnColors.h"
#include "main/MainForm.h"
#include "main/MessageDialog.h"
#include "main/Styles.h"
#include "preferences/PrefPrintingForm.h"
#include "preferences/PrefUIForm.h"
#include "preferences/PrefUpdatesForm.h"
#include "settings/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zarn;

namespace {

// A family other than the current one that the machine has, so that the font box keeps it.
QString OtherFamily(const QString& Current) {
    // Returns the first public family that differs from the current one. An empty result means the
    // machine has no other family, and the caller asserts against that.
    for (const QString& F : QFontDatabase::families())
        if (F != Current && !QFontDatabase::isPrivateFamily(F)) return F;
    return {};
}

} // namespace

class PrefFormsTest : public AppFixture {
protected:
    // The base SetUp runs first because it creates DM, which the main window takes by reference.
    // Startup runs after show, on a visible window.
    void SetUp() override {
        AppFixture::SetUp();
        Main = std::make_unique<TMainForm>(*DM);
        Main->show();
        Main->Startup();
    }
    // The main window goes before the base TearDown because it refers to DM. ApplyStyle(0) puts
    // back the default scheme that tests such as the style ones change.
    void TearDown() override {
        Main.reset();
        ApplyStyle(0);
        AppFixture::TearDown();
    }
    // Opens the module through the main window, then looks its form up and casts it to T. A failed
    // cast is reported by the expectation.
    template <class T> T& Show(TAppModule Module) {
        Main->DisplayForm(Module);
        auto* Form = qobject_cast<T*>(Main->ModuleForm(Module));
        EXPECT_NE(Form, nullptr);
        return *Form;
    }
    // Save shows a modal message; this closes it and returns its text.
    QString SaveAndReadMessage(TPrefBaseForm& Form) {
        // The timer is queued before the key press and fires inside the modal message's own event
        // loop. It reads the body and accepts the message, so keyClick can return. If no TMsgForm
        // is active at that moment, the result stays empty.
        QString Seen;
        QTimer::singleShot(0, [&Seen] {
            if (auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget())) {
                Seen = Msg->BodyLbl()->text();
                Msg->accept();
            }
        });
        QTest::keyClick(Form.SaveBtn(), Qt::Key_Space);
        return Seen;
    }
    std::unique_ptr<TMainForm> Main;
};

// Each case pairs a module with its help topic number and the object name of its focus proxy.
// Pressing Help adds the topic to the fixture's HelpTopics, so the last entry must be this
// window's topic.
TEST_F(PrefFormsTest, TheThreeWindowsAreRegisteredWithTheirTopicsAndFocus) {
    struct Case {
        TAppModule Module;
        int Topic;
        const char* Focus;
    };
    for (const Case& C : {Case{TAppModule::modPrefUI, 10800, "StyleRG0"},
                          Case{TAppModule::modPrefPrinting, 12250, "PrinterFCB"},
                          Case{TAppModule::modPrefUpdates, 30100, "UpdateCheckCB"}}) {
        auto& Form = Show<TPrefBaseForm>(C.Module);
        EXPECT_EQ(Form.HelpTopic(), C.Topic);
        ASSERT_NE(Form.focusProxy(), nullptr);
        EXPECT_EQ(Form.focusProxy()->objectName(), QString::fromLatin1(C.Focus));
        QTest::keyClick(Form.HelpBtn(), Qt::Key_Space);
        ASSERT_FALSE(HelpTopics.empty());
        EXPECT_EQ(HelpTopics.back(), C.Topic);
    }
}

// Once saved, MarginTop is spoiled in memory and loaded again from the file. Getting 77 back shows
// that Save wrote the file and did not just keep the value in memory.
TEST_F(PrefFormsTest, SaveWritesTheFileAndSaysSo) {
    auto& Form = Show<TPrefPrintingForm>(TAppModule::modPrefPrinting);
    Form.Widgets().MarginTop->setValue(77);
    EXPECT_TRUE(SaveAndReadMessage(Form).contains(QStringLiteral("Preferences have been saved!")));
    DM->Prefs().MarginTop = 1;
    DM->Preferences.LoadPreferences();
    EXPECT_EQ(DM->Prefs().MarginTop, 77);
}

// Button 0 clears both flags, 1 shows thousands only, and 2 sets both. The cases revisit 2 and 1,
// so going from lakh back to plain thousands must also clear the lakh flag.
TEST_F(PrefFormsTest, ThousandsGroupSetsBothFlagsAndShowsTheirState) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    TZarnFloatSection& F = *DM->DefFormatter.GetFloatSettings();
    struct Case {
        int Index;
        bool Show, Lakh;
    };
    for (const Case& C : {Case{2, true, true}, Case{0, false, false}, Case{1, true, false},
                          Case{2, true, true}, Case{1, true, false}}) {
        QTest::mouseClick(Form.Widgets().ThousandsGroup->button(C.Index), Qt::LeftButton);
        EXPECT_EQ(F.GetShowThousands(), C.Show) << C.Index;
        EXPECT_EQ(F.GetLakhFormatting(), C.Lakh) << C.Index;
    }
    // The group shows the flags it finds.
    F.SetShowThousands(true);
    F.SetLakhFormatting(true);
    // UpdateChanges reads the flags back into the group. Both set gives button 2 and both clear
    // gives button 0.
    Form.UpdateChanges();
    EXPECT_EQ(Form.Widgets().ThousandsGroup->checkedId(), 2);
    F.SetLakhFormatting(false);
    F.SetShowThousands(false);
    Form.UpdateChanges();
    EXPECT_EQ(Form.Widgets().ThousandsGroup->checkedId(), 0);
}

// Each box is set to the opposite of its component's current value, so the check works from any
// starting state. The change must show in the component at once, with no Save.
TEST_F(PrefFormsTest, ChecksChangeTheirComponentsAtOnce) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    const auto& W = Form.Widgets();
    TZarnFloatSection& F = *DM->DefFormatter.GetFloatSettings();
    W.TrimTrailingCB->setChecked(!F.GetTrimTrailingZeroes());
    EXPECT_EQ(F.GetTrimTrailingZeroes(), W.TrimTrailingCB->isChecked());
    W.PrecedenceCB->setChecked(!DM->ZarnCalculator.GetPrecedence());
    EXPECT_EQ(DM->ZarnCalculator.GetPrecedence(), W.PrecedenceCB->isChecked());
    W.PrefixFnCB->setChecked(!DM->ZarnCalculator.GetPrefixFunctions());
    EXPECT_EQ(DM->ZarnCalculator.GetPrefixFunctions(), W.PrefixFnCB->isChecked());
    W.ShowHintCB->setChecked(false);
    EXPECT_EQ(DM->Prefs().HintState, TZarnHintState::hsOff);
    EXPECT_TRUE(W.TrimTrailingCB->toolTip().isEmpty());
    // Turning hints off removes the tooltips and turning them back on restores them. MaxValue
    // takes its text only when editing finishes, hence the emitted signal.
    W.ShowHintCB->setChecked(true);
    EXPECT_TRUE(W.TrimTrailingCB->toolTip().contains(QStringLiteral("floating decimal point")));
    W.MaxValue->setText(QStringLiteral("1e12"));
    Q_EMIT W.MaxValue->editingFinished();
    EXPECT_EQ(F.GetSciMax(), 1e12);
}

// The font is saved to the file first, so Restore has something to return to. Changing only the
// size must keep the stored font name, even when the machine lacks it.
TEST_F(PrefFormsTest, FontChangeReachesEveryWindowAndRestoreBringsBackTheSavedFont) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    auto& Printing = Show<TPrefPrintingForm>(TAppModule::modPrefPrinting);
    Main->DisplayForm(TAppModule::modPrefUI);
    const QString Saved = QStr(DM->Prefs().Font);
    ASSERT_TRUE(DM->Preferences.SavePreferences());
    // A size change keeps the font name even when the machine lacks that font.
    Form.Widgets().DefSizeSE->setValue(11);
    EXPECT_EQ(QStr(DM->Prefs().Font), Saved);
    // A family the machine has is chosen, so the font box keeps the choice and the stored name can
    // be compared with it.
    const QString Other = OtherFamily(Form.Widgets().DefaultFCB->currentFont().family());
    ASSERT_FALSE(Other.isEmpty());
    Form.Widgets().DefaultFCB->setCurrentFont(QFont(Other));
    Form.Widgets().DefSizeSE->setValue(14);
    const QString Chosen = Form.Widgets().DefaultFCB->currentFont().family();
    EXPECT_EQ(QStr(DM->Prefs().Font), Chosen);
    // Every window follows at once.
    for (QWidget* W : {static_cast<QWidget*>(Main.get()), static_cast<QWidget*>(&Form),
                       static_cast<QWidget*>(&Printing)}) {
        EXPECT_EQ(W->font().family(), Chosen) << W->objectName().toStdString();
        EXPECT_EQ(W->font().pointSize(), 14);
    }
    // Restore brings back the saved font and size 9. The main window's family is compared with
    // what DisplayFontFamily makes of the saved name, since that name may not exist on the
    // machine.
    QTest::keyClick(Form.RestoreBtn(), Qt::Key_Space);
    EXPECT_EQ(QStr(DM->Prefs().Font), Saved);
    EXPECT_EQ(DM->Prefs().FontSize, 9);
    EXPECT_EQ(Form.Widgets().DefSizeSE->value(), 9);
    EXPECT_EQ(Main->font().family(), DisplayFontFamily(StdStr(Saved)));
    EXPECT_EQ(Printing.font().pointSize(), 9);
}

// Every factory-managed value is first set away from its factory value, so each reset is visible.
// Decimal places, radians and the hint switch are set too, and must stay as they are.
TEST_F(PrefFormsTest, UIFactoryRestoresItsSettingsButNotDecimalsRadiansOrHintSwitch) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    TZarnFloatSection& F = *DM->DefFormatter.GetFloatSettings();
    TZarnPrefValues& P = DM->Prefs();
    F.SetDecimalPlaces(7);
    DM->ZarnCalculator.SetRadians(false);
    P.HintState = TZarnHintState::hsOff;
    P.WindowStyle = 12;
    P.Language = TZarnLanguage::elEnglishUS;
    P.Font = "Other";
    P.FontSize = 15;
    P.ReadOnlyColor = 1;
    P.OnFocusColor = 2;
    P.HotColor = 3;
    F.SetTrimTrailingZeroes(true);
    F.SetLeadingZeroes(true);
    F.SetLakhFormatting(true);
    F.SetShowThousands(false);
    F.SetSciMax(5e10);
    F.SetSciMin(1e-3);
    DM->ZarnCalculator.SetPrecedence(false);
    DM->ZarnCalculator.SetPrefixFunctions(false);
    // Besides the values, the controls must show them. Lakh off with thousands on gives button 1.
    // SciMax reads "1000000000" and SciMin "1e-07". The caption names the international language.
    QTest::keyClick(Form.FactoryBtn(), Qt::Key_Space);
    EXPECT_EQ(P.WindowStyle, 0);
    EXPECT_EQ(P.Language, TZarnLanguage::elEnglishInt);
    EXPECT_EQ(P.Font, "Segoe UI");
    EXPECT_EQ(P.FontSize, 9);
    EXPECT_EQ(P.ReadOnlyColor, 16777200);
    EXPECT_EQ(P.OnFocusColor, 14745599);
    EXPECT_EQ(P.HotColor, 13959039);
    EXPECT_FALSE(F.GetTrimTrailingZeroes());
    EXPECT_FALSE(F.GetLeadingZeroes());
    EXPECT_FALSE(F.GetLakhFormatting());
    EXPECT_TRUE(F.GetShowThousands());
    EXPECT_EQ(F.GetSciMax(), 1e9);
    EXPECT_EQ(F.GetSciMin(), 1e-7);
    EXPECT_TRUE(DM->ZarnCalculator.GetPrecedence());
    EXPECT_TRUE(DM->ZarnCalculator.GetPrefixFunctions());
    // Left alone.
    EXPECT_EQ(F.GetDecimalPlaces(), 7);
    EXPECT_FALSE(DM->ZarnCalculator.GetRadians());
    EXPECT_EQ(P.HintState, TZarnHintState::hsOff);
    // The controls show the factory values.
    EXPECT_EQ(Form.Widgets().StyleGroup->checkedId(), 0);
    EXPECT_EQ(Form.Widgets().ThousandsGroup->checkedId(), 1);
    EXPECT_EQ(Form.Widgets().ROCCB->currentData().toInt(), 16777200);
    EXPECT_EQ(Form.Widgets().MaxValue->text(), QStringLiteral("1000000000"));
    EXPECT_EQ(Form.Widgets().MinValue->text(), QStringLiteral("1e-07"));
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("Kalvinor Pro v") +
                                       QString::fromLatin1(ProductVersion) +
                                       QStringLiteral(" - English (International)"));
}

// A colour choice must reach both the preferences and DefUICtrl, the settings shared by the
// fields, with no Save.
TEST_F(PrefFormsTest, EveryColourChoiceReachesTheSharedFieldSettingsAtOnce) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    // Another colour than the box shows, chosen as a user does.
    const auto ChooseAnother = [](QComboBox* Box) {
        // Picks item 1 when item 0 is shown and item 0 otherwise, so the box must hold at least
        // two items. It returns that item's colour value.
        const int Index = Box->currentIndex() == 0 ? 1 : 0;
        Box->setCurrentIndex(Index);
        return Box->itemData(Index).toInt();
    };
    const int Focus = ChooseAnother(Form.Widgets().FocusCCB);
    EXPECT_EQ(DM->Prefs().OnFocusColor, Focus);
    EXPECT_EQ(DM->DefUICtrl.GetFocusColor(), Focus);
    const int Hot = ChooseAnother(Form.Widgets().HotCCB);
    EXPECT_EQ(DM->DefUICtrl.GetHotColor(), Hot);
    const int ReadOnly = ChooseAnother(Form.Widgets().ROCCB);
    EXPECT_EQ(DM->DefUICtrl.GetReadOnlyColor(), ReadOnly);
}

// Language button 1 is US English. It changes the Colour spelling on labels and tooltips and the
// main window's caption ending.
TEST_F(PrefFormsTest, LanguageChangesColourSpellingAndTheCaption) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    EXPECT_EQ(Form.Widgets().ROLbl->text(), QStringLiteral("Read Only Colour"));
    QTest::mouseClick(Form.Widgets().LanguageGroup->button(1), Qt::LeftButton);
    EXPECT_EQ(DM->Prefs().Language, TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Form.Widgets().ROLbl->text(), QStringLiteral("Read Only Color"));
    EXPECT_EQ(Form.Widgets().HotLbl->text(), QStringLiteral("Hot Color"));
    EXPECT_EQ(Form.Widgets().PickFocusColourBtn->toolTip(),
              QStringLiteral("Choose Color from Dialog"));
    EXPECT_TRUE(Main->windowTitle().endsWith(QStringLiteral("English (US)")));
}

// Choosing style 12 switches the application to the Fusion style and gives this window the
// scheme's own Window colour.
TEST_F(PrefFormsTest, StyleChoiceRepaintsWithItsPalette) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    const QColor Before = Form.palette().color(QPalette::Window);
    QTest::mouseClick(Form.Widgets().StyleGroup->button(12), Qt::LeftButton); // "Black"
    EXPECT_EQ(DM->Prefs().WindowStyle, 12);
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    const QColor After = Form.palette().color(QPalette::Window);
    EXPECT_NE(After, Before);
    EXPECT_EQ(After, StylePalette(12).color(QPalette::Window));
    // The grabbed picture carries the new panel colour.
    const QImage Shot = Form.grab().toImage();
    // The pixel two in from the bottom-right corner is taken as panel background in the grabbed
    // image.
    EXPECT_EQ(QColor(Shot.pixel(Shot.width() - 2, Shot.height() - 2)), After);
    EXPECT_EQ(Form.Widgets().ReadOnlyEdit->palette().color(QPalette::Base),
              ToQColor(DM->Prefs().ReadOnlyColor));
    // Light read-only fields keep dark text under a dark style.
    EXPECT_EQ(Form.Widgets().ReadOnlyEdit->palette().color(QPalette::Text), QColor(Qt::black));
}

// Only neighbouring schemes are compared, so each differs from the one before it in Window colour.
// Indices -1, 14 and 1000 must all give scheme 0's palette.
TEST(StylesTest, FourteenDistinctSchemesAndOutOfRangeGivesTheDefault) {
    TestApp();
    ASSERT_EQ(StyleNames().size(), StyleCount);
    EXPECT_EQ(StyleNames().front(), QStringLiteral("Light Blue (Default)"));
    EXPECT_EQ(StyleNames().back(), QStringLiteral("Plain"));
    for (int I = 1; I < StyleCount; ++I)
        EXPECT_NE(StylePalette(I).color(QPalette::Window),
                  StylePalette(I - 1).color(QPalette::Window))
            << I;
    for (int Bad : {-1, 14, 1000})
        EXPECT_EQ(StylePalette(Bad), StylePalette(0)) << Bad;
}

// Style 11 is saved, then the main window and DM are built anew, as in a new run on the same file.
// The old window goes first because it refers to the old DM. Startup must apply the saved scheme
// to the application palette.
TEST_F(PrefFormsTest, StartupAppliesTheSavedStyle) {
    DM->Prefs().WindowStyle = 11;
    ASSERT_TRUE(DM->Preferences.SavePreferences());
    Main.reset();
    DM = std::make_unique<TGeneralDM>();
    Main = std::make_unique<TMainForm>(*DM);
    Main->show();
    Main->Startup();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              StylePalette(11).color(QPalette::Window));
}

// Restore reloads the file. The left margin returns to the saved 33 and the printer font size to
// the file's 10, discarding both unsaved changes.
TEST_F(PrefFormsTest, PrintingFactoryAndRestore) {
    auto& Form = Show<TPrefPrintingForm>(TAppModule::modPrefPrinting);
    const auto& W = Form.Widgets();
    W.MarginLeft->setValue(33);
    ASSERT_TRUE(DM->Preferences.SavePreferences());
    W.MarginLeft->setValue(12);
    W.PrinterFontSizeSE->setValue(20);
    EXPECT_EQ(DM->Prefs().MarginLeft, 12);
    EXPECT_EQ(DM->Prefs().PrinterFontSize, 20);
    QTest::keyClick(Form.RestoreBtn(), Qt::Key_Space); // back to the saved file
    EXPECT_EQ(DM->Prefs().MarginLeft, 33);
    EXPECT_EQ(W.MarginLeft->value(), 33);
    EXPECT_EQ(W.PrinterFontSizeSE->value(), 10);
    W.MarginTop->setValue(5);
    W.MarginBottom->setValue(6);
    // Alt+F through HandleKey acts as Factory. It sets all three margins to 50 and the printer
    // font to Arial 10, and updates the fields as well.
    EXPECT_TRUE(Form.HandleKey(Qt::Key_F, Qt::AltModifier)); // Factory
    const TZarnPrefValues& P = DM->Prefs();
    EXPECT_EQ(P.MarginTop, 50);
    EXPECT_EQ(P.MarginBottom, 50);
    EXPECT_EQ(P.MarginLeft, 50);
    EXPECT_EQ(P.PrinterFont, "Arial");
    EXPECT_EQ(P.PrinterFontSize, 10);
    EXPECT_EQ(W.MarginTop->value(), 50);
}

// In each case the proxy check is set before the browser check. With the browser on, the proxy
// check and all four fields are off. With it off, the check is on and the fields follow the check.
// Both flags reach the preferences either way.
TEST_F(PrefFormsTest, BrowserSettingsDisableTheProxyFields) {
    auto& Form = Show<TPrefUpdatesForm>(TAppModule::modPrefUpdates);
    const auto& W = Form.Widgets();
    const std::vector<QWidget*> Fields{W.ProxyName, W.ProxyPort, W.ProxyUser, W.ProxyPassword};
    struct Case {
        bool Browser, Proxy, ProxyEnabled, FieldsEnabled;
    };
    for (const Case& C : {Case{true, true, false, false}, Case{true, false, false, false},
                          Case{false, false, true, false}, Case{false, true, true, true}}) {
        W.UseProxyCB->setChecked(C.Proxy);
        W.UseBrowserCB->setChecked(C.Browser);
        EXPECT_EQ(W.UseProxyCB->isEnabled(), C.ProxyEnabled);
        for (QWidget* F : Fields)
            EXPECT_EQ(F->isEnabled(), C.FieldsEnabled) << F->objectName().toStdString();
        EXPECT_EQ(DM->Prefs().BrowserDefault, C.Browser);
        EXPECT_EQ(DM->Prefs().UseProxy, C.Proxy);
    }
}

// The proxy name is stored trimmed, and the password is stored through the vault. After Save the
// file must not contain the password.
TEST_F(PrefFormsTest, ProxyFieldsGoToPreferencesAndThePasswordToTheVault) {
    auto& Form = Show<TPrefUpdatesForm>(TAppModule::modPrefUpdates);
    const auto& W = Form.Widgets();
    EXPECT_EQ(W.ProxyPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(W.CurrentVersion->text(),
              QStringLiteral("Kalvinor Pro v") + QString::fromLatin1(ProductVersion));
    EXPECT_TRUE(W.VersionCheckLbl->text().isEmpty());
    EXPECT_EQ(W.PasswordNoteLbl->text().contains(QStringLiteral("session only")),
              !DM->Preferences.PasswordPersistent());
    W.UseBrowserCB->setChecked(false);
    W.UseProxyCB->setChecked(true);
    W.ProxyName->setText(QStringLiteral(" proxy.local "));
    W.ProxyUser->setText(QStringLiteral("me"));
    W.ProxyPassword->setText(QStringLiteral("pa55"));
    // The password is taken when editing finishes. The other fields are taken as soon as they
    // change.
    Q_EMIT W.ProxyPassword->editingFinished();
    W.ProxyPort->setValue(3128);
    EXPECT_EQ(DM->Prefs().ProxyName, "proxy.local");
    EXPECT_EQ(DM->Prefs().ProxyUser, "me");
    EXPECT_EQ(DM->Prefs().ProxyPort, 3128);
    EXPECT_EQ(DM->Preferences.ProxyPassword(), "pa55");
    ASSERT_TRUE(DM->Preferences.SavePreferences());
    QFile File(DM->SettingsFile());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_FALSE(File.readAll().contains("pa55"));

    // Factory: browser settings, no weekly check, port 8080, the rest as the fields stand.
    W.UpdateCheckCB->setChecked(true);
    QTest::keyClick(Form.FactoryBtn(), Qt::Key_Space);
    const TZarnPrefValues& P = DM->Prefs();
    EXPECT_TRUE(P.BrowserDefault);
    EXPECT_FALSE(P.UpdateCheck);
    EXPECT_EQ(P.ProxyPort, 8080);
    EXPECT_EQ(P.ProxyName, "proxy.local");
    EXPECT_TRUE(P.UseProxy);
    EXPECT_FALSE(W.ProxyName->isEnabled());
}

// With no update address set, Check Website must say so in the version label instead of trying a
// request.
TEST_F(PrefFormsTest, CheckWebsiteWithoutAnAddressSaysSo) {
    auto& Form = Show<TPrefUpdatesForm>(TAppModule::modPrefUpdates);
    QTest::keyClick(Form.Widgets().CheckWebsiteBtn, Qt::Key_Space);
    EXPECT_TRUE(
        Form.Widgets().VersionCheckLbl->text().contains(QStringLiteral("No update address")));
}

// A preference window needs no main window: it announces what it changed, once per change,
// and whoever owns it refreshes the rest.
using PrefSignalsTest = AppFixture;

// With no main window, a language click sends only LanguageChanged. The hint switch and Restore
// each send exactly one PreferencesChanged, so the count goes to 1 and then 2.
TEST_F(PrefSignalsTest, TheUserInterfaceWindowAnnouncesItsChanges) {
    TPrefUIForm Form(*DM);
    Form.show();
    QSignalSpy Language(&Form, &TModuleForm::LanguageChanged);
    QSignalSpy Preferences(&Form, &TModuleForm::PreferencesChanged);
    QTest::mouseClick(Form.Widgets().LanguageGroup->button(1), Qt::LeftButton);
    EXPECT_EQ(DM->Prefs().Language, zarn::TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Language.count(), 1);
    EXPECT_EQ(Preferences.count(), 0);
    Form.Widgets().ShowHintCB->setChecked(!Form.Widgets().ShowHintCB->isChecked());
    EXPECT_EQ(Preferences.count(), 1);
    QTest::keyClick(Form.RestoreBtn(), Qt::Key_Space);
    EXPECT_EQ(Preferences.count(), 2);
}

// The spin box commits typed text only when editing ends. Ctrl+S must first take the field's 123
// and then save, showing one Information message. Reloading the file confirms it.
TEST_F(PrefFormsTest, CommandKeysFirstTakeTheFieldBeingEdited) {
    QApplication::setActiveWindow(Main.get());
    auto& Form = Show<TPrefPrintingForm>(TAppModule::modPrefPrinting);
    QSpinBox* Top = Form.Widgets().MarginTop;
    Top->setFocus();
    Top->selectAll();
    QTest::keyClicks(Top, QStringLiteral("123"));
    ASSERT_EQ(DM->Prefs().MarginTop, 50); // typed, not yet taken
    TMessageCatcher Messages;
    QTest::keyClick(Top, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Header, QStringLiteral("Information"));
    EXPECT_EQ(DM->Prefs().MarginTop, 123);
    DM->Prefs().MarginTop = 1;
    DM->Preferences.LoadPreferences();
    EXPECT_EQ(DM->Prefs().MarginTop, 123);

    // Restore, too, first leaves the field (whose typed value then gives way to the file's).
    Top->setFocus();
    Top->selectAll();
    QTest::keyClicks(Top, QStringLiteral("7"));
    QTest::keyClick(Top, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(DM->Prefs().MarginTop, 123);
    EXPECT_EQ(Top->value(), 123);
}

// Middle samples a field's drawn centre colour. LabelOf finds the label whose buddy is the field.
TEST_F(PrefFormsTest, DisabledProxyFieldsLookDisabledAndTakeNoKeys) {
    QApplication::setActiveWindow(Main.get());
    auto& Form = Show<TPrefUpdatesForm>(TAppModule::modPrefUpdates);
    const auto& W = Form.Widgets();
    // The colour in the middle of a field, as drawn.
    auto Middle = [](QWidget* Field) {
        const QImage Image = Field->grab().toImage();
        return Image.pixelColor(Image.width() / 2, Image.height() / 2);
    };
    auto LabelOf = [&Form](QWidget* Field) {
        for (QLabel* L : Form.findChildren<QLabel*>())
            if (L->buddy() == Field) return L;
        return static_cast<QLabel*>(nullptr);
    };
    // Both the default scheme and the dark scheme 12 are tried. Each field's colour is recorded
    // while enabled, then the browser check disables the fields. Each field must then draw
    // differently, and its caption must be disabled.
    for (int Style : {0, 12}) {
        ApplyStyle(Style);
        W.UseBrowserCB->setChecked(false);
        W.UseProxyCB->setChecked(true);
        std::vector<QColor> Enabled;
        for (QLineEdit* E : {W.ProxyName, W.ProxyUser, W.ProxyPassword})
            Enabled.push_back(Middle(E));
        W.UseBrowserCB->setChecked(true);
        int I = 0;
        for (QLineEdit* E : {W.ProxyName, W.ProxyUser, W.ProxyPassword}) {
            SCOPED_TRACE(E->objectName().toStdString() + " in style " + std::to_string(Style));
            EXPECT_FALSE(E->isEnabled());
            EXPECT_NE(Middle(E), Enabled[static_cast<std::size_t>(I++)]);
            if (QLabel* Caption = LabelOf(E))
                EXPECT_FALSE(Caption->isEnabled());
            else
                ADD_FAILURE() << "no caption";
        }
    }
    // The default scheme returns before the focus part below, so it runs under the same scheme as
    // the other tests.
    ApplyStyle(0);

    // Factory pressed in a proxy field: its key takes the focus to the Factory button before
    // the fields are switched off, so what is typed next lands in no field (not in the next
    // field still on, as when the focus left a field being switched off).
    W.UseBrowserCB->setChecked(false);
    W.UseProxyCB->setChecked(true);
    W.ProxyName->setFocus();
    QTest::keyClick(W.ProxyName, Qt::Key_F, Qt::AltModifier); // Factory: browser settings
    ASSERT_FALSE(W.ProxyName->isEnabled());
    // Whatever has the focus after Alt+F gets the typed text. None of the proxy fields or the
    // update address may receive it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    for (QLineEdit* E : {W.ProxyName, W.ProxyUser, W.ProxyPassword, W.UpdateURL})
        EXPECT_TRUE(E->text().isEmpty()) << E->objectName().toStdString();
}

// Slot 3 is preset from the preferences. The dialog code, run once the dialog is modal, records
// the offered slots 3 and 4, fills slot 5, picks a colour and accepts.
TEST_F(PrefFormsTest, ColourDialogOffersAndKeepsTheCustomColours) {
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    DM->Prefs().CustomColours[3] = CustomColourText(3, ZarnRGB(0x12, 0x34, 0x56));
    QColor Offered3, Offered4;
    QTimer::singleShot(0, [&] {
        auto* Dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        Offered3 = QColorDialog::customColor(3);
        Offered4 = QColorDialog::customColor(4);
        QColorDialog::setCustomColor(5, QColor(0xAB, 0xCD, 0xEF));
        Dialog->setCurrentColor(QColor(0xAB, 0xCD, 0xEF));
        Dialog->accept();
    });
    QTest::mouseClick(Form.Widgets().PickFocusColourBtn, Qt::LeftButton);
    EXPECT_EQ(Offered3, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(Offered4, QColor(Qt::white)); // never set
    EXPECT_EQ(DM->Prefs().OnFocusColor, ZarnRGB(0xAB, 0xCD, 0xEF));
    const auto& Kept = DM->Prefs().CustomColours;
    // In the stored text, A+index gives the letter, so 3 gives D and 5 gives F. The colour's bytes
    // follow as hex in reverse order, so 12 34 56 is written 563412. Unset slot 4 stays empty.
    EXPECT_EQ(Kept[3], "ColorD=563412");
    EXPECT_EQ(Kept[5], "ColorF=EFCDAB");
    EXPECT_TRUE(Kept[4].empty());

    ASSERT_TRUE(DM->Preferences.SavePreferences());
    QFile File(DM->SettingsFile());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Text = File.readAll();
    EXPECT_TRUE(Text.contains("CustomColour 3 = ColorD=563412"));
    EXPECT_TRUE(Text.contains("CustomColour 5 = ColorF=EFCDAB"));
    // Empty slots are left out of the file. A second TGeneralDM reads the same file and must get
    // slot 5 back, and CustomColourValue must turn slot 3's text back into the same RGB.
    EXPECT_FALSE(Text.contains("CustomColour 4"));
    TGeneralDM Again; // a new run on the same file
    Again.Preferences.LoadPreferences();
    EXPECT_EQ(Again.Prefs().CustomColours[5], "ColorF=EFCDAB");
    int Value = 0;
    ASSERT_TRUE(CustomColourValue(Again.Prefs().CustomColours[3], Value));
    EXPECT_EQ(Value, ZarnRGB(0x12, 0x34, 0x56));
}

// Esc restores the shown factory maximum and drops the typed 5000. Return takes the value, keeps
// the focus and selects the text, as the shared settings require.
TEST_F(PrefFormsTest, ValueFieldsTakeEnterAndEscAsTheSharedSettingsSay) {
    QApplication::setActiveWindow(Main.get());
    auto& Form = Show<TPrefUIForm>(TAppModule::modPrefUI);
    QLineEdit* Max = Form.Widgets().MaxValue;
    Max->setFocus();
    Max->selectAll();
    QTest::keyClicks(Max, QStringLiteral("5000"));
    QTest::keyClick(Max, Qt::Key_Escape);
    EXPECT_EQ(Max->text(), QStringLiteral("1000000000")); // the edit undone
    Max->selectAll();
    QTest::keyClicks(Max, QStringLiteral("5000"));
    QTest::keyClick(Max, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(DM->DefFormatter.GetFloatSettings()->GetSciMax(), 5000);
    EXPECT_TRUE(Max->hasFocus());
    EXPECT_EQ(Max->selectedText(), QStringLiteral("5000"));
}

// The printing note must advise pasting into a word processor and must not name any one product
// with the word Word.
TEST_F(PrefFormsTest, PrintingAdviceNamesAWordProcessor) {
    auto& Form = Show<TPrefPrintingForm>(TAppModule::modPrefPrinting);
    const QString Note = Form.findChild<QLabel*>(QStringLiteral("NoteLbl"))->text();
    EXPECT_TRUE(Note.contains(QStringLiteral("into a word processor"))) << Note.toStdString();
    EXPECT_FALSE(Note.contains(QStringLiteral("Word ")));
}
