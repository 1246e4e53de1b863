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
        EXPECT_EQ(ahead.memoryInUse(), 0);
        ahead.prefetch(a, QSize(32, 24));
        ahead.prefetch(c, QSize(32, 24));
        ahead.clear();
        EXPECT_EQ(ahead.pending(), 0);
        // Decodes under way when dropped give their bytes back when done.
        EXPECT_EVENTUALLY_EQ(ahead.memoryInUse(), 0);
    }
}

// However small the budget, each picture comes in its turn: the one the run
// asks for next is never kept waiting by pictures held for later.
TEST(DecodeAheadTest, ABudgetSmallerThanAnyPictureStillGivesEveryPicture)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        writeImage(paths.last(), solidImage(64 + i, 48, QColor(30 * i, 90, 200)), "jpg");
    }
    DecodeAhead ahead(2, 1);
    for (const QString& path : paths)
        ahead.prefetch(path, QSize(32, 24));
    for (const QString& path : paths)
        EXPECT_EQ(ahead.take(path, QSize(32, 24)).image, LoadPicture(path, QSize(32, 24)).image);
    EXPECT_EQ(ahead.memoryInUse(), 0);
}

// A decode waits while the decodes running and the pictures held for later
// fill the budget. The first ticket in the run's order, and a decode the
// run is waiting for, wait only for the decodes running, never for held
// pictures (which the run takes only after them); alone, any size goes.
TEST(DecodeAheadTest, TheMemoryGateLetsThroughWhatFitsAndNeverStarvesTheNextPicture)
{
    using Gate = DecodeMemoryGate;
    Gate gate(100);
    for (Gate::Ticket t : { 1, 2, 3 })
        gate.open(t);
    const auto waits = [&](Gate::Ticket ticket, qint64 bytes, auto&& unblock) {
        std::atomic<bool> through = false;
        std::thread waiter([&] {
            gate.acquire(ticket, bytes);
            through = true;
        });
        QTest::qWait(30);
        const bool waited = !through;
        unblock();
        waiter.join();
        return waited;
    };

    // Tickets 2 and 3 are decoded ahead of ticket 1 and held.
    gate.acquire(2, 50);
    gate.settle(50, 40);
    gate.acquire(3, 60); // 40 held + 60 fit
    gate.settle(60, 40);
    EXPECT_EQ(gate.inUse(), 80);

    // Ticket 1 is first: the 80 held for later do not stop it.
    gate.acquire(1, 90);
    EXPECT_EQ(gate.inUse(), 170);
    // While it decodes, the picture wanted now waits for it, and goes alone
    // when it is done, however large.
    EXPECT_TRUE(waits(Gate::kNow, 30, [&] { gate.release(90); }));
    EXPECT_EQ(gate.inUse(), 110);
    gate.release(30);

    // A later ticket waits while held pictures fill the budget, and goes
    // when one is taken.
    gate.open(4);
    EXPECT_TRUE(waits(4, 30, [&] {
        gate.close(2);
        gate.releaseHeld(40);
    }));
    gate.release(30);
    // It also goes when it becomes the first ticket.
    gate.open(5);
    gate.acquire(5, 0);
    gate.settle(0, 50); // held: 40 + 50
    EXPECT_TRUE(waits(4, 30, [&] {
        gate.close(1);
        gate.close(3);
    }));
    EXPECT_EQ(gate.inUse(), 120);
    gate.release(30);
    gate.releaseHeld(90);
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
