/*
 * Exercises the format-settings holders and the float, integer, percent, currency and null
 * formatters through their setters, then checks the resulting text, the values read back, the
 * change events and the destruction notices. The settings tests switch between the regional record
 * and a custom one while counting OnChange calls. The float tests give each case a fresh
 * formatter, configure it through a setup callback, and compare its output with worked strings.
 * The local Listener is registered with a formatter to count SourceChanged and SourceDestroyed
 * calls, so it has to outlive the formatter it watches.
 */
#include "formatting/FloatFormatter.h"
#include "formatting/FormatSettings.h"
#include "formatting/NumericFormatters.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zarn;

namespace {

// Counts notifications and records what kind of source was destroyed.
class Listener : public TZarnBaseClass {
public:
    void SourceChanged(TZarnBaseClass&) override { ++Changes; }
    void SourceDestroyed(TZarnBaseClass& Source) override {
        // While an object is being destroyed, dynamic_cast sees only the class whose destructor is
        // running. A true result therefore means the notice arrived while the float formatter part
        // of the source still existed.
        DestroyedWasFloat = dynamic_cast<TZarnFloatFormatter*>(&Source) != nullptr;
        ++Destroyed;
    }
    int Changes = 0;
    int Destroyed = 0;
    bool DestroyedWasFloat = false;
};

} // namespace

// While regional mode is on, single-field setters are dropped and raise no event. Once it is off,
// each effective write fires OnChange exactly once.
TEST(FormatSettings, RegionalModeIgnoresSingleFieldsUntilTurnedOff) {
    TZarnFormatSettingsSection Section;
    int Fired = 0;
    Section.OnChange = [&](TZarnBaseSection&) { ++Fired; };
    ASSERT_TRUE(Section.GetUseRegional());

    // In regional mode this write is dropped, so the getter still returns the regional "." and
    // nothing fires.
    Section.SetDecimalSeparator(",");
    EXPECT_EQ(Section.GetDecimalSeparator(), ".");
    EXPECT_TRUE(Section.GetUseRegional());
    EXPECT_EQ(Fired, 0);

    Section.SetFormatSettings(SystemFormatSettings()); // equal record: stays regional
    EXPECT_TRUE(Section.GetUseRegional());
    EXPECT_EQ(Fired, 0);

    // Turning regional mode off is the first event and the comma write is the second, which is why
    // Fired is 2 after the repeated write.
    Section.SetUseRegional(false);
    Section.SetDecimalSeparator(",");
    Section.SetDecimalSeparator(","); // unchanged: no second event
    EXPECT_EQ(Section.GetDecimalSeparator(), ",");
    EXPECT_EQ(Fired, 2);
    EXPECT_FALSE(Section.GetAllDefaults());
    // Names and enumerated fields announce an effective write once, and nothing else.
    Section.SetShortDayNames(2, "Mo");
    Section.SetShortDayNames(2, "Mo");
    // Day index 8 lies outside the day-name table, so it is ignored without an event. Only the
    // first "Mo" write and the currency-format write count, which takes Fired from 2 to 4.
    Section.SetShortDayNames(8, "x");
    Section.SetCurrencyFormat(TZarnCurrencyFormat::cfValueSpaceSymbol);
    EXPECT_EQ(Section.GetShortDayNames(2), "Mo");
    EXPECT_EQ(Section.GetCurrencyFormat(), TZarnCurrencyFormat::cfValueSpaceSymbol);
    EXPECT_EQ(Fired, 4);

    // Restoring all defaults returns the section to the regional record and fires one more event,
    // so Fired reaches 5.
    Section.SetAllDefaults(true);
    EXPECT_TRUE(Section.GetUseRegional());
    EXPECT_EQ(Section.GetDecimalSeparator(), ".");
    EXPECT_EQ(Fired, 5);
}

TEST(FormatSettings, OneDifferentMonthNameMakesTheRecordCustom) {
    TZarnFormatSettings Holder;
    TFormatSettings Rec = Holder.GetFormatSettings();
    // The record's array is zero-based while the getter below is one-based, so index 4 here is
    // month 5 there.
    Rec.LongMonthNames[4] = "Mai";
    EXPECT_TRUE(Holder.SetFormatSettings(Rec));
    EXPECT_FALSE(Holder.GetUseRegional());
    EXPECT_EQ(Holder.GetLongMonthNames(5), "Mai");
    Holder.SetShortMonthNames(13, "x"); // out of range: ignored
    EXPECT_EQ(Holder.GetShortMonthNames(13), "");
    // Reset goes back to the regional record, where month 5 reads "May" again.
    Holder.Reset();
    EXPECT_TRUE(Holder.GetUseRegional());
    EXPECT_EQ(Holder.GetLongMonthNames(5), "May");
}

