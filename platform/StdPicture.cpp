/*
 * Wraps the picture decoder for callers that want a picture or an exception: a decode failure is
 * thrown as RuntimeError naming the file, and the natural size is turned into twips through the
 * screen's conversion.
 */
#include "StdPicture.h"

#include "DecodePicture.h"
#include "RuntimeError.h"
#include "Screen.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Direction 0 is horizontal and 1 vertical, as the screen's conversion expects.
double StdPicture::widthTwips() const { return Screen::pixelsToTwips(natural.width(), 0); }
double StdPicture::heightTwips() const { return Screen::pixelsToTwips(natural.height(), 1); }

StdPicture LoadPicture(const QString& path, QSize fitBox)
{
    return LoadPicture(path, fitBox, DecodeMemoryHook());
}

StdPicture LoadPicture(const QString& path, QSize fitBox, const DecodeMemoryHook& beforeDecode)
{
    DecodeResult result = DecodePicture(path, fitBox, beforeDecode);
    if (auto* failure = std::get_if<Failure>(&result))
        throw RuntimeError(std::move(*failure));
    auto& decoded = std::get<DecodedPicture>(result);
    return StdPicture { std::move(decoded.image), decoded.natural };
}
