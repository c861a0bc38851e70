// The conversions window beyond its two grids: every unit at once, favourite units and the
// recent conversions.
#include "conversions/AllUnitsView.h"
#include "conversions/ConversionsForm.h"
#include "conversions/FavouriteMarks.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QTableView>
#include <QToolButton>

#include <vector>

using namespace zarn;

namespace {

// The name column: the favourite delegate is given it, and RowOfUnit and RefreshUnits read each
// row's grouped role from its cells.
constexpr int NameCol = TUnitsModel::NameCol;

} // namespace

// ---- keys and connections ------------------------------------------------------------------

void TConversionsForm::createChoiceKeys() {
    // Alt+A runs the same toggle as the All Units button, so key and button always agree on which
    // of All Units and the To grid is shown.
    FKeys.Add(
        KeyStroke(Qt::Key_A, Qt::AltModifier), Ui.AllUnitsBtn,
        [this] { ShowAllUnits(!AllUnitsShown()); },
        QStringLiteral("Show the value in <b>All Units</b> at once, in place of this grid."
                       "<br>ShortCut: [{key}]"));
    // The key marks the unit of the list used last; the star of each list marks its own.
    FKeys.Add(
        KeyStroke(Qt::Key_D, Qt::ControlModifier), Ui.FromFavouriteBtn,
        [this] { ToggleFavourite(); },
        QStringLiteral("Mark the selected unit as a <b>Favourite</b>, or unmark it. Favourites "
                       "are listed first.<br>ShortCut: [{key}]"));
    // Alt+R only opens the menu; FillRecentMenu refills it on aboutToShow, so the entries are
    // current however the menu is opened.
    FKeys.Add(
        KeyStroke(Qt::Key_R, Qt::AltModifier), Ui.RecentBtn, [this] { Ui.RecentBtn->showMenu(); },
        QStringLiteral("The last ten conversions: choose one to use it again.<br>"
                       "ShortCut: [{key}]"));
}

