#include "conversions/ConversionsForm.h"

#include "calculator/CalculatorForm.h"
#include "conversions/HiddenForm.h"
#include "conversions/LogPanel.h"
#include "conversions/MixedText.h"
#include "help/Help.h"
#include "main/GeneralDM.h"

#include "controls/StateColors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

using namespace zarn;

namespace {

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
    Spin->setRange(Min, Max);
    Spin->setValue(Value);
    Spin->setAlignment(Qt::AlignRight);
    return Spin;
}

QLabel* MakeLabel(QWidget* Parent, const QString& Text, QWidget* Buddy = nullptr) {
    auto* Lbl = new QLabel(Text, Parent);
    Lbl->setTextFormat(Qt::PlainText);
    if (Buddy) Lbl->setBuddy(Buddy);
    return Lbl;
}

} // namespace

TConversionsForm::TConversionsForm(TGeneralDM& DM, QWidget* Parent) : QWidget(Parent), FDM(DM) {
    setObjectName(QStringLiteral("ConversionsForm"));
    setAccessibleName(QStringLiteral("Conversions"));
    createActions();
    createMenus();
    createWidgets();
    createConnections();
    FFieldColors = new TZarnStateColors(&FDM.DefUICtrl, this);
    for (QWidget* Field :
         std::initializer_list<QWidget*>{Ui.FromValue, Ui.ToValue, Ui.DecimalPlacesSE, Ui.Scale1,
                                         Ui.Scale2, Ui.FromSearch, Ui.ToSearch})
        FFieldColors->Add(Field);

    PopupCalculatorHook = [this](QWidget* Owner, double& Value, int Left, int Top) {
        const zarn::TZarnPrefValues& P = FDM.Prefs();
        return PopupCalculator(Owner, FDM.ZarnCalculator, FDM.DefFormatter, Value, Left, Top,
                               TCalculatorLook{P.HintState != 0, QStr(P.Font), P.FontSize});
    };

    EditHiddenHook = [this](QWidget* Owner, zarn::TZarnMeasurement Measurement) {
        EditHiddenUnits(FDM, Measurement, Owner);
    };
    LogKeyHook = [this](int Key, Qt::KeyboardModifiers Mods) {
        return Ui.LogPanel->HandleKey(Key, Mods);
    };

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
    Ui.FromValue->removeEventFilter(this);
    for (QObject* Child : findChildren<QObject*>())
        Child->disconnect(this);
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
}

void TConversionsForm::createMenus() {
    Ui.SwapPM = new QMenu(this);
    Ui.SwapPM->setObjectName(QStringLiteral("SwapPM"));
    Ui.SwapPM->addActions({FSwapAllAct, FSwapUnitsAct, FSwapValuesAct});
    Ui.CopyPM = new QMenu(this);
    Ui.CopyPM->setObjectName(QStringLiteral("CopyPM"));
    Ui.CopyPM->addActions({FCopyNamesAct, FCopyAbbrevAct});
    for (bool FromSide : {true, false}) {
        auto* Menu = new QMenu(this);
        Menu->setObjectName(FromSide ? QStringLiteral("FromPM") : QStringLiteral("ToPM"));
        Menu->addAction(QStringLiteral("Go To SI Unit"), this,
                        [this, FromSide] { GoToSI(FromSide); });
        Menu->addAction(QStringLiteral("Hide Selected Unit"), this,
                        [this, FromSide] { HideSelectedUnit(FromSide); });
        Menu->addAction(QStringLiteral("Help on these Units"), this, [this] { ShowUnitHelp(); });
        (FromSide ? Ui.FromPM : Ui.ToPM) = Menu;
    }
}

