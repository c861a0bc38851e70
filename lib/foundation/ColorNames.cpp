/*
 * Builds the colour-name table from the English texts in enum order as the base, then adds entries
 * that give a text per language for single colours.
 */
#include "foundation/ColorNames.h"

#include <iterator>

namespace zarn {

namespace {

#define ZARN_ENUM_TEXT(Name, Text) Text,
// Expanding the same list as the enum keeps EnglishTexts[i] the text of the colour whose value is
// i.
constexpr const char* EnglishTexts[] = {ZARN_COLOUR_NAMES(ZARN_ENUM_TEXT)};
#undef ZARN_ENUM_TEXT
// Adding or removing an item breaks both asserts at compile time, so the count has to be updated
// together with the list.
static_assert(std::size(EnglishTexts) == 227);
static_assert(ColourNameCount == 227);

constexpr int I(TZarnResColour Item) {
    return static_cast<int>(Item);
}
using L = TZarnLanguage;
using C = TZarnResColour;

// Each entry keys a text by the colour's integer value and a language. The English US entries give
// US spellings for the two items whose base text uses the British one.
const TZarnTextEntry Translations[] = {
    {I(C::eclSysNone), L::elEnglishUS, "No Color"},
    {I(C::eclCustom), L::elEnglishUS, "Custom Color ..."},
    {I(C::eclAqua), L::elBrazPort, "Água"},
    {I(C::eclBlack), L::elBrazPort, "Preto"},
    {I(C::eclBlue), L::elBrazPort, "Azul"},
    {I(C::eclGrey), L::elBrazPort, "Cinza"},
    {I(C::eclGreen), L::elBrazPort, "Verde"},
    {I(C::eclLime), L::elBrazPort, "Lima"},
    {I(C::eclMaroon), L::elBrazPort, "Marrom"},
    {I(C::eclNavyBlue), L::elBrazPort, "Azul Marinho"},
    {I(C::eclOlive), L::elBrazPort, "Oliva"},
    {I(C::eclPurple), L::elBrazPort, "Roxo"},
    {I(C::eclRed), L::elBrazPort, "Vermelho"},
    {I(C::eclSilver), L::elBrazPort, "Prata"},
    {I(C::eclWhite), L::elBrazPort, "Branco"},
    {I(C::eclYellow), L::elBrazPort, "Amarelo"},
    {I(C::eclSysDefault), L::elBrazPort, "Padrão"},
    {I(C::eclSysNone), L::elBrazPort, "Sem Cor"},
    {I(C::eclCustom), L::elBrazPort, "Cor Personalizada ..."},
    {I(C::eclBlack), L::elGerman, "Schwarz"},
    {I(C::eclWhite), L::elGerman, "Weiß"},
    {I(C::eclSysDefault), L::elGerman, "Standard"},
};

} // namespace

TZarnColorNames::TZarnColorNames() {
    AddBase(EnglishTexts);
    AddAll(Translations);
}

} // namespace zarn
