#pragma once
// The edit-box family on QLineEdit: a null state shown as a null text, key conventions from the
// user-interface settings component, state colours, and the hooks through which the numeric
// kinds read, format and check their values. TZarnEdit is the plain text kind.
#include "controls/UICtrl.h"
#include "foundation/Classes.h"
#include "foundation/Nullable.h"
#include "platform/FormatRecord.h"

#include <QLineEdit>
#include <QVariant>

#include <functional>
#include <string>

namespace zarn {

class TZarnFormatter;

class TZarnBaseEdit : public QLineEdit, public TZarnBaseComponent {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TZarnBaseEdit& Sender)>;
    using TErrorEvent = std::function<void(TZarnBaseEdit& Sender, const std::string& Message)>;

    explicit TZarnBaseEdit(QWidget* Parent = nullptr);
    ~TZarnBaseEdit() override;

    TZarnFormatter* GetFormatter() const { return FFormatter; }
    void SetFormatter(TZarnFormatter* Value);
    TZarnUICtrl* GetUICtrl() const { return FUICtrl; }
    void SetUICtrl(TZarnUICtrl* Value);

    bool GetNull() const { return FNull; }
    void SetNull(bool Value);
    // Null, then an empty box.
    void Clear();

    // "" while null, else the box text (UTF-8).
    std::string GetText() const;
    void SetText(const std::string& Value);
    std::string GetAsString() const { return GetText(); }
    void SetAsString(const std::string& Value) { SetText(Value); }
    // An invalid variant while null; writing one makes the box null.
    virtual QVariant GetAsVariant() const;
    virtual void SetAsVariant(const QVariant& Value);
    TZarnNullableString GetAsNullableString() const;

    // The text of the value (what the numeric kinds would show), and the text shown while null.
    const std::string& GetValueText() const { return FStrValue; }
    std::string NullText() const;

    bool GetReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool Value) { setReadOnly(Value); }
    TZarnColor GetColor() const { return FColor; }
    void SetColor(TZarnColor Value);
    bool GetAllowAllChars() const { return FAllowAllChars; }
    void SetAllowAllChars(bool Value) { FAllowAllChars = Value; }
    bool GetStoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    bool GetWantEnter() const { return FWantEnter; }
    void SetWantEnter(bool Value) { FWantEnter = Value; }
    bool GetWantEsc() const { return FWantEsc; }
    void SetWantEsc(bool Value) { FWantEsc = Value; }
    bool GetNumeric() const { return FNumeric; }
    int GetSign() const { return FSign; }
    int GetPrevSign() const { return FPrevSign; }
    bool GetMouseOver() const { return FMouseOver; }
    const std::string& GetEnterText() const { return FEnterText; }

    // The leaving actions: read the value, check the bounds, redisplay, mark modified, colour.
    // Raises what the bounds (UseException) or the reading raise.
    void DoExit();
    // Shows the null text or the text of the value.
    void DisplayValue();
    // Applies the state colours (background and font) to the palette.
    void RefreshColors();

    void SourceDestroyed(TComponent& Source) override;
    void SourceChanged(TComponent& Source) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnNullChange;
    TNotifyEvent OnReadOnlyChange;
    TNotifyEvent OnEnabledChange;
    TNotifyEvent OnSignChange;
    // Failures of the leaving actions run from key and focus events, which must not let an
    // exception into the event loop. Unassigned: the process-wide handler, else a message box.
    TErrorEvent OnError;
    static void SetErrorHandler(TErrorEvent Handler);

protected:
    // Text -> value (not called while null).
    virtual void ReadValue();
    // The text of the current value.
    virtual std::string FormatValue() const { return FStrValue; }
    // What the box shows for the value (the calculating edit may show its expression).
    virtual std::string ShownText() const { return FormatValue(); }
    virtual void CheckBounds() {}
    virtual bool IsValidChar(QChar) const { return true; }
    virtual int ComputeSign() const { return 0; }
    // A printable key the kind handles itself (true: swallowed).
    virtual bool HandleCharKey(const QString&) { return false; }
    // Whether AutoThousands regroups this kind while typing, and with which section flag.
    virtual bool AutoGroups() const { return false; }
    virtual void FormatterLinked() {}

    void UpdateSign();
    // Leaves the null state without redisplaying (a value write follows).
    void LeaveNull();
    // Sets the box text without reading it back.
    void ShowText(const std::string& Value);
    void ReportError(const std::string& Message);

    // The input settings with the fallbacks used when no active section is linked.
    bool EscAsUndo() const;
    bool EnterAsTab() const;
    bool EnterDoesExit() const;
    bool AllowKbdNull() const;
    bool ArrowsAsTab() const;
    bool NumPadDecimal() const;
    bool NegativeToggle() const;
    bool AutoThousands() const;
    bool AllowThousandsSeparators() const;
    // The separators of the formatter's record (section active) or of the regional settings.
    TFormatSettings Separators() const;
    QString DecimalSeparator() const;
    QString ThousandSeparator() const;
    static QString Trimmed(const QString& S);

    void keyPressEvent(QKeyEvent* E) override;
    void keyReleaseEvent(QKeyEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void enterEvent(QEnterEvent* E) override;
    void leaveEvent(QEvent* E) override;
    void changeEvent(QEvent* E) override;
    void contextMenuEvent(QContextMenuEvent* E) override;
    void Loaded() override;

    TZarnFormatter* FFormatter = nullptr;
    TZarnUICtrl* FUICtrl = nullptr;
    bool FNull = false;
    std::string FEnterText;
    bool FMouseOver = false;
    TZarnColor FColor = ZarnColorDefault;
    bool FAllowAllChars = true;
    bool FStoreValue = true;
    bool FWantEnter = false;
    bool FWantEsc = false;
    std::string FStrValue;
    bool FNumeric = false;
    int FSign = 0;
    int FPrevSign = 0;
    // Set while the box shows a text of its own making, or reads during typing.
    bool FDisplaying = false;
    bool FReadingOnChange = false;

private:
    void TextChanged();
    void PasteText();
    const TZarnInputSection* Input() const;
    void Unlink(TComponent* Component);
};

// The text kind: the value is the text.
class TZarnEdit : public TZarnBaseEdit {
    Q_OBJECT
public:
    explicit TZarnEdit(QWidget* Parent = nullptr);
};

} // namespace zarn
