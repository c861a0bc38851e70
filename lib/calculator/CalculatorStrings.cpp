/*
 * Fills the calculator's text table with one English base text per key, then adds the
 * translations, each keyed by the key's integer value and a language.
 */
#include "calculator/CalculatorStrings.h"

namespace zarn {

namespace {

// Listed in the order of TZarnResCalc's enumerators: error message, unknown function, radian mark,
// degree mark.
constexpr const char* EnglishTexts[] = {"Error!", "Unknown Function", "rad", "deg"};

// Converts a key to the int that a TZarnTextEntry stores.
constexpr int I(TZarnResCalc Key) {
    return static_cast<int>(Key);
}
using L = TZarnLanguage;
using C = TZarnResCalc;

// Only translated pairs appear: a key and language with no row, such as a French error message,
// has no entry here.
const TZarnTextEntry Translations[] = {
    {I(C::ectErrorMsg), L::elBrazPort, "Erro!"},
    {I(C::ectErrorMsg), L::elDanish, "Fejl!"},
    {I(C::ectErrorMsg), L::elSpanish, "¡Error!"},
    {I(C::ectErrorMsg), L::elNorwegian, "Feil!"},
    {I(C::ectErrorMsg), L::elChineseSimplified, "错误!"},
    {I(C::ectUnknownFunction), L::elBrazPort, "Função Desconhecida"},
    {I(C::ectUnknownFunction), L::elDanish, "Ukendt funktion"},
    {I(C::ectUnknownFunction), L::elFrench, "Fonction inconnue"},
    {I(C::ectUnknownFunction), L::elSpanish, "Función desconocida"},
    {I(C::ectUnknownFunction), L::elChineseSimplified, "未知函数"},
    {I(C::ectDegAbbrev), L::elDanish, "grd"},
    {I(C::ectDegAbbrev), L::elRussian, "град"},
    {I(C::ectDegAbbrev), L::elNorwegian, "grd"},
    {I(C::ectRadAbbrev), L::elRussian, "рад"},
};

} // namespace

TZarnCalculatorStrings::TZarnCalculatorStrings() {
    AddBase(EnglishTexts);
    AddAll(Translations);
}

} // namespace zarn
