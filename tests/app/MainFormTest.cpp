/*
 * Drives the main window on the fixture's data module DM and checks what the user sees and what
 * gets stored: the first state, choosing measurements and units, language and preference changes,
 * keyboard and mouse navigation, and hints. Each test builds a TMainForm on DM and calls Start
 * before acting on it. Tests that check storage close the form so the settings file is written,
 * replace DM with a fresh TGeneralDM so the file is read again, and build a second form. Help
 * requests are checked through the recorded HelpTopics list, in the order they were opened.
 */
#include "main/MainForm.h"
#include "AppTestHelper.h"
#include "KalvinorVersion.h"
#include "conversions/ConversionsForm.h"

#include "controls/ZarnColors.h"
#include "platform/FormatRecord.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

using namespace zarn;

namespace {

// Finds a row by comparing Name with the display text of column 0 of each row of the measurement
// list's model. Returns -1 when no row matches, so callers assert the result before using it. For
// example, "Acceleration" sorts first, so it gives 0.
int RowOf(TMainForm& Form, const QString& Name) {
    auto* Model = Form.MeasurementsLB()->model();
    for (int R = 0; R < Model->rowCount(); ++R)
        if (Model->index(R, 0).data().toString() == Name) return R;
    return -1;
}

// Shows the window, runs Startup and asserts that the form does not count this as a first run. An
// ASSERT inside a void helper only leaves the helper, so the calling test goes on even after that
// assertion fails.
void Start(TMainForm& Form) {
    Form.show();
    Form.Startup();
    ASSERT_FALSE(Form.FirstRun());
}

} // namespace

using MainFormTest = AppFixture;

TEST_F(MainFormTest, FirstStartShowsDefaultsAndAlphabeticalFirstEntries) {
    TMainForm Form(*DM);
    Start(Form);
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Kalvinor Pro v") +
                                      QString::fromLatin1(ProductVersion) +
                                      QStringLiteral(" - English (International)"));
    // 800 by 500 at least, and never less than the conversions window needs (its value fields
    // hold the longest value at the chosen decimals).
    EXPECT_EQ(Form.minimumHeight(), 500);
    EXPECT_GE(Form.minimumWidth(), 800);
    EXPECT_GE(Form.minimumWidth(),
              TMainForm::NavBarWidth + Form.Conversions()->minimumSizeHint().width());
    // The designed size, which the window takes when no bounds have been stored.
    EXPECT_EQ(Form.size(), QSize(1076, 574));
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modConversions);
    EXPECT_EQ(Form.NavBar()->currentIndex(), 0);
    // The list holds forty measurements; later tests rely on this when they store row 99 as out of
    // range.
    ASSERT_EQ(Form.MeasurementsLB()->model()->rowCount(), 40);
    // Sorted by name: "Acceleration" comes first.
    EXPECT_EQ(Form.MeasurementRow(), 0);
    EXPECT_EQ(Form.MeasurementsLB()->model()->index(0, 0).data().toString(),
              QStringLiteral("Acceleration"));
    TConversionsForm* Conv = Form.Conversions();
    ASSERT_NE(Conv, nullptr);
    EXPECT_EQ(Conv->Measurement(), TZarnMeasurement::ectAcceleration);
    // Both unit lists start on their first row.
    EXPECT_EQ(Conv->SelectedRow(true), 0);
    EXPECT_EQ(Conv->SelectedRow(false), 0);
}

TEST_F(MainFormTest, ClickingAMeasurementLoadsItsUnits) {
    TMainForm Form(*DM);
    Start(Form);
    const int Row = RowOf(Form, QStringLiteral("Distance (Length)"));
    ASSERT_GE(Row, 0);
    const QRect Rect =
        Form.MeasurementsLB()->visualRect(Form.MeasurementsLB()->model()->index(Row, 0));
    // Clicks the centre of the row's visual rectangle, so the choice goes through the list's own
    // mouse handling rather than SelectMeasurement.
    QTest::mouseClick(Form.MeasurementsLB()->viewport(), Qt::LeftButton, {}, Rect.center());
    EXPECT_EQ(Form.Conversions()->Measurement(), TZarnMeasurement::ectDistance);
    EXPECT_EQ(Form.Conversions()->From().Title->text(), QStringLiteral("From Distance (Length):"));
    // The chosen row is already in the preferences before any close or save.
    EXPECT_EQ(DM->Prefs().MeasurementsIndex, Row);
}

