/*
 * Picks the largest power-of-two reduction whose divided size still covers the fitted size.
 */
#include "JpegReduction.h"

#include <algorithm>

int jpegReductionFor(QSize natural, QSize box)
{
    if (!box.isValid() || natural.isEmpty())
        return 1;
    const double scale = std::min(
        { 1.0, double(box.width()) / natural.width(), double(box.height()) / natural.height() });
    int reduction = 1;
    // For example, 4000x3000 into 1000x1000 gives scale 0.25 (1000x750). At 4 the size is
    // 1000x750, which still covers it; at 8 it is 500, which fails, so 4 is returned.
    while (reduction < 8 && natural.width() / (reduction * 2) >= natural.width() * scale
        && natural.height() / (reduction * 2) >= natural.height() * scale)
        reduction *= 2;
    return reduction;
}
