#include "conversions/ValueFields.h"

#include "main/GeneralDM.h"

#include "formatting/Formatter.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* FailureProperty = "zarnFailure";

// Red that reads well on the field's background, light or dark.
QColor ErrorColour(const QColor& Back) {
    return Back.lightness() < 128 ? QColor(0xFF, 0x8A, 0x8A) : QColor(0xB0, 0x00, 0x00);
}

} // namespace

void ShowResult(QLineEdit& Field, const QString& Text) {
    if (Field.property(FailureProperty).isValid()) {
        Field.setProperty(FailureProperty, QVariant());
        Field.setPlaceholderText(QString());
        Field.setAccessibleDescription(QString());
    }
    Field.setText(Text);
}

void ShowFailure(QLineEdit& Field, const QString& Reason) {
    QPalette Pal = Field.palette();
    const QColor Ink = ErrorColour(Pal.color(QPalette::Base));
    if (Pal.color(QPalette::PlaceholderText) != Ink) {
        Pal.setColor(QPalette::PlaceholderText, Ink);
        Field.setPalette(Pal);
    }
    Field.setProperty(FailureProperty, Reason);
    Field.setText(QString());
    Field.setPlaceholderText(Reason);
    // Told as the field's description, since its value is now empty.
    Field.setAccessibleDescription(Reason);
}

QString FailureShown(const QLineEdit& Field) {
    return Field.property(FailureProperty).toString();
}

double LongestPlainValue(const zarn::TZarnFormatter& Formatter) {
    const zarn::TZarnFloatSection& Float = *Formatter.GetFloatSettings();
    // Digits beyond the sixteenth carry nothing a double holds.
    double Largest = 1e16;
    if (Float.GetSciRange() && Float.GetSciMax() > 0)
        Largest = std::min(Largest, Float.GetSciMax());
    // Just below the largest: its rounding may carry it one digit longer.
    return -std::nextafter(Largest, 0.0);
}

std::vector<QString> WidestValueTexts(const zarn::TZarnFormatter& Formatter) {
    const zarn::TZarnFloatSection& Float = *Formatter.GetFloatSettings();
    std::vector<QString> Texts{QStr(Formatter.DoubleToStr(LongestPlainValue(Formatter)))};
    if (Float.GetSciRange()) {
        Texts.push_back(QStr(Formatter.DoubleToStr(-8.888888888888888e+300)));
        Texts.push_back(QStr(Formatter.DoubleToStr(-8.888888888888888e-300)));
    }
    return Texts;
}

int FieldWidthFor(const QLineEdit& Field, const std::vector<QString>& Texts) {
    const QFontMetrics Metrics = Field.fontMetrics();
    int Text = 0;
    for (const QString& T : Texts)
        Text = std::max(Text, Metrics.horizontalAdvance(T));
    // As QLineEdit measures itself: two pixels each side of the text, one for the cursor.
    const QMargins Margins = Field.textMargins();
    const QSize Contents(Text + 2 * 2 + 1 + Margins.left() + Margins.right(), Metrics.height());
    QStyleOptionFrame Option;
    Option.initFrom(&Field);
    Option.lineWidth =
        Field.hasFrame() ? Field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, &Field)
                         : 0;
    Option.features = QStyleOptionFrame::None;
    return Field.style()->sizeFromContents(QStyle::CT_LineEdit, &Option, Contents, &Field).width();
}
