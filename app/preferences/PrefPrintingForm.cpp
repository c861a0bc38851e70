/*
 * Builds the printing preferences window: a font box, a font-size spin and three margin spins.
 * Each spin is limited to the range the preference table gives its field. Every edit writes
 * straight into the shared preferences held by FDM. UpdateChanges fills the controls from those
 * preferences with FFilling set, so the handlers write nothing back. SetFactory writes the factory
 * values into the preferences and then refills the controls the same way. Unlike the user
 * interface window, this window emits no change signal.
 */
#include "preferences/PrefPrintingForm.h"

#include "main/GeneralDM.h"
#include "main/Hints.h"

#include "controls/InputKeys.h"
#include "settings/PreferenceTable.h"

#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

using namespace zarn;

namespace {

// A spin field over the range the preference table gives the value.
QSpinBox* MakeSpin(QWidget* Parent, const QString& Name, const QString& Caption,
                   int TZarnPrefValues::*Field) {
    auto* Spin = new QSpinBox(Parent);
    Spin->setObjectName(Name);
    Spin->setAccessibleName(Caption);
    // The member pointer selects the field's limits. The spin then clamps any entry to Min..Max,
    // so the preferences never receive an out-of-range value from it.
    const TZarnPrefRange Range = PreferenceRange(Field);
    Spin->setRange(Range.Min, Range.Max);
    Spin->setKeyboardTracking(false); // typed values apply on leaving
    return Spin;
}

} // namespace

TPrefPrintingForm::TPrefPrintingForm(TGeneralDM& DM, QWidget* Parent)
    : TPrefBaseForm(DM, QStringLiteral("  Customize Printing"), Topic, Parent) {
    setObjectName(QStringLiteral("PrefPrintingForm"));
    // The widgets must exist before createConnections can connect them. Filling happens last,
    // under FFilling, so it stores nothing.
    createWidgets();
    createConnections();
    UpdatePreferences();
    UpdateChanges();
    // Giving the window the focus puts it on the font box, the first control in the grid.
    setFocusProxy(Ui.PrinterFCB);
}

void TPrefPrintingForm::createWidgets() {
    auto* Grid = new QGridLayout;
    Body()->addLayout(Grid);
    Body()->addStretch();
    Ui.PrinterFCB = new QFontComboBox(this);
    Ui.PrinterFCB->setObjectName(QStringLiteral("PrinterFCB"));
    Ui.PrinterFCB->setAccessibleName(QStringLiteral("Printer Font"));
    Ui.PrinterFontSizeSE =
        MakeSpin(this, QStringLiteral("PrinterFontSizeSE"), QStringLiteral("Printer Font Size"),
                 &TZarnPrefValues::PrinterFontSize);
    // The margin captions end in a colon because the loop below reuses each accessible name as its
    // row label.
    Ui.MarginTop = MakeSpin(this, QStringLiteral("MarginTop"), QStringLiteral("Print Margin Top:"),
                            &TZarnPrefValues::MarginTop);
    Ui.MarginBottom =
        MakeSpin(this, QStringLiteral("MarginBottom"), QStringLiteral("Print Margin Bottom:"),
                 &TZarnPrefValues::MarginBottom);
    Ui.MarginLeft = MakeSpin(this, QStringLiteral("MarginLeft"),
                             QStringLiteral("Print Margin Left:"), &TZarnPrefValues::MarginLeft);
    Grid->addWidget(new QLabel(QStringLiteral("Printer Font"), this), 0, 0);
    Grid->addWidget(Ui.PrinterFCB, 0, 1);
    Grid->addWidget(Ui.PrinterFontSizeSE, 0, 2);
    // The margins take rows 1, 2 and 3, and Row is post-incremented each time. It leaves the loop
    // at 4, which is the note's row.
    int Row = 1;
    for (QSpinBox* S : {Ui.MarginTop, Ui.MarginBottom, Ui.MarginLeft}) {
        Grid->addWidget(new QLabel(S->accessibleName(), this), Row, 0);
        Grid->addWidget(S, Row++, 1);
    }
    auto* Note = new QLabel(
        QStringLiteral(
            "Only a basic printing engine is included, for more sophisticated "
            "printing we recommend that you copy and paste the Log into a word processor "
            "or some other Editor."),
        this);
    Note->setObjectName(QStringLiteral("NoteLbl"));
    Note->setWordWrap(true);
    // The note spans columns 0 to 2, under the font box and the size spin.
    Grid->addWidget(Note, Row, 0, 1, 3);
    // Column 3 is empty. Stretching it takes up the spare width, so the three used columns keep
    // their natural sizes.
    Grid->setColumnStretch(3, 1);
    // Only the four spins get the shared Enter and Esc handling; the font box is not added.
    for (QSpinBox* S : {Ui.PrinterFontSizeSE, Ui.MarginTop, Ui.MarginBottom, Ui.MarginLeft})
        FInputKeys->Add(S);

    // "Font to used" in the source text is a plain slip.
    SetHint(Ui.PrinterFCB, QStringLiteral("Font to use when printing the Log."));
    SetHint(Ui.PrinterFontSizeSE, QStringLiteral("Font Size to use for printing the Log."));
    SetHint(Ui.MarginTop, QStringLiteral("<b>Margin</b> at the <b>Top</b><br>of the printed "
                                         "page in pixels."));
    SetHint(Ui.MarginBottom, QStringLiteral("<b>Margin</b> at the <b>Bottom</b><br>of the "
                                            "printed page in pixels."));
    SetHint(Ui.MarginLeft, QStringLiteral("<b>Margin</b> at the <b>Left</b><br>of the printed "
                                          "page in pixels."));
}

