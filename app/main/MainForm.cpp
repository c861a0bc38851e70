/*
 * Builds the main window: a navigation panel with the unit finder and a toolbox of four group
 * lists, beside a stack of module windows made on demand, the converter directly and the others
 * through factories registered per module. Startup runs before the first show: it reads custom
 * units and preferences, restores geometry and the converter's selections, and only then installs
 * an application-wide event filter. That filter routes keys in a fixed order: keypad decimal, the
 * shared key table, list entries, help keys, the converter, the current module. SaveState writes
 * the preferences back once, and never before Startup has run.
 */
#include "main/MainForm.h"

#include "KalvinorVersion.h"
#include "conversions/ConversionsForm.h"
#include "help/Help.h"
#include "help/HelpForm.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"
#include "main/ModuleForm.h"
#include "main/ReadOnlyColour.h"
#include "main/Styles.h"
#include "main/UnitFinder.h"
#include "main/WindowBounds.h"
#include "services/UpdateCheck.h"

#include "platform/FormatRecord.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

using namespace zarn;

namespace {

// One factory slot per module number; an empty slot means the module's window is not in this
// build. FillGroupLists reads the slots in the constructor, so factories must be registered before
// the window is made.
std::array<TMainForm::TModuleFactory, AppModuleCount>& Factories() {
    static std::array<TMainForm::TModuleFactory, AppModuleCount> Instance;
    return Instance;
}

// Page G of the toolbox is treated as TNavGroup G throughout, so this order must follow that enum,
// as must the Defaults in GroupChosen.
constexpr std::array<const char*, 4> GroupCaptions = {"Measurements", "Tools", "Setup", "Info"};

// The group whose page remembers a module as its last shown one; modNil falls in Measurements.
TNavGroup GroupOf(TAppModule Module) {
    switch (Module) {
    case TAppModule::modSplash:
    case TAppModule::modFileView:
        return TNavGroup::ngInfo;
    case TAppModule::modPrefUI:
    case TAppModule::modPrefPrinting:
    case TAppModule::modPrefUpdates:
    case TAppModule::modCustomUnits:
        return TNavGroup::ngSetup;
    case TAppModule::modConversions:
    case TAppModule::modNil:
        return TNavGroup::ngMeasurements;
    default:
        return TNavGroup::ngTools;
    }
}

// Roles above Qt::UserRole so they never clash with the roles Qt's views read.
constexpr int ModuleRole = Qt::UserRole + 1;
constexpr int TopicRole = Qt::UserRole + 2;
// An entry's hint, its tool tip while hints are on.
constexpr int HintRole = Qt::UserRole + 3;

// Only the tool tip is cleared, the hint stays in HintRole, so switching hints on again restores
// it.
void ShowItemHint(QStandardItem* Item, bool On) {
    Item->setToolTip(On ? Item->data(HintRole).toString() : QString());
}

} // namespace

void TMainForm::SetModuleFactory(TAppModule Module, TModuleFactory Factory) {
    Factories()[static_cast<std::size_t>(Module)] = std::move(Factory);
}

// The entries' hints that name a key come from the key table (createKeys).
const std::vector<TMainForm::TNavEntry>& TMainForm::NavEntries() {
    using M = TAppModule;
    using G = TNavGroup;
    // Built once; an entry's index fixes its hint part (index + 1) in both createKeys and
    // FillGroupLists, so reordering moves both together. modNil entries open their help topic
    // instead of a window.
    static const std::vector<TNavEntry> Entries = {
        {G::ngTools, QStringLiteral("American Wire Gauges"), {}, M::modAWG, 0},
        {G::ngTools, QStringLiteral("Paper Sizes"), {}, M::modPaperSizes, 0},
        {G::ngTools, QStringLiteral("Metric Prefixes"), {}, M::modPrefix, 0},
        {G::ngTools, QStringLiteral("Circle Calculator"), {}, M::modCircleCalc, 0},
        {G::ngTools, QStringLiteral("Sphere Calculator"), {}, M::modSphereCalc, 0},
        {G::ngTools, QStringLiteral("Solar System"), {}, M::modSolar, 0},
        {G::ngSetup, QStringLiteral("User Interface"), {}, M::modPrefUI, 0},
        {G::ngSetup, QStringLiteral("Printing"), {}, M::modPrefPrinting, 0},
        {G::ngSetup, QStringLiteral("Updates"), {}, M::modPrefUpdates, 0},
        {G::ngSetup, QStringLiteral("Custom Units"), {}, M::modCustomUnits, 0},
        {G::ngInfo, QStringLiteral("Info/About"), QStringLiteral("Info about Kalvinor Pro"),
         M::modSplash, 0},
        {G::ngInfo, QStringLiteral("What's New"), {}, M::modFileView, 0},
        {G::ngInfo,
         QStringLiteral("Significant Figures"),
         {},
         M::modNil,
         Topics::SignificantFigures},
        {G::ngInfo, QStringLiteral("Help: Units"), {}, M::modNil, Topics::Units},
        {G::ngInfo, QStringLiteral("Help System"), {}, M::modNil, Topics::Contents},
    };
    return Entries;
}

// createWidgets must come first because the keys name the lists and the finder's field, and
// createKeys before FillGroupLists because entries take their hints from the key table.
// Preferences are not read yet; that waits for Startup.
TMainForm::TMainForm(TGeneralDM& DM, QWidget* Parent) : QMainWindow(Parent), FDM(DM) {
    setObjectName(QStringLiteral("MainForm"));
    // modNil marks a group that has shown no module yet; GroupChosen then uses its default.
    FLastInGroup.fill(TAppModule::modNil);
    createWidgets();
    createKeys();
    FillGroupLists();
    createConnections();
    setMinimumSize(BaseMinimumSize);
    resize(1076, 574);
    UpdateCaption();
}

