/*
 * Declares the printing preferences window. Its Topic is handed to the base as the help topic, and
 * Widgets returns the built controls.
 */
#pragma once
// The printing preferences of the log: printer font and size, and the page margins.
#include "help/HelpTopics.h"
#include "preferences/PrefBaseForm.h"

class QFontComboBox;
class QSpinBox;

class TPrefPrintingForm : public TPrefBaseForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::PrefPrinting;

    explicit TPrefPrintingForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdateChanges() override;
    void SetFactory() override;

    // Filled by createWidgets in the constructor; every pointer is null until then.
    struct TUi {
        QFontComboBox* PrinterFCB = nullptr;
        QSpinBox* PrinterFontSizeSE = nullptr;
        QSpinBox* MarginTop = nullptr;
        QSpinBox* MarginBottom = nullptr;
        QSpinBox* MarginLeft = nullptr;
    };
    const TUi& Widgets() const { return Ui; }

private:
    void createWidgets();
    void createConnections();
    void StoreFields();

    TUi Ui;
};
