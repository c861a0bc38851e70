/*
 * Shared material for the mixed-unit reader tests. AllReaders wraps each TZarnUnitConversion Parse
 * method into one text-to-parts function, together with the ratios between its parts, its
 * measurement and the index of its mixed unit. ReaderNamed looks a reader up by name for the
 * ReadCase rows. The MixedText fixture installs neutral format settings before each test and
 * restores the saved ones afterwards, because the expected parts assume "." decimals and "," group
 * marks; for example, "1,234' 0\"" reads as 1234 feet. Joined folds parts into one value in the
 * largest part, and HostileTexts yields fixed and reproducible random inputs for robustness
 * checks.
 */
#pragma once
// The mixed-unit readers as a table, the texts they are tried on and the fixture that fixes the
// regional record, shared by the tests of the readers by name and of the mixed-unit API.
#include "conversion/UnitConversion.h"
#include "formatting/FloatFormatter.h"
#include "platform/FormatRecord.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarn::mixedtest {

using Parts = std::vector<double>;

// Every reader as "text in, parts out", with the ratios between its parts.
struct Reader {
    const char* Name;
    std::function<Parts(TZarnUnitConversion&, const std::string&)> Read;
    // One ratio between each pair of neighbouring parts, so there is always one fewer ratio than
    // parts; for example, {24, 60, 60} for days, hours, minutes and seconds.
    std::vector<double> Ratios;
    TZarnMeasurement Measurement;
    // For the mass readers this is 76 plus the mixed unit's place, matching the 76 plain mass
    // units; it depends on that count staying fixed.
    int Unit; // the mixed unit's index
};

// Returns a new vector on each call. Each lambda sizes Parts to the number of outputs its Parse
// method takes and hands the elements over by reference for the method to fill.
inline std::vector<Reader> AllReaders() {
    return {
        {"FeetInches",
         [](TZarnUnitConversion& C, const std::string& S) {
             // The parts start at zero before the method runs.
             Parts P(2);
             C.ParseFeetAndInches(S, P[0], P[1]);
             return P;
         },
         {12},
         TZarnMeasurement::ectDistance,
         122},
        {"PoundsOunces",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParsePoundsAndOunces(S, P[0], P[1]);
             return P;
         },
         {16},
         TZarnMeasurement::ectMass,
         76},
        {"StonesPounds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseStonesAndPounds(S, P[0], P[1]);
             return P;
         },
         {14},
         TZarnMeasurement::ectMass,
         77},
        {"StonesPoundsOunces",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(3);
             C.ParseStonesPoundsAndOunces(S, P[0], P[1], P[2]);
             return P;
         },
         {14, 16},
         TZarnMeasurement::ectMass,
         78},
        {"DegreesMinutes",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseDegreesAndMinutes(S, P[0], P[1]);
             return P;
         },
         {60},
         TZarnMeasurement::ectAngleSize,
         23},
        {"DegreesMinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(3);
             C.ParseDegreesMinutesAndSeconds(S, P[0], P[1], P[2]);
             return P;
         },
         {60, 60},
         TZarnMeasurement::ectAngleSize,
         24},
        {"HoursMinutes",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseHoursAndMinutes(S, P[0], P[1]);
             return P;
         },
         {60},
         TZarnMeasurement::ectTime,
         63},
        {"HoursMinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(3);
             C.ParseHoursMinutesAndSeconds(S, P[0], P[1], P[2]);
             return P;
         },
         {60, 60},
         TZarnMeasurement::ectTime,
         64},
        {"DaysHoursMinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(4);
             C.ParseDaysHoursMinutesAndSeconds(S, P[0], P[1], P[2], P[3]);
             return P;
         },
         {24, 60, 60},
         TZarnMeasurement::ectTime,
         65},
        {"MinutesSeconds",
         [](TZarnUnitConversion& C, const std::string& S) {
             Parts P(2);
             C.ParseMinutesAndSeconds(S, P[0], P[1]);
             return P;
         },
         {60},
         TZarnMeasurement::ectTime,
         66},
    };
}