TMainForm::~TMainForm() {
    // The filter is removed so no application event reaches a window being destroyed; SaveState is
    // skipped when Startup never ran, and its own flag stops a second write after closeEvent.
    qApp->removeEventFilter(this);
    if (!FFirstRun) SaveState();
}

// The keys the main window takes before the module windows (the event filter routes them).
void TMainForm::createKeys() {
    const std::vector<TNavEntry>& Entries = NavEntries();
    QListView* Info = GroupList(TNavGroup::ngInfo);
    // An entry's hint is part 1 + its place in NavEntries; part 0 is the group's own hint.
    auto Entry = [&Entries](TAppModule Module, int Topic = 0) {
        for (std::size_t I = 0; I < Entries.size(); ++I)
            if (Entries[I].Module == Module && Entries[I].HelpTopic == Topic)
                return static_cast<int>(I) + 1;
        return -1;
    };
    FKeys.Add(
        KeyStroke(Qt::Key_F9, Qt::ShiftModifier), Info,
        [this] { ShowInfoEntry(TAppModule::modFileView, 0); },
        QStringLiteral("Displays the What's New File.<br>ShortCut: [{key}]"),
        Entry(TAppModule::modFileView));
    FKeys.Add(
        KeyStroke(Qt::Key_F10), Info, [this] { ShowInfoEntry(TAppModule::modSplash, 0); }, {},
        Entry(TAppModule::modSplash));
    FKeys.Add(
        KeyStroke(Qt::Key_I, Qt::AltModifier), Info, [this] { FocusGroup(TNavGroup::ngInfo); },
        QStringLiteral("Information<br>ShortCut: [{key}]  "));
    FKeys.Add(
        KeyStroke(Qt::Key_O, Qt::AltModifier), GroupList(TNavGroup::ngTools),
        [this] { FocusGroup(TNavGroup::ngTools); },
        QStringLiteral("Extra Tools<br>ShortCut: [{key}]  "));
    FKeys.Add(
        KeyStroke(Qt::Key_S, Qt::AltModifier), GroupList(TNavGroup::ngSetup),
        [this] { FocusGroup(TNavGroup::ngSetup); },
        QStringLiteral("Setup Preferences<br>ShortCut: [{key}]  "));
    FKeys.Add(
        KeyStroke(Qt::Key_M, Qt::AltModifier), FMeasurementsLB,
        [this] {
            SetNavCollapsed(false);
            // The page and the converter change only when another module is showing; the list
            // takes the focus in either case.
            if (FCurrentModule != TAppModule::modConversions) {
                FNavBar->setCurrentIndex(0);
                DisplayForm(TAppModule::modConversions);
            }
            FMeasurementsLB->setFocus();
        },
        QStringLiteral("Measurements<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_U, Qt::AltModifier), Info,
        [this] { ShowInfoEntry(TAppModule::modNil, Topics::Units); },
        QStringLiteral("Open the Help System at Units of Measurement.<br>ShortCut: [{key}]"),
        Entry(TAppModule::modNil, Topics::Units));
    FKeys.Add(
        KeyStroke(Qt::Key_F1, Qt::AltModifier), Info,
        [this] { ShowInfoEntry(TAppModule::modNil, Topics::Contents); },
        QStringLiteral("Open up the Help System.<br>ShortCut: [{key}]"),
        Entry(TAppModule::modNil, Topics::Contents));
    FKeys.Add(
        KeyStroke(Qt::Key_F2, Qt::AltModifier), Info,
        [this] { ShowInfoEntry(TAppModule::modNil, Topics::SignificantFigures); },
        QStringLiteral("Displays info about Significant Figures from the Help System.<br>"
                       "ShortCut: [{key}]"),
        Entry(TAppModule::modNil, Topics::SignificantFigures));
    FKeys.Add(
        KeyStroke(Qt::Key_K, Qt::ControlModifier), FFinder->Field,
        [this] {
            if (NavCollapsed()) SetNavCollapsed(false);
            FFinder->Open();
        },
        QStringLiteral("Find a unit in <b>any measurement</b> by its name or abbreviation."
                       "<br>Enter: From unit, Alt+Enter: To unit.<br>ShortCut: [{key}]"));
    // Set regardless of the hint switch here; UpdatePreferences clears them when hints are off.
    for (int G = 0; G < 4; ++G)
        FNavBar->setItemToolTip(G, FKeys.HintOf(GroupList(static_cast<TNavGroup>(G))));
    FFinder->SetHint(FKeys.HintOf(FFinder->Field), true);
}

void TMainForm::createWidgets() {
    // One row: the fixed-width panel, the hidden expand button, and the module stack taking the
    // remaining width (stretch 1).
    auto* Central = new QWidget(this);
    auto* Row = new QHBoxLayout(Central);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);

    FNavPanel = new QWidget(Central);
    FNavPanel->setObjectName(QStringLiteral("NavPanel"));
    FNavPanel->setFixedWidth(NavBarWidth);
    auto* NavLayout = new QVBoxLayout(FNavPanel);
    NavLayout->setContentsMargins(2, 2, 2, 2);
    NavLayout->setSpacing(2);
    FCollapseBtn = new QToolButton(FNavPanel);
    FCollapseBtn->setAccessibleName(QStringLiteral("Collapse Modules"));
    FCollapseBtn->setText(QStringLiteral("«"));
    SetHint(FCollapseBtn, QStringLiteral("Collapse the navigation bar"));
    auto* NavTitle = new QHBoxLayout;
    auto* TitleLbl = new QLabel(QStringLiteral("Modules"), FNavPanel);
    QFont TitleFont = TitleLbl->font();
    TitleFont.setBold(true);
    TitleLbl->setFont(TitleFont);
    NavTitle->addWidget(TitleLbl, 1);
    NavTitle->addWidget(FCollapseBtn);
    NavLayout->addLayout(NavTitle);
    // The search across all measurements, at the top; its list opens over the module window.
    FFinder = new TUnitFinder(FDM, this);
    NavLayout->addWidget(FFinder);

    FNavBar = new QToolBox(FNavPanel);
    FNavBar->setObjectName(QStringLiteral("MainNB"));
    FNavBar->setAccessibleName(QStringLiteral("Modules"));
    for (int G = 0; G < 4; ++G) {
        auto* Model = new QStandardItemModel(this);
        auto* List = new QListView(FNavBar);
        List->setModel(Model);
        List->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // One line of text in one font each: one entry measured stands for all.
        List->setUniformItemSizes(true);
        const QString Caption = QString::fromLatin1(GroupCaptions[static_cast<std::size_t>(G)]);
        List->setAccessibleName(Caption);
        FGroupModels[static_cast<std::size_t>(G)] = Model;
        FGroupLists[static_cast<std::size_t>(G)] = List;
        FNavBar->addItem(List, Caption);
    }
    // Page 0 holds measurements, filled from the converter by UpdateMeasurements, which clears it
    // each time, not from NavEntries.
    FMeasurementsLB = FGroupLists[0];
    FMeasurementsLB->setObjectName(QStringLiteral("MeasurementsLB"));
    FMeasurementsModel = FGroupModels[0];
    // This filter sees the list's focus changes for its colour; the application filter is
    // installed later, in Startup.
    FMeasurementsLB->installEventFilter(this);
    // The hint over the list where no entry is.
    SetHint(FMeasurementsLB, QStringLiteral("Click to Choose Measurement"));
    NavLayout->addWidget(FNavBar, 1);

    // The collapsed bar: one narrow button that opens it again.
    FExpandBtn = new QToolButton(Central);
    FExpandBtn->setAccessibleName(QStringLiteral("Expand Modules"));
    // One letter per line so the caption reads downwards in the narrow button.
    FExpandBtn->setText(QStringLiteral("»\nM\no\nd\nu\nl\ne\ns"));
    SetHint(FExpandBtn, QStringLiteral("Modules"));
    FExpandBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    FExpandBtn->hide();

    FormPanel = new QStackedWidget(Central);
    FormPanel->setObjectName(QStringLiteral("FormPanel"));
    FormPanel->setAccessibleName(QStringLiteral("Module Host"));

    Row->addWidget(FNavPanel);
    Row->addWidget(FExpandBtn);
    Row->addWidget(FormPanel, 1);
    setCentralWidget(Central);
}

