// Units of the user's own: defined as a factor (and in Temperature an offset) times another
// unit, appended after the built-in units of their family, checked as a whole set.
#include "conversion/CustomUnits.h"
#include "conversion/UnitConversion.h"
#include "conversion/UnitLookup.h"
#include "conversion/UnitSearch.h"
#include "conversion/UnitsReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarn {
namespace {

using enum TZarnMeasurement;
using enum TZarnCustomUnitProblem;

// Indices of built-in Volume units, used as conversion targets against the custom units.
constexpr int CubicMetres = static_cast<int>(TZarnVolume::evtCubicMetres);
constexpr int CubicFeet = static_cast<int>(TZarnVolume::evtCubicFeet);
constexpr int Litres = static_cast<int>(TZarnVolume::evtLitres);

// Builds one definition from plain texts; abbreviation and offset default to empty, and every
// string is moved into the result.
TZarnCustomUnitDef Def(TZarnMeasurement M, std::string Name, std::string Factor, std::string Unit,
                       std::string Abbrev = "", std::string Offset = "") {
    TZarnCustomUnitDef D;
    D.Measurement = M;
    D.Name = std::move(Name);
    D.Factor = std::move(Factor);
    D.Unit = std::move(Unit);
    D.Abbrev = std::move(Abbrev);
    D.Offset = std::move(Offset);
    return D;
}

// Members initialise in declaration order: Volume refers into Converter, and BuiltIn is read from
// Volume before any custom unit is installed, so it marks the first custom index.
class CustomUnits : public ::testing::Test {
protected:
    TZarnUnitConversion Converter;
    TZarnCustomUnits Units;
    TZarnTableConversion& Volume = Converter.ConversionClass(ectVolume);
    const int BuiltIn = Volume.NoBuiltInUnits();

