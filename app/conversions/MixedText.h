#pragma once
// Reading and writing the text of mixed units (feet and inches, days-hours-minutes-seconds,
// ...) for the conversions window: the only place that knows which reader and writer belong
// to which mixed unit index.
#include "conversion/UnitConversion.h"

#include <optional>
#include <string>

// The first mixed unit index of a measurement, or -1 when it has none.
int MixedThreshold(zarn::TZarnMeasurement Measurement);
inline bool IsMixedUnit(zarn::TZarnMeasurement Measurement, int Unit) {
    const int Threshold = MixedThreshold(Measurement);
    return Threshold >= 0 && Unit >= Threshold;
}

// The value of Text in the mixed unit's largest part, parts joined in extended precision;
// nullopt when no reader exists for the unit.
std::optional<double> ParseMixedText(zarn::TZarnUnitConversion& Converter,
                                     zarn::TZarnMeasurement Measurement, int Unit,
                                     const std::string& Text);
// The mixed text of Value (in the largest part); nullopt when no writer exists for the unit.
std::optional<std::string> MixedValueToText(zarn::TZarnUnitConversion& Converter,
                                            zarn::TZarnMeasurement Measurement, int Unit,
                                            double Value);
