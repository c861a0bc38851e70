/*
 * Lists the custom units of one measurement and shows the current one in an editor below, with a
 * preview of what one of it is worth. It also adds, edits, deletes, imports and exports them.
 * Every change copies the converter's custom units into a work set and changes the copy. Apply
 * then hands it to the data module, between the UnitsAboutToChange and UnitsChanged signals. FMode
 * and FEditing, the position of the definition being edited, decide which widgets are enabled.
 * FFilling is raised while lists and boxes are refilled, so their change signals do not run
 * ShowSelected or UpdatePreview halfway through.
 */
#include "preferences/CustomUnitsForm.h"

#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"
#include "preferences/PrefBaseForm.h"

#include "conversion/UnitConversion.h"
#include "conversion/UnitsReference.h"
#include "foundation/TextUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace zarn;

namespace {

// Column 0 of each list row keeps the definition's position among the custom units under this
// role.
constexpr int PositionRole = Qt::UserRole + 1;

QLineEdit* MakeEdit(QWidget* Parent, const QString& Name) {
    auto* Edit = new QLineEdit(Parent);
    // The object name is the accessible name without spaces plus "Edit": "US Name" gives
    // "USNameEdit".
    Edit->setObjectName(QString(Name).remove(QLatin1Char(' ')) + QStringLiteral("Edit"));
    Edit->setAccessibleName(Name);
    return Edit;
}

// The value the preview converts into: fixed places as the example in the help has them, the
// exponent form where those would show nothing or too much.
QString PreviewNumber(double Value) {
    const double Size = std::fabs(Value);
    // For example, 0 gives "0.000000", 2.5 gives "2.500000", 1e-5 gives "1e-05" and 2e15 gives
    // "2e+15".
    if (Value == 0 || (Size >= 1e-3 && Size < 1e15)) return QString::number(Value, 'f', 6);
    return QString::number(Value, 'g', 10);
}

} // namespace

TCustomUnitsForm::TCustomUnitsForm(TGeneralDM& DM, QWidget* Parent)
    : TModuleForm(Parent), FDM(DM),
      FKeys(TKeyFocus::kfNone,
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) {
    // The order matters. The measurement box must be filled before ShowMeasurement selects in it,
    // and ShowMeasurement fills the list and the editor before the preferences set their fonts.
    setObjectName(QStringLiteral("CustomUnitsForm"));
    setAutoFillBackground(true);
    createWidgets();
    createKeys();
    createConnections();
    FillMeasurements();
    ShowMeasurement(FMeasurement);
    UpdatePreferences();
    // Focus given to the window goes to the list.
    setFocusProxy(Ui.UnitsLV);
}

