#include "TiffProbe.h"

#include "ByteView.h"
#include "DecodeFailure.h"

#include <algorithm>
#include <map>

namespace {

enum Tag : quint16 {
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Photometric = 262,
    StripOffsets = 273,
    SamplesPerPixel = 277,
    StripByteCounts = 279,
    PlanarConfiguration = 284,
    TileOffsets = 324,
    TileByteCounts = 325,
    SampleFormat = 339,
};

enum PhotometricKind {
    WhiteIsZero = 0,
    BlackIsZero = 1,
    Rgb = 2,
    Palette = 3,
    Cmyk = 5,
    YCbCr = 6
};

enum Type : quint16 { Short = 3, Long = 4 };

// One directory entry: a tag with `count` numbers, stored in the entry itself
// when they fit in four bytes, elsewhere in the file when not.
class Entry {
public:
    Entry(const ByteView& bytes, bool bigEndian, qint64 at)
        : m_bytes(&bytes)
        , m_bigEndian(bigEndian)
        , m_tag(read16(at))
        , m_type(read16(at + 2))
        , m_count(read32(at + 4))
        , m_valuesAt(m_count * typeSize() <= 4 ? at + 8 : read32(at + 8))
    {
    }

    quint16 tag() const { return m_tag; }
    bool isNumber() const { return m_type == Short || m_type == Long; }
    qint64 count() const { return isNumber() ? m_count : 0; }
    bool valuesInFile() const { return m_bytes->has(m_valuesAt, m_count * typeSize()); }
    qint64 value(qint64 index) const
    {
        return m_type == Short ? read16(m_valuesAt + 2 * index) : read32(m_valuesAt + 4 * index);
    }

    // Whether every value is `expected`.
    bool allAre(qint64 expected) const
    {
        if (!valuesInFile())
            return false;
        for (qint64 i = 0; i < count(); ++i)
            if (value(i) != expected)
                return false;
        return true;
    }

private:
    qint64 typeSize() const { return m_type == Short ? 2 : 4; }
    quint16 read16(qint64 at) const { return m_bigEndian ? m_bytes->be16(at) : m_bytes->le16(at); }
    quint32 read32(qint64 at) const { return m_bigEndian ? m_bytes->be32(at) : m_bytes->le32(at); }

    const ByteView* m_bytes;
    bool m_bigEndian;
    quint16 m_tag;
    quint16 m_type;
    qint64 m_count;
    qint64 m_valuesAt;
};

// Whether each (offset, length) pair of the two entries lies inside the file.
bool blocksInFile(const ByteView& bytes, const Entry& offsets, const Entry& lengths)
{
    if (!offsets.valuesInFile() || !lengths.valuesInFile())
        return false;
    const qint64 blocks = std::min(offsets.count(), lengths.count());
    for (qint64 i = 0; i < blocks; ++i) {
        if (!bytes.has(offsets.value(i), lengths.value(i)))
            return false;
    }
    return true;
}

// The pixel layouts FreeImage's TIFF reader handles; on some others it
// fails an assertion and aborts the whole program. Photos and scans need no
// more.
bool supportedLayout(qint64 photometric, qint64 samples, qint64 bits, qint64 planar)
{
    // Separate planes: FreeImage aborts below 8 bits a sample, even with one
    // sample (found by fuzzing).
    if (planar != 1 && (samples != 1 || bits < 8))
        return false;
    switch (photometric) {
    case WhiteIsZero:
    case BlackIsZero:
        return samples == 1 && (bits == 1 || bits == 4 || bits == 8 || bits == 16);
    case Palette:
        return samples == 1 && (bits == 1 || bits == 4 || bits == 8);
    case Rgb:
        return (samples == 3 || samples == 4) && (bits == 8 || bits == 16);
    case Cmyk:
        return samples == 4 && bits == 8;
    case YCbCr:
        return samples == 3 && bits == 8;
    default:
        return false;
    }
}

} // namespace

PictureHeader probeTiff(const QByteArray& data)
{
    const ByteView bytes(data);
    PictureHeader header;
    const bool bigEndian = bytes.u8(0) == 'M';
    const qint64 directory = bigEndian ? bytes.be32(4) : bytes.le32(4);
    const qint64 entries = bigEndian ? bytes.be16(directory) : bytes.le16(directory);
    if (!bytes.has(directory, 2 + 12 * entries)) {
        header.damage = DecodeFailure::endsEarly();
        return header;
    }
    std::map<quint16, Entry> tags; // the ones read here
    bool duplicated = false;
    for (qint64 i = 0; i < entries; ++i) {
        const Entry entry(bytes, bigEndian, directory + 2 + 12 * i);
        switch (entry.tag()) {
        case ImageWidth:
        case ImageLength:
        case BitsPerSample:
        case Photometric:
        case StripOffsets:
        case SamplesPerPixel:
        case StripByteCounts:
        case PlanarConfiguration:
        case TileOffsets:
        case TileByteCounts:
        case SampleFormat:
            // libtiff might read a repeated tag, or an odd type, otherwise.
            duplicated = duplicated || !entry.isNumber() || entry.count() < 1
                || !tags.emplace(entry.tag(), entry).second;
            break;
        }
    }
    if (duplicated) {
        header.damage = DecodeFailure::badHeader();
        return header;
    }
    // A missing tag has the value the TIFF rules give it.
    const auto first = [&](quint16 tag, qint64 missing) {
        const auto found = tags.find(tag);
        return found == tags.end() ? missing : found->second.value(0);
    };
    header.width = first(ImageWidth, 0);
    header.height = first(ImageLength, 0);
    const auto offsets = tags.find(tags.count(StripOffsets) ? StripOffsets : TileOffsets);
    const auto lengths = tags.find(tags.count(StripByteCounts) ? StripByteCounts : TileByteCounts);
    const qint64 bits = first(BitsPerSample, 1);
    const auto bitsEntry = tags.find(BitsPerSample);
    const auto formatEntry = tags.find(SampleFormat);
    const bool sameBits = bitsEntry == tags.end() || bitsEntry->second.allAre(bits);
    const bool unsignedSamples = formatEntry == tags.end() || formatEntry->second.allAre(1);
    if (!sameBits || !unsignedSamples
        || !supportedLayout(
            first(Photometric, -1), first(SamplesPerPixel, 1), bits, first(PlanarConfiguration, 1)))
        header.unsupported = DecodeFailure::unsupportedKind();

    // The picture, its copy at 32 bits and FreeImage's own strip buffer are
    // counted once FreeImage has read the header; here the picture alone.
    header.decodeBytes = saturatingProduct(saturatingProduct(header.width, header.height), 4);
    if (offsets == tags.end() || lengths == tags.end())
        header.damage = DecodeFailure::badHeader();
    else if (!blocksInFile(bytes, offsets->second, lengths->second))
        header.damage = DecodeFailure::endsEarly();
    return header;
}
