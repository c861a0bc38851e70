#pragma once
// The circle and sphere calculators: one calculating field per measure of the figure. Leaving a
// field derives the radius from it and recomputes every field from the radius, in order.
#include "main/KeyTable.h"
#include "main/ModuleForm.h"

#include "foundation/Classes.h"

#include <QString>

#include <functional>
#include <vector>

class TGeneralDM;
class QLabel;
class QSpinBox;
class QToolButton;
namespace zarn {
class TZarnCalcEdit;
}

struct TFigureField {
    QString Name;
    QString Caption;
    QString Hint;
    QString Group;    // a heading shown above the field when it starts a group
    QString Subtitle; // a note beside the caption ("Includes Diameter")
    // The value from the radius and the values filled before it (they may raise).
    std::function<zarn::Extended(zarn::Extended R, const std::vector<zarn::Extended>& Done)> Value;
    // The radius from a value of this field (it may raise).
    std::function<zarn::Extended(zarn::Extended V)> Radius;
};

class TFigureCalcForm : public TModuleForm {
    Q_OBJECT
public:
    TFigureCalcForm(TGeneralDM& DM, const QString& Title, int Topic, bool Sphere,
                    std::vector<TFigureField> Fields, QWidget* Parent);

    // Shows a failure of a field; unassigned: a warning message box.
    std::function<void(const QString& Text)> ErrorHook;

    zarn::Extended RadiusValue() const { return FRadiusValue; }
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    zarn::TZarnCalcEdit* Field(int Index) const { return FEdits[static_cast<std::size_t>(Index)]; }
    int FieldIndex(const QString& Name) const;
    QSpinBox* DecimalPlacesSE() const { return FDecimalPlacesSE; }
    QToolButton* ClearBtn() const { return FClearBtn; }

    // The leaving of field Index: its value gives the radius, then every field is refilled; a
    // refused value leaves every field at the radius that stands and tells why.
    void FieldExit(int Index);
    void Recompute();
    void Clear();
    void PopupCalc(int Index);

    void UpdatePreferences() override;
    void UpdateDecimals() override;
    bool HandleKey(int Key, Qt::KeyboardModifiers Modifiers) override;
    int HelpTopic() const override { return FTopic; }
    const TKeyTable& Keys() const { return FKeys; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void createWidgets(const QString& Title, bool Sphere);
    void createConnections();
    void ShowError(const QString& Text);
    // Every field's value for a radius, in field order (it may raise).
    std::vector<zarn::Extended> ValuesFor(zarn::Extended Radius) const;
    void ShowValues(const std::vector<zarn::Extended>& Values);
    void ApplyDecimals();

    TGeneralDM& FDM;
    int FTopic;
    std::vector<TFigureField> FFields;
    std::vector<zarn::TZarnCalcEdit*> FEdits;
    std::vector<QToolButton*> FCalcBtns;
    std::vector<QLabel*> FGroupLabels;
    TKeyTable FKeys;
    zarn::Extended FRadiusValue = 0;
    QLabel* FHeaderLbl = nullptr;
    QLabel* FEnterLbl = nullptr;
    QLabel* FPicture = nullptr;
    QSpinBox* FDecimalPlacesSE = nullptr;
    QToolButton* FClearBtn = nullptr;
    QToolButton* FHelpBtn = nullptr;
};
