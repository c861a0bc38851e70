/*
 * Builds the luminous-intensity converter from 9 rows keyed by TZarnLuminousIntensity, each giving
 * the candelas in one of its unit, and passes the table to TZarnTableConversion.
 */
#include "conversion/LuminousIntensity.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnLuminousIntensity;

// Lumens per steradian equal the candela at factor 1. The candle, Hefner, violle, bougie and
// carcel rows carry fixed decimal factors in candelas.
constexpr TZarnUnitRow LuminousIntensityRows[] = {
    Unit(eltCandelas, "Candelas", nullptr, "cd", 1),
    Unit(eltMillicandelas, "Millicandelas", nullptr, "mcd", 0.001L),
    Unit(eltKilocandelas, "Kilocandelas", nullptr, "kcd", 1000),
    Unit(eltCandles, "Candles (International)", nullptr, "c", 1.01937L),
    Unit(eltHefnerUnits, "Hefner Units", nullptr, "HK", 0.903L),
    Unit(eltViolle, "Violle", nullptr, "", 20.17L),
    Unit(eltLumensPerSteradian, "Lumens per Steradian", nullptr, "lm/sr", 1),
    Unit(eltBougies, "Bougies (Decimal)", nullptr, "", 1.0085L),
    Unit(eltCarcels, "Carcels", nullptr, "", 9.74L),
};

static_assert(RowsInOrder(LuminousIntensityRows));
static_assert(std::size(LuminousIntensityRows) == 9);

} // namespace

TZarnLuminousIntensityConversion::TZarnLuminousIntensityConversion()
    : TZarnTableConversion(LuminousIntensityRows) {}

} // namespace zarn
