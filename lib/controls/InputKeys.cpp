/*
 * Applies the input section's key rules to line edits and spin boxes by filtering their key
 * presses. Add installs the filter once on each field and keeps a guarded pointer to it.
 * eventFilter reads the linked settings component's input section on every key press, so changes
 * to the section take effect at once, and an inactive or unlinked section leaves keys alone. The
 * settings link is kept through Relink and cleared when that component is removed or destroyed.
 */
#include "controls/InputKeys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace zarn {

namespace {

// The text box of a field: the line edit itself, or the spin box's own.
QLineEdit* TextBox(QObject* Field) {
    // For a spin box the filter sits on the spin box, but undo and selection act on its inner line
    // edit.
    if (auto* Edit = qobject_cast<QLineEdit*>(Field)) return Edit;
    if (auto* Spin = qobject_cast<QAbstractSpinBox*>(Field)) return Spin->findChild<QLineEdit*>();
    return nullptr;
}

bool ReadOnly(QObject* Field) {
    // A spin box's own read-only flag decides; a field without a line edit counts as read-only.
    if (auto* Spin = qobject_cast<QAbstractSpinBox*>(Field)) return Spin->isReadOnly();
    const QLineEdit* Edit = TextBox(Field);
    return !Edit || Edit->isReadOnly();
}

} // namespace

TZarnInputKeys::TZarnInputKeys(TZarnUICtrl* UICtrl, QObject* Parent) : QObject(Parent) {
    SetUICtrl(UICtrl);
}

TZarnInputKeys::~TZarnInputKeys() {
    // QPointer skips fields that were already deleted.
    for (const QPointer<QWidget>& F : FFields)
        if (F) F->removeEventFilter(this);
    NotifyDestroyed();
    NotifyRemoval();
    // Relinking to null drops the link to the settings component.
    Relink(FUICtrl, static_cast<TZarnUICtrl*>(nullptr), this);
}

void TZarnInputKeys::SetUICtrl(TZarnUICtrl* Value) {
    Relink(FUICtrl, Value, this);
}

void TZarnInputKeys::Add(QWidget* Field) {
    // Fields without a line edit are ignored, and a field added twice gets only one filter.
    if (!TextBox(Field)) return;
    for (const QPointer<QWidget>& F : FFields)
        if (F == Field) return;
    Field->installEventFilter(this);
    FFields.emplace_back(Field);
}

const TZarnInputSection* TZarnInputKeys::Input() const {
    if (!FUICtrl) return nullptr;
    const TZarnInputSection* Section = FUICtrl->GetInputSettings();
    // An inactive section is treated as none, so keys pass through.
    return Section->GetActive() ? Section : nullptr;
}

bool TZarnInputKeys::eventFilter(QObject* Watched, QEvent* Event) {
    const TZarnInputSection* In = Input();
    if (Event->type() != QEvent::KeyPress || !In) return QObject::eventFilter(Watched, Event);
    auto* Key = static_cast<QKeyEvent*>(Event);
    // Only unmodified keys are handled (the keypad flag is allowed), so Shift+Enter or Ctrl+Esc
    // pass through.
    if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(Watched, Event);
    auto* Field = qobject_cast<QWidget*>(Watched);
    QLineEdit* Box = TextBox(Watched);
    if (!Field || !Box) return QObject::eventFilter(Watched, Event);
    switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (In->GetEnterAsTab()) {
            // As Tab would: on to the next field.
            QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // The synthetic Tab goes to the field's own event handler, which moves the focus as a
            // typed Tab would; the Enter itself is consumed.
            Watched->event(&Tab);
            return true;
        }
        if (In->GetEnterDoesExit()) {
            // The field takes Enter first (its value is read and shown, as on leaving), then
            // its whole text is selected; the focus stays.
            Watched->event(Event);
            if (auto* Spin = qobject_cast<QAbstractSpinBox*>(Field))
                Spin->selectAll();
            else
                Box->selectAll();
            return true;
        }
        break;
    case Qt::Key_Escape:
        if (In->GetEscAsUndo()) {
            // Esc is consumed even on a read-only field, where it does nothing.
            if (!ReadOnly(Watched)) Box->undo();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

void TZarnInputKeys::Unlink(TComponent* Component) {
    if (Component && Component == FUICtrl) FUICtrl = nullptr;
}

void TZarnInputKeys::SourceDestroyed(TComponent& Source) {
    Unlink(&Source);
}

void TZarnInputKeys::Notification(TComponent* AComponent, TOperation Operation) {
    TZarnBaseComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove) Unlink(AComponent);
}

} // namespace zarn
