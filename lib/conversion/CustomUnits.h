#pragma once
// Units of the user's own. Each belongs to one measurement and is a factor times a unit of it,
// built-in or another of the user's own (in Temperature also plus an offset). The set checks
// every change as a whole: names free in their measurement, factors positive and finite, the
// unit a definition names present and no circle of definitions. Factors and offsets are texts
// that an evaluator reads: the calculator in the application and the command line; this
// library alone reads plain numbers.
#include "conversion/MeasurementResources.h"
#include "conversion/UnitTable.h"
#include "foundation/Errors.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarn {

class TZarnUnitConversion;

// A unit as the user wrote it.
struct TZarnCustomUnitDef {
    TZarnMeasurement Measurement{};
    std::string Name;   // International English
    std::string USName; // US English; "" where it is the same
    std::string Abbrev; // "" for none
    std::string Factor; // how many of Unit one of this unit is ("1.2", "12*0.0254")
    std::string Offset; // Temperature only: added after the factor; "" is 0
    std::string Unit;   // the unit it is defined on: a name or abbreviation of the measurement
    bool operator==(const TZarnCustomUnitDef&) const = default;
};

enum class TZarnCustomUnitProblem : std::uint8_t {
    cpNameEmpty,
    cpNameTooLong,
    cpNameBadCharacter,
    cpNameTaken,
    cpAbbrevTaken,
    cpFactorUnreadable,
    cpFactorZero,
    cpFactorNegative,
    cpFactorNotFinite,
    cpOffsetNotAllowed,
    cpOffsetUnreadable,
    cpOffsetNotFinite,
    cpUnitEmpty,
    cpUnitUnknown,
    cpUnitMixed,
    cpCycle,
    cpBaseSkipped, // defined on a unit that was itself refused
    cpInUse        // deleting a unit another one is defined on
};

// Which of a unit's names a problem of names is about (an editor puts the cursor there).
enum class TZarnCustomUnitName : std::uint8_t { cnNone, cnName, cnUSName, cnAbbrev };

class EZarnCustomUnitError : public EZarnError {
public:
    EZarnCustomUnitError(TZarnCustomUnitProblem Problem, const std::string& Text,
                         TZarnCustomUnitName Name = TZarnCustomUnitName::cnNone)
        : EZarnError(Text), FProblem(Problem), FName(Name) {}
    TZarnCustomUnitProblem Problem() const { return FProblem; }
    TZarnCustomUnitName Name() const { return FName; }

private:
    TZarnCustomUnitProblem FProblem;
    TZarnCustomUnitName FName;
};

// Reads a factor or offset text; throws a std::exception saying why for text it cannot read.
using TZarnUnitEvaluator = std::function<Extended(const std::string& Text)>;
// A plain decimal number with "." (an optional sign, digits, an exponent): what the library
// reads without a calculator.
Extended ReadPlainUnitNumber(const std::string& Text);

// An entry that Load left out, and why.
struct TZarnCustomUnitSkip {
    std::size_t Entry = 0; // its position in the list given to Load
    TZarnCustomUnitProblem Problem{};
    std::string Text;
};

// What an import did with each unit it was given.
enum class TZarnClashChoice : std::uint8_t { ccSkip, ccRename };

struct TZarnImportReport {
    std::vector<std::string> Added;   // names, as added
    std::vector<std::string> Renamed; // "Pallet (Volume) as Pallet 2"
    std::vector<std::string> Skipped; // units whose names clash, left out
    std::vector<std::string> Same;    // units already there with the same definition
    std::vector<std::string> Refused; // units that fail the checks, with the reason
};

class TZarnCustomUnits {
public:
    static constexpr std::size_t MaxNameLength = 64;   // characters
    static constexpr std::size_t MaxAbbrevLength = 16; // characters

    explicit TZarnCustomUnits(TZarnUnitEvaluator Evaluate = ReadPlainUnitNumber);

