#pragma once
// Bounds of the numeric edits. Check() applies the rules in order: the OnBoundsError handler
// may offer a replacement value, then ForceBounds clamps to the nearer limit, else
// UseException raises a math error naming the limit, else the value stays as it is.
#include "foundation/Classes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zarn {

class TZarnFormatter;

class TZarnBaseBounds : public TZarnBaseSection {
public:
    TZarnBaseBounds() { FActive = false; }

    bool GetUseException() const { return FUseException; }
    void SetUseException(bool Value);
    bool GetForceBounds() const { return FForceBounds; }
    void SetForceBounds(bool Value);

    // The formatter of the owning edit (limits in messages); not owned.
    TZarnFormatter* GetFormatter() const { return FFormatter; }
    void SetFormatter(TZarnFormatter* Value) { FFormatter = Value; }

    bool GetAllDefaults() const override;
    void Reset() override;

protected:
    // The "above the upper limit of <limit>" / "below the lower limit of <limit>" failure.
    [[noreturn]] static void RaiseBound(bool Above, const std::string& Limit);

    bool FUseException = false;
    bool FForceBounds = true;
    TZarnFormatter* FFormatter = nullptr;
};

class TZarnIntegerBounds : public TZarnBaseBounds {
public:
    // The handler may put a number in Value (replacing the tested one) or leave it empty.
    using TBoundsErrorEvent =
        std::function<void(TZarnIntegerBounds& Sender, std::optional<std::int32_t>& Value)>;

    std::int32_t GetLower() const { return FLower; }
    void SetLower(std::int32_t Value);
    std::int32_t GetUpper() const { return FUpper; }
    void SetUpper(std::int32_t Value);

    // Lower <= V <= Upper, the limits taken in either order.
    bool InBounds(std::int32_t Value) const;
    // Applies the rules to Value; true when Value was replaced. Raises EZarnMathError with
    // UseException.
    bool Check(std::int32_t& Value);
    std::string LimitText(std::int32_t Limit) const;

    bool GetAllDefaults() const override;
    void Reset() override;

    TBoundsErrorEvent OnBoundsError;

private:
    std::int32_t FLower = 0;
    std::int32_t FUpper = 100;
};

class TZarnDoubleBounds : public TZarnBaseBounds {
public:
    using TBoundsErrorEvent =
        std::function<void(TZarnDoubleBounds& Sender, std::optional<Extended>& Value)>;

    double GetLower() const { return FLower; }
    void SetLower(double Value);
    double GetUpper() const { return FUpper; }
    void SetUpper(double Value);
    double GetPrecision() const { return FPrecision; }
    void SetPrecision(double Value);

    bool InBounds(Extended Value) const;
    bool Check(Extended& Value);
    // Through the formatter when it has one, else fixed with 4 decimals.
    std::string LimitText(double Limit) const;

    bool GetAllDefaults() const override;
    void Reset() override;

    TBoundsErrorEvent OnBoundsError;

private:
    double FLower = 0;
    double FUpper = 100;
    double FPrecision = 1e-13;
};

} // namespace zarn
