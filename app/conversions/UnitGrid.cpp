/*
 * Builds one side of the conversions window over a units model that both sides share, and keeps
 * that side's selection, search and row heights. Fill refills the model inside one reset and keeps
 * the unit index and hidden flag of each row in vectors beside the items, which UnitAt and
 * IsHiddenRow read back by row position. Selection changes become UnitChosen unless a TQuiet is
 * alive; GoToSI and ShowFound use one so that only their own signal goes out. FindNext keeps its
 * place between calls in FLastSearch, FSearchCell and FExactRow, and emptying the search field
 * resets them. Row heights are measured once for all plain rows and row by row for the rest, then
 * copied to the other grid when it measures rows alike.
 */
#include "conversions/UnitGrid.h"

#include "main/Hints.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int NameCol = TUnitsModel::NameCol;
constexpr int AbbrevCol = TUnitsModel::AbbrevCol;
constexpr int IndexCol = TUnitsModel::IndexCol;

// One string serves as both object name and accessible name, such as "From SI Unit".
QToolButton* MakeButton(QWidget* Parent, const QString& Name, const QString& Text) {
    auto* Btn = new QToolButton(Parent);
    Btn->setObjectName(Name);
    Btn->setAccessibleName(Name);
    Btn->setText(Text);
    Btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Btn->setFocusPolicy(Qt::StrongFocus);
    return Btn;
}