void TCustomUnitsForm::createWidgets() {
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(6, 6, 6, 6);
    auto* Bar = new QHBoxLayout;
    Ui.AddBtn = MakeToolButton(this, QStringLiteral("Add"));
    Ui.EditBtn = MakeToolButton(this, QStringLiteral("Edit"));
    Ui.DeleteBtn = MakeToolButton(this, QStringLiteral("Delete"));
    Ui.ImportBtn = MakeToolButton(this, QStringLiteral("Import"));
    Ui.ExportBtn = MakeToolButton(this, QStringLiteral("Export"));
    Ui.HelpBtn = MakeToolButton(this, QStringLiteral("Help"));
    for (QToolButton* B :
         {Ui.AddBtn, Ui.EditBtn, Ui.DeleteBtn, Ui.ImportBtn, Ui.ExportBtn, Ui.HelpBtn})
        Bar->addWidget(B);
    Bar->addStretch();
    Layout->addLayout(Bar);
    Ui.HeaderLbl = new QLabel(QStringLiteral("  Custom Units"), this);
    Ui.HeaderLbl->setObjectName(QStringLiteral("HeaderLbl"));
    Ui.HeaderLbl->setAutoFillBackground(true);
    Ui.HeaderLbl->setBackgroundRole(QPalette::Button);
    Layout->addWidget(Ui.HeaderLbl);

    auto* Row = new QHBoxLayout;
    auto* MeasurementLbl = new QLabel(QStringLiteral("Measu&rement:"), this);
    Ui.MeasurementCB = new QComboBox(this);
    Ui.MeasurementCB->setObjectName(QStringLiteral("MeasurementCB"));
    Ui.MeasurementCB->setAccessibleName(QStringLiteral("Measurement"));
    MeasurementLbl->setBuddy(Ui.MeasurementCB);
    Row->addWidget(MeasurementLbl);
    Row->addWidget(Ui.MeasurementCB);
    Row->addStretch();
    Layout->addLayout(Row);

    Ui.UnitsLV = new QTreeWidget(this);
    Ui.UnitsLV->setObjectName(QStringLiteral("UnitsLV"));
    Ui.UnitsLV->setAccessibleName(QStringLiteral("Custom Units"));
    Ui.UnitsLV->setRootIsDecorated(false);
    Ui.UnitsLV->setUniformRowHeights(true);
    Ui.UnitsLV->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Abbreviation"), QStringLiteral("Definition")});
    Ui.UnitsLV->header()->setStretchLastSection(true);
    // The filter turns the Delete key into DeleteUnit.
    Ui.UnitsLV->installEventFilter(this);
    Layout->addWidget(Ui.UnitsLV, 1);

    Ui.EditorGB = new QGroupBox(QStringLiteral("Unit"), this);
    Ui.EditorGB->setObjectName(QStringLiteral("EditorGB"));
    auto* Grid = new QGridLayout(Ui.EditorGB);
    Ui.NameEdit = MakeEdit(Ui.EditorGB, QStringLiteral("Name"));
    Ui.USNameEdit = MakeEdit(Ui.EditorGB, QStringLiteral("US Name"));
    Ui.AbbrevEdit = MakeEdit(Ui.EditorGB, QStringLiteral("Abbreviation"));
    Ui.FactorEdit = MakeEdit(Ui.EditorGB, QStringLiteral("Factor"));
    Ui.OffsetEdit = MakeEdit(Ui.EditorGB, QStringLiteral("Offset"));
    Ui.UnitCB = new QComboBox(Ui.EditorGB);
    Ui.UnitCB->setObjectName(QStringLiteral("UnitCB"));
    Ui.UnitCB->setAccessibleName(QStringLiteral("Defined on Unit"));
    Ui.CompareCB = new QComboBox(Ui.EditorGB);
    Ui.CompareCB->setObjectName(QStringLiteral("CompareCB"));
    Ui.CompareCB->setAccessibleName(QStringLiteral("Compare with"));
    for (QComboBox* Box : {Ui.UnitCB, Ui.CompareCB}) {
        // The boxes ask for room for 12 characters, so long unit names do not widen the grid.
        Box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        Box->setMinimumContentsLength(12);
    }
    const auto Label = [this](const QString& Text, QWidget* Buddy) {
        auto* Lbl = new QLabel(Text, Ui.EditorGB);
        Lbl->setBuddy(Buddy);
        return Lbl;
    };
    Grid->addWidget(Label(QStringLiteral("&Name:"), Ui.NameEdit), 0, 0);
    Grid->addWidget(Ui.NameEdit, 0, 1);
    Grid->addWidget(Label(QStringLiteral("US Name:"), Ui.USNameEdit), 0, 2);
    Grid->addWidget(Ui.USNameEdit, 0, 3);
    Grid->addWidget(Label(QStringLiteral("A&bbreviation:"), Ui.AbbrevEdit), 1, 0);
    Grid->addWidget(Ui.AbbrevEdit, 1, 1);
    Grid->addWidget(Label(QStringLiteral("&Factor:"), Ui.FactorEdit), 2, 0);
    Grid->addWidget(Ui.FactorEdit, 2, 1);
    Grid->addWidget(Label(QStringLiteral("\u00d7 Uni&t:"), Ui.UnitCB), 2, 2);
    Grid->addWidget(Ui.UnitCB, 2, 3);
    // The label is kept so that SetMode can hide it together with the offset field outside
    // temperatures.
    Ui.OffsetLbl = Label(QStringLiteral("+ Offset:"), Ui.OffsetEdit);
    Grid->addWidget(Ui.OffsetLbl, 1, 2);
    Grid->addWidget(Ui.OffsetEdit, 1, 3);
    Grid->addWidget(Label(QStringLiteral("&Compare with:"), Ui.CompareCB), 3, 0);
    Grid->addWidget(Ui.CompareCB, 3, 1, 1, 3);
    Ui.PreviewLbl = new QLabel(Ui.EditorGB);
    Ui.PreviewLbl->setObjectName(QStringLiteral("PreviewLbl"));
    Ui.PreviewLbl->setAccessibleName(QStringLiteral("Preview"));
    Ui.PreviewLbl->setTextFormat(Qt::PlainText);
    Ui.PreviewLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Grid->addWidget(Ui.PreviewLbl, 4, 0, 1, 4);
    Ui.ProblemLbl = new QLabel(Ui.EditorGB);
    Ui.ProblemLbl->setObjectName(QStringLiteral("ProblemLbl"));
    Ui.ProblemLbl->setAccessibleName(QStringLiteral("Problem"));
    Ui.ProblemLbl->setTextFormat(Qt::PlainText);
    Ui.ProblemLbl->setWordWrap(true);
    Ui.ProblemLbl->setForegroundRole(QPalette::BrightText);
    Ui.ProblemLbl->setStyleSheet(QStringLiteral("color: #b00000;"));
    Grid->addWidget(Ui.ProblemLbl, 5, 0, 1, 4);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Ui.SaveUnitBtn = new QPushButton(QStringLiteral("Save Unit"), Ui.EditorGB);
    Ui.SaveUnitBtn->setObjectName(QStringLiteral("SaveUnitBtn"));
    Ui.CancelBtn = new QPushButton(QStringLiteral("Cancel"), Ui.EditorGB);
    Ui.CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Buttons->addWidget(Ui.SaveUnitBtn);
    Buttons->addWidget(Ui.CancelBtn);
    Grid->addLayout(Buttons, 6, 0, 1, 4);
    Grid->setColumnStretch(1, 1);
    Grid->setColumnStretch(3, 1);
    Layout->addWidget(Ui.EditorGB);

    SetHint(Ui.HelpBtn, QStringLiteral("Open <b>Help.</b>"));
    SetHint(Ui.MeasurementCB, QStringLiteral("The measurement whose custom units are listed."));
    SetHint(Ui.UnitsLV, QStringLiteral("Your own units of this measurement.<br>Enter edits the "
                                       "selected unit, Del deletes it."));
    SetHint(Ui.NameEdit, QStringLiteral("Name of the unit (English, International)."));
    SetHint(Ui.USNameEdit, QStringLiteral("Name in US English, where it is spelled otherwise."));
    SetHint(Ui.FactorEdit,
            QStringLiteral("How many of the unit on the right one of this unit is.<br>A number or "
                           "an expression such as <b>12*0.0254</b>, with <b>.</b> as the decimal "
                           "point."));
    SetHint(Ui.UnitCB, QStringLiteral("The unit this one is defined on."));
    SetHint(Ui.OffsetEdit, QStringLiteral("Added after the factor (temperatures only)."));
    SetHint(Ui.CompareCB, QStringLiteral("The preview shows the unit in this unit as well."));
}

