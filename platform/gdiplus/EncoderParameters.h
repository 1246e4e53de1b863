#pragma once

#include "Guid.h"

#include <QLatin1String>

#include <cstdint>

namespace gdiplus {

// One parameter of a save step: which one, and valueCount values of a type.
struct EncoderParameter {
    Guid id;
    uint32_t valueCount = 0;
    uint32_t valueType = 0;
    const void* value = nullptr;
};

// The parameters handed to a save step.
struct EncoderParameterBlock {
    uint32_t count = 0;
    const EncoderParameter* parameters = nullptr;
};

inline constexpr uint32_t ValueTypeLong = 4; // 32-bit integers

// The save-flag parameter steers a multi-frame file: the first save opens
// it, each append adds a frame, the flush finishes and closes it.
inline Guid saveFlagParameter()
{
    return Guid::fromString(QLatin1String("{292266FC-AC40-47BF-8CFC-A85B89A655DE}"));
}
namespace SaveFlag {
inline constexpr int32_t MultiFrame = 18;
inline constexpr int32_t Flush = 20;
inline constexpr int32_t FrameDimensionTime = 21;
} // namespace SaveFlag

} // namespace gdiplus