void TPrefPrintingForm::createConnections() {
    // A font the machine lacks stays as it is in the preferences until another is chosen.
    connect(Ui.PrinterFCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& F) {
        // Only the family name is stored; the size comes from its own spin.
        if (!FFilling) FDM.Prefs().PrinterFont = StdStr(F.family());
    });
    // Every spin calls StoreFields, which copies all four spin values. A change in one spin
    // therefore also rewrites the other three with what they show.
    for (QSpinBox* S : {Ui.PrinterFontSizeSE, Ui.MarginTop, Ui.MarginBottom, Ui.MarginLeft})
        connect(S, &QSpinBox::valueChanged, this, [this] { StoreFields(); });
}

// Returns while UpdateChanges or SetFactory is filling, so setValue calls there don't write the
// half-filled fields back.
void TPrefPrintingForm::StoreFields() {
    if (FFilling) return;
    TZarnPrefValues& P = FDM.Prefs();
    P.PrinterFontSize = Ui.PrinterFontSizeSE->value();
    P.MarginTop = Ui.MarginTop->value();
    P.MarginBottom = Ui.MarginBottom->value();
    P.MarginLeft = Ui.MarginLeft->value();
}

void TPrefPrintingForm::UpdateChanges() {
    // FFilling must stay set until the last setter has run. Otherwise the first spin's
    // valueChanged would store the still-unfilled values of the later spins.
    FFilling = true;
    const TZarnPrefValues& P = FDM.Prefs();
    Ui.PrinterFCB->setCurrentFont(QFont(QStr(P.PrinterFont)));
    Ui.PrinterFontSizeSE->setValue(P.PrinterFontSize);
    Ui.MarginTop->setValue(P.MarginTop);
    Ui.MarginBottom->setValue(P.MarginBottom);
    Ui.MarginLeft->setValue(P.MarginLeft);
    FFilling = false;
}

void TPrefPrintingForm::SetFactory() {
    TZarnPrefValues& P = FDM.Prefs();
    // Each margin is 50 and the font size is 10. UpdateChanges then shows the new values without
    // writing them again.
    P.MarginTop = P.MarginBottom = P.MarginLeft = 50;
    P.PrinterFont = "Arial";
    P.PrinterFontSize = 10;
    UpdateChanges();
}
