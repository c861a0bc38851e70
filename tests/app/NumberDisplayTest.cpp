// The conversions window's number choices: decimal places or significant figures, inches as
// fractions (shown and read), and Copy as number only or with plain digits.
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"

#include "platform/FormatRecord.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace zarn;

namespace {

class NumberDisplayTest : public ConversionsWindowFixture {
protected:
    void Significant(int Figures) {
        Form->Ui.DecimalsModeCB->setCurrentIndex(1);
        Form->Ui.DecimalPlacesSE->setValue(Figures);
    }
};

} // namespace

TEST_F(NumberDisplayTest, DecimalsOrSignificantFiguresInTheToField) {
    TZarnFloatSection& F = *DM->DefFormatter.GetFloatSettings();
    QComboBox* Mode = Form->Ui.DecimalsModeCB;
    ASSERT_NE(Mode, nullptr);
    EXPECT_EQ(Mode->currentText(), QStringLiteral("decimals"));
    EXPECT_EQ(Mode->itemText(1), QStringLiteral("significant"));
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Millimetres"), QStringLiteral("Metres"));
    Type(QStringLiteral("0.012345"));
    EXPECT_EQ(To(), QStringLiteral("0.0000"));
    Significant(3);
    EXPECT_EQ(F.GetPrecisionMode(), TZarnPrecisionMode::pmSignificantFigures);
    EXPECT_EQ(To(), QStringLiteral("0.0000123"));
    Type(QStringLiteral("123456000"));
    EXPECT_EQ(To(), QStringLiteral("123,000"));
    // No figures is no number: the field stops at 1 in this mode, and 0 comes back with
    // decimals.
    Form->Ui.DecimalPlacesSE->setValue(0);
    EXPECT_EQ(Form->Ui.DecimalPlacesSE->value(), 1);
    EXPECT_EQ(To(), QStringLiteral("100,000"));
    Mode->setCurrentIndex(0);
    EXPECT_EQ(Form->Ui.DecimalPlacesSE->minimum(), 0);
    EXPECT_EQ(To(), QStringLiteral("123,456.0"));
    // The formatter's mode reaches the window when it shows again (a child window or the
    // preferences may have changed it).
    F.SetPrecisionMode(TZarnPrecisionMode::pmSignificantFigures);
    F.SetDecimalPlaces(2);
    Form->UpdateDecimals();
    EXPECT_EQ(Mode->currentIndex(), 1);
    EXPECT_EQ(To(), QStringLiteral("120,000"));
    // The log takes the To field as it shows.
    EXPECT_TRUE(Form->ConversionText(false).endsWith(QStringLiteral("= 120,000 Metres")));
}

TEST_F(NumberDisplayTest, InchesAsFractionsShownAndRead) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Metres"),
           QStringLiteral("Feet / Inches"));
    Type(QStringLiteral("1.7"));
    EXPECT_EQ(To(), QStringLiteral("5ft 6.9291in"));
    DM->Converter.SetInchFraction(16);
    Form->UpdateDecimals();
    EXPECT_EQ(To(), QStringLiteral("5' 6 15/16\""));
    Form->SelectRow(false, Row(false, QStringLiteral("Inches")));
    EXPECT_EQ(To(), QStringLiteral("66 15/16"));

    // Reading: a whole number and a fraction in a plain unit, the expression as before.
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Inches"), QStringLiteral("Millimetres"));
    Type(QStringLiteral("6 3/8"));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 6.375);
    EXPECT_EQ(To(), QStringLiteral("161.9250"));
    Type(QStringLiteral("6+3/8"));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 6.375);
    // A bad fraction is no value: no result, the reason in its place.
    Type(QStringLiteral("3/"));
    EXPECT_EQ(To(), QString());
    EXPECT_TRUE(Form->FromFailure().startsWith(QStringLiteral("cannot read '3/'")))
        << Form->FromFailure().toStdString();
    Type(QStringLiteral("6 3/0"));
    EXPECT_EQ(To(), QString());
    EXPECT_TRUE(Form->FromFailure().startsWith(QStringLiteral("cannot read '6 3/0'")))
        << Form->FromFailure().toStdString();
    Type(QStringLiteral("2"));
    EXPECT_EQ(To(), QStringLiteral("50.8000"));
    // Leaving the field writes the value as a fraction, which reads back the same.
    Type(QStringLiteral("6.4375"));
    Q_EMIT Form->Ui.FromValue->editingFinished();
    EXPECT_EQ(Form->Ui.FromValue->text(), QStringLiteral("6 7/16"));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 6.4375);

    // Feet / Inches reads fractions and refuses bad ones.
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet / Inches"),
           QStringLiteral("Inches"));
    Type(QStringLiteral("5' 6 3/8\""));
    EXPECT_EQ(To(), QStringLiteral("66 3/8"));
    Type(QStringLiteral("5' 3/0\""));
    EXPECT_EQ(To(), QString());
    EXPECT_FALSE(Form->FromFailure().isEmpty());
}

