/*
 * Implements the extended-value edit and the calculating edit on top of the base edit. A value
 * comes in through the setters (SetAsFloat, SetAsNullable, SetAsVariant) or from reading the box
 * text in ReadValue. It is kept unscaled in FValue and shown again through DisplayValue, which
 * uses FormatValue or, in the calculating edit, ShownText. Scaling, decimal places, scientific
 * notation and blanking zero change only the text. The calculating edit evaluates typed text with
 * a linked calculator, keeps the last expression whose result differed, and drops the link when
 * the calculator goes away.
 */
#include "controls/FloatEdit.h"

#include "calculator/Calculator.h"
#include "calculator/CheckedEvaluation.h"
#include "formatting/Formatter.h"
#include "formatting/NumberText.h"
#include "foundation/Errors.h"
#include "foundation/MathTools.h"

#include <cmath>
#include <exception>

namespace zarn {

TZarnFloatEdit::TZarnFloatEdit(QWidget* Parent)
    : TZarnBaseEdit(Parent), FBoundsChecking(std::make_unique<TZarnDoubleBounds>()) {
    FAllowAllChars = false;
    FNumeric = true;
    resize(100, height());
    DisplayValue();
}

TZarnFloatEdit::~TZarnFloatEdit() = default;

void TZarnFloatEdit::FormatterLinked() {
    FBoundsChecking->SetFormatter(FFormatter);
}

bool TZarnFloatEdit::FloatSectionActive() const {
    return FFormatter && FFormatter->GetFloatSettings()->GetActive();
}

void TZarnFloatEdit::SetAsFloat(Extended Value) {
    // With negatives barred the magnitude is kept, so -2.5 becomes 2.5 instead of being refused.
    if (!FAllowNegatives) Value = std::fabs(Value);
    // The comparison is skipped while null, so setting any value, even the held one, leaves the
    // null state. Otherwise a value within DefaultEpsExt of FValue changes nothing and does not
    // redraw.
    if (!FNull && !NotSameFloat(true, Value, FValue, DefaultEpsExt)) return;
    FValue = Value;
    LeaveNull();
    UpdateSign();
    DisplayValue();
}

TZarnNullableExtended TZarnFloatEdit::GetAsNullable() const {
    return FNull ? TZarnNullableExtended() : TZarnNullableExtended(FValue);
}

void TZarnFloatEdit::SetAsNullable(const TZarnNullableExtended& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsFloat(Value.FValue);
}

QVariant TZarnFloatEdit::GetAsVariant() const {
    return FNull ? QVariant() : QVariant(static_cast<double>(FValue));
}

void TZarnFloatEdit::SetAsVariant(const QVariant& Value) {
    // An invalid or null variant makes the edit null rather than zero.
    if (!Value.isValid() || Value.isNull()) {
        SetNull(true);
        return;
    }
    bool Ok = false;
    const double V = Value.toDouble(&Ok);
    // A finite number is set directly. Anything else, such as a non-numeric string or an infinite
    // or NaN double, goes in as text for the edit to read.
    if (Ok && std::isfinite(V))
        SetAsFloat(V);
    else
        SetText(Value.toString().toStdString());
}

void TZarnFloatEdit::SetAllowNegatives(bool Value) {
    if (Value == FAllowNegatives) return;
    FAllowNegatives = Value;
    // Only a held negative value needs changing: it is flipped to its magnitude and redrawn.
    if (!FAllowNegatives && FValue < 0) {
        FValue = std::fabs(FValue);
        UpdateSign();
        DisplayValue();
    }
}

void TZarnFloatEdit::SetBlankOverride(bool Value) {
    if (Value == FBlankOverride) return;
    FBlankOverride = Value;
    DisplayValue();
}

void TZarnFloatEdit::SetAllowSciNotation(bool Value) {
    if (Value == FAllowSciNotation) return;
    FAllowSciNotation = Value;
    DisplayValue();
}

void TZarnFloatEdit::SetScaleFactor(Extended Value) {
    if (!NotSameFloat(true, Value, FScaleFactor, DefaultEpsExt)) return;
    // A factor whose magnitude is below ZeroThresholdExt becomes 1, so the divisions by
    // FScaleFactor in ReadFloat and SetAsScaledFloat do not divide by about zero. A negative
    // factor is stored as its magnitude, so -1000 becomes 1000.
    Value = std::fabs(Value) < ZeroThresholdExt ? 1 : std::fabs(Value);
    FScaleFactor = Value;
    // Only the shown text uses the factor, so the box is redrawn only when scaled display is on.
    if (FDisplayScaled) DisplayValue();
}

void TZarnFloatEdit::SetDisplayScaled(bool Value) {
    if (Value == FDisplayScaled) return;
    FDisplayScaled = Value;
    DisplayValue();
}

void TZarnFloatEdit::SetDecimalOverride(bool Value) {
    if (Value == FDecimalOverride) return;
    FDecimalOverride = Value;
    DisplayValue();
}

void TZarnFloatEdit::SetDecimalPlaces(int Value) {
    if (Value == FDecimalPlaces) return;
    FDecimalPlaces = Value;
    DisplayValue();
}

std::string TZarnFloatEdit::FormatValue() const {
    // Blanking is tested on the unscaled value, before the factor is applied.
    if (FBlankOverride && std::fabs(FValue) < ZeroThresholdExt) return {};
    // Scaling applies only to the text: with factor 1000, a value of 0.25 is shown as 250.
    const Extended V = FDisplayScaled ? FValue * FScaleFactor : FValue;
    // A formatter with an active float section decides the layout, using FDecimalPlaces only when
    // the override is on. Without such a formatter, the places always come from FDecimalPlaces.
    if (FloatSectionActive()) {
        if (FAllowSciNotation)
            return FDecimalOverride ? FFormatter->ExtendedToSciStr(V, FDecimalPlaces)
                                    : FFormatter->ExtendedToSciStr(V);
        return FDecimalOverride ? FFormatter->ExtendedToStr(V, FDecimalPlaces)
                                : FFormatter->ExtendedToStr(V);
    }
    return FAllowSciNotation ? FloatToExpStr(V, FDecimalPlaces)
                             : FloatToFixedStr(V, FDecimalPlaces);
}

bool TZarnFloatEdit::Untouched() const {
    // Both sides are trimmed so surrounding spaces do not count as an edit. ShownText is used so
    // the calculating edit compares against its expression when it shows one.
    return Trimmed(text()) == Trimmed(QString::fromStdString(ShownText()));
}

void TZarnFloatEdit::ReadFloat() {
    if (FNull) return;
    // While the text is still what was shown, the held value keeps its full precision instead of
    // taking the rounded text; a third shown as 0.3333 stays a third.
    if (FFullAccuracy && Untouched()) {
        UpdateSign();
        return;
    }
    const std::string T = Trimmed(text()).toStdString();
    // The formatter's parser is used when its float section is active, so its own separators are
    // understood. Otherwise the text is read leniently with the system settings.
    Extended V = FloatSectionActive() ? FFormatter->StrToExtended(T)
                                      : StrToExtendedLenient(SystemFormatSettings(), T);
    // Undoes the display scaling: 250 typed with factor 1000 reads as 0.25.
    if (FDisplayScaled) V /= FScaleFactor;
    // Reading never fails: what cannot be held reads as 0.
    FValue = std::isfinite(V) ? V : 0;
    UpdateSign();
}

void TZarnFloatEdit::ReadValue() {
    ReadFloat();
}

void TZarnFloatEdit::CheckBounds() {
    // Inactive bounds accept any value.
    if (!FBoundsChecking->GetActive()) return;
    Extended V = FValue;
    // Check works on a copy, and only a replaced value is written back, re-signed and redrawn.
    // With UseException an out-of-range value reaches the caller as EZarnMathError, and FValue is
    // left as it was.
    if (FBoundsChecking->Check(V)) {
        FValue = V;
        UpdateSign();
        DisplayValue();
    }
}

bool TZarnFloatEdit::IsValidChar(QChar C) const {
    const char16_t U = C.unicode();
    // '+' is always accepted, '-' only with negatives, and 'e'/'E' only with scientific notation.
    if ((U >= '0' && U <= '9') || U == '+') return true;
    if (U == '-') return FAllowNegatives;
    if (U == 'e' || U == 'E') return FAllowSciNotation;
    // The separators come from the settings as strings. The thousands separator counts only when
    // grouping is allowed.
    if (DecimalSeparator() == QString(C)) return true;
    return AllowThousandsSeparators() && ThousandSeparator() == QString(C);
}

bool TZarnFloatEdit::HandleCharKey(const QString& Typed) {
    // A typed '-' toggles the sign only when the toggle is on, negatives are allowed and the box
    // holds a non-null, non-empty value. Otherwise the key is left to normal typing.
    if (Typed != QStringLiteral("-") || !NegativeToggle() || !FAllowNegatives || FNull ||
        text().isEmpty())
        return false;
    try {
        // The text is read first, so the flip applies to what is typed now and not to the last
        // value read.
        ReadValue();
    } catch (const std::exception&) {
        return false; // no value to negate: the "-" is typed (a half-written expression)
    }
    // Reading can make the edit null (the calculating edit does so for its null text). The key is
    // then still taken, with nothing to negate.
    if (FNull) return true;
    // Zero is left alone so that it does not become -0.
    if (FValue != 0) FValue = -FValue;
    UpdateSign();
    DisplayValue();
    return true;
}

bool TZarnFloatEdit::AutoGroups() const {
    // Digits are grouped automatically only through a formatter whose float section is active and
    // shows thousands.
    return FloatSectionActive() && FFormatter->GetFloatSettings()->GetShowThousands();
}

// --- calculating edit ---

TZarnCalcEdit::TZarnCalcEdit(QWidget* Parent) : TZarnFloatEdit(Parent) {
    // Any character may be typed, since expressions need more than digits.
    FAllowAllChars = true;
}

TZarnCalcEdit::~TZarnCalcEdit() {
    // Unlinking removes this edit from the calculator's free notifications before it is destroyed.
    SetCalculator(nullptr);
}

void TZarnCalcEdit::SetCalculator(TZarnCalculator* Value) {
    if (Value == FCalculator) return;
    // The free-notification link moves from the old calculator to the new one, so only the held
    // calculator reports to this edit.
    if (FCalculator) FCalculator->RemoveFreeNotification(this);
    FCalculator = Value;
    if (FCalculator) FCalculator->FreeNotification(this);
}

void TZarnCalcEdit::SourceDestroyed(TComponent& Source) {
    // Clearing the pointer when the calculator is destroyed keeps later reads from using it.
    if (&Source == FCalculator) FCalculator = nullptr;
    TZarnFloatEdit::SourceDestroyed(Source);
}

void TZarnCalcEdit::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == TOperation::opRemove && AComponent == FCalculator) FCalculator = nullptr;
    TZarnFloatEdit::Notification(AComponent, Operation);
}

