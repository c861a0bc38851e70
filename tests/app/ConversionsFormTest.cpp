/*
 * Drives the conversions window through its widgets and checks the text and values it shows. Most
 * tests pick a measurement and two units with the inherited Choose, type into the From field with
 * Type and read the To field with To. Leave ends the edit, which is when typed text is
 * reformatted. The tests cover expressions, scaling, the three swaps, searching and hiding units
 * in both grids, decimal places, copying, the popup calculator, mixed-unit text such as feet and
 * inches, and how text that is no value is reported. Expected numbers show four decimal places
 * unless a test changes them.
 */
#include "conversions/ConversionsForm.h"
#include "AppTestHelper.h"
#include "calculator/CalculatorForm.h"
#include "conversions/LogPanel.h"
#include "conversions/ValueFields.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <utility>

using namespace zarn;

namespace {

// Fixture adding two helpers to the conversions window fixture. Form, Choose, Type, To, Row and
// Grid all come from that fixture.
class ConversionsFormTest : public ConversionsWindowFixture {
protected:
    // Leaving the field reformats what was typed.
    void Leave() { Q_EMIT Form->Ui.FromValue->editingFinished(); }
    // Raw text of the From field. Unlike Form->FromValue(), it keeps exactly what was typed until
    // Leave reformats it.
    QString FromText() const { return Form->Ui.FromValue->text(); }
};

} // namespace

// Typed text is evaluated as an expression. 2*3.5 is 7 ft, and 7 × 0.3048 gives 2.1336 m. The
// field keeps the expression until it is left, then shows the value with four decimals.
TEST_F(ConversionsFormTest, ExpressionConvertsAndIsReformattedWhenLeft) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    Type(QStringLiteral("2*3.5"));
    EXPECT_EQ(To(), QStringLiteral("2.1336"));
    EXPECT_EQ(FromText(), QStringLiteral("2*3.5"));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 7.0);
    Leave();
    EXPECT_EQ(FromText(), QStringLiteral("7.0000"));
    // Brackets are honoured: 2*(3+4) is 14 ft, and 14 × 0.3048 gives 4.2672 m.
    Type(QStringLiteral("2*(3+4)"));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 14.0);
    EXPECT_EQ(To(), QStringLiteral("4.2672"));
}

// The scale boxes form a ratio Scale1:Scale2 on the result. With 1 ft = 0.3048 m: 1:50 gives
// 0.3048 × 50 = 15.24; 50:1 gives 0.3048 / 50 = 0.006096, shown as 0.0061; 2:4 gives 0.3048 × 4 /
// 2 = 0.6096.
TEST_F(ConversionsFormTest, ScaleMultipliesOrDividesBeforeConverting) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    Type(QStringLiteral("1"));
    struct {
        int S1, S2;
        const char* Expected;
    } const Cases[] = {{1, 50, "15.2400"}, {50, 1, "0.0061"}, {2, 4, "0.6096"}, {1, 1, "0.3048"}};
    for (const auto& C : Cases) {
        Form->Ui.Scale1->setValue(C.S1);
        Form->Ui.Scale2->setValue(C.S2);
        // The streamed ratio names the case that failed.
        EXPECT_EQ(To(), QString::fromLatin1(C.Expected)) << C.S1 << ":" << C.S2;
    }
    // The last case left Scale1 at 1. The reset button puts Scale2 back to 1 too, so the plain
    // 0.3048 returns.
    Form->Ui.Scale2->setValue(50);
    QTest::mouseClick(Form->Ui.ResetScaleBtn, Qt::LeftButton);
    EXPECT_EQ(Form->Ui.Scale2->value(), 1);
    EXPECT_EQ(To(), QStringLiteral("0.3048"));
}

