#pragma once
// The state colours of the settings component's colour section. ZarnStateBackground is the
// background rule the edits of this library follow; TZarnStateColors brings the same rule to
// fields outside the edit family (plain line edits, spin boxes), with text readable on it.
#include "controls/UICtrl.h"

#include <QObject>
#include <QPalette>
#include <QPointer>

#include <vector>

class QWidget;

namespace zarn {

// A colour rule: none skips it (false), default takes Builtin, else the colour itself.
bool TakeZarnColor(TZarnColor Value, const QColor& Builtin, QColor& Result);

struct TZarnFieldState {
    bool Enabled = true;
    bool ReadOnly = false;
    bool Focused = false;
    bool MouseOver = false;
};

// Disabled, else read-only, else focused, else under the pointer (with hot tracking), else the
// normal colour. Back comes in as the style's background and leaves as the one to show.
void ZarnStateBackground(const TZarnColorSection& Colors, const TZarnFieldState& State,
                         const QPalette& Defaults, QColor& Back);

class TZarnStateColors : public QObject, public TZarnBaseComponent {
public:
    explicit TZarnStateColors(TZarnUICtrl* UICtrl, QObject* Parent = nullptr);
    ~TZarnStateColors() override;

    TZarnUICtrl* GetUICtrl() const { return FUICtrl; }
    void SetUICtrl(TZarnUICtrl* Value);

    // A QLineEdit or a QAbstractSpinBox; it follows the colours from now on.
    void Add(QWidget* Field);
    // Applies the colours to every field again (a changed style, say).
    void Refresh();

    void SourceDestroyed(TComponent& Source) override;
    void SourceChanged(TComponent& Source) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TField {
        QPointer<QWidget> Widget;
        bool MouseOver = false;
    };
    void Apply(TField& Field);
    void Unlink(TComponent* Component);

    TZarnUICtrl* FUICtrl = nullptr;
    std::vector<TField> FFields;
};

} // namespace zarn
