/*
 * Builds the table of math failure messages. An English base list is given by position, and sparse
 * translations are keyed by message and language. The constructor registers both with the
 * TZarnTextTable base. MathStrings hands out a single table built on first use, and both MathText
 * overloads read from it through GetName, the shorter one using DefaultLanguage. German, Brazilian
 * Portuguese and Simplified Chinese translate all eleven messages. Czech, Danish, French, Russian,
 * Spanish, Norwegian and Polish lack only the invalid-equation text, and Finnish and Swedish
 * translate just the not-defined and zero-to-negative-power texts.
 */
#include "foundation/MathStrings.h"

namespace zarn {

namespace {

// The entries carry no key, so only their position ties them to a message. They follow the same
// key order as the translations below, from division by zero to negative length, so a new message
// must go in at its key's position. The two limit texts end with "of" and read as complete only
// with a value after them.
constexpr const char* EnglishTexts[] = {
    "Division by Zero",
    "Invalid Equation",
    "Invalid Value",
    "Invalid XtoY",
    "Not Defined for that Value",
    "Square Root of Negative",
    "Value must be > 0",
    "Cannot Raise 0 to a Negative Power",
    "Your entered Value is below the lower limit of",
    "Your entered Value is above the upper limit of",
    "Length must not be Negative",
};

// Turns a message key into the integer that the entries' key field takes, and is constexpr so it
// can be used inside the constant table's initializer.
constexpr int I(TZarnResMath Key) {
    return static_cast<int>(Key);
}
using L = TZarnLanguage;
using M = TZarnResMath;

// Built-in translations; other languages show the English texts.
const TZarnTextEntry Translations[] = {
    {I(M::emtDivideByZero), L::elGerman, "Division durch Null"},
    {I(M::emtDivideByZero), L::elBrazPort, "Divisão por Zero"},
    {I(M::emtDivideByZero), L::elCzech, "Dělení nulou"},
    {I(M::emtDivideByZero), L::elDanish, "Division med nul"},
    {I(M::emtDivideByZero), L::elFrench, "Division par zéro"},
    {I(M::emtDivideByZero), L::elRussian, "Деление на ноль"},
    {I(M::emtDivideByZero), L::elSpanish, "División por cero"},
    {I(M::emtDivideByZero), L::elNorwegian, "Divisjon med null"},
    {I(M::emtDivideByZero), L::elPolish, "Dzielenie przez zero"},
    {I(M::emtDivideByZero), L::elChineseSimplified, "除数为零"},
    {I(M::emtInvalidEquation), L::elGerman, "Ungültige Gleichung"},
    {I(M::emtInvalidEquation), L::elBrazPort, "Equação Inválida"},
    {I(M::emtInvalidEquation), L::elChineseSimplified, "无效的算式"},
    {I(M::emtInvalidValue), L::elGerman, "Ungültiger Wert"},
    {I(M::emtInvalidValue), L::elBrazPort, "Valor Inválido"},
    {I(M::emtInvalidValue), L::elCzech, "Neplatná hodnota"},
    {I(M::emtInvalidValue), L::elDanish, "Ugyldig værdi"},
    {I(M::emtInvalidValue), L::elFrench, "Valeur non valide"},
    {I(M::emtInvalidValue), L::elRussian, "Недопустимое значение"},
    {I(M::emtInvalidValue), L::elSpanish, "Valor no válido"},
    {I(M::emtInvalidValue), L::elNorwegian, "Ugyldig verdi"},
    {I(M::emtInvalidValue), L::elPolish, "Nieprawidłowa wartość"},
    {I(M::emtInvalidValue), L::elChineseSimplified, "无效的值"},
    {I(M::emtInvalidXtoY), L::elGerman, "Ungültige Potenz XhochY"},
    {I(M::emtInvalidXtoY), L::elBrazPort, "XelevadoY Inválido"},
    {I(M::emtInvalidXtoY), L::elCzech, "Neplatná mocnina XnaY"},
    {I(M::emtInvalidXtoY), L::elDanish, "Ugyldig XiY"},
    {I(M::emtInvalidXtoY), L::elFrench, "XpuissanceY non valide"},
    {I(M::emtInvalidXtoY), L::elRussian, "Недопустимая степень XвY"},
    {I(M::emtInvalidXtoY), L::elSpanish, "XelevadoY no válido"},
    {I(M::emtInvalidXtoY), L::elNorwegian, "Ugyldig XiY"},
    {I(M::emtInvalidXtoY), L::elPolish, "Nieprawidłowa potęga XdoY"},
    {I(M::emtInvalidXtoY), L::elChineseSimplified, "无效的X的Y次方"},
    {I(M::emtNotDefinedForValue), L::elGerman, "Für diesen Wert nicht definiert"},
    {I(M::emtNotDefinedForValue), L::elBrazPort, "Não Definido para esse Valor"},
    {I(M::emtNotDefinedForValue), L::elCzech, "Pro tuto hodnotu není definováno"},
    {I(M::emtNotDefinedForValue), L::elDanish, "Ikke defineret for den værdi"},
    {I(M::emtNotDefinedForValue), L::elFrench, "Non défini pour cette valeur"},
    {I(M::emtNotDefinedForValue), L::elRussian, "Не определено для этого значения"},
    {I(M::emtNotDefinedForValue), L::elSpanish, "No definido para ese valor"},
    {I(M::emtNotDefinedForValue), L::elNorwegian, "Ikke definert for den verdien"},
    {I(M::emtNotDefinedForValue), L::elPolish, "Nieokreślone dla tej wartości"},
    {I(M::emtNotDefinedForValue), L::elChineseSimplified, "对该值无定义"},
    {I(M::emtNotDefinedForValue), L::elFinnish, "Ei määritelty tälle arvolle"},
    {I(M::emtNotDefinedForValue), L::elSwedish, "Inte definierat för det värdet"},
    {I(M::emtSqRootNeg), L::elGerman, "Quadratwurzel einer negativen Zahl"},
    {I(M::emtSqRootNeg), L::elBrazPort, "Raiz Quadrada de Negativo"},
    {I(M::emtSqRootNeg), L::elCzech, "Druhá odmocnina záporného čísla"},
    {I(M::emtSqRootNeg), L::elDanish, "Kvadratrod af negativt tal"},
    {I(M::emtSqRootNeg), L::elFrench, "Racine carrée d'un nombre négatif"},
    {I(M::emtSqRootNeg), L::elRussian, "Квадратный корень из отрицательного числа"},
    {I(M::emtSqRootNeg), L::elSpanish, "Raíz cuadrada de un negativo"},
    {I(M::emtSqRootNeg), L::elNorwegian, "Kvadratrot av negativt tall"},
    {I(M::emtSqRootNeg), L::elPolish, "Pierwiastek kwadratowy z liczby ujemnej"},
    {I(M::emtSqRootNeg), L::elChineseSimplified, "负数的平方根"},
    {I(M::emtValueGZero), L::elGerman, "Wert muss > 0 sein"},
    {I(M::emtValueGZero), L::elBrazPort, "Valor deve ser > 0"},
    {I(M::emtValueGZero), L::elCzech, "Hodnota musí být > 0"},
    {I(M::emtValueGZero), L::elDanish, "Værdien skal være > 0"},
    {I(M::emtValueGZero), L::elFrench, "La valeur doit être > 0"},
    {I(M::emtValueGZero), L::elRussian, "Значение должно быть > 0"},
    {I(M::emtValueGZero), L::elSpanish, "El valor debe ser > 0"},
    {I(M::emtValueGZero), L::elNorwegian, "Verdien må være > 0"},
    {I(M::emtValueGZero), L::elPolish, "Wartość musi być > 0"},
    {I(M::emtValueGZero), L::elChineseSimplified, "值必须 > 0"},
    {I(M::emtZeroToNegPower), L::elGerman,
     "0 kann nicht mit einem negativen Exponenten potenziert werden"},
    {I(M::emtZeroToNegPower), L::elBrazPort, "Não é possível elevar 0 a uma potência negativa"},
    {I(M::emtZeroToNegPower), L::elCzech, "Nulu nelze umocnit na záporný exponent"},
    {I(M::emtZeroToNegPower), L::elDanish, "Kan ikke opløfte 0 til en negativ potens"},
    {I(M::emtZeroToNegPower), L::elFrench, "Impossible d'élever 0 à une puissance négative"},
    {I(M::emtZeroToNegPower), L::elRussian, "Нельзя возвести 0 в отрицательную степень"},
    {I(M::emtZeroToNegPower), L::elSpanish, "No se puede elevar 0 a una potencia negativa"},
    {I(M::emtZeroToNegPower), L::elNorwegian, "Kan ikke opphøye 0 i en negativ potens"},
    {I(M::emtZeroToNegPower), L::elPolish, "Nie można podnieść 0 do potęgi ujemnej"},
    {I(M::emtZeroToNegPower), L::elChineseSimplified, "不能求0的负数次幂"},
    {I(M::emtZeroToNegPower), L::elFinnish, "Nollaa ei voi korottaa negatiiviseen potenssiin"},
    {I(M::emtZeroToNegPower), L::elSwedish, "Kan inte upphöja 0 till en negativ potens"},
    {I(M::emtLowerBound), L::elGerman, "Ihr eingegebener Wert liegt unter der Untergrenze von"},
    {I(M::emtLowerBound), L::elBrazPort, "O valor informado está abaixo do limite inferior de"},
    {I(M::emtLowerBound), L::elCzech, "Zadaná hodnota je pod dolní mezí"},
    {I(M::emtLowerBound), L::elDanish, "Den indtastede værdi er under den nedre grænse på"},
    {I(M::emtLowerBound), L::elFrench, "La valeur saisie est inférieure à la limite de"},
    {I(M::emtLowerBound), L::elRussian, "Введённое значение ниже нижней границы"},
    {I(M::emtLowerBound), L::elSpanish,
     "El valor introducido está por debajo del límite inferior de"},
    {I(M::emtLowerBound), L::elNorwegian, "Verdien du skrev inn er under den nedre grensen på"},
    {I(M::emtLowerBound), L::elPolish, "Wprowadzona wartość jest poniżej dolnej granicy"},
    {I(M::emtLowerBound), L::elChineseSimplified, "输入的值低于下限"},
    {I(M::emtUpperBound), L::elGerman, "Ihr eingegebener Wert liegt über der Obergrenze von"},
    {I(M::emtUpperBound), L::elBrazPort, "O valor informado está acima do limite superior de"},
    {I(M::emtUpperBound), L::elCzech, "Zadaná hodnota je nad horní mezí"},
    {I(M::emtUpperBound), L::elDanish, "Den indtastede værdi er over den øvre grænse på"},
    {I(M::emtUpperBound), L::elFrench, "La valeur saisie est supérieure à la limite de"},
    {I(M::emtUpperBound), L::elRussian, "Введённое значение выше верхней границы"},
    {I(M::emtUpperBound), L::elSpanish,
     "El valor introducido está por encima del límite superior de"},
    {I(M::emtUpperBound), L::elNorwegian, "Verdien du skrev inn er over den øvre grensen på"},
    {I(M::emtUpperBound), L::elPolish, "Wprowadzona wartość jest powyżej górnej granicy"},
    {I(M::emtUpperBound), L::elChineseSimplified, "输入的值高于上限"},
    {I(M::emtLengthNotNeg), L::elGerman, "Länge darf nicht negativ sein"},
    {I(M::emtLengthNotNeg), L::elBrazPort, "Comprimento não pode ser Negativo"},
    {I(M::emtLengthNotNeg), L::elCzech, "Délka nesmí být záporná"},
    {I(M::emtLengthNotNeg), L::elDanish, "Længden må ikke være negativ"},
    {I(M::emtLengthNotNeg), L::elFrench, "La longueur ne doit pas être négative"},
    {I(M::emtLengthNotNeg), L::elRussian, "Длина не может быть отрицательной"},
    {I(M::emtLengthNotNeg), L::elSpanish, "La longitud no debe ser negativa"},
    {I(M::emtLengthNotNeg), L::elNorwegian, "Lengden kan ikke være negativ"},
    {I(M::emtLengthNotNeg), L::elPolish, "Długość nie może być ujemna"},
    {I(M::emtLengthNotNeg), L::elChineseSimplified, "长度不能为负"},
};

} // namespace

// Registers the English base before the translations. A message and language pair with no entry
// falls back to English, so, for example, Finnish shows its own text for only two of the eleven
// messages.
TZarnMathStrings::TZarnMathStrings() {
    AddBase(EnglishTexts);
    AddAll(Translations);
}

// A function-local static is built on the first call, exactly once, and C++11 makes that
// initialization thread-safe; callers in other files' static initializers therefore still get a
// finished table.
TZarnMathStrings& MathStrings() {
    static TZarnMathStrings Instance;
    return Instance;
}

std::string MathText(TZarnLanguage Language, TZarnResMath Key) {
    // The class's GetName casts the key to int and looks it up in the shared table.
    return MathStrings().GetName(Language, Key);
}

std::string MathText(TZarnResMath Key) {
    // Uses DefaultLanguage, so text for a language without a translation ends up as the English
    // base.
    return MathText(DefaultLanguage, Key);
}

} // namespace zarn
