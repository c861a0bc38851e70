// All Units: the From value in every listed unit as the To field writes it, following keys,
// units, scale and decimals; its filter, copying, and Enter or a double click for the To unit.
#include "conversions/AllUnitsView.h"
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <set>

using namespace zarn;

namespace {

class AllUnitsViewTest : public MainWindowFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Conv = StartMain().Conversions();
        View = &Conv->AllUnits();
    }
    // The units of a measurement, From unit and typed value; All Units shown by its key.
    void Start(TZarnMeasurement M, int FromUnit, const QString& Value) {
        Main->GoToUnits(M, FromUnit, -1);
        QTest::keyClicks(Conv->Ui.FromValue, Value);
        if (!Conv->AllUnitsShown())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        ASSERT_TRUE(Conv->AllUnitsShown());
    }
    int Rows() const { return View->Table->model()->rowCount(); }
    int UnitAt(int Row) const {
        return View->Table->model()->index(Row, 0).data(TAllUnitsModel::UnitRole).toInt();
    }
    QString Text(int Row, int Col) const {
        return View->Table->model()->index(Row, Col).data().toString();
    }
    int RowOfUnit(int Unit) const {
        for (int R = 0; R < Rows(); ++R)
            if (UnitAt(R) == Unit) return R;
        return -1;
    }
    QString ValueOf(int Unit) const { return Text(RowOfUnit(Unit), TAllUnitsModel::ValueCol); }

    TConversionsForm* Conv = nullptr;
    TAllUnitsView* View = nullptr;
};

} // namespace

TEST_F(AllUnitsViewTest, EveryListedUnitShowsWhatTheToFieldShowsForIt) {
    struct Case {
        TZarnMeasurement Measurement;
        int FromUnit;
        const char* Value;
    };
    const Case Cases[] = {
        {TZarnMeasurement::ectDistance, 10, "7"},               // into Feet / Inches too
        {TZarnMeasurement::ectTemperature, 2, "98.6"},          // formulas
        {TZarnMeasurement::ectTime, 63, "1h 30min"},            // from a mixed unit
        {TZarnMeasurement::ectFuelConsumption, 2, "6.5"},       // reciprocal rows
        {TZarnMeasurement::ectComputerStorage, 0, "123456789"}, // thousands
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Measurement));
        Start(C.Measurement, C.FromUnit, QString::fromUtf8(C.Value));
        ASSERT_EQ(Rows(), Conv->RowCount()); // the units the grids list
        for (int R = 0; R < Rows(); ++R) {
            Conv->To().SelectRow(Conv->RowOfUnit(Conv->To(), UnitAt(R)));
            EXPECT_EQ(Text(R, TAllUnitsModel::ValueCol), Conv->Ui.ToValue->text())
                << Text(R, TAllUnitsModel::NameCol).toStdString();
            EXPECT_EQ(Text(R, TAllUnitsModel::NameCol), Conv->To().UnitText(false));
        }
    }
    EXPECT_FALSE(Conv->To().Grid->isVisible());
}

TEST_F(AllUnitsViewTest, FollowsEveryKeyTheFromUnitTheScaleAndTheDecimals) {
    Start(TZarnMeasurement::ectDistance, 10, QStringLiteral("2"));
    EXPECT_EQ(ValueOf(0), QStringLiteral("0.6096"));
    Conv->Ui.FromValue->setFocus();
    Conv->Ui.FromValue->selectAll();
    QTest::keyClicks(Conv->Ui.FromValue, QStringLiteral("2"));
    QTest::keyClicks(Conv->Ui.FromValue, QStringLiteral("0")); // 20 feet
    EXPECT_EQ(ValueOf(0), QStringLiteral("6.0960"));
    EXPECT_EQ(ValueOf(122), QStringLiteral("20ft 0.0000in"));
    Conv->Ui.Scale2->setValue(2);
    EXPECT_EQ(ValueOf(0), QStringLiteral("12.1920"));
    Conv->Ui.DecimalPlacesSE->setValue(1);
    EXPECT_EQ(ValueOf(0), QStringLiteral("12.2"));
    // Another From unit: the number typed stays, read in the new unit.
    Conv->From().SelectRow(Conv->RowOfUnit(Conv->From(), 0));
    EXPECT_EQ(ValueOf(9), QStringLiteral("0.0")); // 40 m in km with one decimal
    EXPECT_EQ(ValueOf(2), QStringLiteral("4,000.0"));
}

