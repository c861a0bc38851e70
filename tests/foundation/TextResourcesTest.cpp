/*
 * Checks the built-in text tables: global strings, colour names and math messages. A lookup falls
 * back to International English when a language has no text of its own, and an item beyond a table
 * gives an empty string. An OnGetName handler sees every looked-up text, including missing ones,
 * and its result replaces that text. Colour names are also checked for their group boundaries,
 * uniqueness and spelling, and math messages for the languages that cover every key.
 */
#include "foundation/ColorNames.h"
#include "foundation/Errors.h"
#include "foundation/GlobalStrings.h"
#include "foundation/MathStrings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zarn;

namespace {

using L = TZarnLanguage;
using G = TZarnResGlobal;
using C = TZarnResColour;

// German and the user language fall back to the International English text for items they do not
// translate, while US English has its own spelling for color.
TEST(GlobalStringsTest, LookupFallsBackToInternationalEnglish) {
    TZarnGlobalStrings T;
    struct Case {
        L Language;
        G Item;
        const char* Text;
    };
    const Case Cases[] = {
        {L::elEnglishInt, G::egtColor, "colour"},
        {L::elEnglishUS, G::egtColor, "color"},
        {L::elEnglishUS, G::egtColors, "colors"},
        {L::elEnglishUS, G::egtEmpty, "<empty>"},
        {L::elGerman, G::egtYes, "Ja"},
        {L::elGerman, G::egtFieldIsNull, "Field is Null"},
        {L::elUSER, G::egtToday, "Today"},
        {L::elEnglishInt, G::egtFieldIsNull, "Field is Null"},
        {L::elEnglishInt, G::egtCustomFormat,
         "Format can only be changed for FormatType = edfCustom"},
    };
    for (const Case& Row : Cases) {
        SCOPED_TRACE(Row.Text);
        EXPECT_EQ(T.GetName(Row.Language, Row.Item), Row.Text);
    }
    // Item 200 lies beyond the table, so it gives an empty string in either language.
    EXPECT_EQ(T.GetName(L::elEnglishInt, 200), "");
    EXPECT_EQ(T.GetName(L::elEnglishUS, 200), "");
    // GlobalText looks up a text without an instance, in the library default language.
    EXPECT_EQ(GlobalText(G::egtMidnight), "Midnight");
}

// Every item from 0 to GlobalTextCount - 1 must have an International English text. Only items 0
// and 1 may have a US English text of their own.
TEST(GlobalStringsTest, EveryItemHasABaseTextAndUsOnlyDiffers) {
    TZarnGlobalStrings T;
    std::set<std::string> Seen;
    for (int I = 0; I < GlobalTextCount; ++I) {
        EXPECT_FALSE(T.Raw(I, L::elEnglishInt).empty()) << I;
        Seen.insert(T.Raw(I, L::elEnglishInt));
        if (I > 1) {
            EXPECT_FALSE(T.Has(I, L::elEnglishUS)) << I;
        }
    }
    // The set pins the number of distinct base texts at 79, so a duplicated text shrinks the set
    // and fails the test.
    EXPECT_EQ(Seen.size(), 79u);
    // GlobalTextCount is one past the last item.
    EXPECT_FALSE(T.Has(GlobalTextCount, L::elEnglishInt));
}

TEST(GlobalStringsTest, OnGetNameReplacesEveryTextEvenMissingOnes) {
    TZarnGlobalStrings T;
    std::string SeenItems;
    // The handler receives the table, the language, the text found (empty when none exists) and
    // the item number, and GetName returns whatever the handler leaves in Text.
    T.OnGetName = [&](TZarnTextTable& Sender, L Language, std::string& Text, int Item) {
        EXPECT_EQ(&Sender, &T);
        SeenItems +=
            std::to_string(Item) + (Language == L::elEnglishUS ? "u" : "i") + "=" + Text + ";";
        Text = "X";
    };
    EXPECT_EQ(T.GetName(L::elEnglishUS, G::egtColor), "X");
    EXPECT_EQ(T.GetName(L::elEnglishInt, 200), "X");
    // The US lookup of item 0 passed in "color", and item 200 passed in an empty text.
    EXPECT_EQ(SeenItems, "0u=color;200i=;");
}

TEST(ColorNamesTest, GroupsInOrder) {
    TZarnColorNames T;
    struct Case {
        C Item;
        const char* Text;
    };
    const Case Cases[] = {
        {C::eclAqua, "Aqua"},
        {C::eclGrey, "Grey"},
        {C::eclYellow, "Yellow"},
        {C::eclBlackCherry, "Black Cherry"},
        {C::eclYellowGreen, "Yellow Green"},
        {C::eclSys3DDkShadow, "3D Dark Shadow"},
        {C::eclSysDefault, "Default"},
        {C::eclSysNone, "No Colour"},
        {C::eclSysWindowText, "Window Text"},
        {C::eclCustom, "Custom Colour ..."},
        {C::eclHtmlAliceBlue, "Alice Blue (HTML)"},
        {C::eclHtmlDarkSlateGray, "Dark Slate Grey (HTML)"},
        {C::eclHtmlLightGoldenRodYellow, "Light Golden Rod Yellow (HTML)"},
        {C::eclHtmlYellowGreen, "Yellow Green (HTML)"},
    };
    // Names are compared in International English, which spells Colour and Grey.
    for (const Case& K : Cases)
        EXPECT_EQ(T.GetName(L::elEnglishInt, K.Item), K.Text);
    // Group boundaries: 16 basic, 38 named, 32 system, the custom entry, 140 HTML.
    EXPECT_EQ(static_cast<int>(C::eclBlackCherry), 16);
    // The 16 basic colours and 38 named ones take indices 0 to 53, so the first system colour is
    // 54.
    EXPECT_EQ(static_cast<int>(C::eclSys3DDkShadow), 54);
    // 54 + 32 system colours = 86, the single custom entry.
    EXPECT_EQ(static_cast<int>(C::eclCustom), 86);
    // The 140 HTML colours start at 87 and end at 226, so the count is 227.
    EXPECT_EQ(static_cast<int>(C::eclHtmlAliceBlue), 87);
    EXPECT_EQ(ColourNameCount, 227);
    // Index 227 is one past the last colour, so its name is empty.
    EXPECT_EQ(T.GetName(L::elEnglishInt, 227), "");
}

TEST(ColorNamesTest, AllNamesPresentDistinctAndSpelledInternationally) {
    TZarnColorNames T;
    std::set<std::string> Names;
    for (int I = 0; I < ColourNameCount; ++I) {
        const std::string N = T.GetName(L::elEnglishInt, I);
        EXPECT_FALSE(N.empty()) << I;
        EXPECT_EQ(N.find("Gray"), std::string::npos) << N;
        EXPECT_EQ(N.find("Color"), std::string::npos) << N;
        EXPECT_EQ(N.find("  "), std::string::npos) << N;
        if (I >= static_cast<int>(C::eclHtmlAliceBlue)) {
            // The ternary compares names of seven characters or fewer whole, which avoids an
            // out-of-range substr when the name is shorter than the suffix.
            EXPECT_EQ(N.size() > 7 ? N.substr(N.size() - 7) : N, " (HTML)");
        }
        Names.insert(N);
    }
    // 227 distinct names among 227 entries means no two colours share a name.
    EXPECT_EQ(Names.size(), 227u);
    // US English changes Colour to Color but leaves Grey as it is.
    EXPECT_EQ(T.GetName(L::elEnglishUS, C::eclSysNone), "No Color");
    EXPECT_EQ(T.GetName(L::elEnglishUS, C::eclCustom), "Custom Color ...");
    EXPECT_EQ(T.GetName(L::elEnglishUS, C::eclGrey), "Grey");
    EXPECT_EQ(T.GetName(L::elBrazPort, C::eclBlack), "Preto");
}

TEST(MathStringsTest, TranslationsAndFallback) {
    TZarnMathStrings T;
    using M = TZarnResMath;
    EXPECT_EQ(T.GetName(L::elGerman, M::emtDivideByZero), "Division durch Null");
    EXPECT_EQ(T.GetName(L::elEnglishUS, M::emtDivideByZero), "Division by Zero");
    // Invalid Equation has only three translations; Danish shows English.
    EXPECT_EQ(T.GetName(L::elDanish, M::emtInvalidEquation), "Invalid Equation");
    // Chinese Simplified is one of the languages that translate Invalid Equation, so its text
    // differs from the English.
    EXPECT_NE(T.GetName(L::elChineseSimplified, M::emtInvalidEquation), "Invalid Equation");
    // Finnish has its own text for zero to a negative power.
    EXPECT_NE(T.GetName(L::elFinnish, M::emtZeroToNegPower), MathText(M::emtZeroToNegPower));
    // Finnish has no text for this key, so the English one shows.
    EXPECT_EQ(T.GetName(L::elFinnish, M::emtValueGZero), "Value must be > 0");
    // The listed languages cover every key this system uses but Invalid Equation.
    const L Full[] = {L::elGerman, L::elBrazPort,         L::elCzech,   L::elDanish,
                      L::elFrench, L::elRussian,          L::elSpanish, L::elNorwegian,
                      L::elPolish, L::elChineseSimplified};
    // Every key from 0 to emtLengthNotNeg inclusive, except emtInvalidEquation, must have a text
    // in each listed language.
    for (L Lang : Full)
        for (int K = 0; K <= static_cast<int>(M::emtLengthNotNeg); ++K)
            if (K != static_cast<int>(M::emtInvalidEquation)) {
                EXPECT_TRUE(T.Has(K, Lang)) << K << " in " << static_cast<int>(Lang);
            }
    // The library default language is International English.
    EXPECT_EQ(MathText(M::emtInvalidXtoY), "Invalid XtoY");
}

} // namespace
