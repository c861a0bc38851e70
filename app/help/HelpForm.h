#pragma once
// The help window: our own pages (resources under :/help) and the units reference, which is
// made from the conversion tables when first shown. One window serves every help request.
#include "help/HelpTopics.h"

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <span>

class QLineEdit;
namespace zarn {
class TZarnCustomUnits;
}
class QToolButton;

// One help topic number and the page (and section) that explains it.
struct THelpTopic {
    int Topic;
    const char* Page; // file under :/help, or "units" for the generated reference
    const char* Anchor;
};

std::span<const THelpTopic> HelpTopicTable();
// The page of a topic; an empty URL for a number no window uses.
QUrl HelpTopicUrl(int Topic);
// The units reference as a whole HTML document.
QString UnitsReferenceDocument();
// The user's own units, which the units reference lists in their measurements.
void SetHelpCustomUnits(const zarn::TZarnCustomUnits& Units);
// True for an address of the help's own pages.
bool IsHelpPage(const QUrl& Url);

class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int Type, const QUrl& Name) override;
};

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* Parent = nullptr);

    // The window every help request shows, made on first use.
    static THelpForm& Instance();

    // Opens a topic; an unknown number opens the contents.
    void ShowTopic(int Topic);
    void ShowUrl(const QUrl& Url);
    // A link of a page: the help's own pages (the units reference and its sections included)
    // open here, any other address in the desktop's browser.
    void FollowLink(const QUrl& Link);
    // Finds Text after the cursor on this page, else on the next page that has it (opening
    // it), else from the top of this page. True when found; the match is selected.
    bool Search(const QString& Text);
    // Writes the units reference to FileName as HTML; false when it cannot be written.
    static bool SaveUnitsReference(const QString& FileName);

    THelpBrowser* Browser() const { return FBrowser; }
    QLineEdit* SearchEdit() const { return FSearchEdit; }

private:
    void createActions();
    void createWidgets();
    void createConnections();
    void SaveUnits();

    THelpBrowser* FBrowser = nullptr;
    QToolButton* FBackBtn = nullptr;
    QToolButton* FForwardBtn = nullptr;
    QToolButton* FHomeBtn = nullptr;
    QToolButton* FSaveBtn = nullptr;
    QLineEdit* FSearchEdit = nullptr;
    QToolButton* FSearchBtn = nullptr;
};
