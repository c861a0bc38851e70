#pragma once
// The read-only colour of the preferences on a list, grid or viewer, with text that stays
// readable on it whatever the visual style's own text colour (dark styles use light text).
#include "controls/ZarnColors.h"

#include <QPalette>
#include <QWidget>

inline void ApplyReadOnlyColour(QWidget* Widget, zarn::TZarnColor Colour) {
    const QColor Back = zarn::ToQColor(Colour);
    if (!Back.isValid()) return;
    QPalette Pal = Widget->palette();
    Pal.setColor(QPalette::Base, Back);
    Pal.setColor(QPalette::Text, Back.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    Widget->setPalette(Pal);
}
