#include "UnitLookup.h"

#include "CliErrors.h"
#include "calculator/CalcEvaluate.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace zarn::cli {

namespace {

std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string::npos) return {};
    const auto Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

// A whole non-negative decimal number, or nothing.
std::optional<int> WholeNumber(std::string_view Text) {
    int Value = 0;
    if (Text.empty() || Text.size() > 9) return std::nullopt;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size()) return std::nullopt;
    return Value;
}

std::string Joined(const std::vector<std::string>& Items) {
    std::string Out;
    for (const auto& Item : Items) {
        if (!Out.empty()) Out += ", ";
        Out += Item;
    }
    return Out;
}

std::size_t EditDistance(std::string_view A, std::string_view B) {
    std::vector<std::size_t> Row(B.size() + 1);
    std::iota(Row.begin(), Row.end(), std::size_t{0});
    for (std::size_t I = 1; I <= A.size(); ++I) {
        std::size_t Diagonal = Row[0];
        Row[0] = I;
        for (std::size_t J = 1; J <= B.size(); ++J) {
            const std::size_t Above = Row[J];
            Row[J] =
                std::min({Row[J] + 1, Row[J - 1] + 1, Diagonal + (A[I - 1] == B[J - 1] ? 0u : 1u)});
            Diagonal = Above;
        }
    }
    return Row[B.size()];
}

} // namespace

// One measurement's names, with lower-case copies for matching. A family has a few dozen
// units and the conversion caches its pairs, so a plain scan finds them fast enough.
struct UnitLookup::Units {
    std::vector<std::string> Names;   // International English
    std::vector<std::string> UsNames; // US English
    std::vector<std::string> Abbrevs;
    std::vector<std::string> LowerNames, LowerUsNames, LowerAbbrevs;
};

UnitLookup::UnitLookup(TZarnUnitConversion& Converter) : FConverter(Converter) {}
UnitLookup::~UnitLookup() = default;

UnitLookup::Units& UnitLookup::UnitsOf(TZarnMeasurement Measurement) {
    auto& Slot = FUnits[static_cast<std::size_t>(Measurement)];
    if (Slot) return *Slot;
    Slot = std::make_unique<Units>();
    Units& U = *Slot;
    TZarnTableConversion& Family = FConverter.ConversionClass(Measurement);
    const TZarnLanguage Saved = Family.GetLanguage();
    const auto Count = static_cast<std::size_t>(Family.NoUnits());
    for (auto* List :
         {&U.Names, &U.UsNames, &U.Abbrevs, &U.LowerNames, &U.LowerUsNames, &U.LowerAbbrevs})
        List->reserve(Count);
    Family.SetLanguage(TZarnLanguage::elEnglishInt);
    for (std::size_t I = 0; I < Count; ++I) {
        U.Names.push_back(Family.GetUnit(static_cast<int>(I)));
        U.Abbrevs.push_back(Family.GetAbbrev(static_cast<int>(I)));
    }
    Family.SetLanguage(TZarnLanguage::elEnglishUS);
    for (std::size_t I = 0; I < Count; ++I)
        U.UsNames.push_back(Family.GetUnit(static_cast<int>(I)));
    Family.SetLanguage(Saved);
    for (std::size_t I = 0; I < Count; ++I) {
        U.LowerNames.push_back(LowerCaseText(U.Names[I]));
        U.LowerUsNames.push_back(LowerCaseText(U.UsNames[I]));
        U.LowerAbbrevs.push_back(LowerCaseText(U.Abbrevs[I]));
    }
    return U;
}

const std::vector<std::string>& UnitLookup::Names(TZarnMeasurement Measurement) {
    return UnitsOf(Measurement).Names;
}

