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
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zarn;

TLogPanel::TLogPanel(TGeneralDM& DM, std::function<QString(bool)> ConversionText, QWidget* Parent)
    : QWidget(Parent), FDM(DM), FConversionText(std::move(ConversionText)) {
    setObjectName(QStringLiteral("LogPanel"));
    setAccessibleName(QStringLiteral("Conversion Log"));
    FComments.Author = DM.DefaultAuthor();
    createActions();
    createWidgets();
    createKeys();
    createConnections();
    UpdatePreferences();
    UpdateHideLog();
}

void TLogPanel::createActions() {
    FUseNamesAct = new QAction(QStringLiteral("Use Unit Names"), this);
    FUseAbbrevAct = new QAction(QStringLiteral("Use Unit Abbrev"), this);
}

QToolButton* TLogPanel::MakeButton(const QString& Name, const QString& Caption) {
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
    FKeys.SetHints();
}

void TLogPanel::createConnections() {
    connect(LogBtn, &QToolButton::clicked, this, [this] { LogConversion(false); });
    connect(FUseNamesAct, &QAction::triggered, this, [this] { LogConversion(false); });
    connect(FUseAbbrevAct, &QAction::triggered, this, [this] { LogConversion(true); });
    connect(ClearLogBtn, &QToolButton::clicked, this, [this] { ClearLog(); });
    connect(DelLogLineBtn, &QToolButton::clicked, this, [this] { DeleteLine(); });
    connect(CopyLogBtn, &QToolButton::clicked, this, [this] { CopyLog(); });
    connect(SaveLogBtn, &QToolButton::clicked, this, [this] { SaveLog(); });
    connect(PrintLogBtn, &QToolButton::clicked, this, [this] { PrintLog(); });
    connect(CommentsLogBtn, &QToolButton::clicked, this, [this] { AddComments(); });
    connect(HideLogBtn, &QToolButton::clicked, this, [this] { ToggleHideLog(); });
}

void TLogPanel::AddLogLine(const QString& Text) {
    LogLB->addItem(Text);
    LogLB->setCurrentRow(LogLB->count() - 1);
}

QStringList TLogPanel::Lines() const {
    QStringList Out;
    for (int I = 0; I < LogLB->count(); ++I)
        Out << LogLB->item(I)->text();
    return Out;
}

int TLogPanel::SelectedLine() const {
    const QList<QListWidgetItem*> Sel = LogLB->selectedItems();
    return Sel.isEmpty() ? -1 : LogLB->row(Sel.first());
}

void TLogPanel::LogConversion(bool UseAbbrev) {
    if (!FConversionText) return;
    // No text: there is no conversion (the From text is no value), and nothing is logged.
    const QString Line = FConversionText(UseAbbrev);
    if (!Line.isEmpty()) AddLogLine(Line);
}

void TLogPanel::ClearLog() {
    LogLB->clear();
}

void TLogPanel::DeleteLine() {
    const int Row = SelectedLine();
    if (Row < 0) return;
    delete LogLB->takeItem(Row);
    LogLB->clearSelection();
    LogLB->setCurrentRow(-1);
}

void TLogPanel::CopyLog() {
    QString Text;
    for (const QString& Line : Lines())
        Text += Line + QStringLiteral("\r\n");
    QApplication::clipboard()->setText(Text);
}

void TLogPanel::SaveLog() {
    const TSaveDialogSettings& S = FDM.SaveDialog;
    QString Dir = S.InitialDir;
    if (Dir.isEmpty()) Dir = QStr(DocumentsFolder());
    if (Dir.isEmpty() || !QDir(Dir).exists()) Dir = QStr(ExecutableFolder());
    TLogSaveDialog Dialog(window(), S.Filter, S.DefaultExt, S.ConfirmOverwrite, Dir);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return;
    SaveLogTo(Dialog.selectedFiles().first(), Dialog.Encoding());
}

bool TLogPanel::SaveLogTo(const QString& FileName, TLogEncoding Encoding) {
    QString Error;
    if (SaveLogLines(Lines(), FileName, Encoding, Error)) return true;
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
    return PrintLogLines(Lines(), Printer, Layout);
}

void TLogPanel::PrintLog() {
    if (LogLB->count() == 0) return; // nothing to print
    IAppServices* Services = AppServices();
    if (!Services) {
        ShowWarning(window(), QStringLiteral("Warning"),
                    QStringLiteral("Cannot print the log:<br>") +
                        AppServicesError().toHtmlEscaped());
        return;
    }
    Services->Print(window(), [this](QPagedPaintDevice& Printer) { PrintTo(Printer); });
}

void TLogPanel::AddComments() {
    if (!EditComments(FDM, FComments, this)) return;
    const TZarnDateTime Now = Clock ? Clock() : NowDateTime();
    for (const QString& Line : CommentLines(FComments, Now))
        AddLogLine(Line);
}

bool TLogPanel::LogHidden() const {
    return FDM.Prefs().HideLog;
}

void TLogPanel::ToggleHideLog() {
    FDM.Prefs().HideLog = !LogHidden();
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
    setFixedHeight(Hidden ? LogTB->sizeHint().height() : OpenHeight);
}

void TLogPanel::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    LogLB->setFont(Font);
    ApplyReadOnlyColour(LogLB, P.ReadOnlyColor);
    QFont Bold = Font;
    Bold.setBold(true);
    Bold.setPointSize(Font.pointSize() + 2);
    LogLbl->setFont(Bold);
    if (LogHidden()) setFixedHeight(LogTB->sizeHint().height());
}

bool TLogPanel::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    return FKeys.Handle(Key, Modifiers);
}