TEST_F(MainFormTest, RestartRestoresMeasurementRowsBoundsAndDecimals) {
    int DistanceRow = -1;
    // Bounds that fit the screen (the offscreen one is narrow) come back as they were.
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect Bounds;
    {
        TMainForm Form(*DM);
        Start(Form);
        DistanceRow = RowOf(Form, QStringLiteral("Distance (Length)"));
        Form.SelectMeasurement(DistanceRow);
        Form.Conversions()->LoadUnits(TZarnMeasurement::ectDistance);
        Form.Conversions()->SelectRow(true, 5);
        Form.Conversions()->SelectRow(false, 7);
        Form.Conversions()->SetDecimals(2);
        for (int I = 0; I < 10; ++I) // the window takes what its value fields now need
            QApplication::processEvents();
        // The width is the larger of 800 and the current minimum width so that setGeometry is not
        // enlarged by the minimum. The top is moved down by 50 but stays inside Area, so the same
        // rectangle must come back after the restart.
        Bounds = QRect(Area.left(), Area.top() + 50, std::max(800, Form.minimumWidth()), 600);
        Form.setGeometry(Bounds);
        Form.close();
    }
    ASSERT_TRUE(QFile::exists(DM->SettingsFile()));
    DM = std::make_unique<TGeneralDM>(); // a new run reads the file written at close
    TMainForm Form(*DM);
    Start(Form);
    EXPECT_EQ(Form.MeasurementRow(), DistanceRow);
    EXPECT_EQ(Form.Conversions()->Measurement(), TZarnMeasurement::ectDistance);
    EXPECT_EQ(Form.Conversions()->SelectedRow(true), 5);
    EXPECT_EQ(Form.Conversions()->SelectedRow(false), 7);
    EXPECT_EQ(Form.Conversions()->Ui.DecimalPlacesSE->value(), 2);
    EXPECT_EQ(Form.geometry(), Bounds);
}

TEST_F(MainFormTest, OutOfRangeStoredPositionsFallBackToFirstEntry) {
    // Each stored index is outside its list: 99 is past the forty measurements, 5000 is past the
    // unit rows and -3 is negative. Each one falls back to row 0 rather than to the nearest valid
    // row.
    DM->Prefs().MeasurementsIndex = 99;
    DM->Prefs().FromListIndex = 5000;
    DM->Prefs().ToListIndex = -3;
    // Saving writes the values to the file that the new data module reads next.
    ASSERT_TRUE(DM->Preferences.SavePreferences());
    DM = std::make_unique<TGeneralDM>();
    TMainForm Form(*DM);
    Start(Form);
    EXPECT_EQ(Form.MeasurementRow(), 0);
    EXPECT_EQ(Form.Conversions()->SelectedRow(true), 0);
    EXPECT_EQ(Form.Conversions()->SelectedRow(false), 0);
}

TEST_F(MainFormTest, LanguageSwitchRenamesUnitsAndCaptionKeepingPosition) {
    TMainForm Form(*DM);
    Start(Form);
    const int Row = RowOf(Form, QStringLiteral("Distance (Length)"));
    Form.SelectMeasurement(Row);
    TConversionsForm* Conv = Form.Conversions();
    Conv->LoadUnits(TZarnMeasurement::ectDistance);
    int Metres = -1;
    for (int R = 0; R < Conv->RowCount(); ++R)
        if (Conv->From().CellText(R, 0) == QStringLiteral("Metres")) Metres = R;
    ASSERT_GE(Metres, 0);
    Conv->SelectRow(true, Metres);

    DM->Prefs().Language = TZarnLanguage::elEnglishUS;
    Form.UpdateLanguage();
    EXPECT_TRUE(Form.windowTitle().endsWith(QStringLiteral("English (US)")));
    EXPECT_EQ(Form.MeasurementRow(), Row);
    EXPECT_EQ(Conv->Measurement(), TZarnMeasurement::ectDistance);
    // After the switch the same row index is still selected, while its text now reads "Meters".
    EXPECT_EQ(Conv->SelectedRow(true), Metres);
    QStringList Names;
    for (int R = 0; R < Conv->RowCount(); ++R)
        Names << Conv->From().CellText(R, 0);
    EXPECT_TRUE(Names.contains(QStringLiteral("Meters")));
    EXPECT_FALSE(Names.contains(QStringLiteral("Metres")));

    DM->Prefs().Language = TZarnLanguage::elEnglishInt;
    Form.UpdateLanguage();
    EXPECT_TRUE(Form.windowTitle().endsWith(QStringLiteral("English (International)")));
}