// Whether text is drawn with the font's own glyphs; a fallback font may have another line
// height. Text of the Latin and common scripts is laid out with the font's first engine, so
// its characters need only be in that one; other scripts may pick other fonts.
class TOwnGlyphs {
public:
    explicit TOwnGlyphs(const QFont& Font) : FRaw(QRawFont::fromFont(Font)) {
        // An invalid raw font leaves FAscii false, so no printable ASCII text counts as covered;
        // otherwise every character from 0x20 to 0x7E is checked once here, and Covers needs no
        // lookup for them.
        FAscii = FRaw.isValid();
        for (char16_t C = 0x20; FAscii && C < 0x7F; ++C)
            FAscii = FRaw.supportsCharacter(QChar(C));
    }
    // Control characters, surrogate halves (so anything outside the basic plane) and characters of
    // any script listed after Latin in QChar::Script fail at once; other characters must be in the
    // raw font. Empty text is covered.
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

// ---- model ---------------------------------------------------------------------------------

TUnitsModel::TUnitsModel(QObject* Parent) : QStandardItemModel(0, 3, Parent) {}

// Three roles are computed rather than stored: right alignment of each abbreviation cell, the unit
// index as a number under Qt::UserRole of the index column, and the accessible text of a
// favourite's name with ", favourite" added. Every other role comes from the stored items.
QVariant TUnitsModel::data(const QModelIndex& Index, int Role) const {
    if (Role == Qt::TextAlignmentRole && Index.column() == AbbrevCol)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (Role == Qt::UserRole && Index.column() == IndexCol) return UnitAt(Index.row());
    // A screen reader hears the star too.
    if (Role == Qt::AccessibleTextRole && Index.column() == NameCol &&
        Index.data(FavouriteRole).toBool())
        return QString(Index.data().toString() + QStringLiteral(", favourite"));
    return QStandardItemModel::data(Index, Role);
}

void TUnitsModel::Fill(const std::vector<TUnitRow>& Rows, const QString& SIUnit) {
    beginResetModel();
    {
        // The blocker silences the per-item signals of setRowCount and setItem; the surrounding
        // reset tells the views once. Setting the count to zero first drops every old item.
        const QSignalBlocker Quiet(this);
        setRowCount(0);
        setRowCount(static_cast<int>(Rows.size()));
        FUnits.clear();
        FUnits.reserve(Rows.size());
        FHidden.clear();
        FHidden.reserve(Rows.size());
        for (int R = 0; R < static_cast<int>(Rows.size()); ++R) {
            const TUnitRow& Row = Rows[static_cast<std::size_t>(R)];
            // The SI row is recognised by its name alone, so every row whose name equals SIUnit is
            // bold.
            const bool IsSI = Row.Name == SIUnit;
            // Weight and slant alone: family and size stay the grid's.
            QFont Look;
            if (IsSI) Look.setBold(true);
            if (Row.Hidden || Row.Custom) Look.setItalic(true);
            const QString Texts[] = {Row.Name, Row.Abbrev, QString::number(Row.Unit)};
            for (int C = 0; C < 3; ++C) {
                auto* Item = new QStandardItem(Texts[C]);
                // Rows without a special look get no font at all, so their FontRole stays invalid;
                // the model-reading PlainRows relies on this to tell plain rows apart.
                if (IsSI || Row.Hidden || Row.Custom) Item->setFont(Look);
                // Favourite and grouped flags go on the name column only, which is where data()
                // looks for FavouriteRole.
                if (C == NameCol && Row.Favourite) Item->setData(true, FavouriteRole);
                if (C == NameCol && Row.Grouped) Item->setData(true, GroupedRole);
                if (Row.Custom) Item->setToolTip(QStringLiteral("Custom unit"));
                if (Row.Hidden) {
                    Item->setForeground(FHiddenInk);
                    Item->setData(QStringLiteral("hidden unit"), Qt::AccessibleDescriptionRole);
                }
                setItem(R, C, Item);
            }
            // Both vectors are pushed in row order, so index R of each matches row R.
            FUnits.push_back(Row.Unit);
            FHidden.push_back(Row.Hidden);
        }
    }
    endResetModel();
}

void TUnitsModel::SetHiddenInk(const QColor& Ink) {
    // The same colour returns early. Otherwise the rows to repaint are found from FHidden, not
    // from their current colour.
    if (Ink == FHiddenInk) return;
    FHiddenInk = Ink;
    for (int R = 0; R < rowCount(); ++R)
        if (IsHiddenRow(R))
            for (int C = 0; C < columnCount(); ++C)
                if (QStandardItem* Item = item(R, C)) Item->setForeground(FHiddenInk);
}

bool TUnitsModel::IsHiddenRow(int Row) const {
    return Row >= 0 && Row < static_cast<int>(FHidden.size()) &&
           FHidden[static_cast<std::size_t>(Row)];
}

int TUnitsModel::UnitAt(int Row) const {
    // Out-of-range rows, including the -1 that SelectedRow gives with no selection, yield -1.
    return Row >= 0 && Row < static_cast<int>(FUnits.size()) ? FUnits[static_cast<std::size_t>(Row)]
                                                             : -1;
}

// ---- grid ----------------------------------------------------------------------------------

TUnitGrid::TUnitGrid(TGridSide Side, TUnitsModel& Model, QWidget* Parent)
    : QWidget(Parent), FSide(Side), FModel(Model) {
    // createWidgets comes first: the connections need Grid's selection model, which exists only
    // once the model is set, and the buttons.
    createWidgets();
    createConnections();
}

void TUnitGrid::createWidgets() {
    const bool From = FSide == TGridSide::gsFrom;
    const QString Prefix = From ? QStringLiteral("From") : QStringLiteral("To");
    Title = new QLabel(Prefix + QStringLiteral(":"), this);
    Title->setTextFormat(Qt::PlainText); // no fixed accessible name: it is read as it shows
    SIBtn = MakeButton(this, Prefix + QStringLiteral(" SI Unit"), QStringLiteral("SI"));
    HideBtn = MakeButton(this, Prefix + QStringLiteral(" Hide Unit"), QStringLiteral("Hide"));
    Search = new QLineEdit(this);
    Search->setObjectName(Prefix + QStringLiteral("Search"));
    Search->setAccessibleName(Prefix + QStringLiteral(" Search"));
    Search->setPlaceholderText(QStringLiteral("Search"));
    FindBtn = MakeButton(this, Prefix + QStringLiteral(" Find Next"), QStringLiteral("Find"));

    Grid = new QTableView(this);
    Grid->setObjectName(Prefix + QStringLiteral("Grid"));
    Grid->setAccessibleName(Prefix + QStringLiteral(" Units"));
    // Headers hidden before the model arrives: visible ones would be measured for nothing.
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    // Setting the model also creates the selection model that createConnections connects to.
    Grid->setModel(&FModel);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setColumnHidden(IndexCol, true); // the unit index, never seen
    // Tab leaves the grid instead of moving from cell to cell.
    Grid->setTabKeyNavigation(false);
    Grid->setWordWrap(false);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter turns typed characters into searches and resizes into Resized.
    Grid->installEventFilter(this);

    Menu = new QMenu(this);
    Menu->setObjectName(Prefix + QStringLiteral("PM"));
    Menu->addAction(QStringLiteral("Go To SI Unit"), this, [this] { GoToSI(); });
    Menu->addAction(QStringLiteral("Hide Selected Unit"), this, [this] { Q_EMIT HideRequested(); });
    Menu->addAction(QStringLiteral("Help on these Units"), this,
                    [this] { Q_EMIT UnitHelpRequested(); });

    // Both rows are kept in members so that AddHeaderButton and AddTitleButton can append to them
    // later; the title's stretch pushes added title buttons to the right.
    FButtons = new QHBoxLayout;
    FButtons->setSpacing(2);
    FButtons->addWidget(SIBtn);
    FButtons->addWidget(HideBtn);
    FButtons->addWidget(Search, 1);
    FButtons->addWidget(FindBtn);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    FTitleRow = new QHBoxLayout;
    FTitleRow->setSpacing(2);
    FTitleRow->addWidget(Title, 1);
    Layout->addLayout(FTitleRow);
    Layout->addLayout(FButtons);
    Layout->addWidget(Grid, 1);

    // The SI, hide and find buttons' hints name their keys: the window's key table sets them.
    SetHint(Search, QStringLiteral("Search for this Text in the Grid Below"));
    SetHint(Grid, From ? QStringLiteral("Unit of Measurement to Convert from.")
                       : QStringLiteral("Unit of Measurement to Convert to."));
}

void TUnitGrid::createConnections() {
    connect(Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Every selection change, whether by the user or by code, is told unless FQuiet is set by
        // a live TQuiet.
        if (!FQuiet) Q_EMIT UnitChosen();
    });
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](QPoint P) { Menu->popup(Grid->viewport()->mapToGlobal(P)); });
    connect(SIBtn, &QToolButton::clicked, this, [this] { GoToSI(); });
    connect(HideBtn, &QToolButton::clicked, this, [this] { Q_EMIT HideRequested(); });
    connect(FindBtn, &QToolButton::clicked, this, [this] { FindNext(); });
    // An emptied field (the window empties it when it loads units) starts the next search anew.
    connect(Search, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!Text.isEmpty()) return;
        FLastSearch.clear();
        FSearchCell = {-1, -1};
    });
    // Typed changes only: the window empties the field itself when it loads units.
    connect(Search, &QLineEdit::textEdited, this, [this] {
        if (Search->hasFocus()) FindNext();
    });
    connect(Search, &QLineEdit::returnPressed, this, [this] {
        // Focus goes back to the grid so that arrow keys move on from the found row.
        FindNext();
        Grid->setFocus();
    });
}

