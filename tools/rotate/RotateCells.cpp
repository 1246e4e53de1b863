/*
 * Builds a new grid holding the source turned by 0, 90, 180 or 270 degrees. A half turn reverses
 * the row order and the cell order in one pass. A quarter turn first allocates the result with its
 * sides swapped, then fills it with the tiled copy, which takes both grids' sizes from the grids
 * themselves.
 */
#include "RotateCells.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Square tiles, so that both the rows read and the columns written stay in
// the cache.
constexpr int kTile = 32;

// Quarter turns: source cell (x, y) goes to (newW - 1 - y, x) clockwise and
// to (y, newH - 1 - x) counter-clockwise.
void quarterTurn(const PixelGrid& source, PixelGrid& result, bool clockwise)
{
    const int width = source.width();
    const int height = source.height();
    const int newW = result.width();
    const int newH = result.height();
    // The tiles are cut at the grid's edges. For a 70 x 40 source, y0 takes 0 and 32, with y1 32
    // and 40, and x0 takes 0, 32 and 64, with x1 ending at 70.
    for (int y0 = 0; y0 < height; y0 += kTile) {
        const int y1 = std::min(y0 + kTile, height);
        for (int x0 = 0; x0 < width; x0 += kTile) {
            const int x1 = std::min(x0 + kTile, width);
            for (int y = y0; y < y1; ++y) {
                const PixelTriple* in = source.row(y);
                if (clockwise) {
                    // Source row y becomes result column newW - 1 - y. With a source 2 rows high,
                    // newW is 2, so row 0 fills column 1.
                    const int column = newW - 1 - y;
                    for (int x = x0; x < x1; ++x)
                        result.row(x)[column] = in[x];
                } else {
                    for (int x = x0; x < x1; ++x)
                        result.row(newH - 1 - x)[y] = in[x];
                }
            }
        }
    }
}

} // namespace

PixelGrid rotateCells(const PixelGrid& source, int16_t angle)
{
    const int width = source.width();
    const int height = source.height();
    switch (angle) {
    case 0:
        return source;
    case 180: {
        PixelGrid result(width, height);
        for (int y = 0; y < height; ++y) {
            const PixelTriple* in = source.row(y);
            PixelTriple* out = result.row(height - 1 - y);
            for (int x = 0; x < width; ++x)
                out[width - 1 - x] = in[x];
        }
        return result;
    }
    case 90:
    case 270: {
        PixelGrid result(height, width);
        // Only 90 selects the clockwise mapping. 270 uses the counter-clockwise one, which lands
        // every cell where three clockwise quarter turns would.
        quarterTurn(source, result, angle == 90);
        return result;
    }
    default:
        throw std::invalid_argument("rotateCells: angle must be 0, 90, 180 or 270");
    }
}
