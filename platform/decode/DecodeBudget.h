#pragma once

#include <QtGlobal>

// How much one decode may take, checked against what the header declares
// before a single pixel is decoded. No real photo comes near it: a
// 100-megapixel progressive camera JPEG decoded at full size stays below.
struct DecodeBudget {
    qint64 maxPixels = qint64(1) << 28;
    // Everything held at once: the file, the decoder's buffers, the picture.
    qint64 maxBytes = qint64(1) << 30;
    // Each scan of a progressive JPEG costs a pass over the whole picture, so a
    // small file with thousands of scans could keep the decoder busy for
    // minutes. Encoders write about ten.
    int maxJpegScans = 100;

    bool allows(qint64 width, qint64 height, qint64 bytes) const;
};

// a * b, or the largest qint64 when that does not fit (declared sizes are
// hostile input).
qint64 saturatingProduct(qint64 a, qint64 b);
qint64 saturatingSum(qint64 a, qint64 b);