void TCustomUnitsForm::createKeys() {
    FKeys.Add(
        KeyStroke(Qt::Key_A, Qt::AltModifier), Ui.AddBtn, [this] { AddUnit(); },
        QStringLiteral("<b>Add</b> a new Custom Unit.<br>ShortCut: [{key}]"));
    // Insert and F2 repeat Alt+A and Alt+E without hints of their own.
    FKeys.Add(KeyStroke(Qt::Key_Insert), Ui.AddBtn, [this] { AddUnit(); });
    FKeys.Add(
        KeyStroke(Qt::Key_E, Qt::AltModifier), Ui.EditBtn, [this] { EditUnit(); },
        QStringLiteral("<b>Edit</b> the selected Custom Unit.<br>ShortCut: [{key}]"));
    FKeys.Add(KeyStroke(Qt::Key_F2), Ui.EditBtn, [this] { EditUnit(); });
    FKeys.Add(
        KeyStroke(Qt::Key_D, Qt::AltModifier), Ui.DeleteBtn, [this] { DeleteUnit(); },
        QStringLiteral("<b>Delete</b> the selected Custom Unit.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_I, Qt::ControlModifier), Ui.ImportBtn, [this] { ImportUnits(); },
        QStringLiteral("<b>Import</b> Custom Units from a File.<br>ShortCut: [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_E, Qt::ControlModifier), Ui.ExportBtn, [this] { ExportUnits(); },
        QStringLiteral("<b>Export</b> all Custom Units to a File.<br>ShortCut: [{key}]"));
    // Ctrl+Return saves from anywhere. Plain Enter saves only in a line edit, through
    // returnPressed.
    FKeys.Add(
        KeyStroke(Qt::Key_Return, Qt::ControlModifier), Ui.SaveUnitBtn, [this] { SaveUnit(); },
        QStringLiteral("Save this Unit.<br>ShortCut: [Enter] or [{key}]"));
    FKeys.Add(
        KeyStroke(Qt::Key_Escape), Ui.CancelBtn, [this] { CancelEdit(); },
        QStringLiteral("Leave the Unit as it was.<br>ShortCut: [{key}]"));
    FKeys.SetHints();
}

void TCustomUnitsForm::createConnections() {
    connect(Ui.AddBtn, &QToolButton::clicked, this, &TCustomUnitsForm::AddUnit);
    connect(Ui.EditBtn, &QToolButton::clicked, this, &TCustomUnitsForm::EditUnit);
    connect(Ui.DeleteBtn, &QToolButton::clicked, this, &TCustomUnitsForm::DeleteUnit);
    connect(Ui.ImportBtn, &QToolButton::clicked, this, &TCustomUnitsForm::ImportUnits);
    connect(Ui.ExportBtn, &QToolButton::clicked, this, &TCustomUnitsForm::ExportUnits);
    connect(Ui.HelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(this, Topic); });
    connect(Ui.SaveUnitBtn, &QPushButton::clicked, this, [this] { SaveUnit(); });
    connect(Ui.CancelBtn, &QPushButton::clicked, this, &TCustomUnitsForm::CancelEdit);
    connect(Ui.MeasurementCB, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // Index is -1 while the box is cleared. While filling, the caller shows the measurement
        // itself.
        if (FFilling || Index < 0) return;
        ShowMeasurement(static_cast<TZarnMeasurement>(Ui.MeasurementCB->itemData(Index).toInt()));
    });
    connect(Ui.UnitsLV, &QTreeWidget::currentItemChanged, this, [this] {
        // A new current row is shown, except while filling, when FillUnits calls ShowSelected once
        // at the end, and during an edit.
        if (!FFilling && !Editing()) ShowSelected();
    });
    // Enter or a double-click on a row starts editing it.
    connect(Ui.UnitsLV, &QTreeWidget::itemActivated, this, [this] { EditUnit(); });
    for (QLineEdit* Edit :
         {Ui.NameEdit, Ui.USNameEdit, Ui.AbbrevEdit, Ui.FactorEdit, Ui.OffsetEdit}) {
        // textEdited fires only for the user's typing, so the setText calls in ShowSelected do not
        // recompute the preview field by field.
        connect(Edit, &QLineEdit::textEdited, this, [this] { UpdatePreview(); });
        connect(Edit, &QLineEdit::returnPressed, this, [this] { SaveUnit(); });
    }
    for (QComboBox* Box : {Ui.UnitCB, Ui.CompareCB})
        connect(Box, &QComboBox::currentIndexChanged, this, [this] {
            // FillUnitBoxes refills both boxes under FFilling; the preview is updated by its
            // caller afterwards.
            if (!FFilling) UpdatePreview();
        });
}

