#include "main/Hints.h"

#include <QVariant>
#include <QWidget>

namespace {
// The small dialogs and their tests read the hint under this name.
constexpr const char* HintProperty = "zarnHint";
} // namespace

void SetHint(QWidget* Widget, const QString& Hint) {
    Widget->setProperty(HintProperty, Hint);
}

QString HintOf(const QWidget* Widget) {
    return Widget->property(HintProperty).toString();
}

void ShowHints(QWidget& Window, bool On) {
    auto Show = [On](QWidget* W) {
        const QVariant Hint = W->property(HintProperty);
        if (Hint.isValid()) W->setToolTip(On ? Hint.toString() : QString());
    };
    Show(&Window);
    for (QWidget* W : Window.findChildren<QWidget*>())
        Show(W);
}
