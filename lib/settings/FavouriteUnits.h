#pragma once
// The units a user marked as favourites, per measurement, and how they are written in the
// settings file: the unit indices in ascending order, "10,0,3" read as 0, 3, 10.
#include "conversion/MeasurementResources.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

class TZarnFavouriteUnits {
public:
    bool IsFavourite(TZarnMeasurement Measurement, int Unit) const;
    // True when it changed anything.
    bool SetFavourite(TZarnMeasurement Measurement, int Unit, bool Value);
    // Marks an unmarked unit, unmarks a marked one; the new state.
    bool Toggle(TZarnMeasurement Measurement, int Unit);
    // The favourites of Measurement by unit index, ascending.
    const std::vector<int>& Of(TZarnMeasurement Measurement) const;
    bool Empty() const;
    void Clear();
    // Moves each favourite of Measurement to the index NewIndex gives it; -1 drops it.
    void Renumber(TZarnMeasurement Measurement, const std::function<int(int)>& NewIndex);

    // "0,3,10"; "" for none.
    std::string Text(TZarnMeasurement Measurement) const;
    // Replaces the favourites of Measurement by those Text lists. An index that is no whole
    // number from 0 to UnitCount - 1 is skipped, as is a repeated one; blanks do not count.
    void SetText(TZarnMeasurement Measurement, std::string_view Text, int UnitCount);

    bool operator==(const TZarnFavouriteUnits&) const = default;

private:
    std::array<std::vector<int>, MeasurementCount> FUnits;
};

} // namespace zarn
