/*
 * Builds and runs the update page: the weekly-check switch, the proxy settings, the update address
 * and an on-demand check through a TUpdateCheck the form owns. Widget changes write straight into
 * FDM.Prefs(), except while FFilling is set, when the form is loading the widgets itself in
 * UpdateChanges or SetFactory and must not write back. The proxy password goes through
 * FDM.Preferences' own getter and setter rather than the values struct. CheckWebsite stores the
 * fields, then starts the check, and ShowResult shows the verdict and records the day of a
 * successful check.
 */
#include "preferences/PrefUpdatesForm.h"

#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"
#include "settings/PreferenceTable.h"

#include "controls/InputKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace zarn;

namespace {

// Gives the edit an object name and an accessible name equal to its row caption, so it can be
// found by name and is announced with that caption.
QLineEdit* MakeEdit(QWidget* Parent, const QString& Name, const QString& Caption) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setObjectName(Name);
    Edit->setAccessibleName(Caption);
    return Edit;
}

} // namespace

// Widgets must exist before connections. Filling runs after the connections, so the toggle
// handlers fire with FFilling set and only refresh the enabling. Focusing the page then lands on
// the weekly-check box.
TPrefUpdatesForm::TPrefUpdatesForm(TGeneralDM& DM, QWidget* Parent)
    : TPrefBaseForm(DM, QStringLiteral("  Customize Updates"), Topic, Parent),
      FCheck(new TUpdateCheck(this)) {
    setObjectName(QStringLiteral("PrefUpdatesForm"));
    createWidgets();
    createConnections();
    UpdatePreferences();
    UpdateChanges();
    Ui.VersionCheckLbl->clear();
    setFocusProxy(Ui.UpdateCheckCB);
}

