// Inputs the fuzzers once crashed, hung or leaked on: each still decodes to
// a picture or a failure, with a fit box and without.
#include "DecodePicture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(RegressionTest, EveryFuzzFindingEndsCleanly)
{
    const QDir folder(QStringLiteral(LUMARO_DECODE_REGRESSIONS));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty())
        GTEST_SKIP() << "no regression files";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QSize fitBox : { QSize(), QSize(16, 16) }) {
            const DecodeResult result = DecodePictureBytes(bytes, name, fitBox);
            if (const auto* failure = std::get_if<Failure>(&result))
                EXPECT_TRUE(failure->description.eng.contains(name));
            else
                EXPECT_FALSE(std::get<DecodedPicture>(result).image.isNull());
        }
    }
}

} // namespace
