/*
 * Builds the conversions window: a toolbar, a header of value, precision and scale fields, two
 * unit grids over one TUnitsModel, and the log panel below. Input flows from the From field, the
 * spin boxes and the grids' signals into ParseFromValue and DoConvert. Buttons, menu actions and
 * the key table all call the same handlers, so a swap or copy does the same whichever way it is
 * started. The log panel fetches the current conversion through a callback that calls back into
 * this window, and the window also serves popup-calculator and hidden-unit hooks built from the
 * shared TGeneralDM.
 */
#include "conversions/ConversionsForm.h"

#include "calculator/CalculatorForm.h"
#include "conversions/AllUnitsView.h"
#include "conversions/HiddenForm.h"
#include "conversions/LogPanel.h"
#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"

#include "controls/InputKeys.h"
#include "controls/StateColors.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

using namespace zarn;

namespace {

// The object and accessible names are given apart from the caption, so a button has a readable
// name even when its caption is a symbol, such as the star on the favourite buttons. StrongFocus
// lets the button take focus by Tab as well as by click.
QToolButton* MakeButton(QWidget* Parent, const QString& Name, const QString& Text) {
    auto* Btn = new QToolButton(Parent);
    Btn->setObjectName(Name);
    Btn->setAccessibleName(Name);
    Btn->setText(Text);
    Btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Btn->setFocusPolicy(Qt::StrongFocus);
    return Btn;
}

QSpinBox* MakeSpin(QWidget* Parent, const QString& Name, int Min, int Max, int Value) {
    auto* Spin = new QSpinBox(Parent);
    Spin->setObjectName(Name);
    Spin->setAccessibleName(Name);
    // The range is set before the value because QSpinBox clamps a value to the range in force at
    // that moment.
    Spin->setRange(Min, Max);
    Spin->setValue(Value);
    Spin->setAlignment(Qt::AlignRight);
    return Spin;
}

QLabel* MakeLabel(QWidget* Parent, const QString& Text, QWidget* Buddy = nullptr) {
    auto* Lbl = new QLabel(Text, Parent);
    // Plain text means a caption is never parsed as rich text; the buddy takes the focus when the
    // label's mnemonic is used.
    Lbl->setTextFormat(Qt::PlainText);
    if (Buddy) Lbl->setBuddy(Buddy);
    return Lbl;
}

} // namespace

TConversionsForm::TConversionsForm(TGeneralDM& DM, QWidget* Parent) : QWidget(Parent), FDM(DM) {
    setObjectName(QStringLiteral("ConversionsForm"));
    setAccessibleName(QStringLiteral("Conversions"));
    // Order matters: createMenus adds the actions made here, createWidgets hands those menus to
    // buttons, and createKeys binds keys to widgets and to From() and To().
    createActions();
    createMenus();
    createWidgets();
    createKeys();
    createConnections();
    // Seven fields get state colours, including the read-only To value and both grids' search
    // fields; input keys go only to the four editable number fields below.
    FFieldColors = new TZarnStateColors(&FDM.DefUICtrl, this);
    for (QWidget* Field :
         std::initializer_list<QWidget*>{Ui.FromValue, Ui.ToValue, Ui.DecimalPlacesSE, Ui.Scale1,
                                         Ui.Scale2, From().Search, To().Search})
        FFieldColors->Add(Field);
    FInputKeys = new zarn::TZarnInputKeys(&FDM.DefUICtrl, this);
    for (QWidget* Field :
         std::initializer_list<QWidget*>{Ui.FromValue, Ui.DecimalPlacesSE, Ui.Scale1, Ui.Scale2})
        FInputKeys->Add(Field);

    // The preferences are read on each call, so the popup calculator follows hint and font changes
    // made after this window was built.
    PopupCalculatorHook = [this](QWidget* Owner, double& Value, int Left, int Top) {
        const zarn::TZarnPrefValues& P = FDM.Prefs();
        return PopupCalculator(
            Owner, FDM.ZarnCalculator, FDM.DefFormatter, Value, Left, Top,
            TCalculatorLook{P.HintsShown(), PreferenceFont(P).family(), P.FontSize});
    };

    EditHiddenHook = [this](QWidget* Owner, zarn::TZarnMeasurement Measurement) {
        EditHiddenUnits(FDM, Measurement, Owner);
    };

    // The From value starts at 1 and is set before UpdateFromValue runs; the preferences, unit
    // count and toggle buttons are brought up to date after it.
    FFromValue = 1.0;
    UpdateFromValue();
    UpdatePreferences();
    UpdateUnitCount();
    UpdateHiddenButton();
    UpdateAbbrevButton();
}

