#pragma once
// The keyed calculator: every key of a calculator window is one call. It keeps the number being
// typed, an operand stack and a stack of pending operators, the display text, the memory and
// the mode switches. Typed expressions are replayed as keys on the same engine (EvaluateStr).
#include "calculator/CalculatorStrings.h"
#include "formatting/NumberText.h"
#include "foundation/Classes.h"
#include "foundation/Errors.h"
#include "foundation/TextTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class TZarnFloatFormatter;

enum class TZarnAngleMode : std::uint8_t { amDegrees, amRadians, amGradiants };

class TZarnCalcEngine : public TZarnBaseClass {
public:
    using TNotifyEvent = std::function<void(TZarnCalcEngine& Sender)>;
    using TZarnLanguageChangeEvent =
        std::function<void(TZarnCalcEngine& Sender, TZarnLanguage& Language)>;

    TZarnCalcEngine();
    ~TZarnCalcEngine() override;

    // --- entry and value keys ---
    void InputDigit(int Digit);
    void InputDecimalSeparator();
    void InputThousandsSeparator();
    void InputBackspace();
    void DoExp();
    void DoChangeSign();
    void InputString(const std::string& Text);
    void InputValue(Extended Value);
    void InputPi();
    void InputNaturalConstant();
    void InputRandom();
    void InputLeftBracket();
    void InputRightBracket();

    // --- operator keys ---
    void DoAdd();
    void DoSubtract();
    void DoMultiply();
    void DoDivide();
    void DoPower();
    void DoRemainder();
    void DoModulus();
    void DoDiv();
    void DoIntDiv();
    void DoPercent();
    void DoResult();
    void DoEquals();
    void AllClear();
    void ClearDisplay();

    // --- function keys and toggles ---
    void DoSin();
    void DoCos();
    void DoTan();
    void DoLog();
    void DoLN();
    void DoLg2();
    void DoSqRoot();
    void DoAbs();
    void DoFloor();
    void DoCeiling();
    void DoSign();
    void DoGamma();
    void DoLnGamma();
    void DoSquare();
    void DoInvert();
    void DoInv();
    void DoHyp();
    bool IsInv() const { return FInv; }
    bool IsHyp() const { return FHyp; }

    // --- evaluators: read the toggles where they apply, then clear them ---
    virtual Extended CalcSin(Extended X);
    virtual Extended CalcCos(Extended X);
    virtual Extended CalcTan(Extended X);
    virtual Extended CalcLog(Extended X);
    virtual Extended CalcLg2(Extended X);
    virtual Extended CalcLn(Extended X);
    virtual Extended CalcSqrt(Extended X);
    virtual Extended CalcSquare(Extended X);
    virtual Extended CalcAbs(Extended X);
    virtual Extended CalcFloor(Extended X);
    virtual Extended CalcCeiling(Extended X);
    virtual Extended CalcSign(Extended X);
    virtual Extended CalcGamma(Extended X);
    virtual Extended CalcLnGamma(Extended X);

    virtual void InputConstant(Extended Value);

    // --- angle mode ---
    TZarnAngleMode GetAngleMode() const { return FAngleMode; }
    virtual void SetAngleMode(TZarnAngleMode Value);
    void ToggleAngleMode();
    std::string GetAngleModeStr();

    // --- memory ---
    void MemoryClear();
    void MemoryAdd();
    void MemorySubtract();
    void MemoryRecall();
    std::string GetMemoryContents();
    Extended GetMemory() const { return FMemory; }
    virtual void SetMemory(Extended Value);

    // --- variables 0..9 ---
    virtual Extended GetVariable(int Index) const;
    virtual void SetVariable(int Index, Extended Value);

    // --- settings ---
    std::uint8_t GetDecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(std::uint8_t Value);
    bool GetPrecedence() const { return FPrecedence; }
    virtual void SetPrecedence(bool Value);
    bool GetPrefixFunctions() const { return FPrefixFunctions; }
    virtual void SetPrefixFunctions(bool Value);
    bool GetIgnoreError() const { return FIgnoreError; }
    void SetIgnoreError(bool Value) { FIgnoreError = Value; }
    virtual TZarnLanguage GetLanguage() const { return FLanguage; }
    virtual void SetLanguage(TZarnLanguage Value);
    TZarnFloatFormatter* GetFormatter() const { return FFormatter; }
    virtual void SetFormatter(TZarnFloatFormatter* Value);

    // --- queries ---
    const std::string& GetDisplayStr() const;
    virtual Extended GetAsFloat();
    void SetAsFloat(Extended Value) { InputValue(Value); }
    std::string GetName(TZarnResCalc Key);
    char LastCh() const { return FLastCh; }
    const std::string& GetLastError() const { return FLastError; }
    // The number being typed (empty when none).
    const std::string& GetEntry() const { return FValue; }
    int GetOperandCount() const { return FOperandN + 1; }
    int GetOperatorCount() const { return FOperatorN + 1; }
    TZarnCalculatorStrings& GetStrings() { return *FStrings; }

