/*
 * Shows a text file read-only in a titled viewer with a word-wrap checkbox and a help button, and
 * finds the release notes file for it. AssignFile decodes the file and sets the title, the text
 * and the topic the help button later opens. UpdateWordWrap follows the checkbox,
 * UpdatePreferences applies the data module's hints, font and read-only colour, and HandleKey
 * turns a bare Esc into CloseRequested.
 */
#include "help/FileViewForm.h"

#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/ReadOnlyColour.h"

#include "platform/Folders.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zarn;

namespace {} // namespace

QString WhatsNewFile() {
    return WhatsNewFile(QStr(ExecutableFolder()));
}

QString WhatsNewFile(const QString& ExeFolder) {
    const QDir Dir(ExeFolder);
    const QString Beside = Dir.filePath(QStringLiteral("whatsnew.txt"));
    // cleanPath folds the ../ away, so from a folder /opt/x/bin the installed path climbs to
    // /opt/x/share/... instead of keeping bin/.. in it.
    const QString Installed =
        QDir::cleanPath(Dir.filePath(QStringLiteral("../share/kalvinor/whatsnew.txt")));
    // The installed copy is chosen only when nothing lies beside the executable and the installed
    // file exists. Otherwise the beside path is returned even if it is missing, and AssignFile
    // then leaves the viewer unchanged.
    if (!QFile::exists(Beside) && QFile::exists(Installed)) return Installed;
    return Beside;
}

TFileViewerForm::TFileViewerForm(TGeneralDM& DM, QWidget* Parent) : TModuleForm(Parent), FDM(DM) {
    setObjectName(QStringLiteral("FileViewerForm"));
    setAccessibleName(QStringLiteral("File Viewer"));
    createWidgets();
    createConnections();
    // Runs after the widgets exist, so the checkbox's initial checked state already wraps the text
    // and hides the horizontal bar.
    UpdateWordWrap();
    UpdatePreferences();
}

void TFileViewerForm::createWidgets() {
    TitleLbl = new QLabel(QStringLiteral("File Name"), this);
    TitleLbl->setObjectName(QStringLiteral("TitleLbl"));
    TitleLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WordWrapCB = new QCheckBox(QStringLiteral("&Word Wrap?"), this);
    WordWrapCB->setChecked(true);
    SetHint(WordWrapCB, QStringLiteral("Toggle Word Wrap"));
    HelpBtn = new QToolButton(this);
    HelpBtn->setText(QStringLiteral("Help"));
    HelpBtn->setAccessibleName(QStringLiteral("Help"));
    SetHint(HelpBtn, QStringLiteral("Open <b>Help.</b>"));
    Viewer = new QPlainTextEdit(this);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    Viewer->setAccessibleName(QStringLiteral("File Contents"));
    Viewer->setReadOnly(true);
    Viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* Bar = new QHBoxLayout;
    Bar->setContentsMargins(6, 2, 6, 2);
    Bar->addWidget(WordWrapCB);
    Bar->addStretch(1);
    Bar->addWidget(HelpBtn);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    Layout->addWidget(TitleLbl);
    Layout->addLayout(Bar);
    Layout->addWidget(Viewer, 1);
}

void TFileViewerForm::createConnections() {
    connect(WordWrapCB, &QCheckBox::toggled, this, [this] { UpdateWordWrap(); });
    // Reads FHelpTopic at each click, so the help opened is the topic passed to the latest
    // successful AssignFile.
    connect(HelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(this, FHelpTopic); });
}

void TFileViewerForm::UpdateWordWrap() {
    const bool Wrap = WordWrapCB->isChecked();
    // Wrapping at the widget width leaves nothing to scroll sideways, so the horizontal bar is
    // hidden; without wrapping it stays shown.
    Viewer->setLineWrapMode(Wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Viewer->setHorizontalScrollBarPolicy(Wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}

void TFileViewerForm::AssignFile(const QString& FileName, int HelpContext) {
    QFile File(FileName);
    // A missing path, a folder, or a file that cannot be opened returns before the title, text or
    // help topic change.
    if (!QFileInfo(FileName).isFile() || !File.open(QIODevice::ReadOnly)) return;
    const QByteArray Bytes = File.readAll();
    // UTF-8 unless a byte-order mark says otherwise.
    auto Encoding = QStringConverter::encodingForData(Bytes);
    QStringDecoder Decoder(Encoding.value_or(QStringConverter::Utf8));
    QString Text = Decoder.decode(Bytes);
    // Only CR LF pairs are folded, so text saved with CR LF line ends shows the same as LF text.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The title shows the absolute path, so a relative FileName still shows where the file lies.
    TitleLbl->setText(QFileInfo(FileName).absoluteFilePath());
    Viewer->setPlainText(Text);
    FHelpTopic = HelpContext;
}

void TFileViewerForm::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    ApplyHintsAndFont(*this, P);
    ApplyReadOnlyColour(Viewer, P.ReadOnlyColor);
}

bool TFileViewerForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    // Only Shift, Control and Alt are kept, so a keypad or Meta flag on the event does not stop a
    // bare Esc from matching.
    const auto Mods = Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Without a listener on CloseRequested, or with any kept modifier, false leaves the key to the
    // caller.
    if (Key == Qt::Key_Escape && Mods == Qt::NoModifier &&
        isSignalConnected(QMetaMethod::fromSignal(&TModuleForm::CloseRequested))) {
        Q_EMIT CloseRequested();
        return true;
    }
    return false;
}
