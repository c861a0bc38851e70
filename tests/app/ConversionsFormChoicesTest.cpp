// Favourite units and recent conversions in the conversions window: the keys and menus that
// mark them, the group they form in every list, the Recent drop-down, and both across a
// restart, with a settings file of earlier versions and with entries that name no unit.
#include "AppTestHelper.h"
#include "conversions/AllUnitsView.h"
#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zarn;

namespace {

constexpr auto Distance = TZarnMeasurement::ectDistance;

class ChoicesTest : public MainWindowFixture {
protected:
    TConversionsForm& Start() { return *StartMain().Conversions(); }
    // A new run on the same settings file.
    TConversionsForm& Restart() {
        Main->close();
        Main.reset();
        DM = std::make_unique<TGeneralDM>();
        return Start();
    }
    // The units of the favourites group at the top of the grids, in order.
    static std::vector<int> Group(const TConversionsForm& Conv) {
        std::vector<int> Units;
        const TUnitsModel& Model = Conv.From().Model();
        for (int R = 0; R < Model.rowCount(); ++R) {
            if (!Model.index(R, 0).data(TUnitsModel::GroupedRole).toBool()) break;
            Units.push_back(Model.UnitAt(R));
        }
        return Units;
    }
    // Runs Action on the menu that the key (or click) opens, then closes the menu.
    static void WhileMenuShows(QMenu* Menu, std::function<void(QMenu*)> Action) {
        QTimer::singleShot(0, Menu, [Menu, Action] {
            Action(Menu);
            Menu->close();
        });
    }
};

} // namespace

TEST_F(ChoicesTest, CtrlDMarksTheSelectedUnitOfTheListUsedLast) {
    TConversionsForm& Conv = Start();
    Main->GoToUnits(Distance, 10, 0); // Feet to Metres
    const int Rows = Conv.RowCount();
    Conv.From().Grid->setFocus();
    QTest::keyClick(Conv.From().Grid, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10}));
    EXPECT_EQ(Conv.RowCount(), Rows + 1); // and still in its place among all units
    EXPECT_TRUE(Conv.From().Grid->hasFocus());
    EXPECT_EQ(Conv.From().SelectedUnit(), 10);
    EXPECT_GT(Conv.From().SelectedRow(), 0); // the row that was selected, not the group's
    EXPECT_TRUE(Conv.Ui.FromFavouriteBtn->isChecked());
    EXPECT_FALSE(Conv.Ui.ToFavouriteBtn->isChecked());
    const QModelIndex Star = Conv.From().Model().index(Conv.From().SelectedRow(), 0);
    EXPECT_TRUE(Star.data(TUnitsModel::FavouriteRole).toBool());
    EXPECT_EQ(Star.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Feet, favourite"));

    // The To list: its unit joins the group, in name order; the values stay.
    Conv.To().Grid->setFocus();
    QTest::keyClick(Conv.To().Grid, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10, 0}));
    EXPECT_EQ(Conv.To().SelectedUnit(), 0);
    EXPECT_EQ(Conv.From().SelectedUnit(), 10);
    EXPECT_TRUE(Conv.To().Grid->hasFocus());
    // All Units lists the group first too, and Ctrl+D there marks its current row.
    QTest::keyClick(Conv.To().Grid, Qt::Key_A, Qt::AltModifier);
    const QAbstractItemModel& All = *Conv.AllUnits().Table->model();
    EXPECT_EQ(All.index(0, 0).data(TAllUnitsModel::UnitRole).toInt(), 10);
    EXPECT_TRUE(All.index(1, 0).data(TUnitsModel::GroupedRole).toBool());
    EXPECT_FALSE(All.index(2, 0).data(TUnitsModel::GroupedRole).toBool());
    QTest::keyClick(Conv.AllUnits().Table, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10})); // Metres, the current row, unmarked
    EXPECT_TRUE(Conv.AllUnits().Table->hasFocus());
}

TEST_F(ChoicesTest, TheGridMenuAndTheStarMarkAndUnmark) {
    TConversionsForm& Conv = Start();
    Main->GoToUnits(Distance, 10, 0);
    QAction* Favourite = Conv.To().Menu->actions().back();
    Q_EMIT Conv.To().Menu->aboutToShow();
    EXPECT_EQ(Favourite->text(), QStringLiteral("Add to Favourites\tCtrl+D"));
    Favourite->trigger();
    EXPECT_EQ(Group(Conv), (std::vector<int>{0}));
    Q_EMIT Conv.To().Menu->aboutToShow();
    EXPECT_EQ(Favourite->text(), QStringLiteral("Remove from Favourites\tCtrl+D"));
    QTest::mouseClick(Conv.Ui.FromFavouriteBtn, Qt::LeftButton);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10, 0}));
    QTest::mouseClick(Conv.Ui.ToFavouriteBtn, Qt::LeftButton);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10}));
}

