/*
 * Builds the information window once, in its constructor: selectable plain-text labels for the
 * product, its version, the date line and both folders, plus a button that passes the settings
 * folder to OpenFolder. UpdatePreferences applies the preferences' hints and font and gives the
 * header a larger bold face.
 */
#include "help/InfoForm.h"

#include "KalvinorVersion.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"

#include "platform/Folders.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace zarn;

TSplashForm::TSplashForm(TGeneralDM& DM, QWidget* Parent) : TModuleForm(Parent), FDM(DM) {
    setObjectName(QStringLiteral("SplashForm"));
    setAccessibleName(QStringLiteral("Information"));
    auto Label = [this](const QString& Text) {
        auto* L = new QLabel(Text, this);
        L->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Plain text keeps a folder path containing < or & from being read as markup; making it
        // selectable lets the user copy it.
        L->setTextFormat(Qt::PlainText);
        return L;
    };
    HeaderLbl = Label(QStringLiteral("Kalvinor Pro - Unit Conversion Software"));
    ProductLbl = Label(QStringLiteral("Kalvinor Pro v") + QString::fromLatin1(ProductVersion));
    ReleaseLbl = Label(QStringLiteral("Release Date: ") + QStringLiteral("16 February 2021"));
    DataFolderLbl = Label(QStringLiteral("Application Data Folder: ") + DM.SettingsFolder());
    ExeFolderLbl = Label(QStringLiteral("Executable Folder: ") + QStr(ExecutableFolder()));
    OpenFolderBtn = new QPushButton(QStringLiteral("Open Application Data Folder"), this);
    SetHint(OpenFolderBtn, QStringLiteral("Open the Application Data Directory in Explorer."));
    // By default the folder is opened as a local file URL through the desktop services. If
    // OpenFolder is emptied, the button does nothing.
    OpenFolder = [](const QString& Folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(Folder));
    };
    connect(OpenFolderBtn, &QPushButton::clicked, this, [this] {
        // The folder is read from the data module at each click rather than taken from
        // DataFolderLbl's text.
        if (OpenFolder) OpenFolder(FDM.SettingsFolder());
    });

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(10, 10, 10, 10);
    Layout->setSpacing(6);
    Layout->addWidget(HeaderLbl);
    Layout->addSpacing(12);
    Layout->addWidget(ProductLbl);
    Layout->addWidget(ReleaseLbl);
    Layout->addWidget(DataFolderLbl);
    Layout->addSpacing(4); // with the spacing, the button stands 10 pixels below this line
    Layout->addWidget(OpenFolderBtn, 0, Qt::AlignLeft);
    Layout->addWidget(ExeFolderLbl);
    Layout->addStretch(1);
    // Called last, after HeaderLbl exists, because it sets that label's font.
    UpdatePreferences();
}

void TSplashForm::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    QFont Header = Font;
    Header.setBold(true);
    // Example: a 9-point preference font gives a 17-point bold header.
    Header.setPointSize(Font.pointSize() + 8);
    HeaderLbl->setFont(Header);
}