TZarnMeasurement UnitLookup::Measurement(const std::string& Text) const {
    const std::string Wanted = Trimmed(Text);
    if (const auto Code = WholeNumber(Wanted)) {
        if (*Code < MeasurementCount) return static_cast<TZarnMeasurement>(*Code);
        throw UsageError("measurement code " + Wanted + " is outside 0-" +
                         std::to_string(MeasurementCount - 1));
    }
    const std::string Lower = LowerCaseText(Wanted);
    std::vector<int> Fits;
    std::vector<std::string> AllNames;
    for (int Code = 0; Code < MeasurementCount; ++Code) {
        const auto M = static_cast<TZarnMeasurement>(Code);
        const std::string Name = FConverter.GetMeasurementName(M, TZarnLanguage::elEnglishInt);
        AllNames.push_back(Name);
        const std::string LowerName = LowerCaseText(Name);
        if (Lower.empty()) continue;
        if (LowerName == Lower ||
            LowerCaseText(FConverter.GetMeasurementName(M, TZarnLanguage::elEnglishUS)) == Lower)
            return M;
        // A prefix of the name or of one of its words ("length" in "Distance (Length)").
        for (std::size_t P = 0; P < LowerName.size(); ++P) {
            if (P > 0 && LowerName[P - 1] != ' ' && LowerName[P - 1] != '(') continue;
            if (LowerName.compare(P, Lower.size(), Lower) == 0) {
                Fits.push_back(Code);
                break;
            }
        }
    }
    if (Fits.size() == 1) return static_cast<TZarnMeasurement>(Fits.front());
    if (Fits.empty())
        throw UsageError("unknown measurement '" + Wanted +
                         "'; closest: " + Joined(Closest(Wanted, AllNames)));
    std::vector<std::string> Named;
    for (int Code : Fits)
        Named.push_back(AllNames[static_cast<std::size_t>(Code)]);
    throw UsageError("measurement '" + Wanted + "' is ambiguous: " + Joined(Named));
}

std::optional<UnitMatch> UnitLookup::Find(TZarnMeasurement Measurement, const std::string& Text) {
    Units& U = UnitsOf(Measurement);
    const int Count = static_cast<int>(U.Names.size());
    if (Text.size() > 1 && Text[0] == '#') {
        const auto Index = WholeNumber(std::string_view(Text).substr(1));
        if (Index && *Index < Count) return UnitMatch{*Index, MatchKind::Index, {}};
        return std::nullopt;
    }
    const auto Take = [](const std::vector<int>& Indexes, MatchKind Kind) {
        UnitMatch Match{Indexes.front(), Kind, {}};
        Match.Others.assign(Indexes.begin() + 1, Indexes.end());
        return Match;
    };
    // Indexes in ascending order, so the first of each list is the lowest.
    const auto Matching = [Count](auto&& Fits) {
        std::vector<int> Indexes;
        for (int I = 0; I < Count; ++I)
            if (Fits(static_cast<std::size_t>(I))) Indexes.push_back(I);
        return Indexes;
    };
    if (Text.empty()) return std::nullopt;
    const std::string Lower = LowerCaseText(Text);
    if (auto Indexes = Matching(
            [&](std::size_t I) { return U.LowerNames[I] == Lower || U.LowerUsNames[I] == Lower; });
        !Indexes.empty())
        return Take(Indexes, MatchKind::Name);
    if (auto Indexes = Matching([&](std::size_t I) { return U.Abbrevs[I] == Text; });
        !Indexes.empty())
        return Take(Indexes, MatchKind::Abbrev);
    if (auto Indexes = Matching([&](std::size_t I) { return U.LowerAbbrevs[I] == Lower; });
        !Indexes.empty())
        return Take(Indexes, MatchKind::AbbrevAnyCase);
    return std::nullopt;
}

