/*
 * Declares the torque units and a class whose typed setter and getter pass the enum value to the
 * table conversion as a row index.
 */
#pragma once
// Torque units, stored in newton metres.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnTorque {
    ettNewtonMetres,
    ettNewtonCentimetres,
    ettNewtonMicrons,
    ettNanonewtonMetres,
    ettNanonewtonMicrons,
    ettDyneCentimetres,
    ettKilogramMetres,
    ettGramCentimetres,
    ettTonneMetres,
    ettPoundFeet,
    ettPoundInches,
    ettOunceInches,
    ettPoundalFeet,
    ettTonFeet,
    ettShortTonFeet
};

class TZarnTorqueConversion : public TZarnTableConversion {
public:
    TZarnTorqueConversion();
    // SetTorque(1, ettPoundFeet) stores about 1.35582, and GetTorque(ettNewtonMetres) then returns
    // that storage value.
    void SetTorque(double Value, TZarnTorque Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetTorque(TZarnTorque Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