// Each case starts from 2 ft to metres at 1:2, which is 2 × 0.3048 × 2 = 1.2192 m. It then calls
// one swap through a member pointer and checks both units, the From value, the To text and both
// scales.
TEST_F(ConversionsFormTest, EachSwapForm) {
    struct {
        const char* Name;
        void (TConversionsForm::*Swap)();
        const char* FromUnit;
        const char* ToUnit;
        double FromValue;
        const char* ToText;
        int Scale1, Scale2;
    } const Cases[] = {
        // 2 ft at 1:2 is 1.2192 m; swapping all gives 1.2192 m at 2:1, which is 2 ft.
        {"units and values", &TConversionsForm::SwapUnitsAndValues, "Metres", "Feet", 1.2192,
         "2.0000", 2, 1},
        {"units only", &TConversionsForm::SwapUnitsOnly, "Metres", "Feet", 2.0, "13.1234", 1, 2},
        {"values only", &TConversionsForm::SwapValuesOnly, "Feet", "Metres", 1.2192, "0.1858", 2,
         1},
    };
    // Units only: the From value stays 2, now in metres, at 1:2, so 2 m ≈ 6.5617 ft × 2 = 13.1234.
    // Values only: the units stay and 1.2192 moves to From at 2:1, so 1.2192 ft ≈ 0.3716 m / 2 =
    // 0.1858.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
        Form->Ui.Scale1->setValue(1);
        Form->Ui.Scale2->setValue(2);
        Type(QStringLiteral("2"));
        // ASSERT, because every expectation of the case is traced from this starting value.
        ASSERT_EQ(To(), QStringLiteral("1.2192"));
        (Form.get()->*C.Swap)();
        EXPECT_EQ(Form->From().CellText(Form->SelectedRow(true), 0),
                  QString::fromLatin1(C.FromUnit));
        EXPECT_EQ(Form->To().CellText(Form->SelectedRow(false), 0), QString::fromLatin1(C.ToUnit));
        EXPECT_NEAR(Form->FromValue(), C.FromValue, 1e-12);
        EXPECT_EQ(To(), QString::fromLatin1(C.ToText));
        EXPECT_EQ(Form->Ui.Scale1->value(), C.Scale1);
        EXPECT_EQ(Form->Ui.Scale2->value(), C.Scale2);
    }
}

// Each SI button selects unit index 0 in its own grid, which is Metres for Distance. The To button
// is clicked last, so the focus ends on the To grid.
TEST_F(ConversionsFormTest, GoToSIUnitSelectsBoldIndexZeroRow) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Inches"));
    QTest::mouseClick(Form->From().SIBtn, Qt::LeftButton);
    QTest::mouseClick(Form->To().SIBtn, Qt::LeftButton);
    for (bool FromSide : {true, false}) {
        EXPECT_EQ(Grid(FromSide).SelectedUnit(), 0);
        EXPECT_EQ(Grid(FromSide).CellText(Form->SelectedRow(FromSide), 0),
                  QStringLiteral("Metres"));
    }
    EXPECT_TRUE(Form->To().Grid->hasFocus());
    // Column 2 holds the unit index as text. The loop checks that a row is bold exactly when that
    // index is "0", which needs the grid's model to be a QStandardItemModel.
    auto* Model = static_cast<QStandardItemModel*>(Form->From().Grid->model());
    for (int R = 0; R < Model->rowCount(); ++R)
        EXPECT_EQ(Model->item(R, 0)->font().bold(),
                  Model->item(R, 2)->text() == QStringLiteral("0"))
            << Model->item(R, 0)->text().toStdString();
}

// Expected is built from the grid itself: every row whose name holds "naut" in any case, in row
// order. At least two matches are needed to see the search move on.
TEST_F(ConversionsFormTest, SearchFindsMatchesInSortedOrderAndStartsOverAfterTheLast) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    std::vector<int> Expected;
    for (int R = 0; R < Form->RowCount(); ++R)
        if (Form->From().CellText(R, 0).contains(QStringLiteral("naut"), Qt::CaseInsensitive))
            Expected.push_back(R);
    ASSERT_GE(Expected.size(), 2u);
    // Upper-case search text still finds the rows that were collected case-insensitively.
    Form->From().Search->setText(QStringLiteral("NAUT"));
    QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton);
    EXPECT_EQ(Form->SelectedRow(true), Expected[0]);
    QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton);
    EXPECT_EQ(Form->SelectedRow(true), Expected[1]);
    // Steps through the remaining matches without checking them, so the next click finds no match.
    for (std::size_t I = 2; I < Expected.size(); ++I)
        QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton);
    QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton); // none left
    QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton); // from the top again
    EXPECT_EQ(Form->SelectedRow(true), Expected[0]);
}

// Search also reaches column 1, the abbreviation, and column 2, the hidden index.
TEST_F(ConversionsFormTest, SearchReachesAbbreviationsAndIndicesAfterNames) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    // "nmi" is no name, only an abbreviation; the first hit is the first row carrying it.
    Form->To().Search->setText(QStringLiteral("nmi"));
    QTest::mouseClick(Form->To().FindBtn, Qt::LeftButton);
    const int Row = Form->SelectedRow(false);
    ASSERT_GE(Row, 0);
    EXPECT_EQ(Form->To().CellText(Row, 1), QStringLiteral("nmi"));
    // No earlier row carries "nmi", so the hit is the first in row order.
    for (int R = 0; R < Row; ++R)
        EXPECT_FALSE(Form->To().CellText(R, 1).contains(QStringLiteral("nmi")));
    // Digits alone match the hidden index column.
    Form->To().Search->setText(QStringLiteral("122"));
    QTest::mouseClick(Form->To().FindBtn, Qt::LeftButton);
    EXPECT_EQ(Form->To().SelectedUnit(), 122);
}

