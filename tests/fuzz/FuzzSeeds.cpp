// Writes the fuzz targets' seed corpora: small valid pictures of every
// format and the variants their readers handle, so that nothing binary but
// regression files is kept in the repository.
//   fuzz_seeds OUTDIR   -> OUTDIR/jpeg, OUTDIR/png, OUTDIR/gif, OUTDIR/bmp, OUTDIR/tiff
#include "BmpFixture.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "PngFixture.h"
#include "TestPattern.h"
#include "TiffFixture.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

// main sets the output root once, before any write; each format gets its own subfolder beneath it.
QString g_root;

// Makes the format's folder on demand. A failed open or a short write ends the program with status
// 1 instead of going on with a partial corpus.
void write(const char* format, const char* name, const QByteArray& bytes)
{
    const QString folder = g_root + QLatin1Char('/') + QLatin1String(format);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_seeds: cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// Encodes into a FreeImage memory stream. The bytes are copied into the QByteArray before
// FreeImage_CloseMemory, because FreeImage_AcquireMemory only points into the stream's own buffer.
QByteArray saveWithFreeImage(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    const bool saved = FreeImage_SaveToMemory(format, bitmap, memory, flags);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    // The stream is closed before the success check, so it is released on both paths.
    if (!saved) {
        std::fprintf(stderr, "fuzz_seeds: FreeImage could not write format %d\n", int(format));
        std::exit(1);
    }
    return bytes;
}

// An 8-bit palette picture of the pattern, for FreeImage's writers.
FIBITMAP* palettePicture(const QImage& image)
{
    // Only the image's size is used here; its pixels are not read.
    FIBITMAP* bitmap = FreeImage_Allocate(image.width(), image.height(), 8);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    // Entry i holds blockColour at column i % 4 and row i / 4, stored blue, green, red, as RGBQUAD
    // lays them out.
    for (int i = 0; i < 12; ++i) {
        const QRgb c = blockColour(i % 4, i / 4);
        palette[i] = RGBQUAD { BYTE(qBlue(c)), BYTE(qGreen(c)), BYTE(qRed(c)), 0 };
    }
    for (int y = 0; y < image.height(); ++y) {
        // FreeImage scan lines run bottom-up, so image row y goes to scan line height - 1 - y.
        BYTE* row = FreeImage_GetScanLine(bitmap, image.height() - 1 - y);
        // Each 16 x 16 block gets index row * 4 + column. For the 20 x 20 seed picture only
        // indices 0, 1, 4 and 5 occur; pixel (17, 3), for example, gets 0 * 4 + 1 = 1.
        for (int x = 0; x < image.width(); ++x)
            row[x] = BYTE((y / 16) * 4 + x / 16);
    }
    return bitmap;
}

void jpegSeeds(const QImage& small)
{
    // All variants use quality 50; each differs from this baseline in its subsampling,
    // progression, colour model, entropy coding or restart interval.
    write("jpeg", "baseline-420.jpg", encodeJpeg(small, { .quality = 50 }));
    write("jpeg", "baseline-444.jpg", encodeJpeg(small, { .subsampled = false, .quality = 50 }));
    write("jpeg", "progressive.jpg", encodeJpeg(small, { .progressive = true, .quality = 50 }));
    write("jpeg", "grey.jpg", encodeJpeg(small, { .colour = JpegColour::Grey, .quality = 50 }));
    write("jpeg", "cmyk.jpg", encodeJpeg(small, { .colour = JpegColour::Cmyk, .quality = 50 }));
    write("jpeg", "ycck.jpg", encodeJpeg(small, { .colour = JpegColour::Ycck, .quality = 50 }));
    write("jpeg", "arithmetic.jpg", encodeJpeg(small, { .quality = 50, .arithmetic = true }));
    write("jpeg", "arithmetic-progressive.jpg",
        encodeJpeg(small, { .progressive = true, .quality = 50, .arithmetic = true }));
    write("jpeg", "restarts.jpg", encodeJpeg(small, { .quality = 50, .restartInterval = 2 }));
    // 37 x 19 is not a whole number of 8- or 16-pixel MCUs, so the edge blocks are partial.
    write("jpeg", "odd-size.jpg", encodeJpeg(small.scaled(37, 19), { .quality = 50 }));
}

void pngSeeds(const QImage& small)
{
    write("png", "rgb.png", encodePng(small));
    write("png", "argb.png", encodePng(small.convertToFormat(QImage::Format_ARGB32)));
    write("png", "grey.png", encodePng(small.convertToFormat(QImage::Format_Grayscale8)));
    write("png", "palette.png", encodePng(small.convertToFormat(QImage::Format_Indexed8)));
    write("png", "mono.png", encodePng(small.convertToFormat(QImage::Format_Mono)));
    write("png", "rgba64.png", encodePng(small.convertToFormat(QImage::Format_RGBA64)));
}

void gifSeeds(const QImage& small)
{
    write("gif", "pattern.gif", encodeGif(small));
    write("gif", "tiny.gif", gifWithSize(2, 2));
    FIBITMAP* bitmap = palettePicture(small);
    // Palette entry 0, used by the top-left block, is marked transparent.
    FreeImage_SetTransparentIndex(bitmap, 0);
    write("gif", "transparent.gif", saveWithFreeImage(bitmap, FIF_GIF, 0));
    FreeImage_Unload(bitmap);
}

void bmpSeeds(const QImage& small)
{
    write("bmp", "rgb24.bmp", encodeBmp(small));
    FIBITMAP* bitmap = palettePicture(small);
    write("bmp", "palette8.bmp", saveWithFreeImage(bitmap, FIF_BMP, 0));
    write("bmp", "rle8.bmp", saveWithFreeImage(bitmap, FIF_BMP, BMP_SAVE_RLE));
    // The conversions return new bitmaps, so all four are unloaded together at the end.
    FIBITMAP* rgb16 = FreeImage_ConvertTo16Bits565(bitmap);
    write("bmp", "rgb565.bmp", saveWithFreeImage(rgb16, FIF_BMP, 0));
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(bitmap);
    write("bmp", "rgba32.bmp", saveWithFreeImage(rgba, FIF_BMP, 0));
    // Thresholding at 128 gives a 1-bit picture, the depth the BMP mono seed and the TIFF CCITT
    // fax seed need.
    FIBITMAP* mono = FreeImage_Threshold(bitmap, 128);
    write("bmp", "mono.bmp", saveWithFreeImage(mono, FIF_BMP, 0));
    for (FIBITMAP* b : { bitmap, rgb16, rgba, mono })
        FreeImage_Unload(b);
}

void tiffSeeds(const QImage& small)
{
    // Each TIFF variant pairs a depth with a compression: palette with PackBits, grey with
    // Deflate, RGBA uncompressed, 16-bit RGB, and 1-bit with CCITT Group 4.
    write("tiff", "strips.tif", encodeTiff(small));
    write("tiff", "lzw.tif", encodeTiffWithFreeImage(small));
    FIBITMAP* bitmap = palettePicture(small);
    write("tiff", "palette-packbits.tif", saveWithFreeImage(bitmap, FIF_TIFF, TIFF_PACKBITS));
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(bitmap);
    write("tiff", "grey-deflate.tif", saveWithFreeImage(grey, FIF_TIFF, TIFF_ADOBE_DEFLATE));
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(bitmap);
    write("tiff", "rgba-none.tif", saveWithFreeImage(rgba, FIF_TIFF, TIFF_NONE));
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(bitmap);
    write("tiff", "rgb16.tif", saveWithFreeImage(rgb16, FIF_TIFF, TIFF_NONE));
    FIBITMAP* mono = FreeImage_Threshold(bitmap, 128);
    write("tiff", "mono-ccitt.tif", saveWithFreeImage(mono, FIF_TIFF, TIFF_CCITTFAX4));
    for (FIBITMAP* b : { bitmap, grey, rgba, rgb16, mono })
        FreeImage_Unload(b);
}

} // namespace

// Exits with 2 on wrong usage, with 1 from any failed write or save, and with 0 once all five
// format folders are written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTDIR\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // Scaling to 20 x 20 keeps every seed small, so a fuzzer mutating it stays fast.
    const QImage small = blockPattern(2, 2).scaled(20, 20);
    jpegSeeds(small);
    pngSeeds(small);
    gifSeeds(small);
    bmpSeeds(small);
    tiffSeeds(small);
    return 0;
}
