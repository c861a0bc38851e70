#pragma once
// One side of the conversions window: its title, the SI, hide and find buttons, the search
// field and the grid of units with its context menu, its row heights and its search state.
// The grid tells the window what happened by signals; the window converts.
#include <QStandardItemModel>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;

// One unit of a measurement as the grids list it.
struct TUnitRow {
    QString Name;
    QString Abbrev;
    int Unit = 0;           // the unit index within the measurement
    bool Favourite = false; // marked with a star
    bool Grouped = false;   // one of the favourites listed above all units
    bool Custom = false;    // one of the user's own units
    bool Hidden = false;    // listed while hidden units are shown
};

// The grids' rows (name, abbreviation, unit index), refilled in one reset so that the views lay
// out once instead of once per cell. Every abbreviation is right-aligned; the unit index of a
// row is kept as a number beside its text (Qt::UserRole of the index column). The SI row is
// bold and hidden units are italic in HiddenInk; those fonts carry only their weight or slant,
// so that the rest comes from the grid's font whenever it changes.
class TUnitsModel : public QStandardItemModel {
public:
    static constexpr int NameCol = 0;
    static constexpr int AbbrevCol = 1;
    static constexpr int IndexCol = 2;
    // Of the name column: the row's unit is a favourite; the row is in the favourites group.
    static constexpr int FavouriteRole = Qt::UserRole + 1;
    static constexpr int GroupedRole = Qt::UserRole + 2;

    explicit TUnitsModel(QObject* Parent = nullptr);
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

    // The rows in this order; the row named SIUnit in bold, hidden units (listed while shown) in
    // grey italics, the user's own units in italics with a tool tip that says so.
    void Fill(const std::vector<TUnitRow>& Rows, const QString& SIUnit);
    // The text colour of hidden units.
    void SetHiddenInk(const QColor& Ink);
    bool IsHiddenRow(int Row) const;
    // The unit index of a row, -1 outside the rows.
    int UnitAt(int Row) const;

private:
    std::vector<int> FUnits;
    std::vector<bool> FHidden;
    QColor FHiddenInk{Qt::gray};
};

enum class TGridSide { gsFrom, gsTo };

class TUnitGrid : public QWidget {
    Q_OBJECT
public:
    // Both grids of the window show Model, which the window fills.
    TUnitGrid(TGridSide Side, TUnitsModel& Model, QWidget* Parent = nullptr);

    TGridSide Side() const { return FSide; }
    TUnitsModel& Model() const { return FModel; }

    QLabel* Title = nullptr; // "From " + measurement + ":"
    QToolButton* SIBtn = nullptr;
    QToolButton* HideBtn = nullptr;
    QLineEdit* Search = nullptr;
    QToolButton* FindBtn = nullptr;
    QTableView* Grid = nullptr;
    QMenu* Menu = nullptr; // the grid's context menu

    // Puts a button (made with this grid as parent) at the right end of the row above the grid.
    void AddHeaderButton(QWidget* Button);
    // Puts a button (made with this grid as parent) at the right end of the title's row.
    void AddTitleButton(QWidget* Button);
    void SetMeasurementName(const QString& Name);

    int RowCount() const;
    int SelectedRow() const; // -1 with no selection
    // Selects a row (none when outside the rows); the window hears UnitChosen.
    void SelectRow(int Row);
    // While one lives, selection changes are not told: the window acts itself afterwards.
    class TQuiet {
    public:
        explicit TQuiet(TUnitGrid& Grid) : FGrid(Grid), FWas(Grid.FQuiet) { Grid.FQuiet = true; }
        ~TQuiet() { FGrid.FQuiet = FWas; }
        TQuiet(const TQuiet&) = delete;
        TQuiet& operator=(const TQuiet&) = delete;

    private:
        TUnitGrid& FGrid;
        bool FWas;
    };
    // The unit index of the selected row, -1 with no selection.
    int SelectedUnit() const;
    QString CellText(int Row, int Column) const;
    // The selected unit's name, or its abbreviation when UseAbbrev and it has one.
    QString UnitText(bool UseAbbrev) const;

    // Selects the row of the SI unit (unit index 0; the last if several) and focuses the grid.
    void GoToSI();
    // The next cell (names, then abbreviations, then unit indices) containing the search text;
    // for a new text, first the unit whose whole name or abbreviation it is.
    void FindNext();

    // Row heights as a resize to contents makes them.
    void FitRowHeights();
    // The rows of a fresh fill: heights measured here and copied to Other where it measures
    // alike. Plain: per row, true when the row is as high as any other plain row.
    void FitRowHeights(TUnitGrid& Other, const std::vector<bool>& Plain);
    // Whether a row's texts are drawn in the grid's font with its own glyphs (one line).
    std::vector<bool> PlainRows(const std::vector<TUnitRow>& Rows, const QString& SIUnit) const;
    // The width the columns share: the grid less its scroll bar, grid lines and borders.
    int UsableWidth() const;
    void SetColumnWidths(int Name, int Abbrev);

Q_SIGNALS:
    // The user (or SelectRow, GoToSI) chose another unit.
    void UnitChosen();
    // FindNext selected a unit.
    void Found();
    // Hide button or menu: hide the selected unit.
    void HideRequested();
    // Menu: help on these units.
    void UnitHelpRequested();
    // The grid changed its size.
    void Resized();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    struct TRowHeights {
        int Plain = -1;                       // every plain row
        std::vector<std::pair<int, int>> Own; // (row, height) of the others
    };
    TRowHeights MeasureRows(const std::vector<bool>& Plain) const;
    void ApplyRowHeights(const TRowHeights& Heights);
    std::vector<bool> PlainRows() const;
    bool SameRowLook(const TUnitGrid& Other) const;
    void createWidgets();
    void createConnections();
    // Scrolls to a found row and selects it alone.
    void ShowFound(int Row);

    TGridSide FSide;
    TUnitsModel& FModel;
    QHBoxLayout* FButtons = nullptr;
    QHBoxLayout* FTitleRow = nullptr;
    bool FQuiet = false;
    QString FLastSearch;
    std::pair<int, int> FSearchCell{-1, -1}; // (column, row) where the last find stopped
    int FExactRow = -1; // the row whose name or abbreviation is the search text, found first
};
