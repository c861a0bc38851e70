#pragma once
// One search across the units of every measurement, ranked: what a user types into a search
// field ("oz", "us gallon", "°c", "m2") without first choosing a measurement. Built on the
// unit texts of TZarnUnitLookup, so it reads both English names whatever the language shown.
#include "conversion/UnitLookup.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// How well a unit fits a search text, best first.
enum class TZarnSearchRank : std::uint8_t {
    srExact,          // the International or US name (any case), or the abbreviation in exact case
    srExactOtherCase, // the abbreviation in another case
    srNameStart,      // a name starts with the text
    srWordStart,      // each word of the text starts a word of a name or of the abbreviation
    srContains        // a name or the abbreviation holds the text, or each of its words
};

struct TZarnUnitHit {
    TZarnMeasurement Measurement{};
    int Unit = 0;
    TZarnSearchRank Rank = TZarnSearchRank::srContains;
    bool Hidden = false; // hidden in its measurement when the search ran

    bool operator==(const TZarnUnitHit&) const = default;
};

class TZarnUnitSearch : public TZarnBaseClass {
public:
    static constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

    // Lookup (and the conversion component behind it) must outlive the search.
    explicit TZarnUnitSearch(TZarnUnitLookup& Lookup);
    ~TZarnUnitSearch() override;

    // The units that fit Text, best first: by rank, then the shorter matching text (the
    // closer fit), then measurement code and unit index. Case does not count but for the
    // abbreviation ranks; accents do not count, "u" finds "µ" and "2" or "3" find "²" or "³".
    // Blanks around Text and between its words do not count; a text without any finds nothing.
    // Within: the units of that measurement alone.
    std::vector<TZarnUnitHit> Find(std::string_view Text,
                                   std::optional<TZarnMeasurement> Within = std::nullopt,
                                   std::size_t Limit = NoLimit) const;

    // The text as the search compares it: lower case unless KeepCase, accents, "µ", "²" and
    // "³" replaced, blanks around it gone and those between words made one.
    static std::string Folded(std::string_view Text, bool KeepCase = false);

private:
    struct TUnitKeys;
    const std::vector<TUnitKeys>& Keys(TZarnMeasurement Measurement) const;

    TZarnUnitLookup& FLookup;
    mutable std::array<std::unique_ptr<std::vector<TUnitKeys>>, MeasurementCount> FKeys;
    mutable std::uint64_t FUnitsVersion = 0; // of the converter's units when FKeys were made
};

} // namespace zarn
