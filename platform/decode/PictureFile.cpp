/*
 * Opens a path without blocking and uses fstat to check that it is a regular file no larger than
 * the byte cap. Every read goes through readInto, which retries on EINTR and adds to a running
 * count. The cap therefore also holds when the file turns out longer than its size said. read
 * appends a bounded piece. readToEnd appends the size the file still promises in one step, then
 * reads chunks until end of file.
 */
#include "PictureFile.h"

#include "DecodeFailure.h"

#include <QFile>

#include <algorithm>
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
    // The object is made before the checks so that its destructor closes the descriptor on each
    // failure return below.
    std::unique_ptr<PictureFile> file(new PictureFile(descriptor, path, maxBytes));
    struct stat status { };
    if (::fstat(descriptor, &status) != 0)
        return DecodeFailure::cannotRead(path, errno);
    if (!S_ISREG(status.st_mode))
        return DecodeFailure::notAFile(path);
    // A file exactly maxBytes long passes.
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

std::variant<qint64, Failure> PictureFile::readInto(char* destination, qint64 count)
{
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::read(m_descriptor, destination + got, size_t(count - got));
        // Zero means end of file, so `got` can come back smaller than `count`.
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return DecodeFailure::cannotRead(m_path, errno);
        }
        got += n;
    }
    m_read += got;
    // The count is checked after the bytes arrive, so reading past the cap is seen as soon as it
    // happens.
    if (m_read > m_maxBytes)
        return DecodeFailure::fileTooLarge(m_path, m_read);
    return got;
}

std::optional<Failure> PictureFile::read(qint64 count, QByteArray& bytes)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + qsizetype(count));
    const auto got = readInto(bytes.data() + start, count);
    if (const auto* failure = std::get_if<Failure>(&got)) {
        // On failure the array goes back to its earlier length, so the caller never sees a partial
        // read.
        bytes.resize(start);
        return *failure;
    }
    bytes.resize(start + qsizetype(std::get<qint64>(got)));
    return std::nullopt;
}

std::optional<Failure> PictureFile::readToEnd(QByteArray& bytes)
{
    // What the file's size promises goes straight into place; then on in
    // chunks to the real end.
    struct stat status { };
    // When fstat fails or reports no more than has been read (0 for some files), everything is
    // read in chunks instead.
    if (::fstat(m_descriptor, &status) == 0 && status.st_size > m_read) {
        if (auto failure = read(status.st_size - m_read, bytes))
            return failure;
    }
    char chunk[1 << 16];
    for (;;) {
        // One byte past the limit is enough to know the file is too large.
        const auto got = readInto(chunk, std::min<qint64>(sizeof chunk, m_maxBytes + 1 - m_read));
        if (const auto* failure = std::get_if<Failure>(&got))
            return *failure;
        if (std::get<qint64>(got) == 0)
            return std::nullopt;
        bytes.append(chunk, qsizetype(std::get<qint64>(got)));
    }
}