// Runs after createChoiceKeys: the To star and the All Units star copy the hint that the Ctrl+D
// entry gave the From star, and the grids and buttons must already exist.
void TConversionsForm::createChoiceConnections() {
    Ui.RecentPM = new QMenu(this);
    Ui.RecentPM->setObjectName(QStringLiteral("RecentPM"));
    Ui.RecentBtn->setMenu(Ui.RecentPM);
    Ui.RecentBtn->setPopupMode(QToolButton::InstantPopup);
    // Refilled at each opening, so conversions noted since the last opening are listed.
    connect(Ui.RecentPM, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    FillRecentMenu(); // so that the menu is never empty, even before it is first shown

    // Only the From star carries the Ctrl+D entry, so the To star takes its hint from there.
    SetHint(Ui.ToFavouriteBtn, FKeys.HintOf(Ui.FromFavouriteBtn));
    for (QToolButton* Star : {Ui.FromFavouriteBtn, Ui.ToFavouriteBtn}) {
        Star->setCheckable(true);
        const TUnitSide Side = Star == Ui.FromFavouriteBtn ? TUnitSide::usFrom : TUnitSide::usTo;
        // A click first makes its own side the last used, so ToggleFavourite marks this grid's
        // unit rather than the unit of the list that last had the focus.
        connect(Star, &QToolButton::clicked, this, [this, Side] {
            FLastSide = Side;
            ToggleFavourite();
        });
    }
    // Checkable so that ShowAllUnits can keep the button's checked state in step with whether All
    // Units is shown.
    Ui.AllUnitsBtn->setCheckable(true);
    connect(Ui.AllUnitsBtn, &QToolButton::clicked, this,
            [this] { ShowAllUnits(!AllUnitsShown()); });

    // The grids' menus mark the selected unit; the list a command acts on is the one used last.
    for (TUnitGrid* Grid : {FFrom, FTo}) {
        // One delegate per grid, parented to that grid's table view.
        Grid->Grid->setItemDelegate(new TFavouriteDelegate(NameCol, Grid->Grid));
        Grid->Menu->addSeparator();
        // The text is set each time the menu opens, because it depends on whether the selected
        // unit is a favourite at that moment.
        QAction* Favourite = Grid->Menu->addAction(QString());
        const TUnitSide Side = Grid == FFrom ? TUnitSide::usFrom : TUnitSide::usTo;
        connect(Grid->Menu, &QMenu::aboutToShow, this, [this, Grid, Favourite, Side] {
            FLastSide = Side;
            const bool Is =
                FDM.Preferences.Favourites.IsFavourite(FMeasurement, Grid->SelectedUnit());
            Favourite->setText(Is ? QStringLiteral("Remove from Favourites\tCtrl+D")
                                  : QStringLiteral("Add to Favourites\tCtrl+D"));
            // Disabled while the grid has no selected unit (SelectedUnit gives -1).
            Favourite->setEnabled(Grid->SelectedUnit() >= 0);
        });
        // Acts on this grid's selected unit directly, whatever FLastSide says.
        connect(Favourite, &QAction::triggered, this,
                [this, Grid] { ToggleFavourite(Grid->SelectedUnit()); });
        // The stars follow each new unit chosen in either grid.
        connect(Grid, &TUnitGrid::UnitChosen, this, [this] { UpdateFavouriteButtons(); });
    }
    // Only focus entering a list or its search field changes FLastSide; focus moving anywhere else
    // leaves the last side as it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        // The lists and their search fields; not the buttons, which a key focuses first.
        if (Now == From().Grid || Now == From().Search)
            FLastSide = TUnitSide::usFrom;
        else if (Now == To().Grid || Now == To().Search)
            FLastSide = TUnitSide::usTo;
        else if (FAllUnits && (Now == FAllUnits->Table || Now == FAllUnits->Filter))
            FLastSide = TUnitSide::usAll;
    });
    // textEdited reports typing only, not setText from code, so only values the user types count
    // as using the conversion.
    connect(Ui.FromValue, &QLineEdit::textEdited, this, [this] { NoteConversionUsed(); });
}

// ---- All Units -----------------------------------------------------------------------------

// Made when first asked for: most starts of the program never show it.
TAllUnitsView& TConversionsForm::AllUnits() {
    if (FAllUnits) return *FAllUnits;
    // Parented to the window and hidden until ShowAllUnits shows it; it joins the grids' layout
    // after the To grid, with stretch 1.
    FAllUnits = new TAllUnitsView(FDM, QString::fromLatin1(ErrorText), this);
    FAllUnits->hide();
    FGrids->addWidget(FAllUnits, 1);
    // Tab visits it where the To side is, as if it had been made with the window.
    QWidget* Before = FTo;
    // Walks the focus chain while it stays inside FTo and keeps the last widget that takes Tab
    // focus; Before stays FTo when none does.
    for (QWidget* W = FTo->nextInFocusChain(); FTo->isAncestorOf(W); W = W->nextInFocusChain())
        if (W->focusPolicy() & Qt::TabFocus) Before = W;
    std::vector<QWidget*> Chain; // what takes the focus by Tab, in the view's own order
    for (QWidget* W = FAllUnits->nextInFocusChain(); FAllUnits->isAncestorOf(W);
         W = W->nextInFocusChain())
        if (W->focusPolicy() & Qt::TabFocus) Chain.push_back(W);
    // Chains the view's Tab stops one after another behind that widget, so Tab goes from the To
    // grid's last stop into All Units.
    for (QWidget* W : Chain) {
        QWidget::setTabOrder(Before, W);
        Before = W;
    }
    // Joining the bold labels lets UpdatePreferences give the view's title the same bold font as
    // the other titles.
    Ui.BoldLabels.push_back(FAllUnits->Title);
    // The view's star shows the same hint as the grids' stars.
    SetHint(FAllUnits->FavouriteBtn, FKeys.HintOf(Ui.FromFavouriteBtn));

    // A To unit chosen in the view is selected in the To grid as well, so the conversion and the
    // grid agree once the view closes; a unit the grid does not list (-1) leaves the grid as it
    // is.
    connect(FAllUnits, &TAllUnitsView::ToUnitChosen, this, [this](int Unit) {
        const int Row = RowOfUnit(To(), Unit);
        if (Row >= 0) To().SelectRow(Row);
    });
    connect(FAllUnits, &TAllUnitsView::CloseRequested, this, [this] { ShowAllUnits(false); });
    // Records usAll first, so that later commands on the last used list act on All Units.
    connect(FAllUnits, &TAllUnitsView::FavouriteRequested, this, [this](int Unit) {
        FLastSide = TUnitSide::usAll;
        ToggleFavourite(Unit);
    });
    // The view's star follows its current row.
    connect(FAllUnits->Table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateFavouriteButtons(); });

    // Filled here, because FillUnits refreshes the view only once it exists.
    FAllUnits->SetUnits(FMeasurement, FMeasurementName, UnitRows(), SIUnit);
    UpdatePreferences(); // fonts, colours, hints and column widths as the rest of the window
    return *FAllUnits;
}

