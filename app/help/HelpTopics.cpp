/*
 * Maps each measurement, by its numeric code, to the help topic of its section in the units
 * reference.
 */
#include "help/HelpTopics.h"

#include <array>
#include <cstddef>

namespace {

// By measurement code.
constexpr std::array<int, zarn::MeasurementCount> UnitHelpTopics = {
    50000, 50100, 14300, 21850, 12500, 23250, 22950, 26350, 25000, 40050,
    37600, 39750, 41100, 42150, 42450, 34750, 34900, 34950, 24500, 33650,
    11700, 12000, 12800, 13150, 13450, 28600, 13650, 25800, 17450, 27650,
    30650, 30700, 31950, 32400, 45000, 34050, 44050, 48350, 53750, 0};

} // namespace

// A code past the end of the table gives 0, the same as an entry of 0, and HelpTopicUrl never
// matches 0.
int Topics::UnitHelp(zarn::TZarnMeasurement Measurement) {
    const auto I = static_cast<std::size_t>(Measurement);
    return I < UnitHelpTopics.size() ? UnitHelpTopics[I] : 0;
}
