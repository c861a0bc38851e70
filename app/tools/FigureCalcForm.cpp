/*
 * Runs a figure calculator: one calculating edit per TFigureField, plus Clear, decimal places,
 * help and a picture. The event filter turns leaving an edit, or pressing Enter in it, into
 * FieldExit. FieldExit maps the edit's value to a radius through that field's Radius rule,
 * computes every field's Value from the radius in order, and writes all the edits back.
 * FRadiusValue keeps the last accepted radius, and Recompute redraws from it after a refusal or a
 * Clear. Decimal places live in the shared DefFormatter: ApplyDecimals writes the spin box into
 * it, and UpdateDecimals reads it back.
 */
#include "tools/FigureCalcForm.h"

#include "calculator/CalculatorForm.h"
#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"

#include "controls/FloatEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

using zarn::Extended;

namespace {

// Draws a 140-pixel circle with a radius line from the centre (70,70) to the rim at (130,70),
// labelled r. For a sphere, a flattened dashed ellipse adds the equator.
QPixmap FigurePicture(bool Sphere) {
    QPixmap Pix(140, 140);
    Pix.fill(Qt::transparent);
    QPainter P(&Pix);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 2));
    P.setBrush(QColor(0xCF, 0xE2, 0xF7));
    P.drawEllipse(QRectF(10, 10, 120, 120));
    if (Sphere) {
        P.setBrush(Qt::NoBrush);
        P.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 1, Qt::DashLine));
        P.drawEllipse(QRectF(10, 55, 120, 30));
    }
    P.setPen(QPen(Qt::darkRed, 2));
    P.drawLine(QPointF(70, 70), QPointF(130, 70));
    P.drawText(QRectF(80, 48, 40, 20), Qt::AlignCenter, QStringLiteral("r"));
    return Pix;
}

} // namespace

TFigureCalcForm::TFigureCalcForm(TGeneralDM& DM, const QString& Title, int Topic, bool Sphere,
                                 std::vector<TFigureField> Fields, QWidget* Parent)
    : TModuleForm(Parent), FDM(DM), FTopic(Topic), FFields(std::move(Fields)),
      FKeys(TKeyFocus::kfNone,
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) {
    // The widgets come first because the connections and the focus use FEdits. Fields needs at
    // least one entry, since FEdits.front() is taken. Recompute then shows the values for radius
    // 0.
    createWidgets(Title, Sphere);
    createConnections();
    UpdatePreferences();
    UpdateDecimals();
    Recompute();
    // Shown by the main window, the window gives the focus to its radius field.
    setFocusProxy(FEdits.front());
    FEdits.front()->setFocus();
}

