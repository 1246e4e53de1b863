#include "DecodeAhead.h"
#include "DecodeMemoryGate.h"
#include "PictureJob.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "TestTool.h"
#include "ToolProfiles.h"

#include <QDir>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

QString reportLine(const QString& report, int line)
{
    return report.split(QStringLiteral("\r\n")).value(line);
}

// Pictures asked for ahead come back in whatever order the run asks for
// them, each as a decode on the asking thread would give it; a failure is
// thrown when its picture is asked for, not before.
TEST(DecodeAheadTest, TakesGiveEachPictureOrItsFailureInTheirTurn)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.jpg")), b = dir.filePath(QStringLiteral("b.jpg")),
                  c = dir.filePath(QStringLiteral("c.bmp"));
    writeImage(a, solidImage(64, 48, Qt::red), "jpg");
    writeText(b, "not a picture");
    writeImage(c, solidImage(30, 20, Qt::blue), "bmp");
    for (int workers : {0, 1, 2}) {
        SCOPED_TRACE(workers);
        DecodeAhead ahead(workers, qint64(64) << 20);
        for (const QString& path : {a, b, c})
            ahead.prefetch(path, QSize(32, 24));
        EXPECT_EQ(ahead.take(a, QSize(32, 24)).image, LoadPicture(a, QSize(32, 24)).image);
        EXPECT_THROW(ahead.take(b, QSize(32, 24)), RuntimeError);
        // Asked for another box than it was decoded for: decoded again.
        EXPECT_EQ(ahead.take(c, QSize(10, 10)).image, LoadPicture(c, QSize(10, 10)).image);
        EXPECT_EQ(ahead.take(c, QSize(32, 24)).natural, QSize(30, 20));
        EXPECT_EQ(ahead.pending(), 0);
        ahead.prefetch(a, QSize(32, 24));
        ahead.clear();
        EXPECT_EQ(ahead.pending(), 0);
    }
}

// The decodes running at once keep to the budget; a decode larger than the
// budget runs, alone.
TEST(DecodeAheadTest, TheMemoryGateLetsThroughWhatFitsAndOneLargeDecodeAlone)
{
    DecodeMemoryGate gate(100);
    gate.acquire(60);
    std::atomic<bool> second = false;
    std::thread waiter([&] {
        gate.acquire(50); // 60 + 50 does not fit: waits
        second = true;
        gate.release(50);
    });
    QTest::qWait(30);
    EXPECT_FALSE(second);
    gate.release(60);
    waiter.join();
    EXPECT_TRUE(second);
    gate.acquire(500); // alone, larger than the budget
    EXPECT_EQ(gate.inUse(), 500);
    gate.release(500);
    EXPECT_EQ(gate.inUse(), 0);
}

// With two workers decoding ahead, a run asks "Continue?" about its
// failures in listing order, and "No" on the second leaves exactly the
// outputs of the files before it: nothing decoded ahead is written.
TEST(DecodeAheadTest, ARunWithWorkersAsksInOrderAndNoWritesNothingMore)
{
    const int workers = PictureJob::decodeWorkers();
    PictureJob::setDecodeWorkers(2);
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "Yes" : "No");
        ScopedDialogs dialogs;
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src"));
        const QString target = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(target);
        for (const char* name : {"a.jpg", "c.jpg", "e.jpg", "g.jpg"})
            writeImage(source + QLatin1Char('/') + QLatin1String(name),
                       solidImage(400, 300, Qt::darkGreen), "jpg");
        writeText(source + QStringLiteral("/b.jpg"), "broken");
        writeText(source + QStringLiteral("/d.jpg"), "broken too");
        TestTool tool(ToolProfiles::insertText());
        dialogs->folder(source).folder(target);
        tool.job.chooseBulkFolder();
        tool.job.chooseTargetFolder();
        tool.job.LoadPreviewPicture();
        if (goOn)
            dialogs->yes().yes().ok();
        else
            dialogs->yes().no();
        tool.job.RunPictureJob();

        const auto& calls = dialogs->calls();
        ASSERT_GE(calls.size(), 4);
        EXPECT_TRUE(calls[2].text.startsWith(source + QStringLiteral("/b.jpg"))) << calls[2].text.toStdString();
        EXPECT_TRUE(calls[3].text.startsWith(source + QStringLiteral("/d.jpg"))) << calls[3].text.toStdString();
        if (goOn) {
            EXPECT_EQ(reportLine(calls.last().text, 0), QStringLiteral("Inserting text for 4 file(s) DONE."));
            EXPECT_EQ(QDir(target).entryList(QDir::Files),
                      (QStringList{"adt-a.jpg", "adt-c.jpg", "adt-e.jpg", "adt-g.jpg"}));
        } else {
            EXPECT_EQ(calls.size(), 4); // no report
            EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden),
                      (QStringList{"adt-a.jpg", "adt-c.jpg"}));
        }
    }
    PictureJob::setDecodeWorkers(workers);
}

} // namespace
