// Walks every unit of the forty families: counts, names, list order and a round trip through
// the storage unit for every plain unit.
#include "conversion/UnitConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zarn {
namespace {

using enum TZarnMeasurement;

// Name also becomes the suffix of each parameterised test name, so it must stay letters only, with
// no blanks.
struct FamilyCount {
    TZarnMeasurement Code;
    const char* Name;
    int Plain;
    int Mixed;
};

// The family table: plain and mixed units of each measurement.
constexpr FamilyCount Families[] = {
    {ectTemperature, "Temperature", 8, 0},
    {ectDistance, "Distance", 122, 1},
    {ectMass, "Mass", 76, 3},
    {ectArea, "Area", 60, 0},
    {ectVolume, "Volume", 103, 0},
    {ectVelocity, "Velocity", 43, 0},
    {ectAcceleration, "Acceleration", 19, 0},
    {ectForce, "Force", 28, 0},
    {ectEnergy, "Energy", 51, 0},
    {ectPower, "Power", 51, 0},
    {ectPressure, "Pressure", 50, 0},
    {ectFuelConsumption, "FuelConsumption", 15, 0},
    {ectFlowLiquid, "FlowLiquid", 51, 0},
    {ectFlowMass, "FlowMass", 15, 0},
    {ectTorque, "Torque", 15, 0},
    {ectRadioactivity, "Radioactivity", 8, 0},
    {ectRadiationAbsorption, "RadiationAbsorption", 6, 0},
    {ectRadiationDose, "RadiationDose", 6, 0},
    {ectAngleSize, "AngleSize", 23, 2},
    {ectQuantity, "Quantity", 26, 0},
    {ectIllumination, "Illumination", 12, 0},
    {ectLuminousIntensity, "LuminousIntensity", 9, 0},
    {ectLuminance, "Luminance", 9, 0},
    {ectLuminousFlux, "LuminousFlux", 5, 0},
    {ectAngularVelocity, "AngularVelocity", 14, 0},
    {ectAngularAcceleration, "AngularAcceleration", 4, 0},
    {ectDensity, "Density", 29, 0},
    {ectTime, "Time", 63, 4},
    {ectComputerStorage, "ComputerStorage", 42, 0},
    {ectDataRate, "DataRate", 31, 0},
    {ectViscosityDynamic, "ViscosityDynamic", 11, 0},
    {ectViscosityKinematic, "ViscosityKinematic", 5, 0},
    {ectElectricCharge, "ElectricCharge", 18, 0},
    {ectElectricCurrent, "ElectricCurrent", 15, 0},
    {ectMagneticFlux, "MagneticFlux", 9, 0},
    {ectMagneticFluxDensity, "MagneticFluxDensity", 10, 0},
    {ectThermalConductivity, "ThermalConductivity", 10, 0},
    {ectMagneticFieldStrength, "MagneticFieldStrength", 5, 0},
    {ectSolidAngle, "SolidAngle", 7, 0},
    {ectSpecificEnergy, "SpecificEnergy", 16, 0},
};

// Lets googletest print a family by name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const FamilyCount& F, std::ostream* Out) {
    *Out << F.Name;
}

// The mixed units come from Distance 1, Mass 3, AngleSize 2 and Time 4, giving 10; with 1100 plain
// units that makes 1110.
TEST(WholeTable, ElevenHundredTenUnitsOfWhichTenMixed) {
    TZarnUnitConversion Converter;
    EXPECT_EQ(Converter.GetNoMeasurements(), 40);
    EXPECT_EQ(Converter.GetNoUnits(), 1110);
    int Plain = 0, Mixed = 0;
    for (int I = 0; I < Converter.GetNoMeasurements(); ++I) {
        const TZarnTableConversion& C = Converter.ConversionClass(static_cast<TZarnMeasurement>(I));
        Plain += C.NoPlainUnits();
        Mixed += C.NoMixedUnits();
    }
    EXPECT_EQ(Plain, 1100);
    EXPECT_EQ(Mixed, 10);
}

class FamilyTest : public ::testing::TestWithParam<FamilyCount> {
protected:
    TZarnUnitConversion Converter;
    // Declared after Converter, so the reference is bound to an already constructed converter and
    // stays valid for the fixture's life.
    TZarnTableConversion& C = Converter.ConversionClass(GetParam().Code);
};

TEST_P(FamilyTest, CountsMatchTheFamilyTable) {
    const FamilyCount& F = GetParam();
    EXPECT_EQ(C.NoPlainUnits(), F.Plain);
    EXPECT_EQ(C.NoMixedUnits(), F.Mixed);
    EXPECT_EQ(C.NoUnits(), F.Plain + F.Mixed);
    // A fresh converter hides nothing: one '0' per unit, so "00000000" for Temperature's eight
    // units.
    EXPECT_EQ(C.GetHiddenStatusAsStr(), std::string(static_cast<std::size_t>(C.NoUnits()), '0'));
}

