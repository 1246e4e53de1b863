/*
 * Tests OutputWriter, which names each tool's temporary and final output files and maps a final
 * extension to a FreeImage format. Its ReencodeOutput turns the bitmap written by a
 * TemporaryOutput into the final file and removes the temporary file. Failure cases check that
 * ReencodeOutput throws a RuntimeError whose description names the file in both languages, and
 * that no temporary or .part file is left. FailingSink forces a failed write at chosen offsets of
 * the .part file, and the test checks that an earlier final file keeps its exact bytes.
 */
#include "DeviceBitmap.h"
#include "FailingSink.h"
#include "OutputWriter.h"
#include "RuntimeError.h"
#include "SavePicture.h"
#include "StdPicture.h"
#include "TemporaryOutput.h"
#include "TestSupport.h"
#include "ToolProfiles.h"
#include "WindowsBitmap.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// FreeImage_GetFileType identifies the format from the file's contents, not its name, so a bitmap
// under a .jpg name reports FIF_BMP.
FREE_IMAGE_FORMAT formatOf(const QString& path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

// A one-colour 32-bit device bitmap, the kind of image TemporaryOutput writes.
DeviceBitmap solidBitmap(int width, int height, QColor color)
{
    return DeviceBitmap::fromQImage(solidImage(width, height, color), PixelFormat{32});
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(OutputWriterTest, NamesPerTool)
{
    using namespace ToolProfiles;
    const QString out = QStringLiteral("/out");
    const QString base = QStringLiteral("Beach Day");
    // The text-insertion tool's temporary file ends in .bmp and the other tools' temporary files
    // end in .jpg, whatever the final extension; each tool also has its own temporary and final
    // prefixes.
    EXPECT_EQ(OutputWriter::temporaryPath(insertText(), out, base), QStringLiteral("/out/adtx-Beach Day.bmp"));
    EXPECT_EQ(OutputWriter::finalPath(insertText(), out, base, QStringLiteral(".jpg")),
              QStringLiteral("/out/adt-Beach Day.jpg"));
    EXPECT_EQ(OutputWriter::temporaryPath(textWatermark(), out, base), QStringLiteral("/out/adwt-Beach Day.jpg"));
    EXPECT_EQ(OutputWriter::finalPath(textWatermark(), out, base, QStringLiteral(".bmp")),
              QStringLiteral("/out/awtx-Beach Day.bmp"));
    EXPECT_EQ(OutputWriter::temporaryPath(logoWatermark(), out, base), QStringLiteral("/out/adwl-Beach Day.jpg"));
    EXPECT_EQ(OutputWriter::finalPath(logoWatermark(), out, base, QStringLiteral(".jpg")),
              QStringLiteral("/out/awlo-Beach Day.jpg"));
    // With the root as the target folder, the separator is not doubled.
    EXPECT_EQ(OutputWriter::temporaryPath(rotate(), QStringLiteral("/"), QStringLiteral("scan")),
              QStringLiteral("/rotx-scan.jpg"));
    EXPECT_EQ(OutputWriter::finalPath(rotate(), QStringLiteral("/"), QStringLiteral("scan"), QStringLiteral(".bmp")),
              QStringLiteral("/rot-scan.bmp"));
    EXPECT_EQ(OutputWriter::formatFor(QStringLiteral(".jpg")), FIF_JPEG);
    EXPECT_EQ(OutputWriter::formatFor(QStringLiteral(".bmp")), FIF_BMP);
    EXPECT_EQ(OutputWriter::formatFor(QStringLiteral(".png")), FIF_PNG);
    EXPECT_EQ(OutputWriter::formatFor(QStringLiteral(".tif")), FIF_TIFF);
    // .gif has no entry of its own and comes back as FIF_BMP.
    EXPECT_EQ(OutputWriter::formatFor(QStringLiteral(".gif")), FIF_BMP);
}

TEST(OutputWriterTest, TemporaryBitmapBecomesTheFinalFormatAndGoes)
{
    QTemporaryDir dir;
    const DeviceBitmap image = solidBitmap(20, 10, QColor(10, 200, 30));
    for (const char* ext : {".jpg", ".bmp", ".png", ".tif"}) {
        SCOPED_TRACE(ext);
        TemporaryOutput temporary(
            OutputWriter::temporaryPath(ToolProfiles::rotate(), dir.path(), QStringLiteral("a.b")));
        temporary.write(image);
        EXPECT_EQ(formatOf(temporary.path()), FIF_BMP); // bitmap data under a .jpg name
        const QString final = OutputWriter::finalPath(ToolProfiles::rotate(), dir.path(),
                                                      QStringLiteral("a.b"), QLatin1String(ext));
        // Re-encoding reads the temporary bitmap, saves it in the final format and deletes the
        // temporary file.
        OutputWriter::ReencodeOutput(temporary, final, QLatin1String(ext));
        EXPECT_FALSE(QFile::exists(temporary.path()));
        EXPECT_EQ(formatOf(final), OutputWriter::formatFor(QLatin1String(ext)));
        EXPECT_EQ(LoadPicture(final).image.size(), QSize(20, 10));
    }
    // Each extension gives its own final file, and every temporary file is gone, so four files
    // remain.
    EXPECT_EQ(filesIn(dir.path()).size(), 4);
}

// Whatever goes wrong, the folder holds neither the temporary file nor a
// ".part" file afterwards, and an earlier final file is kept as it was.
TEST(OutputWriterTest, FailuresLeaveNoTemporaryAndNoPartialFile)
{
    // One way to break a re-encode, together with the file name that its error description must
    // mention.
    struct Case {
        const char* what;
        std::function<QString(const QString& dir)> target; // the target folder to write into
        // Runs after the temporary file is written and before re-encoding; it is null for the case
        // that breaks at the target folder instead.
        std::function<void(const QString& temporary, const QString& final)> meddle;
        const char* named; // what the description names
    };
    const Case cases[] = {
        {"target below a regular file",
         [](const QString& dir) {
             writeText(dir + QStringLiteral("/file.txt"), "x");
             return dir + QStringLiteral("/file.txt/out");
         },
         nullptr, "rotx-a.jpg"},
        {"final name taken by a folder", [](const QString& dir) { return dir; },
         [](const QString&, const QString& final) { QDir().mkdir(final); }, "rot-a.jpg"},
        {"temporary file not a bitmap", [](const QString& dir) { return dir; },
         [](const QString& temporary, const QString&) { writeText(temporary, "not a bitmap"); },
         "rotx-a.jpg"},
        {"temporary file replaced by a 16-bit one", [](const QString& dir) { return dir; },
         [](const QString& temporary, const QString&) {
             // A valid 16-bit bitmap with 5-5-5 colour masks, which re-encoding must still refuse.
             FIBITMAP* bitmap = FreeImage_Allocate(8, 4, 16, 0x7C00, 0x03E0, 0x001F);
             ASSERT_TRUE(FreeImage_Save(FIF_BMP, bitmap, QFile::encodeName(temporary).constData(), 0));
             FreeImage_Unload(bitmap);
         },
         "rotx-a.jpg"},
        {"temporary file cut short", [](const QString& dir) { return dir; },
         [](const QString& temporary, const QString&) {
             QFile file(temporary);
             // Cuts the temporary bitmap down to its first 100 bytes.
             ASSERT_TRUE(file.resize(100));
         },
         "rotx-a.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so leftovers from one case cannot hide or cause failures
        // in another.
        QTemporaryDir dir;
        const QString target = c.target(dir.path());
        const QString final = target + QStringLiteral("/rot-a.jpg");
        try {
            TemporaryOutput temporary(target + QStringLiteral("/rotx-a.jpg"));
            temporary.write(solidBitmap(8, 4, Qt::red));
            if (c.meddle)
                c.meddle(temporary.path(), final);
            OutputWriter::ReencodeOutput(temporary, final, QStringLiteral(".jpg"));
            // Reached only if no exception was thrown.
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(c.named))) << e.description().toStdString();
            EXPECT_TRUE(e.description(QStringLiteral("bm")).contains(QLatin1String(c.named)));
            // The bm description names the same file but differs from the default one.
            EXPECT_NE(e.description(QStringLiteral("bm")), e.description());
        }
        // Checked after the try block, so the TemporaryOutput has been destroyed and must not have
        // left its file behind.
        for (const QString& name : filesIn(dir.path()))
            EXPECT_FALSE(name.startsWith(QLatin1String("rot")) || name.endsWith(QLatin1String(".part")))
                << name.toStdString();
    }
}

TEST(OutputWriterTest, AWriteThatFailsAtAnyByteNeverPublishesAndKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const DeviceBitmap first = solidBitmap(64, 48, Qt::blue);
    const QString final = dir.filePath(QStringLiteral("rot-a.bmp"));
    {
        TemporaryOutput temporary(dir.filePath(QStringLiteral("rotx-a.jpg")));
        temporary.write(first);
        OutputWriter::ReencodeOutput(temporary, final, QStringLiteral(".bmp"));
    }
    const QByteArray earlier = readBytes(final);
    const int64_t size = earlier.size(); // the new picture has the same size
    // Larger than 8192 bytes, so offsets such as size - 4096 fall inside the file and differ from
    // the other points.
    ASSERT_GT(size, 8192);
    const struct {
        int64_t at;
        bool sync;
    } points[] = {{0, false},         {1, false},        {size / 2, false}, {size - 4096, false},
                  {size - 1, false},  {size, true}};
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << "fail at " << point.at << (point.sync ? " (sync)" : ""));
        try {
            TemporaryOutput temporary(dir.filePath(QStringLiteral("rotx-a.jpg")));
            temporary.write(solidBitmap(64, 48, Qt::yellow));
            // The sink targets the .part file named after the final file, where the new bytes are
            // written before they are published.
            const FailingSink::Scope full(QStringLiteral("rot-a.bmp.part"), point.sync ? -1 : point.at);
            OutputWriter::ReencodeOutput(temporary, final, QStringLiteral(".bmp"));
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& e) {
            // The text carries the system's message for a full disk, and the error is numbered
            // FailureNumber::DiskFull.
            EXPECT_EQ(e.description(), QStringLiteral("Cannot write %1: No space left on device").arg(final));
            EXPECT_EQ(e.description(QStringLiteral("bm")),
                      QStringLiteral("Tidak dapat menulis %1: No space left on device").arg(final));
            EXPECT_EQ(e.number(), FailureNumber::DiskFull);
        }
        // The earlier blue bitmap keeps every byte and is the only file left in the folder.
        EXPECT_EQ(readBytes(final), earlier);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("rot-a.bmp")});
    }
}

} // namespace
