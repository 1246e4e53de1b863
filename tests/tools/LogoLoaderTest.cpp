/*
 * Tests loading a logo through the graphics-library wrapper. loadLogo starts the library, calls
 * LoadScaledPicture with the requested sizes (-1 for the picture's own), catches any RuntimeError,
 * stops the library, and checks that no token, image or graphics object is still live. Loaded
 * pixels are compared with generated pictures or with Qt's own decoding. Hostile files must raise
 * error 999. Each one is also loaded in a forked child, whose growth in peak resident memory must
 * stay under 64 MiB unless AddressSanitizer is on.
 */
#include "GdipGraphics.h"
#include "GdipImage.h"
#include "RuntimeError.h"
#include "Screen.h"
#include "TestSupport.h"
#include "modGDIPlusResize.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace modGDIPlusResize;

// What the Logo Watermark window does per click: start, load at the
// picture's own size on black, stop whatever happened.
struct LoadOutcome {
    DeviceBitmap picture;
    // LoadScaledPicture takes the sizes by reference, so these hold the requested sizes going in
    // and the sizes it settled on coming out.
    int32_t width = -1;
    int32_t height = -1;
    std::optional<RuntimeError> error;
};
// The error is caught before the library is stopped. Stopping therefore happens on both paths, and
// the live counts prove the failing path released its objects too.
LoadOutcome loadLogo(const QString& path, int32_t width = -1, int32_t height = -1,
                     bool keepAspect = false, uint32_t background = 0)
{
    LoadOutcome outcome;
    outcome.width = width;
    outcome.height = height;
    const gdiplus::Token token = StartGraphicsLibrary();
    EXPECT_NE(token, 0u);
    try {
        outcome.picture = LoadScaledPicture(path, outcome.width, outcome.height, background, keepAspect);
    } catch (const RuntimeError& e) {
        outcome.error = e;
    }
    StopGraphicsLibrary(token);
    // Every library object of the load went back with it.
    EXPECT_EQ(gdiplus::liveTokenCount(), 0);
    EXPECT_EQ(gdiplus::liveImageCount(), 0);
    EXPECT_EQ(gdiplus::liveGraphicsCount(), 0);
    return outcome;
}

// 300 x 120: a transparent margin of 20 pixels (white underneath, so a
// loader that dropped the alpha would show it) around an opaque pattern.
QImage logoWithTransparentMargin()
{
    QImage logo(300, 120, QImage::Format_ARGB32);
    logo.fill(qRgba(255, 255, 255, 0));
    // The opaque pixels vary with x and y, so a shifted or rescaled load would not match.
    for (int y = 20; y < 100; ++y)
        for (int x = 20; x < 280; ++x)
            logo.setPixel(x, y, qRgba(x % 256, (3 * y) % 256, (x + y) % 256, 255));
    return logo;
}

