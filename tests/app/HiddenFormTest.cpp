/*
 * Tests the dialog that marks units of one measurement as hidden: its sorted list, ticks that
 * write straight into the converter's hidden flags, the refusal to hide the unit tagged 0, the
 * Select All key and Clear All button reached through the conversions window, and the hint and
 * font preferences. Each test builds its own form on the fixture's data module. Modal windows are
 * answered from a zero-delay timer that fires inside their event loop, so the timer is always set
 * before the call that blocks. HiddenMarks reads the flags back for comparison.
 */
#include "conversions/HiddenForm.h"
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"
#include "main/MessageDialog.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

using namespace zarn;

namespace {

using HiddenFormTest = AppFixture;

std::vector<bool> HiddenMarks(TGeneralDM& DM, TZarnMeasurement M) {
    std::vector<bool> Marks;
    const auto Count = DM.Converter.GetUnitList(M, true).size();
    for (std::size_t I = 0; I < Count; ++I)
        Marks.push_back(DM.Converter.ConversionClass(M).GetHidden(static_cast<int>(I)));
    return Marks;
}

} // namespace

TEST_F(HiddenFormTest, ListsEveryUnitSortedWithTheSIUnitBold) {
    const TZarnMeasurement M = TZarnMeasurement::ectDistance;
    // Unit 3 is hidden before the form is built, so the form must read existing flags: only that
    // row is expected ticked in column 1.
    DM->Converter.ConversionClass(M).SetHidden(3, true);
    THiddenForm Form(*DM, M);
    EXPECT_EQ(Form.windowTitle(),
              QStringLiteral("Hidden Units for ") + QStr(DM->Converter.GetMeasurementName(M)));
    const TZarnList Units = DM->Converter.GetUnitList(M, true);
    // The hidden unit is still listed, so the row count equals the full unit list.
    ASSERT_EQ(Form.LB->topLevelItemCount(), static_cast<int>(Units.size()));
    QStringList Captions;
    for (int I = 0; I < Form.LB->topLevelItemCount(); ++I) {
        QTreeWidgetItem* Item = Form.LB->topLevelItem(I);
        Captions << Item->text(0);
        // TagRole holds the unit's index in the full list; rows are sorted by caption, so row
        // position and tag differ.
        const int Tag = Item->data(0, THiddenForm::TagRole).toInt();
        EXPECT_EQ(Item->text(0), QStr(Units[static_cast<std::size_t>(Tag)].Text));
        // Only the unit with tag 0 is bold; on failure the caption is printed.
        EXPECT_EQ(Item->font(0).bold(), Tag == 0) << Item->text(0).toStdString();
        EXPECT_EQ(Item->checkState(1) == Qt::Checked, Tag == 3);
    }
    QStringList Sorted = Captions;
    // The captions must already be in plain QString operator< order, which is case sensitive.
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Captions, Sorted);
    // The SI unit is not pinned first; it takes its sorted place among the distance units.
    EXPECT_NE(Form.LB->indexOfTopLevelItem(Form.ItemOfUnit(0)), 0) << "SI unit sorts inside";
}

TEST_F(HiddenFormTest, TicksApplyAtOnceAndTheSIUnitIsRefused) {
    const TZarnMeasurement M = TZarnMeasurement::ectDistance;
    THiddenForm Form(*DM, M);
    // Changing the check state is handled at once, so the converter's flag is already set on the
    // next line, with no OK pressed.
    Form.ItemOfUnit(2)->setCheckState(1, Qt::Checked);
    EXPECT_TRUE(DM->Converter.ConversionClass(M).GetHidden(2));
    Form.ItemOfUnit(2)->setCheckState(1, Qt::Unchecked);
    EXPECT_FALSE(DM->Converter.ConversionClass(M).GetHidden(2));
    QString Header, Body;
    // The warning is modal and blocks the setCheckState below; this timer runs inside its loop,
    // keeps the header and body and accepts it so the call can return.
    QTimer::singleShot(0, [&Header, &Body] {
        auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
        ASSERT_NE(Msg, nullptr);
        Header = Msg->HeaderLbl()->text();
        Body = Msg->BodyLbl()->text();
        Msg->accept();
    });
    Form.ItemOfUnit(0)->setCheckState(1, Qt::Checked);
    EXPECT_EQ(Header, QStringLiteral("Warning"));
    EXPECT_TRUE(Body.contains(QStringLiteral("Cannot Hide the SI Unit"))) << Body.toStdString();
    // After the refusal the tick is put back and unit 0 stays shown in the converter.
    EXPECT_EQ(Form.ItemOfUnit(0)->checkState(1), Qt::Unchecked);
    EXPECT_FALSE(DM->Converter.ConversionClass(M).GetHidden(0));
}

