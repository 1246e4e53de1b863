/*
 * Sends each chunk to a sink opened on path + ".part", counts the accepted bytes, and at commit
 * runs finish (optional sync, size check, close) before one rename puts the file under its name.
 * Each failing step goes through fail, which stores the first failure and then abandons, so every
 * later call returns that same failure. m_partLeft stays set until the rename succeeds, so abandon
 * and the destructor unlink the ".part" only while it still stands beside the name.
 */
#include "PartFile.h"

#include "SystemFailure.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString partialOf(const QString& path) { return path + QStringLiteral(".part"); }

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

// A step after the file was committed or abandoned.
Failure notOpen(const QString& path)
{
    return Failure{FailureNumber::FileIo,
                   {QStringLiteral("Tidak dapat menulis %1: fail sudah ditutup").arg(path),
                    QStringLiteral("Cannot write %1: the file is closed").arg(path)},
                   QString()};
}

// The folder's entry for the new name reaches the disk too.
void syncFolderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    // The folder is the part before the last slash: "/a/b.bmp" gives "/a", "/b.bmp" (slash at 0)
    // gives "/", and "b.bmp" (no slash) gives ".".
    const QByteArray folder = slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When the folder cannot be opened the sync is skipped and nothing is reported.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::unique_ptr<PartFile> PartFile::open(const QString& path, MaybeFailure& failure)
{
    std::unique_ptr<ByteSink> sink = Sinks::open(partialOf(path), path, failure);
    if (!sink)
        return nullptr;
    return std::unique_ptr<PartFile>(new PartFile(path, std::move(sink)));
}

PartFile::PartFile(QString path, std::unique_ptr<ByteSink> sink)
    : m_path(std::move(path))
    , m_sink(std::move(sink))
{
}

// After a commit, m_partLeft is false and the sink is gone, so destruction removes nothing.
PartFile::~PartFile() { abandon(); }

MaybeFailure PartFile::write(const char* data, int64_t size)
{
    // A closed file (after a commit or an abandon) has no sink, so it reports notOpen unless an
    // earlier failure is stored.
    if (m_failure || !m_sink)
        return fail(m_failure ? *m_failure : notOpen(m_path));
    if (auto failure = m_sink->write(data, size))
        return fail(*failure);
    // Counts only what the sink accepted; finish compares this total with the size on disk.
    m_written += size;
    return std::nullopt;
}

MaybeFailure PartFile::fail(const Failure& failure)
{
    // Stored before abandoning, so any later write or commit returns this first failure again.
    m_failure = failure;
    abandon();
    return failure;
}

MaybeFailure PartFile::finish(Durability durability)
{
    // The sync comes before the size check, so the size compared is the one that has reached the
    // disk.
    if (durability == Durability::Synced)
        if (auto failure = m_sink->sync())
            return failure;
    const int64_t onDisk = m_sink->sizeOnDisk();
    // On a mismatch the sink stays open here; commit's fail then resets it and removes the
    // ".part".
    if (onDisk != m_written)
        return sizeMismatch(m_path, m_written, onDisk);
    auto failure = m_sink->close();
    // The sink is dropped even when close failed, so the file counts as closed either way.
    m_sink.reset();
    return failure;
}

MaybeFailure PartFile::commit(Durability durability)
{
    if (m_failure || !m_sink)
        return fail(m_failure ? *m_failure : notOpen(m_path));
    if (auto failure = finish(durability))
        return fail(*failure);
    const QByteArray nativePath = QFile::encodeName(m_path);
    // rename replaces any file already under the name in a single step, so readers see either the
    // old file or the whole new one.
    if (std::rename(QFile::encodeName(partialOf(m_path)).constData(), nativePath.constData()) != 0)
        return fail(systemFailure(errno, QStringLiteral("Tidak dapat menulis %1").arg(m_path),
                                  QStringLiteral("Cannot write %1").arg(m_path)));
    // The ".part" name no longer exists after the rename, so abandon must not unlink it.
    m_partLeft = false;
    // Runs after the rename, so the new folder entry is flushed as well as the bytes.
    if (durability == Durability::Synced)
        syncFolderOf(nativePath);
    return std::nullopt;
}

void PartFile::abandon()
{
    m_sink.reset();
    // Any unlink error is ignored; the flag is cleared either way.
    if (m_partLeft) {
        ::unlink(QFile::encodeName(partialOf(m_path)).constData());
        m_partLeft = false;
    }
}