TEST(FormatSettings, StoredBytesOutsideTheEnumerationsReadAsUnknown) {
    TZarnFormatSettings Holder;
    struct {
        std::uint8_t Stored;
        TNegativeCurrencyFormat Expected;
    } Neg[] = {{15, TNegativeCurrencyFormat::ncfBracketsValueSpaceSymbol},
               {16, TNegativeCurrencyFormat::ncfUnknown},
               {200, TNegativeCurrencyFormat::ncfUnknown},
               {0, TNegativeCurrencyFormat::ncfBracketsSymbolValue}};
    // Stored bytes inside an enumeration's range map to their member, and every other byte maps to
    // the Unknown member. The rows bracket that boundary: 0 and 15 are valid and 16 is not.
    for (const auto& C : Neg) {
        Holder.RawRecord().NegCurrFormat = C.Stored;
        EXPECT_EQ(Holder.GetNegCurrencyFormat(), C.Expected) << int(C.Stored);
    }
    // The positive currency format has a smaller range, so 3 is still a member while 5 already
    // reads as cfUnknown.
    Holder.RawRecord().CurrencyFormat = 5;
    EXPECT_EQ(Holder.GetCurrencyFormat(), TZarnCurrencyFormat::cfUnknown);
    Holder.RawRecord().CurrencyFormat = 3;
    EXPECT_EQ(Holder.GetCurrencyFormat(), TZarnCurrencyFormat::cfValueSpaceSymbol);
}

// A locale name on the holder loads that locale's record and leaves regional mode. An empty name
// goes back to regional mode but keeps the previous name readable. A section loads the record too,
// yet reports an empty name.
TEST(FormatSettings, LocaleNameOnTheHolderAndOnTheSection) {
    TZarnFormatSettings Holder;
    Holder.SetLocaleName("de_DE.UTF-8");
    EXPECT_FALSE(Holder.GetUseRegional());
    EXPECT_EQ(Holder.GetFormatSettings(), LocaleFormatSettings("de_DE.UTF-8"));
    Holder.SetLocaleName("");
    EXPECT_TRUE(Holder.GetUseRegional());
    EXPECT_EQ(Holder.GetLocaleName(), "de_DE.UTF-8");
    EXPECT_EQ(Holder.GetFormatSettings(), SystemFormatSettings());

    TZarnFormatSettingsSection Section;
    Section.SetLocaleName("de_DE.UTF-8");
    EXPECT_EQ(Section.GetLocaleName(), "");
    EXPECT_EQ(Section.GetFormatSettings(), LocaleFormatSettings("de_DE.UTF-8"));
}

// One table row: Setup configures a default formatter, then Value is formatted and compared with
// Expected, with Name identifying the row in failure output.
struct DoubleToStrCase {
    const char* Name;
    std::function<void(TZarnFloatFormatter&)> Setup;
    double Value;
    const char* Expected;
};

