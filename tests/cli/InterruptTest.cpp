// While a job runs: the progress line a terminal gets, and Ctrl+C, after
// which no file is left half-written.
#include "CliFolders.h"
#include "LumaroProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

namespace {

// Helpers for jobs that run long enough to catch part way through.
class InterruptTest : public ::testing::Test {
protected:
    // Pictures large enough that a job over them takes a while.
    void manyPictures(int count)
    {
        // One 1600 x 1200 image is written under every name, so each file takes about as long to
        // process as the next.
        const QImage photo = photoLike(QSize(1600, 1200), 1);
        // Names are zero-padded to two digits (p00.jpg, p07.jpg, p23.jpg), so they sort in
        // creation order.
        for (int i = 0; i < count; ++i)
            writeImage(folders.src + QStringLiteral("/p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                photo, "jpg");
    }

    // Starts lumaro, waits until `ready` holds, then sends SIGINT.
    LumaroResult interrupt(const QStringList& arguments, const std::function<bool()>& ready)
    {
        // Unlike runLumaro, this keeps the QProcess running while `ready` is polled, so a signal
        // can be sent mid-job.
        QProcess process;
        process.setProcessEnvironment(lumaroEnvironment(folders.home()));
        process.start(QStringLiteral(LUMARO_BINARY), arguments);
        EXPECT_TRUE(process.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        // Polls every 2 ms for at most 60000 ms, and stops early if lumaro has already exited.
        while (!ready() && process.state() == QProcess::Running && clock.elapsed() < 60000)
            QThread::msleep(2);
        // If the job ended first, the interrupt tests nothing, so that counts as a failure before
        // SIGINT is sent.
        EXPECT_EQ(process.state(), QProcess::Running)
            << "the job ended before it could be interrupted";
        ::kill(pid_t(process.processId()), SIGINT);
        EXPECT_TRUE(process.waitForFinished(60000));
        // A death by signal gives -1, so the status 1 checked by the callers means lumaro caught
        // SIGINT and exited normally.
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()) };
    }

    CliFolders folders;
};

// The progress line is written to standard error only when that stream is a terminal.
TEST_F(InterruptTest, AProgressLineOnlyWhenStandardErrorIsATerminal)
{
    writePhoto(folders.src + QStringLiteral("/a.jpg"), QSize(40, 30), "jpg");
    writeText(folders.src + QStringLiteral("/notes.txt"), "text");
    // The count covers every file in the folder, not only the pictures: two files give "of 2",
    // with notes.txt as file 2.
    const QStringList job { "text", "--bulk", folders.src, "--target", folders.out, "--text", "x" };
    // err holds all the terminal received, carriage returns and escape sequences included.
    const LumaroResult english = runLumaroOnTerminal(job, folders.home());
    EXPECT_EQ(english.status, 0);
    EXPECT_TRUE(english.err.contains(QStringLiteral("File 1 of 2: a.jpg")))
        << english.err.toStdString();
    EXPECT_TRUE(english.err.contains(QStringLiteral("File 2 of 2: notes.txt")));
    // Wiped at the end: the terminal's last line is empty again.
    EXPECT_TRUE(english.err.endsWith(QStringLiteral("\r\x1b[K"))) << english.err.toStdString();

    // The progress line follows --lang like the other messages.
    const LumaroResult malay
        = runLumaroOnTerminal(job + QStringList { "--lang", "bm" }, folders.home());
    EXPECT_TRUE(malay.err.contains(QStringLiteral("Fail 1 daripada 2: a.jpg")))
        << malay.err.toStdString();

    // Not on a pipe.
    EXPECT_EQ(runLumaro(job, folders.home()).err, QString());
}

// The job is interrupted once its first output file exists, so at least one file is finished and,
// with 24 pictures, most are not.
TEST_F(InterruptTest, CtrlCStopsAtTheNextFileAndLeavesOnlyWholeFiles)
{
    constexpr int pictures = 24;
    manyPictures(pictures);
    const LumaroResult result
        = interrupt({ "text", "--bulk", folders.src, "--target", folders.out, "--text", "x" },
            [this] { return !QDir(folders.out).entryList({ "adt-*" }, QDir::Files).isEmpty(); });
    // Status 1 and the interrupt message, with no report on standard output.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(
        result.err.contains(QStringLiteral("Interrupted; the job stopped before this file.")))
        << result.err.toStdString();
    EXPECT_EQ(result.out, QString()); // stopped: no report
    const QStringList written = filesIn(folders.out);
    // Fewer than 24 files shows the job stopped before the end.
    EXPECT_LT(written.size(), pictures);
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(
            name.startsWith(QStringLiteral("adt-")) && name.endsWith(QStringLiteral(".jpg")));
        // Every file left must load at the full output size. A file that failed to load would give
        // an empty size and fail this check.
        EXPECT_EQ(QImage(folders.out + QLatin1Char('/') + name).size(), QSize(1200, 900));
    }
}

// The interrupt is sent once the .part file appears, so the GIF is being written at that moment.
TEST_F(InterruptTest, CtrlCWhileTheGifIsWrittenTakesTheUnfinishedFileAway)
{
    manyPictures(24);
    const QString out = folders.path(QStringLiteral("anim.gif"));
    const LumaroResult result = interrupt({ "gif", folders.src, "--out", out },
        [&out] { return QFile::exists(out + QStringLiteral(".part")); });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, QStringLiteral("Interrupted; the GIF file was not written.\n"));
    // Neither the .part file nor the final name may remain after the interrupt.
    EXPECT_FALSE(QFile::exists(out + QStringLiteral(".part")));
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
