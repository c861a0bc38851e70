// Every unit at once: each value and text is what DoConversion and the formatter (or the
// mixed-unit writer) give for that unit alone; hidden units and failing units.
#include "conversion/AllUnits.h"
#include "formatting/Formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zarn {
namespace {

using enum TZarnMeasurement;

class AllUnits : public ::testing::Test {
protected:
    AllUnits() {
        Formatter.GetFloatSettings()->SetShowThousands(true);
        Formatter.GetFloatSettings()->SetDecimalPlaces(6);
        Converter.SetFormatter(&Formatter);
    }
    TZarnFormatter Formatter;
    TZarnUnitConversion Converter;
    TZarnAllUnits All{Converter};
};

TEST_F(AllUnits, EveryValueAndTextIsThatOfDoConversionForTheUnitAlone) {
    struct Case {
        TZarnMeasurement Measurement;
        int FromUnit;
        double Value;
    };
    const Case Cases[] = {
        {ectDistance, 10, 7},     // into Feet / Inches too
        {ectDistance, 122, 5.5},  // from Feet / Inches
        {ectTemperature, 1, -40}, // formulas
        {ectTemperature, 2, 98.6},
        {ectMass, 78, 1.75},               // stones / pounds / ounces
        {ectTime, 65, 1.5},                // days / hours / minutes / seconds
        {ectAngleSize, 24, 33.25},         // degrees / minutes / seconds
        {ectFuelConsumption, 2, 6.5},      // reciprocal rows
        {ectComputerStorage, 0, 123456789} // thousands
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(Converter.GetMeasurementName(C.Measurement) + " from " +
                     std::to_string(C.FromUnit));
        const auto& Values = All.Convert(C.Measurement, C.FromUnit, C.Value);
        TZarnTableConversion& Family = Converter.ConversionClass(C.Measurement);
        ASSERT_EQ(Values.size(), static_cast<std::size_t>(Family.NoUnits()));
        for (int Unit = 0; Unit < Family.NoUnits(); ++Unit) {
            const TZarnUnitValue& V = Values[static_cast<std::size_t>(Unit)];
            ASSERT_EQ(V.Unit, Unit);
            ASSERT_FALSE(V.Failed()) << V.Error;
            const double Expected =
                Converter.DoConversion(C.Measurement, C.FromUnit, Unit, C.Value);
            EXPECT_EQ(V.Value, Expected) << Family.GetUnit(Unit);
            const std::string Text = Family.IsMixedUnit(Unit)
                                         ? Converter.WriteMixed(C.Measurement, Unit, Expected)
                                         : Formatter.DoubleToStr(Expected);
            EXPECT_EQ(V.Text, Text) << Family.GetUnit(Unit);
        }
    }
    // A spot check that the texts are the real ones, not only equal to each other.
    const auto& Feet = All.Convert(ectDistance, 10, 7);
    EXPECT_EQ(Feet[0].Text, "2.133600");
    EXPECT_EQ(Feet[122].Text, "7ft 0.000000in");
}

TEST_F(AllUnits, HiddenUnitsOnlyWhenAskedFor) {
    TZarnTableConversion& Temperature = Converter.ConversionClass(ectTemperature);
    Temperature.SetHidden(0, true);
    Temperature.SetHidden(5, true);
    const auto& Shown = All.Convert(ectTemperature, 1, 100);
    ASSERT_EQ(Shown.size(), 6u);
    EXPECT_EQ(Shown[0].Unit, 1);
    EXPECT_EQ(Shown[4].Unit, 6);
    // A longer list after a shorter one, and the other way round, reuses the rows.
    EXPECT_EQ(All.Convert(ectTemperature, 1, 100, true).size(), 8u);
    EXPECT_EQ(All.Convert(ectTemperature, 1, 100).size(), 6u);
    EXPECT_EQ(All.Values()[0].Text, "100.000000");
}

TEST_F(AllUnits, AFailingUnitCarriesItsReasonAndTheOthersTheirValues) {
    // 0 litres per 100 km is no distance per litre: the reciprocal rows divide by zero.
    const auto& Values = All.Convert(ectFuelConsumption, 2, 0);
    int Failed = 0;
    for (const TZarnUnitValue& V : Values) {
        if (V.Failed()) {
            ++Failed;
            EXPECT_TRUE(V.Text.empty());
            EXPECT_EQ(V.Error, "Division by Zero");
        } else {
            EXPECT_EQ(V.Text, "0.000000");
        }
    }
    EXPECT_GT(Failed, 0);
    EXPECT_LT(Failed, static_cast<int>(Values.size()));
    // The next value converts again.
    for (const TZarnUnitValue& V : All.Convert(ectFuelConsumption, 2, 5))
        EXPECT_FALSE(V.Failed()) << V.Unit;
}

TEST_F(AllUnits, TheTextOfAPlainValueCanBeAnyNumberText) {
    TZarnAllUnits Shortest(Converter, [](double V) { return "<" + std::to_string(V) + ">"; });
    const auto& Values = Shortest.Convert(ectDistance, 0, 1);
    EXPECT_EQ(Values[0].Text, "<1.000000>");
    EXPECT_EQ(Values[122].Text, Converter.WriteMixed(ectDistance, 122, Values[122].Value));

    TZarnUnitConversion Bare; // no formatter: the shortest text that reads back
    TZarnAllUnits Plain(Bare);
    EXPECT_EQ(Plain.Convert(ectDistance, 10, 7)[0].Text, "2.1336");
}

} // namespace
} // namespace zarn
