/*
 * Writes a GIF through giflib into a PartFile. open checks the screen size, opens the part file
 * and writes the header, adding the looping extension when a loop count is given. Each writeFrame
 * adds a graphics-control extension, a local colour table and the frame's indices. finish closes
 * giflib, flushes the buffer and commits the part file. giflib's output callback collects bytes in
 * m_buffer and writes them to the file once 64 KiB has gathered; a failed write is kept in
 * m_writeFailure and reported in place of giflib's own error. Failures go through fail, which
 * records the status, closes giflib with its output discarded and abandons the file. After that,
 * writeFrame and finish return the recorded status.
 */
#include "GifStreamWriter.h"

#include "FailureStatus.h"
#include "PartFile.h"

#include <gif_lib.h>

#include <vector>

namespace gdiplus {

namespace {

constexpr qsizetype kBufferBytes = 64 * 1024;
// Width and height are 16-bit fields in the format, so each side can be at most 65535.
constexpr int kLargestSide = 0xFFFF; // the format's 16-bit sizes

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The smallest colour-table size the format allows for count colours.
int tableSizeFor(size_t count)
{
    // Table sizes are powers of two from 2 upward: 1 colour gives 2, 5 colours give 8 (2, then 4,
    // then 8), and 256 colours give 256.
    int size = 2;
    while (size_t(size) < count)
        size *= 2;
    return size;
}

} // namespace

GifStreamWriter::GifStreamWriter(std::unique_ptr<PartFile> file, QSize screen)
    : m_file(std::move(file))
    , m_screen(screen)
{
    // The extra room above the flush threshold takes the append that crosses it.
    m_buffer.reserve(kBufferBytes + 512);
}

GifStreamWriter::~GifStreamWriter()
{
    // Closing first, with output discarded, keeps giflib's trailer out of a file that is being
    // abandoned. A committed writer has already reset m_file, so its file is left alone.
    closeGif();
    if (m_file)
        m_file->abandon();
}

std::unique_ptr<GifStreamWriter> GifStreamWriter::open(const QString& path, QSize screen,
                                                       std::optional<uint16_t> loopCount,
                                                       Status& status)
{
    // An empty size, with a width or height of 0 or less, cannot describe a screen.
    if (screen.isEmpty()) {
        status = InvalidParameter;
        return nullptr;
    }
    if (screen.width() > kLargestSide || screen.height() > kLargestSide) {
        status = ValueOverflow;
        return nullptr;
    }
    MaybeFailure failure;
    std::unique_ptr<PartFile> file = PartFile::open(path, failure);
    if (!file) {
        status = statusOf(*failure);
        return nullptr;
    }
    // The constructor is private, so the writer is created with new rather than make_unique.
    std::unique_ptr<GifStreamWriter> writer(new GifStreamWriter(std::move(file), screen));
    status = writer->writeHeader(loopCount);
    // When the header fails, the writer is destroyed here, and that abandons the part file.
    return status == Success ? std::move(writer) : nullptr;
}

int GifStreamWriter::output(GifFileType* gif, const unsigned char* data, int length)
{
    // The user data is the writer that passed itself to EGifOpen.
    auto* self = static_cast<GifStreamWriter*>(gif->UserData);
    if (self->m_discard)
        return length;
    self->m_buffer.append(reinterpret_cast<const char*>(data), length);
    if (self->m_buffer.size() >= kBufferBytes && self->flushBuffer() != Success)
        return 0;
    return length;
}

Status GifStreamWriter::flushBuffer()
{
    if (m_buffer.isEmpty())
        return Success;
    if (auto failure = m_file->write(m_buffer.constData(), m_buffer.size())) {
        m_writeFailure = statusOf(*failure);
        return m_writeFailure;
    }
    // The buffer is kept when a write fails, and that failure is already recorded.
    m_buffer.clear();
    return Success;
}

Status GifStreamWriter::writeHeader(std::optional<uint16_t> loopCount)
{
    int error = 0;
    m_gif = EGifOpen(this, &GifStreamWriter::output, &error);
    // The error code is ignored, and a failed open is reported as OutOfMemory.
    if (!m_gif)
        return fail(OutOfMemory);
    // Sets the newer header version, which is needed for the extensions written below.
    EGifSetGifVersion(m_gif, true);
    // Colour resolution 8, background 0 and no global colour table, because every frame carries
    // its own table.
    if (EGifPutScreenDesc(m_gif, m_screen.width(), m_screen.height(), 8, 0, nullptr) == GIF_ERROR)
        return giflibFailure(m_gif->Error);
    if (loopCount) {
        // The looping application extension: sub-block 1, then the count.
        const unsigned char loop[3] = {1, uint8_t(*loopCount & 0xFF), uint8_t(*loopCount >> 8)};
        if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
            || EGifPutExtensionBlock(m_gif, 11, "NETSCAPE2.0") == GIF_ERROR
            || EGifPutExtensionBlock(m_gif, 3, loop) == GIF_ERROR
            || EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
            return giflibFailure(m_gif->Error);
    }
    return Success;
}

Status GifStreamWriter::writeFrame(IndexedFrame& frame, uint16_t delay)
{
    if (m_failed)
        return m_failed;
    if (!m_gif)
        return WrongState;
    // Frames are always placed at 0,0, so each one must match the screen. A 100 by 50 frame needs
    // exactly 5000 indices.
    if (frame.width != m_screen.width() || frame.height != m_screen.height()
        || frame.palette.empty() || frame.palette.size() > 256
        || frame.indices.size() != size_t(frame.width) * size_t(frame.height))
        return fail(InvalidParameter);

    GraphicsControlBlock control {};
    control.DisposalMode = DISPOSE_DO_NOT; // every frame covers the whole screen
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    // The control block is written out as its 4-byte extension form, with the delay and no
    // transparent colour.
    const size_t extensionLength = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension)
        == GIF_ERROR)
        return giflibFailure(m_gif->Error);

    const int tableSize = tableSizeFor(frame.palette.size());
    // The table is padded to the power-of-two size, and the entries past the palette stay black.
    std::vector<GifColorType> colors(size_t(tableSize), GifColorType {0, 0, 0});
    for (size_t i = 0; i < frame.palette.size(); ++i)
        colors[i] = GifColorType {frame.palette[i][0], frame.palette[i][1], frame.palette[i][2]};
    // The deleter frees the map on every return path of this function.
    const std::unique_ptr<ColorMapObject, ColorMapDeleter> map(
        GifMakeMapObject(tableSize, colors.data()));
    if (!map)
        return fail(OutOfMemory);
    if (EGifPutImageDesc(m_gif, 0, 0, frame.width, frame.height, false, map.get()) == GIF_ERROR
        || EGifPutLine(m_gif, frame.indices.data(), int(frame.indices.size())) == GIF_ERROR)
        return giflibFailure(m_gif->Error);
    return Success;
}

