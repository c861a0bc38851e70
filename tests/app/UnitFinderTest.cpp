// The search across all measurements at the top of the main window: Ctrl+K, typing, arrows,
// Enter for the From unit, Alt+Enter for the To unit, Esc; hidden units marked and shown when
// chosen.
#include "main/UnitFinder.h"
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace zarn;

namespace {

// The tests run against a started main window. They use its conversions form and the unit finder
// at its top.
class UnitFinderTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // After the common setup, StartMain opens the main window. Conv and Finder are taken from
        // it, so every test starts with both ready.
        AppFixture::SetUp();
        Conv = StartMain().Conversions();
        Finder = Main->Finder();
    }
    QString Cell(int Row, int Col) const {
        // Reads the display text of one cell of the finder's results. The columns are the unit
        // name, its abbreviation and its measurement.
        return Finder->Results->model()->index(Row, Col).data().toString();
    }

    TConversionsForm* Conv = nullptr;
    TUnitFinder* Finder = nullptr;
};

} // namespace

TEST_F(UnitFinderTest, CtrlKTypingArrowsAndEnterChooseTheFromUnitInItsMeasurement) {
    Conv->Ui.FromValue->setFocus();
    // Ctrl+K from a field of the conversions form must move the focus into the finder's text
    // field.
    QTest::keyClick(Conv->Ui.FromValue, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(Finder->Field->hasFocus());
    QTest::keyClicks(Finder->Field, QStringLiteral("oz"));
    ASSERT_TRUE(Finder->PopupShown());
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Ounces"));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("oz"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("Mass"));
    EXPECT_EQ(Finder->CurrentRow(), 0);
    // Typing narrows at once.
    QTest::keyClicks(Finder->Field, QStringLiteral("f"));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Ounces Force"));
    QTest::keyClick(Finder->Field, Qt::Key_Backspace);
    // Down, Down, Up moves from row 0 to row 2 and back to row 1.
    QTest::keyClick(Finder->Field, Qt::Key_Down);
    QTest::keyClick(Finder->Field, Qt::Key_Down);
    QTest::keyClick(Finder->Field, Qt::Key_Up);
    EXPECT_EQ(Finder->CurrentRow(), 1);
    EXPECT_EQ(Cell(1, 0), QStringLiteral("Ounces (Troy)"));
    // Return picks the current hit as the From unit and closes the popup. The conversions form and
    // the navigation list both switch to the hit's measurement.
    QTest::keyClick(Finder->Field, Qt::Key_Return);
    EXPECT_FALSE(Finder->PopupShown());
    EXPECT_EQ(Conv->Measurement(), TZarnMeasurement::ectMass);
    EXPECT_EQ(Main->MeasurementAt(Main->MeasurementRow()), TZarnMeasurement::ectMass);
    // 24 is the From unit index the test expects for the chosen "Ounces (Troy)" entry.
    EXPECT_EQ(Conv->From().SelectedUnit(), 24);
    EXPECT_TRUE(Conv->Ui.FromValue->hasFocus()); // ready for a value
}

TEST_F(UnitFinderTest, AltEnterChoosesTheToUnitAndEscClosesAndGoesBack) {
    // The test starts from a set place in Mass. Choosing a Volume unit must then switch the
    // measurement.
    Main->GoToUnits(TZarnMeasurement::ectMass, 12, 0);
    Conv->To().Grid->setFocus();
    QTest::keyClick(Conv->To().Grid, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(Finder->Field, QStringLiteral("us gallon"));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Gallons (US)"));
    // Alt+Return sets the To unit instead of the From unit.
    QTest::keyClick(Finder->Field, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(Conv->Measurement(), TZarnMeasurement::ectVolume);
    EXPECT_EQ(Conv->To().SelectedUnit(), 26);

    Conv->To().Grid->setFocus();
    QTest::keyClick(Conv->To().Grid, Qt::Key_K, Qt::ControlModifier);
    // Opening the finder again keeps the previous search text selected, so typing replaces it.
    EXPECT_EQ(Finder->Field->selectedText(), QStringLiteral("us gallon")); // ready to retype
    QTest::keyClicks(Finder->Field, QStringLiteral("qqzz"));
    // With no hits the popup stays open and its status says so. Return then chooses nothing and
    // leaves the measurement as it was.
    EXPECT_TRUE(Finder->PopupShown());
    EXPECT_EQ(Finder->Status->text(), QStringLiteral("No unit found"));
    QTest::keyClick(Finder->Field, Qt::Key_Return); // nothing to choose
    EXPECT_EQ(Conv->Measurement(), TZarnMeasurement::ectVolume);
    QTest::keyClick(Finder->Field, Qt::Key_Escape);
    EXPECT_FALSE(Finder->PopupShown());
    // Esc closes the popup and gives the focus back to the widget that had it before Ctrl+K.
    EXPECT_TRUE(Conv->To().Grid->hasFocus());
}

TEST_F(UnitFinderTest, HiddenUnitsAreMarkedAndChoosingOneShowsIt) {
    // Hides distance unit 10, so that the finder must still list it and mark it.
    DM->Converter.ConversionClass(TZarnMeasurement::ectDistance).SetHidden(10, true);
    Finder->Open();
    QTest::keyClicks(Finder->Field, QStringLiteral("feet"));
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Feet  (hidden)"));
    EXPECT_TRUE(Finder->Hits()[0].Hidden);
    // The Enter key chooses as Return does. Choosing a hidden unit also clears its hidden flag.
    QTest::keyClick(Finder->Field, Qt::Key_Enter);
    EXPECT_FALSE(DM->Converter.ConversionClass(TZarnMeasurement::ectDistance).GetHidden(10));
    EXPECT_EQ(Conv->From().SelectedUnit(), 10);
    // The unit count in the label includes the unit that was just shown again.
    EXPECT_EQ(Conv->Ui.NoUnitsLbl->text(), QStringLiteral("Units: 1110 in 40 Measurements"));
}

TEST_F(UnitFinderTest, CtrlKOpensACollapsedNavigationBarAndAClickChooses) {
    // With the navigation bar collapsed, Ctrl+K must expand it first so that the finder can be
    // used.
    Main->SetNavCollapsed(true);
    QTest::keyClick(Conv->Ui.FromValue, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(Main->NavCollapsed());
    QTest::keyClicks(Finder->Field, QStringLiteral("°c"));
    // Clicking the middle of row 0 in the results view chooses that hit as the From unit, as
    // Return would.
    const QRect Row = Finder->Results->visualRect(Finder->Results->model()->index(0, 0));
    QTest::mouseClick(Finder->Results->viewport(), Qt::LeftButton, {}, Row.center());
    EXPECT_EQ(Conv->Measurement(), TZarnMeasurement::ectTemperature);
    EXPECT_EQ(Conv->From().SelectedUnit(), 1);
}
