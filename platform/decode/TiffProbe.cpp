#include "TiffProbe.h"

#include "ByteView.h"
#include "DecodeFailure.h"

#include <algorithm>
#include <optional>

namespace {

enum Tag : quint16 {
    ImageWidth = 256,
    ImageLength = 257,
    StripOffsets = 273,
    StripByteCounts = 279,
    TileOffsets = 324,
    TileByteCounts = 325,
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
    qint64 count() const { return isNumber() ? m_count : 0; }
    bool valuesInFile() const { return m_bytes->has(m_valuesAt, m_count * typeSize()); }
    qint64 value(qint64 index) const
    {
        return m_type == Short ? read16(m_valuesAt + 2 * index) : read32(m_valuesAt + 4 * index);
    }

private:
    bool isNumber() const { return m_type == Short || m_type == Long; }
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
    std::optional<Entry> offsets, lengths;
    for (qint64 i = 0; i < entries; ++i) {
        const Entry entry(bytes, bigEndian, directory + 2 + 12 * i);
        if (entry.count() < 1)
            continue;
        switch (entry.tag()) {
        case ImageWidth:
            header.width = entry.value(0);
            break;
        case ImageLength:
            header.height = entry.value(0);
            break;
        case StripOffsets:
        case TileOffsets:
            offsets = entry;
            break;
        case StripByteCounts:
        case TileByteCounts:
            lengths = entry;
            break;
        }
    }
    // The picture, its copy at 32 bits and FreeImage's own strip buffer are
    // counted once FreeImage has read the header; here the picture alone.
    header.decodeBytes = saturatingProduct(saturatingProduct(header.width, header.height), 4);
    if (!offsets || !lengths)
        header.damage = DecodeFailure::badHeader();
    else if (!blocksInFile(bytes, *offsets, *lengths))
        header.damage = DecodeFailure::endsEarly();
    return header;
}
