#include "FrameEncoder.h"

#include "FrameCanvas.h"

#ifdef LUMARO_LIMIT_OPENMP
#include <omp.h>
#endif

namespace gdiplus {

namespace {

FrameEncoder::Result encode(const QImage& picture, QSize frameSize, uint16_t delay)
{
#ifdef LUMARO_LIMIT_OPENMP
    // Frames already run side by side; libimagequant's own threads would
    // only wait for each other. Affects this worker thread alone.
    omp_set_num_threads(1);
#endif
    FrameEncoder::Result result;
    result.delay = delay;
    const QImage canvas = frameCanvas(picture, frameSize);
    result.status = canvas.isNull() ? OutOfMemory : quantizeFrame(canvas, result.frame);
    return result;
}

} // namespace

FrameEncoder::FrameEncoder(QSize frameSize)
    : m_frameSize(frameSize)
{
}

FrameEncoder::~FrameEncoder()
{
    for (std::future<Result>& frame : m_inFlight)
        frame.wait();
}

int FrameEncoder::depth() { return 2; } // the cores of the machines Lumaro is made for

Status FrameEncoder::add(const QImage& picture, uint16_t delay, const Sink& sink)
{
    while (int(m_inFlight.size()) >= depth())
        if (const Status status = finishOldest(sink))
            return status;
    try {
        // The picture's pixels are shared, read-only, until the frame is made.
        m_inFlight.push_back(std::async(std::launch::async, encode, picture, m_frameSize, delay));
    } catch (const std::system_error&) {
        return OutOfMemory; // no thread to be had
    }
    return Success;
}

Status FrameEncoder::drain(const Sink& sink)
{
    while (!m_inFlight.empty())
        if (const Status status = finishOldest(sink))
            return status;
    return Success;
}

Status FrameEncoder::finishOldest(const Sink& sink)
{
    Result result = m_inFlight.front().get();
    m_inFlight.pop_front();
    if (result.status)
        return result.status;
    return sink(result);
}

} // namespace gdiplus
