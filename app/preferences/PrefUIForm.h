/*
 * Declares the interface preferences page as a TPrefBaseForm that overrides four of its hooks:
 * refreshing from the preferences, restoring factory values, updating preferences and reacting to
 * a language change. Widgets are built by createWidgets, wired by createConnections, and held as
 * bare pointers in TUi, which Widgets exposes read-only. Each private handler reacts to one kind
 * of choice: a radio-group index, a colour box, its pick button, or a minimum or maximum edit.
 */
#pragma once
// The user-interface preferences: style, language, thousands, number display, calculator
// options, hints, font and the colours of the edit fields, each applied at once.
#include "help/HelpTopics.h"
#include "preferences/PrefBaseForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TPrefUIForm : public TPrefBaseForm {
    Q_OBJECT
public:
    static constexpr int Topic = Topics::PrefUserInterface;

    explicit TPrefUIForm(TGeneralDM& DM, QWidget* Parent = nullptr);

    void UpdateChanges() override;
    void SetFactory() override;
    void UpdatePreferences() override;
    void UpdateLanguage() override;

    // Every pointer starts null and is set once the widgets are created, so read them only after
    // construction.
    struct TUi {
        QGroupBox* StyleRG = nullptr;
        QButtonGroup* StyleGroup = nullptr;
        QGroupBox* LanguageRG = nullptr;
        QButtonGroup* LanguageGroup = nullptr;
        QGroupBox* ThousandsRG = nullptr;
        QButtonGroup* ThousandsGroup = nullptr;
        QCheckBox* TrimTrailingCB = nullptr;
        QCheckBox* LeadingZeroesCB = nullptr;
        QCheckBox* PrefixFnCB = nullptr;
        QCheckBox* PrecedenceCB = nullptr;
        QCheckBox* ShowHintCB = nullptr;
        QFontComboBox* DefaultFCB = nullptr;
        QSpinBox* DefSizeSE = nullptr;
        QComboBox* ROCCB = nullptr;
        QComboBox* FocusCCB = nullptr;
        QComboBox* HotCCB = nullptr;
        QPushButton* PickROColourBtn = nullptr;
        QPushButton* PickFocusColourBtn = nullptr;
        QPushButton* PickHotColourBtn = nullptr;
        QLabel* ROLbl = nullptr;
        QLabel* FocusLbl = nullptr;
        QLabel* HotLbl = nullptr;
        QLineEdit* MaxValue = nullptr;
        QLineEdit* MinValue = nullptr;
        QLineEdit* NormalEdit = nullptr;
        QLineEdit* ReadOnlyEdit = nullptr;
    };
    const TUi& Widgets() const { return Ui; }
    // The thousands index the preferences imply: 0 off, 1 standard, 2 lakh.
    int ThousandsIndex() const;

private:
    void createWidgets();
    void createConnections();
    void StyleChosen(int Index);
    void LanguageChosen(int Index);
    void ThousandsChosen(int Index);
    void ColourChosen(QComboBox* Box);
    void PickColour(QComboBox* Box);
    void SciEdited(QLineEdit* Edit, bool Max);
    void ApplySampleColours();

    TUi Ui;
};
