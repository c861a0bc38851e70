#pragma once
// The conversion log below the unit grids: lines of conversions and comments that the user
// transfers, copies, saves, prints, clears and deletes. It lives only for the run.
#include "conversions/CommentForm.h"
#include "conversions/LogOutput.h"
#include "main/KeyTable.h"

#include <QWidget>

#include <functional>
#include <vector>

class TGeneralDM;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QToolButton;

class TLogPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int OpenHeight = 210;

    // ConversionText gives the current conversion (true: with abbreviations), empty when there
    // is none.
    TLogPanel(TGeneralDM& DM, std::function<QString(bool UseAbbrev)> ConversionText,
              QWidget* Parent = nullptr);

    QLabel* LogLbl = nullptr;
    QToolButton* LogBtn = nullptr;
    QMenu* LogPM = nullptr;
    QToolButton* ClearLogBtn = nullptr;
    QToolButton* DelLogLineBtn = nullptr;
    QToolButton* CopyLogBtn = nullptr;
    QToolButton* SaveLogBtn = nullptr;
    QToolButton* PrintLogBtn = nullptr;
    QToolButton* CommentsLogBtn = nullptr;
    QToolButton* HideLogBtn = nullptr;
    QListWidget* LogLB = nullptr;
    QWidget* LogTB = nullptr;

    void AddLogLine(const QString& Text);
    QStringList Lines() const;
    int SelectedLine() const; // -1 with no selection

    void LogConversion(bool UseAbbrev);
    void ClearLog();
    void DeleteLine();
    void CopyLog();
    void SaveLog();
    // Writes the log; a failure is shown as a message and changes nothing. True when written.
    bool SaveLogTo(const QString& FileName, TLogEncoding Encoding);
    void PrintLog();
    int PrintTo(QPagedPaintDevice& Printer);
    void AddComments();
    void ToggleHideLog();
    void UpdateHideLog();
    bool LogHidden() const;

    void UpdatePreferences();
    // F2 to F8, Shift+F2 and Alt+F3; true when the key was used.
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers);
    const TKeyTable& Keys() const { return FKeys; }

    TPaperComments& Comments() { return FComments; }
    // Replaces the clock of the comments (tests fix the time).
    std::function<zarn::TZarnDateTime()> Clock;

private:
    void createActions();
    void createWidgets();
    void createKeys();
    void createConnections();
    QToolButton* MakeButton(const QString& Name, const QString& Caption);

    TGeneralDM& FDM;
    std::function<QString(bool)> FConversionText;
    TPaperComments FComments;
    TKeyTable FKeys{TKeyFocus::kfTarget};
    QAction* FUseNamesAct = nullptr;
    QAction* FUseAbbrevAct = nullptr;
};
