#include "JpegDecoder.h"

#include "DecodeFailure.h"

#include <QtEndian>

#include <cerrno>
#include <unistd.h>

#include <algorithm>

namespace {

// libjpeg writes straight into the picture's rows, in RGB32's byte order.
constexpr J_COLOR_SPACE kRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

qint64 roundUp(qint64 value, qint64 multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

// CMYK JPEGs are written inverted (as the first programs that wrote them did),
// so each stored byte is 255 minus the ink.
void cmykToRgb32(const JSAMPLE* cmyk, uchar* rgb32, int width)
{
    auto* out = reinterpret_cast<QRgb*>(rgb32);
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x]
            = qRgb((cmyk[0] * k + 127) / 255, (cmyk[1] * k + 127) / 255, (cmyk[2] * k + 127) / 255);
    }
}

} // namespace

JpegDecoder::JpegDecoder(const QByteArray& bytes, const QString& path)
    : m_bytes(bytes)
    , m_path(path)
{
    m_info.err = jpeg_std_error(&m_error.pub);
    m_error.pub.error_exit = &JpegDecoder::failWithMessage;
    m_error.pub.emit_message = &JpegDecoder::onMessage;
    m_scanLimit.pub.progress_monitor = &JpegDecoder::checkScans;
}

JpegDecoder::JpegDecoder(int descriptor, const QByteArray& head, const QString& path)
    : JpegDecoder(head, path)
{
    m_fromFile = true;
    m_file.descriptor = descriptor;
    m_file.buffer.resize(1 << 16);
    m_file.pub.init_source = &JpegDecoder::startFile;
    m_file.pub.fill_input_buffer = &JpegDecoder::fillFromFile;
    m_file.pub.skip_input_data = &JpegDecoder::skipInFile;
    m_file.pub.resync_to_restart = &jpeg_resync_to_restart;
    m_file.pub.term_source = &JpegDecoder::endFile;
    // The head is read first, straight from where it lies.
    m_file.pub.next_input_byte = reinterpret_cast<const JOCTET*>(m_bytes.constData());
    m_file.pub.bytes_in_buffer = size_t(m_bytes.size());
}

// Safe also when creation never ran or failed half way: libjpeg frees only
// what its memory manager holds.
JpegDecoder::~JpegDecoder() { jpeg_destroy_decompress(&m_info); }

void JpegDecoder::failWithMessage(j_common_ptr info)
{
    auto* error = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

void JpegDecoder::onMessage(j_common_ptr info, int level)
{
    // Level 0 and up are traces. A warning means libjpeg met truncated or
    // corrupt data and would make up the rest; only an unknown JFIF version
    // leaves the pixels alone.
    if (level < 0 && info->err->msg_code != JWRN_JFIF_MAJOR)
        failWithMessage(info);
}

void JpegDecoder::checkScans(j_common_ptr info)
{
    auto* limit = reinterpret_cast<ScanLimit*>(info->progress);
    if (info->is_decompressor
        && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > limit->maxScans) {
        auto* error = reinterpret_cast<ErrorManager*>(info->err);
        error->tooManyScans = true;
        std::longjmp(error->jump, 1);
    }
}

void JpegDecoder::startFile(j_decompress_ptr) { }

void JpegDecoder::endFile(j_decompress_ptr) { }

boolean JpegDecoder::fillFromFile(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<FileSource*>(info->src);
    ssize_t count;
    do
        count = ::read(source->descriptor, source->buffer.data(), source->buffer.size());
    while (count < 0 && errno == EINTR);
    if (count < 0) {
        source->readError = errno;
        ERREXIT(info, JERR_FILE_READ);
    }
    if (count == 0) {
        // As libjpeg's own sources do: warn (which ends our decode) and end
        // the data with an end-of-image marker.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        count = 2;
    }
    source->pub.next_input_byte = source->buffer.data();
    source->pub.bytes_in_buffer = size_t(count);
    return TRUE;
}

void JpegDecoder::skipInFile(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillFromFile(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= size_t(count);
    }
}

Failure JpegDecoder::failure() const
{
    if (m_error.tooManyScans)
        return DecodeFailure::tooManyScans(m_path, m_scanLimit.maxScans);
    switch (m_error.pub.msg_code) {
    case JERR_FILE_READ: // only our file source raises it
        return DecodeFailure::cannotRead(m_path, m_file.readError);
    case JERR_OUT_OF_MEMORY:
        return DecodeFailure::outOfMemory(m_path);
    case JERR_NO_BACKING_STORE: // libjpeg went over the memory it was allowed
        return DecodeFailure::tooLarge(m_path, m_info.image_width, m_info.image_height);
    default:
        return DecodeFailure::damaged(
            m_path, DecodeFailure::quoted(QString::fromLocal8Bit(m_error.message)));
    }
}

std::optional<Failure> JpegDecoder::readHeader()
{
    if (setjmp(m_error.jump))
        return failure();
    jpeg_create_decompress(&m_info);
    if (m_fromFile)
        m_info.src = &m_file.pub;
    else
        jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char*>(m_bytes.constData()),
            static_cast<unsigned long>(m_bytes.size()));
    jpeg_read_header(&m_info, TRUE);
    m_multiScan = jpeg_has_multiple_scans(&m_info);
    return std::nullopt;
}

