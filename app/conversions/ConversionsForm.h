#pragma once
// The converter: the units of one measurement in a From grid and a To grid, a From value (a
// number, an expression or mixed-unit text), its conversion through the shared converter and
// the commands around it (scale, decimals, swaps, copying, hiding units, the log). Each grid
// with its buttons, search and row heights is a TUnitGrid; the window keeps the values.
#include "conversion/MeasurementResources.h"
#include "conversions/NumberControls.h"
#include "conversions/UnitGrid.h"
#include "help/HelpTopics.h"
#include "main/KeyTable.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

class TGeneralDM;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;
class TLogPanel;
class TAllUnitsView;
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
    QComboBox* DecimalsModeCB = nullptr; // decimal places or significant figures
    QToolButton* SwapBtn = nullptr;
    QSpinBox* Scale1 = nullptr;
    QSpinBox* Scale2 = nullptr;
    QToolButton* ResetScaleBtn = nullptr;
    QToolButton* UnitHelpBtn = nullptr;
    QMenu* SwapPM = nullptr;
    QMenu* CopyPM = nullptr;
    QToolButton* RecentBtn = nullptr;
    QMenu* RecentPM = nullptr;
    // In the grids' headers: the selected unit is a favourite (checked) or not.
    QToolButton* FromFavouriteBtn = nullptr;
    QToolButton* ToFavouriteBtn = nullptr;
    QToolButton* AllUnitsBtn = nullptr; // in the To grid's header
    QWidget* LogHost = nullptr;         // the conversion log fills this panel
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
    // Around a change of the user's own units: which unit each grid shows is remembered, and
    // after the change the grids are filled again with the same units selected, or the
    // storage unit where a unit is gone.
    void RememberUnits();
    void ReloadUnits();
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
    TConversionParts ConversionParts(bool UseAbbrev) const;
    QString ConversionText(bool UseAbbrev) const;
    // Copies in the form and digits chosen last (Copy, Ctrl+C); CopyConversionAs chooses the
    // form (the copy menu), CopyConversion(bool) the names or abbreviations.
    void CopyConversion();
    void CopyConversionAs(TCopyForm Form);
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
    // Why the From text is no value (shown in place of the result); empty when it is one.
    const QString& FromFailure() const { return FFromFailure; }
    bool ShowHidden() const { return FShowHidden; }
    // Row positions by side, as From List Index and To List Index keep them.
    int SelectedRow(bool FromSide) const;
    void SelectRow(bool FromSide, int Row);
    int RowCount() const;
    bool FromIsMixed() const;
    bool ToIsMixed() const;

    // ---- All Units, favourites and recent conversions (ConversionsFormChoices.cpp) ----
    // Made on first use.
    TAllUnitsView& AllUnits();
    bool AllUnitsShown() const;
    // All Units in place of the To grid, or the To grid again; the shown one takes the focus.
    void ShowAllUnits(bool Show);
    // Marks or unmarks the selected unit of the list used last (From, To or All Units).
    void ToggleFavourite();
    void ToggleFavourite(int Unit);
    // Measurement (loaded when it is not the current one) with FromUnit and ToUnit selected;
    // -1 keeps a side as it is. A hidden unit chosen is shown again.
    void ShowUnits(zarn::TZarnMeasurement Measurement, int FromUnit, int ToUnit);
    // The current measurement and units go first among the recent conversions: their value
    // was typed, or they were copied or logged.
    void NoteConversionUsed();
    // The row of Unit in a grid: in the favourites group when Grouped, else in its normal
    // place; -1 when it is not listed.
    int RowOfUnit(const TUnitGrid& Grid, int Unit, bool Grouped = false) const;

Q_SIGNALS:
    // A recent conversion was chosen: the owner selects its measurement and calls ShowUnits.
    void UnitsRequested(zarn::TZarnMeasurement Measurement, int FromUnit, int ToUnit);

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

    // The units of FMeasurement as the grids list them (sorted, favourites first); sets SIUnit.
    std::vector<TUnitRow> UnitRows();
    // Both grids and All Units take Rows; nothing is selected or converted.
    void FillUnits(const std::vector<TUnitRow>& Rows);
    // The rows again (favourites or hidden units changed), the same units selected.
    void RefreshUnits();
    void createChoiceKeys();
    void createChoiceConnections();
    void FillRecentMenu();
    void UpdateFavouriteButtons();
    // The list a unit command acts on: the one that had the focus last.
    enum class TUnitSide { usFrom, usTo, usAll };
    int SideUnit(TUnitSide Side) const;
    void FocusSide(TUnitSide Side);
    // After every conversion: All Units takes the value, the stars the units.
    void RefreshChoices();
    double ScaleFactor() const;

    void ParseFromValue();
    // The value of a From text for the selected From unit, or why it has none.
    QString ReadFromText(const QString& Text, double& Value);
    void RefreshFromValue();
    void UpdateValueWidths();
    QString FormatFromValue(double Value) const;
    QString FormatValue(double Value, int Unit) const;
    // LoadUnits, with each grid keeping its unit while it is still listed.
    void RelistUnits();
    void SelectListedUnit(TUnitGrid& Grid, int Unit);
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
    QString FFromFailure; // why the From text is no value; empty when it is one
    // What the value fields' width was last measured for (UpdateValueWidths).
    std::vector<QString> FWidthTexts;
    QFont FWidthFont;
    bool FShowHidden = false;
    TUnitsModel* FUnits = nullptr; // both grids show it
    TUnitGrid* FFrom = nullptr;
    TUnitGrid* FTo = nullptr;
    TAllUnitsView* FAllUnits = nullptr; // in place of FTo while shown; null until first used
    QHBoxLayout* FGrids = nullptr;      // the From and To grids, and All Units
    TUnitSide FLastSide = TUnitSide::usFrom;
    int FAllUnitsToUnit = -1; // the To unit the All Units view last showed as current
    TKeyTable FKeys{TKeyFocus::kfTarget};
    // The unit of each grid (From, To) across a change of the user's own units: a built-in
    // unit by its index, one of the user's by its key.
    struct TKeptUnit {
        int Unit = -1;
        int CustomKey = 0; // 0: a built-in unit
    };
    TKeptUnit FKept[2];
    // The focus, hot and read-only colours of the shared settings on the edit fields.
    zarn::TZarnStateColors* FFieldColors = nullptr;
    // Enter and Esc of the value fields, as the shared settings say.
    zarn::TZarnInputKeys* FInputKeys = nullptr;

    QAction* FSwapAllAct = nullptr;
    QAction* FSwapUnitsAct = nullptr;
    QAction* FSwapValuesAct = nullptr;
    QAction* FCopyNamesAct = nullptr;
    QAction* FCopyAbbrevAct = nullptr;
    QAction* FCopyNumberAct = nullptr;
    QAction* FCopyPlainAct = nullptr; // checked: plain digits, not the display's separators
};
