// The conversions window's value, decimals, scale and search fields in the focus, hot and
// read-only colours of the preferences, as the tools' calculator fields are.
#include "AppTestHelper.h"
#include "HoverEvents.h"
#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"

#include "controls/ZarnColors.h"

#include <QDir>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

using namespace zarn;

namespace {

// Reads the Base role of the widget's own palette, so each check sees the background the field
// itself was given, not the application's.
QColor Back(const QWidget* W) {
    return W->palette().color(QPalette::Base);
}

// With KALVINOR_GRAB_DIR set, a picture of the window as it is.
void Grab(QWidget& Window, const char* Name) {
    const QByteArray Dir = qgetenv("KALVINOR_GRAB_DIR");
    if (Dir.isEmpty()) return;
    // Pending repaints are processed first so the picture shows the colours just applied.
    QApplication::processEvents();
    EXPECT_TRUE(
        Window.grab().save(QDir(QString::fromLocal8Bit(Dir))
                               .filePath(QString::fromLatin1(Name) + QStringLiteral(".png"))));
}

using ConversionsFieldColours = AppFixture;

TEST_F(ConversionsFieldColours, FocusHotAndReadOnlyColoursOnTheFields) {
    TConversionsForm Form(*DM);
    Form.resize(900, 500);
    Form.show();
    QApplication::setActiveWindow(&Form);
    Form.LoadUnits(TZarnMeasurement::ectDistance);
    // Taken from the application palette before any colour is set, this is the background every
    // field must return to once focus or hover leaves.
    const QColor Normal = QApplication::palette(Form.Ui.FromValue).color(QPalette::Base);
    const QColor Focus(0x12, 0x34, 0x56), Hot(0x65, 0x43, 0x21), ReadOnly(0xEE, 0xDD, 0xCC);
    // The colours are set after the form is already shown, so the checks need the fields to pick
    // up changes made while they are on screen.
    DM->DefUICtrl.SetFocusColor(FromQColor(Focus));
    DM->DefUICtrl.SetHotColor(FromQColor(Hot));
    DM->DefUICtrl.SetReadOnlyColor(FromQColor(ReadOnly));

    // The result field is checked once, outside the loop, because only the read-only colour
    // applies to it.
    EXPECT_EQ(Back(Form.Ui.ToValue), ReadOnly); // the result field is read-only
    for (QWidget* Field :
         {static_cast<QWidget*>(Form.Ui.FromValue), static_cast<QWidget*>(Form.Ui.Scale1),
          static_cast<QWidget*>(Form.Ui.Scale2), static_cast<QWidget*>(Form.Ui.DecimalPlacesSE),
          static_cast<QWidget*>(Form.From().Search)}) {
        SCOPED_TRACE(Field->objectName().toStdString());
        EXPECT_EQ(Back(Field), Normal);
        Field->setFocus();
        // Being an ASSERT, a missed focus ends the whole test, not only this field, before the
        // Focus check could fail for an unrelated reason.
        ASSERT_TRUE(Field->hasFocus());
        EXPECT_EQ(Back(Field), Focus);
        EXPECT_EQ(Field->palette().color(QPalette::Text), QColor(Qt::white)); // readable
        // Focus goes to the From grid so the field is back to Normal before hover is tested, and
        // Hot is then seen on an unfocused field.
        Form.From().Grid->setFocus();                                         // focus leaves
        EXPECT_EQ(Back(Field), Normal);
        SendHover(Field, QEvent::Enter);
        EXPECT_EQ(Back(Field), Hot);
        SendHover(Field, QEvent::Leave);
        EXPECT_EQ(Back(Field), Normal);
    }
    // Typing still converts with the colours on.
    Form.Ui.FromValue->setFocus();
    // The non-empty result shows the conversion ran, and the next check shows the focus colour
    // survived the text change.
    Form.Ui.FromValue->setText(QStringLiteral("3"));
    EXPECT_FALSE(Form.Ui.ToValue->text().isEmpty());
    EXPECT_EQ(Back(Form.Ui.FromValue), Focus);
}

TEST_F(ConversionsFieldColours, ChangedPreferencesReachAnOpenWindow) {
    TMainForm Main(*DM);
    Main.show();
    Main.Startup();
    QApplication::setActiveWindow(&Main);
    TConversionsForm* Conv = Main.Conversions();
    // Conversions() is checked for null here because every later line dereferences it.
    ASSERT_NE(Conv, nullptr);
    Conv->Ui.FromValue->setFocus();
    ASSERT_TRUE(Conv->Ui.FromValue->hasFocus());
    // The factory colours from the preferences.
    EXPECT_EQ(Back(Conv->Ui.FromValue), ToQColor(DM->Prefs().OnFocusColor));
    EXPECT_EQ(Back(Conv->Ui.ToValue), ToQColor(DM->Prefs().ReadOnlyColor));
    Grab(Main, "ConversionsFocusFactoryColours");

    // The edits reach the open window only through UpdatePreferences; the checks after it show
    // that they did.
    DM->Prefs().OnFocusColor = ZarnRGB(0x20, 0x40, 0x60);
    DM->Prefs().ReadOnlyColor = ZarnRGB(0xC0, 0xC0, 0xC0);
    DM->Prefs().HotColor = ZarnRGB(0x99, 0x11, 0x11);
    Main.UpdatePreferences();
    EXPECT_EQ(Back(Conv->Ui.FromValue), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(Back(Conv->Ui.ToValue), QColor(0xC0, 0xC0, 0xC0));
    SendHover(Conv->Ui.Scale1, QEvent::Enter); // hot tracking is on in the application
    EXPECT_EQ(Back(Conv->Ui.Scale1), QColor(0x99, 0x11, 0x11));
    SendHover(Conv->Ui.Scale1, QEvent::Leave);

    // Each picture has its own name, so both are kept side by side.
    Grab(Main, "ConversionsFocusChangedColours");
}

} // namespace
