#pragma once

#include "FrameQuantizer.h"
#include "GdipStatus.h"

#include <QImage>
#include <QSize>

#include <deque>
#include <functional>
#include <future>

namespace gdiplus {

// Turns pictures into indexed frames of one size on worker threads, a few
// at a time, and hands them back in the order they came: the output is the
// same as one frame after the other on one core, only sooner. At most
// depth() pictures are held in flight.
class FrameEncoder {
public:
    explicit FrameEncoder(QSize frameSize);
    ~FrameEncoder(); // waits for the frames in flight

    static int depth();

    struct Result {
        Status status = Success;
        IndexedFrame frame;
        uint16_t delay = 0;
    };
    using Sink = std::function<Status(Result&)>;

    // Starts a picture; when depth() are in flight, the oldest is finished
    // and handed to sink first. The first status that is not a success.
    Status add(const QImage& picture, uint16_t delay, const Sink& sink);
    // Finishes every frame in flight, in order.
    Status drain(const Sink& sink);

private:
    Status finishOldest(const Sink& sink);

    QSize m_frameSize;
    std::deque<std::future<Result>> m_inFlight;
};

} // namespace gdiplus
