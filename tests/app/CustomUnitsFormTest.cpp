// The "Custom Units" window and the user's own units in the rest of the program: keyboard
// editing with a live preview, every refusal, a restart, import with clashes, deleting units
// the conversions window shows or hides, the grids, the help and the screenshots.
#include "preferences/CustomUnitsForm.h"
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"
#include "conversions/HiddenForm.h"
#include "conversions/LogPanel.h"
#include "help/HelpForm.h"
#include "main/MainForm.h"
#include "main/MessageDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>
#include <sstream>

using namespace zarn;

namespace {

// Indices of two volume units, since the grids and the converter name units by integer index.
constexpr int CubicMetres = static_cast<int>(TZarnVolume::evtCubicMetres);
constexpr int CubicFeet = static_cast<int>(TZarnVolume::evtCubicFeet);

// Reads a whole file as bytes for exact comparison. A file that cannot be opened yields an empty
// string.
std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Closes the next modal message with its first button (or its second), keeping its text. It
// waits for the message to show: some are shown only once the event loop runs.
struct TAnswer {
    // Body of the last message this object closed. Each handled message overwrites it.
    QString Text;
    // Each call handles one message. It polls every 10 ms, up to Tries more times (200 tries is
    // about 2 s), for an active modal TMsgForm, then records its text and accepts or rejects it.
    // The lambda keeps this pointer, so the TAnswer must live until the message closes.
    void Next(bool First = true, int Tries = 200) {
        QTimer::singleShot(10, [this, First, Tries] {
            auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
            if (!Msg) {
                if (Tries > 0) Next(First, Tries - 1);
                return;
            }
            Text = Msg->BodyLbl()->text();
            if (First)
                Msg->accept();
            else
                Msg->reject();
        });
    }
};

} // namespace

// Fixture running the whole main window. Custom units are edited in their module and checked in
// the conversions window.
class CustomUnitsFormTest : public MainWindowFixture {
protected:
    // Every test starts with the main window already running.
    void SetUp() override {
        AppFixture::SetUp();
        StartMain();
    }
    // The main window is destroyed before the rest of teardown, which saves as the restart test
    // relies on. The help's custom units are then set back to a default set.
    void TearDown() override {
        Main.reset();
        SetHelpCustomUnits(TZarnCustomUnits());
        MainWindowFixture::TearDown();
    }
    TConversionsForm& Conv() { return *Main->Conversions(); }
    // The conversions window on Volume, From Cubic Metres, To Cubic Feet.
    void ShowVolume() {
        Conv().LoadUnits(TZarnMeasurement::ectVolume);
        SelectUnit(Conv().From(), CubicMetres);
        SelectUnit(Conv().To(), CubicFeet);
    }
    // Selects each row whose unit index equals Unit. A unit that is not listed leaves the
    // selection as it was.
    static void SelectUnit(TUnitGrid& Grid, int Unit) {
        for (int R = 0; R < Grid.RowCount(); ++R)
            if (Grid.Model().UnitAt(R) == Unit) Grid.SelectRow(R);
    }
    // Shows the module on every call, so the form returned is the one on screen. It opens on the
    // conversions window's measurement.
    TCustomUnitsForm& Form() {
        Main->DisplayForm(TAppModule::modCustomUnits);
        auto* F = qobject_cast<TCustomUnitsForm*>(Main->ModuleForm(TAppModule::modCustomUnits));
        EXPECT_NE(F, nullptr);
        return *F;
    }
    // A key where the focus is; a modal message that was closed leaves no window active.
    void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        // After a message closes, no widget may have focus. Making the main window active gives
        // the key a target. The ASSERT ends only this helper.
        if (!QApplication::focusWidget()) QApplication::setActiveWindow(Main.get());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), K, M);
    }
    // Adds a unit through the editor with the keyboard.
    void AddByKeys(TCustomUnitsForm& F, const QString& Name, const QString& Abbrev,
                   const QString& Factor, const QString& On = {}) {
        // Alt+A opens the editor with the name field focused. The base unit is set only when On is
        // given; otherwise the combo keeps its default. Return in the factor field saves.
        Key(Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(F.Widgets().NameEdit, Name);
        QTest::keyClicks(F.Widgets().AbbrevEdit, Abbrev);
        if (!On.isEmpty()) F.Widgets().UnitCB->setCurrentIndex(F.Widgets().UnitCB->findText(On));
        QTest::keyClicks(F.Widgets().FactorEdit, Factor);
        QTest::keyClick(F.Widgets().FactorEdit, Qt::Key_Return);
    }
    std::string UnitsFile() const { return DM->CustomUnitsFile().FileName(); }
};