// A letter typed on a grid lands in that grid's search field, as "y" here. Each further key in the
// field moves the selection to a row matching the text so far.
TEST_F(ConversionsFormTest, TypingInAGridStartsAnIncrementalSearch) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    Form->From().Grid->setFocus();
    QTest::keyClick(Form->From().Grid, Qt::Key_Y);
    EXPECT_EQ(Form->From().Search->text(), QStringLiteral("y"));
    QTest::keyClicks(Form->From().Search, QStringLiteral("ard"));
    EXPECT_TRUE(
        Form->From().CellText(Form->SelectedRow(true), 0).startsWith(QStringLiteral("Yard")));
}

// Hiding drops the form's row count by one and selects the row above. Row 0 has no row above, so
// the selection stays at 0, which now shows a different unit.
TEST_F(ConversionsFormTest, HidingSelectsTheRowAboveExceptInRowZero) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    const int Count = Form->RowCount();
    const QString Last = Form->From().CellText(Count - 1, 0);
    const QString First = Form->From().CellText(0, 0);
    Form->SelectRow(true, Count - 1);
    QTest::mouseClick(Form->From().HideBtn, Qt::LeftButton);
    EXPECT_EQ(Form->RowCount(), Count - 1);
    EXPECT_EQ(Form->SelectedRow(true), Count - 2);
    Form->SelectRow(false, 0);
    QTest::mouseClick(Form->To().HideBtn, Qt::LeftButton);
    EXPECT_EQ(Form->RowCount(), Count - 2);
    EXPECT_EQ(Form->SelectedRow(false), 0);
    EXPECT_NE(Form->To().CellText(0, 0), First);
    // The label counts the two hidden units.
    EXPECT_TRUE(Form->Ui.NoUnitsLbl->text().contains(QStringLiteral(" (2) in 40 Measurements")));
    // Showing hidden units lists both again.
    QTest::mouseClick(Form->Ui.ToggleHideBtn, Qt::LeftButton);
    // The button then names the opposite action. Hidden units return at their old places, so the
    // last row shows Last again.
    EXPECT_EQ(Form->Ui.ToggleHideBtn->text(), QStringLiteral("Hide Hidden"));
    EXPECT_EQ(Form->RowCount(), Count);
    EXPECT_EQ(Form->From().CellText(Count - 1, 0), Last);
    QTest::mouseClick(Form->Ui.ToggleHideBtn, Qt::LeftButton);
    EXPECT_EQ(Form->Ui.ToggleHideBtn->text(), QStringLiteral("Show Hidden"));
    EXPECT_EQ(Form->RowCount(), Count - 2);
}

// SetDecimals reaches the shared formatter, as the check through DM shows.
TEST_F(ConversionsFormTest, FewerDecimalsKeepTheFullValue) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Inches"));
    Form->SetDecimals(2);
    EXPECT_EQ(DM->DefFormatter.GetFloatSettings()->GetDecimalPlaces(), 2);
    Type(QStringLiteral("1/3"));
    Leave();
    // 1/3 ft shows as 0.33 once left, but FromValue keeps 1/3. So To is 1/3 × 12 = 4 inches,
    // "4.00", not 0.33 × 12 = 3.96.
    EXPECT_EQ(FromText(), QStringLiteral("0.33"));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 1.0 / 3.0);
    EXPECT_EQ(To(), QStringLiteral("4.00"));
    // Raising the decimals reformats the From field from the kept value, giving six decimals of
    // 1/3.
    Form->Ui.DecimalPlacesSE->setValue(6);
    EXPECT_EQ(FromText(), QStringLiteral("0.333333"));
}

