// The key tables: how a key is found and named, and, over every window, that each key of a
// table reaches its command and that the hint of its control names that key.
#include "main/KeyTable.h"
#include "AppTestHelper.h"
#include "calculator/CalculatorForm.h"
#include "conversions/CommentForm.h"
#include "conversions/ConversionsForm.h"
#include "conversions/HiddenForm.h"
#include "conversions/LogPanel.h"
#include "main/Hints.h"
#include "main/MainForm.h"
#include "preferences/PrefBaseForm.h"
#include "tools/FigureCalcForm.h"
#include "tools/ToolGridForm.h"

#include <QAbstractButton>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolBox>

#include <string>
#include <vector>

namespace {

struct TNamedTable {
    std::string Window;
    const TKeyTable* Keys;
};

bool SameKey(const TKeyStroke& A, const TKeyStroke& B) {
    return A.Key == B.Key && A.Char == B.Char && A.Modifiers == B.Modifiers &&
           A.Keypad == B.Keypad && A.AnyModifiers == B.AnyModifiers;
}

} // namespace

TEST(KeyTableTest, KeysAreNamedAsTheHintsWriteThem) {
    struct Case {
        TKeyStroke Stroke;
        const char* Text;
    };
    const Case Cases[] = {
        {KeyStroke(Qt::Key_F5, Qt::ControlModifier), "Ctrl-F5"},
        {KeyStroke(Qt::Key_F10, Qt::ControlModifier), "Ctrl-F10"},
        {KeyStroke(Qt::Key_Insert, Qt::ShiftModifier), "Shift-Ins"},
        {KeyStroke(Qt::Key_F3, Qt::AltModifier), "Alt-F3"},
        {KeyStroke(Qt::Key_2, Qt::AltModifier), "Alt-2"},
        {KeyStroke(Qt::Key_L, Qt::AltModifier), "Alt-L"},
        {KeyStroke(Qt::Key_Return), "Enter"},
        {KeyStroke(Qt::Key_Escape), "Esc"},
        {KeyStroke(Qt::Key_Backspace), "Backspace"},
        {KeyStroke(Qt::Key_Delete), "Delete"},
        {KeyStroke(Qt::Key_F1), "F1"},
        {TypedKey(QLatin1Char('x')), "X"},
        {TypedKey(QLatin1Char('@')), "@"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(C.Stroke.Text(), QString::fromLatin1(C.Text));
}

TEST(KeyTableTest, FindsKeysByModifiersKeypadAndTypedCharacter) {
    TestApp();
    QPushButton Button;
    int Clicks = 0;
    QObject::connect(&Button, &QPushButton::clicked, [&Clicks] { ++Clicks; });
    TKeyTable Keys;
    TKeyStroke KeypadPoint = KeyStroke(Qt::Key_Period);
    KeypadPoint.Keypad = true;
    TKeyStroke AnyReturn = KeyStroke(Qt::Key_Return);
    AnyReturn.AnyModifiers = true;
    Keys.Add(KeyStroke(Qt::Key_C, Qt::ControlModifier), &Button);
    Keys.Add(KeypadPoint, &Button);
    Keys.Add(AnyReturn, &Button);
    Keys.Add(TypedKey(QLatin1Char('x')), &Button);
    const auto& Rows = Keys.Commands();

    EXPECT_EQ(Keys.Find(Qt::Key_C, Qt::ControlModifier), &Rows[0]);
    EXPECT_EQ(Keys.Find(Qt::Key_C, Qt::ControlModifier | Qt::KeypadModifier), &Rows[0]);
    EXPECT_EQ(Keys.Find(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier), nullptr);
    EXPECT_EQ(Keys.Find(Qt::Key_C, Qt::NoModifier), nullptr);
    EXPECT_EQ(Keys.Find(Qt::Key_Period, Qt::NoModifier), nullptr);
    EXPECT_EQ(Keys.Find(Qt::Key_Period, Qt::KeypadModifier), &Rows[1]);
    EXPECT_EQ(Keys.Find(Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier), &Rows[2]);
    EXPECT_EQ(Keys.Find(Qt::Key_X, Qt::NoModifier), nullptr); // a typed row is no key row
    EXPECT_EQ(Keys.FindTyped(QLatin1Char('x')), &Rows[3]);
    EXPECT_EQ(Keys.FindTyped(QLatin1Char('X')), &Rows[3]);
    EXPECT_EQ(Keys.FindTyped(QLatin1Char('c')), nullptr);
    // A row without a command clicks its button.
    EXPECT_TRUE(Keys.Handle(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(Clicks, 1);
    // Meta tells keys apart only where a window counts it.
    EXPECT_EQ(Keys.Find(Qt::Key_C, Qt::ControlModifier | Qt::MetaModifier), &Rows[0]);
    TKeyTable Strict(TKeyFocus::kfNone,
                     Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    Strict.Add(KeyStroke(Qt::Key_C, Qt::ControlModifier), &Button);
    EXPECT_EQ(Strict.Find(Qt::Key_C, Qt::ControlModifier | Qt::MetaModifier), nullptr);
}

TEST(KeyTableTest, AControlsHintJoinsThePartsOfItsKeysInOrder) {
    TestApp();
    QWidget Window; // made first, so that it outlives its child buttons
    QPushButton Copy(&Window), Plain(&Window);
    TKeyTable Keys;
    Keys.Add(
        KeyStroke(Qt::Key_C, Qt::ControlModifier), &Copy, [] {},
        QStringLiteral("Copies<br>ShortCut: [{key}]"));
    Keys.Add(KeyStroke(Qt::Key_F1), &Plain, [] {}); // a key the hints do not name
    Keys.Add(
        KeyStroke(Qt::Key_C, Qt::AltModifier), &Copy, [] {},
        QStringLiteral("<br>Shortcut: [{key}] shows the menu."));
    Keys.Add(
        TypedKey(QLatin1Char('@')), &Copy, [] {}, QStringLiteral("Other [{key}]"), 1);
    SetHint(&Plain, QStringLiteral("Open <b>Help.</b>"));
    Keys.SetHints();
    EXPECT_EQ(HintOf(&Copy),
              QStringLiteral("Copies<br>ShortCut: [Ctrl-C]<br>Shortcut: [Alt-C] shows the menu."));
    EXPECT_EQ(Keys.HintOf(&Copy, 1), QStringLiteral("Other [@]"));
    EXPECT_EQ(HintOf(&Plain), QStringLiteral("Open <b>Help.</b>")); // left as it was
    // The hints show as tool tips while hints are on.
    ShowHints(Window, true);
    EXPECT_EQ(Copy.toolTip(), HintOf(&Copy));
    ShowHints(Window, false);
    EXPECT_TRUE(Copy.toolTip().isEmpty());
}

// Every window's keys: none is hidden behind another key of the same route, each does
// something, and the hint that the user sees names the key.
using KeyTables = AppFixture;

TEST_F(KeyTables, EveryKeyOfEveryWindowIsReachableAndNamedByItsHint) {
    DM->Prefs().HintState = zarn::TZarnHintState::hsOn;
    TMainForm Main(*DM);
    Main.show();
    Main.Startup();
    for (int M = 1; M < AppModuleCount; ++M)
        Main.DisplayForm(static_cast<TAppModule>(M));
    TConversionsForm& Conv = *Main.Conversions();
    TPaperComments Comments;
    TCommentForm Comment(*DM, Comments);
    THiddenForm Hidden(*DM, zarn::TZarnMeasurement::ectDistance);
    TCalculatorForm Calc(DM->ZarnCalculator, DM->DefFormatter, nullptr, TCalculatorLook{});

    // The main window sees every key first, then the shown module window (the conversions
    // window asks its log second).
    std::vector<TNamedTable> Modules = {{"Conversions", &Conv.Keys()},
                                        {"Log", &Conv.Ui.LogPanel->Keys()}};
    for (int M = 1; M < AppModuleCount; ++M) {
        QWidget* Form = Main.ModuleForm(static_cast<TAppModule>(M));
        const std::string Name = "Module " + std::to_string(M);
        if (auto* Pref = qobject_cast<TPrefBaseForm*>(Form))
            Modules.push_back({Name, &Pref->Keys()});
        else if (auto* Tool = qobject_cast<TToolGridForm*>(Form))
            Modules.push_back({Name, &Tool->Keys()});
        else if (auto* Figure = qobject_cast<TFigureCalcForm*>(Form))
            Modules.push_back({Name, &Figure->Keys()});
    }
    ASSERT_EQ(Modules.size(), 11u); // conversions, log, 3 preference and 6 tool windows
    std::vector<TNamedTable> All = Modules;
    All.push_back({"Main", &Main.Keys()});
    All.push_back({"Comment", &Comment.Keys()});
    All.push_back({"Hidden", &Hidden.Keys()});
    All.push_back({"Calculator", &Calc.Keys()});

    auto Clash = [](const TKeyTable& A, const TKeyTable& B) {
        for (const TKeyCommand& X : A.Commands())
            for (const TKeyCommand& Y : B.Commands())
                if (&X != &Y && SameKey(X.Stroke, Y.Stroke)) return X.Stroke.Text().toStdString();
        return std::string();
    };
    for (const TNamedTable& T : All) {
        SCOPED_TRACE(T.Window);
        EXPECT_EQ(Clash(*T.Keys, *T.Keys), ""); // a second row would never run
        for (const TKeyCommand& C : T.Keys->Commands()) {
            SCOPED_TRACE(C.Stroke.Text().toStdString());
            EXPECT_TRUE(C.Run || qobject_cast<QAbstractButton*>(C.Target));
            if (C.Hint.isEmpty()) continue;
            EXPECT_EQ(C.Hint.count(QLatin1StringView(KeyMark)), 1);
            EXPECT_TRUE(T.Keys->HintOf(C.Target, C.Part).contains(C.Stroke.Text()));
            // What the user sees is the table's hint (the main window's go to its lists'
            // entries and groups, checked below).
            if (T.Keys != &Main.Keys() && C.Part == 0) {
                EXPECT_EQ(C.Target->toolTip(), T.Keys->HintOf(C.Target));
            }
        }
    }
    EXPECT_EQ(Clash(Conv.Keys(), Conv.Ui.LogPanel->Keys()), "");
    for (const TNamedTable& T : Modules) {
        SCOPED_TRACE(T.Window);
        EXPECT_EQ(Clash(Main.Keys(), *T.Keys), "");
    }

    // The main window's hints: the groups' and the entries' tool tips.
    for (int G = 0; G < 4; ++G) {
        QListView* List = Main.GroupList(static_cast<TNavGroup>(G));
        EXPECT_EQ(Main.NavBar()->itemToolTip(G), Main.Keys().HintOf(List));
        EXPECT_FALSE(Main.NavBar()->itemToolTip(G).isEmpty());
    }
    auto* Info = qobject_cast<QStandardItemModel*>(Main.GroupList(TNavGroup::ngInfo)->model());
    QStringList EntryHints;
    for (int R = 0; R < Info->rowCount(); ++R)
        EntryHints << Info->item(R)->toolTip();
    for (const TKeyCommand& C : Main.Keys().Commands()) {
        if (C.Part > 0 && !C.Hint.isEmpty()) {
            EXPECT_TRUE(EntryHints.contains(Main.Keys().HintOf(C.Target, C.Part)))
                << C.Stroke.Text().toStdString();
        }
    }
}
