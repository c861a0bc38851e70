#pragma once
// The conversion log below the unit grids: lines of conversions and comments that the user
// transfers, copies, saves, prints, clears and deletes, each with the time it was added. While
// "Keep Log" is on, the log is kept in the settings folder and restored at the next start.
#include "conversions/CommentForm.h"
#include "conversions/LogExport.h"
#include "conversions/LogOutput.h"
#include "main/KeyTable.h"

#include "settings/KeptLog.h"

#include <QWidget>

#include <functional>
#include <vector>

class TGeneralDM;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QTimer;
class QToolButton;

// A conversion as the log takes it: the texts the fields show and the unit names (or
// abbreviations); Scale "A:B", or empty for 1:1.
struct TConversionParts {
    QString Value, FromUnit, Result, ToUnit, Scale;
    // "Value FromUnit = Result ToUnit (Scale A:B)".
    QString Line() const;
};

class TLogPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int OpenHeight = 210;
    // A change is written to the kept log once no other followed it for this long.
    static constexpr int KeepDelayMs = 1000;

    // Conversion gives the current conversion (true: with abbreviations), no Result when there
    // is none.
    TLogPanel(TGeneralDM& DM, std::function<TConversionParts(bool UseAbbrev)> Conversion,
              QWidget* Parent = nullptr);
    // Writes a kept log that has changes not yet written.
    ~TLogPanel() override;

    QLabel* LogLbl = nullptr;
    QToolButton* LogBtn = nullptr;
    QMenu* LogPM = nullptr;
    QToolButton* ClearLogBtn = nullptr;
    QToolButton* DelLogLineBtn = nullptr;
    QToolButton* CopyLogBtn = nullptr;
    QMenu* CopyLogPM = nullptr; // the formats of Copy
    QToolButton* SaveLogBtn = nullptr;
    QToolButton* PrintLogBtn = nullptr;
    QToolButton* CommentsLogBtn = nullptr;
    QToolButton* HideLogBtn = nullptr;
    QListWidget* LogLB = nullptr;
    QWidget* LogTB = nullptr;

    void AddLogLine(const QString& Text);
    // Adds a line as it is (time stamp and all); at most zarn::MaxKeptLogLines stay, the
    // oldest giving way to a note.
    void AddEntry(zarn::TZarnLogLine Line);
    QStringList Lines() const;
    const std::vector<zarn::TZarnLogLine>& Entries() const { return FEntries; }
    int SelectedLine() const; // -1 with no selection

    void LogConversion(bool UseAbbrev);
    // Asks first when the log is kept and not empty; false when the user keeps it.
    bool ClearLog();
    void DeleteLine();
    // Copies in the format chosen last; CopyLogAs chooses one.
    void CopyLog();
    void CopyLogAs(TLogFormat Format);
    void SaveLog();
    // Writes the log; a failure is shown as a message and changes nothing. True when written.
    bool SaveLogTo(const QString& FileName, TLogEncoding Encoding,
                   TLogFormat Format = TLogFormat::lfPlainText);
    void PrintLog();
    int PrintTo(QPagedPaintDevice& Printer);
    void AddComments();
    void ToggleHideLog();
    void UpdateHideLog();
    bool LogHidden() const;

    // The kept log's file, and writing it now (true when written or nothing is to be kept).
    QString KeptLogFile() const;
    bool WriteKeptLog();
    bool KeptLogPending() const { return FKeepPending; }

    // Fonts, colours and hints; a log no longer kept has its file removed, a log kept again is
    // written.
    void UpdatePreferences();
    // F2 to F8, Shift+F2 and Alt+F3; true when the key was used.
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers);
    const TKeyTable& Keys() const { return FKeys; }

    TPaperComments& Comments() { return FComments; }
    // Replaces the clock of the comments and time stamps (tests fix the time).
    std::function<zarn::TZarnDateTime()> Clock;

private:
    void createActions();
    void createWidgets();
    void createKeys();
    void createConnections();
    QToolButton* MakeButton(const QString& Name, const QString& Caption);
    QString Now() const;
    void Changed();
    void RestoreKeptLog();
    void Fill();

    TGeneralDM& FDM;
    std::function<TConversionParts(bool)> FConversion;
    TPaperComments FComments;
    TKeyTable FKeys{TKeyFocus::kfTarget};
    QAction* FUseNamesAct = nullptr;
    QAction* FUseAbbrevAct = nullptr;
    // The lines behind LogLB, one for one.
    std::vector<zarn::TZarnLogLine> FEntries;
    QTimer* FKeepTimer = nullptr;
    bool FKeepPending = false;
    bool FKept = false;            // whether the log was kept when last looked at
    bool FKeepFailureTold = false; // a failing background write is told once
};

// The time stamp of the log's lines: "2024-05-01 09:05:03".
QString LogTimeText(zarn::TZarnDateTime Time);
