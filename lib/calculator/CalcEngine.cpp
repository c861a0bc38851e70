/*
 * Implements the keyed calculator: each key call either edits the typed entry text FValue or turns
 * it into a number on the operand stack and queues operators on a second stack. Operator keys
 * reduce the operator stack while the incoming operator does not bind tighter than its top, a
 * right bracket reduces back to its '(' and '=' reduces everything. Failures inside trapped keys
 * become the error state: stacks cleared, the error text shown and OnError fired. While a typed
 * expression is replayed (FReplaying), display writes are held in the stale fields and formatted
 * once at the end or on demand. FLastCh records the last key, so later keys can tell a sign from
 * an operator and start afresh after '='.
 */
#include "calculator/CalcEngine.h"
#include "calculator/CalcEvaluate.h"

#include "formatting/FloatFormatter.h"
#include "formatting/NumberText.h"
#include "foundation/GuardedMath.h"
#include "foundation/MathStrings.h"
#include "platform/FormatRecord.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

namespace zarn {

namespace {

// Starting size of both stacks; they grow by resizing when the top reaches the last slot.
constexpr int InitialStackLength = 20;

// True when C occurs in Set; used for small membership tests on operator codes.
bool Has(const std::string& Set, char C) {
    return Set.find(C) != std::string::npos;
}

} // namespace

// The language strings are owned by the engine; both counters start at -1, which means empty, so
// the preallocated slots hold nothing yet.
TZarnCalcEngine::TZarnCalcEngine()
    : FStrings(std::make_unique<TZarnCalculatorStrings>()), FOperandStack(InitialStackLength),
      FOperatorStack(InitialStackLength) {}

// Listeners are told first; then the engine leaves the formatter's notification list so the
// formatter cannot call back into a destroyed engine.
TZarnCalcEngine::~TZarnCalcEngine() {
    NotifyDestroyed();
    if (FFormatter) FFormatter->UnregisterForNotification(this);
}

// When the attached formatter dies the pointer is cleared, so later formatting and separator
// lookups use the system routines instead of the dead object.
void TZarnCalcEngine::SourceDestroyed(TZarnBaseClass& Source) {
    if (FFormatter && &Source == static_cast<TZarnBaseClass*>(FFormatter)) FFormatter = nullptr;
}

// --- texts, display and failures ---

std::string TZarnCalcEngine::GetName(TZarnResCalc Key) {
    // Texts come from the owned string table in the current language.
    return FStrings->GetName(FLanguage, Key);
}

// With a formatter attached it decides the text; otherwise the value is written in fixed notation
// with FDecimalPlaces places.
std::string TZarnCalcEngine::FormatValue(Extended Value) const {
    if (FFormatter) return FFormatter->ExtendedToStr(Value, FDecimalPlaces);
    return FloatToFixedStr(Value, FDecimalPlaces);
}

// Group separators are added only when a formatter is attached and asks for them, in lakh style if
// it says so.
std::string TZarnCalcEngine::Grouped(const std::string& Text) const {
    if (FFormatter && FFormatter->GetShowThousands())
        return GroupNumberText(Text, FFormatter->GetLakhFormatting());
    return Text;
}

// A replayed expression shows only its last display: formatting every step would cost more
// than the arithmetic. The last one is written out when the replay ends and someone listens,
// else when the display is asked for.
void TZarnCalcEngine::SetDisplay(const std::string& Text) {
    // During a replay only the text is kept; grouping and the change event wait for FlushDisplay
    // or ResolveDisplay.
    if (FReplaying) {
        FStaleText = Text;
        FStaleIsValue = false;
        FDisplayStale = true;
        return;
    }
    FDisplayStale = false;
    FDisplayValue = Grouped(Text);
    if (OnDisplayChange) OnDisplayChange(*this);
}

void TZarnCalcEngine::ShowValue(Extended Value) {
    // The raw value is stored during a replay, so at most one value is ever formatted per replay
    // instead of one per key.
    if (FReplaying) {
        FStaleValue = Value;
        FStaleIsValue = true;
        FDisplayStale = true;
        return;
    }
    SetDisplay(FormatValue(Value));
}

void TZarnCalcEngine::FlushDisplay() {
    // With nothing held back, or nobody listening, there is nothing to do; an unheard stale
    // display is resolved later by GetDisplayStr.
    if (!FDisplayStale || !OnDisplayChange) return;
    ResolveDisplay();
    OnDisplayChange(*this);
}

// const because the display text and the stale flag are mutable, which lets GetDisplayStr format
// lazily.
void TZarnCalcEngine::ResolveDisplay() const {
    if (!FDisplayStale) return;
    FDisplayValue = Grouped(FStaleIsValue ? FormatValue(FStaleValue) : FStaleText);
    FDisplayStale = false;
}

const std::string& TZarnCalcEngine::GetDisplayStr() const {
    ResolveDisplay();
    return FDisplayValue;
}

// Looks for the localized error text in whichever display is current; a held-back value is a
// number and never counts as an error.
bool TZarnCalcEngine::DisplayShowsError() {
    const std::string Error = GetName(TZarnResCalc::ectErrorMsg);
    if (FDisplayStale) return !FStaleIsValue && FStaleText.find(Error) != std::string::npos;
    return FDisplayValue.find(Error) != std::string::npos;
}

// Shows the top operand, or "0" when the operand stack is empty.
void TZarnCalcEngine::ShowTop() {
    if (FOperandN >= 0)
        ShowValue(FOperandStack[static_cast<std::size_t>(FOperandN)]);
    else
        SetDisplay("0");
}

// AllClear runs first because it resets the display and FLastError; the error text and message set
// after it are what survive.
void TZarnCalcEngine::EnterErrorState(const std::string& Message) {
    AllClear();
    SetDisplay(GetName(TZarnResCalc::ectErrorMsg));
    FLastError = Message;
    if (OnError) OnError(*this);
}

void TZarnCalcEngine::RaiseOwn(TZarnResMath Key) {
    throw EZarnMathError(MathText(FLanguage, Key));
}

// An operator lacking operands is an invalid equation; with FIgnoreError it returns quietly and
// the already popped operator is simply lost.
void TZarnCalcEngine::Shortage() {
    if (!FIgnoreError) RaiseOwn(TZarnResMath::emtInvalidEquation);
}

// During a replay the separator captured at its start is used, so every key of the expression
// agrees on one separator without querying the settings per key.
std::string TZarnCalcEngine::DecimalSep() const {
    if (FReplaying) return FReplayDecimalSep;
    return FFormatter ? FFormatter->GetSettingsInForce().DecimalSeparator
                      : SystemFormatSettings().DecimalSeparator;
}

std::string TZarnCalcEngine::ThousandSep() const {
    return FFormatter ? FFormatter->GetSettingsInForce().ThousandSeparator
                      : SystemFormatSettings().ThousandSeparator;
}

std::string TZarnCalcEngine::CurrencyStr() const {
    return FFormatter ? FFormatter->GetSettingsInForce().CurrencyString
                      : SystemFormatSettings().CurrencyString;
}

// A short plain decimal is read exactly first; otherwise the lenient reader runs. A non-finite
// result is replaced by 0, while the returned status still reports the overflow.
TZarnReadStatus TZarnCalcEngine::ReadEntry(const std::string& Text, Extended& Value) {
    Value = 0;
    if (ReadShortDecimal(Text, SystemFormatSettings().DecimalSeparator, Value))
        return TZarnReadStatus::rsNumber;
    const TZarnReadStatus Status = ReadFloatLenient(SystemFormatSettings(), Text, Value);
    if (!std::isfinite(Value)) Value = 0;
    return Status;
}

// Example: an entry such as "1E99999" reads with rsOverflow and raises a float overflow instead of
// quietly becoming 0.
Extended TZarnCalcEngine::ReadNumber(const std::string& Text) {
    Extended V = 0;
    if (ReadEntry(Text, V) == TZarnReadStatus::rsOverflow) RaiseFloat(TZarnFloatFault::ffOverflow);
    return V;
}

bool TZarnCalcEngine::ReadsAsZero(const std::string& Text) {
    Extended V = 0;
    // ReadEntry leaves Value at 0 on overflow, so the status must be checked before the value.
    return ReadEntry(Text, V) != TZarnReadStatus::rsOverflow && V == 0;
}

bool TZarnCalcEngine::EntryHasDecimalSep() const {
    // Separators may be several bytes long; an empty separator never matches.
    if (FReplaying)
        return !FReplayDecimalSep.empty() && FValue.find(FReplayDecimalSep) != std::string::npos;
    const std::string Sep = DecimalSep();
    return !Sep.empty() && FValue.find(Sep) != std::string::npos;
}

bool TZarnCalcEngine::EntryReadsZero() const {
    // Without an exponent the entry is a sign and digits (group separators aside): it reads
    // as 0 exactly when no digit is 1..9. Saves reading a long entry at every digit.
    return FValue.find_first_of("123456789") == std::string::npos;
}

// --- stacks ---

void TZarnCalcEngine::PushOperand(Extended Value) {
    // Example: with 20 slots and FOperandN at 19, the stack is resized to 24 and the value lands
    // at index 20.
    if (FOperandN >= static_cast<int>(FOperandStack.size()) - 1)
        FOperandStack.resize(static_cast<std::size_t>(FOperandN) + 5);
    FOperandStack[static_cast<std::size_t>(++FOperandN)] = Value;
}

void TZarnCalcEngine::PushOperator(char Code) {
    if (FOperatorN >= static_cast<int>(FOperatorStack.size()) - 1)
        FOperatorStack.resize(static_cast<std::size_t>(FOperatorN) + 5);
    FOperatorStack[static_cast<std::size_t>(++FOperatorN)] = Code;
}

void TZarnCalcEngine::PushEntry() {
    // Without an entry nothing is pushed, so pressing operators repeatedly adds no zero operands;
    // an overflowing entry throws before FValue is cleared.
    if (FValue.empty()) return;
    const Extended V = ReadNumber(FValue);
    FValue.clear();
    PushOperand(V);
}

// --- entry keys ---

void TZarnCalcEngine::InputChar(char C) {
    // After '=' a typed character starts a fresh expression: stacks, entry and toggles are reset
    // and the previous result is dropped.
    if (FLastCh == '=') {
        ClearToggles();
        FOperandN = -1;
        FOperatorN = -1;
        FValue.clear();
        FLastCh = ' ';
    }
    // A sign goes to the front of the entry, except right after 'E', where it belongs to the
    // exponent: "1E" then '-' gives "1E-".
    if ((C == '+' || C == '-') && FLastCh != 'E')
        FValue.insert(FValue.begin(), C);
    else
        FValue += C;
    // Two signs typed before any digit: equal signs cancel, a minus wins over a plus.
    if (FValue.size() == 2 && (FValue[0] == '+' || FValue[0] == '-') &&
        (FValue[1] == '+' || FValue[1] == '-')) {
        // Examples: "--" becomes "", "++" becomes "+", and "+-" or "-+" becomes "-".
        if (FValue[0] == FValue[1])
            FValue = FValue[0] == '-' ? "" : "+";
        else
            FValue = "-";
    }
    SetDisplay(FValue);
    ClearToggles();
    FLastCh = C;
}

void TZarnCalcEngine::InputDigit(int Digit) {
    // Out-of-range digits are ignored; a lone "0" entry is cleared so the next digit replaces it,
    // e.g. "0" then 7 gives "7".
    if (Digit < 0 || Digit > 9) return;
    if (FValue == "0") FValue.clear();
    InputChar(static_cast<char>('0' + Digit));
    // Leading zeros go; an entry that has just taken a digit 1..9 cannot read as zero. The
    // digits of an exponent are no leading zeros: "0E5", "1E-9999" or a number too large for
    // any type must not start again from "0" and end as their last digits.
    if (Digit == 0 && FValue.find('E') == std::string::npos && !EntryHasDecimalSep() &&
        EntryReadsZero())
        FValue = FValue[0] == '-' ? "-0" : "0";
}

void TZarnCalcEngine::InputDecimalSeparator() {
    FLastCh = '.';
    // One decimal separator per entry; an empty entry gets a leading "0" first, so the separator
    // never starts the text.
    if (!EntryHasDecimalSep()) {
        if (FValue.empty()) FValue = "0";
        FValue += DecimalSep();
    }
    ClearToggles();
    SetDisplay(FValue);
}

void TZarnCalcEngine::InputThousandsSeparator() {
    FLastCh = ',';
    // A group separator is appended only to an existing entry and never starts one.
    if (!FValue.empty()) FValue += ThousandSep();
    ClearToggles();
    SetDisplay(FValue);
}

void TZarnCalcEngine::InputBackspace() {
    if (!FValue.empty()) {
        // Remove one whole code point (separators may be several bytes).
        std::size_t Cut = FValue.size() - 1;
        // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them lands on the
        // lead byte, so a two-byte separator at the end is removed whole.
        while (Cut > 0 && (static_cast<unsigned char>(FValue[Cut]) & 0xC0) == 0x80)
            --Cut;
        FValue.erase(Cut);
        SetDisplay(FValue);
    }
    ClearToggles();
}

void TZarnCalcEngine::DoExp() {
    // One exponent mark per entry; further presses are ignored. On an empty entry the mark stands
    // alone.
    if (FValue.find('E') != std::string::npos) return;
    FValue += 'E';
    SetDisplay(FValue);
    ClearToggles();
    FLastCh = 'E';
}

void TZarnCalcEngine::DoChangeSign() {
    // Without an entry, the sign key pushes the negated top operand (or 0) as a new operand and
    // leaves the original below it; DoResult later keeps only the topmost.
    if (FValue.empty()) {
        PushOperand(FOperandN >= 0 ? -FOperandStack[FOperandN] : Extended(0));
        ShowTop();
        FLastCh = ' ';
        return;
    }
    const std::size_t P = FValue.find('E');
    if (P != std::string::npos) {
        // The exponent's digits with the sign flipped; a missing or zero exponent gives "-".
        std::size_t I = P + 1;
        const bool Negative = I < FValue.size() && FValue[I] == '-';
        if (I < FValue.size() && (FValue[I] == '-' || FValue[I] == '+')) ++I;
        std::string Digits;
        for (; I < FValue.size() && FValue[I] >= '0' && FValue[I] <= '9'; ++I)
            Digits += FValue[I];
        // Leading zeros of the exponent are dropped and anything after its digits is lost: "1E-05"
        // becomes "1E5", "1E7" becomes "1E-7" and "1E0" becomes "1E-".
        const std::size_t NonZero = Digits.find_first_not_of('0');
        Digits = NonZero == std::string::npos ? std::string() : Digits.substr(NonZero);
        FValue.erase(P + 1);
        if (Digits.empty())
            FValue += '-';
        else
            FValue += (Negative ? "" : "-") + Digits;
    } else if (ReadsAsZero(FValue)) {
        // An entry that reads as zero becomes a lone "-", so the next digit is typed as negative:
        // "0", sign, 5 gives "-5".
        FValue = "-";
    } else if (FValue[0] == '-') {
        FValue.erase(0, 1);
    } else {
        FValue.insert(FValue.begin(), '-');
    }
    SetDisplay(FValue);
    FLastCh = ' ';
}

// --- operators ---

bool TZarnCalcEngine::HigherPrecedence(char Op, char Top) const {
    // True when Op should wait above Top instead of reducing it. Anything waits above an open
    // bracket; with precedence off every operator reduces the one before it, giving strict
    // left-to-right order.
    if (Top == '(') return true;
    if (!FPrecedence) return false;
    // Example: in 1+2*3 the '*' arrives over '+' and waits, so 2*3 is reduced first.
    if (Has("*/&#\\|", Op) && (Top == '+' || Top == '-')) return true;
    // A negation waits for a power as a product does: -(2)^2 is -4.
    if ((Op == '^' || Op == '@') && Has("*/+-~", Top)) return true;
    return false;
}

bool TZarnCalcEngine::NegateNextOperand() {
    // The negation is evaluated later by EvaluateTop, which flips the sign of the top operand.
    if (FValue != "-") return false;
    FValue.clear();
    PushOperator(NegateCode);
    return true;
}

void TZarnCalcEngine::InputOperator(char Op) {
    // A + or - where an operand is expected (nothing entered and no operand, or right after an
    // operator, 'E' or '(') is a sign of the entry: in 3*-2 the '*' stays and the entry becomes
    // "-2".
    if (Has(FUniaryStr, Op) && ((FValue.empty() && FOperandN < 0) || Has(FOperatorStr, FLastCh))) {
        InputChar(Op);
        return;
    }
    // The whole step is trapped: a failure in reading the entry or in any reduction enters the
    // error state and the new operator is not pushed.
    Trapped([&] {
        PushEntry();
        // Example: with precedence on, 2*3 followed by '+' reduces 2*3 to 6 before '+' is pushed.
        while (FOperatorN >= 0 && !HigherPrecedence(Op, FOperatorStack[FOperatorN]))
            EvaluateTop();
        PushOperator(Op);
        ShowTop();
    });
    ClearToggles();
    FLastCh = Op;
}

void TZarnCalcEngine::DoAdd() {
    InputOperator('+');
}
void TZarnCalcEngine::DoSubtract() {
    InputOperator('-');
}
void TZarnCalcEngine::DoMultiply() {
    InputOperator('*');
}
void TZarnCalcEngine::DoDivide() {
    InputOperator('/');
}
void TZarnCalcEngine::DoRemainder() {
    InputOperator('&');
}
void TZarnCalcEngine::DoModulus() {
    InputOperator('#');
}
void TZarnCalcEngine::DoDiv() {
    InputOperator('\\');
}
void TZarnCalcEngine::DoIntDiv() {
    InputOperator('|');
}

void TZarnCalcEngine::DoPower() {
    // With Inv the power key pushes '@', the root: 8@3 is 8 to the power 1/3, which is 2.
    InputOperator(FInv ? '@' : '^');
    ClearToggles();
}

void TZarnCalcEngine::EvaluateTop() {
    // Pops one operator and applies it; a binary result replaces the lower operand and the upper
    // one is dropped. B reads 0 on an empty stack, so unary cases can check the count themselves.
    if (FOperatorN < 0) return;
    Trapped([&] {
        const char T = FOperatorStack[static_cast<std::size_t>(FOperatorN--)];
        const bool Two = FOperandN >= 1;
        Extended* A = Two ? &FOperandStack[static_cast<std::size_t>(FOperandN - 1)] : nullptr;
        const Extended B = FOperandN >= 0 ? FOperandStack[static_cast<std::size_t>(FOperandN)] : 0;
        auto Binary = [&](auto Fn) {
            if (!Two) return Shortage();
            *A = CheckFloat(static_cast<Extended>(Fn(*A, B)));
            --FOperandN;
        };
        auto Dividing = [&](auto Fn) {
            // A zero divisor is reported with the engine's own message before the function runs;
            // with one operand the shortage path decides instead.
            if (Two && B == 0) RaiseOwn(TZarnResMath::emtDivideByZero);
            Binary(Fn);
        };
        switch (T) {
        case '+':
            Binary([](Extended X, Extended Y) { return X + Y; });
            break;
        case '-':
            Binary([](Extended X, Extended Y) { return X - Y; });
            break;
        case '*':
            Binary([](Extended X, Extended Y) { return X * Y; });
            break;
        case '/':
            Dividing([](Extended X, Extended Y) { return X / Y; });
            break;
        case '&':
            Dividing([](Extended X, Extended Y) { return FloatRem(X, Y); });
            break;
        case '#':
            Dividing([](Extended X, Extended Y) { return FloatMod(X, Y); });
            break;
        case '\\':
            Dividing([](Extended X, Extended Y) { return FloatDiv(X, Y); });
            break;
        case '|':
            Dividing([](Extended X, Extended Y) { return FloatIntDiv(X, Y); });
            break;
        case '^':
            Binary([](Extended X, Extended Y) { return FloatPower(X, Y); });
            break;
        case '@':
            if (Two)
                Binary([](Extended X, Extended Y) {
                    return FloatPower(X, CheckedDivide(Extended(1), Y));
                });
            break;
        // A '(' popped here is just dropped, so brackets left open vanish at '='.
        case '(':
            break;
        // Negation changes the top operand in place.
        case NegateCode:
            if (FOperandN < 0) return Shortage();
            FOperandStack[static_cast<std::size_t>(FOperandN)] = -B;
            break;
        // Every other code is a function code, applied by ApplyFunction to the top operand.
        default:
            if (FOperandN < 0) return Shortage();
            FOperandStack[static_cast<std::size_t>(FOperandN)] = ApplyFunction(T, B);
            break;
        }
    });
}

// --- brackets, result, percent ---

void TZarnCalcEngine::InputLeftBracket() {
    // A lone minus becomes a negation below the '(': 8/-(2) queues '/', negation and '(' and gives
    // -4. Any other entry is discarded, as a bracket starts a new operand.
    NegateNextOperand();
    FValue.clear();
    PushOperator('(');
    ShowTop();
    FLastCh = '(';
}

void TZarnCalcEngine::InputRightBracket() {
    // When the entry cannot be read the error state has already been entered, so nothing is
    // reduced.
    if (!Trapped([&] { PushEntry(); })) {
        FLastCh = ')';
        return;
    }
    // Reduces back to the nearest '('; without one the whole stack is reduced.
    while (FOperatorN >= 0 && FOperatorStack[static_cast<std::size_t>(FOperatorN)] != '(')
        EvaluateTop();
    // Drops the '(' itself.
    if (FOperatorN >= 0) --FOperatorN;
    ShowTop();
    FLastCh = ')';
}

void TZarnCalcEngine::DoResult() {
    // Everything pending is reduced; leftover operands (e.g. from the sign key) collapse to the
    // topmost, kept at index 0 as the single result.
    Trapped([&] {
        PushEntry();
        while (FOperatorN >= 0)
            EvaluateTop();
        if (FOperandN >= 1) {
            FOperandStack[0] = FOperandStack[static_cast<std::size_t>(FOperandN)];
            FOperandN = 0;
        }
        if (FOperandN < 0) {
            // An error message already on display is kept rather than replaced by "0".
            if (!DisplayShowsError()) SetDisplay("0");
        } else {
            ShowTop();
        }
        ClearToggles();
    });
}

void TZarnCalcEngine::DoEquals() {
    DoResult();
    // Marks '=' so the next typed character starts a fresh expression (InputChar), while an
    // operator key continues from the result.
    FLastCh = '=';
}

void TZarnCalcEngine::DoPercent() {
    // No trap of its own: an overflow here reaches the caller.
    Extended V = 0;
    if (!FValue.empty()) {
        V = ReadNumber(FValue);
        V = FOperandN >= 0 ? CheckFloat(FOperandStack[FOperandN] * V * 0.01L) : 0;
    } else if (FOperandN >= 1) {
        V = CheckFloat(FOperandStack[FOperandN] * FOperandStack[FOperandN - 1] * 0.01L);
    }
    FValue.clear();
    PushOperand(V);
    ShowTop();
}

// --- constants and values ---

void TZarnCalcEngine::InputConstant(Extended Value) {
    // A lone minus negates the constant; any other partly typed entry is discarded after the push.
    NegateNextOperand();
    PushOperand(Value);
    ShowValue(Value);
    FValue.clear();
    FLastCh = ' ';
}

void TZarnCalcEngine::InputPi() {
    InputConstant(std::numbers::pi_v<Extended>);
}

void TZarnCalcEngine::InputNaturalConstant() {
    InputConstant(std::numbers::e_v<Extended>);
}

void TZarnCalcEngine::InputRandom() {
    // A new generator is seeded from the clock at every call.
    std::mt19937_64 Generator(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    // 53 random bits scaled into [0, 1): never 1.
    const Extended V = static_cast<Extended>(Generator() >> 11) * 0x1p-53L;
    InputConstant(V);
}

void TZarnCalcEngine::InputString(const std::string& Text) {
    // An unreadable text pushes 0; an overflow enters the error state.
    Trapped([&] {
        const Extended V = ReadNumber(Text);
        FValue.clear();
        PushOperand(V);
        ShowValue(V);
        FLastCh = ' ';
    });
}

void TZarnCalcEngine::InputValue(Extended Value) {
    Trapped([&] {
        // CheckFloat runs before the push, so a rejected value enters the error state and is never
        // pushed.
        PushOperand(CheckFloat(Value));
        ShowValue(Value);
        FValue.clear();
        FLastCh = ' ';
    });
}

Extended TZarnCalcEngine::GetAsFloat() {
    // A pending entry wins over the stack: an unreadable entry gives 0 and a non-finite one is
    // also cleared; without an entry the top operand or 0 is returned.
    if (!FValue.empty()) {
        Extended V = 0;
        if (!StrToFloatLenient(FValue, V)) return 0;
        if (!std::isfinite(V)) {
            FValue.clear();
            return 0;
        }
        return V;
    }
    return FOperandN >= 0 ? FOperandStack[static_cast<std::size_t>(FOperandN)] : 0;
}

// --- clearing ---

void TZarnCalcEngine::ClearDisplay() {
    // Keeps both stacks; only the entry, toggles and display are reset.
    ClearToggles();
    FLastCh = ' ';
    FValue.clear();
    SetDisplay("0");
}

void TZarnCalcEngine::AllClear() {
    // Resets both stacks and the last error, then the display.
    FOperandN = -1;
    FOperatorN = -1;
    FLastError.clear();
    ClearDisplay();
}

} // namespace zarn
