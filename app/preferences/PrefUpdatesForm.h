#pragma once
// The update preferences: the weekly check, the proxy, the update address, and a check run on
// demand with its verdict.
#include "help/HelpTopics.h"
#include "preferences/PrefBaseForm.h"
#include "services/UpdateCheck.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TPrefUpdatesForm : public TPrefBaseForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::PrefUpdates;

    explicit TPrefUpdatesForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdateChanges() override;
    void SetFactory() override;
    void UpdatePreferences() override;

    struct TUi {
        QCheckBox* UpdateCheckCB = nullptr;
        QCheckBox* UseBrowserCB = nullptr;
        QCheckBox* UseProxyCB = nullptr;
        QLineEdit* ProxyName = nullptr;
        QSpinBox* ProxyPort = nullptr;
        QLineEdit* ProxyUser = nullptr;
        QLineEdit* ProxyPassword = nullptr;
        QLabel* PasswordNoteLbl = nullptr;
        QLineEdit* UpdateURL = nullptr;
        QLineEdit* CurrentVersion = nullptr;
        QLineEdit* WebSiteVersion = nullptr;
        QLabel* VersionCheckLbl = nullptr;
        QPushButton* CheckWebsiteBtn = nullptr;
    };
    const TUi& Widgets() const { return Ui; }
    TUpdateCheck& Checker() { return *FCheck; }
    // Runs the check with the current preferences; the verdict lands in the label.
    void CheckWebsite();

private:
    void createWidgets();
    void createConnections();
    void UpdateEnabling();
    void StoreFields();
    void ShowResult(const TUpdateResult& Result);

    TUi Ui;
    TUpdateCheck* FCheck = nullptr;
};