    // Evaluates a typed expression by replaying it as keys (CalcEvaluate.cpp); 0 when the text
    // cannot be read. Failures are handled by the keys (error state, OnError). The one thing
    // that reaches the caller is EZarnFloatError from an overflow in '%' or in a memory word
    // (madd, msub): those keys have no trap of their own.
    Extended EvaluateStr(const std::string& S);
    // True when S is only an optional minus, digits and at most one decimal separator with
    // digits after it, and the number fits the extended type; Value is then what
    // EvaluateStr(S) gives, without replaying keys.
    bool ReadPlainNumber(std::string_view S, Extended& Value) const;

    void SourceDestroyed(TZarnBaseClass& Source) override;

    TNotifyEvent OnClearToggles;
    TNotifyEvent OnSetToggles;
    TNotifyEvent OnDisplayChange;
    TNotifyEvent OnError;
    TNotifyEvent OnMemoryChange;
    TNotifyEvent OnDecimalPlacesChange;
    TNotifyEvent OnAngleModeChange;
    TZarnLanguageChangeEvent OnLanguageChange;

protected:
    // The failure trap: runs Body and turns any failure into the error state. Returns false
    // when a failure was handled.
    template <typename F> bool Trapped(F&& Body);
    void EnterErrorState(const std::string& Message);

    std::string FormatValue(Extended Value) const;
    void SetDisplay(const std::string& Text);
    void ShowTop();
    void ShowValue(Extended Value);
    void FlushDisplay();
    void ResolveDisplay() const;
    bool DisplayShowsError();
    std::string Grouped(const std::string& Text) const;
    void ClearToggles();
    void InputChar(char C);
    void PushEntry();
    void InputOperator(char Op);
    bool HigherPrecedence(char Op, char Top) const;
    // A lone minus typed before a bracket, a function or a constant negates that operand
    // alone, whatever operator waits before it (8/-(2) is -4): the entry gives way to a
    // negation pushed as an operator. False when the entry is no lone minus.
    bool NegateNextOperand();
    static constexpr char NegateCode = '~';
    void EvaluateTop();
    Extended ApplyFunction(char Code, Extended X);
    void PushOperand(Extended Value);
    void PushOperator(char Code);
    void Shortage();
    [[noreturn]] void RaiseOwn(TZarnResMath Key);
    // The lenient value of an entry text under the system settings (0 when unreadable).
    static TZarnReadStatus ReadEntry(const std::string& Text, Extended& Value);
    // The same; a number too large for the extended type raises an overflow.
    static Extended ReadNumber(const std::string& Text);
    // Unreadable text reads as 0, a number too large does not.
    static bool ReadsAsZero(const std::string& Text);
    std::string DecimalSep() const;
    std::string ThousandSep() const;
    std::string CurrencyStr() const;
    bool EntryHasDecimalSep() const;
    bool EntryReadsZero() const;

    enum class TArgless { aZeroArgument, aZeroResult };
    void FunctionKey(char Plain, char Inv, char Hyp, char InvHyp, bool KeepToggles,
                     Extended (TZarnCalcEngine::*Evaluator)(Extended), TArgless Argless);
    Extended ToRadians(Extended X) const;
    Extended FromRadians(Extended X) const;
    void MemoryChange(int Sign);

    // Replay of one code of a typed expression.
    void ReplayCode(char Code);

    std::unique_ptr<TZarnCalculatorStrings> FStrings;
    TZarnFloatFormatter* FFormatter = nullptr;
    std::uint8_t FDecimalPlaces = 4;
    std::string FValue;
    mutable std::string FDisplayValue = "0";
    std::string FLastError;
    char FLastCh = ' ';
    TZarnAngleMode FAngleMode = TZarnAngleMode::amRadians;
    bool FInv = false;
    bool FHyp = false;
    int FOperandN = -1;
    std::array<Extended, 10> FVariables{};
    std::vector<Extended> FOperandStack;
    Extended FMemory = 0;
    int FOperatorN = -1;
    std::vector<char> FOperatorStack;
    bool FPrefixFunctions = true;
    bool FPrecedence = true;
    TZarnLanguage FLanguage = DefaultLanguage;
    bool FIgnoreError = false;
    std::string FOperatorStr = "+-*/^@&#\\|E(";
    std::string FUniaryStr = "+-";
    // Set while a typed expression is replayed: each function word then starts and evaluates
    // with its own toggles only, none left over from the word before.
    bool FReplaying = false;
    // The display set during a replay (a text or a value to format), not yet written out.
    mutable bool FDisplayStale = false;
    bool FStaleIsValue = false;
    Extended FStaleValue = 0;
    std::string FStaleText;
    std::string FReplayDecimalSep; // read once for a whole replay
};

template <typename F> bool TZarnCalcEngine::Trapped(F&& Body) {
    try {
        Body();
        return true;
    } catch (const std::exception& E) {
        EnterErrorState(E.what());
    }
    return false;
}

} // namespace zarn
