#pragma once
// Finds measurements and units from what a user types: measurement codes, names and words;
// unit names in either English, abbreviations and "#N" unit indexes; and, when nothing fits,
// the closest names. The texts of both languages are read straight from the name tables, so a
// lookup never changes the language of the conversion component or of its families.
#include "conversion/UnitConversion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

// How a text named a unit, best first.
enum class TZarnUnitMatchKind : std::uint8_t {
    umkIndex,         // "#N"
    umkName,          // the International or US name, any case
    umkAbbrev,        // the abbreviation, exact case
    umkAbbrevAnyCase, // the abbreviation, another case
    umkAbbrevDigits   // the abbreviation with plain digits for superscripts ("m3" for "m³")
};

struct TZarnUnitMatch {
    int Index = -1;
    TZarnUnitMatchKind Kind = TZarnUnitMatchKind::umkName;
    std::vector<int> Others; // further units the same text names in the same way, by index
};

// The texts of one unit that a lookup compares, as the tables hold them and in lower case. A
// mixed unit's texts are those of its components joined by " / ".
struct TZarnUnitTexts {
    std::string Name;   // English (International)
    std::string USName; // English (US); the International name where the US one is the same
    std::string Abbrev; // "" for a unit without one
    std::string LowerName, LowerUSName, LowerAbbrev;
    // LowerAbbrev with "2" and "3" for "²" and "³"; "" where it has no superscript.
    std::string LowerPlainAbbrev;
};

enum class TZarnLookupStatus : std::uint8_t {
    lsFound,
    lsUnknown,   // nothing fits
    lsAmbiguous, // a word or prefix of several measurement names
    lsOutOfRange // a whole number that is no measurement code
};

struct TZarnMeasurementLookup {
    TZarnLookupStatus Status = TZarnLookupStatus::lsUnknown;
    TZarnMeasurement Measurement{};     // when found
    std::vector<TZarnMeasurement> Fits; // when ambiguous: every measurement that fits, by code
};

enum class TZarnPairStatus : std::uint8_t {
    psFound,
    psUnknownFrom,         // the From text names no unit (of the measurement, when one is given)
    psUnknownTo,           // the To text names no unit
    psNoCommonMeasurement, // both name units, but never of one measurement
    psAmbiguous            // several measurements have both
};

struct TZarnUnitPair {
    TZarnPairStatus Status = TZarnPairStatus::psFound;
    TZarnMeasurement Measurement{}; // when found
    TZarnUnitMatch From;
    TZarnUnitMatch To;
    std::vector<TZarnMeasurement> Fits; // when ambiguous: the measurements that have both
};

class TZarnUnitLookup : public TZarnBaseClass {
public:
    // Texts beyond this many bytes are not compared when the closest names are ranked: no name
    // is half as long, and the ranking costs time in proportion to the text's length.
    static constexpr std::size_t SuggestionTextLimit = 64;

    // Converter must outlive the lookup. Names are read from it when first needed and kept
    // until its units change (custom units added, edited or deleted).
    explicit TZarnUnitLookup(const TZarnUnitConversion& Converter);
    ~TZarnUnitLookup() override;

    // A code 0-39; the International or US name, any case; else a word of one name, or the
    // start of such a word ("length", "dist", "flow (mass)"), that fits one measurement alone.
    // Blanks around Text do not count.
    TZarnMeasurementLookup FindMeasurement(std::string_view Text) const;

    // The unit Text names in Measurement: "#N" by index, else by name, else by abbreviation in
    // exact case, else by abbreviation in any case, else by abbreviation typed with plain
    // digits for its superscripts; among several, the lowest index.
    std::optional<TZarnUnitMatch> FindUnit(TZarnMeasurement Measurement,
                                           std::string_view Text) const;

    // Both units in Measurement; without one, in the one measurement where both are found.
    TZarnUnitPair FindPair(std::optional<TZarnMeasurement> Measurement, std::string_view From,
                           std::string_view To) const;

    // Every unit of Measurement by index, mixed and custom units included. Read again when the
    // converter's units or the family's unit count changed since.
    const std::vector<TZarnUnitTexts>& UnitTexts(TZarnMeasurement Measurement) const;
    // The International English name of Measurement.
    const std::string& MeasurementName(TZarnMeasurement Measurement) const;
    const TZarnUnitConversion& Converter() const { return FConverter; }

    // The measurements whose names are closest to Text, closest first, at most Count.
    std::vector<TZarnMeasurement> ClosestMeasurements(std::string_view Text,
                                                      std::size_t Count = 10) const;
    // The names and abbreviations (each text once) closest to Text among the units of
    // Measurement, or of every measurement, closest first, at most Count.
    std::vector<std::string> ClosestUnitTexts(std::string_view Text,
                                              std::optional<TZarnMeasurement> Measurement,
                                              std::size_t Count = 10) const;

    // How far a candidate is from a text, both lower case: the edit distance to the whole
    // candidate, to its start, or to one of its later words, whichever is least (the last two
    // count one more). Smaller is closer.
    struct TDistance {
        std::size_t Score;
        std::size_t Full; // edit distance to the whole candidate, to part ties
        auto operator<=>(const TDistance&) const = default;
    };
    static TDistance Distance(std::string_view LowerText, std::string_view LowerCandidate);
    // Positions of the Count candidates closest to Text (any case), closest first; ties keep
    // the candidates' order. Only the first SuggestionTextLimit bytes of Text are compared.
    static std::vector<std::size_t>
    Closest(std::string_view Text, const std::vector<std::string>& Candidates, std::size_t Count);

private:
    std::optional<TZarnUnitMatch> FindLower(TZarnMeasurement Measurement, std::string_view Text,
                                            std::string_view Lower) const;
    void LoadMeasurementNames() const;

    const TZarnUnitConversion& FConverter;
    mutable std::array<std::unique_ptr<std::vector<TZarnUnitTexts>>, MeasurementCount> FUnits;
    mutable std::uint64_t FUnitsVersion = 0; // of the converter's units when FUnits were read
    // International and US names of the measurements, in lower case beside them.
    mutable std::vector<std::string> FMeasurementNames, FLowerMeasurementNames,
        FLowerUSMeasurementNames;
};

} // namespace zarn
