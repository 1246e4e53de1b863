/*
 * Packs and unpacks 0x00BBGGRR colours and converts them to and from QColor; alpha is dropped both
 * ways.
 */
#pragma once

#include <QColor>

#include <cstdint>

// Colour values as the program keeps them: 0x00BBGGRR, red in the low byte.
inline constexpr uint32_t rgbColor(int red, int green, int blue)
{
    // Each channel is masked to 8 bits, so rgbColor(256, 0, 0) gives 0 rather than carrying into
    // green.
    return uint32_t(red & 0xFF) | (uint32_t(green & 0xFF) << 8) | (uint32_t(blue & 0xFF) << 16);
}
inline constexpr int redOf(uint32_t c) { return int(c & 0xFF); }
inline constexpr int greenOf(uint32_t c) { return int((c >> 8) & 0xFF); }
inline constexpr int blueOf(uint32_t c) { return int((c >> 16) & 0xFF); }

inline QColor toQColor(uint32_t c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline uint32_t fromQColor(const QColor& color)
{
    return rgbColor(color.red(), color.green(), color.blue());
}

inline constexpr uint32_t CLR_INVALID = 0xFFFFFFFF;
