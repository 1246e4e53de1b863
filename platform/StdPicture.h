#pragma once

#include "DecodePicture.h" // DecodeMemoryHook
#include "JpegReduction.h" // jpegReductionFor: the scale LoadPicture decodes JPEGs at

#include <QImage>
#include <QSize>
#include <QString>

// A picture as the toolkit's loader hands it out: the decoded pixels (possibly
// decoded at a reduced scale) and the natural pixel size of the file, which is
// what every fit computes with.
struct StdPicture {
    QImage image;
    QSize natural;

    bool isNull() const { return image.isNull(); }
    // Natural size in twips at the screen's dots per inch.
    double widthTwips() const;
    double heightTwips() const;
};

// Loads a picture file (JPEG, BMP, PNG, GIF, TIFF; told by content, not by
// name). When fitBox (pixels) is given and the picture will be reduced to fit
// it, large JPEGs are decoded at the smallest DCT scale that still covers the
// fitted size. Throws RuntimeError naming the file when it is missing,
// unreadable, not a picture, too large or damaged.
StdPicture LoadPicture(const QString& path, QSize fitBox = QSize());
// The same, told the bytes a JPEG's decode will hold before it holds them
// (see DecodeMemoryHook): decodes on several threads keep to a budget.
StdPicture LoadPicture(const QString& path, QSize fitBox, const DecodeMemoryHook& beforeDecode);