// isHidden rather than isVisible, so the answer does not depend on whether the window itself is on
// screen.
bool TConversionsForm::AllUnitsShown() const {
    return FAllUnits && !FAllUnits->isHidden();
}

void TConversionsForm::ShowAllUnits(bool Show) {
    // Closing a view that was never made does nothing, so hiding never creates it.
    if (!Show && !FAllUnits) return;
    // The To grid and All Units take turns in the same place of the layout.
    FTo->setVisible(!Show);
    AllUnits().setVisible(Show);
    Ui.AllUnitsBtn->setChecked(Show);
    if (Show) {
        // With -1 stored, RefreshChoices always finds the To unit changed and moves the view's
        // current row to it.
        FAllUnitsToUnit = -1;
        RefreshChoices();
        FAllUnits->Table->setFocus();
        FLastSide = TUnitSide::usAll;
    } else {
        // The focus, and with it the last used side, go back to the To grid.
        To().Grid->setFocus();
        FLastSide = TUnitSide::usTo;
    }
}

void TConversionsForm::RefreshChoices() {
    // Returns at once until the To grid exists.
    if (!FTo) return; // while the window is being made
    UpdateFavouriteButtons();
    if (!FAllUnits) return;
    // The view gets the From unit, the scaled From value and whether the From text failed; with
    // scale 1:2 and From value 3, it is given 6.
    FAllUnits->SetFromValue(From().SelectedUnit(), FFromValue * ScaleFactor(),
                            !FFromFailure.isEmpty());
    // The current row follows the To unit when that changes, not at every key.
    const int ToUnit = To().SelectedUnit();
    // Only while the view is shown and the To unit differs from the one it last showed, so moving
    // through the view's own rows is not undone at every conversion.
    if (AllUnitsShown() && ToUnit != FAllUnitsToUnit) {
        FAllUnitsToUnit = ToUnit;
        FAllUnits->SelectUnit(ToUnit);
    }
}

// ---- favourites ----------------------------------------------------------------------------

int TConversionsForm::SideUnit(TUnitSide Side) const {
    switch (Side) {
    case TUnitSide::usFrom:
        return From().SelectedUnit();
    case TUnitSide::usTo:
        return To().SelectedUnit();
    case TUnitSide::usAll:
        // usAll with the view hidden falls back to the To grid's unit; -1 means the list has no
        // selection.
        return AllUnitsShown() ? FAllUnits->CurrentUnit() : To().SelectedUnit();
    }
    return -1;
}

