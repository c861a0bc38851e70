#pragma once
// Free number-text functions shared by the whole system. Each takes the regional record to
// use as its first argument; the overloads without it use SystemFormatSettings().
//
// Rounding is decimal: a double is taken at its shortest round-trip digits, rounded to at most
// 15 significant digits (18 for long double), then to the asked decimals, ties away from zero
// (0.125 -> "0.13", 2.675 -> "2.68"). Magnitudes below 5e-250 (5e-3240 for long double) count
// as zero. Formatting never throws (a failure gives ""); reading never throws.
#include "foundation/Classes.h"
#include "platform/FormatRecord.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace zarn {

// --- Floating-point text ---

// Fixed-point text with Places decimals; more than 15 (18) integer digits give the exponent form.
std::string FloatToFixedStr(const TFormatSettings& FS, double Value, int Places,
                            bool BlankWhenZero = false, bool Brackets = false,
                            bool PlusSign = false, bool Trim = false);
std::string FloatToFixedStr(const TFormatSettings& FS, Extended Value, int Places,
                            bool BlankWhenZero = false, bool Brackets = false,
                            bool PlusSign = false, bool Trim = false);
std::string FloatToFixedStr(double Value, int Places, bool BlankWhenZero = false,
                            bool Brackets = false, bool PlusSign = false, bool Trim = false);
std::string FloatToFixedStr(Extended Value, int Places, bool BlankWhenZero = false,
                            bool Brackets = false, bool PlusSign = false, bool Trim = false);

// As FloatToFixedStr with the integer digits grouped (thousands or lakh).
std::string FloatToGroupedStr(const TFormatSettings& FS, double Value, int Places,
                              bool BlankWhenZero = false, bool Lakh = false, bool Brackets = false,
                              bool PlusSign = false, bool Trim = false);
std::string FloatToGroupedStr(const TFormatSettings& FS, Extended Value, int Places,
                              bool BlankWhenZero = false, bool Lakh = false, bool Brackets = false,
                              bool PlusSign = false, bool Trim = false);
std::string FloatToGroupedStr(double Value, int Places, bool BlankWhenZero = false,
                              bool Lakh = false, bool Brackets = false, bool PlusSign = false,
                              bool Trim = false);
std::string FloatToGroupedStr(Extended Value, int Places, bool BlankWhenZero = false,
                              bool Lakh = false, bool Brackets = false, bool PlusSign = false,
                              bool Trim = false);

// Scientific text with Places + 1 significant digits: "1.2346E+9", "-5.0E-8".
std::string FloatToExpStr(const TFormatSettings& FS, double Value, int Places,
                          bool BlankWhenZero = false, bool PlusSign = false, bool Trim = false);
std::string FloatToExpStr(const TFormatSettings& FS, Extended Value, int Places,
                          bool BlankWhenZero = false, bool PlusSign = false, bool Trim = false);
std::string FloatToExpStr(double Value, int Places, bool BlankWhenZero = false,
                          bool PlusSign = false, bool Trim = false);
std::string FloatToExpStr(Extended Value, int Places, bool BlankWhenZero = false,
                          bool PlusSign = false, bool Trim = false);

// Integer values given to the float functions are taken as doubles (avoids ambiguity).
template <std::integral I, typename... A>
std::string FloatToFixedStr(const TFormatSettings& FS, I Value, int Places, A... Flags) {
    return FloatToFixedStr(FS, static_cast<double>(Value), Places, Flags...);
}
template <std::integral I, typename... A>
std::string FloatToFixedStr(I Value, int Places, A... Flags) {
    return FloatToFixedStr(static_cast<double>(Value), Places, Flags...);
}

// Inserts the record's ThousandSeparator into a text of digits: "1234567" -> "1,234,567";
// lakh: "12,34,567". Texts of up to 3 characters are returned unchanged.
std::string InsertThousands(const TFormatSettings& FS, const std::string& Digits, bool Lakh);
std::string InsertThousands(const std::string& Digits, bool Lakh);

// Groups the integer digits of any number text ("-1234567.891" -> "-1,234,567.891"), as the
// calculator display shows it; digits right of the decimal separator are never grouped.
std::string GroupNumberText(const TFormatSettings& FS, const std::string& Text, bool Lakh);
std::string GroupNumberText(const std::string& Text, bool Lakh);