TEST_F(ChoicesTest, FavouritesAndRecentConversionsSurviveARestart) {
    {
        TConversionsForm& Conv = Start();
        Main->GoToUnits(Distance, 10, 0);
        QTest::keyClicks(Conv.Ui.FromValue, QStringLiteral("3")); // a conversion used
        Conv.From().Grid->setFocus();
        QTest::keyClick(Conv.From().Grid, Qt::Key_D, Qt::ControlModifier);
        Main->GoToUnits(TZarnMeasurement::ectMass, 12, 0);                  // Ounces to Kilograms
        QTest::keyClick(Conv.Ui.FromValue, Qt::Key_C, Qt::ControlModifier); // copied: used
    }
    TConversionsForm& Conv = Restart();
    EXPECT_EQ(DM->Preferences.Favourites.Of(Distance), (std::vector<int>{10}));
    Main->GoToUnits(Distance, -1, -1);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10}));

    // Alt+R opens the Recent list, newest first; choosing one brings its measurement and units
    // back, the measurement list too.
    Main->GoToUnits(TZarnMeasurement::ectTemperature, 1, 2);
    QStringList Entries;
    WhileMenuShows(Conv.Ui.RecentPM, [&Entries](QMenu* Menu) {
        for (QAction* A : Menu->actions())
            Entries << A->text();
        Menu->actions().at(1)->trigger();
    });
    QTest::keyClick(Conv.Ui.FromValue, Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(Entries.size(), 2);
    EXPECT_EQ(Entries[0], QStringLiteral("&1  Ounces \u2192 Kilograms   (Mass)"));
    EXPECT_EQ(Entries[1], QStringLiteral("&2  Feet \u2192 Metres   (Distance (Length))"));
    EXPECT_EQ(Conv.Measurement(), Distance);
    EXPECT_EQ(Conv.From().SelectedUnit(), 10);
    EXPECT_EQ(Conv.To().SelectedUnit(), 0);
    EXPECT_EQ(Main->MeasurementAt(Main->MeasurementRow()), Distance);
}

TEST_F(ChoicesTest, AFileOfEarlierVersionsLoadsWithoutFavouritesOrRecents) {
    QFile File(DM->SettingsFile());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("[Defaults]\nDecimal Places = 2\n\n[Hidden]\nTemperature = 00000000\n");
    File.close();
    TConversionsForm& Conv = Start();
    EXPECT_EQ(DM->DefFormatter.GetFloatSettings()->GetDecimalPlaces(), 2);
    Main->GoToUnits(Distance, 10, 0);
    EXPECT_TRUE(Group(Conv).empty());
    QStringList Entries;
    WhileMenuShows(Conv.Ui.RecentPM, [&Entries](QMenu* Menu) {
        for (QAction* A : Menu->actions())
            Entries << A->text() + (A->isEnabled() ? QString() : QStringLiteral(" [off]"));
    });
    Conv.Ui.RecentBtn->showMenu();
    EXPECT_EQ(Entries, QStringList{QStringLiteral("No recent conversions [off]")});
}

TEST_F(ChoicesTest, EntriesThatNameNoUnitAreSkipped) {
    QFile File(DM->SettingsFile());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("[Favourites]\nDistance (Length) = 999, 10, x, -3\nMass = 79\n"
               "[Recent]\nConversion 1 = 1,10,500\nConversion 2 = 2,12,0\n"
               "Conversion 3 = 77,0,0\nConversion 4 = junk\n");
    File.close();
    TConversionsForm& Conv = Start();
    Main->GoToUnits(Distance, 10, 0);
    EXPECT_EQ(Group(Conv), (std::vector<int>{10}));
    EXPECT_TRUE(DM->Preferences.Favourites.Of(TZarnMeasurement::ectMass).empty());
    ASSERT_EQ(DM->Preferences.Recent.Entries().size(), 1u);
    EXPECT_EQ(DM->Preferences.Recent.Entries()[0],
              (TZarnRecentConversion{TZarnMeasurement::ectMass, 12, 0}));
}
