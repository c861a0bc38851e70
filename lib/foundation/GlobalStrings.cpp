/*
 * Holds the International English texts and the per-language differences for the general words,
 * and builds the shared table from them. The English array is generated from the same
 * ZARN_GLOBAL_TEXTS list as the enum, so index i holds the text of enum value i. Translations are
 * keyed by that index and a language. GlobalText looks up the default language in the one shared
 * instance.
 */
#include "foundation/GlobalStrings.h"

#include <iterator>

namespace zarn {

namespace {

#define ZARN_ENUM_TEXT(Name, Text) Text,
// Each X(Name, Text) expands to Text followed by a comma, in list order.
constexpr const char* EnglishTexts[] = {ZARN_GLOBAL_TEXTS(ZARN_ENUM_TEXT)};
#undef ZARN_ENUM_TEXT
// Adding or removing a text changes the count, so both assertions must be updated with it. The
// build stops if the array or the enum disagrees with 79.
static_assert(std::size(EnglishTexts) == 79);
static_assert(GlobalTextCount == 79);

// Turns an enum value into the integer index that the table entries use.
constexpr int I(TZarnResGlobal Item) {
    return static_cast<int>(Item);
}
using L = TZarnLanguage;
using G = TZarnResGlobal;

// Languages store only what differs from International English.
const TZarnTextEntry Translations[] = {
    {I(G::egtColor), L::elEnglishUS, "color"},
    {I(G::egtColors), L::elEnglishUS, "colors"},
    {I(G::egtColor), L::elBrazPort, "cor"},
    {I(G::egtColors), L::elBrazPort, "cores"},
    {I(G::egtEmpty), L::elBrazPort, "<vazio>"},
    {I(G::egtFieldIsNull), L::elBrazPort, "Campo é Nulo"},
    {I(G::egtCancel), L::elBrazPort, "Cancelar"},
    {I(G::egtNo), L::elBrazPort, "Não"},
    {I(G::egtYes), L::elBrazPort, "Sim"},
    {I(G::egtError), L::elBrazPort, "Erro!"},
    {I(G::egtToday), L::elBrazPort, "Hoje"},
    {I(G::egtYesterday), L::elBrazPort, "Ontem"},
    {I(G::egtTomorrow), L::elBrazPort, "Amanhã"},
    {I(G::egtCancel), L::elGerman, "Abbrechen"},
    {I(G::egtNo), L::elGerman, "Nein"},
    {I(G::egtYes), L::elGerman, "Ja"},
    {I(G::egtError), L::elGerman, "Fehler!"},
    {I(G::egtToday), L::elGerman, "Heute"},
    {I(G::egtYesterday), L::elGerman, "Gestern"},
    {I(G::egtTomorrow), L::elGerman, "Morgen"},
    {I(G::egtCancel), L::elFrench, "Annuler"},
    {I(G::egtNo), L::elFrench, "Non"},
    {I(G::egtYes), L::elFrench, "Oui"},
    {I(G::egtError), L::elFrench, "Erreur !"},
    {I(G::egtToday), L::elFrench, "Aujourd'hui"},
    {I(G::egtNo), L::elSpanish, "No"},
    {I(G::egtYes), L::elSpanish, "Sí"},
    {I(G::egtToday), L::elSpanish, "Hoy"},
    {I(G::egtNo), L::elDanish, "Nej"},
    {I(G::egtYes), L::elDanish, "Ja"},
    {I(G::egtToday), L::elDanish, "I dag"},
    {I(G::egtNo), L::elNorwegian, "Nei"},
    {I(G::egtYes), L::elNorwegian, "Ja"},
    {I(G::egtNo), L::elSwedish, "Nej"},
    {I(G::egtYes), L::elSwedish, "Ja"},
    {I(G::egtNo), L::elFinnish, "Ei"},
    {I(G::egtYes), L::elFinnish, "Kyllä"},
    {I(G::egtNo), L::elCzech, "Ne"},
    {I(G::egtYes), L::elCzech, "Ano"},
    {I(G::egtNo), L::elPolish, "Nie"},
    {I(G::egtYes), L::elPolish, "Tak"},
    {I(G::egtNo), L::elRussian, "Нет"},
    {I(G::egtYes), L::elRussian, "Да"},
    {I(G::egtNo), L::elChineseSimplified, "否"},
    {I(G::egtYes), L::elChineseSimplified, "是"},
};

} // namespace

// The English base texts go in first, then the translation entries for each language.
TZarnGlobalStrings::TZarnGlobalStrings() {
    AddBase(EnglishTexts);
    AddAll(Translations);
}

TZarnGlobalStrings& GlobalStrings() {
    // Initialised on the first call; C++ makes that initialisation thread-safe.
    static TZarnGlobalStrings Instance;
    return Instance;
}

std::string GlobalText(TZarnResGlobal Item) {
    return GlobalStrings().GetName(DefaultLanguage, Item);
}

} // namespace zarn
