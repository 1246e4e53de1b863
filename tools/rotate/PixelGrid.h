#pragma once

#include "PixelTriple.h"

#include <cstddef>
#include <vector>

// A picture as a plain grid of cells indexed (x, y), row 0 at the top.
// Column-fastest: cell (x, y) lies at y x width + x, and a row's cells are
// contiguous, which the 24-bit block copies rely on.
class PixelGrid {
public:
    PixelGrid() = default;
    PixelGrid(int width, int height) { redim(width, height); }

    // New bounds, 0 to width - 1 and 0 to height - 1; every cell black.
    void redim(int width, int height)
    {
        m_width = width > 0 && height > 0 ? width : 0;
        m_height = m_width > 0 ? height : 0;
        m_cells.assign(size_t(m_width) * size_t(m_height), PixelTriple{});
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

    PixelTriple& operator()(int x, int y) { return m_cells[size_t(y) * size_t(m_width) + size_t(x)]; }
    const PixelTriple& operator()(int x, int y) const
    {
        return m_cells[size_t(y) * size_t(m_width) + size_t(x)];
    }
    PixelTriple* row(int y) { return m_cells.data() + size_t(y) * size_t(m_width); }
    const PixelTriple* row(int y) const { return m_cells.data() + size_t(y) * size_t(m_width); }

    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<PixelTriple> m_cells;
};
