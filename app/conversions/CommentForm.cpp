/*
 * Edits a TPaperComments value in a modal dialog and turns such a value into the lines a comment
 * adds to the log. The constructor builds the controls, the key table and the signal links, then
 * loads the given settings into the controls. Comments() reads the settings back, and EditComments
 * copies them out only when the dialog is accepted. Each child widget passes its key presses
 * through eventFilter to the key table.
 */
#include "conversions/CommentForm.h"

#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"

#include "platform/FormatRecord.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace zarn;

// Lines come in a fixed order: title, author, time stamp, divider, each only when its option is
// on; a checked but empty title still adds an empty line. At 13:05:09 Secs is 47109, so the hour
// is 47109/3600 = 13, the minute is 47109/60 % 60 = 5 shown as 05, and the second is 47109 % 60 =
// 9 shown as 09. The stamp is the date, a space, then 13:05:09 with the system's time separator;
// the hour is not zero-padded.
QStringList CommentLines(const TPaperComments& Comments, TZarnDateTime Now) {
    QStringList Lines;
    if (Comments.UseTitle) Lines << Comments.Title;
    if (Comments.UseAuthor) Lines << Comments.Author;
    if (Comments.TimeStampType != TTimeStampType::tsNone) {
        // The fraction of Now is floored away for the date, so both stamp types print the same
        // date text.
        QString Stamp = QStr(DateText(std::floor(Now), false, false));
        if (Comments.TimeStampType == TTimeStampType::tsDateTime) {
            const std::int64_t Secs = TimeOfDayMSecs(Now) / 1000;
            const QString Sep = QStr(SystemFormatSettings().TimeSeparator);
            Stamp += QStringLiteral(" ") + QString::number(Secs / 3600) + Sep +
                     QStringLiteral("%1").arg(Secs / 60 % 60, 2, 10, QLatin1Char('0')) + Sep +
                     QStringLiteral("%1").arg(Secs % 60, 2, 10, QLatin1Char('0'));
        }
        Lines << Stamp;
    }
    if (Comments.UseDivider) Lines << QString(51, QLatin1Char('-'));
    return Lines;
}

TCommentForm::TCommentForm(TGeneralDM& DM, const TPaperComments& Comments, QWidget* Parent)
    : QDialog(Parent), FDM(DM) {
    setObjectName(QStringLiteral("CommentForm"));
    setWindowTitle(QStringLiteral("Add Comment"));
    // Widgets must exist before createKeys binds keys to the buttons and before createConnections
    // filters the children that exist at that moment.
    createWidgets();
    createKeys();
    createConnections();
    // toggled fires only on a change, so loading false into an unchecked box gives no signal; the
    // explicit UpdateEnabled call below covers that case.
    TitleCB->setChecked(Comments.UseTitle);
    Title->setText(Comments.Title);
    AuthorCB->setChecked(Comments.UseAuthor);
    Author->setText(Comments.Author);
    // The enum's ordinal is used as the button id; this holds only while createWidgets numbers the
    // radios 0, 1, 2 in the enum's order.
    TimeStampGroup->button(static_cast<int>(Comments.TimeStampType))->setChecked(true);
    DividerCB->setChecked(Comments.UseDivider);
    UpdateEnabled();
    // Runs last so the hints and font reach every control made above.
    ApplyPreferences();
}