void TConversionsForm::createWidgets() {
    // Toolbar.
    auto* ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    Ui.ClearBtn = MakeButton(ToolBar, QStringLiteral("Clear"), QStringLiteral("Clear"));
    Ui.CopyBtn = MakeButton(ToolBar, QStringLiteral("Copy"), QStringLiteral("Copy"));
    Ui.CopyBtn->setMenu(Ui.CopyPM);
    Ui.CopyBtn->setPopupMode(QToolButton::MenuButtonPopup);
    Ui.HelpBtn = MakeButton(ToolBar, QStringLiteral("Help"), QStringLiteral("Help"));
    Ui.ToggleHideBtn =
        MakeButton(ToolBar, QStringLiteral("Toggle Hidden"), QStringLiteral("Show Hidden"));
    Ui.EditHideBtn = MakeButton(ToolBar, QStringLiteral("Edit Hide"), QStringLiteral("Edit Hide"));
    Ui.ShowAbbrevBtn =
        MakeButton(ToolBar, QStringLiteral("Toggle Abbreviations"), QStringLiteral("Hide Abbrev"));
    Ui.NoUnitsLbl = new QLabel(ToolBar);
    Ui.NoUnitsLbl->setAccessibleName(QStringLiteral("Unit Count"));
    Ui.NoUnitsLbl->setTextFormat(Qt::PlainText);
    Ui.NoUnitsLbl->setWordWrap(true); // wraps instead of clipping at the minimum width
    auto* ToolRow = new QHBoxLayout(ToolBar);
    ToolRow->setContentsMargins(6, 4, 6, 4);
    for (QWidget* W : {static_cast<QWidget*>(Ui.ClearBtn), static_cast<QWidget*>(Ui.CopyBtn),
                       static_cast<QWidget*>(Ui.HelpBtn), static_cast<QWidget*>(Ui.ToggleHideBtn),
                       static_cast<QWidget*>(Ui.EditHideBtn)})
        ToolRow->addWidget(W);
    ToolRow->addSpacing(12);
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
    Ui.DecimalPlacesSE = MakeSpin(Header, QStringLiteral("Decimals"), 0, 15, 4);
    Ui.DecimalPlacesSE->setSingleStep(1);
    Ui.SwapBtn = MakeButton(Header, QStringLiteral("Swap"), QStringLiteral("Swap"));
    Ui.SwapBtn->setMenu(Ui.SwapPM);
    Ui.SwapBtn->setPopupMode(QToolButton::MenuButtonPopup);
    Ui.Scale1 = MakeSpin(Header, QStringLiteral("Scale From"), 1, 100, 1);
    Ui.Scale2 = MakeSpin(Header, QStringLiteral("Scale To"), 1, 100, 1);
    Ui.ResetScaleBtn = MakeButton(Header, QStringLiteral("Reset Scale"), QStringLiteral("1:1"));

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
    HeaderGrid->addWidget(MakeLabel(Header, QStringLiteral("Decimals"), Ui.DecimalPlacesSE), 0, 5);
    HeaderGrid->addWidget(Ui.DecimalPlacesSE, 1, 5);
    HeaderGrid->addWidget(Ui.SwapBtn, 1, 6);
    HeaderGrid->setColumnMinimumWidth(7, 8);
    auto* ScaleLbl = MakeLabel(Header, QStringLiteral("Scale"));
    ScaleLbl->setAlignment(Qt::AlignHCenter);
    HeaderGrid->addWidget(ScaleLbl, 0, 8, 1, 3);
    HeaderGrid->addWidget(Ui.Scale1, 1, 8);
    auto* Colon = MakeLabel(Header, QStringLiteral(":"));
    Ui.BoldLabels.push_back(Colon);
    HeaderGrid->addWidget(Colon, 1, 9);
    HeaderGrid->addWidget(Ui.Scale2, 1, 10);
    HeaderGrid->addWidget(Ui.ResetScaleBtn, 1, 11);
    HeaderGrid->setColumnStretch(0, 3);
    HeaderGrid->setColumnStretch(3, 3);

    // Main panel: the two grids side by side, the log below.
    auto* Grids = new QHBoxLayout;
    Grids->setContentsMargins(6, 2, 6, 6);
    Grids->setSpacing(12);
    Grids->addWidget(createGridPanel(true), 1);
    Grids->addWidget(createGridPanel(false), 1);
    Ui.LogHost = new QWidget(this);
    Ui.LogHost->setObjectName(QStringLiteral("LogHost"));
    Ui.LogHost->setAccessibleName(QStringLiteral("Conversion Log"));
    Ui.LogPanel = new TLogPanel(
        FDM, [this](bool UseAbbrev) { return ConversionText(UseAbbrev); }, Ui.LogHost);
    auto* LogLayout = new QVBoxLayout(Ui.LogHost);
    LogLayout->setContentsMargins(0, 0, 0, 0);
    LogLayout->addWidget(Ui.LogPanel);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(ToolBar);
    Layout->addWidget(Header);
    Layout->addLayout(Grids, 1);
    Layout->addWidget(Ui.LogHost);

    SetHint(Ui.ClearBtn, QStringLiteral("<b>Clears</b> all fields.<br>ShortCut: [Alt-L]"));
    SetHint(Ui.CopyBtn, QStringLiteral("Copies the current conversion<br>ShortCut: [Ctrl-C]<br>"
                                       "Shortcut: [Alt-C] show the Drop Down Menu."));
    SetHint(Ui.HelpBtn, QStringLiteral("Open <b>Help.</b><br>ShortCut: [F1]"));
    SetHint(Ui.ToggleHideBtn,
            QStringLiteral("Toggle whether Hidden units are visible.<br>ShortCut: [Alt-H]"));
    SetHint(Ui.EditHideBtn, QStringLiteral("Brings up Hide Unit Dialog.<br>ShortCut: [Alt-E]"));
    SetHint(Ui.ShowAbbrevBtn,
            QStringLiteral("Toggle showing of <b>Abbreviations</b>.<br>ShortCut: [Alt-T]"));
    SetHint(Ui.FromValue, QStringLiteral("Value to convert from.<br>May contain Expressions "
                                         "though normally not with Mixed Units."));
    SetHint(Ui.CalcBtn, QStringLiteral("Popup Calculator.<br>ShortCut: [Ctrl-F2]"));
    SetHint(Ui.ToValue, QStringLiteral("Resultant Value."));
    SetHint(Ui.DecimalPlacesSE, QStringLiteral("Decimal Places to be shown."));
    SetHint(Ui.SwapBtn, QStringLiteral("Swap Units and/or Values.<br>ShortCut: [Ctrl-F3]<br>"
                                       "ShortCut: [Shift-F3]   shows the Drop Down Menu."));
    SetHint(Ui.Scale1, QStringLiteral("Scale Conversion From"));
    SetHint(Ui.Scale2, QStringLiteral("Scale Conversion To"));
    SetHint(Ui.ResetScaleBtn, QStringLiteral("Reset Scale to 1:1<br>ShortCut: [Ctrl-F4]"));
}

