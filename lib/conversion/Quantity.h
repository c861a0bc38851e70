/*
 * Gives the quantity units typed names and typed set and get calls over the table conversion.
 */
#pragma once
// Units of counted quantities: stored in single units.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is the row's index in QuantityRows.
enum class TZarnQuantity {
    eqtUnits,
    eqtPairs,
    eqtCouples,
    eqtDozens,
    eqtDozensBakers,
    eqtDozensMetric,
    eqtScores,
    eqtGross,
    eqtGreatGross,
    eqtBraces,
    eqtDoubles,
    eqtTriples,
    eqtTrebles,
    eqtCenturiesQty,
    eqtHalfCenturies,
    eqtSmallGross,
    eqtGreatHundreds,
    eqtHundreds,
    eqtThousands,
    eqtMillions,
    eqtBillions,
    eqtTrillions,
    eqtQuadrillions,
    eqtLakh,
    eqtCrore,
    eqtMyriads
};

class TZarnQuantityConversion : public TZarnTableConversion {
public:
    TZarnQuantityConversion();
    // SetQuantity(3, eqtDozens) stores 36 single units.
    void SetQuantity(double Value, TZarnQuantity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, GetQuantity(eqtScores) gives 36 / 20 = 1.8.
    double GetQuantity(TZarnQuantity Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
