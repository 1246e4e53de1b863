// A bulk run over a folder of hostile files beside two good pictures: every
// hostile one ends in "Continue?" naming it, the run goes on, the two good
// pictures are written, and nothing of the hostile ones is left behind.
#include "BmpFixture.h"
#include "JpegFixture.h"
#include "PngFixture.h"
#include "TestPattern.h"
#include "TestSupport.h"
#include "TestTool.h"
#include "TiffFixture.h"
#include "ToolProfiles.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

// Fills a buffer of the given size with zeros and sets the type byte; bytes 12 to 15 hold the
// width and the height as little-endian 16-bit values.
QByteArray tgaHeader(quint16 width, quint16 height, int size)
{
    QByteArray bytes(size, '\0');
    bytes[2] = 10; // run-length true colour
    bytes[12] = char(width & 0xFF);
    bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char(height >> 8);
    bytes[16] = 24;
    return bytes;
}

// On Linux ru_maxrss is the peak resident size in kilobytes, so dividing by 1024 gives MiB;
// because it is a peak, the difference between two readings bounds what the run added.
double peakMemoryMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

TEST(HostileRunTest, HostileFilesAreFailuresAndTheGoodPicturesAreWritten)
{
    ScopedDialogs dialogs;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    const QString target = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(source);
    QDir().mkpath(target);
    // Each entry either claims far more pixels in its header than its bytes hold, holds another
    // format under a .jpg name, or is cut to 50 bytes; the names sort between a-good and z-good.
    const std::pair<const char*, QByteArray> hostile[] = {
        {"b-huge.jpg", withJpegSize(encodeJpeg(blockPattern()), 65000, 65000)},
        {"c-huge.png", withPngSize(encodePng(blockPattern()), 65000, 65000)},
        {"d-tall.bmp", bmpWithSize(1, 0x7FFFFFFF, 24, 446 - 54)},
        {"e-wide.bmp", bmpWithSize(67108864, 1, 24, 9 * 1024 - 54)},
        {"f-huge.tif", tiffWithSize(65000, 65000, 64)},
        {"g-tga.jpg", tgaHeader(100, 100, 26)},
        {"h-cut.jpg", truncated(encodeJpeg(blockPattern(8, 8)), 50)},
        {"i-cut.png", truncated(encodePng(blockPattern(8, 8)), 50)},
        {"j-cut.bmp", truncated(encodeBmp(blockPattern(8, 8)), 50)},
        {"k-cut.tif", truncated(encodeTiff(blockPattern(8, 8)), 50)},
    };
    writeImage(source + QStringLiteral("/a-good.jpg"), blockPattern(), "jpg");
    for (const auto& [name, bytes] : hostile)
        writeText(source + QLatin1Char('/') + QLatin1String(name), bytes);
    writeImage(source + QStringLiteral("/z-good.bmp"), blockPattern(), "bmp");

    TestTool tool(ToolProfiles::insertText());
    dialogs->folder(source).folder(target);
    tool.job.chooseBulkFolder();
    tool.job.chooseTargetFolder();
    tool.job.LoadPreviewPicture();
    // One Yes for each hostile file answers its "Continue?", and then OK closes the report, in the
    // order the run asks.
    for (size_t i = 0; i < std::size(hostile); ++i)
        dialogs->yes();
    dialogs->ok();
    const double before = peakMemoryMiB();
    tool.job.RunPictureJob();

    // The two folder choices, a question for each hostile file, the report.
    const auto& calls = dialogs->calls();
    // Two folder dialogs, ten questions and one report make 13 calls.
    ASSERT_EQ(calls.size(), 2 + qsizetype(std::size(hostile)) + 1);
    for (size_t i = 0; i < std::size(hostile); ++i) {
        SCOPED_TRACE(hostile[i].first);
        const QString& question = calls[2 + qsizetype(i)].text;
        // The questions come in listing order, so call 2 + i belongs to hostile entry i.
        EXPECT_TRUE(question.contains(source + QLatin1Char('/') + QLatin1String(hostile[i].first)))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith(QStringLiteral("\nContinue?")));
    }
    // Only the two good pictures count as done.
    EXPECT_TRUE(calls.last().text.startsWith(QStringLiteral("Inserting text for 2 file(s) DONE.")))
        << calls.last().text.toStdString();
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("adt-a-good.jpg"), QStringLiteral("adt-z-good.bmp")}));
    // Refused from their headers: none was decoded for real.
    if (!underAddressSanitizer()) {
        // A rise below 200 MiB shows that no hostile header led to a full-size allocation; the
        // check is skipped under AddressSanitizer, whose own allocations would distort the peak.
        EXPECT_LT(peakMemoryMiB() - before, 200);
    }
}

} // namespace