void TPrefUpdatesForm::createWidgets() {
    auto* Grid = new QGridLayout;
    Body()->addLayout(Grid);
    Body()->addStretch();
    Ui.UpdateCheckCB = new QCheckBox(
        QStringLiteral("Use the Internet to check for Newer Version each Week?"), this);
    Ui.UpdateCheckCB->setObjectName(QStringLiteral("UpdateCheckCB"));
    Ui.UseBrowserCB =
        new QCheckBox(QStringLiteral("Use Browser Settings (Default Behaviour)"), this);
    Ui.UseBrowserCB->setObjectName(QStringLiteral("UseBrowserCB"));
    Ui.UseProxyCB = new QCheckBox(QStringLiteral("Use Proxy"), this);
    Ui.UseProxyCB->setObjectName(QStringLiteral("UseProxyCB"));
    Ui.ProxyName = MakeEdit(this, QStringLiteral("ProxyName"), QStringLiteral("Proxy Name:"));
    Ui.ProxyPort = new QSpinBox(this);
    Ui.ProxyPort->setObjectName(QStringLiteral("ProxyPort"));
    Ui.ProxyPort->setAccessibleName(QStringLiteral("Port:"));
    // The spin box takes its bounds from the preference table's range for ProxyPort, so the widget
    // and the stored preference share one range.
    const TZarnPrefRange Ports = PreferenceRange(&TZarnPrefValues::ProxyPort);
    Ui.ProxyPort->setRange(Ports.Min, Ports.Max);
    // Without keyboard tracking, valueChanged fires only when editing ends or the arrows are used,
    // not on each typed digit, so StoreFields never sees 80 on the way to typing 8080.
    Ui.ProxyPort->setKeyboardTracking(false);
    FInputKeys->Add(Ui.ProxyPort);
    Ui.ProxyUser = MakeEdit(this, QStringLiteral("ProxyUser"), QStringLiteral("Username:"));
    Ui.ProxyPassword = MakeEdit(this, QStringLiteral("ProxyPassword"), QStringLiteral("Password:"));
    Ui.ProxyPassword->setEchoMode(QLineEdit::Password);
    // "*" for every typed character; nothing else of the style changes (a disabled field
    // keeps its disabled look).
    Ui.ProxyPassword->setStyleSheet(
        QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    Ui.PasswordNoteLbl = new QLabel(this);
    Ui.PasswordNoteLbl->setObjectName(QStringLiteral("PasswordNoteLbl"));
    Ui.UpdateURL = MakeEdit(this, QStringLiteral("UpdateURL"), QStringLiteral("Update URL:"));
    Ui.CurrentVersion =
        MakeEdit(this, QStringLiteral("CurrentVersion"), QStringLiteral("Current Version:"));
    Ui.CurrentVersion->setReadOnly(true);
    Ui.WebSiteVersion =
        MakeEdit(this, QStringLiteral("WebSiteVersion"), QStringLiteral("WebSite Version:"));
    Ui.WebSiteVersion->setReadOnly(true);
    Ui.VersionCheckLbl = new QLabel(this);
    Ui.VersionCheckLbl->setObjectName(QStringLiteral("VersionCheckLbl"));
    Ui.VersionCheckLbl->setWordWrap(true);
    Ui.CheckWebsiteBtn = new QPushButton(QStringLiteral("Check Website"), this);
    Ui.CheckWebsiteBtn->setObjectName(QStringLiteral("CheckWebsiteBtn"));

    // Three columns: captions in 0, fields in 1, and column 2 takes the spare width; the check
    // boxes span all three.
    int Row = 0;
    Grid->addWidget(Ui.UpdateCheckCB, Row++, 0, 1, 3);
    Grid->addWidget(Ui.UseBrowserCB, Row++, 0, 1, 3);
    Grid->addWidget(Ui.UseProxyCB, Row++, 0, 1, 3);
    // Each call puts a caption whose buddy is W in column 0 and W in column 1, then moves to the
    // next row; the buddy link is what UpdateEnabling uses to find the caption.
    auto AddRow = [&](const QString& Caption, QWidget* W) {
        auto* Label = new QLabel(Caption, this);
        Label->setBuddy(W);
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(W, Row++, 1);
    };
    AddRow(QStringLiteral("Proxy Name:"), Ui.ProxyName);
    AddRow(QStringLiteral("Port:"), Ui.ProxyPort);
    AddRow(QStringLiteral("Username:"), Ui.ProxyUser);
    AddRow(QStringLiteral("Password:"), Ui.ProxyPassword);
    // The password note sits under the password field, in the field column, with no caption of its
    // own.
    Grid->addWidget(Ui.PasswordNoteLbl, Row++, 1);
    AddRow(QStringLiteral("Update URL:"), Ui.UpdateURL);
    AddRow(QStringLiteral("Current Version:"), Ui.CurrentVersion);
    AddRow(QStringLiteral("WebSite Version:"), Ui.WebSiteVersion);
    // Button and verdict share the last row; the label spans columns 1 and 2, so long messages
    // wrap there.
    Grid->addWidget(Ui.CheckWebsiteBtn, Row, 0);
    Grid->addWidget(Ui.VersionCheckLbl, Row++, 1, 1, 2);
    Grid->setColumnStretch(2, 1);

    SetHint(Ui.UpdateCheckCB, QStringLiteral("If checked, once a week<br>the program will check "
                                             "to see<br>if there is a <b>new version</b>."));
    SetHint(Ui.UseBrowserCB, QStringLiteral("Use the <b>Proxy Settings</b><br>as set in your "
                                            "<b>default browser</b>."));
    // The source text lost its first letter ("hen Checked").
    SetHint(Ui.UseProxyCB, QStringLiteral("When Checked will use the <b>Proxy</b><br>settings "
                                          "below.<br>Otherwise will assume <b>direct "
                                          "connection</b>."));
    SetHint(Ui.ProxyName, QStringLiteral("Name of the <b>Proxy Server</b><br>or the <b>IP "
                                         "Address</b>."));
    SetHint(Ui.ProxyPort, QStringLiteral("<b>Port</b> to use for the <b>Proxy Server</b>."
                                         "<br>Must be able to get through<br>your Firewall."));
    SetHint(Ui.ProxyUser,
            QStringLiteral("<b>User Name</b> to use<br>for the <b>Proxy Server</b>."));
    SetHint(Ui.ProxyPassword,
            QStringLiteral("<b>Password</b> to use<br>for the <b>Proxy Server</b>."));
    SetHint(Ui.UpdateURL, QStringLiteral("Address of the <b>version file</b> (http or https)."
                                         "<br>Its first line is the newest version."));
}

void TPrefUpdatesForm::createConnections() {
    // FFilling guards each write so that loading the widgets does not write back; the two proxy
    // toggles still refresh the enabling while filling.
    connect(Ui.UpdateCheckCB, &QCheckBox::toggled, this, [this](bool On) {
        if (!FFilling) FDM.Prefs().UpdateCheck = On;
    });
    connect(Ui.UseBrowserCB, &QCheckBox::toggled, this, [this](bool On) {
        if (!FFilling) FDM.Prefs().BrowserDefault = On;
        UpdateEnabling();
    });
    connect(Ui.UseProxyCB, &QCheckBox::toggled, this, [this](bool On) {
        if (!FFilling) FDM.Prefs().UseProxy = On;
        UpdateEnabling();
    });
    // Text fields store only when editing finishes, not on each keystroke, and any one of them
    // rewrites all the fields through StoreFields.
    for (QLineEdit* E : {Ui.ProxyName, Ui.ProxyUser, Ui.ProxyPassword, Ui.UpdateURL})
        connect(E, &QLineEdit::editingFinished, this, [this] { StoreFields(); });
    // The port stores on valueChanged, which the disabled keyboard tracking limits to finished
    // edits and arrow steps.
    connect(Ui.ProxyPort, &QSpinBox::valueChanged, this, [this] { StoreFields(); });
    connect(Ui.CheckWebsiteBtn, &QPushButton::clicked, this, &TPrefUpdatesForm::CheckWebsite);
    connect(FCheck, &TUpdateCheck::Finished, this, &TPrefUpdatesForm::ShowResult);
}

// Proxy settings apply only when the browser's settings are not used. Use Proxy needs the browser
// box off, and the four proxy fields also need Use Proxy on. For example, browser on and proxy on
// gives Own false, so Use Proxy and all four fields are disabled.
void TPrefUpdatesForm::UpdateEnabling() {
    const bool Own = !Ui.UseBrowserCB->isChecked();
    const bool Fields = Own && Ui.UseProxyCB->isChecked();
    const std::initializer_list<QWidget*> ProxyFields = {Ui.ProxyName, Ui.ProxyPort, Ui.ProxyUser,
                                                         Ui.ProxyPassword};
    Ui.UseProxyCB->setEnabled(Own);
    for (QWidget* W : ProxyFields)
        W->setEnabled(Fields);
    // A field's caption follows its enabling.
    for (QLabel* Label : findChildren<QLabel*>())
        if (Label->buddy()) Label->setEnabled(Label->buddy()->isEnabled());
}

void TPrefUpdatesForm::StoreFields() {
    // Skipped while the widgets are being filled, since they then hold a mix of old and new
    // values.
    if (FFilling) return;
    TZarnPrefValues& P = FDM.Prefs();
    // Name and URL are trimmed before storing; user name and password are kept exactly as typed.
    P.ProxyName = StdStr(Ui.ProxyName->text().trimmed());
    P.ProxyPort = Ui.ProxyPort->value();
    P.ProxyUser = StdStr(Ui.ProxyUser->text());
    P.UpdateURL = StdStr(Ui.UpdateURL->text().trimmed());
    // The password is set only when it differs from what FDM.Preferences.ProxyPassword() returns,
    // so an unchanged password is not set again each time another field finishes editing.
    const std::string Password = StdStr(Ui.ProxyPassword->text());
    if (Password != FDM.Preferences.ProxyPassword()) FDM.Preferences.SetProxyPassword(Password);
}

void TPrefUpdatesForm::UpdateChanges() {
    // FFilling stays set through every setChecked, setValue and setText below, so their handlers
    // do not write back. It is cleared before UpdateEnabling, which reads only the widgets.
    FFilling = true;
    const TZarnPrefValues& P = FDM.Prefs();
    Ui.UpdateCheckCB->setChecked(P.UpdateCheck);
    Ui.UseBrowserCB->setChecked(P.BrowserDefault);
    Ui.UseProxyCB->setChecked(P.UseProxy);
    Ui.ProxyName->setText(QStr(P.ProxyName));
    Ui.ProxyPort->setValue(P.ProxyPort);
    Ui.ProxyUser->setText(QStr(P.ProxyUser));
    // The password comes from FDM.Preferences, not from the values struct P.
    Ui.ProxyPassword->setText(QStr(FDM.Preferences.ProxyPassword()));
    Ui.UpdateURL->setText(QStr(P.UpdateURL));
    Ui.CurrentVersion->setText(QStringLiteral("Kalvinor Pro v") +
                               QString::fromLatin1(ProductVersion));
    // The note follows FDM.Preferences.PasswordPersistent(), so it tells whether the typed
    // password will survive the session.
    Ui.PasswordNoteLbl->setText(
        FDM.Preferences.PasswordPersistent()
            ? QStringLiteral("The password is kept in the system's credential store.")
            : QStringLiteral("The password is kept for this session only."));
    FFilling = false;
    UpdateEnabling();
}

void TPrefUpdatesForm::SetFactory() {
    // Only these three widgets are reset. With FFilling set their handlers leave the preferences
    // alone, and the same values are then written explicitly below.
    FFilling = true;
    Ui.UseBrowserCB->setChecked(true);
    Ui.UpdateCheckCB->setChecked(false);
    Ui.ProxyPort->setValue(8080);
    FFilling = false;
    TZarnPrefValues& P = FDM.Prefs();
    P.BrowserDefault = true;
    P.UpdateCheck = false;
    // UseProxy keeps whatever the box shows. StoreFields then saves the text fields as they stand,
    // together with the 8080 port.
    P.UseProxy = Ui.UseProxyCB->isChecked();
    StoreFields();
    UpdateEnabling();
}

void TPrefUpdatesForm::UpdatePreferences() {
    TPrefBaseForm::UpdatePreferences();
    // The result label uses a heading font derived from the form's current font, and it is
    // reapplied whenever the preferences are.
    Ui.VersionCheckLbl->setFont(HeadingFont(font()));
}

void TPrefUpdatesForm::CheckWebsite() {
    // Stores the fields first so that a URL or proxy still being edited counts, then starts the
    // check from the saved preferences; Start abandons any check already running.
    StoreFields();
    Ui.VersionCheckLbl->setText(QStringLiteral("Checking ..."));
    FCheck->Start(QStr(FDM.Prefs().UpdateURL), ProxyFromPreferences(FDM.Preferences));
}

// WebVersion is empty when the request failed. The day is recorded only for uvLatest or uvNewer,
// so an error does not count as this week's check.
void TPrefUpdatesForm::ShowResult(const TUpdateResult& Result) {
    Ui.WebSiteVersion->setText(Result.WebVersion);
    Ui.VersionCheckLbl->setText(Result.Message);
    if (Result.Verdict == TUpdateVerdict::uvLatest || Result.Verdict == TUpdateVerdict::uvNewer)
        FDM.Prefs().LastUpdate = TodaySerial();
}
