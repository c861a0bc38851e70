#pragma once
// What the three preference windows share: the toolbar (Save, Factory, Restore, Help) with its
// keys, a header, and hints, font and language refreshed from the preferences.
#include "main/ModuleForm.h"

#include <QString>

#include <utility>
#include <vector>

class TGeneralDM;
class TMainForm;
class QLabel;
class QToolButton;
class QVBoxLayout;

class TPrefBaseForm : public TModuleForm {
    Q_OBJECT
public:
    TPrefBaseForm(TMainForm& Main, TGeneralDM& DM, const QString& Header, int Topic);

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

protected:
    void changeEvent(QEvent* Event) override;
    // The area below the toolbar and header for the window's own controls.
    QVBoxLayout* Body() const { return FBody; }
    // Remembers the rich-text hint shown while hints are on.
    void SetHint(QWidget* Widget, const QString& Hint);
    // Runs every window's UpdatePreferences through the main window.
    void PreferencesChanged();

    TMainForm& FMain;
    TGeneralDM& FDM;
    // Set while the controls are being filled, so that their signals change nothing.
    bool FFilling = false;

private:
    QToolButton* FSaveBtn = nullptr;
    QToolButton* FFactoryBtn = nullptr;
    QToolButton* FRestoreBtn = nullptr;
    QToolButton* FHelpBtn = nullptr;
    QLabel* FHeaderLbl = nullptr;
    QVBoxLayout* FBody = nullptr;
    int FTopic;
    std::vector<std::pair<QWidget*, QString>> FHints;
};