// Lenient reading: "%" and group separators are dropped, brackets or a leading/trailing "-"
// mean negative, trailing "e", "E", "+", "-" and decimal separators are ignored. A number too
// large for the type is not read (false, 0 or the default); ReadFloatLenient tells it apart.
bool StrToFloatLenient(const TFormatSettings& FS, const std::string& Text, double& Value);
bool StrToFloatLenient(const TFormatSettings& FS, const std::string& Text, Extended& Value);
bool StrToFloatLenient(const std::string& Text, double& Value);
bool StrToFloatLenient(const std::string& Text, Extended& Value);
// 0 when the text cannot be read.
double StrToFloatLenient(const TFormatSettings& FS, const std::string& Text);
double StrToFloatLenient(const std::string& Text);
Extended StrToExtendedLenient(const TFormatSettings& FS, const std::string& Text);
Extended StrToExtendedLenient(const std::string& Text);
// The caller's default when the text cannot be read.
double StrToFloatLenientDef(const TFormatSettings& FS, const std::string& Text, double Default);
double StrToFloatLenientDef(const std::string& Text, double Default);
Extended StrToExtendedLenientDef(const TFormatSettings& FS, const std::string& Text,
                                 Extended Default);
Extended StrToExtendedLenientDef(const std::string& Text, Extended Default);

// How a lenient reading ended: a number (Value holds it), text that is no number, or a number
// too large for the type (Value is then 0). A number too small for the type counts as no
// number, as the other readers take it.
enum class TZarnReadStatus : std::uint8_t { rsNumber, rsNoNumber, rsOverflow };
TZarnReadStatus ReadFloatLenient(const TFormatSettings& FS, const std::string& Text, double& Value);
TZarnReadStatus ReadFloatLenient(const TFormatSettings& FS, const std::string& Text,
                                 Extended& Value);

// Splits a value into a whole part and the fraction expressed in each further factor, the
// fractional remainder carried outward when it rounds up to a whole factor: 5.5 with {12}
// gives "5" and "6.00"; 1.75 with {3, 12} gives "1", "2", "3.00". Returns Factors.size() + 1
// texts; the last has Places decimals (trimmed with Trim), the middle ones none; LeadingZeroes
// pads each part after the first to the digits of its factor. A whole part of 16 digits or
// more is in exponent form with Places decimals, as fixed text is. A negative value puts "-" in
// front of the first part only. Throws EZarnMathError ("Value must be > 0") when a factor is
// below 5e-250; a non-finite value gives empty texts.
std::vector<std::string> FloatToParts(const TFormatSettings& FS, double Value,
                                      std::span<const double> Factors, int Places, bool Trim,
                                      bool LeadingZeroes);
std::vector<std::string> FloatToParts(double Value, std::span<const double> Factors, int Places,
                                      bool Trim, bool LeadingZeroes);
void FloatToParts(const TFormatSettings& FS, double Value, double Factor, int Places, bool Trim,
                  bool LeadingZeroes, std::string& Str1, std::string& Str2);
void FloatToParts(const TFormatSettings& FS, double Value, double Factor1, double Factor2,
                  int Places, bool Trim, bool LeadingZeroes, std::string& Str1, std::string& Str2,
                  std::string& Str3);
void FloatToParts(const TFormatSettings& FS, double Value, double Factor1, double Factor2,
                  double Factor3, int Places, bool Trim, bool LeadingZeroes, std::string& Str1,
                  std::string& Str2, std::string& Str3, std::string& Str4);

// --- Integer text ---

// Decimal text; "" for 0 with BlankWhenZero; "+" before positive values with PlusSign.
std::string IntToText(std::int64_t Value, bool BlankWhenZero = false, bool PlusSign = false);
// As IntToText with the digits grouped by the record's ThousandSeparator.
std::string IntToGroupedText(std::int64_t Value, const TFormatSettings& FS,
                             bool BlankWhenZero = false, bool Lakh = false, bool PlusSign = false);
std::string IntToGroupedText(std::int64_t Value, bool BlankWhenZero = false, bool Lakh = false,
                             bool PlusSign = false);
// Digits cut or zero-padded to Width, the sign counting as one character when padding:
// (7, 2) -> "07"; (-5, 3) -> "-05"; (12345, 4) -> "1234".
std::string IntToZeroText(std::int64_t Value, int Width, bool AllZerosForZero = false,
                          bool PlusSign = false);
// Reads a 32-bit integer: group separators dropped, decimal or hexadecimal ("$", "x", "0x"),
// out-of-range values clamped (and reported as failure). Value holds what was read even on
// failure ("12abc" gives 12).
bool StrToIntLenient(const TFormatSettings& FS, const std::string& Text, std::int32_t& Value);
bool StrToIntLenient(const std::string& Text, std::int32_t& Value);

} // namespace zarn
