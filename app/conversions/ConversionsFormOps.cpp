// The conversions window's behaviour: loading, reading, converting and its commands.
#include "conversions/ConversionsForm.h"

#include "conversions/AllUnitsView.h"
#include "conversions/FavouriteMarks.h"
#include "conversions/LogPanel.h"
#include "conversions/ValueFields.h"
#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/ReadOnlyColour.h"

#include "calculator/CheckedEvaluation.h"
#include "controls/StateColors.h"
#include "formatting/FractionText.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace zarn;

namespace {

// Restores the normal cursor also when filling fails.
struct TBusyCursor {
    // The wait cursor is pushed here and popped by the destructor, so the stack stays balanced
    // even when filling throws.
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    // Not copyable: a copy would pop the cursor a second time.
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

// ---- grids ---------------------------------------------------------------------------------

void TConversionsForm::LoadUnits(TZarnMeasurement Measurement) {
    // The old measurement's searches are cleared before the new units are listed.
    From().Search->clear();
    To().Search->clear();
    // Set before UnitRows, which reads FMeasurement.
    FMeasurement = Measurement;
    TZarnUnitConversion& Conv = FDM.Converter;
    FMeasurementName = QStr(Conv.GetMeasurementName(Measurement));
    From().SetMeasurementName(FMeasurementName);
    To().SetMeasurementName(FMeasurementName);
    // UnitRows also sets SIUnit, which FillUnits passes on.
    const std::vector<TUnitRow> Rows = UnitRows();
    {
        TBusyCursor Busy;
        const TUnitGrid::TQuiet QuietFrom(From()), QuietTo(To());
        FillUnits(Rows);
        // Both grids start on their first row.
        From().SelectRow(0);
        To().SelectRow(0);
    }
    // The From text is rewritten, or read again when it failed, for the new From unit before the
    // conversion.
    RefreshFromValue();
    DoConvert();
}

std::vector<TUnitRow> TConversionsForm::UnitRows() {
    TZarnUnitConversion& Conv = FDM.Converter;
    // Hidden units are included only while they are shown.
    const TZarnList Units = Conv.GetUnitList(FMeasurement, FShowHidden);
    const TZarnList Abbrevs = Conv.GetAbbrevList(FMeasurement, FShowHidden, false);
    const TZarnTableConversion& Family = Conv.ConversionClass(FMeasurement);
    // SIUnit is the first unit the converter lists, empty when it lists none.
    SIUnit = Units.empty() ? QString() : QStr(Units.front().Text);
    std::vector<TUnitRow> Rows;
    Rows.reserve(Units.size());
    for (std::size_t I = 0; I < Units.size(); ++I) {
        // A unit without an abbreviation at its index gets an empty one.
        const QString Abbrev = I < Abbrevs.size() ? QStr(Abbrevs[I].Text) : QString();
        TUnitRow& Row = Rows.emplace_back(TUnitRow{QStr(Units[I].Text), Abbrev, Units[I].Index});
        Row.Custom = Family.IsCustomUnit(Units[I].Index);
        // A row is marked hidden only while hidden units are shown; otherwise hidden units are not
        // listed at all.
        Row.Hidden = FShowHidden && Family.GetHidden(Units[I].Index);
    }
    // The user's own units follow the built-in ones, so that a row position (From List Index,
    // To List Index) names the same built-in unit whatever custom units there are.
    std::stable_sort(Rows.begin(), Rows.end(), [](const TUnitRow& A, const TUnitRow& B) {
        // Built-in before custom; within each kind by name, ignoring case. stable_sort keeps the
        // converter's order for names that compare equal.
        if (A.Custom != B.Custom) return B.Custom;
        return QString::compare(A.Name, B.Name, Qt::CaseInsensitive) < 0;
    });
    // The favourite units of this measurement are added as a group to the sorted rows.
    AddFavouriteGroup(Rows, FDM.Preferences.Favourites.Of(FMeasurement));
    return Rows;
}

void TConversionsForm::FillUnits(const std::vector<TUnitRow>& Rows) {
    // Both grids show the model: filled once, measured once.
    FUnits->Fill(Rows, SIUnit);
    // The From grid fits the row heights of both grids.
    From().FitRowHeights(To(), From().PlainRows(Rows, SIUnit));
    // All Units is refilled only once it exists.
    if (FAllUnits) FAllUnits->SetUnits(FMeasurement, FMeasurementName, Rows, SIUnit);
}

// Called before the user's units change, and ReloadUnits after: a built-in unit is kept by its
// index, a custom unit by its key, because its index can differ after the change.
void TConversionsForm::RememberUnits() {
    const TZarnTableConversion& Family = FDM.Converter.ConversionClass(FMeasurement);
    for (TUnitGrid* Grid : {FFrom, FTo}) {
        TKeptUnit& Kept = FKept[Grid == FFrom ? 0 : 1];
        Kept.Unit = Grid->SelectedUnit();
        const TZarnCustomUnitRow* Custom = Family.CustomUnit(Kept.Unit);
        // CustomUnit gives null for a built-in unit, whose key stays 0.
        Kept.CustomKey = Custom ? Custom->Key : 0;
    }
}

void TConversionsForm::ReloadUnits() {
    // LoadUnits selects the first rows and converts once; the kept units are selected next.
    LoadUnits(FMeasurement);
    const TZarnTableConversion& Family = FDM.Converter.ConversionClass(FMeasurement);
    for (TUnitGrid* Grid : {FFrom, FTo}) {
        const TKeptUnit& Kept = FKept[Grid == FFrom ? 0 : 1];
        // A built-in index is kept only while it is below NoBuiltInUnits; a custom unit is found
        // by its key among the indexes from NoBuiltInUnits to NoUnits.
        int Unit = Kept.CustomKey == 0 && Kept.Unit < Family.NoBuiltInUnits() ? Kept.Unit : -1;
        for (int U = Family.NoBuiltInUnits(); Kept.CustomKey != 0 && U < Family.NoUnits(); ++U)
            if (Family.CustomUnit(U)->Key == Kept.CustomKey) Unit = U;
        if (Unit < 0) Unit = Family.StorageUnit(); // the unit is gone
        int Row = -1;
        // With favourites listed first, the last matching row is the unit's normal place rather
        // than the favourites group.
        for (int R = 0; R < FUnits->rowCount(); ++R)
            if (FUnits->UnitAt(R) == Unit) Row = R;
        // A storage unit that is hidden is not listed: the first row stands in.
        const TUnitGrid::TQuiet Quiet(*Grid);
        // -1 becomes 0.
        Grid->SelectRow(std::max(Row, 0));
    }
    // The From text is rewritten for the units now selected before the single conversion.
    UpdateFromValue();
    DoConvert();
    UpdateUnitCount();
}

int TConversionsForm::RowCount() const {
    return FUnits->rowCount();
}

int TConversionsForm::SelectedRow(bool FromSide) const {
    return (FromSide ? From() : To()).SelectedRow();
}

void TConversionsForm::SelectRow(bool FromSide, int Row) {
    (FromSide ? From() : To()).SelectRow(Row);
}

bool TConversionsForm::FromIsMixed() const {
    return FDM.Converter.IsMixedUnit(FMeasurement, From().SelectedUnit());
}

bool TConversionsForm::ToIsMixed() const {
    return FDM.Converter.IsMixedUnit(FMeasurement, To().SelectedUnit());
}

// ---- values --------------------------------------------------------------------------------

QString TConversionsForm::ReadFromText(const QString& Text, double& Value) {
    // Returns an empty string when Value was set; otherwise the reason, with Value left as it was.
    if (Text.isEmpty()) return QStringLiteral("no number");
    // Mixed-unit text is read by the converter; the message of any exception it throws becomes the
    // reason.
    if (FromIsMixed()) {
        try {
            Value = FDM.Converter.ReadMixed(FMeasurement, From().SelectedUnit(), StdStr(Text));
        } catch (const std::exception& Error) {
            return QString::fromUtf8(Error.what());
        }
        return {};
    }
    // "6 3/8" is six and three eighths, not the evaluator's 63/8; "3/" is no number.
    double Fraction = 0;
    bool Whole = false;
    const TZarnFractionStatus Status =
        ReadFraction(FDM.DefFormatter.GetFormatSettingsRecord(), StdStr(Text), Fraction, &Whole);
    // Text shaped like a fraction is settled here: a malformed fraction reports its own error
    // instead of going to the evaluator.
    if (ReadsAsFraction(Status, Whole)) {
        if (Status != TZarnFractionStatus::fsValue)
            return QStr(FractionErrorText(Status, StdStr(Text)));
        Value = Fraction;
        return {};
    }
    // Anything else is an expression for the calculator; its result is narrowed to double.
    const TZarnEvaluation Result = EvaluateChecked(FDM.ZarnCalculator, StdStr(Text));
    if (!Result.Ok()) return QStr(Result.Error);
    Value = static_cast<double>(Result.Value);
    return {};
}

void TConversionsForm::ParseFromValue() {
    // Surrounding spaces are dropped before reading and before comparing with the formatted old
    // value.
    const QString Text = Ui.FromValue->text().trimmed();
    const double Old = FFromValue;
    double Value = Old;
    FFromFailure = ReadFromText(Text, Value);
    // No value: the last one stays, and the reason is shown in place of a result.
    if (!FFromFailure.isEmpty()) return;
    FFromValue = Value;
    // The old value as the field shows it (with fewer decimals, or as a fraction) is the old
    // value. Typed text that only displays alike is what was typed: 6.4375 inches typed key by
    // key shows as 6 7/16 from 6.43 on, and is still 6.4375.
    if (QString::compare(FormatFromValue(Old).trimmed(), Text, Qt::CaseInsensitive) == 0)
        FFromValue = Old;
}

QString TConversionsForm::FormatValue(double Value, int Unit) const {
    // Mixed units by their writer, inches as fractions when chosen, the rest by the formatter.
    return QStr(FDM.Converter.WriteValue(FMeasurement, Unit, Value));
}

QString TConversionsForm::FormatFromValue(double Value) const {
    return FormatValue(Value, From().SelectedUnit());
}

void TConversionsForm::UpdateFromValue() {
    // Clearing the failure keeps RefreshFromValue writing values instead of reading the field.
    FFromFailure.clear(); // the text written is the value's
    Ui.FromValue->setText(FormatFromValue(FFromValue));
}

// A From text that is no value stays as typed, for the user to mend, and is read again (for
// another From unit, say); otherwise the From value is written for the selected unit.
void TConversionsForm::RefreshFromValue() {
    if (FFromFailure.isEmpty())
        UpdateFromValue();
    else
        ParseFromValue();
}

void TConversionsForm::DoConvert() {
    const int FromUnit = From().SelectedUnit();
    const int ToUnit = To().SelectedUnit();
    // Without a unit on either side nothing is converted and the To field keeps its text.
    if (FromUnit < 0 || ToUnit < 0) return;
    const double Factor = ScaleFactor();
    FError = false;
    try {
        // A failed From text converts nothing: FToValue keeps its last value, and ShowToValue
        // shows the reason instead.
        if (FFromFailure.isEmpty())
            FToValue =
                FDM.Converter.DoConversion(FMeasurement, FromUnit, ToUnit, FFromValue * Factor);
    } catch (...) {
        FError = true;
    }
    ShowToValue();
}

double TConversionsForm::ScaleFactor() const {
    // Values below 1 count as 1. The From value is multiplied by Scale2/Scale1, worked out in
    // Extended before narrowing: with Scale1 4 and Scale2 1, 10 converts as 2.5.
    const int S1 = std::max(1, Ui.Scale1->value());
    const int S2 = std::max(1, Ui.Scale2->value());
    return static_cast<double>(static_cast<Extended>(S2) / S1);
}

void TConversionsForm::ShowToValue() {
    // The reason for the failure, the error text or the formatted result; then widths and choices
    // are brought up to date.
    if (!FFromFailure.isEmpty())
        ShowFailure(*Ui.ToValue, FFromFailure);
    else
        ShowResult(*Ui.ToValue, FError ? QString::fromLatin1(ErrorText)
                                       : FormatValue(FToValue, To().SelectedUnit()));
    UpdateValueWidths();
    RefreshChoices();
}

// Both value fields keep the width of the longest value they can show, mixed units included,
// so that no value is cut into another number; the window grows to hold them.
void TConversionsForm::UpdateValueWidths() {
    // Mixed and other own-text units write values longer than plain numbers, so the longest plain
    // value written in each selected unit joins the texts measured.
    const double Longest = LongestPlainValue(FDM.DefFormatter);
    std::vector<QString> Texts = WidestValueTexts(FDM.DefFormatter);
    for (const TUnitGrid* Grid : {FFrom, FTo}) {
        const int Unit = Grid->SelectedUnit();
        if (Unit >= 0 && FDM.Converter.WritesOwnText(FMeasurement, Unit))
            Texts.push_back(FormatValue(Longest, Unit));
    }
    // Measuring is the costly part and its inputs seldom change: not at every key.
    if (Texts == FWidthTexts && Ui.ToValue->font() == FWidthFont) return;
    FWidthTexts = std::move(Texts);
    FWidthFont = Ui.ToValue->font();
    // Measured on the To field and set on both fields, so that they stay the same width.
    const int Width = FieldWidthFor(*Ui.ToValue, FWidthTexts);
    for (QLineEdit* Field : {Ui.FromValue, Ui.ToValue})
        if (Field->minimumWidth() != Width) Field->setMinimumWidth(Width);
}

void TConversionsForm::ApplyDecimals() {
    // The spin box and mode drop-down go into the formatter's float settings; both fields are then
    // written again with those digits.
    ApplyPrecision(*FDM.DefFormatter.GetFloatSettings(), Ui.DecimalPlacesSE, Ui.DecimalsModeCB);
    RefreshFromValue();
    ShowToValue();
}

void TConversionsForm::SetDecimals(int Places) {
    Ui.DecimalPlacesSE->setValue(Places);
    ApplyDecimals();
}

void TConversionsForm::UpdateDecimals() {
    // The reverse of ApplyDecimals: the formatter's settings are shown in the controls, then both
    // fields are written again.
    ShowPrecision(*FDM.DefFormatter.GetFloatSettings(), Ui.DecimalPlacesSE, Ui.DecimalsModeCB);
    RefreshFromValue();
    ShowToValue();
}

// ---- commands ------------------------------------------------------------------------------

void TConversionsForm::SwapValues() {
    // The To field shows the new FToValue (the old From value) until the next conversion replaces
    // it.
    std::swap(FFromValue, FToValue);
    UpdateFromValue();
    ShowToValue();
}

void TConversionsForm::SwapRows() {
    // Both rows are read before either grid changes.
    const int FromRow = From().SelectedRow();
    const int ToRow = To().SelectedRow();
    // Both reselections happen under TQuiet; the callers convert once afterwards.
    const TUnitGrid::TQuiet QuietFrom(From()), QuietTo(To());
    From().SelectRow(ToRow);
    To().SelectRow(FromRow);
}

void TConversionsForm::SwapScales() {
    const int S1 = Ui.Scale1->value();
    // The blockers stop valueChanged, so no conversion runs between the two setValue calls.
    const QSignalBlocker B1(Ui.Scale1), B2(Ui.Scale2);
    Ui.Scale1->setValue(Ui.Scale2->value());
    Ui.Scale2->setValue(S1);
}

void TConversionsForm::SwapValuesOnly() {
    // The old To value becomes the From value in the same units, with the scales swapped to match:
    // 1 ft → 0.3048 m becomes 0.3048 ft → 0.0929 m.
    SwapValues();
    SwapScales();
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::SwapUnitsOnly() {
    // The value stays; its text is rewritten, or read again when it failed, for the new From unit.
    SwapRows();
    RefreshFromValue();
    DoConvert();
}

void TConversionsForm::SwapUnitsAndValues() {
    // Values, units and scales all swap, so 1 ft → 0.3048 m becomes 0.3048 m → 1 ft, give or take
    // rounding.
    SwapValues();
    SwapRows();
    SwapScales();
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::SelectListedUnit(TUnitGrid& Grid, int Unit) {
    // The first listed row of the unit is selected; -1 or a unit not listed leaves the grid on the
    // row LoadUnits chose.
    for (int R = 0; Unit >= 0 && R < FUnits->rowCount(); ++R)
        if (FUnits->UnitAt(R) == Unit) {
            Grid.SelectRow(R);
            return;
        }
}

void TConversionsForm::RelistUnits() {
    const int FromUnit = From().SelectedUnit();
    const int ToUnit = To().SelectedUnit();
    // Reloading selects the first rows and converts; the kept units are then selected again where
    // they are still listed.
    LoadUnits(FMeasurement);
    SelectListedUnit(From(), FromUnit);
    SelectListedUnit(To(), ToUnit);
}

void TConversionsForm::HideSelectedUnit(TUnitGrid& Grid) {
    const int OldRow = Grid.SelectedRow();
    // Nothing is selected, nothing hidden.
    if (OldRow < 0) return;
    const int Unit = Grid.SelectedUnit();
    FDM.Converter.ConversionClass(FMeasurement).SetHidden(Unit, true);
    RelistUnits();
    UpdateUnitCount();
    Grid.Grid->setFocus();
    // The row above the old one is selected; from the first row the selection stays where
    // RelistUnits put it.
    if (OldRow > 0) Grid.SelectRow(OldRow - 1);
}

void TConversionsForm::EditHide() {
    // Without a hook nothing is relisted.
    if (!EditHiddenHook) return;
    EditHiddenHook(this, FMeasurement);
    RelistUnits();
    UpdateUnitCount();
}

void TConversionsForm::UpdateHiddenButton() {
    Ui.ToggleHideBtn->setText(FShowHidden ? QStringLiteral("Hide Hidden")
                                          : QStringLiteral("Show Hidden"));
}

void TConversionsForm::ToggleHidden() {
    // Hidden units are listed, or not, once the units are reloaded.
    FShowHidden = !FShowHidden;
    UpdateHiddenButton();
    RelistUnits();
}

void TConversionsForm::UpdateAbbrevButton() {
    Ui.ShowAbbrevBtn->setText(FDM.Prefs().ShowAbbrev ? QStringLiteral("Hide Abbrev")
                                                     : QStringLiteral("Show Abbrev"));
}

void TConversionsForm::ToggleAbbrev() {
    FDM.Prefs().ShowAbbrev = !FDM.Prefs().ShowAbbrev;
    UpdateAbbrevButton();
    // Only the columns change: the abbreviation column gets a width or none.
    UpdateLayout();
}

void TConversionsForm::UpdateUnitCount() {
    const TZarnUnitConversion& Conv = FDM.Converter;
    // Counts over every measurement; the hidden count shows in parentheses only when nonzero, as
    // "Units: 120 (3) in 20 Measurements".
    const int Hidden = Conv.GetNoHiddenUnits();
    QString Text = QStringLiteral("Units: ") + QString::number(Conv.GetNoUnits());
    if (Hidden != 0) Text += QStringLiteral(" (") + QString::number(Hidden) + QStringLiteral(")");
    Text += QStringLiteral(" in ") + QString::number(Conv.GetNoMeasurements()) +
            QStringLiteral(" Measurements");
    Ui.NoUnitsLbl->setText(Text);
}

TConversionParts TConversionsForm::ConversionParts(bool UseAbbrev) const {
    // A From text that is no value gives no conversion to copy or log.
    if (!FFromFailure.isEmpty()) return {};
    TConversionParts P{Ui.FromValue->text(), From().UnitText(UseAbbrev), Ui.ToValue->text(),
                       To().UnitText(UseAbbrev), QString()};
    // The scale is part of the text only when it is not 1:1, as "2:3".
    if (Ui.Scale1->value() != 1 || Ui.Scale2->value() != 1)
        P.Scale = Ui.Scale1->text() + QStringLiteral(":") + Ui.Scale2->text();
    return P;
}

QString TConversionsForm::ConversionText(bool UseAbbrev) const {
    if (!FFromFailure.isEmpty()) return {};
    return ConversionParts(UseAbbrev).Line();
}

void TConversionsForm::CopyConversion() {
    if (!FFromFailure.isEmpty()) return; // nothing to copy, and the clipboard keeps its text
    NoteConversionUsed();
    // The stored number is turned back into a copy form; the abbreviation form makes the parts use
    // abbreviations.
    const TCopyForm Form = CopyFormOf(FDM.Prefs().CopyForm);
    QApplication::clipboard()->setText(CopyText(ConversionParts(Form == TCopyForm::cfUnitAbbrev),
                                                Form, FDM.Prefs().CopyPlainDigits,
                                                FDM.DefFormatter.GetFormatSettingsRecord()));
}

void TConversionsForm::CopyConversionAs(TCopyForm Form) {
    // Stored first, so a later plain Copy repeats this form.
    FDM.Prefs().CopyForm = static_cast<int>(Form);
    CopyConversion();
}

void TConversionsForm::CopyConversion(bool UseAbbrev) {
    CopyConversionAs(UseAbbrev ? TCopyForm::cfUnitAbbrev : TCopyForm::cfUnitNames);
}

void TConversionsForm::Clear() {
    // Value 1, four decimals, scale 1:1 and the SI unit on both sides, converted once at the end.
    FFromValue = 1.0;
    UpdateFromValue();
    SetDecimals(4);
    {
        const QSignalBlocker B1(Ui.Scale1), B2(Ui.Scale2);
        Ui.Scale1->setValue(1);
        Ui.Scale2->setValue(1);
    }
    From().GoToSI();
    To().GoToSI();
    DoConvert();
}

void TConversionsForm::ResetScale() {
    {
        const QSignalBlocker B1(Ui.Scale1), B2(Ui.Scale2);
        Ui.Scale1->setValue(1);
        Ui.Scale2->setValue(1);
    }
    DoConvert();
}

void TConversionsForm::PopupCalc() {
    // The field's text is read first, so the calculator starts from what was typed.
    ParseFromValue();
    if (!PopupCalculatorHook) return;
    // Placed 2 pixels below the button, in screen coordinates.
    const QPoint At = Ui.CalcBtn->mapToGlobal(QPoint(0, Ui.CalcBtn->height() + 2));
    double Value = FFromValue;
    // Accepted: the value is written and the digits shown again; cancelled: the formatter's
    // decimal places are set back from the spin box.
    if (PopupCalculatorHook(this, Value, At.x(), At.y())) {
        FFromValue = Value;
        UpdateFromValue();
        UpdateDecimals();
    } else {
        FDM.DefFormatter.GetFloatSettings()->SetDecimalPlaces(Ui.DecimalPlacesSE->value());
    }
}

void TConversionsForm::ShowUnitHelp() {
    ShowHelpTopic(this, Topics::UnitHelp(FMeasurement));
}

void TConversionsForm::ShowHelp() {
    ShowHelpTopic(this, HelpTopic);
}

void TConversionsForm::StoreRowPositions() {
    // Row positions, not units, as the preferences keep them.
    FDM.Prefs().FromListIndex = From().SelectedRow();
    FDM.Prefs().ToListIndex = To().SelectedRow();
}

// ---- preferences and layout ----------------------------------------------------------------

void TConversionsForm::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    for (TUnitGrid* Grid : {FFrom, FTo}) {
        ApplyReadOnlyColour(Grid->Grid, P.ReadOnlyColor);
        Grid->FitRowHeights();
    }
    if (FAllUnits) ApplyReadOnlyColour(FAllUnits->Table, P.ReadOnlyColor);
    // Hidden units (listed while shown) in a grey between the grid's text and background.
    const QPalette GridColours = From().Grid->palette();
    const QColor Text = GridColours.color(QPalette::Text);
    const QColor Back = GridColours.color(QPalette::Base);
    // 11 parts text to 9 parts background: black text on white gives (0 × 11 + 255 × 9) / 20 = 114
    // for each channel.
    FUnits->SetHiddenInk(QColor((Text.red() * 11 + Back.red() * 9) / 20,
                                (Text.green() * 11 + Back.green() * 9) / 20,
                                (Text.blue() * 11 + Back.blue() * 9) / 20));
    QFont Bold = Font;
    Bold.setBold(true);
    for (QLabel* Lbl : Ui.BoldLabels)
        Lbl->setFont(Bold);
    QFont Count = Bold;
    // The unit count is bold and one point larger than the window's font.
    Count.setPointSize(Font.pointSize() + 1);
    Ui.NoUnitsLbl->setFont(Count);
    if (Ui.LogPanel) Ui.LogPanel->UpdatePreferences();
    if (FFieldColors) FFieldColors->Refresh();
    FWidthTexts.clear(); // measured again: in the new font and style
    UpdateValueWidths();
    UpdateLayout();
}

void TConversionsForm::UpdateLayout() {
    const int Usable = From().UsableWidth();
    // With abbreviations shown, names take three quarters of the usable width: 400 pixels give 300
    // and 100.
    const int Name = FDM.Prefs().ShowAbbrev ? Usable * 3 / 4 : Usable;
    const int Abbrev = FDM.Prefs().ShowAbbrev ? Usable - Name : 0;
    for (TUnitGrid* Grid : {FFrom, FTo})
        Grid->SetColumnWidths(Name, Abbrev);
    // The From title's row holds the Recent button: the other titles as high, so that the
    // lists start level.
    const int TitleHeight =
        std::max(Ui.RecentBtn->sizeHint().height(), From().Title->sizeHint().height());
    To().Title->setMinimumHeight(TitleHeight);
    if (FAllUnits) {
        FAllUnits->SetShowAbbrev(FDM.Prefs().ShowAbbrev);
        FAllUnits->Title->setMinimumHeight(TitleHeight);
    }
}

// ---- keys ----------------------------------------------------------------------------------

bool TConversionsForm::eventFilter(QObject* Watched, QEvent* Event) {
    // A double-click in the From field opens the calculator and is consumed.
    if (Event->type() == QEvent::MouseButtonDblClick && Watched == Ui.FromValue) {
        PopupCalc();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TConversionsForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    // All Units copies its own rows (Ctrl+C) while its list has the focus.
    return (FAllUnits && FAllUnits->HandleKey(Key, Modifiers)) || FKeys.Handle(Key, Modifiers) ||
           Ui.LogPanel->HandleKey(Key, Modifiers);
}
