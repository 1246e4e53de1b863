/*
 * Writes a file through a raw descriptor: the constructor keeps any open failure for failure(),
 * and write, sync and close report errno failures naming the file as shownAs.
 */
#include "FileSink.h"

#include "SystemFailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileSink::FileSink(const QString& path, const QString& shownAs)
    : m_shownAs(shownAs)
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                  0644);
    if (m_fd < 0)
        m_openFailure = writeFailure(errno);
}

FileSink::~FileSink()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Failure FileSink::writeFailure(int error) const
{
    return systemFailure(error, QStringLiteral("Tidak dapat menulis %1").arg(m_shownAs),
                         QStringLiteral("Cannot write %1").arg(m_shownAs));
}

MaybeFailure FileSink::write(const char* data, int64_t size)
{
    // Loops because a write may take only part of the bytes; EINTR retries, and a zero-byte result
    // becomes EIO so the loop cannot spin.
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return writeFailure(errno);
        }
        if (n == 0)
            return writeFailure(EIO);
        data += n;
        size -= n;
    }
    return std::nullopt;
}

MaybeFailure FileSink::sync()
{
    if (::fsync(m_fd) != 0)
        return writeFailure(errno);
    return std::nullopt;
}

int64_t FileSink::sizeOnDisk()
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        return -1;
    return int64_t(info.st_size);
}

MaybeFailure FileSink::close()
{
    const int fd = m_fd;
    // The descriptor is forgotten before closing, so the destructor never closes it again, even
    // when close fails.
    m_fd = -1;
    if (::close(fd) != 0)
        return writeFailure(errno);
    return std::nullopt;
}
