#pragma once

#include "Palette.h"

#include <cstddef>
#include <cstdint>

// Index of the entry of entries[0, count) nearest to a colour (0x00BBGGRR,
// high byte ignored): smallest squared distance in red, green and blue, the
// lowest index on a tie. CLR_INVALID when count is 0.
uint32_t nearestColorIndex(const PaletteEntry* entries, size_t count, uint32_t colorref);
