/*
 * Declares the forty-two storage units and the family whose SetComputerStorage and
 * GetComputerStorage pass a unit's ordinal to the table conversion.
 */
#pragma once
// Units of computer storage: stored in bytes.
#include "conversion/TableConversion.h"

namespace zarn {

// Ordinals are row positions in ComputerStorageRows. Both list the same units in the same order:
// bytes, the binary then decimal byte multiples, the bit multiples in the same pattern, and the
// audio minute.
enum class TZarnComputerStorage {
    ectBytes,
    ectOctets,
    ectBits,
    ectNibbles,
    ectBlocks,
    ectKiloBytes,
    ectMegaBytes,
    ectGigaBytes,
    ectTeraBytes,
    ectPetaBytes,
    ectExaBytes,
    ectKibiBytes,
    ectMebiBytes,
    ectGibiBytes,
    ectTebiBytes,
    ectPebiBytes,
    ectExbiBytes,
    ectKiloBytes10,
    ectMegaBytes10,
    ectGigaBytes10,
    ectTeraBytes10,
    ectPetaBytes10,
    ectExaBytes10,
    ectKilobits,
    ectMegabits,
    ectGigabits,
    ectTerabits,
    ectPetabits,
    ectExabits,
    ectKibibits,
    ectMebibits,
    ectGibibits,
    ectTebibits,
    ectPebibits,
    ectExbibits,
    ectKilobits10,
    ectMegabits10,
    ectGigabits10,
    ectTerabits10,
    ectPetabits10,
    ectExabits10,
    ectAudioMinutes
};

class TZarnComputerStorageConversion : public TZarnTableConversion {
public:
    TZarnComputerStorageConversion();
    void SetComputerStorage(double Value, TZarnComputerStorage Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetComputerStorage(TZarnComputerStorage Unit) {
        return GetUnitValue(static_cast<int>(Unit));
    }
};

} // namespace zarn
