// Reading and writing mixed units: feet and inches, stones/pounds/ounces, degrees/minutes/
// seconds and days/hours/minutes/seconds, with and without a formatter.
#include "conversion/UnitConversion.h"
#include "formatting/FloatFormatter.h"
#include "platform/FormatRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace zarn;

namespace {

using Parts = std::vector<double>;

// Every reader as "text in, parts out", with the ratios between its parts.
struct Reader {
    const char* Name;
    std::function<Parts(TZarnUnitConversion&, const std::string&)> Read;
    std::vector<double> Ratios;
};

std::vector<Reader> AllReaders() {
    return {
        {"FeetInches",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseFeetAndInches(S, P[0], P[1]);
             return P;
         },
         {12}},
        {"PoundsOunces",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParsePoundsAndOunces(S, P[0], P[1]);
             return P;
         },
         {16}},
        {"StonesPounds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseStonesAndPounds(S, P[0], P[1]);
             return P;
         },
         {14}},
        {"StonesPoundsOunces",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(3);
             C.ParseStonesPoundsAndOunces(S, P[0], P[1], P[2]);
             return P;
         },
         {14, 16}},
        {"DegreesMinutes",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseDegreesAndMinutes(S, P[0], P[1]);
             return P;
         },
         {60}},
        {"DegreesMinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(3);
             C.ParseDegreesMinutesAndSeconds(S, P[0], P[1], P[2]);
             return P;
         },
         {60, 60}},
        {"HoursMinutes",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseHoursAndMinutes(S, P[0], P[1]);
             return P;
         },
         {60}},
        {"HoursMinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(3);
             C.ParseHoursMinutesAndSeconds(S, P[0], P[1], P[2]);
             return P;
         },
         {60, 60}},
        {"DaysHoursMinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(4);
             C.ParseDaysHoursMinutesAndSeconds(S, P[0], P[1], P[2], P[3]);
             return P;
         },
         {24, 60, 60}},
        {"MinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseMinutesAndSeconds(S, P[0], P[1]);
             return P;
         },
         {60}},
    };
}

const Reader& ReaderNamed(const std::vector<Reader>& All, const std::string& Name) {
    for (const Reader& R : All)
        if (Name == R.Name) return R;
    throw std::logic_error("no reader " + Name);
}

// Fixes the regional record for the test and puts the previous one back.
class MixedText : public testing::Test {
protected:
    void SetUp() override {
        Saved = SystemFormatSettings();
        SetSystemFormatSettings(NeutralFormatSettings());
    }
    void TearDown() override { SetSystemFormatSettings(Saved); }

    static TFormatSettings CommaDecimal() {
        TFormatSettings R = NeutralFormatSettings();
        R.DecimalSeparator = ",";
        R.ThousandSeparator = ".";
        return R;
    }

    TZarnUnitConversion Conv;
    const std::vector<Reader> Readers = AllReaders();

private:
    TFormatSettings Saved;
};

struct ReadCase {
    const char* Reader;
    std::string Text;
    Parts Expected;
};

void ExpectParts(const Parts& Got, const Parts& Expected, const std::string& What) {
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (std::size_t I = 0; I < Got.size(); ++I)
        EXPECT_NEAR(Got[I], Expected[I], 1e-9) << What << " part " << I;
}