TEST(LogoLoaderTest, APngLogoKeepsItsSizeAndItsTransparentAreaTurnsBlack)
{
    QTemporaryDir dir;
    const QImage logo = logoWithTransparentMargin();
    writeImage(dir.filePath(QStringLiteral("logo.png")), logo, "PNG");
    const LoadOutcome loaded = loadLogo(dir.filePath(QStringLiteral("logo.png")));
    ASSERT_FALSE(loaded.error);
    EXPECT_EQ(loaded.width, 300);
    EXPECT_EQ(loaded.height, 120);
    ASSERT_EQ(loaded.picture.size(), QSize(300, 120));
    // The loaded picture is expected in the screen's pixel format.
    EXPECT_EQ(loaded.picture.format(), Screen::pixelFormat());
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 300; ++x) {
            const QRgb source = logo.pixel(x, y);
            // Transparent pixels are expected as 0, the background loadLogo passes by default.
            // Opaque ones keep their colour.
            const uint32_t expected = qAlpha(source) == 0
                ? 0u
                : rgbColor(qRed(source), qGreen(source), qBlue(source));
            wrong += loaded.picture.pixel(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(LogoLoaderTest, JpegAndBmpLoadOneToOne)
{
    QTemporaryDir dir;
    // The largest values are 40 x 6 = 240 and 22 x 11 = 242, so each component stays in range and
    // every pixel differs.
    QImage photo(41, 23, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 6, y * 11, 128));
    writeImage(dir.filePath(QStringLiteral("logo.bmp")), photo, "BMP");
    writeImage(dir.filePath(QStringLiteral("logo.jpg")), photo, "JPG");
    for (const char* name : {"logo.bmp", "logo.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        const LoadOutcome loaded = loadLogo(path);
        ASSERT_FALSE(loaded.error);
        EXPECT_EQ(loaded.width, 41);
        EXPECT_EQ(loaded.height, 23);
        ASSERT_EQ(loaded.picture.size(), QSize(41, 23));
        const QImage file(path); // decoded by Qt, independently
        int maxDifference = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 41; ++x) {
                const uint32_t got = loaded.picture.pixel(x, y);
                const QRgb want = file.pixel(x, y);
                maxDifference = std::max({maxDifference, std::abs(redOf(got) - qRed(want)),
                                          std::abs(greenOf(got) - qGreen(want)),
                                          std::abs(blueOf(got) - qBlue(want))});
            }
        // Two JPEG decoders may round differently; a stretch would differ far more.
        EXPECT_LE(maxDifference, QLatin1String(name).endsWith(QLatin1String("bmp")) ? 0 : 3);
    }
}

TEST(LogoLoaderTest, GivenSizesStretchAndKeepAspectLeavesTheRestAsBackground)
{
    QTemporaryDir dir;
    writeImage(dir.filePath(QStringLiteral("wide.bmp")), solidImage(40, 20, Qt::white), "BMP");
    const QString path = dir.filePath(QStringLiteral("wide.bmp"));
    const uint32_t blue = rgbColor(0, 0, 255);

    // Without aspect, 40 x 20 is stretched over all of 80 x 80, so the bottom row is white too.
    const LoadOutcome stretched = loadLogo(path, 80, 80, false, blue);
    ASSERT_FALSE(stretched.error);
    EXPECT_EQ(stretched.width, 80) << "given sizes stay";
    EXPECT_EQ(stretched.picture.pixel(40, 79), rgbColor(255, 255, 255));

    // With aspect, scaling by 2 gives 80 x 40 at the top, and rows 40 to 79 show the blue
    // background.
    const LoadOutcome kept = loadLogo(path, 80, 80, true, blue);
    ASSERT_FALSE(kept.error);
    EXPECT_EQ(kept.picture.size(), QSize(80, 80));
    EXPECT_EQ(kept.picture.pixel(79, 39), rgbColor(255, 255, 255)) << "80 x 40 at the top";
    EXPECT_EQ(kept.picture.pixel(0, 40), blue);
    EXPECT_EQ(kept.picture.pixel(79, 79), blue);

    // One size of -1 makes both the picture's own, so the 7 is dropped.
    const LoadOutcome oneAsked = loadLogo(path, -1, 7);
    EXPECT_EQ(oneAsked.width, 40) << "-1 in either fills both";
    EXPECT_EQ(oneAsked.height, 20);
}

// Every load failure must be 999 from the same source, with the same description in eng and bm.
void expectLoadError(const LoadOutcome& outcome, const QString& path)
{
    ASSERT_TRUE(outcome.error) << path.toStdString();
    EXPECT_EQ(outcome.error->number(), 999);
    EXPECT_EQ(outcome.error->source(), QStringLiteral("GDI+ Module"));
    EXPECT_EQ(outcome.error->description(QStringLiteral("eng")),
              QStringLiteral("Error loading picture ") + path);
    EXPECT_EQ(outcome.error->description(QStringLiteral("bm")),
              QStringLiteral("Error loading picture ") + path);
}

TEST(LogoLoaderTest, AMissingOrEmptyPathRaises999)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no-logo.png"));
    expectLoadError(loadLogo(missing), missing);
    expectLoadError(loadLogo(QString()), QString());
}

// The standard bit-by-bit CRC-32 used by PNG chunks. It lets a patched header keep a valid
// checksum, so only its sizes are unusual.
uint32_t crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        crc ^= uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

