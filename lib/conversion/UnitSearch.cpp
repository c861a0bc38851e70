/*
 * Ranks the units of one measurement, or of all of them, against a typed text. The text and each
 * unit's names and abbreviation pass through the same folding (accents, micro sign, superscripts,
 * blanks, case), so they compare as equals. Folded unit keys are cached per measurement and
 * rebuilt when the converter's units version changes or the lookup's unit count for that
 * measurement differs. Find gives each unit the best rank any of its texts reaches, then orders
 * the hits by rank, matched text length, measurement code and unit index, keeping at most Limit.
 */
#include "conversion/UnitSearch.h"

#include "foundation/TextUtils.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace zarn {

namespace {

// The Latin-1 letters U+00C0 to U+00FF without their accents; '.' keeps the letter (Æ, Ñ, ß).
constexpr std::string_view Unaccented =
    "AAAAAA.CEEEEIIII..OOOOO.OUUUU...aaaaaa.ceeeeiiii..ooooo.ouuuu...";
static_assert(Unaccented.size() == 0x40);

// What a typed text may stand for: an accent, "µ" or "²" cannot be typed on every keyboard.
char32_t FoldedChar(char32_t C) {
    // Latin-1 letters map through the table by their offset from U+00C0; an entry of '.' leaves
    // the character as it is.
    if (C >= 0xC0 && C <= 0xFF) {
        const char Plain = Unaccented[C - 0xC0];
        return Plain == '.' ? C : static_cast<char32_t>(Plain);
    }
    switch (C) {
    case U'\u00B5': // micro sign
    case U'\u03BC': // Greek mu
        return U'u';
    case U'\u00B2':
        return U'2';
    case U'\u00B3':
        return U'3';
    // Made a blank so that Folded merges it with any neighbouring blanks into one word break.
    case U'\u00B7': // middle dot between units
    case U'\t':
        return U' ';
    default:
        return C;
    }
}

// Characters that split a folded text into words; a run of them yields no empty word, since
// WordsOf emits a word only when its span is not empty.
bool IsSeparator(char C) {
    switch (C) {
    case ' ':
    case '(':
    case ')':
    case '/':
    case ',':
    case '-':
    case '.':
    case '*':
    case '^':
        return true;
    default:
        return false;
    }
}

// The words of a folded text, in order.
std::vector<std::string> WordsOf(std::string_view Text) {
    std::vector<std::string> Words;
    std::size_t Start = 0;
    // P runs one past the end so that the last word is emitted too; e.g. "kg/m 3" gives "kg", "m"
    // and "3".
    for (std::size_t P = 0; P <= Text.size(); ++P) {
        if (P < Text.size() && !IsSeparator(Text[P])) continue;
        if (P > Start) Words.emplace_back(Text.substr(Start, P - Start));
        Start = P + 1;
    }
    return Words;
}

bool StartsWith(std::string_view Text, std::string_view Start) {
    return Text.substr(0, Start.size()) == Start;
}

// Each word of Wanted starts one of Words.
bool EachStartsAWord(const std::vector<std::string>& Wanted,
                     const std::vector<std::string>& Words) {
    return std::all_of(Wanted.begin(), Wanted.end(), [&](const std::string& W) {
        return std::any_of(Words.begin(), Words.end(),
                           [&](const std::string& Word) { return StartsWith(Word, W); });
    });
}

// A plain substring test for each word, so "gal us" is contained in "us gallon" although the words
// come in another order.
bool EachContained(const std::vector<std::string>& Wanted, std::string_view Text) {
    return std::all_of(Wanted.begin(), Wanted.end(), [&](const std::string& W) {
        return Text.find(W) != std::string_view::npos;
    });
}

} // namespace

// The texts of one unit as the search compares them.
struct TZarnUnitSearch::TUnitKeys {
    // The two names (the second empty where it is the first) and the abbreviation, folded to
    // lower case; the abbreviation also folded with its case kept.
    std::array<std::string, 3> Texts;
    std::string CasedAbbrev;
    std::array<std::vector<std::string>, 3> Words;
};

TZarnUnitSearch::TZarnUnitSearch(TZarnUnitLookup& Lookup) : FLookup(Lookup) {}

TZarnUnitSearch::~TZarnUnitSearch() = default;

std::string TZarnUnitSearch::Folded(std::string_view Text, bool KeepCase) {
    std::string Out;
    Out.reserve(Text.size());
    // Blank holds back a space until the next kept character, so blanks at either end vanish and a
    // run of them becomes one: " µm  ²" folds to "um 2".
    bool Blank = false;
    for (char32_t C : Utf8Decode(Text)) {
        C = FoldedChar(C);
        if (C == U' ') {
            Blank = true;
            continue;
        }
        if (Blank && !Out.empty()) Out += ' ';
        Blank = false;
        Utf8Append(Out, KeepCase ? C : LowerCaseChar(C));
    }
    return Out;
}

