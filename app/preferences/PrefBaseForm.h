#pragma once
// What the three preference windows share: the toolbar (Save, Factory, Restore, Help) with its
// keys, a header, and hints, font and language refreshed from the preferences. A change that
// other windows show is announced by PreferencesChanged or LanguageChanged.
#include "main/KeyTable.h"
#include "main/ModuleForm.h"

#include <QString>

class TGeneralDM;
class QLabel;
namespace zarn {
class TZarnInputKeys;
}
class QToolButton;
class QVBoxLayout;

// A text button of a setup window's button row, named Name, taking the focus by Tab.
QToolButton* MakeToolButton(QWidget* Parent, const QString& Name);

class TPrefBaseForm : public TModuleForm {
    Q_OBJECT
public:
    TPrefBaseForm(TGeneralDM& DM, const QString& Header, int Topic, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers) override;
    int HelpTopic() const override { return FTopic; }

    // Fills the controls from the current values.
    virtual void UpdateChanges() = 0;
    // This window's factory settings.
    virtual void SetFactory() = 0;

    void Save();
    void Restore();

    QToolButton* SaveBtn() const { return FSaveBtn; }
    QToolButton* FactoryBtn() const { return FFactoryBtn; }
    QToolButton* RestoreBtn() const { return FRestoreBtn; }
    QToolButton* HelpBtn() const { return FHelpBtn; }
    const TKeyTable& Keys() const { return FKeys; }

protected:
    void changeEvent(QEvent* Event) override;
    // The area below the toolbar and header for the window's own controls.
    QVBoxLayout* Body() const { return FBody; }

    TGeneralDM& FDM;
    // Set while the controls are being filled, so that their signals change nothing.
    bool FFilling = false;
    // The value fields' Enter and Esc, as the shared settings say.
    zarn::TZarnInputKeys* FInputKeys = nullptr;

private:
    QToolButton* FSaveBtn = nullptr;
    QToolButton* FFactoryBtn = nullptr;
    QToolButton* FRestoreBtn = nullptr;
    QToolButton* FHelpBtn = nullptr;
    QLabel* FHeaderLbl = nullptr;
    QVBoxLayout* FBody = nullptr;
    int FTopic;
    TKeyTable FKeys;
};