void TFigureCalcForm::createWidgets(const QString& Title, bool Sphere) {
    // Named by its caption, so that assistive technology says which window shows.
    setAccessibleName(Title);
    auto* Main = new QVBoxLayout(this);
    FHeaderLbl = new QLabel(Title, this);
    Main->addWidget(FHeaderLbl);
    FEnterLbl = new QLabel(QStringLiteral("Enter one value and the rest will be evaluated"), this);
    Main->addWidget(FEnterLbl);

    auto* Bar = new QHBoxLayout;
    FClearBtn = new QToolButton(this);
    FClearBtn->setText(QStringLiteral("Clear"));
    FClearBtn->setAccessibleName(QStringLiteral("Clear"));
    FKeys.Add(
        KeyStroke(Qt::Key_L, Qt::AltModifier), FClearBtn, [this] { Clear(); },
        QStringLiteral("<b>Clear</b> all Entries.<br>ShortCut: [{key}]"));
    FKeys.SetHints();
    auto* DecLbl = new QLabel(QStringLiteral("Decimals:"), this);
    FDecimalPlacesSE = new QSpinBox(this);
    FDecimalPlacesSE->setRange(0, 15);
    // Only a start value: UpdateDecimals in the constructor sets it from the shared formatter.
    FDecimalPlacesSE->setValue(4);
    FDecimalPlacesSE->setAccessibleName(QStringLiteral("Decimals"));
    DecLbl->setBuddy(FDecimalPlacesSE);
    FHelpBtn = new QToolButton(this);
    FHelpBtn->setText(QStringLiteral("Help"));
    FHelpBtn->setAccessibleName(QStringLiteral("Help"));
    SetHint(FHelpBtn, QStringLiteral("Open <b>Help.</b>"));
    Bar->addWidget(FClearBtn);
    Bar->addSpacing(12);
    Bar->addWidget(DecLbl);
    Bar->addWidget(FDecimalPlacesSE);
    Bar->addStretch(1);
    Bar->addWidget(FHelpBtn);
    Main->addLayout(Bar);

    auto* Body = new QHBoxLayout;
    auto* Grid = new QGridLayout;
    int Row = 0;
    for (const TFigureField& F : FFields) {
        if (!F.Group.isEmpty()) {
            auto* GroupLbl = new QLabel(F.Group, this);
            FGroupLabels.push_back(GroupLbl);
            // A group heading takes a row of its own across all four columns, so every later field
            // moves down one row.
            Grid->addWidget(GroupLbl, Row++, 0, 1, 4);
        }
        auto* Caption = new QLabel(F.Caption, this);
        auto* Edit = new zarn::TZarnCalcEdit(this);
        Edit->setObjectName(F.Name);
        Edit->setAccessibleName(F.Name);
        Edit->SetFormatter(&FDM.DefFormatter);
        Edit->SetCalculator(&FDM.ZarnCalculator);
        Edit->SetUICtrl(&FDM.DefUICtrl);
        Edit->SetAllowNegatives(true);
        Edit->setMinimumWidth(180);
        // Lets eventFilter see the focus, key and double-click events of each edit.
        Edit->installEventFilter(this);
        Caption->setBuddy(Edit);
        SetHint(Edit, F.Hint);
        auto* Btn = new QToolButton(this);
        Btn->setText(QStringLiteral("..."));
        Btn->setAccessibleName(QStringLiteral("Popup Calculator"));
        // Clicking the button keeps the focus in the edit, so no focus-out runs FieldExit before
        // the popup opens.
        Btn->setFocusPolicy(Qt::NoFocus);
        SetHint(Btn, QStringLiteral("Popup Calculator"));
        Grid->addWidget(Caption, Row, 0);
        Grid->addWidget(Edit, Row, 1);
        Grid->addWidget(Btn, Row, 2);
        if (!F.Subtitle.isEmpty()) Grid->addWidget(new QLabel(F.Subtitle, this), Row, 3);
        ++Row;
        FEdits.push_back(Edit);
        FCalcBtns.push_back(Btn);
    }
    Grid->setRowStretch(Row, 1);
    Body->addLayout(Grid);
    FPicture = new QLabel(this);
    FPicture->setPixmap(FigurePicture(Sphere));
    FPicture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Body->addWidget(FPicture);
    Body->addStretch(1);
    Main->addLayout(Body, 1);
}

void TFigureCalcForm::createConnections() {
    for (std::size_t I = 0; I < FCalcBtns.size(); ++I)
        connect(FCalcBtns[I], &QToolButton::clicked, this,
                [this, I] { PopupCalc(static_cast<int>(I)); });
    connect(FClearBtn, &QToolButton::clicked, this, [this] { Clear(); });
    connect(FHelpBtn, &QToolButton::clicked, this, [this] { ShowHelpTopic(this, FTopic); });
    connect(FDecimalPlacesSE, &QSpinBox::editingFinished, this, [this] { ApplyDecimals(); });
    // Only changes made while the spin box has focus apply at once; other changes wait for
    // editingFinished.
    connect(FDecimalPlacesSE, &QSpinBox::valueChanged, this, [this] {
        if (FDecimalPlacesSE->hasFocus()) ApplyDecimals();
    });
}

int TFigureCalcForm::FieldIndex(const QString& Name) const {
    // Returns the first field with that name, or -1 when no field has it.
    for (std::size_t I = 0; I < FFields.size(); ++I)
        if (FFields[I].Name == Name) return static_cast<int>(I);
    return -1;
}

void TFigureCalcForm::ShowError(const QString& Text) {
    if (ErrorHook)
        ErrorHook(Text);
    else
        ::ShowError(this, Text);
}

void TFigureCalcForm::FieldExit(int Index) {
    zarn::TZarnCalcEdit* Edit = Field(Index);
    Extended Radius = 0;
    std::vector<Extended> Values;
    try {
        // DoExit, the field's Radius rule and ValuesFor may each throw, and all three sit inside
        // the try so that any refusal ends the same way. For example, 10 typed in Diameter gives
        // radius 5, and then every field's value for 5.
        Edit->DoExit();
        Radius = FFields[static_cast<std::size_t>(Index)].Radius(Edit->GetAsFloat());
        Values = ValuesFor(Radius);
    } catch (const std::exception& Error) {
        // Refused, whether the text is no value or the figure has none: every field shows the
        // radius that stands again, so that nothing refused stays beside results of another,
        // and the reason is told once (leaving the field again finds nothing to refuse).
        Recompute();
        ShowError(QString::fromUtf8(Error.what()));
        return;
    }
    // Stored only after every value was computed, so a refused entry never changes the radius that
    // stands.
    FRadiusValue = Radius;
    ShowValues(Values);
}

