#pragma once
// Every window keeps its controls' hints with the controls and shows them as tool tips while
// the hint switch is on; one call switches all of a window's hints.
#include <QString>

class QWidget;

// Remembers Hint as the control's hint (replacing an earlier one); ShowHints shows it.
void SetHint(QWidget* Widget, const QString& Hint);
// The hint remembered for the control, empty when it has none.
QString HintOf(const QWidget* Widget);
// The hints of Window and of every control in it become their tool tips, or none when Off.
void ShowHints(QWidget& Window, bool On);
