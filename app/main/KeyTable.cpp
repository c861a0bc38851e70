/*
 * Keeps a window's key rows and answers two questions from them: which row a key press or typed
 * character belongs to, and what hint a control gets. Find and FindTyped scan the rows in the
 * order Add appended them and return the first match, so an earlier row wins over a later
 * duplicate. HintOf and SetHints read the same rows and put each row's key text where its hint
 * part holds the key mark.
 */
#include "main/KeyTable.h"

#include "main/Hints.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>

namespace {

QString KeyName(int Key) {
    // Function keys are named by their offset from F1, so Qt::Key_F5 gives 5 and "F5".
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F35)
        return QStringLiteral("F") + QString::number(Key - Qt::Key_F1 + 1);
    // Qt's codes for digits and letters equal their upper-case character codes, so Qt::Key_A
    // becomes "A".
    if ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || (Key >= Qt::Key_A && Key <= Qt::Key_Z))
        return QString(QChar(Key));
    switch (Key) {
    case Qt::Key_Insert:
        return QStringLiteral("Ins");
    case Qt::Key_Delete:
        return QStringLiteral("Delete");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Enter");
    case Qt::Key_Backspace:
        return QStringLiteral("Backspace");
    default:
        return QKeySequence(Key).toString(QKeySequence::PortableText);
    }
}

} // namespace

QString TKeyStroke::Text() const {
    if (Key == 0) return QString(Char);
    QString Text;
    // Modifiers are always written in the order Ctrl, Shift, Alt, Meta: Ctrl+Shift+F5 reads
    // "Ctrl-Shift-F5".
    if (Modifiers & Qt::ControlModifier) Text += QStringLiteral("Ctrl-");
    if (Modifiers & Qt::ShiftModifier) Text += QStringLiteral("Shift-");
    if (Modifiers & Qt::AltModifier) Text += QStringLiteral("Alt-");
    if (Modifiers & Qt::MetaModifier) Text += QStringLiteral("Meta-");
    return Text + KeyName(Key);
}

TKeyStroke KeyStroke(int Key, Qt::KeyboardModifiers Modifiers) {
    TKeyStroke Stroke;
    Stroke.Key = Key;
    Stroke.Modifiers = Modifiers;
    return Stroke;
}

TKeyStroke TypedKey(QChar Char) {
    TKeyStroke Stroke;
    // Stored upper-case, and FindTyped upper-cases what is typed, so "r" and "R" find the same
    // row.
    Stroke.Char = Char.toUpper();
    return Stroke;
}

TKeyTable::TKeyTable(TKeyFocus Focus, Qt::KeyboardModifiers Significant)
    : FFocus(Focus), FSignificant(Significant) {}

void TKeyTable::Add(const TKeyStroke& Stroke, QWidget* Target, std::function<void()> Run,
                    const QString& Hint, int Part) {
    FCommands.push_back({Stroke, Target, std::move(Run), Hint, Part});
}

const TKeyCommand* TKeyTable::Find(int Key, Qt::KeyboardModifiers Modifiers) const {
    // The keypad flag is read before masking, since the default significant set leaves it out: a
    // Keypad row needs it, any other row matches with or without it.
    const bool Keypad = Modifiers.testFlag(Qt::KeypadModifier);
    const Qt::KeyboardModifiers Mods = Modifiers & FSignificant;
    for (const TKeyCommand& C : FCommands) {
        const TKeyStroke& S = C.Stroke;
        if (S.Key == 0 || S.Key != Key || (S.Keypad && !Keypad)) continue;
        if (S.AnyModifiers || S.Modifiers == Mods) return &C;
    }
    return nullptr;
}

const TKeyCommand* TKeyTable::FindTyped(QChar Typed) const {
    const QChar Upper = Typed.toUpper();
    for (const TKeyCommand& C : FCommands)
        if (C.Stroke.Key == 0 && C.Stroke.Char == Upper) return &C;
    return nullptr;
}

void TKeyTable::Run(const TKeyCommand& Command) const {
    QWidget* Target = Command.Target;
    // The focus moves first, so the command acts on the control now focused; a disabled target, or
    // one hidden within its window, leaves the focus where it is.
    if (FFocus == TKeyFocus::kfTarget && Target && Target->isEnabled() &&
        Target->isVisibleTo(Target->window()))
        Target->setFocus();
    if (Command.Run)
        Command.Run();
    else if (auto* Button = qobject_cast<QAbstractButton*>(Target))
        Button->click();
}

bool TKeyTable::Handle(int Key, Qt::KeyboardModifiers Modifiers) const {
    const TKeyCommand* Command = Find(Key, Modifiers);
    if (!Command) return false;
    Run(*Command);
    return true;
}

QString TKeyTable::HintOf(const QWidget* Target, int Part) const {
    QString Hint;
    for (const TKeyCommand& C : FCommands)
        if (C.Target == Target && C.Part == Part && !C.Hint.isEmpty())
            Hint += QString(C.Hint).replace(QLatin1StringView(KeyMark), C.Stroke.Text());
    return Hint;
}

void TKeyTable::SetHints() const {
    // Done lists targets already given a hint, so a control with several keys is set once with its
    // combined hint.
    std::vector<const QWidget*> Done;
    for (const TKeyCommand& C : FCommands) {
        if (!C.Target || C.Part != 0 || C.Hint.isEmpty()) continue;
        if (std::find(Done.begin(), Done.end(), C.Target) != Done.end()) continue;
        Done.push_back(C.Target);
        SetHint(C.Target, HintOf(C.Target));
    }
}