// ---- lists ---------------------------------------------------------------------------------

void TCustomUnitsForm::FillMeasurements() {
    // Clearing and adding items fire currentIndexChanged; FFilling keeps that handler from showing
    // a measurement.
    FFilling = true;
    TZarnList List = FDM.Converter.GetMeasurementList();
    // The box is ordered by the texts in the current language, case-insensitively. Each item's
    // data keeps the measurement's own index.
    std::stable_sort(
        List.begin(), List.end(), [](const TZarnListEntry& A, const TZarnListEntry& B) {
            return QString::compare(QStr(A.Text), QStr(B.Text), Qt::CaseInsensitive) < 0;
        });
    Ui.MeasurementCB->clear();
    for (const TZarnListEntry& E : List)
        Ui.MeasurementCB->addItem(QStr(E.Text), E.Index);
    Ui.MeasurementCB->setCurrentIndex(Ui.MeasurementCB->findData(static_cast<int>(FMeasurement)));
    FFilling = false;
}

QString TCustomUnitsForm::DisplayName(const TZarnCustomUnitDef& Def) const {
    // The US name is used only with US English and only when one is given.
    return QStr(FDM.Converter.GetLanguage() == TZarnLanguage::elEnglishUS && !Def.USName.empty()
                    ? Def.USName
                    : Def.Name);
}

void TCustomUnitsForm::FillUnits(std::optional<std::size_t> Select) {
    FFilling = true;
    const TZarnCustomUnits& Units = FDM.Converter.GetCustomUnits();
    Ui.UnitsLV->clear();
    QTreeWidgetItem* Current = nullptr;
    for (std::size_t P : Units.Of(FMeasurement)) {
        const TZarnCustomUnitDef& D = Units.Definitions()[P];
        auto* Item =
            new QTreeWidgetItem(Ui.UnitsLV, {DisplayName(D), QStr(D.Abbrev),
                                             QStr(CustomUnitDefinition(FDM.Converter, P))});
        Item->setData(0, PositionRole, static_cast<qulonglong>(P));
        // The first row is current unless Select names a listed unit. Select 7 with rows at 3, 7
        // and 9 makes 7 current; a Select not listed leaves 3.
        if (!Current || (Select && *Select == P)) Current = Item;
    }
    if (Current) Ui.UnitsLV->setCurrentItem(Current);
    Ui.UnitsLV->resizeColumnToContents(0);
    // FFilling is dropped before ShowSelected so that the editor shows the chosen row once.
    FFilling = false;
    ShowSelected();
}

std::optional<std::size_t> TCustomUnitsForm::SelectedPosition() const {
    const QTreeWidgetItem* Item = Ui.UnitsLV->currentItem();
    if (!Item) return std::nullopt;
    return static_cast<std::size_t>(Item->data(0, PositionRole).toULongLong());
}

int TCustomUnitsForm::UnitIndexOf(std::size_t Position) const {
    const std::vector<std::size_t> Of = FDM.Converter.GetCustomUnits().Of(FMeasurement);
    // Custom units follow the built-in ones in the family's unit indices, in the order Of gives.
    // With 40 built-in units and Of = {2, 5, 9}, position 5 is unit index 41.
    return FDM.Converter.ConversionClass(FMeasurement).NoBuiltInUnits() +
           static_cast<int>(std::find(Of.begin(), Of.end(), Position) - Of.begin());
}

// The units a definition may name (the plain built-in units and the other custom units) and
// those the preview may convert into, by name; DefinedOn and Compare are unit indices.
void TCustomUnitsForm::FillUnitBoxes(int DefinedOn, int Compare) {
    FFilling = true;
    const TZarnTableConversion& Family = FDM.Converter.ConversionClass(FMeasurement);
    // The unit being edited is left out of both boxes, so it cannot be defined on or compared with
    // itself.
    const int EditedUnit = FEditing ? UnitIndexOf(*FEditing) : -1;
    TZarnList Units = FDM.Converter.GetUnitList(FMeasurement, true);
    std::stable_sort(
        Units.begin(), Units.end(), [](const TZarnListEntry& A, const TZarnListEntry& B) {
            return QString::compare(QStr(A.Text), QStr(B.Text), Qt::CaseInsensitive) < 0;
        });
    for (QComboBox* Box : {Ui.UnitCB, Ui.CompareCB}) {
        Box->clear();
        // Mixed units are left out as well.
        for (const TZarnListEntry& E : Units)
            if (!Family.IsMixedUnit(E.Index) && E.Index != EditedUnit)
                Box->addItem(QStr(E.Text), E.Index);
    }
    // A unit not in the box gives -1 from findData, so the first entry is taken instead.
    Ui.UnitCB->setCurrentIndex(std::max(0, Ui.UnitCB->findData(DefinedOn)));
    Ui.CompareCB->setCurrentIndex(std::max(0, Ui.CompareCB->findData(Compare)));
    FFilling = false;
}