TEST_F(CustomUnitsFormTest, AUnitIsAddedByKeysAndThePreviewFollowsEveryKeystroke) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    EXPECT_EQ(F.Measurement(), TZarnMeasurement::ectVolume);
    F.Widgets().UnitsLV->setFocus();
    Key(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(F.Editing());
    EXPECT_TRUE(F.Widgets().NameEdit->hasFocus());
    EXPECT_EQ(F.Widgets().UnitCB->currentText(), QStringLiteral("Cubic Metres"));
    QTest::keyClicks(F.Widgets().NameEdit, QStringLiteral("Pallet"));
    // While the factor is empty, the problem label names the missing factor.
    EXPECT_EQ(F.Widgets().ProblemLbl->text(), QStringLiteral("Pallet has no factor."));
    QTest::keyClick(F.Widgets().NameEdit, Qt::Key_Tab); // on to US Name, then Abbreviation
    QTest::keyClicks(F.Widgets().AbbrevEdit, QStringLiteral("plt"));
    QTest::keyClicks(F.Widgets().FactorEdit, QStringLiteral("1"));
    // 1 m³ is 35.314667 ft³. At factor 1.2, 1.2 × 35.314667 ≈ 42.3776, shown below.
    EXPECT_EQ(F.Widgets().PreviewLbl->text(),
              QStringLiteral("1 Pallet = 1 Cubic Metres = 35.314667 Cubic Feet"));
    QTest::keyClicks(F.Widgets().FactorEdit, QStringLiteral(".2"));
    EXPECT_EQ(F.Widgets().PreviewLbl->text(),
              QStringLiteral("1 Pallet = 1.2 Cubic Metres = 42.377600 Cubic Feet"));
    EXPECT_EQ(F.Widgets().ProblemLbl->text(), QString());
    QTest::keyClick(F.Widgets().FactorEdit, Qt::Key_Return);

    EXPECT_FALSE(F.Editing());
    ASSERT_EQ(F.Widgets().UnitsLV->topLevelItemCount(), 1);
    EXPECT_EQ(F.Widgets().UnitsLV->topLevelItem(0)->text(2),
              QStringLiteral("1 Pallet = 1.2 Cubic Metres"));
    // A saved unit is a section named by measurement and unit, with abbreviation, factor and base
    // unit as keys.
    EXPECT_NE(ReadFile(UnitsFile())
                  .find("[Volume: Pallet]\nAbbreviation = plt\nFactor = 1.2\n"
                        "Unit = Cubic Metres\n"),
              std::string::npos);

    // The conversions window lists it after reloading, in italics, and converts with it.
    Main->DisplayForm(TAppModule::modConversions);
    // The first custom unit's index is NoBuiltInUnits, after the built-in indices, so it is listed
    // last.
    const int Pallet = DM->Converter.ConversionClass(TZarnMeasurement::ectVolume).NoBuiltInUnits();
    SelectUnit(Conv().From(), Pallet);
    ASSERT_EQ(Conv().From().SelectedUnit(), Pallet);
    const int Row = Conv().From().SelectedRow();
    EXPECT_EQ(Row, Conv().RowCount() - 1) << "after the built-in units";
    EXPECT_TRUE(Conv().From().Model().index(Row, 0).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(Conv().From().Model().index(Row, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Custom unit"));
    // setText converts without leaving the field, so the text stays "3". 3 × 1.2 gives 3.6 m³, and
    // the log line begins with "3".
    Conv().Ui.FromValue->setText(QStringLiteral("3"));
    SelectUnit(Conv().To(), CubicMetres);
    EXPECT_EQ(Conv().ToValue(), 3.6);
    Conv().Ui.LogPanel->LogConversion(false);
    EXPECT_EQ(Conv().Ui.LogPanel->LogLB->item(0)->text(),
              QStringLiteral("3 Pallet = 3.6000 Cubic Metres"));
    // The grid search finds it, and so does the units reference of the help.
    SelectUnit(Conv().To(), CubicFeet);
    Conv().To().Search->setText(QStringLiteral("pall"));
    Conv().To().FindNext();
    EXPECT_EQ(Conv().To().SelectedUnit(), Pallet);
    EXPECT_TRUE(UnitsReferenceDocument().contains(QStringLiteral("<i>Pallet</i> (custom)")));
}

// One refused entry: the typed name, abbreviation and factor, the expected problem text, and the
// object name of the field that must hold the focus.
struct TBadInput {
    const char* Name;
    const char* Abbrev;
    const char* Factor;
    const char* Problem;
    const char* Field; // the field that has the focus afterwards
};

TEST_F(CustomUnitsFormTest, EveryKindOfBadEntryIsRefusedWithAMessageNamingIt) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    // Pallet is saved first, so clashes with a custom unit can be tried, and the file is kept for
    // comparison at the end.
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1.2"));
    const std::string Saved = ReadFile(UnitsFile());
    const TBadInput Cases[] = {
        {"", "", "1", "A unit needs a name.", "NameEdit"},
        {"Litres", "", "1", "The name \"Litres\" is taken in Volume.", "NameEdit"},
        {"pallet", "", "1", "The name \"pallet\" is taken in Volume by Pallet.", "NameEdit"},
        {"Crate", "l", "1", "The abbreviation \"l\" of Crate is taken in Volume by Litres.",
         "AbbreviationEdit"},
        {"Crate [big]", "", "1", "The name \"Crate [big]\" holds \"[\", which it cannot hold.",
         "NameEdit"},
        {"Crate", "", "0", "The factor of Crate is zero.", "FactorEdit"},
        {"Crate", "", "-2", "The factor \"-2\" of Crate is negative.", "FactorEdit"},
        {"Crate", "", "1,5", "The factor \"1,5\" of Crate cannot be read: Unknown Function - ,.",
         "FactorEdit"},
        {"Crate", "", "1e999", "The factor \"1e999\" of Crate is not a finite number.",
         "FactorEdit"},
        {"Crate", "", "", "Crate has no factor.", "FactorEdit"},
    };
    // Each entry is tried with SaveUnit, must leave the editor open with its problem shown, and is
    // then cancelled with Escape. "pallet" clashes with Pallet despite the case.
    for (const TBadInput& C : Cases) {
        Key(Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(F.Widgets().NameEdit, QString::fromUtf8(C.Name));
        QTest::keyClicks(F.Widgets().AbbrevEdit, QString::fromUtf8(C.Abbrev));
        QTest::keyClicks(F.Widgets().FactorEdit, QString::fromUtf8(C.Factor));
        EXPECT_FALSE(F.SaveUnit()) << C.Problem;
        EXPECT_TRUE(F.Editing());
        EXPECT_EQ(F.Widgets().ProblemLbl->text(), QString::fromUtf8(C.Problem));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(C.Field))
            << C.Problem;
        Key(Qt::Key_Escape);
        EXPECT_FALSE(F.Editing());
    }
    // A US name at fault, taken or badly formed, takes the cursor to its own field.
    for (const char* USName : {"Litres", "#Crates"}) {
        Key(Qt::Key_A, Qt::AltModifier);
        QTest::keyClicks(F.Widgets().NameEdit, QStringLiteral("Crate"));
        QTest::keyClicks(F.Widgets().USNameEdit, QString::fromUtf8(USName));
        QTest::keyClicks(F.Widgets().FactorEdit, QStringLiteral("1"));
        EXPECT_FALSE(F.SaveUnit()) << USName;
        EXPECT_EQ(QApplication::focusWidget(), F.Widgets().USNameEdit)
            << F.Widgets().ProblemLbl->text().toStdString();
        Key(Qt::Key_Escape);
    }
    // One unit and a byte-identical file: no refused entry was saved.
    EXPECT_EQ(DM->Converter.GetCustomUnits().Count(), 1u);
    EXPECT_EQ(ReadFile(UnitsFile()), Saved) << "the file is not touched";
}

TEST_F(CustomUnitsFormTest, AUnitOnAnotherFollowsItsEditAndACircleIsRefused) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1.2"));
    // Truckload is defined as 26 Pallet.
    AddByKeys(F, QStringLiteral("Truckload"), {}, QStringLiteral("26"), QStringLiteral("Pallet"));
    ASSERT_EQ(DM->Converter.GetCustomUnits().Count(), 2u);
    QTreeWidget* List = F.Widgets().UnitsLV;
    // F2 edits the current item, Pallet, the first in the list.
    List->setCurrentItem(List->topLevelItem(0));
    List->setFocus();
    Key(Qt::Key_F2);
    ASSERT_TRUE(F.Editing());
    F.Widgets().FactorEdit->selectAll();
    QTest::keyClicks(F.Widgets().FactorEdit, QStringLiteral("1.5"));
    // Defined on Truckload, which is defined on Pallet: a circle.
    F.Widgets().UnitCB->setCurrentIndex(F.Widgets().UnitCB->findText(QStringLiteral("Truckload")));
    // The circle is reported as soon as the base unit is chosen, before any save.
    EXPECT_EQ(
        F.Widgets().ProblemLbl->text(),
        QStringLiteral("Pallet is defined in a circle: Pallet \u2192 Truckload \u2192 Pallet."));
    EXPECT_FALSE(F.SaveUnit());
    F.Widgets().UnitCB->setCurrentIndex(
        F.Widgets().UnitCB->findText(QStringLiteral("Cubic Metres")));
    EXPECT_TRUE(F.SaveUnit());
    // Truckload is the second custom unit, at NoBuiltInUnits + 1. Pallet's new factor reaches it
    // through its definition: 26 × 1.5 = 39 m³. The list text still reads "26 Pallet".
    const int Truckload =
        DM->Converter.ConversionClass(TZarnMeasurement::ectVolume).NoBuiltInUnits() + 1;
    EXPECT_DOUBLE_EQ(
        DM->Converter.DoConversion(TZarnMeasurement::ectVolume, Truckload, CubicMetres, 1), 39);
    EXPECT_EQ(List->topLevelItem(1)->text(2), QStringLiteral("1 Truckload = 26 Pallet"));
}

TEST_F(CustomUnitsFormTest, UnitsAndTheirHiddenMarksAreThereAfterARestart) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1.2"));
    AddByKeys(F, QStringLiteral("Crate"), {}, QStringLiteral("0.5"));
    Main->DisplayForm(TAppModule::modConversions);
    TZarnTableConversion& Volume = DM->Converter.ConversionClass(TZarnMeasurement::ectVolume);
    // Crate is the second custom unit. Hiding it marks it in the converter.
    const int Crate = Volume.NoBuiltInUnits() + 1;
    SelectUnit(Conv().From(), Crate);
    Conv().HideSelectedUnit(Conv().From());
    EXPECT_TRUE(Volume.GetHidden(Crate));
    {
        // The hidden-units dialog lists it with its mark, in italics like the grids.
        THiddenForm Hidden(*DM, TZarnMeasurement::ectVolume);
        // The hidden-units dialog reports the mark in column 1.
        ASSERT_NE(Hidden.ItemOfUnit(Crate), nullptr);
        EXPECT_EQ(Hidden.ItemOfUnit(Crate)->checkState(1), Qt::Checked);
        EXPECT_TRUE(Hidden.ItemOfUnit(Crate)->font(0).italic());
    }
    Main.reset(); // saves
    // A new data module reads the files again, and StartMain builds a new main window on it.
    DM = std::make_unique<TGeneralDM>();
    StartMain();
    TZarnTableConversion& Again = DM->Converter.ConversionClass(TZarnMeasurement::ectVolume);
    // Both units return at the same indices, and only Crate keeps its hidden mark.
    ASSERT_EQ(Again.NoCustomUnits(), 2);
    EXPECT_EQ(Again.GetUnit(Crate), "Crate");
    EXPECT_TRUE(Again.GetHidden(Crate));
    EXPECT_FALSE(Again.GetHidden(Crate - 1));
}

