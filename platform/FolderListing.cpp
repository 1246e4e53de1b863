/*
 * Builds the sorted list of files a step walks through, from a folder, one file or given entries,
 * and hands them out in order: peek() looks ahead, next() advances. An unreadable folder records
 * its failure in the listing.
 */
#include "FolderListing.h"

#include "FileExists.h"
#include "HostPath.h"
#include "SystemFailure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

// Compares upper-case forms and breaks ties case-sensitively: "a.jpg" sorts before "B.jpg", and
// "A.jpg" before "a.jpg".
bool FolderListing::lessThan(const QString& a, const QString& b)
{
    const QString ua = a.toUpper();
    const QString ub = b.toUpper();
    const int c = QString::compare(ua, ub, Qt::CaseSensitive);
    if (c != 0)
        return c < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

FolderListing FolderListing::ofFolder(const QString& folder)
{
    FolderListing listing;
    const QByteArray native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(native.constData());
    if (!dir) {
        // A missing folder or a path that is not a folder gives an empty listing without a
        // failure.
        if (errno != ENOENT && errno != ENOTDIR)
            listing.m_failure
                = systemFailure(errno, QStringLiteral("Tidak dapat membaca direktori %1").arg(folder),
                                QStringLiteral("Cannot read the folder %1").arg(folder));
        return listing;
    }
    const QByteArray prefix = native.endsWith('/') ? native : native + '/';
    while (dirent* item = ::readdir(dir)) {
        const QByteArray raw(item->d_name);
        if (raw.startsWith('.'))
            continue;
        struct stat info {};
        // stat follows links, so a link to a regular file is listed; folders and names that cannot
        // be stat-ed are left out.
        if (::stat((prefix + raw).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        Entry entry;
        entry.name = QFile::decodeName(raw);
        // A name that does not survive decoding and re-encoding cannot be opened by its decoded
        // form, so the entry is kept with a failure.
        if (QFile::encodeName(entry.name) != raw)
            entry.failure = Failure{
                FailureNumber::FileNotFound,
                {QStringLiteral("Nama fail %1 tidak dapat diwakili dalam set aksara sistem")
                     .arg(entry.name),
                 QStringLiteral("The file name %1 cannot be represented in the system's "
                                "character set")
                     .arg(entry.name)},
                QString()};
        listing.m_entries.append(entry);
    }
    ::closedir(dir);
    std::sort(listing.m_entries.begin(), listing.m_entries.end(),
              [](const Entry& a, const Entry& b) { return lessThan(a.name, b.name); });
    return listing;
}

FolderListing FolderListing::ofFile(const QString& path)
{
    FolderListing listing;
    if (FileExists(path))
        listing.m_entries.append(Entry{HostPath::fileName(path), std::nullopt});
    return listing;
}

FolderListing FolderListing::ofEntries(QList<Entry> entries)
{
    FolderListing listing;
    listing.m_entries = std::move(entries);
    return listing;
}

std::optional<FolderListing::Entry> FolderListing::peek(int ahead) const
{
    const qsizetype at = m_position + ahead;
    // Negative ahead or a place past the end gives nothing; peek(0) is the entry next() returns.
    if (ahead < 0 || at >= m_entries.size())
        return std::nullopt;
    return m_entries[at];
}

std::optional<FolderListing::Entry> FolderListing::next()
{
    if (atEnd())
        return std::nullopt;
    return m_entries[m_position++];
}
