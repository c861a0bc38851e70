/*
 * Enumerates the data-rate units and wraps TZarnTableConversion with setters and getters typed by
 * that enumeration.
 */
#pragma once
// Units of data rate: stored in bits per second.
#include "conversion/TableConversion.h"

namespace zarn {

// Each enumerator's integer value, from 0 for edtBitsPS to 30 for edtTerabytesPH, is the unit
// number passed to the base. Any reordering here must therefore match the order of DataRateRows.
enum class TZarnDataRate {
    edtBitsPS,
    edtKilobitsPS,
    edtMegabitsPS,
    edtGigabitsPS,
    edtTerabitsPS,
    edtBytesPS,
    edtKilobytesPS,
    edtMegabytesPS,
    edtGigabytesPS,
    edtTerabytesPS,
    edtBaud,
    edtBitsPM,
    edtKilobitsPM,
    edtMegabitsPM,
    edtGigabitsPM,
    edtTerabitsPM,
    edtBytesPM,
    edtKilobytesPM,
    edtMegabytesPM,
    edtGigabytesPM,
    edtTerabytesPM,
    edtBitsPH,
    edtKilobitsPH,
    edtMegabitsPH,
    edtGigabitsPH,
    edtTerabitsPH,
    edtBytesPH,
    edtKilobytesPH,
    edtMegabytesPH,
    edtGigabytesPH,
    edtTerabytesPH
};

class TZarnDataRateConversion : public TZarnTableConversion {
public:
    TZarnDataRateConversion();
    void SetDataRate(double Value, TZarnDataRate Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetDataRate(TZarnDataRate Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
