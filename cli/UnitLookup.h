#pragma once
// Finds measurements and units from what a user types: codes, names in either English,
// abbreviations and "#N" unit indexes; suggests the closest names when nothing fits.
#include "conversion/UnitConversion.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarn::cli {

// How a unit text matched, best first.
enum class MatchKind { Index, Name, Abbrev, AbbrevAnyCase };

struct UnitMatch {
    int Index = -1;
    MatchKind Kind = MatchKind::Name;
    std::vector<int> Others; // further units the same text names, in index order
};

struct ResolvedPair {
    TZarnMeasurement Measurement{};
    UnitMatch From;
    UnitMatch To;
};

class UnitLookup {
public:
    explicit UnitLookup(TZarnUnitConversion& Converter);
    ~UnitLookup();

    // A code 0-39, a full name, or a word or prefix naming one measurement; else UsageError.
    TZarnMeasurement Measurement(const std::string& Text) const;
    // The unit Text names in Measurement, or nothing.
    std::optional<UnitMatch> Find(TZarnMeasurement Measurement, const std::string& Text);
    // Both units; without a measurement, the one measurement in which both resolve.
    ResolvedPair Resolve(std::optional<TZarnMeasurement> Measurement, const std::string& From,
                         const std::string& To);

    // Unit names (International English) by index, mixed units included.
    const std::vector<std::string>& Names(TZarnMeasurement Measurement);
    // Up to Count candidates closest to Text, closest first.
    static std::vector<std::string> Closest(const std::string& Text,
                                            const std::vector<std::string>& Candidates,
                                            std::size_t Count = 10);

private:
    struct Units;
    Units& UnitsOf(TZarnMeasurement Measurement);
    [[noreturn]] void UnknownUnit(std::optional<TZarnMeasurement> Measurement,
                                  const std::string& Text);

    TZarnUnitConversion& FConverter;
    std::array<std::unique_ptr<Units>, MeasurementCount> FUnits;
};

} // namespace zarn::cli
