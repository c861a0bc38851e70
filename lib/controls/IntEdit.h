#pragma once
// The 32-bit integer edit and the spin edit built on it.
#include "controls/BaseEdit.h"
#include "controls/Bounds.h"

#include <cstdint>
#include <memory>

namespace zarn {

class TZarnIntEdit : public TZarnBaseEdit {
    Q_OBJECT
public:
    explicit TZarnIntEdit(QWidget* Parent = nullptr);
    ~TZarnIntEdit() override;

    TZarnIntegerBounds* GetBoundsChecking() const { return FBoundsChecking.get(); }

    // 0 while null.
    std::int32_t GetAsInteger() const { return FNull ? 0 : FValue; }
    void SetAsInteger(std::int32_t Value);
    TZarnNullableInt32 GetAsNullable() const;
    void SetAsNullable(const TZarnNullableInt32& Value);
    QVariant GetAsVariant() const override;
    void SetAsVariant(const QVariant& Value) override;

    bool GetAllowNegatives() const { return FAllowNegatives; }
    void SetAllowNegatives(bool Value);
    bool GetBlankOverride() const { return FBlankOverride; }
    void SetBlankOverride(bool Value);

protected:
    void ReadValue() override;
    std::string FormatValue() const override;
    void CheckBounds() override;
    bool IsValidChar(QChar C) const override;
    int ComputeSign() const override { return FValue < 0 ? -1 : (FValue > 0 ? 1 : 0); }
    bool HandleCharKey(const QString& Typed) override;
    bool AutoGroups() const override;
    void FormatterLinked() override;

    std::unique_ptr<TZarnIntegerBounds> FBoundsChecking;
    std::int32_t FValue = 0;
    bool FAllowNegatives = true;
    bool FBlankOverride = false;
};

// An integer edit stepped by Up / Down (unless they move the focus), the wheel and two
// buttons inside the box; active bounds limit the steps.
class TZarnSpinEdit : public TZarnIntEdit {
    Q_OBJECT
public:
    explicit TZarnSpinEdit(QWidget* Parent = nullptr);

    std::int32_t GetIncrement() const { return FIncrement; }
    void SetIncrement(std::int32_t Value) { FIncrement = Value; }
    // Adds Steps increments to the value, as typed so far.
    void StepBy(int Steps);

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;

private:
    std::int32_t FIncrement = 1;
};

} // namespace zarn