TEST_F(MixedText, ReadersWithoutFormatter) {
    const ReadCase Cases[] = {
        // Feet and inches: marks, abbreviations, names, no marks, decimals, reversed order.
        {"FeetInches", "5' 6\"", {5, 6}},
        {"FeetInches", "5ft 6in", {5, 6}},
        {"FeetInches", "5 feet 6 inches", {5, 6}},
        {"FeetInches", "5 FEET 6 Inches", {5, 6}},
        {"FeetInches", "5ft6in", {5, 6}},
        {"FeetInches", "5 6", {5, 6}},
        {"FeetInches", "5.5", {5, 6}},
        {"FeetInches", "6\" 5'", {5, 6}},
        {"FeetInches", "5'", {5, 0}},
        {"FeetInches", "5 feet", {5, 0}},
        {"FeetInches", "5' 6", {5, 6}},      // the text after the feet mark is the inches
        {"FeetInches", "6\"", {0, 6}},       // inches alone
        {"FeetInches", "18\"", {1, 6}},      // normalised
        {"FeetInches", "5  6", {56, 0}},     // double blanks go before splitting
        {"FeetInches", "5   6", {5, 6}},     // three blanks leave one
        {"FeetInches", "-5' 6\"", {-4, -6}}, // -5 + 6/12
        {"FeetInches", "1,234' 0\"", {1234, 0}},
        {"FeetInches", "  5' 6\"  ", {5, 6}},
        {"FeetInches", "", {0, 0}},
        {"FeetInches", "abc", {0, 0}},
        {"PoundsOunces", "3lb 4oz", {3, 4}},
        {"PoundsOunces", "3' 4\"", {3, 4}},
        {"PoundsOunces", "3 pounds 20 ounces", {4, 4}},
        {"StonesPounds", "10st 3lb", {10, 3}},
        {"StonesPounds", "10 stones 15 pounds", {11, 1}},
        {"StonesPoundsOunces", "1st 2lb 3oz", {1, 2, 3}},
        {"StonesPoundsOunces", "1? 2' 3\"", {1, 2, 3}},
        {"StonesPoundsOunces", "1 2 3", {1, 2, 3}},
        {"StonesPoundsOunces", "2 stones 3 pounds", {2, 3, 0}},
        {"DegreesMinutes", "12d 30m", {12, 30}},
        {"DegreesMinutes", "12 deg 30 min", {12, 30}},
        {"DegreesMinutes", "12 degs 30 mins", {12, 30}},
        {"DegreesMinutes", "12 degrees 30 minutes", {12, 30}},
        {"DegreesMinutes", "12\u00B0 30'", {12, 30}},
        {"DegreesMinutes", "12\u00B0 30''", {12, 30}},
        {"DegreesMinutes", "12D 30M", {12, 30}},
        {"DegreesMinutes", "12.5", {12, 30}},
        {"DegreesMinutesSeconds", "30\u00B0 15' 10\"", {30, 15, 10}},
        {"DegreesMinutesSeconds", "30\u00B0 15' 10", {30, 15, 0}}, // no seconds mark
        {"DegreesMinutesSeconds", "30d 15m 10s", {30, 15, 10}},
        {"DegreesMinutesSeconds", "30 deg 15 min 10 sec", {30, 15, 10}},
        {"DegreesMinutesSeconds", "30 degrees 15 minutes 10 seconds", {30, 15, 10}},
        {"DegreesMinutesSeconds", "30 15 10", {30, 15, 10}},
        {"HoursMinutes", "2h 30min", {2, 30}},
        {"HoursMinutes", "2 hrs 30 mins", {2, 30}},
        {"HoursMinutes", "2 hours 30 minutes", {2, 30}},
        {"HoursMinutes", "2hr 90m", {3, 30}},
        {"HoursMinutes", "2.5", {2, 30}},
        {"HoursMinutesSeconds", "1h 2m 3s", {1, 2, 3}},
        {"HoursMinutesSeconds", "1 hr 2 min 3 sec", {1, 2, 3}},
        {"HoursMinutesSeconds", "1\u00B0 2' 3\"", {1, 2, 3}},
        {"DaysHoursMinutesSeconds", "1 2 3 4", {1, 2, 3, 4}},
        {"DaysHoursMinutesSeconds", "1 days 36 hrs", {2, 12, 0, 0}},
        {"DaysHoursMinutesSeconds", "1d 2h 3m 4s", {1, 2, 3, 4}},
        {"DaysHoursMinutesSeconds", "1# 2\u00B0 3' 4\"", {1, 2, 3, 4}},
        {"DaysHoursMinutesSeconds", "3 hours 30 minutes", {0, 3, 30, 0}},
        {"MinutesSeconds", "3min 30s", {3, 30}},
        {"MinutesSeconds", "3 min 30 sec", {3, 30}},
        {"MinutesSeconds", "3' 90\"", {4, 30}},
        {"MinutesSeconds", "3.5", {3, 30}},
        // Plural words are read before the one-letter abbreviations take their last letter.
        {"MinutesSeconds", "3 mins 30 secs", {3, 30}},
        {"HoursMinutesSeconds", "1 hrs 2 mins 3 secs", {1, 2, 3}},
        {"DaysHoursMinutesSeconds", "1 days 2 hrs 3 mins 4 secs", {1, 2, 3, 4}},
        {"DegreesMinutesSeconds", "30 degs 15 mins 10 secs", {30, 15, 10}},
    };
    for (const ReadCase& C : Cases) {
        // Rounding may leave the last part a hair off; the whole parts must be exact.
        const Parts Got = ReaderNamed(Readers, C.Reader).Read(Conv, C.Text);
        ExpectParts(Got, C.Expected, std::string(C.Reader) + " \"" + C.Text + "\"");
        for (std::size_t I = 0; I + 1 < Got.size(); ++I)
            EXPECT_EQ(Got[I], C.Expected[I]) << C.Reader << " \"" << C.Text << "\" part " << I;
    }
}