ResolvedPair UnitLookup::Resolve(std::optional<TZarnMeasurement> Measurement,
                                 const std::string& From, const std::string& To) {
    if (Measurement) {
        auto FromMatch = Find(*Measurement, From);
        if (!FromMatch) UnknownUnit(Measurement, From);
        auto ToMatch = Find(*Measurement, To);
        if (!ToMatch) UnknownUnit(Measurement, To);
        return {*Measurement, std::move(*FromMatch), std::move(*ToMatch)};
    }
    std::vector<ResolvedPair> Fits;
    bool FromAnywhere = false;
    bool ToAnywhere = false;
    for (int Code = 0; Code < MeasurementCount; ++Code) {
        const auto M = static_cast<TZarnMeasurement>(Code);
        auto FromMatch = Find(M, From);
        auto ToMatch = Find(M, To);
        FromAnywhere = FromAnywhere || FromMatch;
        ToAnywhere = ToAnywhere || ToMatch;
        if (FromMatch && ToMatch) Fits.push_back({M, std::move(*FromMatch), std::move(*ToMatch)});
    }
    if (Fits.size() == 1) return std::move(Fits.front());
    if (!FromAnywhere) UnknownUnit(std::nullopt, From);
    if (!ToAnywhere) UnknownUnit(std::nullopt, To);
    if (Fits.empty()) throw UsageError("no measurement has both '" + From + "' and '" + To + "'");
    std::vector<std::string> Named;
    for (const auto& Fit : Fits)
        Named.push_back(
            FConverter.GetMeasurementName(Fit.Measurement, TZarnLanguage::elEnglishInt));
    throw UsageError("'" + From + "' and '" + To +
                     "' fit several measurements; choose one with -m: " + Joined(Named));
}

void UnitLookup::UnknownUnit(std::optional<TZarnMeasurement> Measurement, const std::string& Text) {
    std::vector<std::string> Candidates;
    const auto Collect = [&](TZarnMeasurement M) {
        const Units& U = UnitsOf(M);
        for (std::size_t I = 0; I < U.Names.size(); ++I)
            for (const std::string* Name : {&U.Names[I], &U.UsNames[I], &U.Abbrevs[I]})
                if (!Name->empty() &&
                    std::find(Candidates.begin(), Candidates.end(), *Name) == Candidates.end())
                    Candidates.push_back(*Name);
    };
    std::string Where;
    if (Measurement) {
        Collect(*Measurement);
        Where = " in " + FConverter.GetMeasurementName(*Measurement, TZarnLanguage::elEnglishInt);
    } else {
        for (int Code = 0; Code < MeasurementCount; ++Code)
            Collect(static_cast<TZarnMeasurement>(Code));
    }
    throw UsageError("unknown unit '" + Text + "'" + Where +
                     "; closest: " + Joined(Closest(Text, Candidates)));
}

std::vector<std::string> UnitLookup::Closest(const std::string& Text,
                                             const std::vector<std::string>& Candidates,
                                             std::size_t Count) {
    const std::string Lower = LowerCaseText(Text);
    struct Scored {
        std::size_t Score;
        std::size_t Full;
        std::size_t Order;
    };
    std::vector<Scored> Scores;
    Scores.reserve(Candidates.size());
    for (std::size_t I = 0; I < Candidates.size(); ++I) {
        const std::string Candidate = LowerCaseText(Candidates[I]);
        const std::size_t Full = EditDistance(Lower, Candidate);
        // A close start or a close word counts almost as much as a close whole: "fee" is near
        // "Feet (US Survey)", "lenght" near "Distance (Length)".
        std::size_t Score =
            std::min(Full, EditDistance(Lower, Candidate.substr(0, Lower.size())) + 1);
        std::size_t WordStart = 0;
        for (std::size_t P = 0; P <= Candidate.size(); ++P) {
            if (P < Candidate.size() && Candidate[P] != ' ' && Candidate[P] != '(' &&
                Candidate[P] != ')' && Candidate[P] != '/')
                continue;
            if (P > WordStart && WordStart > 0)
                Score = std::min(
                    Score, EditDistance(Lower, Candidate.substr(WordStart, P - WordStart)) + 1);
            WordStart = P + 1;
        }
        Scores.push_back({Score, Full, I});
    }
    const std::size_t Keep = std::min(Count, Scores.size());
    std::partial_sort(Scores.begin(), Scores.begin() + static_cast<std::ptrdiff_t>(Keep),
                      Scores.end(), [](const Scored& A, const Scored& B) {
                          if (A.Score != B.Score) return A.Score < B.Score;
                          if (A.Full != B.Full) return A.Full < B.Full;
                          return A.Order < B.Order;
                      });
    std::vector<std::string> Out;
    for (std::size_t I = 0; I < Keep; ++I)
        Out.push_back(Candidates[Scores[I].Order]);
    return Out;
}

} // namespace zarn::cli