TConversionsForm::~TConversionsForm() {
    // Children still emit while they are torn down (the From field reports losing focus);
    // none of that may reach this half-destroyed window.
    delete FFieldColors;
    FFieldColors = nullptr;
    // This window filters the From field's events (createConnections); removing the filter keeps
    // teardown events from reaching it.
    Ui.FromValue->removeEventFilter(this);
    for (QObject* Child : findChildren<QObject*>())
        Child->disconnect(this);
    disconnect(qApp, nullptr, this, nullptr); // focus changes while the children go
}

void TConversionsForm::UpdateHideLog() {
    Ui.LogPanel->UpdateHideLog();
}

void TConversionsForm::createActions() {
    FSwapAllAct = new QAction(QStringLiteral("Swap Units and Values"), this);
    FSwapUnitsAct = new QAction(QStringLiteral("Swap Units Only"), this);
    FSwapValuesAct = new QAction(QStringLiteral("Swap Values Only"), this);
    FCopyNamesAct = new QAction(QStringLiteral("Use Unit Names"), this);
    FCopyAbbrevAct = new QAction(QStringLiteral("Use Unit Abbrev"), this);
    FCopyNumberAct = new QAction(QStringLiteral("Number Only"), this);
    FCopyPlainAct =
        new QAction(QStringLiteral("Plain Digits (no separators, \".\" decimal)"), this);
    // Seeded from the preference; createConnections writes each toggle back into
    // Prefs().CopyPlainDigits.
    FCopyPlainAct->setCheckable(true);
    FCopyPlainAct->setChecked(FDM.Prefs().CopyPlainDigits);
}

// Runs before createWidgets, which gives these menus to the Swap and Copy buttons.
void TConversionsForm::createMenus() {
    Ui.SwapPM = new QMenu(this);
    Ui.SwapPM->setObjectName(QStringLiteral("SwapPM"));
    Ui.SwapPM->addActions({FSwapAllAct, FSwapUnitsAct, FSwapValuesAct});
    Ui.CopyPM = new QMenu(this);
    Ui.CopyPM->setObjectName(QStringLiteral("CopyPM"));
    Ui.CopyPM->addActions({FCopyNamesAct, FCopyAbbrevAct, FCopyNumberAct});
    // The separator sets the plain-digits switch apart from the three copy forms above it.
    Ui.CopyPM->addSeparator();
    Ui.CopyPM->addAction(FCopyPlainAct);
}