TEST_F(MainFormTest, GlobalKeysMoveFocusAndOpenHelpTopics) {
    TMainForm Form(*DM);
    Start(Form);
    // Makes the form the active window, because focus checks such as hasFocus only hold for
    // widgets in the active window.
    QApplication::setActiveWindow(&Form);
    QWidget* From = Form.Conversions()->Ui.FromValue;
    From->setFocus();
    // Alt+M is sent while a value field has the focus and moves the focus to the measurement list.
    QTest::keyClick(From, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modConversions);
    EXPECT_TRUE(Form.MeasurementsLB()->hasFocus());
    QTest::keyClick(Form.MeasurementsLB(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(Form.NavBar()->currentIndex(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2, Qt::AltModifier);
    // Alt+U, Alt+F1 and Alt+F2 each open one help topic, recorded in key order.
    EXPECT_EQ(HelpTopics, (std::vector<int>{10450, 9000, 10700}));
}

TEST_F(MainFormTest, KeypadDecimalTypesTheLocaleSeparator) {
    TFormatSettings Comma = SystemFormatSettings();
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    // Sets a comma decimal separator and a point thousands separator, so the keypad's period key
    // has to produce the comma.
    SetSystemFormatSettings(Comma);
    TMainForm Form(*DM);
    Start(Form);
    QApplication::setActiveWindow(&Form);
    QLineEdit* Search = Form.Conversions()->From().Search;
    Search->setFocus();
    QTest::keyClick(Search, Qt::Key_1);
    QTest::keyClick(Search, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(Search, Qt::Key_5);
    // Restores the real format settings before the check.
    ResetSystemFormatSettings();
    EXPECT_EQ(Search->text(), QStringLiteral("1,5"));
}

TEST_F(MainFormTest, CollapsedNavigationBarIsStored) {
    {
        TMainForm Form(*DM);
        Start(Form);
        // The collapsed state is written at close and read back by the fresh data module.
        Form.SetNavCollapsed(true);
        Form.close();
    }
    DM = std::make_unique<TGeneralDM>();
    TMainForm Form(*DM);
    Start(Form);
    EXPECT_TRUE(Form.NavCollapsed());
}

TEST_F(MainFormTest, ConversionKeysRunTheirCommandsEvenInsideAField) {
    TMainForm Form(*DM);
    Start(Form);
    QApplication::setActiveWindow(&Form);
    TConversionsForm* Conv = Form.Conversions();
    Conv->LoadUnits(TZarnMeasurement::ectDistance);
    QLineEdit* From = Conv->Ui.FromValue;
    From->setFocus();
    From->selectAll();
    QTest::keyClicks(From, QStringLiteral("3"));
    From->selectAll();
    QTest::keyClick(From, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C inside the field copies the same text that ConversionText(false) builds.
    EXPECT_EQ(QApplication::clipboard()->text(), Conv->ConversionText(false));
    // The key first moves the focus to the Copy button, which leaves (and reformats) the field.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("3.0000 ")))
        << QApplication::clipboard()->text().toStdString();

    Conv->SelectRow(false, 3);
    // Ctrl+F3, with the To list on row 3, leaves the From list on row 3 and the To list on row 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(Conv->SelectedRow(true), 3);
    EXPECT_EQ(Conv->SelectedRow(false), 0);
    // Ctrl+F6 selects the first To unit and moves the focus into the To grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(Conv->To().SelectedUnit(), 0);
    EXPECT_TRUE(Conv->To().Grid->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ControlModifier);
    // F1 and Ctrl+F1 open two different topics, in that order; no earlier key in this test opened
    // a topic.
    EXPECT_EQ(HelpTopics, (std::vector<int>{10300, 50100}));
}

TEST_F(MainFormTest, ReadOnlyListsKeepReadableTextOnTheirColour) {
    TMainForm Form(*DM);
    Start(Form);
    struct Case {
        int Colour;
        QColor Text;
    };
    // A dark colour, 0x202020, gets white text, and 16777200, which is 0xFFFFF0 and close to
    // white, gets black text.
    for (const Case& C : {Case{0x202020, QColor(Qt::white)}, Case{16777200, QColor(Qt::black)}}) {
        DM->Prefs().ReadOnlyColor = C.Colour;
        Form.UpdatePreferences();
        const QPalette Pal = Form.MeasurementsLB()->palette();
        // The list's base colour is the preference converted by ToQColor, while the text colour is
        // picked to contrast with it.
        EXPECT_EQ(Pal.color(QPalette::Base), zarn::ToQColor(C.Colour));
        EXPECT_EQ(Pal.color(QPalette::Text), C.Text);
        // The From grid gets the same text colour as the measurement list.
        EXPECT_EQ(Form.Conversions()->From().Grid->palette().color(QPalette::Text), C.Text);
    }
}

TEST_F(MainFormTest, NavigationListsWorkFromTheKeyboard) {
    TMainForm Form(*DM);
    Start(Form);
    QApplication::setActiveWindow(&Form);
    // Collapses the bar first, so that Alt+O has to open it again.
    Form.SetNavCollapsed(true);
    Form.Conversions()->Ui.FromValue->setFocus();
    auto Focused = [] { return QApplication::focusWidget(); };
    auto FocusName = [&Focused] { return Focused() ? Focused()->objectName() : QString(); };
    // A key to the focused control (to the window while none has the focus).
    auto Key = [&Focused, &Form](int K, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
        // QTest::keyClick needs a target widget, so the form stands in when nothing has the focus.
        QTest::keyClick(Focused() ? Focused() : &Form, static_cast<Qt::Key>(K), Mods);
    };
    // Alt+O opens a collapsed bar at the Tools list, on the tool shown last (the first here).
    Key(Qt::Key_O, Qt::AltModifier);
    QListView* Tools = Form.GroupList(TNavGroup::ngTools);
    EXPECT_FALSE(Form.NavCollapsed());
    EXPECT_TRUE(Tools->isVisible());
    EXPECT_EQ(Focused(), Tools);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modAWG);
    // The arrows show each entry's window as they pass, the focus staying in the list.
    Key(Qt::Key_Down);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modPaperSizes);
    EXPECT_EQ(Focused(), Tools);
    Key(Qt::Key_Down);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modPrefix);
    // Enter opens the entry: the focus goes to the control its window names.
    Key(Qt::Key_Down);
    // A third Down moves to the next tool, and Return then opens it as the circle calculator.
    Key(Qt::Key_Return);
    ASSERT_EQ(Form.CurrentModule(), TAppModule::modCircleCalc);
    EXPECT_EQ(Focused(), Form.ModuleForm(TAppModule::modCircleCalc)->focusProxy());
    EXPECT_EQ(FocusName(), QStringLiteral("Radius"));

    // Setup: Space opens the entry, here the printer font box.
    Key(Qt::Key_S, Qt::AltModifier);
    QListView* Setup = Form.GroupList(TNavGroup::ngSetup);
    EXPECT_EQ(Focused(), Setup);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modPrefUI);
    Key(Qt::Key_Down);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modPrefPrinting);
    Key(Qt::Key_Space);
    EXPECT_EQ(FocusName(), QStringLiteral("PrinterFCB"));

    // Info: moving over a help entry opens nothing; Enter opens its topic.
    Key(Qt::Key_I, Qt::AltModifier);
    QListView* Info = Form.GroupList(TNavGroup::ngInfo);
    EXPECT_EQ(Focused(), Info);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modSplash);
    Key(Qt::Key_Down);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modFileView);
    // The second Down lands on a help entry: neither the module nor HelpTopics changes until
    // Return is pressed.
    Key(Qt::Key_Down);
    EXPECT_TRUE(HelpTopics.empty());
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modFileView);
    Key(Qt::Key_Return);
    EXPECT_EQ(HelpTopics, std::vector<int>{10700});

    // Back to Tools: the tool shown last; a click on an entry gives its control the focus too.
    Key(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modCircleCalc);
    // Row 1 of the Tools list is the paper sizes tool, the same entry that the first Down reached
    // from row 0.
    const QRect Paper = Tools->visualRect(Tools->model()->index(1, 0));
    QTest::mouseClick(Tools->viewport(), Qt::LeftButton, {}, Paper.center());
    EXPECT_EQ(Form.CurrentModule(), TAppModule::modPaperSizes);
    ASSERT_NE(Focused(), nullptr);
    // The clicked tool's window gives the focus to its control named "Copy".
    EXPECT_EQ(Focused()->accessibleName(), QStringLiteral("Copy"));
}

