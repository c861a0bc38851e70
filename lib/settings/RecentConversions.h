#pragma once
// The last conversions used (measurement, From unit, To unit), newest first, and how each is
// written in the settings file: "1,10,0" for measurement code 1, From unit 10, To unit 0.
#include "conversion/MeasurementResources.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

struct TZarnRecentConversion {
    TZarnMeasurement Measurement{};
    int FromUnit = 0;
    int ToUnit = 0;
    bool operator==(const TZarnRecentConversion&) const = default;
};

class TZarnRecentConversions {
public:
    static constexpr std::size_t MaxCount = 10;

    // Puts Conversion first; the same conversion further down goes, and the oldest beyond
    // MaxCount. True when the list changed.
    bool Add(const TZarnRecentConversion& Conversion);
    const std::vector<TZarnRecentConversion>& Entries() const { return FEntries; }
    bool Empty() const { return FEntries.empty(); }
    void Clear() { FEntries.clear(); }
    // Moves the units of Measurement's entries to the indices NewIndex gives them; an entry
    // with a unit for which it gives -1 goes.
    void Renumber(TZarnMeasurement Measurement, const std::function<int(int)>& NewIndex);

    static std::string Text(const TZarnRecentConversion& Conversion);
    // "M,FROM,TO" with whole numbers, blanks allowed around them; nothing when the text is not
    // of that form or names no measurement (the unit indices are the caller's to check).
    static std::optional<TZarnRecentConversion> Read(std::string_view Text);

    bool operator==(const TZarnRecentConversions&) const = default;

private:
    std::vector<TZarnRecentConversion> FEntries;
};

} // namespace zarn
