#include "BlendLevel.h"

uint8_t BlendLevel(const QString& level)
{
    // Only the leading digits of the first two characters count ("0%" is 0).
    int percent = 0;
    for (const QChar c : level.left(2)) {
        if (!c.isDigit())
            break;
        percent = percent * 10 + c.digitValue();
    }
    // 255 x (100 - T) / 100 in whole numbers, halves to the even neighbour.
    const int scaled = 255 * (100 - percent);
    int alpha = scaled / 100;
    const int rest = scaled % 100;
    if (rest > 50 || (rest == 50 && alpha % 2 == 1))
        ++alpha;
    return uint8_t(alpha);
}