TEST_F(MainFormTest, MeasurementListTakesTheFocusColourAndHintsOverItsEmptyArea) {
    // Distinct focus and read-only colours, so the list's base colour shows which of the two is in
    // use.
    DM->Prefs().OnFocusColor = ZarnRGB(0xFF, 0xEE, 0x00);
    DM->Prefs().ReadOnlyColor = ZarnRGB(0xF0, 0xFF, 0xFF);
    TMainForm Form(*DM);
    Start(Form);
    QApplication::setActiveWindow(&Form);
    QListView* List = Form.MeasurementsLB();
    auto Base = [List] { return List->palette().color(QPalette::Base); };
    QTest::keyClick(Form.Conversions()->Ui.FromValue, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(List->hasFocus());
    EXPECT_EQ(Base(), QColor(0xFF, 0xEE, 0x00));
    Form.Conversions()->Ui.FromValue->setFocus();
    // When the focus leaves the list, it goes back to the read-only colour.
    EXPECT_EQ(Base(), QColor(0xF0, 0xFF, 0xFF));

    // Tall enough for room below the last entry.
    Form.resize(1076, 1400);
    QApplication::processEvents();
    const QModelIndex Last = List->model()->index(List->model()->rowCount() - 1, 0);
    const QPoint Below(10, List->visualRect(Last).bottom() + 20);
    // These two assertions make sure the probe point lies inside the viewport but on no item;
    // otherwise the empty-area hint would not be what is tested.
    ASSERT_LT(Below.y(), List->viewport()->height());
    ASSERT_FALSE(List->indexAt(Below).isValid());
    auto TipAt = [List](const QPoint& At) {
        // Hides any tip first so that a tip left from the previous call is not read. A ToolTip
        // help event is then sent straight to the viewport at the point.
        QToolTip::hideText();
        QHelpEvent Help(QEvent::ToolTip, At, List->viewport()->mapToGlobal(At));
        QApplication::sendEvent(List->viewport(), &Help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(TipAt(Below), QStringLiteral("Click to Choose Measurement"));
    EXPECT_EQ(TipAt(List->visualRect(List->model()->index(0, 0)).center()),
              QStringLiteral("Click to choose: <b>Acceleration</b>"));
    // Hides the tip so it does not stay visible for later tests.
    QToolTip::hideText();
}

TEST_F(MainFormTest, HintsOffSilenceEveryHintOfTheNavigation) {
    TMainForm Form(*DM);
    Start(Form);
    // Collects every navigation hint: item tooltips of the four group lists, the bar's page
    // tooltips, tool buttons whose accessible names end in "Modules", and the measurement list's
    // tooltip. Empty strings are dropped, so with hints off the result is an empty list.
    auto Hints = [&Form] {
        QStringList Shown;
        for (int G = 0; G < 4; ++G) {
            QAbstractItemModel* Model = Form.GroupList(static_cast<TNavGroup>(G))->model();
            for (int R = 0; R < Model->rowCount(); ++R)
                Shown << Model->index(R, 0).data(Qt::ToolTipRole).toString();
            Shown << Form.NavBar()->itemToolTip(G);
        }
        for (QToolButton* B : Form.findChildren<QToolButton*>())
            if (B->accessibleName().endsWith(QStringLiteral("Modules"))) Shown << B->toolTip();
        Shown << Form.MeasurementsLB()->toolTip();
        Shown.removeAll(QString());
        return Shown;
    };
    const QStringList On = Hints();
    for (const char* Hint : {"Click to choose: <b>Acceleration</b>", "Click to Choose Measurement",
                             "Info about Kalvinor Pro", "Collapse the navigation bar", "Modules",
                             "Extra Tools<br>ShortCut: [Alt-O]  ",
                             "Open the Help System at Units of Measurement.<br>ShortCut: [Alt-U]"})
        EXPECT_TRUE(On.contains(QString::fromLatin1(Hint))) << Hint;
    DM->Prefs().HintState = TZarnHintState::hsOff;
    Form.UpdatePreferences();
    EXPECT_EQ(Hints(), QStringList());
    // A new language refills the list; its entries stay silent.
    DM->Prefs().Language = TZarnLanguage::elEnglishUS;
    Form.UpdateLanguage();
    // Entries refilled by the language change stay without hints.
    EXPECT_EQ(Hints(), QStringList());
    DM->Prefs().HintState = TZarnHintState::hsOn;
    Form.UpdatePreferences();
    // Only the count is compared, since the texts are now in US English.
    EXPECT_EQ(Hints().size(), On.size());
}

TEST_F(MainFormTest, StoredFontIsKeptAndShownAsTheDesktopFontWhereTheMachineLacksIt) {
    // The test needs a machine that lacks the stored family, so it is skipped where "Segoe UI" is
    // installed.
    if (QFontDatabase::hasFamily(QStringLiteral("Segoe UI")))
        GTEST_SKIP() << "this machine has the stored family";
    TMainForm Form(*DM);
    Start(Form);
    const QString Desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(DM->Prefs().Font, "Segoe UI");
    // The preference keeps "Segoe UI", while the form and the conversions window show the
    // desktop's general font.
    EXPECT_EQ(Form.font().family(), Desktop);
    EXPECT_EQ(Form.Conversions()->font().family(), Desktop);
    // A family the machine has is shown as it is.
    const QString Installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(Installed.isEmpty());
    DM->Prefs().Font = StdStr(Installed);
    Form.UpdatePreferences();
    EXPECT_EQ(Form.font().family(), Installed);
    // Puts the stored family back before close, so the file must keep it unchanged.
    DM->Prefs().Font = "Segoe UI";
    Form.close();
    // The stored family goes back to the file unchanged.
    QFile File(DM->SettingsFile());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_TRUE(File.readAll().contains("\nFont = Segoe UI"));
}

TEST_F(MainFormTest, FromFieldUndoesByEscAndSelectsItsValueOnEnter) {
    TMainForm Form(*DM);
    Start(Form);
    QApplication::setActiveWindow(&Form);
    QLineEdit* From = Form.Conversions()->Ui.FromValue;
    From->setFocus();
    const QString Shown = From->text();
    From->selectAll();
    QTest::keyClicks(From, QStringLiteral("12"));
    QTest::keyClick(From, Qt::Key_Escape);
    // Esc brings back the text shown before typing began.
    EXPECT_EQ(From->text(), Shown);
    From->selectAll();
    QTest::keyClicks(From, QStringLiteral("2*3"));
    QTest::keyClick(From, Qt::Key_Return);
    EXPECT_TRUE(From->hasFocus());
    // The expression "2*3" is worked out on Return and shown as 6 with four decimals; the focus
    // stays in the field and the whole value is selected.
    EXPECT_EQ(From->text(), QStringLiteral("6.0000"));
    EXPECT_EQ(From->selectedText(), From->text());
}