void TCommentForm::createWidgets() {
    TitleCB = new QCheckBox(QStringLiteral("Include Title or Comment?"), this);
    SetHint(TitleCB, QStringLiteral("Include Title or Comment in the Log."));
    Title = new QLineEdit(this);
    Title->setAccessibleName(QStringLiteral("Title"));
    SetHint(Title, QStringLiteral("Add a Title or a Comment to the Line.<br>"
                                  "Can be left blank to add a blank line."));
    AuthorCB = new QCheckBox(QStringLiteral("Include Author?"), this);
    SetHint(AuthorCB, QStringLiteral("Include Author in the Comment being posted to the Log."));
    Author = new QLineEdit(this);
    Author->setAccessibleName(QStringLiteral("Author"));
    SetHint(Author, QStringLiteral("The Current Author (can be edited)."));
    TimeStampRG = new QGroupBox(QStringLiteral("Time Stamp"), this);
    SetHint(TimeStampRG, QStringLiteral("Type of Time Stamp, if any, to include in the Log."));
    TimeStampGroup = new QButtonGroup(this);
    auto* RGLayout = new QVBoxLayout(TimeStampRG);
    // Ids run 0, 1, 2 in caption order to match tsNone, tsDate and tsDateTime; the constructor,
    // ClearFields and Comments depend on it.
    int Id = 0;
    for (const QString& Caption :
         {QStringLiteral("No Time Stamp"), QStringLiteral("Date Only Time Stamp"),
          QStringLiteral("Full Time Stamp")}) {
        auto* Radio = new QRadioButton(Caption, TimeStampRG);
        TimeStampGroup->addButton(Radio, Id++);
        RGLayout->addWidget(Radio);
    }
    DividerCB = new QCheckBox(QStringLiteral("Include Divider?"), this);
    SetHint(DividerCB, QStringLiteral("When Checked a Divider Line is included."));

    ClearBtn = new QPushButton(QStringLiteral("Clear"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    ExitBtn = new QPushButton(QStringLiteral("Done"), this);
    ExitBtn->setDefault(true);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    SetHint(HelpBtn, QStringLiteral("Open <b>Help.</b>"));

    // Fields 6 pixels from the left; gaps 2, 6, 6, 12, 6 and 12 below the last control.
    auto* Body = new QVBoxLayout;
    Body->setContentsMargins(6, 6, 6, 12);
    Body->setSpacing(0);
    Body->addWidget(TitleCB);
    Body->addSpacing(2);
    Body->addWidget(Title);
    Body->addSpacing(6);
    Body->addWidget(AuthorCB);
    Body->addSpacing(6);
    Body->addWidget(Author);
    Body->addSpacing(12);
    Body->addWidget(TimeStampRG);
    Body->addSpacing(6);
    Body->addWidget(DividerCB);
    auto* Buttons = new QVBoxLayout;
    Buttons->setContentsMargins(0, 6, 6, 6);
    for (QPushButton* B : {ExitBtn, CancelBtn, ClearBtn, HelpBtn})
        Buttons->addWidget(B);
    Buttons->addStretch(1);
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->addLayout(Body, 1);
    Row->addLayout(Buttons);
    // Each checkbox is at least as tall as a line edit, so checkbox rows and field rows share one
    // height.
    const int FieldHeight = Title->sizeHint().height();
    TitleCB->setMinimumHeight(FieldHeight);
    AuthorCB->setMinimumHeight(FieldHeight);
    DividerCB->setMinimumHeight(FieldHeight);
    setMinimumWidth(420);
}

// The dialog sees these keys before its controls (eventFilter); the buttons' hints name them.
void TCommentForm::createKeys() {
    FKeys.Add(
        KeyStroke(Qt::Key_Return), ExitBtn, [this] { accept(); },
        QStringLiteral("<b>Add</b> the comment to the log<br>and exit.<br>"
                       "ShortCut: [{key}]"));
    // The keypad Enter key also accepts; it is added without hint text.
    FKeys.Add(KeyStroke(Qt::Key_Enter), ExitBtn, [this] { accept(); });
    FKeys.Add(
        KeyStroke(Qt::Key_Escape), CancelBtn, [this] { reject(); },
        QStringLiteral("<b>Cancel</b> - no changes<br>applied - and exit.<br>"
                       "ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_L, Qt::AltModifier), ClearBtn, [this] { ClearFields(); },
        QStringLiteral("<b>Clears</b> all the fields.<br>ShortCut: [{key}]"));
    FKeys.Add(KeyStroke(Qt::Key_F1), nullptr, [this] { ShowHelpTopic(this, HelpTopic); });
    // Called after the last Add, so every entry is in the table when the hints are set.
    FKeys.SetHints();
}

void TCommentForm::createConnections() {
    connect(TitleCB, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(AuthorCB, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearFields(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, HelpTopic); });
    // findChildren searches recursively, so the radios inside the group box are filtered too; a
    // widget created after this call would get no filter.
    for (QWidget* W : findChildren<QWidget*>())
        W->installEventFilter(this);
}

void TCommentForm::ApplyPreferences() {
    ApplyHintsAndFont(*this, FDM.Prefs());
}

void TCommentForm::UpdateEnabled() {
    Title->setEnabled(TitleCB->isChecked());
    Author->setEnabled(AuthorCB->isChecked());
}

void TCommentForm::ClearFields() {
    TitleCB->setChecked(false);
    AuthorCB->setChecked(false);
    Title->clear();
    Author->clear();
    // Clear sets the stamp to none (id 0) but turns the divider on, not off.
    TimeStampGroup->button(0)->setChecked(true);
    DividerCB->setChecked(true);
    // Needed because unchecking an already unchecked box emits no toggled signal.
    UpdateEnabled();
}

TPaperComments TCommentForm::Comments() const {
    TPaperComments C;
    C.UseTitle = TitleCB->isChecked();
    C.Title = Title->text();
    C.UseAuthor = AuthorCB->isChecked();
    C.Author = Author->text();
    // checkedId is -1 when no radio is checked; std::max maps that to 0, tsNone.
    C.TimeStampType = static_cast<TTimeStampType>(std::max(0, TimeStampGroup->checkedId()));
    C.UseDivider = DividerCB->isChecked();
    return C;
}

// Enter anywhere runs Done, before the control sees it; Alt+L runs Clear.
bool TCommentForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        // Returning true consumes the key, so the watched control never sees it; keys the table
        // does not handle go on as usual.
        if (FKeys.Handle(Key->key(), Key->modifiers())) return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

bool EditComments(TGeneralDM& DM, TPaperComments& Comments, QWidget* Parent) {
    // The dialog is parented to Parent's top-level window, not to Parent itself; a null Parent
    // gives a dialog with no owner.
    QWidget* Owner = Parent ? Parent->window() : nullptr;
    TCommentForm Form(DM, Comments, Owner);
    // On Cancel, Escape or closing the window, Comments stays as the caller passed it.
    if (Form.exec() != QDialog::Accepted) return false;
    Comments = Form.Comments();
    return true;
}
