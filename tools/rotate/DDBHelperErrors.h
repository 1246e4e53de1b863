#pragma once

#include "RuntimeError.h"

// The errors the device-bitmap pixel access raises: a number, a description
// in both languages and the operation that raised it.
namespace DDBHelperErrors {

// Base of application-defined error numbers.
inline constexpr long kErrorBase = 0x80040000L;
inline constexpr long InvalidDepth = kErrorBase + 1001; // 0x800403E9
inline constexpr long PaletteNotMatched = kErrorBase + 1002; // 0x800403EA
// The number a value beyond a 16-bit integer raises.
inline constexpr long Overflow = 6;

inline const QString readSource = QStringLiteral("DDBHelper.GetBitmapPixels");
inline const QString writeSource = QStringLiteral("DDBHelper.SetBitmapPixels");
inline const QString paletteSource = QStringLiteral("DDBHelper.MatchColorPalette");

// "Invalid number of bits per pixel: " followed by the code in decimal.
RuntimeError invalidDepth(int depthCode, const QString& source);
RuntimeError paletteNotMatched();
RuntimeError overflow(const QString& source);

} // namespace DDBHelperErrors
