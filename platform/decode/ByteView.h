#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Numbers read out of a file's bytes at given offsets. Offsets come from
// hostile headers, so every read checks its range: a read past the end gives
// 0, and has() tells beforehand whether the bytes are there.
class ByteView {
public:
    explicit ByteView(const QByteArray& bytes)
        : m_data(reinterpret_cast<const uchar*>(bytes.constData()))
        , m_size(bytes.size())
    {
    }

    qint64 size() const { return m_size; }
    bool has(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_size && count <= m_size - offset;
    }
    bool startsWith(QByteArrayView prefix) const
    {
        return has(0, prefix.size()) && QByteArrayView(m_data, prefix.size()) == prefix;
    }

    quint8 u8(qint64 offset) const { return has(offset, 1) ? m_data[offset] : 0; }
    quint16 le16(qint64 offset) const { return quint16(u8(offset) | u8(offset + 1) << 8); }
    quint16 be16(qint64 offset) const { return quint16(u8(offset) << 8 | u8(offset + 1)); }
    quint32 le32(qint64 offset) const
    {
        return quint32(le16(offset)) | quint32(le16(offset + 2)) << 16;
    }
    quint32 be32(qint64 offset) const
    {
        return quint32(be16(offset)) << 16 | quint32(be16(offset + 2));
    }

private:
    const uchar* m_data;
    qint64 m_size;
};
