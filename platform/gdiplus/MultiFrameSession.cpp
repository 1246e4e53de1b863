/*
 * Joins a GifStreamWriter and a FrameEncoder to write a sequence of images as one GIF. open sizes
 * the screen from the first image, takes the loop count and the list of frame delays from its
 * properties, and adds that image as frame 0. append adds later frames. Each add picks a delay,
 * counts the frame and hands the pixels to the encoder, which passes finished frames to the writer
 * through m_write. finish drains the encoder and then finishes the writer. saveGif covers the
 * single-image case by calling open and then finish.
 */
#include "MultiFrameSession.h"

#include "FrameEncoder.h"
#include "GifStreamWriter.h"
#include "Image.h"

#include <algorithm>
#include <cstring>

namespace gdiplus {

namespace {

// The 32-bit values of a property item of type Long or SignedLong.
std::vector<int32_t> longValues(const Image& image, uint32_t id)
{
    const auto it = image.properties.find(id);
    if (it == image.properties.end()
        || (it->second.type != PropertyType::Long && it->second.type != PropertyType::SignedLong))
        return {};
    // Trailing bytes that do not fill 4 are ignored, so 10 bytes give two values.
    std::vector<int32_t> values(it->second.bytes.size() / 4);
    for (size_t i = 0; i < values.size(); ++i) {
        const uint8_t* b = it->second.bytes.data() + 4 * i;
        values[i] = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16
                            | uint32_t(b[3]) << 24);
    }
    return values;
}

// Delays are clamped to the 16-bit field: -5 becomes 0 and 70000 becomes 65535.
uint16_t clampDelay(int32_t delay) { return uint16_t(std::clamp<int32_t>(delay, 0, 0xFFFF)); }

} // namespace

uint16_t MultiFrameSession::delayOf(const Image& frame, int position,
                                    const std::vector<int32_t>& firstDelays)
{
    const std::vector<int32_t> own = longValues(frame, PropertyTag::FrameDelay);
    // A frame's own first delay takes precedence over the first image's list.
    if (!own.empty())
        return clampDelay(own.front());
    // If the first image lists {10, 20, 30}, the frame at position 2 with no delay of its own gets
    // 30. Positions past the end of the list get 0.
    if (position >= 0 && size_t(position) < firstDelays.size())
        return clampDelay(firstDelays[size_t(position)]);
    return 0;
}

std::optional<uint16_t> MultiFrameSession::loopCountOf(const Image& first)
{
    const auto it = first.properties.find(PropertyTag::LoopCount);
    if (it == first.properties.end() || it->second.bytes.empty())
        return std::nullopt;
    const std::vector<uint8_t>& b = it->second.bytes;
    if (it->second.type == PropertyType::Byte)
        return b[0];
    // Short, Long or SignedLong: the low 16 bits, little-endian.
    if (b.size() >= 2
        && (it->second.type == PropertyType::Short || it->second.type == PropertyType::Long
            || it->second.type == PropertyType::SignedLong))
        return uint16_t(b[0] | b[1] << 8);
    return std::nullopt;
}

MultiFrameSession::MultiFrameSession(std::unique_ptr<GifStreamWriter> writer,
                                     std::vector<int32_t> delays)
    : m_writer(std::move(writer))
    , m_encoder(std::make_unique<FrameEncoder>(m_writer->screen()))
    , m_delays(std::move(delays))
    , m_write([this](FrameEncoder::Result& done) { return m_writer->writeFrame(done.frame, done.delay); })
{
}

MultiFrameSession::~MultiFrameSession() = default;

std::unique_ptr<MultiFrameSession> MultiFrameSession::open(const QString& path, const Image& first,
                                                           Status& status)
{
    std::unique_ptr<GifStreamWriter> writer
        = GifStreamWriter::open(path, first.pixels.size(), loopCountOf(first), status);
    if (!writer)
        return nullptr;
    std::unique_ptr<MultiFrameSession> session(new MultiFrameSession(
        std::move(writer), longValues(first, PropertyTag::FrameDelay)));
    // The first image becomes frame 0. If that fails, the session is dropped, and its writer
    // abandons the part file.
    status = session->add(first);
    return status == Success ? std::move(session) : nullptr;
}

Status MultiFrameSession::add(const Image& frame)
{
    // The post-increment makes the first add use position 0 and the next one position 1.
    const uint16_t delay = delayOf(frame, m_frames++, m_delays);
    return m_encoder->add(frame.pixels, delay, m_write);
}

Status MultiFrameSession::append(const Image& frame) { return add(frame); }

Status MultiFrameSession::finish()
{
    // Frames still held by the encoder are written before the writer adds its trailer.
    if (const Status status = m_encoder->drain(m_write))
        return status;
    return m_writer->finish();
}

Status saveGif(const Image& image, const QString& path)
{
    Status status = Success;
    std::unique_ptr<MultiFrameSession> session = MultiFrameSession::open(path, image, status);
    // A failed open leaves no session, and its status is returned instead.
    return session ? session->finish() : status;
}

} // namespace gdiplus
