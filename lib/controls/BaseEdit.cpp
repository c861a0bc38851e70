/*
 * Implements the shared edit-box behaviour on top of QLineEdit. A null flag sits beside the text:
 * while it is set, DisplayValue shows the null text and GetText returns empty. Typing, pasting or
 * SetText leave the null state first. Texts the program writes go through ShowText, which sets
 * FDisplaying so TextChanged does not read them back. Leaving the box runs DoExit, whose
 * exceptions go to ReportError, and RefreshColors recomputes the palette on each state change.
 */
#include "controls/BaseEdit.h"

#include "controls/StateColors.h"

#include "formatting/Formatter.h"
#include "foundation/Errors.h"
#include "foundation/GlobalStrings.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include <exception>
#include <utility>

namespace zarn {

namespace {

// A function-local static, so the one handler shared by every edit is built on first use, whatever
// the order of static initialisation.
TZarnBaseEdit::TErrorEvent& ProcessErrorHandler() {
    static TZarnBaseEdit::TErrorEvent Handler;
    return Handler;
}

// Built-in sign colours (the background ones are with ZarnStateBackground).
const QColor NegativeBuiltin(0xFF, 0x00, 0x00);
const QColor PositiveBuiltin(0x00, 0x00, 0x80);

// True only for non-empty text with no control characters (below 32, or 127). Keys such as
// Backspace or Enter produce such text, so they skip the character filtering.
bool Printable(const QString& Text) {
    if (Text.isEmpty()) return false;
    for (QChar C : Text)
        if (C.unicode() < 32 || C.unicode() == 127) return false;
    return true;
}

} // namespace

TZarnBaseEdit::TZarnBaseEdit(QWidget* Parent) : QLineEdit(Parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
    RefreshColors();
}

// Cutting the textChanged connection first means no later signal reaches TextChanged while the box
// is being torn down.
TZarnBaseEdit::~TZarnBaseEdit() {
    // Nothing is shown or announced any more: only the links are dropped.
    disconnect(this, &QLineEdit::textChanged, this, nullptr);
    NotifyDestroyed();
    NotifyRemoval();
    Relink(FFormatter, static_cast<TZarnFormatter*>(nullptr), this);
    Relink(FUICtrl, static_cast<TZarnUICtrl*>(nullptr), this);
}

void TZarnBaseEdit::SetErrorHandler(TErrorEvent Handler) {
    ProcessErrorHandler() = std::move(Handler);
}

// --- links ---

void TZarnBaseEdit::SetFormatter(TZarnFormatter* Value) {
    // When Relink returns false nothing more happens. Otherwise the kind reacts to the new
    // formatter, then the box redisplays with it.
    if (!Relink(FFormatter, Value, this)) return;
    FormatterLinked();
    DisplayValue();
}

void TZarnBaseEdit::SetUICtrl(TZarnUICtrl* Value) {
    if (!Relink(FUICtrl, Value, this)) return;
    RefreshColors();
}

// Clearing the formatter also calls FormatterLinked, so the kind sees that the formatter is gone.
void TZarnBaseEdit::Unlink(TComponent* Component) {
    if (!Component) return;
    if (Component == FFormatter) {
        FFormatter = nullptr;
        FormatterLinked();
    }
    if (Component == FUICtrl) FUICtrl = nullptr;
}

void TZarnBaseEdit::SourceDestroyed(TComponent& Source) {
    Unlink(&Source);
}

// A formatter change redisplays the value; a UI-settings change only recolours.
void TZarnBaseEdit::SourceChanged(TComponent& Source) {
    if (FFormatter && &Source == FFormatter) DisplayValue();
    if (FUICtrl && &Source == FUICtrl) RefreshColors();
}

void TZarnBaseEdit::Notification(TComponent* AComponent, TOperation Operation) {
    TZarnBaseComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove) Unlink(AComponent);
}

// --- null state and text ---

std::string TZarnBaseEdit::NullText() const {
    // The formatter's null string applies only while its null section is active; otherwise the
    // global empty text is used.
    if (FFormatter && FFormatter->GetNullSettings()->GetActive())
        return FFormatter->GetNullSettings()->GetNullStr();
    return GlobalText(TZarnResGlobal::egtEmpty);
}

