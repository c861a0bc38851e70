#pragma once
// The units reference: every unit of every measurement with its names, abbreviation and
// definition in the measurement's storage unit, read from the conversion tables at run time.
#include "conversion/MeasurementResources.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zarn {

class TZarnUnitConversion;

enum class TZarnUnitDefKind { udFactor, udReciprocal, udFormula, udMixed, udCustom };

struct TZarnUnitReferenceEntry {
    int Unit = 0;
    std::string Name;   // International English
    std::string USName; // US English
    std::string Abbrev;
    TZarnUnitDefKind Kind = TZarnUnitDefKind::udFactor;
    std::string Definition; // "1 Feet = 0.3048 Metres"
};

struct TZarnMeasurementReference {
    TZarnMeasurement Measurement{};
    std::string Name;
    std::string StorageUnit; // International name
    std::string Note;        // how the family's formula units are defined; may be empty
    std::vector<TZarnUnitReferenceEntry> Units;
};

std::vector<TZarnMeasurementReference> BuildUnitsReference(const TZarnUnitConversion& Converter);

// The definition of the custom unit at Position of the converter's units, as the user gave it:
// "1 Pallet = 1.2 Cubic Metres", or "Celsius = 14 × Gas Mark + 121" with an offset.
std::string CustomUnitDefinition(const TZarnUnitConversion& Converter, std::size_t Position);

// The HTML anchor of a measurement's section ("m3").
std::string UnitsReferenceAnchor(TZarnMeasurement Measurement);

// A whole HTML document: a list of links to the sections, then one table per measurement.
std::string UnitsReferenceHtml(const std::vector<TZarnMeasurementReference>& Reference);

// Number text of a definition: up to 12 significant digits, "." decimal, never locale-bound.
std::string ReferenceNumber(long double Value);

} // namespace zarn