// The hints shown follow the switch at this point, before preferences are read; UpdatePreferences
// applies the read value later.
void TMainForm::FillGroupLists() {
    const std::vector<TNavEntry>& Entries = NavEntries();
    for (std::size_t I = 0; I < Entries.size(); ++I) {
        const TNavEntry& E = Entries[I];
        // Entries whose window is not part of this build are left out.
        if (E.Module != TAppModule::modNil && !Factories()[static_cast<std::size_t>(E.Module)])
            continue;
        auto* Item = new QStandardItem(E.Caption);
        Item->setData(static_cast<int>(E.Module), ModuleRole);
        Item->setData(E.HelpTopic, TopicRole);
        const QString Hint =
            E.Hint.isEmpty() ? FKeys.HintOf(GroupList(E.Group), static_cast<int>(I) + 1) : E.Hint;
        Item->setData(Hint, HintRole);
        ShowItemHint(Item, FDM.Prefs().HintsShown());
        FGroupModels[static_cast<std::size_t>(E.Group)]->appendRow(Item);
    }
}

void TMainForm::createConnections() {
    connect(FCollapseBtn, &QToolButton::clicked, this, [this] { SetNavCollapsed(true); });
    connect(FExpandBtn, &QToolButton::clicked, this, [this] { SetNavCollapsed(false); });
    connect(FNavBar, &QToolBox::currentChanged, this, [this](int Index) { GroupChosen(Index); });
    connect(FMeasurementsLB->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& Current) { MeasurementChosen(Current.row()); });
    connect(FFinder, &TUnitFinder::UnitChosen, this,
            [this](TZarnMeasurement Measurement, int Unit, bool AsTo) {
                // AsTo chooses the side that gets the unit; -1 goes to the other. Example: unit 5
                // with Alt+Enter gives GoToUnits(M, -1, 5).
                GoToUnits(Measurement, AsTo ? -1 : Unit, AsTo ? Unit : -1);
            });
    // Groups 1 to 3 only; the measurement list answers through MeasurementChosen instead.
    for (int G = 1; G < 4; ++G) {
        QListView* List = FGroupLists[static_cast<std::size_t>(G)];
        connect(List, &QListView::clicked, this, [this, G](const QModelIndex& Index) {
            EntryChosen(static_cast<TNavGroup>(G), Index.row());
        });
        // Moving through the list by keys shows each entry's window, as a click does, and
        // leaves the focus in the list so that the keys go on moving through it.
        connect(List->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, G, List](const QModelIndex& Current) {
                    // FSelectingEntry is set while the program selects an entry, and the focus
                    // test leaves out selection changes not made from the list, so only the user's
                    // key moves show windows here.
                    if (FSelectingEntry || !List->hasFocus() || !Current.isValid()) return;
                    EntryShown(static_cast<TNavGroup>(G), Current.row());
                });
    }
}

QListView* TMainForm::GroupList(TNavGroup Group) const {
    return FGroupLists[static_cast<std::size_t>(Group)];
}

