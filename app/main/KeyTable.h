#pragma once
// A window's command keys in one table: each row names a key, the control it stands for, what
// it does and its part of that control's hint. The key handling and the hint texts both read
// the table, so that a key and the hint that names it cannot disagree.
#include <QChar>
#include <QString>
#include <Qt>

#include <functional>
#include <vector>

class QWidget;

// A key with its modifiers, or a typed character.
struct TKeyStroke {
    int Key = 0; // a Qt::Key; 0 for a typed character
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    QChar Char;                // the typed character when Key is 0 (letters upper-case)
    bool Keypad = false;       // only the numeric keypad's key
    bool AnyModifiers = false; // the key whatever the modifiers

    // The key as the hints write it: "Ctrl-F5", "Shift-Ins", "Alt-L", "Enter", "R".
    QString Text() const;
    bool operator==(const TKeyStroke&) const = default;
};

TKeyStroke KeyStroke(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
TKeyStroke TypedKey(QChar Char);

// Where a hint part names its key.
inline constexpr const char* KeyMark = "{key}";

struct TKeyCommand {
    TKeyStroke Stroke;
    QWidget* Target = nullptr; // the control the key stands for
    std::function<void()> Run; // empty: a click on Target
    QString Hint;              // this key's part of Target's hint, naming it by KeyMark
    int Part = 0;              // which of Target's hints (a list entry, a face of a key)
};

enum class TKeyFocus {
    kfNone,  // the command runs as it is
    kfTarget // the target takes the focus first (when it is shown and enabled)
};

class TKeyTable {
public:
    // Significant: the modifiers that tell keys apart; the keypad flag only matters to rows
    // marked Keypad.
    explicit TKeyTable(TKeyFocus Focus = TKeyFocus::kfNone,
                       Qt::KeyboardModifiers Significant = Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier);

    void Add(const TKeyStroke& Stroke, QWidget* Target, std::function<void()> Run = {},
             const QString& Hint = {}, int Part = 0);

    // The command of a key press, or of a typed character; null when there is none.
    const TKeyCommand* Find(int Key, Qt::KeyboardModifiers Modifiers) const;
    const TKeyCommand* FindTyped(QChar Typed) const;
    void Run(const TKeyCommand& Command) const;
    // Runs the command of a key press; true when there was one.
    bool Handle(int Key, Qt::KeyboardModifiers Modifiers) const;

    // Target's hint: the hint parts of its keys in table order, each with its key's text.
    // Empty when no key of Target carries a hint part.
    QString HintOf(const QWidget* Target, int Part = 0) const;
    // Gives every target whose keys carry hint parts that hint (part 0).
    void SetHints() const;

    const std::vector<TKeyCommand>& Commands() const { return FCommands; }

private:
    TKeyFocus FFocus;
    Qt::KeyboardModifiers FSignificant;
    std::vector<TKeyCommand> FCommands;
};
