/*
 * Wraps a calculator engine, owned through a unique_ptr, and links it to a formatter and a UI
 * control component, keeping both links valid when either component goes away. The constructor
 * sets the engine defaults. SetFormatter hands the formatter's float formatter to the engine, and
 * SourceChanged copies its decimal places over. Unlink, reached from Notification on removal or
 * from SourceDestroyed, drops whichever link matches.
 */
#include "calculator/Calculator.h"

#include "formatting/Formatter.h"

#include <algorithm>

namespace zarn {

// Defaults: precedence on, 4 decimal places, prefix functions, radians, and 0 both shown and in
// memory.
TZarnCalculator::TZarnCalculator() : FCalcEngine(std::make_unique<TZarnCalcEngine>()) {
    FCalcEngine->SetPrecedence(true);
    FCalcEngine->SetDecimalPlaces(4);
    FCalcEngine->SetPrefixFunctions(true);
    FCalcEngine->SetAngleMode(TZarnAngleMode::amRadians);
    FCalcEngine->InputValue(0);
    FCalcEngine->SetMemory(0);
}

TZarnCalculator::~TZarnCalculator() {
    // Observers are notified before this object's own links are dropped; SetFormatter(nullptr)
    // also detaches the engine's formatter.
    NotifyDestroyed();
    NotifyRemoval();
    SetFormatter(nullptr);
    SetUICtrl(nullptr);
}

void TZarnCalculator::SetRadians(bool Value) {
    FCalcEngine->SetAngleMode(Value ? TZarnAngleMode::amRadians : TZarnAngleMode::amDegrees);
}

void TZarnCalculator::SetFormatter(TZarnFormatter* Value) {
    if (!Relink(FFormatter, Value, this)) return;
    FCalcEngine->SetFormatter(FFormatter ? FFormatter->GetFloatFormatter() : nullptr);
}

void TZarnCalculator::SetUICtrl(TComponent* Value) {
    if (Value == FUICtrl) return;
    if (FUICtrl) FUICtrl->RemoveFreeNotification(this);
    FUICtrl = Value;
    if (FUICtrl) FUICtrl->FreeNotification(this);
}

void TZarnCalculator::Unlink(TComponent* Component) {
    if (!Component) return;
    if (Component == FFormatter) {
        FFormatter = nullptr;
        FCalcEngine->SetFormatter(nullptr);
    }
    if (Component == FUICtrl) FUICtrl = nullptr;
}

void TZarnCalculator::Notification(TComponent* AComponent, TOperation Operation) {
    TZarnBaseComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove) Unlink(AComponent);
}

void TZarnCalculator::SourceDestroyed(TComponent& Source) {
    Unlink(&Source);
}

void TZarnCalculator::SourceChanged(TComponent& Source) {
    if (&Source != FFormatter || !FFormatter) return;
    // Clamped to fit uint8_t, so -1 becomes 0 and 300 becomes 255.
    const int Places = std::clamp(FFormatter->GetFloatSettings()->GetDecimalPlaces(), 0, 255);
    FCalcEngine->SetDecimalPlaces(static_cast<std::uint8_t>(Places));
}

} // namespace zarn