// Switching null on or off marks the box modified unless it is read-only. It also recomputes the
// sign (null counts as 0) and redisplays. OnNullChange stays silent while loading.
void TZarnBaseEdit::SetNull(bool Value) {
    if (Value == FNull) return;
    FNull = Value;
    if (!isReadOnly()) setModified(true);
    UpdateSign();
    DisplayValue();
    if (!IsLoading() && OnNullChange) OnNullChange(*this);
}

// Unlike SetNull, this neither redisplays nor marks the box modified, because the caller writes
// the new text next.
void TZarnBaseEdit::LeaveNull() {
    if (!FNull) return;
    FNull = false;
    if (!IsLoading() && OnNullChange) OnNullChange(*this);
}

// SetNull shows the null text first and ShowText then empties the box, so a cleared box is null
// yet shows nothing.
void TZarnBaseEdit::Clear() {
    SetNull(true);
    ShowText({});
}

std::string TZarnBaseEdit::GetText() const {
    return FNull ? std::string() : text().toStdString();
}

// Writing the shown text to a non-null box does nothing. A null box always takes the text, even
// one equal to the null text. FNull is tested again after the virtual ReadValue.
void TZarnBaseEdit::SetText(const std::string& Value) {
    const QString NewText = QString::fromStdString(Value);
    if (!FNull && NewText == text()) return;
    LeaveNull();
    ShowText(Value);
    ReadValue();
    if (!FNull) DisplayValue();
}

QVariant TZarnBaseEdit::GetAsVariant() const {
    return FNull ? QVariant() : QVariant(text());
}

void TZarnBaseEdit::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull())
        SetNull(true);
    else
        SetText(Value.toString().toStdString());
}

TZarnNullableString TZarnBaseEdit::GetAsNullableString() const {
    return FNull ? TZarnNullableString() : TZarnNullableString(text().toStdString());
}

// Skips identical text so no textChanged fires. FDisplaying is saved and restored rather than
// cleared, so nested calls keep it set.
void TZarnBaseEdit::ShowText(const std::string& Value) {
    const QString NewText = QString::fromStdString(Value);
    if (NewText == text()) return;
    const bool Was = FDisplaying;
    FDisplaying = true;
    setText(NewText);
    FDisplaying = Was;
}

// FStrValue is refreshed from FormatValue before ShownText runs, so the shown text is built from
// the current value text.
void TZarnBaseEdit::DisplayValue() {
    if (FNull) {
        ShowText(NullText());
        return;
    }
    FStrValue = FormatValue();
    ShowText(ShownText());
}

void TZarnBaseEdit::ReadValue() {
    FStrValue = text().toStdString();
}

// Reads during typing only if a change handler exists, the text came from the user, the box is not
// null and no read is already running. A failed read is ignored because the entry may be
// unfinished.
void TZarnBaseEdit::TextChanged() {
    if (!FDisplaying && OnChange && !FNull && !FReadingOnChange) {
        // Read while typing, without redisplaying and without letting a failure out.
        FReadingOnChange = true;
        try {
            ReadValue();
        } catch (const std::exception&) {
        }
        FReadingOnChange = false;
    }
    // OnChange fires for program-written texts too, but never while loading.
    if (OnChange && !IsLoading()) OnChange(*this);
}

// FPrevSign keeps the former sign so OnSignChange handlers can compare the two.
void TZarnBaseEdit::UpdateSign() {
    const int Sign = FNull ? 0 : ComputeSign();
    if (Sign == FSign) return;
    FPrevSign = FSign;
    FSign = Sign;
    RefreshColors();
    if (!IsLoading() && OnSignChange) OnSignChange(*this);
}

void TZarnBaseEdit::Loaded() {
    UpdateSign();
    DisplayValue();
    RefreshColors();
}

// --- leaving ---

void TZarnBaseEdit::DoExit() {
    // While null, the read and the bounds check are skipped and the null text is redisplayed. The
    // modified flag compares the shown text with the text on entry. For example, if a kind
    // redisplays a typed 5 as 5.00 and the box held 5.00 on entry, it stays unmodified.
    if (!isReadOnly()) {
        if (!FNull) ReadValue();
        if (!FNull) CheckBounds();
        DisplayValue();
        if (text().toStdString() != FEnterText) setModified(true);
    }
    RefreshColors();
}

