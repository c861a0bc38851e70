#pragma once
// The name tables of one family: names and abbreviations keyed by unit index + 1000 x
// language, falling back to International English.
#include "conversion/UnitTable.h"
#include "foundation/TextTable.h"

#include <span>
#include <string>

namespace zarn {

class TZarnUnitResources : public TZarnBaseClass {
public:
    // The International names and abbreviations and the US names of the rows, which must
    // outlive this object. They are loaded into the tables when a name is first asked for or
    // added: most runs look at the names of a few of the forty families.
    explicit TZarnUnitResources(std::span<const TZarnUnitRow> Rows) : FRows(Rows) {}

    std::string GetName(TZarnLanguage Language, int Index) const;
    std::string GetAbbrev(TZarnLanguage Language, int Index) const;

    // Add-or-replace, for languages beyond the built-in two.
    void AddName(int Index, TZarnLanguage Language, std::string Text);
    void AddAbbrev(int Index, TZarnLanguage Language, std::string Text);

private:
    void Load() const;

    std::span<const TZarnUnitRow> FRows;
    mutable TZarnTextTable FUnits;
    mutable TZarnTextTable FAbbrevs;
    mutable bool FLoaded = false;
};

} // namespace zarn
