/*
 * Runs the conversion log panel: a button bar over a list whose rows mirror FEntries one for one,
 * so every add, delete and clear changes both together. Conversions come from the FConversion
 * callback, comments from the comment form, and each line is stamped by Now(). Each change calls
 * Changed(), which restarts a single-shot timer, so a burst of edits is written to the kept-log
 * file once, KeepDelayMs after the last. The destructor and the application's quit signal flush a
 * write still pending.
 */
#include "conversions/LogPanel.h"

#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"
#include "main/ReadOnlyColour.h"
#include "services/Services.h"

#include "platform/Folders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace zarn;

QString TConversionParts::Line() const {
    // With Scale empty the bracket is left out, so "3", "ft", "0.9144", "m" give "3 ft = 0.9144
    // m", and Scale "1:2" adds " (Scale 1:2)".
    QString Text = Value + QStringLiteral(" ") + FromUnit + QStringLiteral(" = ") + Result +
                   QStringLiteral(" ") + ToUnit;
    if (!Scale.isEmpty()) Text += QStringLiteral(" (Scale ") + Scale + QStringLiteral(")");
    return Text;
}

QString LogTimeText(TZarnDateTime Time) {
    int Year = 0, Month = 0, Day = 0;
    // The whole part of Time is the date and the time of day comes from TimeOfDayMSecs; e.g. Secs
    // 32703 gives 32703/3600 = 9 hours, 32703/60 % 60 = 5 minutes and 32703 % 60 = 3 seconds,
    // shown "09:05:03".
    DecodeDate(std::floor(Time), Year, Month, Day);
    const std::int64_t Secs = TimeOfDayMSecs(Time) / 1000;
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(Year, 4, 10, QLatin1Char('0'))
        .arg(Month, 2, 10, QLatin1Char('0'))
        .arg(Day, 2, 10, QLatin1Char('0'))
        .arg(Secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(Secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(Secs % 60, 2, 10, QLatin1Char('0'));
}

TLogPanel::TLogPanel(TGeneralDM& DM, std::function<TConversionParts(bool)> Conversion,
                     QWidget* Parent)
    : QWidget(Parent), FDM(DM), FConversion(std::move(Conversion)) {
    setObjectName(QStringLiteral("LogPanel"));
    setAccessibleName(QStringLiteral("Conversion Log"));
    FComments.Author = DM.DefaultAuthor();
    FKeepTimer = new QTimer(this);
    FKeepTimer->setSingleShot(true);
    FKeepTimer->setInterval(KeepDelayMs);
    // Actions come first because createWidgets puts them in LogPM, and the buttons must exist
    // before createKeys and createConnections refer to them.
    createActions();
    createWidgets();
    createKeys();
    createConnections();
    // FKept is set before UpdatePreferences runs, so that call sees no change in KeepLog and does
    // not rewrite or remove the file just restored.
    FKept = FDM.Prefs().KeepLog;
    RestoreKeptLog();
    UpdatePreferences();
    UpdateHideLog();
}

TLogPanel::~TLogPanel() {
    // A change still waiting on the timer would otherwise be lost when the panel goes.
    if (FKeepPending) WriteKeptLog();
}

void TLogPanel::createActions() {
    FUseNamesAct = new QAction(QStringLiteral("Use Unit Names"), this);
    FUseAbbrevAct = new QAction(QStringLiteral("Use Unit Abbrev"), this);
}

QToolButton* TLogPanel::MakeButton(const QString& Name, const QString& Caption) {
    // Every button is a child of the bar widget, so hiding the log can leave the bar showing.
    auto* Btn = new QToolButton(LogTB);
    Btn->setObjectName(Name);
    Btn->setText(Caption);
    Btn->setAccessibleName(Caption);
    Btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Btn;
}

void TLogPanel::createWidgets() {
    LogTB = new QWidget(this);
    LogTB->setObjectName(QStringLiteral("LogTB"));
    LogTB->setAccessibleName(QStringLiteral("Log"));
    LogLbl = new QLabel(QStringLiteral("Log:"), LogTB);
    LogPM = new QMenu(this);
    LogPM->setObjectName(QStringLiteral("LogPM"));
    LogPM->addActions({FUseNamesAct, FUseAbbrevAct});
    LogBtn = MakeButton(QStringLiteral("LogBtn"), QStringLiteral("Log"));
    LogBtn->setMenu(LogPM);
    LogBtn->setPopupMode(QToolButton::MenuButtonPopup);
    ClearLogBtn = MakeButton(QStringLiteral("ClearLogBtn"), QStringLiteral("Clear"));
    DelLogLineBtn = MakeButton(QStringLiteral("DelLogLineBtn"), QStringLiteral("Delete"));
    CopyLogBtn = MakeButton(QStringLiteral("CopyLogBtn"), QStringLiteral("Copy"));
    CopyLogPM = new QMenu(this);
    CopyLogPM->setObjectName(QStringLiteral("CopyLogPM"));
    for (int I = 0; I < LogFormatCount; ++I) {
        const auto Format = static_cast<TLogFormat>(I);
        QAction* Act = CopyLogPM->addAction(LogFormatName(Format));
        // Format is captured by value, so each menu entry copies in its own format and remembers
        // it through CopyLogAs.
        connect(Act, &QAction::triggered, this, [this, Format] { CopyLogAs(Format); });
    }
    CopyLogBtn->setMenu(CopyLogPM);
    CopyLogBtn->setPopupMode(QToolButton::MenuButtonPopup);
    SaveLogBtn = MakeButton(QStringLiteral("SaveLogBtn"), QStringLiteral("Save"));
    PrintLogBtn = MakeButton(QStringLiteral("PrintLogBtn"), QStringLiteral("Print"));
    CommentsLogBtn = MakeButton(QStringLiteral("CommentsLogBtn"), QStringLiteral("Comments"));
    HideLogBtn = MakeButton(QStringLiteral("HideLogBtn"), QStringLiteral("Hide Log"));

    auto* Bar = new QHBoxLayout(LogTB);
    Bar->setContentsMargins(6, 2, 6, 2);
    Bar->setSpacing(4);
    Bar->addWidget(LogLbl);
    for (QToolButton* B :
         {LogBtn, ClearLogBtn, DelLogLineBtn, CopyLogBtn, SaveLogBtn, PrintLogBtn, CommentsLogBtn})
        Bar->addWidget(B);
    // The stretch pushes HideLogBtn to the right end, apart from the other buttons.
    Bar->addStretch(1);
    Bar->addWidget(HideLogBtn);

    LogLB = new QListWidget(this);
    LogLB->setObjectName(QStringLiteral("LogLB"));
    LogLB->setAccessibleName(QStringLiteral("Log Lines"));
    LogLB->setSelectionMode(QAbstractItemView::SingleSelection);
    LogLB->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(LogTB);
    // Stretch factor 1 gives the list all height the bar does not take.
    Layout->addWidget(LogLB, 1);
}

// The log's keys, which reach it through the conversions window while that is showing.
void TLogPanel::createKeys() {
    FKeys.Add(
        KeyStroke(Qt::Key_F2), LogBtn, [this] { LogConversion(false); },
        QStringLiteral("<b>Transfer</b> the current conversion to the log below.<br>"
                       "ShortCut: [{key}] "));
    FKeys.Add(
        KeyStroke(Qt::Key_F2, Qt::ShiftModifier), LogBtn, [this] { LogBtn->showMenu(); },
        QStringLiteral("<br>ShortCut: [{key}]  shows the Drop Down Menu."));
    FKeys.Add(
        KeyStroke(Qt::Key_F3), ClearLogBtn, [this] { ClearLog(); },
        QStringLiteral("<b>Clear</b> all log entries. <br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F3, Qt::AltModifier), DelLogLineBtn, [this] { DeleteLine(); },
        QStringLiteral("<b>Deletes</b> currently selected log entry. <br>ShortCut: "
                       "[{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F4), CopyLogBtn, [this] { CopyLog(); },
        QStringLiteral("<b>Copy</b> the entire log to the Clipboard.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F5), SaveLogBtn, [this] { SaveLog(); },
        QStringLiteral("<b>Save</b> the log.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F6), PrintLogBtn, [this] { PrintLog(); },
        QStringLiteral("<b>Print</b> the log below.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F7), CommentsLogBtn, [this] { AddComments(); },
        QStringLiteral("Place <b>Comments</b> into the log.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F8), HideLogBtn, [this] { ToggleHideLog(); },
        QStringLiteral("<b>Hide</b> the Log.<br>ShortCut: [{key}]"));
    // Called once, after every key and its hint text has been added.
    FKeys.SetHints();
}

void TLogPanel::createConnections() {
    connect(LogBtn, &QToolButton::clicked, this, [this] { LogConversion(false); });
    // "Use Unit Names" does the same as a plain click on the Log button; only the abbreviation
    // entry passes true.
    connect(FUseNamesAct, &QAction::triggered, this, [this] { LogConversion(false); });
    connect(FUseAbbrevAct, &QAction::triggered, this, [this] { LogConversion(true); });
    connect(ClearLogBtn, &QToolButton::clicked, this, [this] { ClearLog(); });
    connect(DelLogLineBtn, &QToolButton::clicked, this, [this] { DeleteLine(); });
    connect(CopyLogBtn, &QToolButton::clicked, this, [this] { CopyLog(); });
    connect(SaveLogBtn, &QToolButton::clicked, this, [this] { SaveLog(); });
    connect(PrintLogBtn, &QToolButton::clicked, this, [this] { PrintLog(); });
    connect(CommentsLogBtn, &QToolButton::clicked, this, [this] { AddComments(); });
    connect(HideLogBtn, &QToolButton::clicked, this, [this] { ToggleHideLog(); });
    connect(FKeepTimer, &QTimer::timeout, this, [this] { WriteKeptLog(); });
    // The end of the program: what is pending is written before the windows go.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (FKeepPending) WriteKeptLog();
    });
}

QString TLogPanel::Now() const {
    // Tests can set Clock to fix the stamps; otherwise the current time is used.
    return LogTimeText(Clock ? Clock() : NowDateTime());
}

QString TLogPanel::KeptLogFile() const {
    return QStr(KeptLogFileName(StdStr(FDM.SettingsFolder()), StdStr(FDM.DefaultAuthor())));
}

void TLogPanel::Changed() {
    // While the log is not kept, nothing is marked pending and the timer is not started.
    if (!FDM.Prefs().KeepLog) return;
    FKeepPending = true;
    // start() restarts a running timer, so each change pushes the write back by KeepDelayMs.
    FKeepTimer->start();
}

bool TLogPanel::WriteKeptLog() {
    // Stopped first so that a direct call is not followed by a second write when the timer fires.
    FKeepTimer->stop();
    if (!FDM.Prefs().KeepLog) {
        FKeepPending = false;
        // Not kept counts as success: there is nothing to write, and the pending mark is dropped.
        return true;
    }
    std::string Error;
    if (SaveKeptLog(StdStr(KeptLogFile()), FEntries, &Error)) {
        FKeepPending = false;
        return true;
    }
    // Still pending: the next change or the end tries again. Told once, not at every try.
    if (!FKeepFailureTold) {
        // Nothing in this file resets the flag, so later failures of the same panel stay silent.
        FKeepFailureTold = true;
        const QString Text = QStringLiteral("Cannot keep the log in ") +
                             KeptLogFile().toHtmlEscaped() + QStringLiteral(":<br>") +
                             QStr(Error).toHtmlEscaped();
        // The dialog is posted to the event loop, so WriteKeptLog returns to its caller (timer,
        // preferences, quit) before any message box opens.
        QTimer::singleShot(
            0, this, [this, Text] { ShowWarning(window(), QStringLiteral("Warning"), Text); });
    }
    return false;
}

void TLogPanel::RestoreKeptLog() {
    if (!FDM.Prefs().KeepLog) return;
    std::vector<TZarnLogLine> Kept;
    std::string Problem;
    const std::string File = StdStr(KeptLogFile());
    // Even when loading fails, whatever lines were read are still shown, and the message names the
    // ".bak" copy of the file as it was.
    if (!LoadKeptLog(File, Kept, Problem)) {
        const QString Text = QStringLiteral("The kept log ") + KeptLogFile().toHtmlEscaped() +
                             QStringLiteral(" could not be read whole: ") +
                             QStr(Problem).toHtmlEscaped() +
                             QStringLiteral("<br>The file as it was is kept as ") +
                             QStr(File + ".bak").toHtmlEscaped() + QStringLiteral(".");
        // Posted because this runs from the constructor; window() is evaluated when the message is
        // shown, by which time the panel may sit in its final window.
        QTimer::singleShot(
            0, this, [this, Text] { ShowWarning(window(), QStringLiteral("Warning"), Text); });
    }
    FEntries = std::move(Kept);
    Fill();
}

void TLogPanel::Fill() {
    LogLB->clear();
    // One insertion: a kept log of thousands of lines is filled while the program starts.
    QStringList Texts;
    Texts.reserve(static_cast<qsizetype>(FEntries.size()));
    for (const TZarnLogLine& L : FEntries)
        Texts.append(QStr(L.Text));
    LogLB->addItems(Texts);
    // The newest line is made current, so the list opens showing the end of the log.
    if (!FEntries.empty()) LogLB->setCurrentRow(LogLB->count() - 1);
}

void TLogPanel::AddLogLine(const QString& Text) {
    TZarnLogLine Line;
    Line.Time = StdStr(Now());
    Line.Text = StdStr(Text);
    AddEntry(std::move(Line));
}

void TLogPanel::AddEntry(TZarnLogLine Line) {
    const QString Text = QStr(Line.Text);
    FEntries.push_back(std::move(Line));
    LogLB->addItem(Text);
    // Read after push_back, so front() exists even when the log was empty before.
    const bool HadNote = FEntries.front().Kind == TZarnLogLineKind::llNote;
    const std::size_t Before = FEntries.size();
    if (BoundLogLines(FEntries, StdStr(Now()))) {
        // The oldest lines went, the note stays first (or comes first).
        const std::size_t Dropped = Before - (MaxKeptLogLines - 1);
        if (HadNote) {
            for (std::size_t I = 1; I < Dropped; ++I)
                delete LogLB->takeItem(1);
        } else {
            for (std::size_t I = 0; I < Dropped; ++I)
                delete LogLB->takeItem(0);
            LogLB->insertItem(0, QStr(FEntries.front().Text));
        }
    }
    // The line just added is made current, scrolling the list to it.
    LogLB->setCurrentRow(LogLB->count() - 1);
    Changed();
}

QStringList TLogPanel::Lines() const {
    QStringList Out;
    for (const TZarnLogLine& L : FEntries)
        Out << QStr(L.Text);
    return Out;
}

int TLogPanel::SelectedLine() const {
    const QList<QListWidgetItem*> Sel = LogLB->selectedItems();
    // The list allows a single selection, so the first selected item is the only one.
    return Sel.isEmpty() ? -1 : LogLB->row(Sel.first());
}

void TLogPanel::LogConversion(bool UseAbbrev) {
    if (!FConversion) return;
    const TConversionParts P = FConversion(UseAbbrev);
    // No result: there is no conversion (the From text is no value), and nothing is logged.
    if (P.Result.isEmpty()) return;
    TZarnLogLine Line;
    Line.Kind = TZarnLogLineKind::llConversion;
    Line.Time = StdStr(Now());
    Line.Text = StdStr(P.Line());
    Line.Value = StdStr(P.Value);
    Line.FromUnit = StdStr(P.FromUnit);
    Line.Result = StdStr(P.Result);
    Line.ToUnit = StdStr(P.ToUnit);
    Line.Scale = StdStr(P.Scale);
    AddEntry(std::move(Line));
}

bool TLogPanel::ClearLog() {
    // The question is asked only when a kept log has lines; with KeepLog off, or an empty log,
    // clearing goes ahead at once.
    if (FDM.Prefs().KeepLog && !FEntries.empty() &&
        !AskWarning(window(), QStringLiteral("Clear the Log"),
                    QStringLiteral("The log is kept between sessions: cleared, its ") +
                        QString::number(FEntries.size()) +
                        QStringLiteral(" lines are gone for good.<br>Clear the log?"),
                    QStringLiteral("Clear"), QStringLiteral("Keep")))
        return false;
    const bool Had = !FEntries.empty();
    FEntries.clear();
    LogLB->clear();
    // Clearing an empty log schedules no write.
    if (Had) Changed();
    return true;
}

void TLogPanel::DeleteLine() {
    const int Row = SelectedLine();
    if (Row < 0) return;
    delete LogLB->takeItem(Row);
    // The same Row indexes both, since FEntries and the list stay one for one.
    FEntries.erase(FEntries.begin() + Row);
    LogLB->clearSelection();
    // With no current row left, a second Delete does nothing instead of removing the next line.
    LogLB->setCurrentRow(-1);
    Changed();
}

void TLogPanel::CopyLog() {
    CopyLogAs(LogFormatOf(FDM.Prefs().LogCopyFormat));
}

void TLogPanel::CopyLogAs(TLogFormat Format) {
    // Stored in the preferences so the Copy button and F4 reuse the format picked from the menu.
    FDM.Prefs().LogCopyFormat = static_cast<int>(Format);
    QApplication::clipboard()->setMimeData(LogMimeData(FEntries, Format));
}

void TLogPanel::SaveLog() {
    const TSaveDialogSettings& S = FDM.SaveDialog;
    QString Dir = S.InitialDir;
    if (Dir.isEmpty()) Dir = QStr(DocumentsFolder());
    // Falls back from the saved folder to Documents, then to the executable's folder when the
    // chosen one is empty or missing.
    if (Dir.isEmpty() || !QDir(Dir).exists()) Dir = QStr(ExecutableFolder());
    // Every format is a file type of the dialog; the one chosen last is offered first.
    QStringList Filters;
    for (int I = 0; I < LogFormatCount; ++I)
        Filters << LogFormatFilter(static_cast<TLogFormat>(I));
    const TLogFormat Last = LogFormatOf(FDM.Prefs().LogSaveFormat);
    TLogSaveDialog Dialog(window(), Filters.join(QStringLiteral(";;")), LogFormatSuffix(Last),
                          S.ConfirmOverwrite, Dir);
    Dialog.selectNameFilter(LogFormatFilter(Last));
    // The filters are built in format order, so a filter's index is its format; picking another
    // file type switches the default suffix. The connection lives only as long as the dialog on
    // the stack.
    connect(&Dialog, &QFileDialog::filterSelected, &Dialog, [&Dialog, Filters](const QString& F) {
        Dialog.setDefaultSuffix(LogFormatSuffix(LogFormatOf(static_cast<int>(Filters.indexOf(F)))));
    });
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return;
    const TLogFormat Format =
        LogFormatOf(static_cast<int>(Filters.indexOf(Dialog.selectedNameFilter())));
    // The format is remembered so the next save offers it first.
    FDM.Prefs().LogSaveFormat = static_cast<int>(Format);
    SaveLogTo(Dialog.selectedFiles().first(), Dialog.Encoding(), Format);
}

bool TLogPanel::SaveLogTo(const QString& FileName, TLogEncoding Encoding, TLogFormat Format) {
    QString Error;
    // HTML states its charset inside the document, so it is built with the name of the encoding
    // chosen in the dialog; other formats are plain text.
    const QString Text = Format == TLogFormat::lfHtml
                             ? LogHtmlDocument(FEntries, LogEncodingCharset(Encoding))
                             : LogExportText(FEntries, Format);
    if (SaveLogText(Text, FileName, Encoding, Error)) return true;
    ShowWarning(window(), QStringLiteral("Warning"),
                QStringLiteral("Cannot save the log to ") + FileName.toHtmlEscaped() +
                    QStringLiteral(":<br>") + Error.toHtmlEscaped());
    return false;
}

int TLogPanel::PrintTo(QPagedPaintDevice& Printer) {
    const TZarnPrefValues& P = FDM.Prefs();
    TPrintLayout Layout;
    Layout.FontName = QStr(P.PrinterFont);
    Layout.FontSize = P.PrinterFontSize;
    Layout.MarginTop = P.MarginTop;
    Layout.MarginBottom = P.MarginBottom;
    Layout.MarginLeft = P.MarginLeft;
    // Lines() passes only the line texts to the printer, without the stored fields of each entry.
    return PrintLogLines(Lines(), Printer, Layout);
}

void TLogPanel::PrintLog() {
    // An empty log opens no print dialog.
    if (LogLB->count() == 0) return; // nothing to print
    IAppServices* Services = AppServices();
    if (!Services) {
        ShowWarning(window(), QStringLiteral("Warning"),
                    QStringLiteral("Cannot print the log:<br>") +
                        AppServicesError().toHtmlEscaped());
        return;
    }
    // PrintTo runs only with the device the services hand back, and its page count is not used
    // here.
    Services->Print(window(), [this](QPagedPaintDevice& Printer) { PrintTo(Printer); });
}

void TLogPanel::AddComments() {
    if (!EditComments(FDM, FComments, this)) return;
    // One time is taken for the whole comment text, though AddLogLine stamps each line by its own
    // call to Now().
    const TZarnDateTime Now = Clock ? Clock() : NowDateTime();
    // Each comment line becomes a separate log line, in order.
    for (const QString& Line : CommentLines(FComments, Now))
        AddLogLine(Line);
}

bool TLogPanel::LogHidden() const {
    return FDM.Prefs().HideLog;
}

void TLogPanel::ToggleHideLog() {
    FDM.Prefs().HideLog = !LogHidden();
    // The new state is stored in the preferences, so it holds across sessions.
    UpdateHideLog();
}

void TLogPanel::UpdateHideLog() {
    const bool Hidden = LogHidden();
    for (QToolButton* B :
         {LogBtn, ClearLogBtn, DelLogLineBtn, CopyLogBtn, SaveLogBtn, PrintLogBtn, CommentsLogBtn})
        B->setVisible(!Hidden);
    HideLogBtn->setText(Hidden ? QStringLiteral("Show Log") : QStringLiteral("Hide Log"));
    HideLogBtn->setAccessibleName(HideLogBtn->text());
    LogLB->setVisible(!Hidden);
    // Hidden, the panel shrinks to the bar's height; shown, it takes the fixed OpenHeight.
    setFixedHeight(Hidden ? LogTB->sizeHint().height() : OpenHeight);
}

void TLogPanel::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    if (P.KeepLog != FKept) {
        FKept = P.KeepLog;
        if (FKept) {
            // Marked pending before the write, so a failing write stays pending and the next
            // change or the end tries again.
            FKeepPending = true;
            WriteKeptLog();
        } else {
            // No longer kept: the file goes, so that an old log does not come back later.
            FKeepTimer->stop();
            FKeepPending = false;
            // Removing the file keeps an old log from coming back when keeping is turned on later.
            QFile::remove(KeptLogFile());
        }
    }
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    LogLB->setFont(Font);
    ApplyReadOnlyColour(LogLB, P.ReadOnlyColor);
    LogLbl->setFont(HeadingFont(Font));
    // The label's heading font can change the bar's height, so a hidden panel is fitted to it
    // again.
    if (LogHidden()) setFixedHeight(LogTB->sizeHint().height());
}

bool TLogPanel::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    // The key table calls the action bound to the key and says whether one was found.
    return FKeys.Handle(Key, Modifiers);
}
