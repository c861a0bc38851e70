#pragma once
// A family whose units are described by a table of rows: the setter and getter, names,
// abbreviations, lists and Convert are the same for every family; a family adds only its
// formulas and its mixed units.
#include "conversion/BaseConversion.h"
#include "conversion/UnitResources.h"
#include "conversion/UnitTable.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zarn {

// A fixed word of a mixed-unit reader ("hrs", "deg") and the marker it becomes.
struct TZarnMixedWord {
    std::u32string_view Word;
    char32_t Marker;
};

class TZarnTableConversion : public TZarnBaseConversion {
public:
    // (Sender, unit, var Value)
    using TGetTextEvent =
        std::function<void(TZarnTableConversion& Sender, int Unit, std::string& Value)>;

    // Rows are the plain units in index order; MixedNames / MixedAbbrevs are built from the
    // components of each mixed unit (MixedComponents[i] = component unit indices).
    TZarnTableConversion(std::span<const TZarnUnitRow> Rows,
                         std::vector<std::vector<int>> MixedComponents = {});
    ~TZarnTableConversion() override;

    int NoUnits() const override;
    int NoPlainUnits() const { return static_cast<int>(FRows.size()); }
    int NoMixedUnits() const { return static_cast<int>(FComposite.size()); }
    const std::vector<int>& Components(int MixedUnit) const; // by unit index

    std::string GetUnit(int Unit);   // name in the current language, then OnGetUnitName
    std::string GetAbbrev(int Unit); // abbreviation, then OnGetAbbrev
    TZarnList UnitList(bool ReturnAll) override;
    TZarnList AbbrevList(bool ReturnAll, bool SubsUnit) override;

    // The generic setter and getter behind SetDistance / GetDistance and their sisters.
    void SetUnitValue(double Value, int Unit);
    double GetUnitValue(int Unit);
    double Convert(double Value, int InUnit, int OutUnit);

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
    // A reciprocal row's value for D, the entered or the stored value (the same both ways).
    Extended Reciprocal(const TZarnUnitRow& R, Extended D) const;

    // --- Mixed-unit text (MixedText.cpp) ---
    // Reads S into Parts (largest component first) of MixedUnit (a unit index): group
    // separators and double blanks go, then names and abbreviations of the components (taken
    // in PassOrder, positions into the component list) and the fixed Words become markers
    // (Markers[i] belongs to component i), the parts are split and normalised with Ratios.
    // Never throws: unreadable text gives 0 parts.
    void ReadMixedText(const std::string& S, int MixedUnit, std::span<const int> PassOrder,
                       std::span<const char32_t> Markers, std::span<const TZarnMixedWord> Words,
                       std::span<const double> Ratios, std::span<double* const> Parts) noexcept;
    // Value (in the largest component) as "part abbrev part abbrev ...".
    std::string WriteMixedText(double Value, int MixedUnit, std::span<const double> Factors);

private:
    std::span<const TZarnUnitRow> FRows;
    std::vector<std::vector<int>> FComposite;
    std::unique_ptr<TZarnUnitResources> FResources;
};

} // namespace zarn
