/*
 * Shows one measurement's units as a table whose rows come from the grids and whose value texts
 * are stored by unit index, so every row of a unit shows the same text. A proxy hides rows by a
 * per-unit flag vector that the filter field's search builds. SetUnits and SetFromValue only mark
 * the values stale while the view is hidden, and showEvent converts then. Convert writes every
 * unit's text into the model and resizes the columns when the longest text's width changes. An
 * event filter on the filter field and the table moves the focus between them and turns Enter into
 * a choice of To unit.
 */
#include "conversions/AllUnitsView.h"

#include "conversions/FavouriteMarks.h"
#include "main/ClearButton.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace zarn;

// ---- model ---------------------------------------------------------------------------------

int TAllUnitsModel::rowCount(const QModelIndex& Parent) const {
    // A flat table: only the invisible root has children, and any valid parent has none.
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TAllUnitsModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : 3;
}

QString TAllUnitsModel::ValueText(int Unit) const {
    // Values are looked up by unit, not by row. An index outside the vector, as between SetRows
    // and the next SetValues, gives an empty text.
    return Unit >= 0 && Unit < static_cast<int>(FValues.size())
               ? FValues[static_cast<std::size_t>(Unit)]
               : QString();
}

QVariant TAllUnitsModel::data(const QModelIndex& Index, int Role) const {
    // rowCount() is called with the default root parent, so an index from a stale reset returns
    // nothing.
    if (!Index.isValid() || Index.row() >= rowCount()) return {};
    const TUnitRow& R = Row(Index.row());
    const int Col = Index.column();
    switch (Role) {
    case Qt::DisplayRole:
        // The value column goes through the unit index, so a favourites-group row and the plain
        // row of the same unit show one text.
        return Col == NameCol ? R.Name : Col == AbbrevCol ? R.Abbrev : ValueText(R.Unit);
    case Qt::AccessibleTextRole:
        // Screen readers learn of a favourite by ", favourite" after the name; every other case
        // speaks the displayed text.
        if (Col == NameCol && R.Favourite) return QString(R.Name + QStringLiteral(", favourite"));
        return data(Index, Qt::DisplayRole);
    case Qt::ToolTipRole:
        // The same tip on every column of a row: the value, then the unit name.
        return QString(ValueText(R.Unit) + QLatin1Char(' ') + R.Name);
    case Qt::TextAlignmentRole:
        // An empty variant leaves the name column at the view's default alignment; abbreviation
        // and value are right-aligned.
        if (Col == NameCol) return {};
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        // The SI unit's row is bold in all three columns, matched by name.
        if (R.Name == FSIUnit) {
            QFont Bold;
            Bold.setBold(true);
            return Bold;
        }
        return {};
    case UnitRole:
        return R.Unit;
    case TUnitsModel::FavouriteRole:
        // The favourite and grouped marks are answered only on the name column, the column the
        // delegate is built for.
        return Col == NameCol && R.Favourite ? QVariant(true) : QVariant();
    case TUnitsModel::GroupedRole:
        return Col == NameCol && R.Grouped ? QVariant(true) : QVariant();
    default:
        return {};
    }
}

QVariant TAllUnitsModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return {};
    switch (Section) {
    case NameCol:
        return QStringLiteral("Unit");
    case AbbrevCol:
        return QStringLiteral("Abbrev");
    default:
        // Any section other than the first two, the value column included, is titled "Value".
        return QStringLiteral("Value");
    }
}

void TAllUnitsModel::SetRows(std::vector<TUnitRow> Rows, const QString& SIUnit) {
    // A reset, because the row count changes with the measurement. Old values belong to the old
    // unit indexes, so they are dropped, and ValueText gives empty texts until SetValues.
    beginResetModel();
    FRows = std::move(Rows);
    FSIUnit = SIUnit;
    FValues.clear();
    endResetModel();
}

void TAllUnitsModel::SetValues(std::vector<QString> Values) {
    FValues = std::move(Values);
    // One dataChanged spans the whole value column. With no rows, rowCount() - 1 would be -1 and
    // give an invalid index, so nothing is sent.
    if (!FRows.empty())
        Q_EMIT dataChanged(index(0, ValueCol), index(rowCount() - 1, ValueCol),
                           {Qt::DisplayRole, Qt::ToolTipRole});
}

