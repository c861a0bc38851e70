#pragma once
// The dialog in which the units of one measurement are ticked to be hidden from the unit
// grids. Every tick is applied to the conversion object at once.
#include "conversion/MeasurementResources.h"
#include "help/HelpTopics.h"
#include "main/KeyTable.h"

#include <QDialog>

class TGeneralDM;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class THiddenForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = Topics::HiddenUnits;
    static constexpr int TagRole = Qt::UserRole + 1;

    THiddenForm(TGeneralDM& DM, zarn::TZarnMeasurement Measurement, QWidget* Parent = nullptr);

    void UpdateListBox();
    void SelectAll();
    void ClearAll();
    // The item of a unit index, nullptr when there is none.
    QTreeWidgetItem* ItemOfUnit(int Unit) const;

    QToolButton* HelpBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    QToolButton* ExitBtn = nullptr;
    QToolButton* SelectAllBtn = nullptr;
    QTreeWidget* LB = nullptr;

    const TKeyTable& Keys() const { return FKeys; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void createWidgets();
    void createKeys();
    void createConnections();
    void ApplyPreferences();
    void ItemChanged(QTreeWidgetItem* Item);
    QToolButton* MakeButton(const QString& Caption);

    TGeneralDM& FDM;
    TKeyTable FKeys{TKeyFocus::kfTarget};
    zarn::TZarnMeasurement FMeasurement;
    bool FFilling = false;
};

// Shows the dialog modally; true when it was closed with Done.
bool EditHiddenUnits(TGeneralDM& DM, zarn::TZarnMeasurement Measurement, QWidget* Parent);
