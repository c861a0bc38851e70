#pragma once
// The "Custom Units" window of the Setup group: the user's own units of one measurement, an
// editor for one unit with a preview that follows every keystroke, and import and export of
// units files. Every change is checked by the library, taken into the converter and written to
// the units file at once; the window announces it so that the conversions window follows.
#include "conversion/CustomUnits.h"
#include "help/HelpTopics.h"
#include "main/KeyTable.h"
#include "main/ModuleForm.h"

#include <functional>
#include <optional>

class TGeneralDM;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

class TCustomUnitsForm : public TModuleForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::CustomUnits;

    explicit TCustomUnitsForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdatePreferences() override;
    void UpdateLanguage() override;
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers) override;
    int HelpTopic() const override { return Topic; }
    // Shows the measurement of the conversions window; its To unit is the one the preview
    // also converts into (its From unit where the To unit is the one a unit is defined on).
    void FollowConversion(zarn::TZarnMeasurement Measurement, int FromUnit, int ToUnit) override;

    void ShowMeasurement(zarn::TZarnMeasurement Measurement);
    zarn::TZarnMeasurement Measurement() const { return FMeasurement; }

    // A new unit in the editor (the unit of the measurement's storage unit, no factor yet).
    void AddUnit();
    // The selected unit in the editor.
    void EditUnit();
    // Takes the editor's unit into the set. False when the library refuses it: the problem is
    // shown and the field at fault has the focus.
    bool SaveUnit();
    void CancelEdit();
    // Deletes the selected unit once the user agrees.
    void DeleteUnit();
    void ImportUnits();
    void ExportUnits();
    bool Editing() const { return FMode != TMode::mView; }

    // The file dialogs: Save tells which one; an empty name cancels. Tests replace them.
    std::function<QString(QWidget* Parent, bool Save)> ChooseFileHook;

    struct TUi {
        QToolButton* AddBtn = nullptr;
        QToolButton* EditBtn = nullptr;
        QToolButton* DeleteBtn = nullptr;
        QToolButton* ImportBtn = nullptr;
        QToolButton* ExportBtn = nullptr;
        QToolButton* HelpBtn = nullptr;
        QLabel* HeaderLbl = nullptr;
        QComboBox* MeasurementCB = nullptr;
        QTreeWidget* UnitsLV = nullptr; // name, abbreviation, definition
        QGroupBox* EditorGB = nullptr;
        QLineEdit* NameEdit = nullptr;
        QLineEdit* USNameEdit = nullptr;
        QLineEdit* AbbrevEdit = nullptr;
        QLineEdit* FactorEdit = nullptr;
        QComboBox* UnitCB = nullptr; // the unit it is defined on
        QLabel* OffsetLbl = nullptr;
        QLineEdit* OffsetEdit = nullptr; // Temperature only
        QComboBox* CompareCB = nullptr;  // the unit the preview converts into as well
        QLabel* PreviewLbl = nullptr;
        QLabel* ProblemLbl = nullptr;
        QPushButton* SaveUnitBtn = nullptr;
        QPushButton* CancelBtn = nullptr;
    };
    const TUi& Widgets() const { return Ui; }
    const TKeyTable& Keys() const { return FKeys; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    enum class TMode { mView, mAdd, mEdit };

    void createWidgets();
    void createKeys();
    void createConnections();

    void FillMeasurements();
    void FillUnits(std::optional<std::size_t> Select = std::nullopt);
    void FillUnitBoxes(int DefinedOn, int Compare);
    // Positions in the set of the listed units; the selected one.
    std::optional<std::size_t> SelectedPosition() const;
    // The unit index of the custom unit at Position of the set (one of this measurement).
    int UnitIndexOf(std::size_t Position) const;
    void ShowSelected();
    void SetMode(TMode Mode);
    zarn::TZarnCustomUnitDef EditorDef() const;
    void UpdatePreview();
    // Takes Units into the converter and the file, telling the main window around it.
    bool Apply(const zarn::TZarnCustomUnits& Units);
    QString DisplayName(const zarn::TZarnCustomUnitDef& Def) const;

    TGeneralDM& FDM;
    zarn::TZarnMeasurement FMeasurement = zarn::TZarnMeasurement::ectVolume;
    TMode FMode = TMode::mView;
    std::optional<std::size_t> FEditing; // the position being edited
    int FWantedCompare = -1;             // the unit the conversions window converts into
    int FWantedOther = -1;               // and the one it converts from
    bool FFilling = false;
    TUi Ui;
    TKeyTable FKeys;
};
