/*
 * Exercises the file-system helpers on real files in temporary folders. FileExists accepts only
 * visible regular files. FolderListing takes a snapshot of a folder or a single file and reports
 * names it cannot represent as failed entries. HostPath joins and splits paths, and FileOps
 * returns a MaybeFailure that is empty on success.
 */
#include "FileExists.h"
#include "FileOps.h"
#include "FolderListing.h"
#include "HostPath.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The listing is drained to its end. An entry with an empty name is recorded as "!error", so a
// failure shows up in the compared list instead of looking like a real name.
QStringList names(FolderListing listing)
{
    QStringList result;
    while (auto entry = listing.next())
        result << (entry->name.isEmpty() ? QStringLiteral("!error") : entry->name);
    return result;
}

TEST(FileExistsTest, OnlyPlainVisibleFiles)
{
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("photo.jpg")), "x");
    writeText(dir.filePath(QStringLiteral(".hidden.jpg")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // The file is made read-only for its owner to show that write access is not needed for it to
    // count as existing.
    QFile::setPermissions(dir.filePath(QStringLiteral("photo.jpg")), QFile::ReadOwner);

    EXPECT_TRUE(FileExists(dir.filePath(QStringLiteral("photo.jpg"))));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral(".hidden.jpg"))));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("folder"))));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(FileExists(QString()));
}

TEST(FolderListingTest, PlainFilesInUpperCaseOrderAsASnapshot)
{
    QTemporaryDir dir;
    // The mixed case shows the sort compares upper-cased names, so C.doc falls between b.bmp and
    // notes.txt. The hidden .dot file and the sub folder are left out.
    for (const char* name : {"b.bmp", "a.jpg", "C.doc", "notes.txt", "A.jpg", "README", ".dot"})
        writeText(dir.filePath(QString::fromLatin1(name)), "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));

    FolderListing listing = FolderListing::ofFolder(dir.path());
    // Written after the listing began: never listed.
    writeText(dir.filePath(QStringLiteral("adt-a.jpg")), "x");
    EXPECT_EQ(names(std::move(listing)),
              (QStringList{QStringLiteral("A.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.bmp"),
                           QStringLiteral("C.doc"), QStringLiteral("notes.txt"),
                           QStringLiteral("README")}));
}

TEST(FolderListingTest, MissingFolderListsNothingAndSingleFileListsItself)
{
    QTemporaryDir dir;
    // A missing folder yields no entries at all, not a failed entry.
    EXPECT_TRUE(names(FolderListing::ofFolder(dir.filePath(QStringLiteral("gone")))).isEmpty());
    writeText(dir.filePath(QStringLiteral("one.jpg")), "x");
    EXPECT_EQ(names(FolderListing::ofFile(dir.filePath(QStringLiteral("one.jpg")))),
              QStringList{QStringLiteral("one.jpg")});
    EXPECT_TRUE(names(FolderListing::ofFile(dir.filePath(QStringLiteral("two.jpg")))).isEmpty());
}

TEST(FolderListingTest, UnrepresentableNameIsAFailedEntry)
{
    QTemporaryDir dir;
    const QByteArray bad = QFile::encodeName(dir.path()) + "/bad\xff.jpg";
    QFile file(QString::fromLocal8Bit(bad)); // not used: create through the raw name
    FILE* raw = std::fopen(bad.constData(), "w");
    ASSERT_NE(raw, nullptr);
    std::fclose(raw);
    writeText(dir.filePath(QStringLiteral("good.jpg")), "x");
    FolderListing listing = FolderListing::ofFolder(dir.path());
    int failed = 0, fine = 0;
    // Entries are counted by their failure field, not by their name.
    while (auto entry = listing.next())
        entry->failure ? ++failed : ++fine;
    EXPECT_EQ(fine, 1);
    EXPECT_EQ(failed, 1);
}

TEST(HostPathTest, RootJoinsWithoutDoubling)
{
    // Joining onto the root gives "/a.jpg", not "//a.jpg". folderOf keeps the trailing slash.
    EXPECT_EQ(HostPath::join(QStringLiteral("/"), QStringLiteral("a.jpg")), QStringLiteral("/a.jpg"));
    EXPECT_EQ(HostPath::join(QStringLiteral("/data"), QStringLiteral("a.jpg")),
              QStringLiteral("/data/a.jpg"));
    EXPECT_EQ(HostPath::fileName(QStringLiteral("/data/x/a.b.jpg")), QStringLiteral("a.b.jpg"));
    EXPECT_EQ(HostPath::folderOf(QStringLiteral("/data/x/a.jpg")), QStringLiteral("/data/x/"));
}

TEST(FileOpsTest, RenameNeverReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.txt"));
    const QString b = dir.filePath(QStringLiteral("b.txt"));
    writeText(a, "first");
    writeText(b, "second");
    // A non-empty MaybeFailure means the rename failed. Both its eng and bm descriptions name the
    // file that blocked it.
    const MaybeFailure error = FileOps::renameNoReplace(a, b);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->description.eng.contains(b)) << error->description.eng.toStdString();
    EXPECT_TRUE(error->description.bm.contains(b));
    EXPECT_EQ(readBytes(a), QByteArray("first"));
    EXPECT_EQ(readBytes(b), QByteArray("second"));

    const QString c = dir.filePath(QStringLiteral("c.txt"));
    // An empty result means success: a moves to c, which did not exist before.
    EXPECT_FALSE(FileOps::renameNoReplace(a, c));
    EXPECT_EQ(readBytes(c), QByteArray("first"));
    EXPECT_FALSE(QFile::exists(a));
    // Deleting the already-moved a reports a failure, while deleting c succeeds and returns an
    // empty result.
    EXPECT_TRUE(FileOps::deleteFile(a));
    EXPECT_FALSE(FileOps::deleteFile(c));
}

} // namespace
