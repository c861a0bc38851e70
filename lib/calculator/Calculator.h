/*
 * Wraps a calculator engine that the component owns and exposes it as a component. The value,
 * memory and setting accessors forward straight to the engine. The event accessors hand out the
 * engine's own handler fields. The formatter and UI-control links are kept as raw pointers. The
 * display font and calculator type are only stored here.
 */
#pragma once
// The calculator component: owns one engine, links it to the shared formatter component and
// exposes its settings, value, memory, events and typed-expression evaluation.
#include "calculator/CalcEngine.h"
#include "foundation/Classes.h"

#include <memory>
#include <string>

namespace zarn {

class TZarnFormatter;

enum class TZarnCalculatorType : std::uint8_t { ctCustom, ctStandard, ctScientific };

class TZarnCalculator : public TZarnBaseComponent {
public:
    using TNotifyEvent = TZarnCalcEngine::TNotifyEvent;

    TZarnCalculator();
    ~TZarnCalculator() override;

    // Returns the owned engine by reference, so callers can change settings on it directly without
    // going through these setters.
    TZarnCalcEngine& GetCalcEngine() const { return *FCalcEngine; }

    Extended GetValue() const { return FCalcEngine->GetAsFloat(); }
    void SetValue(Extended Value) { FCalcEngine->InputValue(Value); }
    // AsFloat is an alias for Value: both read the engine's float and write through InputValue.
    Extended GetAsFloat() const { return GetValue(); }
    void SetAsFloat(Extended Value) { SetValue(Value); }
    Extended GetMemory() const { return FCalcEngine->GetMemory(); }
    void SetMemory(Extended Value) { FCalcEngine->SetMemory(Value); }

    std::uint8_t GetDecimalPlaces() const { return FCalcEngine->GetDecimalPlaces(); }
    void SetDecimalPlaces(std::uint8_t Value) { FCalcEngine->SetDecimalPlaces(Value); }
    bool GetPrecedence() const { return FCalcEngine->GetPrecedence(); }
    void SetPrecedence(bool Value) { FCalcEngine->SetPrecedence(Value); }
    bool GetPrefixFunctions() const { return FCalcEngine->GetPrefixFunctions(); }
    void SetPrefixFunctions(bool Value) { FCalcEngine->SetPrefixFunctions(Value); }
    bool GetIgnoreError() const { return FCalcEngine->GetIgnoreError(); }
    void SetIgnoreError(bool Value) { FCalcEngine->SetIgnoreError(Value); }
    TZarnLanguage GetLanguage() const { return FCalcEngine->GetLanguage(); }
    void SetLanguage(TZarnLanguage Value) { FCalcEngine->SetLanguage(Value); }
    // Only the radians angle mode reads as true; every other mode reads as false.
    bool GetRadians() const { return FCalcEngine->GetAngleMode() == TZarnAngleMode::amRadians; }
    void SetRadians(bool Value);

    // Linking a formatter component also gives the engine its float formatter.
    TZarnFormatter* GetFormatter() const { return FFormatter; }
    void SetFormatter(TZarnFormatter* Value);

    // Settings carried for the window; nothing in the library reads them.
    TComponent* GetUICtrl() const { return FUICtrl; }
    void SetUICtrl(TComponent* Value);
    const std::string& GetDisplayFont() const { return FDisplayFont; }
    void SetDisplayFont(const std::string& Value) { FDisplayFont = Value; }
    TZarnCalculatorType GetCalculatorType() const { return FCalculatorType; }
    void SetCalculatorType(TZarnCalculatorType Value) { FCalculatorType = Value; }

    // Evaluates with whatever IgnoreError setting is current on the engine; EvaluateChecked is the
    // variant that turns failures into a message.
    Extended EvaluateStr(const std::string& S) { return FCalcEngine->EvaluateStr(S); }
    Extended GetVariable(int Index) const { return FCalcEngine->GetVariable(Index); }
    void SetVariable(int Index, Extended Value) { FCalcEngine->SetVariable(Index, Value); }

    // The engine's events (the engine is the sender).
    TNotifyEvent& OnError() { return FCalcEngine->OnError; }
    TNotifyEvent& OnDisplayChange() { return FCalcEngine->OnDisplayChange; }
    TNotifyEvent& OnMemoryChange() { return FCalcEngine->OnMemoryChange; }
    TNotifyEvent& OnDecimalPlacesChange() { return FCalcEngine->OnDecimalPlacesChange; }
    TNotifyEvent& OnAngleModeChange() { return FCalcEngine->OnAngleModeChange; }
    // Like the event accessors above, this returns the engine's handler field by reference, so
    // assigning to the result installs the handler on the engine itself.
    TZarnCalcEngine::TZarnLanguageChangeEvent& OnLanguageChange() {
        return FCalcEngine->OnLanguageChange;
    }

    void Notification(TComponent* AComponent, TOperation Operation) override;
    void SourceDestroyed(TComponent& Source) override;
    // The formatter's decimal places are the calculator's too.
    void SourceChanged(TComponent& Source) override;

private:
    void Unlink(TComponent* Component);

    // The value, setting, memory and event accessors all dereference this with no null check.
    std::unique_ptr<TZarnCalcEngine> FCalcEngine;
    TZarnFormatter* FFormatter = nullptr;
    TComponent* FUICtrl = nullptr;
    std::string FDisplayFont;
    // Defaults to the standard layout; the library only stores this value and never acts on it.
    TZarnCalculatorType FCalculatorType = TZarnCalculatorType::ctStandard;
};

} // namespace zarn
