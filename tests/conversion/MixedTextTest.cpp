// Reading and writing mixed units by the readers' and writers' names: feet and inches,
// stones/pounds/ounces, degrees/minutes/seconds and days/hours/minutes/seconds, with and
// without a formatter.
#include "MixedTextCases.h"

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace zarn;
using namespace zarn::mixedtest;

namespace {

// Each shared reader case goes through the reader it names, with no formatter attached.
// ExpectParts checks the whole result first. The loop then demands exact equality for every part
// but the last. Writing the bound as I + 1 < size keeps an empty result from wrapping size() - 1
// around.
TEST_F(MixedText, ReadersWithoutFormatter) {
    for (const ReadCase& C : ReaderCases()) {
        // Rounding may leave the last part a hair off; the whole parts must be exact.
        const Parts Got = ReaderNamed(Readers, C.Reader).Read(Conv, C.Text);
        ExpectParts(Got, C.Expected, std::string(C.Reader) + " \"" + C.Text + "\"");
        for (std::size_t I = 0; I + 1 < Got.size(); ++I)
            EXPECT_EQ(Got[I], C.Expected[I]) << C.Reader << " \"" << C.Text << "\" part " << I;
    }
}

// Stand-alone family objects, with no component around them, must split text just as the
// component's readers do.
TEST_F(MixedText, FamilyObjectsReadLikeTheComponent) {
    TZarnDistanceConversion D;
    // Both outputs start at -1, so a parse that left them unwritten would fail the checks below.
    double Feet = -1, Inches = -1;
    D.ParseFeetAndInches("5 feet 6 inches", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
    TZarnTimeConversion T;
    double Days, Hours, Minutes, Seconds;
    // The 36 hours carry a whole day: 1 day plus 36 h is 2 days 12 h, so the hours come back below
    // 24.
    T.ParseDaysHoursMinutesAndSeconds("1 days 36 hrs", Days, Hours, Minutes, Seconds);
    EXPECT_EQ(Days, 2);
    EXPECT_EQ(Hours, 12);
}

// Exposes the protected splitting and normalising steps.
class Probe : public TZarnDistanceConversion {
public:
    using TZarnBaseConversion::GetNumberBefore;
    using TZarnBaseConversion::NormaliseFourParts;
    using TZarnBaseConversion::NormaliseThreeParts;
    using TZarnBaseConversion::NormaliseTwoParts;
    using TZarnBaseConversion::SplitFourParts;
    using TZarnBaseConversion::SplitThreeParts;
    using TZarnBaseConversion::SplitTwoParts;
};

// GetNumberBefore starts at Pos and walks back over the characters that can belong to a number
// under the given record. The character at Pos itself is included.
TEST_F(MixedText, GetNumberBeforeWalksBackOverNumberCharacters) {
    Probe P;
    const TFormatSettings Dot = NeutralFormatSettings();
    const TFormatSettings Comma = CommaDecimal();
    struct Case {
        std::u32string S;
        std::ptrdiff_t Pos;
        const TFormatSettings* R;
        std::u32string Expected;
    };
    // In "abc12.5'", Pos 6 is the final "5", and the walk takes "12.5". In "12,5'", Pos 3 is the
    // "5"; with "." decimals the "," stops the walk. A negative Pos gives nothing, and so does a
    // one-character text. In "12", Pos 0 takes just the "1".
    const Case Cases[] = {
        {U"abc12.5'", 6, &Dot, U"12.5"},
        {U"x-1e5'", 4, &Dot, U"-1e5"},
        {U"12,5'", 3, &Dot, U"5"}, // "," is not the decimal separator here
        {U"12,5'", 3, &Comma, U"12,5"},
        {U"\u00B012'", 2, &Dot, U"12"}, // the degree sign is one character
        {U"12'", -1, &Dot, U""},
        {U"5", 0, &Dot, U""}, // fewer than 2 characters
        {U"12", 0, &Dot, U"1"},
        {U"12", 99, &Dot, U"12"}, // past the end: from the last character
    };
    // The failure message prints the position and the expected length with each case.
    for (const Case& C : Cases)
        EXPECT_EQ(P.GetNumberBefore(*C.R, C.S, C.Pos), C.Expected)
            << "pos " << C.Pos << " expected length " << C.Expected.size();
}

TEST_F(MixedText, SplitAndNormalise) {
    Probe P;
    const TFormatSettings R = NeutralFormatSettings();
    double A, B, C, D;
    // With every mark at -1 the text splits on blanks. The first blank separates "5" from "6 7",
    // and "6 7" reads as no number, so it gives 0.
    P.SplitTwoParts(R, U"5 6 7", -1, -1, A, B); // one blank splits, the rest is unreadable
    EXPECT_EQ(A, 5);
    EXPECT_EQ(B, 0);
    // Three numbers split by blanks fill all three parts, and the last keeps its fraction.
    P.SplitThreeParts(R, U"1 2 3.5", -1, -1, -1, A, B, C);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, 2);
    EXPECT_EQ(C, 3.5);
    // With only two numbers, the parts that get no number are 0.
    P.SplitFourParts(R, U"1 2", -1, -1, -1, -1, A, B, C, D);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, 2);
    EXPECT_EQ(C, 0);
    EXPECT_EQ(D, 0);
    P.SplitThreeParts(R, U"7'", -1, 1, -1, A, B, C); // first mark absent: nothing after it counts
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 7);
    EXPECT_EQ(C, 0);
    P.SplitTwoParts(R, U"5'", 1, -1, A, B); // first mark is last: second part 0
    EXPECT_EQ(A, 5);
    EXPECT_EQ(B, 0);

    // -5 ft + 6 in is -54 in, which is -4.5 ft. The whole -4 ft and the remaining -6 in both take
    // the sign of the total, so the parts never mix signs.
    A = -5, B = 6;
    Probe::NormaliseTwoParts(A, B, 12);
    EXPECT_EQ(A, -4);
    EXPECT_EQ(B, -6);
    // The 70 minutes carry one into the degrees, giving 2, 10 and 30. The last part is only
    // checked as near, since it passes through floating arithmetic.
    A = 1, B = 70, C = 30;
    Probe::NormaliseThreeParts(A, B, C, 60, 60);
    EXPECT_EQ(A, 2);
    EXPECT_EQ(B, 10);
    EXPECT_NEAR(C, 30, 1e-9);
    // 90061 s is 86400 + 3600 + 60 + 1. Each divisor peels off one whole unit, cascading from the
    // smallest part to the largest.
    A = 0, B = 0, C = 0, D = 90061; // seconds only: 1 day 1 hour 1 minute 1 second
    Probe::NormaliseFourParts(A, B, C, D, 24, 60, 60);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, 1);
    EXPECT_EQ(C, 1);
    EXPECT_NEAR(D, 1, 1e-6);
    A = 1e300, B = 0;
    Probe::NormaliseTwoParts(A, B, 12); // no fraction left at this size, no overflow
    EXPECT_EQ(A, 1e300);
    EXPECT_EQ(B, 0);
    A = 1.7e308, B = 1.7e308;
    Probe::NormaliseTwoParts(A, B, 12); // the sum overflows: nothing sensible, all 0
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 0);
}

