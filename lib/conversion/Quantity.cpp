/*
 * Lists units of counted things as multiples of a single unit and passes the table to the table
 * conversion base. The factors are plain numbers, such as 12 for a dozen, 144 for a gross and
 * 10000000 for a crore.
 */
#include "conversion/Quantity.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnQuantity;

// Units, at index 0 with factor 1, is the storage unit. Many rows have an empty abbreviation,
// which AbbrevList replaces with the unit's name when asked. Several rows are equal by value:
// Pairs, Couples, Braces and Doubles are all 2; Small Gross and Great Hundreds are both 120.
constexpr TZarnUnitRow QuantityRows[] = {
    Unit(eqtUnits, "Units", nullptr, "", 1),
    Unit(eqtPairs, "Pairs", nullptr, "", 2),
    Unit(eqtCouples, "Couples", nullptr, "cpl", 2),
    Unit(eqtDozens, "Dozens", nullptr, "doz", 12),
    Unit(eqtDozensBakers, "Dozens (Baker's)", nullptr, "doz", 13),
    Unit(eqtDozensMetric, "Dozens (Metric)", nullptr, "doz", 10),
    Unit(eqtScores, "Scores", nullptr, "", 20),
    Unit(eqtGross, "Gross", nullptr, "gr", 144),
    Unit(eqtGreatGross, "Great Gross", nullptr, "", 1728),
    Unit(eqtBraces, "Braces", nullptr, "", 2),
    Unit(eqtDoubles, "Doubles", nullptr, "dbl", 2),
    Unit(eqtTriples, "Triples", nullptr, "tpl", 3),
    Unit(eqtTrebles, "Trebles", nullptr, "trb", 3),
    Unit(eqtCenturiesQty, "Centuries", nullptr, "c", 100),
    Unit(eqtHalfCenturies, "Half Centuries", nullptr, "", 50),
    Unit(eqtSmallGross, "Small Gross", nullptr, "", 120),
    Unit(eqtGreatHundreds, "Great Hundreds", nullptr, "", 120),
    Unit(eqtHundreds, "Hundreds", nullptr, "", 100),
    Unit(eqtThousands, "Thousands", nullptr, "", 1000),
    Unit(eqtMillions, "Millions", nullptr, "", 1000000),
    Unit(eqtBillions, "Billions", nullptr, "", 1000000000),
    Unit(eqtTrillions, "Trillions", nullptr, "", 1000000000000),
    Unit(eqtQuadrillions, "Quadrillions", nullptr, "", 1e15L),
    Unit(eqtLakh, "Lakh", nullptr, "", 100000),
    Unit(eqtCrore, "Crore", nullptr, "cr", 10000000),
    Unit(eqtMyriads, "Myriads", nullptr, "", 10000),
};

// Keeps the rows in TZarnQuantity order, which the casts in the typed calls rely on.
static_assert(RowsInOrder(QuantityRows));
// 26 is the number of TZarnQuantity enumerators.
static_assert(std::size(QuantityRows) == 26);

} // namespace

TZarnQuantityConversion::TZarnQuantityConversion() : TZarnTableConversion(QuantityRows) {}

} // namespace zarn