QSize JpegDecoder::size() const { return QSize(int(m_info.image_width), int(m_info.image_height)); }

bool JpegDecoder::isCmyk() const
{
    return m_info.jpeg_color_space == JCS_CMYK || m_info.jpeg_color_space == JCS_YCCK;
}

qint64 JpegDecoder::memoryNeeded(int reduction) const
{
    const qint64 width = m_info.image_width;
    const qint64 outWidth = (width + reduction - 1) / reduction;
    const qint64 outHeight = (qint64(m_info.image_height) + reduction - 1) / reduction;
    qint64 bytes = outWidth * outHeight * 4;
    // Row buffers: a few block rows of each component at full width, counted
    // generously.
    bytes += width * m_info.num_components * 128;
    if (m_multiScan) {
        for (int c = 0; c < m_info.num_components; ++c) {
            const jpeg_component_info& component = m_info.comp_info[c];
            bytes += roundUp(component.width_in_blocks, component.h_samp_factor)
                * roundUp(component.height_in_blocks, component.v_samp_factor)
                * qint64(sizeof(JBLOCK));
        }
    }
    return bytes;
}

std::optional<Failure> JpegDecoder::decode(
    int reduction, qint64 memoryLimit, int maxScans, QImage& picture)
{
    // Everything a longjmp must leave intact lives in members or in `picture`:
    // no local object with a destructor from here on.
    m_scanLimit.maxScans = maxScans;
    m_info.progress = &m_scanLimit.pub;
    if (setjmp(m_error.jump))
        return failure();
    m_info.scale_num = 1;
    m_info.scale_denom = unsigned(reduction);
    m_info.out_color_space = isCmyk() ? JCS_CMYK : kRgb32;
    jpeg_calc_output_dimensions(&m_info);
    picture = QImage(int(m_info.output_width), int(m_info.output_height), QImage::Format_RGB32);
    if (picture.isNull())
        return DecodeFailure::outOfMemory(m_path);
    // libjpeg gets what the picture leaves (0 would mean no limit at all).
    m_info.mem->max_memory_to_use = long(std::max<qint64>(memoryLimit - picture.sizeInBytes(), 1));
    jpeg_start_decompress(&m_info);
    if (isCmyk())
        m_cmykRow.resize(size_t(m_info.output_width) * 4);
    // Neither source ever suspends (at the end of the data they warn, which
    // ends the decode), so every call gives a row.
    while (m_info.output_scanline < m_info.output_height) {
        const int y = int(m_info.output_scanline);
        JSAMPROW row = isCmyk() ? m_cmykRow.data() : picture.scanLine(y);
        jpeg_read_scanlines(&m_info, &row, 1);
        if (isCmyk())
            cmykToRgb32(m_cmykRow.data(), picture.scanLine(y), picture.width());
    }
    jpeg_finish_decompress(&m_info);
    return std::nullopt;
}
