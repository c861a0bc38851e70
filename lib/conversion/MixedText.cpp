// Reading and writing values in mixed units (feet and inches, degrees and minutes, ...).
// The text is handled as code points so that the degree sign and letters outside ASCII keep
// their positions and are never cut in half.
#include "conversion/TableConversion.h"

#include "formatting/FloatFormatter.h"
#include "formatting/FractionText.h"
#include "formatting/NumberText.h"
#include "foundation/TextUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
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

// The fraction line belongs to the number: "3/8" in 5' 6 3/8".
bool IsNumberChar(char32_t C, const std::u32string& Decimal) {
    return (C >= U'0' && C <= U'9') || C == U'-' || C == U'+' || C == U'E' || C == U'e' ||
           C == U'/' || (!Decimal.empty() && C == Decimal.front());
}

bool IsDigit(char32_t C) {
    return C >= U'0' && C <= U'9';
}

bool HasDigit(std::u32string_view S) {
    return std::any_of(S.begin(), S.end(), [](char32_t C) { return C >= U'0' && C <= U'9'; });
}

std::u32string Trimmed(std::u32string_view S) {
    while (!S.empty() && S.front() == U' ')
        S.remove_prefix(1);
    while (!S.empty() && S.back() == U' ')
        S.remove_suffix(1);
    return std::u32string(S);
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

bool TZarnBaseConversion::TryReadNumber(const TFormatSettings& R, std::u32string_view Text,
                                        double& Value) const {
    // R is the formatter's record in force when one is set: its StrToDouble reads with it.
    double V = 0;
    const std::string Utf8 = Utf8Encode(Text);
    bool Read = false;
    switch (ReadFraction(R, Utf8, V)) {
    case TZarnFractionStatus::fsValue:
        Read = true;
        break;
    case TZarnFractionStatus::fsNoFraction:
        Read = StrToFloatLenient(R, Utf8, V) && std::isfinite(V);
        break;
    case TZarnFractionStatus::fsZeroDenominator:
    case TZarnFractionStatus::fsIncomplete:
        break;
    }
    Value = Read ? V : 0.0;
    return Read;
}

double TZarnBaseConversion::ReadNumber(const TFormatSettings& R, std::u32string_view Text) const {
    double V = 0;
    TryReadNumber(R, Text, V);
    return V;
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
    // A fraction takes the whole number before it: "6 3/8".
    if (S.substr(Start, End + 1 - Start).find(U'/') != std::u32string_view::npos) {
        std::size_t Blank = Start;
        while (Blank > 0 && S[Blank - 1] == U' ')
            --Blank;
        if (Blank < Start && Blank > 0 && IsDigit(S[Blank - 1])) {
            Start = Blank;
            while (Start > 0 && IsDigit(S[Start - 1]))
                --Start;
        }
    }
    return std::u32string(S.substr(Start, End + 1 - Start));
}

void TZarnBaseConversion::SplitParts(const TFormatSettings& R, std::u32string_view S,
                                     std::span<const std::ptrdiff_t> Positions,
                                     std::span<double> Parts) const {
    SplitPartsChecked(R, S, Positions, Parts);
}

std::u32string TZarnBaseConversion::SplitPartsChecked(const TFormatSettings& R,
                                                      std::u32string_view S,
                                                      std::span<const std::ptrdiff_t> Positions,
                                                      std::span<double> Parts) const {
    const std::size_t N = Parts.size();
    if (N == 0 || Positions.size() != N) return {};
    bool AnyMarker = false;
    for (std::ptrdiff_t P : Positions)
        AnyMarker = AnyMarker || P >= 0;
    for (double& P : Parts)
        P = 0;
    std::u32string Unread;
    // A piece with a digit in it that is no number: a part was meant and cannot be read (a
    // piece without a digit, such as "and", loses no number). The first is the one told.
    const auto Note = [&](std::u32string_view Piece) {
        if (Unread.empty() && HasDigit(Piece)) Unread = Trimmed(Piece);
    };
    const auto Read = [&](std::u32string_view Piece, double& Part) {
        if (!TryReadNumber(R, Piece, Part)) Note(Piece);
    };
    if (!AnyMarker) {
        // Blanks split from the left; the last part takes all that remains.
        std::u32string_view Rest = S;
        for (std::size_t I = 0; I < N; ++I) {
            const std::size_t Blank = Rest.find(U' ');
            if (I + 1 == N || Blank == std::u32string_view::npos) {
                Read(Rest, Parts[I]);
                break;
            }
            Read(Rest.substr(0, Blank), Parts[I]);
            Rest.remove_prefix(Blank + 1);
        }
        return Unread;
    }
    // What the parts take up of S: their marks and the numbers before them.
    std::vector<bool> Taken(S.size(), false);
    const auto NumberBefore = [&](std::size_t I) {
        const auto Mark = static_cast<std::size_t>(Positions[I]);
        const std::u32string Number = GetNumberBefore(R, S, Positions[I] - 1);
        Taken[Mark] = true;
        for (std::size_t K = Mark - Number.size(); K < Mark; ++K)
            Taken[K] = true;
        if (!Number.empty()) Read(Number, Parts[I]);
    };
    for (std::size_t I = 0; I < N; ++I)
        if (Positions[I] >= 0) NumberBefore(I);
    const std::ptrdiff_t Last = Positions[N - 1];
    const std::ptrdiff_t First = Positions[0];
    if (Last < 0 && First >= 0 && First < static_cast<std::ptrdiff_t>(S.size()) - 1) {
        // The last part's mark is missing: what follows the first mark stands for it, when it
        // is a number; else its pieces are read by the other marks or are left over.
        const auto From = static_cast<std::size_t>(First) + 1;
        if (TryReadNumber(R, S.substr(From), Parts[N - 1]))
            for (std::size_t K = From; K < S.size(); ++K)
                Taken[K] = true;
    }
    // Text no part took up: "5 foot 6 inch" leaves "5 foot", whose 5 would be lost.
    for (std::size_t K = 0; K < S.size() && Unread.empty();) {
        std::size_t End = K;
        while (End < S.size() && !Taken[End])
            ++End;
        Note(S.substr(K, End - K));
        K = End + 1;
    }
    return Unread;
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

bool TZarnBaseConversion::NormaliseParts(std::span<double> Parts, std::span<const double> Ratios) {
    const std::size_t N = Parts.size();
    if (N < 2 || Ratios.size() + 1 != N) return true;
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
        return false;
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
    return true;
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

// --- The table families: replacement passes, reading and writing ---

const TZarnMixedUnit& TZarnTableConversion::Mixed(int Unit) const {
    const TZarnMixedUnit* U = MixedUnit(Unit);
    if (!U) throw std::invalid_argument("unit " + std::to_string(Unit) + " is not a mixed unit");
    return *U;
}

std::string TZarnTableConversion::ParseMixed(const TZarnMixedUnit& U, const std::string& Text,
                                             std::span<double> Parts, bool& OutOfRange) {
    OutOfRange = false;
    for (double& P : Parts)
        P = 0;
    const std::span<const int> Comp = U.ComponentList();
    const std::span<const char32_t> Markers = U.MarkerList();
    const std::size_t N = Comp.size();
    if (Parts.size() != N) return {};
    const TFormatSettings R = MixedTextRecord();
    std::u32string T = Utf8Decode(RemoveGroupSeparators(Text, R));
    std::u32string FoldedT = Folded(T);
    ReplaceAllIgnoreCase(T, FoldedT, U"  ", U"");
    // A leading minus is the sign of the whole value, not of its first part: "-5' 6\"" is
    // -5.5 feet, not -5 + 0.5.
    const bool Negative = !T.empty() && T.front() == U'-';
    if (Negative) {
        std::size_t Skip = 1;
        while (Skip < T.size() && T[Skip] == U' ')
            ++Skip;
        T.erase(0, Skip);
        FoldedT.erase(0, Skip);
    }

    // Names and abbreviations in the reader's order; each pass runs over all of them.
    std::vector<std::u32string> Names, Abbrevs;
    std::vector<std::u32string> Marks;
    for (std::size_t K : U.PassList()) {
        Names.push_back(Utf8Decode(GetUnit(Comp[K])));
        Abbrevs.push_back(Utf8Decode(GetAbbrev(Comp[K])));
        Marks.emplace_back(1, Markers[K]);
    }
    // An empty name or abbreviation is skipped: " " + "" would turn every blank into a mark.
    const auto Pass = [&](const std::vector<std::u32string>& Texts, bool LeadingBlank) {
        for (std::size_t I = 0; I < Texts.size(); ++I) {
            if (Texts[I].empty()) continue;
            ReplaceAllIgnoreCase(T, FoldedT, LeadingBlank ? U" " + Texts[I] : Texts[I], Marks[I]);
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
        for (const TZarnMixedWord& W : U.Words)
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
    const std::u32string Unread = SplitPartsChecked(R, T, Positions, Parts);
    if (Negative)
        for (double& P : Parts)
            P = -P;
    OutOfRange = !NormaliseParts(Parts, U.RatioList());
    return Utf8Encode(Unread);
}

void TZarnTableConversion::ReadMixedParts(int Unit, const std::string& Text,
                                          std::span<double* const> Parts) noexcept {
    for (double* P : Parts)
        *P = 0;
    try {
        std::array<double, MaxMixedParts> Values{};
        const TZarnMixedUnit& U = Mixed(Unit);
        if (Parts.size() != U.Parts) return;
        bool OutOfRange = false;
        ParseMixed(U, Text, std::span<double>(Values.data(), U.Parts), OutOfRange);
        for (std::size_t I = 0; I < U.Parts; ++I)
            *Parts[I] = Values[I];
    } catch (...) {
        // These readers never fail (an event handler may throw, memory may run out).
        for (double* P : Parts)
            *P = 0;
    }
}

double TZarnTableConversion::ReadMixed(int Unit, const std::string& Text) {
    const TZarnMixedUnit& U = Mixed(Unit);
    // Text without any digit reads as 0 parts; that 0 would be a failure shown as a value.
    if (std::none_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; }))
        throw EZarnMixedTextError(TZarnMixedTextFault::mfNoNumber, Text);
    std::array<double, MaxMixedParts> Parts{};
    bool OutOfRange = false;
    const std::string Unread =
        ParseMixed(U, Text, std::span<double>(Parts.data(), U.Parts), OutOfRange);
    if (!Unread.empty()) {
        double Ignored = 0;
        const TZarnFractionStatus Fraction = ReadFraction(MixedTextRecord(), Unread, Ignored);
        if (Fraction == TZarnFractionStatus::fsZeroDenominator ||
            Fraction == TZarnFractionStatus::fsIncomplete)
            throw EZarnMixedTextError(TZarnMixedTextFault::mfBadFraction, Text, Unread,
                                      FractionProblem(Fraction));
        throw EZarnMixedTextError(TZarnMixedTextFault::mfUnreadablePart, Text, Unread);
    }
    // The parts joined in extended precision: feet + inches / 12, and so on.
    Extended Value = Parts[0];
    Extended Divisor = 1;
    for (std::size_t I = 1; I < U.Parts; ++I) {
        Divisor *= U.Ratios[I - 1];
        Value += Extended(Parts[I]) / Divisor;
    }
    const double Result = static_cast<double>(Value);
    if (OutOfRange || !std::isfinite(Result))
        throw EZarnMixedTextError(TZarnMixedTextFault::mfOutOfRange, Text);
    return Result;
}

std::string TZarnTableConversion::WriteMixed(int Unit, double Value) {
    const TZarnMixedUnit& U = Mixed(Unit);
    const TZarnFloatFormatter* F = GetFormatter();
    const std::vector<std::string> Parts =
        F ? F->DoubleToStrings(Value, U.RatioList())
          : FloatToParts(SystemFormatSettings(), Value, U.RatioList(), 4, false, false);
    std::string Text;
    for (std::size_t I = 0; I < Parts.size() && I < U.Parts; ++I) {
        if (I > 0) Text += ' ';
        Text += Parts[I];
        Text += GetAbbrev(U.Components[I]);
    }
    return Text;
}

std::string TZarnTableConversion::WriteMixedFraction(int Unit, double Value, int Denominator) {
    const TZarnMixedUnit& U = Mixed(Unit);
    const std::span<const double> Ratios = U.RatioList();
    // The value in the last part's unit, counted in 1/Denominator steps.
    double Scale = 1;
    for (double R : Ratios)
        Scale *= R;
    const double Steps = FractionSteps(Value * Scale, Denominator);
    if (Steps < 0) return WriteMixed(Unit, Value);
    std::array<double, MaxMixedParts> Parts{};
    const double LastRange = Denominator * Ratios.back();
    const double LastSteps = std::fmod(Steps, LastRange);
    double Rest = (Steps - LastSteps) / LastRange;
    for (std::size_t K = U.Parts - 2; K-- > 0;) {
        Parts[K + 1] = std::fmod(Rest, Ratios[K]);
        Rest = (Rest - Parts[K + 1]) / Ratios[K];
    }
    Parts[0] = Rest;
    const TFormatSettings R = MixedTextRecord();
    const TZarnFraction Last = NearestFraction(LastSteps / Denominator, Denominator);
    std::string Text = Value < 0 && Steps > 0 ? "-" : "";
    const std::span<const char32_t> Marks = U.MarkerList();
    for (std::size_t I = 0; I < U.Parts; ++I) {
        if (I > 0) Text += ' ';
        Text += I + 1 < U.Parts ? FloatToFixedStr(R, Parts[I], 0) : FractionText(R, Last);
        Text += Utf8Encode(std::u32string(1, Marks[I]));
    }
    return Text;
}

} // namespace zarn