TEST_F(MixedText, NamesAndAbbreviationsComeFromTheEvents) {
    // Names outside ASCII match ignoring case, and the multi-byte letters stay whole.
    Conv.Distance().OnGetUnitName = [](TZarnTableConversion&, int Unit, std::string& Name) {
        // The handler only renames feet and inches, and leaves every other unit's name as it was.
        // Conv comes from the fixture, so the handler lasts only for this test.
        if (Unit == static_cast<int>(TZarnDistance::edtFeet)) Name = "P\u00E9s";
        if (Unit == static_cast<int>(TZarnDistance::edtInches)) Name = "\u0434\u044E\u0439\u043C";
    };
    double Feet, Inches;
    // The upper-case "É" and Cyrillic letters must match the lower-case names the handler gave.
    Conv.ParseFeetAndInches("5 P\u00C9S 6 \u0414\u042E\u0419\u041C", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);

    // An abbreviation made empty does not turn every blank into a mark.
    Conv.Distance().OnGetAbbrev = [](TZarnTableConversion&, int Unit, std::string& Abbrev) {
        // With the inches abbreviation empty, "5 6" still falls back to the blank split. "pp"
        // becomes the only mark for feet.
        if (Unit == static_cast<int>(TZarnDistance::edtInches)) Abbrev.clear();
        if (Unit == static_cast<int>(TZarnDistance::edtFeet)) Abbrev = "pp";
    };
    Conv.ParseFeetAndInches("5 6", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
    // "7pp 3" reads its feet by the new mark, and the 3 after it is taken as inches.
    Conv.ParseFeetAndInches("7pp 3", Feet, Inches);
    EXPECT_EQ(Feet, 7);
    EXPECT_EQ(Inches, 3);
    // The writer takes the abbreviations from the same event.
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(7.25), "7pp 3.0000");
}

