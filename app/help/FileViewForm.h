#pragma once
// A read-only viewer for a plain-text file (the release notes), with word wrap and help.
#include "help/HelpTopics.h"
#include "main/ModuleForm.h"

class TGeneralDM;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The release notes shipped next to the executable (build tree, portable copy), else in
// ../share/kalvinor as installed; the path beside the executable when neither exists.
QString WhatsNewFile();
QString WhatsNewFile(const QString& ExeFolder);

class TFileViewerForm : public TModuleForm {
    Q_OBJECT
public:
    static constexpr int DefaultHelpTopic = Topics::FileViewer;

    explicit TFileViewerForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    // Shows the file when it exists; otherwise nothing changes.
    void AssignFile(const QString& FileName, int HelpContext);

    void UpdatePreferences() override;
    // Esc asks the host to leave the viewer (CloseRequested), when a host listens.
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers) override;
    int HelpTopic() const override { return FHelpTopic; }

    QLabel* TitleLbl = nullptr;
    QCheckBox* WordWrapCB = nullptr;
    QToolButton* HelpBtn = nullptr;
    QPlainTextEdit* Viewer = nullptr;

private:
    void createWidgets();
    void createConnections();
    void UpdateWordWrap();

    TGeneralDM& FDM;
    int FHelpTopic = DefaultHelpTopic;
};
