/*
 * Implements the 32-bit integer edit and the spin edit. The value lives in FValue. ReadValue reads
 * it from the text, through the formatter's integer section when that is active, or leniently with
 * the system settings otherwise, and FormatValue shows it. Wider inputs from variants and steps
 * are computed in 64 bits and clamped to the int32 range, and negation maps the lowest value to
 * the highest. The spin edit steps the value from the arrow keys, the wheel and two trailing
 * buttons, clamped to any active bounds.
 */
#include "controls/IntEdit.h"

#include "formatting/Formatter.h"
#include "formatting/NumberText.h"

#include <QAction>
#include <QKeyEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace zarn {

namespace {

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

// -V without overflow: the lowest value has no positive twin and becomes the highest.
std::int32_t Negated(std::int32_t V) {
    return V == IntMin ? IntMax : -V;
}

// Saturates: 3000000000 becomes 2147483647, and -3000000000 becomes -2147483648.
std::int32_t Clamped(std::int64_t V) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(V, IntMin, IntMax));
}

} // namespace

TZarnIntEdit::TZarnIntEdit(QWidget* Parent)
    : TZarnBaseEdit(Parent), FBoundsChecking(std::make_unique<TZarnIntegerBounds>()) {
    FAllowAllChars = false;
    FNumeric = true;
    resize(80, height());
    DisplayValue();
}

TZarnIntEdit::~TZarnIntEdit() = default;

void TZarnIntEdit::FormatterLinked() {
    FBoundsChecking->SetFormatter(FFormatter);
}

void TZarnIntEdit::SetAsInteger(std::int32_t Value) {
    // With negatives barred the magnitude is used, and -2147483648 becomes 2147483647.
    if (!FAllowNegatives && Value < 0) Value = Negated(Value);
    // The comparison is skipped while null, so setting the held value still leaves the null state.
    if (!FNull && Value == FValue) return;
    FValue = Value;
    LeaveNull();
    UpdateSign();
    DisplayValue();
}

TZarnNullableInt32 TZarnIntEdit::GetAsNullable() const {
    return FNull ? TZarnNullableInt32() : TZarnNullableInt32(FValue);
}

void TZarnIntEdit::SetAsNullable(const TZarnNullableInt32& Value) {
    if (Value.IsNull())
        SetNull(true);
    else
        SetAsInteger(Value.FValue);
}

QVariant TZarnIntEdit::GetAsVariant() const {
    return FNull ? QVariant() : QVariant(FValue);
}

void TZarnIntEdit::SetAsVariant(const QVariant& Value) {
    if (!Value.isValid() || Value.isNull()) {
        SetNull(true);
        return;
    }
    bool Ok = false;
    const qlonglong V = Value.toLongLong(&Ok);
    // Numbers outside int32 are clamped, so 5000000000 sets 2147483647; non-numeric values go in
    // as text.
    if (Ok)
        SetAsInteger(Clamped(V));
    else
        SetText(Value.toString().toStdString());
}

void TZarnIntEdit::SetAllowNegatives(bool Value) {
    if (Value == FAllowNegatives) return;
    FAllowNegatives = Value;
    if (!FAllowNegatives && FValue < 0) {
        FValue = Negated(FValue);
        UpdateSign();
        DisplayValue();
    }
}

void TZarnIntEdit::SetBlankOverride(bool Value) {
    if (Value == FBlankOverride) return;
    FBlankOverride = Value;
    DisplayValue();
}

void TZarnIntEdit::ReadValue() {
    if (FNull) return;
    const std::string T = text().toStdString();
    if (FFormatter && FFormatter->GetIntegerSettings()->GetActive()) {
        FValue = FFormatter->StrToInt(T);
    } else {
        std::int32_t V = 0;
        StrToIntLenient(SystemFormatSettings(), T, V);
        FValue = V;
    }
    UpdateSign();
}

