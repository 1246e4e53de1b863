#pragma once

#include "Failure.h"

#include <QImage>
#include <QSize>

#include <variant>

// A decoded picture: its pixels, possibly decoded at a reduced scale, and the
// pixel size the file declares, which is what every fit computes with.
struct DecodedPicture {
    QImage image;
    QSize natural;
};

// Either the picture or why not.
using DecodeResult = std::variant<DecodedPicture, Failure>;
