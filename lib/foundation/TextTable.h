#pragma once
// The text-resource scheme: item I in language L is stored under I + 1000 x L; a language
// without its own (non-empty) text shows the International English one.
#include "foundation/Classes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace zarn {

enum class TZarnLanguage : std::uint8_t {
    elEnglishInt,
    elEnglishUS,
    elBrazPort,
    elChineseSimplified,
    elCzech,
    elDanish,
    elFinnish,
    elFrench,
    elGerman,
    elNorwegian,
    elPolish,
    elRussian,
    elSpanish,
    elSwedish,
    elUSER
};
inline constexpr int LanguageCount = 15;

// The library default language: fixed, every lookup without an explicit language uses it.
inline constexpr TZarnLanguage DefaultLanguage = TZarnLanguage::elEnglishInt;

inline constexpr std::int32_t TextKey(int Item, TZarnLanguage Language) {
    return Item + 1000 * static_cast<int>(Language);
}

// One built-in text: (item, language, text).
struct TZarnTextEntry {
    int Item;
    TZarnLanguage Language;
    const char* Text;
};

class TZarnTextTable : public TZarnBaseClass {
public:
    // (Sender, language, var text, item)
    using TGetNameEvent = std::function<void(TZarnTextTable& Sender, TZarnLanguage Language,
                                             std::string& Text, int Item)>;

    TZarnTextTable() = default;

    // Adds or replaces the text of (Item, Language).
    void Add(int Item, TZarnLanguage Language, std::string Text);
    template <typename Range> void AddAll(const Range& Entries) {
        for (const TZarnTextEntry& E : Entries)
            Add(E.Item, E.Language, E.Text);
    }
    // Base texts given in item order, item = position.
    template <typename Range> void AddBase(const Range& Texts) {
        int Item = 0;
        for (const char* T : Texts)
            Add(Item++, TZarnLanguage::elEnglishInt, T);
    }

    // The stored text of exactly this key, without fallback or event ("" when absent).
    std::string Raw(int Item, TZarnLanguage Language) const;
    bool Has(int Item, TZarnLanguage Language) const;

    std::string GetName(TZarnLanguage Language, int Item);

    TGetNameEvent OnGetName;

private:
    std::unordered_map<std::int32_t, std::string> FStrings;
};

} // namespace zarn