// ---- editor --------------------------------------------------------------------------------

void TCustomUnitsForm::SetMode(TMode Mode) {
    FMode = Mode;
    // While adding or editing, the editor is on and the list, the tool buttons and the measurement
    // box are off, so the selection cannot change under an edit.
    const bool On = Mode != TMode::mView;
    for (QWidget* W :
         std::initializer_list<QWidget*>{Ui.NameEdit, Ui.USNameEdit, Ui.AbbrevEdit, Ui.FactorEdit,
                                         Ui.UnitCB, Ui.OffsetEdit, Ui.SaveUnitBtn, Ui.CancelBtn})
        W->setEnabled(On);
    for (QWidget* W :
         std::initializer_list<QWidget*>{Ui.AddBtn, Ui.EditBtn, Ui.DeleteBtn, Ui.ImportBtn,
                                         Ui.ExportBtn, Ui.MeasurementCB, Ui.UnitsLV})
        W->setEnabled(!On);
    Ui.EditorGB->setTitle(Mode == TMode::mAdd    ? QStringLiteral("New Unit")
                          : Mode == TMode::mEdit ? QStringLiteral("Edit Unit")
                                                 : QStringLiteral("Unit"));
    // The offset shows only for temperatures.
    const bool Temperature = FMeasurement == TZarnMeasurement::ectTemperature;
    Ui.OffsetLbl->setVisible(Temperature);
    Ui.OffsetEdit->setVisible(Temperature);
}

void TCustomUnitsForm::ShowSelected() {
    // During an edit, a change of selection does not overwrite the editor.
    if (Editing()) return;
    FEditing.reset();
    SetMode(TMode::mView);
    const TZarnTableConversion& Family = FDM.Converter.ConversionClass(FMeasurement);
    const TZarnCustomUnits& Units = FDM.Converter.GetCustomUnits();
    const std::optional<std::size_t> P = SelectedPosition();
    // Without a selection the editor shows an empty definition, defined on the storage unit.
    TZarnCustomUnitDef D;
    int DefinedOn = Family.StorageUnit();
    if (P) {
        D = Units.Definitions()[*P];
        const auto On = Units.DefinedOn(*P);
        // A definition on another custom unit maps that unit's position to its index. Otherwise
        // the resolved base unit's index is used.
        DefinedOn = On ? UnitIndexOf(*On) : Units.Resolved(*P).Base;
    }
    Ui.NameEdit->setText(QStr(D.Name));
    Ui.USNameEdit->setText(QStr(D.USName));
    Ui.AbbrevEdit->setText(QStr(D.Abbrev));
    Ui.FactorEdit->setText(QStr(D.Factor));
    Ui.OffsetEdit->setText(QStr(D.Offset));
    // The preview converts into the conversions window's To unit, or its From unit where the
    // To unit is the one the unit is defined on.
    int Compare = FWantedCompare;
    // For example, with To unit 4, From unit 7 and a definition on 4, Compare becomes 7. If 7 were
    // also the unit the definition is on, or -1, the storage unit is used.
    if (Compare == DefinedOn || Compare < 0) Compare = FWantedOther;
    if (Compare == DefinedOn || Compare < 0) Compare = Family.StorageUnit();
    FillUnitBoxes(DefinedOn, Compare);
    if (P) {
        // FEditing is set only for the preview, which passes it to Units.Try. It is cleared again
        // because nothing is being edited.
        FEditing = P;
        UpdatePreview();
        FEditing.reset();
    } else {
        // The editor stays empty and the preview says how to make the first unit.
        Ui.PreviewLbl->setText(QStringLiteral("No custom units in ") +
                               Ui.MeasurementCB->currentText() +
                               QStringLiteral(": Add makes one."));
        Ui.ProblemLbl->clear();
    }
}

TZarnCustomUnitDef TCustomUnitsForm::EditorDef() const {
    TZarnCustomUnitDef D;
    D.Measurement = FMeasurement;
    D.Name = StdStr(Ui.NameEdit->text());
    D.USName = StdStr(Ui.USNameEdit->text());
    D.Abbrev = StdStr(Ui.AbbrevEdit->text());
    D.Factor = StdStr(Ui.FactorEdit->text());
    // The offset is read only for temperatures, so text in the hidden field is never taken.
    if (FMeasurement == TZarnMeasurement::ectTemperature) D.Offset = StdStr(Ui.OffsetEdit->text());
    const int Unit = Ui.UnitCB->currentData().toInt();
    // The unit is stored by its International English name, not by index. It stays empty when the
    // box has no current entry.
    if (Ui.UnitCB->currentIndex() >= 0)
        D.Unit =
            FDM.Converter.ConversionClass(FMeasurement).UnitName(TZarnLanguage::elEnglishInt, Unit);
    return D;
}

