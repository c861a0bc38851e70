/*
 * Picks a field's background from the colour section by a fixed order of state rules.
 * TZarnStateColors applies that background, with a text colour to match, to the line edits and
 * spin boxes it watches through an event filter. Each focus, hover, enabled, read-only or
 * application-palette event on a watched widget recomputes that widget's palette. A change of the
 * settings component refreshes every field, and losing the component sends the fields back to the
 * application palette. MouseOver is kept per field because it is only learned from Enter and Leave
 * events.
 */
#include "controls/StateColors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace zarn {

namespace {

// The built-in colours taken when a rule's setting is ZarnColorDefault.
const QColor ReadOnlyBuiltin(0xF0, 0xFF, 0xFF);
const QColor FocusBuiltin(0xFF, 0xFF, 0xE0);
const QColor HotBuiltin(0x7F, 0xFF, 0xD4);

// False for a widget of another kind, which includes one being destroyed (its type is gone).
bool ReadState(const QWidget& W, bool& ReadOnly) {
    if (const auto* Edit = qobject_cast<const QLineEdit*>(&W)) {
        ReadOnly = Edit->isReadOnly();
        return true;
    }
    if (const auto* Spin = qobject_cast<const QAbstractSpinBox*>(&W)) {
        ReadOnly = Spin->isReadOnly();
        return true;
    }
    return false;
}

} // namespace

// Any value that is neither none nor plain RGB, out-of-range ones included, counts as default and
// takes Builtin.
bool TakeZarnColor(TZarnColor Value, const QColor& Builtin, QColor& Result) {
    if (Value == ZarnColorNone) return false;
    Result = IsRGBColor(Value) ? ToQColor(Value) : Builtin;
    return true;
}

void ZarnStateBackground(const TZarnColorSection& Colors, const TZarnFieldState& State,
                         const QPalette& Defaults, QColor& Back) {
    // The chain stops at the first rule whose state holds and whose setting is not none, so a none
    // setting passes on to the next rule. For example, a disabled, focused field with
    // DisabledColor set to none gets the focus colour. Disabled's built-in colour is the palette's
    // Button colour.
    const bool Done =
        (!State.Enabled &&
         TakeZarnColor(Colors.GetDisabledColor(), Defaults.color(QPalette::Button), Back)) ||
        (State.ReadOnly && TakeZarnColor(Colors.GetReadOnlyColor(), ReadOnlyBuiltin, Back)) ||
        (State.Focused && TakeZarnColor(Colors.GetFocusColor(), FocusBuiltin, Back)) ||
        (State.MouseOver && Colors.GetShowHotTracking() &&
         TakeZarnColor(Colors.GetHotColor(), HotBuiltin, Back));
    // When no state rule took a colour, the normal rule applies with the incoming Back as its
    // built-in. Default and none therefore both keep the style's background.
    if (!Done) TakeZarnColor(Colors.GetNormalColor(), Back, Back);
}

TZarnStateColors::TZarnStateColors(TZarnUICtrl* UICtrl, QObject* Parent) : QObject(Parent) {
    SetUICtrl(UICtrl);
}

// Stops watching every field that is still alive, and detaches from the settings component, before
// this object goes.
TZarnStateColors::~TZarnStateColors() {
    for (TField& F : FFields)
        if (F.Widget) F.Widget->removeEventFilter(this);
    NotifyDestroyed();
    NotifyRemoval();
    Relink(FUICtrl, static_cast<TZarnUICtrl*>(nullptr), this);
}

void TZarnStateColors::SetUICtrl(TZarnUICtrl* Value) {
    // Fields are recoloured only when Relink reports a change of component.
    if (!Relink(FUICtrl, Value, this)) return;
    Refresh();
}

void TZarnStateColors::Add(QWidget* Field) {
    bool ReadOnly = false;
    // Widgets of any other kind, and widgets already added, are ignored. underMouse seeds
    // MouseOver because an Enter that has already happened will not come again.
    if (!Field || !ReadState(*Field, ReadOnly)) return;
    for (const TField& F : FFields)
        if (F.Widget == Field) return;
    Field->installEventFilter(this);
    FFields.push_back({Field, Field->underMouse()});
    Apply(FFields.back());
}

void TZarnStateColors::Refresh() {
    for (TField& F : FFields)
        Apply(F);
}

void TZarnStateColors::Apply(TField& Field) {
    QWidget* W = Field.Widget;
    TZarnFieldState State;
    if (!W || !ReadState(*W, State.ReadOnly)) return;
    // Starts from the application palette rather than the widget's own, so colours set by an
    // earlier Apply never feed into this one. With no settings, or with inactive colours, this
    // restores the style's colours.
    const QPalette Defaults = QApplication::palette(W);
    QColor Back = Defaults.color(QPalette::Base);
    QColor Text = Defaults.color(QPalette::Text);
    const TZarnColorSection* Colors = FUICtrl ? FUICtrl->GetColorSettings() : nullptr;
    if (Colors && Colors->GetActive()) {
        State.Enabled = W->isEnabled();
        State.Focused = W->hasFocus();
        State.MouseOver = Field.MouseOver;
        ZarnStateBackground(*Colors, State, Defaults, Back);
        // The style's text colour may be unreadable on a state colour (light text of a dark
        // style on a light colour); a text colour of the settings' own wins.
        if (IsRGBColor(Colors->GetNormalFontColor()))
            Text = ToQColor(Colors->GetNormalFontColor());
        else if (Back != Defaults.color(QPalette::Base))
            Text = Back.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
    }
    QPalette P = W->palette();
    // Leaves the palette untouched when both colours already match, which avoids a needless
    // palette change.
    if (P.color(QPalette::Base) == Back && P.color(QPalette::Text) == Text) return;
    P.setColor(QPalette::Base, Back);
    P.setColor(QPalette::Text, Text);
    W->setPalette(P);
}

bool TZarnStateColors::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::EnabledChange:
    case QEvent::ReadOnlyChange:
    case QEvent::ApplicationPaletteChange:
        // Add rejects duplicates, so a widget matches at most once here. The event is passed on,
        // never consumed.
        for (TField& F : FFields) {
            if (F.Widget != Watched) continue;
            if (Event->type() == QEvent::Enter) F.MouseOver = true;
            if (Event->type() == QEvent::Leave) F.MouseOver = false;
            Apply(F);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

void TZarnStateColors::Unlink(TComponent* Component) {
    // Dropping the component sends every field back to the application palette through Refresh.
    if (Component && Component == FUICtrl) {
        FUICtrl = nullptr;
        Refresh();
    }
}

void TZarnStateColors::SourceDestroyed(TComponent& Source) {
    Unlink(&Source);
}

void TZarnStateColors::SourceChanged(TComponent& Source) {
    if (FUICtrl && &Source == FUICtrl) Refresh();
}

void TZarnStateColors::Notification(TComponent* AComponent, TOperation Operation) {
    TZarnBaseComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove) Unlink(AComponent);
}

} // namespace zarn