    // Pallet = 1.2 Cubic Metres, Truckload = 26 Pallet, in Volume.
    void AddPalletAndTruckload() {
        // Truckload names Pallet, which is in Units but not yet in Converter, so Add resolves
        // names against the set's own entries too. The units reach the families only through
        // SetCustomUnits.
        Units.Add(Converter, Def(ectVolume, "Pallet", "1.2", "Cubic Metres", "plt"));
        Units.Add(Converter, Def(ectVolume, "Truckload", "26", "Pallet"));
        Converter.SetCustomUnits(Units);
    }
    // DoConversion goes through the family of the measurement given and, as checked below, leaves
    // its stored value as it was.
    double Convert(TZarnMeasurement M, int From, int To, double Value) {
        return Converter.DoConversion(M, From, To, Value);
    }
};

TEST_F(CustomUnits, FollowTheBuiltInUnitsAndConvertBothWays) {
    const std::string HiddenBefore = Volume.GetHiddenStatusAsStr();
    const TZarnList Before = Converter.GetUnitList(ectVolume, true);
    AddPalletAndTruckload();
    // Custom units take indices in the order they were added, directly after the built-in ones.
    const int Pallet = BuiltIn, Truckload = BuiltIn + 1;

    EXPECT_EQ(Volume.NoUnits(), BuiltIn + 2);
    EXPECT_EQ(Converter.GetNoUnits(), 1112);
    const TZarnList After = Converter.GetUnitList(ectVolume, true);
    ASSERT_EQ(After.size(), Before.size() + 2);
    // The built-in entries keep their texts and indices; the custom ones are only appended.
    EXPECT_TRUE(std::equal(Before.begin(), Before.end(), After.begin())); // built-ins unchanged
    EXPECT_EQ(After[static_cast<std::size_t>(Pallet)], (TZarnListEntry{"Pallet", Pallet}));
    // Truckload has no abbreviation, so with substitution its name ends the list.
    EXPECT_EQ(Converter.GetAbbrevList(ectVolume, true, true).back().Text, "Truckload");
    EXPECT_EQ(Volume.GetAbbrev(Pallet), "plt");
    // Each new unit gets its own hidden bit, shown by default, while the built-in bits are kept.
    EXPECT_EQ(Volume.GetHiddenStatusAsStr(), HiddenBefore + "00");

    // 3 pallets × 1.2 = 3.6 m³, and the inverse gives 3 back; 1200 litres is 1.2 m³, one pallet.
    EXPECT_DOUBLE_EQ(Convert(ectVolume, Pallet, CubicMetres, 3), 3.6);
    EXPECT_DOUBLE_EQ(Convert(ectVolume, CubicMetres, Pallet, 3.6), 3);
    EXPECT_NEAR(Convert(ectVolume, Pallet, CubicFeet, 1), 42.3776000657, 1e-9);
    EXPECT_DOUBLE_EQ(Convert(ectVolume, Litres, Pallet, 1200), 1);
    // A Truckload goes through its chain: 26 × 1.2 = 31.2 m³; and 52 pallets / 26 = 2 truckloads.
    EXPECT_DOUBLE_EQ(Convert(ectVolume, Truckload, CubicMetres, 1), 31.2);
    EXPECT_DOUBLE_EQ(Convert(ectVolume, Truckload, Pallet, 1), 26);
    EXPECT_DOUBLE_EQ(Convert(ectVolume, Pallet, Truckload, 52), 2);
    EXPECT_EQ(Volume.GetValue(), 0) << "Convert leaves the stored value";
}

TEST_F(CustomUnits, AUnitDefinedOnAnotherFollowsItsChangesAndRenames) {
    AddPalletAndTruckload();
    // A copy of the definition is changed and handed to Replace, which checks it before the set
    // takes it.
    TZarnCustomUnitDef Pallet = Units.Definitions()[0];
    Pallet.Factor = "1.5";
    Pallet.Name = "Skid";
    Units.Replace(Converter, 0, Pallet);
    Converter.SetCustomUnits(Units);
    // Renaming Pallet rewrites Truckload's base to "Skid", and the new factor flows through: 26 ×
    // 1.5 = 39 m³.
    EXPECT_EQ(Units.Definitions()[1].Unit, "Skid");
    EXPECT_DOUBLE_EQ(Convert(ectVolume, BuiltIn + 1, CubicMetres, 1), 39);
    EXPECT_EQ(Volume.GetUnit(BuiltIn), "Skid");
}

TEST_F(CustomUnits, CirclesAreRefusedAndTheSetStaysAsItWas) {
    AddPalletAndTruckload();
    TZarnCustomUnitDef Pallet = Units.Definitions()[0];
    // Pallet on Truckload, itself on Pallet, closes a circle of two; the message walks it back to
    // the start.
    Pallet.Unit = "Truckload";
    try {
        Units.Replace(Converter, 0, Pallet);
        FAIL() << "a circle was taken";
    } catch (const EZarnCustomUnitError& E) {
        EXPECT_EQ(E.Problem(), cpCycle);
        EXPECT_STREQ(E.what(),
                     "Pallet is defined in a circle: Pallet \u2192 Truckload \u2192 Pallet.");
    }
    EXPECT_EQ(Units.Definitions()[0].Unit, "Cubic Metres");
    try {
        // The name lookup ignores case, so "crate" names the unit being added and makes a circle
        // of one.
        Units.Add(Converter, Def(ectVolume, "Crate", "2", "crate"));
        FAIL() << "a unit on itself was taken";
    } catch (const EZarnCustomUnitError& E) {
        EXPECT_EQ(E.Problem(), cpCycle);
        EXPECT_STREQ(E.what(), "Crate is defined on itself.");
    }
    EXPECT_EQ(Units.Count(), 2u);
}

struct BadCase {
    TZarnCustomUnitDef Def;
    TZarnCustomUnitProblem Problem;
    std::string Message;
};

// Every way an entry is refused, with the message that names the problem.
const std::vector<BadCase>& BadCases() {
    // Built once and shared. The "pallet" case needs a custom Pallet to exist already, which both
    // tests using these cases add first; the others are refused whatever the set holds.
    static const std::vector<BadCase> Cases = {
        {Def(ectVolume, "  ", "1", "Litres"), cpNameEmpty, "A unit needs a name."},
        {Def(ectVolume, "cubic METRES", "1", "Litres"), cpNameTaken,
         "The name \"cubic METRES\" is taken in Volume by Cubic Metres."},
        {Def(ectVolume, "Liters", "1", "Litres"), cpNameTaken,
         "The name \"Liters\" is taken in Volume by Litres."}, // a US name
        {Def(ectVolume, "L", "1", "Litres"), cpNameTaken,
         "The name \"L\" is taken in Volume by Litres."}, // an abbreviation, any case
        {Def(ectVolume, "pallet", "2", "Litres"), cpNameTaken,
         "The name \"pallet\" is taken in Volume by Pallet."}, // another custom unit
        {Def(ectVolume, "Bale", "1", "Litres", "l"), cpAbbrevTaken,
         "The abbreviation \"l\" of Bale is taken in Volume by Litres."},
        {Def(ectVolume, std::string(65, 'x'), "1", "Litres"), cpNameTooLong,
         "The name \"" + std::string(65, 'x') + "\" is longer than 64 characters."},
        {Def(ectVolume, "Box [big]", "1", "Litres"), cpNameBadCharacter,
         "The name \"Box [big]\" holds \"[\", which it cannot hold."},
        {Def(ectVolume, "#5", "1", "Litres"), cpNameBadCharacter,
         "The name \"#5\" begins with \"#\"."},
        {Def(ectVolume, "Box", "", "Litres"), cpFactorUnreadable, "Box has no factor."},
        {Def(ectVolume, "Box", "abc", "Litres"), cpFactorUnreadable,
         "The factor \"abc\" of Box cannot be read: \"abc\" is not a number."},
        {Def(ectVolume, "Box", "0", "Litres"), cpFactorZero, "The factor of Box is zero."},
        {Def(ectVolume, "Box", "-2", "Litres"), cpFactorNegative,
         "The factor \"-2\" of Box is negative."},
        {Def(ectVolume, "Box", "1e999", "Litres"), cpFactorNotFinite,
         "The factor \"1e999\" of Box is not a finite number."},
        {Def(ectVolume, "Box", "2", "Litres", "", "5"), cpOffsetNotAllowed,
         "Box has an offset, but only units of Temperature can have one."},
        {Def(ectTemperature, "Box", "2", "Celsius", "", "x"), cpOffsetUnreadable,
         "The offset \"x\" of Box cannot be read: \"x\" is not a number."},
        {Def(ectVolume, "Box", "2", ""), cpUnitEmpty, "Box is defined on no unit."},
        {Def(ectVolume, "Box", "2", "Cubic Meterz"), cpUnitUnknown,
         "Box is defined on \"Cubic Meterz\", which is no unit of Volume."},
        {Def(ectDistance, "Box", "2", "ft / in"), cpUnitMixed,
         "Box cannot be defined on the mixed unit Feet / Inches."},
    };
    return Cases;
}

TEST_F(CustomUnits, EveryKindOfBadEntryIsRefusedWithAMessageNamingTheProblem) {
    Units.Add(Converter, Def(ectVolume, "Pallet", "1.2", "Cubic Metres", "plt"));
    const std::vector<TZarnCustomUnitDef> Kept = Units.Definitions();
    // Each refused Add must leave the definitions exactly as they were, and Try must refuse the
    // same entry.
    for (const BadCase& C : BadCases()) {
        try {
            Units.Add(Converter, C.Def);
            ADD_FAILURE() << C.Message << " was not refused";
        } catch (const EZarnCustomUnitError& E) {
            EXPECT_EQ(E.Problem(), C.Problem) << C.Message;
            EXPECT_EQ(E.what(), C.Message);
        }
        EXPECT_EQ(Units.Definitions(), Kept);
        EXPECT_THROW((void)Units.Try(Converter, C.Def), EZarnCustomUnitError) << C.Message;
    }
}

TEST_F(CustomUnits, LoadKeepsEveryGoodEntryAndSaysWhyEachOtherIsLeftOut) {
    // Load resolves bases across the whole list, so Truckload may name Pallet's abbreviation
    // before Pallet appears. A unit on a refused or circular one is skipped as cpBaseSkipped.
    std::vector<TZarnCustomUnitDef> Defs = {
        Def(ectVolume, "Truckload", "26", "plt"), // defined on one that follows it
        Def(ectVolume, "Pallet", "1.2", "Cubic Metres", "plt"),
        Def(ectVolume, "Pallet", "3", "Litres"),  // the name is taken by now
        Def(ectVolume, "Bad", "0", "Litres"),     // refused
        Def(ectVolume, "Worse", "2", "Bad"),      // defined on a refused one
        Def(ectVolume, "Loop A", "2", "Loop B"),  // a circle
        Def(ectVolume, "Loop B", "2", "Loop A"),  // its other half
        Def(ectVolume, "On Loop", "2", "Loop A"), // defined on the circle
        Def(ectTemperature, "Gas Mark", "14", "Celsius", "GM", "121"),
    };
    for (const BadCase& C : BadCases())
        Defs.push_back(C.Def);
    const std::vector<TZarnCustomUnitSkip> Skipped = Units.Load(Converter, Defs);

    // Of the nine entries only Truckload, Pallet and Gas Mark survive, in their order in the
    // input; each skip gives the input index, its problem and its message.
    ASSERT_EQ(Units.Count(), 3u);
    EXPECT_EQ(Units.Definitions()[0].Name, "Truckload");
    EXPECT_EQ(Units.Definitions()[1].Name, "Pallet");
    EXPECT_EQ(Units.Definitions()[2].Name, "Gas Mark");
    // Six skips come from the first nine entries (the second Pallet, Bad, Worse, both loops, On
    // Loop) and one from each bad case; the skips follow input order.
    ASSERT_EQ(Skipped.size(), 6u + BadCases().size());
    EXPECT_EQ(Skipped[0].Entry, 2u);
    EXPECT_EQ(Skipped[0].Problem, cpNameTaken);
    EXPECT_EQ(Skipped[1].Problem, cpFactorZero);
    EXPECT_EQ(Skipped[2].Problem, cpBaseSkipped);
    EXPECT_EQ(Skipped[2].Text, "Worse is defined on Bad, which is refused.");
    EXPECT_EQ(Skipped[3].Problem, cpCycle);
    EXPECT_EQ(Skipped[4].Problem, cpCycle);
    EXPECT_EQ(Skipped[5].Problem, cpBaseSkipped);

    Converter.SetCustomUnits(Units);
    // BuiltIn is now Truckload, the first kept entry: 26 × 1.2 = 31.2 m³.
    EXPECT_DOUBLE_EQ(Convert(ectVolume, BuiltIn, CubicMetres, 1), 31.2);
}

// Celsius = 14 × Gas Mark + 121: mark 3 gives 42 + 121 = 163 °C; mark 1 gives 135 °C, so 408.15 K
// and 135 × 9/5 + 32 = 275 °F.
TEST_F(CustomUnits, TemperatureUnitsMayHaveAnOffset) {
    Units.Add(Converter, Def(ectTemperature, "Gas Mark", "14", "Celsius", "GM", "121"));
    Units.Add(Converter, Def(ectTemperature, "Half Gas Mark", "0.5", "Gas Mark"));
    Converter.SetCustomUnits(Units);
    // Temperature's built-in units fill indices 0 to 7, so the two custom units take 8 and 9.
    const int Celsius = 1, Fahrenheit = 2, Kelvin = 0, GasMark = 8, Half = 9;
    EXPECT_EQ(Convert(ectTemperature, GasMark, Celsius, 3), 163);
    EXPECT_EQ(Convert(ectTemperature, Celsius, GasMark, 163), 3);
    EXPECT_DOUBLE_EQ(Convert(ectTemperature, GasMark, Kelvin, 1), 408.15);
    EXPECT_DOUBLE_EQ(Convert(ectTemperature, GasMark, Fahrenheit, 1), 275);
    EXPECT_DOUBLE_EQ(Convert(ectTemperature, Fahrenheit, GasMark, 275), 1);
    // Half Gas Mark has no offset of its own: 2 × 0.5 = 1 Gas Mark, and that mark's offset gives
    // 135 °C.
    EXPECT_EQ(Convert(ectTemperature, Half, GasMark, 2), 1);
    EXPECT_EQ(Convert(ectTemperature, Half, Celsius, 2), 135);
}

TEST_F(CustomUnits, AfterTheMixedUnitsOfAFamilyACustomUnitIsNoStorageUnit) {
    // Smoot is defined on the abbreviation "in" rather than a unit name.
    Units.Add(Converter, Def(ectDistance, "Smoot", "67", "in"));
    Converter.SetCustomUnits(Units);
    TZarnTableConversion& Distance = Converter.ConversionClass(ectDistance);
    const int Smoot = Distance.NoBuiltInUnits();
    // The built-in count includes the mixed units, so Smoot follows Feet / Inches at 122 and is
    // plain.
    EXPECT_EQ(Smoot, 123);
    EXPECT_FALSE(Converter.IsMixedUnit(ectDistance, Smoot));
    // 67 in × 0.0254 = 1.7018 m, and 67/12 ft in Feet / Inches is the same 67 inches.
    EXPECT_DOUBLE_EQ(Convert(ectDistance, Smoot, 0, 1), 1.7018);
    EXPECT_DOUBLE_EQ(Convert(ectDistance, 122, Smoot, 67.0 / 12), 1); // feet / inches
    EXPECT_EQ(Convert(ectDistance, 124, 0, 5), 5) << "past every unit: the storage unit";
}

TEST_F(CustomUnits, HiddenMarksStayWithTheirUnitsWhenOthersAreDeleted) {
    AddPalletAndTruckload();
    Units.Add(Converter, Def(ectVolume, "Crate", "0.5", "Cubic Metres"));
    Converter.SetCustomUnits(Units);
    Volume.SetHidden(5, true);
    Volume.SetHidden(BuiltIn + 2, true); // Crate

    // A unit that another is defined on cannot be removed, so Truckload must go before Pallet.
    EXPECT_THROW(Units.Remove(0), EZarnCustomUnitError) << "Truckload is defined on Pallet";
    Units.Remove(1); // Truckload
    Units.Remove(0); // Pallet
    Converter.SetCustomUnits(Units);
    // Crate moves from BuiltIn + 2 down to BuiltIn and its hidden mark moves with it, while
    // built-in unit 5 keeps its own.
    EXPECT_EQ(Volume.NoUnits(), BuiltIn + 1);
    EXPECT_EQ(Volume.GetUnit(BuiltIn), "Crate");
    EXPECT_TRUE(Volume.GetHidden(BuiltIn));
    EXPECT_TRUE(Volume.GetHidden(5));
    EXPECT_EQ(Converter.GetNoHiddenUnits(), 2);

    // The string hides Crate and shows every built-in, clearing unit 5; installing an empty set
    // then drops Crate and its bit, leaving none hidden and a BuiltIn-long string.
    Volume.SetHiddenStatusAsStr(std::string(static_cast<std::size_t>(BuiltIn), '0') + "1");
    Converter.SetCustomUnits(TZarnCustomUnits());
    EXPECT_EQ(Converter.GetNoHiddenUnits(), 0);
    EXPECT_EQ(Volume.GetHiddenStatusAsStr().size(), static_cast<std::size_t>(BuiltIn));
}

TEST_F(CustomUnits, InUseMessageNamesTheUnitsDefinedOnIt) {
    AddPalletAndTruckload();
    // Container names Pallet by its abbreviation, and still counts as defined on it.
    Units.Add(Converter, Def(ectVolume, "Container", "20", "plt"));
    try {
        Units.Remove(0);
        FAIL();
    } catch (const EZarnCustomUnitError& E) {
        EXPECT_EQ(E.Problem(), cpInUse);
        // The dependents are named in the order they were defined.
        EXPECT_STREQ(E.what(), "Pallet cannot be deleted: Truckload, Container are defined on it.");
    }
}

TEST_F(CustomUnits, TheLookupFindsThemByNameAbbreviationAndInPairs) {
    // The lookup is made before the custom units exist, yet sees them once installed and loses
    // them again when they are removed, with no rebuild.
    TZarnUnitLookup Lookup(Converter);
    EXPECT_FALSE(Lookup.FindUnit(ectVolume, "Pallet")); // read before they exist
    AddPalletAndTruckload();
    const auto ByName = Lookup.FindUnit(ectVolume, "PALLET");
    ASSERT_TRUE(ByName);
    EXPECT_EQ(ByName->Index, BuiltIn);
    EXPECT_EQ(Lookup.FindUnit(ectVolume, "plt")->Kind, TZarnUnitMatchKind::umkAbbrev);
    // With no measurement given, the pair is found in the family both texts share; "m3" is matched
    // as an abbreviation with digits.
    const TZarnUnitPair Pair = Lookup.FindPair(std::nullopt, "Pallet", "m3");
    EXPECT_EQ(Pair.Status, TZarnPairStatus::psFound);
    EXPECT_EQ(Pair.Measurement, ectVolume);
    EXPECT_EQ(Pair.To.Index, CubicMetres);
    EXPECT_EQ(Pair.To.Kind, TZarnUnitMatchKind::umkAbbrevDigits);
    // The misspelt "Palet" gets the custom name as its single closest text.
    EXPECT_EQ(Lookup.ClosestUnitTexts("Palet", ectVolume, 1), std::vector<std::string>{"Pallet"});

    Converter.SetCustomUnits(TZarnCustomUnits());
    EXPECT_FALSE(Lookup.FindUnit(ectVolume, "Pallet")); // gone again
}

TEST_F(CustomUnits, TheSearchFindsThemUnderTheirNamesOfTheMoment) {
    TZarnUnitLookup Lookup(Converter);
    TZarnUnitSearch Search(Lookup);
    EXPECT_TRUE(Search.Find("pallet").empty()); // keys made before the unit exists
    AddPalletAndTruckload();
    // Looks only for the custom unit at BuiltIn in Volume, so hits from other units do not count.
    const auto Found = [&](const char* Text) {
        for (const TZarnUnitHit& Hit : Search.Find(Text))
            if (Hit.Measurement == ectVolume && Hit.Unit == BuiltIn) return true;
        return false;
    };
    EXPECT_TRUE(Found("pallet"));
    // A rename keeps the number of units: the search must still read the new name.
    TZarnCustomUnitDef Pallet = Units.Definitions()[0];
    Pallet.Name = "Skid";
    Units.Replace(Converter, 0, Pallet);
    Converter.SetCustomUnits(Units);
    EXPECT_TRUE(Found("skid"));
    EXPECT_FALSE(Found("pallet"));
}

TEST_F(CustomUnits, TheUnitsReferenceListsThemInTheirMeasurementsSection) {
    AddPalletAndTruckload();
    Units.Add(Converter, Def(ectTemperature, "Gas Mark", "14", "Celsius", "GM", "121"));
    Converter.SetCustomUnits(Units);
    // The reference holds one section per measurement, indexed by the measurement's value.
    const auto Reference = BuildUnitsReference(Converter);
    const TZarnMeasurementReference& V = Reference[static_cast<std::size_t>(ectVolume)];
    ASSERT_EQ(V.Units.size(), static_cast<std::size_t>(BuiltIn + 2));
    const TZarnUnitReferenceEntry& Pallet = V.Units[static_cast<std::size_t>(BuiltIn)];
    EXPECT_EQ(Pallet.Kind, TZarnUnitDefKind::udCustom);
    EXPECT_EQ(Pallet.Definition, "1 Pallet = 1.2 Cubic Metres");
    // A unit on another custom unit also gets its value in the base unit: 26 × 1.2 = 31.2 m³.
    EXPECT_EQ(V.Units.back().Definition,
              "1 Truckload = 26 Pallet; 1 Truckload = 31.2 Cubic Metres");
    // Temperature's section comes first; its custom unit is shown as a formula, then as one mark
    // in Kelvin: 135 + 273.15 = 408.15.
    EXPECT_EQ(Reference[0].Units.back().Definition,
              "Celsius = 14 × Gas Mark + 121; 1 Gas Mark = 408.15 Kelvin");
    const std::string Html = UnitsReferenceHtml(Reference);
    EXPECT_NE(Html.find("<i>Pallet</i> (custom)"), std::string::npos);
}

TEST_F(CustomUnits, ImportSkipsOrRenamesClashesAndKeepsWhatIsThereAlready) {
    AddPalletAndTruckload();
    const std::vector<TZarnCustomUnitDef> Incoming = {
        Def(ectVolume, "Pallet", "1.2", "Cubic Metres", "plt"), // the same: nothing to do
        Def(ectVolume, "Truckload", "30", "Pallet"),            // clashes
        Def(ectVolume, "Half Truckload", "0.5", "Truckload"),   // on the clashing one
        Def(ectVolume, "Litres", "2", "Pallet"),                // clashes with a built-in
        Def(ectVolume, "Drum", "0", "Litres"),                  // fails the checks
        Def(ectMass, "Sack", "50", "Kilograms", "sk"),          // new
    };
    // An entry the same as one already held is no clash; only the changed Truckload (1) and the
    // built-in name Litres (3) clash.
    EXPECT_EQ(Units.Clashes(Converter, Incoming), (std::vector<std::size_t>{1, 3}));

    // Import changes the set it is called on, so a copy takes the skip run and Units is left for
    // the rename run.
    TZarnCustomUnits Skipping = Units;
    const TZarnImportReport Skip = Skipping.Import(Converter, Incoming, TZarnClashChoice::ccSkip);
    EXPECT_EQ(Skip.Same, std::vector<std::string>{"Pallet (Volume)"});
    EXPECT_EQ(Skip.Skipped, (std::vector<std::string>{"Truckload (Volume): \"Truckload\" is taken",
                                                      "Litres (Volume): \"Litres\" is taken"}));
    EXPECT_EQ(Skip.Added, (std::vector<std::string>{"Half Truckload", "Sack"}));
    EXPECT_EQ(Skip.Refused, std::vector<std::string>{"The factor of Drum is zero."});
    Converter.SetCustomUnits(Skipping);
    // Half Truckload binds to the Truckload already there: 0.5 × 26 × 1.2 = 15.6 m³.
    EXPECT_DOUBLE_EQ(Convert(ectVolume, BuiltIn + 2, CubicMetres, 1), 15.6) << "the old Truckload";

    // Renaming appends " 2" to each clashing name, and Half Truckload is moved onto the renamed
    // Truckload.
    const TZarnImportReport Rename = Units.Import(Converter, Incoming, TZarnClashChoice::ccRename);
    EXPECT_EQ(Rename.Renamed, (std::vector<std::string>{"Truckload (Volume) as Truckload 2",
                                                        "Litres (Volume) as Litres 2"}));
    EXPECT_EQ(Rename.Added,
              (std::vector<std::string>{"Truckload 2", "Half Truckload", "Litres 2", "Sack"}));
    Converter.SetCustomUnits(Units);
    EXPECT_EQ(Units.Definitions()[3].Unit, "Truckload 2") << "follows the renamed unit";
    // Definitions: Pallet, Truckload, Truckload 2, Half Truckload…; the last at BuiltIn + 3 is 0.5
    // × 30 × 1.2 = 18 m³.
    EXPECT_DOUBLE_EQ(Convert(ectVolume, BuiltIn + 3, CubicMetres, 1), 18);
}

TEST(CustomUnitNumbers, PlainNumbersOnlyWithoutACalculator) {
    // Surrounding spaces, a plus sign and an exponent are accepted.
    EXPECT_EQ(ReadPlainUnitNumber(" 1.5 "), 1.5L);
    EXPECT_EQ(ReadPlainUnitNumber("+2e3"), 2000);
    // Compared with a long double literal: the text is read to the extended type's full precision,
    // not through a double.
    EXPECT_EQ(ReadPlainUnitNumber("1.2"), 1.2L) << "every digit of the extended type";
    // A decimal comma, an expression, a second point and a hexadecimal prefix are all refused with
    // EZarnError.
    for (const char* Bad : {"", "1,5", "2*3", "1.2.3", "0x10"})
        EXPECT_THROW(ReadPlainUnitNumber(Bad), EZarnError) << Bad;
}

} // namespace
} // namespace zarn