void TZarnCalcEdit::SetExpression(const std::string& Value) {
    if (Value == FExpression) return;
    FExpression = Value;
    // Setting an expression leaves the null state and puts the expression in the box before it is
    // evaluated.
    LeaveNull();
    ShowText(Value);
    // Without a calculator, the expression is read as a plain number.
    if (FCalculator)
        Evaluate(Trimmed(QString::fromStdString(Value)));
    else
        ReadFloat();
    // Redrawn afterwards, so the box shows the value or the expression, as ShowExpression chooses.
    DisplayValue();
}

void TZarnCalcEdit::SetShowExpression(bool Value) {
    if (Value == FShowExpression) return;
    FShowExpression = Value;
    DisplayValue();
}

std::string TZarnCalcEdit::ShownText() const {
    // With ShowExpression the box shows the stored expression, which also makes Untouched compare
    // against it.
    return FShowExpression ? FExpression : FormatValue();
}

void TZarnCalcEdit::ReadValue() {
    if (FNull) return;
    const QString T = Trimmed(text());
    // Typing the null text, in any letter case, makes the edit null.
    if (T.compare(QString::fromStdString(NullText()), Qt::CaseInsensitive) == 0) {
        SetNull(true);
        return;
    }
    if (!FCalculator) {
        ReadFloat();
        return;
    }
    // An unedited box keeps its full-precision value instead of evaluating the rounded text.
    if (FFullAccuracy && Untouched()) {
        UpdateSign();
        return;
    }
    Evaluate(T);
}

