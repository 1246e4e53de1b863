#pragma once

#include <algorithm>
#include <cstdint>

// The part of a w x h rectangle at (x, y) that lies on a bitmap, and where
// that part starts inside the rectangle asked for.
struct ClippedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int skipX = 0; // columns of the request cut off on the left
    int skipY = 0; // rows cut off at the top

    bool isEmpty() const { return width <= 0 || height <= 0; }

    static ClippedRect onBitmap(int x, int y, int w, int h, int bitmapWidth, int bitmapHeight)
    {
        // 64 bits: x + w must not wrap for rectangles far off the bitmap.
        const int64_t left = std::max<int64_t>(x, 0);
        const int64_t top = std::max<int64_t>(y, 0);
        const int64_t right = std::min<int64_t>(int64_t(x) + w, bitmapWidth);
        const int64_t bottom = std::min<int64_t>(int64_t(y) + h, bitmapHeight);
        if (right <= left || bottom <= top)
            return {};
        return {int(left),         int(top),      int(right - left),
                int(bottom - top), int(left - x), int(top - y)};
    }
};
