// Inches as builders write them: Feet / Inches and Inches shown as fractions, and fractions
// read back in the mixed reader.
#include "MixedTextCases.h"

#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"

#include <cmath>
#include <stdexcept>
#include <string>

using namespace zarn;
using namespace zarn::mixedtest;

namespace {

using enum TZarnMeasurement;
// These are indices into the distance table. Index 122 is the joined Feet / Inches unit that
// follows the plain units.
constexpr int Metres = 0;
constexpr int Inches = 11;
constexpr int FeetInches = 122;

class InchFractions : public MixedText {
protected:
    // Sets the fraction step to 1/Denominator inch. It then converts metres to the mixed unit,
    // which yields feet as a decimal, and writes that number as feet-and-inches text.
    std::string FeetInchesOf(double Metre, int Denominator) {
        Conv.SetInchFraction(Denominator);
        return Conv.WriteMixed(ectDistance, FeetInches,
                               Conv.DoConversion(ectDistance, Metres, FeetInches, Metre));
    }
    // Parses mixed feet-and-inches text back to a decimal number of feet.
    double Read(const std::string& Text) { return Conv.ReadMixed(ectDistance, FeetInches, Text); }
};

// Traced for 1.7 m ≈ 66.929 in, which is 5' 6.929". At halves, 13.86 rounds to 14/2, giving 7". At
// eighths it becomes 6 7/8. At 32nds, 221.7 rounds to 222/32, which is shown reduced as 15/16. For
// 1.8285 m ≈ 71.988 in, rounding to 16ths reaches 72 and carries into the feet. At 64ths it stays
// 11 63/64.
TEST_F(InchFractions, FeetInchesForEveryDenominatorWithCarryAndSign) {
    const struct {
        double Metre;
        int Denominator;
        const char* Expected;
    } Cases[] = {
        {1.6764, 16, "5' 6\""},
        {1.7, 2, "5' 7\""},
        {1.7, 4, "5' 7\""},
        {1.7, 8, "5' 6 7/8\""},
        {1.7, 16, "5' 6 15/16\""},
        {1.7, 32, "5' 6 15/16\""}, // 30/32, reduced
        {1.7, 64, "5' 6 59/64\""},
        {1.8285, 16, "6' 0\""}, // 71.988 in rounds up to 72: one foot more
        {1.8285, 64, "5' 11 63/64\""},
        {1.8288 - 1e-9, 2, "6' 0\""},
        {0.0254 * 6.5, 16, "0' 6 1/2\""},
        {-1.7, 16, "-5' 6 15/16\""},
        {-1.8285, 8, "-6' 0\""},
        {-0.0001, 16, "0' 0\""}, // rounds to nothing: no minus
        {0, 64, "0' 0\""},
    };
    // Each case also prints its metres and denominator, so a failing row can be identified.
    for (const auto& C : Cases)
        EXPECT_EQ(FeetInchesOf(C.Metre, C.Denominator), C.Expected)
            << C.Metre << " m at 1/" << C.Denominator;

    // Every written text reads back as the value it shows.
    for (const int D : {2, 4, 8, 16, 32, 64})
        for (const double Metre : {1.7, -1.7, 1.8285, 0.0127, 123.456}) {
            const std::string Text = FeetInchesOf(Metre, D);
            const double Feet = Conv.DoConversion(ectDistance, Metres, FeetInches, Metre);
            // Rounds the feet to the nearest 1/(12·D) foot, which is the nearest 1/D inch. This is
            // the value the text is meant to show.
            const double Shown = std::round(Feet * 12 * D) / (12 * D);
            EXPECT_NEAR(Read(Text), Shown, 1e-12) << Text;
            // Writing the read-back value must give the same text again, so the rounding has a
            // fixed point.
            EXPECT_EQ(Conv.WriteMixed(ectDistance, FeetInches, Read(Text)), Text);
        }

    // Off again, the decimals; beyond 1e15 steps, the decimals too.
    EXPECT_EQ(FeetInchesOf(1.6764, 0), "5ft 6.0000in");
    Conv.SetInchFraction(64);
    // At 1e14 ft, 64ths of an inch would count 1e14 × 12 × 64 ≈ 7.7e16 steps, which is past 1e15,
    // so decimals are written instead.
    EXPECT_EQ(Conv.WriteMixed(ectDistance, FeetInches, 1e14), "100000000000000ft 0.0000in");
    // Other mixed units keep their decimals.
    EXPECT_EQ(Conv.WriteMixed(ectMass, 76, 5.5), "5lb 8.0000oz");
}

TEST_F(InchFractions, InchesAndOtherUnitsThroughWriteValue) {
    TZarnFormatter Formatter;
    // Thousands separators are switched on, so the whole part of a fraction is grouped in the row
    // for 1234.5 below.
    Formatter.GetFloatSettings()->SetShowThousands(true);
    Conv.SetFormatter(&Formatter);
    EXPECT_EQ(Conv.WriteValue(ectDistance, Inches, 6.9375), "6.9375");
    Conv.SetInchFraction(16);
    // 6.9375 is 6 + 15/16, so it is shown exactly at sixteenths.
    EXPECT_EQ(Conv.WriteValue(ectDistance, Inches, 6.9375), "6 15/16");
    EXPECT_EQ(Conv.WriteValue(ectDistance, Inches, 1234.5), "1,234 1/2");
    // -0.03125 in is half a sixteenth. It is shown as -1/16, so the half step rounds away from
    // zero, and the zero whole part is left out.
    EXPECT_EQ(Conv.WriteValue(ectDistance, Inches, -0.03125), "-1/16");
    // 1e20 in counts 1.6e21 sixteenths, far beyond 1e15, so the formatter's scientific form is
    // used.
    EXPECT_EQ(Conv.WriteValue(ectDistance, Inches, 1e20), "1.0000E+20"); // beyond 1e15 steps
    // Index 10, feet, is not an inch unit, so it stays decimal even with fractions on.
    EXPECT_EQ(Conv.WriteValue(ectDistance, 10, 6.9375), "6.9375");       // feet are decimal
    EXPECT_EQ(Conv.WriteValue(ectDistance, FeetInches, 5.5), "5' 6\"");
    EXPECT_EQ(Conv.WriteValue(ectMass, 76, 5.5), "5lb 8.0000oz");
    // Formatter is a local, so the pointer is cleared before the local goes out of scope.
    Conv.SetFormatter(nullptr);
}

TEST_F(InchFractions, OnlyTheSixDenominatorsAndChangesAreAnnounced) {
    // Negative values, 1, and values that are not a power of two within 2 to 64 are refused.
    for (const int D : {-16, 1, 3, 10, 128})
        EXPECT_THROW(Conv.SetInchFraction(D), std::invalid_argument) << D;
    // The refused calls leave the setting at its default of 0, which means off.
    EXPECT_EQ(Conv.GetInchFraction(), 0);
    // The listener counts change notifications. It derives from both the component base and the
    // notification interface, so it can be registered with Conv.
    struct Listener : TComponent, IZarnComponent {
        void SourceChanged(TComponent&) override { ++Changes; }
        void SourceDestroyed(TComponent&) override {}
        std::string GetVersion() const override { return "test"; }
        int Changes = 0;
    } L;
    Conv.RegisterForNotification(&L);
    Conv.SetInchFraction(8);
    // Setting 8 twice announces only the first call, and the return to 0 is announced again: two
    // changes in all.
    Conv.SetInchFraction(8);
    Conv.SetInchFraction(0);
    EXPECT_EQ(L.Changes, 2);
    // L is a local, so it is unregistered before it goes out of scope.
    Conv.UnregisterForNotification(&L);
}

TEST_F(InchFractions, TheMixedReaderReadsAWholeNumberAndAFraction) {
    // 5 ft plus 6 3/8 in is 5 + 6.375 / 12 = 5.53125 ft. Every spelling below must give this: with
    // or without marks or spaces, with words, in reversed order, and "51/8" read as an improper
    // fraction of inches.
    const double Expected = 5 + 6.375 / 12;
    for (const std::string Text : {"5' 6 3/8\"", "5'6 3/8\"", "5' 6 3/8", "5 6 3/8", "5ft 6 3/8in",
                                   "5 feet 6 3/8 inches", "6 3/8\" 5'", "5' 51/8\""})
        EXPECT_NEAR(Read(Text), Expected, 1e-12) << Text;
    EXPECT_NEAR(Read("-5' 6 3/8\""), -Expected, 1e-12);
    EXPECT_NEAR(Read("6 3/8\""), 6.375 / 12, 1e-12);
    EXPECT_NEAR(Read("5' 3/8\""), 5 + 0.375 / 12, 1e-12);
    // A fraction can be attached to the feet as well: 5 1/2' is 5.5 ft.
    EXPECT_NEAR(Read("5 1/2'"), 5.5, 1e-12);
    // The thousands separator in the feet is accepted, hence the looser tolerance at 1234 ft.
    EXPECT_NEAR(Read("1,234' 6 1/2\""), 1234 + 6.5 / 12, 1e-9);
    // Fractions read the same in the other mixed units.
    EXPECT_NEAR(Conv.ReadMixed(ectTime, 63, "2h 7 1/2min"), 2.125, 1e-12);
}

// A fraction with a zero denominator or a missing side must raise a mixed-text error. Reading it
// silently as zero is not allowed.
TEST_F(InchFractions, BadFractionsAreErrorsNotZero) {
    const struct {
        std::string Text;
        const char* Part;
        const char* Reason;
    } Cases[] = {
        {"5' 3/0\"", "3/0", "0 below the fraction line"},
        {"5' 6 3/0\"", "6 3/0", "0 below the fraction line"},
        {"5' 3/\"", "3/", "incomplete fraction"},
        {"5' /8\"", "/8", "incomplete fraction"},
        {"5 3/", "3/", "incomplete fraction"},
        {"5' 3/0", "3/0", "0 below the fraction line"},
    };
    for (const auto& C : Cases) {
        try {
            Read(C.Text);
            ADD_FAILURE() << C.Text << " was read";
        } catch (const EZarnMixedTextError& E) {
            EXPECT_EQ(E.Fault(), TZarnMixedTextFault::mfBadFraction) << C.Text;
            // The reported part includes any whole number that goes with the fraction, as in "6
            // 3/0".
            EXPECT_EQ(E.Part(), C.Part) << C.Text;
            // The message has the form: cannot read 'part' in 'text': reason.
            EXPECT_EQ(std::string(E.what()),
                      "cannot read '" + std::string(C.Part) + "' in '" + C.Text + "': " + C.Reason);
        }
    }
    // The readers that never fail give 0 for the bad part.
    double Feet = -1, In = -1;
    // This reader does not throw: it keeps the 5 feet and gives 0 for the unreadable inches.
    Conv.ParseFeetAndInches("5' 3/0\"", Feet, In);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(In, 0);
}

} // namespace
