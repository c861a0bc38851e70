#pragma once
// The library's unit lookup with the command line's messages: what it cannot find is a
// UsageError naming the closest names.
#include "conversion/UnitLookup.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarn::cli {

using UnitMatch = TZarnUnitMatch;
using ResolvedPair = TZarnUnitPair;

class UnitLookup {
public:
    explicit UnitLookup(TZarnUnitConversion& Converter) : FLookup(Converter) {}

    // A code 0-39, a full name, or a word or prefix naming one measurement; else UsageError.
    TZarnMeasurement Measurement(const std::string& Text) const;
    // The unit Text names in Measurement, or nothing.
    std::optional<UnitMatch> Find(TZarnMeasurement Measurement, const std::string& Text) const {
        return FLookup.FindUnit(Measurement, Text);
    }
    // Both units; without a measurement, the one measurement in which both resolve. Else
    // UsageError.
    ResolvedPair Resolve(std::optional<TZarnMeasurement> Measurement, const std::string& From,
                         const std::string& To) const;
    // One unit; without a measurement, in the one measurement that has it. Else UsageError.
    std::pair<TZarnMeasurement, UnitMatch> ResolveOne(std::optional<TZarnMeasurement> Measurement,
                                                      const std::string& Text) const;

    // The International English name of a unit, mixed units included.
    const std::string& Name(TZarnMeasurement Measurement, int Unit) const {
        return FLookup.UnitTexts(Measurement)[static_cast<std::size_t>(Unit)].Name;
    }

    TZarnUnitLookup& Lookup() { return FLookup; }

private:
    [[noreturn]] void UnknownUnit(std::optional<TZarnMeasurement> Measurement,
                                  const std::string& Text) const;

    TZarnUnitLookup FLookup;
};

} // namespace zarn::cli