void TUnitGrid::AddHeaderButton(QWidget* Button) {
    // A 6-pixel gap sets added buttons apart from Find.
    FButtons->addSpacing(6);
    FButtons->addWidget(Button);
}

void TUnitGrid::AddTitleButton(QWidget* Button) {
    FTitleRow->addWidget(Button);
}

void TUnitGrid::SetMeasurementName(const QString& Name) {
    const QString Prefix =
        FSide == TGridSide::gsFrom ? QStringLiteral("From ") : QStringLiteral("To ");
    // A Name of "Length" gives "From Length:".
    Title->setText(Prefix + Name + QStringLiteral(":"));
}

int TUnitGrid::RowCount() const {
    return FModel.rowCount();
}

int TUnitGrid::SelectedRow() const {
    // Single row selection means at most one row is selected.
    const QModelIndexList Rows = Grid->selectionModel()->selectedRows();
    return Rows.isEmpty() ? -1 : Rows.front().row();
}

void TUnitGrid::SelectRow(int Row) {
    // Clearing still changes the selection, so it emits UnitChosen unless the grid is quiet.
    // ClearAndSelect with Rows selects the whole row and moves the current index there, so
    // keyboard moves go on from it.
    if (Row < 0 || Row >= FModel.rowCount()) {
        Grid->clearSelection();
        return;
    }
    const QModelIndex Index = FModel.index(Row, NameCol);
    Grid->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    Grid->scrollTo(Index);
}