void TAllUnitsFilter::SetShown(std::optional<std::vector<bool>> Shown) {
    FShown = std::move(Shown);
    // Dynamic filtering is off, so the filter must be run again explicitly on each change.
    invalidateFilter();
}

bool TAllUnitsFilter::filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const {
    // No vector shows every row. A unit beyond the vector's size is hidden, not an error.
    if (!FShown) return true;
    const int Unit = sourceModel()
                         ->index(SourceRow, TAllUnitsModel::NameCol, SourceParent)
                         .data(TAllUnitsModel::UnitRole)
                         .toInt();
    return Unit >= 0 && Unit < static_cast<int>(FShown->size()) &&
           (*FShown)[static_cast<std::size_t>(Unit)];
}

// ---- view ----------------------------------------------------------------------------------

TAllUnitsView::TAllUnitsView(TGeneralDM& DM, QString ErrorText, QWidget* Parent)
    : QWidget(Parent), FDM(DM), FErrorText(std::move(ErrorText)), FAll(DM.Converter) {
    setObjectName(QStringLiteral("AllUnitsView"));
    setAccessibleName(QStringLiteral("All Units"));
    // Widgets first: createConnections connects to the pointers it fills.
    createWidgets();
    createConnections();
}

void TAllUnitsView::createWidgets() {
    Title = new QLabel(QStringLiteral("All Units:"), this);
    Title->setTextFormat(Qt::PlainText);
    Title->setAccessibleName(QStringLiteral("All Units Measurement"));
    Filter = new QLineEdit(this);
    Filter->setObjectName(QStringLiteral("AllUnitsFilter"));
    Filter->setAccessibleName(QStringLiteral("All Units Filter"));
    Filter->setPlaceholderText(QStringLiteral("Filter units"));
    ClearButtonOnceTyped(Filter);
    FavouriteBtn = new QToolButton(this);
    FavouriteBtn->setObjectName(QStringLiteral("AllUnitsFavourite"));
    FavouriteBtn->setAccessibleName(QStringLiteral("All Units Favourite"));
    FavouriteBtn->setText(QString(QChar(0x2605)));
    FavouriteBtn->setCheckable(true);
    FavouriteBtn->setFocusPolicy(Qt::StrongFocus);
    CloseBtn = new QToolButton(this);
    CloseBtn->setObjectName(QStringLiteral("AllUnitsClose"));
    CloseBtn->setAccessibleName(QStringLiteral("Back to the To Grid"));
    CloseBtn->setText(QStringLiteral("To Grid"));
    CloseBtn->setFocusPolicy(Qt::StrongFocus);

    FProxy.setSourceModel(&FModel);
    FProxy.setDynamicSortFilter(false); // values change at every key; the filter does not
    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("AllUnitsGrid"));
    Table->setAccessibleName(QStringLiteral("All Units Values"));
    Table->horizontalHeader()->hide();
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->setModel(&FProxy);
    // The delegate is parented to the table, so it is deleted with it.
    Table->setItemDelegate(new TFavouriteDelegate(TAllUnitsModel::NameCol, Table));
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells.
    Table->setTabKeyNavigation(false);
    Table->setWordWrap(false);
    Table->setTextElideMode(Qt::ElideRight);
    Table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses of both the table and the filter field reach eventFilter before the widgets
    // themselves.
    Table->installEventFilter(this);
    Filter->installEventFilter(this);

    auto* Header = new QHBoxLayout;
    Header->setSpacing(2);
    Header->addWidget(Filter, 1);
    Header->addSpacing(6);
    Header->addWidget(FavouriteBtn);
    Header->addSpacing(6);
    Header->addWidget(CloseBtn);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    Layout->addWidget(Title);
    Layout->addLayout(Header);
    Layout->addWidget(Table, 1);

    Menu = new QMenu(this);
    Menu->setObjectName(QStringLiteral("AllUnitsPM"));
    // The text after the tab is only shown beside the command. Enter and the copy keys are taken
    // in eventFilter and HandleKey. Each command does nothing when CurrentUnit() is -1.
    Menu->addAction(QStringLiteral("Make it the To Unit\tEnter"), this, [this] {
        if (CurrentUnit() >= 0) Q_EMIT ToUnitChosen(CurrentUnit());
    });
    Menu->addAction(QStringLiteral("Copy\tCtrl+C"), this, [this] { Copy(false); });
    Menu->addAction(QStringLiteral("Copy the Value Only\tCtrl+Shift+C"), this,
                    [this] { Copy(true); });
    Menu->addAction(QStringLiteral("Favourite\tCtrl+D"), this, [this] {
        if (CurrentUnit() >= 0) Q_EMIT FavouriteRequested(CurrentUnit());
    });
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Back to the To Grid\tAlt+A"), this,
                    [this] { Q_EMIT CloseRequested(); });

    SetHint(Filter, QStringLiteral("Show only the units whose name or abbreviation holds this "
                                   "text.<br>Down arrow: to the list."));
    SetHint(Table, QStringLiteral("The value in every unit.<br>[Enter] or a double click: make "
                                  "it the To unit.<br>[Ctrl-C] copies value and unit, "
                                  "[Ctrl-Shift-C] the value only."));
    SetHint(CloseBtn, QStringLiteral("Show the To grid again.<br>ShortCut: [Alt-A]"));
}

