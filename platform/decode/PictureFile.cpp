#include "PictureFile.h"

#include "DecodeFailure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::variant<QByteArray, Failure> readPictureFile(const QString& path, qint64 maxBytes)
{
    const QByteArray native = QFile::encodeName(path);
    // Not blocking: a pipe must not hang the open; it is refused just below.
    const FileDescriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return DecodeFailure::fileNotFound(path);
        return DecodeFailure::cannotRead(path, errno);
    }
    struct stat status { };
    if (::fstat(file.get(), &status) != 0)
        return DecodeFailure::cannotRead(path, errno);
    if (!S_ISREG(status.st_mode))
        return DecodeFailure::notAFile(path);
    if (status.st_size > maxBytes)
        return DecodeFailure::fileTooLarge(path, status.st_size);

    // Read to the end rather than to the size stat gave: some files (under
    // /proc) say 0 and hold more, and a file can grow while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return DecodeFailure::cannotRead(path, errno);
        }
        if (bytes.size() + n > maxBytes)
            return DecodeFailure::fileTooLarge(path, bytes.size() + n);
        bytes.append(chunk, qsizetype(n));
    }
    return bytes;
}
