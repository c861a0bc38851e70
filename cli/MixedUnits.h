#pragma once
// Mixed units (feet and inches, hours and minutes, ...) as text: the library's readers and
// writers behind one reading and one writing function.
#include "conversion/UnitConversion.h"

#include <string>

namespace zarn::cli {

// True when Unit is one of the measurement's mixed units.
bool IsMixed(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit);

// The value of the text in the mixed unit's largest component ("5' 6\"" gives 5.5 feet).
double ReadMixed(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit,
                 const std::string& Text);

// The mixed unit's text for a value in its largest component (5.5 gives "5ft 6.0000in").
std::string WriteMixed(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit,
                       double Value);

} // namespace zarn::cli
