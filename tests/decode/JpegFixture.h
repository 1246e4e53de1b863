#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

enum class JpegColour { Rgb, Grey, Cmyk, Ycck };

struct JpegOptions {
    bool progressive = false;
    JpegColour colour = JpegColour::Rgb;
    bool subsampled = true; // 4:2:0 chroma; false: 4:4:4
    int quality = 95;
    bool arithmetic = false; // arithmetic coding instead of Huffman
    int restartInterval = 0; // MCUs between restart markers; 0: none
};

// Writes a JPEG with libjpeg. CMYK and YCCK are stored inverted, as the
// programs that write them do.
QByteArray encodeJpeg(const QImage& image, const JpegOptions& options = {});
// The same, row by row from `rowAt` (RGB, 3 bytes a pixel), for pictures too
// large to hold.
QByteArray encodeJpegRows(int width, int height,
    const std::function<void(int y, unsigned char* rgb)>& rowAt, const JpegOptions& options = {});

// A valid progressive greyscale JPEG of 127 scans: the DC, then every AC
// coefficient in a scan of its own, first its high bits and then its low bit.
QByteArray encodeJpegWithManyScans(const QImage& image);

// The JPEG with its frame header (SOFn) declaring another size.
QByteArray withJpegSize(QByteArray jpeg, int width, int height);
// The JPEG with its JFIF marker's version changed.
QByteArray withJfifVersion(QByteArray jpeg, int major, int minor);