TEST_F(MixedText, FamilyObjectsReadLikeTheComponent) {
    TZarnDistanceConversion D;
    double Feet = -1, Inches = -1;
    D.ParseFeetAndInches("5 feet 6 inches", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
    TZarnTimeConversion T;
    double Days, Hours, Minutes, Seconds;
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
    for (const Case& C : Cases)
        EXPECT_EQ(P.GetNumberBefore(*C.R, C.S, C.Pos), C.Expected)
            << "pos " << C.Pos << " expected length " << C.Expected.size();
}

TEST_F(MixedText, SplitAndNormalise) {
    Probe P;
    const TFormatSettings R = NeutralFormatSettings();
    double A, B, C, D;
    P.SplitTwoParts(R, U"5 6 7", -1, -1, A, B); // one blank splits, the rest is unreadable
    EXPECT_EQ(A, 5);
    EXPECT_EQ(B, 0);
    P.SplitThreeParts(R, U"1 2 3.5", -1, -1, -1, A, B, C);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(B, 2);
    EXPECT_EQ(C, 3.5);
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

    A = -5, B = 6;
    Probe::NormaliseTwoParts(A, B, 12);
    EXPECT_EQ(A, -4);
    EXPECT_EQ(B, -6);
    A = 1, B = 70, C = 30;
    Probe::NormaliseThreeParts(A, B, C, 60, 60);
    EXPECT_EQ(A, 2);
    EXPECT_EQ(B, 10);
    EXPECT_NEAR(C, 30, 1e-9);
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
        if (Unit == static_cast<int>(TZarnDistance::edtFeet)) Name = "P\u00E9s";
        if (Unit == static_cast<int>(TZarnDistance::edtInches)) Name = "\u0434\u044E\u0439\u043C";
    };
    double Feet, Inches;
    Conv.ParseFeetAndInches("5 P\u00C9S 6 \u0414\u042E\u0419\u041C", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);

    // An abbreviation made empty does not turn every blank into a mark.
    Conv.Distance().OnGetAbbrev = [](TZarnTableConversion&, int Unit, std::string& Abbrev) {
        if (Unit == static_cast<int>(TZarnDistance::edtInches)) Abbrev.clear();
        if (Unit == static_cast<int>(TZarnDistance::edtFeet)) Abbrev = "pp";
    };
    Conv.ParseFeetAndInches("5 6", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
    Conv.ParseFeetAndInches("7pp 3", Feet, Inches);
    EXPECT_EQ(Feet, 7);
    EXPECT_EQ(Inches, 3);
    // The writer takes the abbreviations from the same event.
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(7.25), "7pp 3.0000");
}

TEST_F(MixedText, CommaDecimalRecord) {
    // Regional record with "," decimals and "." groups, no formatter.
    SetSystemFormatSettings(CommaDecimal());
    double A, B, C;
    Conv.ParseFeetAndInches("5,5", A, B);
    EXPECT_EQ(A, 5);
    EXPECT_NEAR(B, 6, 1e-12);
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
    TZarnFloatFormatter F;
    F.SetCustomSettings(CommaDecimal());
    Conv.Distance().SetFormatter(&F);
    Conv.ParseFeetAndInches("1.234,5", A, B);
    EXPECT_EQ(A, 1234);
    EXPECT_NEAR(B, 6, 1e-12);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6,0000in");
    Conv.Distance().SetFormatter(nullptr);
}