bool TMainForm::NavCollapsed() const {
    // The collapsed state is the panel's visibility, not a flag of its own; SaveState stores it
    // from here.
    return FNavPanel->isHidden();
}

void TMainForm::SetNavCollapsed(bool Collapsed) {
    FNavPanel->setVisible(!Collapsed);
    FExpandBtn->setVisible(Collapsed);
}

QWidget* TMainForm::ModuleForm(TAppModule Module) const {
    // Null until the module's window is first shown; callers of Conversions check for that.
    return FormList[static_cast<std::size_t>(Module)];
}

TConversionsForm* TMainForm::Conversions() const {
    return static_cast<TConversionsForm*>(ModuleForm(TAppModule::modConversions));
}

void TMainForm::setVisible(bool Visible) {
    // Startup runs before the first show so the window appears with restored bounds and settings;
    // it runs once, as it clears FFirstRun.
    if (Visible && FFirstRun) Startup();
    QMainWindow::setVisible(Visible);
}

void TMainForm::Startup() {
    if (!FFirstRun) return;
    TZarnPrefValues& P = FDM.Prefs();
    // The user's own units first: the hidden marks of the preferences cover them too.
    if (const std::vector<std::string> Problems = FDM.LoadCustomUnits(); !Problems.empty())
        ReportUnreadCustomUnits(Problems);
    SetHelpCustomUnits(FDM.Converter.GetCustomUnits());
    // Preferences are read after the custom units, and the store's read problem only after
    // reading.
    FDM.Preferences.LoadPreferences();
    if (const std::string Problem = FDM.StoreCtrl.ReadProblem(); !Problem.empty())
        ReportUnreadSettings(QStr(Problem));
    UpdateCaption();
    ApplyStyle(P.WindowStyle);
    // Cleared before any module window exists; ShowModule builds each when it is first shown.
    FormList.fill(nullptr);
    UpdateLanguage();
    if (P.ModulesCollapsed) SetNavCollapsed(true);
    // Only a positive saved size is used; otherwise the constructor's 1076 by 574 stays.
    if (P.WindowState == TZarnWindowState::wsMaximized) {
        setWindowState(Qt::WindowMaximized);
    } else if (P.WindowHeight > 0 && P.WindowWidth > 0) {
        setGeometry(FitOnScreens(QRect(P.WindowLeft, P.WindowTop, P.WindowWidth, P.WindowHeight),
                                 minimumSize(), AvailableScreenAreas()));
    }
    UpdatePreferences();
    FNavBar->setCurrentIndex(0);
    DisplayForm(TAppModule::modConversions);
    UpdateMeasurements();
    const int Count = FMeasurementsModel->rowCount();
    // A saved index out of range falls back to 0: with 15 measurements a stored 20 or -1 selects
    // the first.
    const int Index =
        P.MeasurementsIndex < 0 || P.MeasurementsIndex >= Count ? 0 : P.MeasurementsIndex;
    SelectMeasurement(Index);
    TConversionsForm* Conv = Conversions();
    Conv->LoadUnits(MeasurementAt(Index));
    Conv->UpdateHideLog();
    const int Rows = Conv->RowCount();
    // The same clamp for the From and To rows against the rows the loaded measurement has.
    Conv->SelectRow(true, P.FromListIndex < 0 || P.FromListIndex >= Rows ? 0 : P.FromListIndex);
    Conv->SelectRow(false, P.ToListIndex < 0 || P.ToListIndex >= Rows ? 0 : P.ToListIndex);
    Conv->UpdateFromValue();
    Conv->DoConvert();
    // Installed only now, so no routed key runs before the converter and lists exist; clearing
    // FFirstRun then lets GroupChosen, MeasurementChosen and SaveState act.
    qApp->installEventFilter(this);
    FFirstRun = false;
    RunWeeklyUpdateCheck(this, FDM.Preferences, [this](const QString& Message) {
        ShowInformation(this, QStringLiteral("Update"), Message);
    });
}

void TMainForm::ReportUnreadSettings(const QString& Problem) {
    // The copy is made now, so that the message can say where it is.
    const bool Kept = FDM.StoreCtrl.KeepBackup();
    QString Text = QStringLiteral("The settings file ") + FDM.SettingsFile().toHtmlEscaped() +
                   QStringLiteral(" could not be read as it is:<br>") + Problem.toHtmlEscaped() +
                   QStringLiteral("<br>Settings that could not be read are back at their "
                                  "defaults.");
    if (!Kept)
        Text += QStringLiteral("<br>The file could not be kept as it was, so it is not written "
                               "over:<br>") +
                QStr(FDM.StoreCtrl.LastError()).toHtmlEscaped();
    else if (FDM.StoreCtrl.BackupKept())
        Text += QStringLiteral("<br>The file as it was is kept as ") +
                QStr(FDM.StoreCtrl.BackupFileName()).toHtmlEscaped() + QStringLiteral(".");
    // Once the window is on screen.
    QTimer::singleShot(0, this,
                       [this, Text] { ShowWarning(this, QStringLiteral("Warning"), Text); });
}

void TMainForm::ReportUnreadCustomUnits(const std::vector<std::string>& Problems) {
    QString Text = QStringLiteral("Some custom units in ") +
                   QStr(FDM.CustomUnitsFile().FileName()).toHtmlEscaped() +
                   QStringLiteral(" could not be read and are left out:");
    for (const std::string& Problem : Problems)
        Text += QStringLiteral("<br>") + QStr(Problem).toHtmlEscaped();
    // The backup note is given only when the file exists and was read without error, so just
    // single units failed.
    if (FDM.CustomUnitsFile().Exists() && FDM.CustomUnitsFile().ReadError().empty())
        Text += QStringLiteral("<br>Every other unit is loaded. The file as it is will be kept "
                               "as ") +
                QStr(FDM.CustomUnitsFile().BackupFileName()).toHtmlEscaped() +
                QStringLiteral(" when the custom units are next saved.");
    QTimer::singleShot(0, this,
                       [this, Text] { ShowWarning(this, QStringLiteral("Warning"), Text); });
}