TEST_F(HiddenFormTest, SelectAllThenClearAllThenEscLeavesEveryUnitShown) {
    const TZarnMeasurement M = TZarnMeasurement::ectMass;
    TConversionsForm Conv(*DM);
    Conv.LoadUnits(M);
    // Row count with no mass unit hidden, compared again at the end.
    const int AllRows = Conv.RowCount();
    // Select All hides everything but the SI unit; the window then lists the SI unit alone.
    QTimer::singleShot(0, [] {
        auto* F = qobject_cast<THiddenForm*>(QApplication::activeModalWidget());
        ASSERT_NE(F, nullptr);
        // Alt+A on the list is Select All: afterwards every row but tag 0 is ticked.
        QTest::keyClick(F->LB, Qt::Key_A, Qt::AltModifier);
        for (int I = 0; I < F->LB->topLevelItemCount(); ++I) {
            QTreeWidgetItem* Item = F->LB->topLevelItem(I);
            EXPECT_EQ(Item->checkState(1) == Qt::Checked,
                      Item->data(0, THiddenForm::TagRole).toInt() != 0);
        }
        // Return closes the form as accepted, which lets EditHide return.
        QTest::keyClick(F->LB, Qt::Key_Return);
    });
    // Blocks until the timer's Return; the conversions window then holds only the SI unit's row.
    Conv.EditHide();
    std::vector<bool> Marks = HiddenMarks(*DM, M);
    EXPECT_FALSE(Marks[0]);
    // All but one flag set: with 10 mass units, 9 would be true and Marks[0] false.
    EXPECT_EQ(std::count(Marks.begin(), Marks.end(), true), static_cast<long>(Marks.size()) - 1);
    EXPECT_EQ(Conv.RowCount(), 1);
    // Clear All, then Esc: the changes stay (Cancel undoes nothing).
    bool Closed = false;
    QTimer::singleShot(0, [&Closed] {
        auto* F = qobject_cast<THiddenForm*>(QApplication::activeModalWidget());
        ASSERT_NE(F, nullptr);
        // Clear All unticks every row and writes each change at once.
        QTest::mouseClick(F->ClearBtn, Qt::LeftButton);
        QTest::keyClick(F->LB, Qt::Key_Escape);
        Closed = true;
    });
    // EditHiddenUnits returns false when the form is left with Esc, yet the Clear All already done
    // stays in the converter.
    EXPECT_FALSE(EditHiddenUnits(*DM, M, &Conv));
    EXPECT_TRUE(Closed);
    Marks = HiddenMarks(*DM, M);
    EXPECT_EQ(std::count(Marks.begin(), Marks.end(), true), 0);
    // The conversions window is reloaded by hand here to show every row again.
    Conv.LoadUnits(M);
    EXPECT_EQ(Conv.RowCount(), AllRows);
}

TEST_F(HiddenFormTest, HintsFollowTheHintSwitchAndTheWindowTakesThePreferenceFont) {
    // Font preferences are set before any form is built; a fresh form is made for each hint state.
    DM->Prefs().Font = "DejaVu Serif";
    DM->Prefs().FontSize = 13;
    for (const TZarnHintState HintState : {TZarnHintState::hsOn, TZarnHintState::hsOff}) {
        DM->Prefs().HintState = HintState;
        THiddenForm Form(*DM, TZarnMeasurement::ectDistance);
        const QList<QToolButton*> Buttons = Form.findChildren<QToolButton*>();
        ASSERT_FALSE(Buttons.isEmpty());
        for (QToolButton* Btn : Buttons) {
            // Each tool button keeps its hint in the "zarnHint" property whatever the switch; its
            // tool tip copies it only while hints are on and is empty otherwise.
            const QString Hint = Btn->property("zarnHint").toString();
            EXPECT_EQ(Btn->toolTip(), HintState == TZarnHintState::hsOn ? Hint : QString())
                << Btn->text().toStdString();
        }
        EXPECT_EQ(Form.font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(Form.font().pointSize(), 13);
    }
}