Status GifStreamWriter::finish()
{
    if (m_failed)
        return m_failed;
    if (!m_gif)
        return WrongState;
    int error = 0;
    // Closing writes the trailer into the buffer and frees m_gif even when it fails, so the
    // pointer is cleared on both outcomes.
    const int closed = EGifCloseFile(m_gif, &error); // writes the trailer, frees the rest
    m_gif = nullptr;
    // A failed file write inside the close is reported ahead of giflib's own result.
    if (m_writeFailure)
        return fail(m_writeFailure);
    if (closed == GIF_ERROR)
        return fail(GenericError);
    // The trailer is still in the buffer, so it has to be written out before the commit.
    if (const Status status = flushBuffer())
        return fail(status);
    if (auto failure = m_file->commit())
        return fail(statusOf(*failure));
    // Dropping the committed file stops the destructor from abandoning it.
    m_file.reset();
    return Success;
}

Status GifStreamWriter::giflibFailure(int giflibError)
{
    if (m_writeFailure)
        return fail(m_writeFailure);
    switch (giflibError) {
    case E_GIF_ERR_NOT_ENOUGH_MEM:
        return fail(OutOfMemory);
    // Data that giflib finds too big counts as a bad argument from the caller.
    case E_GIF_ERR_DATA_TOO_BIG:
        return fail(InvalidParameter);
    default:
        return fail(GenericError);
    }
}

Status GifStreamWriter::fail(Status status)
{
    m_failed = status;
    // The close runs before the abandon, so discarded trailer bytes never reach the file.
    closeGif();
    if (m_file)
        m_file->abandon();
    return status;
}

void GifStreamWriter::closeGif()
{
    if (!m_gif)
        return;
    // The flag is never reset, because a writer that closes here writes nothing more.
    m_discard = true; // giflib still writes its trailer; a broken file gets none
    int error = 0;
    // This is the same close that finish makes, but its output is discarded by the callback.
    EGifCloseFile(m_gif, &error);
    m_gif = nullptr;
}

} // namespace gdiplus
