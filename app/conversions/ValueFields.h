#pragma once
// The conversions window's value fields: a result, or the reason there is none, shown so that
// it cannot be taken for a value (an empty field with the reason as its prompt, in the error
// colour, and as its accessible description); and the width that shows a value whole.
#include <QString>

#include <vector>

class QLineEdit;
namespace zarn {
class TZarnFormatter;
}

// Shows a value text; a reason shown before goes.
void ShowResult(QLineEdit& Field, const QString& Text);
// Shows no value but the reason why.
void ShowFailure(QLineEdit& Field, const QString& Reason);
// The reason the field shows; empty while it shows a value.
QString FailureShown(const QLineEdit& Field);

// The value the formatter writes as its longest number without an exponent: the largest
// negative one below its scientific range, of no more digits than a double keeps.
double LongestPlainValue(const zarn::TZarnFormatter& Formatter);
// The longest value texts the formatter writes at its decimal places: that value's and, with a
// scientific range, the exponent forms.
std::vector<QString> WidestValueTexts(const zarn::TZarnFormatter& Formatter);
// The width at which Field shows the widest of Texts whole.
int FieldWidthFor(const QLineEdit& Field, const std::vector<QString>& Texts);
