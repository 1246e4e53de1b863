#include "FileWriter.h"

#include "ByteSink.h"
#include "SystemFailure.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace FileWriter {

namespace {

Failure sizeMismatch(const QString& path, int64_t written, int64_t onDisk)
{
    const QString bm = QStringLiteral("Tidak dapat menulis %1: %2 bait ditulis, %3 bait di cakera")
                           .arg(path)
                           .arg(written)
                           .arg(onDisk);
    const QString eng = QStringLiteral("Cannot write %1: %2 bytes written, %3 bytes on the disk")
                            .arg(path)
                            .arg(written)
                            .arg(onDisk);
    return Failure{FailureNumber::FileIo, {bm, eng}, QString()};
}

MaybeFailure writeAll(ByteSink& sink, const QString& shownAs, const QByteArray& bytes,
                      Durability durability)
{
    if (auto failure = sink.write(bytes.constData(), bytes.size()))
        return failure;
    if (durability == Durability::Synced)
        if (auto failure = sink.sync())
            return failure;
    const int64_t onDisk = sink.sizeOnDisk();
    if (onDisk != bytes.size())
        return sizeMismatch(shownAs, bytes.size(), onDisk);
    return sink.close();
}

// The folder's entry for the new name reaches the disk too.
void syncFolderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

MaybeFailure writeFile(const QString& path, const QByteArray& bytes, Durability durability)
{
    const QString partial = path + QStringLiteral(".part");
    const QByteArray nativePartial = QFile::encodeName(partial);
    MaybeFailure failure;
    std::unique_ptr<ByteSink> sink = Sinks::open(partial, path, failure);
    if (!sink)
        return failure;
    failure = writeAll(*sink, path, bytes, durability);
    sink.reset();
    if (!failure && std::rename(nativePartial.constData(), QFile::encodeName(path).constData()) != 0)
        failure = systemFailure(errno, QStringLiteral("Tidak dapat menulis %1").arg(path),
                                QStringLiteral("Cannot write %1").arg(path));
    if (failure) {
        ::unlink(nativePartial.constData());
        return failure;
    }
    if (durability == Durability::Synced)
        syncFolderOf(QFile::encodeName(path));
    return std::nullopt;
}

} // namespace FileWriter