void TMainForm::CustomUnitsChanged() {
    // Help and the converter's unit lists take the new units; a converter not made yet loads them
    // when it is.
    SetHelpCustomUnits(FDM.Converter.GetCustomUnits());
    if (TConversionsForm* Conv = Conversions()) Conv->ReloadUnits();
}

void TMainForm::SaveState(bool AskOnFailure) {
    // FSaved is set before writing, so a failed save is not tried again on a later call.
    if (FSaved || FFirstRun) return; // never write defaults over a file that was not read
    FSaved = true;
    TZarnPrefValues& P = FDM.Prefs();
    // The normal geometry is stored for a maximized or minimized window, so restoring it
    // un-maximized gives the earlier size.
    const QRect Bounds = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    P.WindowLeft = Bounds.x();
    P.WindowTop = Bounds.y();
    P.WindowWidth = Bounds.width();
    P.WindowHeight = Bounds.height();
    P.WindowState = isMaximized()   ? TZarnWindowState::wsMaximized
                    : isMinimized() ? TZarnWindowState::wsMinimized
                                    : TZarnWindowState::wsNormal;
    P.ModulesCollapsed = NavCollapsed();
    P.MeasurementsIndex = MeasurementRow();
    if (TConversionsForm* Conv = Conversions()) Conv->StoreRowPositions();
    // Loops only while the user chooses Retry; without AskOnFailure, as from the destructor, the
    // failure is logged and dropped.
    while (!FDM.Preferences.SavePreferences()) {
        const QString Why = QStr(FDM.StoreCtrl.LastError());
        if (!AskOnFailure) {
            qWarning().noquote() << QStringLiteral("Cannot save the preferences to") +
                                        QLatin1Char(' ') + FDM.SettingsFile() +
                                        QStringLiteral(": ") + Why;
            return;
        }
        if (!AskWarning(this, QStringLiteral("Warning"),
                        QStringLiteral("Cannot save the preferences to ") +
                            FDM.SettingsFile().toHtmlEscaped() + QStringLiteral(":<br>") +
                            Why.toHtmlEscaped() +
                            QStringLiteral("<br>Retry, or quit without saving them?"),
                        QStringLiteral("Retry"), QStringLiteral("Quit Anyway")))
            return;
    }
}

void TMainForm::closeEvent(QCloseEvent* Event) {
    SaveState(true);
    QMainWindow::closeEvent(Event);
}

void TMainForm::DisplayForm(TAppModule Module) {
    // Takes the focus; EntryShown calls ShowModule without it so keys keep moving through the
    // list.
    ShowModule(Module, true);
}

void TMainForm::ShowModule(TAppModule Module, bool TakeFocus) {
    const auto Slot = static_cast<std::size_t>(Module);
    if (Module == TAppModule::modNil) return;
    // The converter is made here and connected; other modules come from their factory through
    // Adopt. A null window leaves the current module as it was.
    if (!FormList[Slot]) {
        QWidget* Form = nullptr;
        if (Module == TAppModule::modConversions) {
            auto* Conv = new TConversionsForm(FDM, FormPanel);
            connect(Conv, &TConversionsForm::UnitsRequested, this, &TMainForm::GoToUnits);
            Form = Conv;
        } else if (Factories()[Slot])
            Form = Adopt(Factories()[Slot](FDM), Module);
        if (!Form) return;
        FormPanel->addWidget(Form);
        FormList[Slot] = Form;
        // A new window brings new menus, which need the owner's font.
        MenusFollowFont();
    }
    FCurrentModule = Module;
    FormPanel->setCurrentWidget(FormList[Slot]);
    FitMinimumSize();
    // The group's page returns to this module when it is chosen again.
    FLastInGroup[static_cast<std::size_t>(GroupOf(Module))] = Module;
    SelectGroupEntry(Module);
    // A module other than the converter follows the converter's current measurement and units.
    if (Module == TAppModule::modConversions) {
        Conversions()->UpdateDecimals();
        if (TakeFocus) Conversions()->Ui.FromValue->setFocus();
    } else if (auto* Form = qobject_cast<TModuleForm*>(FormList[Slot])) {
        Form->UpdateDecimals();
        if (TConversionsForm* Conv = Conversions())
            Form->FollowConversion(Conv->Measurement(), Conv->From().SelectedUnit(),
                                   Conv->To().SelectedUnit());
        // The control the module names is its focus proxy; windows without one leave the
        // focus where it is.
        if (TakeFocus && Form->focusProxy()) Form->setFocus();
    }
}

TModuleForm* TMainForm::Adopt(TModuleForm* Form, TAppModule Module) {
    // A null window from a factory passes through, so ShowModule shows nothing.
    if (!Form) return nullptr;
    connect(Form, &TModuleForm::PreferencesChanged, this, &TMainForm::UpdatePreferences);
    connect(Form, &TModuleForm::LanguageChanged, this, &TMainForm::UpdateLanguage);
    connect(Form, &TModuleForm::UnitsAboutToChange, this, [this] {
        if (TConversionsForm* Conv = Conversions()) Conv->RememberUnits();
    });
    connect(Form, &TModuleForm::UnitsChanged, this, &TMainForm::CustomUnitsChanged);
    // Leaving the file viewer (Esc) shows the converter again.
    if (Module == TAppModule::modFileView)
        connect(Form, &TModuleForm::CloseRequested, this,
                [this] { DisplayForm(TAppModule::modConversions); });
    return Form;
}

