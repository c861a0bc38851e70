/*
 * Serves the names and abbreviations of one family's units from two text tables, filled from the
 * row span on the first get or add. Gets fall back to the International English text when the
 * asked language has none, and adds run after that first fill, so an added text replaces a
 * built-in one.
 */
#include "conversion/UnitResources.h"

namespace zarn {

namespace {

// The text of exactly this key, else (for another language) the International one.
std::string LookUp(const TZarnTextTable& Table, TZarnLanguage Language, int Index) {
    // An empty text counts as missing: a row without a US name, or any language but International
    // asked for an abbreviation, falls back to the International entry.
    std::string Text = Table.Raw(Index, Language);
    if (Language != TZarnLanguage::elEnglishInt && Text.empty())
        Text = Table.Raw(Index, TZarnLanguage::elEnglishInt);
    return Text;
}

} // namespace

void TZarnUnitResources::Load() const {
    if (FLoaded) return;
    FLoaded = true;
    for (std::size_t I = 0; I < FRows.size(); ++I) {
        const TZarnUnitRow& Row = FRows[I];
        const int Index = static_cast<int>(I);
        FUnits.Add(Index, TZarnLanguage::elEnglishInt, Row.Name ? Row.Name : "");
        if (Row.USName) FUnits.Add(Index, TZarnLanguage::elEnglishUS, Row.USName);
        FAbbrevs.Add(Index, TZarnLanguage::elEnglishInt, Row.Abbrev ? Row.Abbrev : "");
    }
}

std::string TZarnUnitResources::GetName(TZarnLanguage Language, int Index) const {
    Load();
    return LookUp(FUnits, Language, Index);
}

std::string TZarnUnitResources::GetAbbrev(TZarnLanguage Language, int Index) const {
    Load();
    return LookUp(FAbbrevs, Language, Index);
}

void TZarnUnitResources::AddName(int Index, TZarnLanguage Language, std::string Text) {
    Load(); // the built-in names first, so that an added one replaces them
    FUnits.Add(Index, Language, std::move(Text));
}

void TZarnUnitResources::AddAbbrev(int Index, TZarnLanguage Language, std::string Text) {
    Load();
    FAbbrevs.Add(Index, Language, std::move(Text));
}

} // namespace zarn
