/*
 * A modal calculator dialog over a TZarnCalculator and its engine. CreateButtons builds the tool,
 * function and keypad buttons from one table; createKeys binds keys and typed characters to them
 * and builds their hints; RedrawCalc lays them out on a fixed grid. Clicks run engine methods
 * through Guarded, which reports thrown errors. While open, the form chains its refreshers onto
 * the calculator's and engine's change events and adds an application-wide Enter filter, and it
 * undoes both in done or the destructor. PopupCalculator loads a value, shows the dialog on
 * screen, and writes the result back unless it was cancelled or is out of double range.
 */
#include "calculator/CalculatorForm.h"

#include "formatting/Formatter.h"
#include "foundation/Errors.h"
#include "main/Hints.h"
#include "main/MessageDialog.h"
#include "platform/FormatRecord.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>

using namespace zarn;

namespace {

using TButtonField = QToolButton* TCalculatorForm::*;

// Pictures that do not read well as text on a 30-pixel key.
enum class TGlyph { gNone, gCopy, gPaste, gCancel, gExit, gBackSpace };

// Ink and Paper are the style's button text and field colours, so that the pictures stay
// visible on the dark styles too; light ink means a dark key, where the red and the green
// are lighter.
QIcon GlyphIcon(TGlyph Glyph, const QColor& Ink, const QColor& Paper) {
    // Lightness runs from 0 to 255, so ink at 128 or above means light text and hence a dark key;
    // for white ink (255) the cross and the tick take the lighter of their two colours.
    const bool DarkKeys = Ink.lightness() >= 128;
    constexpr int Size = 16;
    constexpr qreal Ratio = 2.0; // sharp at 200 %
    // A 32 by 32 pixel image with a ratio of 2, so all drawing coordinates below are on a 16-unit
    // grid.
    QPixmap Pix(static_cast<int>(Size * Ratio), static_cast<int>(Size * Ratio));
    Pix.setDevicePixelRatio(Ratio);
    // The transparent fill leaves only the strokes, so the key's own background shows through.
    Pix.fill(Qt::transparent);
    QPainter P(&Pix);
    P.setRenderHint(QPainter::Antialiasing);
    switch (Glyph) {
    // Two overlapping sheets; the front one is filled with Paper so it hides the back sheet's
    // edges where they cross.
    case TGlyph::gCopy:
        P.setPen(QPen(Ink, 1.2));
        P.setBrush(Paper);
        P.drawRect(QRectF(2.5, 1.5, 8, 10));
        P.drawRect(QRectF(5.5, 4.5, 8, 10));
        break;
    // A board in fixed browns, a grey clip across its top edge, then a Paper sheet over its lower
    // right.
    case TGlyph::gPaste:
        P.setPen(QPen(QColor(QStringLiteral("#7a5a2a")), 1.2));
        P.setBrush(QColor(QStringLiteral("#d9b779")));
        P.drawRoundedRect(QRectF(2.5, 2.5, 10, 12), 1.5, 1.5);
        P.setPen(QPen(Ink, 1.2));
        P.setBrush(QColor(QStringLiteral("#9a9a9a")));
        P.drawRect(QRectF(5.5, 1.0, 4, 3));
        P.setBrush(Paper);
        P.drawRect(QRectF(7.5, 6.5, 7, 8));
        break;
    case TGlyph::gCancel:
        // The cross and the tick use fixed reds and greens rather than Ink, so they keep their
        // colour on every style.
        P.setPen(QPen(QColor(DarkKeys ? QStringLiteral("#ef5350") : QStringLiteral("#c62828")), 2.6,
                      Qt::SolidLine, Qt::RoundCap));
        P.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        P.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case TGlyph::gExit: {
        P.setPen(QPen(QColor(DarkKeys ? QStringLiteral("#66bb6a") : QStringLiteral("#2e7d32")), 2.6,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath Tick;
        Tick.moveTo(2.5, 8.5);
        Tick.lineTo(6.5, 12.5);
        Tick.lineTo(13.5, 3.5);
        P.drawPath(Tick);
        break;
    }
    case TGlyph::gBackSpace: {
        P.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath Tag;
        Tag.moveTo(1.5, 8);
        Tag.lineTo(5.5, 3.5);
        Tag.lineTo(14.5, 3.5);
        Tag.lineTo(14.5, 12.5);
        Tag.lineTo(5.5, 12.5);
        Tag.closeSubpath();
        P.drawPath(Tag);
        P.drawLine(QPointF(7.5, 6), QPointF(11.5, 10));
        P.drawLine(QPointF(11.5, 6), QPointF(7.5, 10));
        break;
    }
    case TGlyph::gNone:
        break;
    }
    return QIcon(Pix);
}

// Caption (or picture) of a button, and the hint of a button without keys (the keyed buttons'
// hints come from the key table).
struct TFace {
    QString Caption;
    TGlyph Glyph = TGlyph::gNone;
    QString Hint;
};

// The eight buttons Inv changes: their captions, and their hint while Inv is on: the hint of
// another button's keys (Of, Part), or a text when no key does the inverse.
struct TToggledFace {
    // Pointer to the form member that holds this button; it is filled in by CreateButtons.
    TButtonField Button;
    QString Normal;
    QString Inverse;
    // When this is null, InverseHint is shown instead of another button's key hint.
    TButtonField InverseHintOf = nullptr;
    // Selects which hint part of the InverseHintOf button to show; InversePart picks the '@' key's
    // part of the Power button.
    int InverseHintPart = 0;
    QString InverseHint;
};

// The hint parts of the '@' key (inverse power) belong to the Power button's inverse face.
constexpr int InversePart = 1;

const std::vector<TToggledFace>& ToggledFaces() {
    using F = TCalculatorForm;
    // Built once on first use. Square root and square swap captions, and each takes the other's
    // hint. Power shows its own '@' hint part. The log and trig keys have no keyed inverse and
    // show fixed text.
    static const std::vector<TToggledFace> Faces = {
        {&F::SqRootBtn, QStringLiteral("\u221Ax"), QStringLiteral("x\u00B2"), &F::SquareBtn, 0, {}},
        {&F::SquareBtn, QStringLiteral("x\u00B2"), QStringLiteral("\u221Ax"), &F::SqRootBtn, 0, {}},
        {&F::PowerBtn,
         QStringLiteral("x\u02B8"),
         QStringLiteral("\u02B8\u221Ax"),
         &F::PowerBtn,
         InversePart,
         {}},
        {&F::LogBtn, QStringLiteral("log"), QStringLiteral("10\u02E3"), nullptr, 0,
         QStringLiteral("Raise <b>10 to the Power</b> of.")},
        {&F::LNBtn, QStringLiteral("ln"), QStringLiteral("e\u02E3"), nullptr, 0,
         QStringLiteral("Raise <b>e to the Power</b> of.")},
        {&F::SinBtn, QStringLiteral("sin"), QStringLiteral("sin\u207B\u00B9"), nullptr, 0,
         QStringLiteral("<b>Inverse Sine</b> or <b>arcsin</b>")},
        {&F::CosBtn, QStringLiteral("cos"), QStringLiteral("cos\u207B\u00B9"), nullptr, 0,
         QStringLiteral("<b>Inverse Cosine</b> or <b>arccos</b>")},
        {&F::TanBtn, QStringLiteral("tan"), QStringLiteral("tan\u207B\u00B9"), nullptr, 0,
         QStringLiteral("<b>Inverse Tangent</b> or <b>arctan</b>")},
    };
    return Faces;
}

// One key: its place in the layout, its face and what a click does.
struct TButtonDef {
    // Member pointer that CreateButtons fills with the new button.
    TButtonField Button;
    // Becomes the button's object name.
    const char* Name;
    TFace Face;
    // Runs inside Guarded on each click, with the form and its engine.
    std::function<void(TCalculatorForm&, TZarnCalcEngine&)> Click;
};

QString SystemDecimalSeparator() {
    const QString Sep = QString::fromStdString(SystemFormatSettings().DecimalSeparator);
    // Takes only the first character of the system setting and falls back to a full stop when the
    // setting is empty, so callers can use at(0). For a setting of "," the point key reads ",".
    return Sep.isEmpty() ? QStringLiteral(".") : Sep.left(1);
}

} // namespace

TCalculatorForm::TCalculatorForm(TZarnCalculator& Calculator, TZarnFormatter& Formatter,
                                 QWidget* Parent, const TCalculatorLook& Look)
    : QDialog(Parent), FCalculator(Calculator), FEngine(Calculator.GetCalcEngine()),
      FFormatter(Formatter), FLook(Look) {
    setObjectName(QStringLiteral("CalculatorForm"));
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The style's default font is kept unless the look names a family or a positive size; each of
    // the two is applied on its own.
    if (!FLook.FontName.isEmpty() || FLook.FontSize > 0) {
        QFont Font = font();
        if (!FLook.FontName.isEmpty()) Font.setFamily(FLook.FontName);
        if (FLook.FontSize > 0) Font.setPointSize(FLook.FontSize);
        setFont(Font);
    }

    // Keys are 30 pixels wide unless a large font needs more.
    FKeyWidth = std::max(30, fontMetrics().horizontalAdvance(QStringLiteral("M+")) + 10);

    CalcPanel = new QWidget(this);
    CalcPanel->setObjectName(QStringLiteral("CalcPanel"));
    // Clicks anywhere on the keypad bring the keys back to the window.
    CalcPanel->setFocusPolicy(Qt::ClickFocus);

    // Read-only and unfocusable, so typing always goes to the form's key handling and never into
    // the displays.
    auto MakeDisplay = [this](const char* Name) {
        auto* Edit = new QLineEdit(CalcPanel);
        Edit->setObjectName(QString::fromLatin1(Name));
        Edit->setReadOnly(true);
        Edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Edit->setFocusPolicy(Qt::NoFocus);
        return Edit;
    };
    ValueDisplay = MakeDisplay("ValueDisplay");
    MemoryDisplay = MakeDisplay("MemoryDisplay");
    QFont DisplayFont = ValueDisplay->font();
    // The value display is drawn 30 % larger than the rest of the text.
    DisplayFont.setPointSizeF(DisplayFont.pointSizeF() * 1.3);
    ValueDisplay->setFont(DisplayFont);
    SetHint(ValueDisplay, QStringLiteral("Current <b>Value</b>."));
    SetHint(MemoryDisplay, QStringLiteral("Contents of <b>Memory</b>."));

    DPSpin = new QSpinBox(CalcPanel);
    DPSpin->setObjectName(QStringLiteral("DPSpin"));
    // Up to 100 places; this range also keeps the byte cast in ApplyDecimalPlaces within bounds.
    DPSpin->setRange(0, 100);
    DPSpin->setSingleStep(1);
    DPSpin->setAlignment(Qt::AlignRight);
    // Only the arrows change it; typed digits belong to the keypad.
    if (auto* Edit = DPSpin->findChild<QLineEdit*>()) Edit->setReadOnly(true);
    SetHint(DPSpin, QStringLiteral("Decimal Places"));
    // Both arrow changes and the end of an edit apply the places; UpdateDPSpin blocks these
    // signals when it sets the value itself.
    connect(DPSpin, &QSpinBox::valueChanged, this, [this] { ApplyDecimalPlaces(); });
    connect(DPSpin, &QSpinBox::editingFinished, this, [this] { ApplyDecimalPlaces(); });

    // Order matters: the buttons must exist before createKeys refers to them, and the key table
    // must be filled before UpdateToggles reads hints from it.
    CreateButtons();
    createKeys();
    ShowHints(*this, FLook.ShowHints);
    // Attaching before the first refresh means that later engine changes also reach the displays.
    AttachEngine();

    UpdateDPSpin();
    UpdateMemory();
    UpdateDisplay();
    UpdateAngleMode();
    UpdateToggles();

    // Enter anywhere in the application evaluates while this window exists.
    qApp->installEventFilter(this);
    // Records that the filter is installed, so done and the destructor remove it only once.
    FHooked = true;

    // Layout comes last, after every caption and font is set, because it sizes rows from the
    // buttons' size hints.
    RedrawCalc();
    CalcPanel->setFocus();
}

TCalculatorForm::~TCalculatorForm() {
    DetachEngine();
    // Both steps check their flags, so they do nothing here when done has already run.
    if (FHooked) qApp->removeEventFilter(this);
}

void TCalculatorForm::CreateButtons() {
    using E = TZarnCalcEngine;
    // Call turns a parameterless engine method into a click action; Digit binds the digit it
    // enters.
    auto Call = [](void (E::*Method)()) {
        return [Method](TCalculatorForm&, E& Engine) { (Engine.*Method)(); };
    };
    auto Digit = [](int N) { return [N](TCalculatorForm&, E& Engine) { Engine.InputDigit(N); }; };
    auto Text = [](const char* S) { return TFace{QString::fromUtf8(S), TGlyph::gNone, {}}; };
    // A toggled button starts with its Normal caption from ToggledFaces, so that caption is
    // defined in one place; any other button gets an empty face.
    auto Face = [](TButtonField Button) {
        for (const TToggledFace& F : ToggledFaces())
            if (F.Button == Button) return TFace{F.Normal, TGlyph::gNone, {}};
        return TFace{};
    };
    using F = TCalculatorForm;
    // The order of this table is the layout. RedrawCalc places FButtons by index: the four tools
    // first, then six keys per row. Sin to Inv and Power to LN fill the two function rows, then
    // five keypad rows follow, ending with the double-width equals key. Inserting or moving an
    // entry shifts every key after it.
    const std::vector<TButtonDef> Defs = {
        // tools
        {&F::CopyBtn, "CopyBtn", {{}, TGlyph::gCopy, {}}, [](F& Form, E&) { Form.Copy(); }},
        {&F::PasteBtn, "PasteBtn", {{}, TGlyph::gPaste, {}}, [](F& Form, E&) { Form.Paste(); }},
        {&F::CancelBtn,
         "CancelBtn",
         {{}, TGlyph::gCancel, QStringLiteral("<b>Cancel</b> and Do Not Transfer Result!")},
         [](F& Form, E&) { Form.Cancel(); }},
        {&F::ExitBtn,
         "ExitBtn",
         {{}, TGlyph::gExit, QStringLiteral("<b>Exit</b> and Transfer Result")},
         [](F& Form, E&) { Form.Exit(); }},
        // functions
        {&F::SinBtn, "SinBtn", Face(&F::SinBtn), Call(&E::DoSin)},
        {&F::CosBtn, "CosBtn", Face(&F::CosBtn), Call(&E::DoCos)},
        {&F::TanBtn, "TanBtn", Face(&F::TanBtn), Call(&E::DoTan)},
        {&F::PercentBtn, "PercentBtn", Text("%"), Call(&E::DoPercent)},
        {&F::RadBtn,
         "RadBtn",
         {{}, TGlyph::gNone, {}},
         [](F& Form, E& Engine) {
             // The engine switches the angle mode, and the key caption is refreshed at once; the
             // caption starts empty until UpdateAngleMode sets it.
             Engine.ToggleAngleMode();
             Form.UpdateAngleMode();
         }},
        {&F::InvBtn, "InvBtn", Text("Inv"), Call(&E::DoInv)},
        {&F::PowerBtn, "PowerBtn", Face(&F::PowerBtn), Call(&E::DoPower)},
        {&F::SquareBtn, "SquareBtn", Face(&F::SquareBtn), Call(&E::DoSquare)},
        {&F::SqRootBtn, "SqRootBtn", Face(&F::SqRootBtn), Call(&E::DoSqRoot)},
        {&F::InvertBtn, "InvertBtn", Text("1/x"), Call(&E::DoInvert)},
        {&F::LogBtn, "LogBtn", Face(&F::LogBtn), Call(&E::DoLog)},
        {&F::LNBtn, "LNBtn", Face(&F::LNBtn), Call(&E::DoLN)},
        // keypad
        {&F::SevenBtn, "SevenBtn", Text("7"), Digit(7)},
        {&F::EightBtn, "EightBtn", Text("8"), Digit(8)},
        {&F::NineBtn, "NineBtn", Text("9"), Digit(9)},
        {&F::MultiplyBtn, "MultiplyBtn", Text("\u00D7"), Call(&E::DoMultiply)},
        {&F::AllClearBtn, "AllClearBtn", Text("AC"), Call(&E::AllClear)},
        {&F::MemoryClearBtn, "MemoryClearBtn", Text("MC"), Call(&E::MemoryClear)},
        {&F::FourBtn, "FourBtn", Text("4"), Digit(4)},
        {&F::FiveBtn, "FiveBtn", Text("5"), Digit(5)},
        {&F::SixBtn, "SixBtn", Text("6"), Digit(6)},
        {&F::DivideBtn, "DivideBtn", Text("\u00F7"), Call(&E::DoDivide)},
        {&F::ClearBtn, "ClearBtn", Text("C"), Call(&E::ClearDisplay)},
        {&F::MemoryAddBtn, "MemoryAddBtn", Text("M+"), Call(&E::MemoryAdd)},
        {&F::OneBtn, "OneBtn", Text("1"), Digit(1)},
        {&F::TwoBtn, "TwoBtn", Text("2"), Digit(2)},
        {&F::ThreeBtn, "ThreeBtn", Text("3"), Digit(3)},
        {&F::AddBtn, "AddBtn", Text("+"), Call(&E::DoAdd)},
        {&F::PiBtn, "PiBtn", Text("\u03C0"), Call(&E::InputPi)},
        {&F::MemorySubtractBtn, "MemorySubtractBtn", Text("M\u2212"), Call(&E::MemorySubtract)},
        {&F::ZeroBtn, "ZeroBtn", Text("0"), Digit(0)},
        {&F::PointBtn,
         "PointBtn",
         {SystemDecimalSeparator(), TGlyph::gNone, {}},
         Call(&E::InputDecimalSeparator)},
        {&F::ChangeSignBtn, "ChangeSignBtn", Text("\u00B1"), Call(&E::DoChangeSign)},
        {&F::SubtractBtn, "SubtractBtn", Text("\u2212"), Call(&E::DoSubtract)},
        {&F::EBtn, "EBtn", Text("e"), Call(&E::InputNaturalConstant)},
        {&F::MemoryRecallBtn, "MemoryRecallBtn", Text("MR"), Call(&E::MemoryRecall)},
        {&F::LeftBracketBtn, "LeftBracketBtn", Text("("), Call(&E::InputLeftBracket)},
        {&F::RightBracketBtn, "RightBracketBtn", Text(")"), Call(&E::InputRightBracket)},
        {&F::ExpBtn, "ExpBtn", Text("Exp"), Call(&E::DoExp)},
        {&F::BackSpaceBtn, "BackSpaceBtn", {{}, TGlyph::gBackSpace, {}}, Call(&E::InputBackspace)},
        {&F::EqualsBtn, "EqualsBtn", Text("="), Call(&E::DoEquals)},
    };

    for (const TButtonDef& Def : Defs) {
        auto* Btn = new QToolButton(CalcPanel);
        Btn->setObjectName(QString::fromLatin1(Def.Name));
        // Buttons never take focus; the panel keeps it, so key presses reach the form's handler.
        Btn->setFocusPolicy(Qt::NoFocus);
        Btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Glyph keys show only an icon and are remembered in FGlyphs, so UpdateGlyphs can redraw
        // them when the palette changes.
        if (Def.Face.Glyph != TGlyph::gNone) {
            Btn->setToolButtonStyle(Qt::ToolButtonIconOnly);
            FGlyphs.emplace_back(Btn, static_cast<int>(Def.Face.Glyph));
        } else {
            SetCaption(Btn, Def.Face.Caption);
        }
        if (!Def.Face.Hint.isEmpty()) SetHint(Btn, Def.Face.Hint);
        // Stores the button in the form member named by the table entry.
        this->*Def.Button = Btn;
        FButtons.push_back(Btn);
        // A press moves focus back to the panel, so the keyboard still works after a mouse click
        // elsewhere, such as on the spin box.
        connect(Btn, &QToolButton::pressed, CalcPanel,
                [this] { CalcPanel->setFocus(Qt::MouseFocusReason); });
        // The click action is copied into the connection; any std::exception it throws is reported
        // by Guarded.
        connect(Btn, &QToolButton::clicked, this,
                [this, Click = Def.Click] { Guarded([&] { Click(*this, FEngine); }); });
    }
    // The icons are drawn once all glyph keys are known.
    UpdateGlyphs();
    // Checkable so that UpdateToggles can show the engine's inverse state on the key.
    InvBtn->setCheckable(true);
    QFont Bold = EqualsBtn->font();
    Bold.setBold(true);
    EqualsBtn->setFont(Bold);
}

void TCalculatorForm::UpdateGlyphs() {
    // Draws with the panel's current button text and base colours; changeEvent calls this again on
    // a palette change.
    const QPalette& Pal = CalcPanel->palette();
    for (const auto& [Btn, Glyph] : FGlyphs)
        Btn->setIcon(GlyphIcon(static_cast<TGlyph>(Glyph), Pal.color(QPalette::ButtonText),
                               Pal.color(QPalette::Base)));
}

void TCalculatorForm::SetCaption(QToolButton* Button, const QString& Caption) {
    // Six pixels of the key are left for its border, and the double-width equals key gets twice
    // the room.
    const int Room = (Button == EqualsBtn ? 2 * FKeyWidth : FKeyWidth) - 6;
    QFont Font = font();
    const int Needed = QFontMetrics(Font).horizontalAdvance(Caption);
    // Shrinks the font in proportion to the overflow but never below 5 points: a caption needing
    // 36 pixels where 24 fit drops from 9 points to 6. A pixel-sized font reports no point size
    // and is left as it is.
    if (Needed > Room && Font.pointSizeF() > 0)
        Font.setPointSizeF(std::max(5.0, Font.pointSizeF() * Room / Needed));
    Button->setFont(Font);
    Button->setText(Caption);
}

void TCalculatorForm::RedrawCalc() {
    const int W = FKeyWidth;
    // Key height is the larger of 25 pixels and what the buttons ask for.
    const int H = std::max(25, SevenBtn->sizeHint().height());
    // Six columns plus a 5-pixel margin on each side; with 30-pixel keys the window is 190 wide.
    const int ClientWidth = 6 * W + 10;
    const int DisplayHeight = ValueDisplay->sizeHint().height();
    // D is the top of the tool row, 5 pixels below the value display.
    const int D = DisplayHeight + 10;
    auto X = [W](int Column) { return 5 + Column * W; };

    ValueDisplay->setGeometry(5, 5, ClientWidth - 10, DisplayHeight);
    const std::vector<QToolButton*>& B = FButtons;
    CopyBtn->setGeometry(X(0), D, W, H);
    PasteBtn->setGeometry(X(1), D, W, H);
    const int SpinHeight = std::max(H, DPSpin->sizeHint().height());
    // The spin box fills columns 2 and 3, inset 2 pixels on each side, between Paste and Cancel.
    DPSpin->setGeometry(X(2) + 2, D, 2 * W - 4, SpinHeight);
    CancelBtn->setGeometry(X(4), D, W, H);
    ExitBtn->setGeometry(X(5), D, W, H);

    // F1 is the top of the two function rows, 3 pixels below the taller of the tool keys and the
    // spin box. K, the top of the keypad, adds a 2-pixel gap after those rows. With D 32, H 25 and
    // a 25-pixel spin box, F1 is 60, K is 112, and the rows start at 60, 85, 112, 137, 162, 187
    // and 212.
    const int F1 = D + 3 + std::max(H, SpinHeight);
    const int K = F1 + 2 * H + 2;
    const int RowTops[] = {F1, F1 + H, K, K + H, K + 2 * H, K + 3 * H, K + 4 * H};
    // B holds the four tool keys first, then six keys per row (the last row has five).
    for (std::size_t I = 4; I < B.size(); ++I) {
        // Index 4 is row 0, column 0; index 44, the equals key, is row 6, column 4.
        const std::size_t Row = (I - 4) / 6;
        const int Column = static_cast<int>((I - 4) % 6);
        B[I]->setGeometry(X(Column), RowTops[Row], B[I] == EqualsBtn ? 2 * W : W, H);
    }
    const int MemoryHeight = MemoryDisplay->sizeHint().height();
    // The memory display sits 5 pixels below the last key row, which ends at K + 5 H.
    MemoryDisplay->setGeometry(5, K + 5 * H + 5, ClientWidth - 10, MemoryHeight);
    const int ClientHeight = K + 5 * H + 5 + MemoryHeight + 5;
    CalcPanel->setGeometry(0, 0, ClientWidth, ClientHeight);
    // The size is fixed, so the window cannot be resized away from this layout.
    setFixedSize(ClientWidth, ClientHeight);
}

void TCalculatorForm::AttachEngine() {
    // A second attach would save this form's own wrapper as the earlier handler, so it is refused.
    if (FAttached) return;
    FAttached = true;
    // A handler that was there before keeps running and comes back when the window closes.
    auto Chain = [](TZarnCalcEngine::TNotifyEvent& Slot, TZarnCalcEngine::TNotifyEvent& Saved,
                    std::function<void()> Own) {
        Saved = Slot;
        // The earlier handler is captured by value and runs first, then the form's refresher;
        // Saved keeps the original for DetachEngine.
        Slot = [Prev = Saved, Own = std::move(Own)](TZarnCalcEngine& Sender) {
            if (Prev) Prev(Sender);
            Own();
        };
    };
    // The calculator's display, memory and decimal-place events and the engine's two toggle events
    // are all chained the same way.
    Chain(FCalculator.OnDisplayChange(), FSaved.Display, [this] { UpdateDisplay(); });
    Chain(FCalculator.OnMemoryChange(), FSaved.Memory, [this] { UpdateMemory(); });
    Chain(FCalculator.OnDecimalPlacesChange(), FSaved.DecimalPlaces, [this] { UpdateDPSpin(); });
    Chain(FEngine.OnClearToggles, FSaved.ClearToggles, [this] { UpdateToggles(); });
    Chain(FEngine.OnSetToggles, FSaved.SetToggles, [this] { UpdateToggles(); });
}

void TCalculatorForm::DetachEngine() {
    if (!FAttached) return;
    FAttached = false;
    // Puts back exactly the handlers found at attach time, dropping the form's wrappers so the
    // engine no longer calls into this form.
    FCalculator.OnDisplayChange() = std::move(FSaved.Display);
    FCalculator.OnMemoryChange() = std::move(FSaved.Memory);
    FCalculator.OnDecimalPlacesChange() = std::move(FSaved.DecimalPlaces);
    FEngine.OnClearToggles = std::move(FSaved.ClearToggles);
    FEngine.OnSetToggles = std::move(FSaved.SetToggles);
    FSaved = {};
}

void TCalculatorForm::done(int Result) {
    // Detaching here, as the dialog ends, stops engine events reaching a closed form; removing the
    // filter stops Enter being taken from the rest of the application.
    DetachEngine();
    if (FHooked) {
        qApp->removeEventFilter(this);
        FHooked = false;
    }
    QDialog::done(Result);
}

void TCalculatorForm::Guarded(const std::function<void()>& Action) {
    // Only exceptions derived from std::exception are caught here.
    try {
        Action();
    } catch (const std::exception& Error) {
        // The engine traps most failures itself; memory and percent overflows come here and
        // leave the display as it was.
        ShowError(this, QString::fromStdString(Error.what()).toHtmlEscaped());
    }
}

void TCalculatorForm::SetHint(QWidget* Widget, const QString& Hint) {
    ::SetHint(Widget, Hint);
    // The hint is always stored through the global SetHint; the tooltip is set only when the look
    // asks for hints, and cleared otherwise.
    Widget->setToolTip(FLook.ShowHints ? Hint : QString());
}

void TCalculatorForm::UpdateDisplay() {
    ValueDisplay->setText(QString::fromStdString(FEngine.GetDisplayStr()));
}

void TCalculatorForm::UpdateMemory() {
    MemoryDisplay->setText(QString::fromStdString(FEngine.GetMemoryContents()));
}

void TCalculatorForm::UpdateDPSpin() {
    // Blocks the spin box's signals, so setting it from the formatter does not run
    // ApplyDecimalPlaces and write the same value back.
    const QSignalBlocker Block(DPSpin);
    DPSpin->setValue(FFormatter.GetFloatSettings()->GetDecimalPlaces());
}

void TCalculatorForm::UpdateAngleMode() {
    // Each of the engine's three angle modes gives RadBtn its caption.
    switch (FEngine.GetAngleMode()) {
    case TZarnAngleMode::amDegrees:
        SetCaption(RadBtn, QStringLiteral("Deg"));
        break;
    case TZarnAngleMode::amRadians:
        SetCaption(RadBtn, QStringLiteral("Rad"));
        break;
    case TZarnAngleMode::amGradiants:
        SetCaption(RadBtn, QStringLiteral("Grad"));
        break;
    }
}

void TCalculatorForm::UpdateToggles() {
    const bool Inverse = FEngine.IsInv();
    InvBtn->setChecked(Inverse);
    // For each of the eight toggled buttons, the caption follows the Inv state. The hint is the
    // button's own key hint when Inv is off, and otherwise another button's key hint or the fixed
    // inverse text from ToggledFaces.
    for (const TToggledFace& F : ToggledFaces()) {
        QToolButton* Btn = this->*F.Button;
        SetCaption(Btn, Inverse ? F.Inverse : F.Normal);
        if (!Inverse)
            SetHint(Btn, FKeys.HintOf(Btn));
        else if (F.InverseHintOf)
            SetHint(Btn, FKeys.HintOf(this->*F.InverseHintOf, F.InverseHintPart));
        else
            SetHint(Btn, F.InverseHint);
    }
}

void TCalculatorForm::ApplyDecimalPlaces() {
    const int Places = DPSpin->value();
    // The formatter changes first, then the calculator follows it; the memory display is redrawn
    // to pick up the new setting.
    Guarded([&] {
        // The whole application's decimal places; the linked calculator follows the formatter.
        FFormatter.GetFloatSettings()->SetDecimalPlaces(Places);
        // The spin box range of 0 to 100 keeps the value within the byte.
        FCalculator.SetDecimalPlaces(static_cast<std::uint8_t>(Places));
        UpdateMemory();
    });
}

void TCalculatorForm::Copy() {
    // Copies the display text as formatted, not the engine's full value.
    QGuiApplication::clipboard()->setText(ValueDisplay->text());
}

void TCalculatorForm::Paste() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    // Only text is taken, trimmed, and the engine parses it; an empty clipboard or one without
    // text does nothing.
    if (Data && Data->hasText()) FEngine.InputString(Data->text().trimmed().toStdString());
}

void TCalculatorForm::Exit() {
    // The flag is set before close, so closeEvent checks the result and PopupCalculator returns
    // it; Cancel sets it the other way and skips the check.
    Cancelled = false;
    close();
}

void TCalculatorForm::Cancel() {
    Cancelled = true;
    close();
}

// ---- keyboard ------------------------------------------------------------------------------

// Every key of the keypad: what it clicks (or does) and its part of that button's hint. A
// button with several keys has their hint parts joined in this order.
void TCalculatorForm::createKeys() {
    // Key carries the given modifiers; Any and Keypad mark the stroke as matching any modifiers or
    // only the numeric keypad; Typed matches a produced character.
    auto Key = [](int K, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
        return KeyStroke(K, Mods);
    };
    auto Any = [](int K) {
        TKeyStroke S = KeyStroke(K);
        S.AnyModifiers = true;
        return S;
    };
    auto Keypad = [](int K) {
        TKeyStroke S = KeyStroke(K);
        S.Keypad = true;
        return S;
    };
    auto Typed = [](char Ch) { return TypedKey(QLatin1Char(Ch)); };
    const auto Ctrl = Qt::ControlModifier;
    const auto Shift = Qt::ShiftModifier;
    // Both keypad decimal keys enter the decimal separator, whatever character the keyboard layout
    // gives them.
    auto Decimal = [this] { Guarded([this] { FEngine.InputDecimalSeparator(); }); };
    TKeyTable& K = FKeys;
    K.Add(Key(Qt::Key_F10), ExitBtn);
    K.Add(Key(Qt::Key_X, Ctrl), ExitBtn);
    // Escape takes any modifiers, so it cancels even with Shift or Ctrl held.
    K.Add(Any(Qt::Key_Escape), CancelBtn);
    K.Add(Keypad(Qt::Key_Period), PointBtn, Decimal);
    K.Add(Keypad(Qt::Key_Comma), PointBtn, Decimal);
    K.Add(Key(Qt::Key_C, Ctrl), CopyBtn, {},
          QStringLiteral("<b>Copy</b> Value as displayed<br>to ClipBoard.<br>ShortCut: [{key}]"));
    // Later hint parts start with " or" because they are joined after the first part of the same
    // button.
    K.Add(Key(Qt::Key_Insert, Ctrl), CopyBtn, {}, QStringLiteral(" or [{key}]"));
    K.Add(Key(Qt::Key_V, Ctrl), PasteBtn, {},
          QStringLiteral("<b>Paste</b> Value<br>from Clipboard.<br>Shortcut: [{key}]"));
    K.Add(Key(Qt::Key_Insert, Shift), PasteBtn, {}, QStringLiteral(" or [{key}]"));
    K.Add(Key(Qt::Key_E, Ctrl), EBtn, {},
          QStringLiteral("<b>Natural Constant</b>.<br>Shortcut: [{key}]"));
    K.Add(Key(Qt::Key_2, Qt::AltModifier), SquareBtn, {},
          QStringLiteral("<b>Square</b><br>Shortcut: [{key}]"));
    K.Add(Key(Qt::Key_F6), MemoryClearBtn, {},
          QStringLiteral("<b>Clear</b> Memory.<br>Shortcut: [{key}]"));
    K.Add(Key(Qt::Key_F7), MemoryAddBtn, {},
          QStringLiteral("<b>Add</b> To Memory.<br>Shortcut: [{key}]"));
    K.Add(Key(Qt::Key_F8), MemorySubtractBtn, {},
          QStringLiteral("<b>Subtract</b> From Memory.<br>Shortcut: [{key}]"));
    K.Add(Key(Qt::Key_F9), MemoryRecallBtn, {},
          QStringLiteral("<b>Recall</b> Memory.<br>Shortcut: [{key}]"));
    K.Add(Any(Qt::Key_Backspace), BackSpaceBtn, {},
          QStringLiteral("<b>Delete</b> last digit.<br>Shortcut: [{key}]"));
    // Typed characters, letters upper-cased.
    K.Add(
        Typed('@'), PowerBtn,
        [this] {
            // Turns Inv on only if it is off, so that Power then performs the inverse power
            // instead of Inv being toggled back off.
            if (!InvBtn->isChecked()) InvBtn->click();
            PowerBtn->click();
        },
        QStringLiteral("Raise to the <b>Inverse Power</b><br>Shortcut: [{key}]"), InversePart);
    // Typing the system separator character presses the point key, matching its caption.
    K.Add(TypedKey(SystemDecimalSeparator().at(0)), PointBtn);
    K.Add(Typed('='), EqualsBtn, {}, QStringLiteral("<b>Evaluate</b><br>Shortcut: [{key}]"));
    // Return and Enter take any modifiers; they also arrive here through eventFilter from anywhere
    // in the application.
    K.Add(Any(Qt::Key_Return), EqualsBtn, {}, QStringLiteral("<br>or [{key}]"));
    K.Add(Any(Qt::Key_Enter), EqualsBtn);
    K.Add(Typed('%'), PercentBtn, {}, QStringLiteral("<b>Percentage</b><br>Shortcut: [{key}]"));
    K.Add(Typed('('), LeftBracketBtn);
    K.Add(Typed(')'), RightBracketBtn);
    K.Add(Typed('*'), MultiplyBtn, {}, QStringLiteral("<b>Multiply</b><br>Shortcut: [{key}]"));
    // X is a second multiply key.
    K.Add(Typed('X'), MultiplyBtn, {}, QStringLiteral(" or [{key}]"));
    K.Add(Typed('+'), AddBtn, {}, QStringLiteral("<b>Add</b><br>Shortcut: [{key}]"));
    K.Add(Typed('-'), SubtractBtn, {}, QStringLiteral("<b>Subtract</b><br>Shortcut: [{key}]"));
    K.Add(Typed('/'), DivideBtn, {}, QStringLiteral("<b>Divide</b><br>Shortcut: [{key}]"));
    QToolButton* const Digits[] = {ZeroBtn, OneBtn, TwoBtn,   ThreeBtn, FourBtn,
                                   FiveBtn, SixBtn, SevenBtn, EightBtn, NineBtn};
    // The digit characters 0 to 9 map to the digit buttons by index.
    for (int D = 0; D < 10; ++D)
        K.Add(Typed(static_cast<char>('0' + D)), Digits[D]);
    K.Add(Typed('A'), AllClearBtn, {}, QStringLiteral("<b>All Clear</b><br>Shortcut: [{key}]"));
    K.Add(Typed('B'), CosBtn, {}, QStringLiteral("<b>Cosine</b><br>Shortcut: [{key}]"));
    K.Add(Typed('C'), ClearBtn, {}, QStringLiteral("<b>Clear</b><br>Shortcut: [{key}]"));
    // Delete clears the display through its own guarded action.
    K.Add(
        Key(Qt::Key_Delete), ClearBtn, [this] { Guarded([this] { FEngine.ClearDisplay(); }); },
        QStringLiteral("<br>or [{key}]"));
    K.Add(Typed('E'), ExpBtn, {}, QStringLiteral("Enter <b>Exponent</b><br>Shortcut: [{key}]"));
    K.Add(Typed('I'), InvertBtn, {},
          QStringLiteral("<b>Reciprocal</b> or<br>Invert Value.<br>Shortcut: [{key}]"));
    K.Add(Typed('L'), LogBtn, {},
          QStringLiteral("<b>Logarithm</b> to<br>Base 10.<br>Shortcut: [{key}]"));
    K.Add(Typed('M'), RadBtn, {},
          QStringLiteral("Toggle <b>Angle Type</b><br>Radians or Degrees<br>Shortcut: [{key}]"));
    K.Add(Typed('N'), LNBtn, {}, QStringLiteral("<b>Natural Logarithm</b>.<br>Shortcut: [{key}]"));
    K.Add(Typed('P'), PiBtn, {}, QStringLiteral("<b>Pi</b> (Constant).<br>Shortcut: [{key}]"));
    K.Add(Typed('R'), SqRootBtn, {}, QStringLiteral("<b>Square Root</b><br>Shortcut: [{key}]"));
    K.Add(Typed('S'), SinBtn, {}, QStringLiteral("<b>Sine</b><br>Shortcut: [{key}]"));
    K.Add(Typed('T'), TanBtn, {}, QStringLiteral("<b>Tangent</b><br>Shortcut: [{key}]"));
    K.Add(Typed('V'), InvBtn, {},
          QStringLiteral("Toggle <b>Inverse</b><br>Operation.<br>ShortCut: [{key}]"));
    K.Add(Typed('^'), PowerBtn, {},
          QStringLiteral("Raise to the <b>Power</b><br>Shortcut: [{key}]"));
    K.Add(Typed('_'), ChangeSignBtn, {},
          QStringLiteral("<b>Change Sign</b>.<br>Shortcut: [{key}]"));
    K.SetHints();
}

void TCalculatorForm::keyPressEvent(QKeyEvent* Event) {
    // Key-code strokes are tried first, then the typed character.
    if (const TKeyCommand* Command = FKeys.Find(Event->key(), Event->modifiers())) {
        FKeys.Run(*Command);
        Event->accept();
        return;
    }
    // Ctrl or Alt alone with a character is a command, not typing (AltGr may send both).
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    // True when exactly one of Ctrl and Alt is held; with both, as AltGr may report, the character
    // still counts as typed.
    const bool Command = Mods.testFlag(Qt::ControlModifier) != Mods.testFlag(Qt::AltModifier);
    const QString Text = Event->text();
    // Only single-character text is matched; anything longer is passed on.
    if (!Command && Text.size() == 1) {
        if (const TKeyCommand* Typed = FKeys.FindTyped(Text.at(0))) {
            FKeys.Run(*Typed);
            Event->accept();
            return;
        }
    }
    // Unmatched keys go to QWidget, not QDialog, so QDialog's own Escape and default-button
    // handling is skipped.
    QWidget::keyPressEvent(Event);
}

bool TCalculatorForm::eventFilter(QObject* Watched, QEvent* Event) {
    // While hooked, every key press in the application passes through here.
    if (FHooked && Event->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) {
            FKeys.Handle(Key->key(), Key->modifiers()); // Enter evaluates (the key table)
            // The event is consumed, so no other widget sees Return or Enter while the calculator
            // is open.
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TCalculatorForm::closeEvent(QCloseEvent* Event) {
    // A result the caller cannot take is refused here, with the window left open to mend it
    // (or to cancel), rather than closing as if cancelled.
    if (!Cancelled) {
        try {
            (void)ToDouble(FCalculator.GetValue());
        } catch (const std::exception& Error) {
            ShowError(this, QString::fromStdString(Error.what()).toHtmlEscaped() +
                                QStringLiteral("<br>The result is beyond the range a value "
                                               "can take."));
            // Ignoring the close keeps the dialog and its exec loop running.
            Event->ignore();
            return;
        }
    }
    QDialog::closeEvent(Event);
}

void TCalculatorForm::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    // The check skips palette changes that arrive before the panel exists.
    if (Event->type() == QEvent::PaletteChange && CalcPanel) UpdateGlyphs();
    // Minimising the calculator minimises the application.
    if (Event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        parentWidget())
        parentWidget()->window()->showMinimized();
}

// ---- popup ---------------------------------------------------------------------------------

bool PopupCalculator(QWidget* Parent, TZarnCalculator& Calculator, TZarnFormatter& Formatter,
                     double& Value, int Left, int Top, const TCalculatorLook& Look) {
    // The engine is cleared before the value is loaded, so nothing from an earlier use remains.
    Calculator.GetCalcEngine().AllClear();
    Calculator.SetValue(Value);
    // The form lives on the stack for this one call; its constructor chains onto the calculator's
    // events, and done undoes that.
    TCalculatorForm Form(Calculator, Formatter, Parent, Look);
    // Keep the whole window on the screen that holds its corner.
    QScreen* Screen = QGuiApplication::screenAt(QPoint(Left, Top));
    // When no screen holds the corner, as when it lies off every screen, the primary screen is
    // used.
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (Screen) {
        const QRect Area = Screen->availableGeometry();
        // Clamps the corner so the window fits. On an area 1920 wide starting at 0, a 200-wide
        // form asked for at 1800 moves to 1720; a corner left of the area moves to its edge.
        Left = std::max(Area.left(), std::min(Left, Area.right() + 1 - Form.width()));
        Top = std::max(Area.top(), std::min(Top, Area.bottom() + 1 - Form.height()));
    }
    Form.move(Left, Top);
    // Blocks until Exit, Cancel or a close of the window ends the dialog.
    Form.exec();
    // Value is left untouched on every false return.
    if (Form.Cancelled) return false;
    const Extended Result = Calculator.GetValue();
    // A result beyond the range of a double is not handed back as infinity.
    if (!std::isfinite(Result) || std::fabs(Result) > static_cast<Extended>(DBL_MAX)) return false;
    // Reached only with a finite value within double range, so the cast keeps it finite.
    Value = static_cast<double>(Result);
    return true;
}
