// Reading the file itself: what is missing, not a file, unreadable or too
// large fails with the file's name before any decoding.
#include "PictureFile.h"
#include "DecodePicture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Opens the file and reads it whole: the failure met on the way.
Failure failureOf(const QString& path, qint64 maxBytes)
{
    // PictureFile::open yields either a Failure or the opened file. The test fails here only when
    // open and readToEnd both succeed; it then returns a default Failure, so the checks that
    // follow fail too.
    auto opened = PictureFile::open(path, maxBytes);
    if (const auto* failure = std::get_if<Failure>(&opened))
        return *failure;
    QByteArray bytes;
    if (auto failure = std::get<std::unique_ptr<PictureFile>>(opened)->readToEnd(bytes))
        return *failure;
    ADD_FAILURE() << "read " << bytes.size() << " bytes";
    return {};
}

TEST(PictureFileTest, FailuresNameTheFileAndSayWhy)
{
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("file.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(200, 'x'));
    text.close();
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    // Nothing ever opens this pipe for writing; it is expected to be refused as not a file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        QString path;
        qint64 maxBytes;
        long number;
        QString english;
    };
    // The name keeps %1 and %2 as they stand, and the message must show them unchanged.
    const QString missing = dir.filePath(QStringLiteral("missing %1 %2.jpg"));
    const QString underFile = dir.filePath(QStringLiteral("file.txt/p.jpg"));
    const QString folder = dir.path();
    const QString large = text.fileName();
    const QString proc = QStringLiteral("/proc/self/maps"); // says 0 bytes, holds more
    const QString unreadable = QStringLiteral("/proc/self/mem"); // reading at 0 fails
    // The file holds 200 bytes against a limit of 100, so its message gives the size. For
    // /proc/self/maps, only the text before the size is compared.
    const Case cases[] = {
        { missing, 1024, 53, QStringLiteral("File not found: ") + missing },
        { underFile, 1024, 53, QStringLiteral("File not found: ") + underFile },
        { folder, 1024, 75, folder + QStringLiteral(" is not a file") },
        { fifo, 1024, 75, fifo + QStringLiteral(" is not a file") },
        { large, 100, 481, large + QStringLiteral(" is too large to open: 200 bytes") },
        { proc, 10, 481, proc + QStringLiteral(" is too large to open: ") },
        { unreadable, 1024, 75,
            QStringLiteral("Cannot read /proc/self/mem: ") + systemErrorText(EIO) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Failure failure = failureOf(c.path, c.maxBytes);
        EXPECT_EQ(failure.number, c.number);
        // The English text is compared by prefix, while the Malay text only has to contain the
        // path.
        EXPECT_TRUE(failure.description.eng.startsWith(c.english))
            << failure.description.eng.toStdString();
        EXPECT_TRUE(failure.description.bm.contains(c.path))
            << failure.description.bm.toStdString();
    }
}

TEST(PictureFileTest, DecodePictureReportsAMissingFileInBothLanguages)
{
    // DecodePicture starts from a bare file name and must stop at the missing file, with the same
    // number and message in English and Malay.
    const DecodeResult result = DecodePicture(QStringLiteral("/no/such/folder/p.jpg"));
    ASSERT_TRUE(std::holds_alternative<Failure>(result));
    const Failure& failure = std::get<Failure>(result);
    EXPECT_EQ(failure.number, 53);
    EXPECT_EQ(failure.description.eng, QStringLiteral("File not found: /no/such/folder/p.jpg"));
    EXPECT_EQ(failure.description.bm, QStringLiteral("Fail tidak dijumpai: /no/such/folder/p.jpg"));
}

} // namespace