void TCustomUnitsForm::UpdatePreview() {
    const TZarnCustomUnitDef D = TZarnCustomUnits::Cleaned(EditorDef());
    const TZarnCustomUnits& Units = FDM.Converter.GetCustomUnits();
    TZarnTableConversion& Family = FDM.Converter.ConversionClass(FMeasurement);
    const QString Name = D.Name.empty() ? QStringLiteral("?") : QStr(D.Name);
    try {
        // Try throws for a definition it cannot take. The catch below shows "1 Name = ?" and the
        // message.
        const TZarnCustomUnitRow Row = Units.Try(FDM.Converter, D, FEditing);
        // Own is the factor plus the offset as typed, in the unit of the Unit box. A factor of
        // "12*0.0254" with no offset gives 0.3048.
        const Extended Own =
            Units.Evaluator()(D.Factor) + (D.Offset.empty() ? 0 : Units.Evaluator()(D.Offset));
        QString Text = QStringLiteral("1 ") + Name + QStringLiteral(" = ") +
                       QStr(ReferenceNumber(Own)) + QStringLiteral(" ") + Ui.UnitCB->currentText();
        const int Compare = Ui.CompareCB->currentData().toInt();
        // The second value appears only when a compare unit is chosen and differs from the unit
        // the definition is on.
        if (Ui.CompareCB->currentIndex() >= 0 && Compare != Ui.UnitCB->currentData().toInt()) {
            QString Value;
            // A failed conversion shows its message in place of the number; the first part of the
            // preview is kept.
            try {
                // The row's factor plus offset, in its resolved base unit, is converted into the
                // compare unit.
                Value = PreviewNumber(
                    Family.Convert(ToDouble(Row.Factor + Row.Offset), Row.Base, Compare));
            } catch (const std::exception& E) {
                Value = QStr(E.what());
            }
            Text +=
                QStringLiteral(" = ") + Value + QStringLiteral(" ") + Ui.CompareCB->currentText();
        }
        Ui.PreviewLbl->setText(Text);
        Ui.ProblemLbl->clear();
    } catch (const std::exception& E) {
        Ui.PreviewLbl->setText(QStringLiteral("1 ") + Name + QStringLiteral(" = ?"));
        Ui.ProblemLbl->setText(QStr(E.what()));
    }
}

void TCustomUnitsForm::AddUnit() {
    if (Editing()) return;
    FEditing.reset();
    const TZarnTableConversion& Family = FDM.Converter.ConversionClass(FMeasurement);
    for (QLineEdit* Edit :
         {Ui.NameEdit, Ui.USNameEdit, Ui.AbbrevEdit, Ui.FactorEdit, Ui.OffsetEdit})
        Edit->clear();
    // The preview compares with the To unit, unless there is none or it is the storage unit the
    // new unit starts on. Then the From unit is used.
    int Compare = FWantedCompare >= 0 && FWantedCompare != Family.StorageUnit() ? FWantedCompare
                                                                                : FWantedOther;
    FillUnitBoxes(Family.StorageUnit(), Compare);
    SetMode(TMode::mAdd);
    UpdatePreview();
    Ui.NameEdit->setFocus();
}

void TCustomUnitsForm::EditUnit() {
    if (Editing()) return;
    const std::optional<std::size_t> P = SelectedPosition();
    if (!P) return;
    // ShowSelected first fills the editor and both boxes in view mode. Once FEditing is set, the
    // boxes are refilled without the unit itself, keeping the entries chosen.
    ShowSelected();
    FEditing = P;
    SetMode(TMode::mEdit);
    // Both current entries are read before FillUnitBoxes clears the boxes.
    FillUnitBoxes(Ui.UnitCB->currentData().toInt(), Ui.CompareCB->currentData().toInt());
    UpdatePreview();
    Ui.NameEdit->setFocus();
    Ui.NameEdit->selectAll();
}

void TCustomUnitsForm::CancelEdit() {
    if (!Editing()) return;
    // The position is kept so that FillUnits selects the same unit again. The mode is reset first
    // because ShowSelected returns at once while Editing().
    const std::optional<std::size_t> Was = FEditing;
    FMode = TMode::mView;
    FEditing.reset();
    FillUnits(Was);
    Ui.UnitsLV->setFocus();
}

bool TCustomUnitsForm::SaveUnit() {
    if (!Editing()) return false;
    // Changes go to a copy, so a refused definition leaves the converter's units as they were.
    TZarnCustomUnits Work = FDM.Converter.GetCustomUnits();
    const TZarnCustomUnitDef D = EditorDef();
    try {
        if (FMode == TMode::mAdd)
            Work.Add(FDM.Converter, D);
        else
            Work.Replace(FDM.Converter, *FEditing, D);
    } catch (const EZarnCustomUnitError& E) {
        Ui.ProblemLbl->setText(QStr(E.what()));
        // Problems not listed below put the focus on the Unit box.
        QWidget* Fault = Ui.UnitCB;
        switch (E.Problem()) {
        case TZarnCustomUnitProblem::cpNameEmpty:
        case TZarnCustomUnitProblem::cpNameTooLong:
        case TZarnCustomUnitProblem::cpNameBadCharacter:
        case TZarnCustomUnitProblem::cpNameTaken:
            // Name problems go to the field that E.Name() names.
            Fault = E.Name() == TZarnCustomUnitName::cnAbbrev   ? Ui.AbbrevEdit
                    : E.Name() == TZarnCustomUnitName::cnUSName ? Ui.USNameEdit
                                                                : Ui.NameEdit;
            break;
        case TZarnCustomUnitProblem::cpAbbrevTaken:
            Fault = Ui.AbbrevEdit;
            break;
        case TZarnCustomUnitProblem::cpFactorUnreadable:
        case TZarnCustomUnitProblem::cpFactorZero:
        case TZarnCustomUnitProblem::cpFactorNegative:
        case TZarnCustomUnitProblem::cpFactorNotFinite:
            Fault = Ui.FactorEdit;
            break;
        case TZarnCustomUnitProblem::cpOffsetNotAllowed:
        case TZarnCustomUnitProblem::cpOffsetUnreadable:
        case TZarnCustomUnitProblem::cpOffsetNotFinite:
            Fault = Ui.OffsetEdit;
            break;
        default:
            break;
        }
        Fault->setFocus();
        return false;
    }
    // An added definition is taken to be the last, at Count() - 1. An edited one keeps its
    // position.
    const std::size_t Position = FMode == TMode::mAdd ? Work.Count() - 1 : *FEditing;
    // The edit ends before Apply, so FillUnits and ShowSelected run in view mode.
    FMode = TMode::mView;
    FEditing.reset();
    Apply(Work);
    FillUnits(Position);
    Ui.UnitsLV->setFocus();
    return true;
}

