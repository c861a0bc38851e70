/*
 * Holds the display names of the forty measurements. The constructor loads the International
 * names, in TZarnMeasurement order, into a text table. GetName looks a name up by measurement and
 * language and falls back to the International one. AddName adds or replaces the name for one
 * language.
 */
#include "conversion/MeasurementResources.h"

namespace zarn {

namespace {

// In measurement-code order. These International names also key the stored hidden units.
constexpr const char* MeasurementNames[] = {
    "Temperature",
    "Distance (Length)",
    "Mass",
    "Area",
    "Volume",
    "Velocity",
    "Acceleration",
    "Force",
    "Energy",
    "Power",
    "Pressure",
    "Fuel Consumption",
    "Flow (Liquid)",
    "Flow (Mass)",
    "Torque",
    "Radioactivity",
    "Radiation Absorption",
    "Radiation Dose",
    "Angle",
    "Quantity",
    "Illumination (Brightness)",
    "Luminous Intensity",
    "Luminance",
    "Luminous Flux",
    "Angular Velocity",
    "Angular Acceleration",
    "Density",
    "Time",
    "Computer Storage",
    "Data Rate",
    "Viscosity (Dynamic)",
    "Viscosity (Kinematic)",
    "Electric Charge",
    "Electric Current",
    "Magnetic Flux",
    "Magnetic Flux Density",
    "Thermal Conductivity",
    "Magnetic Field Strength",
    "Solid Angle",
    "Specific Energy",
};
// Keeps the name list and the 40 enumerators in step: an enumerator added without its name here
// fails to build.
static_assert(std::size(MeasurementNames) == MeasurementCount);

} // namespace

TZarnMeasurementResources::TZarnMeasurementResources() {
    FUnits.AddBase(MeasurementNames);
}

std::string TZarnMeasurementResources::GetName(TZarnLanguage Language,
                                               TZarnMeasurement Measurement) const {
    const int Index = static_cast<int>(Measurement);
    std::string Text = FUnits.Raw(Index, Language);
    // An empty text counts as no name in that language, so the International name is looked up
    // instead. For English International itself no second look-up is made, and a code with no
    // entry stays empty.
    if (Language != TZarnLanguage::elEnglishInt && Text.empty())
        Text = FUnits.Raw(Index, TZarnLanguage::elEnglishInt);
    return Text;
}

void TZarnMeasurementResources::AddName(TZarnMeasurement Measurement, TZarnLanguage Language,
                                        std::string Text) {
    FUnits.Add(static_cast<int>(Measurement), Language, std::move(Text));
}

} // namespace zarn
