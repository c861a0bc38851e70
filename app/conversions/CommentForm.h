#pragma once
// The comment dialog of the conversion log: a title, an author, a time stamp and a divider,
// any of which go into the log as separate lines.
#include "foundation/DateTexts.h"
#include "help/HelpTopics.h"
#include "main/KeyTable.h"

#include <QDialog>
#include <QStringList>

class TGeneralDM;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The time stamp a comment carries; the ordinal is the radio button's position.
enum class TTimeStampType { tsNone, tsDate, tsDateTime };

// The comment settings kept for the run of the application (never stored).
struct TPaperComments {
    bool UseTitle = false;
    QString Title;
    bool UseAuthor = false;
    QString Author;
    TTimeStampType TimeStampType = TTimeStampType::tsNone;
    bool UseDivider = false;
};

// The lines a comment adds to the log, the time taken once as Now.
QStringList CommentLines(const TPaperComments& Comments, zarn::TZarnDateTime Now);

class TCommentForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = Topics::Comments;

    TCommentForm(TGeneralDM& DM, const TPaperComments& Comments, QWidget* Parent = nullptr);

    // The settings as the controls hold them (a disabled field still gives its text).
    TPaperComments Comments() const;
    void ClearFields();

    QCheckBox* TitleCB = nullptr;
    QLineEdit* Title = nullptr;
    QCheckBox* AuthorCB = nullptr;
    QLineEdit* Author = nullptr;
    QGroupBox* TimeStampRG = nullptr;
    QButtonGroup* TimeStampGroup = nullptr;
    QCheckBox* DividerCB = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    const TKeyTable& Keys() const { return FKeys; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void createWidgets();
    void createKeys();
    void createConnections();
    void ApplyPreferences();
    void UpdateEnabled();

    TGeneralDM& FDM;
    TKeyTable FKeys{TKeyFocus::kfTarget};
};

// Runs the dialog over Parent; true (and Comments updated) when it closed with Done or Enter.
bool EditComments(TGeneralDM& DM, TPaperComments& Comments, QWidget* Parent);
