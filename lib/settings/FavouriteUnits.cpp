/*
 * Keeps each measurement's favourites as a vector of unit indices that stays sorted and free of
 * duplicates. Every change restores that order, so lookups and single edits can use binary search.
 * Text and SetText turn a vector into a comma list and back. Renumber moves the indices to new
 * positions when a measurement's unit list changes.
 */
#include "settings/FavouriteUnits.h"

#include <algorithm>
#include <charconv>

namespace zarn {

namespace {

std::size_t Slot(TZarnMeasurement Measurement) {
    // The enumerator's value is the array index, so it must be below MeasurementCount.
    return static_cast<std::size_t>(Measurement);
}

std::string_view Trimmed(std::string_view Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string_view::npos) return {};
    // For example, "  12 \t" gives First = 2 and a last non-blank at 3, so the length is 2 and the
    // result is "12". Text that is all blanks gives an empty view.
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

} // namespace

bool TZarnFavouriteUnits::IsFavourite(TZarnMeasurement Measurement, int Unit) const {
    const std::vector<int>& Units = FUnits[Slot(Measurement)];
    return std::binary_search(Units.begin(), Units.end(), Unit);
}

bool TZarnFavouriteUnits::SetFavourite(TZarnMeasurement Measurement, int Unit, bool Value) {
    std::vector<int>& Units = FUnits[Slot(Measurement)];
    // One lower_bound gives both the presence test and the insertion point that keeps the vector
    // sorted.
    const auto It = std::lower_bound(Units.begin(), Units.end(), Unit);
    const bool Present = It != Units.end() && *It == Unit;
    if (Present == Value) return false;
    if (Value)
        Units.insert(It, Unit);
    else
        Units.erase(It);
    return true;
}

bool TZarnFavouriteUnits::Toggle(TZarnMeasurement Measurement, int Unit) {
    const bool Value = !IsFavourite(Measurement, Unit);
    // Value is the opposite of the current state, so SetFavourite always changes something here
    // and its result is not needed.
    SetFavourite(Measurement, Unit, Value);
    return Value;
}

void TZarnFavouriteUnits::Renumber(TZarnMeasurement Measurement,
                                   const std::function<int(int)>& NewIndex) {
    std::vector<int>& Units = FUnits[Slot(Measurement)];
    std::vector<int> Kept;
    for (int Unit : Units)
        if (const int New = NewIndex(Unit); New >= 0) Kept.push_back(New);
    // NewIndex may reorder indices or map two units to one, so sorting and removing duplicates
    // restores the invariant. For example, {1, 4} with 1→5 and 4→2 gives {5, 2}, which becomes {2,
    // 5}.
    std::sort(Kept.begin(), Kept.end());
    Kept.erase(std::unique(Kept.begin(), Kept.end()), Kept.end());
    Units = std::move(Kept);
}

const std::vector<int>& TZarnFavouriteUnits::Of(TZarnMeasurement Measurement) const {
    return FUnits[Slot(Measurement)];
}

bool TZarnFavouriteUnits::Empty() const {
    return std::all_of(FUnits.begin(), FUnits.end(), [](const auto& U) { return U.empty(); });
}

void TZarnFavouriteUnits::Clear() {
    for (auto& Units : FUnits)
        Units.clear();
}

std::string TZarnFavouriteUnits::Text(TZarnMeasurement Measurement) const {
    std::string Out;
    for (int Unit : FUnits[Slot(Measurement)]) {
        if (!Out.empty()) Out += ',';
        Out += std::to_string(Unit);
    }
    return Out;
}

void TZarnFavouriteUnits::SetText(TZarnMeasurement Measurement, std::string_view Text,
                                  int UnitCount) {
    std::vector<int>& Units = FUnits[Slot(Measurement)];
    Units.clear();
    while (!Text.empty()) {
        const auto Comma = Text.find(',');
        const std::string_view Item = Trimmed(Text.substr(0, Comma));
        // The consumed item and its comma are removed. A last item with no comma takes the rest,
        // and "3," ends after "3" with no empty item read.
        Text.remove_prefix(Comma == std::string_view::npos ? Text.size() : Comma + 1);
        int Unit = -1;
        const auto Result = std::from_chars(Item.data(), Item.data() + Item.size(), Unit);
        // from_chars must consume the whole trimmed item, so "3x" is rejected, and so is "+3"
        // because from_chars takes no plus sign. "-1" parses but falls below 0. An empty item is
        // rejected as well.
        if (Item.empty() || Result.ec != std::errc() || Result.ptr != Item.data() + Item.size() ||
            Unit < 0 || Unit >= UnitCount)
            continue;
        Units.push_back(Unit);
    }
    // For example, "10,3,0,3" is collected as 10, 3, 0, 3 and stored as 0, 3, 10.
    std::sort(Units.begin(), Units.end());
    Units.erase(std::unique(Units.begin(), Units.end()), Units.end());
}

} // namespace zarn