int TUnitGrid::SelectedUnit() const {
    return FModel.UnitAt(SelectedRow());
}

QString TUnitGrid::CellText(int Row, int Column) const {
    const QStandardItem* Item = FModel.item(Row, Column);
    return Item ? Item->text() : QString();
}

QString TUnitGrid::UnitText(bool UseAbbrev) const {
    const int Row = SelectedRow();
    if (Row < 0) return QString();
    const QString Abbrev = CellText(Row, AbbrevCol);
    // An empty abbreviation falls back to the name; with no selection the result is empty.
    return UseAbbrev && !Abbrev.isEmpty() ? Abbrev : CellText(Row, NameCol);
}

void TUnitGrid::GoToSI() {
    // The loop does not stop at a hit, so the last row with unit 0 wins. The selection is made
    // quietly and UnitChosen goes out once at the end, even when no SI row exists.
    int Hit = -1;
    for (int R = 0; R < FModel.rowCount(); ++R)
        if (FModel.UnitAt(R) == 0) Hit = R;
    if (Hit >= 0) {
        const TQuiet Quiet(*this);
        SelectRow(Hit);
    }
    Grid->setFocus();
    Q_EMIT UnitChosen();
}

// Cells are numbered column by column, P = column * Rows + row, so every name comes before any
// abbreviation. With 10 rows, cell 13 is row 3 of the abbreviation column. With no rows, neither
// loop runs.
void TUnitGrid::FindNext() {
    const QString Text = Search->text();
    if (Text.isEmpty()) return;
    const int Rows = FModel.rowCount();
    // Case is ignored, so typing "Metres" after "metres" continues the same search.
    if (QString::compare(Text, FLastSearch, Qt::CaseInsensitive) != 0) {
        FSearchCell = {-1, -1};
        FLastSearch = Text;
        // A unit whose whole name or abbreviation is the text comes first ("metres" finds
        // Metres before Centimetres); the search then goes on from the top without it.
        FExactRow = -1;
        // Only the name and abbreviation columns (P below Rows * 2) take part in the exact match;
        // the first match in cell order wins.
        for (int P = 0; P < Rows * 2 && FExactRow < 0; ++P)
            if (QString::compare(CellText(P % Rows, P / Rows), Text, Qt::CaseInsensitive) == 0)
                FExactRow = P % Rows;
        // FSearchCell was reset above, so the next call starts scanning from cell 0.
        if (FExactRow >= 0) {
            ShowFound(FExactRow);
            return;
        }
    }
    const int Cells = Rows * 3;
    // The search resumes just after the last hit: with 10 rows, a stop at (1, 3) resumes at cell
    // 14.
    const int Start = FSearchCell.first < 0 ? 0 : FSearchCell.first * Rows + FSearchCell.second + 1;
    int Hit = -1;
    // The exact row is skipped in every column so that it is not found twice. The index column is
    // included (Rows * 3), so digits also find units by their index.
    for (int P = Start; P < Cells && Hit < 0; ++P)
        if (P % Rows != FExactRow &&
            CellText(P % Rows, P / Rows).contains(Text, Qt::CaseInsensitive))
            Hit = P;
    if (Hit < 0) {
        // None left: the next find starts again, with the exact match first.
        FSearchCell = {-1, -1};
        FLastSearch.clear();
        return;
    }
    FSearchCell = {Hit / Rows, Hit % Rows};
    ShowFound(Hit % Rows);
}