// Every reader and writer here takes its separators from the regional record set just below.
TEST_F(MixedText, CommaDecimalRecord) {
    // Regional record with "," decimals and "." groups, no formatter.
    SetSystemFormatSettings(CommaDecimal());
    double A, B, C;
    // "5,5" is 5.5 ft, which is 5 ft 6 in.
    Conv.ParseFeetAndInches("5,5", A, B);
    EXPECT_EQ(A, 5);
    EXPECT_NEAR(B, 6, 1e-12);
    // Here "." is the group separator, so "1.234" is 1234 ft, not a decimal.
    Conv.ParseFeetAndInches("1.234' 6,5\"", A, B);
    EXPECT_EQ(A, 1234);
    EXPECT_NEAR(B, 6.5, 1e-12);
    Conv.ParseDegreesMinutesAndSeconds("10\u00B0 20' 30,5\"", A, B, C);
    EXPECT_EQ(A, 10);
    EXPECT_EQ(B, 20);
    EXPECT_NEAR(C, 30.5, 1e-9);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6,0000in");

    // The same record as a formatter's own, the regional one back to "." decimals.
    SetSystemFormatSettings(NeutralFormatSettings());
    // The regional record is back to "." decimals. Any "," decimal seen now can only come from the
    // formatter's own settings.
    TZarnFloatFormatter F;
    F.SetCustomSettings(CommaDecimal());
    Conv.Distance().SetFormatter(&F);
    // "1.234,5" is 1234.5 ft, which is 1234 ft 6 in.
    Conv.ParseFeetAndInches("1.234,5", A, B);
    EXPECT_EQ(A, 1234);
    EXPECT_NEAR(B, 6, 1e-12);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6,0000in");
    Conv.Distance().SetFormatter(nullptr);
}

