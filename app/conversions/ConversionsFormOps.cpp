// The conversions window's behaviour: loading, reading, converting and its commands.
#include "conversions/ConversionsForm.h"

#include "conversions/LogPanel.h"
#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/ReadOnlyColour.h"

#include "controls/StateColors.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

using namespace zarn;

namespace {

constexpr int NameCol = 0;
constexpr int AbbrevCol = 1;
constexpr int IndexCol = 2;

constexpr std::array<int, MeasurementCount> UnitHelpTopics = {
    50000, 50100, 14300, 21850, 12500, 23250, 22950, 26350, 25000, 40050,
    37600, 39750, 41100, 42150, 42450, 34750, 34900, 34950, 24500, 33650,
    11700, 12000, 12800, 13150, 13450, 28600, 13650, 25800, 17450, 27650,
    30650, 30700, 31950, 32400, 45000, 34050, 44050, 48350, 53750, 0};

// Restores the normal cursor also when filling fails.
struct TBusyCursor {
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

} // namespace

int TConversionsForm::UnitHelpTopic(TZarnMeasurement Measurement) {
    const auto I = static_cast<std::size_t>(Measurement);
    return I < UnitHelpTopics.size() ? UnitHelpTopics[I] : 0;
}

void TConversionsForm::SetHint(QWidget* Widget, const QString& Hint) {
    FHints.emplace_back(Widget, Hint);
    Widget->setToolTip(Hint);
}

// ---- grids ---------------------------------------------------------------------------------

namespace {

// Whether text is drawn with the font's own glyphs; a fallback font may have another line
// height. Text of the Latin and common scripts is laid out with the font's first engine, so
// its characters need only be in that one; other scripts may pick other fonts.
class TOwnGlyphs {
public:
    explicit TOwnGlyphs(const QFont& Font) : FRaw(QRawFont::fromFont(Font)) {
        FAscii = FRaw.isValid();
        for (char16_t C = 0x20; FAscii && C < 0x7F; ++C)
            FAscii = FRaw.supportsCharacter(QChar(C));
    }
    bool Covers(const QString& Text) const {
        for (QChar Ch : Text) {
            const char16_t U = Ch.unicode();
            if (U >= 0x20 && U < 0x7F) {
                if (!FAscii) return false;
            } else if (U < 0x20 || Ch.isSurrogate() || Ch.script() > QChar::Script_Latin ||
                       !FRaw.supportsCharacter(Ch)) {
                return false;
            }
        }
        return true;
    }

private:
    QRawFont FRaw;
    bool FAscii = false;
};

} // namespace

QVariant TUnitsModel::data(const QModelIndex& Index, int Role) const {
    if (Role == Qt::TextAlignmentRole && Index.column() == AbbrevCol)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (Role == Qt::UserRole && Index.column() == IndexCol)
        return QStandardItemModel::data(Index, Qt::DisplayRole).toString().toInt();
    return QStandardItemModel::data(Index, Role);
}

void TConversionsForm::FillGrids(const std::vector<std::vector<QString>>& Rows) {
    TUnitsModel& Model = *FFrom.Model; // one model behind both grids
    QFont Bold = Ui.FromGrid->font();
    Bold.setBold(true);
    Model.Refill([&] {
        Model.setRowCount(0);
        Model.setRowCount(static_cast<int>(Rows.size()));
        for (int R = 0; R < static_cast<int>(Rows.size()); ++R) {
            const auto& Row = Rows[static_cast<std::size_t>(R)];
            const bool IsSI = Row[NameCol] == SIUnit;
            for (int C = 0; C < 3; ++C) {
                auto* Item = new QStandardItem(Row[static_cast<std::size_t>(C)]);
                if (IsSI) Item->setFont(Bold);
                Model.setItem(R, C, Item);
            }
        }
    });
    const TOwnGlyphs Glyphs(Ui.FromGrid->font());
    std::vector<bool> Plain(Rows.size());
    for (std::size_t R = 0; R < Rows.size(); ++R) {
        const auto& Row = Rows[R];
        Plain[R] = Row[NameCol] != SIUnit && !Row[NameCol].isEmpty() &&
                   std::all_of(Row.begin(), Row.end(),
                               [&Glyphs](const QString& Text) { return Glyphs.Covers(Text); });
    }
    const TRowHeights Heights = MeasureRows(*Ui.FromGrid, Plain);
    ApplyRowHeights(Ui.FromGrid, Heights);
    if (SameRowLook(*Ui.FromGrid, *Ui.ToGrid))
        ApplyRowHeights(Ui.ToGrid, Heights);
    else
        FitRowHeights(Ui.ToGrid, PlainRows(*Ui.ToGrid));
}

std::vector<bool> TConversionsForm::PlainRows(const QTableView& Grid) {
    const QAbstractItemModel& Model = *Grid.model();
    const TOwnGlyphs Glyphs(Grid.font());
    std::vector<bool> Plain(static_cast<std::size_t>(Model.rowCount()));
    for (int R = 0; R < Model.rowCount(); ++R) {
        bool Ok = !Model.index(R, NameCol).data().toString().isEmpty();
        for (int C = 0; Ok && C < Model.columnCount(); ++C) {
            const QModelIndex Index = Model.index(R, C);
            Ok = !Index.data(Qt::FontRole).isValid() && Glyphs.Covers(Index.data().toString());
        }
        Plain[static_cast<std::size_t>(R)] = Ok;
    }
    return Plain;
}

// The heights resizeRowsToContents gives, without laying out the text of every row: plain
// rows (the grid's font, its own glyphs, one line) are all as high as the first of them; the
// others are measured one by one.
TConversionsForm::TRowHeights TConversionsForm::MeasureRows(const QTableView& Grid,
                                                            const std::vector<bool>& Plain) {
    const QHeaderView* Header = Grid.verticalHeader();
    // QTableView hides the item view's public sizeHintForRow; the call still reaches it.
    const QAbstractItemView& View = Grid;
    auto Fit = [&View, Header](int Row) {
        return std::clamp(std::max(View.sizeHintForRow(Row), Header->sectionSizeHint(Row)),
                          Header->minimumSectionSize(), Header->maximumSectionSize());
    };
    TRowHeights Heights;
    const int Rows = std::min(Grid.model()->rowCount(), static_cast<int>(Plain.size()));
    for (int R = 0; R < Rows; ++R) {
        if (!Plain[static_cast<std::size_t>(R)])
            Heights.Own.emplace_back(R, Fit(R));
        else if (Heights.Plain < 0)
            Heights.Plain = Fit(R);
    }
    return Heights;
}

void TConversionsForm::ApplyRowHeights(QTableView* Grid, const TRowHeights& Heights) {
    QHeaderView* Header = Grid->verticalHeader();
    if (Heights.Plain >= 0) Header->setDefaultSectionSize(Heights.Plain); // resizes every row
    for (const auto& [Row, Height] : Heights.Own)
        Header->resizeSection(Row, Height);
}

void TConversionsForm::FitRowHeights(QTableView* Grid, const std::vector<bool>& Plain) {
    ApplyRowHeights(Grid, MeasureRows(*Grid, Plain));
}

// Whether two grids on one model measure their rows alike.
bool TConversionsForm::SameRowLook(const QTableView& A, const QTableView& B) {
    if (A.model() != B.model() || A.font() != B.font() || A.style() != B.style() ||
        A.showGrid() != B.showGrid() || A.wordWrap() != B.wordWrap() ||
        A.itemDelegate()->metaObject() != B.itemDelegate()->metaObject() ||
        A.verticalHeader()->font() != B.verticalHeader()->font())
        return false;
    for (int C = 0; C < A.model()->columnCount(); ++C)
        if (A.isColumnHidden(C) != B.isColumnHidden(C)) return false;
    return true;
}

void TConversionsForm::LoadUnits(TZarnMeasurement Measurement) {
    FFrom.Search->clear();
    FTo.Search->clear();
    FMeasurement = Measurement;
    TZarnUnitConversion& Conv = FDM.Converter;
    FMeasurementName = QStr(Conv.GetMeasurementName(Measurement));
    Ui.FromLbl->setText(QStringLiteral("From ") + FMeasurementName + QStringLiteral(":"));
    Ui.ToLbl->setText(QStringLiteral("To ") + FMeasurementName + QStringLiteral(":"));

    const TZarnList Units = Conv.GetUnitList(Measurement, FShowHidden);
    const TZarnList Abbrevs = Conv.GetAbbrevList(Measurement, FShowHidden, false);
    SIUnit = Units.empty() ? QString() : QStr(Units.front().Text);
    std::vector<std::vector<QString>> Rows;
    Rows.reserve(Units.size());
    for (std::size_t I = 0; I < Units.size(); ++I) {
        const QString Abbrev = I < Abbrevs.size() ? QStr(Abbrevs[I].Text) : QString();
        Rows.push_back({QStr(Units[I].Text), Abbrev, QString::number(Units[I].Index)});
    }
    std::stable_sort(Rows.begin(), Rows.end(), [](const auto& A, const auto& B) {
        return QString::compare(A[NameCol], B[NameCol], Qt::CaseInsensitive) < 0;
    });
    {
        TBusyCursor Busy;
        FQuiet = true;
        FillGrids(Rows);
        for (bool FromSide : {true, false})
            SelectRow(FromSide, 0);
        FQuiet = false;
    }
    UpdateFromValue();
    DoConvert();
}

int TConversionsForm::RowCount() const {
    return FFrom.Model->rowCount();
}

int TConversionsForm::SelectedRow(bool FromSide) const {
    const QModelIndexList Rows = Side(FromSide).Grid->selectionModel()->selectedRows();
    return Rows.isEmpty() ? -1 : Rows.front().row();
}

void TConversionsForm::SelectRow(bool FromSide, int Row) {
    const TSide& S = Side(FromSide);
    if (Row < 0 || Row >= S.Model->rowCount()) {
        S.Grid->clearSelection();
        return;
    }
    const QModelIndex Index = S.Model->index(Row, NameCol);
    S.Grid->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    S.Grid->scrollTo(Index);
}

QString TConversionsForm::CellText(bool FromSide, int Row, int Column) const {
    const QStandardItem* Item = Side(FromSide).Model->item(Row, Column);
    return Item ? Item->text() : QString();
}

int TConversionsForm::SelectedUnit(bool FromSide) const {
    const int Row = SelectedRow(FromSide);
    return Row < 0 ? -1 : CellText(FromSide, Row, IndexCol).toInt();
}

bool TConversionsForm::FromIsMixed() const {
    return FDM.Converter.IsMixedUnit(FMeasurement, SelectedUnit(true));
}

bool TConversionsForm::ToIsMixed() const {
    return FDM.Converter.IsMixedUnit(FMeasurement, SelectedUnit(false));
}

void TConversionsForm::SelectionChanged(bool FromSide) {
    if (FQuiet) return;
    if (FromSide) UpdateFromValue();
    DoConvert();
}

// ---- values --------------------------------------------------------------------------------

double TConversionsForm::EvaluateText(const QString& Text, double Fallback) {
    TZarnCalculator& Calc = FDM.ZarnCalculator;
    Calc.SetIgnoreError(true);
    double Result = Fallback;
    try {
        Result = ToDouble(Calc.EvaluateStr(StdStr(Text)));
    } catch (const std::exception&) {
        // A value beyond a double keeps the previous one.
    }
    Calc.SetIgnoreError(false);
    return Result;
}

void TConversionsForm::ParseFromValue() {
    const QString Text = Ui.FromValue->text().trimmed();
    const double Old = FFromValue;
    FFromUnreadable = false;
    if (FromIsMixed()) {
        try {
            FFromValue = FDM.Converter.ReadMixed(FMeasurement, SelectedUnit(true), StdStr(Text));
        } catch (const EZarnMixedTextError&) {
            // No value: the previous one stays, and no number is shown as the result.
            FFromUnreadable = true;
            return;
        }
    } else {
        FFromValue = EvaluateText(Text, Old);
    }
    // Text that displays like the old value is the old value shown with fewer decimals.
    if (QString::compare(FormatFromValue(Old).trimmed(), FormatFromValue(FFromValue).trimmed(),
                         Qt::CaseInsensitive) == 0)
        FFromValue = Old;
}

QString TConversionsForm::FormatValue(double Value, int Unit) const {
    if (FDM.Converter.IsMixedUnit(FMeasurement, Unit))
        return QStr(FDM.Converter.WriteMixed(FMeasurement, Unit, Value));
    return QStr(FDM.DefFormatter.DoubleToStr(Value));
}

QString TConversionsForm::FormatFromValue(double Value) const {
    return FormatValue(Value, SelectedUnit(true));
}

void TConversionsForm::UpdateFromValue() {
    Ui.FromValue->setText(FormatFromValue(FFromValue));
}

void TConversionsForm::DoConvert() {
    const int FromUnit = SelectedUnit(true);
    const int ToUnit = SelectedUnit(false);
    if (FromUnit < 0 || ToUnit < 0) return;
    const int S1 = std::max(1, Ui.Scale1->value());
    const int S2 = std::max(1, Ui.Scale2->value());
    const double Factor = static_cast<double>(static_cast<Extended>(S2) / S1);
    FError = FFromUnreadable;
    try {
        if (!FError)
            FToValue =
                FDM.Converter.DoConversion(FMeasurement, FromUnit, ToUnit, FFromValue * Factor);
    } catch (...) {
        FError = true;
    }
    ShowToValue();
}

void TConversionsForm::ShowToValue() {
    Ui.ToValue->setText(FError ? QString::fromLatin1(ErrorText)
                               : FormatValue(FToValue, SelectedUnit(false)));
}

void TConversionsForm::ApplyDecimals() {
    FDM.DefFormatter.GetFloatSettings()->SetDecimalPlaces(Ui.DecimalPlacesSE->value());
    UpdateFromValue();
    ShowToValue();
}

void TConversionsForm::SetDecimals(int Places) {
    Ui.DecimalPlacesSE->setValue(Places);
    ApplyDecimals();
}

void TConversionsForm::UpdateDecimals() {
    const QSignalBlocker Block(Ui.DecimalPlacesSE);
    Ui.DecimalPlacesSE->setValue(FDM.DefFormatter.GetFloatSettings()->GetDecimalPlaces());
    UpdateFromValue();
    ShowToValue();
}

// ---- commands ------------------------------------------------------------------------------

void TConversionsForm::SwapValues() {
    std::swap(FFromValue, FToValue);
    UpdateFromValue();
    ShowToValue();
}

void TConversionsForm::SwapRows() {
    const int FromRow = SelectedRow(true);
    const int ToRow = SelectedRow(false);
    FQuiet = true;
    SelectRow(true, ToRow);
    SelectRow(false, FromRow);
    FQuiet = false;
}

void TConversionsForm::SwapScales() {
    const int S1 = Ui.Scale1->value();
    const QSignalBlocker B1(Ui.Scale1), B2(Ui.Scale2);
    Ui.Scale1->setValue(Ui.Scale2->value());
    Ui.Scale2->setValue(S1);
}

void TConversionsForm::SwapValuesOnly() {
    SwapValues();
    SwapScales();
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::SwapUnitsOnly() {
    SwapRows();
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::SwapUnitsAndValues() {
    SwapValues();
    SwapRows();
    SwapScales();
    UpdateFromValue();
    DoConvert();
}

void TConversionsForm::GoToSI(bool FromSide) {
    const TSide& S = Side(FromSide);
    int Found = -1;
    for (int R = 0; R < S.Model->rowCount(); ++R)
        if (CellText(FromSide, R, IndexCol).toInt() == 0) Found = R;
    FQuiet = true;
    if (Found >= 0) SelectRow(FromSide, Found);
    FQuiet = false;
    S.Grid->setFocus();
    if (FromSide) UpdateFromValue();
    DoConvert();
}

void TConversionsForm::HideSelectedUnit(bool FromSide) {
    const int OldRow = SelectedRow(FromSide);
    if (OldRow < 0) return;
    const int Unit = SelectedUnit(FromSide);
    FDM.Converter.ConversionClass(FMeasurement).SetHidden(Unit, true);
    LoadUnits(FMeasurement);
    UpdateUnitCount();
    Side(FromSide).Grid->setFocus();
    if (OldRow > 0) SelectRow(FromSide, OldRow - 1);
}

void TConversionsForm::EditHide() {
    if (!EditHiddenHook) return;
    EditHiddenHook(this, FMeasurement);
    LoadUnits(FMeasurement);
    UpdateUnitCount();
}

void TConversionsForm::UpdateHiddenButton() {
    Ui.ToggleHideBtn->setText(FShowHidden ? QStringLiteral("Hide Hidden")
                                          : QStringLiteral("Show Hidden"));
}

void TConversionsForm::ToggleHidden() {
    FShowHidden = !FShowHidden;
    UpdateHiddenButton();
    LoadUnits(FMeasurement);
}

void TConversionsForm::UpdateAbbrevButton() {
    Ui.ShowAbbrevBtn->setText(FDM.Prefs().ShowAbbrev ? QStringLiteral("Hide Abbrev")
                                                     : QStringLiteral("Show Abbrev"));
}

void TConversionsForm::ToggleAbbrev() {
    FDM.Prefs().ShowAbbrev = !FDM.Prefs().ShowAbbrev;
    UpdateAbbrevButton();
    UpdateLayout();
}

void TConversionsForm::UpdateUnitCount() {
    const TZarnUnitConversion& Conv = FDM.Converter;
    const int Hidden = Conv.GetNoHiddenUnits();
    QString Text = QStringLiteral("Units: ") + QString::number(Conv.GetNoUnits());
    if (Hidden != 0) Text += QStringLiteral(" (") + QString::number(Hidden) + QStringLiteral(")");
    Text += QStringLiteral(" in ") + QString::number(Conv.GetNoMeasurements()) +
            QStringLiteral(" Measurements");
    Ui.NoUnitsLbl->setText(Text);
}

void TConversionsForm::FindNext(bool FromSide) {
    TSide& S = Side(FromSide);
    const QString Text = S.Search->text();
    if (Text.isEmpty()) return;
    if (QString::compare(Text, S.LastSearch, Qt::CaseInsensitive) != 0) {
        S.SearchCell = {-1, -1};
        S.LastSearch = Text;
    }
    const int Rows = S.Model->rowCount();
    const int Cells = Rows * 3;
    const int Start =
        S.SearchCell.first < 0 ? 0 : S.SearchCell.first * Rows + S.SearchCell.second + 1;
    int Found = -1;
    for (int P = Start; P < Cells && Found < 0; ++P)
        if (CellText(FromSide, P % Rows, P / Rows).contains(Text, Qt::CaseInsensitive)) Found = P;
    if (Found < 0) {
        S.SearchCell = {-1, -1};
        return;
    }
    S.SearchCell = {Found / Rows, Found % Rows};
    const int Row = Found % Rows;
    const QModelIndex Index = S.Model->index(Row, NameCol);
    S.Grid->scrollTo(Index, QAbstractItemView::PositionAtCenter);
    FQuiet = true;
    SelectRow(FromSide, Row);
    FQuiet = false;
    if (FromSide)
        UpdateFromValue();
    else
        ShowToValue();
    DoConvert();
}

QString TConversionsForm::ConversionText(bool UseAbbrev) const {
    auto UnitText = [this, UseAbbrev](bool FromSide) {
        const int Row = SelectedRow(FromSide);
        if (Row < 0) return QString();
        const QString Abbrev = CellText(FromSide, Row, AbbrevCol);
        return UseAbbrev && !Abbrev.isEmpty() ? Abbrev : CellText(FromSide, Row, NameCol);
    };
    QString Text = Ui.FromValue->text() + QStringLiteral(" ") + UnitText(true) +
                   QStringLiteral(" = ") + Ui.ToValue->text() + QStringLiteral(" ") +
                   UnitText(false);
    if (Ui.Scale1->value() != 1 || Ui.Scale2->value() != 1)
        Text += QStringLiteral(" (Scale ") + Ui.Scale1->text() + QStringLiteral(":") +
                Ui.Scale2->text() + QStringLiteral(")");
    return Text;
}

void TConversionsForm::CopyConversion(bool UseAbbrev) {
    QApplication::clipboard()->setText(ConversionText(UseAbbrev));
}

void TConversionsForm::Clear() {
    FFromValue = 1.0;
    UpdateFromValue();
    SetDecimals(4);
    {
        const QSignalBlocker B1(Ui.Scale1), B2(Ui.Scale2);
        Ui.Scale1->setValue(1);
        Ui.Scale2->setValue(1);
    }
    GoToSI(true);
    GoToSI(false);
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
    ParseFromValue();
    if (!PopupCalculatorHook) return;
    const QPoint At = Ui.CalcBtn->mapToGlobal(QPoint(0, Ui.CalcBtn->height() + 2));
    double Value = FFromValue;
    if (PopupCalculatorHook(this, Value, At.x(), At.y())) {
        FFromValue = Value;
        UpdateFromValue();
        UpdateDecimals();
    } else {
        FDM.DefFormatter.GetFloatSettings()->SetDecimalPlaces(Ui.DecimalPlacesSE->value());
    }
}

void TConversionsForm::ShowUnitHelp() {
    ShowHelpTopic(this, UnitHelpTopic(FMeasurement));
}

void TConversionsForm::ShowHelp() {
    ShowHelpTopic(this, HelpTopic);
}

void TConversionsForm::StoreRowPositions() {
    FDM.Prefs().FromListIndex = SelectedRow(true);
    FDM.Prefs().ToListIndex = SelectedRow(false);
}

// ---- preferences and layout ----------------------------------------------------------------

void TConversionsForm::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    for (const auto& [Widget, Hint] : FHints)
        Widget->setToolTip(P.HintsShown() ? Hint : QString());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    for (QTableView* Grid : {Ui.FromGrid, Ui.ToGrid}) {
        ApplyReadOnlyColour(Grid, P.ReadOnlyColor);
        FitRowHeights(Grid, PlainRows(*Grid));
    }
    QFont Bold = Font;
    Bold.setBold(true);
    for (QLabel* Lbl : Ui.BoldLabels)
        Lbl->setFont(Bold);
    QFont Count = Bold;
    Count.setPointSize(Font.pointSize() + 1);
    Ui.NoUnitsLbl->setFont(Count);
    if (Ui.LogPanel) Ui.LogPanel->UpdatePreferences();
    if (FFieldColors) FFieldColors->Refresh();
    UpdateLayout();
}

void TConversionsForm::UpdateLayout() {
    QTableView* Grid = Ui.FromGrid;
    const int Usable = Grid->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 3 -
                       2 * Grid->frameWidth();
    const int Name = FDM.Prefs().ShowAbbrev ? Usable * 3 / 4 : Usable;
    const int Abbrev = FDM.Prefs().ShowAbbrev ? Usable - Name : 0;
    for (QTableView* G : {Ui.FromGrid, Ui.ToGrid}) {
        G->setColumnWidth(NameCol, std::max(Name, 10));
        G->setColumnHidden(AbbrevCol, Abbrev <= 0);
        if (Abbrev > 0) G->setColumnWidth(AbbrevCol, Abbrev);
    }
}

// ---- keys ----------------------------------------------------------------------------------

bool TConversionsForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Resize && Watched == Ui.FromGrid) UpdateLayout();
    if (Event->type() == QEvent::MouseButtonDblClick && Watched == Ui.FromValue) {
        PopupCalc();
        return true;
    }
    if (Event->type() == QEvent::KeyPress && (Watched == Ui.FromGrid || Watched == Ui.ToGrid)) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        const QString Text = Key->text();
        const bool Plain = !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (Plain && Text.size() == 1 && Text.at(0).unicode() > 31 && Text.at(0).unicode() != 127) {
            QLineEdit* Search = Watched == Ui.FromGrid ? Ui.FromSearch : Ui.ToSearch;
            Search->setFocus();
            Search->setText(Text);
            Search->setCursorPosition(1);
            FindNext(Watched == Ui.FromGrid);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

bool TConversionsForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    const Qt::KeyboardModifiers Mods =
        Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    struct TKeyCommand {
        int Key;
        Qt::KeyboardModifiers Mods;
        QWidget* Focus;
        std::function<void()> Run;
    };
    const std::array<TKeyCommand, 18> Commands = {{
        {Qt::Key_F3, Qt::ShiftModifier, Ui.SwapBtn, [this] { Ui.SwapBtn->showMenu(); }},
        {Qt::Key_C, Qt::AltModifier, Ui.CopyBtn, [this] { Ui.CopyBtn->showMenu(); }},
        {Qt::Key_E, Qt::AltModifier, Ui.EditHideBtn, [this] { EditHide(); }},
        {Qt::Key_H, Qt::AltModifier, Ui.ToggleHideBtn, [this] { ToggleHidden(); }},
        {Qt::Key_L, Qt::AltModifier, Ui.ClearBtn, [this] { Clear(); }},
        {Qt::Key_T, Qt::AltModifier, Ui.ShowAbbrevBtn, [this] { ToggleAbbrev(); }},
        {Qt::Key_C, Qt::ControlModifier, Ui.CopyBtn, [this] { CopyConversion(false); }},
        {Qt::Key_F1, Qt::ControlModifier, Ui.UnitHelpBtn, [this] { ShowUnitHelp(); }},
        {Qt::Key_F2, Qt::ControlModifier, Ui.CalcBtn, [this] { PopupCalc(); }},
        {Qt::Key_F3, Qt::ControlModifier, Ui.SwapBtn, [this] { SwapUnitsAndValues(); }},
        {Qt::Key_F4, Qt::ControlModifier, Ui.ResetScaleBtn, [this] { ResetScale(); }},
        {Qt::Key_F5, Qt::ControlModifier, Ui.FromSIBtn, [this] { GoToSI(true); }},
        {Qt::Key_F6, Qt::ControlModifier, Ui.ToSIBtn, [this] { GoToSI(false); }},
        {Qt::Key_F7, Qt::ControlModifier, Ui.FromHideBtn, [this] { HideSelectedUnit(true); }},
        {Qt::Key_F8, Qt::ControlModifier, Ui.ToHideBtn, [this] { HideSelectedUnit(false); }},
        {Qt::Key_F9, Qt::ControlModifier, Ui.FromSearchBtn, [this] { FindNext(true); }},
        {Qt::Key_F10, Qt::ControlModifier, Ui.ToSearchBtn, [this] { FindNext(false); }},
        {Qt::Key_F1, Qt::NoModifier, Ui.HelpBtn, [this] { ShowHelp(); }},
    }};
    for (const TKeyCommand& C : Commands) {
        if (!C.Run || C.Key != Key || C.Mods != Mods) continue;
        if (C.Focus && C.Focus->isEnabled()) C.Focus->setFocus();
        C.Run();
        return true;
    }
    return LogKeyHook && LogKeyHook(Key, Mods);
}
