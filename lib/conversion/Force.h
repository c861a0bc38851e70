/*
 * Declares the force units as an enum, and a thin converter over the shared table that turns an
 * enumerator into its integer unit index.
 */
#pragma once
// Force units, stored in newtons.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnForce {
    eftNewtons,
    eftMillinewtons,
    eftMicronewtons,
    eftNanonewtons,
    eftKilonewtons,
    eftMeganewtons,
    eftGiganewtons,
    eftDynes,
    eftPoundals,
    eftKilogramsForce,
    eftKiloponds,
    eftGramsForce,
    eftTonnesForce,
    eftPoundsForce,
    eftOuncesForce,
    eftTonsForce,
    eftShortTonsForce,
    eftKilopoundsForce,
    eftKipsForce,
    eftJoulesPerMetre,
    eftCrinals,
    eftAUForce,
    eftFunals,
    eftSthenes,
    eftPiconewtons,
    eftPonds,
    eftJoulesPerCentimetre,
    eftJoulesPerKilometre
};

// Both methods only cast the enumerator to int and forward it to the base class. Any enumerator
// added here therefore needs a matching row at the same position in ForceRows.
class TZarnForceConversion : public TZarnTableConversion {
public:
    TZarnForceConversion();
    void SetForce(double Value, TZarnForce Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetForce(TZarnForce Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
