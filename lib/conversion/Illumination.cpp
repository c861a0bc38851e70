/*
 * Builds the illumination converter from 12 rows keyed by TZarnIllumination, each giving the lux
 * in one of its unit, and hands the table to TZarnTableConversion.
 */
#include "conversion/Illumination.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnIllumination;
using namespace def;

// Lux, lumens per square metre and metre-candles all have factor 1. The foot-based rows divide by
// SquareFoot, so the Noon-Day Sun row equals 10000 foot-candles and Phots are 1000 MilliPhots.
constexpr TZarnUnitRow IlluminationRows[] = {
    Unit(eitLux, "Lux", nullptr, "lx", 1),
    Unit(eitMillilux, "Millilux", nullptr, "mlx", 0.001L),
    Unit(eitKilolux, "Kilolux", nullptr, "klx", 1000),
    Unit(eitLumensPerSqM, "Lumens per Sq Metre", "Lumens per Sq Meter", "lm/m²", 1),
    Unit(eitLumensPerSqCm, "Lumens per Sq Centimetre", "Lumens per Square Centimeter", "lm/cm²",
         10000),
    Unit(eitMetreCandles, "Metre-Candles", "Meter-Candles", "mc", 1),
    Unit(eitFootCandles, "Foot-Candles", nullptr, "ftc", 1.0L / SquareFoot),
    Unit(eitPhots, "Phots", nullptr, "ph", 10000),
    Unit(eitMilliPhots, "MilliPhots", nullptr, "mph", 10),
    Unit(eitNoonSun, "Noon-Day Sun Brightness", nullptr, "", 10000.0L / SquareFoot),
    Unit(eitLumensPerSqFt, "Lumens per Sq Foot", nullptr, "lm/ft²", 1.0L / SquareFoot),
    Unit(eitNox, "Nox", nullptr, "", 0.001L),
};

static_assert(RowsInOrder(IlluminationRows));
static_assert(std::size(IlluminationRows) == 12);

} // namespace

TZarnIlluminationConversion::TZarnIlluminationConversion()
    : TZarnTableConversion(IlluminationRows) {}

} // namespace zarn