// 0 L/100 km has no finite km per litre. The form sets Error and puts "<< Error >>" in the To
// field and in the conversion text.
TEST_F(ConversionsFormTest, FailedConversionShowsErrorThenRecovers) {
    Choose(TZarnMeasurement::ectFuelConsumption, QStringLiteral("Litres per 100 Kilometres"),
           QStringLiteral("Kilometres per Litre"));
    Type(QStringLiteral("0"));
    EXPECT_TRUE(Form->Error());
    EXPECT_EQ(To(), QStringLiteral("<< Error >>"));
    EXPECT_TRUE(Form->ConversionText(false).contains(QStringLiteral("<< Error >>")));
    // 5 L/100 km is 100 / 5 = 20 km/L, and the error flag clears.
    Type(QStringLiteral("5"));
    EXPECT_FALSE(Form->Error());
    EXPECT_EQ(To(), QStringLiteral("20.0000"));
}

TEST_F(ConversionsFormTest, AnyTypedTextIsSafe) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    // The texts include empty, blank, unbalanced, division by zero and overflowing inputs. After
    // typing and leaving, FromValue must be finite for each.
    for (const char* Text : {"abc", ")(", "1/0", "1e999999", "sqrt(-1)", "", "   ", "9^9^9^9"}) {
        Type(QString::fromLatin1(Text));
        Leave();
        EXPECT_TRUE(std::isfinite(Form->FromValue())) << Text;
    }
}

TEST_F(ConversionsFormTest, CopyWithNamesOrAbbreviationsAndScale) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    Type(QStringLiteral("2"));
    Leave();
    const QString FromAbbrev = Form->From().CellText(Form->SelectedRow(true), 1);
    const QString ToAbbrev = Form->To().CellText(Form->SelectedRow(false), 1);
    ASSERT_FALSE(FromAbbrev.isEmpty());
    // The copy button writes names. The values come from the From text after Leave and from the
    // converted 2 × 0.3048 = 0.6096.
    QTest::mouseClick(Form->Ui.CopyBtn, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2.0000 Feet = 0.6096 Metres"));
    // CopyConversion(true) uses the abbreviations held in column 1 of the selected rows.
    Form->CopyConversion(true);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("2.0000 ") + FromAbbrev + QStringLiteral(" = 0.6096 ") + ToAbbrev);
    // With Scale1 at 2, the result is 0.6096 / 2 = 0.3048 m, and the copied text ends with the
    // ratio.
    Form->Ui.Scale1->setValue(2);
    Form->CopyConversion(false);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("2.0000 Feet = 0.3048 Metres (Scale 2:1)"));
}

TEST_F(ConversionsFormTest, CopyWithAbbrevFallsBackToNameWhereThereIsNone) {
    // Look through all measurements for a unit without an abbreviation.
    for (int M = 0; M < MeasurementCount; ++M) {
        Form->LoadUnits(static_cast<TZarnMeasurement>(M));
        for (int R = 0; R < Form->RowCount(); ++R) {
            if (!Form->From().CellText(R, 1).isEmpty()) continue;
            Form->SelectRow(true, R);
            const QString Text = Form->ConversionText(true);
            EXPECT_TRUE(Text.contains(QStringLiteral(" ") + Form->From().CellText(R, 0) +
                                      QStringLiteral(" = ")))
                << Text.toStdString();
            return;
        }
    }
    GTEST_SKIP() << "every unit has an abbreviation";
}

TEST_F(ConversionsFormTest, ClearResetsValueDecimalsScaleAndUnits) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Inches"));
    Form->SetDecimals(2);
    Form->Ui.Scale2->setValue(9);
    Type(QStringLiteral("42"));
    // Clear restores the value 1, four decimals, Scale2 at 1 and unit index 0 on both sides. The
    // same unit on both sides turns 1 into "1.0000".
    QTest::mouseClick(Form->Ui.ClearBtn, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Form->FromValue(), 1.0);
    EXPECT_EQ(Form->Ui.DecimalPlacesSE->value(), 4);
    EXPECT_EQ(Form->Ui.Scale2->value(), 1);
    EXPECT_EQ(Form->From().SelectedUnit(), 0);
    EXPECT_EQ(Form->To().SelectedUnit(), 0);
    EXPECT_EQ(To(), QStringLiteral("1.0000"));
}

