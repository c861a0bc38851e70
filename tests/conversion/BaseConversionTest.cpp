// The table-driven base, checked on two small families of its own: one proportional with a
// mixed unit, one with a reciprocal formula.
#include "conversion/TableConversion.h"
#include "formatting/FloatFormatter.h"
#include "foundation/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace zarn {
namespace {

// The enumerators double as row indices: the tests below pass int(TLen::eFeet) and the like
// wherever a unit index is expected, so the enumerator order and the row order must match.
enum class TLen { eMetres, eCentimetres, eFeet, eInches, eMinutesOfArc, eKilometres };

// Metres has factor 1 and is the storage unit, so each other factor is that unit's size in metres.
// A null US name falls back to the International one. Sixtieths has an empty abbreviation, which
// is what lets the AbbrevList test see its name put in its place.
constexpr TZarnUnitRow LenRows[] = {
    Unit(TLen::eMetres, "Metres", "Meters", "m", 1),
    Unit(TLen::eCentimetres, "Centimetres", "Centimeters", "cm", 0.01L, 100),
    Unit(TLen::eFeet, "Feet", nullptr, "ft", 0.3048L),
    Unit(TLen::eInches, "Inches", nullptr, "in", 0.0254L),
    Unit(TLen::eMinutesOfArc, "Sixtieths", nullptr, "", 1.0L / 60, 60),
    Unit(TLen::eKilometres, "Kilometres", "Kilometers", "km", 1000),
};
// A row out of order fails the build here rather than mislabelling units at run time.
static_assert(RowsInOrder(LenRows));

// Six plain units and one mixed unit, Feet / Inches, at index 6.
constexpr TZarnMixedUnit LenMixed[] = {
    {TZarnMeasurement::ectDistance, 2, {2, 3}, {12}, {U'\'', U'"'}, {0, 1}, {}},
};
// Seven units in all: the six rows keep indices 0 to 5 and the mixed Feet / Inches takes 6, after
// every plain unit.
class TLenConversion : public TZarnTableConversion {
public:
    TLenConversion() : TZarnTableConversion(LenRows, LenMixed) {}
};

// Unit 0 is the storage unit and unit 1 its reciprocal, so 8 Units Per is stored as 0.125.
enum class TRecip { ePerUnit, eUnitsPer };
// FormulaUnit gives no factor, so this unit's value goes through the FormulaToStorage and
// FormulaFromStorage overrides below instead of a multiplication.
constexpr TZarnUnitRow RecipRows[] = {
    Unit(TRecip::ePerUnit, "Per Unit", nullptr, "pu", 1),
    FormulaUnit(TRecip::eUnitsPer, "Units Per", nullptr, "up"),
};

// Stored = 1 / x both ways: an exact zero raises the float division error.
class TRecipConversion : public TZarnTableConversion {
public:
    // Only rows are passed and no mixed table, so this family has plain units alone.
    TRecipConversion() : TZarnTableConversion(RecipRows) {}

protected:
    // The unit index is not needed, as there is only one formula unit. CheckedDivide turns a zero
    // divisor into an EZarnFloatError with ffZeroDivide, which
    // ConvertRestoresTheStoredValueAlsoOnErrors relies on.
    Extended FormulaToStorage(int, Extended X) override { return CheckedDivide(1.0L, X); }
    // Reading Units Per from a stored zero fails the same way, which is how Convert(0, 0, 1) below
    // throws in its getter step, after its setter step has already succeeded.
    Extended FormulaFromStorage(int, Extended V) override { return CheckedDivide(1.0L, V); }
};

// 19 units, as many as the acceleration family, all proportional.
enum class TNineteen : int {};
constexpr auto MakeNineteen() {
    std::array<TZarnUnitRow, 19> Rows{};
    for (int I = 0; I < 19; ++I)
        Rows[static_cast<std::size_t>(I)] = Unit(TNineteen{I}, "U", nullptr, "", I + 1);
    return Rows;
}
// Being constexpr, the rows are computed at compile time and live at namespace scope like LenRows.
constexpr auto NineteenRows = MakeNineteen();
// Its only job is a hidden-status string long enough that a wrong length or offset in it is easy
// to see.
class TNineteenConversion : public TZarnTableConversion {
public:
    TNineteenConversion() : TZarnTableConversion(NineteenRows) {}
};

TEST(BaseConversion, StartsAtZeroWithNothingHidden) {
    TLenConversion C;
    EXPECT_EQ(C.GetValue(), 0.0);
    EXPECT_EQ(C.NoHiddenUnits(), 0);
    EXPECT_EQ(C.NoUnits(), 7);
    EXPECT_EQ(C.NoPlainUnits(), 6);
    EXPECT_EQ(C.NoMixedUnits(), 1);
    EXPECT_EQ(C.GetLanguage(), TZarnLanguage::elEnglishInt);
    EXPECT_EQ(C.GetFormatter(), nullptr);
}

// Old is set before the handler is attached and New after it, so Stored tells whether the second
// call alone changed the value and fired.
struct SetValueCase {
    double Old, New;
    bool Stored;
};

TEST(BaseConversion, SetValueStoresOnlyRealChangesAndFiresOnce) {
    // The tolerance is relative and falls between 1e-14 (kept) and 5e-13 (stored). A zero against
    // any non-zero is always a change, while 0.0 and -0.0 compare equal and count as none.
    const SetValueCase Cases[] = {
        {1.0, 1.0 + 1e-14, false}, // within the relative tolerance
        {1.0, 1.0 + 5e-13, true},  // beyond it
        {1e-300, 0.0, true},       // exactly one of them is zero
        {0.0, 1e-300, true},
        {0.0, -0.0, false}, // both exact zeros
        {-2.5, -2.5 * (1 + 2e-14), false},
        {5.0, -5.0, true},
    };
    for (const auto& K : Cases) {
        TLenConversion C;
        C.SetValue(K.Old);
        int Fired = 0;
        // The handler gets the family itself as Sender, which is checked to be this very object.
        C.OnChange = [&](TZarnBaseConversion& Sender) {
            EXPECT_EQ(&Sender, &C);
            ++Fired;
        };
        C.SetValue(K.New);
        EXPECT_EQ(C.GetValue(), K.Stored ? K.New : K.Old) << K.Old << " -> " << K.New;
        EXPECT_EQ(Fired, K.Stored ? 1 : 0) << K.Old << " -> " << K.New;
    }
}

// Each unit has one character, '1' for hidden and '0' for shown; with units 2 and 5 hidden this
// gives "0010010000000000000".
TEST(BaseConversion, HiddenStatusStringBothWays) {
    TNineteenConversion C;
    C.SetHidden(2, true);
    C.SetHidden(5, true);
    EXPECT_EQ(C.GetHiddenStatusAsStr(), "0010010000000000000");
    EXPECT_EQ(C.NoHiddenUnits(), 2);

    // Only '1' hides a unit, so "0x1" hides unit 2 alone and "1 1" units 0 and 2. A short string
    // shows every unit it does not reach.
    const struct {
        const char* In;
        std::vector<int> Hidden;
    } Cases[] = {
        {"01", {1}},
        {"0x1", {2}},
        {"", {}},
        {"1111111111111111111111111",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"0000000000000000000111", {}}, // characters past the units are ignored
        {"1 1", {0, 2}},
    };
    // The cases share one family in order, so each string must replace every bit the previous one
    // set; "1111…" followed by a string with no '1' within 19 places shows that it does.
    for (const auto& K : Cases) {
        C.SetHiddenStatusAsStr(K.In);
        std::vector<int> Got;
        for (int I = 0; I < C.NoUnits(); ++I)
            if (C.GetHidden(I)) Got.push_back(I);
        EXPECT_EQ(Got, K.Hidden) << '"' << K.In << '"';
        // However long or short the input was, the stored status has exactly NoUnits characters.
        EXPECT_EQ(C.GetHiddenStatusAsStr().size(), 19u);
    }
}

TEST(BaseConversion, HiddenIndicesOutsideTheFamilyAreIgnored) {
    TLenConversion C;
    C.SetHidden(-1, true);
    C.SetHidden(7, true);
    EXPECT_EQ(C.NoHiddenUnits(), 0);
    EXPECT_FALSE(C.GetHidden(-1));
    EXPECT_FALSE(C.GetHidden(7));
    // Index 6 is in range because the count includes the mixed unit, unlike the indices -1 and 7
    // above.
    C.SetHidden(6, true); // the mixed unit has its own bit
    EXPECT_TRUE(C.GetHidden(6));
    EXPECT_EQ(C.GetHiddenStatusAsStr(), "0000001");
}

// Each entry holds a text and the unit's index, so after hiding units the shown ones keep their
// own indices (0, 2, 3…), not positions in the list.
TEST(BaseConversion, ListsWalkPlainThenMixedAndSkipHidden) {
    TLenConversion C;
    const TZarnList All = {{"Metres", 0},    {"Centimetres", 1}, {"Feet", 2},         {"Inches", 3},
                           {"Sixtieths", 4}, {"Kilometres", 5},  {"Feet / Inches", 6}};
    EXPECT_EQ(C.UnitList(false), All);
    const TZarnList Abbrevs = {{"m", 0}, {"cm", 1}, {"ft", 2},     {"in", 3},
                               {"", 4},  {"km", 5}, {"ft / in", 6}};
    // The mixed unit's abbreviation joins the component abbreviations with " / ". The second
    // argument puts the name in place of an empty abbreviation, which changes entry 4 only.
    EXPECT_EQ(C.AbbrevList(true, false), Abbrevs);
    TZarnList Subs = Abbrevs;
    Subs[4].Text = "Sixtieths";
    EXPECT_EQ(C.AbbrevList(true, true), Subs);

    C.SetHidden(1, true);
    C.SetHidden(6, true);
    const TZarnList Shown = {
        {"Metres", 0}, {"Feet", 2}, {"Inches", 3}, {"Sixtieths", 4}, {"Kilometres", 5}};
    EXPECT_EQ(C.UnitList(false), Shown);
    EXPECT_EQ(C.UnitList(true), All);
    // The first argument of AbbrevList includes hidden units when true; with it false, units 1 and
    // 6 drop out of seven, leaving five.
    EXPECT_EQ(C.AbbrevList(false, true).size(), 5u);
}

TEST(BaseConversion, NamesFollowLanguageAndEvents) {
    TLenConversion C;
    C.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(C.GetUnit(0), "Meters");
    EXPECT_EQ(C.GetUnit(2), "Feet"); // no US text: the International one
    C.SetLanguage(TZarnLanguage::elSwedish);
    EXPECT_EQ(C.GetUnit(5), "Kilometres");
    EXPECT_EQ(C.GetAbbrev(4), "");
    // Indices outside the family, above or below, give an empty name rather than an error.
    EXPECT_EQ(C.GetUnit(99), "");
    EXPECT_EQ(C.GetUnit(-1), "");

    // The mixed name is built from its components, so an event on a component shows in it.
    C.OnGetUnitName = [](TZarnTableConversion&, int Unit, std::string& Text) {
        // The handler is called with the unit index and may rewrite the text; the mixed unit's
        // name asks for unit 3 through it, so "Zoll" shows in "Feet / Zoll".
        if (Unit == 3) Text = "Zoll";
    };
    C.OnGetAbbrev = [](TZarnTableConversion&, int Unit, std::string& Text) {
        if (Unit == 2) Text = "'";
    };
    EXPECT_EQ(C.GetUnit(6), "Feet / Zoll");
    EXPECT_EQ(C.GetAbbrev(6), "' / in");
}

TEST(BaseConversion, ResourcesFallBackToInternationalText) {
    TLenConversion C;
    const TZarnUnitResources& R = C.Resources();
    EXPECT_EQ(R.GetName(TZarnLanguage::elEnglishUS, 1), "Centimeters");
    EXPECT_EQ(R.GetName(TZarnLanguage::elEnglishUS, 3), "Inches");
    EXPECT_EQ(R.GetName(TZarnLanguage::elGerman, 1), "Centimetres");
    EXPECT_EQ(R.GetAbbrev(TZarnLanguage::elEnglishUS, 5), "km");
    EXPECT_EQ(R.GetAbbrev(TZarnLanguage::elFrench, 4), "");
    // Index 6 is the mixed unit, which has no row in the resources, so even the International name
    // is empty.
    EXPECT_EQ(R.GetName(TZarnLanguage::elEnglishInt, 6), "");

    // A resource set built from the rows alone, apart from any family, gets the same International
    // and US texts.
    TZarnUnitResources Own(LenRows);
    Own.AddName(3, TZarnLanguage::elGerman, "Zoll");
    // An empty stored name counts as none, so GetName falls back to the International "Feet".
    Own.AddName(2, TZarnLanguage::elGerman, ""); // stored empty: falls back
    EXPECT_EQ(Own.GetName(TZarnLanguage::elGerman, 3), "Zoll");
    EXPECT_EQ(Own.GetName(TZarnLanguage::elGerman, 2), "Feet");
    EXPECT_EQ(Own.GetName(TZarnLanguage::elEnglishInt, 3), "Inches");
    Own.AddAbbrev(4, TZarnLanguage::elEnglishInt, "s");
    // With no Polish abbreviation the International one just added is used.
    EXPECT_EQ(Own.GetAbbrev(TZarnLanguage::elPolish, 4), "s");
}

TEST(BaseConversion, FurtherLanguagesShowTheirOwnNames) {
    TLenConversion C;
    // Resources() hands out the family's own set, so a name added here shows at once in GetUnit,
    // in the mixed name and in the lists.
    C.Resources().AddName(3, TZarnLanguage::elGerman, "Zoll");
    C.SetLanguage(TZarnLanguage::elGerman);
    EXPECT_EQ(C.GetUnit(3), "Zoll");
    EXPECT_EQ(C.GetUnit(6), "Feet / Zoll");
    EXPECT_EQ(C.UnitList(true)[3].Text, "Zoll");
    C.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(C.GetUnit(3), "Inches");
}

TEST(BaseConversion, SetLanguageFiresOnlyOnChangeAndHandlerMayReplace) {
    TLenConversion C;
    int Fired = 0;
    // The language comes by reference, so the handler may replace the one being set.
    C.OnLanguageChange = [&](TZarnBaseConversion&, TZarnLanguage& Language) {
        ++Fired;
        if (Language == TZarnLanguage::elSwedish) Language = TZarnLanguage::elEnglishUS;
    };
    // Setting the language the family already has fires nothing.
    C.SetLanguage(TZarnLanguage::elEnglishInt);
    EXPECT_EQ(Fired, 0);
    C.SetLanguage(TZarnLanguage::elEnglishUS);
    C.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(Fired, 1);
    // Swedish differs from the current US, so the handler runs, but its replacement makes the
    // stored language US again.
    C.SetLanguage(TZarnLanguage::elSwedish);
    EXPECT_EQ(Fired, 2);
    EXPECT_EQ(C.GetLanguage(), TZarnLanguage::elEnglishUS);
    EXPECT_EQ(C.GetUnit(0), "Meters");
}

TEST(BaseConversion, SetterAndGetterUseFactorsInExtendedPrecision) {
    TLenConversion C;
    // One foot is stored as 0.3048 metres; then 0.3048 / 0.0254 must give exactly 12, which the
    // extended-precision factors make hold.
    C.SetUnitValue(1, int(TLen::eFeet));
    EXPECT_EQ(C.GetValue(), 0.3048);
    EXPECT_EQ(C.GetUnitValue(int(TLen::eInches)), 12.0);
    // A 1/n factor is undone by multiplying by n.
    C.SetUnitValue(7, int(TLen::eCentimetres));
    EXPECT_DOUBLE_EQ(C.GetUnitValue(int(TLen::eCentimetres)), 7.0);
    C.SetValue(1);
    EXPECT_EQ(C.GetUnitValue(int(TLen::eMinutesOfArc)), 60.0);
    // 90 sixtieths times 1/60 stores 1.5 metres.
    C.SetUnitValue(90, int(TLen::eMinutesOfArc));
    EXPECT_EQ(C.GetValue(), 1.5);
    // 2.1336 / 0.3048 gives exactly 7 feet.
    EXPECT_EQ(C.Convert(2.1336, int(TLen::eMetres), int(TLen::eFeet)), 7.0);
}

TEST(BaseConversion, IndicesPastThePlainUnitsLeaveTheValue) {
    TLenConversion C;
    C.SetValue(0.1234567890123);
    // 6 is the mixed unit and 7, 1000 and -1 lie outside the family: the setter ignores them all
    // and the getter hands back the stored value.
    for (int U : {6, 7, 1000, -1}) {
        C.SetUnitValue(99, U);
        EXPECT_EQ(C.GetValue(), 0.1234567890123) << U;
        EXPECT_EQ(C.GetUnitValue(U), 0.1234567890123) << U;
    }
    // The storage unit hands the stored value back unchanged, also a subnormal one.
    C.SetValue(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(C.GetUnitValue(0), std::numeric_limits<double>::denorm_min());
}

// Convert sets the value in the source unit, reads it in the target unit and then puts the old
// value back; each of the two stores fires OnChange.
TEST(BaseConversion, ConvertRestoresTheStoredValueAlsoOnErrors) {
    TRecipConversion C;
    C.SetValue(4);
    int Fired = 0;
    C.OnChange = [&](TZarnBaseConversion&) { ++Fired; };
    // 8 Units Per stores 1/8, read back in the storage unit as 0.125.
    EXPECT_EQ(C.Convert(8, 1, 0), 0.125);
    EXPECT_EQ(C.GetValue(), 4.0);
    EXPECT_EQ(Fired, 2); // away and back

    try {
        // The setter's own 1/0 fails, so nothing was stored and the value stays 4.
        C.Convert(0, 1, 0);
        ADD_FAILURE() << "no error for 1/0";
    } catch (const EZarnFloatError& E) {
        EXPECT_EQ(E.Fault(), TZarnFloatFault::ffZeroDivide);
    }
    EXPECT_EQ(C.GetValue(), 4.0);
    // The getter's formula fails on a stored zero; the value is put back first.
    EXPECT_THROW(C.Convert(0, 0, 1), EZarnFloatError);
    EXPECT_EQ(C.GetValue(), 4.0);
}

// 1e306 km is 1e309 m, beyond the largest double, so the setter throws ffOverflow before it stores
// anything.
TEST(BaseConversion, OverflowRaisesAndStoresNothing) {
    TLenConversion C;
    C.SetValue(3);
    try {
        C.SetUnitValue(1e306, int(TLen::eKilometres));
        ADD_FAILURE() << "no overflow";
    } catch (const EZarnFloatError& E) {
        EXPECT_EQ(E.Fault(), TZarnFloatFault::ffOverflow);
    }
    EXPECT_EQ(C.GetValue(), 3.0);
    C.SetValue(1e307);
    // 1e307 m is 1e309 cm, so the getter overflows the same way.
    EXPECT_THROW(C.GetUnitValue(int(TLen::eCentimetres)), EZarnFloatError);
    EXPECT_THROW(C.Convert(1e306, int(TLen::eKilometres), 0), EZarnFloatError);
    EXPECT_EQ(C.GetValue(), 1e307);
    // A result within the extended range but beyond the double range must not come back as inf.
    EXPECT_THROW(C.Convert(1.7e308, int(TLen::eMetres), int(TLen::eCentimetres)), EZarnFloatError);
}

TEST(BaseConversion, ComponentsOfMixedUnits) {
    TLenConversion C;
    // Only the mixed unit has components, the indices of Feet and Inches; plain or out-of-range
    // units give an empty list.
    EXPECT_EQ(C.Components(6), (std::vector<int>{2, 3}));
    EXPECT_TRUE(C.Components(5).empty());
    EXPECT_TRUE(C.Components(7).empty());
}

// SetFormatter registers the family as a listener of its formatter, and switching formatters
// unregisters it from the old one.
TEST(BaseConversion, FormatterLinkIsDroppedWhenTheFormatterGoes) {
    TLenConversion C;
    auto First = std::make_unique<TZarnFloatFormatter>();
    TZarnFloatFormatter Second;
    C.SetFormatter(First.get());
    EXPECT_EQ(C.GetFormatter(), First.get());
    EXPECT_TRUE(First->IsListener(&C));
    C.SetFormatter(First.get()); // again: still registered once
    EXPECT_TRUE(First->IsListener(&C));
    C.SetFormatter(&Second);
    EXPECT_FALSE(First->IsListener(&C));
    EXPECT_TRUE(Second.IsListener(&C));
    C.SetFormatter(First.get());
    // Destroying the formatter tells its listeners, and the family clears its pointer so it never
    // reaches the freed object.
    First.reset();
    EXPECT_EQ(C.GetFormatter(), nullptr);
    // Another source going away leaves the link alone.
    C.SetFormatter(&Second);
    {
        // Other registers C with itself; its destruction also notifies C, which drops its link
        // only when the source going away is its own formatter.
        TRecipConversion Other;
        Other.RegisterForNotification(&C);
    }
    EXPECT_EQ(C.GetFormatter(), &Second);
}

// The family must unregister itself when destroyed; otherwise SetDecimalPlaces would notify a
// listener that no longer exists.
TEST(BaseConversion, FamilyMayGoBeforeItsFormatter) {
    TZarnFloatFormatter Formatter;
    {
        TLenConversion C;
        C.SetFormatter(&Formatter);
    }
    Formatter.SetDecimalPlaces(6); // tells its listeners: none may be left
    EXPECT_EQ(Formatter.GetDecimalPlaces(), 6);
}

} // namespace
} // namespace zarn