void TUnitGrid::ShowFound(int Row) {
    // The grid is centred on the row first; SelectRow's own scrollTo only ensures visibility, so
    // the centring stands. The selection is quiet, and Found goes out instead of UnitChosen.
    Grid->scrollTo(FModel.index(Row, NameCol), QAbstractItemView::PositionAtCenter);
    {
        const TQuiet Quiet(*this);
        SelectRow(Row);
    }
    Q_EMIT Found();
}

// ---- row heights ---------------------------------------------------------------------------

std::vector<bool> TUnitGrid::PlainRows(const std::vector<TUnitRow>& Rows,
                                       const QString& SIUnit) const {
    // The rows are judged before Fill: the SI, hidden and custom rows, which Fill gives a font,
    // are never plain, and neither is a row with an empty name. Every text Fill puts in the row
    // must be covered.
    const TOwnGlyphs Glyphs(Grid->font());
    std::vector<bool> Plain(Rows.size());
    for (std::size_t R = 0; R < Rows.size(); ++R) {
        const TUnitRow& Row = Rows[R];
        Plain[R] = Row.Name != SIUnit && !Row.Hidden && !Row.Custom && !Row.Name.isEmpty() &&
                   Glyphs.Covers(Row.Name) && Glyphs.Covers(Row.Abbrev) &&
                   Glyphs.Covers(QString::number(Row.Unit));
    }
    return Plain;
}

std::vector<bool> TUnitGrid::PlainRows() const {
    const TOwnGlyphs Glyphs(Grid->font());
    std::vector<bool> Plain(static_cast<std::size_t>(FModel.rowCount()));
    for (int R = 0; R < FModel.rowCount(); ++R) {
        // The same test read back from the model: a set FontRole marks a row that Fill made bold
        // or italic.
        bool Ok = !FModel.index(R, NameCol).data().toString().isEmpty();
        for (int C = 0; Ok && C < FModel.columnCount(); ++C) {
            const QModelIndex Index = FModel.index(R, C);
            Ok = !Index.data(Qt::FontRole).isValid() && Glyphs.Covers(Index.data().toString());
        }
        Plain[static_cast<std::size_t>(R)] = Ok;
    }
    return Plain;
}

// The heights resizeRowsToContents gives, without laying out the text of every row: plain
// rows (the grid's font, its own glyphs, one line) are all as high as the first of them; the
// others are measured one by one.
TUnitGrid::TRowHeights TUnitGrid::MeasureRows(const std::vector<bool>& Plain) const {
    const QHeaderView* Header = Grid->verticalHeader();
    // QTableView hides the item view's public sizeHintForRow; the call still reaches it.
    const QAbstractItemView& View = *Grid;
    // Fit is the height resizeRowsToContents would give: the larger of the content and header
    // hints, kept within the header's minimum and maximum section size.
    auto Fit = [&View, Header](int Row) {
        return std::clamp(std::max(View.sizeHintForRow(Row), Header->sectionSizeHint(Row)),
                          Header->minimumSectionSize(), Header->maximumSectionSize());
    };
    TRowHeights Heights;
    // Only the first plain row is measured. Rows beyond a shorter Plain vector are not measured at
    // all.
    const int Rows = std::min(FModel.rowCount(), static_cast<int>(Plain.size()));
    for (int R = 0; R < Rows; ++R) {
        if (!Plain[static_cast<std::size_t>(R)])
            Heights.Own.emplace_back(R, Fit(R));
        else if (Heights.Plain < 0)
            Heights.Plain = Fit(R);
    }
    return Heights;
}