TEST_F(CustomUnitsFormTest, DeletingTheSelectedOrHiddenUnitLeavesTheConverterSane) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1.2"));
    AddByKeys(F, QStringLiteral("Crate"), {}, QStringLiteral("0.5"));
    AddByKeys(F, QStringLiteral("Drum"), {}, QStringLiteral("0.2"));
    Main->DisplayForm(TAppModule::modConversions);
    TZarnTableConversion& Volume = DM->Converter.ConversionClass(TZarnMeasurement::ectVolume);
    // The three units sit at N, N + 1 and N + 2, with N = NoBuiltInUnits.
    const int Pallet = Volume.NoBuiltInUnits();
    SelectUnit(Conv().From(), Pallet + 1); // Crate, which moves up when Pallet goes
    SelectUnit(Conv().To(), Pallet);
    Volume.SetHidden(Pallet + 2, true); // Drum
    // Favourites and recent conversions name units by index: they follow the units.
    TZarnPreferences& Prefs = DM->Preferences;
    const auto V = TZarnMeasurement::ectVolume;
    Prefs.Favourites.SetFavourite(V, Pallet, true);
    Prefs.Favourites.SetFavourite(V, Pallet + 1, true);
    // Recent entries list the measurement, then the from and to units.
    Prefs.Recent.Add({V, Pallet + 1, 0});
    Prefs.Recent.Add({V, Pallet, Pallet + 1});
    // The label refresh counts the hidden Drum as "(1)".
    Conv().UpdateUnitCount();
    EXPECT_TRUE(Conv().Ui.NoUnitsLbl->text().contains(QStringLiteral("(1)")));

    TCustomUnitsForm& G = Form();
    QTreeWidget* List = G.Widgets().UnitsLV;
    TAnswer Answer;
    for (int Item : {0, 1}) { // Pallet, then Drum (second once Pallet is gone)
        List->setCurrentItem(List->topLevelItem(Item));
        // The delete confirmation is modal and keyClick returns only once it closes, so each
        // answer is queued before its key press.
        Answer.Next();
        QTest::keyClick(List, Qt::Key_Delete);
    }
    // The text is from the second confirmation, Drum's.
    EXPECT_TRUE(Answer.Text.contains(QStringLiteral("Drum")));
    ASSERT_EQ(Volume.NoCustomUnits(), 1);
    // With Pallet gone, Crate moves down from N + 1 to N.
    EXPECT_EQ(Volume.GetUnit(Pallet), "Crate");
    EXPECT_EQ(Conv().From().SelectedUnit(), Pallet) << "Crate stays selected";
    // The To side showed Pallet, now deleted, so it falls back to the storage unit.
    EXPECT_EQ(Conv().To().SelectedUnit(), Volume.StorageUnit()) << "Pallet is gone";
    // Drum's hidden mark leaves with Drum, and the label loses its count.
    EXPECT_EQ(DM->Converter.GetNoHiddenUnits(), 0);
    EXPECT_FALSE(Conv().Ui.NoUnitsLbl->text().contains(QStringLiteral("(")));
    Conv().Ui.FromValue->setText(QStringLiteral("2"));
    // 2 × 0.5 gives 1 m³.
    EXPECT_EQ(Conv().ToValue(), 1) << "2 Crate in Cubic Metres";
    // Pallet's favourite is dropped and Crate's is renumbered to N. The recent entry from Crate
    // becomes {V, N, 0}, and the entry from Pallet is dropped.
    EXPECT_EQ(Prefs.Favourites.Of(V), std::vector<int>{Pallet}) << "Crate alone";
    const std::vector<TZarnRecentConversion> Recent{{V, Pallet, 0}}; // Crate to unit 0
    EXPECT_EQ(Prefs.Recent.Entries(), Recent);
}

