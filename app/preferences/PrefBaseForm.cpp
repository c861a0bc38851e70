/*
 * Builds the shared frame of a preferences page: a bar of Save, Factory, Restore and Help buttons,
 * a header label, and an empty scrolling body layout (FBody). The key table ties shortcuts to the
 * bar's buttons, and HandleKey passes keys to it. UpdatePreferences applies the hint setting and
 * the preference font. Save and Restore work on FDM.Preferences, and Restore emits
 * PreferencesChanged afterwards. When the palette changes, every style sheet is set again so that
 * it picks up the new colours.
 */
#include "preferences/PrefBaseForm.h"

#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"

#include "controls/InputKeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// Names the button by its caption: "Save" gives object name "SaveBtn" and accessible name and text
// "Save". StrongFocus lets a shortcut move the focus onto the button.
QToolButton* MakeToolButton(QWidget* Parent, const QString& Name) {
    auto* Btn = new QToolButton(Parent);
    Btn->setObjectName(Name + QStringLiteral("Btn"));
    Btn->setAccessibleName(Name);
    Btn->setText(Name);
    Btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Btn->setFocusPolicy(Qt::StrongFocus);
    Btn->setMinimumWidth(64);
    return Btn;
}

TPrefBaseForm::TPrefBaseForm(TGeneralDM& DM, const QString& Header, int Topic, QWidget* Parent)
    : TModuleForm(Parent), FDM(DM), FTopic(Topic),
      // A key gives its button the focus first, so that the field being edited is left and
      // its value taken before the command runs.
      FKeys(TKeyFocus::kfTarget,
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) {
    setAutoFillBackground(true);
    // Named by its caption, so that assistive technology says which window shows.
    setAccessibleName(Header.trimmed());
    FInputKeys = new zarn::TZarnInputKeys(&DM.DefUICtrl, this);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    auto* Bar = new QHBoxLayout;
    FSaveBtn = MakeToolButton(this, QStringLiteral("Save"));
    FFactoryBtn = MakeToolButton(this, QStringLiteral("Factory"));
    FRestoreBtn = MakeToolButton(this, QStringLiteral("Restore"));
    FHelpBtn = MakeToolButton(this, QStringLiteral("Help"));
    // The buttons sit left to right in this order, and the stretch after them keeps them packed to
    // the left.
    for (QToolButton* B : {FSaveBtn, FFactoryBtn, FRestoreBtn, FHelpBtn})
        Bar->addWidget(B);
    Bar->addStretch();
    Layout->addLayout(Bar);
    FHeaderLbl = new QLabel(Header, this);
    FHeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    FHeaderLbl->setAutoFillBackground(true);
    FHeaderLbl->setBackgroundRole(QPalette::Button);
    Layout->addWidget(FHeaderLbl);
    // The page scrolls rather than cut its controls when it needs more room than the window has
    // (a large font).
    auto* Scroll = new QScrollArea(this);
    Scroll->setObjectName(QStringLiteral("BodyScroll"));
    Scroll->setFrameShape(QFrame::NoFrame);
    // A resizable widget makes the page follow the viewport's width, so it scrolls only when it is
    // taller than the window.
    Scroll->setWidgetResizable(true);
    auto* Page = new QWidget(Scroll);
    Page->setObjectName(QStringLiteral("BodyPage"));
    FBody = new QVBoxLayout(Page);
    FBody->setContentsMargins(0, 0, 0, 0);
    Scroll->setWidget(Page);
    // Neither the viewport nor the page paints a background, so the form's own filled background
    // shows through.
    Scroll->viewport()->setAutoFillBackground(false);
    Page->setAutoFillBackground(false);
    Layout->addWidget(Scroll, 1);

    // Ctrl+S, Alt+F and Ctrl+R are each registered with their button and hint. SetHints runs only
    // once all three are in the table.
    FKeys.Add(
        KeyStroke(Qt::Key_S, Qt::ControlModifier), FSaveBtn, [this] { Save(); },
        QStringLiteral("Save Preferences to File<br>This also happens when the "
                       "Application exits.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F, Qt::AltModifier), FFactoryBtn, [this] { SetFactory(); },
        QStringLiteral("Change to <b>Factory</b> Settings.<br>These are the "
                       "recommended settings.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_R, Qt::ControlModifier), FRestoreBtn, [this] { Restore(); },
        QStringLiteral("Restore Preferences from File.<br>ShortCut: [{key}]"));
    FKeys.SetHints();
    SetHint(FHelpBtn, QStringLiteral("Open <b>Help.</b>"));
    connect(FSaveBtn, &QToolButton::clicked, this, &TPrefBaseForm::Save);
    connect(FFactoryBtn, &QToolButton::clicked, this, [this] { SetFactory(); });
    connect(FRestoreBtn, &QToolButton::clicked, this, &TPrefBaseForm::Restore);
    // The topic is the one given to the constructor, so each page opens its own help.
    connect(FHelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(this, FTopic); });
}

void TPrefBaseForm::UpdatePreferences() {
    const zarn::TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    // The header takes a heading font derived from the page font, so it follows the preference
    // size.
    FHeaderLbl->setFont(HeadingFont(Font));
    // A field with a style sheet takes no font from its window: it is given it.
    for (QWidget* W : findChildren<QWidget*>())
        if (!W->styleSheet().isEmpty()) W->setFont(Font);
}

void TPrefBaseForm::Save() {
    // On failure the store's last error is HTML-escaped, because the message is rich text joined
    // with <br>.
    if (FDM.Preferences.SavePreferences())
        ShowInformation(this, QStringLiteral("Information"),
                        QStringLiteral("Preferences have been saved!"));
    else
        ShowWarning(this, QStringLiteral("Warning"),
                    QStringLiteral("The preferences could not be saved:<br>") +
                        QStr(FDM.StoreCtrl.LastError()).toHtmlEscaped());
}

void TPrefBaseForm::Restore() {
    // Reload first, then refresh the page, then signal, so that listeners see the restored values.
    FDM.Preferences.LoadPreferences();
    UpdateChanges();
    Q_EMIT PreferencesChanged();
}

void TPrefBaseForm::changeEvent(QEvent* Event) {
    TModuleForm::changeEvent(Event);
    if (Event->type() != QEvent::PaletteChange) return;
    // Style sheets take the palette's colours when they are set; a new style must set them again.
    for (QWidget* W : findChildren<QWidget*>()) {
        const QString Sheet = W->styleSheet();
        if (Sheet.isEmpty()) continue;
        // The sheet is cleared and then set again so that it is applied anew against the new
        // palette.
        W->setStyleSheet(QString());
        W->setStyleSheet(Sheet);
    }
}

bool TPrefBaseForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    // True only when the key table has a command for this key and modifiers.
    return FKeys.Handle(Key, Modifiers);
}