TEST(FloatFormatter, DoubleToStrChoosesTheForm) {
    // Thousands and Sci are shared setups. Each row still gets its own fresh formatter, so only
    // its own setup applies.
    auto Thousands = [](TZarnFloatFormatter& F) { F.SetShowThousands(true); };
    // With the scientific range on, values inside the range print in fixed form with groups, and
    // values outside it switch to E notation. For example, 1234567890 lies above SciMax and prints
    // as 1.2346E+9, while 1e9 itself stays fixed.
    auto Sci = [](TZarnFloatFormatter& F) {
        F.SetShowThousands(true);
        F.SetSciRange(true);
    };
    // The default is four decimal places, as the plain row 1234567.8910 shows. Rounding to zero
    // keeps the sign, so -0.00001 prints as -0.0000, or as (0.0000) with brackets. Blank-when-zero
    // treats 1e-300 as zero for a double.
    const DoubleToStrCase Cases[] = {
        {"plain", [](TZarnFloatFormatter&) {}, 1234567.891, "1234567.8910"},
        {"thousands", Thousands, 1234567.891, "1,234,567.8910"},
        {"lakh", [](TZarnFloatFormatter& F) { F.SetLakhFormatting(true); }, 1234567.891,
         "12,34,567.8910"},
        {"trimmed",
         [](TZarnFloatFormatter& F) {
             F.SetShowThousands(true);
             F.SetTrimTrailingZeroes(true);
         },
         1234567.891, "1,234,567.891"},
        {"trim 12", [](TZarnFloatFormatter& F) { F.SetTrimTrailingZeroes(true); }, 12, "12"},
        {"zero", [](TZarnFloatFormatter&) {}, 0, "0.0000"},
        {"blank zero", [](TZarnFloatFormatter& F) { F.SetBlankWhenZero(true); }, 1e-300, ""},
        {"neg to zero", [](TZarnFloatFormatter&) {}, -0.00001, "-0.0000"},
        {"brackets", [](TZarnFloatFormatter& F) { F.SetBracketsForNegative(true); }, -0.00001,
         "(0.0000)"},
        {"plus", [](TZarnFloatFormatter& F) { F.SetShowPlusSign(true); }, 2.5, "+2.5000"},
        {"above SciMax", Sci, 1234567890, "1.2346E+9"},
        {"at SciMax", Sci, 1e9, "1,000,000,000.0000"},
        {"within tolerance of SciMax", Sci, 1e9 * (1 + 1e-14), "1,000,000,000.0000"},
        {"below SciMin", Sci, 5e-8, "5.0000E-8"},
        {"at SciMin", Sci, 1e-7, "0.0000"},
        {"zero in sci range", Sci, 0, "0.0000"},
        {"below SciMin trimmed",
         [](TZarnFloatFormatter& F) {
             F.SetSciRange(true);
             F.SetTrimTrailingZeroes(true);
         },
         5e-8, "5E-8"},
        {"sci keeps minus",
         [](TZarnFloatFormatter& F) {
             F.SetSciRange(true);
             F.SetBracketsForNegative(true);
         },
         -5e-8, "-5.0000E-8"},
        {"no sci range, huge", [](TZarnFloatFormatter&) {}, 1e16, "1.0000E+16"},
        {"places 0 trimmed",
         [](TZarnFloatFormatter& F) {
             // With zero places and trimming on, only decimals are trimmed, so 1200 keeps its
             // integer zeros.
             F.SetDecimalPlaces(0);
             F.SetTrimTrailingZeroes(true);
         },
         1200, "1200"},
    };
    // A new formatter per row stops one row's settings from leaking into the next.
    for (const auto& C : Cases) {
        TZarnFloatFormatter F;
        C.Setup(F);
        EXPECT_EQ(F.DoubleToStr(C.Value), C.Expected) << C.Name;
    }
    // Extended values keep 18 integer digits, count as zero only below 5e-3240 and compare
    // with the tolerance 1e-17.
    TZarnFloatFormatter F;
    // Without the scientific range, a double switches to E form at 1e16, but an extended still
    // prints 1e16 in fixed form and only switches at 1e18.
    EXPECT_EQ(F.ExtendedToStr(1e16L), "10000000000000000.0000");
    EXPECT_EQ(F.ExtendedToStr(1e18L), "1.0000E+18");
    F.SetBlankWhenZero(true);
    // For an extended, 1e-300 is not zero, so blank-when-zero still prints 0.0000. Only 1e-3300,
    // below the extended zero limit, blanks out.
    EXPECT_EQ(F.ExtendedToStr(1e-300L), "0.0000");
    EXPECT_EQ(F.ExtendedToStr(1e-3300L), "");
    F.SetSciRange(true);
    // A relative excess of 1e-14 is larger than the extended tolerance, so this value counts as
    // above SciMax. An excess of 1e-18 falls within the tolerance and stays fixed.
    EXPECT_EQ(F.ExtendedToStr(1e9L * (1 + 1e-14L)), "1.0000E+9");
    EXPECT_EQ(F.ExtendedToStr(1e9L * (1 + 1e-18L)), "1000000000.0000");
}

TEST(FloatFormatter, ExtendedToSciStrAndReading) {
    TZarnFloatFormatter F;
    F.SetShowThousands(true);
    F.SetBracketsForNegative(true);
    // With the scientific range off, ExtendedToSciStr always uses E form, and that form keeps a
    // leading minus even when brackets are set.
    EXPECT_EQ(F.ExtendedToSciStr(-1234.5L), "-1.2345E+3");
    F.SetSciRange(true);
    EXPECT_EQ(F.ExtendedToSciStr(-1234.5L), "-1234.5000"); // in range: no brackets, no groups
    EXPECT_EQ(F.ExtendedToSciStr(-1234.5e10L), "-1.2345E+13");
    // The explicit two places round 2.675 up to 2.68, although the nearest double to 2.675 lies
    // just below it.
    EXPECT_EQ(F.DoubleToStr(2.675, 2), "2.68");
    // Reading accepts brackets and group separators, and any text that is no number reads as 0.
    EXPECT_EQ(F.StrToDouble("(1,234.5)"), -1234.5);
    EXPECT_EQ(F.StrToDouble("abc"), 0);
    EXPECT_EQ(F.StrToExtended("0.1"), 0.1L);
    double D = 1;
    EXPECT_EQ(F.ReadDouble("(1,234.5)", D), TZarnReadStatus::rsNumber);
    EXPECT_EQ(D, -1234.5);
    // 1e400 overflows a double, so ReadDouble reports rsOverflow while StrToDouble just returns 0.
    // As an extended the same text fits, and only 1e5000 overflows.
    EXPECT_EQ(F.ReadDouble("1e400", D), TZarnReadStatus::rsOverflow);
    EXPECT_EQ(F.StrToDouble("1e400"), 0);
    EXPECT_EQ(F.ReadDouble("abc", D), TZarnReadStatus::rsNoNumber);
    Extended X = 1;
    EXPECT_EQ(F.ReadExtended("1e400", X), TZarnReadStatus::rsNumber);
    EXPECT_EQ(X, 1e400L);
    EXPECT_EQ(F.ReadExtended("1e5000", X), TZarnReadStatus::rsOverflow);
}