TEST_F(CustomUnitsFormTest, DeletingAUnitAnotherIsDefinedOnIsRefused) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1.2"));
    AddByKeys(F, QStringLiteral("Truckload"), {}, QStringLiteral("26"), QStringLiteral("Pallet"));
    F.Widgets().UnitsLV->setCurrentItem(F.Widgets().UnitsLV->topLevelItem(0));
    // Two messages follow each other: Confirm answers the delete question, and Refusal starts
    // waiting 30 ms later for the refusal that follows it.
    TAnswer Confirm, Refusal;
    Confirm.Next();
    QTimer::singleShot(30, [&Refusal] { Refusal.Next(); });
    F.DeleteUnit();
    EXPECT_TRUE(Refusal.Text.contains(
        QStringLiteral("Pallet cannot be deleted: Truckload is defined on it.")))
        << Refusal.Text.toStdString();
    EXPECT_EQ(DM->Converter.GetCustomUnits().Count(), 2u);
}

TEST_F(CustomUnitsFormTest, ImportAsksAboutClashesAndRenamesOrSkips) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1"));
    const QString Shared = ConfigDir.filePath(QStringLiteral("shared.ini"));
    // The file holds a Pallet that clashes with the existing one, a Truckload on Pallet and a
    // Broken with a zero factor.
    std::ofstream(Shared.toStdString())
        << "[Volume: Pallet]\nAbbreviation = plt\nFactor = 1.2\nUnit = Cubic Metres\n\n"
           "[Volume: Truckload]\nFactor = 26\nUnit = Pallet\n\n"
           "[Volume: Broken]\nFactor = 0\nUnit = Litres\n";
    // Open dialogs get the shared file; save dialogs get no file.
    F.ChooseFileHook = [&Shared](QWidget*, bool Save) { return Save ? QString() : Shared; };
    TAnswer Question, Report;
    // The second button skips the clash. The report is awaited 50 ms later.
    Question.Next(false); // skip
    QTimer::singleShot(50, [&Report] { Report.Next(); });
    F.ImportUnits();
    EXPECT_TRUE(Question.Text.contains(QStringLiteral("Pallet (Volume)")))
        << Question.Text.toStdString();
    // Only Truckload comes in. Pallet is skipped, and Broken is refused with its reason in the
    // report.
    EXPECT_TRUE(Report.Text.contains(QStringLiteral("1 custom units imported")))
        << Report.Text.toStdString();
    EXPECT_TRUE(Report.Text.contains(QStringLiteral("The factor of Broken is zero.")));
    const TZarnCustomUnits& Units = DM->Converter.GetCustomUnits();
    ASSERT_EQ(Units.Count(), 2u);
    // The imported Truckload rests on the Pallet that was already there.
    EXPECT_EQ(Units.Definitions()[1].Unit, "Pallet") << "on the Pallet that was there";

    // The first button renames. Truckload is renamed with Pallet and follows it onto Pallet 2, and
    // Broken is refused again, giving four units.
    Question.Next(true); // rename
    QTimer::singleShot(50, [&Report] { Report.Next(); });
    F.ImportUnits();
    // Truckload is the set's own word for word, but on the file's Pallet: it comes in too.
    ASSERT_EQ(DM->Converter.GetCustomUnits().Count(), 4u);
    EXPECT_EQ(DM->Converter.GetCustomUnits().Definitions()[2].Name, "Pallet 2");
    EXPECT_EQ(DM->Converter.GetCustomUnits().Definitions()[3].Name, "Truckload 2");
    EXPECT_EQ(DM->Converter.GetCustomUnits().Definitions()[3].Unit, "Pallet 2");
    EXPECT_TRUE(Report.Text.contains(QStringLiteral("Pallet (Volume) as Pallet 2")));

    const QString Out = ConfigDir.filePath(QStringLiteral("out"));
    F.ChooseFileHook = [&Out](QWidget*, bool) { return Out; };
    // Answers the export's message. Ctrl+E exports; the chosen name gets ".ini" added, and the
    // result matches the units file byte for byte.
    Report.Next();
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(Out.toStdString() + ".ini"), ReadFile(UnitsFile()));
}

