/*
 * Keeps the decimals field and its mode drop-down in step with a float formatter, and builds the
 * clipboard text of a conversion. ShowPrecision copies formatter to controls with their signals
 * blocked. ApplyPrecision copies them back, raising the field's minimum first so that the
 * significant mode never gets zero figures. PlainDigits takes out group separators that stand
 * between digits and makes the decimal separator ".". CopyText applies it to value and result
 * before choosing the whole line or the result alone.
 */
#include "conversions/NumberControls.h"

#include "main/GeneralDM.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace zarn;

QComboBox* MakePrecisionModeCB(QWidget* Parent) {
    auto* Box = new QComboBox(Parent);
    Box->setObjectName(QStringLiteral("DecimalsModeCB"));
    Box->setAccessibleName(QStringLiteral("Decimals Mode"));
    Box->addItem(QStringLiteral("decimals"));
    Box->addItem(QStringLiteral("significant"));
    Box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return Box;
}

namespace {

// The drop-down's index is read as a TZarnPrecisionMode, which holds because MakePrecisionModeCB
// adds its items in that enum's order.
bool Significant(const QComboBox* Mode) {
    return Mode->currentIndex() == static_cast<int>(TZarnPrecisionMode::pmSignificantFigures);
}

} // namespace

void ShowPrecision(const TZarnFloatSection& Float, QSpinBox* Places, QComboBox* Mode) {
    const QSignalBlocker BlockMode(Mode), BlockPlaces(Places);
    Mode->setCurrentIndex(static_cast<int>(Float.GetPrecisionMode()));
    // The minimum is set before the value, so a stored 0 in the significant mode is clamped by the
    // spin box and shows as 1.
    Places->setMinimum(Significant(Mode) ? 1 : 0);
    Places->setValue(Float.GetDecimalPlaces());
}

void ApplyPrecision(TZarnFloatSection& Float, QSpinBox* Places, QComboBox* Mode) {
    {
        // No figures is no number: the significant mode starts at one.
        const QSignalBlocker Block(Places);
        // Raising the minimum can clamp the value (0 decimals, then switching to significant,
        // gives 1) without a signal, and the clamped value is what the formatter then receives.
        Places->setMinimum(Significant(Mode) ? 1 : 0);
    }
    Float.SetPrecisionMode(static_cast<TZarnPrecisionMode>(Mode->currentIndex()));
    Float.SetDecimalPlaces(Places->value());
}

TCopyForm CopyFormOf(int Stored) {
    // Any stored value outside 0..2, such as -1 or 3, falls back to unit names.
    return Stored >= 0 && Stored < CopyFormCount ? static_cast<TCopyForm>(Stored)
                                                 : TCopyForm::cfUnitNames;
}

namespace {

// Every Sep that stands between two digits becomes With.
QString BetweenDigits(const QString& Text, const QString& Sep, const QString& With) {
    // An empty separator would match between any two characters, so the text is returned
    // unchanged.
    if (Sep.isEmpty()) return Text;
    QString Out;
    // A separator is replaced only with a digit just before it and a digit just after its whole
    // length: "1,234.5" with "," and an empty With gives "1234.5", while "5," at the end stays.
    for (qsizetype I = 0; I < Text.size();) {
        if (I > 0 && Text.at(I - 1).isDigit() && Text.mid(I, Sep.size()) == Sep &&
            I + Sep.size() < Text.size() && Text.at(I + Sep.size()).isDigit()) {
            Out += With;
            I += Sep.size();
        } else {
            Out += Text.at(I++);
        }
    }
    return Out;
}

} // namespace

QString PlainDigits(const QString& Text, const TFormatSettings& FS) {
    const QString Group = QStr(FS.ThousandSeparator);
    const QString Decimal = QStr(FS.DecimalSeparator);
    // A plain blank also parts a whole number from its fraction ("6 3/8"): it stays.
    const bool Keep = Group == Decimal || Group == QStringLiteral(" ");
    // When group and decimal separators are the same, taking out the group would also take out the
    // decimal point, so the text is kept.
    QString Out = Keep ? Text : BetweenDigits(Text, Group, QString());
    // With group "." and decimal ",", "1.234,5" becomes "1234,5" and then "1234.5".
    return Decimal == QStringLiteral(".") ? Out : BetweenDigits(Out, Decimal, QStringLiteral("."));
}

QString CopyText(TConversionParts Parts, TCopyForm Form, bool Plain, const TFormatSettings& FS) {
    if (Plain) {
        Parts.Value = PlainDigits(Parts.Value, FS);
        Parts.Result = PlainDigits(Parts.Result, FS);
    }
    // Parts arrives by value, so making the numbers plain leaves the caller's parts unchanged.
    return Form == TCopyForm::cfNumberOnly ? Parts.Result : Parts.Line();
}
