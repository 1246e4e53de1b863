#pragma once

#include "DeviceBitmap.h"

#include <array>
#include <cstdint>

// Turns colours into device values of one bitmap, for conversions that touch
// many pixels. At 8 bits it remembers the nearest palette index of colours it
// has already matched; only exact colours are remembered, so every answer is
// the one DeviceBitmap::deviceValue() gives. The bitmap's palette must not
// change while an encoder is in use.
class ColorEncoder {
public:
    explicit ColorEncoder(const DeviceBitmap& target);

    uint32_t deviceValue(uint32_t colorref);

private:
    struct Slot {
        uint32_t key = 0; // colour + 1, so 0 marks an empty slot
        uint32_t value = 0;
    };
    static constexpr int kSlotBits = 12;

    const DeviceBitmap& m_target;
    bool m_usesPalette;
    std::array<Slot, 1 << kSlotBits> m_slots {};
};