// The record comes from the formatter's event, not from its fixed settings or the regional ones.
// The separators must still be handled with ",".
TEST_F(MixedText, FormatterRecordInForceDecidesTheSeparators) {
    // The formatter reads numbers with the record its event supplies; the separators removed
    // and recognised before that must come from the same record.
    TZarnFloatFormatter F;
    // The handler overwrites the whole record each time the formatter asks for it.
    F.OnCustomFormatting = [](TZarnBaseClass&, TFormatSettings& R) { R = CommaDecimal(); };
    Conv.Distance().SetFormatter(&F);
    double Feet, Inches;
    Conv.ParseFeetAndInches("5,5", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_NEAR(Inches, 6, 1e-12);
    // 2.25 ft is 2 ft 3 in, and adding 1.5 in gives 2 ft 4.5 in.
    Conv.ParseFeetAndInches("2,25' 1,5\"", Feet, Inches); // 2.25 ft + 1.5 in = 2 ft 4.5 in
    EXPECT_EQ(Feet, 2);
    EXPECT_NEAR(Inches, 4.5, 1e-12);
    Conv.Distance().SetFormatter(nullptr);
}

// Without a formatter the last part gets four decimals. Only the first part carries the sign.
TEST_F(MixedText, WritersWithoutFormatter) {
    struct Case {
        std::function<std::string()> Write;
        std::string Expected;
    };
    // The first cases show that a negative value is written as "-" on the first part only, even
    // when that part is 0 ("-0ft"). In the others, 0.25 lb is 4 oz, 0.5 st is 7 lb, 0.25° is 15
    // minutes, and 1.5 d is 1 d 12 h.
    const Case Cases[] = {
        {[&] { return Conv.DoubleToFeetInchesStr(5.5); }, "5ft 6.0000in"},
        {[&] { return Conv.DoubleToFeetInchesStr(-4.5); }, "-4ft 6.0000in"},
        {[&] { return Conv.DoubleToFeetInchesStr(-0.5); }, "-0ft 6.0000in"},
        {[&] { return Conv.DoubleToFeetInchesStr(0); }, "0ft 0.0000in"},
        {[&] { return Conv.DoubleToPoundsOuncesStr(3.25); }, "3lb 4.0000oz"},
        {[&] { return Conv.DoubleToStonesPoundsStr(10.5); }, "10st 7.0000lb"},
        {[&] { return Conv.DoubleToStonesPoundsOuncesStr(1.5); }, "1st 7lb 0.0000oz"},
        {[&] { return Conv.DoubleToDegreesMinutesStr(12.5); }, "12\u00B0 30.0000''"},
        {[&] { return Conv.DoubleToDegreesMinutesSecondsStr(30.25); }, "30\u00B0 15'' 0.0000\""},
        {[&] { return Conv.DoubleToHoursMinutesStr(2.5); }, "2h 30.0000min"},
        {[&] { return Conv.DoubleToHoursMinutesSecondsStr(1.5); }, "1h 30min 0.0000s"},
        {[&] { return Conv.DoubleToDaysHoursMinutesSecondsStr(1.5); }, "1d 12h 0min 0.0000s"},
        {[&] { return Conv.DoubleToMinutesSecondsStr(3.5); }, "3min 30.0000s"},
        // a fraction that rounds to a whole carries at 4 decimals too
        {[&] { return Conv.DoubleToMinutesSecondsStr(2.9999999); }, "3min 0.0000s"},
    };
    // Each lambda is only called here, after Conv is ready, so every writer sees the same
    // settings.
    for (const Case& C : Cases)
        EXPECT_EQ(C.Write(), C.Expected);
}

TEST_F(MixedText, WritersWithFormatter) {
    TZarnFloatFormatter F;
    // Attaching F to all four families makes every writer below go through it.
    for (TZarnBaseConversion* Family : {static_cast<TZarnBaseConversion*>(&Conv.Distance()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Mass()),
                                        static_cast<TZarnBaseConversion*>(&Conv.AngleSize()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Time())})
        Family->SetFormatter(&F);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6.0000in"); // the default 4 decimals

    // At two decimals, 1.999999 h is 1 h 59.99994 min. That rounds to 60.00, so the minutes carry
    // into the hours. Likewise 5.99999 ft leaves 11.99988 in, which rounds to 12.00.
    F.SetDecimalPlaces(2);
    EXPECT_EQ(Conv.DoubleToHoursMinutesStr(1.999999), "2h 0.00min"); // carry
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.99999), "6ft 0.00in");
    // 59.99964 s rounds to 60.00 and fills the minutes. The minutes then reach 60 and fill the
    // hours.
    EXPECT_EQ(Conv.DoubleToHoursMinutesSecondsStr(1.9999999), "2h 0min 0.00s"); // cascade
    EXPECT_EQ(Conv.DoubleToDaysHoursMinutesSecondsStr(-1.25), "-1d 6h 0min 0.00s");

    // Trimming drops trailing zeroes after the point. 0.3 lb is 4.8 oz, so only the 0s beyond the
    // 8 go.
    F.SetTrimTrailingZeroes(true);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6in");
    EXPECT_EQ(Conv.DoubleToPoundsOuncesStr(3.3), "3lb 4.8oz");

    // Leading zeroes pad every part after the first to two digits, while the first part ("1d",
    // "-1ft") stays as it is.
    F.SetLeadingZeroes(true);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(-1.5), "-1ft 06in");
    EXPECT_EQ(Conv.DoubleToDaysHoursMinutesSecondsStr(1.5), "1d 12h 00min 00s");
    EXPECT_EQ(Conv.DoubleToDegreesMinutesSecondsStr(1 + 1.0 / 60 + 2.0 / 3600),
              "1\u00B0 01'' 02\"");
    EXPECT_EQ(Conv.DoubleToStonesPoundsOuncesStr(1 + 1.0 / 14), "1st 01lb 00oz");
}

