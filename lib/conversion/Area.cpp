/*
 * Builds the area family from a sixty-row table of square metres per unit. Imperial sizes come
 * from the constants of the def namespace, the US survey rows square the survey foot of 1200/3937
 * m, and decimal sub-units carry an exact reciprocal for reading back. Several rows share one
 * size: Sections and Square Miles, the four perch, rod and pole rows, Centiares and Square Metres,
 * and Square Microns and Square Micrometres. Roods are a quarter acre, Townships thirty-six square
 * miles and Homesteads a quarter square mile.
 */
#include "conversion/Area.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnArea;
using namespace def;

// Storage units per unit. Exact definitions are written as their expressions; a second
// number is the exact reciprocal, which the getter multiplies by.
constexpr TZarnUnitRow AreaRows[] = {
    Unit(eatSqMetres, "Square Metres", "Square Meters", "m²", 1),
    Unit(eatSqCentimetres, "Square Centimetres", "Square Centimeters", "cm²", 0.0001L, 10000),
    Unit(eatSqMillimetres, "Square Millimetres", "Square Millimeters", "mm²", 0.000001L, 1e6L),
    Unit(eatSqKilometres, "Square Kilometres", "Square Kilometers", "km²", 1000000),
    Unit(eatHectares, "Hectares", nullptr, "ha", 10000),
    Unit(eatAres, "Ares", nullptr, "", 100),
    Unit(eatSqMicrons, "Square Microns", nullptr, "μ²", 1e-12L, 1e12L),
    Unit(eatSqFeet, "Square Feet", nullptr, "ft²", SquareFoot),
    Unit(eatSqInches, "Square Inches", nullptr, "in²", SquareInch),
    Unit(eatSqYards, "Square Yards", nullptr, "yd²", SquareYard),
    Unit(eatSqMiles, "Square Miles", nullptr, "mi²", SquareMile),
    Unit(eatSections, "Sections", nullptr, "", SquareMile),
    Unit(eatTownships, "Townships", nullptr, "Twp", SquareMile * 36.0L),
    Unit(eatAcres, "Acres", nullptr, "ac", Acre),
    Unit(eatRoods, "Roods", nullptr, "", Acre * 0.25L),
    Unit(eatPerches, "Perches", nullptr, "", 25.29285264L),
    Unit(eatSqPerches, "Square Perches", nullptr, "", 25.29285264L),
    Unit(eatSqRods, "Square Rods", nullptr, "rd²", 25.29285264L),
    Unit(eatSqPoles, "Square Poles", nullptr, "", 25.29285264L),
    Unit(eatSqChains, "Square Chains", nullptr, "ch²", 404.68564224L),
    Unit(eatSqLinks, "Square Links", nullptr, "", 0.040468564224L),
    Unit(eatSqFurlongs, "Square Furlongs", nullptr, "fur²", 40468.564224L),
    Unit(eatSqFathoms, "Square Fathoms", nullptr, "ftm²", 3.34450944L),
    Unit(eatCircularMils, "Circular Mils", nullptr, "CM", PiExt * 6.4516e-10L / 4.0L),
    Unit(eatSqMils, "Square Mils", nullptr, "mils²", 6.4516e-10L),
    Unit(eatDunams, "Dunams", nullptr, "", 1000),
    Unit(eatTsubo, "Tsubo", nullptr, "", 3.33L),
    Unit(eatTatami, "Tatami", nullptr, "", 3.33L * 0.5L),
    Unit(eatPyong, "Pyong (Korea)", nullptr, "", 3.3058L),
    Unit(eatPing, "Ping (Taiwan)", nullptr, "", 3.305L),
    Unit(eatWah, "Wah (Thai)", nullptr, "", 4),
    Unit(eatNgan, "Ngan (Thai)", nullptr, "", 400),
    Unit(eatRai, "Rai (Thai)", nullptr, "", 1600),
    Unit(eatCentsArea, "Cents (India)", nullptr, "", Acre * 0.01L),
    Unit(eatMCM, "MCM", nullptr, "MCM", PiExt * 6.4516e-10L / 4.0L * 1000.0L),
    Unit(eatCentiares, "Centiares", nullptr, "ca", 1),
    Unit(eatDeciares, "Deciares", nullptr, "da", 10),
    Unit(eatDecares, "Decares", nullptr, "daa", 1000),
    Unit(eatSqMicrometres, "Square Micrometres", "Square Micrometers", "µm²", 1e-12L, 1e12L),
    Unit(eatSqNanometres, "Square Nanometres", "Square Nanometers", "nm²", 1e-18L, 1e18L),
    Unit(eatSqPicometres, "Square Picometres", "Square Picometers", "pm²", 1e-24L, 1e24L),
    Unit(eatSqFemtometres, "Square Femtometres", "Square Femtometers", "fm²", 1e-30L, 1e30L),
    Unit(eatBarns, "Barns", nullptr, "b", 1e-28L, 1e28L),
    Unit(eatSqInchesUSSurvey, "Square Inches (US Survey)", nullptr, "in²",
         (100.0L / 3937.0L) * (100.0L / 3937.0L)),
    Unit(eatSqFeetUSSurvey, "Square Feet (US Survey)", nullptr, "ft²",
         (1200.0L / 3937.0L) * (1200.0L / 3937.0L)),
    Unit(eatSqMilesUSSurvey, "Square Miles (US Survey)", nullptr, "mi²",
         (6336000.0L / 3937.0L) * (6336000.0L / 3937.0L)),
    Unit(eatAcresUSSurvey, "Acres (US Survey)", nullptr, "ac",
         43560.0L * (1200.0L / 3937.0L) * (1200.0L / 3937.0L)),
    Unit(eatCanadianFootballFieldAreas, "Football Fields (CAN)", nullptr, "CanFields", 8152.24176L),
    Unit(eatUSFootballFieldAreas, "Football Fields (US)", nullptr, "USFields", 5351.215104L),
    Unit(eatOlympicSoccerFieldAreas, "Olympic Soccer Fields", nullptr, "SFields", 7140),
    Unit(eatHomesteads, "Homesteads", nullptr, "hstd", SquareMile * 0.25L),
    Unit(eatPlanckAreas, "Planck Areas", nullptr, "aP", (1.616229e-35L) * (1.616229e-35L)),
    Unit(eatPaperA3, "Paper A3", nullptr, "A3", 0.12474L),
    Unit(eatPaperA4, "Paper A4", nullptr, "A4", 0.06237L),
    Unit(eatPaperA5, "Paper A5", nullptr, "A5", 0.03108L),
    Unit(eatPaperLegal, "Paper Legal", nullptr, "Legal", 0.07677404L),
    Unit(eatPaperLetter, "Paper Letter", nullptr, "Letter", 0.06032246L),
    Unit(eatPaperFoolscap, "Paper Foolscap", nullptr, "Foolscap", 0.06709664L),
    Unit(eatMuArea1930, "Mǔ (1930)", nullptr, "", 2000.0L / 3.0L),
    Unit(eatQingArea1930, "Qǐng (1930)", nullptr, "", 200000.0L / 3.0L),
};

// Worked rows: Square Feet (US Survey) is (1200/3937)² ≈ 0.09290341 m², so Acres (US Survey) is
// 43560 times that, ≈ 4046.8726 m². A circular mil is π/4 of the Square Mils size of 6.4516e-10
// m², ≈ 5.067e-10 m², and MCM is a thousand of those, ≈ 5.067e-7 m².
static_assert(RowsInOrder(AreaRows));
// Sixty rows for the sixty members of TZarnArea. The row position is the ordinal that SetArea and
// GetArea pass, so a new unit goes at the same place in the enum and in the table.
static_assert(std::size(AreaRows) == 60);

} // namespace

// SetArea and GetArea reach these rows through SetUnitValue and GetUnitValue of the table base.
TZarnAreaConversion::TZarnAreaConversion() : TZarnTableConversion(AreaRows) {}

} // namespace zarn
