/*
 * Builds the mass converter from 76 plain rows keyed by TZarnMass, each giving the kilograms in
 * one of its unit, plus the mass mixed units that MixedUnitsOf supplies. TZarnTableConversion
 * holds both. SetMass and GetMass pass the enum's ordinal as the unit index. The mixed units sit
 * after the plain ones and are read and written as text by the base class's mixed-unit code, which
 * splits text into parts, normalises them by their ratios and joins them into one value.
 */
#include "conversion/Mass.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnMass;
using namespace def;

// Rows that name the same quantity share a factor, so both enumerators convert alike. Kilopounds
// and Kips are 453.59237 kg (1000 pounds), Roman Pounds and Libras are 0.3401942775, Quintals and
// Centners are 45.359237, and the metric quintal and centner are 100. Derived rows keep their
// arithmetic visible: a dram is Pound / 256, a dolya is a zolotnik / 96, and the Chinese tael is
// Pound / 12. Abbreviations such as lb, oz, t and qtr repeat across rows, and many rows have none.
constexpr TZarnUnitRow MassRows[] = {
    Unit(emtKilograms, "Kilograms", nullptr, "kg", 1),
    Unit(emtGrams, "Grams", nullptr, "g", 0.001L),
    Unit(emtMilligrams, "Milligrams", nullptr, "mg", 0.000001L),
    Unit(emtMicrograms, "Micrograms", nullptr, "µg", 1e-9L),
    Unit(emtNanograms, "Nanograms", nullptr, "ng", 1e-12L),
    Unit(emtPicograms, "Picograms", nullptr, "pg", 1e-15L),
    Unit(emtFemtograms, "Femtograms", nullptr, "fg", 1e-18L),
    Unit(emtTonnes, "Tonnes", nullptr, "t", 1000),
    Unit(emtKilotonnes, "Kilotonnes", nullptr, "", 1000000),
    Unit(emtMegatonnes, "Megatonnes", nullptr, "", 1000000000),
    Unit(emtGigatonnes, "Gigatonnes", nullptr, "", 1000000000000),
    Unit(emtPounds, "Pounds", nullptr, "lb", Pound),
    Unit(emtOunces, "Ounces", nullptr, "oz", Ounce),
    Unit(emtKilopounds, "Kilopounds", nullptr, "kip", 453.59237L),
    Unit(emtKips, "Kips", nullptr, "kip", 453.59237L),
    Unit(emtStones, "Stones", nullptr, "st", 6.35029318L),
    Unit(emtQuarters, "Quarters", nullptr, "qtr", 12.70058636L),
    Unit(emtShortQuarters, "Quarters (Short)", nullptr, "qtr", 11.33980925L),
    Unit(emtTons, "Tons (Long)", nullptr, "t", 1016.0469088L),
    Unit(emtShortTons, "Tons (Short)", nullptr, "t", 907.18474L),
    Unit(emtHundredWeights, "Hundredweights", nullptr, "cwt", 50.80234544L),
    Unit(emtShortHundredWeights, "Hundredweights (Short)", nullptr, "cwt", 45.359237L),
    Unit(emtDrams, "Drams", nullptr, "dr", Pound / 256),
    Unit(emtTroyPounds, "Pounds (Troy)", nullptr, "lb", 0.3732417216L),
    Unit(emtTroyOunces, "Ounces (Troy)", nullptr, "oz", 0.0311034768L),
    Unit(emtPennyweights, "Pennyweights", nullptr, "pwt", 0.00155517384L),
    Unit(emtGrains, "Grains", nullptr, "", 0.00006479891L),
    Unit(emtMetricGrains, "Grains (Metric)", nullptr, "gr", 0.00005L),
    Unit(emtCarats, "Carats", nullptr, "ct", 0.0002L),
    Unit(emtMassPoints, "Points", nullptr, "pt", 0.000002L),
    Unit(emtScruples, "Scruples", nullptr, "s", 0.0012959782L),
    Unit(emtRomanOunces, "Roman Ounces", nullptr, "oz", Ounce),
    Unit(emtRomanPounds, "Roman Pounds", nullptr, "lb", 0.3401942775L),
    Unit(emtLibras, "Libras (Roman)", nullptr, "lb", 0.3401942775L),
    Unit(emtLibrasMetric, "Libras (Metric)", nullptr, "lb", 1),
    Unit(emtSlugs, "Slugs", nullptr, "", Slug),
    Unit(emtZentners, "Zentners", nullptr, "ztr", 50),
    Unit(emtPfund, "Pfund", nullptr, "pfd", 0.5L),
    Unit(emtLivre, "Livre", nullptr, "", 0.4895L),
    Unit(emtTolas, "Tolas", nullptr, "", 0.0116638038L),
    Unit(emtTaelsChina, "Taels (Chinese)", nullptr, "", Pound / 12),
    Unit(emtTaelsJap, "Taels (Japanese)", nullptr, "", 0.0375L),
    Unit(emtMomme, "Momme", nullptr, "", 0.00375L),
    Unit(emtZolotnik, "Zolotnik", nullptr, "zol", 0.00426575L),
    Unit(emtBerkovets, "Berkovets", nullptr, "", 163.8048L),
    Unit(emtPood, "Pood", nullptr, "", 16.38048L),
    Unit(emtFunt, "Funt", nullptr, "", 0.409512L),
    // a lot is three zolotnik (1.5 x two zolotnik)
    Unit(emtLot, "Lot (Russian)", nullptr, "", 0.0085315L * 1.5L),
    Unit(emtDolya, "Dolya", nullptr, "", 0.00426575L / 96),
    Unit(emtQuintals, "Quintals", nullptr, "q", 45.359237L),
    Unit(emtQuintalsMetric, "Quintals (Metric)", nullptr, "q", 100),
    Unit(emtCentners, "Centners", nullptr, "", 45.359237L),
    Unit(emtCentnersMetric, "Centners (Metric)", nullptr, "", 100),
    Unit(emtCentnersShortMetric, "Centners (Short Metric)", nullptr, "", 50),
    Unit(emtEarthMasses, "Earth Masses", nullptr, "", 5.9724e24L),
    Unit(emtGolfBallMasses, "Golf Balls", nullptr, "GBalls", 0.0459262274625L),
    Unit(emtPingPongBallMasses, "Ping Pong Ball", nullptr, "PPBalls", 0.0027L),
    Unit(emtProtonMassUnits, "Proton Mass Units", nullptr, "mp", 1.672621898e-27L),
    Unit(emtElectronMassUnits, "Electron Mass Units", nullptr, "me", 9.10938356e-31L),
    Unit(emtNeutronMassUnits, "Neutron Mass Units", nullptr, "mn", 1.674927471e-27L),
    Unit(emtAtomicMassUnits, "Atomic Mass Units", nullptr, "mu", 1.66053904e-27L),
    Unit(emtPlanckMasses, "Planck Masses", nullptr, "mP", 2.17647e-8L),
    Unit(emtLunaMasses, "Luna Masses", nullptr, "", 7.346e22L),
    Unit(emtSolarMasses, "Solar Masses", nullptr, "", 1.9885e30L),
    Unit(emtMarsMasses, "Mars Masses", nullptr, "", 6.4171e23L),
    // 4.8675e24 kg (4.8765e24 transposes two digits)
    Unit(emtVenusMasses, "Venus Masses", nullptr, "", 4.8675e24L),
    Unit(emtDanMass1930, "Dàn (1930)", nullptr, "", 50),
    Unit(emtJinMass1930, "Jīn (1930)", nullptr, "", 0.5L),
    Unit(emtLiangMass1930, "Liǎng (1930)", nullptr, "", 0.03125L),
    Unit(emtMercuryMasses, "Mercury Masses", nullptr, "", 3.3011e23L),
    Unit(emtJupiterMasses, "Jupiter Masses", nullptr, "", 1.89819e27L),
    Unit(emtSaturnMasses, "Saturn Masses", nullptr, "", 5.6834e26L),
    Unit(emtUranusMasses, "Uranus Masses", nullptr, "", 8.6813e25L),
    Unit(emtNeptuneMasses, "Neptune Masses", nullptr, "", 1.02413e26L),
    Unit(emtOuncesMetric25, "Ounces, Metric (25g)", nullptr, "", 0.025L),
    Unit(emtOuncesMetric30, "Ounces, Metric (30g)", nullptr, "", 0.03L),
};
static_assert(RowsInOrder(MassRows));
// Must equal the 76 enumerators of TZarnMass. That count is also the offset of the first mixed
// unit, so adding a plain unit moves every mixed unit's index up by one.
static_assert(std::size(MassRows) == 76);

} // namespace

// The second argument adds the mass mixed units after the 76 plain rows. By the rule in Mass.h,
// pounds-and-ounces is unit 76, stones-and-pounds is 77 and stones-pounds-ounces is 78. These are
// the indices to give ReadMixed, WriteMixed and ReadMixedParts.
TZarnMassConversion::TZarnMassConversion()
    : TZarnTableConversion(MassRows, MixedUnitsOf(TZarnMeasurement::ectMass)) {}

} // namespace zarn
