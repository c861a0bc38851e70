/*
 * Resolves user text to measurements, units and unit pairs, and suggests near spellings. It reads
 * everything from a TZarnUnitConversion. Each measurement's unit texts are built on first request
 * and then reused: international and US names, the international abbreviation, and lower-case
 * copies. The measurement names are likewise loaded once, into three parallel vectors indexed by
 * code. Unit lookup tries an explicit "#index", then names in any case, then abbreviations in
 * exact case, then abbreviations in any case; the lowest index wins and the rest are reported.
 * Suggestions rank candidates by an edit distance that also rewards a close start or a close later
 * word.
 */
#include "conversion/UnitLookup.h"

#include "foundation/TextUtils.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <unordered_set>

namespace zarn {

namespace {

// Only spaces and tabs are stripped. Text that is all blanks gives an empty view.
std::string_view Trimmed(std::string_view Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string_view::npos) return {};
    const auto Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

// A whole non-negative decimal number, or nothing (from_chars alone would take "-1").
std::optional<int> WholeNumber(std::string_view Text) {
    // Requiring a leading digit rejects signs and blanks. Nine digits at most keep any value, up
    // to 999,999,999, inside an int.
    if (Text.empty() || Text.size() > 9 || Text[0] < '0' || Text[0] > '9') return std::nullopt;
    int Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The end-pointer test rejects trailing characters: "12a" gives nothing, while "007" gives 7.
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size()) return std::nullopt;
    return Value;
}

std::size_t EditDistance(std::string_view A, std::string_view B) {
    // This is the Levenshtein distance over bytes, kept in a single row. Row[J] holds the previous
    // row's value until it is overwritten, and Diagonal carries the previous row's entry at J-1.
    // Example: "fee" against "feet" gives 1.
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

// Text cut to at most Limit bytes, on a character boundary.
std::string_view Capped(std::string_view Text, std::size_t Limit) {
    if (Text.size() <= Limit) return Text;
    std::size_t End = Limit;
    // Text[End] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx), the
    // cut moves back so no character is split. With a limit of 5 and a two-byte character at bytes
    // 4 and 5, the text is cut at 4.
    while (End > 0 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80)
        --End;
    return Text.substr(0, End);
}

// A mixed unit's text is its components' texts joined.
template <typename Part> std::string Joined(const std::vector<int>& Components, Part&& Text) {
    std::string Out;
    for (int Component : Components) {
        // Components Feet and Inches give "Feet / Inches". An empty component list gives an empty
        // string.
        if (!Out.empty()) Out += " / ";
        Out += Text(Component);
    }
    return Out;
}

} // namespace

TZarnUnitLookup::TZarnUnitLookup(const TZarnUnitConversion& Converter) : FConverter(Converter) {}

TZarnUnitLookup::~TZarnUnitLookup() = default;

const std::vector<TZarnUnitTexts>& TZarnUnitLookup::UnitTexts(TZarnMeasurement Measurement) const {
    auto& Slot = FUnits[static_cast<std::size_t>(Measurement)];
    // The cache is filled once per measurement. Later calls return the same vector without asking
    // the family again.
    if (Slot) return *Slot;
    const TZarnTableConversion& Family = FConverter.ConversionClass(Measurement);
    const TZarnUnitResources& Names = Family.Resources();
    const auto Name = [&](TZarnLanguage Language, int Unit) {
        // Names of plain units come straight from the resources. A unit past the plain ones is
        // named by joining its components' names.
        if (Unit < Family.NoPlainUnits()) return Names.GetName(Language, Unit);
        return Joined(Family.Components(Unit),
                      [&](int Part) { return Names.GetName(Language, Part); });
    };
    const auto Abbrev = [&](int Unit) {
        // Abbreviations are always taken in international English, so the US spelling affects only
        // the names.
        if (Unit < Family.NoPlainUnits()) return Names.GetAbbrev(TZarnLanguage::elEnglishInt, Unit);
        return Joined(Family.Components(Unit),
                      [&](int Part) { return Names.GetAbbrev(TZarnLanguage::elEnglishInt, Part); });
    };
    auto Units = std::make_unique<std::vector<TZarnUnitTexts>>();
    Units->reserve(static_cast<std::size_t>(Family.NoUnits()));
    for (int Unit = 0; Unit < Family.NoUnits(); ++Unit) {
        TZarnUnitTexts& T = Units->emplace_back();
        T.Name = Name(TZarnLanguage::elEnglishInt, Unit);
        T.USName = Name(TZarnLanguage::elEnglishUS, Unit);
        T.Abbrev = Abbrev(Unit);
        // Lower-case copies are stored so that each lookup lowers only the user's text, not every
        // unit's text.
        T.LowerName = LowerCaseText(T.Name);
        T.LowerUSName = LowerCaseText(T.USName);
        T.LowerAbbrev = LowerCaseText(T.Abbrev);
    }
    Slot = std::move(Units);
    return *Slot;
}

void TZarnUnitLookup::LoadMeasurementNames() const {
    // The vectors are filled once. A non-empty FMeasurementNames means all three are already
    // loaded.
    if (!FMeasurementNames.empty()) return;
    for (int Code = 0; Code < MeasurementCount; ++Code) {
        const auto M = static_cast<TZarnMeasurement>(Code);
        FMeasurementNames.push_back(FConverter.GetMeasurementName(M, TZarnLanguage::elEnglishInt));
        FLowerMeasurementNames.push_back(LowerCaseText(FMeasurementNames.back()));
        FLowerUSMeasurementNames.push_back(
            LowerCaseText(FConverter.GetMeasurementName(M, TZarnLanguage::elEnglishUS)));
    }
}

const std::string& TZarnUnitLookup::MeasurementName(TZarnMeasurement Measurement) const {
    LoadMeasurementNames();
    return FMeasurementNames[static_cast<std::size_t>(Measurement)];
}

TZarnMeasurementLookup TZarnUnitLookup::FindMeasurement(std::string_view Text) const {
    const std::string_view Wanted = Trimmed(Text);
    // A bare number is read as a measurement code, never as a name. A number past the last code is
    // reported as out of range, not as unknown.
    if (const auto Code = WholeNumber(Wanted)) {
        if (*Code < MeasurementCount)
            return {TZarnLookupStatus::lsFound, static_cast<TZarnMeasurement>(*Code), {}};
        return {TZarnLookupStatus::lsOutOfRange, {}, {}};
    }
    // A negative number is a number too, and never a code.
    if (Wanted.starts_with('-') && WholeNumber(Wanted.substr(1)))
        return {TZarnLookupStatus::lsOutOfRange, {}, {}};
    LoadMeasurementNames();
    const std::string Lower = LowerCaseText(Wanted);
    std::vector<TZarnMeasurement> Fits;
    // Empty or all-blank text matches nothing and ends as unknown.
    if (!Lower.empty()) {
        for (std::size_t Code = 0; Code < FMeasurementNames.size(); ++Code) {
            const auto M = static_cast<TZarnMeasurement>(Code);
            const std::string& LowerName = FLowerMeasurementNames[Code];
            // An exact match in either spelling wins at once, even if earlier codes only matched
            // by prefix.
            if (LowerName == Lower || FLowerUSMeasurementNames[Code] == Lower)
                return {TZarnLookupStatus::lsFound, M, {}};
            // The start of the name or of one of its words ("length" in "Distance (Length)").
            for (std::size_t P = 0; P < LowerName.size(); ++P) {
                // Prefix matches are tried only at the start of the international name or just
                // after a space or '('. One match per measurement is enough.
                if (P > 0 && LowerName[P - 1] != ' ' && LowerName[P - 1] != '(') continue;
                if (LowerName.compare(P, Lower.size(), Lower) == 0) {
                    Fits.push_back(M);
                    break;
                }
            }
        }
    }
    // Exactly one prefix match is a find. Several give an ambiguous result that lists the
    // candidate codes in code order.
    if (Fits.size() == 1) return {TZarnLookupStatus::lsFound, Fits.front(), {}};
    if (Fits.empty()) return {TZarnLookupStatus::lsUnknown, {}, {}};
    return {TZarnLookupStatus::lsAmbiguous, {}, std::move(Fits)};
}

std::optional<TZarnUnitMatch> TZarnUnitLookup::FindUnit(TZarnMeasurement Measurement,
                                                        std::string_view Text) const {
    return FindLower(Measurement, Text, LowerCaseText(Text));
}

std::optional<TZarnUnitMatch> TZarnUnitLookup::FindLower(TZarnMeasurement Measurement,
                                                         std::string_view Text,
                                                         std::string_view Lower) const {
    const std::vector<TZarnUnitTexts>& Units = UnitTexts(Measurement);
    const int Count = static_cast<int>(Units.size());
    // "#n" selects unit n directly. A bad or too-large index gives nothing without trying names,
    // and "#" alone is treated as ordinary text.
    if (Text.size() > 1 && Text[0] == '#') {
        const auto Index = WholeNumber(Text.substr(1));
        if (Index && *Index < Count)
            return TZarnUnitMatch{*Index, TZarnUnitMatchKind::umkIndex, {}};
        return std::nullopt;
    }
    // Nothing here trims the text, so surrounding blanks make an exact match fail.
    if (Text.empty()) return std::nullopt;
    // Indexes in ascending order, so the first of the list is the lowest.
    const auto Matching = [&](TZarnUnitMatchKind Kind,
                              auto&& Fits) -> std::optional<TZarnUnitMatch> {
        std::optional<TZarnUnitMatch> Match;
        for (int I = 0; I < Count; ++I) {
            if (!Fits(Units[static_cast<std::size_t>(I)])) continue;
            // The first fitting index becomes the match; every later fit is added to Others, in
            // ascending order.
            if (Match)
                Match->Others.push_back(I);
            else
                Match = TZarnUnitMatch{I, Kind, {}};
        }
        return Match;
    };
    if (auto Match = Matching(TZarnUnitMatchKind::umkName, [&](const TZarnUnitTexts& U) {
            return U.LowerName == Lower || U.LowerUSName == Lower;
        }))
        return Match;
    // Exact-case abbreviations are checked before case-blind ones, so a differently cased
    // abbreviation (such as "Mm" beside "mm") loses to the one typed exactly.
    if (auto Match = Matching(TZarnUnitMatchKind::umkAbbrev,
                              [&](const TZarnUnitTexts& U) { return U.Abbrev == Text; }))
        return Match;
    return Matching(TZarnUnitMatchKind::umkAbbrevAnyCase,
                    [&](const TZarnUnitTexts& U) { return U.LowerAbbrev == Lower; });
}

TZarnUnitPair TZarnUnitLookup::FindPair(std::optional<TZarnMeasurement> Measurement,
                                        std::string_view From, std::string_view To) const {
    const std::string LowerFrom = LowerCaseText(From);
    const std::string LowerTo = LowerCaseText(To);
    TZarnUnitPair Pair;
    // When the measurement is given, an unknown From is reported even if To is unknown as well.
    if (Measurement) {
        Pair.Measurement = *Measurement;
        auto FromMatch = FindLower(*Measurement, From, LowerFrom);
        if (!FromMatch) {
            Pair.Status = TZarnPairStatus::psUnknownFrom;
            return Pair;
        }
        auto ToMatch = FindLower(*Measurement, To, LowerTo);
        if (!ToMatch) {
            Pair.Status = TZarnPairStatus::psUnknownTo;
            return Pair;
        }
        Pair.From = std::move(*FromMatch);
        Pair.To = std::move(*ToMatch);
        return Pair;
    }
    bool FromAnywhere = false;
    bool ToAnywhere = false;
    // Every measurement is tried. The first one in code order where both texts match supplies From
    // and To, and Fits collects every measurement where both matched.
    for (int Code = 0; Code < MeasurementCount; ++Code) {
        const auto M = static_cast<TZarnMeasurement>(Code);
        auto FromMatch = FindLower(M, From, LowerFrom);
        auto ToMatch = FindLower(M, To, LowerTo);
        FromAnywhere = FromAnywhere || FromMatch;
        ToAnywhere = ToAnywhere || ToMatch;
        if (!FromMatch || !ToMatch) continue;
        if (Pair.Fits.empty()) {
            Pair.Measurement = M;
            Pair.From = std::move(*FromMatch);
            Pair.To = std::move(*ToMatch);
        }
        Pair.Fits.push_back(M);
    }
    // With one fitting measurement, Fits is emptied and the status keeps its default.
    if (Pair.Fits.size() == 1) {
        Pair.Fits.clear();
        return Pair;
    }
    // The statuses are checked in order: From matched nowhere, To matched nowhere, both matched
    // but never in the same measurement, and several measurements fit.
    if (!FromAnywhere)
        Pair.Status = TZarnPairStatus::psUnknownFrom;
    else if (!ToAnywhere)
        Pair.Status = TZarnPairStatus::psUnknownTo;
    else if (Pair.Fits.empty())
        Pair.Status = TZarnPairStatus::psNoCommonMeasurement;
    else
        Pair.Status = TZarnPairStatus::psAmbiguous;
    // Only an ambiguous result keeps its list of measurements. From and To are cleared for every
    // failure.
    if (Pair.Status != TZarnPairStatus::psAmbiguous) Pair.Fits.clear();
    Pair.From = {};
    Pair.To = {};
    return Pair;
}

std::vector<TZarnMeasurement> TZarnUnitLookup::ClosestMeasurements(std::string_view Text,
                                                                   std::size_t Count) const {
    LoadMeasurementNames();
    std::vector<TZarnMeasurement> Out;
    // The text is trimmed and compared against the international names only.
    for (std::size_t Code : Closest(Trimmed(Text), FMeasurementNames, Count))
        Out.push_back(static_cast<TZarnMeasurement>(Code));
    return Out;
}

std::vector<std::string> TZarnUnitLookup::ClosestUnitTexts(
    std::string_view Text, std::optional<TZarnMeasurement> Measurement, std::size_t Count) const {
    std::vector<std::string> Candidates;
    std::unordered_set<std::string> Seen;
    const auto Collect = [&](TZarnMeasurement M) {
        for (const TZarnUnitTexts& U : UnitTexts(M))
            for (const std::string* T : {&U.Name, &U.USName, &U.Abbrev})
                if (!T->empty() && Seen.insert(*T).second) Candidates.push_back(*T);
    };
    if (Measurement) {
        Collect(*Measurement);
    } else {
        for (int Code = 0; Code < MeasurementCount; ++Code)
            Collect(static_cast<TZarnMeasurement>(Code));
    }
    std::vector<std::string> Out;
    for (std::size_t I : Closest(Text, Candidates, Count))
        Out.push_back(Candidates[I]);
    return Out;
}

TZarnUnitLookup::TDistance TZarnUnitLookup::Distance(std::string_view LowerText,
                                                     std::string_view LowerCandidate) {
    const std::size_t Full = EditDistance(LowerText, LowerCandidate);
    // A close start or a close word counts almost as much as a close whole: "fee" is near
    // "Feet (US Survey)", "lenght" near "Distance (Length)".
    std::size_t Score =
        std::min(Full, EditDistance(LowerText, LowerCandidate.substr(0, LowerText.size())) + 1);
    std::size_t WordStart = 0;
    // P runs one past the end so that the last word is also closed. Words end at a space, '(', ')'
    // or '/'.
    for (std::size_t P = 0; P <= LowerCandidate.size(); ++P) {
        if (P < LowerCandidate.size() && LowerCandidate[P] != ' ' && LowerCandidate[P] != '(' &&
            LowerCandidate[P] != ')' && LowerCandidate[P] != '/')
            continue;
        // The first word is skipped because the prefix test already covers it, and empty runs
        // between separators are skipped. Example: "lenght" against the word "length" gives 2 plus
        // 1, so Score is 3.
        if (P > WordStart && WordStart > 0)
            Score = std::min(
                Score,
                EditDistance(LowerText, LowerCandidate.substr(WordStart, P - WordStart)) + 1);
        WordStart = P + 1;
    }
    // Score is returned with the whole-text distance Full beside it.
    return {Score, Full};
}

std::vector<std::size_t> TZarnUnitLookup::Closest(std::string_view Text,
                                                  const std::vector<std::string>& Candidates,
                                                  std::size_t Count) {
    // The text is capped before it is lowered. This bounds each EditDistance call, whose cost
    // grows with the product of both lengths.
    const std::string Lower = LowerCaseText(Capped(Text, SuggestionTextLimit));
    struct Scored {
        TDistance D;
        std::size_t Order;
    };
    std::vector<Scored> Scores;
    Scores.reserve(Candidates.size());
    for (std::size_t I = 0; I < Candidates.size(); ++I)
        Scores.push_back({Distance(Lower, LowerCaseText(Candidates[I])), I});
    // A Count of 0, or an empty candidate list, gives an empty result.
    const std::size_t Keep = std::min(Count, Scores.size());
    std::partial_sort(Scores.begin(), Scores.begin() + static_cast<std::ptrdiff_t>(Keep),
                      Scores.end(), [](const Scored& A, const Scored& B) {
                          // Only the first Keep entries are sorted. Equal distances keep the
                          // candidates' original order, so the result is repeatable.
                          if (A.D != B.D) return A.D < B.D;
                          return A.Order < B.Order;
                      });
    std::vector<std::size_t> Out;
    for (std::size_t I = 0; I < Keep; ++I)
        Out.push_back(Scores[I].Order);
    return Out;
}

} // namespace zarn
