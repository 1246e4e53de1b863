/*
 * Renames without replacing and deletes files with POSIX calls, turning each errno into a Failure
 * that names the files in both languages.
 */
#include "FileOps.h"

#include "SystemFailure.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {
Failure renameFailure(const QString& from, const QString& to, int error)
{
    return systemFailure(error,
                         QStringLiteral("Tidak dapat menamakan semula %1 kepada %2").arg(from, to),
                         QStringLiteral("Cannot rename %1 to %2").arg(from, to));
}
} // namespace

namespace FileOps {

MaybeFailure renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(),
                  RENAME_NOREPLACE)
        == 0)
        return std::nullopt;
    // ENOSYS or EINVAL means renameat2 with this flag is not available here; only then does it
    // fall back to linking.
    if (errno != ENOSYS && errno != EINVAL)
        return renameFailure(from, to, errno);
#endif
    // File systems without renameat2: a hard link fails when the name exists.
    if (::link(src.constData(), dst.constData()) != 0)
        return renameFailure(from, to, errno);
    // After the link the file has both names; if the old name cannot be removed, the new link is
    // dropped so the file stays under from alone, and the first unlink error is reported.
    if (::unlink(src.constData()) != 0) {
        const int error = errno;
        ::unlink(dst.constData());
        return renameFailure(from, to, error);
    }
    return std::nullopt;
}

MaybeFailure deleteFile(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return systemFailure(errno, QStringLiteral("Tidak dapat memadam %1").arg(path),
                             QStringLiteral("Cannot delete %1").arg(path));
    return std::nullopt;
}

} // namespace FileOps