TEST_P(FamilyTest, EveryUnitHasADistinctNameInBothEnglishes) {
    for (TZarnLanguage Language : {TZarnLanguage::elEnglishInt, TZarnLanguage::elEnglishUS}) {
        C.SetLanguage(Language);
        std::set<std::string> Seen;
        for (int U = 0; U < C.NoUnits(); ++U) {
            // GetUnit answers in the language set just above, so each English is checked for
            // repeats separately.
            const std::string Name = C.GetUnit(U);
            EXPECT_FALSE(Name.empty()) << "unit " << U;
            EXPECT_TRUE(Seen.insert(Name).second) << "unit " << U << " repeats \"" << Name << '"';
            // Searching from the last character only looks at the final byte. An empty name would
            // give a position past the end and so npos, but the check above already catches that.
            EXPECT_EQ(Name.find_first_of(" \t", Name.size() - 1), std::string::npos)
                << "unit " << U << " \"" << Name << "\" ends in a blank";
        }
    }
}

TEST_P(FamilyTest, ListsRunInIndexOrderWithMixedUnitsLast) {
    const TZarnList Units = C.UnitList(true);
    const TZarnList Abbrevs = C.AbbrevList(true, true);
    ASSERT_EQ(static_cast<int>(Units.size()), C.NoUnits());
    ASSERT_EQ(static_cast<int>(Abbrevs.size()), C.NoUnits());
    for (int U = 0; U < C.NoUnits(); ++U) {
        const auto I = static_cast<std::size_t>(U);
        EXPECT_EQ(Units[I].Index, U);
        EXPECT_EQ(Abbrevs[I].Index, U);
        EXPECT_EQ(Units[I].Text, C.GetUnit(U));
        EXPECT_FALSE(Abbrevs[I].Text.empty()) << "unit " << U;
        const bool IsMixed = U >= C.NoPlainUnits();
        // A mixed unit reads as its components joined by " / ", its abbreviation likewise.
        if (IsMixed) {
            std::string Name, Abbrev;
            // Rebuilds the expected text from the components; for Distance 122 the parts Feet and
            // Inches give "Feet / Inches". A component that was itself mixed would fail the
            // assertion below.
            for (int Part : C.Components(U)) {
                ASSERT_LT(Part, C.NoPlainUnits());
                Name += (Name.empty() ? "" : " / ") + C.GetUnit(Part);
                Abbrev += (Abbrev.empty() ? "" : " / ") + C.GetAbbrev(Part);
            }
            // A mixed unit needs at least two parts to read as "A / B".
            EXPECT_GE(C.Components(U).size(), 2u);
            EXPECT_EQ(Units[I].Text, Name);
            EXPECT_EQ(C.GetAbbrev(U), Abbrev);
        } else {
            EXPECT_TRUE(C.Components(U).empty());
        }
    }
}

// value -> storage unit -> the same unit again, for every plain unit. The stored value is a
// double: a temperature close to the zero of an offset scale keeps only the absolute
// precision of the kelvin value, and a slope near the vertical only that of the radians, so
// those families are walked with magnitudes where a double can carry the round trip.
TEST_P(FamilyTest, EveryPlainUnitRoundTripsThroughTheStorageUnit) {
    std::vector<double> Values = {1.0, 123.456, -7.25, 3.5e4};
    // Angle size drops the tiny and huge magnitudes, and temperature drops all four extra values,
    // for the precision reason given above.
    if (GetParam().Code == ectAngleSize)
        Values.insert(Values.end(), {0.0625, -1e-3});
    else if (GetParam().Code != ectTemperature)
        Values.insert(Values.end(), {0.0625, -1e-3, 2.5e-9, 7e12});
    for (double Value : Values) {
        for (int U = 0; U < C.NoPlainUnits(); ++U) {
            // SetUnitValue and GetUnitValue share the family's single stored value, so each unit
            // overwrites the last before reading it back.
            C.SetUnitValue(Value, U);
            const double Back = C.GetUnitValue(U);
            // A relative bound: 3.5e4 may come back off by up to 3.5e-9. No sample is zero, so the
            // bound is never zero.
            EXPECT_LE(std::fabs(Back - Value), 1e-13 * std::fabs(Value))
                << "unit " << U << " \"" << C.GetUnit(U) << "\" value " << Value << " came back "
                << Back;
        }
    }
}

// One instance per row of Families, named after the row, such as the Distance instance of each
// test.
INSTANTIATE_TEST_SUITE_P(AllFamilies, FamilyTest, ::testing::ValuesIn(Families),
                         [](const ::testing::TestParamInfo<FamilyCount>& Info) {
                             return std::string(Info.param.Name);
                         });

} // namespace
} // namespace zarn
