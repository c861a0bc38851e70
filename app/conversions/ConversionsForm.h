#pragma once
// The converter: the units of one measurement in a From grid and a To grid, a From value (a
// number, an expression or mixed-unit text), its conversion through the shared converter and
// the commands around it (scale, decimals, swaps, copying, hiding units, the log). Each grid
// with its buttons, search and row heights is a TUnitGrid; the window keeps the values.
#include "conversion/MeasurementResources.h"
#include "conversions/UnitGrid.h"
#include "help/HelpTopics.h"
#include "main/KeyTable.h"

#include <QWidget>

#include <functional>
#include <vector>

class TGeneralDM;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;
class TLogPanel;
namespace zarn {
class TZarnInputKeys;
class TZarnStateColors;
} // namespace zarn

// The window's own controls, grouped so that callers and tests reach them by role (the grids'
// controls are the grids').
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
    QToolButton* UnitHelpBtn = nullptr;
    QMenu* SwapPM = nullptr;
    QMenu* CopyPM = nullptr;
    QWidget* LogHost = nullptr; // the conversion log fills this panel
    TLogPanel* LogPanel = nullptr;
    std::vector<QLabel*> BoldLabels;
};

class TConversionsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpTopic = Topics::Conversions;
    static constexpr const char* ErrorText = "<< Error >>";

    explicit TConversionsForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    ~TConversionsForm() override;

    TConversionsControls Ui;
    TUnitGrid& From() const { return *FFrom; }
    TUnitGrid& To() const { return *FTo; }

    // The popup calculator: (parent, var value, left, top) -> accepted.
    std::function<bool(QWidget* Parent, double& Value, int Left, int Top)> PopupCalculatorHook;
    // The hidden-units dialog for a measurement; the grids are reloaded afterwards.
    std::function<void(QWidget* Parent, zarn::TZarnMeasurement Measurement)> EditHiddenHook;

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
    // A command key of this window or its log: runs it and returns true, else false.
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers);
    const TKeyTable& Keys() const { return FKeys; }

    void SwapUnitsAndValues();
    void SwapUnitsOnly();
    void SwapValuesOnly();
    void HideSelectedUnit(TUnitGrid& Grid);
    void EditHide();
    void ToggleHidden();
    void ToggleAbbrev();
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
    // Row positions by side, as From List Index and To List Index keep them.
    int SelectedRow(bool FromSide) const;
    void SelectRow(bool FromSide, int Row);
    int RowCount() const;
    bool FromIsMixed() const;
    bool ToIsMixed() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The pieces of the swap commands.
    void SwapValues();
    void SwapRows();
    void SwapScales();

    void createActions();
    void createMenus();
    void createWidgets();
    void createKeys();
    void createConnections();

    void ParseFromValue();
    double EvaluateText(const QString& Text, double Fallback);
    QString FormatFromValue(double Value) const;
    QString FormatValue(double Value, int Unit) const;
    void UpdateHiddenButton();
    void UpdateAbbrevButton();
    void ApplyDecimals();

    TGeneralDM& FDM;
    zarn::TZarnMeasurement FMeasurement = zarn::TZarnMeasurement::ectTemperature;
    QString FMeasurementName;
    QString SIUnit;
    double FFromValue = 1.0;
    double FToValue = 0.0;
    bool FError = false;
    bool FFromUnreadable = false; // the From text is mixed text that is no value
    bool FShowHidden = false;
    TUnitsModel* FUnits = nullptr; // both grids show it
    TUnitGrid* FFrom = nullptr;
    TUnitGrid* FTo = nullptr;
    TKeyTable FKeys{TKeyFocus::kfTarget};
    // The focus, hot and read-only colours of the shared settings on the edit fields.
    zarn::TZarnStateColors* FFieldColors = nullptr;
    // Enter and Esc of the value fields, as the shared settings say.
    zarn::TZarnInputKeys* FInputKeys = nullptr;

    QAction* FSwapAllAct = nullptr;
    QAction* FSwapUnitsAct = nullptr;
    QAction* FSwapValuesAct = nullptr;
    QAction* FCopyNamesAct = nullptr;
    QAction* FCopyAbbrevAct = nullptr;
};
