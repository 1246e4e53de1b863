/*
 * Decides which folder entries become GIF frames, builds their list entries and the output path by
 * plain joining, and turns the delay box's text into a frame delay.
 */
#include "FrameList.h"

#include "HostPath.h"

namespace FrameList {

bool isFramePicture(const QString& fileName)
{
    // "a.b.JPG" gives ".jpg" and qualifies; a name without any dot never does.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = fileName.mid(dot).toLower();
    return extension == QLatin1String(".bmp") || extension == QLatin1String(".jpg");
}

QString entryText(const QString& folderText, const QString& fileName)
{
    return folderText + HostPath::separator() + fileName;
}

QString outputPath(const QString& folderText)
{
    return entryText(folderText, QLatin1String(kOutputName));
}

uint16_t delayFor(const QString& delayText)
{
    // The leading digits, as a number box reads them; the box takes digits only.
    qint64 value = 0;
    for (const QChar c : delayText.trimmed()) {
        // Reading stops at the first non-digit, so "12a5" gives 12; the size check stops the
        // growth long before the 64-bit value could overflow.
        if (!c.isDigit() || value > 0xFFFFFFFFLL)
            break;
        value = value * 10 + c.digitValue();
    }
    // Only the low 16 bits count: 70000 becomes 4464, and 65536 or an empty text becomes 0 and so
    // 1.
    const auto low = uint16_t(value & 0xFFFF);
    return low >= 1 ? low : uint16_t(1);
}

} // namespace FrameList