// The handler order is the box's OnError first, then the process-wide handler, then a message box.
void TZarnBaseEdit::ReportError(const std::string& Message) {
    if (OnError) {
        OnError(*this, Message);
        return;
    }
    if (ProcessErrorHandler()) {
        ProcessErrorHandler()(*this, Message);
        return;
    }
    // Shown after the focus change that raised it has finished.
    QPointer<QWidget> Owner = window();
    const QString Text = QString::fromStdString(Message);
    // Queued on qApp, so the message box opens after the focus event that raised the error has
    // finished. The QPointer turns into a null parent if the window is gone by then.
    QMetaObject::invokeMethod(
        qApp,
        [Owner, Text] {
            QMessageBox::warning(
                Owner, QString::fromStdString(GlobalText(TZarnResGlobal::egtError)), Text);
        },
        Qt::QueuedConnection);
}

// Records the entry text only on a real entry, not on a return from another window or popup, so
// DoExit compares against the text from before the user's edits.
void TZarnBaseEdit::focusInEvent(QFocusEvent* E) {
    if (E->reason() != Qt::ActiveWindowFocusReason && E->reason() != Qt::PopupFocusReason)
        FEnterText = text().toStdString();
    QLineEdit::focusInEvent(E);
    RefreshColors();
}

void TZarnBaseEdit::focusOutEvent(QFocusEvent* E) {
    QLineEdit::focusOutEvent(E);
    // A window switch or a popup (menu, message box) is no leaving of the box.
    if (E->reason() != Qt::ActiveWindowFocusReason && E->reason() != Qt::PopupFocusReason) {
        // Exceptions from the leaving actions are reported here instead of escaping into Qt's
        // event loop.
        try {
            DoExit();
        } catch (const std::exception& Error) {
            ReportError(Error.what());
        }
    }
    RefreshColors();
}

// --- keys ---

const TZarnInputSection* TZarnBaseEdit::Input() const {
    // Null when no UI control is linked or its input section is inactive. The getters below then
    // fall back to defaults: true for AllowKbdNull and NumPadDecimal, false for the rest.
    if (!FUICtrl) return nullptr;
    const TZarnInputSection* Section = FUICtrl->GetInputSettings();
    return Section->GetActive() ? Section : nullptr;
}

bool TZarnBaseEdit::EscAsUndo() const {
    return Input() ? Input()->GetEscAsUndo() : false;
}
bool TZarnBaseEdit::EnterAsTab() const {
    return Input() ? Input()->GetEnterAsTab() : false;
}
bool TZarnBaseEdit::EnterDoesExit() const {
    return Input() ? Input()->GetEnterDoesExit() : false;
}
bool TZarnBaseEdit::AllowKbdNull() const {
    return Input() ? Input()->GetAllowKbdNull() : true;
}
bool TZarnBaseEdit::ArrowsAsTab() const {
    return Input() ? Input()->GetArrowsAsTab() : false;
}
bool TZarnBaseEdit::NumPadDecimal() const {
    return Input() ? Input()->GetNumPadDecimal() : true;
}
bool TZarnBaseEdit::NegativeToggle() const {
    return Input() ? Input()->GetNegativeToggle() : false;
}
bool TZarnBaseEdit::AutoThousands() const {
    return Input() ? Input()->GetAutoThousands() : false;
}
bool TZarnBaseEdit::AllowThousandsSeparators() const {
    return Input() ? Input()->GetAllowThousandsSeparators() : false;
}

TFormatSettings TZarnBaseEdit::Separators() const {
    if (FFormatter && FFormatter->GetFormatSettings()->GetActive())
        return FFormatter->GetFormatSettingsRecord();
    return SystemFormatSettings();
}

QString TZarnBaseEdit::DecimalSeparator() const {
    return QString::fromStdString(Separators().DecimalSeparator);
}

QString TZarnBaseEdit::ThousandSeparator() const {
    return QString::fromStdString(Separators().ThousandSeparator);
}