TEST_F(MixedText, FormatterRecordInForceDecidesTheSeparators) {
    // The formatter reads numbers with the record its event supplies; the separators removed
    // and recognised before that must come from the same record.
    TZarnFloatFormatter F;
    F.OnCustomFormatting = [](TZarnBaseClass&, TFormatSettings& R) { R = CommaDecimal(); };
    Conv.Distance().SetFormatter(&F);
    double Feet, Inches;
    Conv.ParseFeetAndInches("5,5", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_NEAR(Inches, 6, 1e-12);
    Conv.ParseFeetAndInches("2,25' 1,5\"", Feet, Inches); // 2.25 ft + 1.5 in = 2 ft 4.5 in
    EXPECT_EQ(Feet, 2);
    EXPECT_NEAR(Inches, 4.5, 1e-12);
    Conv.Distance().SetFormatter(nullptr);
}

TEST_F(MixedText, WritersWithoutFormatter) {
    struct Case {
        std::function<std::string()> Write;
        std::string Expected;
    };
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
    for (const Case& C : Cases)
        EXPECT_EQ(C.Write(), C.Expected);
}

TEST_F(MixedText, WritersWithFormatter) {
    TZarnFloatFormatter F;
    for (TZarnBaseConversion* Family : {static_cast<TZarnBaseConversion*>(&Conv.Distance()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Mass()),
                                        static_cast<TZarnBaseConversion*>(&Conv.AngleSize()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Time())})
        Family->SetFormatter(&F);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6.0000in"); // the default 4 decimals

    F.SetDecimalPlaces(2);
    EXPECT_EQ(Conv.DoubleToHoursMinutesStr(1.999999), "2h 0.00min"); // carry
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.99999), "6ft 0.00in");
    EXPECT_EQ(Conv.DoubleToHoursMinutesSecondsStr(1.9999999), "2h 0min 0.00s"); // cascade
    EXPECT_EQ(Conv.DoubleToDaysHoursMinutesSecondsStr(-1.25), "-1d 6h 0min 0.00s");

    F.SetTrimTrailingZeroes(true);
    EXPECT_EQ(Conv.DoubleToFeetInchesStr(5.5), "5ft 6in");
    EXPECT_EQ(Conv.DoubleToPoundsOuncesStr(3.3), "3lb 4.8oz");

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
    std::mt19937_64 Rng(20240605);
    std::uniform_real_distribution<double> Dist(0, 100000);
    for (const Pair& P : Pairs) {
        const Reader& R = ReaderNamed(Readers, P.Reader);
        for (int I = 0; I < 200; ++I) {
            const double V = I == 0 ? 0.0 : Dist(Rng);
            const std::string Text = P.Write(V);
            const Parts Got = R.Read(Conv, Text);
            double Sum = Got[0], Divisor = 1;
            for (std::size_t K = 1; K < Got.size(); ++K) {
                Divisor *= R.Ratios[K - 1];
                Sum += Got[K] / Divisor;
            }
            ASSERT_NEAR(Sum, V, 1e-8) << P.Reader << " \"" << Text << "\"";
        }
    }
}

