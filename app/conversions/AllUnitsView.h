#pragma once
// "All Units": the From value converted into every unit of the measurement at once, one row
// each (name, abbreviation, value as the To field writes it), favourites first as in the
// grids. It has its own filter field, copies rows, and tells the window which row should be
// the To unit. The window shows it in place of the To grid.
#include "conversion/AllUnits.h"
#include "conversions/UnitGrid.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <optional>
#include <vector>

class TGeneralDM;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;

// The rows of the view: the grids' rows with the value of each unit beside them.
class TAllUnitsModel : public QAbstractTableModel {
public:
    static constexpr int NameCol = 0;
    static constexpr int AbbrevCol = 1;
    static constexpr int ValueCol = 2;
    static constexpr int UnitRole = Qt::UserRole; // the row's unit index, in every column

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;

    // The rows in this order; the row named SIUnit in bold. Values are emptied.
    void SetRows(std::vector<TUnitRow> Rows, const QString& SIUnit);
    // The value texts by unit index; one change of the value column.
    void SetValues(std::vector<QString> Values);
    const TUnitRow& Row(int R) const { return FRows[static_cast<std::size_t>(R)]; }
    QString ValueText(int Unit) const;

private:
    std::vector<TUnitRow> FRows;
    std::vector<QString> FValues; // by unit index
    QString FSIUnit;
};

// The rows whose units the filter text finds (all while it is empty).
class TAllUnitsFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Shown by unit index; nothing shows every row.
    void SetShown(std::optional<std::vector<bool>> Shown);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    std::optional<std::vector<bool>> FShown;
};

class TAllUnitsView : public QWidget {
    Q_OBJECT
public:
    // ErrorText stands for a value that cannot be had, as in the To field.
    TAllUnitsView(TGeneralDM& DM, QString ErrorText, QWidget* Parent = nullptr);

    QLabel* Title = nullptr; // "All Units of " + measurement + ":"
    QLineEdit* Filter = nullptr;
    QToolButton* FavouriteBtn = nullptr; // the current row's unit is a favourite (checked)
    QToolButton* CloseBtn = nullptr;     // back to the To grid
    QTableView* Table = nullptr;
    QMenu* Menu = nullptr;

    TAllUnitsModel& Model() { return FModel; }
    // The units of a measurement, in the grids' order; the filter is emptied for another
    // measurement.
    void SetUnits(zarn::TZarnMeasurement Measurement, const QString& Name,
                  std::vector<TUnitRow> Rows, const QString& SIUnit);
    // Value (already scaled) in FromUnit, or none when Unreadable. Converted only while the
    // view is shown; shown later, it converts what it was last given.
    void SetFromValue(int FromUnit, double Value, bool Unreadable);
    // Decimals or other number settings changed: the texts are written again.
    void Rewrite() { Convert(); }
    // Makes the row of Unit (outside the favourites group) the current one.
    void SelectUnit(int Unit);
    // The unit of the current row; -1 with none.
    int CurrentUnit() const;
    // "VALUE NAME" of each selected row (the value alone with ValueOnly), one per line.
    QString SelectionText(bool ValueOnly) const;
    void Copy(bool ValueOnly);
    void SetShowAbbrev(bool Show);
    // Ctrl+C and Ctrl+Shift+C while the table has the focus; true when taken.
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers);

Q_SIGNALS:
    // Enter or a double click on a row.
    void ToUnitChosen(int Unit);
    void CloseRequested();
    // The menu's favourite command on the current row.
    void FavouriteRequested(int Unit);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void createWidgets();
    void createConnections();
    void ApplyFilter();
    void Convert();
    void UpdateColumns();
    void FitRows();

    TGeneralDM& FDM;
    QString FErrorText;
    TAllUnitsModel FModel;
    TAllUnitsFilter FProxy;
    zarn::TZarnAllUnits FAll;
    zarn::TZarnMeasurement FMeasurement{};
    int FFromUnit = -1;
    double FValue = 0;
    bool FUnreadable = false;
    bool FStale = true; // the values are not those of the last From value
    bool FShowAbbrev = true;
    int FValueWidth = 0; // of the longest value text
};
