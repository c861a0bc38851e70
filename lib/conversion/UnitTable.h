#pragma once
// One row per unit: the unit's names, abbreviation and how it converts to the family's
// storage unit. Families declare their units once, as a constexpr table of these rows.
#include "conversion/UnitConstants.h"
#include "foundation/Classes.h"

#include <cstdint>
#include <span>
#include <string>

namespace zarn {

enum class TZarnUnitKind : std::uint8_t {
    ukFactor,     // setter x * Factor; getter v * Inverse when given, else v / Factor
    ukReciprocal, // both ways Factor / (x * Inverse): volume per distance against distance per
                  // volume; a divisor x of (about) zero is "Division by Zero"
    ukFormula,    // the family's FormulaToStorage / FormulaFromStorage
};

struct TZarnUnitRow {
    int Unit;           // the enumeration value; must equal the row's position
    const char* Name;   // International English
    const char* USName; // US English, nullptr where it is the same
    const char* Abbrev; // "" where the unit has none
    TZarnUnitKind Kind;
    Extended Factor;  // storage units per unit; the numerator of a reciprocal row
    Extended Inverse; // exact 1/Factor where the table states one (1/n factors, 180/pi), else 0;
                      // what a reciprocal row multiplies the value by before dividing
};

template <typename E>
constexpr TZarnUnitRow Unit(E U, const char* Name, const char* USName, const char* Abbrev,
                            Extended Factor, Extended Inverse = 0) {
    return {static_cast<int>(U), Name, USName, Abbrev, TZarnUnitKind::ukFactor, Factor, Inverse};
}

// Numerator / (x * Per) both ways: x litres per 100 km is 100 / x kilometres per litre.
template <typename E>
constexpr TZarnUnitRow ReciprocalUnit(E U, const char* Name, const char* USName, const char* Abbrev,
                                      Extended Numerator, Extended Per = 1) {
    return {static_cast<int>(U), Name, USName, Abbrev, TZarnUnitKind::ukReciprocal, Numerator, Per};
}

template <typename E>
constexpr TZarnUnitRow FormulaUnit(E U, const char* Name, const char* USName, const char* Abbrev) {
    return {static_cast<int>(U), Name, USName, Abbrev, TZarnUnitKind::ukFormula, 0, 0};
}

// A unit of the user's own, resolved to a built-in plain unit of its family: a value x of it is
// Factor * x + Offset of the Base unit. Custom units follow the built-in units of their family.
struct TZarnCustomUnitRow {
    std::string Name;   // International English
    std::string USName; // US English, "" where it is the same
    std::string Abbrev; // "" where the unit has none
    int Base = 0;
    Extended Factor = 1;
    Extended Offset = 0;
    int Key = 0; // stays with the unit while it is edited, so that its hidden mark follows it
};

// True when every row sits at the position its enumeration value names.
constexpr bool RowsInOrder(std::span<const TZarnUnitRow> Rows) {
    for (std::size_t I = 0; I < Rows.size(); ++I)
        if (Rows[I].Unit != static_cast<int>(I)) return false;
    return true;
}

} // namespace zarn
