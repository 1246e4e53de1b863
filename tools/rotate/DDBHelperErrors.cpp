/*
 * Builds each pixel-access error as a RuntimeError with its number, a Malay and an English
 * description, and the operation that raised it. paletteNotMatched always names MatchColorPalette;
 * the other two take that operation from the caller.
 */
#include "DDBHelperErrors.h"

namespace DDBHelperErrors {

RuntimeError invalidDepth(int depthCode, const QString& source)
{
    // Example: depth code 4 gives "Invalid number of bits per pixel: 4".
    const QString code = QString::number(depthCode);
    return RuntimeError(Failure{InvalidDepth,
                                {QStringLiteral("Bilangan bit per piksel tidak sah: ") + code,
                                 QStringLiteral("Invalid number of bits per pixel: ") + code},
                                source});
}

RuntimeError paletteNotMatched()
{
    return RuntimeError(Failure{PaletteNotMatched,
                                {QStringLiteral("Ralat memadankan palet bitmap"),
                                 QStringLiteral("Error matching bitmap palette")},
                                paletteSource});
}

RuntimeError overflow(const QString& source)
{
    return RuntimeError(
        Failure{Overflow, {QStringLiteral("Limpahan"), QStringLiteral("Overflow")}, source});
}

} // namespace DDBHelperErrors