TEST_F(ConversionsFormTest, PopupCalculatorHandsItsValueBackOnlyWhenAccepted) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    Type(QStringLiteral("3"));
    double Seen = 0;
    bool Accept = true;
    // The hook replaces the calculator dialog. It sees the current From value, sets the shared
    // formatter to one decimal, writes 10 back and returns Accept.
    Form->PopupCalculatorHook = [&](QWidget*, double& Value, int, int) {
        Seen = Value;
        DM->DefFormatter.GetFloatSettings()->SetDecimalPlaces(1);
        Value = 10;
        return Accept;
    };
    QTest::mouseClick(Form->Ui.CalcBtn, Qt::LeftButton);
    // Accepted: FromValue takes the 10, the spin box follows the formatter to 1, and 10 × 0.3048 =
    // 3.048 m shows as "3.0".
    EXPECT_DOUBLE_EQ(Seen, 3.0);
    EXPECT_DOUBLE_EQ(Form->FromValue(), 10.0);
    EXPECT_EQ(Form->Ui.DecimalPlacesSE->value(), 1);
    EXPECT_EQ(To(), QStringLiteral("3.0"));
    // Rejected: the 10 stays, and the decimals that the hook set in the formatter are not undone.
    Accept = false;
    QTest::mouseClick(Form->Ui.CalcBtn, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Form->FromValue(), 10.0);
    EXPECT_EQ(DM->DefFormatter.GetFloatSettings()->GetDecimalPlaces(), 1);
}

TEST_F(ConversionsFormTest, HelpButtonsOpenWindowAndMeasurementTopics) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    QTest::mouseClick(Form->Ui.HelpBtn, Qt::LeftButton);
    QTest::mouseClick(Form->Ui.UnitHelpBtn, Qt::LeftButton);
    Form->LoadUnits(TZarnMeasurement::ectTemperature);
    QTest::mouseClick(Form->Ui.UnitHelpBtn, Qt::LeftButton);
    // Topics are recorded in request order: the window's topic, then the unit help for Distance,
    // then for Temperature.
    EXPECT_EQ(HelpTopics, (std::vector<int>{10300, 50100, 50000}));
}

TEST_F(ConversionsFormTest, AbbreviationColumnToggles) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    EXPECT_FALSE(Form->From().Grid->isColumnHidden(1));
    // One click clears the ShowAbbrev preference, relabels the button and hides column 1 in both
    // grids. A second click shows the column again.
    QTest::mouseClick(Form->Ui.ShowAbbrevBtn, Qt::LeftButton);
    EXPECT_FALSE(DM->Prefs().ShowAbbrev);
    EXPECT_EQ(Form->Ui.ShowAbbrevBtn->text(), QStringLiteral("Show Abbrev"));
    EXPECT_TRUE(Form->From().Grid->isColumnHidden(1));
    EXPECT_TRUE(Form->To().Grid->isColumnHidden(1));
    QTest::mouseClick(Form->Ui.ShowAbbrevBtn, Qt::LeftButton);
    EXPECT_FALSE(Form->To().Grid->isColumnHidden(1));
}

TEST_F(ConversionsFormTest, MixedUnitTextIsReadJoinedAndWrittenBack) {
    struct {
        TZarnMeasurement Measurement;
        int Unit;
        const char* Text;
        double Value;
    } const Cases[] = {
        {TZarnMeasurement::ectDistance, 122, "5' 6\"", 5.5},
        {TZarnMeasurement::ectMass, 78, "1 2 8", 1.0 + 2.0 / 14 + 8.0 / 224},
        {TZarnMeasurement::ectTime, 65, "1 12 0 0", 1.5},
        {TZarnMeasurement::ectAngleSize, 24, "10 30 36", 10.51},
    };
    // Each case finds the row whose hidden index equals the mixed unit and selects it on both
    // sides. The parts are read as one value: 5' 6" is 5 + 6/12 = 5.5, and 10 30 36 is 10 + 30/60
    // + 36/3600 = 10.51.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        Form->LoadUnits(C.Measurement);
        int Mixed = -1;
        for (int R = 0; R < Form->RowCount(); ++R)
            if (Form->From().CellText(R, 2) == QString::number(C.Unit)) Mixed = R;
        ASSERT_GE(Mixed, 0);
        Form->SelectRow(true, Mixed);
        Form->SelectRow(false, Mixed);
        EXPECT_TRUE(Form->FromIsMixed());
        Type(QString::fromLatin1(C.Text));
        EXPECT_NEAR(Form->FromValue(), C.Value, 1e-12);
        // The same mixed unit on both sides: the To field shows the writer's text.
        const QString Written = QStr(DM->Converter.WriteMixed(C.Measurement, C.Unit, C.Value));
        EXPECT_EQ(To(), Written);
        // Leaving replaces the typed text with the same writer output, and reading that text back
        // gives the same value.
        Leave();
        EXPECT_EQ(FromText(), Written);
        EXPECT_NEAR(Form->FromValue(), C.Value, 1e-12);
    }
}