// Trims code points at or below 32 from both ends, so " -12\t" becomes "-12".
QString TZarnBaseEdit::Trimmed(const QString& S) {
    qsizetype First = 0;
    qsizetype Last = S.size();
    while (First < Last && S.at(First).unicode() <= 32)
        ++First;
    while (Last > First && S.at(Last - 1).unicode() <= 32)
        --Last;
    return S.mid(First, Last - First);
}

void TZarnBaseEdit::keyPressEvent(QKeyEvent* E) {
    const int Key = E->key();
    const Qt::KeyboardModifiers Mods = E->modifiers();
    const bool Plain = !(Mods & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));

    // Up and Down with no modifier move focus backward and forward, like Shift+Tab and Tab.
    if (Plain && ArrowsAsTab() && (Key == Qt::Key_Up || Key == Qt::Key_Down)) {
        if (Key == Qt::Key_Up)
            focusPreviousChild();
        else
            focusNextChild();
        E->accept();
        return;
    }
    // A keypad period or comma is rebuilt with the decimal separator and passed through this
    // handler again. The new event's text already equals the separator, so the recursion stops
    // after one level. For example, with ',' as the separator, keypad '.' types ','.
    if ((Mods & Qt::KeypadModifier) && (Key == Qt::Key_Period || Key == Qt::Key_Comma) &&
        NumPadDecimal()) {
        const QString Sep = DecimalSeparator();
        if (!Sep.isEmpty() && E->text() != Sep) {
            QKeyEvent Replaced(E->type(), Key, Mods, Sep, E->isAutoRepeat(), 1);
            keyPressEvent(&Replaced);
            E->setAccepted(Replaced.isAccepted());
            return;
        }
    }
    // Enter either moves focus or runs the leaving actions and selects everything. The key itself
    // reaches QLineEdit only when FWantEnter is set.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        if (EnterAsTab()) {
            focusNextChild();
        } else if (EnterDoesExit()) {
            try {
                DoExit();
            } catch (const std::exception& Error) {
                ReportError(Error.what());
            }
            selectAll();
        }
        if (FWantEnter)
            QLineEdit::keyPressEvent(E);
        else
            E->accept();
        return;
    }
    if (Key == Qt::Key_Escape && EscAsUndo()) {
        if (!isReadOnly()) undo();
        if (FWantEsc)
            QLineEdit::keyPressEvent(E);
        else
            E->accept();
        return;
    }
    // Read-only boxes skip the null, paste and character handling below.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(E);
        return;
    }
    // Ctrl+N without Alt makes the box null, unless the input settings forbid it.
    if (Key == Qt::Key_N && (Mods & Qt::ControlModifier) && !(Mods & Qt::AltModifier) &&
        AllowKbdNull()) {
        SetNull(true);
        E->accept();
        return;
    }
    if (E->matches(QKeySequence::Paste)) {
        PasteText();
        E->accept();
        return;
    }
    const QString Typed = E->text();
    // A character the kind handles itself is swallowed. Otherwise, unless all characters are
    // allowed, one invalid character rejects the whole typed text. An accepted character first
    // empties a null box so it is not appended to the null text.
    if (Printable(Typed) && !(Mods & Qt::ControlModifier)) {
        if (HandleCharKey(Typed)) {
            E->accept();
            return;
        }
        if (!FAllowAllChars) {
            for (QChar C : Typed)
                if (!IsValidChar(C)) {
                    E->accept();
                    return;
                }
        }
        if (FNull) {
            LeaveNull();
            ShowText({});
        }
    }
    QLineEdit::keyPressEvent(E);
}

// After a digit key, the text is regrouped by reading and redisplaying it, keeping the cursor's
// distance from the end. For example, with the cursor before the 4 in 1234 (FromEnd 1), the
// redisplayed 1,234 puts it at 5 - 1 = 4, before the 4 again.
void TZarnBaseEdit::keyReleaseEvent(QKeyEvent* E) {
    QLineEdit::keyReleaseEvent(E);
    if (!AutoThousands() || !AutoGroups() || FNull || isReadOnly()) return;
    if (E->key() < Qt::Key_0 || E->key() > Qt::Key_9) return;
    const QString T = Trimmed(text());
    // Empty text or a lone sign is left as typed, because there is no number to regroup.
    if (T.isEmpty() || T == QStringLiteral("+") || T == QStringLiteral("-")) return;
    const qsizetype FromEnd = text().size() - cursorPosition();
    try {
        ReadValue();
    } catch (const std::exception&) {
        // A failed read leaves the text exactly as typed.
        return;
    }
    DisplayValue();
    setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text().size() - FromEnd)));
}