void TMainForm::SelectGroupEntry(TAppModule Module) {
    QStandardItemModel* Model = FGroupModels[static_cast<std::size_t>(GroupOf(Module))];
    // The converter has no entry in the group lists; its page lists measurements instead.
    if (Module == TAppModule::modConversions) return;
    // Stops EntryShown reacting to this programmatic selection.
    FSelectingEntry = true;
    for (int R = 0; R < Model->rowCount(); ++R)
        if (Model->item(R)->data(ModuleRole).toInt() == static_cast<int>(Module))
            GroupList(GroupOf(Module))->setCurrentIndex(Model->index(R, 0));
    FSelectingEntry = false;
}

void TMainForm::GroupChosen(int Index) {
    // Ignored before Startup finishes, while the pages are being set up.
    if (FFirstRun) return;
    const auto Group = static_cast<TNavGroup>(Index);
    static constexpr std::array<TAppModule, 4> Defaults = {
        TAppModule::modConversions, TAppModule::modAWG, TAppModule::modPrefUI,
        TAppModule::modSplash};
    // Example: choosing Setup the first time shows User Interface; after Custom Units was shown
    // there, it returns to Custom Units. Measurements always show the converter.
    TAppModule Module = FLastInGroup[static_cast<std::size_t>(Index)];
    if (Module == TAppModule::modNil) Module = Defaults[static_cast<std::size_t>(Index)];
    if (Group == TNavGroup::ngMeasurements) Module = TAppModule::modConversions;
    DisplayForm(Module);
}

void TMainForm::EntryChosen(TNavGroup Group, int Row) {
    QStandardItem* Item = FGroupModels[static_cast<std::size_t>(Group)]->item(Row);
    if (!Item) return;
    const auto Module = static_cast<TAppModule>(Item->data(ModuleRole).toInt());
    // Help entries open their topic; others show their window and take the focus.
    if (Module == TAppModule::modNil)
        ShowHelpTopic(this, Item->data(TopicRole).toInt());
    else
        DisplayForm(Module);
}

void TMainForm::EntryShown(TNavGroup Group, int Row) {
    QStandardItem* Item = FGroupModels[static_cast<std::size_t>(Group)]->item(Row);
    if (!Item) return;
    // Help entries open only when chosen (click, Enter or Space), not in passing.
    const auto Module = static_cast<TAppModule>(Item->data(ModuleRole).toInt());
    if (Module != TAppModule::modNil && Module != FCurrentModule) ShowModule(Module, false);
}

void TMainForm::FocusGroup(TNavGroup Group) {
    // A collapsed bar opens, so that the key leads to a list the user can see.
    SetNavCollapsed(false);
    // Choosing the current page fires no change signal, so GroupChosen is called directly.
    if (FNavBar->currentIndex() == static_cast<int>(Group))
        GroupChosen(static_cast<int>(Group));
    else
        FNavBar->setCurrentIndex(static_cast<int>(Group));
    GroupList(Group)->setFocus();
}

void TMainForm::UpdateMeasurementsColour() {
    const TZarnPrefValues& P = FDM.Prefs();
    // The focus colour while the list has the focus, else the read-only colour; the list's focus
    // events call this.
    ApplyReadOnlyColour(FMeasurementsLB,
                        FMeasurementsLB->hasFocus() ? P.OnFocusColor : P.ReadOnlyColor);
}

QString TMainForm::CaptionText() const {
    // Any language other than US English is named International, as UpdateLanguage treats it.
    QString Caption = QStringLiteral("Kalvinor Pro v") + QString::fromLatin1(ProductVersion) +
                      QStringLiteral(" - ") +
                      (FDM.Prefs().Language == TZarnLanguage::elEnglishUS
                           ? QStringLiteral("English (US)")
                           : QStringLiteral("English (International)"));
#ifdef KALVINOR_PORTABLE
    Caption += QStringLiteral(" [Portable]");
#endif
    return Caption;
}

void TMainForm::UpdateCaption() {
    setWindowTitle(CaptionText());
}

void TMainForm::UpdateMeasurements() {
    const int Old = MeasurementRow();
    // Sorted by shown name without case; stable, so equal names keep the converter's order.
    // MeasurementAt maps rows back through Index, since rows no longer follow the converter.
    FMeasurementList = FDM.Converter.GetMeasurementList();
    std::stable_sort(FMeasurementList.begin(), FMeasurementList.end(),
                     [](const TZarnListEntry& A, const TZarnListEntry& B) {
                         return QString::compare(QStr(A.Text), QStr(B.Text), Qt::CaseInsensitive) <
                                0;
                     });
    // Blocked so clearing and refilling do not call MeasurementChosen.
    const QSignalBlocker Block(FMeasurementsLB->selectionModel());
    FMeasurementsModel->clear();
    const bool Hints = FDM.Prefs().HintsShown();
    for (const TZarnListEntry& E : FMeasurementList) {
        auto* Item = new QStandardItem(QStr(E.Text));
        const QString Hint =
            QStringLiteral("Click to choose: <b>") + QStr(E.Text) + QStringLiteral("</b>");
        Item->setData(Hint, HintRole);
        ShowItemHint(Item, Hints);
        FMeasurementsModel->appendRow(Item);
    }
    // The old row is restored by position when it still exists.
    if (Old >= 0 && Old < FMeasurementsModel->rowCount())
        FMeasurementsLB->setCurrentIndex(FMeasurementsModel->index(Old, 0));
}