void TConversionsForm::createWidgets() {
    // Toolbar.
    auto* ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    Ui.ClearBtn = MakeButton(ToolBar, QStringLiteral("Clear"), QStringLiteral("Clear"));
    Ui.CopyBtn = MakeButton(ToolBar, QStringLiteral("Copy"), QStringLiteral("Copy"));
    Ui.CopyBtn->setMenu(Ui.CopyPM);
    // MenuButtonPopup splits the button: its face sends clicked and copies, its arrow opens the
    // menu.
    Ui.CopyBtn->setPopupMode(QToolButton::MenuButtonPopup);
    Ui.HelpBtn = MakeButton(ToolBar, QStringLiteral("Help"), QStringLiteral("Help"));
    Ui.ToggleHideBtn =
        MakeButton(ToolBar, QStringLiteral("Toggle Hidden"), QStringLiteral("Show Hidden"));
    Ui.EditHideBtn = MakeButton(ToolBar, QStringLiteral("Edit Hide"), QStringLiteral("Edit Hide"));
    Ui.ShowAbbrevBtn =
        MakeButton(ToolBar, QStringLiteral("Toggle Abbreviations"), QStringLiteral("Hide Abbrev"));
    Ui.NoUnitsLbl = new QLabel(ToolBar); // no fixed accessible name: it is read as it shows
    Ui.NoUnitsLbl->setTextFormat(Qt::PlainText);
    Ui.NoUnitsLbl->setWordWrap(true); // wraps instead of clipping at the minimum width
    auto* ToolRow = new QHBoxLayout(ToolBar);
    ToolRow->setContentsMargins(6, 4, 6, 4);
    for (QWidget* W : {static_cast<QWidget*>(Ui.ClearBtn), static_cast<QWidget*>(Ui.CopyBtn),
                       static_cast<QWidget*>(Ui.HelpBtn), static_cast<QWidget*>(Ui.ToggleHideBtn),
                       static_cast<QWidget*>(Ui.EditHideBtn)})
        ToolRow->addWidget(W);
    ToolRow->addSpacing(12);
    // The label takes the stretch, so Show Abbrev sits at the right edge and the label's wrap
    // width grows with the window.
    ToolRow->addWidget(Ui.NoUnitsLbl, 1);
    ToolRow->addWidget(Ui.ShowAbbrevBtn);

    // Header row: labels above their fields.
    auto* Header = new QWidget(this);
    Header->setObjectName(QStringLiteral("HeaderPanel"));
    Ui.FromValue = new QLineEdit(Header);
    Ui.FromValue->setObjectName(QStringLiteral("FromValue"));
    Ui.FromValue->setAccessibleName(QStringLiteral("From Value"));
    Ui.FromValue->setAlignment(Qt::AlignRight);
    Ui.FromValue->setPlaceholderText(QStringLiteral("Enter Value to Convert from"));
    Ui.CalcBtn = MakeButton(Header, QStringLiteral("Calculator"), QStringLiteral("Calc"));
    Ui.ToValue = new QLineEdit(Header);
    Ui.ToValue->setObjectName(QStringLiteral("ToValue"));
    Ui.ToValue->setAccessibleName(QStringLiteral("To Value"));
    Ui.ToValue->setAlignment(Qt::AlignRight);
    Ui.ToValue->setReadOnly(true);
    Ui.DecimalsModeCB = MakePrecisionModeCB(Header); // made first: Tab reaches it first
    Ui.DecimalPlacesSE = MakeSpin(Header, QStringLiteral("Decimals"), 0, 15, 4);
    Ui.DecimalPlacesSE->setSingleStep(1);
    Ui.SwapBtn = MakeButton(Header, QStringLiteral("Swap"), QStringLiteral("Swap"));
    Ui.SwapBtn->setMenu(Ui.SwapPM);
    Ui.SwapBtn->setPopupMode(QToolButton::MenuButtonPopup);
    Ui.Scale1 = MakeSpin(Header, QStringLiteral("Scale From"), 1, 100, 1);
    Ui.Scale2 = MakeSpin(Header, QStringLiteral("Scale To"), 1, 100, 1);
    Ui.ResetScaleBtn = MakeButton(Header, QStringLiteral("Reset Scale"), QStringLiteral("1:1"));

    // Row 0 holds labels and row 1 the fields. The columns are: 0 From, 1 Calc, 2 a 12-pixel gap,
    // 3 To, 4 a 12-pixel gap, 5 precision, 6 Swap, 7 an 8-pixel gap, 8 to 10 the scale pair with
    // its colon, and 11 Reset.
    auto* HeaderGrid = new QGridLayout(Header);
    HeaderGrid->setContentsMargins(6, 0, 6, 6);
    HeaderGrid->setHorizontalSpacing(4);
    HeaderGrid->setVerticalSpacing(2);
    HeaderGrid->addWidget(MakeLabel(Header, QStringLiteral("From:"), Ui.FromValue), 0, 0);
    HeaderGrid->addWidget(Ui.FromValue, 1, 0);
    HeaderGrid->addWidget(Ui.CalcBtn, 1, 1);
    HeaderGrid->setColumnMinimumWidth(2, 12);
    HeaderGrid->addWidget(MakeLabel(Header, QStringLiteral("To:"), Ui.ToValue), 0, 3);
    HeaderGrid->addWidget(Ui.ToValue, 1, 3);
    HeaderGrid->setColumnMinimumWidth(4, 12);
    // The drop-down of what the field counts stands above it, as its label: "decimals" or
    // "significant". Beside it, it would take the width the To field needs at the minimum size.
    HeaderGrid->addWidget(Ui.DecimalsModeCB, 0, 5);
    HeaderGrid->addWidget(Ui.DecimalPlacesSE, 1, 5);
    HeaderGrid->addWidget(Ui.SwapBtn, 1, 6);
    HeaderGrid->setColumnMinimumWidth(7, 8);
    auto* ScaleLbl = MakeLabel(Header, QStringLiteral("Scale"));
    ScaleLbl->setAlignment(Qt::AlignHCenter);
    // The Scale caption spans columns 8 to 10, centred over both spin boxes and the colon.
    HeaderGrid->addWidget(ScaleLbl, 0, 8, 1, 3);
    HeaderGrid->addWidget(Ui.Scale1, 1, 8);
    auto* Colon = MakeLabel(Header, QStringLiteral(":"));
    Ui.BoldLabels.push_back(Colon);
    HeaderGrid->addWidget(Colon, 1, 9);
    HeaderGrid->addWidget(Ui.Scale2, 1, 10);
    HeaderGrid->addWidget(Ui.ResetScaleBtn, 1, 11);
    // Only the From and To columns stretch, equally at 3 each, so extra width goes to the two
    // value fields and the other controls keep their size hints.
    HeaderGrid->setColumnStretch(0, 3);
    HeaderGrid->setColumnStretch(3, 3);

    // Main panel: the two grids side by side on one model, the log below.
    // Made in this order, so that Tab visits the From side, its unit help, then the To side.
    FUnits = new TUnitsModel(this);
    FFrom = new TUnitGrid(TGridSide::gsFrom, *FUnits, this);
    // The recent conversions on the From title's row, where there is room at any width.
    Ui.RecentBtn = MakeButton(FFrom, QStringLiteral("Recent"), QStringLiteral("Recent"));
    Ui.RecentBtn->setAutoRaise(true);
    FFrom->AddTitleButton(Ui.RecentBtn);
    Ui.FromFavouriteBtn =
        MakeButton(FFrom, QStringLiteral("From Favourite"), QString(QChar(0x2605)));
    FFrom->AddHeaderButton(Ui.FromFavouriteBtn);
    Ui.UnitHelpBtn = MakeButton(FFrom, QStringLiteral("Unit Help"), QStringLiteral("?"));
    FFrom->AddHeaderButton(Ui.UnitHelpBtn);
    FTo = new TUnitGrid(TGridSide::gsTo, *FUnits, this);
    Ui.ToFavouriteBtn = MakeButton(FTo, QStringLiteral("To Favourite"), QString(QChar(0x2605)));
    FTo->AddHeaderButton(Ui.ToFavouriteBtn);
    Ui.AllUnitsBtn = MakeButton(FTo, QStringLiteral("All Units"), QStringLiteral("All"));
    FTo->AddHeaderButton(Ui.AllUnitsBtn);
    Ui.BoldLabels.push_back(FFrom->Title);
    Ui.BoldLabels.push_back(FTo->Title);
    auto* Grids = new QHBoxLayout;
    FGrids = Grids;
    Grids->setContentsMargins(6, 2, 6, 6);
    Grids->setSpacing(12);
    Grids->addWidget(FFrom, 1);
    Grids->addWidget(FTo, 1);
    Ui.LogHost = new QWidget(this);
    Ui.LogHost->setObjectName(QStringLiteral("LogHost"));
    Ui.LogHost->setAccessibleName(QStringLiteral("Conversion Log"));
    // Each time the log asks for the current conversion, the window first notes it as used, then
    // returns ConversionParts with or without abbreviations, as the log requests.
    Ui.LogPanel = new TLogPanel(
        FDM,
        [this](bool UseAbbrev) {
            NoteConversionUsed();
            return ConversionParts(UseAbbrev);
        },
        Ui.LogHost);
    auto* LogLayout = new QVBoxLayout(Ui.LogHost);
    LogLayout->setContentsMargins(0, 0, 0, 0);
    LogLayout->addWidget(Ui.LogPanel);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(ToolBar);
    Layout->addWidget(Header);
    // Only the grids get a stretch factor here, so extra height goes to them.
    Layout->addLayout(Grids, 1);
    Layout->addWidget(Ui.LogHost);

    // The hints of the buttons with keys come from the key table (createKeys).
    SetHint(Ui.FromValue, QStringLiteral("Value to convert from.<br>May contain Expressions "
                                         "though normally not with Mixed Units."));
    SetHint(Ui.ToValue, QStringLiteral("Resultant Value."));
    SetHint(Ui.DecimalPlacesSE, QStringLiteral("Decimal Places to be shown."));
    SetHint(Ui.DecimalsModeCB, QStringLiteral("Whether the number counts <b>decimal</b> places "
                                              "or <b>significant</b> figures."));
    SetHint(Ui.Scale1, QStringLiteral("Scale Conversion From"));
    SetHint(Ui.Scale2, QStringLiteral("Scale Conversion To"));
}

