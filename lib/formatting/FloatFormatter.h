#pragma once
// The float formatter: the user's display preferences (decimal places, trimming, grouping,
// scientific range, signs) and the choice among the free number-text functions.
#include "formatting/NumberText.h"
#include "formatting/NumericFormatters.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace zarn {

class TZarnFloatFormatter : public TZarnIntegerFormatter {
public:
    static constexpr int DefaultDecimalPlaces = 4;
    static constexpr double DefaultSciMin = 1e-7;
    static constexpr double DefaultSciMax = 1e9;

    TZarnFloatFormatter() = default;
    // Listeners are told while this is still a TZarnFloatFormatter.
    ~TZarnFloatFormatter() override;

    // The count of the precision mode: decimal places, or significant figures (0 counts as 1,
    // and more than 15 as 15).
    int GetDecimalPlaces() const { return FDecimalPlaces; }
    // 0..255; values outside are clamped.
    void SetDecimalPlaces(int Value);
    TZarnPrecisionMode GetPrecisionMode() const { return FPrecisionMode; }
    void SetPrecisionMode(TZarnPrecisionMode Value) { Store(FPrecisionMode, Value); }
    bool GetTrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool Value) { Store(FTrimTrailingZeroes, Value); }
    bool GetLeadingZeroes() const { return FLeadingZeroes; }
    void SetLeadingZeroes(bool Value) { Store(FLeadingZeroes, Value); }
    bool GetSciRange() const { return FSciRange; }
    void SetSciRange(bool Value) { Store(FSciRange, Value); }
    // Stored as absolute values, changed only beyond a relative tolerance of 1e-13.
    double GetSciMin() const { return FSciMin; }
    void SetSciMin(double Value);
    double GetSciMax() const { return FSciMax; }
    void SetSciMax(double Value);
    bool GetBracketsForNegative() const { return FBracketsForNegative; }
    void SetBracketsForNegative(bool Value) { Store(FBracketsForNegative, Value); }

    // Exponent form outside [SciMin, SciMax] when SciRange is on, else grouped or fixed form.
    // Without a count, in the precision mode with DecimalPlaces; with vDecimalPlaces, always
    // that many decimal places.
    std::string DoubleToStr(double Value) const {
        return DoubleToStr(Value, FDecimalPlaces, FPrecisionMode);
    }
    std::string DoubleToStr(double Value, int vDecimalPlaces) const {
        return DoubleToStr(Value, vDecimalPlaces, TZarnPrecisionMode::pmDecimalPlaces);
    }
    std::string DoubleToStr(double Value, int Count, TZarnPrecisionMode Mode) const;
    std::string ExtendedToStr(Extended Value) const {
        return ExtendedToStr(Value, FDecimalPlaces, FPrecisionMode);
    }
    std::string ExtendedToStr(Extended Value, int vDecimalPlaces) const {
        return ExtendedToStr(Value, vDecimalPlaces, TZarnPrecisionMode::pmDecimalPlaces);
    }
    std::string ExtendedToStr(Extended Value, int Count, TZarnPrecisionMode Mode) const;
    // Exponent form unless SciRange is on and the value lies in range (then ungrouped fixed).
    std::string ExtendedToSciStr(Extended Value) const {
        return ExtendedToSciStr(Value, FDecimalPlaces, FPrecisionMode);
    }
    std::string ExtendedToSciStr(Extended Value, int vDecimalPlaces) const {
        return ExtendedToSciStr(Value, vDecimalPlaces, TZarnPrecisionMode::pmDecimalPlaces);
    }
    std::string ExtendedToSciStr(Extended Value, int Count, TZarnPrecisionMode Mode) const;
    // 0 when the text cannot be read.
    double StrToDouble(const std::string& ValueStr) const;
    Extended StrToExtended(const std::string& ValueStr) const;
    // The same, telling text that is no number from a number too large for the type.
    TZarnReadStatus ReadDouble(const std::string& ValueStr, double& Value) const;
    TZarnReadStatus ReadExtended(const std::string& ValueStr, Extended& Value) const;

    // Whole part and fractional parts in the given factors, with DecimalPlaces in the
    // precision mode, TrimTrailingZeroes and LeadingZeroes (see FloatToParts). Throws
    // EZarnMathError for a factor below 5e-250.
    std::vector<std::string> DoubleToStrings(double Value, std::span<const double> Factors) const;
    std::vector<std::string> DoubleToStrings(double Value,
                                             std::initializer_list<double> Factors) const {
        return DoubleToStrings(Value, std::span<const double>(Factors.begin(), Factors.size()));
    }
    void DoubleToStrings(double Value, double Factor, std::string& Str1, std::string& Str2) const;
    void DoubleToStrings(double Value, double Factor1, double Factor2, std::string& Str1,
                         std::string& Str2, std::string& Str3) const;
    void DoubleToStrings(double Value, double Factor1, double Factor2, double Factor3,
                         std::string& Str1, std::string& Str2, std::string& Str3,
                         std::string& Str4) const;

    bool UsingDefaults() const override;

protected:
    void ResetFields() override;

private:
    template <typename T> std::string ValueToStr(T Value, int Count, TZarnPrecisionMode Mode) const;

    int FDecimalPlaces = DefaultDecimalPlaces;
    TZarnPrecisionMode FPrecisionMode = TZarnPrecisionMode::pmDecimalPlaces;
    bool FTrimTrailingZeroes = false;
    bool FLeadingZeroes = false;
    bool FSciRange = false;
    double FSciMin = DefaultSciMin;
    double FSciMax = DefaultSciMax;
    bool FBracketsForNegative = false;
};

} // namespace zarn
