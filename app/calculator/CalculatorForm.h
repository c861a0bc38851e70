#pragma once
// The calculator window: a modal keypad on the application's single calculator engine. It
// shows the engine's display and memory, drives the engine key by key and hands the value
// back to the window that opened it.
#include "calculator/Calculator.h"
#include "main/KeyTable.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QSpinBox;
class QToolButton;

namespace zarn {
class TZarnFormatter;
}

// What the window takes from the application's preferences.
struct TCalculatorLook {
    bool ShowHints = true;
    QString FontName; // empty: the toolkit's font
    int FontSize = 0; // points; 0: the toolkit's size
};

class TCalculatorForm : public QDialog {
    Q_OBJECT
public:
    TCalculatorForm(zarn::TZarnCalculator& Calculator, zarn::TZarnFormatter& Formatter,
                    QWidget* Parent = nullptr, const TCalculatorLook& Look = {});
    ~TCalculatorForm() override;

    // Set by Cancel (and Esc); Exit and the close box leave it false.
    bool Cancelled = false;

    QWidget* CalcPanel = nullptr;
    QLineEdit* ValueDisplay = nullptr;
    QLineEdit* MemoryDisplay = nullptr;
    QSpinBox* DPSpin = nullptr;

    QToolButton* CopyBtn = nullptr;
    QToolButton* PasteBtn = nullptr;
    QToolButton* CancelBtn = nullptr;
    QToolButton* ExitBtn = nullptr;
    QToolButton* SinBtn = nullptr;
    QToolButton* CosBtn = nullptr;
    QToolButton* TanBtn = nullptr;
    QToolButton* PercentBtn = nullptr;
    QToolButton* RadBtn = nullptr;
    QToolButton* InvBtn = nullptr;
    QToolButton* PowerBtn = nullptr;
    QToolButton* SquareBtn = nullptr;
    QToolButton* SqRootBtn = nullptr;
    QToolButton* InvertBtn = nullptr;
    QToolButton* LogBtn = nullptr;
    QToolButton* LNBtn = nullptr;
    QToolButton* SevenBtn = nullptr;
    QToolButton* EightBtn = nullptr;
    QToolButton* NineBtn = nullptr;
    QToolButton* MultiplyBtn = nullptr;
    QToolButton* AllClearBtn = nullptr;
    QToolButton* MemoryClearBtn = nullptr;
    QToolButton* FourBtn = nullptr;
    QToolButton* FiveBtn = nullptr;
    QToolButton* SixBtn = nullptr;
    QToolButton* DivideBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    QToolButton* MemoryAddBtn = nullptr;
    QToolButton* OneBtn = nullptr;
    QToolButton* TwoBtn = nullptr;
    QToolButton* ThreeBtn = nullptr;
    QToolButton* AddBtn = nullptr;
    QToolButton* PiBtn = nullptr;
    QToolButton* MemorySubtractBtn = nullptr;
    QToolButton* ZeroBtn = nullptr;
    QToolButton* PointBtn = nullptr;
    QToolButton* ChangeSignBtn = nullptr;
    QToolButton* SubtractBtn = nullptr;
    QToolButton* EBtn = nullptr;
    QToolButton* MemoryRecallBtn = nullptr;
    QToolButton* LeftBracketBtn = nullptr;
    QToolButton* RightBracketBtn = nullptr;
    QToolButton* ExpBtn = nullptr;
    QToolButton* BackSpaceBtn = nullptr;
    QToolButton* EqualsBtn = nullptr;

    // Every button, in layout order (row by row).
    const std::vector<QToolButton*>& Buttons() const { return FButtons; }

    // Pressed look of Inv, and the pictures and hints of the eight buttons Inv changes.
    void UpdateToggles();
    // True while the window listens to the engine (from creation until it closes).
    bool Attached() const { return FAttached; }
    // The keys: key presses and typed characters, each clicking (or standing for) a button.
    const TKeyTable& Keys() const { return FKeys; }

    void done(int Result) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    struct TSaved {
        zarn::TZarnCalcEngine::TNotifyEvent Display, Memory, DecimalPlaces, ClearToggles,
            SetToggles;
    };

    void CreateButtons();
    void createKeys();
    void RedrawCalc();
    void AttachEngine();
    void DetachEngine();
    // Runs one engine action; a failure that escapes the engine is shown in the display.
    void Guarded(const std::function<void()>& Action);
    void SetHint(QWidget* Widget, const QString& Hint);
    // Sets a key's caption, in a smaller font when it would not fit the key.
    void SetCaption(QToolButton* Button, const QString& Caption);
    // The pictures of the keys that show one, drawn in the style's colours.
    void UpdateGlyphs();
    void UpdateDisplay();
    void UpdateMemory();
    void UpdateDPSpin();
    void UpdateAngleMode();
    void ApplyDecimalPlaces();
    void Copy();
    void Paste();
    void Exit();
    void Cancel();

    zarn::TZarnCalculator& FCalculator;
    zarn::TZarnCalcEngine& FEngine;
    zarn::TZarnFormatter& FFormatter;
    TCalculatorLook FLook;
    int FKeyWidth = 30;
    std::vector<QToolButton*> FButtons;
    std::vector<std::pair<QToolButton*, int>> FGlyphs; // a key and its picture
    TKeyTable FKeys{TKeyFocus::kfNone,
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier};
    TSaved FSaved;
    bool FAttached = false;
    bool FHooked = false;
};

// Shows the calculator modally with its top-left corner at (Left, Top) in screen coordinates,
// after clearing the engine and entering Value. True, with Value set to the engine's value,
// unless the user cancelled (or the value does not fit a double); the engine keeps its state.
bool PopupCalculator(QWidget* Parent, zarn::TZarnCalculator& Calculator,
                     zarn::TZarnFormatter& Formatter, double& Value, int Left, int Top,
                     const TCalculatorLook& Look = {});
