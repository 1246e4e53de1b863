/*
 * Parses and prints the braced 38-character text form of a Guid. fromString checks the length, the
 * braces and the four dashes, then reads fixed hex spans into data1, data2, data3 and the eight
 * data4 bytes; any bad character gives the null Guid. toString builds the same layout from
 * zero-padded hex and upper-cases it, so parsing its output gives back an equal Guid.
 */
#include "Guid.h"

namespace gdiplus {

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The hex digits text[from, from + count) as a number; false when one is not
// a hex digit.
bool readHex(const QString& text, int from, int count, uint64_t& value)
{
    value = 0;
    for (int i = from; i < from + count; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return false;
        // At most 8 digits are read at once, so the value stays within 32 bits.
        value = value * 16 + uint64_t(digit);
    }
    return true;
}

} // namespace

Guid Guid::fromString(const QString& text)
{
    //           1         2         3
    // 0123456789012345678901234567890123456789
    // {292266FC-AC40-47BF-8CFC-A85B89A655DE}
    if (text.size() != 38 || text[0] != QLatin1Char('{') || text[37] != QLatin1Char('}'))
        return {};
    // The dashes sit at 9, 14, 19 and 24. Every other position between the braces must be a hex
    // digit.
    for (int dash : {9, 14, 19, 24})
        if (text[dash] != QLatin1Char('-'))
            return {};
    Guid guid;
    uint64_t value = 0;
    if (!readHex(text, 1, 8, value))
        return {};
    guid.data1 = uint32_t(value);
    if (!readHex(text, 10, 4, value))
        return {};
    guid.data2 = uint16_t(value);
    if (!readHex(text, 15, 4, value))
        return {};
    guid.data3 = uint16_t(value);
    for (int i = 0; i < 8; ++i) {
        // The first two bytes sit after the fourth dash and the rest after the fifth: i = 0 reads
        // from 20, i = 1 from 22, i = 2 from 25 and i = 7 from 35.
        const int at = i < 2 ? 20 + 2 * i : 25 + 2 * (i - 2);
        if (!readHex(text, at, 2, value))
            return {};
        guid.data4[size_t(i)] = uint8_t(value);
    }
    return guid;
}

QString Guid::toString() const
{
    QString text = QStringLiteral("{%1-%2-%3-")
                       .arg(data1, 8, 16, QLatin1Char('0'))
                       .arg(data2, 4, 16, QLatin1Char('0'))
                       .arg(data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        // The dash goes between the second and third data4 bytes, matching the positions that
        // fromString reads.
        if (i == 2)
            text += QLatin1Char('-');
        text += QStringLiteral("%1").arg(data4[size_t(i)], 2, 16, QLatin1Char('0'));
    }
    text += QLatin1Char('}');
    // Only the hex digits change case. The braces and dashes are unaffected.
    return text.toUpper();
}

} // namespace gdiplus