TEST_F(CustomUnitsFormTest, ABadEntryInAHandEditedFileIsWarnedOfOnceAtStart) {
    // The main window is closed first, so its save comes before the hand-written file.
    Main.reset();
    // Nowhere rests on a unit that does not exist. Its header is the fifth line of the file.
    std::ofstream(UnitsFile()) << "[Volume: Pallet]\nFactor = 1.2\nUnit = Cubic Metres\n\n"
                                  "[Volume: Nowhere]\nFactor = 2\nUnit = Cubic Meterz\n\n"
                                  "[Mass: Sack]\nFactor = 50\nUnit = kg\n";
    DM = std::make_unique<TGeneralDM>();
    TAnswer Warning;
    // The warning appears only once the event loop runs, so the answer is queued before the start
    // and awaited for up to 200 × 10 ms.
    Warning.Next();
    StartMain();
    for (int I = 0; I < 200 && Warning.Text.isEmpty(); ++I)
        QTest::qWait(10);
    // The label's text escapes quotes as &quot;.
    EXPECT_TRUE(Warning.Text.contains(QStringLiteral(
        "line 5: [Volume: Nowhere] is left out: Nowhere is defined on &quot;Cubic Meterz&quot;")))
        << Warning.Text.toStdString();
    // Pallet and Sack load, and Nowhere is left out.
    EXPECT_EQ(DM->Converter.GetCustomUnits().Count(), 2u);
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Crate"), {}, QStringLiteral("0.5"));
    // The first save keeps the file as it was read in a ".bak" copy, which still holds Nowhere.
    EXPECT_NE(ReadFile(UnitsFile() + ".bak").find("Nowhere"), std::string::npos);
}