TEST_F(AllUnitsViewTest, HiddenUnitsOnlyWhileHiddenUnitsAreShown) {
    DM->Converter.ConversionClass(TZarnMeasurement::ectDistance).SetHidden(9, true);
    Start(TZarnMeasurement::ectDistance, 10, QStringLiteral("1"));
    EXPECT_EQ(RowOfUnit(9), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    ASSERT_NE(RowOfUnit(9), -1);
    // Loading the units again chose the first row's unit as the From unit.
    const double Km = DM->Converter.DoConversion(TZarnMeasurement::ectDistance,
                                                 Conv->From().SelectedUnit(), 9, Conv->FromValue());
    EXPECT_EQ(ValueOf(9), QStr(DM->DefFormatter.DoubleToStr(Km)));
}

TEST_F(AllUnitsViewTest, EnterOrADoubleClickMakesTheToUnitAndAltAGoesBack) {
    Start(TZarnMeasurement::ectDistance, 10, QStringLiteral("1"));
    EXPECT_TRUE(View->Table->hasFocus());
    // The current row is the To unit; arrows move it, Enter takes it.
    EXPECT_EQ(View->CurrentUnit(), Conv->To().SelectedUnit());
    View->SelectUnit(11); // Inches
    QTest::keyClick(View->Table, Qt::Key_Down);
    const int Below = View->CurrentUnit();
    QTest::keyClick(View->Table, Qt::Key_Return);
    EXPECT_EQ(Conv->To().SelectedUnit(), Below);
    EXPECT_TRUE(Conv->AllUnitsShown()); // the view stays

    const QRect Cell = View->Table->visualRect(View->Table->model()->index(RowOfUnit(11), 0));
    // A double click as the window system delivers it: press, release, double click, release.
    QWidget* Viewport = View->Table->viewport();
    QTest::mouseClick(Viewport, Qt::LeftButton, {}, Cell.center());
    QTest::mouseDClick(Viewport, Qt::LeftButton, {}, Cell.center());
    QTest::mouseRelease(Viewport, Qt::LeftButton, {}, Cell.center());
    EXPECT_EQ(Conv->To().SelectedUnit(), 11);
    EXPECT_EQ(Conv->Ui.ToValue->text(), QStringLiteral("12.0000"));

    QTest::keyClick(View->Table, Qt::Key_A, Qt::AltModifier);
    EXPECT_FALSE(Conv->AllUnitsShown());
    EXPECT_TRUE(Conv->To().Grid->hasFocus());
    EXPECT_EQ(Conv->To().SelectedUnit(), 11);
}

TEST_F(AllUnitsViewTest, CtrlCCopiesValueAndNameCtrlShiftCTheValueAlone) {
    Start(TZarnMeasurement::ectDistance, 10, QStringLiteral("1"));
    View->SelectUnit(11);
    QTest::keyClick(View->Table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.0000 Inches"));
    QTest::keyClick(View->Table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.0000"));
    // Shift+Down takes the next row too: one line each.
    QTest::keyClick(View->Table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(View->Table, Qt::Key_C, Qt::ControlModifier);
    const QStringList Lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(Lines.size(), 2);
    EXPECT_EQ(Lines[0], QStringLiteral("12.0000 Inches"));
    // Outside the list, Ctrl+C copies the conversion as everywhere in the window.
    Conv->Ui.FromValue->setFocus();
    QTest::keyClick(Conv->Ui.FromValue, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), Conv->ConversionText(false));
}

TEST_F(AllUnitsViewTest, TheFilterShowsWhatTheSearchFindsInThisMeasurement) {
    Start(TZarnMeasurement::ectDistance, 10, QStringLiteral("1"));
    // Typing in the list goes on in the filter.
    QTest::keyClicks(View->Table, QStringLiteral("inch"));
    EXPECT_TRUE(View->Filter->hasFocus());
    EXPECT_EQ(View->Filter->text(), QStringLiteral("inch"));
    std::set<int> Expected;
    for (const TZarnUnitHit& Hit : DM->UnitSearch.Find("inch", TZarnMeasurement::ectDistance))
        Expected.insert(Hit.Unit);
    std::set<int> Shown;
    for (int R = 0; R < Rows(); ++R)
        Shown.insert(UnitAt(R));
    EXPECT_EQ(Shown, Expected);
    EXPECT_TRUE(Shown.count(11) && Shown.count(122)); // Inches, Feet / Inches

    QTest::keyClick(View->Filter, Qt::Key_Down);
    EXPECT_TRUE(View->Table->hasFocus());
    // Marking a favourite keeps the filter: the unit shows once more, in the group.
    const int Marked = View->CurrentUnit();
    QTest::keyClick(View->Table, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(View->Filter->text(), QStringLiteral("inch"));
    EXPECT_EQ(Rows(), static_cast<int>(Expected.size()) + 1);
    EXPECT_EQ(UnitAt(0), Marked);
    View->Filter->setFocus();
    QTest::keyClicks(View->Filter, QStringLiteral("zzq"));
    EXPECT_EQ(Rows(), 0);
    QTest::keyClick(View->Filter, Qt::Key_Escape);
    EXPECT_TRUE(View->Filter->text().isEmpty());
    EXPECT_EQ(Rows(), Conv->RowCount());
}

TEST_F(AllUnitsViewTest, ValuesThatCannotBeHadShowTheError) {
    const QString Error = QString::fromLatin1(TConversionsForm::ErrorText);
    // 0 litres per 100 km is no distance per litre.
    Start(TZarnMeasurement::ectFuelConsumption, 2, QStringLiteral("0"));
    EXPECT_EQ(ValueOf(0), Error);
    EXPECT_EQ(ValueOf(2), QStringLiteral("0.0000"));
    // Mixed text that is no value: no unit has a value.
    Start(TZarnMeasurement::ectDistance, 122, QStringLiteral("5x 6y"));
    for (int R = 0; R < Rows(); ++R)
        EXPECT_EQ(Text(R, TAllUnitsModel::ValueCol), Error);
}

// The view is made when first shown, after the rest of the window: Tab still reaches it from
// the From side before the log, and it wears the window's fonts and colours.
TEST_F(AllUnitsViewTest, MadeLateItTakesTheToSidesPlaceInTabOrderAndLook) {
    Start(TZarnMeasurement::ectDistance, 10, QStringLiteral("5"));
    Conv->From().Grid->setFocus();
    QWidget* Focus = QApplication::focusWidget();
    for (int I = 0; I < 30 && !View->isAncestorOf(Focus) && !Conv->Ui.LogHost->isAncestorOf(Focus);
         ++I) {
        QTest::keyClick(Focus, Qt::Key_Tab);
        Focus = QApplication::focusWidget();
    }
    EXPECT_TRUE(View->isAncestorOf(Focus)) << qPrintable(Focus->objectName());

    EXPECT_EQ(View->Title->font(), Conv->From().Title->font());
    EXPECT_TRUE(View->Title->font().bold());
    EXPECT_EQ(View->Table->palette().color(QPalette::Base),
              Conv->To().Grid->palette().color(QPalette::Base));
    EXPECT_EQ(View->Table->font(), Conv->To().Grid->font());
}