void TCustomUnitsForm::DeleteUnit() {
    if (Editing()) return;
    const std::optional<std::size_t> P = SelectedPosition();
    if (!P) return;
    TZarnCustomUnits Work = FDM.Converter.GetCustomUnits();
    const QString Name = QStr(Work.Definitions()[*P].Name);
    if (!AskWarning(this, QStringLiteral("Delete"),
                    QStringLiteral("Delete the custom unit <b>") + Name.toHtmlEscaped() +
                        QStringLiteral("</b>?"),
                    QStringLiteral("Delete"), QStringLiteral("Keep")))
        return;
    try {
        // If Remove throws, its message is shown and nothing is applied.
        Work.Remove(*P);
    } catch (const EZarnCustomUnitError& E) {
        ShowWarning(this, QStringLiteral("Warning"), QStr(E.what()).toHtmlEscaped());
        return;
    }
    Apply(Work);
    // The unit that took its place (the units after it moved up one), else the last one.
    const std::vector<std::size_t> Of = Work.Of(FMeasurement);
    std::optional<std::size_t> Next;
    if (!Of.empty()) Next = Of.back();
    // Of lists positions in ascending order. Removing 5 from {2, 5, 9} leaves {2, 8}, and
    // lower_bound picks 8. Removing 9 leaves {2, 5}: lower_bound finds nothing and the last, 5,
    // stays.
    if (const auto It = std::lower_bound(Of.begin(), Of.end(), *P); It != Of.end()) Next = *It;
    FillUnits(Next);
    Ui.UnitsLV->setFocus();
}

bool TCustomUnitsForm::Apply(const TZarnCustomUnits& Units) {
    // Both signals are sent even when saving fails, because the units are in use either way.
    Q_EMIT UnitsAboutToChange();
    QString Error;
    const bool Saved = FDM.ApplyCustomUnits(Units, &Error);
    Q_EMIT UnitsChanged();
    if (!Saved)
        ShowWarning(this, QStringLiteral("Warning"),
                    QStringLiteral("The custom units could not be saved to ") +
                        QStr(FDM.CustomUnitsFile().FileName()).toHtmlEscaped() +
                        QStringLiteral(":<br>") + Error.toHtmlEscaped() +
                        QStringLiteral("<br>They are in use until the program ends; the file is "
                                       "left as it was."));
    return Saved;
}

// ---- files ---------------------------------------------------------------------------------

