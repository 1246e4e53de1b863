/*
 * Tests cGDIP and ExtensionMap. Status codes are mapped to texts that reach the Error signal
 * together with the calling class name. Extension keys are looked up case-insensitively to find an
 * encoder index, and that index yields an encoder identifier; an index outside the five encoders
 * throws RuntimeError 9. Each cGDIP holds its own token for as long as it lives. Separated pattern
 * lists are split into keys.
 */
#include "ExtensionMap.h"
#include "RuntimeError.h"
#include "Startup.h"
#include "cGDIP.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(GdipObjectTest, StatusTextsReachTheErrorEventWithTheClassName)
{
    cGDIP gdip;
    QSignalSpy spy(&gdip, &cGDIP::Error);
    // Codes outside the known table, such as 21, 0 and -1, all fall back to one generic text.
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {1, "Generic Error"},
        {2, "Invalid Parameter"},
        {8, "Wrong State"},
        {14, "FontFamily Not Found"},
        {17, "Unsupported Gdiplus Version"},
        {18, "Gdiplus Not Initialized"},
        {20, "Property Not Supported"},
        {21, "Unknown GDI+ Error"},
        {0, "Unknown GDI+ Error"},
        {-1, "Unknown GDI+ Error"},
    };
    for (const auto& [status, text] : cases) {
        SCOPED_TRACE(status);
        gdip.error(status, QStringLiteral("cBitmap"));
        // Each error call must emit exactly one event. takeFirst empties the spy for the next
        // case.
        ASSERT_EQ(spy.size(), 1);
        const QList<QVariant> event = spy.takeFirst();
        EXPECT_EQ(event.at(0).toInt(), status);
        EXPECT_EQ(event.at(1).toString(), QLatin1String(text));
        EXPECT_EQ(event.at(2).toString(), QStringLiteral("cBitmap"));
    }
}

TEST(GdipObjectTest, ExtensionsFindTheirEncoderWhateverTheirCase)
{
    cGDIP gdip;
    const int32_t gifIndex = 2; // BMP, JPEG, GIF, TIFF, PNG
    for (const char* key : {"*.gif", "*.GIF", "*.Gif"})
        EXPECT_EQ(gdip.ExtensionExists(QLatin1String(key)), gifIndex) << key;
    EXPECT_EQ(gdip.ExtensionExists(QStringLiteral("*.jfif")), 1);
    EXPECT_EQ(gdip.ExtensionExists(QStringLiteral("*.tiff")), 3);
    // Keys match only in the exact "*.ext" form, so a bare "gif", an empty key or a trailing
    // separator all miss.
    for (const char* key : {"*.xyz", "*.", "", "gif", "*.GIF;"})
        EXPECT_EQ(gdip.ExtensionExists(QLatin1String(key)), -1) << key;

    EXPECT_EQ(gdip.GetEncoderClsid(gifIndex),
              cGDIP::GuidFromString(QStringLiteral("{B9741D24-99D6-4476-BAC4-B53C53D5CA0D}")));
    // With five encoders, valid indexes run from 0 to 4.
    for (int32_t outside : {-1, 5}) {
        try {
            gdip.GetEncoderClsid(outside);
            // This is reached only if no exception was thrown.
            ADD_FAILURE() << outside << " gave an identifier";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 9);
            EXPECT_EQ(e.description(), QStringLiteral("Subscript out of range"));
        }
    }
    // Text that does not parse yields a null identifier rather than an exception.
    EXPECT_TRUE(cGDIP::GuidFromString(QStringLiteral("not an identifier")).isNull());
}

TEST(GdipObjectTest, EachObjectHoldsATokenOfItsOwnForItsLifetime)
{
    // Requires that no cGDIP from an earlier test is still alive.
    ASSERT_EQ(gdiplus::liveTokenCount(), 0);
    {
        cGDIP first;
        auto second = std::make_unique<cGDIP>(); // a window replaces its object on activation
        EXPECT_NE(first.token(), second->token());
        EXPECT_EQ(gdiplus::liveTokenCount(), 2);
        second.reset();
        EXPECT_EQ(gdiplus::liveTokenCount(), 1);
        // Destroying second does not affect first, which keeps its token and its lookups.
        EXPECT_EQ(first.ExtensionExists(QStringLiteral("*.png")), 4);
    }
    EXPECT_EQ(gdiplus::liveTokenCount(), 0);
}

TEST(ExtensionMapTest, PatternListsBecomeKeys)
{
    ExtensionMap map;
    // Splitting on ";" gives four keys, all mapped to index 1, and any case finds them.
    map.AddExtensionKeys(QStringLiteral("*.JPG;*.JPEG;*.JPE;*.JFIF"), QStringLiteral(";"), 1);
    EXPECT_EQ(map.size(), 4);
    for (const char* key : {"*.JPG", "*.jpeg", "*.JPE", "*.jfif"})
        EXPECT_EQ(map.ExtensionExists(QLatin1String(key)), 1) << key;

    ExtensionMap trailing;
    trailing.AddExtensionKeys(QStringLiteral("*.GIF;"), QStringLiteral(";"), 2);
    EXPECT_EQ(trailing.size(), 1) << "no empty key";
    EXPECT_EQ(trailing.ExtensionExists(QString()), -1);

    ExtensionMap spaces;
    // Pieces before a separator keep their spaces, while the final piece is trimmed.
    spaces.AddExtensionKeys(QStringLiteral("*.TIF ;  *.TIFF  "), QStringLiteral(";"), 3);
    EXPECT_EQ(spaces.ExtensionExists(QStringLiteral("*.TIF ")), 3) << "untrimmed before a separator";
    EXPECT_EQ(spaces.ExtensionExists(QStringLiteral("*.TIF")), -1);
    EXPECT_EQ(spaces.ExtensionExists(QStringLiteral("*.tiff")), 3) << "the last piece trimmed";

    ExtensionMap blank;
    // A list of only spaces produces no keys.
    blank.AddExtensionKeys(QStringLiteral("   "), QStringLiteral(";"), 0);
    EXPECT_EQ(blank.size(), 0);
}

} // namespace
