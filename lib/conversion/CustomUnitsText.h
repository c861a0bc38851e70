#pragma once
// The text of a custom-units file: INI, one section per unit, so that a file can be read,
// edited by hand and shared by copying.
//
//   [Volume: Pallet]
//   Abbreviation = plt
//   Factor = 1.2
//   Unit = Cubic Metres
//
// The section names the measurement and the unit's name; the keys are "US Name",
// "Abbreviation", "Factor", "Offset" (Temperature only) and "Unit". Lines starting with ";" or
// "#" are comments. Factors and offsets use "." as the decimal point, whatever the region.
#include "conversion/CustomUnits.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarn {

struct TZarnCustomUnitEntry {
    TZarnCustomUnitDef Def;
    int Line = 0;        // of its section header, from 1
    std::string Section; // the header as written, without the brackets
};

struct TZarnCustomUnitsText {
    std::vector<TZarnCustomUnitEntry> Entries;
    // Lines and sections that could not be read, each with its line number; a section with
    // such a line is left out whole.
    std::vector<std::string> Problems;
};

// Measurements are found by code, name or a word of one name ("Length"), as in the lookup.
TZarnCustomUnitsText ParseCustomUnitsText(std::string_view Text, const TZarnUnitConversion& Built);

// The text of Units, with a comment on the format at the top.
std::string CustomUnitsText(const TZarnCustomUnits& Units, const TZarnUnitConversion& Built);

// The texts of the problems Load found in Entries, each naming its section and line.
std::vector<std::string> SkipTexts(const std::vector<TZarnCustomUnitEntry>& Entries,
                                   const std::vector<TZarnCustomUnitSkip>& Skipped);

} // namespace zarn
