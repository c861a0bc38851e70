#pragma once
// The abstract base of the forty measurement families: one value in the storage unit,
// the unit names in the current language, the hidden units and the formatter for mixed text.
#include "foundation/Classes.h"
#include "foundation/TextTable.h"
#include "platform/FormatRecord.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class TZarnFloatFormatter;

// An entry of a unit or measurement list: the text and the unit index (or measurement code).
struct TZarnListEntry {
    std::string Text;
    int Index;
    bool operator==(const TZarnListEntry&) const = default;
};
using TZarnList = std::vector<TZarnListEntry>;

class TZarnBaseConversion : public TZarnBaseClass {
public:
    using TNotifyEvent = std::function<void(TZarnBaseConversion& Sender)>;
    // (Sender, var Language): the handler may replace the language just set.
    using TZarnLanguageChangeEvent =
        std::function<void(TZarnBaseConversion& Sender, TZarnLanguage& Language)>;

    TZarnBaseConversion() = default;
    ~TZarnBaseConversion() override;

    virtual TZarnLanguage GetLanguage() const { return FLanguage; }
    virtual void SetLanguage(TZarnLanguage Value);
    virtual double GetValue() const { return FValue; }
    virtual void SetValue(double Value);
    TZarnFloatFormatter* GetFormatter() const { return FFormatter; }
    virtual void SetFormatter(TZarnFloatFormatter* Value);
    virtual int NoUnits() const = 0;
    virtual int NoHiddenUnits() const;
    virtual std::string GetHiddenStatusAsStr() const;
    virtual void SetHiddenStatusAsStr(const std::string& StatusStr);
    virtual TZarnList UnitList(bool ReturnAll) = 0;
    virtual TZarnList AbbrevList(bool ReturnAll, bool SubsUnit) = 0;

    bool GetHidden(int Index) const;
    void SetHidden(int Index, bool Value);

    void SourceDestroyed(TZarnBaseClass& Source) override;

    TNotifyEvent OnChange;
    TZarnLanguageChangeEvent OnLanguageChange;

protected:
    // Sizes the hidden set to NoUnits(), all shown; families call it once constructed.
    void SizeHidden(int Count) { FHidden.assign(static_cast<std::size_t>(Count), false); }

    // --- Mixed-unit text (MixedText.cpp). Texts are code points; positions are 0-based code
    // point positions, -1 for "absent". ---

    // The record reading uses: the formatter's record in force, else the regional one.
    TFormatSettings MixedTextRecord() const;
    // The number Text holds, read with R (the formatter's record in force when one is set);
    // false for text that is not a finite number.
    bool TryReadNumber(const TFormatSettings& R, std::u32string_view Text, double& Value) const;
    // The same, 0 for text that is not a (finite) number.
    double ReadNumber(const TFormatSettings& R, std::u32string_view Text) const;
    // The number text (digits, R's decimal separator, "-", "+", "E", "e") ending at P.
    std::u32string GetNumberBefore(const TFormatSettings& R, std::u32string_view S,
                                   std::ptrdiff_t P) const;
    // Parts from the marker positions (largest unit first); without markers, blanks split.
    void SplitTwoParts(const TFormatSettings& R, std::u32string_view S, std::ptrdiff_t A,
                       std::ptrdiff_t B, double& First, double& Second) const;
    void SplitThreeParts(const TFormatSettings& R, std::u32string_view S, std::ptrdiff_t A,
                         std::ptrdiff_t B, std::ptrdiff_t C, double& First, double& Second,
                         double& Third) const;
    void SplitFourParts(const TFormatSettings& R, std::u32string_view S, std::ptrdiff_t A,
                        std::ptrdiff_t B, std::ptrdiff_t C, std::ptrdiff_t D, double& P1,
                        double& P2, double& P3, double& P4) const;
    void SplitParts(const TFormatSettings& R, std::u32string_view S,
                    std::span<const std::ptrdiff_t> Positions, std::span<double> Parts) const;
    // SplitParts that also tells what it could not read: the first piece of S with a digit in
    // it that is no number (a part, or text no part takes up); empty when there is none.
    std::u32string SplitPartsChecked(const TFormatSettings& R, std::u32string_view S,
                                     std::span<const std::ptrdiff_t> Positions,
                                     std::span<double> Parts) const;
    // Whole numbers in all parts but the last, which keeps the fraction. A sum that is not
    // finite makes every part 0 (NormaliseParts answers false then).
    static void NormaliseTwoParts(double& First, double& Second, double Ratio);
    static void NormaliseThreeParts(double& First, double& Second, double& Third, double Ratio1,
                                    double Ratio2);
    static void NormaliseFourParts(double& P1, double& P2, double& P3, double& P4, double Ratio1,
                                   double Ratio2, double Ratio3);
    static bool NormaliseParts(std::span<double> Parts, std::span<const double> Ratios);

private:
    double FValue = 0;
    TZarnLanguage FLanguage = DefaultLanguage;
    std::vector<bool> FHidden;
    TZarnFloatFormatter* FFormatter = nullptr;
};

} // namespace zarn
