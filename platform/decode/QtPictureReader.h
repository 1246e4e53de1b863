#pragma once

#include "DecodeBudget.h"
#include "DecodedPicture.h"
#include "PictureFormat.h"

#include <QByteArray>
#include <QString>

// Decodes BMP, PNG and GIF (the first frame) with Qt's readers, after the
// format's header probe has checked the declared size against the budget and
// the data for completeness where Qt would not notice it missing.
DecodeResult readWithQt(
    const QByteArray& bytes, const QString& path, PictureFormat format, const DecodeBudget& budget);
