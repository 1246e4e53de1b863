/*
 * Checks the encoder list: the two-call protocol that asks for the size and then fills a buffer,
 * five records in a fixed order with their extension patterns, identifiers that all differ,
 * refusal of a buffer or count that does not fit, and reading GUIDs from text and back.
 */
#include "EncoderParameters.h"
#include "Encoders.h"
#include "LibraryScope.h"

#include <set>

namespace {

using namespace gdiplus;

TEST(EncoderListTest, FiveEncodersWithTheirPatternsAndIdentifiersOfTheirOwn)
{
    const LibraryScope library;
    uint32_t count = 0;
    uint32_t size = 0;
    ASSERT_EQ(GdipGetImageEncodersSize(&count, &size), Success);
    ASSERT_EQ(count, 5u);
    std::vector<EncoderRecord> records(count);
    ASSERT_EQ(GdipGetImageEncoders(count, size, records.data()), Success);

    const std::vector<std::pair<EncoderFormat, QString>> expected = {
        {EncoderFormat::Bmp, QStringLiteral("*.BMP;*.DIB;*.RLE")},
        {EncoderFormat::Jpeg, QStringLiteral("*.JPG;*.JPEG;*.JPE;*.JFIF")},
        {EncoderFormat::Gif, QStringLiteral("*.GIF")},
        {EncoderFormat::Tiff, QStringLiteral("*.TIF;*.TIFF")},
        {EncoderFormat::Png, QStringLiteral("*.PNG")},
    };
    std::set<QString> identifiers;
    // Records are compared by position, so the order Bmp, Jpeg, Gif, Tiff, Png is part of what is
    // tested.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QString::fromUtf16(records[i].extensions), expected[i].second);
        EXPECT_EQ(encoderFormatOf(records[i].classId), expected[i].first);
        EXPECT_FALSE(records[i].classId.isNull());
        // The class and format identifiers of all five records go into one set; ten entries means
        // no identifier repeats.
        identifiers.insert(records[i].classId.toString());
        identifiers.insert(records[i].formatId.toString());
    }
    EXPECT_EQ(identifiers.size(), 10u) << "every identifier differs";
    // The save-flag parameter's GUID maps to no encoder.
    EXPECT_EQ(encoderFormatOf(saveFlagParameter()), EncoderFormat::None);
}

TEST(EncoderListTest, RefusesABufferThatDoesNotFit)
{
    const LibraryScope library;
    uint32_t count = 0;
    uint32_t size = 0;
    ASSERT_EQ(GdipGetImageEncodersSize(&count, &size), Success);
    std::vector<EncoderRecord> records(count);
    // One byte short gives InsufficientBuffer, while a wrong count or a null buffer gives
    // InvalidParameter, so the count is checked separately from the byte size.
    EXPECT_EQ(GdipGetImageEncoders(count, size - 1, records.data()), InsufficientBuffer);
    EXPECT_EQ(GdipGetImageEncoders(count - 1, size, records.data()), InvalidParameter);
    EXPECT_EQ(GdipGetImageEncoders(count, size, nullptr), InvalidParameter);
}

TEST(EncoderListTest, IdentifiersReadFromTextAndBack)
{
    const QString text = QStringLiteral("{292266FC-AC40-47BF-8CFC-A85B89A655DE}");
    const Guid guid = Guid::fromString(text);
    // Groups are read in text order: the first 8 hex digits into data1, the next two groups into
    // data2 and data3, and the last 16 digits byte by byte into data4.
    EXPECT_EQ(guid.data1, 0x292266FCu);
    EXPECT_EQ(guid.data2, 0xAC40u);
    EXPECT_EQ(guid.data3, 0x47BFu);
    EXPECT_EQ(guid.data4, (std::array<uint8_t, 8> {0x8C, 0xFC, 0xA8, 0x5B, 0x89, 0xA6, 0x55, 0xDE}));
    EXPECT_EQ(guid.toString(), text);
    // Parsing ignores case; toString writes upper case.
    EXPECT_EQ(Guid::fromString(text.toLower()), guid);
    // Each of these gives a null Guid: empty, no braces, one digit short, '+' in place of '-', a
    // non-hex 'G', and no closing brace.
    for (const char* bad : {"", "292266FC-AC40-47BF-8CFC-A85B89A655DE",
                            "{292266FC-AC40-47BF-8CFC-A85B89A655D}", "{292266FC+AC40-47BF-8CFC-A85B89A655DE}",
                            "{292266FG-AC40-47BF-8CFC-A85B89A655DE}", "{292266FC-AC40-47BF-8CFC-A85B89A655DE"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(Guid::fromString(QString::fromLatin1(bad)).isNull());
    }
}

} // namespace