// 5' 6" is 5.5 ft, and 5.5 × 12 gives 66 inches.
TEST_F(ConversionsFormTest, FeetAndInchesToInches) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    int Mixed = -1;
    for (int R = 0; R < Form->RowCount(); ++R)
        if (Form->From().CellText(R, 2) == QStringLiteral("122")) Mixed = R;
    ASSERT_GE(Mixed, 0);
    Form->SelectRow(true, Mixed);
    Form->SelectRow(false, Row(false, QStringLiteral("Inches")));
    Type(QStringLiteral("5' 6\""));
    EXPECT_DOUBLE_EQ(Form->FromValue(), 5.5);
    EXPECT_EQ(To(), QStringLiteral("66.0000"));
}

TEST_F(ConversionsFormTest, MixedTextThatIsNoValueShowsNoNumberAsTheResult) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    int Mixed = -1;
    for (int R = 0; R < Form->RowCount(); ++R)
        if (Form->From().CellText(R, 0) == QStringLiteral("Feet / Inches")) Mixed = R;
    ASSERT_GE(Mixed, 0);
    Form->SelectRow(true, Mixed);
    Form->SelectRow(false, Row(false, QStringLiteral("Metres")));
    Type(QStringLiteral("5' 6\""));
    // 5.5 ft × 0.3048 is 1.6764 m. ASSERT, so the failures below start from a converted value.
    ASSERT_EQ(To(), QStringLiteral("1.6764"));
    // A part that is no number is no value: not 0.1524 m, not 0, but the reader's reason.
    for (const auto& [Text, Reason] :
         {std::pair{QStringLiteral("1e309' 6\""), QStringLiteral("cannot read '1e309'")},
          std::pair{QStringLiteral("5x 6y"), QStringLiteral("cannot read '5x'")}}) {
        Type(Text);
        // The failure starts with the reader's reason naming the unreadable part. The To field
        // stays empty and shows the same failure.
        EXPECT_TRUE(Form->FromFailure().startsWith(Reason)) << Form->FromFailure().toStdString();
        EXPECT_EQ(To(), QString()) << Text.toStdString();
        EXPECT_EQ(FailureShown(*Form->Ui.ToValue), Form->FromFailure());
    }
    // A leading minus is the sign of the whole value.
    Type(QStringLiteral("-5' 6\""));
    EXPECT_FALSE(Form->Error());
    EXPECT_DOUBLE_EQ(Form->FromValue(), -5.5);
    // The sign applies to the whole sum: -5.5 × 0.3048 gives -1.6764.
    EXPECT_EQ(To(), QStringLiteral("-1.6764"));
}

TEST_F(ConversionsFormTest, CalcButtonOpensThePopupCalculatorAndTakesItsResult) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    Type(QStringLiteral("10"));
    // While the calculator runs modally: double what it shows, then take the result.
    QTimer::singleShot(0, [] {
        QWidget* Calc = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<TCalculatorForm*>(Calc), nullptr);
        QTest::keyClicks(Calc, QStringLiteral("*2="));
        QTest::keyClick(Calc, Qt::Key_F10); // Exit
    });
    QTest::mouseClick(Form->Ui.CalcBtn, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Form->FromValue(), 20.0);
    EXPECT_EQ(To(), QStringLiteral("6.0960"));
    // Cancel leaves the value alone.
    QTimer::singleShot(0, [] {
        QWidget* Calc = QApplication::activeModalWidget();
        ASSERT_NE(Calc, nullptr);
        QTest::keyClicks(Calc, QStringLiteral("+1="));
        QTest::keyClick(Calc, Qt::Key_Escape);
    });
    QTest::mouseClick(Form->Ui.CalcBtn, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Form->FromValue(), 20.0);
}

