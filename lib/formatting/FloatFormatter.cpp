/*
 * Turns numbers into text and back by the formatter's stored preferences, choosing among the free
 * number-text functions. Each conversion runs inside WithSettings, which passes the format
 * settings to a lambda. The text converters and readers catch every exception and return an empty
 * string, 0 or rsNoNumber, while DoubleToStrings lets errors through. UsingDefaults and
 * ResetFields must cover the same fields as the member initialisers.
 */
#include "formatting/FloatFormatter.h"

#include "foundation/MathTools.h"

#include <algorithm>
#include <cmath>

namespace zarn {

TZarnFloatFormatter::~TZarnFloatFormatter() {
    NotifyDestroyed();
}

void TZarnFloatFormatter::SetDecimalPlaces(int Value) {
    Store(FDecimalPlaces, std::clamp(Value, 0, 255));
}

// A negative input is stored as its magnitude, so setting -1e-7 leaves the default in place and
// sends no notification. SameFloat skips near-equal values the same way.
void TZarnFloatFormatter::SetSciMin(double Value) {
    Value = std::fabs(Value);
    if (SameFloat(false, Value, FSciMin)) return;
    FSciMin = Value;
    NotifyListeners();
}

void TZarnFloatFormatter::SetSciMax(double Value) {
    Value = std::fabs(Value);
    if (SameFloat(false, Value, FSciMax)) return;
    FSciMax = Value;
    NotifyListeners();
}

namespace {

// In exponent form the figures are the mantissa's: one before the separator.
int ExpPlaces(int Count, TZarnPrecisionMode Mode) {
    // In significant-figures mode the mantissa keeps one digit before the separator, so 4 figures
    // give 3 decimals and 0 or 1 give none. Decimal-place counts pass through unchanged.
    return Mode == TZarnPrecisionMode::pmSignificantFigures ? std::max(Count, 1) - 1 : Count;
}

} // namespace

template <typename T>
std::string TZarnFloatFormatter::ValueToStr(T Value, int Places, TZarnPrecisionMode Mode) const {
    try {
        return WithSettings([&](const TFormatSettings& FS) {
            const T A = std::fabs(Value);
            const T Zero = sizeof(T) == sizeof(double) ? T(ZeroThreshold) : T(ZeroThresholdExt);
            // Values below the zero threshold never take exponent form, even though they lie under
            // SciMin. With SciRange on and SciMin 1e-7, 5e-8 is written in exponent form, but a
            // value under the threshold falls through to the other forms.
            if (FSciRange && A >= Zero && (FloatGreater(A, T(FSciMax)) || FloatLess(A, T(FSciMin))))
                return FloatToExpStr(FS, Value, ExpPlaces(Places, Mode), FBlankWhenZero,
                                     FShowPlusSign, FTrimTrailingZeroes);
            // Exponent form comes first, then significant figures (which is given the grouping
            // flags itself), then grouped text, then plain fixed text.
            if (Mode == TZarnPrecisionMode::pmSignificantFigures)
                return FloatToSignificantStr(FS, Value, Places, FBlankWhenZero, FShowThousands,
                                             FLakhFormatting, FBracketsForNegative, FShowPlusSign,
                                             FTrimTrailingZeroes);
            if (FShowThousands)
                return FloatToGroupedStr(FS, Value, Places, FBlankWhenZero, FLakhFormatting,
                                         FBracketsForNegative, FShowPlusSign, FTrimTrailingZeroes);
            return FloatToFixedStr(FS, Value, Places, FBlankWhenZero, FBracketsForNegative,
                                   FShowPlusSign, FTrimTrailingZeroes);
        });
    } catch (...) {
        // Any exception from formatting gives an empty string instead of reaching the caller.
        return {};
    }
}

std::string TZarnFloatFormatter::DoubleToStr(double Value, int Count,
                                             TZarnPrecisionMode Mode) const {
    return ValueToStr(Value, Count, Mode);
}

std::string TZarnFloatFormatter::ExtendedToStr(Extended Value, int Count,
                                               TZarnPrecisionMode Mode) const {
    return ValueToStr(Value, Count, Mode);
}

std::string TZarnFloatFormatter::ExtendedToSciStr(Extended Value, int Count,
                                                  TZarnPrecisionMode Mode) const {
    try {
        return WithSettings([&](const TFormatSettings& FS) {
            const Extended A = std::fabs(Value);
            // Here a value under the threshold counts as inside the range, so with SciRange on it
            // is written in fixed form, not exponent form.
            const bool Outside = A >= ZeroThresholdExt && (FloatGreater(A, Extended(FSciMax)) ||
                                                           FloatLess(A, Extended(FSciMin)));
            // Unlike ValueToStr, exponent form is the default. The fixed forms pass false for
            // grouping, lakh and brackets, so values in range are never grouped or bracketed.
            if (!FSciRange || Outside)
                return FloatToExpStr(FS, Value, ExpPlaces(Count, Mode), FBlankWhenZero,
                                     FShowPlusSign, FTrimTrailingZeroes);
            if (Mode == TZarnPrecisionMode::pmSignificantFigures)
                return FloatToSignificantStr(FS, Value, Count, FBlankWhenZero, false, false, false,
                                             FShowPlusSign, FTrimTrailingZeroes);
            return FloatToFixedStr(FS, Value, Count, FBlankWhenZero, false, FShowPlusSign,
                                   FTrimTrailingZeroes);
        });
    } catch (...) {
        return {};
    }
}

double TZarnFloatFormatter::StrToDouble(const std::string& ValueStr) const {
    try {
        return WithSettings(
            [&](const TFormatSettings& FS) { return StrToFloatLenient(FS, ValueStr); });
    } catch (...) {
        // Unreadable text and any failure both give 0, which looks the same as a real zero;
        // ReadDouble reports the difference.
        return 0;
    }
}

Extended TZarnFloatFormatter::StrToExtended(const std::string& ValueStr) const {
    try {
        return WithSettings(
            [&](const TFormatSettings& FS) { return StrToExtendedLenient(FS, ValueStr); });
    } catch (...) {
        return 0;
    }
}

TZarnReadStatus TZarnFloatFormatter::ReadDouble(const std::string& ValueStr, double& Value) const {
    // Reset before reading so a caller that ignores the status sees 0, not a stale value. The
    // catch resets it again in case the reader wrote into it before throwing.
    Value = 0;
    try {
        return WithSettings(
            [&](const TFormatSettings& FS) { return ReadFloatLenient(FS, ValueStr, Value); });
    } catch (...) {
        Value = 0;
        return TZarnReadStatus::rsNoNumber;
    }
}

TZarnReadStatus TZarnFloatFormatter::ReadExtended(const std::string& ValueStr,
                                                  Extended& Value) const {
    Value = 0;
    try {
        return WithSettings(
            [&](const TFormatSettings& FS) { return ReadFloatLenient(FS, ValueStr, Value); });
    } catch (...) {
        Value = 0;
        return TZarnReadStatus::rsNoNumber;
    }
}

std::vector<std::string> TZarnFloatFormatter::DoubleToStrings(double Value,
                                                              std::span<const double> F) const {
    // Not wrapped in try, so errors from FloatToParts reach the caller. It uses the stored
    // DecimalPlaces, precision mode and zero settings, as there is no count argument.
    return WithSettings([&](const TFormatSettings& FS) {
        return FloatToParts(FS, Value, F, FDecimalPlaces, FTrimTrailingZeroes, FLeadingZeroes,
                            FPrecisionMode);
    });
}

void TZarnFloatFormatter::DoubleToStrings(double Value, double Factor, std::string& Str1,
                                          std::string& Str2) const {
    // Indexes 0 and 1 rely on FloatToParts returning one string more than there are factors: the
    // whole part first, then one string per factor.
    auto P = DoubleToStrings(Value, {Factor});
    Str1 = P[0];
    Str2 = P[1];
}

void TZarnFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2,
                                          std::string& Str1, std::string& Str2,
                                          std::string& Str3) const {
    auto P = DoubleToStrings(Value, {Factor1, Factor2});
    Str1 = P[0];
    Str2 = P[1];
    Str3 = P[2];
}

void TZarnFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2,
                                          double Factor3, std::string& Str1, std::string& Str2,
                                          std::string& Str3, std::string& Str4) const {
    auto P = DoubleToStrings(Value, {Factor1, Factor2, Factor3});
    Str1 = P[0];
    Str2 = P[1];
    Str3 = P[2];
    Str4 = P[3];
}

bool TZarnFloatFormatter::UsingDefaults() const {
    // The base's defaults are checked first. The doubles are compared by tolerance, so a SciMin
    // set within 1e-13 of its default still counts as default.
    return TZarnIntegerFormatter::UsingDefaults() && FDecimalPlaces == DefaultDecimalPlaces &&
           FPrecisionMode == TZarnPrecisionMode::pmDecimalPlaces && !FTrimTrailingZeroes &&
           !FLeadingZeroes && !FSciRange && !FBracketsForNegative &&
           SameFloat(false, FSciMin, DefaultSciMin) && SameFloat(false, FSciMax, DefaultSciMax);
}

void TZarnFloatFormatter::ResetFields() {
    // The base resets first. A new field needs an entry here, in UsingDefaults and in the member
    // initialisers.
    TZarnIntegerFormatter::ResetFields();
    FDecimalPlaces = DefaultDecimalPlaces;
    FPrecisionMode = TZarnPrecisionMode::pmDecimalPlaces;
    FTrimTrailingZeroes = false;
    FLeadingZeroes = false;
    FSciRange = false;
    FSciMin = DefaultSciMin;
    FSciMax = DefaultSciMax;
    FBracketsForNegative = false;
}

} // namespace zarn
