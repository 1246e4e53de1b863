/*
 * Checks that ReportText builds its eight "\r\n"-separated lines from a tool profile, a language
 * code, the processed count, the refused-names text and the refused count. The wording of the
 * first and third lines depends on both the profile and the language.
 */
#include "ReportText.h"
#include "ToolProfiles.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportTextTest, EnglishReportForOneRefusedFile)
{
    // The trailing spaces and the dash rule are part of the expected text, so any change in
    // padding fails the test.
    const QString expected = QStringLiteral(
        "Inserting text for 3 file(s) DONE.\r\n"
        "                            \r\n"
        "Below are the invalid file format:-\r\n"
        "---------------------------------  \r\n"
        "                                   \r\n"
        "x.txt ; \r\n"
        "                                   \r\n"
        "Total invalid file(s) : 1");
    // The refused-names text is passed in already joined with " ; ", and the two numbers are the
    // processed count and the refused total.
    EXPECT_EQ(ReportText(ToolProfiles::insertText(), QStringLiteral("eng"), 3,
                         QStringLiteral("x.txt ; "), 1),
              expected);
}

TEST(ReportTextTest, MalayReportsUseEachToolsWording)
{
    EXPECT_EQ(ReportText(ToolProfiles::insertText(), QStringLiteral("bm"), 1,
                         QStringLiteral("x.txt ; "), 1),
              QStringLiteral("Memasukkan teks untuk 1 file(s) SELESAI.\r\n"
                             "                            \r\n"
                             "Berikut adalah format fail tidak sah:-\r\n"
                             "------------------------------------  \r\n"
                             "                                   \r\n"
                             "x.txt ; \r\n"
                             "                                   \r\n"
                             "Jumlah fail tidak sah : 1"));
    EXPECT_EQ(ReportText(ToolProfiles::rotate(), QStringLiteral("bm"), 0, QStringLiteral("None"), 0),
              QStringLiteral("Ubah Posisi 0 fail Gambar SELESAI.\r\n"
                             "                            \r\n"
                             "Berikut adalah format fail yang tidak sah:-\r\n"
                             "-----------------------------------------  \r\n"
                             "                                   \r\n"
                             "None\r\n"
                             "                                   \r\n"
                             "Jumlah fail tidak sah : 0"));
    // Only the heading line is checked for the logoWatermark profile.
    const QString watermark = ReportText(ToolProfiles::logoWatermark(), QStringLiteral("eng"), 2,
                                         QStringLiteral("None"), 0);
    EXPECT_TRUE(watermark.startsWith(QStringLiteral("Adding text watermark for 2 file(s) DONE.\r\n")));
}

} // namespace
