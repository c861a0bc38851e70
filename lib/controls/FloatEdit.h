/*
 * Declares the extended-value edit and the calculating edit derived from it. The extended-value
 * edit keeps an unscaled value in FValue with its display options, and owns a double-bounds object
 * that is given the edit's formatter. The calculating edit adds a linked calculator, the last
 * evaluated expression, and a choice to show that expression instead of the formatted value. Both
 * read their text in ReadValue and show it through the base edit's display path.
 */
#pragma once
// The extended-value edit and the calculating edit that evaluates what is typed.
#include "controls/BaseEdit.h"
#include "controls/Bounds.h"

#include <memory>

namespace zarn {

class TZarnCalculator;

class TZarnFloatEdit : public TZarnBaseEdit {
    Q_OBJECT
public:
    explicit TZarnFloatEdit(QWidget* Parent = nullptr);
    ~TZarnFloatEdit() override;

    // The bounds object is owned by the edit; callers may change its settings but must not delete
    // it.
    TZarnDoubleBounds* GetBoundsChecking() const { return FBoundsChecking.get(); }

    // 0 while null.
    Extended GetAsFloat() const { return FNull ? 0 : FValue; }
    void SetAsFloat(Extended Value);
    // The scaled accessors multiply and divide by the factor: with factor 100,
    // SetAsScaledFloat(50) stores 0.5.
    Extended GetAsScaledFloat() const { return GetAsFloat() * FScaleFactor; }
    void SetAsScaledFloat(Extended Value) { SetAsFloat(Value / FScaleFactor); }
    TZarnNullableExtended GetAsNullable() const;
    void SetAsNullable(const TZarnNullableExtended& Value);
    QVariant GetAsVariant() const override;
    void SetAsVariant(const QVariant& Value) override;

    bool GetAllowNegatives() const { return FAllowNegatives; }
    void SetAllowNegatives(bool Value);
    bool GetBlankOverride() const { return FBlankOverride; }
    void SetBlankOverride(bool Value);
    bool GetAllowSciNotation() const { return FAllowSciNotation; }
    void SetAllowSciNotation(bool Value);
    bool GetFullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value) { FFullAccuracy = Value; }
    Extended GetScaleFactor() const { return FScaleFactor; }
    void SetScaleFactor(Extended Value);
    bool GetDisplayScaled() const { return FDisplayScaled; }
    void SetDisplayScaled(bool Value);
    bool GetDecimalOverride() const { return FDecimalOverride; }
    void SetDecimalOverride(bool Value);
    int GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int Value);

protected:
    void ReadValue() override;
    std::string FormatValue() const override;
    void CheckBounds() override;
    bool IsValidChar(QChar C) const override;
    // The sign of the held value, whether or not the edit is null.
    int ComputeSign() const override { return FValue < 0 ? -1 : (FValue > 0 ? 1 : 0); }
    bool HandleCharKey(const QString& Typed) override;
    bool AutoGroups() const override;
    void FormatterLinked() override;
    // The plain reading of the box text (no expression).
    void ReadFloat();
    // An unedited box: its trimmed text is what the value shows now.
    bool Untouched() const;
    bool FloatSectionActive() const;

    std::unique_ptr<TZarnDoubleBounds> FBoundsChecking;
    bool FAllowNegatives = true;
    bool FBlankOverride = false;
    bool FAllowSciNotation = false;
    // On by default, so an unedited box keeps its full-precision value.
    bool FFullAccuracy = true;
    Extended FValue = 0;
    // SetScaleFactor keeps this non-zero and positive, since readings are divided by it.
    Extended FScaleFactor = 1;
    bool FDisplayScaled = false;
    bool FDecimalOverride = false;
    // The places used without an active float formatter, or with one when DecimalOverride is set.
    int FDecimalPlaces = 4;
};

class TZarnCalcEdit : public TZarnFloatEdit {
    Q_OBJECT
public:
    explicit TZarnCalcEdit(QWidget* Parent = nullptr);
    ~TZarnCalcEdit() override;

    TZarnCalculator* GetCalculator() const { return FCalculator; }
    void SetCalculator(TZarnCalculator* Value);
    const std::string& GetExpression() const { return FExpression; }
    // Stores the expression, shows it and evaluates it.
    void SetExpression(const std::string& Value);
    bool GetShowExpression() const { return FShowExpression; }
    void SetShowExpression(bool Value);

    void SourceDestroyed(TComponent& Source) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void ReadValue() override;
    std::string ShownText() const override;
    // Digits are not grouped automatically here, whatever the formatter says.
    bool AutoGroups() const override { return false; }

private:
    void Evaluate(const QString& Trimmed);

    TZarnCalculator* FCalculator = nullptr;
    // Starts as "0", matching the initial value of 0.
    std::string FExpression = "0";
    bool FShowExpression = false;
};

} // namespace zarn