TEST_F(ConversionsFormTest, FromTextThatIsNoValueShowsTheReasonAndNoResult) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    Type(QStringLiteral("2"));
    ASSERT_EQ(To(), QStringLiteral("0.6096"));
    // The To field's palette before any failure, used to tell the error colour from the plain one.
    const QPalette Plain = Form->Ui.ToValue->palette();
    struct {
        const char* Typed;
        const char* Reason;
    } const Cases[] = {
        {"1/0", "Division by Zero"},
        {"foo(2)", "Unknown Function - foo"},
        {"abc", "Unknown Function - abc"},
        {"", "no number"},
        // Typed key by key: "1e40" fits on the way, the whole does not.
        {"1e4000", "Floating point overflow"},
        // Fits the calculator's extended type, not a double.
        {"1e400", "Floating point overflow"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        const QString Reason = QString::fromLatin1(C.Reason);
        Type(QString::fromLatin1(C.Typed));
        // For the empty case, a Delete key press is sent to the From field after Type.
        if (QString::fromLatin1(C.Typed).isEmpty())
            QTest::keyClick(Form->Ui.FromValue, Qt::Key_Delete);
        EXPECT_EQ(Form->FromFailure(), Reason);
        // No number, but the reason as the empty field's prompt, in the error colour.
        EXPECT_EQ(To(), QString());
        EXPECT_EQ(Form->Ui.ToValue->placeholderText(), Reason);
        const QColor Ink = Form->Ui.ToValue->palette().color(QPalette::PlaceholderText);
        // The prompt colour must be clearly red: red exceeds green by more than 80.
        EXPECT_GT(Ink.red(), Ink.green() + 80);
        EXPECT_NE(Ink, Plain.color(QPalette::PlaceholderText));
        // Nothing to copy or log.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(Form->Ui.CopyBtn, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
        const int Lines = Form->Ui.LogPanel->LogLB->count();
        QTest::mouseClick(Form->Ui.LogPanel->LogBtn, Qt::LeftButton);
        EXPECT_EQ(Form->Ui.LogPanel->LogLB->count(), Lines);
        // The typed text stays to be mended, also when the field is left or the decimals change.
        Leave();
        Form->SetDecimals(2);
        Form->SetDecimals(4);
        EXPECT_EQ(FromText(), QString::fromLatin1(C.Typed));
        EXPECT_EQ(To(), QString());
    }
    // A value again: a number, no reason.
    Type(QStringLiteral("10"));
    EXPECT_EQ(Form->FromFailure(), QString());
    EXPECT_EQ(To(), QStringLiteral("3.0480"));
    EXPECT_EQ(Form->Ui.ToValue->placeholderText(), QString());
    EXPECT_EQ(FailureShown(*Form->Ui.ToValue), QString());
    QTest::mouseClick(Form->Ui.CopyBtn, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("10.0000 Feet = 3.0480 Metres"));
}

TEST_F(ConversionsFormTest, TextThatIsNoValueForOneUnitIsReadAgainForTheNext) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    Form->SelectRow(false, Row(false, QStringLiteral("Inches")));
    Form->SelectRow(true, Row(true, QStringLiteral("Feet")));
    // This text cannot be read for plain Feet. Selecting Feet / Inches reads the kept text again
    // as 5.5 ft, which is 66 inches.
    Type(QStringLiteral("5' 6\""));
    EXPECT_FALSE(Form->FromFailure().isEmpty());
    // Choosing feet and inches reads the kept text as mixed text.
    Form->SelectRow(true, Row(true, QStringLiteral("Feet / Inches")));
    EXPECT_EQ(Form->FromFailure(), QString());
    EXPECT_DOUBLE_EQ(Form->FromValue(), 5.5);
    EXPECT_EQ(To(), QStringLiteral("66.0000"));
}

// The hiding side takes the row above its hidden row. The other side keeps its unit while that
// unit is still listed, or else falls to row 0. In the Yards case both sides showed the unit that
// was hidden.
TEST_F(ConversionsFormTest, HidingAUnitKeepsTheOtherSidesUnitWhileItIsListed) {
    struct {
        bool HideFrom;
        const char* FromUnit;
        const char* ToUnit;
        const char* KeptFrom; // after hiding
        const char* KeptTo;
    } const Cases[] = {
        {true, "Feet", "Metres", nullptr, "Metres"},
        {false, "Feet", "Metres", "Feet", nullptr},
        // The other side showed the hidden unit: it is gone from the list.
        {true, "Yards", "Yards", nullptr, nullptr},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.FromUnit) + " " + C.ToUnit);
        DM->Converter.ConversionClass(TZarnMeasurement::ectDistance).SetHiddenStatusAsStr("");
        Choose(TZarnMeasurement::ectDistance, QString::fromLatin1(C.FromUnit),
               QString::fromLatin1(C.ToUnit));
        Type(QStringLiteral("3"));
        // The hiding side's row before the click, against which the row above is checked.
        const int HiddenRow = Form->SelectedRow(C.HideFrom);
        QTest::mouseClick((C.HideFrom ? Form->From() : Form->To()).HideBtn, Qt::LeftButton);
        // The hiding side takes the row above, as before.
        EXPECT_EQ(Form->SelectedRow(C.HideFrom), HiddenRow - 1);
        TUnitGrid& Other = C.HideFrom ? Form->To() : Form->From();
        const char* Kept = C.HideFrom ? C.KeptTo : C.KeptFrom;
        if (Kept)
            EXPECT_EQ(Other.CellText(Other.SelectedRow(), 0), QString::fromLatin1(Kept));
        else
            EXPECT_EQ(Other.SelectedRow(), 0);
    }
}

