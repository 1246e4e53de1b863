/*
 * At 8 bits, caches palette matches in a direct-mapped table: each colour owns one slot until
 * another colour that hashes there replaces it. Other depths go straight to the bitmap.
 */
#include "ColorEncoder.h"

ColorEncoder::ColorEncoder(const DeviceBitmap& target)
    : m_target(target)
    , m_usesPalette(target.bitsPerPixel() == 8)
{
}

uint32_t ColorEncoder::deviceValue(uint32_t colorref)
{
    if (!m_usesPalette)
        return m_target.deviceValue(colorref);
    const uint32_t color = colorref & 0xFFFFFF;
    // Fibonacci hashing spreads neighbouring colours over the slots.
    Slot& slot = m_slots[(color * 2654435769u) >> (32 - kSlotBits)];
    // Keys hold colour + 1, so black finds its slot instead of reading as empty.
    if (slot.key != color + 1) {
        slot.key = color + 1;
        slot.value = m_target.deviceValue(color);
    }
    return slot.value;
}
