/*
 * Keeps a newest-first list of recent conversions with no duplicates and at most MaxCount entries,
 * and turns each entry into and out of the "M,FROM,TO" text kept in the settings. Add and Renumber
 * both keep the list free of equal entries.
 */
#include "settings/RecentConversions.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zarn {

bool TZarnRecentConversions::Add(const TZarnRecentConversion& Conversion) {
    // Adding the entry that is already first changes nothing and reports false, so the caller can
    // skip saving.
    if (!FEntries.empty() && FEntries.front() == Conversion) return false;
    // Any equal entry further down is removed before the insert, so [A,B,C] plus B gives [B,A,C]
    // and not a duplicate.
    std::erase(FEntries, Conversion);
    FEntries.insert(FEntries.begin(), Conversion);
    // Only one entry was added, so at most the single oldest entry is cut when the list was
    // already full.
    if (FEntries.size() > MaxCount) FEntries.resize(MaxCount);
    return true;
}

std::string TZarnRecentConversions::Text(const TZarnRecentConversion& Conversion) {
    return std::to_string(static_cast<int>(Conversion.Measurement)) + "," +
           std::to_string(Conversion.FromUnit) + "," + std::to_string(Conversion.ToUnit);
}

std::optional<TZarnRecentConversion> TZarnRecentConversions::Read(std::string_view Text) {
    std::array<int, 3> Numbers{};
    for (std::size_t I = 0; I < Numbers.size(); ++I) {
        const auto Comma = Text.find(',');
        // The first two numbers must each be followed by a comma and the third must not, so "1,2"
        // and "1,2,3,4" both give nothing.
        if ((I + 1 < Numbers.size()) != (Comma != std::string_view::npos)) return std::nullopt;
        std::string_view Item = Text.substr(0, Comma);
        Text.remove_prefix(Comma == std::string_view::npos ? Text.size() : Comma + 1);
        while (!Item.empty() && (Item.front() == ' ' || Item.front() == '\t'))
            Item.remove_prefix(1);
        while (!Item.empty() && (Item.back() == ' ' || Item.back() == '\t'))
            Item.remove_suffix(1);
        // from_chars takes no '+', so "+3" fails; the whole trimmed item must be digits, so "3x"
        // fails too.
        const auto Result = std::from_chars(Item.data(), Item.data() + Item.size(), Numbers[I]);
        if (Item.empty() || Result.ec != std::errc() || Result.ptr != Item.data() + Item.size() ||
            Numbers[I] < 0)
            return std::nullopt;
    }
    if (Numbers[0] >= MeasurementCount) return std::nullopt;
    return TZarnRecentConversion{static_cast<TZarnMeasurement>(Numbers[0]), Numbers[1], Numbers[2]};
}

void TZarnRecentConversions::Renumber(TZarnMeasurement Measurement,
                                      const std::function<int(int)>& NewIndex) {
    std::vector<TZarnRecentConversion> Kept;
    // Entry is a copy, so remapping it leaves FEntries untouched until the swap at the end.
    for (TZarnRecentConversion Entry : FEntries) {
        if (Entry.Measurement == Measurement) {
            Entry.FromUnit = NewIndex(Entry.FromUnit);
            Entry.ToUnit = NewIndex(Entry.ToUnit);
            // Any negative index drops the entry, not just -1.
            if (Entry.FromUnit < 0 || Entry.ToUnit < 0) continue;
        }
        // Remapping can make two entries equal; the first, newest one is kept. For example,
        // (m,2,3) and (m,1,3) with 2 mapped to 1 leave one (m,1,3).
        if (std::find(Kept.begin(), Kept.end(), Entry) == Kept.end()) Kept.push_back(Entry);
    }
    FEntries = std::move(Kept);
}

} // namespace zarn
