/*
 * Names the pressure units by enumerator and wraps the table conversion's index-based setter and
 * getter in typed calls.
 */
#pragma once
// Pressure units, stored in pascals.
#include "conversion/TableConversion.h"

namespace zarn {

// Each value is a row index in PressureRows, so the order here must match the table exactly.
enum class TZarnPressure {
    eptPascals,
    eptHectopascals,
    eptKilopascals,
    eptMegapascals,
    eptGigapascals,
    eptBars,
    eptMillibars,
    eptHectobars,
    eptAtmospheres,
    eptTorrs,
    eptMillimetresOfMercury0C,
    eptCentimetresOfMercury0C,
    eptInchesOfMercury0C,
    eptInchesOfWater4C,
    eptFeetOfWater4C,
    eptMillimetresOfWater4C,
    eptCentimetresOfWater4C,
    eptMetresOfWater4C,
    eptFeetOfSeaWater,
    eptMetresOfSeaWater,
    eptKilogramsPerSqMetre,
    eptKilogramsPerSqCentimetre,
    eptGramsPerSqMetre,
    eptGramsPerSqCentimetre,
    eptTonnesPerSqMetre,
    eptTonnesPerSqCentimetre,
    eptNewtonsPerSqMetre,
    eptNanonewtonsPerSqMicron,
    eptBaryes,
    eptDynesPerSqCentimetre,
    eptDynesPerSqMetre,
    eptPoundsPerSqInch,
    // A separate entry from eptPoundsPerSqInch with the same factor, so both convert identically
    // and differ only in name and abbreviation.
    eptPSI,
    eptPoundsPerSqFoot,
    eptPoundsPerSqYard,
    eptShortTonsPerSqFoot,
    eptShortTonsPerSqInch,
    eptTonsPerSqFoot,
    eptTonsPerSqInch,
    eptOuncesPerSqFoot,
    eptOuncesPerSqYard,
    eptAtmospheresTechnical,
    eptFeetOfAir0C,
    eptFeetOfAir15C,
    eptFeetOfHead,
    eptMetresOfHead,
    eptFeetOfMercury0C,
    eptMillitorrs,
    eptMicronsPressure,
    eptMicrometresOfMercury0C
};

class TZarnPressureConversion : public TZarnTableConversion {
public:
    TZarnPressureConversion();
    // Stores the value in pascals: SetPressure(1, eptBars) stores 100000.
    void SetPressure(double Value, TZarnPressure Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    // After the call above, GetPressure(eptAtmospheres) gives 100000 / 101325, about 0.98692.
    double GetPressure(TZarnPressure Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
