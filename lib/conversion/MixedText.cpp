// Reading and writing values in mixed units (feet and inches, degrees and minutes, ...).
// The text is handled as code points so that the degree sign and letters outside ASCII keep
// their positions and are never cut in half.
#include "conversion/TableConversion.h"

#include "formatting/FloatFormatter.h"
#include "formatting/NumberText.h"
#include "foundation/TextUtils.h"

#include <cmath>
#include <vector>

namespace zarn {

namespace {

// One-to-one letter-case folding of the Latin, Greek and Cyrillic letters: a folded text has
// the same length as the original, so a match found in it is a match in the original.
char32_t FoldCase(char32_t C) {
    if (C < 0x80) return (C >= U'A' && C <= U'Z') ? C + 0x20 : C;
    if (C >= 0xC0 && C <= 0xDE && C != 0xD7) return C + 0x20;
    if (C >= 0x100 && C <= 0x17F) {
        if (C == 0x130 || C == 0x131 || C == 0x138 || C == 0x149 || C == 0x17F) return C;
        if (C == 0x178) return 0xFF;
        const bool EvenUpper = (C < 0x138) || (C >= 0x14A && C < 0x178);
        if (EvenUpper) return (C % 2 == 0) ? C + 1 : C;
        return (C % 2 == 1) ? C + 1 : C; // 0139..0148 and 0179..017E: odd is upper
    }
    if (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) return C + 0x20;
    if (C >= 0x410 && C <= 0x42F) return C + 0x20;
    if (C >= 0x400 && C <= 0x40F) return C + 0x50;
    return C;
}

std::u32string Folded(std::u32string_view S) {
    std::u32string Out(S);
    for (char32_t& C : Out)
        C = FoldCase(C);
    return Out;
}

// Every occurrence of Pattern (ignoring letter case), left to right without overlap, becomes
// Replacement. F is the folded copy of S and is kept so, to fold the text only once. An empty
// pattern changes nothing.
void ReplaceAllIgnoreCase(std::u32string& S, std::u32string& F, std::u32string_view Pattern,
                          std::u32string_view Replacement) {
    if (Pattern.empty() || Pattern.size() > S.size()) return;
    const std::u32string P = Folded(Pattern);
    std::size_t Pos = F.find(P);
    if (Pos == std::u32string::npos) return;
    const std::u32string FoldedReplacement = Folded(Replacement);
    std::u32string Out, FoldedOut;
    Out.reserve(S.size());
    FoldedOut.reserve(S.size());
    std::size_t From = 0;
    while (Pos != std::u32string::npos) {
        Out.append(S, From, Pos - From);
        Out.append(Replacement);
        FoldedOut.append(F, From, Pos - From);
        FoldedOut.append(FoldedReplacement);
        From = Pos + P.size();
        Pos = F.find(P, From);
    }
    Out.append(S, From, std::u32string::npos);
    FoldedOut.append(F, From, std::u32string::npos);
    S = std::move(Out);
    F = std::move(FoldedOut);
}

std::u32string FirstCodePoint(const std::string& Separator) {
    const std::u32string D = Utf8Decode(Separator);
    return D.empty() ? std::u32string() : std::u32string(1, D.front());
}

bool IsNumberChar(char32_t C, const std::u32string& Decimal) {
    return (C >= U'0' && C <= U'9') || C == U'-' || C == U'+' || C == U'E' || C == U'e' ||
           (!Decimal.empty() && C == Decimal.front());
}

std::ptrdiff_t Position(std::u32string_view S, char32_t Marker) {
    const std::size_t P = S.find(Marker);
    return P == std::u32string_view::npos ? -1 : static_cast<std::ptrdiff_t>(P);
}

} // namespace

// --- The base: number reading, splitting and normalising ---

TFormatSettings TZarnBaseConversion::MixedTextRecord() const {
    // The formatter reads with its record in force, so separators are taken from the same one.
    if (FFormatter) return FFormatter->GetSettingsInForce();
    return SystemFormatSettings();
}

double TZarnBaseConversion::ReadNumber(const TFormatSettings& R, std::u32string_view Text) const {
    const std::string T = Utf8Encode(Text);
    const double V = FFormatter ? FFormatter->StrToDouble(T) : StrToFloatLenient(R, T);
    return std::isfinite(V) ? V : 0.0;
}

std::u32string TZarnBaseConversion::GetNumberBefore(const TFormatSettings& R, std::u32string_view S,
                                                    std::ptrdiff_t P) const {
    if (P < 0 || S.size() < 2) return {};
    const std::u32string Decimal = FirstCodePoint(R.DecimalSeparator);
    std::size_t End = static_cast<std::size_t>(P);
    if (End >= S.size()) End = S.size() - 1;
    std::size_t Start = End + 1;
    while (Start > 0 && IsNumberChar(S[Start - 1], Decimal))
        --Start;
    return std::u32string(S.substr(Start, End + 1 - Start));
}

void TZarnBaseConversion::SplitParts(const TFormatSettings& R, std::u32string_view S,
                                     std::span<const std::ptrdiff_t> Positions,
                                     std::span<double> Parts) const {
    const std::size_t N = Parts.size();
    if (N == 0 || Positions.size() != N) return;
    bool AnyMarker = false;
    for (std::ptrdiff_t P : Positions)
        AnyMarker = AnyMarker || P >= 0;
    for (double& P : Parts)
        P = 0;
    if (!AnyMarker) {
        // Blanks split from the left; the last part takes all that remains.
        std::u32string_view Rest = S;
        for (std::size_t I = 0; I < N; ++I) {
            const std::size_t Blank = Rest.find(U' ');
            if (I + 1 == N || Blank == std::u32string_view::npos) {
                Parts[I] = ReadNumber(R, Rest);
                return;
            }
            Parts[I] = ReadNumber(R, Rest.substr(0, Blank));
            Rest.remove_prefix(Blank + 1);
        }
        return;
    }
    for (std::size_t I = 0; I + 1 < N; ++I)
        if (Positions[I] >= 0) Parts[I] = ReadNumber(R, GetNumberBefore(R, S, Positions[I] - 1));
    const std::ptrdiff_t Last = Positions[N - 1];
    const std::ptrdiff_t First = Positions[0];
    if (Last >= 0)
        Parts[N - 1] = ReadNumber(R, GetNumberBefore(R, S, Last - 1));
    else if (First >= 0 && First < static_cast<std::ptrdiff_t>(S.size()) - 1)
        // The last part's mark is missing: what follows the first mark stands for it.
        Parts[N - 1] = ReadNumber(R, S.substr(static_cast<std::size_t>(First) + 1));
}

void TZarnBaseConversion::SplitTwoParts(const TFormatSettings& R, std::u32string_view S,
                                        std::ptrdiff_t A, std::ptrdiff_t B, double& First,
                                        double& Second) const {
    const std::ptrdiff_t Pos[] = {A, B};
    double Parts[2] = {};
    SplitParts(R, S, Pos, Parts);
    First = Parts[0];
    Second = Parts[1];
}

void TZarnBaseConversion::SplitThreeParts(const TFormatSettings& R, std::u32string_view S,
                                          std::ptrdiff_t A, std::ptrdiff_t B, std::ptrdiff_t C,
                                          double& First, double& Second, double& Third) const {
    const std::ptrdiff_t Pos[] = {A, B, C};
    double Parts[3] = {};
    SplitParts(R, S, Pos, Parts);
    First = Parts[0];
    Second = Parts[1];
    Third = Parts[2];
}

void TZarnBaseConversion::SplitFourParts(const TFormatSettings& R, std::u32string_view S,
                                         std::ptrdiff_t A, std::ptrdiff_t B, std::ptrdiff_t C,
                                         std::ptrdiff_t D, double& P1, double& P2, double& P3,
                                         double& P4) const {
    const std::ptrdiff_t Pos[] = {A, B, C, D};
    double Parts[4] = {};
    SplitParts(R, S, Pos, Parts);
    P1 = Parts[0];
    P2 = Parts[1];
    P3 = Parts[2];
    P4 = Parts[3];
}

void TZarnBaseConversion::NormaliseParts(std::span<double> Parts, std::span<const double> Ratios) {
    const std::size_t N = Parts.size();
    if (N < 2 || Ratios.size() + 1 != N) return;
    double T = Parts[0];
    double Divisor = 1;
    for (std::size_t I = 1; I < N; ++I) {
        Divisor *= Ratios[I - 1];
        T += Parts[I] / Divisor;
    }
    if (!std::isfinite(T)) {
        // Too large to hold: nothing sensible can be made of the text.
        for (double& P : Parts)
            P = 0;
        return;
    }
    Parts[0] = std::trunc(T);
    double Fraction = T - std::trunc(T);
    for (std::size_t I = 1; I < N; ++I) {
        const double X = Ratios[I - 1] * Fraction;
        if (I + 1 == N) {
            Parts[I] = X;
        } else {
            Parts[I] = std::trunc(X);
            Fraction = X - std::trunc(X);
        }
    }
}

void TZarnBaseConversion::NormaliseTwoParts(double& First, double& Second, double Ratio) {
    double Parts[] = {First, Second};
    const double Ratios[] = {Ratio};
    NormaliseParts(Parts, Ratios);
    First = Parts[0];
    Second = Parts[1];
}

void TZarnBaseConversion::NormaliseThreeParts(double& First, double& Second, double& Third,
                                              double Ratio1, double Ratio2) {
    double Parts[] = {First, Second, Third};
    const double Ratios[] = {Ratio1, Ratio2};
    NormaliseParts(Parts, Ratios);
    First = Parts[0];
    Second = Parts[1];
    Third = Parts[2];
}

void TZarnBaseConversion::NormaliseFourParts(double& P1, double& P2, double& P3, double& P4,
                                             double Ratio1, double Ratio2, double Ratio3) {
    double Parts[] = {P1, P2, P3, P4};
    const double Ratios[] = {Ratio1, Ratio2, Ratio3};
    NormaliseParts(Parts, Ratios);
    P1 = Parts[0];
    P2 = Parts[1];
    P3 = Parts[2];
    P4 = Parts[3];
}

// --- The table families: replacement passes and the writers' text ---

void TZarnTableConversion::ReadMixedText(const std::string& S, int MixedUnit,
                                         std::span<const int> PassOrder,
                                         std::span<const char32_t> Markers,
                                         std::span<const TZarnMixedWord> Words,
                                         std::span<const double> Ratios,
                                         std::span<double* const> Parts) noexcept {
    for (double* P : Parts)
        *P = 0;
    try {
        const std::vector<int>& Comp = Components(MixedUnit);
        const std::size_t N = Parts.size();
        if (Comp.size() != N || Markers.size() != N || Ratios.size() + 1 != N) return;
        const TFormatSettings R = MixedTextRecord();
        std::u32string T = Utf8Decode(RemoveGroupSeparators(S, R));
        std::u32string FoldedT = Folded(T);
        ReplaceAllIgnoreCase(T, FoldedT, U"  ", U"");

        // Names and abbreviations in the reader's order; each pass runs over all of them.
        std::vector<std::u32string> Names, Abbrevs;
        std::vector<std::u32string> Marks;
        for (int K : PassOrder) {
            if (K < 0 || static_cast<std::size_t>(K) >= N) continue;
            Names.push_back(Utf8Decode(GetUnit(Comp[static_cast<std::size_t>(K)])));
            Abbrevs.push_back(Utf8Decode(GetAbbrev(Comp[static_cast<std::size_t>(K)])));
            Marks.emplace_back(1, Markers[static_cast<std::size_t>(K)]);
        }
        // An empty name or abbreviation is skipped: " " + "" would turn every blank into a mark.
        const auto Pass = [&](const std::vector<std::u32string>& Texts, bool LeadingBlank) {
            for (std::size_t I = 0; I < Texts.size(); ++I) {
                if (Texts[I].empty()) continue;
                ReplaceAllIgnoreCase(T, FoldedT, LeadingBlank ? U" " + Texts[I] : Texts[I],
                                     Marks[I]);
            }
        };
        // Spelled-out words ("mins", "secs", "hrs", "days") go before the abbreviations: a
        // one-letter abbreviation such as "s" would otherwise take their last letter, and
        // "3 mins 30 secs" would read as 3 minutes and no seconds. One-letter words stay last.
        const auto Spelled = [](const TZarnMixedWord& W) {
            const std::u32string_view Word(W.Word);
            return Word.size() - (!Word.empty() && Word.front() == U' ' ? 1 : 0) > 1;
        };
        const auto WordPass = [&](bool SpelledWords) {
            for (const TZarnMixedWord& W : Words)
                if (Spelled(W) == SpelledWords)
                    ReplaceAllIgnoreCase(T, FoldedT, W.Word, std::u32string_view(&W.Marker, 1));
        };
        Pass(Names, true);
        Pass(Names, false);
        WordPass(true);
        Pass(Abbrevs, true);
        Pass(Abbrevs, false);
        WordPass(false);

        std::vector<std::ptrdiff_t> Positions(N);
        for (std::size_t I = 0; I < N; ++I)
            Positions[I] = Position(T, Markers[I]);
        std::vector<double> Values(N);
        SplitParts(R, T, Positions, Values);
        NormaliseParts(Values, Ratios);
        for (std::size_t I = 0; I < N; ++I)
            *Parts[I] = Values[I];
    } catch (...) {
        // A reader never fails (an event handler may throw, memory may run out).
        for (double* P : Parts)
            *P = 0;
    }
}

std::string TZarnTableConversion::WriteMixedText(double Value, int MixedUnit,
                                                 std::span<const double> Factors) {
    const std::vector<int>& Comp = Components(MixedUnit);
    const TZarnFloatFormatter* F = GetFormatter();
    const std::vector<std::string> Parts =
        F ? F->DoubleToStrings(Value, Factors)
          : FloatToParts(SystemFormatSettings(), Value, Factors, 4, false, false);
    std::string Text;
    for (std::size_t I = 0; I < Parts.size() && I < Comp.size(); ++I) {
        if (I > 0) Text += ' ';
        Text += Parts[I];
        Text += GetAbbrev(Comp[I]);
    }
    return Text;
}

} // namespace zarn
