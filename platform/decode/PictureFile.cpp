#include "PictureFile.h"

#include "DecodeFailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::variant<std::unique_ptr<PictureFile>, Failure> PictureFile::open(
    const QString& path, qint64 maxBytes)
{
    // Not blocking: a pipe must not hang the open; it is refused just below.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return DecodeFailure::fileNotFound(path);
        return DecodeFailure::cannotRead(path, errno);
    }
    std::unique_ptr<PictureFile> file(new PictureFile(descriptor, path, maxBytes));
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        return DecodeFailure::cannotRead(path, errno);
    if (!S_ISREG(status.st_mode))
        return DecodeFailure::notAFile(path);
    if (status.st_size > maxBytes)
        return DecodeFailure::fileTooLarge(path, status.st_size);
    return file;
}

PictureFile::PictureFile(int descriptor, const QString& path, qint64 maxBytes)
    : m_descriptor(descriptor)
    , m_path(path)
    , m_maxBytes(maxBytes)
{
}

PictureFile::~PictureFile() { ::close(m_descriptor); }

std::optional<Failure> PictureFile::read(qint64 count, QByteArray& bytes)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + qsizetype(count));
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ::read(m_descriptor, bytes.data() + start + got, size_t(count - got));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            bytes.resize(start);
            return DecodeFailure::cannotRead(m_path, error);
        }
        got += n;
    }
    bytes.resize(start + got);
    m_read += got;
    if (m_read > m_maxBytes)
        return DecodeFailure::fileTooLarge(m_path, m_read);
    return std::nullopt;
}

std::optional<Failure> PictureFile::readToEnd(QByteArray& bytes)
{
    struct stat status { };
    const qint64 expected = ::fstat(m_descriptor, &status) == 0 ? status.st_size : 0;
    bytes.reserve(qsizetype(std::max(expected, m_read)) + 1);
    for (;;) {
        const qsizetype before = bytes.size();
        // One byte past the limit is enough to know the file is too large.
        const qint64 chunk = std::min<qint64>(1 << 20, m_maxBytes + 1 - m_read);
        if (auto failure = read(std::max<qint64>(chunk, 1), bytes))
            return failure;
        if (bytes.size() == before)
            return std::nullopt;
    }
}
