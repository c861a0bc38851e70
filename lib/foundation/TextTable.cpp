#include "foundation/TextTable.h"

namespace zarn {

// Keeps every text in one hash map keyed by TextKey, so item 5 in elFrench is stored under 7005.
// GetName reads the exact key and falls back to the International English text when that is empty.
// OnGetName then gets the last word on the result.
void TZarnTextTable::Add(int Item, TZarnLanguage Language, std::string Text) {
    FStrings[TextKey(Item, Language)] = std::move(Text);
}

std::string TZarnTextTable::Raw(int Item, TZarnLanguage Language) const {
    auto It = FStrings.find(TextKey(Item, Language));
    return It == FStrings.end() ? std::string() : It->second;
}

bool TZarnTextTable::Has(int Item, TZarnLanguage Language) const {
    return FStrings.count(TextKey(Item, Language)) != 0;
}

std::string TZarnTextTable::GetName(TZarnLanguage Language, int Item) {
    std::string Text = Raw(Item, Language);
    if (Language != TZarnLanguage::elEnglishInt && Text.empty())
        Text = Raw(Item, TZarnLanguage::elEnglishInt);
    if (OnGetName) OnGetName(*this, Language, Text, Item);
    return Text;
}

} // namespace zarn
