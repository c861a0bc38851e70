#pragma once
// A family whose units are described by a table of rows: the setter and getter, names,
// abbreviations, lists and Convert are the same for every family; a family adds only its
// formulas and its mixed units.
#include "conversion/BaseConversion.h"
#include "conversion/MixedUnits.h"
#include "conversion/UnitResources.h"
#include "conversion/UnitTable.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class TZarnTableConversion : public TZarnBaseConversion {
public:
    // (Sender, unit, var Value)
    using TGetTextEvent =
        std::function<void(TZarnTableConversion& Sender, int Unit, std::string& Value)>;

    // Rows are the plain units in index order, Mixed the mixed units that follow them.
    TZarnTableConversion(std::span<const TZarnUnitRow> Rows,
                         std::span<const TZarnMixedUnit> Mixed = {});
    ~TZarnTableConversion() override;

    int NoUnits() const override;
    int NoPlainUnits() const { return static_cast<int>(FRows.size()); }
    int NoMixedUnits() const { return static_cast<int>(FMixed.size()); }
    // The plain and mixed units of the table; the user's own units follow them.
    int NoBuiltInUnits() const { return NoPlainUnits() + NoMixedUnits(); }
    int NoCustomUnits() const { return static_cast<int>(FCustom.size()); }
    // The unit the setter stores unchanged.
    int StorageUnit() const { return FStorageUnit; }
    // The description of a mixed unit by its unit index; nullptr for any other index.
    const TZarnMixedUnit* MixedUnit(int Unit) const;
    bool IsMixedUnit(int Unit) const { return MixedUnit(Unit) != nullptr; }
    // Component unit indices of a mixed unit, largest first; empty for any other index.
    std::vector<int> Components(int MixedUnit) const;
    // The user's own unit by its unit index; nullptr for any other index.
    const TZarnCustomUnitRow* CustomUnit(int Unit) const;
    bool IsCustomUnit(int Unit) const { return CustomUnit(Unit) != nullptr; }
    // Replaces the user's own units; they take the indices from NoBuiltInUnits() on, in this
    // order. A unit keeps its hidden mark by its Key; built-in marks are untouched.
    void SetCustomUnits(std::vector<TZarnCustomUnitRow> Rows);

    std::string GetUnit(int Unit);   // name in the current language, then OnGetUnitName
    std::string GetAbbrev(int Unit); // abbreviation, then OnGetAbbrev
    // The name in Language and the abbreviation as the tables hold them, without the events and
    // whatever the current language; a mixed unit's are its components' joined by " / ". Empty
    // for an index outside the family.
    std::string UnitName(TZarnLanguage Language, int Unit) const;
    std::string UnitAbbrev(int Unit) const;
    TZarnList UnitList(bool ReturnAll) override;
    TZarnList AbbrevList(bool ReturnAll, bool SubsUnit) override;

    // The generic setter and getter behind SetDistance / GetDistance and their sisters.
    void SetUnitValue(double Value, int Unit);
    double GetUnitValue(int Unit);
    double Convert(double Value, int InUnit, int OutUnit);

    // --- Mixed-unit text (MixedText.cpp); Unit is a mixed unit's index, else
    // std::invalid_argument. A leading minus makes the whole value negative. ---

    // The value of Text in the largest component ("5' 6\"" is 5.5 feet). Text without a digit,
    // a piece with a digit that is no number ("5x", "1e309", the "5 foot" of "5 foot 6 inch"),
    // and a value beyond a double throw EZarnMixedTextError.
    double ReadMixed(int Unit, const std::string& Text);
    // Text into Parts (largest first, as many as the unit has), normalised: whole numbers but
    // in the last part. Never fails: what cannot be read gives 0 parts.
    void ReadMixedParts(int Unit, const std::string& Text, std::span<double* const> Parts) noexcept;
    // Value (in the largest component) as "part abbrev part abbrev ...", with the formatter's
    // decimals, trimming and leading zeroes (4 decimals without a formatter).
    std::string WriteMixed(int Unit, double Value);
    // Value with its last part a fraction rounded to the nearest 1/Denominator (2 to 64, a
    // power of two), the carry going into the parts before, each part followed by its mark as
    // the reader reads it: 5' 6 15/16", -5' 6 1/2", 6' 0". A value of more than 1e15 steps is
    // written by WriteMixed. std::invalid_argument for another denominator.
    std::string WriteMixedFraction(int Unit, double Value, int Denominator);

    const TZarnUnitResources& Resources() const { return *FResources; }
    // For adding the names of further languages.
    TZarnUnitResources& Resources() { return *FResources; }
    const TZarnUnitRow& Row(int Unit) const { return FRows[static_cast<std::size_t>(Unit)]; }

    TGetTextEvent OnGetUnitName;
    TGetTextEvent OnGetAbbrev;

protected:
    // Formula rows: storage value of X in Unit, and the value in Unit of the storage value V.
    virtual Extended FormulaToStorage(int Unit, Extended X);
    virtual Extended FormulaFromStorage(int Unit, Extended V);
    // Final say on a getter's result (Temperature snaps tiny residues to 0).
    virtual double AdjustResult(int Unit, double Result);

private:
    // A reciprocal row's value for D, the entered or the stored value (the same both ways).
    Extended Reciprocal(const TZarnUnitRow& R, Extended D) const;
    // The storage value of X in a plain unit, and the value in a plain unit of the storage V.
    Extended ToStorage(int Unit, Extended X);
    Extended FromStorage(int Unit, Extended V);
    const TZarnMixedUnit& Mixed(int Unit) const; // std::invalid_argument for a plain unit
    // Group separators and double blanks go, a leading minus is taken off, names,
    // abbreviations and words become marks, the parts are split and normalised. The result is
    // the first piece with a digit that could not be read (empty when none).
    std::string ParseMixed(const TZarnMixedUnit& U, const std::string& Text,
                           std::span<double> Parts, bool& OutOfRange);

    std::span<const TZarnUnitRow> FRows;
    std::span<const TZarnMixedUnit> FMixed;
    std::vector<TZarnCustomUnitRow> FCustom;
    int FStorageUnit = 0;
    std::unique_ptr<TZarnUnitResources> FResources;
};

} // namespace zarn
