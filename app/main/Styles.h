#pragma once
// The fourteen visual styles of the whole application: Qt's Fusion style with a palette each.
#include <QPalette>
#include <QStringList>

inline constexpr int StyleCount = 14;

// The names the user-interface window lists, in Window Style order.
const QStringList& StyleNames();
// The palette of a Window Style value; any value outside 0..13 gives style 0.
QPalette StylePalette(int WindowStyle);
// Sets Fusion and the style's palette on the application and repaints every window.
void ApplyStyle(int WindowStyle);
