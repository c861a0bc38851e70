/*
 * Converts between the 0x00BBGGRR colour value and QColor. Non-RGB values become an invalid
 * QColor, and an invalid QColor becomes default.
 */
#include "controls/ZarnColors.h"

namespace zarn {

QColor ToQColor(TZarnColor Color) {
    if (!IsRGBColor(Color)) return {};
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

TZarnColor FromQColor(const QColor& Color) {
    if (!Color.isValid()) return ZarnColorDefault;
    return ZarnRGB(Color.red(), Color.green(), Color.blue());
}

} // namespace zarn