void TAllUnitsView::createConnections() {
    // Every edit refilters at once; clearing the field shows all rows again.
    connect(Filter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(CloseBtn, &QToolButton::clicked, this, [this] { Q_EMIT CloseRequested(); });
    connect(FavouriteBtn, &QToolButton::clicked, this, [this] {
        if (CurrentUnit() >= 0) Q_EMIT FavouriteRequested(CurrentUnit());
    });
    // A double click here; Enter in the event filter (activation follows the style's rules).
    connect(Table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& Index) {
        // UnitRole is answered in every column, so a double click on any cell gives the row's
        // unit.
        Q_EMIT ToUnitChosen(Index.data(TAllUnitsModel::UnitRole).toInt());
    });
    connect(Table, &QWidget::customContextMenuRequested, this,
            [this](QPoint P) { Menu->popup(Table->viewport()->mapToGlobal(P)); });
}

void TAllUnitsView::SetUnits(TZarnMeasurement Measurement, const QString& Name,
                             std::vector<TUnitRow> Rows, const QString& SIUnit) {
    // The filter stays while the measurement does (a favourite marked, hidden units shown).
    if (Measurement != FMeasurement) {
        // Without the blocker, clear() would fire textChanged and filter against the old
        // measurement's rows. ApplyFilter runs below, once the new rows are in.
        const QSignalBlocker Quiet(Filter);
        Filter->clear();
    }
    FMeasurement = Measurement;
    Title->setText(QStringLiteral("All Units of ") + Name + QStringLiteral(":"));
    FModel.SetRows(std::move(Rows), SIUnit);
    // Refiltered after SetRows, because the shown vector is sized by the new measurement's unit
    // count.
    ApplyFilter();
    // SetRows emptied the values, so they are stale even when the From value has not changed.
    FStale = true;
    if (isVisible()) Convert();
}

void TAllUnitsView::SetFromValue(int FromUnit, double Value, bool Unreadable) {
    FFromUnit = FromUnit;
    FValue = Value;
    FUnreadable = Unreadable;
    FStale = true;
    // While hidden, the conversion waits for showEvent.
    if (isVisible()) Convert();
}