void TConversionsForm::FocusSide(TUnitSide Side) {
    // For usTo, or usAll while the view is hidden, the To grid is focused only when it is visible.
    if (Side == TUnitSide::usFrom)
        From().Grid->setFocus();
    else if (Side == TUnitSide::usAll && AllUnitsShown())
        FAllUnits->Table->setFocus();
    else if (!FTo->isHidden())
        To().Grid->setFocus();
}

void TConversionsForm::ToggleFavourite() {
    // The side is read once, so the unit toggled and the list focused afterwards belong to the
    // same side.
    const TUnitSide Side = FLastSide;
    ToggleFavourite(SideUnit(Side));
    FocusSide(Side);
}

void TConversionsForm::ToggleFavourite(int Unit) {
    // -1 (no selection) is ignored.
    if (Unit < 0) return;
    FDM.Preferences.Favourites.Toggle(FMeasurement, Unit);
    // Favourites are kept per measurement and listed as a group, so the grids are rebuilt with the
    // same units selected.
    RefreshUnits();
    UpdateFavouriteButtons();
}

void TConversionsForm::UpdateFavouriteButtons() {
    // A side without a unit gets a disabled, unchecked star.
    const auto Show = [this](QToolButton* Star, int Unit) {
        Star->setEnabled(Unit >= 0);
        Star->setChecked(Unit >= 0 && FDM.Preferences.Favourites.IsFavourite(FMeasurement, Unit));
    };
    Show(Ui.FromFavouriteBtn, From().SelectedUnit());
    Show(Ui.ToFavouriteBtn, To().SelectedUnit());
    if (FAllUnits) Show(FAllUnits->FavouriteBtn, FAllUnits->CurrentUnit());
}

// A favourite can be listed twice, in the favourites group and in its normal place: the first row
// whose grouped flag matches Grouped is returned, else the last other row, else -1. A favourite at
// rows 1 and 7 asked for ungrouped gives 7; asked for grouped it gives 1.
int TConversionsForm::RowOfUnit(const TUnitGrid& Grid, int Unit, bool Grouped) const {
    int Other = -1;
    for (int R = 0; R < Grid.RowCount(); ++R) {
        // Reads the shared model; both grids show the same rows.
        if (FUnits->UnitAt(R) != Unit) continue;
        if (FUnits->index(R, NameCol).data(TUnitsModel::GroupedRole).toBool() == Grouped) return R;
        Other = R;
    }
    return Other;
}

void TConversionsForm::RefreshUnits() {
    // True when the grid's selected row lies in the favourites group.
    const auto Grouped = [this](const TUnitGrid& Grid) {
        const int Row = Grid.SelectedRow();
        return Row >= 0 && FUnits->index(Row, NameCol).data(TUnitsModel::GroupedRole).toBool();
    };
    const int FromUnit = From().SelectedUnit();
    const int ToUnit = To().SelectedUnit();
    // Each grid remembers whether its unit was selected in the group, so that after the rebuild it
    // is selected in the same place.
    const bool FromGrouped = Grouped(From());
    const bool ToGrouped = Grouped(To());
    const int AllUnit = FAllUnits ? FAllUnits->CurrentUnit() : -1;
    const std::vector<TUnitRow> Rows = UnitRows();
    {
        // The refill and both reselections run under each grid's TQuiet; the single conversion
        // comes from DoConvert at the end.
        const TUnitGrid::TQuiet QuietFrom(From()), QuietTo(To());
        FillUnits(Rows);
        From().SelectRow(RowOfUnit(From(), FromUnit, FromGrouped));
        To().SelectRow(RowOfUnit(To(), ToUnit, ToGrouped));
    }
    // All Units keeps its own current unit.
    if (AllUnit >= 0) FAllUnits->SelectUnit(AllUnit);
    // Recorded so that RefreshChoices does not move All Units' current row to the To unit once
    // more.
    FAllUnitsToUnit = To().SelectedUnit();
    // A unit no longer listed (hidden) leaves its side without a selection: the first row.
    if (From().SelectedRow() < 0 || To().SelectedRow() < 0) {
        const TUnitGrid::TQuiet QuietFrom(From()), QuietTo(To());
        if (From().SelectedRow() < 0) From().SelectRow(0);
        if (To().SelectedRow() < 0) To().SelectRow(0);
        // The From text is rewritten for the unit now selected.
        UpdateFromValue();
    }
    DoConvert();
}

