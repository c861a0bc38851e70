#pragma once
// The information window: product, release date, the settings and executable folders, and a
// button that opens the settings folder in the system's file browser.
#include "help/HelpTopics.h"
#include "main/ModuleForm.h"

#include <functional>

class TGeneralDM;
class QLabel;
class QPushButton;

class TSplashForm : public TModuleForm {
    Q_OBJECT
public:
    static constexpr int InfoHelpTopic = Topics::Info;

    explicit TSplashForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    int HelpTopic() const override { return InfoHelpTopic; }

    QLabel* HeaderLbl = nullptr;
    QLabel* ProductLbl = nullptr;
    QLabel* ReleaseLbl = nullptr;
    QLabel* DataFolderLbl = nullptr;
    QLabel* ExeFolderLbl = nullptr;
    QPushButton* OpenFolderBtn = nullptr;
    // Opens a folder in the file browser; tests replace it.
    std::function<void(const QString& Folder)> OpenFolder;

private:
    TGeneralDM& FDM;
};
