#pragma once

#include "DecodeBudget.h"
#include "DecodedPicture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

// Told the bytes a JPEG's decode will hold (its coefficients, buffers and
// picture), once its header is read and before its pixels are decoded; it
// may wait, so that decodes on several threads stay within a memory budget.
using DecodeMemoryHook = std::function<void(qint64 bytes)>;

// Decodes a JPEG, BMP, PNG, GIF (first frame) or TIFF file, told apart by its
// content whatever its name. A JPEG is decoded at the smallest DCT scale that
// still covers what it will be fitted to inside fitBox (pixels; none: full
// size). The declared size is checked against the budget before any pixel is
// decoded; a file that is missing, unreadable, not one of these formats, too
// large or damaged (truncated included) gives a failure naming the file.
DecodeResult DecodePicture(const QString& path, QSize fitBox = QSize(),
    const DecodeMemoryHook& beforeDecode = {});

// The same over bytes already in memory; `path` only names them in failures.
DecodeResult DecodePictureBytes(const QByteArray& bytes, const QString& path,
    QSize fitBox = QSize(), const DecodeBudget& budget = DecodeBudget());
