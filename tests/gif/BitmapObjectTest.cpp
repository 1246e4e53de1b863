/*
 * Tests loading an image file into cBitmap, writing property items onto it, reporting load
 * failures through cGDIP, and releasing images. SetUp writes a 6×4 solid red PNG into a temporary
 * folder and loads it, so each test starts with a live bitmap. propertyBytes reads back the raw
 * bytes and type of a property, which lets tests compare exact byte layouts. The fixture declares
 * m_bitmap last, so it is destroyed before m_gdip and m_dir.
 */
#include "GdipImage.h"
#include "PixelFormats.h"
#include "TestSupport.h"
#include "cBitmap.h"
#include "cGDIP.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace gdiplus;

// Zeroes type first, so a caller still sees 0 if the query leaves it unset. An absent property
// comes back as an empty vector, as the check of tag 0x0100 below relies on.
std::vector<uint8_t> propertyBytes(const cBitmap& bitmap, uint32_t id, uint16_t& type)
{
    std::vector<uint8_t> bytes;
    type = 0;
    GdipQueryPropertyItem(bitmap.Handle(), id, &type, &bytes);
    return bytes;
}

class BitmapObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeImage(m_dir.filePath(QStringLiteral("a.png")), solidImage(6, 4, Qt::red), "PNG");
        ASSERT_EQ(m_bitmap.LoadFromFile(m_dir.filePath(QStringLiteral("a.png"))), Success);
    }

    QTemporaryDir m_dir;
    cGDIP m_gdip;
    cBitmap m_bitmap;
};

TEST_F(BitmapObjectTest, LoadReadsSizeAndPixelFormat)
{
    EXPECT_NE(m_bitmap.Handle(), 0u);
    EXPECT_EQ(m_bitmap.Width(), 6);
    EXPECT_EQ(m_bitmap.Height(), 4);
    EXPECT_NE(m_bitmap.PixelFormat(), pixelformat::Unknown);
    EXPECT_FALSE(pixelformat::hasAlpha(m_bitmap.PixelFormat()));
    EXPECT_EQ(m_bitmap.CurErr(), 0);
}

TEST_F(BitmapObjectTest, SinglePropertiesKeepTheLowBytesOfTheirValue)
{
    struct Case {
        uint32_t type;
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    // Only the low bytes for each type survive, little-endian. Type 3 keeps two bytes, so 65537
    // (0x10001) becomes 01 00. Type 1 keeps one byte, so 0x1234 becomes 34. Type 4 keeps four
    // bytes, so -2 becomes FE FF FF FF.
    for (const Case& c : {Case {3, 0, {0x00, 0x00}}, Case {3, 65537, {0x01, 0x00}},
                          Case {1, 0x1234, {0x34}}, Case {4, -2, {0xFE, 0xFF, 0xFF, 0xFF}}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(m_bitmap.SetPropertyItem(PropertyTag::LoopCount, c.type, c.value), Success);
        uint16_t type = 0;
        EXPECT_EQ(propertyBytes(m_bitmap, PropertyTag::LoopCount, type), c.bytes);
        EXPECT_EQ(type, c.type);
    }
    // Other types do nothing at all.
    EXPECT_EQ(m_bitmap.SetPropertyItem(0x0100, 9, 5), 0);
    // The tag was never written, so nothing can be read back for it.
    uint16_t type = 0;
    EXPECT_TRUE(propertyBytes(m_bitmap, 0x0100, type).empty());
}

TEST_F(BitmapObjectTest, APropertyArrayIsSignedLongsInOrder)
{
    // Each delay is stored as a four-byte little-endian value in the given order, so 100 becomes
    // 100,0,0,0.
    EXPECT_EQ(m_bitmap.SetPropertyItemArray(PropertyTag::FrameDelay, {100, 100, 50}), Success);
    uint16_t type = 0;
    EXPECT_EQ(propertyBytes(m_bitmap, PropertyTag::FrameDelay, type),
              (std::vector<uint8_t> {100, 0, 0, 0, 100, 0, 0, 0, 50, 0, 0, 0}));
    EXPECT_EQ(type, PropertyType::SignedLong);
}

// With gdip set, a missing file raises three Error events. The first carries the load status, and
// CurErr keeps the last. Without gdip, CurErr is still set but no signal is sent.
TEST_F(BitmapObjectTest, AFailedLoadReportsThreeTimesWithGdipAndNeverWithout)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    QSignalSpy spy(&m_gdip, &cGDIP::Error);
    cBitmap reporting;
    reporting.gdip = &m_gdip;
    const int32_t status = reporting.LoadFromFile(missing);
    EXPECT_NE(status, Success);
    ASSERT_EQ(spy.size(), 3) << "load, pixel format, dimensions";
    EXPECT_EQ(spy.at(0).at(0).toInt(), status);
    for (const QList<QVariant>& event : spy)
        EXPECT_EQ(event.at(2).toString(), QStringLiteral("cBitmap"));
    EXPECT_EQ(reporting.CurErr(), spy.at(2).at(0).toInt()) << "the last of the three";
    EXPECT_EQ(reporting.CurErr(), InvalidParameter);
    EXPECT_EQ(reporting.Handle(), 0u);

    // Clearing the spy leaves only events from the silent bitmap to be counted.
    spy.clear();
    cBitmap silent;
    EXPECT_NE(silent.LoadFromFile(missing), Success);
    EXPECT_EQ(silent.CurErr(), InvalidParameter);
    EXPECT_EQ(spy.size(), 0);
}

TEST_F(BitmapObjectTest, DisposeReleasesTheImageOnce)
{
    // The fixture's loaded image is counted in before, so disposing it drops the count by one and
    // a second Dispose changes nothing.
    const int before = liveImageCount();
    m_bitmap.Dispose();
    EXPECT_EQ(m_bitmap.Handle(), 0u);
    EXPECT_EQ(liveImageCount(), before - 1);
    m_bitmap.Dispose();
    EXPECT_EQ(liveImageCount(), before - 1);
    {
        cBitmap loaded;
        ASSERT_EQ(loaded.LoadFromFile(m_dir.filePath(QStringLiteral("a.png"))), Success);
        ASSERT_EQ(loaded.LoadFromFile(m_dir.filePath(QStringLiteral("a.png"))), Success);
        EXPECT_EQ(liveImageCount(), before) << "a second load releases the first image";
    }
    // Leaving the scope destroys loaded, which releases its image. m_bitmap stays disposed, so the
    // count is one below the start.
    EXPECT_EQ(liveImageCount(), before - 1);
}

} // namespace
