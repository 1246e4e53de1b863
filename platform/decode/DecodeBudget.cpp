/*
 * Checks declared picture sizes against a decode budget, with saturating arithmetic so an
 * overflowing pixel count exceeds maxPixels instead of wrapping.
 */
#include "DecodeBudget.h"

#include <limits>

bool DecodeBudget::allows(qint64 width, qint64 height, qint64 bytes) const
{
    // Zero or negative sizes are never allowed.
    return width > 0 && height > 0 && saturatingProduct(width, height) <= maxPixels
        && bytes <= maxBytes;
}

qint64 saturatingProduct(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::numeric_limits<qint64>::max();
    return product;
}

qint64 saturatingSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::numeric_limits<qint64>::max();
    return sum;
}