// Slots are indexed by measurement code. A slot is rebuilt when empty or when its size differs
// from the lookup's current unit list, which covers a family whose unit count changed without a
// units version change.
const std::vector<TZarnUnitSearch::TUnitKeys>&
TZarnUnitSearch::Keys(TZarnMeasurement Measurement) const {
    // The user's own units changed (added, removed or renamed): every key is made again.
    if (const std::uint64_t Version = FLookup.Converter().GetUnitsVersion();
        FUnitsVersion != Version) {
        for (auto& Kept : FKeys)
            Kept.reset();
        FUnitsVersion = Version;
    }
    const std::vector<TZarnUnitTexts>& Units = FLookup.UnitTexts(Measurement);
    auto& Slot = FKeys[static_cast<std::size_t>(Measurement)];
    if (Slot && Slot->size() == Units.size()) return *Slot;
    auto Keys = std::make_unique<std::vector<TUnitKeys>>();
    Keys->reserve(Units.size());
    for (const TZarnUnitTexts& U : Units) {
        TUnitKeys& K = Keys->emplace_back();
        K.Texts[0] = Folded(U.Name);
        // Find skips an empty text, so a US name equal to the International one is not compared
        // twice.
        if (U.USName != U.Name) K.Texts[1] = Folded(U.USName);
        K.Texts[2] = Folded(U.Abbrev);
        // The cased form serves the srExact abbreviation test; Texts[2], its lower-case form,
        // serves srExactOtherCase.
        K.CasedAbbrev = Folded(U.Abbrev, true);
        for (std::size_t I = 0; I < K.Texts.size(); ++I)
            K.Words[I] = WordsOf(K.Texts[I]);
    }
    Slot = std::move(Keys);
    return *Slot;
}

std::vector<TZarnUnitHit> TZarnUnitSearch::Find(std::string_view Text,
                                                std::optional<TZarnMeasurement> Within,
                                                std::size_t Limit) const {
    const std::string Lower = Folded(Text);
    // A text of nothing but blanks folds to empty and finds nothing.
    if (Lower.empty() || Limit == 0) return {};
    const std::string Cased = Folded(Text, true);
    const std::vector<std::string> Wanted = WordsOf(Lower);

    struct Scored {
        TZarnSearchRank Rank;
        std::size_t Length; // of the text that fits best: a shorter one fits closer
        TZarnUnitHit Hit;
    };
    std::vector<Scored> Found;
    const auto Search = [&](TZarnMeasurement M) {
        const std::vector<TUnitKeys>& Units = Keys(M);
        const TZarnTableConversion& Family = FLookup.Converter().ConversionClass(M);
        for (std::size_t Index = 0; Index < Units.size(); ++Index) {
            const TUnitKeys& K = Units[Index];
            std::optional<TZarnSearchRank> Rank;
            std::size_t Length = 0;
            // The best rank any of the unit's texts reaches, and the shortest text reaching it.
            const auto Offer = [&](TZarnSearchRank R, const std::string& By) {
                // Rank values order best first, so a smaller one replaces the current one; at an
                // equal rank the shorter text is kept, as a shorter match is the closer fit.
                if (!Rank || R < *Rank || (R == *Rank && By.size() < Length)) {
                    Rank = R;
                    Length = By.size();
                }
            };
            for (std::size_t T = 0; T < K.Texts.size(); ++T) {
                const std::string& Candidate = K.Texts[T];
                if (Candidate.empty()) continue;
                const bool IsAbbrev = T == 2;
                // Branches run from the best rank down, so each text offers only its best. Names
                // match exactly in any case, the abbreviation only in exact case; e.g. "M" against
                // abbreviation "m" fails here and gives srExactOtherCase. The abbreviation is
                // never tried as a name start.
                if (IsAbbrev ? K.CasedAbbrev == Cased : Candidate == Lower)
                    Offer(TZarnSearchRank::srExact, Candidate);
                else if (IsAbbrev && Candidate == Lower)
                    Offer(TZarnSearchRank::srExactOtherCase, Candidate);
                else if (!IsAbbrev && StartsWith(Candidate, Lower))
                    Offer(TZarnSearchRank::srNameStart, Candidate);
                else if (!Wanted.empty() && EachStartsAWord(Wanted, K.Words[T]))
                    Offer(TZarnSearchRank::srWordStart, Candidate);
                else if (Candidate.find(Lower) != std::string::npos ||
                         (Wanted.size() > 1 && EachContained(Wanted, Candidate)))
                    Offer(TZarnSearchRank::srContains, Candidate);
            }
            if (!Rank) continue;
            const int Unit = static_cast<int>(Index);
            // Hidden is read from the family at search time, so the hit records the unit's state
            // as it was then.
            Found.push_back({*Rank, Length, {M, Unit, *Rank, Family.GetHidden(Unit)}});
        }
    };
    if (Within) {
        Search(*Within);
    } else {
        for (int Code = 0; Code < MeasurementCount; ++Code)
            Search(static_cast<TZarnMeasurement>(Code));
    }
    const auto Key = [](const Scored& S) {
        return std::tuple(S.Rank, S.Length, S.Hit.Measurement, S.Hit.Unit);
    };
    // Only the first Keep entries are sorted. Each unit is pushed at most once, so no two entries
    // share measurement and unit and the key gives a total order.
    const std::size_t Keep = std::min(Limit, Found.size());
    std::partial_sort(Found.begin(), Found.begin() + static_cast<std::ptrdiff_t>(Keep), Found.end(),
                      [&](const Scored& A, const Scored& B) { return Key(A) < Key(B); });
    std::vector<TZarnUnitHit> Hits;
    Hits.reserve(Keep);
    for (std::size_t I = 0; I < Keep; ++I)
        Hits.push_back(Found[I].Hit);
    return Hits;
}

} // namespace zarn