// Texts no reader can make sense of, and texts that stress the machinery.
std::vector<std::string> HostileTexts() {
    std::vector<std::string> T = {
        "",
        " ",
        "'",
        "\"",
        "\u00B0",
        "#",
        "?",
        "''''\"\"\"\u00B0\u00B0##??",
        "'\"\u00B0#?",
        "          ",
        ",,,,,,",
        ".....",
        "-",
        "+-eE",
        "e'e\"",
        "--5'--6\"",
        "1e999' 1e999\"",
        "1e-999' 5\"",
        "1.79e308 1.79e308 1.79e308 1.79e308",
        "1.79e308' 1.79e308\"",
        "-1.79e308 -1.79e308 -1.79e308 -1.79e308",
        "nan inf",
        "NaN' INF\"",
        std::string(1, '\0'),
        std::string("5\0'6\"", 5),
        std::string("\0\0\0 \0", 5),
        "\xff\xfe\xc3",
        "\xc2",     // half a degree sign
        "5\xc2' 6", // a broken sequence before a mark
        "\xc2\xb0\xc2",
        "\u00C4\u00D6\u00DC \u00DF\u00E7\u00F1 \u0130\u0131 \u017F",
        "\u65E5\u672C\u8A9E 5 \u65E5",
        "\U0001F600' \U0001F600\"",
        "degs mins secs hrs days d h m s",
        "DEGSDEGSDEGS",
        "5 feet feet feet 6 inches inches",
        std::string(30000, '9'),
        std::string(30000, ' '),
        std::string(20000, '\''),
        "(5)' (6)\"",
        "5%' 6%\"",
    };
    std::string Long;
    for (int I = 0; I < 3000; ++I)
        Long += "1' 2\" 3\u00B0 ";
    T.push_back(Long);
    // Random texts from an alphabet rich in what the readers react to.
    const std::vector<std::string> Alphabet = {"0",      "1",
                                               "5",      "9",
                                               ".",      ",",
                                               "-",      "+",
                                               "e",      "E",
                                               " ",      "  ",
                                               "'",      "\"",
                                               "\u00B0", "#",
                                               "?",      "d",
                                               "h",      "m",
                                               "s",      "ft",
                                               "in",     "lb",
                                               "st",     "oz",
                                               "min",    "hrs",
                                               "deg",    "\u00E9",
                                               "\u0414", "\xff",
                                               "\xc2",   std::string(1, '\0'),
                                               "\t",     "(",
                                               "%"};
    std::mt19937 Rng(7);
    std::uniform_int_distribution<std::size_t> Pick(0, Alphabet.size() - 1);
    std::uniform_int_distribution<int> Length(1, 40);
    for (int I = 0; I < 400; ++I) {
        std::string S;
        for (int N = Length(Rng); N > 0; --N)
            S += Alphabet[Pick(Rng)];
        T.push_back(S);
    }
    return T;
}

// What every normalised result satisfies: finite parts, whole numbers in all but the last,
// the last below its ratio, and no part of the other sign.
void ExpectNormalised(const Parts& P, const std::vector<double>& Ratios, const std::string& What) {
    bool AnyNegative = false, AnyPositive = false;
    for (std::size_t I = 0; I < P.size(); ++I) {
        ASSERT_TRUE(std::isfinite(P[I])) << What << " part " << I;
        if (I + 1 < P.size()) {
            EXPECT_EQ(P[I], std::trunc(P[I])) << What << " part " << I;
        }
        AnyNegative = AnyNegative || P[I] < 0;
        AnyPositive = AnyPositive || P[I] > 0;
    }
    EXPECT_LT(std::fabs(P.back()), Ratios.back()) << What;
    EXPECT_FALSE(AnyNegative && AnyPositive) << What;
}

TEST_F(MixedText, HostileTextsNeverFail) {
    const std::vector<std::string> Texts = HostileTexts();
    TZarnFloatFormatter F;
    for (int WithFormatter = 0; WithFormatter < 2; ++WithFormatter) {
        for (TZarnBaseConversion* Family : {static_cast<TZarnBaseConversion*>(&Conv.Distance()),
                                            static_cast<TZarnBaseConversion*>(&Conv.Mass()),
                                            static_cast<TZarnBaseConversion*>(&Conv.AngleSize()),
                                            static_cast<TZarnBaseConversion*>(&Conv.Time())})
            Family->SetFormatter(WithFormatter ? &F : nullptr);
        for (const Reader& R : Readers) {
            for (std::size_t I = 0; I < Texts.size(); ++I) {
                Parts P;
                ASSERT_NO_THROW(P = R.Read(Conv, Texts[I])) << R.Name << " text " << I;
                ExpectNormalised(P, R.Ratios, std::string(R.Name) + " text " + std::to_string(I));
            }
        }
    }
    // Texts with no number in them read as all zeroes.
    for (const Reader& R : Readers)
        for (const std::string S : {"", "'", "          ", "-", "\xff\xfe", "nan inf"}) {
            const Parts P = R.Read(Conv, S);
            for (double X : P)
                EXPECT_EQ(X, 0) << R.Name << " \"" << S << "\"";
        }
}

TEST_F(MixedText, ThrowingEventGivesZeroParts) {
    Conv.Time().OnGetUnitName = [](TZarnTableConversion&, int, std::string&) {
        throw std::runtime_error("handler failed");
    };
    double H = -1, M = -1;
    EXPECT_NO_THROW(Conv.ParseHoursAndMinutes("2h 30min", H, M));
    EXPECT_EQ(H, 0);
    EXPECT_EQ(M, 0);
}

} // namespace