std::vector<Extended> TFigureCalcForm::ValuesFor(Extended Radius) const {
    std::vector<Extended> Values;
    // Values grows as the loop goes, so field k sees the k values before it as Done.
    for (const TFigureField& F : FFields)
        Values.push_back(F.Value(Radius, Values));
    return Values;
}

void TFigureCalcForm::ShowValues(const std::vector<Extended>& Values) {
    // Stops at the shorter of the two lists.
    for (std::size_t I = 0; I < Values.size() && I < FEdits.size(); ++I) {
        FEdits[I]->SetAsFloat(Values[I]);
        FEdits[I]->DisplayValue(); // also over a typed text whose value was kept
    }
}

void TFigureCalcForm::Recompute() {
    try {
        ShowValues(ValuesFor(FRadiusValue));
    } catch (const std::exception& Error) {
        ShowError(QString::fromUtf8(Error.what()));
    }
}

void TFigureCalcForm::Clear() {
    // Clearing shows the values for radius 0, not empty fields.
    FRadiusValue = 0;
    Recompute();
}

void TFigureCalcForm::PopupCalc(int Index) {
    zarn::TZarnCalcEdit* Edit = Field(Index);
    double Value = static_cast<double>(Edit->GetAsFloat());
    // The popup opens at the picture's top-left corner.
    const QPoint At = FPicture->mapToGlobal(QPoint(0, 0));
    const zarn::TZarnPrefValues& P = FDM.Prefs();
    // On acceptance the field takes Value, and FieldExit derives the radius as if the user had
    // left the field; UpdateDecimals rereads the places from the formatter handed to the popup. On
    // cancel, ApplyDecimals writes the spin box value back into the formatter.
    if (PopupCalculator(this, FDM.ZarnCalculator, FDM.DefFormatter, Value, At.x(), At.y(),
                        TCalculatorLook{P.HintsShown(), PreferenceFont(P).family(), P.FontSize})) {
        Edit->SetAsFloat(Value);
        UpdateDecimals();
        Edit->setFocus();
        FieldExit(Index);
    } else {
        ApplyDecimals();
    }
}

void TFigureCalcForm::ApplyDecimals() {
    // The formatter is shared through FDM, so the places change for every edit that uses it; the
    // spin box range of 0 to 15 fits the byte.
    FDM.DefFormatter.GetFloatSettings()->SetDecimalPlaces(
        static_cast<std::uint8_t>(FDecimalPlacesSE->value()));
    for (zarn::TZarnCalcEdit* Edit : FEdits)
        Edit->DisplayValue();
}

void TFigureCalcForm::UpdateDecimals() {
    // Blocked so that setValue does not emit valueChanged and loop back into ApplyDecimals.
    const QSignalBlocker Block(FDecimalPlacesSE);
    FDecimalPlacesSE->setValue(FDM.DefFormatter.GetFloatSettings()->GetDecimalPlaces());
    for (zarn::TZarnCalcEdit* Edit : FEdits)
        Edit->DisplayValue();
}

void TFigureCalcForm::UpdatePreferences() {
    const zarn::TZarnPrefValues& P = FDM.Prefs();
    ShowHints(*this, P.HintsShown());
    QFont Font = PreferenceFont(P);
    setFont(Font);
    const QFont Plus2 = HeadingFont(Font);
    FEnterLbl->setFont(Plus2);
    for (QLabel* Lbl : FGroupLabels)
        Lbl->setFont(Plus2);
    QFont Header = Font;
    // The title is bold and 8 points larger than the preference font.
    Header.setPointSize(Font.pointSize() + 8);
    Header.setBold(true);
    FHeaderLbl->setFont(Header);
    updateGeometry();
}

bool TFigureCalcForm::HandleKey(int Key, Qt::KeyboardModifiers Modifiers) {
    return FKeys.Handle(Key, Modifiers);
}

bool TFigureCalcForm::eventFilter(QObject* Watched, QEvent* Event) {
    for (std::size_t I = 0; I < FEdits.size(); ++I) {
        if (Watched != FEdits[I]) continue;
        if (Event->type() == QEvent::FocusOut) {
            const auto Reason = static_cast<QFocusEvent*>(Event)->reason();
            // Focus lost to another window or to a popup does not count as leaving the field, so
            // nothing is evaluated then.
            if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
                FieldExit(static_cast<int>(I));
        } else if (Event->type() == QEvent::KeyPress) {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            // Enter evaluates the field, but the key event still goes on to the base filter.
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) FieldExit(static_cast<int>(I));
        } else if (Event->type() == QEvent::MouseButtonDblClick) {
            PopupCalc(static_cast<int>(I));
            // A double click opens the popup calculator and is consumed.
            return true;
        }
        // Once the watched edit is found, no other edit can match.
        break;
    }
    return TModuleForm::eventFilter(Watched, Event);
}
