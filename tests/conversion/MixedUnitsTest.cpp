// The mixed-unit API of the conversion component: ReadMixed reads a whole text or says why
// not, a leading minus is the sign of the whole value, WriteMixed writes it back.
#include "MixedTextCases.h"

#include "foundation/Errors.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

using namespace zarn;
using namespace zarn::mixedtest;

namespace {

TEST_F(MixedText, ReadMixedJoinsThePartsOfEveryTextItReadsWhole) {
    // The reader cases that leave something unread: no digit at all, and seconds without
    // their mark behind two other marks (the readers by name drop them as 0).
    const std::set<std::string> Refused = {"", "abc", "30\u00B0 15' 10"};
    for (const ReadCase& C : ReaderCases()) {
        const Reader& R = ReaderNamed(Readers, C.Reader);
        const std::string What = std::string(C.Reader) + " \"" + C.Text + "\"";
        if (Refused.contains(C.Text)) {
            EXPECT_THROW(Conv.ReadMixed(R.Measurement, R.Unit, C.Text), EZarnMixedTextError)
                << What;
            continue;
        }
        const double Expected = Joined(R, C.Expected);
        EXPECT_NEAR(Conv.ReadMixed(R.Measurement, R.Unit, C.Text), Expected,
                    1e-12 * std::max(1.0, std::fabs(Expected)))
            << What;
    }
}

TEST_F(MixedText, ReadMixedPassesOverWordsThatHoldNoNumber) {
    const struct {
        const char* Reader;
        std::string Text;
        double Value;
    } Cases[] = {
        {"FeetInches", "5 feet and 6 inches", 5.5},
        {"FeetInches", "5 ft. 6 in.", 5.5},
        {"DaysHoursMinutesSeconds", "1 days and 12 hrs", 1.5},
        {"HoursMinutes", "2h 30min later", 2.5},
        {"FeetInches", "about 5'", 5},
    };
    for (const auto& C : Cases) {
        const Reader& R = ReaderNamed(Readers, C.Reader);
        EXPECT_NEAR(Conv.ReadMixed(R.Measurement, R.Unit, C.Text), C.Value, 1e-12) << C.Text;
    }
}

TEST_F(MixedText, ReadMixedRefusesTextThatIsNoValue) {
    using enum TZarnMixedTextFault;
    const struct {
        const char* Reader;
        std::string Text;
        TZarnMixedTextFault Fault;
        std::string Part;
    } Cases[] = {
        {"FeetInches", "1e309' 6\"", mfUnreadablePart, "1e309"}, // beyond a double
        {"FeetInches", "5x 6y", mfUnreadablePart, "5x"},
        {"FeetInches", "5 foot 6 inch", mfUnreadablePart, "5 foot"}, // not "0 ft 6 in"
        {"FeetInches", "5' 6 7", mfUnreadablePart, "6 7"},
        {"FeetInches", "5 6 7", mfUnreadablePart, "6 7"},
        {"PoundsOunces", "3lb 4oz 5", mfUnreadablePart, "5"},
        {"StonesPoundsOunces", "1st 2lb 3oz 4", mfUnreadablePart, "4"},
        {"DegreesMinutesSeconds", "30\u00B0 15' 10", mfUnreadablePart, "10"},
        {"HoursMinutes", "2h 30min 15", mfUnreadablePart, "15"},
        {"DaysHoursMinutesSeconds", "1d 2h 3m 4s 5", mfUnreadablePart, "5"},
        {"MinutesSeconds", "(3)' 30\"", mfUnreadablePart, "(3)"},
        {"FeetInches", "abc", mfNoNumber, ""},
        {"FeetInches", "", mfNoNumber, ""},
        {"HoursMinutes", "-", mfNoNumber, ""},
        {"DaysHoursMinutesSeconds", "h min", mfNoNumber, ""},
        {"FeetInches", "1.7e308' 1.7e308\"", mfOutOfRange, ""}, // each a number, not the sum
    };
    for (const auto& C : Cases) {
        const Reader& R = ReaderNamed(Readers, C.Reader);
        const std::string What = std::string(C.Reader) + " \"" + C.Text + "\"";
        try {
            Conv.ReadMixed(R.Measurement, R.Unit, C.Text);
            ADD_FAILURE() << What << " was read";
        } catch (const EZarnMixedTextError& E) {
            EXPECT_EQ(E.Fault(), C.Fault) << What << ": " << E.what();
            EXPECT_EQ(E.Part(), C.Part) << What;
            EXPECT_EQ(E.Text(), C.Text) << What;
        }
    }
    // The messages name the text and the part.
    const auto Message = [&](int Unit, const std::string& Text) {
        try {
            Conv.ReadMixed(TZarnMeasurement::ectDistance, Unit, Text);
        } catch (const EZarnMixedTextError& E) {
            return std::string(E.what());
        }
        return std::string("read");
    };
    EXPECT_EQ(Message(122, "1e309' 6\""), "cannot read '1e309' in '1e309' 6\"'");
    EXPECT_EQ(Message(122, "abc"), "no number in 'abc'");
    EXPECT_EQ(Message(122, "1.7e308' 1.7e308\""), "'1.7e308' 1.7e308\"' is out of range");
    // A unit that is not mixed is a mistake of the caller.
    EXPECT_THROW(Conv.ReadMixed(TZarnMeasurement::ectDistance, 10, "5"), std::logic_error);
    EXPECT_THROW(Conv.WriteMixed(TZarnMeasurement::ectForce, 0, 5), std::logic_error);
}

TEST_F(MixedText, LeadingMinusIsTheSignOfTheWholeValue) {
    TZarnFloatFormatter F;
    F.SetDecimalPlaces(2);
    F.SetTrimTrailingZeroes(true);
    for (TZarnBaseConversion* Family : {static_cast<TZarnBaseConversion*>(&Conv.Distance()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Mass()),
                                        static_cast<TZarnBaseConversion*>(&Conv.AngleSize()),
                                        static_cast<TZarnBaseConversion*>(&Conv.Time())})
        Family->SetFormatter(&F);
    const struct {
        const char* Reader;
        std::string Text;
        double Value;
        std::string Written;
    } Cases[] = {
        {"FeetInches", "-5' 6\"", -5.5, "-5ft 6in"},
        {"FeetInches", "- 5 feet 6 inches", -5.5, "-5ft 6in"},
        {"FeetInches", "-5.99999 ft", -5.99999, "-6ft 0in"}, // the inches round up
        {"FeetInches", "-0' 6\"", -0.5, "-0ft 6in"},
        {"DegreesMinutes", "-33\u00B0 52'", -(33 + 52.0 / 60), "-33\u00B0 52''"},
        {"HoursMinutes", "-1h 30min", -1.5, "-1h 30min"},
        {"StonesPoundsOunces", "-1st 2lb 8oz", -(1 + 2.5 / 14), "-1st 2lb 8oz"},
        {"DaysHoursMinutesSeconds", "-1d 12h", -1.5, "-1d 12h 0min 0s"},
        {"MinutesSeconds", "-2 30", -2.5, "-2min 30s"},
    };
    for (const auto& C : Cases) {
        const Reader& R = ReaderNamed(Readers, C.Reader);
        const double Got = Conv.ReadMixed(R.Measurement, R.Unit, C.Text);
        EXPECT_NEAR(Got, C.Value, 1e-12) << C.Reader << " \"" << C.Text << "\"";
        EXPECT_EQ(Conv.WriteMixed(R.Measurement, R.Unit, Got), C.Written) << C.Text;
    }

    // Every mixed unit: text -> value -> text for negative values, whatever part rounds.
    for (const Reader& R : Readers) {
        for (const double V : {-5.5, -0.25, -1234.75, -(6 - 1e-9)}) {
            const std::string Text = Conv.WriteMixed(R.Measurement, R.Unit, V);
            ASSERT_EQ(Text.front(), '-') << R.Name << " " << V;
            const double Back = Conv.ReadMixed(R.Measurement, R.Unit, Text);
            EXPECT_NEAR(Back, V, 1e-8) << R.Name << " \"" << Text << "\"";
            EXPECT_EQ(Conv.WriteMixed(R.Measurement, R.Unit, Back), Text) << R.Name;
        }
        // A smallest part that rounds up carries into the larger ones, sign and all.
        EXPECT_EQ(Conv.WriteMixed(R.Measurement, R.Unit, -(6 - 1e-9)),
                  Conv.WriteMixed(R.Measurement, R.Unit, -6))
            << R.Name;
        EXPECT_EQ(Conv.WriteMixed(R.Measurement, R.Unit, -6).substr(0, 2), "-6") << R.Name;
    }
}

TEST_F(MixedText, ValuesTooLargeForFixedTextKeepTheirDigitsWhenWritten) {
    // The largest part of 1e20 or 1e308 goes in exponent form: with the 4 decimals, not with
    // one digit that is up to a tenth off ("3E+20ft" for 3.28e20 feet).
    for (const Reader& R : Readers) {
        for (const double V : {3.280839895013124e20, -1.0833333333333333e308, 1e15 + 0.5}) {
            const std::string Text = Conv.WriteMixed(R.Measurement, R.Unit, V);
            const double Back = Conv.ReadMixed(R.Measurement, R.Unit, Text);
            EXPECT_NEAR(Back, V, std::fabs(V) * 5e-5) << R.Name << " \"" << Text << "\"";
        }
    }
    const Reader& Feet = ReaderNamed(Readers, "FeetInches");
    EXPECT_EQ(Conv.WriteMixed(Feet.Measurement, Feet.Unit, 3.280839895013124e20),
              "3.2808E+20ft 0.0000in");
}

TEST_F(MixedText, HostileTextsGiveTheReadersValueOrTheMixedTextError) {
    // Where ReadMixed reads a text, it is the value the readers by name make of it; where it
    // does not, the reason is the typed error, never another failure or a value beyond a double.
    const std::vector<std::string> Texts = HostileTexts();
    for (const Reader& R : Readers) {
        int Read = 0;
        for (std::size_t I = 0; I < Texts.size(); ++I) {
            const std::string What = std::string(R.Name) + " text " + std::to_string(I);
            try {
                const double V = Conv.ReadMixed(R.Measurement, R.Unit, Texts[I]);
                ++Read;
                ASSERT_TRUE(std::isfinite(V)) << What;
                const double Expected = Joined(R, R.Read(Conv, Texts[I]));
                EXPECT_NEAR(V, Expected, 1e-12 * std::max(1.0, std::fabs(Expected))) << What;
            } catch (const EZarnMixedTextError&) {
            }
        }
        EXPECT_GT(Read, 0) << R.Name << ": some of the random texts are values";
    }
}

} // namespace
