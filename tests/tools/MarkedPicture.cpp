/*
 * Builds reference results for the additive watermark blend and compares pictures for the tests.
 * expectedMarked recomputes a marked picture pixel by pixel in RGB32, and samePicture returns a
 * GoogleTest assertion result naming the first differing pixel, so EXPECT_TRUE shows where two
 * pictures part.
 */
#include "MarkedPicture.h"

#include <QColor>

#include <algorithm>
#include <cmath>

QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage expectedMarked(const QImage& picture, const QImage& mark, QPoint at, int alpha)
{
    QImage out = rgb32(picture);
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            // Mark pixels that fall outside the picture are skipped, so a mark near an edge is cut
            // off rather than wrapped.
            if (!out.rect().contains(p))
                continue;
            const QRgb s = mark.pixel(x, y);
            const QRgb d = out.pixel(p);
            const auto add = [alpha](int dv, int sv) {
                // At alpha 76 a red channel of 200 under a mark value of 255 becomes 200 + 76 =
                // 276 and clamps to 255; under a mark value of 0 it stays 200.
                return std::min(255, int(std::lround(dv + sv * alpha / 255.0)));
            };
            out.setPixel(
                p, qRgb(add(qRed(d), qRed(s)), add(qGreen(d), qGreen(s)), add(qBlue(d), qBlue(s))));
        }
    return out;
}

::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
            << "size " << actual.width() << " x " << actual.height() << ", expected "
            << expected.width() << " x " << expected.height();
    const QImage a = rgb32(actual), e = rgb32(expected);
    // The alpha byte is masked off, so only red, green and blue must match.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (e.pixel(x, y) & 0xFFFFFF))
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") is "
                    << qPrintable(QColor(a.pixel(x, y)).name()) << ", expected "
                    << qPrintable(QColor(e.pixel(x, y)).name());
    return ::testing::AssertionSuccess();
}