TZarnMeasurement TMainForm::MeasurementAt(int Row) const {
    // An out-of-range row, such as -1 with nothing selected, gives temperature.
    if (Row < 0 || Row >= static_cast<int>(FMeasurementList.size()))
        return TZarnMeasurement::ectTemperature;
    return static_cast<TZarnMeasurement>(FMeasurementList[static_cast<std::size_t>(Row)].Index);
}

int TMainForm::MeasurementRow() const {
    const QModelIndex Current = FMeasurementsLB->currentIndex();
    return Current.isValid() ? Current.row() : -1;
}

void TMainForm::SelectMeasurement(int Row) {
    // Blocked: selecting here loads no units; callers load them themselves.
    const QSignalBlocker Block(FMeasurementsLB->selectionModel());
    FMeasurementsLB->setCurrentIndex(FMeasurementsModel->index(Row, 0));
}

void TMainForm::MeasurementChosen(int Row) {
    // Row -1 comes when the list is cleared and is ignored.
    if (FFirstRun || Row < 0) return;
    FDM.Prefs().MeasurementsIndex = Row;
    if (FCurrentModule != TAppModule::modConversions) DisplayForm(TAppModule::modConversions);
    Conversions()->LoadUnits(MeasurementAt(Row));
}

void TMainForm::GoToUnits(TZarnMeasurement Measurement, int FromUnit, int ToUnit) {
    if (FCurrentModule != TAppModule::modConversions) {
        FNavBar->setCurrentIndex(static_cast<int>(TNavGroup::ngMeasurements));
        DisplayForm(TAppModule::modConversions);
    }
    // A measurement with no row leaves the selection as it was; the units are still shown.
    for (int Row = 0; Row < static_cast<int>(FMeasurementList.size()); ++Row) {
        if (MeasurementAt(Row) != Measurement) continue;
        SelectMeasurement(Row);
        FDM.Prefs().MeasurementsIndex = Row;
        break;
    }
    TConversionsForm* Conv = Conversions();
    Conv->ShowUnits(Measurement, FromUnit, ToUnit);
    // Ready for a value.
    Conv->Ui.FromValue->setFocus(Qt::OtherFocusReason);
    Conv->Ui.FromValue->selectAll();
}

void TMainForm::UpdateLanguage() {
    const TZarnLanguage Wanted = FDM.Prefs().Language == TZarnLanguage::elEnglishUS
                                     ? TZarnLanguage::elEnglishUS
                                     : TZarnLanguage::elEnglishInt;
    // Nothing changes when the converter already has the language.
    if (FDM.Converter.GetLanguage() == Wanted) return;
    FDM.Converter.SetLanguage(Wanted);
    UpdateCaption();
    UpdateMeasurements();
    // During start-up only the caption and list are refreshed; Startup loads the units itself.
    if (FFirstRun) return;
    // The rows selected just before the change are kept, not the ones saved at start-up.
    TConversionsForm* Conv = Conversions();
    if (!Conv) return;
    // Read before LoadUnits replaces the lists, which would lose them.
    const int FromRow = Conv->SelectedRow(true);
    const int ToRow = Conv->SelectedRow(false);
    Conv->LoadUnits(MeasurementAt(MeasurementRow()));
    Conv->SelectRow(true, FromRow);
    Conv->SelectRow(false, ToRow);
    Conv->UpdateFromValue();
    Conv->DoConvert();
}

void TMainForm::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    const bool Hints = P.HintsShown();
    for (int G = 0; G < 4; ++G) {
        FNavBar->setItemToolTip(G, Hints ? FKeys.HintOf(GroupList(static_cast<TNavGroup>(G)))
                                         : QString());
        QStandardItemModel* Model = FGroupModels[static_cast<std::size_t>(G)];
        for (int R = 0; R < Model->rowCount(); ++R)
            ShowItemHint(Model->item(R), Hints);
    }
    ShowHints(*FNavPanel, Hints);
    ShowHints(*FExpandBtn, Hints);
    QFont Font = PreferenceFont(P);
    setFont(Font);
    SetMessageFont(Font.family(), P.FontSize);
    UpdateMeasurementsColour();
    FFinder->SetHint(FKeys.HintOf(FFinder->Field), Hints);
    FFinder->UpdateListColour();
    // The shared UI control takes the colours before every window updates, so the windows' fields
    // read the new ones.
    FDM.DefUICtrl.SetReadOnlyColor(P.ReadOnlyColor);
    FDM.DefUICtrl.SetFocusColor(P.OnFocusColor);
    FDM.DefUICtrl.SetHotColor(P.HotColor);
    if (TConversionsForm* Conv = Conversions()) Conv->UpdatePreferences();
    // Only windows already made are updated; others read the preferences when made.
    for (QWidget* W : FormList)
        if (auto* Form = qobject_cast<TModuleForm*>(W)) Form->UpdatePreferences();
    // Last, after the owners' fonts have changed.
    MenusFollowFont();
}

// Menus are windows of their own, which take no font from their owner: each takes it here.
void TMainForm::MenusFollowFont() {
    for (QMenu* Menu : findChildren<QMenu*>())
        if (QWidget* Owner = Menu->parentWidget()) Menu->setFont(Owner->font());
}

// ---- keys ----------------------------------------------------------------------------------

bool TMainForm::event(QEvent* Event) {
    // The base handling runs first, so the layout has taken the new sizes before they are
    // measured.
    const bool Done = QMainWindow::event(Event);
    // The layout has just taken the windows' new minimum sizes.
    if (Event->type() == QEvent::LayoutRequest) FitMinimumSize();
    return Done;
}