TEST_F(MixedText, WrittenTextReadsBack) {
    // Non-negative values: the writers' text, read by the matching reader, rebuilds the value.
    TZarnFloatFormatter F;
    // Nine decimals in the last part keep the rounding error far below the 1e-8 tolerance used to
    // read back.
    F.SetDecimalPlaces(9);
    for (TZarnBaseConversion* Family : {static_cast<TZarnBaseConversion*>(&Conv.Distance()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Mass()),
                                        static_cast<TZarnBaseConversion*>(&Conv.AngleSize()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Time())})
        Family->SetFormatter(&F);
    struct Pair {
        const char* Reader;
        std::function<std::string(double)> Write;
    };
    const Pair Pairs[] = {
        {"FeetInches", [&](double V) { return Conv.DoubleToFeetInchesStr(V); }},
        {"PoundsOunces", [&](double V) { return Conv.DoubleToPoundsOuncesStr(V); }},
        {"StonesPounds", [&](double V) { return Conv.DoubleToStonesPoundsStr(V); }},
        {"StonesPoundsOunces", [&](double V) { return Conv.DoubleToStonesPoundsOuncesStr(V); }},
        {"DegreesMinutes", [&](double V) { return Conv.DoubleToDegreesMinutesStr(V); }},
        {"DegreesMinutesSeconds",
         [&](double V) { return Conv.DoubleToDegreesMinutesSecondsStr(V); }},
        {"HoursMinutes", [&](double V) { return Conv.DoubleToHoursMinutesStr(V); }},
        {"HoursMinutesSeconds", [&](double V) { return Conv.DoubleToHoursMinutesSecondsStr(V); }},
        {"DaysHoursMinutesSeconds",
         [&](double V) { return Conv.DoubleToDaysHoursMinutesSecondsStr(V); }},
        {"MinutesSeconds", [&](double V) { return Conv.DoubleToMinutesSecondsStr(V); }},
    };
    // The fixed seed makes the same 200 values come up on every run, and the first value of each
    // pair is 0.
    std::mt19937_64 Rng(20240605);
    std::uniform_real_distribution<double> Dist(0, 100000);
    for (const Pair& P : Pairs) {
        const Reader& R = ReaderNamed(Readers, P.Reader);
        for (int I = 0; I < 200; ++I) {
            const double V = I == 0 ? 0.0 : Dist(Rng);
            const std::string Text = P.Write(V);
            const Parts Got = R.Read(Conv, Text);
            // The parts are joined into one value: part K is divided by the product of the first K
            // ratios. For example, FeetInches {5, 6} with ratio 12 gives 5 + 6/12 = 5.5.
            double Sum = Got[0], Divisor = 1;
            for (std::size_t K = 1; K < Got.size(); ++K) {
                Divisor *= R.Ratios[K - 1];
                Sum += Got[K] / Divisor;
            }
            // ASSERT stops the test at the first pair that does not come back.
            ASSERT_NEAR(Sum, V, 1e-8) << P.Reader << " \"" << Text << "\"";
        }
    }
}

