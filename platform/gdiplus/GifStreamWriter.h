#pragma once

#include "FrameQuantizer.h"
#include "GdipStatus.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

struct GifFileType;
class PartFile;

namespace gdiplus {

// A GIF file written frame by frame (giflib), through a PartFile: nothing
// stands under the name until finish() succeeded. Any failure abandons the
// file; every later step returns that first status.
class GifStreamWriter {
public:
    // Opens path + ".part" and writes the header: a logical screen of the
    // given size and, with loopCount, the looping extension.
    static std::unique_ptr<GifStreamWriter> open(const QString& path, QSize screen,
                                                 std::optional<uint16_t> loopCount,
                                                 Status& status);
    ~GifStreamWriter();
    GifStreamWriter(const GifStreamWriter&) = delete;
    GifStreamWriter& operator=(const GifStreamWriter&) = delete;

    QSize screen() const { return m_screen; }
    // One frame of the screen's size with its own colour table, shown for
    // delay hundredths of a second.
    Status writeFrame(IndexedFrame& frame, uint16_t delay); // giflib masks the indices in place
    // The trailer, then the file goes under its name.
    Status finish();

private:
    GifStreamWriter(std::unique_ptr<PartFile> file, QSize screen);
    static int output(GifFileType* gif, const unsigned char* data, int length);
    Status writeHeader(std::optional<uint16_t> loopCount);
    Status flushBuffer();
    Status fail(Status status);
    Status giflibFailure(int giflibError);
    void closeGif();

    std::unique_ptr<PartFile> m_file;
    QSize m_screen;
    GifFileType* m_gif = nullptr;
    QByteArray m_buffer; // small giflib writes gathered into larger ones
    Status m_failed = Success;
    Status m_writeFailure = Success; // what the file said when giflib's output failed
    bool m_discard = false; // closing after a failure: the trailer goes nowhere
};

} // namespace gdiplus
