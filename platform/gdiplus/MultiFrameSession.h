#pragma once

#include "FrameEncoder.h"
#include "GdipStatus.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace gdiplus {

class GifStreamWriter;
struct Image;

// An animated GIF that an image was saved to with the multi-frame flag: the
// first frame sets the screen size, the delays and the loop count; every
// frame after it is fitted into that size. Frames are encoded on worker
// threads a few at a time and written in order, so memory holds a fixed
// number of frames whatever their number. A frame that fails is reported by
// the step that finishes it: a later append or the flush.
class MultiFrameSession {
public:
    static std::unique_ptr<MultiFrameSession> open(const QString& path, const Image& first,
                                                   Status& status);
    ~MultiFrameSession();

    Status append(const Image& frame);
    Status finish();

    // Delay of a frame in hundredths of a second: the first value of the
    // frame's own delay property; a frame without one takes the value at its
    // position in the first frame's property (0 past its end). Clamped to
    // what the format holds.
    static uint16_t delayOf(const Image& frame, int position, const std::vector<int32_t>& firstDelays);
    // The first image's loop count, when it has one.
    static std::optional<uint16_t> loopCountOf(const Image& first);

private:
    explicit MultiFrameSession(std::unique_ptr<GifStreamWriter> writer, std::vector<int32_t> delays);
    Status add(const Image& frame);

    std::unique_ptr<GifStreamWriter> m_writer;
    std::unique_ptr<FrameEncoder> m_encoder; // destroyed first: it waits for its workers
    std::vector<int32_t> m_delays; // the first frame's delay property
    FrameEncoder::Sink m_write; // a finished frame into the file
    int m_frames = 0;
};

// Writes one image as a whole GIF file (one frame).
Status saveGif(const Image& image, const QString& path);

} // namespace gdiplus