TEST(FloatFormatter, InvariantsAndTolerantSetters) {
    Listener L; // outlives the source, which tells it of its destruction
    TZarnFloatFormatter F;
    F.RegisterForNotification(&L);
    // Lakh grouping turns thousands on, and turning thousands off clears lakh. Each of the two
    // calls fires one change.
    F.SetLakhFormatting(true);
    EXPECT_TRUE(F.GetShowThousands());
    F.SetShowThousands(false);
    EXPECT_FALSE(F.GetLakhFormatting());
    EXPECT_EQ(L.Changes, 2);

    // A negative SciMax is stored as its magnitude, which is the third change.
    F.SetSciMax(-1e6);
    EXPECT_EQ(F.GetSciMax(), 1e6);
    F.SetSciMax(1e6 * (1 + 1e-15)); // within 1e-13: no change
    EXPECT_EQ(F.GetSciMax(), 1e6);
    F.SetDecimalPlaces(4); // unchanged
    EXPECT_EQ(L.Changes, 3);
    // Decimal places are clamped to 255 as the fourth change. Reset then restores the defaults
    // with a fifth.
    F.SetDecimalPlaces(300);
    EXPECT_EQ(F.GetDecimalPlaces(), 255);
    EXPECT_FALSE(F.UsingDefaults());
    F.Reset();
    EXPECT_TRUE(F.UsingDefaults());
    EXPECT_EQ(L.Changes, 5);
    F.Reset(); // nothing to restore: no notification
    EXPECT_EQ(L.Changes, 5);

    // Editing a copy of the custom record and handing it back counts as one change and leaves the
    // defaults. Afterwards 1.5 prints with a comma decimal separator.
    TFormatSettings Rec = F.GetCustomSettings()->GetFormatSettings();
    Rec.DecimalSeparator = ",";
    F.SetCustomSettings(Rec);
    EXPECT_EQ(L.Changes, 6);
    EXPECT_FALSE(F.UsingDefaults());
    EXPECT_EQ(F.DoubleToStr(1.5), "1,5000");
}

TEST(FloatFormatter, ListenersSeeAFloatFormatterWhenItIsDestroyed) {
    Listener L;
    {
        TZarnFloatFormatter F;
        F.RegisterForNotification(&L);
    }
    EXPECT_EQ(L.Destroyed, 1);
    EXPECT_TRUE(L.DestroyedWasFloat);
}

// OnCustomFormatting runs on every format and read call and may edit the record. A change to Sep
// between calls therefore shows up in the next result, and two formats plus one read make three
// calls.
TEST(FloatFormatter, OnCustomFormattingSuppliesTheRecordAtEveryCall) {
    TZarnFloatFormatter F;
    std::string Sep = ",";
    int Calls = 0;
    F.OnCustomFormatting = [&](TZarnBaseClass& Sender, TFormatSettings& Rec) {
        EXPECT_EQ(&Sender, &F);
        ++Calls;
        Rec.DecimalSeparator = Sep;
        Rec.ThousandSeparator = " ";
    };
    F.SetShowThousands(true);
    EXPECT_EQ(F.DoubleToStr(1234.5), "1 234,5000");
    Sep = ";";
    EXPECT_EQ(F.DoubleToStr(1234.5), "1 234;5000");
    EXPECT_EQ(F.StrToDouble("1 234;5"), 1234.5);
    EXPECT_EQ(Calls, 3);
}

