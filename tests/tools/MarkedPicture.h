#pragma once

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

// Independent expectations for the watermark tools' additive blend.

QImage rgb32(const QImage& image);

// The picture with the mark added at `at`, worked out pixel by pixel:
// d + s x alpha / 255 per channel, clamped, and nothing outside the picture.
QImage expectedMarked(const QImage& picture, const QImage& mark, QPoint at, int alpha);

// Equal pictures; otherwise where and how they first differ.
::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected);
