/*
 * Checks how the calculator's message table picks its text. GetName gives a language's own text
 * where it has one, and otherwise the international English text. Has tells whether a language
 * carries its own entry for a key. An OnGetName handler receives the chosen text by reference and
 * can replace it.
 */
#include "calculator/CalculatorStrings.h"

#include <gtest/gtest.h>

using namespace zarn;

namespace {

using L = TZarnLanguage;
using K = TZarnResCalc;

TEST(CalculatorStringsTest, EnglishTextsTranslationsAndFallback) {
    TZarnCalculatorStrings T;
    struct Case {
        L Language;
        K Key;
        const char* Text;
    };
    // German has no error entry and falls back to "Error!", while Danish has "Fejl!". A text equal
    // to the English one does not show whether it was the language's own or a fallback; the Has
    // loop below settles that for the error key.
    const Case Cases[] = {
        {L::elEnglishInt, K::ectErrorMsg, "Error!"},
        {L::elEnglishInt, K::ectUnknownFunction, "Unknown Function"},
        {L::elEnglishInt, K::ectRadAbbrev, "rad"},
        {L::elEnglishInt, K::ectDegAbbrev, "deg"},
        {L::elGerman, K::ectErrorMsg, "Error!"}, // no German entry
        {L::elEnglishUS, K::ectUnknownFunction, "Unknown Function"},
        {L::elFrench, K::ectErrorMsg, "Error!"},
        {L::elFrench, K::ectUnknownFunction, "Fonction inconnue"},
        {L::elDanish, K::ectErrorMsg, "Fejl!"},
        {L::elRussian, K::ectRadAbbrev, "рад"},
        {L::elDanish, K::ectRadAbbrev, "rad"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        EXPECT_EQ(T.GetName(C.Language, C.Key), C.Text);
    }
    // Which languages carry their own text, key by key.
    const L ErrorLangs[] = {L::elBrazPort, L::elDanish, L::elSpanish, L::elNorwegian,
                            L::elChineseSimplified};
    // The loop starts at 1, so the language with value 0 is not checked. Every other language
    // below LanguageCount must have its own error text exactly when it appears in ErrorLangs.
    for (int Lang = 1; Lang < LanguageCount; ++Lang) {
        const L Language = static_cast<L>(Lang);
        bool Listed = false;
        for (L E : ErrorLangs)
            Listed = Listed || E == Language;
        EXPECT_EQ(T.Has(static_cast<int>(K::ectErrorMsg), Language), Listed) << Lang;
    }
    // A key given as the raw int 4 yields an empty string, not an error.
    EXPECT_EQ(T.GetName(L::elEnglishInt, 4), "");
}

TEST(CalculatorStringsTest, OnGetNameMayEmptyTheText) {
    TZarnCalculatorStrings T;
    // The handler clears the text for every lookup, so both the English and the Danish text come
    // back empty.
    T.OnGetName = [](TZarnTextTable&, L, std::string& Text, int) { Text.clear(); };
    EXPECT_EQ(T.GetName(L::elEnglishInt, K::ectErrorMsg), "");
    EXPECT_EQ(T.GetName(L::elDanish, K::ectErrorMsg), "");
}

} // namespace
