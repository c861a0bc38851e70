/*
 * A modal tool dialog that lists every unit of one measurement with a Hidden check box and writes
 * each change straight to that measurement's conversion object. The constructor builds the buttons
 * and the two-column list, registers key strokes in FKeys, connects signals and filters its
 * children's key presses, and then fills the list. UpdateListBox rebuilds the list from the
 * converter while FFilling is set, so the itemChanged signals raised by its own setup are ignored.
 * Select All and Clear All change the conversion object first and then refill the list. Unit index
 * 0 is never hidden through this dialog.
 */
#include "conversions/HiddenForm.h"

#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace zarn;

namespace {
constexpr int NameCol = 0;
constexpr int HiddenCol = 1;
} // namespace

THiddenForm::THiddenForm(TGeneralDM& DM, TZarnMeasurement Measurement, QWidget* Parent)
    : QDialog(Parent), FDM(DM), FMeasurement(Measurement) {
    setObjectName(QStringLiteral("HiddenForm"));
    setWindowFlag(Qt::Tool, true);
    setWindowTitle(QStringLiteral("Hidden Units for ") +
                   QStr(DM.Converter.GetMeasurementName(Measurement)));
    // createKeys needs the buttons made in createWidgets. createConnections filters only the
    // children that exist when it runs, so it must come after both.
    createWidgets();
    createKeys();
    createConnections();
    resize(526, 472);
    ApplyPreferences();
    UpdateListBox();
}

// Each button is parented to the dialog, which owns and deletes it.
QToolButton* THiddenForm::MakeButton(const QString& Caption) {
    auto* Btn = new QToolButton(this);
    Btn->setText(Caption);
    Btn->setAccessibleName(Caption);
    Btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Btn;
}

void THiddenForm::createWidgets() {
    HelpBtn = MakeButton(QStringLiteral("Help"));
    SetHint(HelpBtn, QStringLiteral("Open <b>Help.</b>"));
    ClearBtn = MakeButton(QStringLiteral("Clear All"));
    ExitBtn = MakeButton(QStringLiteral("Done"));
    SelectAllBtn = MakeButton(QStringLiteral("Select All"));
    auto* Bar = new QHBoxLayout;
    Bar->setContentsMargins(6, 6, 6, 2);
    for (QToolButton* B : {HelpBtn, ClearBtn, ExitBtn, SelectAllBtn})
        Bar->addWidget(B);
    Bar->addStretch(1);

    LB = new QTreeWidget(this);
    LB->setObjectName(QStringLiteral("HiddenLB"));
    LB->setAccessibleName(QStringLiteral("Units"));
    LB->setColumnCount(2);
    LB->setHeaderHidden(true);
    LB->setRootIsDecorated(false);
    LB->setUniformRowHeights(true);
    // With last-section stretching off, the name column takes all spare width and the Hidden
    // column only what its text and check box need.
    LB->header()->setStretchLastSection(false);
    LB->header()->setSectionResizeMode(NameCol, QHeaderView::Stretch);
    LB->header()->setSectionResizeMode(HiddenCol, QHeaderView::ResizeToContents);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 6);
    Layout->addLayout(Bar);
    Layout->addWidget(LB, 1);
}

// The dialog sees these keys before its controls (eventFilter); the buttons' hints name them.
void THiddenForm::createKeys() {
    // Return and Enter both accept, but only the Return entry carries the hint text for ExitBtn.
    FKeys.Add(
        KeyStroke(Qt::Key_Return), ExitBtn, [this] { accept(); },
        QStringLiteral("Exit and apply changes.<br>ShortCut: [{key}]"));
    FKeys.Add(KeyStroke(Qt::Key_Enter), ExitBtn, [this] { accept(); });
    FKeys.Add(
        KeyStroke(Qt::Key_A, Qt::AltModifier), SelectAllBtn, [this] { SelectAll(); },
        QStringLiteral("<b>Check</b> all units (except the primary SI Unit).<br>"
                       "ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_L, Qt::AltModifier), ClearBtn, [this] { ClearAll(); },
        QStringLiteral("<b>Uncheck</b> all units.<br>ShortCut: [{key}]"));
    // F1 has no button of its own and runs the same action as HelpBtn.
    FKeys.Add(KeyStroke(Qt::Key_F1), nullptr, [this] { ShowHelpTopic(this, HelpTopic); });
    FKeys.SetHints();
}

void THiddenForm::createConnections() {
    connect(HelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(this, HelpTopic); });
    connect(ClearBtn, &QToolButton::clicked, this, [this] { ClearAll(); });
    connect(ExitBtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(SelectAllBtn, &QToolButton::clicked, this, [this] { SelectAll(); });
    // setText in UpdateListBox also emits itemChanged for the name column. Only changes to the
    // check column reach ItemChanged.
    connect(LB, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Item, int Column) {
        if (Column == HiddenCol) ItemChanged(Item);
    });
    // findChildren searches recursively, so the list, its viewport and the buttons all send key
    // presses through eventFilter first. Widgets created after this line would not.
    for (QWidget* W : findChildren<QWidget*>())
        W->installEventFilter(this);
}