    const TZarnUnitEvaluator& Evaluator() const { return FEvaluate; }
    // Every unit, in order; within a measurement this is the order of the unit indices.
    const std::vector<TZarnCustomUnitDef>& Definitions() const { return FDefs; }
    std::size_t Count() const { return FDefs.size(); }
    bool Empty() const { return FDefs.empty(); }
    // Positions in Definitions() of the units of Measurement, in order.
    std::vector<std::size_t> Of(TZarnMeasurement Measurement) const;
    // The unit of that name (International or US, any case), if any.
    std::optional<std::size_t> Find(TZarnMeasurement Measurement, std::string_view Name) const;
    // How the unit at Position converts: Factor x + Offset of a built-in plain unit.
    const TZarnCustomUnitRow& Resolved(std::size_t Position) const { return FRows.at(Position); }
    // The custom unit the one at Position is defined on, if it is not a built-in one (which
    // is then Resolved(Position).Base).
    std::optional<std::size_t> DefinedOn(std::size_t Position) const;
    // Its own factor and offset against the unit it is defined on.
    Extended OwnFactor(std::size_t Position) const { return FOwn.at(Position).first; }
    Extended OwnOffset(std::size_t Position) const { return FOwn.at(Position).second; }
    // The rows of the units of Measurement, in order, for its family.
    std::vector<TZarnCustomUnitRow> Rows(TZarnMeasurement Measurement) const;

    // Each change checks the whole set against the built-in units of Built and takes effect,
    // or throws EZarnCustomUnitError naming the problem and leaves the set as it was. Blanks
    // around the texts do not count; a US name equal to the name is dropped.
    void Add(const TZarnUnitConversion& Built, TZarnCustomUnitDef Def);
    // The units defined on a renamed unit follow it to its new name.
    void Replace(const TZarnUnitConversion& Built, std::size_t Position, TZarnCustomUnitDef Def);
    // Refused (cpInUse) while another unit is defined on this one.
    void Remove(std::size_t Position);
    // What Def would convert as in the place of the unit at Replacing (or added): for a
    // preview. Throws as Add and Replace do.
    TZarnCustomUnitRow Try(const TZarnUnitConversion& Built, TZarnCustomUnitDef Def,
                           std::optional<std::size_t> Replacing = std::nullopt) const;

    // Replaces the set by the entries that pass the checks, in their order; each other entry is
    // left out with its problem, and so is an entry defined on one left out. An entry may be
    // defined on one that follows it.
    std::vector<TZarnCustomUnitSkip> Load(const TZarnUnitConversion& Built,
                                          std::vector<TZarnCustomUnitDef> Defs);

    // The units of Incoming whose name, US name or abbreviation is taken in their measurement
    // (by a built-in unit, a unit of the set or an earlier one of Incoming), by position;
    // units the set already has with the same definition do not count.
    std::vector<std::size_t> Clashes(const TZarnUnitConversion& Built,
                                     const std::vector<TZarnCustomUnitDef>& Incoming) const;
    // Adds the units of Incoming: a clashing unit is left out, or renamed ("Pallet 2") with an
    // abbreviation that clashes dropped; units of Incoming defined on a renamed one follow it.
    // Units that fail the checks are left out; the set's own units all stay.
    TZarnImportReport Import(const TZarnUnitConversion& Built,
                             std::vector<TZarnCustomUnitDef> Incoming, TZarnClashChoice Choice);

    // The texts of a definition as the checks take them.
    static TZarnCustomUnitDef Cleaned(TZarnCustomUnitDef Def);

private:
    struct TOutcome;
    // Checks and resolves every entry of Defs.
    std::vector<TOutcome> Check(const TZarnUnitConversion& Built,
                                const std::vector<TZarnCustomUnitDef>& Defs) const;
    // Which units of In (cleaned) the set has already: the same texts and, when Renaming,
    // not defined on a unit of In that comes in under a new name.
    std::vector<bool> Already(const std::vector<TZarnCustomUnitDef>& In, bool Renaming) const;
    // Keeps the entries of Defs that passed, with their Keys (0 or none: a new key).
    std::vector<TZarnCustomUnitSkip> Take(std::vector<TZarnCustomUnitDef> Defs,
                                          std::vector<TOutcome> Out, const std::vector<int>& Keys);
    // The keys of the units by position.
    std::vector<int> RowKeys() const;
    // Takes Defs in when every entry passes; else throws the problem of Focus, or the first.
    void Commit(const TZarnUnitConversion& Built, std::vector<TZarnCustomUnitDef> Defs,
                std::vector<int> Keys, std::size_t Focus);

    TZarnUnitEvaluator FEvaluate;
    std::vector<TZarnCustomUnitDef> FDefs;
    std::vector<TZarnCustomUnitRow> FRows; // by position, with the keys
    std::vector<int> FRefs;                // the position of the custom unit each is defined on
    std::vector<std::pair<Extended, Extended>> FOwn; // factor and offset as defined
    int FNextKey = 1;
};

} // namespace zarn