// Linear search by name. The reference points into All, so All must outlive it. An unknown name
// throws, so a misspelt reader in a case table fails loudly instead of being skipped.
inline const Reader& ReaderNamed(const std::vector<Reader>& All, const std::string& Name) {
    for (const Reader& R : All)
        if (Name == R.Name) return R;
    throw std::logic_error("no reader " + Name);
}

// Fixes the regional record for the test and puts the previous one back.
class MixedText : public testing::Test {
protected:
    void SetUp() override {
        // The current settings must be saved before the neutral ones replace them, or TearDown
        // would restore the neutral record instead of the previous one.
        Saved = SystemFormatSettings();
        SetSystemFormatSettings(NeutralFormatSettings());
    }
    // GoogleTest calls TearDown even when the test body fails, so a failing test does not leave
    // its settings to the tests that follow.
    void TearDown() override { SetSystemFormatSettings(Saved); }

    // Starts from the neutral record and swaps only the two separators, so every other field stays
    // neutral. It installs nothing itself; a test has to pass the result to
    // SetSystemFormatSettings.
    static TFormatSettings CommaDecimal() {
        TFormatSettings R = NeutralFormatSettings();
        R.DecimalSeparator = ",";
        R.ThousandSeparator = ".";
        return R;
    }

    // GoogleTest builds a new fixture for each test, so every test gets its own conversion object
    // and its own reader table.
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

// The ASSERT returns only from this helper, not from the calling test; it keeps the loop from
// indexing past the shorter vector. Parts are then compared with an absolute tolerance of 1e-9.
inline void ExpectParts(const Parts& Got, const Parts& Expected, const std::string& What) {
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (std::size_t I = 0; I < Got.size(); ++I)
        EXPECT_NEAR(Got[I], Expected[I], 1e-9) << What << " part " << I;
}

// What the readers make of texts, with "." decimals, "," groups and no formatter.
inline const std::vector<ReadCase>& ReaderCases() {
    // Built once on first use. The expected parts show normalisation: "18\"" becomes {1, 6} and "3
    // pounds 20 ounces" becomes {4, 4}. Blanks are collapsed in pairs before splitting, so "5  6"
    // joins into 56 feet while three blanks leave one separator.
    static const std::vector<ReadCase> Cases = {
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
        {"FeetInches", "-5' 6\"", {-5, -6}}, // the minus is the whole value's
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
    return Cases;
}

// The value a reader's parts stand for, in the largest part.
inline double Joined(const Reader& R, const Parts& P) {
    // Needs at least one part and at least size − 1 ratios. Divisors multiply as they go: for {1,
    // 2, 3, 4} with ratios {24, 60, 60} they are 24, 1440 and 86400, giving 1 + 2/24 + 3/1440 +
    // 4/86400 ≈ 1.0855 days.
    double Sum = P[0], Divisor = 1;
    for (std::size_t K = 1; K < P.size(); ++K) {
        Divisor *= R.Ratios[K - 1];
        Sum += P[K] / Divisor;
    }
    return Sum;
}

// Texts no reader can make sense of, and texts that stress the machinery.
inline std::vector<std::string> HostileTexts() {
    // Covers bare marks, separators alone, overflowing and denormal exponents, NaN and infinity
    // words, embedded NULs, broken UTF-8, other scripts and very long runs. The strings built with
    // an explicit length keep their NUL bytes, which a plain literal would cut short.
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
    // Each pass appends 10 bytes, since the degree sign is two, so Long is 30000 bytes of repeated
    // marks.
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
    // A fixed seed makes the 400 random texts the same on every run with a given standard library,
    // so a failing input can be reproduced.
    std::mt19937 Rng(7);
    std::uniform_int_distribution<std::size_t> Pick(0, Alphabet.size() - 1);
    // Between 1 and 40 tokens per text; the length in bytes can be larger because some tokens are
    // longer than one byte.
    std::uniform_int_distribution<int> Length(1, 40);
    for (int I = 0; I < 400; ++I) {
        std::string S;
        for (int N = Length(Rng); N > 0; --N)
            S += Alphabet[Pick(Rng)];
        T.push_back(S);
    }
    // 41 fixed texts, the long one and 400 random ones: 442 in all.
    return T;
}

} // namespace zarn::mixedtest