// Leaves the null state before pasting, so the pasted text does not join the null text.
void TZarnBaseEdit::PasteText() {
    if (isReadOnly()) return;
    if (FNull) {
        LeaveNull();
        ShowText({});
    }
    paste();
}

void TZarnBaseEdit::contextMenuEvent(QContextMenuEvent* E) {
    QMenu* Menu = createStandardContextMenu();
    // The menu's paste goes through the null handling too.
    for (QAction* Action : Menu->actions()) {
        // Only the standard paste action is rewired, so the menu's paste also leaves the null
        // state first.
        if (Action->objectName() != QStringLiteral("edit-paste")) continue;
        Action->disconnect();
        connect(Action, &QAction::triggered, this, [this] { PasteText(); });
    }
    // popup returns at once, so the menu deletes itself when it closes.
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(E->globalPos());
}

// --- colours ---

void TZarnBaseEdit::SetColor(TZarnColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    RefreshColors();
}

void TZarnBaseEdit::enterEvent(QEnterEvent* E) {
    QLineEdit::enterEvent(E);
    FMouseOver = true;
    RefreshColors();
}

void TZarnBaseEdit::leaveEvent(QEvent* E) {
    QLineEdit::leaveEvent(E);
    FMouseOver = false;
    RefreshColors();
}

void TZarnBaseEdit::changeEvent(QEvent* E) {
    QLineEdit::changeEvent(E);
    if (E->type() == QEvent::EnabledChange) {
        RefreshColors();
        if (!IsLoading() && OnEnabledChange) OnEnabledChange(*this);
    } else if (E->type() == QEvent::ReadOnlyChange) {
        RefreshColors();
        if (!IsLoading() && OnReadOnlyChange) OnReadOnlyChange(*this);
    }
}

// Starts from the application palette's base and text colours. With an active colour section, the
// background follows the enabled, read-only, focus and hover state. A numeric box may take a sign
// colour; when TakeZarnColor reports false, the normal font colour applies. Without an active
// section, only FColor applies, and only to the background.
void TZarnBaseEdit::RefreshColors() {
    const QPalette Defaults = QApplication::palette(this);
    QColor Back = Defaults.color(QPalette::Base);
    QColor Font = Defaults.color(QPalette::Text);
    const TZarnColorSection* Colors = FUICtrl ? FUICtrl->GetColorSettings() : nullptr;
    if (Colors && Colors->GetActive()) {
        ZarnStateBackground(*Colors, {isEnabled(), isReadOnly(), hasFocus(), FMouseOver}, Defaults,
                            Back);
        const QColor TextBuiltin = Font;
        bool FontDone = false;
        if (FNumeric && Colors->GetShowSignDifference()) {
            if (FSign < 0)
                FontDone = TakeZarnColor(Colors->GetNegativeFontColor(), NegativeBuiltin, Font);
            else if (FSign > 0)
                FontDone = TakeZarnColor(Colors->GetPositiveFontColor(), PositiveBuiltin, Font);
        }
        if (!FontDone) TakeZarnColor(Colors->GetNormalFontColor(), TextBuiltin, Font);
    } else {
        TakeZarnColor(FColor, Back, Back);
    }
    QPalette P = palette();
    // The palette is set only when a colour actually differs.
    if (P.color(QPalette::Base) == Back && P.color(QPalette::Text) == Font) return;
    P.setColor(QPalette::Base, Back);
    P.setColor(QPalette::Text, Font);
    setPalette(P);
}

// --- text kind ---

TZarnEdit::TZarnEdit(QWidget* Parent) : TZarnBaseEdit(Parent) {
    FAllowAllChars = true;
}

} // namespace zarn
