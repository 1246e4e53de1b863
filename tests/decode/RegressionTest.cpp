// Inputs the fuzzers once crashed, hung or leaked on, kept in regressions/
// and named after what went wrong: each must now end in a picture or a
// failure naming the file, fitted or not. Each runs in a child process, so
// one that still crashes fails this test instead of ending the program.
#include "ForkedDecode.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(RegressionTest, EveryFuzzFindingEndsCleanly)
{
    const QDir folder(QStringLiteral(LUMARO_DECODE_REGRESSIONS));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << folder.path().toStdString();
    for (const QString& name : names) {
        for (const QSize fitBox : { QSize(), QSize(16, 16) }) {
            SCOPED_TRACE(testing::Message()
                << name.toStdString() << " in " << fitBox.width() << " x " << fitBox.height());
            const QString path = folder.filePath(name);
            const ForkedDecode outcome = ForkedDecode::run(path, fitBox);
            EXPECT_TRUE(outcome.end == ForkedDecode::End::Decoded
                || (outcome.end == ForkedDecode::End::Failed && outcome.english.contains(path)))
                << "0 decoded, 1 failed, 2 crashed, 3 hung: " << int(outcome.end) << ' '
                << outcome.english.toStdString();
        }
    }
}

} // namespace