TEST(FloatFormatter, DoubleToStringsUsesTheFormatterPreferences) {
    TZarnFloatFormatter F;
    F.SetDecimalPlaces(2);
    std::string A, B, C;
    // With factor 12, 5.99999 leaves a remainder of 0.99999 × 12 = 11.99988. Two places round that
    // to 12.00, which carries into the whole part, giving 6 with 0.00 left over.
    F.DoubleToStrings(5.99999, 12, A, B);
    EXPECT_EQ(A + "|" + B, "6|0.00");
    F.SetDecimalPlaces(4);
    // -1.5 splits into -1 and 0.5 × 12 = 6.0000, and the sign goes on the whole part only.
    F.DoubleToStrings(-1.5, 12, A, B);
    EXPECT_EQ(A + "|" + B, "-1|6.0000");
    F.SetLeadingZeroes(true);
    // Leading zeroes pad the remainder to two digits, and trimming removes "6.0000" down to "06".
    F.SetTrimTrailingZeroes(true);
    F.DoubleToStrings(-1.5, 12, A, B);
    EXPECT_EQ(A + "|" + B, "-1|06");
    // Factors are applied in turn: 1.75 gives 1 whole, then 0.75 × 3 = 2.25 gives 2, then 0.25 ×
    // 12 = 3, printed as 03.
    EXPECT_EQ(F.DoubleToStrings(1.75, {3, 12}), (std::vector<std::string>{"1", "2", "03"}));
    std::vector<double> Factors{3, 12};
    EXPECT_EQ(F.DoubleToStrings(1.75, Factors).size(), 3u);
    // A zero factor cannot split the value and throws EZarnMathError.
    EXPECT_THROW(F.DoubleToStrings(1.0, 0.0, A, B), EZarnMathError);
}

TEST(IntegerFormatter, IntToStrAndStrToInt) {
    struct {
        bool Thousands, Lakh, Blank, Plus;
        std::int64_t Value;
        const char* Expected;
    } Cases[] = {
        {true, false, false, false, -1234567, "-1,234,567"},
        {true, true, false, false, -1234567, "-12,34,567"},
        {false, false, false, false, -1234567, "-1234567"},
        {false, false, true, false, 0, ""},
        {true, false, true, false, 0, ""},
        {false, false, false, true, 5, "+5"},
        {false, false, false, true, 0, "0"},
    };
    // Each row sets all four integer options before formatting. Blank-when-zero wins over
    // grouping, and the plus sign is never put on zero.
    for (const auto& C : Cases) {
        TZarnIntegerFormatter F;
        F.SetShowThousands(C.Thousands);
        F.SetLakhFormatting(C.Lakh);
        F.SetBlankWhenZero(C.Blank);
        F.SetShowPlusSign(C.Plus);
        EXPECT_EQ(F.IntToStr(C.Value), C.Expected) << C.Value;
    }
    TZarnIntegerFormatter F;
    // StrToInt reads the leading digits, returns 0 for empty text, and clamps values above the
    // 32-bit maximum to 2147483647.
    EXPECT_EQ(F.StrToInt("12abc"), 12);
    EXPECT_EQ(F.StrToInt(""), 0);
    EXPECT_EQ(F.StrToInt("9,999,999,999"), 2147483647);
}

TEST(OtherFormatters, DefaultsAndNullText) {
    // The percent formatter defaults to two places with the percent symbol shown, and clearing the
    // symbol leaves the defaults until Reset.
    TZarnPercentFormatter P;
    EXPECT_EQ(P.GetDecimalPlaces(), 2);
    EXPECT_TRUE(P.UsingDefaults());
    P.SetShowPercentSymbol(false);
    EXPECT_FALSE(P.UsingDefaults());
    P.Reset();
    EXPECT_TRUE(P.GetShowPercentSymbol());

    TZarnCurrencyFormatter C;
    C.SetShowPlusSign(true); // an integer property breaks the currency defaults too
    EXPECT_FALSE(C.UsingDefaults());

    Listener L; // outlives the source, which tells it of its destruction
    TZarnNullFormatter N;
    N.RegisterForNotification(&L);
    EXPECT_EQ(N.GetNullStr(), "<empty>");
    // Blank-when-null hides the null text without losing it, so turning it off brings "<empty>"
    // back. The two toggles are the only two changes.
    N.SetBlankWhenNull(true);
    EXPECT_EQ(N.GetNullStr(), "");
    N.SetBlankWhenNull(false);
    EXPECT_EQ(N.GetNullStr(), "<empty>");
    // Setting the text it already holds fires nothing, so Changes stays at 2.
    N.SetNullStr("<empty>");
    EXPECT_EQ(L.Changes, 2);
    N.SetNullStr("-");
    EXPECT_FALSE(N.UsingDefaults());
}
