/*
 * Builds JPEG inputs with libjpeg and edits finished JPEG bytes. Every encoder goes through the
 * private encodeJpegRows, which compresses into a memory buffer row by row. It converts each RGB
 * row from rowAt into grey, inverted CMYK or RGB samples. encodeImage feeds it a QImage, and
 * encodeJpegWithManyScans adds a hand-made scan script. withJpegSize and withJfifVersion patch
 * header fields in a copy of the bytes.
 */
#include "JpegFixture.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void throwError(j_common_ptr info)
{
    // libjpeg's error_exit must not return, so this throws instead, ending the encode with
    // libjpeg's own message.
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    throw std::runtime_error(message);
}

// Inverted CMYK for an RGB colour: k' = the largest channel, each ink scaled
// so that ink' * k' / 255 gives the channel back.
void rgbToInvertedCmyk(const unsigned char* rgb, unsigned char* cmyk)
{
    const int k = std::max({ rgb[0], rgb[1], rgb[2] });
    for (int i = 0; i < 3; ++i)
        cmyk[i] = k == 0 ? 0 : (unsigned char)((rgb[i] * 255 + k / 2) / k);
    cmyk[3] = (unsigned char)k;
}

} // namespace

namespace {

QByteArray encodeJpegRows(int width, int height,
    const std::function<void(int y, unsigned char* rgb)>& rowAt, const JpegOptions& options,
    const std::vector<jpeg_scan_info>& scans)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr error {};
    info.err = jpeg_std_error(&error);
    error.error_exit = &throwError; // a fixture that cannot be written fails the test loudly
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    const bool cmyk = options.colour == JpegColour::Cmyk || options.colour == JpegColour::Ycck;
    info.input_components = options.colour == JpegColour::Grey ? 1 : cmyk ? 4 : 3;
    // This must be set before jpeg_set_defaults, which derives the stored colour space from it;
    // YCCK is chosen only afterwards.
    info.in_color_space = options.colour == JpegColour::Grey ? JCS_GRAYSCALE
        : cmyk                                               ? JCS_CMYK
                                                             : JCS_RGB;
    jpeg_set_defaults(&info);
    if (options.colour == JpegColour::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, options.quality, TRUE);
    // Factors of 1 on every component mean 4:4:4, and CMYK and YCCK always get it whatever
    // subsampled says.
    if (!options.subsampled || cmyk)
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    if (!scans.empty()) {
        // libjpeg keeps only this pointer, so scans must stay alive until jpeg_finish_compress. A
        // given script takes precedence over options.progressive.
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    } else if (options.progressive) {
        jpeg_simple_progression(&info);
    }
    info.arith_code = options.arithmetic;
    info.restart_interval = unsigned(options.restartInterval);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> rgb(size_t(width) * 3);
    std::vector<unsigned char> row(size_t(width) * 4);
    while (info.next_scanline < info.image_height) {
        rowAt(int(info.next_scanline), rgb.data());
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &rgb[size_t(x) * 3];
            if (options.colour == JpegColour::Grey)
                row[size_t(x)] = (unsigned char)qGray(p[0], p[1], p[2]);
            else if (cmyk)
                rgbToInvertedCmyk(p, &row[size_t(x) * 4]);
            else
                std::copy(p, p + 3, &row[size_t(x) * 3]);
        }
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(outSize));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

QByteArray encodeImage(
    const QImage& image, const JpegOptions& options, const std::vector<jpeg_scan_info>& scans)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    return encodeJpegRows(
        rgb.width(), rgb.height(),
        [&](int y, unsigned char* row) {
            std::copy(rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3, row);
        },
        options, scans);
}

} // namespace

QByteArray encodeJpegRows(int width, int height,
    const std::function<void(int y, unsigned char* rgb)>& rowAt, const JpegOptions& options)
{
    return encodeJpegRows(width, height, rowAt, options, {});
}

QByteArray encodeJpeg(const QImage& image, const JpegOptions& options)
{
    return encodeImage(image, options, {});
}

QByteArray encodeJpegWithManyScans(const QImage& image)
{
    // The fields are: components in the scan, the component, the first and last coefficient, and
    // the previous and new bit shift. For each k, pass 0 sends coefficient k shifted right by 1
    // and pass 1 sends its last bit, giving 1 + 2 * 63 = 127 scans.
    std::vector<jpeg_scan_info> scans { { 1, { 0 }, 0, 0, 0, 0 } };
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k < 64; ++k)
            scans.push_back({ 1, { 0 }, k, k, pass, 1 - pass });
    return encodeImage(image, { .colour = JpegColour::Grey }, scans);
}

QByteArray withJpegSize(QByteArray jpeg, int width, int height)
{
    // Walk the marker segments up to the frame header.
    qsizetype at = 2;
    // After SOI, each segment is FF, a marker byte and a big-endian length that counts itself, so
    // the next segment starts at at + 2 + length. The walk throws once it runs short of bytes or
    // meets a byte other than FF.
    while (at + 9 < jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        // Only SOF0 to SOF2 match. Their header holds the precision at at + 4, then height and
        // width as big-endian 16-bit values, so sizes above 65535 keep only their low 16 bits.
        if (marker >= 0xC0 && marker <= 0xC2) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width);
            return jpeg;
        }
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    throw std::runtime_error("no frame header");
}

QByteArray withJfifVersion(QByteArray jpeg, int major, int minor)
{
    const qsizetype jfif = jpeg.indexOf(QByteArrayView("JFIF\0", 5));
    if (jfif < 0)
        throw std::runtime_error("no JFIF marker");
    jpeg[jfif + 5] = char(major);
    jpeg[jfif + 6] = char(minor);
    return jpeg;
}