TEST_F(NumberDisplayTest, CopyTheNumberOnlyOrPlainDigitsAndRememberTheChoice) {
    // Regional settings with a decimal comma, for typing and for the display alike.
    TFormatSettings Rec = DM->DefFormatter.GetFormatSettingsRecord();
    Rec.DecimalSeparator = ",";
    Rec.ThousandSeparator = ".";
    SetSystemFormatSettings(Rec);
    struct TRestore {
        ~TRestore() { ResetSystemFormatSettings(); }
    } Restore;
    DM->DefFormatter.GetFormatSettings()->SetFormatSettings(Rec);
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Kilometres"), QStringLiteral("Metres"));
    Type(QStringLiteral("1234,5"));
    ASSERT_EQ(To(), QStringLiteral("1.234.500,0000"));
    QClipboard* Clip = QApplication::clipboard();
    const QList<QAction*> Items = Form->Ui.CopyPM->actions();
    QStringList Names;
    for (QAction* A : Items)
        if (!A->isSeparator()) Names << A->text();
    EXPECT_EQ(Names, QStringList({QStringLiteral("Use Unit Names"),
                                  QStringLiteral("Use Unit Abbrev"), QStringLiteral("Number Only"),
                                  QStringLiteral("Plain Digits (no separators, \".\" decimal)")}));
    QAction* NumberOnly = Items.at(2);
    QAction* Plain = Items.last();

    // As displayed (leaving the From field formats it), then plain digits for pasting into
    // other programs.
    QTest::mouseClick(Form->Ui.CopyBtn, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(Clip->text(), QStringLiteral("1.234,5000 Kilometres = 1.234.500,0000 Metres"));
    NumberOnly->trigger();
    EXPECT_EQ(Clip->text(), QStringLiteral("1.234.500,0000"));
    Plain->trigger();
    EXPECT_TRUE(DM->Prefs().CopyPlainDigits);
    EXPECT_TRUE(Form->HandleKey(Qt::Key_C, Qt::ControlModifier)); // Ctrl+C: the last form
    EXPECT_EQ(Clip->text(), QStringLiteral("1234500.0000"));
    Items.at(1)->trigger();
    EXPECT_EQ(Clip->text(), QStringLiteral("1234.5000 km = 1234500.0000 m"));

    // The choice is a preference: a new window starts with it.
    EXPECT_EQ(DM->Prefs().CopyForm, 1);
    Form = std::make_unique<TConversionsForm>(*DM);
    EXPECT_TRUE(Form->Ui.CopyPM->actions().last()->isChecked());
}

TEST(PlainDigits, OnlySeparatorsBetweenDigitsChange) {
    TFormatSettings Fr = NeutralFormatSettings();
    Fr.DecimalSeparator = ",";
    Fr.ThousandSeparator = "\u202F";
    EXPECT_EQ(PlainDigits(QStringLiteral("1\u202F234\u202F567,5"), Fr),
              QStringLiteral("1234567.5"));
    EXPECT_EQ(PlainDigits(QStringLiteral("5' 6 3/8\""), Fr), QStringLiteral("5' 6 3/8\""));
    // A plain blank as group separator also parts a whole number from its fraction: it stays.
    Fr.ThousandSeparator = " ";
    EXPECT_EQ(PlainDigits(QStringLiteral("6 3/8"), Fr), QStringLiteral("6 3/8"));
    EXPECT_EQ(PlainDigits(QStringLiteral("12,5"), Fr), QStringLiteral("12.5"));
    const TFormatSettings N = NeutralFormatSettings();
    EXPECT_EQ(PlainDigits(QStringLiteral("5' 6 3/8\""), N), QStringLiteral("5' 6 3/8\""));
    EXPECT_EQ(PlainDigits(QStringLiteral("-1,234.5E+9"), N), QStringLiteral("-1234.5E+9"));
    EXPECT_EQ(PlainDigits(QStringLiteral("<< Error >>"), N), QStringLiteral("<< Error >>"));
    EXPECT_EQ(PlainDigits(QStringLiteral("5ft 6.0000in"), N), QStringLiteral("5ft 6.0000in"));
}
