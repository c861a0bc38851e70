#pragma once
// The key conventions of the settings component's input section (Esc undoes the edit, Enter
// leaves the field's value in place and selects it, or moves on) for fields outside the edit
// family: plain line edits and spin boxes.
#include "controls/UICtrl.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace zarn {

class TZarnInputKeys : public QObject, public TZarnBaseComponent {
public:
    explicit TZarnInputKeys(TZarnUICtrl* UICtrl, QObject* Parent = nullptr);
    ~TZarnInputKeys() override;

    TZarnUICtrl* GetUICtrl() const { return FUICtrl; }
    void SetUICtrl(TZarnUICtrl* Value);

    // A QLineEdit or a QAbstractSpinBox; its keys follow the input section from now on.
    void Add(QWidget* Field);

    void SourceDestroyed(TComponent& Source) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    const TZarnInputSection* Input() const;
    void Unlink(TComponent* Component);

    TZarnUICtrl* FUICtrl = nullptr;
    std::vector<QPointer<QWidget>> FFields;
};

} // namespace zarn
