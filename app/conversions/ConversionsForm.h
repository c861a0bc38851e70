#pragma once
// The converter: the units of one measurement in a From grid and a To grid, a From value (a
// number, an expression or mixed-unit text), its conversion through the shared converter and
// the commands around it (scale, decimals, swaps, SI unit, search, hiding, copying).
#include "conversion/MeasurementResources.h"

#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class TGeneralDM;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTableView;
class QToolButton;
class TLogPanel;
namespace zarn {
class TZarnStateColors;
}

// The grids' rows (name, abbreviation, unit index), refilled in one reset: the views lay out
// once instead of once per cell. Every abbreviation is right-aligned and every index also
// answers as a number (Qt::UserRole), without a value stored per item.
class TUnitsModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    template <typename TFill> void Refill(TFill&& Fill) {
        beginResetModel();
        {
            const QSignalBlocker Quiet(this);
            Fill();
        }
        endResetModel();
    }
};

// The window's controls, grouped so that callers and tests reach them by role.
struct TConversionsControls {
    QToolButton* ClearBtn = nullptr;
    QToolButton* CopyBtn = nullptr;
    QToolButton* HelpBtn = nullptr;
    QToolButton* ToggleHideBtn = nullptr;
    QToolButton* EditHideBtn = nullptr;
    QLabel* NoUnitsLbl = nullptr;
    QToolButton* ShowAbbrevBtn = nullptr;
    QLineEdit* FromValue = nullptr;
    QToolButton* CalcBtn = nullptr;
    QLineEdit* ToValue = nullptr;
    QSpinBox* DecimalPlacesSE = nullptr;
    QToolButton* SwapBtn = nullptr;
    QSpinBox* Scale1 = nullptr;
    QSpinBox* Scale2 = nullptr;
    QToolButton* ResetScaleBtn = nullptr;
    QLabel* FromLbl = nullptr;
    QLabel* ToLbl = nullptr;
    QToolButton* FromSIBtn = nullptr;
    QToolButton* ToSIBtn = nullptr;
    QToolButton* FromHideBtn = nullptr;
    QToolButton* ToHideBtn = nullptr;
    QLineEdit* FromSearch = nullptr;
    QLineEdit* ToSearch = nullptr;
    QToolButton* FromSearchBtn = nullptr;
    QToolButton* ToSearchBtn = nullptr;
    QToolButton* UnitHelpBtn = nullptr;
    QTableView* FromGrid = nullptr;
    QTableView* ToGrid = nullptr;
    QMenu* SwapPM = nullptr;
    QMenu* CopyPM = nullptr;
    QMenu* FromPM = nullptr;
    QMenu* ToPM = nullptr;
    QWidget* LogHost = nullptr; // the conversion log fills this panel
    TLogPanel* LogPanel = nullptr;
    std::vector<QLabel*> BoldLabels;
};

class TConversionsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 10300;
    static constexpr const char* ErrorText = "<< Error >>";

    explicit TConversionsForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    ~TConversionsForm() override;

    TConversionsControls Ui;

    // The popup calculator: (parent, var value, left, top) -> accepted.
    std::function<bool(QWidget* Parent, double& Value, int Left, int Top)> PopupCalculatorHook;
    // The hidden-units dialog for a measurement; the grids are reloaded afterwards.
    std::function<void(QWidget* Parent, zarn::TZarnMeasurement Measurement)> EditHiddenHook;
    // The log's keys (F2 to F8, Shift+F2, Alt+F3); true when the key was used.
    std::function<bool(int Key, Qt::KeyboardModifiers Modifiers)> LogKeyHook;

    void LoadUnits(zarn::TZarnMeasurement Measurement);
    void DoConvert();
    void UpdateFromValue();
    void ShowToValue();
    void UpdateDecimals();
    void UpdatePreferences();
    void UpdateLayout();
    void UpdateUnitCount();
    void UpdateHideLog();
    // The selected rows go into From List Index and To List Index.
    void StoreRowPositions();
    // A command key of this window: runs it and returns true, else false.
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers);

    void SwapUnitsAndValues();
    void SwapUnitsOnly();
    void SwapValuesOnly();
    void GoToSI(bool FromSide);
    void HideSelectedUnit(bool FromSide);
    void EditHide();
    void ToggleHidden();
    void ToggleAbbrev();
    void FindNext(bool FromSide);
    QString ConversionText(bool UseAbbrev) const;
    void CopyConversion(bool UseAbbrev);
    void Clear();
    void ResetScale();
    void PopupCalc();
    void ShowUnitHelp();
    void ShowHelp();
    void SetDecimals(int Places);

    zarn::TZarnMeasurement Measurement() const { return FMeasurement; }
    double FromValue() const { return FFromValue; }
    double ToValue() const { return FToValue; }
    bool Error() const { return FError; }
    bool ShowHidden() const { return FShowHidden; }
    int SelectedRow(bool FromSide) const;
    void SelectRow(bool FromSide, int Row);
    int RowCount() const;
    QString CellText(bool FromSide, int Row, int Column) const;
    int SelectedUnit(bool FromSide) const; // unit index, -1 when no row is selected
    bool FromIsMixed() const;
    bool ToIsMixed() const;
    static int UnitHelpTopic(zarn::TZarnMeasurement Measurement);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The pieces of the swap commands.
    void SwapValues();
    void SwapRows();
    void SwapScales();
    struct TSide {
        QTableView* Grid = nullptr;
        TUnitsModel* Model = nullptr;
        QLineEdit* Search = nullptr;
        QString LastSearch;
        std::pair<int, int> SearchCell{-1, -1}; // (column, row)
    };

    void createActions();
    void createMenus();
    void createWidgets();
    void createConnections();
    QWidget* createGridPanel(bool FromSide);
    // Both grids show the same rows, from one model.
    void FillGrids(const std::vector<std::vector<QString>>& Rows);
    // Row heights as a resize to contents makes them. Plain: per row, true when the row is as
    // high as any other plain row (see MeasureRows).
    struct TRowHeights {
        int Plain = -1;                       // every plain row
        std::vector<std::pair<int, int>> Own; // (row, height) of the others
    };
    static TRowHeights MeasureRows(const QTableView& Grid, const std::vector<bool>& Plain);
    static void ApplyRowHeights(QTableView* Grid, const TRowHeights& Heights);
    static void FitRowHeights(QTableView* Grid, const std::vector<bool>& Plain);
    static std::vector<bool> PlainRows(const QTableView& Grid);
    static bool SameRowLook(const QTableView& A, const QTableView& B);

    void ParseFromValue();
    double EvaluateText(const QString& Text, double Fallback);
    QString FormatFromValue(double Value) const;
    QString FormatValue(double Value, int Unit) const;
    void UpdateHiddenButton();
    void UpdateAbbrevButton();
    void ApplyDecimals();
    void SelectionChanged(bool FromSide);
    void SetHint(QWidget* Widget, const QString& Hint);
    TSide& Side(bool FromSide) { return FromSide ? FFrom : FTo; }
    const TSide& Side(bool FromSide) const { return FromSide ? FFrom : FTo; }

    TGeneralDM& FDM;
    zarn::TZarnMeasurement FMeasurement = zarn::TZarnMeasurement::ectTemperature;
    QString FMeasurementName;
    QString SIUnit;
    double FFromValue = 1.0;
    double FToValue = 0.0;
    bool FError = false;
    bool FFromUnreadable = false; // the From text is mixed text that is no value
    bool FShowHidden = false;
    bool FQuiet = false; // selection changes made by the window itself run nothing
    TSide FFrom;
    TSide FTo;
    std::vector<std::pair<QWidget*, QString>> FHints;
    // The focus, hot and read-only colours of the shared settings on the edit fields.
    zarn::TZarnStateColors* FFieldColors = nullptr;

    QAction* FSwapAllAct = nullptr;
    QAction* FSwapUnitsAct = nullptr;
    QAction* FSwapValuesAct = nullptr;
    QAction* FCopyNamesAct = nullptr;
    QAction* FCopyAbbrevAct = nullptr;
};
