// Electric charge and current, magnetic flux, flux density and field strength, light and
// radiation tables: anchor conversions, the factors written as exact expressions, and the
// names that differ in US English.
#include "conversion/ElectricCharge.h"
#include "conversion/ElectricCurrent.h"
#include "conversion/Illumination.h"
#include "conversion/Luminance.h"
#include "conversion/LuminousFlux.h"
#include "conversion/LuminousIntensity.h"
#include "conversion/MagneticFieldStrength.h"
#include "conversion/MagneticFlux.h"
#include "conversion/MagneticFluxDensity.h"
#include "conversion/RadiationAbsorption.h"
#include "conversion/RadiationDose.h"
#include "conversion/Radioactivity.h"

#include "AnchorCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarn {
namespace {

// Rows give a label, an input value, the unit converted from, the unit converted to and the
// expected result. The statC value is 1/2997924580, the reciprocal of the "C in Fr" row, so the
// two rows check both directions. The two faraday rows agree with the elementary-charge row:
// 6.022140857e23 × 1.6021766208e-19 ≈ 96485.33.
TEST(ElectricChargeTable, AnchorConversions) {
    using enum TZarnElectricCharge;
    const Case<TZarnElectricCharge> Cases[] = {
        {"Ah in C", 1, eetAmpHours, eetCoulombs, 3600},
        {"Ah in mAh", 1, eetAmpHours, eetMilliampHours, 1000},
        {"statC in C", 1, eetStatcoulombs, eetCoulombs, 3.33564095198152e-10},
        {"C in Fr", 1, eetCoulombs, eetFranklins, 2997924580},
        {"abC in emu", 1, eetAbcoulombs, eetEMUCharge, 1},
        {"abC in C", 1, eetAbcoulombs, eetCoulombs, 10},
        {"Am in As", 1, eetAmpMinutes, eetAmpSeconds, 60},
        {"mAs in mC", 1, eetMilliampSeconds, eetMillicoulombs, 1},
        {"MC in kC", 1, eetMegacoulombs, eetKilocoulombs, 1000},
        {"uC in C", 1, eetMicrocoulombs, eetCoulombs, 1e-6},
        {"e in C", 1, eetElementaryCharges, eetCoulombs, 1.6021766208e-19},
        {"faraday in C", 1, eetFaradays, eetCoulombs, 96485.3328824988},
        {"faraday in e", 1, eetFaradays, eetElementaryCharges, 6.022140857e23},
        {"FV in C", 1, eetFaradVolts, eetCoulombs, 1},
    };
    CheckCases<TZarnElectricChargeConversion>(Cases);
}

// The statamp row uses the same factor as the statcoulomb row. Gilberts give 0.795774715459477 A,
// which is 10/(4π). The per-minute and per-hour rows scale by time: 60 C/min is 1 A, and 1 A is
// 3600 C/h.
TEST(ElectricCurrentTable, AnchorConversions) {
    using enum TZarnElectricCurrent;
    const Case<TZarnElectricCurrent> Cases[] = {
        {"abA in A", 1, ectAbamps, ectAmps, 10},
        {"Bi in abA", 1, ectBiots, ectAbamps, 1},
        {"statA in A", 1, ectStatamps, ectAmps, 3.33564095198152e-10},
        {"esu in statA", 1, ectESUCurrent, ectStatamps, 1},
        {"A in nA", 1, ectAmps, ectNanoamps, 1e9},
        {"kA in mA", 1, ectKiloamps, ectMilliamps, 1e6},
        {"MA in A", 1, ectMegaamps, ectAmps, 1e6},
        {"uA in A", 1, ectMicroamps, ectAmps, 1e-6},
        {"60 C/min in A", 60, ectCoulombsperMinute, ectAmps, 1},
        {"A in C/h", 1, ectAmps, ectCoulombsperHour, 3600},
        {"Gb in A", 1, ectGilberts, ectAmps, 0.795774715459477},
    };
    CheckCases<TZarnElectricCurrentConversion>(Cases);
}

// Each block brings its enum into scope only inside its braces, because the flux, flux-density and
// field-strength enums each have members beginning with emt.
TEST(MagneticTables, AnchorConversions) {
    {
        using enum TZarnMagneticFlux;
        const Case<TZarnMagneticFlux> Cases[] = {
            {"Mx in Wb", 1, emtMaxwells, emtWebers, 1e-8},
            {"kli in Mx", 1, emtKilolines, emtMaxwells, 1000},
            {"Mli in li", 1, emtMegalines, emtLines, 1e6},
            {"Wb in uWb", 1, emtWebers, emtMicrowebers, 1e6},
            {"mWb in V s", 1, emtMilliwebers, emtVoltSeconds, 0.001},
            {"J/A in Wb", 1, emtJoulesPerAmp, emtWebers, 1},
        };
        CheckCases<TZarnMagneticFluxConversion>(Cases);
    }
    {
        using enum TZarnMagneticFluxDensity;
        const Case<TZarnMagneticFluxDensity> Cases[] = {
            {"G in T", 1, emtGauss, emtTeslas, 0.0001},
            {"T in gamma", 1, emtTeslas, emtGammas, 1e9},
            {"nT in gamma", 1, emtNanoteslas, emtGammas, 1},
            {"mT in G", 1, emtMilliteslas, emtGauss, 10},
            {"uT in T", 1, emtMicroteslas, emtTeslas, 1e-6},
            {"Wb/cm2 in T", 1, emtWebersPerSqCm, emtWebersPerSqM, 10000},
            {"Mx/in2 in T", 1, emtMaxwellsPerSqIn, emtTeslas, 0.000015500031000062},
            {"li/in2 in Mx/in2", 1, emtLinesPerSqIn, emtMaxwellsPerSqIn, 1},
        };
        CheckCases<TZarnMagneticFluxDensityConversion>(Cases);
    }
    {
        using enum TZarnMagneticFieldStrength;
        const Case<TZarnMagneticFieldStrength> Cases[] = {
            {"Oe in A/m", 1, emtOersteds, emtAmperesPerMetre, 79.5774715459477},
            {"Gb/m in A/m", 1, emtGilbertsPerMetre, emtAmperesPerMetre, 0.795774715459477},
            {"Gb/cm in Oe", 1, emtGilbertsPerCentimetre, emtOersteds, 1},
            {"A/cm in A/m", 1, emtAmperesPerCentimetre, emtAmperesPerMetre, 100},
        };
        CheckCases<TZarnMagneticFieldStrengthConversion>(Cases);
    }
}

// 10.7639104167097 is 1/0.3048², the number of square feet in a square metre. It appears as lux
// per foot-candle and again as nits per candela per square foot. Noon sun is 10000 foot-candles.
TEST(LightTables, AnchorConversions) {
    {
        using enum TZarnIllumination;
        const Case<TZarnIllumination> Cases[] = {
            {"ftc in lx", 1, eitFootCandles, eitLux, 10.7639104167097},
            {"lm/ft2 in ftc", 1, eitLumensPerSqFt, eitFootCandles, 1},
            {"ph in lm/cm2", 1, eitPhots, eitLumensPerSqCm, 1},
            {"mph in lx", 1, eitMilliPhots, eitLux, 10},
            {"noon sun in lx", 1, eitNoonSun, eitLux, 107639.104167097},
            {"klx in mlx", 1, eitKilolux, eitMillilux, 1e6},
            {"nox in lx", 1, eitNox, eitLux, 0.001},
            {"metre-candle in lm/m2", 1, eitMetreCandles, eitLumensPerSqM, 1},
        };
        CheckCases<TZarnIlluminationConversion>(Cases);
    }
    {
        using enum TZarnLuminousIntensity;
        const Case<TZarnLuminousIntensity> Cases[] = {
            {"candle in cd", 1, eltCandles, eltCandelas, 1.01937},
            {"HK in cd", 1, eltHefnerUnits, eltCandelas, 0.903},
            {"violle in cd", 1, eltViolle, eltCandelas, 20.17},
            {"bougie in cd", 1, eltBougies, eltCandelas, 1.0085},
            {"carcel in mcd", 1, eltCarcels, eltMillicandelas, 9740},
            {"kcd in lm/sr", 1, eltKilocandelas, eltLumensPerSteradian, 1000},
        };
        CheckCases<TZarnLuminousIntensityConversion>(Cases);
    }
    {
        using enum TZarnLuminance;
        // Lamberts give 3183.09886183791 cd/m², which is 10000/π. Millilamberts divide that by
        // 1000, apostilbs give 1/π, and foot-lamberts give 10.7639104167097/π. The last row,
        // 10000, ties lamberts to apostilbs.
        const Case<TZarnLuminance> Cases[] = {
            {"L in cd/m2", 1, eltLamberts, eltCandelasPerSqM, 3183.09886183791},
            {"mL in cd/m2", 1, eltMillilamberts, eltCandelasPerSqM, 3.18309886183791},
            {"ft-L in cd/m2", 1, eltFootLamberts, eltCandelasPerSqM, 3.42625909963539},
            {"cd/ft2 in nit", 1, eltCandelasPerSqFt, eltNits, 10.7639104167097},
            {"asb in cd/m2", 1, eltApostilbs, eltCandelasPerSqM, 0.318309886183791},
            {"sb in cd/cm2", 1, eltStilbs, eltCandelasPerSqCm, 1},
            {"L in asb", 1, eltLamberts, eltApostilbs, 10000},
        };
        CheckCases<TZarnLuminanceConversion>(Cases);
    }
    {
        using enum TZarnLuminousFlux;
        const Case<TZarnLuminousFlux> Cases[] = {
            {"cp in lm", 1, eltCandlepowerSpherical, eltLumens, 12.5663706143592},
            {"klm in mlm", 1, eltKilolumens, eltMillilumens, 1e6},
            {"cd sr in lm", 1, eltCandelaSteradians, eltLumens, 1},
        };
        CheckCases<TZarnLuminousFluxConversion>(Cases);
    }
}

// The curie rows all rest on 3.7e10 Bq. For example, 1 mCi is 3.7e7 Bq, which is 37 MBq. A
// rutherford is exactly 1 MBq.
TEST(RadiationTables, AnchorConversions) {
    {
        using enum TZarnRadioActivity;
        const Case<TZarnRadioActivity> Cases[] = {
            {"Ci in Bq", 1, ertCuries, ertBecquerels, 37000000000},
            {"mCi in MBq", 1, ertMillicuries, ertMegabecquerels, 37},
            {"uCi in kBq", 1, ertMicrocuries, ertKilobecquerels, 37},
            {"Rd in MBq", 1, ertRutherfords, ertMegabecquerels, 1},
            {"GBq in Bq", 1, ertGigabecquerels, ertBecquerels, 1e9},
        };
        CheckCases<TZarnRadioactivityConversion>(Cases);
    }
    {
        using enum TZarnRadiationAbsorption;
        // Rads and rems both scale by 0.01, so the absorption and dose tables have matching rows.
        const Case<TZarnRadiationAbsorption> Cases[] = {
            {"rad in Gy", 1, ertRads, ertGrays, 0.01},
            {"mGy in rad", 1, ertMilligrays, ertRads, 0.1},
            {"mrad in uGy", 1, ertMillirads, ertMicrograys, 10},
            {"urad in Gy", 1, ertMicrorads, ertGrays, 1e-8},
        };
        CheckCases<TZarnRadiationAbsorptionConversion>(Cases);
    }
    {
        using enum TZarnRadiationDose;
        const Case<TZarnRadiationDose> Cases[] = {
            {"rem in Sv", 1, ertRems, ertSieverts, 0.01},
            {"mSv in rem", 1, ertMillisieverts, ertRems, 0.1},
            {"mrem in uSv", 1, ertMillirems, ertMicrosieverts, 10},
            {"urem in Sv", 1, ertMicrorems, ertSieverts, 1e-8},
        };
        CheckCases<TZarnRadiationDoseConversion>(Cases);
    }
}

// The language is set on each converter instance separately, and GetUnit returns the name in that
// instance's current language. Switching Ill back to elEnglishInt gives the international spelling
// again.
TEST(LightTables, UsNamesAndMissingAbbreviations) {
    TZarnIlluminationConversion Ill;
    TZarnMagneticFieldStrengthConversion Field;
    TZarnLuminanceConversion Lum;
    using enum TZarnIllumination;
    Ill.SetLanguage(TZarnLanguage::elEnglishUS);
    Field.SetLanguage(TZarnLanguage::elEnglishUS);
    Lum.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Ill.GetUnit(static_cast<int>(eitMetreCandles)), "Meter-Candles");
    EXPECT_EQ(Ill.GetUnit(static_cast<int>(eitLumensPerSqCm)), "Lumens per Square Centimeter");
    EXPECT_EQ(Ill.GetUnit(static_cast<int>(eitFootCandles)), "Foot-Candles"); // same in both
    // Index 0 of the field-strength table and index 1 of the luminance table are read by raw
    // position.
    EXPECT_EQ(Field.GetUnit(0), "Amperes per Meter");
    EXPECT_EQ(Lum.GetUnit(1), "Candelas per Sq Centimeter");
    Ill.SetLanguage(TZarnLanguage::elEnglishInt);
    EXPECT_EQ(Ill.GetUnit(static_cast<int>(eitMetreCandles)), "Metre-Candles");

    // No abbreviation: the list substitutes the name.
    const TZarnList List = Ill.AbbrevList(true, true);
    ASSERT_EQ(List.size(), 12u);
    EXPECT_EQ(List[static_cast<std::size_t>(eitNoonSun)].Text, "Noon-Day Sun Brightness");
    // Abbreviations may hold non-ASCII characters such as the superscript two.
    EXPECT_EQ(List[static_cast<std::size_t>(eitLumensPerSqFt)].Text, "lm/ft²");
}

} // namespace
} // namespace zarn
