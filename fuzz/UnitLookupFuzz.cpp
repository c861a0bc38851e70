// The unit lookup (TZarnUnitLookup): measurements, units and pairs found from typed text, and
// the closest names. The input is an option byte (the measurement, or none) and two texts
// split at the first tab. Beyond "no crash": what is found is a real measurement or unit and
// answers to the text in the way the match says (index, name, abbreviation); several units a
// text names come in ascending order; a pair found with a measurement is the two units found
// one by one; the closest names are at most as many as asked, each once, and are names of
// units; and the distance of a text to a name is never more than the whole edit distance.
#include "FuzzSupport.h"

#include "conversion/UnitLookup.h"
#include "foundation/TextUtils.h"

#include <algorithm>
#include <set>
#include <string>

using namespace zarn;
using zarn::fuzz::Quoted;

namespace {

struct TSetup {
    TZarnUnitConversion Converter;
    TZarnUnitLookup Lookup{Converter};
};

std::string_view Trimmed(std::string_view Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string_view::npos) return {};
    const auto Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

void CheckMatch(const TZarnUnitLookup& Lookup, TZarnMeasurement M, const std::string& Text,
                const TZarnUnitMatch& Match, const std::string& What) {
    const auto& Units = Lookup.UnitTexts(M);
    const int Count = static_cast<int>(Units.size());
    FUZZ_CHECK(Match.Index >= 0 && Match.Index < Count, What);
    const TZarnUnitTexts& U = Units[static_cast<std::size_t>(Match.Index)];
    const std::string Lower = LowerCaseText(Text);
    const std::string Told = What + " found unit " + std::to_string(Match.Index) + " " +
                             Quoted(U.Name) + " as kind " +
                             std::to_string(static_cast<int>(Match.Kind));
    switch (Match.Kind) {
    case TZarnUnitMatchKind::umkIndex:
        FUZZ_CHECK(Text.size() > 1 && Text[0] == '#' &&
                       Text.find_first_not_of("0123456789", 1) == std::string::npos,
                   Told);
        FUZZ_CHECK(Match.Others.empty(), Told);
        break;
    case TZarnUnitMatchKind::umkName:
        FUZZ_CHECK(Lower == U.LowerName || Lower == U.LowerUSName, Told);
        break;
    case TZarnUnitMatchKind::umkAbbrev:
        FUZZ_CHECK(Text == U.Abbrev, Told);
        break;
    case TZarnUnitMatchKind::umkAbbrevAnyCase:
        FUZZ_CHECK(Lower == U.LowerAbbrev, Told);
        break;
    case TZarnUnitMatchKind::umkAbbrevDigits:
        FUZZ_CHECK(Lower == U.LowerPlainAbbrev, Told);
        break;
    }
    int Previous = Match.Index;
    for (const int Other : Match.Others) {
        FUZZ_CHECK(Other > Previous && Other < Count, Told);
        Previous = Other;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static TSetup Setup;
    const TZarnUnitLookup& Lookup = Setup.Lookup;
    fuzz::TFuzzInput In(Data, Size);
    const std::uint8_t Options = In.Byte();
    const std::string Rest = In.Rest();
    const std::size_t Tab = Rest.find('\t');
    const std::string From = Rest.substr(0, Tab);
    const std::string To = Tab == std::string::npos ? std::string() : Rest.substr(Tab + 1);
    std::optional<TZarnMeasurement> Given;
    if (Options % 64 < MeasurementCount) Given = static_cast<TZarnMeasurement>(Options % 64);
    const std::string What = "measurement " + std::to_string(Given ? int(*Given) : -1) +
                             ", texts " + Quoted(From) + " and " + Quoted(To);

    const TZarnMeasurementLookup Found = Lookup.FindMeasurement(From);
    switch (Found.Status) {
    case TZarnLookupStatus::lsFound:
        FUZZ_CHECK(static_cast<int>(Found.Measurement) < MeasurementCount, What);
        break;
    case TZarnLookupStatus::lsAmbiguous:
        FUZZ_CHECK(Found.Fits.size() >= 2, What);
        for (std::size_t I = 0; I < Found.Fits.size(); ++I)
            FUZZ_CHECK(static_cast<int>(Found.Fits[I]) < MeasurementCount &&
                           (I == 0 || Found.Fits[I - 1] < Found.Fits[I]),
                       What);
        break;
    case TZarnLookupStatus::lsOutOfRange: {
        // A whole number, a minus allowed, that is no code.
        std::string_view T = Trimmed(From);
        if (T.starts_with('-')) T.remove_prefix(1);
        FUZZ_CHECK(!T.empty() && T.find_first_not_of("0123456789") == std::string_view::npos, What);
        break;
    }
    case TZarnLookupStatus::lsUnknown:
        break;
    }

    const TZarnMeasurement M = Given.value_or(TZarnMeasurement::ectDistance);
    const auto FromMatch = Lookup.FindUnit(M, From);
    if (FromMatch) CheckMatch(Lookup, M, From, *FromMatch, What);
    const auto ToMatch = Lookup.FindUnit(M, To);
    if (ToMatch) CheckMatch(Lookup, M, To, *ToMatch, What);

    const TZarnUnitPair Pair = Lookup.FindPair(Given, From, To);
    const std::string PairText = What + ", pair status " + std::to_string(int(Pair.Status));
    if (Given) {
        // With a measurement, the pair is the two units found one by one.
        const TZarnPairStatus Expected = !FromMatch ? TZarnPairStatus::psUnknownFrom
                                         : !ToMatch ? TZarnPairStatus::psUnknownTo
                                                    : TZarnPairStatus::psFound;
        FUZZ_CHECK(Pair.Status == Expected, PairText);
        if (Pair.Status == TZarnPairStatus::psFound)
            FUZZ_CHECK(Pair.From.Index == FromMatch->Index && Pair.To.Index == ToMatch->Index &&
                           Pair.From.Others == FromMatch->Others &&
                           Pair.To.Others == ToMatch->Others,
                       PairText);
    } else if (Pair.Status == TZarnPairStatus::psFound) {
        const auto A = Lookup.FindUnit(Pair.Measurement, From);
        const auto B = Lookup.FindUnit(Pair.Measurement, To);
        FUZZ_CHECK(A && B && A->Index == Pair.From.Index && B->Index == Pair.To.Index, PairText);
        FUZZ_CHECK(Pair.Fits.empty(), PairText);
    } else if (Pair.Status == TZarnPairStatus::psAmbiguous) {
        FUZZ_CHECK(Pair.Fits.size() >= 2, PairText);
        for (const TZarnMeasurement Fit : Pair.Fits)
            FUZZ_CHECK(Lookup.FindUnit(Fit, From) && Lookup.FindUnit(Fit, To), PairText);
    }

    // The closest names: at most as many as asked, each once, each a text of a unit. Ranking
    // costs an edit distance per name, over a thousand for all measurements: for one input in
    // four, and all measurements only for short texts.
    if (Options >> 6 == 3 && (Given || From.size() <= 12)) {
        const std::size_t Count = Options % 8;
        const std::vector<std::string> Closest = Lookup.ClosestUnitTexts(From, Given, Count);
        FUZZ_CHECK(Closest.size() <= Count, What);
        FUZZ_CHECK(std::set<std::string>(Closest.begin(), Closest.end()).size() == Closest.size(),
                   What);
        for (const std::string& Name : Closest) {
            bool Known = false;
            for (int Code = 0; Code < MeasurementCount && !Known; ++Code) {
                if (Given && Code != static_cast<int>(*Given)) continue;
                for (const TZarnUnitTexts& U :
                     Lookup.UnitTexts(static_cast<TZarnMeasurement>(Code)))
                    Known = Known || Name == U.Name || Name == U.USName || Name == U.Abbrev;
            }
            FUZZ_CHECK(Known, What + ": suggested " + Quoted(Name));
        }
    }
    if (Options >> 6 == 2) {
        const std::vector<TZarnMeasurement> Near = Lookup.ClosestMeasurements(To, 3);
        FUZZ_CHECK(Near.size() <= 3, What);
        FUZZ_CHECK(std::set<TZarnMeasurement>(Near.begin(), Near.end()).size() == Near.size(),
                   What);
    }

    // The edit distance takes time in proportion to both lengths: short texts suffice.
    const std::string A = LowerCaseText(From.substr(0, 64)), B = LowerCaseText(To.substr(0, 64));
    const TZarnUnitLookup::TDistance D = TZarnUnitLookup::Distance(A, B);
    FUZZ_CHECK(D.Score <= D.Full && D.Full <= std::max(A.size(), B.size()), What);
    FUZZ_CHECK(TZarnUnitLookup::Distance(A, A).Full == 0, What);
    return 0;
}