// Writes most significant byte first, as PNG stores its integers.
void putBigEndian(QByteArray& bytes, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

// A real PNG whose header now declares width x height (its checksum fixed).
QByteArray pngDeclaring(uint32_t width, uint32_t height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    solidImage(8, 8, Qt::red).save(&buffer, "PNG");
    // The checksum covers the chunk type and its 13 data bytes (17 bytes from offset 12) and is
    // stored right after them, at 29.
    putBigEndian(bytes, 16, width); // IHDR data starts at 16
    putBigEndian(bytes, 20, height);
    putBigEndian(bytes, 29, crc32(bytes.mid(12, 17)));
    return bytes;
}

// Runs the load in a child process and gives how much its resident memory
// grew (MiB) and whether it raised 999.
struct ChildLoad {
    bool raised999 = false;
    double grownMiB = 0;
};
ChildLoad loadInChild(const QString& path)
{
    // The parent's resident pages, the second field of /proc/self/statm; left at 0 if the file
    // cannot be read.
    long pages = 0;
    if (FILE* statm = fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (fscanf(statm, "%ld %ld", &size, &pages) != 2)
            pages = 0;
        fclose(statm);
    }
    // The child starts with this resident memory, so it is subtracted from the child's peak to
    // leave only the load's growth.
    const double residentMiB = double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
    // Flushing before fork stops the child from writing the parent's buffered output a second
    // time.
    fflush(nullptr);
    const pid_t child = fork();
    // The child exits 0 only for error 999, 2 for any other RuntimeError, and 1 when the load
    // succeeds. _exit skips the test process's exit handlers.
    if (child == 0) {
        int32_t width = -1, height = -1;
        bool keepAspect = false;
        const gdiplus::Token token = StartGraphicsLibrary();
        int code = 1;
        try {
            LoadScaledPicture(path, width, height, 0, keepAspect);
        } catch (const RuntimeError& e) {
            code = e.number() == 999 ? 0 : 2;
        }
        StopGraphicsLibrary(token);
        _exit(code);
    }
    int status = 0;
    rusage usage {};
    // On Linux, ru_maxrss is the child's peak resident size in KiB, hence the division by 1024.
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0,
            double(usage.ru_maxrss) / 1024.0 - residentMiB};
}

TEST(LogoLoaderTest, HostileLogosAreRefusedWithoutDecodingThem)
{
    QTemporaryDir dir;
    QByteArray good;
    {
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        logoWithTransparentMargin().save(&buffer, "PNG");
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        logoWithTransparentMargin().convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG");
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        solidImage(4, 4, Qt::red).save(&buffer, "BMP");
        // The BMP info header keeps width at 18 and height at 22 as 32-bit little-endian values.
        // Each is zeroed first, then given its two low bytes.
        putBigEndian(bmp, 18, 0); // width and height are little-endian here
        bmp[18] = char(0x50), bmp[19] = char(0xC3); // 50000
        putBigEndian(bmp, 22, 0);
        bmp[22] = char(0x50), bmp[23] = char(0xC3);
    }
    // Each file declares sizes beyond what the loader should accept, is cut short, or is not a
    // picture at all.
    const std::vector<std::pair<const char*, QByteArray>> hostile = {
        {"huge.png", pngDeclaring(60000, 60000)},
        {"large.png", pngDeclaring(16000, 16000)}, // within the pixel count, beyond the bytes
        {"tall.png", pngDeclaring(1, 0x7FFFFFFF)},
        {"truncated.png", good.left(good.size() * 6 / 10)},
        {"truncated.jpg", jpeg.left(jpeg.size() * 6 / 10)},
        {"huge.bmp", bmp},
        // A GIF whose first image declares 60000 x 60000 behind a 1 x 1 screen.
        {"huge.gif", QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00"
                                "\x2C\x00\x00\x00\x00\x60\xEA\x60\xEA\x00\x02\x02\x4C\x01\x00\x3B",
                                30)},
        {"text.png", QByteArray("<svg>not a picture</svg>")},
        {"empty.png", QByteArray()},
    };
    for (const auto& [name, bytes] : hostile) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        writeText(path, bytes);
        expectLoadError(loadLogo(path), path);
        const ChildLoad child = loadInChild(path);
        EXPECT_TRUE(child.raised999);
        if (!underAddressSanitizer()) {
            // 64 MiB is far below what decoding the declared sizes would need: 16000 x 16000
            // pixels at 4 bytes is about 977 MiB.
            EXPECT_LT(child.grownMiB, 64.0);
        }
    }
}

} // namespace
