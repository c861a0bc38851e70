#pragma once
// Colour values as the settings file keeps them: 0x00BBGGRR (red in the low byte). Two values
// outside that range mean "skip this rule" (none) and "use the built-in colour" (default).
#include <QColor>

#include <cstdint>

namespace zarn {

using TZarnColor = std::int32_t;

inline constexpr TZarnColor ZarnColorNone = 0x1FFFFFFF;
inline constexpr TZarnColor ZarnColorDefault = 0x20000000;

// RGB parts to a colour value: ZarnRGB(0xF0, 0xFF, 0xFF) == 16777200.
constexpr TZarnColor ZarnRGB(int Red, int Green, int Blue) {
    return static_cast<TZarnColor>((Red & 0xFF) | ((Green & 0xFF) << 8) | ((Blue & 0xFF) << 16));
}

// True for a plain RGB value (neither none, default nor anything out of range).
constexpr bool IsRGBColor(TZarnColor Color) {
    return Color >= 0 && Color <= 0xFFFFFF;
}

// An invalid QColor for none, default and out-of-range values.
QColor ToQColor(TZarnColor Color);
TZarnColor FromQColor(const QColor& Color);

} // namespace zarn
