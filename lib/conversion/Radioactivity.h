/*
 * Gives the radioactivity units typed names and typed set and get calls over the table conversion.
 */
#pragma once
// Units of radioactivity: stored in becquerels.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is the row's index in RadioactivityRows.
enum class TZarnRadioActivity {
    ertBecquerels,
    ertKilobecquerels,
    ertMegabecquerels,
    ertGigabecquerels,
    ertCuries,
    ertMillicuries,
    ertMicrocuries,
    ertRutherfords
};

class TZarnRadioactivityConversion : public TZarnTableConversion {
public:
    TZarnRadioactivityConversion();
    // SetRadioactivity(1, ertMillicuries) stores 37000000 Bq.
    void SetRadioactivity(double Value, TZarnRadioActivity Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, ertMegabecquerels gives 37.
    double GetRadioactivity(TZarnRadioActivity Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
