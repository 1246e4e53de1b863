#pragma once

#include "DeviceBitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// The five display depths a surface can have: 8, 15 (5-5-5), 16 (5-6-5), 24, 32.
inline constexpr std::array<int, 5> kDepthCodes {8, 15, 16, 24, 32};
std::string depthName(const ::testing::TestParamInfo<int>& info);

// "(r, g, b)", or "invalid" for CLR_INVALID.
std::string describeColor(uint32_t colorref);

// A bitmap whose pixels are set one by one, row by row, from colours.
DeviceBitmap bitmapOf(int width, int height, PixelFormat format,
                      const std::vector<uint32_t>& colors, const LogicalPalette& palette = {});

// Every pixel, row by row, against the expected colours; names each pixel
// that differs.
::testing::AssertionResult pixelsAre(const DeviceBitmap& bitmap,
                                     const std::vector<uint32_t>& expected);

// The colour a format keeps of a colour (what pixel() gives after setPixel()).
uint32_t keptColor(const DeviceBitmap& bitmap, uint32_t colorref);