void TUnitGrid::ApplyRowHeights(const TRowHeights& Heights) {
    QHeaderView* Header = Grid->verticalHeader();
    // Plain stays -1 when no row is plain, and the default size is then left alone. The default
    // comes first because it resizes every row, so the measured rows must be set after it.
    if (Heights.Plain >= 0) Header->setDefaultSectionSize(Heights.Plain); // resizes every row
    for (const auto& [Row, Height] : Heights.Own)
        Header->resizeSection(Row, Height);
}

void TUnitGrid::FitRowHeights() {
    ApplyRowHeights(MeasureRows(PlainRows()));
}

void TUnitGrid::FitRowHeights(TUnitGrid& Other, const std::vector<bool>& Plain) {
    // Heights are measured once here. Other takes them only when it measures rows alike; otherwise
    // it measures its own from the fonts in the model.
    const TRowHeights Heights = MeasureRows(Plain);
    ApplyRowHeights(Heights);
    if (Other.SameRowLook(*this))
        Other.ApplyRowHeights(Heights);
    else
        Other.FitRowHeights();
}

// Whether two grids on one model measure their rows alike.
bool TUnitGrid::SameRowLook(const TUnitGrid& Other) const {
    const QTableView& A = *Grid;
    const QTableView& B = *Other.Grid;
    // Everything compared changes a row's size hint: model, fonts, style, grid lines, wrapping,
    // delegate class (not instance) and header font. Hidden columns matter too, since
    // sizeHintForRow skips them.
    if (A.model() != B.model() || A.font() != B.font() || A.style() != B.style() ||
        A.showGrid() != B.showGrid() || A.wordWrap() != B.wordWrap() ||
        A.itemDelegate()->metaObject() != B.itemDelegate()->metaObject() ||
        A.verticalHeader()->font() != B.verticalHeader()->font())
        return false;
    for (int C = 0; C < A.model()->columnCount(); ++C)
        if (A.isColumnHidden(C) != B.isColumnHidden(C)) return false;
    return true;
}

// ---- layout and keys -----------------------------------------------------------------------

int TUnitGrid::UsableWidth() const {
    // A grid 300 wide with a 16-pixel scroll bar and a 1-pixel frame leaves 300 - 16 - 3 - 2 =
    // 279.
    return Grid->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 3 -
           2 * Grid->frameWidth();
}

void TUnitGrid::SetColumnWidths(int Name, int Abbrev) {
    // The name column gets at least 10 pixels; an abbreviation width of zero or less hides that
    // column instead.
    Grid->setColumnWidth(NameCol, std::max(Name, 10));
    Grid->setColumnHidden(AbbrevCol, Abbrev <= 0);
    if (Abbrev > 0) Grid->setColumnWidth(AbbrevCol, Abbrev);
}

bool TUnitGrid::eventFilter(QObject* Watched, QEvent* Event) {
    // Resize is passed on after the signal, not eaten.
    if (Watched == Grid && Event->type() == QEvent::Resize) Q_EMIT Resized();
    // A printable character typed in the grid starts an incremental search.
    if (Watched == Grid && Event->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        const QString Text = Key->text();
        // Shift is allowed, so capitals count; only Ctrl and Alt stop a search.
        const bool Plain = !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // One character above 31 that is not 127 replaces any earlier search text. setText emits
        // textChanged but not textEdited, so FindNext is called here directly, and returning true
        // keeps the key from the grid.
        if (Plain && Text.size() == 1 && Text.at(0).unicode() > 31 && Text.at(0).unicode() != 127) {
            Search->setFocus();
            Search->setText(Text);
            Search->setCursorPosition(1);
            FindNext();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
