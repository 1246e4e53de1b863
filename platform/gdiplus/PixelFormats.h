#pragma once

#include <cstdint>

// Pixel-format codes of the stand-in's images: the bits per pixel in the low
// byte, what the bits hold in the flags above. They describe the decoded
// file; the pixels themselves are always kept at 32 bits.
namespace gdiplus::pixelformat {

inline constexpr int32_t Unknown = 0;
inline constexpr int32_t IndexedFlag = 0x100;
inline constexpr int32_t AlphaFlag = 0x200;
inline constexpr int32_t GreyFlag = 0x400;

inline constexpr int32_t Indexed1 = 1 | IndexedFlag;
inline constexpr int32_t Indexed4 = 4 | IndexedFlag;
inline constexpr int32_t Indexed8 = 8 | IndexedFlag;
inline constexpr int32_t Grey16 = 16 | GreyFlag;
inline constexpr int32_t Rgb24 = 24;
inline constexpr int32_t Rgb32 = 32;
inline constexpr int32_t Argb32 = 32 | AlphaFlag;
inline constexpr int32_t Rgb48 = 48;
inline constexpr int32_t Argb64 = 64 | AlphaFlag;

inline constexpr int bitsPerPixel(int32_t code) { return code & 0xFF; }
inline constexpr bool hasAlpha(int32_t code) { return (code & AlphaFlag) != 0; }

} // namespace gdiplus::pixelformat