QWidget* TConversionsForm::createGridPanel(bool FromSide) {
    const QString Prefix = FromSide ? QStringLiteral("From") : QStringLiteral("To");
    TSide& S = Side(FromSide);
    auto* Panel = new QWidget(this);
    auto* Title = MakeLabel(Panel, Prefix + QStringLiteral(":"));
    Title->setAccessibleName(Prefix + QStringLiteral(" Measurement"));
    Ui.BoldLabels.push_back(Title);
    auto* SIBtn = MakeButton(Panel, Prefix + QStringLiteral(" SI Unit"), QStringLiteral("SI"));
    auto* HideBtn =
        MakeButton(Panel, Prefix + QStringLiteral(" Hide Unit"), QStringLiteral("Hide"));
    S.Search = new QLineEdit(Panel);
    S.Search->setObjectName(Prefix + QStringLiteral("Search"));
    S.Search->setAccessibleName(Prefix + QStringLiteral(" Search"));
    S.Search->setPlaceholderText(QStringLiteral("Search"));
    auto* FindBtn =
        MakeButton(Panel, Prefix + QStringLiteral(" Find Next"), QStringLiteral("Find"));

    S.Model = FromSide ? new TUnitsModel(0, 3, this) : FFrom.Model; // the From side comes first
    S.Grid = new QTableView(Panel);
    S.Grid->setObjectName(Prefix + QStringLiteral("Grid"));
    S.Grid->setAccessibleName(Prefix + QStringLiteral(" Units"));
    // Headers hidden before the model arrives: visible ones would be measured for nothing.
    S.Grid->horizontalHeader()->hide();
    S.Grid->verticalHeader()->hide();
    S.Grid->setModel(S.Model);
    S.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    S.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    S.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    S.Grid->setColumnHidden(2, true); // the unit index, never seen
    S.Grid->setTabKeyNavigation(false);
    S.Grid->setWordWrap(false);
    S.Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    S.Grid->installEventFilter(this);

    auto* Buttons = new QHBoxLayout;
    Buttons->setSpacing(2);
    Buttons->addWidget(SIBtn);
    Buttons->addWidget(HideBtn);
    Buttons->addWidget(S.Search, 1);
    Buttons->addWidget(FindBtn);
    if (FromSide) {
        Ui.UnitHelpBtn = MakeButton(Panel, QStringLiteral("Unit Help"), QStringLiteral("?"));
        Buttons->addSpacing(6);
        Buttons->addWidget(Ui.UnitHelpBtn);
        SetHint(Ui.UnitHelpBtn,
                QStringLiteral("Show Unit Help for this Measurement.<br>ShortCut: [Ctrl-F1]"));
    }
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    Layout->addWidget(Title);
    Layout->addLayout(Buttons);
    Layout->addWidget(S.Grid, 1);

    const QString Key = FromSide ? QStringLiteral("[Ctrl-F5]") : QStringLiteral("[Ctrl-F6]");
    SetHint(SIBtn, QStringLiteral("Go to the primary <b>SI</b> unit.<br>ShortCut: ") + Key);
    SetHint(HideBtn, QStringLiteral("Hide unit that is selected below.<br>ShortCut: ") +
                         (FromSide ? QStringLiteral("[Ctrl-F7]") : QStringLiteral("[Ctrl-F8]")));
    SetHint(S.Search, QStringLiteral("Search for this Text in the Grid Below"));
    SetHint(FindBtn, QStringLiteral("Find the Next Entry that contains the Search Text.<br>"
                                    "ShortCut: ") +
                         (FromSide ? QStringLiteral("[Ctrl-F9]") : QStringLiteral("[Ctrl-F10]")));
    SetHint(S.Grid, FromSide ? QStringLiteral("Unit of Measurement to Convert from.")
                             : QStringLiteral("Unit of Measurement to Convert to."));

    if (FromSide) {
        Ui.FromLbl = Title;
        Ui.FromSIBtn = SIBtn;
        Ui.FromHideBtn = HideBtn;
        Ui.FromSearch = S.Search;
        Ui.FromSearchBtn = FindBtn;
        Ui.FromGrid = S.Grid;
    } else {
        Ui.ToLbl = Title;
        Ui.ToSIBtn = SIBtn;
        Ui.ToHideBtn = HideBtn;
        Ui.ToSearch = S.Search;
        Ui.ToSearchBtn = FindBtn;
        Ui.ToGrid = S.Grid;
    }
    return Panel;
}

