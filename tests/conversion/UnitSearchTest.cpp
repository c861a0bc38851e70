// The ranked search across all measurements: what comes first for typical searches, the
// ranks in order, hidden units marked, one measurement alone.
#include "conversion/UnitSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zarn {

void PrintTo(const TZarnUnitHit& H, std::ostream* Out) {
    *Out << "{measurement " << static_cast<int>(H.Measurement) << ", unit " << H.Unit << ", rank "
         << static_cast<int>(H.Rank) << (H.Hidden ? ", hidden}" : "}");
}

namespace {

using enum TZarnMeasurement;
using enum TZarnSearchRank;

class UnitSearch : public ::testing::Test {
protected:
    TZarnUnitConversion Converter;
    TZarnUnitLookup Lookup{Converter};
    TZarnUnitSearch Search{Lookup};

    std::string Describe(const TZarnUnitHit& H) {
        return Lookup.MeasurementName(H.Measurement) + " #" + std::to_string(H.Unit) + " " +
               Lookup.UnitTexts(H.Measurement)[static_cast<std::size_t>(H.Unit)].Name + " rank " +
               std::to_string(static_cast<int>(H.Rank));
    }
};

struct Expected {
    TZarnMeasurement Measurement;
    int Unit;
    TZarnSearchRank Rank;
};

struct RankingCase {
    std::string Text;
    std::vector<Expected> First;         // the first hits, in this order
    std::optional<TZarnSearchRank> Next; // the rank of the hit after them; none: no more hits
};

TEST_F(UnitSearch, RanksExactThenOtherCaseThenNameStartThenWordStartThenAnyMatch) {
    const RankingCase Cases[] = {
        // An abbreviation shared across units: all of them first, by index; then words.
        {"oz",
         {{ectMass, 12, srExact}, {ectMass, 24, srExact}, {ectMass, 31, srExact}},
         srWordStart},
        {"ft",
         {{ectDistance, 10, srExact}, {ectDistance, 42, srExact}, {ectDistance, 48, srExact}},
         srWordStart},
        // The name itself, then names that start with it, the shorter first.
        {"metres",
         {{ectDistance, 0, srExact}, {ectPressure, 45, srNameStart}, {ectVelocity, 2, srNameStart}},
         srNameStart},
        {"meters", {{ectDistance, 0, srExact}}, srNameStart}, // the US spelling
        {"LITERS", {{ectVolume, 5, srExact}}, srNameStart},
        // "m" is metres and the months; names starting with "m" follow.
        {"m",
         {{ectDistance, 0, srExact},
          {ectTime, 15, srExact},
          {ectTime, 16, srExact},
          {ectTime, 17, srExact},
          {ectTime, 18, srExact}},
         srNameStart},
        // Abbreviations in exact case before those in another case.
        {"Ms", {{ectTime, 7, srExact}}, srExactOtherCase},
        {"°c", {{ectTemperature, 1, srExactOtherCase}}, srWordStart},
        {"gallon", {{ectVolume, 25, srNameStart}, {ectVolume, 26, srNameStart}}, srNameStart},
        // Each word starts a word of the name, in any order.
        {"us gallon", {{ectVolume, 26, srWordStart}, {ectVolume, 28, srWordStart}}, srWordStart},
        // A word in the middle of a name.
        {"survey", {{ectDistance, 42, srWordStart}}, srWordStart},
        // What a keyboard types for "²", "µ" and an accent.
        {"m2", {{ectArea, 0, srExact}}, srWordStart},
        {"um", {{ectDistance, 5, srExact}}, srWordStart},
        {"angstrom", {{ectDistance, 7, srNameStart}}, std::nullopt},
        // Blanks around and between words do not count.
        {"  us   GALLON ", {{ectVolume, 26, srWordStart}}, srWordStart},
        // Inside a word only: the weakest rank.
        {"gallons (us", {{ectVolume, 26, srNameStart}}, srNameStart},
        {"agallon", {{ectVolume, 29, srContains}, {ectVolume, 30, srContains}}, srContains},
    };
    for (const RankingCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        const std::vector<TZarnUnitHit> Hits = Search.Find(C.Text);
        ASSERT_EQ(Hits.size() > C.First.size(), C.Next.has_value()) << Hits.size();
        for (std::size_t I = 0; I < C.First.size(); ++I) {
            const TZarnUnitHit Want{C.First[I].Measurement, C.First[I].Unit, C.First[I].Rank,
                                    false};
            EXPECT_EQ(Hits[I], Want) << "hit " << I << ": " << Describe(Hits[I]);
        }
        if (C.Next) {
            EXPECT_EQ(Hits[C.First.size()].Rank, *C.Next) << Describe(Hits[C.First.size()]);
        }
        for (std::size_t I = 1; I < Hits.size(); ++I)
            EXPECT_LE(Hits[I - 1].Rank, Hits[I].Rank) << Describe(Hits[I]);
    }
}

TEST_F(UnitSearch, AnUnmatchedOrEmptyTextFindsNothing) {
    for (const char* Text : {"", "   ", "zzqx", "us zzqx"})
        EXPECT_TRUE(Search.Find(Text).empty()) << Text;
}

TEST_F(UnitSearch, FindsMixedUnitsByTheirComponents) {
    const std::vector<TZarnUnitHit> Hits = Search.Find("feet / inches");
    ASSERT_FALSE(Hits.empty());
    EXPECT_EQ(Hits[0], (TZarnUnitHit{ectDistance, 122, srExact, false}));
}

TEST_F(UnitSearch, FindsHiddenUnitsAndMarksThem) {
    Converter.ConversionClass(ectDistance).SetHidden(10, true);
    const std::vector<TZarnUnitHit> Hits = Search.Find("feet");
    ASSERT_FALSE(Hits.empty());
    EXPECT_EQ(Hits[0], (TZarnUnitHit{ectDistance, 10, srExact, true}));
    for (std::size_t I = 1; I < Hits.size(); ++I)
        EXPECT_FALSE(Hits[I].Hidden) << Describe(Hits[I]);
}

TEST_F(UnitSearch, SearchesOneMeasurementAloneAndStopsAtTheLimit) {
    const std::vector<TZarnUnitHit> Within = Search.Find("gal", ectFlowLiquid);
    ASSERT_FALSE(Within.empty());
    for (const TZarnUnitHit& H : Within)
        EXPECT_EQ(H.Measurement, ectFlowLiquid) << Describe(H);

    const std::vector<TZarnUnitHit> All = Search.Find("m");
    const std::vector<TZarnUnitHit> Three = Search.Find("m", std::nullopt, 3);
    ASSERT_EQ(Three.size(), 3u);
    EXPECT_EQ(Three, std::vector<TZarnUnitHit>(All.begin(), All.begin() + 3));
}

TEST(UnitSearchText, FoldsCaseAccentsAndSignsAndBlanks) {
    EXPECT_EQ(TZarnUnitSearch::Folded("  Ångström\t µm²  ·  ft³ "), "angstrom um2 ft3");
    EXPECT_EQ(TZarnUnitSearch::Folded("°C", true), "°C");
    EXPECT_EQ(TZarnUnitSearch::Folded("°C"), "°c");
}

} // namespace
} // namespace zarn