// The window showing and the navigation bar beside it, each at its smallest; the windows not
// showing are measured when they show.
void TMainForm::FitMinimumSize() {
    // An empty stack gives an invalid size, counted as 0 below.
    QSize Need =
        FormPanel->currentWidget() ? FormPanel->currentWidget()->minimumSizeHint() : QSize();
    const QWidget* Nav = NavCollapsed() ? static_cast<QWidget*>(FExpandBtn) : FNavPanel;
    const QSize NavNeed = Nav->minimumSize().expandedTo(Nav->minimumSizeHint());
    // Example: a module needing 600 by 400 beside a panel needing 200 by 300 needs 800 by 400,
    // then at least BaseMinimumSize.
    Need = QSize(std::max(Need.width(), 0) + NavNeed.width(),
                 std::max(Need.height(), NavNeed.height()));
    const QSize Wanted = BaseMinimumSize.expandedTo(Need);
    if (Wanted != minimumSize()) setMinimumSize(Wanted);
}

bool TMainForm::TranslateKeypadDecimal(QObject* Watched, QKeyEvent* Key) {
    // A keypad period or comma is replaced by a key event carrying the system's decimal separator;
    // with "," as separator, keypad "." becomes Key_Comma with text ",".
    if (!(Key->modifiers() & Qt::KeypadModifier)) return false;
    if (Key->key() != Qt::Key_Period && Key->key() != Qt::Key_Comma) return false;
    const QString Sep = QStr(SystemFormatSettings().DecimalSeparator);
    // The replacing event passes this filter again with text equal to the separator, so it is not
    // replaced a second time.
    if (Sep.isEmpty() || Key->text() == Sep) return false;
    const int NewKey = Sep == QStringLiteral(",")   ? Qt::Key_Comma
                       : Sep == QStringLiteral(".") ? Qt::Key_Period
                                                    : static_cast<int>(Sep.at(0).unicode());
    QKeyEvent Replaced(Key->type(), NewKey, Key->modifiers(), Sep, Key->isAutoRepeat(),
                       static_cast<quint16>(Key->count()));
    QApplication::sendEvent(Watched, &Replaced);
    return true;
}

void TMainForm::ShowInfoEntry(TAppModule Module, int Topic) {
    // The page change may show the group's last module first; a topic entry then is selected and
    // its help opened. Topic 0 opens no help.
    FNavBar->setCurrentIndex(static_cast<int>(TNavGroup::ngInfo));
    if (Module != TAppModule::modNil) DisplayForm(Module);
    QStandardItemModel* Model = FGroupModels[static_cast<std::size_t>(TNavGroup::ngInfo)];
    for (int R = 0; R < Model->rowCount(); ++R)
        if (Model->item(R)->data(TopicRole).toInt() == Topic && Topic != 0)
            GroupList(TNavGroup::ngInfo)->setCurrentIndex(Model->index(R, 0));
    GroupList(TNavGroup::ngInfo)->setFocus();
    if (Topic != 0) ShowHelpTopic(this, Topic);
}

bool TMainForm::ChooseEntryByKey(QWidget* Widget, QKeyEvent* Key) {
    const int K = Key->key();
    // Enter, Return or Space with no modifier but the keypad flag choose the current entry of
    // groups 1 to 3, help entries included, which EntryShown passes over.
    if (K != Qt::Key_Return && K != Qt::Key_Enter && K != Qt::Key_Space) return false;
    if ((Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    for (int G = 1; G < 4; ++G) {
        QListView* List = FGroupLists[static_cast<std::size_t>(G)];
        if (Widget != List) continue;
        if (!List->currentIndex().isValid()) return false;
        EntryChosen(static_cast<TNavGroup>(G), List->currentIndex().row());
        return true;
    }
    return false;
}

bool TMainForm::HandleGlobalKey(QKeyEvent* Key) {
    return FKeys.Handle(Key->key(), Key->modifiers());
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type Type = Event->type();
    // Entering the measurement list colours it with the focus colour, leaving it with the
    // read-only colour.
    if (Watched == FMeasurementsLB && (Type == QEvent::FocusIn || Type == QEvent::FocusOut))
        UpdateMeasurementsColour();
    if (Type != QEvent::KeyPress && Type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(Watched, Event);
    auto* Widget = qobject_cast<QWidget*>(Watched);
    // Keys of dialogs and other top-level windows are theirs alone.
    if (!Widget || Widget->window() != this || !Widget->hasFocus())
        return QMainWindow::eventFilter(Watched, Event);
    auto* Key = static_cast<QKeyEvent*>(Event);
    if (TranslateKeypadDecimal(Watched, Key)) return true;
    // Releases go on unhandled once the keypad translation has had them.
    if (Type != QEvent::KeyPress) return false;
    // The shared keys come first, so they win over the same keys of a module.
    if (HandleGlobalKey(Key)) return true;
    if (ChooseEntryByKey(Widget, Key)) return true;
    // F1 anywhere in the navigation panel opens the panel's topic rather than the module's.
    if (FNavPanel->isAncestorOf(Widget) && Key->key() == Qt::Key_F1 &&
        Key->modifiers() == Qt::NoModifier) {
        ShowHelpTopic(this, NavBarHelpTopic);
        return true;
    }
    if (FCurrentModule == TAppModule::modConversions && Conversions() &&
        Conversions()->HandleKey(Key->key(), Key->modifiers()))
        return true;
    auto* Module = qobject_cast<TModuleForm*>(ModuleForm(FCurrentModule));
    if (Module && Module->HandleKey(Key->key(), Key->modifiers())) return true;
    if (Key->key() == Qt::Key_F1 && Key->modifiers() == Qt::NoModifier) {
        // A module without a topic of its own falls back to the window's topic.
        const int Topic = Module && Module->HelpTopic() ? Module->HelpTopic() : HelpTopic;
        ShowHelpTopic(this, Topic);
        return true;
    }
    return false;
}
