#pragma once
// One row per unit: the unit's names, abbreviation and how it converts to the family's
// storage unit. Families declare their units once, as a constexpr table of these rows.
#include "foundation/Classes.h"

#include <cstdint>
#include <span>

namespace zarn {

enum class TZarnUnitKind : std::uint8_t {
    ukFactor,  // setter x * Factor; getter v * Inverse when given, else v / Factor
    ukFormula, // the family's FormulaToStorage / FormulaFromStorage
};

struct TZarnUnitRow {
    int Unit;           // the enumeration value; must equal the row's position
    const char* Name;   // International English
    const char* USName; // US English, nullptr where it is the same
    const char* Abbrev; // "" where the unit has none
    TZarnUnitKind Kind;
    Extended Factor;  // storage units per unit
    Extended Inverse; // exact 1/Factor where the table states one (1/n factors, 180/pi), else 0
};

template <typename E>
constexpr TZarnUnitRow Unit(E U, const char* Name, const char* USName, const char* Abbrev,
                            Extended Factor, Extended Inverse = 0) {
    return {static_cast<int>(U), Name, USName, Abbrev, TZarnUnitKind::ukFactor, Factor, Inverse};
}

template <typename E>
constexpr TZarnUnitRow FormulaUnit(E U, const char* Name, const char* USName, const char* Abbrev) {
    return {static_cast<int>(U), Name, USName, Abbrev, TZarnUnitKind::ukFormula, 0, 0};
}

// True when every row sits at the position its enumeration value names.
constexpr bool RowsInOrder(std::span<const TZarnUnitRow> Rows) {
    for (std::size_t I = 0; I < Rows.size(); ++I)
        if (Rows[I].Unit != static_cast<int>(I)) return false;
    return true;
}

// Shared exact constants.
inline constexpr Extended PiExt = 3.14159265358979323846264338327950288L;
inline constexpr Extended DegToRadExt = 0.017453292519943295769L; // pi/180
inline constexpr Extended RadToDegExt = 57.29577951308232088L;    // 180/pi

} // namespace zarn
