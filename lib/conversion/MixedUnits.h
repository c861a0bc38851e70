#pragma once
// The ten mixed units (feet and inches, stones/pounds/ounces, degrees/minutes/seconds, days/
// hours/minutes/seconds, ...), each described once: its measurement, its components, the
// ratios between them, the marks and words its text is read by. The value of a mixed unit is
// a number in its first and largest component, which is also the plain unit it converts as.
#include "conversion/MeasurementResources.h"
#include "foundation/Errors.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zarn {

// A fixed word of a mixed-unit reader ("hrs", "deg") and the mark it becomes.
struct TZarnMixedWord {
    std::u32string_view Word;
    char32_t Marker;
};

inline constexpr std::size_t MaxMixedParts = 4;

struct TZarnMixedUnit {
    TZarnMeasurement Measurement;
    std::size_t Parts;                                // 2 to MaxMixedParts components
    std::array<int, MaxMixedParts> Components;        // plain unit indices, largest first
    std::array<double, MaxMixedParts - 1> Ratios;     // between neighbouring components
    std::array<char32_t, MaxMixedParts> Markers;      // the mark of each component
    std::array<std::size_t, MaxMixedParts> PassOrder; // order of the name passes (positions)
    std::span<const TZarnMixedWord> Words;            // replaced in this order

    std::span<const int> ComponentList() const { return {Components.data(), Parts}; }
    std::span<const double> RatioList() const { return {Ratios.data(), Parts - 1}; }
    std::span<const char32_t> MarkerList() const { return {Markers.data(), Parts}; }
    std::span<const std::size_t> PassList() const { return {PassOrder.data(), Parts}; }
    // The plain unit the value is a number in.
    int Largest() const { return Components[0]; }
};

// A measurement's mixed units in unit index order (they follow its plain units); empty for a
// measurement without any or a code outside the forty.
std::span<const TZarnMixedUnit> MixedUnitsOf(TZarnMeasurement Measurement);

enum class TZarnMixedTextFault {
    mfNoNumber,       // not a digit in the text
    mfUnreadablePart, // a piece with a digit is no number ("5x", "1e309", "5 foot")
    mfOutOfRange,     // the parts are numbers but together beyond a double
    mfBadFraction,    // a part is a fraction with 0 below the line or a number missing ("3/0")
};

// Mixed text that is not a value. what(): "no number in '<text>'", "cannot read '<part>' in
// '<text>'", "cannot read '<part>' in '<text>': <reason>" or "'<text>' is out of range".
class EZarnMixedTextError : public EZarnError {
public:
    EZarnMixedTextError(TZarnMixedTextFault Fault, const std::string& Text,
                        const std::string& Part = {}, const std::string& Reason = {});
    TZarnMixedTextFault Fault() const { return FFault; }
    const std::string& Text() const { return FText; }
    // Empty unless mfUnreadablePart or mfBadFraction.
    const std::string& Part() const { return FPart; }

private:
    TZarnMixedTextFault FFault;
    std::string FText;
    std::string FPart;
};

} // namespace zarn
