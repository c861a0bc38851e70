#pragma once
// The main window: a collapsible navigation bar on the left with four groups, and a host area
// in which module windows are created on first use and kept. It sees every key first and
// routes shortcuts to the module window that is showing.
#include "conversion/BaseConversion.h"
#include "conversion/MeasurementResources.h"
#include "help/HelpTopics.h"
#include "main/KeyTable.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <string>
#include <vector>

class TGeneralDM;
class TConversionsForm;
class TModuleForm;
class TUnitFinder;
class QListView;
class QStackedWidget;
class QStandardItemModel;
class QToolBox;
class QToolButton;
class QKeyEvent;

enum class TAppModule {
    modNil,
    modSplash,
    modFileView,
    modPrefUI,
    modPrefPrinting,
    modPrefUpdates,
    modAWG,
    modPrefix,
    modPaperSizes,
    modCircleCalc,
    modSphereCalc,
    modSolar,
    modConversions,
    modCustomUnits
};
inline constexpr int AppModuleCount = 14;

enum class TNavGroup { ngMeasurements, ngTools, ngSetup, ngInfo };

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int HelpTopic = Topics::MainWindow;
    static constexpr int NavBarHelpTopic = Topics::NavigationBar;
    static constexpr int NavBarWidth = 220;
    // The smallest size the window takes, unless its windows need more (a larger font, more
    // decimals): then its minimum grows so that nothing is cut.
    static constexpr QSize BaseMinimumSize{800, 500};

    // Makes the window of a module; the main window takes it into its host area and listens to
    // its signals.
    using TModuleFactory = std::function<TModuleForm*(TGeneralDM& DM)>;
    static void SetModuleFactory(TAppModule Module, TModuleFactory Factory);

    explicit TMainForm(TGeneralDM& DM, QWidget* Parent = nullptr);
    ~TMainForm() override;

    // The start-up steps, run once when the window is first shown (later calls do nothing).
    void Startup();
    // Stores bounds, state, navigation bar and selections, then saves the preferences; once.
    // A save that fails asks the user to retry or to quit without saving (AskOnFailure), or is
    // reported on standard error.
    void SaveState(bool AskOnFailure = false);

    void DisplayForm(TAppModule Module);
    void UpdateCaption();
    void UpdateLanguage();
    void UpdateMeasurements();
    void UpdatePreferences();
    QString CaptionText() const;

    bool FirstRun() const { return FFirstRun; }
    TAppModule CurrentModule() const { return FCurrentModule; }
    QWidget* ModuleForm(TAppModule Module) const;
    TConversionsForm* Conversions() const;
    QListView* MeasurementsLB() const { return FMeasurementsLB; }
    QToolBox* NavBar() const { return FNavBar; }
    QListView* GroupList(TNavGroup Group) const;
    // The search across all measurements at the top (Ctrl+K).
    TUnitFinder* Finder() const { return FFinder; }
    // The conversions window with Measurement selected in the list and its units; -1 keeps a
    // side's unit.
    void GoToUnits(zarn::TZarnMeasurement Measurement, int FromUnit, int ToUnit);
    bool NavCollapsed() const;
    // The global keys, seen before the module windows' keys.
    const TKeyTable& Keys() const { return FKeys; }
    void SetNavCollapsed(bool Collapsed);
    // The entry's measurement code.
    zarn::TZarnMeasurement MeasurementAt(int Row) const;
    int MeasurementRow() const;
    void SelectMeasurement(int Row);

    // The first show starts the program (Startup) before the window is laid out, so that it
    // opens once in the user's font, style, size and place.
    void setVisible(bool Visible) override;

protected:
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    struct TNavEntry {
        TNavGroup Group;
        QString Caption;
        QString Hint;
        TAppModule Module; // modNil: a help entry
        int HelpTopic;
    };

    void createWidgets();
    void createKeys();
    void FitMinimumSize();
    void MenusFollowFont();
    void createConnections();
    void FillGroupLists();
    void GroupChosen(int Index);
    // An entry chosen (click, Enter, Space): its window with the focus on its control, or its
    // help topic.
    void EntryChosen(TNavGroup Group, int Row);
    // An entry moved to by keys: its window, the focus staying in the list.
    void EntryShown(TNavGroup Group, int Row);
    void ShowModule(TAppModule Module, bool TakeFocus);
    bool ChooseEntryByKey(QWidget* Widget, QKeyEvent* Key);
    void UpdateMeasurementsColour();
    void SelectGroupEntry(TAppModule Module);
    // Takes a module window made by a factory and listens to what it announces.
    TModuleForm* Adopt(TModuleForm* Form, TAppModule Module);
    void FocusGroup(TNavGroup Group);
    // Selects the Info group and, for a help topic, its entry; shows Module or the topic.
    void ShowInfoEntry(TAppModule Module, int Topic);
    bool HandleGlobalKey(QKeyEvent* Key);
    bool TranslateKeypadDecimal(QObject* Watched, QKeyEvent* Key);
    void MeasurementChosen(int Row);
    void ReportUnreadSettings(const QString& Problem);
    // What of the custom-units file was left out at start, told once.
    void ReportUnreadCustomUnits(const std::vector<std::string>& Problems);
    // The user's own units changed: the converter's windows and the help follow.
    void CustomUnitsChanged();
    static const std::vector<TNavEntry>& NavEntries();

    TGeneralDM& FDM;
    bool FFirstRun = true;
    bool FSaved = false;
    bool FSelectingEntry = false; // the window selects a group entry itself
    std::array<QWidget*, AppModuleCount> FormList{};
    TAppModule FCurrentModule = TAppModule::modNil;
    std::array<TAppModule, 4> FLastInGroup{};
    zarn::TZarnList FMeasurementList;

    QWidget* FNavPanel = nullptr;
    QToolBox* FNavBar = nullptr;
    QToolButton* FCollapseBtn = nullptr;
    QToolButton* FExpandBtn = nullptr;
    QListView* FMeasurementsLB = nullptr;
    QStandardItemModel* FMeasurementsModel = nullptr;
    std::array<QListView*, 4> FGroupLists{};
    std::array<QStandardItemModel*, 4> FGroupModels{};
    QStackedWidget* FormPanel = nullptr;
    TUnitFinder* FFinder = nullptr;
    TKeyTable FKeys;
};
