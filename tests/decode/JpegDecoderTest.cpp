// The fences inside the JPEG decode: libjpeg's memory limit, the scan limit,
// and memory that runs out although the budget allowed it.
#include "JpegDecoder.h"
#include "ForkedDecode.h"
#include "JpegFixture.h"
#include "TestPattern.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const QString kPath = QStringLiteral("/pictures/p.jpg");

QImage largePattern() { return blockPattern(4, 3).scaled(512, 384); }

TEST(JpegDecoderTest, LibjpegsMemoryFenceRefusesAsTooLarge)
{
    // A progressive file keeps every coefficient (512 x 384 x 1.5 x 2 bytes,
    // about 600 KB); the fence leaves libjpeg 64 KB once the picture is held.
    JpegDecoder decoder(encodeJpeg(largePattern(), { .progressive = true }), kPath);
    ASSERT_FALSE(decoder.readHeader());
    QImage picture;
    const auto failure = decoder.decode(1, 512 * 384 * 4 + 65536, 100, picture);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description.eng,
        QStringLiteral("/pictures/p.jpg is too large to open: it declares 512 x 384 pixels"));
}

TEST(JpegDecoderTest, StopsAfterTheScanLimit)
{
    const QByteArray jpeg = encodeJpegWithManyScans(largePattern()); // 127 scans
    for (const int limit : { 126, 127 }) {
        SCOPED_TRACE(limit);
        JpegDecoder decoder(jpeg, kPath);
        ASSERT_FALSE(decoder.readHeader());
        QImage picture;
        const auto failure = decoder.decode(1, qint64(1) << 30, limit, picture);
        if (limit == 126) {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->description.eng,
                QStringLiteral("/pictures/p.jpg cannot be opened: it has more than 126 scans"));
            EXPECT_EQ(failure->description.bm,
                QStringLiteral(
                    "/pictures/p.jpg tidak dapat dibuka: ia mempunyai lebih daripada 126 imbasan"));
        } else {
            EXPECT_FALSE(failure) << failure->description.eng.toStdString();
            EXPECT_EQ(picture.size(), QSize(512, 384));
        }
    }
}

TEST(JpegDecoderTest, AFileThatCannotBeReadOnIsNotCalledDamage)
{
    // Reading this process's own memory through /proc/self/mem fails (EIO)
    // where a mapping ends: the JPEG's first page is there, the next is not.
    const long page = sysconf(_SC_PAGESIZE);
    const QByteArray jpeg = encodeJpeg(largePattern());
    ASSERT_GT(jpeg.size(), page);
    auto* pages = static_cast<char*>(mmap(
        nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    std::memcpy(pages, jpeg.constData(), size_t(page));
    munmap(pages + page, size_t(page));
    const int memory = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(memory, 0);
    ASSERT_EQ(lseek(memory, off_t(reinterpret_cast<quintptr>(pages)), SEEK_SET),
        off_t(reinterpret_cast<quintptr>(pages)));

    JpegDecoder decoder(memory, QByteArray(), kPath);
    ASSERT_FALSE(decoder.readHeader());
    QImage picture;
    const auto failure = decoder.decode(1, qint64(1) << 30, 100, picture);
    close(memory);
    munmap(pages, size_t(page));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, 75);
    EXPECT_EQ(failure->description.eng,
        QStringLiteral("Cannot read /pictures/p.jpg: ") + systemErrorText(EIO));
}

TEST(JpegDecoderTest, MemoryThatRunsOutIsNotCalledDamage)
{
    if (underAddressSanitizer())
        GTEST_SKIP() << "address-space limits do not work under AddressSanitizer";
    QTemporaryDir dir;
    struct Case {
        const char* what;
        JpegOptions options;
        QSize fitBox;
    };
    // With 16 MiB of address space to spare: the 144 MB picture itself, and
    // libjpeg's 108 MB of coefficients for a picture decoded at 1/8.
    for (const Case& c : { Case { "picture", {}, QSize() },
             Case { "coefficients", { .progressive = true }, QSize(750, 750) } }) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("%1.jpg").arg(QLatin1String(c.what)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeJpeg(blockPattern(4, 3).scaled(6000, 6000), c.options));
        file.close();
        const ForkedDecode outcome = ForkedDecode::run(path, c.fitBox, 16);
        ASSERT_EQ(outcome.end, ForkedDecode::End::Failed);
        EXPECT_EQ(outcome.number, 7);
        EXPECT_EQ(outcome.english,
            path + QStringLiteral(" cannot be opened: there is not enough memory"));
        EXPECT_EQ(
            outcome.malay, path + QStringLiteral(" tidak dapat dibuka: memori tidak mencukupi"));
    }
}

} // namespace