void TCustomUnitsForm::ImportUnits() {
    if (Editing()) return;
    // When ChooseFileHook is set it is asked instead of a dialog, with false for opening and true
    // for saving.
    const QString File =
        ChooseFileHook
            ? ChooseFileHook(this, false)
            : QFileDialog::getOpenFileName(this, QStringLiteral("Import Custom Units"), QString(),
                                           QStringLiteral("Custom Units (*.ini);;"
                                                          "All Files (*)"));
    // An empty name, as from a cancelled dialog, changes nothing.
    if (File.isEmpty()) return;
    const TZarnCustomUnitsRead Read = ReadCustomUnitsFile(StdStr(File), FDM.Converter);
    // A missing file or a read error stops the import before anything changes.
    if (!Read.Exists || !Read.Error.empty()) {
        ShowWarning(this, QStringLiteral("Warning"),
                    File.toHtmlEscaped() + QStringLiteral(" could not be read: ") +
                        QStr(Read.Exists ? Read.Error : "it does not exist").toHtmlEscaped());
        return;
    }
    std::vector<TZarnCustomUnitDef> Incoming;
    for (const TZarnCustomUnitEntry& E : Read.Text.Entries)
        Incoming.push_back(E.Def);
    TZarnCustomUnits Work = FDM.Converter.GetCustomUnits();
    TZarnClashChoice Choice = TZarnClashChoice::ccSkip;
    // Only when names clash is the user asked. Rename is taken on yes; otherwise the clashing
    // units are skipped.
    if (const std::vector<std::size_t> Clashes = Work.Clashes(FDM.Converter, Incoming);
        !Clashes.empty()) {
        QString Names;
        for (std::size_t K : Clashes)
            Names += QStringLiteral("<br>") +
                     QStr(Incoming[K].Name + " (" +
                          FDM.Converter.GetMeasurementName(Incoming[K].Measurement) + ")")
                         .toHtmlEscaped();
        if (AskWarning(this, QStringLiteral("Import"),
                       QString::number(Clashes.size()) +
                           (Clashes.size() == 1 ? QStringLiteral(" unit's name is")
                                                : QStringLiteral(" units' names are")) +
                           QStringLiteral(" taken already:") + Names +
                           QStringLiteral("<br>Rename them (with a number after the name) or "
                                          "skip them?"),
                       QStringLiteral("Rename"), QStringLiteral("Skip")))
            Choice = TZarnClashChoice::ccRename;
    }
    const TZarnImportReport Report = Work.Import(FDM.Converter, Incoming, Choice);
    // The units are applied only when something was added. The list is refilled either way.
    if (!Report.Added.empty()) Apply(Work);
    FillUnits();
    const auto Lines = [](const QString& Title, const std::vector<std::string>& Items) {
        if (Items.empty()) return QString();
        QString Text = QStringLiteral("<br><b>") + Title + QStringLiteral("</b>");
        for (const std::string& Item : Items)
            Text += QStringLiteral("<br>") + QStr(Item).toHtmlEscaped();
        return Text;
    };
    // Lines the file could not be read from and definitions the import refused are reported
    // together under "Left out".
    std::vector<std::string> Unread = Read.Text.Problems;
    for (const std::string& R : Report.Refused)
        Unread.push_back(R);
    ShowInformation(this, QStringLiteral("Import"),
                    QString::number(Report.Added.size()) +
                        QStringLiteral(" custom units imported from ") + File.toHtmlEscaped() +
                        QStringLiteral(".") + Lines(QStringLiteral("Renamed:"), Report.Renamed) +
                        Lines(QStringLiteral("Skipped, their names are taken:"), Report.Skipped) +
                        Lines(QStringLiteral("Already there:"), Report.Same) +
                        Lines(QStringLiteral("Left out:"), Unread));
}

void TCustomUnitsForm::ExportUnits() {
    if (Editing()) return;
    QString File = ChooseFileHook
                       ? ChooseFileHook(this, true)
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Export Custom Units"),
                                                      QStringLiteral("custom-units.ini"),
                                                      QStringLiteral("Custom Units (*.ini);;"
                                                                     "All Files (*)"));
    if (File.isEmpty()) return;
    // A name without a suffix gets ".ini": "units" becomes "units.ini", while "units.txt" is kept.
    if (QFileInfo(File).suffix().isEmpty()) File += QStringLiteral(".ini");
    std::string Error;
    const TZarnCustomUnits& Units = FDM.Converter.GetCustomUnits();
    // The count covers the custom units of every measurement.
    if (WriteCustomUnitsFile(StdStr(File), Units, FDM.Converter, &Error))
        ShowInformation(this, QStringLiteral("Export"),
                        QString::number(Units.Count()) +
                            QStringLiteral(" custom units exported to ") + File.toHtmlEscaped() +
                            QStringLiteral("."));
    else
        ShowWarning(this, QStringLiteral("Warning"),
                    File.toHtmlEscaped() + QStringLiteral(" could not be written: ") +
                        QStr(Error).toHtmlEscaped());
}

// ---- module --------------------------------------------------------------------------------

void TCustomUnitsForm::ShowMeasurement(TZarnMeasurement Measurement) {
    // Showing a measurement ends any edit and selects its first unit.
    FMode = TMode::mView;
    FEditing.reset();
    FMeasurement = Measurement;
    // FFilling keeps the box's change handler from calling this method again.
    FFilling = true;
    Ui.MeasurementCB->setCurrentIndex(Ui.MeasurementCB->findData(static_cast<int>(Measurement)));
    FFilling = false;
    FillUnits();
}

void TCustomUnitsForm::FollowConversion(TZarnMeasurement Measurement, int FromUnit, int ToUnit) {
    // The wanted units are kept even during an edit; the next ShowSelected or AddUnit uses them.
    FWantedCompare = ToUnit;
    FWantedOther = FromUnit;
    // A unit being edited stays in the editor.
    if (!Editing()) ShowMeasurement(Measurement);
}

void TCustomUnitsForm::UpdatePreferences() {
    const TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    Ui.HeaderLbl->setFont(HeadingFont(Font));
}

void TCustomUnitsForm::UpdateLanguage() {
    // The measurement names may change with the language. The list is refilled keeping its
    // selection, unless an edit is open.
    FillMeasurements();
    if (!Editing()) FillUnits(SelectedPosition());
}

bool TCustomUnitsForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    // Esc leaves an edit; otherwise it is not this window's.
    if (Key == Qt::Key_Escape && !Editing()) return false;
    // Every other key goes to the window's key table.
    return FKeys.Handle(Key, Modifiers);
}

bool TCustomUnitsForm::eventFilter(QObject* Watched, QEvent* Event) {
    // Delete on the list deletes the selected unit and is consumed.
    if (Watched == Ui.UnitsLV && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Delete) {
        DeleteUnit();
        return true;
    }
    return TModuleForm::eventFilter(Watched, Event);
}
