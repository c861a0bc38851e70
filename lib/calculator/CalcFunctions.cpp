// The function keys, the Inverse and Hyperbolic toggles, the evaluators, the angle mode, the
// memory, the variables and the settings of the calculator engine.
#include "calculator/CalcEngine.h"

#include "formatting/FloatFormatter.h"
#include "foundation/GuardedMath.h"
#include "foundation/MathStrings.h"
#include "foundation/MathTools.h"

#include <cmath>
#include <numbers>

namespace zarn {

namespace {

// Factors used by ToRadians and FromRadians. The degree pair is written as literals; the gradian
// pair is derived from pi, so 200 gradians equal pi radians and 100 gradians become pi/2.
constexpr Extended DegToRad = 0.017453292519943295769L;
constexpr Extended RadToDeg = 57.29577951308232088L;
constexpr Extended GradToRad = std::numbers::pi_v<Extended> / 200;
constexpr Extended RadToGrad = 200 / std::numbers::pi_v<Extended>;

} // namespace

// --- toggles ---

void TZarnCalcEngine::ClearToggles() {
    // Returning early means OnClearToggles fires only when a toggle was really set. Every
    // evaluator calls this after its result, so without the check the event would fire on each
    // key.
    if (!FInv && !FHyp) return;
    FInv = false;
    FHyp = false;
    if (OnClearToggles) OnClearToggles(*this);
}

// Flips Inverse only and reports the new state: OnSetToggles when it became set, OnClearToggles
// when it was cleared. Hyp is left alone, so both flags can be set together.
void TZarnCalcEngine::DoInv() {
    FInv = !FInv;
    const TNotifyEvent& Event = FInv ? OnSetToggles : OnClearToggles;
    if (Event) Event(*this);
}

// Same as DoInv for Hyperbolic. Together the two flags choose among the four codes, or the four
// formulas, that a function key carries.
void TZarnCalcEngine::DoHyp() {
    FHyp = !FHyp;
    const TNotifyEvent& Event = FHyp ? OnSetToggles : OnClearToggles;
    if (Event) Event(*this);
}

// --- function keys ---

void TZarnCalcEngine::FunctionKey(char Plain, char Inv, char Hyp, char InvHyp, bool KeepToggles,
                                  Extended (TZarnCalcEngine::*Evaluator)(Extended),
                                  TArgless Argless) {
    // In prefix mode nothing is evaluated yet. The code chosen from the toggles is pushed as an
    // operator, for example Inv and Hyp both set on the sine key push 'r'. Any partly typed number
    // is dropped.
    if (FPrefixFunctions) {
        NegateNextOperand();
        FValue.clear();
        PushOperator(FInv ? (FHyp ? InvHyp : Inv) : (FHyp ? Hyp : Plain));
        // Toggles stay set for keys passed KeepToggles true (sine, cosine, tangent and the three
        // logarithms) and are cleared for the rest.
        if (!KeepToggles) ClearToggles();
        ShowTop();
        FLastCh = ' ';
        return;
    }
    // Postfix mode takes the number being typed, else the top of the operand stack (read in place,
    // not popped), else 0 but only for aZeroArgument keys. An aZeroResult key with nothing to work
    // on pushes 0 without calling its evaluator, so log on an empty calculator gives 0 rather than
    // a fault.
    Trapped([&] {
        Extended V = 0;
        if (!FValue.empty())
            V = (this->*Evaluator)(ReadNumber(FValue));
        else if (FOperandN >= 0)
            V = (this->*Evaluator)(FOperandStack[static_cast<std::size_t>(FOperandN)]);
        else if (Argless == TArgless::aZeroArgument)
            V = (this->*Evaluator)(0);
        FValue.clear();
        PushOperand(V);
        ShowValue(V);
        FLastCh = ' ';
    });
    // Repeated after Trapped so the reset does not depend on the lambda reaching its own last
    // line.
    FLastCh = ' ';
}

void TZarnCalcEngine::DoSin() {
    // Arguments are the plain, Inv, Hyp and Inv+Hyp codes, in that order; ApplyFunction maps each
    // code back to this evaluator with the matching toggles.
    FunctionKey('S', 's', 'R', 'r', true, &TZarnCalcEngine::CalcSin, TArgless::aZeroArgument);
}
void TZarnCalcEngine::DoCos() {
    FunctionKey('C', 'c', 'D', 'd', true, &TZarnCalcEngine::CalcCos, TArgless::aZeroArgument);
}
void TZarnCalcEngine::DoTan() {
    FunctionKey('T', 't', 'U', 'u', true, &TZarnCalcEngine::CalcTan, TArgless::aZeroArgument);
}
void TZarnCalcEngine::DoLog() {
    // Logarithms have no hyperbolic form, so the Hyp codes repeat the plain and Inv codes.
    FunctionKey('L', 'l', 'L', 'l', true, &TZarnCalcEngine::CalcLog, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoLN() {
    FunctionKey('N', 'n', 'N', 'n', true, &TZarnCalcEngine::CalcLn, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoLg2() {
    FunctionKey('W', 'w', 'W', 'w', true, &TZarnCalcEngine::CalcLg2, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoAbs() {
    // Keys without an inverse use one code four times and pass KeepToggles false, so a stray Inv
    // or Hyp is cleared in prefix mode.
    FunctionKey('a', 'a', 'a', 'a', false, &TZarnCalcEngine::CalcAbs, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoFloor() {
    FunctionKey('f', 'f', 'f', 'f', false, &TZarnCalcEngine::CalcFloor, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoCeiling() {
    FunctionKey('i', 'i', 'i', 'i', false, &TZarnCalcEngine::CalcCeiling, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoSign() {
    FunctionKey('g', 'g', 'g', 'g', false, &TZarnCalcEngine::CalcSign, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoGamma() {
    FunctionKey('G', 'G', 'G', 'G', false, &TZarnCalcEngine::CalcGamma, TArgless::aZeroResult);
}
void TZarnCalcEngine::DoLnGamma() {
    FunctionKey('A', 'A', 'A', 'A', false, &TZarnCalcEngine::CalcLnGamma, TArgless::aZeroResult);
}

void TZarnCalcEngine::DoSqRoot() {
    // Square root, where Inv means square. In prefix mode the code Q or q already holds the
    // meaning, so the toggles are always cleared.
    if (FPrefixFunctions) {
        NegateNextOperand();
        FValue.clear();
        PushOperator(FInv ? 'q' : 'Q');
        ClearToggles();
        ShowTop();
        FLastCh = ' ';
        return;
    }
    // Postfix Inv hands over to DoSquare. The toggles must be cleared first, otherwise DoSquare
    // would see Inv and call back here without end.
    if (FInv) {
        ClearToggles();
        DoSquare();
        return;
    }
    // With no typed number and an empty stack, V stays 0 and CalcSqrt is not called.
    Trapped([&] {
        Extended V = 0;
        if (!FValue.empty())
            V = CalcSqrt(ReadNumber(FValue));
        else if (FOperandN >= 0)
            V = CalcSqrt(FOperandStack[static_cast<std::size_t>(FOperandN)]);
        // Needed as well as the clear inside CalcSqrt, because the no-operand path never calls
        // CalcSqrt.
        ClearToggles();
        FValue.clear();
        PushOperand(V);
        ShowValue(V);
    });
    FLastCh = ' ';
}

void TZarnCalcEngine::DoSquare() {
    // Mirror of DoSqRoot: Inv redirects there, with the toggles cleared first to stop the mutual
    // recursion.
    if (FInv) {
        ClearToggles();
        DoSqRoot();
        return;
    }
    Trapped([&] {
        Extended V = 0;
        if (!FValue.empty()) {
            const Extended X = ReadNumber(FValue);
            V = CheckFloat(X * X);
        } else if (FOperandN >= 0) {
            // Unlike the other keys, the stack top is popped (post-decrement) before the square is
            // pushed.
            const Extended X = FOperandStack[static_cast<std::size_t>(FOperandN--)];
            V = CheckFloat(X * X);
        }
        ClearToggles();
        PushOperand(V);
        FValue.clear();
        ShowValue(V);
    });
    FLastCh = ' ';
}

void TZarnCalcEngine::DoInvert() {
    // The reciprocal has no Inv or Hyp form, so the toggles are cleared up front.
    ClearToggles();
    Trapped([&] {
        Extended Arg = 0;
        if (!FValue.empty())
            Arg = ReadNumber(FValue);
        else if (FOperandN >= 0)
            Arg = FOperandStack[static_cast<std::size_t>(FOperandN)];
        // The reciprocal of 0 (an empty calculator shows 0) is a failure, never a result.
        if (Arg == 0) RaiseOwn(TZarnResMath::emtDivideByZero);
        const Extended V = CheckedDivide(Extended(1), Arg);
        FValue.clear();
        PushOperand(V);
        ShowValue(V);
    });
    FLastCh = ' ';
}

// Evaluates one function code, as pushed in prefix mode or replayed from a typed expression. The
// first switch rebuilds the toggles from the code, and the second picks the evaluator, which
// clears them again. For example, 'r' sets both flags, so CalcSin computes ArSinh.
Extended TZarnCalcEngine::ApplyFunction(char Code, Extended X) {
    // While a typed expression is replayed each code evaluates with its own toggles only.
    if (FReplaying) ClearToggles();
    // Upper-case plain codes set no flag here. Outside replay the toggles are not reset
    // beforehand, so whatever flags are already set stay in effect alongside the code's own.
    switch (Code) {
    case 'l':
    case 'n':
    case 'w':
    case 's':
    case 'c':
    case 't':
        FInv = true;
        break;
    case 'R':
    case 'D':
    case 'U':
        FHyp = true;
        break;
    case 'r':
    case 'd':
    case 'u':
        FInv = true;
        FHyp = true;
        break;
    default:
        break;
    }
    // Codes that name no function fall through and return X unchanged.
    switch (Code) {
    case 'Q':
        return CalcSqrt(X);
    case 'q':
        return CalcSquare(X);
    case 'L':
    case 'l':
        return CalcLog(X);
    case 'N':
    case 'n':
        return CalcLn(X);
    case 'W':
    case 'w':
        return CalcLg2(X);
    case 'S':
    case 's':
    case 'R':
    case 'r':
        return CalcSin(X);
    case 'C':
    case 'c':
    case 'D':
    case 'd':
        return CalcCos(X);
    case 'T':
    case 't':
    case 'U':
    case 'u':
        return CalcTan(X);
    case 'a':
        return CalcAbs(X);
    case 'f':
        return CalcFloor(X);
    case 'i':
        return CalcCeiling(X);
    case 'g':
        return CalcSign(X);
    case 'G':
        return CalcGamma(X);
    case 'A':
        return CalcLnGamma(X);
    default:
        break;
    }
    return X;
}

// --- evaluators ---

Extended TZarnCalcEngine::ToRadians(Extended X) const {
    // Degrees and gradians are scaled; radians pass through. For example, 90 in degree mode
    // becomes pi/2.
    switch (FAngleMode) {
    case TZarnAngleMode::amDegrees:
        return X * DegToRad;
    case TZarnAngleMode::amGradiants:
        return X * GradToRad;
    case TZarnAngleMode::amRadians:
        break;
    }
    return X;
}

// Applied to the results of the arc functions, so arcsine of 1 shows 90 in degree mode.
Extended TZarnCalcEngine::FromRadians(Extended X) const {
    switch (FAngleMode) {
    case TZarnAngleMode::amDegrees:
        return X * RadToDeg;
    case TZarnAngleMode::amGradiants:
        return X * RadToGrad;
    case TZarnAngleMode::amRadians:
        break;
    }
    return X;
}

Extended TZarnCalcEngine::CalcSin(Extended X) {
    Extended R;
    // Hyperbolic forms take and return plain numbers with no angle conversion. Only the circular
    // sine and arcsine go through ToRadians and FromRadians.
    if (FInv && FHyp)
        R = ArSinh(X);
    else if (FHyp)
        R = Sinh(X);
    else if (FInv)
        R = FromRadians(SafeArcSin(X));
    else
        R = std::sin(ToRadians(X));
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcCos(Extended X) {
    Extended R;
    if (FInv && FHyp)
        R = ArCosh(X);
    else if (FHyp)
        R = Cosh(X);
    else if (FInv)
        R = FromRadians(SafeArcCos(X));
    else
        R = std::cos(ToRadians(X));
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcTan(Extended X) {
    Extended R;
    // The inverse uses std::atan, which accepts any real input. The forward tangent goes through
    // SafeTan after the angle conversion.
    if (FInv && FHyp)
        R = ArTanh(X);
    else if (FHyp)
        R = Tanh(X);
    else if (FInv)
        R = FromRadians(std::atan(X));
    else
        R = SafeTan(ToRadians(X));
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcLog(Extended X) {
    // Inv gives 10 to the power X, so Inv on 2 yields 100.
    const Extended R = FInv ? FloatPower(10, X) : LogBase10(X);
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcLg2(Extended X) {
    const Extended R = FInv ? TwoToPower(X) : LogBase2(X);
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcLn(Extended X) {
    Extended R;
    if (FInv) {
        // Inv gives e to the power X. Otherwise ln 0 and ln of a negative value raise engine
        // faults before std::log is reached.
        R = std::exp(X);
    } else {
        // No check of its own: the platform's faults for ln 0 and ln of a negative value.
        if (X == 0) RaiseFloat(TZarnFloatFault::ffZeroDivide);
        if (X < 0) RaiseFloat(TZarnFloatFault::ffInvalid);
        R = std::log(X);
    }
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcSqrt(Extended X) {
    // The root of a negative value is a failure, never a result of 0.
    if (X < 0) RaiseOwn(TZarnResMath::emtSqRootNeg);
    ClearToggles();
    return std::sqrt(X);
}

Extended TZarnCalcEngine::CalcSquare(Extended X) {
    ClearToggles();
    return CheckFloat(X * X);
}

Extended TZarnCalcEngine::CalcAbs(Extended X) {
    ClearToggles();
    return std::fabs(X);
}

Extended TZarnCalcEngine::CalcFloor(Extended X) {
    // FloorTol's result is converted back to Extended; CeilTol is handled the same way in
    // CalcCeiling.
    const Extended R = static_cast<Extended>(FloorTol(X));
    ClearToggles();
    return R;
}

Extended TZarnCalcEngine::CalcCeiling(Extended X) {
    const Extended R = static_cast<Extended>(CeilTol(X));
    ClearToggles();
    return R;
}

Extended TZarnCalcEngine::CalcSign(Extended X) {
    ClearToggles();
    // Yields -1, 0 or 1; zero maps to 0.
    return X > 0 ? 1 : (X < 0 ? -1 : 0);
}

Extended TZarnCalcEngine::CalcGamma(Extended X) {
    // X is converted to double before Gamma, so any extra Extended precision is not used; the
    // result still goes through CheckFloat. LnGamma below does the same.
    const Extended R = Gamma(ToDouble(X));
    ClearToggles();
    return CheckFloat(R);
}

Extended TZarnCalcEngine::CalcLnGamma(Extended X) {
    const Extended R = LnGamma(ToDouble(X));
    ClearToggles();
    return CheckFloat(R);
}

// --- angle mode ---

void TZarnCalcEngine::SetAngleMode(TZarnAngleMode Value) {
    // The event fires only on a real change.
    if (Value == FAngleMode) return;
    FAngleMode = Value;
    if (OnAngleModeChange) OnAngleModeChange(*this);
}

void TZarnCalcEngine::ToggleAngleMode() {
    // Swaps only degrees and radians; in gradian mode the mode stays put, yet the event still
    // fires.
    if (FAngleMode == TZarnAngleMode::amDegrees)
        FAngleMode = TZarnAngleMode::amRadians;
    else if (FAngleMode == TZarnAngleMode::amRadians)
        FAngleMode = TZarnAngleMode::amDegrees;
    if (OnAngleModeChange) OnAngleModeChange(*this);
}

std::string TZarnCalcEngine::GetAngleModeStr() {
    // Every mode other than degrees, gradians included, shows the radian abbreviation.
    return GetName(FAngleMode == TZarnAngleMode::amDegrees ? TZarnResCalc::ectDegAbbrev
                                                           : TZarnResCalc::ectRadAbbrev);
}

// --- memory ---

void TZarnCalcEngine::MemoryChange(int Sign) {
    // No trap: an overflow of the memory reaches the caller.
    if (FOperatorStr.find(FLastCh) == std::string::npos) DoResult();
    // Adds Sign times the typed number, or else the stack top, to memory. For example, 5 in
    // memory, 3 typed and Sign -1 give 2. With neither, memory is unchanged but the event still
    // fires.
    if (!FValue.empty())
        FMemory = CheckFloat(FMemory + Sign * ReadNumber(FValue));
    else if (FOperandN >= 0)
        FMemory = CheckFloat(FMemory + Sign * FOperandStack[static_cast<std::size_t>(FOperandN)]);
    ClearToggles();
    if (OnMemoryChange) OnMemoryChange(*this);
}

void TZarnCalcEngine::MemoryAdd() {
    MemoryChange(1);
}
void TZarnCalcEngine::MemorySubtract() {
    MemoryChange(-1);
}

void TZarnCalcEngine::MemoryClear() {
    // Clearing skips CheckFloat and fires the event even when memory was already 0.
    FMemory = 0;
    ClearToggles();
    if (OnMemoryChange) OnMemoryChange(*this);
}

void TZarnCalcEngine::MemoryRecall() {
    // The recalled value is pushed and shown as a fresh operand; any typed digits are discarded.
    NegateNextOperand();
    PushOperand(FMemory);
    ShowValue(FMemory);
    FValue.clear();
    ClearToggles();
    FLastCh = ' ';
}

void TZarnCalcEngine::SetMemory(Extended Value) {
    // Unlike the setters above, this stores the value without comparing it to the old one and
    // always notifies.
    FMemory = CheckFloat(Value);
    if (OnMemoryChange) OnMemoryChange(*this);
}

std::string TZarnCalcEngine::GetMemoryContents() {
    return FormatValue(FMemory);
}

// --- variables ---

Extended TZarnCalcEngine::GetVariable(int Index) const {
    // These hold the values behind var0..var9. An index outside 0..9 reads as 0, and SetVariable
    // ignores it.
    return Index >= 0 && Index < 10 ? FVariables[static_cast<std::size_t>(Index)] : 0;
}

void TZarnCalcEngine::SetVariable(int Index, Extended Value) {
    if (Index >= 0 && Index < 10) FVariables[static_cast<std::size_t>(Index)] = CheckFloat(Value);
}

// --- settings ---

void TZarnCalcEngine::SetDecimalPlaces(std::uint8_t Value) {
    if (Value == FDecimalPlaces) return;
    FDecimalPlaces = Value;
    // Redisplays the current value with the new place count before notifying.
    ShowValue(GetAsFloat());
    if (OnDecimalPlacesChange) OnDecimalPlacesChange(*this);
}

void TZarnCalcEngine::SetPrecedence(bool Value) {
    // These two setters neither redisplay nor fire an event.
    FPrecedence = Value;
}

void TZarnCalcEngine::SetPrefixFunctions(bool Value) {
    FPrefixFunctions = Value;
}

void TZarnCalcEngine::SetLanguage(TZarnLanguage Value) {
    if (Value == FLanguage) return;
    FLanguage = Value;
    // The handler receives the new language as well as the engine.
    if (OnLanguageChange) OnLanguageChange(*this, Value);
}

void TZarnCalcEngine::SetFormatter(TZarnFloatFormatter* Value) {
    // Unregisters from the old formatter before registering with the new one. Passing the same
    // formatter re-registers it; nullptr only detaches.
    if (FFormatter) FFormatter->UnregisterForNotification(this);
    FFormatter = Value;
    if (FFormatter) FFormatter->RegisterForNotification(this);
}

} // namespace zarn