void TAllUnitsView::Convert() {
    const int Count = FDM.Converter.ConversionClass(FMeasurement).NoUnits();
    // One text per unit index; a negative count gives an empty vector.
    std::vector<QString> Texts(static_cast<std::size_t>(std::max(Count, 0)));
    const QString& Error = FErrorText;
    if (FFromUnit < 0 || FFromUnit >= Count || FUnreadable) {
        // With no From unit every row is blank. An out-of-range From unit or an unreadable value
        // puts the error text in every row.
        std::fill(Texts.begin(), Texts.end(), FFromUnit < 0 ? QString() : Error);
    } else {
        // Hidden units too: a row may show one while hidden units are listed.
        for (const TZarnUnitValue& V : FAll.Convert(FMeasurement, FFromUnit, FValue, true))
            Texts[static_cast<std::size_t>(V.Unit)] =
                V.Failed() ? Error : QString::fromStdString(V.Text);
    }
    // The longest text (by characters: measuring every one costs more than the rest) sets the
    // value column's width when it needs another.
    const auto Longest =
        std::max_element(Texts.begin(), Texts.end(),
                         [](const QString& A, const QString& B) { return A.size() < B.size(); });
    // Only the text with the most characters is measured. No units give a width of 0.
    const int Width = Longest == Texts.end() ? 0 : Table->fontMetrics().horizontalAdvance(*Longest);
    FModel.SetValues(std::move(Texts));
    FStale = false;
    // Columns are laid out again only when that width changes, not at every key.
    if (Width != FValueWidth) {
        FValueWidth = Width;
        UpdateColumns();
    }
}

void TAllUnitsView::ApplyFilter() {
    const QString Text = Filter->text();
    // Blank or whitespace-only text shows every row, without a search.
    if (Text.trimmed().isEmpty()) {
        FProxy.SetShown(std::nullopt);
        return;
    }
    const int Count = FDM.Converter.ConversionClass(FMeasurement).NoUnits();
    std::vector<bool> Shown(static_cast<std::size_t>(std::max(Count, 0)), false);
    for (const TZarnUnitHit& Hit : FDM.UnitSearch.Find(StdStr(Text), FMeasurement))
        if (Hit.Unit < Count) Shown[static_cast<std::size_t>(Hit.Unit)] = true;
    FProxy.SetShown(std::move(Shown));
    // A current row is kept, so Enter and Copy work straight after typing without an arrow key.
    if (!Table->currentIndex().isValid() && FProxy.rowCount() > 0)
        Table->setCurrentIndex(FProxy.index(0, TAllUnitsModel::NameCol));
}

void TAllUnitsView::SelectUnit(int Unit) {
    // Rows are scanned in view order. Rows of the favourites group are skipped, so the unit's
    // place in the full list is chosen. A unit that is filtered out leaves the selection as it
    // was.
    for (int R = 0; R < FProxy.rowCount(); ++R) {
        const QModelIndex Index = FProxy.index(R, TAllUnitsModel::NameCol);
        if (Index.data(TAllUnitsModel::UnitRole).toInt() != Unit ||
            Index.data(TUnitsModel::GroupedRole).toBool())
            continue;
        Table->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        Table->scrollTo(Index);
        return;
    }
}

int TAllUnitsView::CurrentUnit() const {
    const QModelIndex Current = Table->currentIndex();
    return Current.isValid() ? Current.data(TAllUnitsModel::UnitRole).toInt() : -1;
}

QString TAllUnitsView::SelectionText(bool ValueOnly) const {
    QModelIndexList Rows = Table->selectionModel()->selectedRows(TAllUnitsModel::NameCol);
    // With nothing selected, the current row alone is copied.
    if (Rows.isEmpty() && Table->currentIndex().isValid())
        Rows.push_back(Table->currentIndex().siblingAtColumn(TAllUnitsModel::NameCol));
    // The selection lists rows in the order they were picked; sorting by view row copies them top
    // to bottom. For example, rows 5 then 2 give the lines of 2 and 5.
    std::sort(Rows.begin(), Rows.end(),
              [](const QModelIndex& A, const QModelIndex& B) { return A.row() < B.row(); });
    QStringList Lines;
    for (const QModelIndex& Index : Rows) {
        const QString Value = FModel.ValueText(Index.data(TAllUnitsModel::UnitRole).toInt());
        // On the name column, data() is the unit's name, giving "VALUE NAME".
        Lines << (ValueOnly ? Value : Value + QLatin1Char(' ') + Index.data().toString());
    }
    return Lines.join(QLatin1Char('\n'));
}

void TAllUnitsView::Copy(bool ValueOnly) {
    const QString Text = SelectionText(ValueOnly);
    // An empty selection leaves the clipboard as it was.
    if (!Text.isEmpty()) QApplication::clipboard()->setText(Text);
}