std::string TZarnIntEdit::FormatValue() const {
    // Zero blanks the box when BlankOverride is on.
    if (FBlankOverride && FValue == 0) return {};
    if (FFormatter && FFormatter->GetIntegerSettings()->GetActive())
        return FFormatter->IntToStr(FValue);
    return IntToText(FValue);
}

void TZarnIntEdit::CheckBounds() {
    if (!FBoundsChecking->GetActive()) return;
    std::int32_t V = FValue;
    // Check works on a copy, and only a replaced value is written back and redrawn.
    if (FBoundsChecking->Check(V)) {
        FValue = V;
        UpdateSign();
        DisplayValue();
    }
}

bool TZarnIntEdit::IsValidChar(QChar C) const {
    if (C.unicode() >= '0' && C.unicode() <= '9') return true;
    if (C == QLatin1Char('+')) return true;
    if (C == QLatin1Char('-')) return FAllowNegatives;
    return AllowThousandsSeparators() && ThousandSeparator() == QString(C);
}

bool TZarnIntEdit::HandleCharKey(const QString& Typed) {
    if (Typed != QStringLiteral("-") || !NegativeToggle() || !FAllowNegatives || FNull ||
        text().isEmpty())
        return false;
    // The typed text is read first, so the toggle negates what is shown now. Zero stays zero.
    ReadValue();
    if (FValue != 0) FValue = Negated(FValue);
    UpdateSign();
    DisplayValue();
    return true;
}

bool TZarnIntEdit::AutoGroups() const {
    return FFormatter && FFormatter->GetIntegerSettings()->GetShowThousands();
}

// --- spin edit ---

TZarnSpinEdit::TZarnSpinEdit(QWidget* Parent) : TZarnIntEdit(Parent) {
    QAction* Down =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    QAction* Up = addAction(style()->standardIcon(QStyle::SP_ArrowUp), QLineEdit::TrailingPosition);
    connect(Up, &QAction::triggered, this, [this] { StepBy(1); });
    connect(Down, &QAction::triggered, this, [this] { StepBy(-1); });
}

void TZarnSpinEdit::StepBy(int Steps) {
    if (isReadOnly()) return;
    // Typed text is read first so the steps build on it; a null edit steps from 0.
    if (!FNull) ReadValue();
    // Computed in 64 bits, so 2147483647 + 1 does not wrap; it is clamped back to 2147483647
    // below.
    std::int64_t V = static_cast<std::int64_t>(FNull ? 0 : FValue) +
                     static_cast<std::int64_t>(Steps) * FIncrement;
    if (FBoundsChecking->GetActive()) {
        // The limits are taken in either order: with bounds 10 and 0 and value 9, stepping up by 5
        // gives 10.
        const std::int64_t Lo = std::min(FBoundsChecking->GetLower(), FBoundsChecking->GetUpper());
        const std::int64_t Hi = std::max(FBoundsChecking->GetLower(), FBoundsChecking->GetUpper());
        V = std::clamp(V, Lo, Hi);
    }
    SetAsInteger(Clamped(V));
    // Marked modified, as a typed change would be.
    setModified(true);
}

void TZarnSpinEdit::keyPressEvent(QKeyEvent* E) {
    const bool Plain = !(E->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Up and Down step only without Ctrl or Alt and when they are not set to move the focus.
    // Otherwise the integer edit handles them.
    if (Plain && !ArrowsAsTab() && (E->key() == Qt::Key_Up || E->key() == Qt::Key_Down)) {
        StepBy(E->key() == Qt::Key_Up ? 1 : -1);
        E->accept();
        return;
    }
    TZarnIntEdit::keyPressEvent(E);
}

void TZarnSpinEdit::wheelEvent(QWheelEvent* E) {
    const int Delta = E->angleDelta().y();
    // The wheel steps only a focused edit, so scrolling over it does not change it. Each event
    // gives one step, whatever the size of the delta.
    if (Delta == 0 || !hasFocus()) {
        TZarnIntEdit::wheelEvent(E);
        return;
    }
    StepBy(Delta > 0 ? 1 : -1);
    E->accept();
}

} // namespace zarn