void TConversionsForm::createConnections() {
    connect(FSwapAllAct, &QAction::triggered, this, [this] { SwapUnitsAndValues(); });
    connect(FSwapUnitsAct, &QAction::triggered, this, [this] { SwapUnitsOnly(); });
    connect(FSwapValuesAct, &QAction::triggered, this, [this] { SwapValuesOnly(); });
    connect(FCopyNamesAct, &QAction::triggered, this, [this] { CopyConversion(false); });
    connect(FCopyAbbrevAct, &QAction::triggered, this, [this] { CopyConversion(true); });
    connect(Ui.SwapBtn, &QToolButton::clicked, this, [this] { SwapUnitsAndValues(); });
    connect(Ui.CopyBtn, &QToolButton::clicked, this, [this] { CopyConversion(false); });
    connect(Ui.ClearBtn, &QToolButton::clicked, this, [this] { Clear(); });
    connect(Ui.HelpBtn, &QToolButton::clicked, this, [this] { ShowHelp(); });
    connect(Ui.ToggleHideBtn, &QToolButton::clicked, this, [this] { ToggleHidden(); });
    connect(Ui.EditHideBtn, &QToolButton::clicked, this, [this] { EditHide(); });
    connect(Ui.ShowAbbrevBtn, &QToolButton::clicked, this, [this] { ToggleAbbrev(); });
    connect(Ui.CalcBtn, &QToolButton::clicked, this, [this] { PopupCalc(); });
    connect(Ui.ResetScaleBtn, &QToolButton::clicked, this, [this] { ResetScale(); });
    connect(Ui.UnitHelpBtn, &QToolButton::clicked, this, [this] { ShowUnitHelp(); });
    connect(Ui.FromValue, &QLineEdit::textChanged, this, [this] {
        ParseFromValue();
        DoConvert();
    });
    connect(Ui.FromValue, &QLineEdit::editingFinished, this, [this] { UpdateFromValue(); });
    Ui.FromValue->installEventFilter(this);
    connect(Ui.DecimalPlacesSE, &QSpinBox::valueChanged, this, [this] { ApplyDecimals(); });
    for (QSpinBox* Scale : {Ui.Scale1, Ui.Scale2})
        connect(Scale, &QSpinBox::valueChanged, this, [this] { DoConvert(); });
    for (bool FromSide : {true, false}) {
        TSide& S = Side(FromSide);
        connect(S.Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, FromSide] { SelectionChanged(FromSide); });
        connect(S.Grid, &QWidget::customContextMenuRequested, this, [this, FromSide](QPoint P) {
            QMenu* Menu = FromSide ? Ui.FromPM : Ui.ToPM;
            Menu->popup(Side(FromSide).Grid->viewport()->mapToGlobal(P));
        });
        connect(FromSide ? Ui.FromSIBtn : Ui.ToSIBtn, &QToolButton::clicked, this,
                [this, FromSide] { GoToSI(FromSide); });
        connect(FromSide ? Ui.FromHideBtn : Ui.ToHideBtn, &QToolButton::clicked, this,
                [this, FromSide] { HideSelectedUnit(FromSide); });
        connect(FromSide ? Ui.FromSearchBtn : Ui.ToSearchBtn, &QToolButton::clicked, this,
                [this, FromSide] { FindNext(FromSide); });
        // Typed changes only: the window empties the fields itself when it loads units.
        connect(S.Search, &QLineEdit::textEdited, this, [this, FromSide] {
            if (Side(FromSide).Search->hasFocus()) FindNext(FromSide);
        });
        connect(S.Search, &QLineEdit::returnPressed, this, [this, FromSide] {
            FindNext(FromSide);
            Side(FromSide).Grid->setFocus();
        });
    }
}