// What every normalised result satisfies: finite parts, whole numbers in all but the last,
// the last below its ratio, and no part of the other sign.
void ExpectNormalised(const Parts& P, const std::vector<double>& Ratios, const std::string& What) {
    // The two flags record whether any part falls below zero and whether any lies above it. They
    // are set across all parts, so a mixed sign anywhere is caught.
    bool AnyNegative = false, AnyPositive = false;
    for (std::size_t I = 0; I < P.size(); ++I) {
        ASSERT_TRUE(std::isfinite(P[I])) << What << " part " << I;
        if (I + 1 < P.size()) {
            // All parts but the last must be whole numbers.
            EXPECT_EQ(P[I], std::trunc(P[I])) << What << " part " << I;
        }
        AnyNegative = AnyNegative || P[I] < 0;
        AnyPositive = AnyPositive || P[I] > 0;
    }
    // Ratios.back() is the ratio between the last two units, so the last part must be below it.
    // For FeetInches, that means under 12 inches.
    EXPECT_LT(std::fabs(P.back()), Ratios.back()) << What;
    EXPECT_FALSE(AnyNegative && AnyPositive) << What;
}

// Every reader meets every hostile text, once without a formatter and once with one. None of them
// may throw, and each result must still be normalised.
TEST_F(MixedText, HostileTextsNeverFail) {
    const std::vector<std::string> Texts = HostileTexts();
    TZarnFloatFormatter F;
    // The formatter is set or cleared on all four families before each pass.
    for (int WithFormatter = 0; WithFormatter < 2; ++WithFormatter) {
        for (TZarnBaseConversion* Family : {static_cast<TZarnBaseConversion*>(&Conv.Distance()),
                                            static_cast<TZarnBaseConversion*>(&Conv.Mass()),
                                            static_cast<TZarnBaseConversion*>(&Conv.AngleSize()),
                                            static_cast<TZarnBaseConversion*>(&Conv.Time())})
            Family->SetFormatter(WithFormatter ? &F : nullptr);
        for (const Reader& R : Readers) {
            for (std::size_t I = 0; I < Texts.size(); ++I) {
                Parts P;
                // Each result is assigned inside ASSERT_NO_THROW, so a throwing read ends the test
                // before the normalisation check runs.
                ASSERT_NO_THROW(P = R.Read(Conv, Texts[I])) << R.Name << " text " << I;
                ExpectNormalised(P, R.Ratios, std::string(R.Name) + " text " + std::to_string(I));
            }
        }
    }
    // Texts with no number in them read as all zeroes.
    for (const Reader& R : Readers)
        for (const std::string S : {"", "'", "          ", "-", "\xff\xfe", "nan inf"}) {
            // Words such as "nan" and "inf" do not count as numbers, so those texts too give only
            // zeroes.
            const Parts P = R.Read(Conv, S);
            for (double X : P)
                EXPECT_EQ(X, 0) << R.Name << " \"" << S << "\"";
        }
}

// A unit-name event that throws must not escape the parse. The result is then all zeroes, not the
// partly read value.
TEST_F(MixedText, ThrowingEventGivesZeroParts) {
    Conv.Time().OnGetUnitName = [](TZarnTableConversion&, int, std::string&) {
        throw std::runtime_error("handler failed");
    };
    // The -1 starting values show that the parse wrote its zero results, and did not just leave
    // the outputs alone.
    double H = -1, M = -1;
    EXPECT_NO_THROW(Conv.ParseHoursAndMinutes("2h 30min", H, M));
    EXPECT_EQ(H, 0);
    EXPECT_EQ(M, 0);
}

} // namespace