// ---- showing units on request, recent conversions ------------------------------------------

void TConversionsForm::ShowUnits(TZarnMeasurement Measurement, int FromUnit, int ToUnit) {
    // Chosen units are unhidden before any filling, so that the grids list them.
    TZarnTableConversion& Family = FDM.Converter.ConversionClass(Measurement);
    bool Shown = false; // a hidden unit chosen becomes visible
    for (int Unit : {FromUnit, ToUnit}) {
        // Skips -1, indexes outside the measurement's units and units that are not hidden.
        if (Unit < 0 || Unit >= Family.NoUnits() || !Family.GetHidden(Unit)) continue;
        Family.SetHidden(Unit, false);
        Shown = true;
    }
    // A different measurement, or empty grids, needs a full load; the same measurement needs a
    // refill only when a unit was unhidden; otherwise selecting is enough.
    if (Measurement != FMeasurement || RowCount() == 0)
        LoadUnits(Measurement);
    else if (Shown)
        RefreshUnits();
    // The hidden count in the label changed.
    if (Shown) UpdateUnitCount();
    // RowOfUnit without Grouped prefers the unit's normal place to the favourites group.
    if (FromUnit >= 0) From().SelectRow(RowOfUnit(From(), FromUnit));
    if (ToUnit >= 0) To().SelectRow(RowOfUnit(To(), ToUnit));
}

void TConversionsForm::NoteConversionUsed() {
    const int FromUnit = From().SelectedUnit();
    const int ToUnit = To().SelectedUnit();
    // Noted only when both sides have a unit.
    if (FromUnit >= 0 && ToUnit >= 0) FDM.Preferences.Recent.Add({FMeasurement, FromUnit, ToUnit});
}

void TConversionsForm::FillRecentMenu() {
    QMenu* Menu = Ui.RecentPM;
    // Rebuilt from the shared recent list each time.
    Menu->clear();
    const auto& Entries = FDM.Preferences.Recent.Entries();
    if (Entries.empty()) {
        Menu->addAction(QStringLiteral("No recent conversions"))->setEnabled(false);
        return;
    }
    int Number = 0;
    for (const TZarnRecentConversion& E : Entries) {
        TZarnTableConversion& Family = FDM.Converter.ConversionClass(E.Measurement);
        // "&1 Feet → Metres (Distance (Length))"; 1 to 9, then 0, as the keys to choose.
        const QString Key = QString::number(++Number % 10);
        // Doubling each & keeps it a literal ampersand in the menu instead of marking a mnemonic.
        const QString Text =
            QLatin1Char('&') + Key + QStringLiteral("  ") +
            QStr(Family.GetUnit(E.FromUnit)).replace(QLatin1Char('&'), QStringLiteral("&&")) +
            QStringLiteral(" \u2192 ") +
            QStr(Family.GetUnit(E.ToUnit)).replace(QLatin1Char('&'), QStringLiteral("&&")) +
            QStringLiteral("   (") + QStr(FDM.Converter.GetMeasurementName(E.Measurement)) +
            QLatin1Char(')');
        QAction* Action = Menu->addAction(Text);
        // E is captured by value, so the action keeps its entry after the loop ends.
        connect(Action, &QAction::triggered, this, [this, E] {
            // The owner selects the measurement in its list too; alone, the window does it.
            if (isSignalConnected(QMetaMethod::fromSignal(&TConversionsForm::UnitsRequested)))
                Q_EMIT UnitsRequested(E.Measurement, E.FromUnit, E.ToUnit);
            else
                ShowUnits(E.Measurement, E.FromUnit, E.ToUnit);
        });
    }
}