// The window's keys, seen through the main window while this window shows; each gives its
// control the focus and runs it. The log's keys follow (TLogPanel). A control with several
// keys has their hint parts joined in this order.
void TConversionsForm::createKeys() {
    // Both modifiers are named once for the many Ctrl and Alt entries below.
    const auto Ctrl = Qt::ControlModifier;
    const auto Alt = Qt::AltModifier;
    FKeys.Add(
        KeyStroke(Qt::Key_E, Alt), Ui.EditHideBtn, [this] { EditHide(); },
        QStringLiteral("Brings up Hide Unit Dialog.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_H, Alt), Ui.ToggleHideBtn, [this] { ToggleHidden(); },
        QStringLiteral("Toggle whether Hidden units are visible.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_L, Alt), Ui.ClearBtn, [this] { Clear(); },
        QStringLiteral("<b>Clears</b> all fields.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_T, Alt), Ui.ShowAbbrevBtn, [this] { ToggleAbbrev(); },
        QStringLiteral("Toggle showing of <b>Abbreviations</b>.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_C, Ctrl), Ui.CopyBtn, [this] { CopyConversion(); },
        QStringLiteral("Copies the current conversion<br>ShortCut: [{key}]"));
    // Ctrl+C and Alt+C share the Copy button. This second hint part begins with <br>, so when the
    // parts are joined it starts on a new line below the first.
    FKeys.Add(
        KeyStroke(Qt::Key_C, Alt), Ui.CopyBtn, [this] { Ui.CopyBtn->showMenu(); },
        QStringLiteral("<br>Shortcut: [{key}] show the Drop Down Menu."));
    FKeys.Add(
        KeyStroke(Qt::Key_F1, Ctrl), Ui.UnitHelpBtn, [this] { ShowUnitHelp(); },
        QStringLiteral("Show Unit Help for this Measurement.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F2, Ctrl), Ui.CalcBtn, [this] { PopupCalc(); },
        QStringLiteral("Popup Calculator.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F3, Ctrl), Ui.SwapBtn, [this] { SwapUnitsAndValues(); },
        QStringLiteral("Swap Units and/or Values.<br>ShortCut: [{key}]"));
    // Ctrl+F3 swaps and Shift+F3 opens the Swap menu. As with Copy, this part's leading <br> puts
    // it on its own line in the joined hint.
    FKeys.Add(
        KeyStroke(Qt::Key_F3, Qt::ShiftModifier), Ui.SwapBtn, [this] { Ui.SwapBtn->showMenu(); },
        QStringLiteral("<br>ShortCut: [{key}]   shows the Drop Down Menu."));
    FKeys.Add(
        KeyStroke(Qt::Key_F4, Ctrl), Ui.ResetScaleBtn, [this] { ResetScale(); },
        QStringLiteral("Reset Scale to 1:1<br>ShortCut: [{key}]"));
    // From() and To() are called here, so the grids must already exist. Ctrl+F5/F6, F7/F8 and
    // F9/F10 each pair the From side with the To side.
    FKeys.Add(
        KeyStroke(Qt::Key_F5, Ctrl), From().SIBtn, [this] { From().GoToSI(); },
        QStringLiteral("Go to the primary <b>SI</b> unit.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F6, Ctrl), To().SIBtn, [this] { To().GoToSI(); },
        QStringLiteral("Go to the primary <b>SI</b> unit.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F7, Ctrl), From().HideBtn, [this] { HideSelectedUnit(From()); },
        QStringLiteral("Hide unit that is selected below.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F8, Ctrl), To().HideBtn, [this] { HideSelectedUnit(To()); },
        QStringLiteral("Hide unit that is selected below.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F9, Ctrl), From().FindBtn, [this] { From().FindNext(); },
        QStringLiteral("Find the Next Entry that contains the Search Text.<br>"
                       "ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_F10, Ctrl), To().FindBtn, [this] { To().FindNext(); },
        QStringLiteral("Find the Next Entry that contains the Search Text.<br>"
                       "ShortCut: [{key}]"));
    // Plain F1 opens general help, while Ctrl+F1 above opens unit help.
    FKeys.Add(
        KeyStroke(Qt::Key_F1), Ui.HelpBtn, [this] { ShowHelp(); },
        QStringLiteral("Open <b>Help.</b><br>ShortCut: [{key}]"));
    // The choice keys are added before SetHints, so their hints are set in the same pass.
    createChoiceKeys();
    FKeys.SetHints();
}

void TConversionsForm::createConnections() {
    connect(FSwapAllAct, &QAction::triggered, this, [this] { SwapUnitsAndValues(); });
    connect(FSwapUnitsAct, &QAction::triggered, this, [this] { SwapUnitsOnly(); });
    connect(FSwapValuesAct, &QAction::triggered, this, [this] { SwapValuesOnly(); });
    connect(FCopyNamesAct, &QAction::triggered, this,
            [this] { CopyConversionAs(TCopyForm::cfUnitNames); });
    connect(FCopyAbbrevAct, &QAction::triggered, this,
            [this] { CopyConversionAs(TCopyForm::cfUnitAbbrev); });
    connect(FCopyNumberAct, &QAction::triggered, this,
            [this] { CopyConversionAs(TCopyForm::cfNumberOnly); });
    connect(FCopyPlainAct, &QAction::toggled, this,
            [this](bool On) { FDM.Prefs().CopyPlainDigits = On; });
    connect(Ui.SwapBtn, &QToolButton::clicked, this, [this] { SwapUnitsAndValues(); });
    connect(Ui.CopyBtn, &QToolButton::clicked, this, [this] { CopyConversion(); });
    connect(Ui.ClearBtn, &QToolButton::clicked, this, [this] { Clear(); });
    connect(Ui.HelpBtn, &QToolButton::clicked, this, [this] { ShowHelp(); });
    connect(Ui.ToggleHideBtn, &QToolButton::clicked, this, [this] { ToggleHidden(); });
    connect(Ui.EditHideBtn, &QToolButton::clicked, this, [this] { EditHide(); });
    connect(Ui.ShowAbbrevBtn, &QToolButton::clicked, this, [this] { ToggleAbbrev(); });
    connect(Ui.CalcBtn, &QToolButton::clicked, this, [this] { PopupCalc(); });
    connect(Ui.ResetScaleBtn, &QToolButton::clicked, this, [this] { ResetScale(); });
    connect(Ui.UnitHelpBtn, &QToolButton::clicked, this, [this] { ShowUnitHelp(); });
    // Every edit reparses and converts, so the To value follows each keystroke; RefreshFromValue
    // runs only when editing finishes.
    connect(Ui.FromValue, &QLineEdit::textChanged, this, [this] {
        ParseFromValue();
        DoConvert();
    });
    connect(Ui.FromValue, &QLineEdit::editingFinished, this, [this] { RefreshFromValue(); });
    // The destructor removes this filter before tearing down the children.
    Ui.FromValue->installEventFilter(this);
    // A change of either the count or its mode goes through ApplyDecimals.
    connect(Ui.DecimalPlacesSE, &QSpinBox::valueChanged, this, [this] { ApplyDecimals(); });
    connect(Ui.DecimalsModeCB, &QComboBox::currentIndexChanged, this, [this] { ApplyDecimals(); });
    // A change to either scale spin box reconverts.
    for (QSpinBox* Scale : {Ui.Scale1, Ui.Scale2})
        connect(Scale, &QSpinBox::valueChanged, this, [this] { DoConvert(); });
    // What the grids report: a new From unit redisplays the From value; both convert.
    connect(FFrom, &TUnitGrid::UnitChosen, this, [this] {
        RefreshFromValue();
        DoConvert();
    });
    connect(FTo, &TUnitGrid::UnitChosen, this, [this] { DoConvert(); });
    connect(FFrom, &TUnitGrid::Found, this, [this] {
        RefreshFromValue();
        DoConvert();
    });
    // A search hit on the To side refreshes the shown To value before converting, where a hit on
    // the From side refreshes the From value.
    connect(FTo, &TUnitGrid::Found, this, [this] {
        ShowToValue();
        DoConvert();
    });
    for (TUnitGrid* Grid : {FFrom, FTo}) {
        // Grid is captured by value, so each lambda hides the unit of the grid that sent the
        // request.
        connect(Grid, &TUnitGrid::HideRequested, this, [this, Grid] { HideSelectedUnit(*Grid); });
        connect(Grid, &TUnitGrid::UnitHelpRequested, this, [this] { ShowUnitHelp(); });
    }
    // Only the From grid's resize triggers UpdateLayout.
    connect(FFrom, &TUnitGrid::Resized, this, [this] { UpdateLayout(); });
    createChoiceConnections();
}