void TZarnCalcEdit::Evaluate(const QString& Trimmed) {
    std::string Expr = Trimmed.toStdString();
    // With brackets for negatives, "(12)" is evaluated as "-12". The length test above 2 keeps
    // "()" from becoming a bare "-".
    if (FloatSectionActive() && FFormatter->GetFloatSettings()->GetBracketsForNegative() &&
        Trimmed.size() > 2 && Trimmed.startsWith(QLatin1Char('(')) &&
        Trimmed.endsWith(QLatin1Char(')')))
        Expr = "-" + Trimmed.mid(1, Trimmed.size() - 2).toStdString();
    // A text that is no value keeps the value and reaches the caller as the reason why (while
    // typing the caller is the change handler, which lets it go: a half-written expression is
    // no error to report).
    const TZarnEvaluation Previous = EvaluateChecked(*FCalculator, FExpression);
    const TZarnEvaluation Typed = EvaluateChecked(*FCalculator, Expr);
    // A failed evaluation throws before FValue or FExpression is touched.
    if (!Typed.Ok()) throw EZarnMathError(Typed.Error);
    const Extended Result = Typed.Value;
    if (!Previous.Ok() ||
        NotSameFloat(true, Result, Previous.Value, static_cast<Extended>(DefaultEps)))
        FExpression = Expr;
    FValue = ToDouble(Result);
    UpdateSign();
    // While reading on change the box is not redrawn, so the text being typed is not replaced.
    if (!FReadingOnChange) DisplayValue();
}

} // namespace zarn
