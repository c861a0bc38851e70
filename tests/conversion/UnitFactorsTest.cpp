// Every unit of the forty families against a record of the conversions as they were before
// the shared constants were named: factors and conversion results bit for bit, and the same
// failures.
#include "conversion/UnitConversion.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zarn {
namespace {

// The result of one DoConversion as the record writes it: a hex float or the error's kind.
std::string Outcome(TZarnUnitConversion& C, TZarnMeasurement M, int From, int To, double V) {
    try {
        const double R = C.DoConversion(M, From, To, V);
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%a", R);
        return Buffer;
    } catch (const EZarnMathError&) {
        return "math-error";
    } catch (const EZarnFloatError&) {
        return "float-error";
    }
}

bool SameBits(const std::string& Recorded, const std::string& Now) {
    if (Recorded.find("error") != std::string::npos || Now.find("error") != std::string::npos)
        return Recorded == Now;
    return std::bit_cast<std::uint64_t>(std::strtod(Recorded.c_str(), nullptr)) ==
           std::bit_cast<std::uint64_t>(std::strtod(Now.c_str(), nullptr));
}

TEST(UnitFactors, EveryUnitConvertsBitForBitAsRecorded) {
    std::ifstream In(std::filesystem::path(KALVINOR_TEST_DATA) / "conversion" / "UnitFactors.txt");
    ASSERT_TRUE(In) << "UnitFactors.txt missing";
    const double Samples[] = {1, 0.3, -7.25, 1e5, 0};
    TZarnUnitConversion C;
    int Units = 0;
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == '#') continue;
        std::istringstream Fields(Line);
        int Code = 0, Unit = 0, Storage = 0;
        std::string Kind, Factor, Inverse;
        Fields >> Code >> Unit >> Storage >> Kind >> Factor >> Inverse;
        const auto M = static_cast<TZarnMeasurement>(Code);
        const std::string Where =
            "measurement " + std::to_string(Code) + " unit " + std::to_string(Unit);
        TZarnTableConversion& Family = C.ConversionClass(M);
        ASSERT_LT(Unit, Family.NoUnits()) << Where;
        EXPECT_EQ(Kind == "M", Unit >= Family.NoPlainUnits()) << Where;
        if (Kind == "P") {
            const TZarnUnitRow& Row = Family.Row(Unit);
            EXPECT_EQ(Row.Kind, TZarnUnitKind::ukFactor) << Where;
            EXPECT_EQ(Row.Factor, std::strtold(Factor.c_str(), nullptr)) << Where << " factor";
            EXPECT_EQ(Row.Inverse, std::strtold(Inverse.c_str(), nullptr)) << Where << " inverse";
        }
        for (double V : Samples) {
            std::string ToStorage, FromStorage;
            Fields >> ToStorage >> FromStorage;
            const std::string NowTo = Outcome(C, M, Unit, Storage, V);
            const std::string NowFrom = Outcome(C, M, Storage, Unit, V);
            EXPECT_TRUE(SameBits(ToStorage, NowTo))
                << Where << " " << V << " to storage: was " << ToStorage << ", now " << NowTo;
            EXPECT_TRUE(SameBits(FromStorage, NowFrom))
                << Where << " " << V << " from storage: was " << FromStorage << ", now " << NowFrom;
        }
        ++Units;
    }
    // The record covers every unit, not a part of them.
    EXPECT_EQ(Units, C.GetNoUnits());
}

} // namespace
} // namespace zarn
