/*
 * Lists radioactivity units as factors to becquerels. One curie is 37000000000 Bq, its milli and
 * micro forms are derived from that number, and a rutherford is 1000000 Bq.
 */
#include "conversion/Radioactivity.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnRadioActivity;

// Becquerels, at index 0 with factor 1, is the storage unit. Megabecquerels and Rutherfords share
// the factor 1000000, so they always read the same number.
constexpr TZarnUnitRow RadioactivityRows[] = {
    Unit(ertBecquerels, "Becquerels", nullptr, "Bq", 1),
    Unit(ertKilobecquerels, "Kilobecquerels", nullptr, "kBq", 1000),
    Unit(ertMegabecquerels, "Megabecquerels", nullptr, "MBq", 1000000),
    Unit(ertGigabecquerels, "Gigabecquerels", nullptr, "GBq", 1000000000),
    Unit(ertCuries, "Curies", nullptr, "Ci", 37000000000),
    Unit(ertMillicuries, "Millicuries", nullptr, "mCi", 37000000000.0L * 0.001L),
    Unit(ertMicrocuries, "Microcuries", nullptr, "μCi", 37000000000.0L * 0.000001L),
    Unit(ertRutherfords, "Rutherfords", nullptr, "Rd", 1000000),
};

// Keeps the rows in TZarnRadioActivity order.
static_assert(RowsInOrder(RadioactivityRows));
// Eight rows, one for each enumerator.
static_assert(std::size(RadioactivityRows) == 8);

} // namespace

TZarnRadioactivityConversion::TZarnRadioactivityConversion()
    : TZarnTableConversion(RadioactivityRows) {}

} // namespace zarn