TEST_F(CustomUnitsFormTest, HelpKeyAndTopicAndTheTemperatureOffset) {
    Conv().LoadUnits(TZarnMeasurement::ectTemperature);
    TCustomUnitsForm& F = Form();
    EXPECT_EQ(F.Measurement(), TZarnMeasurement::ectTemperature);
    F.Widgets().UnitsLV->setFocus();
    // F1 on the list asks for topic 30150, whose help URL ends in the fragment "custom".
    Key(Qt::Key_F1);
    EXPECT_EQ(HelpTopics, std::vector<int>{30150});
    EXPECT_EQ(HelpTopicUrl(30150).fragment(), QStringLiteral("custom"));
    // Insert also opens the editor. For Temperature, it shows an offset field.
    Key(Qt::Key_Insert);
    EXPECT_TRUE(F.Widgets().OffsetEdit->isVisible());
    QTest::keyClicks(F.Widgets().NameEdit, QStringLiteral("Gas Mark"));
    F.Widgets().UnitCB->setCurrentIndex(F.Widgets().UnitCB->findText(QStringLiteral("Celsius")));
    QTest::keyClicks(F.Widgets().FactorEdit, QStringLiteral("14"));
    QTest::keyClicks(F.Widgets().OffsetEdit, QStringLiteral("121"));
    F.Widgets().CompareCB->setCurrentIndex(
        F.Widgets().CompareCB->findText(QStringLiteral("Kelvin")));
    // 1 × 14 + 121 gives 135 °C, and 135 + 273.15 gives 408.15 K. Ctrl+Return then saves.
    EXPECT_EQ(F.Widgets().PreviewLbl->text(),
              QStringLiteral("1 Gas Mark = 135 Celsius = 408.150000 Kelvin"));
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(DM->Converter.GetCustomUnits().Count(), 1u);
}