TEST_F(ConversionsFormTest, SearchFindsAWholeNameOrAbbreviationFirstThenGoesOnInOrder) {
    Form->LoadUnits(TZarnMeasurement::ectDistance);
    // Sends the first character to the grid, which moves input to the search field, then types the
    // rest there. Returns the selected name.
    const auto Typed = [this](const QString& Text) {
        Form->From().Grid->setFocus();
        QTest::keyClicks(Form->From().Grid, Text.left(1)); // moves on to the search field
        QTest::keyClicks(Form->From().Search, Text.mid(1));
        return Form->From().CellText(Form->SelectedRow(true), 0);
    };
    struct {
        const char* Text;
        const char* Found;
    } const Cases[] = {{"metres", "Metres"},
                       {"METRES", "Metres"},
                       {"m", "Metres"},
                       {"ft", "Feet"},
                       {"in", "Inches"}};
    // A whole name or abbreviation wins over rows that merely contain the text, in any case: "m"
    // selects Metres and "ft" selects Feet.
    for (const auto& C : Cases)
        EXPECT_EQ(Typed(QString::fromLatin1(C.Text)), QString::fromLatin1(C.Found)) << C.Text;
    // After the whole name, the names containing the text in sorted order, without it again.
    Typed(QStringLiteral("metres"));
    // Expected holds every other row containing "metres", in row order. Find visits them in turn,
    // finds nothing once, then starts over at the exact match.
    const int Exact = Form->SelectedRow(true);
    std::vector<int> Expected;
    for (int R = 0; R < Form->RowCount(); ++R)
        if (R != Exact &&
            Form->From().CellText(R, 0).contains(QStringLiteral("metres"), Qt::CaseInsensitive))
            Expected.push_back(R);
    ASSERT_GE(Expected.size(), 2u);
    for (int R : Expected) {
        QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton);
        EXPECT_EQ(Form->SelectedRow(true), R);
    }
    QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton); // none left
    QTest::mouseClick(Form->From().FindBtn, Qt::LeftButton); // from the start: the exact one
    EXPECT_EQ(Form->SelectedRow(true), Exact);
}

TEST_F(ConversionsFormTest, ShownHiddenUnitsAreMarkedGreyAndItalic) {
    Choose(TZarnMeasurement::ectDistance, QStringLiteral("Feet"), QStringLiteral("Metres"));
    // Choose selected Feet, so this hides Feet. Showing hidden units then lists it again, marked.
    QTest::mouseClick(Form->From().HideBtn, Qt::LeftButton);
    QTest::mouseClick(Form->Ui.ToggleHideBtn, Qt::LeftButton);
    ASSERT_TRUE(Form->ShowHidden());
    const QAbstractItemModel& Model = *Form->From().Grid->model();
    const int Hidden = Row(true, QStringLiteral("Feet"));
    const int Shown = Row(true, QStringLiteral("Miles"));
    ASSERT_GE(Hidden, 0);
    const QFont GridFont = Form->From().Grid->font();
    const auto Look = [&](int R, int Role) { return Model.index(R, 0).data(Role); };
    // The role font is resolved against the grid font, so a font that sets only italic is compared
    // with all other attributes taken from the grid.
    EXPECT_TRUE(Look(Hidden, Qt::FontRole).value<QFont>().resolve(GridFont).italic());
    EXPECT_FALSE(Look(Shown, Qt::FontRole).value<QFont>().resolve(GridFont).italic());
    // Grey: between the grid's text and its background.
    const QColor Ink = Look(Hidden, Qt::ForegroundRole).value<QBrush>().color();
    const QColor Text = Form->From().Grid->palette().color(QPalette::Text);
    const QColor Back = Form->From().Grid->palette().color(QPalette::Base);
    // The hidden row's ink must lie more than 40 inside the lightness range between the grid's
    // text and background. A listed unit sets no foreground at all.
    EXPECT_GT(Ink.lightness(), std::min(Text.lightness(), Back.lightness()) + 40);
    EXPECT_LT(Ink.lightness(), std::max(Text.lightness(), Back.lightness()) - 40);
    EXPECT_FALSE(Look(Shown, Qt::ForegroundRole).isValid());
    EXPECT_EQ(Look(Hidden, Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("hidden unit"));
    // The abbreviation of the hidden unit is marked too.
    EXPECT_TRUE(Model.index(Hidden, 1).data(Qt::FontRole).value<QFont>().italic());
}
