/*
 * Tests FrameList's static helpers: which file names count as frame pictures, how entry and output
 * paths are joined, and how delay text becomes a frame delay.
 */
#include "FrameList.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameListTest, OnlyBmpAndJpgByTheirLowerCasedExtension)
{
    // Only the last extension counts, compared in lower case. So "f.tar.jpg" passes, "g.jpg.txt"
    // and "d.jpeg" fail, and "jpg" with no dot fails.
    const std::pair<const char*, bool> cases[] = {
        {"a.JPG", true},  {"b.bmp", true},   {"c.png", false}, {"d.jpeg", false},
        {"e.BmP", true},  {"f.tar.jpg", true}, {"jpg", false},  {"g.jpg.txt", false},
    };
    for (const auto& [name, picture] : cases)
        EXPECT_EQ(FrameList::isFramePicture(QString::fromLatin1(name)), picture) << name;
}

TEST(FrameListTest, EntriesAndOutputJoinTheFolderTextAsItStands)
{
    // A '/' is always inserted, even after a root "/", giving "//".
    EXPECT_EQ(FrameList::entryText(QStringLiteral("/photos"), QStringLiteral("a.jpg")),
              QStringLiteral("/photos/a.jpg"));
    EXPECT_EQ(FrameList::entryText(QStringLiteral("/"), QStringLiteral("a.jpg")),
              QStringLiteral("//a.jpg"));
    EXPECT_EQ(FrameList::outputPath(QStringLiteral("/photos")),
              QStringLiteral("/photos/Lumaro-anim.gif"));
    EXPECT_EQ(FrameList::outputPath(QStringLiteral("/")), QStringLiteral("//Lumaro-anim.gif"));
}

TEST(FrameListTest, DelayIsAtLeastOneAndKeepsItsLow16Bits)
{
    // The delay keeps the low 16 bits and is raised to 1 when that is 0. For example, 65536 gives
    // 0 and then 1, 99999 gives 34463, and empty text gives 1.
    const std::pair<const char*, int> cases[] = {
        {"0", 1}, {"", 1}, {"1", 1}, {"250", 250}, {"60000", 60000}, {"65535", 65535},
        {"65536", 1}, {"65537", 1}, {"99999", 99999 & 0xFFFF}, {"007", 7},
    };
    for (const auto& [text, delay] : cases)
        EXPECT_EQ(FrameList::delayFor(QString::fromLatin1(text)), delay) << text;
}

} // namespace