TEST_F(CustomUnitsFormTest, TheEditorFitsTheSmallestWindow) {
    ShowVolume();
    TCustomUnitsForm& F = Form();
    AddByKeys(F, QStringLiteral("Pallet"), QStringLiteral("plt"), QStringLiteral("1.2"));
    // Two units and an editor showing a problem (a negative factor) fill the editor as much as it
    // gets.
    AddByKeys(F, QStringLiteral("Truckload"), {}, QStringLiteral("26"), QStringLiteral("Pallet"));
    Key(Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(F.Widgets().NameEdit, QStringLiteral("Crate"));
    QTest::keyClicks(F.Widgets().AbbrevEdit, QStringLiteral("cr"));
    // A message below the preview takes its room too.
    F.Widgets().UnitCB->setCurrentIndex(F.Widgets().UnitCB->findText(QStringLiteral("Truckload")));
    QTest::keyClicks(F.Widgets().FactorEdit, QStringLiteral("-0.5"));
    EXPECT_FALSE(F.Widgets().ProblemLbl->text().isEmpty());
    // At both the current and the minimum size, each control's rectangle, mapped into the form,
    // must lie inside it, and the list keeps at least 60 px. Screenshots are written only when the
    // environment variable names a folder.
    for (const QSize Size : {Main->size(), Main->minimumSize()}) {
        Main->resize(Size);
        QApplication::processEvents();
        // Every control of the editor lies whole inside the window.
        const QRect Inside = F.rect();
        for (QWidget* W : std::initializer_list<QWidget*>{
                 F.Widgets().SaveUnitBtn, F.Widgets().CancelBtn, F.Widgets().CompareCB,
                 F.Widgets().PreviewLbl, F.Widgets().UnitCB, F.Widgets().HelpBtn})
            EXPECT_TRUE(Inside.contains(QRect(W->mapTo(&F, QPoint(0, 0)), W->size())))
                << W->objectName().toStdString() << " at " << Size.width();
        EXPECT_GE(F.Widgets().UnitsLV->height(), 60);
        if (const char* Dir = std::getenv("KALVINOR_SCREENSHOTS"))
            Main->grab().save(QDir(QString::fromLocal8Bit(Dir))
                                  .filePath(QStringLiteral("custom-units-%1x%2.png")
                                                .arg(Size.width())
                                                .arg(Size.height())));
    }
    // Leaving the edit gives the list and the toolbar back.
    Key(Qt::Key_Escape);
    // Escape ends the edit: the list is usable again and the save button is off.
    EXPECT_TRUE(F.Widgets().UnitsLV->isEnabled());
    EXPECT_FALSE(F.Widgets().SaveUnitBtn->isEnabled());
    if (const char* Dir = std::getenv("KALVINOR_SCREENSHOTS"))
        Main->grab().save(
            QDir(QString::fromLocal8Bit(Dir)).filePath(QStringLiteral("custom-units-view.png")));
}