bool TAllUnitsView::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    if (!Table->hasFocus() || Key != Qt::Key_C) return false;
    const Qt::KeyboardModifiers Mods =
        Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (Mods == Qt::ControlModifier) {
        Copy(false);
        return true;
    }
    if (Mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        Copy(true);
        return true;
    }
    return false;
}

void TAllUnitsView::SetShowAbbrev(bool Show) {
    FShowAbbrev = Show;
    UpdateColumns();
}

void TAllUnitsView::UpdateColumns() {
    // Before the first layout the viewport can be 0 wide, so the table's own width stands in.
    const int Usable = Table->viewport()->width() > 0 ? Table->viewport()->width() : Table->width();
    // The value as wide as its longest text (up to a little over half the width), the name at
    // least 40% of it, the abbreviation in what room is left; without room, no abbreviation.
    const QFontMetrics Metrics = Table->fontMetrics();
    const int Digit = Metrics.horizontalAdvance(QLatin1Char('0'));
    // Example with Digit 8 and longest text 100: with Usable 400, Value = clamp(108, 64, 220) =
    // 108 and Abbrev = min(56, 400 - 108 - 160) = 56, shown, leaving Name 236. With Usable 200,
    // Abbrev = min(56, 12) = 12, under 24, so the column is hidden and Name gets 92.
    const int Value =
        std::clamp(FValueWidth + Digit, Digit * 8, std::max(Digit * 8, Usable * 11 / 20));
    const int Abbrev = FShowAbbrev ? std::min(Digit * 7, Usable - Value - Usable * 2 / 5) : 0;
    const bool ShowAbbrev = Abbrev >= Digit * 3;
    Table->setColumnHidden(TAllUnitsModel::AbbrevCol, !ShowAbbrev);
    if (ShowAbbrev) Table->setColumnWidth(TAllUnitsModel::AbbrevCol, Abbrev);
    Table->setColumnWidth(TAllUnitsModel::ValueCol, Value);
    // The name column never drops below six digits, even if the columns then overflow the table.
    Table->setColumnWidth(TAllUnitsModel::NameCol,
                          std::max(Usable - Value - (ShowAbbrev ? Abbrev : 0), Digit * 6));
}

void TAllUnitsView::FitRows() {
    // One line of text in the table's font, as the grids' rows.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
}

void TAllUnitsView::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    FitRows();
    // Values marked stale while hidden are converted now, before the columns are sized from their
    // width.
    if (FStale) Convert();
    UpdateColumns();
}

void TAllUnitsView::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    UpdateColumns();
}

void TAllUnitsView::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) FitRows();
}

bool TAllUnitsView::eventFilter(QObject* Watched, QEvent* Event) {
    // Only key presses are handled; every other event goes the usual way.
    if (Event->type() != QEvent::KeyPress) return QWidget::eventFilter(Watched, Event);
    auto* Key = static_cast<QKeyEvent*>(Event);
    if (Watched == Filter) {
        // Down arrow goes to the list; Esc empties the filter first.
        if (Key->key() == Qt::Key_Down || Key->key() == Qt::Key_PageDown) {
            Table->setFocus();
            if (!Table->currentIndex().isValid() && FProxy.rowCount() > 0)
                Table->setCurrentIndex(FProxy.index(0, TAllUnitsModel::NameCol));
            return true;
        }
        // With the field already empty, Esc is not taken and reaches the field and its parents.
        if (Key->key() == Qt::Key_Escape && !Filter->text().isEmpty()) {
            Filter->clear();
            return true;
        }
    } else if (Watched == Table) {
        // With no current row, Enter falls through to the table's own handling.
        if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) && CurrentUnit() >= 0) {
            Q_EMIT ToUnitChosen(CurrentUnit());
            return true;
        }
        // A printable character typed in the list goes on in the filter.
        const QString Text = Key->text();
        const bool Plain = !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Shift is allowed, so capitals pass. Codes up to 32 (space and control characters) and
        // 127 stay with the table. The character is appended to the end of the filter text, which
        // refilters through textChanged.
        if (Plain && Text.size() == 1 && Text.at(0).unicode() > 32 && Text.at(0).unicode() != 127) {
            Filter->setFocus();
            Filter->setText(Filter->text() + Text);
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}