void THiddenForm::ApplyPreferences() {
    ApplyHintsAndFont(*this, FDM.Prefs());
}

void THiddenForm::UpdateListBox() {
    FFilling = true;
    // Updates are disabled so the list is not repainted once per added item.
    LB->setUpdatesEnabled(false);
    LB->clear();
    TZarnTableConversion& Conv = FDM.Converter.ConversionClass(FMeasurement);
    const TZarnList Units = FDM.Converter.GetUnitList(FMeasurement, true);
    QFont Bold = LB->font();
    Bold.setBold(true);
    QFont Italic = LB->font();
    Italic.setItalic(true);
    for (std::size_t I = 0; I < Units.size(); ++I) {
        // The tag is the unit's index in the unsorted unit list. It is stored in TagRole so it
        // survives the sort below.
        const int Tag = static_cast<int>(I);
        auto* Item = new QTreeWidgetItem(LB);
        Item->setText(NameCol, QStr(Units[I].Text));
        Item->setText(HiddenCol, QStringLiteral("Hidden"));
        Item->setData(NameCol, TagRole, Tag);
        Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Item->setCheckState(HiddenCol, Conv.GetHidden(Tag) ? Qt::Checked : Qt::Unchecked);
        // Unit 0 is the one ItemChanged refuses to hide. A custom unit 0 has its bold replaced by
        // italic on the next line.
        if (Tag == 0) Item->setFont(NameCol, Bold);
        if (Conv.IsCustomUnit(Tag))
            Item->setFont(NameCol, Italic); // the user's own, as in the grids
    }
    // After sorting by name, row positions no longer match tags. ItemOfUnit therefore looks units
    // up by TagRole.
    LB->sortItems(NameCol, Qt::AscendingOrder);
    LB->setUpdatesEnabled(true);
    if (LB->topLevelItemCount() > 0) LB->setCurrentItem(LB->topLevelItem(0));
    FFilling = false;
}

QTreeWidgetItem* THiddenForm::ItemOfUnit(int Unit) const {
    // A linear scan, since sorted rows cannot be indexed by unit.
    for (int I = 0; I < LB->topLevelItemCount(); ++I)
        if (LB->topLevelItem(I)->data(NameCol, TagRole).toInt() == Unit) return LB->topLevelItem(I);
    return nullptr;
}

void THiddenForm::ItemChanged(QTreeWidgetItem* Item) {
    // Ignores the signals raised while the list is filled and while a refused tick is undone
    // below.
    if (FFilling) return;
    const int Tag = Item->data(NameCol, TagRole).toInt();
    const bool Hide = Item->checkState(HiddenCol) == Qt::Checked;
    if (Hide && Tag == 0) {
        // Unchecking the item emits itemChanged again. FFilling keeps that signal from re-entering
        // this method.
        FFilling = true;
        Item->setCheckState(HiddenCol, Qt::Unchecked);
        FFilling = false;
        ShowWarning(this, QStringLiteral("Warning"), QStringLiteral("Cannot Hide the SI Unit"));
        return;
    }
    // The change goes to the conversion object at once, before the dialog closes.
    FDM.Converter.ConversionClass(FMeasurement).SetHidden(Tag, Hide);
}

void THiddenForm::SelectAll() {
    TZarnTableConversion& Conv = FDM.Converter.ConversionClass(FMeasurement);
    const auto Count = FDM.Converter.GetUnitList(FMeasurement, true).size();
    // The loop starts at 1 so unit 0 is left visible.
    for (std::size_t I = 1; I < Count; ++I)
        Conv.SetHidden(static_cast<int>(I), true);
    // Refilling, rather than ticking items one by one, keeps the list in step without sending a
    // signal for each item.
    UpdateListBox();
}

void THiddenForm::ClearAll() {
    TZarnTableConversion& Conv = FDM.Converter.ConversionClass(FMeasurement);
    const auto Count = FDM.Converter.GetUnitList(FMeasurement, true).size();
    // This loop starts at 0, so it also clears any hidden state on unit 0.
    for (std::size_t I = 0; I < Count; ++I)
        Conv.SetHidden(static_cast<int>(I), false);
    UpdateListBox();
}

// Enter anywhere runs Done before the control sees it; Alt+A and Alt+L run their buttons.
bool THiddenForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        // When the key table handles the stroke, the event is consumed and the focused control
        // never sees it.
        if (FKeys.Handle(Key->key(), Key->modifiers())) return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

bool EditHiddenUnits(TGeneralDM& DM, TZarnMeasurement Measurement, QWidget* Parent) {
    // The arrow cursor overrides any busy cursor for as long as the dialog runs and is restored
    // after exec returns.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The form lives on the stack, so it is destroyed when this function returns.
    THiddenForm Form(DM, Measurement, Parent ? Parent->window() : nullptr);
    const bool Done = Form.exec() == QDialog::Accepted;
    QApplication::restoreOverrideCursor();
    return Done;
}
