// Distance, area and volume tables: anchor conversions, relations that only hold when the
// exact definitions are kept, the Feet / Inches mixed unit, and the corrected names.
#include "conversion/Area.h"
#include "conversion/Distance.h"
#include "conversion/Volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace zarn {
namespace {

// Two roundings to double (setter, getter) around extended arithmetic.
constexpr double Rel = 1e-15;

// One row of a table check: a label for the failure message, the input value, the source and
// target units, and the expected result.
template <typename E> struct Case {
    const char* What;
    double Value;
    E In;
    E Out;
    double Expected;
};

// Runs every row through Convert on one object of conversion class C, with the array size N
// deduced from the table.
template <typename C, typename E, std::size_t N> void CheckCases(const Case<E> (&Cases)[N]) {
    C Family;
    Family.SetValue(42); // Convert must not disturb it
    for (const auto& K : Cases) {
        const double Got = Family.Convert(K.Value, static_cast<int>(K.In), static_cast<int>(K.Out));
        // The tolerance is relative to the expected value, so a row whose expected value is 0
        // would have to match exactly.
        EXPECT_NEAR(Got, K.Expected, std::fabs(K.Expected) * Rel) << K.What;
    }
    // The stored 42 must survive all the Convert calls.
    EXPECT_EQ(Family.GetValue(), 42);
}

TEST(DistanceTable, AnchorConversions) {
    using enum TZarnDistance;
    // Most rows are exact ratios within one system, such as 1760 yards to the mile or 72 points to
    // the inch. A few tie systems together: 1 mile is 1.609344 km, and 3 chi (1930) make a metre.
    const Case<TZarnDistance> Cases[] = {
        {"mile in kilometres", 1, edtMiles, edtKilometres, 1.609344},
        {"microinches in inches", 100, edtMicroinches, edtInches, 0.0001},
        {"mile in yards", 1, edtMiles, edtYards, 1760},
        {"yard in feet", 1, edtYards, edtFeet, 3},
        {"foot in inches", 1, edtFeet, edtInches, 12},
        {"inch in mils", 1, edtInches, edtMils, 1000},
        {"inch in thous", 1, edtInches, edtThous, 1000},
        {"inch in eighths", 1, edtInches, edtInchEighth, 8},
        {"inch in tenths", 1, edtInches, edtInchTenth, 10},
        {"inch in sixty-fourths", 1, edtInches, edtInchSixtyFourth, 64},
        {"inch in points", 1, edtInches, edtPoints, 72},
        {"inch in picas", 1, edtInches, edtPicas, 6},
        {"inch in barleycorns", 1, edtInches, edtBarleycorn, 3},
        {"furlong in chains", 1, edtFurlongs, edtChains, 10},
        {"chain in links", 1, edtChains, edtLinks, 100},
        {"chain in rods", 1, edtChains, edtRods, 4},
        {"rod in poles", 1, edtRods, edtPoles, 1},
        {"pole in perches", 1, edtPoles, edtPerchesDist, 1},
        {"fathom in feet", 1, edtFathoms, edtFeet, 6},
        {"UK sea league in UK nautical miles", 1, edtLeaguesUKSea, edtNauticalMilesUK, 3},
        {"US league in international nautical miles", 1, edtLeaguesUS, edtNauticalMilesInt, 3},
        {"Roman mile in Roman feet", 1, edtRomanMiles, edtRomanFeet, 5000},
        {"Roman foot in unciae", 1, edtRomanFeet, edtUnciae, 12},
        {"pied de roi in pouces", 1, edtPieds, edtPouces, 12},
        {"metre in decimetres", 1, edtMetres, edtDecimetres, 10},
        {"metre in centimetres", 1, edtMetres, edtCentimetres, 100},
        {"micrometre in angstroms", 1, edtMicrometres, edtAngstroms, 1e4},
        {"micron in micrometres", 1, edtMicrons, edtMicrometres, 1},
        {"fermi in femtometres", 1, edtFermi, edtFemtometres, 1},
        {"nanometre in picometres", 1, edtNanometres, edtPicometres, 1000},
        {"light day in light hours", 1, edtLightDays, edtLightHours, 24},
        {"light minute in light seconds", 1, edtLightMinutes, edtLightSeconds, 60},
        {"light second in light microseconds", 1, edtLightSeconds, edtLightMicroseconds, 1e6},
        {"Julian light year in light days", 1, edtLightYears, edtLightDays, 365.25},
        {"365-day light year in light days", 1, edtLightYears365, edtLightDays, 365},
        {"gigaparsec in megaparsecs", 1, edtGigaparsecs, edtMegaparsecs, 1000},
        {"megaparsec in parsecs", 1, edtMegaparsecs, edtParsecs, 1e6},
        {"metre in chi (1930)", 1, edtMetres, edtChiDist1930, 3},
        {"metre in cun (1930)", 1, edtMetres, edtCunDist1930, 30},
        {"li (1930) in chi (1930)", 1, edtLiDist1930, edtChiDist1930, 1500},
        {"US survey mile in US survey feet", 1, edtMilesUSSurvey, edtFeetUSSurvey, 5280},
        {"US survey foot in US survey inches", 1, edtFeetUSSurvey, edtInchesUSSurvey, 12},
        {"metre in Paris points", 1, edtMetres, edtParisPoint, 150},
    };
    CheckCases<TZarnDistanceConversion>(Cases);
}

// A US survey foot is 1200 / 3937 m, and an international foot is 0.3048 m. Their ratio is
// 1.000002000004…, which must hold to within 5e-7.
TEST(DistanceTable, UsSurveyFootToSevenDigits) {
    TZarnDistanceConversion D;
    const double Feet = D.Convert(1, static_cast<int>(TZarnDistance::edtFeetUSSurvey),
                                  static_cast<int>(TZarnDistance::edtFeet));
    EXPECT_NEAR(Feet, 1.000002, 5e-7);
}

// The survey units are defined by 1200 / 3937: a whole number of them gives a whole number of
// metres. The 15-digit decimals would be off by several units in the last place.
TEST(DistanceTable, ExactDefinitionsGiveWholeMetres) {
    using enum TZarnDistance;
    // 3937 survey miles is 3937 × 5280 × 1200 / 3937 = 6,336,000 m. The chi is 1/3 m, so 3e9 chi
    // is 1e9 m. 72e6 points is 1e6 in, or 25400 m.
    struct {
        TZarnDistance Unit;
        double Value;
        double Metres;
    } const Cases[] = {
        {edtFeetUSSurvey, 3937, 1200},     {edtInchesUSSurvey, 3937, 100},
        {edtMilesUSSurvey, 3937, 6336000}, {edtChiDist1930, 3e9, 1e9},
        {edtCunDist1930, 3e9, 1e8},        {edtPoints, 72e6, 25400},
    };
    TZarnDistanceConversion D;
    for (const auto& K : Cases) {
        // Each unit is set and read back in metres and in its own unit, and both must agree to
        // within a few ulps.
        D.SetDistance(K.Value, K.Unit);
        EXPECT_DOUBLE_EQ(D.GetDistance(edtMetres), K.Metres) << static_cast<int>(K.Unit);
        EXPECT_DOUBLE_EQ(D.GetDistance(K.Unit), K.Value) << static_cast<int>(K.Unit);
    }
}

TEST(DistanceTable, MixedIndexIsIgnoredBySetterAndReadsMetres) {
    const auto FeetInches = static_cast<TZarnDistance>(122);
    TZarnDistanceConversion D;
    // 2.5 m is stored first, so the call with the mixed index can be seen to change nothing.
    D.SetDistance(2.5, TZarnDistance::edtMetres);
    D.SetDistance(99, FeetInches);
    EXPECT_EQ(D.GetValue(), 2.5);
    // Read in the mixed index, the stored metres come back unconverted.
    EXPECT_EQ(D.GetDistance(FeetInches), 2.5);
    // The 123 units are the 122 plain units plus one mixed unit.
    EXPECT_EQ(D.NoUnits(), 123);
    EXPECT_EQ(D.NoPlainUnits(), 122);
    EXPECT_EQ(D.NoMixedUnits(), 1);
    // The mixed unit is built from plain units 10 and 11, in that order.
    EXPECT_EQ(D.Components(122), (std::vector<int>{10, 11}));
    // The composite enum counts from 0, so its index in the full list is its value plus the number
    // of plain units.
    EXPECT_EQ(static_cast<int>(TZarnCompositeDistance::edtFeetInches) + D.NoPlainUnits(), 122);
}

TEST(DistanceTable, ListsEndWithTheJoinedMixedUnit) {
    TZarnDistanceConversion D;
    // The joined list places the mixed unit last, at index 122, after the plain units.
    const TZarnList Units = D.UnitList(true);
    ASSERT_EQ(Units.size(), 123u);
    EXPECT_EQ(Units.front(), (TZarnListEntry{"Metres", 0}));
    EXPECT_EQ(Units.back(), (TZarnListEntry{"Feet / Inches", 122}));
    // The second argument fills a missing abbreviation with the unit's name. Without it, the entry
    // is empty, as the next check shows.
    const TZarnList Abbrevs = D.AbbrevList(true, true);
    ASSERT_EQ(Abbrevs.size(), 123u);
    EXPECT_EQ(Abbrevs.back(), (TZarnListEntry{"ft / in", 122}));
    // Mils have no abbreviation: the name stands in.
    EXPECT_EQ(Abbrevs[static_cast<int>(TZarnDistance::edtMils)].Text, "Mils");
    EXPECT_EQ(D.AbbrevList(true, false)[static_cast<int>(TZarnDistance::edtMils)].Text, "");

    D.SetLanguage(TZarnLanguage::elEnglishUS);
    // The US language changes "Kilometres" to "Kilometers", while "Feet" is spelt the same in
    // both.
    EXPECT_EQ(D.GetUnit(static_cast<int>(TZarnDistance::edtKilometres)), "Kilometers");
    EXPECT_EQ(D.GetUnit(static_cast<int>(TZarnDistance::edtFeet)), "Feet");
}

TEST(AreaTable, AnchorConversions) {
    using enum TZarnArea;
    // Some rows rest on non-decimal definitions. A circular mil is π/4 square mils. A barn is
    // 1e-28 m², so a square femtometre (1e-30 m²) is 0.01 barn. The mu (1930) is 2000/3 m², so 3
    // mu give a whole 2000 m².
    const Case<TZarnArea> Cases[] = {
        {"township in square miles", 1, eatTownships, eatSqMiles, 36},
        {"acre in roods", 1, eatAcres, eatRoods, 4},
        {"square mile in acres", 1, eatSqMiles, eatAcres, 640},
        {"section in square miles", 1, eatSections, eatSqMiles, 1},
        {"square mile in homesteads", 1, eatSqMiles, eatHomesteads, 4},
        {"acre in square chains", 1, eatAcres, eatSqChains, 10},
        {"acre in cents", 1, eatAcres, eatCentsArea, 100},
        {"square chain in square links", 1, eatSqChains, eatSqLinks, 10000},
        {"square rod in perches", 1, eatSqRods, eatPerches, 1},
        {"square perch in square poles", 1, eatSqPerches, eatSqPoles, 1},
        {"square yard in square feet", 1, eatSqYards, eatSqFeet, 9},
        {"square foot in square inches", 1, eatSqFeet, eatSqInches, 144},
        {"square inch in square mils", 1, eatSqInches, eatSqMils, 1e6},
        {"MCM in circular mils", 1, eatMCM, eatCircularMils, 1000},
        {"circular mil in square mils", 1, eatCircularMils, eatSqMils, std::numbers::pi / 4},
        {"hectare in ares", 1, eatHectares, eatAres, 100},
        {"square kilometre in hectares", 1, eatSqKilometres, eatHectares, 100},
        {"decare in deciares", 1, eatDecares, eatDeciares, 100},
        {"square metre in centiares", 1, eatSqMetres, eatCentiares, 1},
        {"square micron in square micrometres", 1, eatSqMicrons, eatSqMicrometres, 1},
        {"square femtometre in barns", 1, eatSqFemtometres, eatBarns, 0.01},
        {"square metre in barns", 1, eatSqMetres, eatBarns, 1e28},
        {"square nanometre in square picometres", 1, eatSqNanometres, eatSqPicometres, 1e6},
        {"tsubo in tatami", 1, eatTsubo, eatTatami, 2},
        {"rai in ngan", 1, eatRai, eatNgan, 4},
        {"ngan in wah", 1, eatNgan, eatWah, 100},
        {"qing (1930) in mu (1930)", 1, eatQingArea1930, eatMuArea1930, 100},
        {"mu (1930) in square metres", 3, eatMuArea1930, eatSqMetres, 2000},
        {"US survey square mile in US survey acres", 1, eatSqMilesUSSurvey, eatAcresUSSurvey, 640},
        {"US survey square foot in US survey square inches", 1, eatSqFeetUSSurvey,
         eatSqInchesUSSurvey, 144},
        {"US survey acre in US survey square feet", 1, eatAcresUSSurvey, eatSqFeetUSSurvey, 43560},
        {"A3 in A4 sheets", 1, eatPaperA3, eatPaperA4, 2},
        {"soccer field in square metres", 1, eatOlympicSoccerFieldAreas, eatSqMetres, 7140},
    };
    CheckCases<TZarnAreaConversion>(Cases);
}

// The area table has 60 units and no mixed unit.
TEST(AreaTable, CountsAndNames) {
    TZarnAreaConversion A;
    EXPECT_EQ(A.NoUnits(), 60);
    EXPECT_EQ(A.NoMixedUnits(), 0);
    const int SqMicrometres = static_cast<int>(TZarnArea::eatSqMicrometres);
    EXPECT_EQ(A.GetUnit(SqMicrometres), "Square Micrometres");
    A.SetLanguage(TZarnLanguage::elEnglishUS);
    // US English changes "Metres" to "Meters" inside area names too.
    EXPECT_EQ(A.GetUnit(SqMicrometres), "Square Micrometers");
}

TEST(VolumeTable, AnchorConversions) {
    using enum TZarnVolume;
    // A cubic mile is 1.609344³ km³, which is exactly 4.168181825440579584. The ping pong ball is
    // a sphere of radius 0.02 m, and six thick drops make 0.5 ml.
    const Case<TZarnVolume> Cases[] = {
        {"cubic mile in cubic kilometres", 1, evtCubicMiles, evtCubicKilometres,
         4.168181825440579584},
        {"cubic foot in cubic inches", 1, evtCubicFeet, evtCubicInches, 1728},
        {"cubic yard in cubic feet", 1, evtCubicYards, evtCubicFeet, 27},
        {"cubic fathom in cubic feet", 1, evtCubicFathoms, evtCubicFeet, 216},
        {"litre in cubic decimetres", 1, evtLitres, evtCubicDecimetres, 1},
        {"kilolitre in cubic metres", 1, evtKilolitres, evtCubicMetres, 1},
        {"litre in millilitres", 1, evtLitres, evtMillilitres, 1000},
        {"millilitre in microlitres", 1, evtMillilitres, evtMicrolitres, 1000},
        {"hectolitre in decalitres", 1, evtHectolitres, evtDecalitres, 10},
        {"decilitre in centilitres", 1, evtDeciLitres, evtCentilitres, 10},
        {"cubic millimetre in cubic microns", 1, evtCubicMillimetres, evtCubicMicrons, 1e9},
        {"UK gallon in UK pints", 1, evtGallonsUK, evtPintsUK, 8},
        {"UK gallon in UK fluid ounces", 1, evtGallonsUK, evtFluidOuncesUK, 160},
        {"US gallon in US fluid ounces", 1, evtGallonsUS, evtFluidOuncesUS, 128},
        {"US gallon in cubic inches", 1, evtGallonsUS, evtCubicInches, 231},
        {"US dry gallon in US dry pints", 1, evtGallonsUSDry, evtPintsUSDry, 8},
        {"US quart in US pints", 1, evtQuartsUS, evtPintsUS, 2},
        {"US dry quart in US dry pints", 1, evtQuartsUSDry, evtPintsUSDry, 2},
        {"UK gill in UK fluid ounces", 1, evtGillsUK, evtFluidOuncesUK, 5},
        {"US gill in US fluid ounces", 1, evtGillsUS, evtFluidOuncesUS, 4},
        {"UK fluid ounce in UK fluid drams", 1, evtFluidOuncesUK, evtFluidDramsUK, 8},
        {"US fluid ounce in US fluid drams", 1, evtFluidOuncesUS, evtFluidDramsUS, 8},
        {"US cup in US tablespoons", 1, evtCupsUS, evtTablespoonsUS, 16},
        {"US tablespoon in US teaspoons", 1, evtTablespoonsUS, evtTeaspoonsUS, 3},
        {"US dessertspoon in US teaspoons", 1, evtDessertspoonsUS, evtTeaspoonsUS, 2},
        {"UK tablespoon in UK teaspoons", 1, evtTablespoonsUK, evtTeaspoonsUK, 4},
        {"metric cup in metric teaspoons", 1, evtCupsMetric, evtTeaspoonsMetric, 50},
        {"Australian tablespoon in millilitres", 1, evtTablespoonsMetricAus, evtMillilitres, 20},
        {"US bushel in US pecks", 1, evtBushelsUS, evtPecksUS, 4},
        {"UK bushel in UK gallons", 1, evtBushelsUK, evtGallonsUK, 8},
        {"oil barrel in US gallons", 1, evtBarrelsOil, evtGallonsUS, 42},
        {"US beer barrel in US beer kegs", 1, evtBarrelsBeerUS, evtKegsBeerUS, 2},
        {"hogshead in firkins", 1, evtHogsheadsBeer, evtFirkinsBeer, 6},
        {"kilderkin in firkins", 1, evtKilderkinsBeer, evtFirkinsBeer, 2},
        {"acre-foot in acre-inches", 1, evtAcreFeet, evtAcreInches, 12},
        {"board foot in super feet", 1, evtBoardFeet, evtSuperFeet, 1},
        {"board foot in cubic inches", 1, evtBoardFeet, evtCubicInches, 144},
        {"UK congius in UK gallons", 1, evtCongiiUK, evtGallonsUK, 1},
        {"amphora in sextarii", 1, evtAmphorae, evtSextarii, 48},
        {"sextarius in ligulae", 1, evtSextarii, evtLigulae, 48},
        {"Roman congius in heminae", 1, evtCongii, evtHeminae, 12},
        {"modius in acetabula", 1, evtModii, evtAcetabula, 128},
        {"urna in sextarii", 1, evtUrnae, evtSextarii, 24},
        {"thick-fluid drops in millilitres", 6, evtDropsThick, evtMillilitres, 0.5},
        {"millilitre in water drops", 1, evtMillilitres, evtDropsWater, 20},
        {"UK megagallon in UK gallons", 1, evtMegaGallonsUK, evtGallonsUK, 1e6},
        {"cubic kilometre in cubic metres", 1, evtCubicKilometres, evtCubicMetres, 1e9},
        {"ping pong ball in cubic metres", 1, evtPingPongBallVolumes, evtCubicMetres,
         4 * std::numbers::pi / 3 * 0.02 * 0.02 * 0.02},
        {"sheng (1930) in litres", 1, evtShengVol1930, evtLitres, 1},
    };
    CheckCases<TZarnVolumeConversion>(Cases);
}

// The table has 103 units and no mixed unit. The two metric fluid ounces, 25 ml and 30 ml, must
// have distinct names.
TEST(VolumeTable, CountsAndMetricOunceNames) {
    TZarnVolumeConversion V;
    EXPECT_EQ(V.NoUnits(), 103);
    EXPECT_EQ(V.NoMixedUnits(), 0);
    EXPECT_EQ(V.GetUnit(static_cast<int>(TZarnVolume::evtFluidOuncesMetric25)),
              "Fluid Ounces, Metric (25ml)");
    EXPECT_EQ(V.GetUnit(static_cast<int>(TZarnVolume::evtFluidOuncesMetric30)),
              "Fluid Ounces, Metric (30ml)");
}

} // namespace
} // namespace zarn
